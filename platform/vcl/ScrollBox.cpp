/*
 * Puts the child controls on a content widget that moves behind the viewport of a QScrollArea.
 * UpdateRange sizes that widget from the children whenever they change or the box is resized, and
 * Qt derives the scroll range from its size.
 */
#include "platform/vcl/ScrollBox.h"

#include <QScrollArea>
#include <QScrollBar>

#include "platform/vcl/internal/ControlBridge.h"

TScrollBox::TScrollBox(TComponent* Owner)
    : TCustomControl(Owner), area_(new QScrollArea), content_(new QWidget) {
  // If this were true Qt would size the content itself and undo what UpdateRange sets.
  area_->setWidgetResizable(false);
  area_->setWidget(content_);
  content_->show();
  AttachWidget(area_);
  Bridge()->AddPart(area_->viewport());
  Bridge()->AddPart(content_);
  horz_ = std::make_unique<TControlScrollBar>(area_->horizontalScrollBar());
  vert_ = std::make_unique<TControlScrollBar>(area_->verticalScrollBar());
  SetBounds(0, 0, 185, 41);
}

TScrollBox::~TScrollBox() { BeginDestruction(); }

QWidget* TScrollBox::ClientWidget() const { return content_; }
QWidget* TScrollBox::MouseOriginWidget() const { return area_->viewport(); }

// The viewport excludes the frame and any scroll bar showing, so this is the visible part and not
// the scrolled extent.
int TScrollBox::ClientWidth() const { return area_->viewport()->width(); }
int TScrollBox::ClientHeight() const { return area_->viewport()->height(); }

void TScrollBox::SetBorderStyle(TBorderStyle b) {
  borderStyle_ = b;
  area_->setFrameShape(b == bsNone ? QFrame::NoFrame : QFrame::StyledPanel);
}

// The extent is the furthest right and bottom edge of the visible controls: Left 10, Width 50 and
// Left 40, Width 100 give 140. With none visible the content shrinks to 1 by 1.
void TScrollBox::UpdateRange() {
  int w = 0, h = 0;
  for (int i = 0; i < ControlCount(); ++i) {
    TControl* c = Controls(i);
    if (!c->Visible()) continue;
    w = std::max(w, c->Left() + c->Width());
    h = std::max(h, c->Top() + c->Height());
  }
  content_->resize(std::max(w, 1), std::max(h, 1));
}

void TScrollBox::ChildrenChanged() {
  TCustomControl::ChildrenChanged();
  UpdateRange();
}

void TScrollBox::WidgetResized() {
  UpdateRange();
  TCustomControl::WidgetResized();
}

void TScrollBox::ScrollInView(TControl* control) {
  // Only direct children are scrolled to; null or a control nested deeper is ignored.
  if (control && control->Parent() == this) area_->ensureWidgetVisible(control->Widget(), 0, 0);
}
