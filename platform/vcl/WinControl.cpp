/*
 * Keeps the list of child controls and turns changes to it, or to the control's size, into
 * stacking, tab order and layout. Adding a child appends it, restacks its widget and calls
 * ChildrenChanged; removing one outside destruction calls ChildrenChanged too. Layout ends in
 * Realign, which cuts strips off the client rectangle for the aligned children and does nothing
 * while alignment is locked, already running or the control is being destroyed.
 */
#include "platform/vcl/WinControl.h"

#include <QWidget>
#include <algorithm>

#include "platform/vcl/internal/ControlBridge.h"

TWinControl::TWinControl(TComponent* Owner) : TControl(Owner) {}

TWinControl::~TWinControl() {
  BeginDestruction();
  DestroyComponents();
  // Children go with their parent, whoever owns them.
  while (!controls_.empty()) delete controls_.back();
}

TControl* TWinControl::Controls(int index) const {
  if (index < 0 || index >= ControlCount()) return nullptr;
  return controls_[static_cast<size_t>(index)];
}

// A control contains itself; null gives false.
bool TWinControl::ContainsControl(const TControl* control) const {
  for (const TControl* c = control; c; c = c->Parent())
    if (c == this) return true;
  return false;
}

TControl* TWinControl::ControlAtPos(TPoint p) const {
  // Searched from the back, so where children overlap the one added last wins. Right and bottom
  // edges are outside: Left 10 and Width 20 cover 10 to 29.
  for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
    TControl* c = *it;
    if (c->Visible() && c->Enabled() && p.x >= c->Left() && p.x < c->Left() + c->Width() &&
        p.y >= c->Top() && p.y < c->Top() + c->Height())
      return c;
  }
  return nullptr;
}

QWidget* TWinControl::ClientWidget() const { return Widget(); }

bool TWinControl::CanFocus() const { return TControl::CanFocus(); }

void TWinControl::InsertControl(TControl* control) {
  controls_.push_back(control);
  Restack(control, true);
  ChildrenChanged();
}

void TWinControl::RemoveControl(TControl* control) {
  auto it = std::find(controls_.begin(), controls_.end(), control);
  if (it == controls_.end()) return;
  controls_.erase(it);
  if (!Destroying()) ChildrenChanged();
}

// Keeps two layers: graphic controls below, windowed ones above. Qt lists child widgets from the
// bottom up, so with G1, G2, W1, W2, bringing G1 to the front gives G2, G1, W1, W2, and sending W2
// to the back gives G1, G2, W2, W1.
void TWinControl::Restack(TControl* control, bool toFront) {
  QWidget* w = control->Widget();
  // The lowest windowed sibling: graphic controls stay under it.
  QWidget* firstWindowed = nullptr;
  for (QObject* o : ClientWidget()->children()) {
    if (!o->isWidgetType() || o == w) continue;
    TControl* c = ControlBridge::ControlOf(static_cast<QWidget*>(o));
    if (c && c != this && c->Parent() == this && c->IsWindowed()) {
      firstWindowed = static_cast<QWidget*>(o);
      break;
    }
  }
  if (control->IsWindowed()) {
    if (toFront) w->raise();
    else if (firstWindowed) w->stackUnder(firstWindowed);
    else w->raise();
  } else {
    if (!toFront) w->lower();
    else if (firstWindowed) w->stackUnder(firstWindowed);
    else w->raise();
  }
}

void TWinControl::ChildrenChanged() {
  bool aligned = false;
  for (TControl* c : controls_)
    if (c->Align() != alNone) aligned = true;
  if (aligned) Realign();
  // Tab order: by TabOrder where given, else creation order.
  std::vector<TControl*> order;
  for (TControl* c : controls_)
    if (c->IsWindowed() && c->TabOrder() >= 0) order.push_back(c);
  if (order.size() > 1) {
    std::stable_sort(order.begin(), order.end(),
                     [](TControl* a, TControl* b) { return a->TabOrder() < b->TabOrder(); });
    // Linked pair by pair from the front, since each call places the second widget after the
    // first.
    for (size_t i = 1; i < order.size(); ++i)
      QWidget::setTabOrder(order[i - 1]->Widget(), order[i]->Widget());
  }
}

void TWinControl::EnableAlign() {
  // Locks nest: only the call that brings the count to 0 lays out, and a surplus call is ignored.
  if (alignLock_ > 0 && --alignLock_ == 0) Realign();
}

void TWinControl::LockDrawing() {
  if (drawLock_++ == 0) Widget()->setUpdatesEnabled(false);
}

void TWinControl::UnlockDrawing() {
  if (drawLock_ > 0 && --drawLock_ == 0) {
    Widget()->setUpdatesEnabled(true);
    Widget()->update();
  }
}

void TWinControl::WidgetResized() {
  Realign();
  TControl::WidgetResized();
}

void TWinControl::BoundsChanged() { Realign(); }

void TWinControl::Realign() {
  // SetBounds below can lead back here; such a nested call is dropped, not queued.
  if (alignLock_ > 0 || aligning_ || Destroying()) return;
  aligning_ = true;
  // r is the space still free. In 200 x 100, a top of 20, bottom of 10, left of 50 and right of 30
  // leave alClient 120 x 70 at (50, 20).
  TRect r = AlignRect();
  auto pick = [&](TAlign a) {
    std::vector<TControl*> v;
    for (TControl* c : controls_)
      if (c->Align() == a && c->Visible()) v.push_back(c);
    return v;
  };
  auto place = [](TControl* c, int l, int t, int w, int h) {
    // The free space can turn negative when the strips need more than there is, so sizes stop at
    // 0.
    c->SetBounds(l, t, w < 0 ? 0 : w, h < 0 ? 0 : h);
  };
  auto tops = pick(alTop);
  std::stable_sort(tops.begin(), tops.end(), [](TControl* a, TControl* b) { return a->Top() < b->Top(); });
  for (TControl* c : tops) {
    place(c, r.Left, r.Top, r.Width(), c->Height());
    // The height is read back after SetBounds, so the strip removed is the one the child really
    // took.
    r.Top += c->Height();
  }
  auto bottoms = pick(alBottom);
  // The child whose lower edge is lowest goes first and gets the outermost strip; alRight does the
  // same with right edges.
  std::stable_sort(bottoms.begin(), bottoms.end(), [](TControl* a, TControl* b) {
    return a->Top() + a->Height() > b->Top() + b->Height();
  });
  for (TControl* c : bottoms) {
    place(c, r.Left, r.Bottom - c->Height(), r.Width(), c->Height());
    r.Bottom -= c->Height();
  }
  auto lefts = pick(alLeft);
  std::stable_sort(lefts.begin(), lefts.end(), [](TControl* a, TControl* b) { return a->Left() < b->Left(); });
  for (TControl* c : lefts) {
    place(c, r.Left, r.Top, c->Width(), r.Height());
    r.Left += c->Width();
  }
  auto rights = pick(alRight);
  std::stable_sort(rights.begin(), rights.end(), [](TControl* a, TControl* b) {
    return a->Left() + a->Width() > b->Left() + b->Width();
  });
  for (TControl* c : rights) {
    place(c, r.Right - c->Width(), r.Top, c->Width(), r.Height());
    r.Right -= c->Width();
  }
  // r is not reduced here, so several alClient children share the same rectangle.
  for (TControl* c : pick(alClient)) place(c, r.Left, r.Top, r.Width(), r.Height());
  aligning_ = false;
}
