#pragma once
// TMenuItem: one command of a main or pop-up menu, with its sub-items. Items
// added, removed or changed at run time show at once. A caption of "-" is a
// separator; '&' marks the accelerator.
#include <memory>
#include <string>
#include <vector>

#include "platform/vcl/Component.h"
#include "platform/vcl/Export.h"
#include "platform/vcl/ShortCut.h"

class QAction;
class QMenu;
class QWidget;
class MenuItemLink;

class VCL_API TMenuItem : public TComponent {
 public:
  explicit TMenuItem(TComponent* Owner);
  // Frees its sub-items, as on the original platform.
  ~TMenuItem() override;

  std::string Caption() const { return caption_; }
  void SetCaption(const std::string& caption);
  // Setting Checked fires nothing; a radio item unchecks the items of its group.
  bool Checked() const { return checked_; }
  void SetChecked(bool checked);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  bool RadioItem() const { return radioItem_; }
  void SetRadioItem(bool radio);
  int GroupIndex() const { return groupIndex_; }
  void SetGroupIndex(int index);
  // A click toggles Checked before OnClick runs.
  bool AutoCheck() const { return autoCheck_; }
  void SetAutoCheck(bool autoCheck) { autoCheck_ = autoCheck; }
  TShortCut ShortCut() const { return shortCut_; }
  void SetShortCut(TShortCut shortCut);
  std::string Hint() const { return hint_; }
  void SetHint(const std::string& hint);
  int ImageIndex() const { return imageIndex_; }
  void SetImageIndex(int index) { imageIndex_ = index; }
  bool Default() const { return default_; }
  void SetDefault(bool d);
  bool IsLine() const { return caption_ == "-"; }

  int Count() const { return static_cast<int>(items_.size()); }
  TMenuItem* Items(int index) const;
  TMenuItem* operator[](int index) const { return Items(index); }
  TMenuItem* Parent() const { return parent_; }
  int MenuIndex() const;
  int IndexOf(const TMenuItem* item) const;
  // The item leaves its former parent first.
  void Add(TMenuItem* item);
  void Insert(int index, TMenuItem* item);
  // Removes the item from this menu without freeing it.
  void Delete(int index);
  void Remove(TMenuItem* item);
  // Frees every sub-item.
  void Clear();
  TMenuItem* Find(const std::string& caption) const;

  // Runs OnClick (toggling Checked first for AutoCheck).
  virtual void Click();
  TNotifyEvent OnClick;

  // Qt side, for platform/ only.
  QAction* Action() const;
  // The widget the sub-items are shown in (a sub-menu, made on first use).
  QWidget* ChildContainer();
  // Roots of main and pop-up menus show their items in the menu's own widget.
  void SetRootContainer(QWidget* container);

 private:
  void Detach();
  void UncheckGroup();
  void ApplyCheck();
  void UserTriggered();
  void ApplyVisible();

  std::unique_ptr<MenuItemLink> link_;
  std::vector<TMenuItem*> items_;
  TMenuItem* parent_ = nullptr;
  std::string caption_;
  std::string hint_;
  TShortCut shortCut_ = scNone;
  int groupIndex_ = 0;
  int imageIndex_ = -1;
  bool checked_ = false;
  bool enabled_ = true;
  bool visible_ = true;
  bool radioItem_ = false;
  bool autoCheck_ = false;
  bool default_ = false;
};
