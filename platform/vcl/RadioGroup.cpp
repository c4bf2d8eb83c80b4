/*
 * Shows a list of strings as radio buttons in a group box, one button for each item. Changes to
 * the list run Rebuild, which matches the buttons to the items, then ApplyChecks and Arrange.
 * itemIndex_ is the authority on the selection and the buttons are set from it, whether the choice
 * came from code or from the user.
 */
#include "platform/vcl/RadioGroup.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QRadioButton>

#include "platform/vcl/EventRules.h"
#include "platform/vcl/StringList.h"
#include "platform/vcl/internal/ControlBridge.h"
#include "platform/vcl/internal/QtText.h"

using namespace vcl_internal;

namespace {
class GroupRadio : public QRadioButton {
 public:
  using QRadioButton::QRadioButton;

 protected:
  // A click on the checked button leaves it checked.
  void nextCheckState() override {
    if (!isChecked()) setChecked(true);
  }
};
}  // namespace

TRadioGroup::TRadioGroup(TComponent* Owner)
    : TCustomControl(Owner), box_(new QGroupBox), items_(std::make_unique<TStringList>()) {
  AttachWidget(box_);
  SetBounds(0, 0, 185, 105);
  items_->OnChange = [this](TObject*) { Rebuild(); };
}

TRadioGroup::~TRadioGroup() {
  BeginDestruction();
  // The list is destroyed after this body, so it is unhooked first and cannot call Rebuild on a
  // group being torn down.
  items_->OnChange = nullptr;
}

TStrings* TRadioGroup::Items() const { return items_.get(); }

void TRadioGroup::ApplyText(const std::string& text) {
  TCustomControl::ApplyText(text);
  box_->setTitle(Q(text));
}

void TRadioGroup::Rebuild() {
  CodeChange change(this);
  const int n = items_->Count();
  // Buttons are added and removed at the end alone, so the index captured by a button's handler
  // stays its position.
  while (static_cast<int>(buttons_.size()) > n) {
    delete buttons_.back();
    buttons_.pop_back();
  }
  while (static_cast<int>(buttons_.size()) < n) {
    auto* b = new GroupRadio(box_);
    // Qt's own exclusion is off because ApplyChecks does that work and must be able to leave every
    // button unchecked.
    b->setAutoExclusive(false);
    const int index = static_cast<int>(buttons_.size());
    Bridge()->AddPart(b);
    // However the user changed it (a click, a key, a screen reader's action).
    Bridge()->OnUser(b, &QRadioButton::toggled, [this, index](bool on) { on ? UserClicked(index) : ApplyChecks(); });
    b->show();
    buttons_.push_back(b);
  }
  for (int i = 0; i < n; ++i) buttons_[static_cast<size_t>(i)]->setText(Q(items_->Strings(i)));
  // The selection follows the position, not the text: it is dropped when its index no longer
  // exists, but deleting an earlier item leaves the index as it was.
  if (itemIndex_ >= n) itemIndex_ = -1;
  ApplyChecks();
  Arrange();
}

// Sets every button from itemIndex_; -1 matches none and clears them.
void TRadioGroup::ApplyChecks() {
  CodeChange change(this);
  for (size_t i = 0; i < buttons_.size(); ++i)
    buttons_[i]->setChecked(static_cast<int>(i) == itemIndex_);
}

void TRadioGroup::Arrange() {
  if (buttons_.empty()) return;
  const int n = static_cast<int>(buttons_.size());
  const int cols = std::max(1, columns_);
  // Rounds up, and items fill a column from top to bottom before the next. Five items in 2 columns
  // give (5 + 1) / 2 = 3 rows, so item 3 heads the second column.
  const int rows = (n + cols - 1) / cols;
  const int top = QFontMetrics(box_->font()).height() + 2;
  const int h = std::max(1, (Height() - top - 4) / rows);
  const int w = std::max(1, (Width() - 16) / cols);
  for (int i = 0; i < n; ++i) {
    const int c = i / rows, r = i % rows;
    buttons_[static_cast<size_t>(i)]->setGeometry(8 + c * w, top + r * h, w, h);
  }
}

void TRadioGroup::WidgetResized() {
  Arrange();
  TCustomControl::WidgetResized();
}

void TRadioGroup::BoundsChanged() {
  TCustomControl::BoundsChanged();
  Arrange();
}

void TRadioGroup::SetColumns(int c) {
  columns_ = std::max(1, c);
  Arrange();
}

void TRadioGroup::SetItemIndex(int index) {
  if (index < -1) index = -1;
  // An index past the end selects the last item, and in an empty list it becomes -1.
  if (index >= items_->Count()) index = items_->Count() - 1;
  if (index == itemIndex_) return;
  // Stored before the buttons are set and before Click, so ApplyChecks and the click handler both
  // read the new index.
  itemIndex_ = index;
  ApplyChecks();
  if (FiresFromCode(TEventRule::RadioGroupItemIndex)) Click();
}

// Choosing the selected item again restores the checks without firing a click.
void TRadioGroup::UserClicked(int index) {
  if (index == itemIndex_) {
    ApplyChecks();
    return;
  }
  itemIndex_ = index;
  ApplyChecks();
  Click();
}
