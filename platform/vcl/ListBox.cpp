/*
 * Keeps the rows in a ListModel and shows them through a Qt list view, joining the two only on
 * first need. View() is the gate to that: methods that need the selection or row geometry go
 * through it, while several others test rowsAttached_ first and answer without paying for the
 * attaching. The user's choices come in from the view's clicked signal and from currentChanged,
 * and both end in UserChoseRow(). Selection changes made by code run under a CodeChange guard, so
 * they are not taken for a user's choice.
 */
#include "platform/vcl/ListBox.h"

#include <QApplication>
#include <QListView>
#include <QPainter>
#include <QScrollBar>

#include "platform/vcl/Canvas.h"
#include "platform/vcl/EventDispatch.h"
#include "platform/vcl/internal/ControlBridge.h"
#include "platform/vcl/internal/ListBoxStrings.h"
#include "platform/vcl/internal/ListDelegate.h"
#include "platform/vcl/internal/ListModel.h"

namespace {

// Attaches its list's rows before it is first shown.
class RowsView : public QListView {
 public:
  explicit RowsView(const TListBox* list) : list_(list) {}

 protected:
  // The rows are attached before the base class handles Show, so the view already has its model
  // when it first appears.
  bool event(QEvent* e) override {
    if (e->type() == QEvent::Show) list_->View();
    return QListView::event(e);
  }

 private:
  const TListBox* list_;
};

}  // namespace

TListBox::TListBox(TComponent* Owner)
    : TWinControl(Owner), view_(new RowsView(this)), model_(new ListModel) {
  // QListView::setModel does not take ownership, so the model is made a child of the view and goes
  // with it.
  model_->setParent(view_);
  delegate_ = new ListDelegate(this, view_);
  view_->setUniformItemSizes(true);
  view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view_->setSelectionBehavior(QAbstractItemView::SelectRows);
  items_ = std::make_unique<ListBoxStrings>(this, model_);
  canvas_ = std::make_unique<TCanvas>();
  InitColor(clWindow);
  AttachWidget(view_);
  // In a Qt scroll area the mouse acts on the viewport, not on the outer widget, so the viewport
  // must be known to the bridge too.
  Bridge()->AddPart(view_->viewport());
  SetBounds(0, 0, 121, 97);
  ApplySelectionMode();
  Bridge()->OnUser(view_, &QListView::clicked, [this](const QModelIndex&) { UserChoseRow(); });
}

TListBox::~TListBox() {
  BeginDestruction();
  delegate_->Forget();
  // The view's signals must not reach a list that is going.
  if (rowsAttached_) QObject::disconnect(view_->selectionModel(), nullptr, Bridge(), nullptr);
}

// Const because queries such as TopIndex() call it; rowsAttached_ is mutable for that reason. The
// flag is set before setModel, so a nested call returns the view at once instead of attaching
// twice. The currentChanged connection has to follow setModel, which creates the selection model
// it listens to.
QListView* TListBox::View() const {
  if (rowsAttached_) return view_;
  rowsAttached_ = true;
  view_->setModel(model_);
  view_->setItemDelegate(delegate_);
  // Keyboard moves choose a row too; a mouse press waits for its click.
  auto* self = const_cast<TListBox*>(this);
  self->Bridge()->OnUser(view_->selectionModel(), &QItemSelectionModel::currentChanged,
                         [self](const QModelIndex&, const QModelIndex&) {
                           if (!self->mouseDown_) self->UserChoseRow();
                         });
  return view_;
}

TStrings* TListBox::Items() const { return items_.get(); }
int TListBox::Count() const { return model_->Count(); }
TCanvas* TListBox::Canvas() const { return canvas_.get(); }
QWidget* TListBox::MouseOriginWidget() const { return view_->viewport(); }

void TListBox::UserChoseRow() { Click(); }

void TListBox::DoMouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  mouseDown_ = true;
  TWinControl::DoMouseDown(button, shift, x, y);
}

void TListBox::DoMouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  mouseDown_ = false;
  TWinControl::DoMouseUp(button, shift, x, y);
}

// With MultiSelect this is the focused row, whether selected or not; otherwise it is the selected
// row. Five unattached rows give 0 with MultiSelect and -1 without, the same answers as an
// attached list with no current or selected row.
int TListBox::ItemIndex() const {
  // Rows not attached yet were never chosen.
  if (!rowsAttached_) return multiSelect_ && model_->Count() > 0 ? 0 : -1;
  if (multiSelect_) {
    const QModelIndex c = View()->selectionModel()->currentIndex();
    if (c.isValid()) return c.row();
    return model_->Count() > 0 ? 0 : -1;
  }
  const QModelIndexList rows = View()->selectionModel()->selectedRows();
  return rows.isEmpty() ? -1 : rows.first().row();
}

void TListBox::SetItemIndex(int index) {
  // An index out of range counts as "no row": with 3 rows, both 3 and -7 become -1.
  if (index < -1 || index >= model_->Count()) index = -1;
  if (index < 0 && !rowsAttached_) return;  // nothing chosen yet
  CodeChange change(this);
  QItemSelectionModel* sm = View()->selectionModel();
  if (index < 0) {
    // With MultiSelect only the focus is dropped; the selected rows stay selected.
    if (!multiSelect_) sm->clearSelection();
    sm->clearCurrentIndex();
    return;
  }
  const QModelIndex mi = model_->index(index);
  // NoUpdate moves the focus without touching the selection, while ClearAndSelect makes this the
  // one selected row.
  sm->setCurrentIndex(mi, multiSelect_ ? QItemSelectionModel::NoUpdate
                                       : QItemSelectionModel::ClearAndSelect);
  View()->scrollTo(mi);
}

// ExtendedSelect counts only together with MultiSelect. As it starts true, SetMultiSelect(true)
// alone gives ExtendedSelection.
void TListBox::ApplySelectionMode() {
  view_->setSelectionMode(!multiSelect_     ? QAbstractItemView::SingleSelection
                          : extendedSelect_ ? QAbstractItemView::ExtendedSelection
                                            : QAbstractItemView::MultiSelection);
}

void TListBox::SetMultiSelect(bool m) {
  multiSelect_ = m;
  ApplySelectionMode();
}

void TListBox::SetExtendedSelect(bool e) {
  extendedSelect_ = e;
  ApplySelectionMode();
}

bool TListBox::Selected(int index) const {
  if (index < 0 || index >= model_->Count() || !rowsAttached_) return false;
  return View()->selectionModel()->isRowSelected(index, QModelIndex());
}

// Without MultiSelect this goes through SetItemIndex. Deselecting a row that is not the selected
// one changes nothing: with row 4 selected, SetSelected(2, false) leaves row 4 alone.
void TListBox::SetSelected(int index, bool selected) {
  if (index < 0 || index >= model_->Count()) return;
  if (!multiSelect_) {
    if (selected) SetItemIndex(index);
    else if (ItemIndex() == index) SetItemIndex(-1);
    return;
  }
  CodeChange change(this);
  View()->selectionModel()->select(model_->index(index), selected ? QItemSelectionModel::Select
                                                                 : QItemSelectionModel::Deselect);
}

int TListBox::SelCount() const {
  if (!multiSelect_) return -1;
  if (!rowsAttached_) return 0;
  return static_cast<int>(View()->selectionModel()->selectedRows().size());
}

void TListBox::ClearSelection() {
  CodeChange change(this);
  View()->selectionModel()->clearSelection();
}

void TListBox::SelectAll() {
  if (!multiSelect_) return;
  CodeChange change(this);
  View()->selectAll();
}

// Runs from the last row down, because a deletion shifts only the rows after it. With rows 1 and 2
// selected, deleting 2 first leaves 1 at its index.
void TListBox::DeleteSelected() {
  for (int i = model_->Count() - 1; i >= 0; --i)
    if (Selected(i)) items_->Delete(i);
}

void TListBox::Clear() { items_->Clear(); }

void TListBox::SetStyle(TListBoxStyle s) {
  style_ = s;
  view_->viewport()->update();
}

void TListBox::SetItemHeight(int h) {
  if (h <= 0) return;
  itemHeight_ = h;
  if (rowsAttached_) view_->doItemsLayout();  // else laid out when attached
}

// Finds the row under a point just inside the top left corner; an empty list gives 0.
int TListBox::TopIndex() const {
  const QModelIndex i = View()->indexAt(QPoint(1, 1));
  return i.isValid() ? i.row() : 0;
}

void TListBox::SetTopIndex(int i) {
  if (i < 0 || i >= model_->Count()) return;
  View()->scrollTo(model_->index(i), QAbstractItemView::PositionAtTop);
}

void TListBox::SetScrollWidth(int w) {
  scrollWidth_ = w < 0 ? 0 : w;
  if (rowsAttached_) view_->doItemsLayout();
}

// Turning sorting off keeps the present order. Turning it on copies the rows out, since Clear()
// drops them, and adds them again with sorted_ already true. Add() returns where each text landed,
// so SetObject puts its object on the same row.
void TListBox::SetSorted(bool s) {
  if (s == sorted_) return;
  sorted_ = s;
  if (!s || model_->Count() < 2) return;
  std::vector<std::pair<std::string, void*>> rows;
  for (int i = 0; i < model_->Count(); ++i) rows.push_back({model_->At(i).text, model_->At(i).object});
  items_->BeginUpdate();
  items_->Clear();
  for (auto& [t, o] : rows) items_->SetObject(items_->Add(t), o);
  items_->EndUpdate();
}

int TListBox::ItemAtPos(TPoint p, bool existing) const {
  const QModelIndex i = View()->indexAt(QPoint(p.x, p.y));
  if (i.isValid()) return i.row();
  return existing ? -1 : model_->Count();
}

TRect TListBox::ItemRect(int index) const {
  if (index < 0 || index >= model_->Count()) return TRect{};
  const QRect r = View()->visualRect(model_->index(index));
  // QRect's right() and bottom() name the last pixel inside, while TRect's edges lie one past it:
  // a row 100 wide from 0 has right() 99 and becomes 100.
  return TRect{r.left(), r.top(), r.right() + 1, r.bottom() + 1};
}

void TListBox::Repaint() {
  View()->doItemsLayout();
  View()->viewport()->repaint();
}

void TListBox::SetRedraw(bool on) {
  view_->setUpdatesEnabled(on);
  if (on) view_->viewport()->update();
}

// Lends the delegate's painter to the canvas for one call of OnDrawItem. The flag `showing` is
// static and so shared by all lists: while one list's error box is open, the others return false
// as well.
bool TListBox::DrawItem(QPainter* painter, const TRect& rect, int index, TOwnerDrawState state) {
  if (!OnDrawItem || EventsSuppressed()) return false;
  // An exception in a draw handler is shown once, not at every repaint behind its box.
  static bool showing = false;
  if (showing) return false;
  const QRect area = view_->viewport()->rect();
  canvas_->SetPainterTarget(painter, TRect{area.left(), area.top(), area.right() + 1, area.bottom() + 1});
  // As on the original platform: the row's colours are set before the handler runs.
  canvas_->Brush()->SetColor((state & odSelected) ? clHighlight : Color());
  canvas_->Font()->SetColor((state & odSelected) ? clHighlightText : FontColor());
  // The copy keeps the running handler alive if it assigns a new OnDrawItem.
  auto handler = OnDrawItem;
  {
    TEventDispatchScope scope;
    try {
      handler(this, index, rect, state);
    } catch (...) {
      showing = true;
      HandleEventException();
      showing = false;
    }
  }
  // The painter belongs to the caller, so the canvas must let go of it; this is reached after a
  // caught exception too.
  canvas_->SetPainterTarget(nullptr, TRect{});
  return true;
}
