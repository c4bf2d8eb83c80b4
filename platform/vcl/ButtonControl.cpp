/*
 * Hands its subclasses one attached Qt button and passes the caption and the layout direction on
 * to it.
 */
#include "platform/vcl/ButtonControl.h"

#include <QAbstractButton>

#include "platform/vcl/internal/ControlBridge.h"
#include "platform/vcl/internal/QtText.h"

using namespace vcl_internal;

TButtonControl::TButtonControl(TComponent* Owner, QAbstractButton* button, int width, int height)
    : TWinControl(Owner), buttonWidget_(button) {
  AttachWidget(buttonWidget_);
  SetBounds(0, 0, width, height);
}

TButtonControl::~TButtonControl() { BeginDestruction(); }

void TButtonControl::ApplyText(const std::string& text) {
  TWinControl::ApplyText(text);
  CodeChange change(this);
  buttonWidget_->setText(Q(text));
}

void TButtonControl::SetAlignment(TAlignment a) {
  alignment_ = a;
  // Qt puts the box at the leading edge, so a right-to-left layout moves it to the right of the
  // text.
  buttonWidget_->setLayoutDirection(a == taLeftJustify ? Qt::RightToLeft : Qt::LeftToRight);
}
