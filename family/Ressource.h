#pragma once
// The form-resource builder of every window of the family: the main window's
// slices, the libraries, corriv and the plug-ins. A component is created once,
// by the part that owns it: creating a name that exists throws, and the other
// parts look it up with `trouve`, which throws when it is not built yet, so a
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

// A label or a button with its designed caption.
inline TLabel* etiquette(TComponent* owner, TWinControl* parent, const char* name, int l, int t,
                         const char* caption, int w = 60, int h = 13) {
  auto* c = cree<TLabel>(owner, parent, name, l, t, w, h);
  c->SetCaption(caption);
  return c;
}

inline TSpeedButton* bouton(TComponent* owner, TWinControl* parent, const char* name, int l, int t,
                            int w, int h, const char* caption = "") {
  auto* b = cree<TSpeedButton>(owner, parent, name, l, t, w, h);
  if (*caption) b->SetCaption(caption);
  return b;
}

template <class T>
T* avec_legende(T* c, const char* legende) {
  c->SetCaption(legende);
  return c;
}

template <class T>
T* cache(T* c) {
  c->SetVisible(false);
  return c;
}

// A component another slice has built; its absence is a fault of the building order.
template <class T>
T* trouve(const TComponent* owner, const char* name) {
  auto* c = dynamic_cast<T*>(owner->FindComponent(name));
  if (!c) throw std::logic_error(std::string("component not built yet: ") + name);
  return c;
}

// A component that a later part of the window may not build yet: nullptr then.
template <class T>
T* trouve_si(const TComponent* owner, const char* name) {
  return dynamic_cast<T*>(owner->FindComponent(name));
}

}  // namespace ostrel
