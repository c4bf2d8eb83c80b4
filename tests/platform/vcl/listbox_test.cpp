// List boxes: many rows, the original's selection rules, sorting, check
// boxes and owner drawing on the list's canvas.
#include <gtest/gtest.h>

#include "platform/vcl/UserInput.h"
#include "platform/vcl/Vcl.h"

namespace {

// The form is both owner and parent: one decides how long the list lives, the other where it
// shows. The height of 150 matters to the tests below: it is far too small for thousands of rows,
// yet leaves free space under three.
TListBox* MakeList(TForm* f) {
  auto* l = new TListBox(f);
  l->SetParent(f);
  l->SetBounds(8, 8, 200, 150);
  return l;
}

}  // namespace

TEST(VclListBox, FiveThousandRowsAreOneList) {
  auto* f = NewForm<TForm>(Application);
  TListBox* l = MakeList(f);
  f->Show();
  // The 5000 additions are grouped so that the list is brought up to date once, at EndUpdate, and
  // not row by row.
  l->Items()->BeginUpdate();
  for (int i = 0; i < 5000; ++i) l->Items()->Add("Photo " + std::to_string(i) + ".jpg");
  l->Items()->EndUpdate();
  EXPECT_EQ(l->Items()->Count(), 5000);
  EXPECT_EQ(l->Items()->Strings(4999), "Photo 4999.jpg");
  l->SetItemIndex(4500);
  EXPECT_EQ(l->ItemIndex(), 4500);
  // The bound is loose because the number of rows that fit depends on a row height this test does
  // not set.
  EXPECT_GT(l->TopIndex(), 4000);  // scrolled into view
  EXPECT_EQ(l->Items()->IndexOf("Photo 1234.jpg"), 1234);
  l->Repaint();
  l->Items()->Clear();
  EXPECT_EQ(l->ItemIndex(), -1);
}

TEST(VclListBox, ItemIndexFollowsTheOriginalRules) {
  auto* f = NewForm<TForm>(Application);
  TListBox* l = MakeList(f);
  for (const char* s : {"a", "b", "c", "d"}) l->Items()->Add(s);
  EXPECT_EQ(l->ItemIndex(), -1);  // adding selects nothing
  // Row "c" is at 2. Putting "z" before it makes it 3, and deleting "z" brings it back to 2.
  l->SetItemIndex(2);
  l->Items()->Insert(0, "z");  // the selection moves with its row
  EXPECT_EQ(l->ItemIndex(), 3);
  l->Items()->Delete(0);
  EXPECT_EQ(l->ItemIndex(), 2);
  l->Items()->Delete(2);  // the selected row gone: nothing selected
  EXPECT_EQ(l->ItemIndex(), -1);
  // Three rows are left, so 99 is out of range: it neither throws nor falls back to the last row.
  // Reading a text out of range does throw, as the last check shows.
  l->SetItemIndex(99);
  EXPECT_EQ(l->ItemIndex(), -1);
  // A list without multiple selection has no count to give and answers -1, not 0.
  EXPECT_EQ(l->SelCount(), -1);
  EXPECT_THROW(l->Items()->Strings(10), EStringListError);
}

TEST(VclListBox, MultiSelectCountsItsRowsAndKeepsAFocusRow) {
  auto* f = NewForm<TForm>(Application);
  TListBox* l = MakeList(f);
  l->SetMultiSelect(true);
  // With no rows there is no focus row. Once rows exist the index is 0 although none is selected,
  // unlike a single-selection list, which stays at -1.
  EXPECT_EQ(l->ItemIndex(), -1);
  for (const char* s : {"a", "b", "c"}) l->Items()->Add(s);
  EXPECT_EQ(l->ItemIndex(), 0);  // the focus row of a list that has rows
  l->SetSelected(0, true);
  l->SetSelected(2, true);
  EXPECT_EQ(l->SelCount(), 2);
  EXPECT_TRUE(l->Selected(2));
  EXPECT_FALSE(l->Selected(1));
  // Rows 0 and 2 go and "b" stays. Removing row 0 moves "c" from 2 to 1, so a deletion that went
  // upwards by the old indexes would miss it.
  l->DeleteSelected();
  EXPECT_EQ(l->Items()->Count(), 1);
  EXPECT_EQ(l->Items()->Strings(0), "b");
}

TEST(VclListBox, SortedListsInsertInPlaceWithoutRegardToCase) {
  auto* f = NewForm<TForm>(Application);
  TListBox* l = MakeList(f);
  l->SetSorted(true);
  // "été" must land between "automne" and "Hiver", as a word in e; by its UTF-8 bytes it would
  // come after "printemps". The two spellings of "automne" are both kept.
  for (const char* s : {"printemps", "Automne", "été", "Hiver", "automne"}) l->Items()->Add(s);
  std::vector<std::string> got;
  for (int i = 0; i < l->Items()->Count(); ++i) got.push_back(l->Items()->Strings(i));
  EXPECT_EQ(got, (std::vector<std::string>{"Automne", "automne", "été", "Hiver", "printemps"}));
}

TEST(VclListBox, TheUsersChoiceClicksOnce) {
  auto* f = NewForm<TForm>(Application);
  TListBox* l = MakeList(f);
  for (const char* s : {"a", "b", "c"}) l->Items()->Add(s);
  f->Show();
  int clicks = 0, doubles = 0;
  l->OnClick = [&](TObject*) { ++clicks; };
  l->OnDblClick = [&](TObject*) { ++doubles; };
  // The choice and the arrow key each move the index and fire OnClick once, so the count goes 1,
  // then 2.
  UserInput::ChooseRow(l, 1);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(l->ItemIndex(), 1);
  UserInput::Key(l, VK_DOWN);
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(l->ItemIndex(), 2);
  // The point is taken from the row's own rectangle, so the double click hits row 0 whatever the
  // row height is.
  const TRect r = l->ItemRect(0);
  UserInput::DoubleClick(l, r.Left + 5, r.Top + 3);
  EXPECT_EQ(doubles, 1);
  EXPECT_EQ(l->ItemAtPos(TPoint{r.Left + 5, r.Top + 3}, true), 0);
  // A height of 140 is inside the list but below its three rows. Asking for an existing row gives
  // -1; otherwise the answer is 3, the place just after the last row.
  EXPECT_EQ(l->ItemAtPos(TPoint{5, 140}, true), -1);
  EXPECT_EQ(l->ItemAtPos(TPoint{5, 140}, false), 3);
}

TEST(VclListBox, CheckListBoxKeepsChecksPerRow) {
  auto* f = NewForm<TForm>(Application);
  auto* l = new TCheckListBox(f);
  l->SetParent(f);
  for (const char* s : {"photo.jpg", "video.avi"}) l->Items()->Add(s);
  // Counts only what the user does: SetChecked from the program leaves it at 0, even for a row
  // that does not exist, and the user's toggle brings it to 1.
  int checks = 0;
  l->OnClickCheck = [&](TObject*) { ++checks; };
  l->SetChecked(1, true);
  EXPECT_FALSE(l->Checked(0));
  EXPECT_TRUE(l->Checked(1));
  EXPECT_FALSE(l->Checked(7));  // outside: unchecked, no error
  l->SetChecked(7, true);
  EXPECT_EQ(checks, 0);
  UserInput::ToggleCheck(l, 0);
  EXPECT_TRUE(l->Checked(0));
  EXPECT_EQ(checks, 1);
  l->Items()->Delete(0);
  EXPECT_TRUE(l->Checked(0));  // the check moved with its row
}

TEST(VclListBox, OwnerDrawnRowsAreDrawnByTheHandlerOnTheCanvas) {
  auto* f = NewForm<TForm>(Application);
  TListBox* l = MakeList(f);
  l->SetStyle(lbOwnerDrawFixed);
  l->SetItemHeight(20);
  for (const char* s : {"un", "deux", "trois"}) l->Items()->Add(s);
  l->SetItemIndex(1);
  f->Show();
  // Lets pending painting pass before the handler is set, so that the rows recorded below come
  // from the Repaint.
  Application->ProcessMessages();
  struct Drawn {
    int index;
    TRect rect;
    bool selected;
  };
  std::vector<Drawn> drawn;
  l->OnDrawItem = [&](TWinControl* control, int index, TRect rect, TOwnerDrawState state) {
    EXPECT_EQ(control, l);
    TCanvas* c = static_cast<TListBox*>(control)->Canvas();
    c->FillRect(rect);
    c->TextOut(rect.Left + 2, rect.Top + 2, l->Items()->Strings(index));
    // The state is a set of bits, so the selected one is masked out and the others are ignored.
    drawn.push_back({index, rect, (state & odSelected) != 0});
  };
  l->Repaint();
  // At least three, since a row may be drawn more than once. The assertion stops the test here
  // because the loop below would pass on an empty record.
  ASSERT_GE(drawn.size(), 3u);
  for (const Drawn& d : drawn) {
    EXPECT_EQ(d.rect.Height(), 20);
    // The list is not scrolled, so the rows start at 0, 20 and 40.
    EXPECT_EQ(d.rect.Top, d.index * 20);
    EXPECT_EQ(d.selected, d.index == 1);
  }
}

TEST(VclListBox, AnExceptionInDrawItemDoesNotStopTheList) {
  auto* f = NewForm<TForm>(Application);
  TListBox* l = MakeList(f);
  l->SetStyle(lbOwnerDrawFixed);
  l->Items()->Add("x");
  f->Show();
  Application->ProcessMessages();
  int calls = 0;
  l->OnDrawItem = [&](TWinControl*, int, TRect, TOwnerDrawState) {
    ++calls;
    throw std::runtime_error("dessin");
  };
  // Takes the place of the message a user would see: an exception leaving the handler reaches the
  // responder as a request of kind Exception.
  struct Quiet : DialogResponder {
    int shown = 0;
    DialogAnswer Respond(const DialogRequest& r) override {
      EXPECT_EQ(r.kind, DialogKind::Exception);
      ++shown;
      return {};
    }
  } quiet;
  // The responder is shared by the whole program and held by pointer, while quiet lives on this
  // stack, so the earlier one has to be back before the test returns.
  DialogResponder* before = GetDialogResponder();
  SetDialogResponder(&quiet);
  l->Repaint();
  l->Repaint();
  SetDialogResponder(before);
  EXPECT_GE(calls, 1);
  // Every failed call is reported once: none is swallowed, and the second Repaint still gets
  // through.
  EXPECT_EQ(quiet.shown, calls);
}

TEST(VclListBox, AListOnAPageShownLaterDrawsItsRowsAndTakesTheKeyboard) {
  auto* f = NewForm<TForm>(Application);
  auto* pages = new TPageControl(f);
  pages->SetParent(f);
  pages->SetBounds(0, 0, 300, 250);
  auto* first = new TTabSheet(f);
  first->SetPageControl(pages);
  auto* second = new TTabSheet(f);
  second->SetPageControl(pages);
  pages->SetActivePage(first);
  auto* l = new TListBox(f);
  // The list sits on the page that is not active, so showing the form must not draw it. The style,
  // height and handler set meanwhile have to hold once the page appears.
  l->SetParent(second);
  l->SetBounds(8, 8, 200, 150);
  l->SetStyle(lbOwnerDrawFixed);
  l->SetItemHeight(20);
  for (const char* s : {"un", "deux", "trois"}) l->Items()->Add(s);
  std::vector<TRect> drawn;
  l->OnDrawItem = [&](TWinControl*, int, TRect rect, TOwnerDrawState) { drawn.push_back(rect); };
  int clicks = 0;
  l->OnClick = [&](TObject*) { ++clicks; };
  f->Show();
  Application->ProcessMessages();
  // Nothing chosen yet, and nothing drawn of a page not shown.
  EXPECT_EQ(l->ItemIndex(), -1);
  EXPECT_FALSE(l->Selected(0));
  l->SetItemIndex(-1);
  EXPECT_TRUE(drawn.empty());
  pages->SetActivePage(second);
  Application->ProcessMessages();
  ASSERT_GE(drawn.size(), 3u);
  for (const TRect& r : drawn) EXPECT_EQ(r.Height(), 20);
  UserInput::Key(l, VK_DOWN);
  EXPECT_EQ(clicks, 1);
  // Which row Down reaches from no selection is left open; it only has to be a real one.
  EXPECT_GE(l->ItemIndex(), 0);
}
