#pragma once
// Helpers of the main window's form resource. Every slice of the window builds
// its own part of the component tree with them; a component is created once:
// asking again for a name that exists gives back the existing component, so
// two slices may both name a control they use.
#include <string>

#include "platform/vcl/Vcl.h"

namespace ostrel {

template <class T>
T* cree(TComponent* owner, TWinControl* parent, const char* name, int l, int t, int w, int h) {
  if (auto* existant = dynamic_cast<T*>(owner->FindComponent(name))) return existant;
  auto* c = new T(owner);
  c->SetName(name);
  c->SetParent(parent);
  c->SetBounds(l, t, w, h);
  return c;
}

inline TTabSheet* feuille(TComponent* owner, TPageControl* pc, const char* name,
                          const char* caption) {
  if (auto* existant = dynamic_cast<TTabSheet*>(owner->FindComponent(name))) return existant;
  auto* s = new TTabSheet(owner);
  s->SetName(name);
  s->SetPageControl(pc);
  s->SetCaption(caption);
  return s;
}

inline TMenuItem* article(TComponent* owner, TMenuItem* parent, const char* name,
                          const char* caption) {
  if (auto* existant = dynamic_cast<TMenuItem*>(owner->FindComponent(name))) return existant;
  auto* m = new TMenuItem(owner);
  m->SetName(name);
  m->SetCaption(caption);
  parent->Add(m);
  return m;
}

}  // namespace ostrel
