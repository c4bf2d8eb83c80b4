/*
 * Draws a framed area with a caption through a QFrame subclass. The setters store a value and push
 * it to the widget: border and bevel changes go through ApplyFrame, while text and alignment are
 * copied to the widget and repainted.
 */
#include "platform/vcl/Panel.h"

#include <QFrame>
#include <QPainter>

#include "platform/vcl/internal/ControlBridge.h"
#include "platform/vcl/internal/QtText.h"

using namespace vcl_internal;

class PanelWidget : public QFrame {
 public:
  QString caption;
  Qt::Alignment alignment = Qt::AlignCenter;

 protected:
  // The frame is painted first and the caption over it, inset by 2 pixels at left and right.
  void paintEvent(QPaintEvent* e) override {
    QFrame::paintEvent(e);
    if (caption.isEmpty()) return;
    QPainter p(this);
    p.setPen(palette().color(QPalette::WindowText));
    // AlignVCenter is added here because SetAlignment passes a horizontal flag alone.
    p.drawText(contentsRect().adjusted(2, 0, -2, 0), alignment | Qt::AlignVCenter, caption);
  }
};

TPanel::TPanel(TComponent* Owner) : TCustomControl(Owner), panel_(new PanelWidget) {
  panel_->setAutoFillBackground(true);
  AttachWidget(panel_);
  SetBounds(0, 0, 185, 41);
  ApplyFrame();
}

TPanel::~TPanel() { BeginDestruction(); }

// The widget gets the text without accelerator marks, while the base class receives it unchanged.
void TPanel::ApplyText(const std::string& text) {
  TCustomControl::ApplyText(text);
  panel_->caption = WithoutAccelerators(text);
  panel_->update();
}

// A single border overrides both bevels. Otherwise one bevel is drawn, the outer one unless it is
// bvNone: outer bvNone with inner bvLowered gives a sunken panel.
void TPanel::ApplyFrame() {
  if (borderStyle_ == bsSingle) {
    panel_->setFrameStyle(QFrame::Box | QFrame::Plain);
  } else if (bevelOuter_ == bvNone && bevelInner_ == bvNone) {
    panel_->setFrameStyle(QFrame::NoFrame);
  } else {
    const TBevelCut cut = bevelOuter_ != bvNone ? bevelOuter_ : bevelInner_;
    panel_->setFrameStyle(QFrame::Panel |
                          (cut == bvLowered ? QFrame::Sunken : cut == bvRaised ? QFrame::Raised
                                                                               : QFrame::Plain));
  }
  panel_->setLineWidth(bevelWidth_);
}

void TPanel::SetBevelOuter(TBevelCut b) {
  bevelOuter_ = b;
  ApplyFrame();
}

void TPanel::SetBevelInner(TBevelCut b) {
  bevelInner_ = b;
  ApplyFrame();
}

void TPanel::SetBevelWidth(int w) {
  bevelWidth_ = w;
  ApplyFrame();
}

void TPanel::SetBorderStyle(TBorderStyle b) {
  borderStyle_ = b;
  ApplyFrame();
}

void TPanel::SetAlignment(TAlignment a) {
  alignment_ = a;
  panel_->alignment = a == taLeftJustify ? Qt::AlignLeft : a == taRightJustify ? Qt::AlignRight : Qt::AlignHCenter;
  panel_->update();
}
