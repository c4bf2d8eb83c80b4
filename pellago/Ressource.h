#pragma once
// Helpers of the library's form resources: each component is created once,
// with its name, parent and bounds.
#include <stdexcept>
#include <string>

#include "platform/vcl/Vcl.h"

namespace lib_pellago {

template <class T>
T* composant(TComponent* owner, const char* name) {
  if (owner->FindComponent(name)) throw std::logic_error(std::string("component created twice: ") + name);
  auto* c = new T(owner);
  c->SetName(name);
  return c;
}

template <class T>
T* cree(TComponent* owner, TWinControl* parent, const char* name, int l, int t, int w, int h) {
  auto* c = composant<T>(owner, name);
  c->SetParent(parent);
  c->SetBounds(l, t, w, h);
  return c;
}

inline TMenuItem* article(TComponent* owner, TMenuItem* parent, const char* name, const char* caption) {
  auto* m = composant<TMenuItem>(owner, name);
  m->SetCaption(caption);
  parent->Add(m);
  return m;
}

}  // namespace lib_pellago
