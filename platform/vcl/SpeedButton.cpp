#include "platform/vcl/SpeedButton.h"

#include <QImage>
#include <QPixmap>
#include <QToolButton>

#include "platform/vcl/Bitmap.h"
#include "platform/vcl/WinControl.h"
#include "platform/vcl/internal/ControlBridge.h"
#include "platform/vcl/internal/QtText.h"

using namespace vcl_internal;

TSpeedButton::TSpeedButton(TComponent* Owner) : TGraphicControl(Owner), button_(new QToolButton) {
  button_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  AttachWidget(button_);
  SetBounds(0, 0, 23, 22);
  Bridge()->OnUser(button_, &QToolButton::clicked, [this](bool) { UserClicked(); });
}

TSpeedButton::~TSpeedButton() { BeginDestruction(); }

void TSpeedButton::ApplyText(const std::string& text) {
  TGraphicControl::ApplyText(text);
  CodeChange change(this);
  button_->setText(Q(text));
}

void TSpeedButton::ApplyDown() {
  CodeChange change(this);
  button_->setCheckable(groupIndex_ != 0);
  button_->setChecked(down_);
}

void TSpeedButton::ReleaseGroup() {
  if (groupIndex_ == 0 || !Parent()) return;
  for (int i = 0; i < Parent()->ControlCount(); ++i) {
    auto* other = dynamic_cast<TSpeedButton*>(Parent()->Controls(i));
    if (other && other != this && other->groupIndex_ == groupIndex_ && other->down_) {
      other->down_ = false;
      other->ApplyDown();
    }
  }
}

void TSpeedButton::SetDown(bool d) {
  // Without a group the button cannot stay down.
  if (groupIndex_ == 0) d = false;
  if (d == down_) return;
  // The last button of a group stays down unless all may be up.
  if (!d && !allowAllUp_) {
    bool otherDown = false;
    if (Parent())
      for (int i = 0; i < Parent()->ControlCount(); ++i) {
        auto* o = dynamic_cast<TSpeedButton*>(Parent()->Controls(i));
        if (o && o != this && o->groupIndex_ == groupIndex_ && o->down_) otherDown = true;
      }
    if (!otherDown) {
      ApplyDown();
      return;
    }
  }
  down_ = d;
  if (d) ReleaseGroup();
  ApplyDown();
}

void TSpeedButton::SetGroupIndex(int g) {
  groupIndex_ = g;
  if (g == 0) down_ = false;
  ApplyDown();
}

void TSpeedButton::SetFlat(bool f) {
  flat_ = f;
  button_->setAutoRaise(f);
}

void TSpeedButton::SetGlyph(const TBitmap* glyph) {
  if (!glyph || glyph->Image().isNull()) {
    button_->setIcon(QIcon());
    return;
  }
  // The bottom-left colour is the transparent one, as on the original's glyphs.
  QImage copy = glyph->Image().convertToFormat(QImage::Format_ARGB32);
  const QRgb key = copy.pixel(0, copy.height() - 1);
  for (int y = 0; y < copy.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(copy.scanLine(y));
    for (int x = 0; x < copy.width(); ++x)
      if (line[x] == key) line[x] = qRgba(0, 0, 0, 0);
  }
  button_->setIcon(QIcon(QPixmap::fromImage(copy)));
  button_->setIconSize(copy.size());
}

void TSpeedButton::UserClicked() {
  if (groupIndex_ != 0) {
    if (!down_) {
      down_ = true;
      ReleaseGroup();
    } else if (allowAllUp_) {
      down_ = false;
    }
  }
  ApplyDown();
  Click();
}

void TSpeedButton::Click() { TGraphicControl::Click(); }
