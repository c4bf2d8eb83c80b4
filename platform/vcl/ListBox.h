#pragma once
// TListBox: a list of texts on Qt's model/view (thousands of rows are cheap).
// ItemIndex, Selected and Items set from code fire nothing; the user's choice
// fires OnClick. With Style lbOwnerDrawFixed each row is drawn by OnDrawItem on
// Canvas(), in the row's rectangle.
#include <memory>

#include "platform/vcl/Export.h"
#include "platform/vcl/WinControl.h"

class QListView;
class TStrings;
class TCanvas;
class ListModel;
class ListBoxStrings;
class ListDelegate;

class VCL_API TListBox : public TWinControl {
 public:
  explicit TListBox(TComponent* Owner);
  ~TListBox() override;

  TStrings* Items() const;
  int Count() const;
  // The selected row; with MultiSelect the row that has the focus (0 for a
  // non-empty list without one), as on the original platform.
  int ItemIndex() const;
  void SetItemIndex(int index);
  bool MultiSelect() const { return multiSelect_; }
  void SetMultiSelect(bool m);
  bool ExtendedSelect() const { return extendedSelect_; }
  void SetExtendedSelect(bool e);
  bool Selected(int index) const;
  void SetSelected(int index, bool selected);
  // -1 without MultiSelect, as on the original platform.
  int SelCount() const;
  void ClearSelection();
  void SelectAll();
  void DeleteSelected();
  void Clear();

  TListBoxStyle Style() const { return style_; }
  void SetStyle(TListBoxStyle s);
  int ItemHeight() const { return itemHeight_; }
  void SetItemHeight(int h);
  int TopIndex() const;
  void SetTopIndex(int i);
  // Horizontal extent in pixels: a wider list scrolls sideways.
  int ScrollWidth() const { return scrollWidth_; }
  void SetScrollWidth(int w);
  bool Sorted() const { return sorted_; }
  void SetSorted(bool s);
  // The row at a client point; -1 (or Count with existing false) below the rows.
  int ItemAtPos(TPoint p, bool existing) const;
  TRect ItemRect(int index) const;
  // The canvas the rows are drawn on during OnDrawItem.
  TCanvas* Canvas() const;

  bool ClicksOnMouseUp() const override { return false; }
  QWidget* MouseOriginWidget() const override;
  void DoMouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void DoMouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

  // Lays the rows out and paints them now.
  void Repaint() override;

  TDrawItemEvent OnDrawItem;

  // The view, its rows attached. A list's rows reach its view when it is first
  // shown or asked about its rows: the attaching costs, and most lists of a
  // window sit on pages not shown at start.
  QListView* View() const;

  // For the layer: the list is not redrawn while false (BeginUpdate).
  void SetRedraw(bool on);
  // For the row delegate: draws row `index` through OnDrawItem; false when not owner-drawn.
  bool DrawItem(class QPainter* painter, const TRect& rect, int index, TOwnerDrawState state);

 protected:
  ListModel* Model() const { return model_; }
  void UserChoseRow();

 private:
  void ApplySelectionMode();
  QListView* view_;
  ListModel* model_;
  ListDelegate* delegate_;
  std::unique_ptr<ListBoxStrings> items_;
  std::unique_ptr<TCanvas> canvas_;
  TListBoxStyle style_ = lbStandard;
  int itemHeight_ = 13;
  int scrollWidth_ = 0;
  bool multiSelect_ = false;
  bool extendedSelect_ = true;
  bool sorted_ = false;
  bool mouseDown_ = false;  // a press chooses its row at the click that follows
  mutable bool rowsAttached_ = false;
};
