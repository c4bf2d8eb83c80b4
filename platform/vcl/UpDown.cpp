/*
 * Pairs two arrow buttons with a position kept in a range and, if there is an associate, shown in
 * its text. A click goes to UserStep, which reads the position back from that text, steps it, asks
 * OnChanging and stores it through SetPosition. SetPosition clamps and rewrites the text.
 */
#include "platform/vcl/UpDown.h"

#include <QToolButton>
#include <QWidget>
#include <algorithm>

#include "platform/vcl/SysUtils.h"
#include "platform/vcl/internal/ControlBridge.h"

class UpDownWidget : public QWidget {
 public:
  QToolButton* next = new QToolButton(this);
  QToolButton* prev = new QToolButton(this);
  bool vertical = true;

  UpDownWidget() {
    next->setAccessibleName("Up");
    prev->setAccessibleName("Down");
    // A held arrow emits clicked again and again, and each one is a full step with its events.
    next->setAutoRepeat(true);
    prev->setAutoRepeat(true);
    Arrange();
  }
  void Arrange() {
    next->setArrowType(vertical ? Qt::UpArrow : Qt::RightArrow);
    prev->setArrowType(vertical ? Qt::DownArrow : Qt::LeftArrow);
    // The second button takes the remainder of an odd size: a height of 25 splits into 12 and 13,
    // with no gap.
    const int w = width(), h = height();
    if (vertical) {
      next->setGeometry(0, 0, w, h / 2);
      prev->setGeometry(0, h / 2, w, h - h / 2);
    } else {
      prev->setGeometry(0, 0, w / 2, h);
      next->setGeometry(w / 2, 0, w - w / 2, h);
    }
  }

 protected:
  void resizeEvent(QResizeEvent*) override { Arrange(); }
};

namespace {

std::string WithThousands(int v) {
  // Widened before the sign is dropped, as the lowest int has no positive counterpart in int.
  std::string digits = std::to_string(v < 0 ? -static_cast<long long>(v) : v);
  std::string out;
  for (size_t i = 0; i < digits.size(); ++i) {
    // A comma goes where a multiple of three digits is left: 1234567 gets one before the 2 and one
    // before the 5, and none at the front.
    if (i && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return (v < 0 ? "-" : "") + out;
}

}  // namespace

TUpDown::TUpDown(TComponent* Owner) : TWinControl(Owner), widget_(new UpDownWidget) {
  AttachWidget(widget_);
  Bridge()->AddPart(widget_->next);
  Bridge()->AddPart(widget_->prev);
  SetBounds(0, 0, 16, 24);
  Bridge()->OnUser(widget_->next, &QToolButton::clicked, [this](bool) { UserStep(btNext); });
  Bridge()->OnUser(widget_->prev, &QToolButton::clicked, [this](bool) { UserStep(btPrev); });
}

TUpDown::~TUpDown() { BeginDestruction(); }

int TUpDown::Position() const {
  // The associate's text is the position, as the user may have typed one.
  if (associate_) {
    std::string t = associate_->Text();
    t.erase(std::remove(t.begin(), t.end(), ','), t.end());
    int v = 0;
    // With a range of 0 to 100, a typed "1,500" reads as 100. Text that is no number falls back to
    // the stored position.
    if (TryStrToInt(t, v)) return std::clamp(v, std::min(min_, max_), std::max(min_, max_));
  }
  return position_;
}

void TUpDown::SetPosition(int p) {
  // Min may be larger than Max, and std::clamp needs its bounds in order.
  position_ = std::clamp(p, std::min(min_, max_), std::max(min_, max_));
  ShowInAssociate();
}

void TUpDown::SetMin(int m) {
  min_ = m;
  SetPosition(position_);
}

void TUpDown::SetMax(int m) {
  max_ = m;
  SetPosition(position_);
}

void TUpDown::SetThousands(bool t) {
  thousands_ = t;
  ShowInAssociate();
}

void TUpDown::SetOrientation(TUDOrientation o) {
  orientation_ = o;
  widget_->vertical = o == udVertical;
  widget_->Arrange();
}

void TUpDown::SetAlignButton(TUDAlignButton a) {
  alignButton_ = a;
  PlaceBesideAssociate();
}

void TUpDown::ShowInAssociate() {
  if (!associate_) return;
  associate_->SetText(thousands_ ? WithThousands(position_) : std::to_string(position_));
}

void TUpDown::PlaceBesideAssociate() {
  if (!associate_) return;
  // The arrows take the associate's place at its side; the associate narrows.
  TWinControl* a = associate_;
  const int w = Width();
  if (Parent() != a->Parent()) SetParent(a->Parent());
  // The associate is narrowed first because the arrows are placed by its new width: at left 10 and
  // width 100, 16-wide arrows leave it 84 and start at 94.
  a->SetWidth(std::max(a->Width() - w, 0));
  if (alignButton_ == udRight) {
    SetBounds(a->Left() + a->Width(), a->Top(), w, a->Height());
  } else {
    SetBounds(a->Left(), a->Top(), w, a->Height());
    a->SetLeft(a->Left() + w);
  }
}

void TUpDown::SetAssociate(TWinControl* control) {
  if (control == associate_ || control == this) return;
  if (associate_) associate_->RemoveFreeNotification(this);
  associate_ = control;
  if (!control) return;
  // Asks to be told when the associate is freed, so that Notification can clear the pointer.
  control->FreeNotification(this);
  PlaceBesideAssociate();
  ShowInAssociate();
}

void TUpDown::Notification(TComponent* component, TOperation operation) {
  TWinControl::Notification(component, operation);
  if (operation == opRemove && component == associate_) associate_ = nullptr;
}

void TUpDown::UserStep(TUDBtnType button) {
  const int lo = std::min(min_, max_), hi = std::max(min_, max_);
  // Starts from Position(), so a typed number counts. With 0 to 100 and a step of 1, Next at 100
  // gives 101, which becomes 0 with wrap and 100 without.
  int p = Position() + (button == btNext ? increment_ : -increment_);
  if (p > hi) p = wrap_ ? lo : hi;
  if (p < lo) p = wrap_ ? hi : lo;
  bool allow = true;
  FireEvent(OnChanging, this, allow);
  if (allow) SetPosition(p);
  // Fires even when OnChanging refused the step, and after the new position is stored.
  FireEvent(OnClick, this, button);
}
