#pragma once
// Small builders for the main window's form resource: a label or a button
// with its designed caption.
#include "shell/Ressource.h"

namespace ostrel {

inline TLabel* etiquette(TComponent* owner, TWinControl* parent, const char* name, int l, int t,
                         const char* caption) {
  auto* c = cree<TLabel>(owner, parent, name, l, t, 60, 13);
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
T* cache(T* c) {
  c->SetVisible(false);
  return c;
}

}  // namespace ostrel
