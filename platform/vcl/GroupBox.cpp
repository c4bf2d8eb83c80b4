/*
 * Puts a Qt group box behind the control and passes each caption on as the frame's title, once the
 * base class has handled the text.
 */
#include "platform/vcl/GroupBox.h"

#include <QGroupBox>

#include "platform/vcl/internal/ControlBridge.h"
#include "platform/vcl/internal/QtText.h"

using namespace vcl_internal;

TGroupBox::TGroupBox(TComponent* Owner) : TCustomControl(Owner), box_(new QGroupBox) {
  AttachWidget(box_);
  SetBounds(0, 0, 185, 105);
}

TGroupBox::~TGroupBox() { BeginDestruction(); }

void TGroupBox::ApplyText(const std::string& text) {
  TCustomControl::ApplyText(text);
  box_->setTitle(Q(text));
}
