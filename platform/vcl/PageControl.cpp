/*
 * Keeps an ordered list of pages and a tab strip that mirrors the pages whose tabs are visible.
 * Page indexes count through pages_ and tab indexes count through tabs_, so the two differ as soon
 * as a tab is hidden. Calls from code and clicks by the user meet in ChangeActivePage, which swaps
 * visibility, refreshes the strip and the layout, then fires the hide and show events. SyncTabs
 * rebuilds tabs_ after a page is added, removed, moved or changed, and LayoutPages places strip
 * and pages after a size or tab setting changes.
 */
#include "platform/vcl/PageControl.h"

#include <algorithm>

#include "platform/vcl/TabSheet.h"
#include "platform/vcl/internal/ControlBridge.h"
#include "platform/vcl/internal/PageControlWidget.h"
#include "platform/vcl/internal/QtText.h"

using namespace vcl_internal;

namespace {
constexpr int kBorder = 4;
}

// The widget is made in the initialiser list because the layout code reads its strip and row
// height.
TPageControl::TPageControl(TComponent* Owner) : TWinControl(Owner), widget_(new PageControlWidget) {
  AttachWidget(widget_);
  Bridge()->AddPart(widget_->strip);
  SetBounds(0, 0, 289, 193);
  Bridge()->OnUser(widget_->strip, &QTabBar::currentChanged, [this](int i) { UserChoseTab(i); });
  // A click on the tab the strip already shows as current, while another page is
  // active (its tab hidden), changes no tab: it still chooses that page.
  Bridge()->OnUser(widget_->strip, &QTabBar::tabBarClicked, [this](int i) {
    if (i >= 0 && i == widget_->strip->currentIndex()) UserChoseTab(i);
  });
  LayoutPages();
}

TPageControl::~TPageControl() { BeginDestruction(); }

// An index out of range gives nullptr, which SetActivePageIndex relies on.
TTabSheet* TPageControl::Pages(int index) const {
  if (index < 0 || index >= PageCount()) return nullptr;
  return pages_[static_cast<size_t>(index)];
}

int TPageControl::ActivePageIndex() const { return active_ ? active_->PageIndex() : -1; }

// An index out of range, such as -1, leaves no page active, because Pages returns nullptr and
// SetActivePage accepts it.
void TPageControl::SetActivePageIndex(int index) { SetActivePage(Pages(index)); }

// A page of another page control is ignored; nullptr is accepted and hides the current page.
void TPageControl::SetActivePage(TTabSheet* page) {
  if (page && page->PageControl() != this) return;
  ChangeActivePage(page);
}

// A page with a hidden tab is not in tabs_, so it can be active while this returns -1. With pages
// A, B, C and the tab of B hidden, C has page index 2 but tab index 1.
int TPageControl::TabIndex() const {
  auto it = std::find(tabs_.begin(), tabs_.end(), active_);
  return it == tabs_.end() ? -1 : static_cast<int>(it - tabs_.begin());
}

// Unlike SetActivePageIndex, an index out of range changes nothing here.
void TPageControl::SetTabIndex(int index) {
  if (index >= 0 && index < static_cast<int>(tabs_.size())) SetActivePage(tabs_[static_cast<size_t>(index)]);
}

void TPageControl::SetTabPosition(TTabPosition p) {
  tabPosition_ = p;
  CodeChange change(this);
  widget_->strip->setShape(p == tpTop      ? QTabBar::RoundedNorth
                           : p == tpBottom ? QTabBar::RoundedSouth
                           : p == tpLeft   ? QTabBar::RoundedWest
                                           : QTabBar::RoundedEast);
  LayoutPages();
}

// tabHeight_ keeps the value given, while the strip falls back to a row of 20 pixels for zero or
// less.
void TPageControl::SetTabHeight(int h) {
  tabHeight_ = h;
  widget_->strip->rowHeight = h > 0 ? h : 20;
  LayoutPages();
}

// The tab row is taken from the side that holds the tabs, then the border from each side. At 289 x
// 193 with a 20-pixel row on top this gives left 4, top 24, right 285, bottom 189.
TRect TPageControl::DisplayRect() const {
  const int w = Width(), h = Height(), t = widget_->strip->rowHeight;
  switch (tabPosition_) {
    case tpBottom: return Rect(kBorder, kBorder, w - kBorder, h - t - kBorder);
    case tpLeft: return Rect(t + kBorder, kBorder, w - kBorder, h - kBorder);
    case tpRight: return Rect(kBorder, kBorder, w - t - kBorder, h - kBorder);
    default: return Rect(kBorder, t + kBorder, w - kBorder, h - kBorder);
  }
}

// The strip sits 2 pixels inside the control's edge and the pages fill DisplayRect, so both must
// use the same row height and tab position.
void TPageControl::LayoutPages() {
  const int w = Width(), h = Height(), t = widget_->strip->rowHeight;
  QRect strip;
  switch (tabPosition_) {
    case tpBottom: strip = QRect(2, h - t - 2, w - 4, t); break;
    case tpLeft: strip = QRect(2, 2, t, h - 4); break;
    case tpRight: strip = QRect(w - t - 2, 2, t, h - 4); break;
    default: strip = QRect(2, 2, w - 4, t); break;
  }
  {
    // setGeometry is a change by code, so it runs under CodeChange like the other changes to the
    // strip.
    CodeChange change(this);
    widget_->strip->setGeometry(strip);
  }
  const TRect d = DisplayRect();
  widget_->display = QRect(d.Left, d.Top, d.Width(), d.Height());
  // In a control smaller than its borders and tab row the width or height comes out negative;
  // pages get 0 instead. A height of 20 with a 20-pixel row on top gives 20 - 4 - 24 = -8.
  for (TTabSheet* p : pages_) p->PlaceInPageControl(d.Left, d.Top, std::max(d.Width(), 0), std::max(d.Height(), 0));
  widget_->update();
}

void TPageControl::BoundsChanged() {
  LayoutPages();
  TWinControl::BoundsChanged();
}

void TPageControl::WidgetResized() {
  LayoutPages();
  TWinControl::WidgetResized();
}

std::vector<TTabSheet*> TPageControl::VisibleTabs() const {
  std::vector<TTabSheet*> v;
  for (TTabSheet* p : pages_)
    if (p->TabVisible()) v.push_back(p);
  return v;
}

// Makes the strip match the pages. The tabs are rebuilt when the set or order of visible ones
// changed; otherwise just the captions that differ are set. CodeChange covers it because removing,
// adding and selecting tabs emits currentChanged, the signal tied to UserChoseTab.
void TPageControl::SyncTabs() {
  if (Destroying()) return;
  TabStrip* strip = widget_->strip;
  CodeChange change(this);
  const std::vector<TTabSheet*> wanted = VisibleTabs();
  if (wanted != tabs_) {
    while (strip->count() > 0) strip->removeTab(strip->count() - 1);
    for (TTabSheet* p : wanted) strip->addTab(Q(p->Caption()));
    // tabs_ must hold the same pages in the same order as the strip, since UserChoseTab uses a
    // strip index to look up a page here.
    tabs_ = wanted;
  } else {
    for (size_t i = 0; i < tabs_.size(); ++i) {
      const QString caption = Q(tabs_[i]->Caption());
      if (strip->tabText(static_cast<int>(i)) != caption) strip->setTabText(static_cast<int>(i), caption);
    }
  }
  // When the active page has no visible tab, the strip keeps whichever tab it has as current,
  // which is why the constructor also listens for clicks on the current tab.
  const int current = TabIndex();
  if (current >= 0) strip->setCurrentIndex(current);
}

// Appends the page. It becomes active when none is, even if its tab is hidden, and is hidden
// otherwise.
void TPageControl::InsertPage(TTabSheet* page) {
  pages_.push_back(page);
  if (!active_) {
    // The first page shows, silently, as a page control shows its first page.
    active_ = page;
    page->SetVisible(true);
  } else {
    page->SetVisible(false);
  }
  SyncTabs();
  LayoutPages();
}

void TPageControl::RemovePage(TTabSheet* page) {
  auto it = std::find(pages_.begin(), pages_.end(), page);
  if (it == pages_.end()) return;
  TTabSheet* next = nullptr;
  // The successor is sought while the page is still in the list, because the search starts from
  // its position. During destruction no successor is chosen.
  if (page == active_ && !Destroying()) {
    next = FindNextPage(page, true, true);
    // The search wraps round to its start, so it returns the page itself when no other tab is
    // visible; the control then ends with no active page.
    if (next == page) next = nullptr;
  }
  pages_.erase(std::find(pages_.begin(), pages_.end(), page));
  if (page == active_) {
    // Clearing active_ first keeps ChangeActivePage from hiding the departing page or firing its
    // hide event; the successor still gets its show event.
    active_ = nullptr;
    if (next) ChangeActivePage(next);
  }
  SyncTabs();
}

void TPageControl::MovePage(TTabSheet* page, int index) {
  auto it = std::find(pages_.begin(), pages_.end(), page);
  if (it == pages_.end()) return;
  pages_.erase(it);
  // The count is taken after the erase, so the largest index means the end. Moving A to 5 in A, B,
  // C leaves B, C, clamps 5 to 2 and gives B, C, A.
  index = std::clamp(index, 0, PageCount());
  pages_.insert(pages_.begin() + index, page);
  SyncTabs();
}

void TPageControl::PageTabChanged() { SyncTabs(); }

TTabSheet* TPageControl::FindNextPage(TTabSheet* current, bool goForward, bool checkTabVisible) const {
  const int n = PageCount();
  if (n == 0) return nullptr;
  auto it = std::find(pages_.begin(), pages_.end(), current);
  // An unknown or null page starts one step outside the list, so that the first step lands on the
  // first page going forward or the last going back. With 3 pages, forward starts at 2 and steps
  // to 0; backward starts at 0 and steps to 2.
  int start = it == pages_.end() ? (goForward ? n - 1 : 0) : static_cast<int>(it - pages_.begin());
  int i = start;
  for (int k = 0; k < n; ++k) {
    // Adding n - 1 steps back by one without a negative remainder. The n-th step returns to the
    // start, so the current page itself can be the result.
    i = (i + (goForward ? 1 : n - 1)) % n;
    TTabSheet* p = pages_[static_cast<size_t>(i)];
    if (!checkTabVisible || p->TabVisible()) return p;
  }
  return nullptr;
}

// Moves as the user would, with OnChanging able to refuse. A refusal needs no repair of the strip,
// which has not moved yet.
void TPageControl::SelectNextPage(bool goForward) {
  TTabSheet* p = FindNextPage(active_, goForward, true);
  if (!p || p == active_) return;
  bool allow = true;
  FireEvent(OnChanging, this, allow);
  if (!allow) return;
  ChangeActivePage(p);
  FireEvent(OnChange, this);
}

void TPageControl::ChangeActivePage(TTabSheet* page) {
  if (page == active_) return;
  TTabSheet* old = active_;
  // active_ changes before the pages and events do, so that SyncTabs selects the new tab and
  // handlers read the new page.
  active_ = page;
  if (old) old->SetVisible(false);
  if (page) {
    page->SetVisible(true);
    page->BringToFront();
  }
  SyncTabs();
  LayoutPages();
  if (old) old->DoHide();
  // The hide handler may have activated another page; this page then gets no show event.
  if (page && page == active_) page->DoShow();
}

void TPageControl::UserChoseTab(int tabIndex) {
  if (tabIndex < 0 || tabIndex >= static_cast<int>(tabs_.size())) return;
  TTabSheet* page = tabs_[static_cast<size_t>(tabIndex)];
  if (page == active_) return;
  bool allow = true;
  FireEvent(OnChanging, this, allow);
  if (!allow) {
    // The strip has already moved to the clicked tab, so a refusal puts it back on the active
    // page's tab.
    SyncTabs();
    return;
  }
  ChangeActivePage(page);
  FireEvent(OnChange, this);
}
