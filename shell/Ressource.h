#pragma once
// Helpers of the main window's form resource. Every slice of the window builds
// its own part of the component tree with them. A component is created once,
// by the slice that owns it: creating a name that exists throws, and the other
// slices look it up with `trouve`, which throws when it is not built yet, so a
// change of the building order shows at the first start.
#include <stdexcept>
#include <string>

#include "platform/vcl/Vcl.h"

namespace ostrel {

// Stops the building when `name` is taken already.
inline void nom_libre(const TComponent* owner, const char* name) {
  if (owner->FindComponent(name))
    throw std::logic_error(std::string("component created twice: ") + name);
}

// A component without a parent control (menus, dialogs, image lists).
template <class T>
T* composant(TComponent* owner, const char* name) {
  nom_libre(owner, name);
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

inline TTabSheet* feuille(TComponent* owner, TPageControl* pc, const char* name,
                          const char* caption) {
  auto* s = composant<TTabSheet>(owner, name);
  s->SetPageControl(pc);
  s->SetCaption(caption);
  return s;
}

inline TMenuItem* article(TComponent* owner, TMenuItem* parent, const char* name,
                          const char* caption) {
  auto* m = composant<TMenuItem>(owner, name);
  m->SetCaption(caption);
  parent->Add(m);
  return m;
}

// A component another slice has built; its absence is a fault of the building order.
template <class T>
T* trouve(const TComponent* owner, const char* name) {
  auto* c = dynamic_cast<T*>(owner->FindComponent(name));
  if (!c) throw std::logic_error(std::string("component not built yet: ") + name);
  return c;
}

}  // namespace ostrel
