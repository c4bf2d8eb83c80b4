/*
 * Owns the root item of a menu tree and finds items by shortcut, depth first in menu order.
 */
#include "platform/vcl/Menu.h"

namespace {

TMenuItem* Search(TMenuItem* item, TShortCut s) {
  for (int i = 0; i < item->Count(); ++i) {
    TMenuItem* c = item->Items(i);
    if (c->ShortCut() == s) return c;
    if (TMenuItem* d = Search(c, s)) return d;
  }
  return nullptr;
}

}  // namespace

TMenu::TMenu(TComponent* Owner) : TComponent(Owner), items_(new TMenuItem(nullptr)) {}

TMenu::~TMenu() {
  BeginDestruction();
  delete items_;
}

TMenuItem* TMenu::FindItemByShortCut(TShortCut shortCut) const {
  // Items without a shortcut hold scNone, so searching for it would match one of them.
  return shortCut == scNone ? nullptr : Search(items_, shortCut);
}
