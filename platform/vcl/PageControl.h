#pragma once
// TPageControl: pages with tabs. SetActivePage fires the pages' OnHide and
// OnShow but not OnChanging/OnChange; the user's tab click fires OnChanging
// (which may refuse), the pages' OnHide/OnShow, then OnChange. Pages are laid
// out as on the original platform: a 20-pixel tab row and a 4-pixel border.
#include <vector>

#include "platform/vcl/Export.h"
#include "platform/vcl/WinControl.h"

class PageControlWidget;
class TTabSheet;

class VCL_API TPageControl : public TWinControl {
 public:
  explicit TPageControl(TComponent* Owner);
  ~TPageControl() override;

  int PageCount() const { return static_cast<int>(pages_.size()); }
  TTabSheet* Pages(int index) const;
  TTabSheet* ActivePage() const { return active_; }
  void SetActivePage(TTabSheet* page);
  int ActivePageIndex() const;
  void SetActivePageIndex(int index);
  // The active page's place among the visible tabs (-1 when its tab is hidden).
  int TabIndex() const;
  void SetTabIndex(int index);
  TTabPosition TabPosition() const { return tabPosition_; }
  void SetTabPosition(TTabPosition p);
  bool MultiLine() const { return multiLine_; }
  void SetMultiLine(bool m) { multiLine_ = m; }
  int TabHeight() const { return tabHeight_; }
  void SetTabHeight(int h);
  bool HotTrack() const { return hotTrack_; }
  void SetHotTrack(bool h) { hotTrack_ = h; }
  // The next (or previous) page with a visible tab, after `current`.
  TTabSheet* FindNextPage(TTabSheet* current, bool goForward, bool checkTabVisible) const;
  void SelectNextPage(bool goForward);
  // The area the pages fill, in the control's coordinates.
  TRect DisplayRect() const;

  TNotifyEvent OnChange;
  TTabChangingEvent OnChanging;

  // For TTabSheet.
  void InsertPage(TTabSheet* page);
  void RemovePage(TTabSheet* page);
  void MovePage(TTabSheet* page, int index);
  void PageTabChanged();
  // The user clicked the tab of this visible-tab position.
  void UserChoseTab(int tabIndex);
  void LayoutPages();
  void WidgetResized() override;

 protected:
  void BoundsChanged() override;

 private:
  void ChangeActivePage(TTabSheet* page);
  void SyncTabs();
  std::vector<TTabSheet*> VisibleTabs() const;
  PageControlWidget* widget_;
  std::vector<TTabSheet*> pages_;
  std::vector<TTabSheet*> tabs_;  // pages whose tabs the strip shows
  TTabSheet* active_ = nullptr;
  TTabPosition tabPosition_ = tpTop;
  int tabHeight_ = 0;
  bool multiLine_ = false;
  bool hotTrack_ = false;
};
