#pragma once
// TMenu: the base of main and pop-up menus; Items() is the root of the item tree.
#include "platform/vcl/Component.h"
#include "platform/vcl/Export.h"
#include "platform/vcl/MenuItem.h"

class VCL_API TMenu : public TComponent {
 public:
  explicit TMenu(TComponent* Owner);
  ~TMenu() override;
  TMenuItem* Items() const { return items_; }
  // The item with this shortcut, searched through the whole tree (nullptr when none).
  TMenuItem* FindItemByShortCut(TShortCut shortCut) const;

 private:
  TMenuItem* items_;
};
