#include "platform/vcl/ComboBox.h"

#include <utility>

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QPalette>

#include "platform/vcl/EventDispatch.h"
#include "platform/vcl/internal/ComboBoxStrings.h"
#include "platform/vcl/internal/ControlBridge.h"
#include "platform/vcl/internal/QtText.h"

using namespace vcl_internal;

namespace {
bool EditableStyle(TComboBoxStyle s) { return s == csDropDown || s == csSimple; }

class ComboWidget : public QComboBox {
 public:
  TComboBox* owner = nullptr;
  void showPopup() override {
    if (owner) {
      owner->PrepareEditPart();
      RunFromEventLoop([this] { owner->DropDownOpened(); });
    }
    QComboBox::showPopup();
  }
  void hidePopup() override {
    QComboBox::hidePopup();
    if (owner) RunFromEventLoop([this] { owner->DropDownClosed(); });
  }

 protected:
  void showEvent(QShowEvent* e) override {
    if (owner) owner->PrepareEditPart();
    QComboBox::showEvent(e);
  }
  void focusInEvent(QFocusEvent* e) override {
    if (owner) owner->PrepareEditPart();
    QComboBox::focusInEvent(e);
  }
};
}  // namespace

TComboBox::TComboBox(TComponent* Owner)
    : TWinControl(Owner), combo_(new ComboWidget), items_(std::make_unique<ComboBoxStrings>(this)) {
  static_cast<ComboWidget*>(combo_)->owner = this;
  // A non-empty placeholder keeps Qt from choosing the first item added.
  combo_->setPlaceholderText(" ");
  combo_->setInsertPolicy(QComboBox::NoInsert);
  combo_->setMaxVisibleItems(dropDownCount_);
  InitColor(clWindow);
  AttachWidget(combo_);
  SetBounds(0, 0, 145, 21);
  Bridge()->OnUser(combo_, QOverload<int>::of(&QComboBox::activated),
                   [this](int i) { UserSelected(i); });
}

TComboBox::~TComboBox() {
  BeginDestruction();
  static_cast<ComboWidget*>(combo_)->owner = nullptr;
}

TStrings* TComboBox::Items() const { return items_.get(); }

void TComboBox::SetStyle(TComboBoxStyle s) {
  style_ = s;
  if (EditableStyle(s)) {
    if (combo_->isVisible()) PrepareEditPart();
    return;
  }
  pending_ = false;
  if (!combo_->isEditable()) return;
  CodeChange change(this);
  const int index = combo_->currentIndex();
  combo_->setEditable(false);
  combo_->setCurrentIndex(index);
}

// Most boxes are made editable and then turned into lists, or never shown: the
// edit part (a line edit, its completer, the popup's list) is made only when the
// box is shown, focused or dropped down, or its text is needed there. Until then
// the box shows the chosen item's text, or the text set from code (pending_),
// as the edit part would.
void TComboBox::PrepareEditPart() {
  if (!EditableStyle(style_) || combo_->isEditable() || Destroying()) return;
  CodeChange change(this);
  const int index = combo_->currentIndex();
  combo_->setEditable(true);
  QLineEdit* e = combo_->lineEdit();
  // Qt hands the box's palette to its line edit; one made with the box got a
  // palette with nothing set, so it follows the box's later colours.
  e->setPalette(QPalette());
  Bridge()->AddPart(e);
  e->setMaxLength(maxLength_ > 0 ? maxLength_ : 32767);
  Bridge()->OnUser(e, &QLineEdit::textEdited, [this](const QString&) { UserTyped(); });
  if (index < 0) combo_->setEditText(QString());
  combo_->setCurrentIndex(index);
  if (std::exchange(pending_, false)) combo_->setEditText(Q(pendingText_));
}

int TComboBox::ItemIndex() const {
  const int i = combo_->currentIndex();
  // After typing, the list has no chosen item unless the text is that item's.
  if ((combo_->isEditable() || pending_) && i >= 0 && S(combo_->itemText(i)) != GetText()) return -1;
  return i;
}

void TComboBox::SetItemIndex(int index) {
  if (index < -1 || index >= combo_->count()) index = -1;
  CodeChange change(this);
  pending_ = false;  // the edit part shows the chosen item
  combo_->setCurrentIndex(index);
  if (index < 0 && combo_->isEditable()) combo_->setEditText(QString());
  UpdateAccessibleName();
}

std::string TComboBox::GetText() const { return pending_ ? pendingText_ : S(combo_->currentText()); }

void TComboBox::ApplyText(const std::string& text) {
  const QString t = Q(text);
  CodeChange change(this);
  const int match = combo_->findText(t, Qt::MatchExactly);
  if (combo_->isEditable()) {
    if (match >= 0) combo_->setCurrentIndex(match);
    combo_->setEditText(t);
  } else {
    // Without an edit part the text can only be one of the items (an editable
    // box keeps another text until its edit part is made).
    if (match >= 0 || !EditableStyle(style_)) combo_->setCurrentIndex(match);
    pending_ = EditableStyle(style_) && match < 0 && !(t.isEmpty() && combo_->currentIndex() < 0);
    if (pending_) pendingText_ = text;
  }
  UpdateAccessibleName();
}

std::string TComboBox::AccessibleText() const { return GetText(); }

void TComboBox::SetSorted(bool s) {
  sorted_ = s;
  if (!s || items_->Count() < 2) return;
  std::vector<std::pair<std::string, void*>> all;
  for (int i = 0; i < items_->Count(); ++i) all.push_back({items_->Strings(i), items_->Objects(i)});
  const std::string current = ItemIndex() >= 0 ? items_->Strings(ItemIndex()) : std::string();
  const bool had = ItemIndex() >= 0;
  items_->Clear();
  for (auto& [t, o] : all) {
    const int i = items_->Add(t);
    items_->SetObject(i, o);
  }
  if (had) SetItemIndex(items_->IndexOf(current));
}

void TComboBox::SetDropDownCount(int n) {
  dropDownCount_ = n;
  combo_->setMaxVisibleItems(n);
}

void TComboBox::SetMaxLength(int n) {
  maxLength_ = n;
  if (QLineEdit* e = combo_->lineEdit()) e->setMaxLength(n > 0 ? n : 32767);
}

bool TComboBox::DroppedDown() const { return combo_->view()->isVisible(); }

void TComboBox::SetDroppedDown(bool d) {
  if (d) combo_->showPopup();
  else combo_->hidePopup();
}

void TComboBox::Clear() {
  items_->Clear();
  SetText("");
}

void TComboBox::SelectAll() {
  PrepareEditPart();
  if (QLineEdit* e = combo_->lineEdit()) e->selectAll();
}

void TComboBox::DropDownOpened() { FireEvent(OnDropDown, this); }
void TComboBox::DropDownClosed() { FireEvent(OnCloseUp, this); }

void TComboBox::UserSelected(int) {
  UpdateAccessibleName();
  Click();
  if (OnSelect) FireEvent(OnSelect, this);
  else FireEvent(OnChange, this);
}

void TComboBox::UserTyped() {
  UpdateAccessibleName();
  FireEvent(OnChange, this);
}
