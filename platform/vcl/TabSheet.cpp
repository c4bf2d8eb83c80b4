/*
 * Ties a page to its page control and leaves placing, ordering and activating to that control.
 * SetParent and SetPageControl lead to the same state: with a page control as parent, pageControl_
 * and the parent are the same object. Changes to the caption or the tab's visibility are stored
 * first and then reported through PageTabChanged.
 */
#include "platform/vcl/TabSheet.h"

#include <QWidget>

#include "platform/vcl/PageControl.h"
#include "platform/vcl/internal/ControlBridge.h"

TTabSheet::TTabSheet(TComponent* Owner) : TWinControl(Owner) {
  auto* w = new QWidget;
  w->setAutoFillBackground(true);
  AttachWidget(w);
}

TTabSheet::~TTabSheet() {
  BeginDestruction();
  // Done here because the base destructors no longer reach this class's overrides.
  if (pageControl_) pageControl_->RemovePage(this);
  pageControl_ = nullptr;
}

void TTabSheet::SetPageControl(TPageControl* pc) {
  if (pc == pageControl_) return;
  if (pageControl_) pageControl_->RemovePage(this);
  pageControl_ = pc;
  // The base version is called by name, as this class's own SetParent would lead back here.
  // InsertPage comes last, when the page already knows its control and parent.
  TWinControl::SetParent(pc);
  if (pc) pc->InsertPage(this);
}

void TTabSheet::SetParent(TWinControl* parent) {
  // A null parent fails the cast too and takes the ordinary path, which removes the page from its
  // control.
  if (auto* pc = dynamic_cast<TPageControl*>(parent)) {
    SetPageControl(pc);
    return;
  }
  if (pageControl_) {
    pageControl_->RemovePage(this);
    pageControl_ = nullptr;
  }
  TWinControl::SetParent(parent);
}

int TTabSheet::PageIndex() const {
  if (!pageControl_) return -1;
  for (int i = 0; i < pageControl_->PageCount(); ++i)
    if (pageControl_->Pages(i) == this) return i;
  return -1;
}

void TTabSheet::SetPageIndex(int index) {
  if (pageControl_) pageControl_->MovePage(this, index);
}

void TTabSheet::SetTabVisible(bool v) {
  if (v == tabVisible_) return;
  tabVisible_ = v;
  if (pageControl_) pageControl_->PageTabChanged();
}

// Counts only visible tabs: with A, hidden B and C, C has page index 2 but tab index 1.
int TTabSheet::TabIndex() const {
  if (!pageControl_ || !tabVisible_) return -1;
  int n = 0;
  for (int i = 0; i < pageControl_->PageCount(); ++i) {
    TTabSheet* p = pageControl_->Pages(i);
    if (p == this) return n;
    if (p->TabVisible()) ++n;
  }
  return -1;
}

void TTabSheet::ApplyText(const std::string& text) {
  TWinControl::ApplyText(text);
  if (pageControl_) pageControl_->PageTabChanged();
}

bool TTabSheet::WidgetShouldShow() const {
  return Visible() && pageControl_ && pageControl_->ActivePage() == this;
}

void TTabSheet::SetBounds(int left, int top, int width, int height) {
  // Only the page control decides where its pages are.
  if (placing_ || !pageControl_) TWinControl::SetBounds(left, top, width, height);
}

void TTabSheet::PlaceInPageControl(int left, int top, int width, int height) {
  // Lets through calls that reach the virtual SetBounds while the base class is placing the page.
  placing_ = true;
  TWinControl::SetBounds(left, top, width, height);
  placing_ = false;
}

void TTabSheet::DoShow() { FireEvent(OnShow, this); }
void TTabSheet::DoHide() { FireEvent(OnHide, this); }
