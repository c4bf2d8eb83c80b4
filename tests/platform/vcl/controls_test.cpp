// The behaviour of single controls that the system's windows rely on.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/vcl/UserInput.h"
#include "platform/vcl/Vcl.h"
#include "platform/vcl/WidgetProbe.h"

namespace {

// The new control gets the parent's owner, or the parent itself where that has none, so a control
// inside a panel belongs to the panel's owner and not to the panel.
template <class T>
T* Put(TWinControl* parent, int l, int t, int w, int h) {
  auto* c = new T(parent->Owner() ? parent->Owner() : parent);
  c->SetParent(parent);
  c->SetBounds(l, t, w, h);
  return c;
}

// The window is already on screen when a test puts controls on it, so later changes act on live
// widgets. Tests about what happens before showing call NewForm and Show themselves.
TForm* ShownForm() {
  auto* f = NewForm<TForm>(Application);
  f->SetClientSize(600, 400);
  f->Show();
  return f;
}

// Pages line up in the order of these calls, and the first one put into an empty page control
// becomes its active page, which several tests rely on.
TTabSheet* Sheet(TForm* f, TPageControl* pc, const char* caption) {
  auto* s = new TTabSheet(f);
  s->SetPageControl(pc);
  s->SetCaption(caption);
  return s;
}

}  // namespace

TEST(VclPageControl, HiddenTabsLeaveTheActivePageAlone) {
  TForm* f = ShownForm();
  auto* pc = Put<TPageControl>(f, 0, 0, 500, 300);
  TTabSheet* a = Sheet(f, pc, "Collections");
  TTabSheet* b = Sheet(f, pc, "Mail");
  TTabSheet* c = Sheet(f, pc, "FTP");
  pc->SetActivePage(b);
  // Menu mode: only the first tab stays; the mail page is still the active one.
  b->SetTabVisible(false);
  // With b and c hidden the strip holds one tab, yet the active page is b, which has no tab and
  // stays on screen.
  c->SetTabVisible(false);
  EXPECT_EQ(pc->ActivePage(), b);
  EXPECT_TRUE(WidgetProbe::OnScreen(b));
  EXPECT_EQ(WidgetProbe::TabTexts(pc), (std::vector<std::string>{"Collections"}));
  EXPECT_EQ(pc->PageCount(), 3);
  // TabIndex counts the tabs shown, so a hidden page has -1, and so has the page control while its
  // active page is hidden. PageCount still counts all three.
  EXPECT_EQ(b->TabIndex(), -1);
  EXPECT_EQ(pc->TabIndex(), -1);
  // The user's click on the one tab shown opens its page.
  int changes = 0;
  pc->OnChange = [&](TObject*) { ++changes; };
  UserInput::ChooseTab(pc, 0);
  EXPECT_EQ(pc->ActivePage(), a);
  EXPECT_EQ(changes, 1);
  c->SetTabVisible(true);
  EXPECT_EQ(WidgetProbe::TabTexts(pc), (std::vector<std::string>{"Collections", "FTP"}));
  // The hidden b takes no place in the strip: c is the third page but the second tab, hence 1.
  EXPECT_EQ(c->TabIndex(), 1);
  // The page index counts hidden pages too. Moving c to 0 gives the order c, a, b, of which the
  // strip shows the first two.
  c->SetPageIndex(0);
  EXPECT_EQ(WidgetProbe::TabTexts(pc), (std::vector<std::string>{"FTP", "Collections"}));
  a->SetCaption("1 Classeurs créées");
  EXPECT_EQ(WidgetProbe::TabTexts(pc)[1], "1 Classeurs créées");
}

TEST(VclPageControl, TheUsersTabChangeRunsItsEventsInOrderAndMayBeRefused) {
  TForm* f = ShownForm();
  auto* pc = Put<TPageControl>(f, 0, 0, 500, 300);
  TTabSheet* a = Sheet(f, pc, "A");
  TTabSheet* b = Sheet(f, pc, "B");
  std::vector<std::string> events;
  // OnChanging reads this by reference, so the same handler refuses the first click and lets the
  // second one through.
  bool allow = false;
  pc->OnChanging = [&](TObject*, bool& ok) {
    events.push_back("changing");
    ok = allow;
  };
  pc->OnChange = [&](TObject*) { events.push_back("change"); };
  a->OnHide = [&](TObject*) { events.push_back("hide A"); };
  b->OnShow = [&](TObject*) { events.push_back("show B"); };
  // The refused click gets no further than OnChanging: the page and the tab stay on A, and no
  // hide, show or change event runs. That is why the expected list starts with "changing" twice.
  UserInput::ChooseTab(pc, 1);
  EXPECT_EQ(pc->ActivePage(), a);
  EXPECT_EQ(pc->TabIndex(), 0);
  allow = true;
  UserInput::ChooseTab(pc, 1);
  EXPECT_EQ(pc->ActivePage(), b);
  EXPECT_EQ(events, (std::vector<std::string>{"changing", "changing", "hide A", "show B", "change"}));
}

TEST(VclPageControl, TabPositionsPlaceThePages) {
  TForm* f = ShownForm();
  auto* pc = Put<TPageControl>(f, 0, 0, 761, 649);
  TTabSheet* s = Sheet(f, pc, "Photos");
  struct Case {
    TTabPosition position;
    TRect page;
  };
  // The page lies 4 pixels inside the control, and the side with the tabs gives up 20 more. For
  // 761 x 649 with tabs on top: left 4, top 4 + 20 = 24, right 761 - 4 = 757, bottom 649 - 4 =
  // 645.
  for (const Case& c : {Case{tpTop, Rect(4, 24, 757, 645)}, Case{tpBottom, Rect(4, 4, 757, 625)},
                        Case{tpLeft, Rect(24, 4, 757, 645)}, Case{tpRight, Rect(4, 4, 737, 645)}}) {
    pc->SetTabPosition(c.position);
    EXPECT_EQ(pc->TabPosition(), c.position);
    const TRect r = s->BoundsRect();
    EXPECT_EQ(r.Left, c.page.Left) << c.position;
    EXPECT_EQ(r.Top, c.page.Top) << c.position;
    EXPECT_EQ(r.Right, c.page.Right) << c.position;
    EXPECT_EQ(r.Bottom, c.page.Bottom) << c.position;
  }
  s->SetBounds(0, 0, 10, 10);  // the page control decides
  // The last position tried was tpRight, so the width is still 737 - 4 = 733 and the 10 asked for
  // is ignored.
  EXPECT_EQ(s->Width(), 733);
}

TEST(VclPageControl, FreeingTheActivePageActivatesAnother) {
  TForm* f = ShownForm();
  auto* pc = Put<TPageControl>(f, 0, 0, 300, 200);
  TTabSheet* a = Sheet(f, pc, "A");
  TTabSheet* b = Sheet(f, pc, "B");
  EXPECT_EQ(pc->ActivePage(), a);
  // A page takes itself out of its page control when deleted. The control must not keep a pointer
  // to it: the next page becomes active, and after the last one there is none.
  delete a;
  EXPECT_EQ(pc->ActivePage(), b);
  EXPECT_EQ(pc->PageCount(), 1);
  delete b;
  EXPECT_EQ(pc->ActivePage(), nullptr);
}

// The frame is put together from a small drawing of the style's (so that Qt
// hands no fill to its threads): at every size it must be the style's own.
TEST(VclPageControl, TheFrameIsTheStylesAtEverySize) {
  TForm* f = ShownForm();
  struct Case {
    int w, h;
    TTabPosition tabs;
  };
  // The sizes cover wide, tall and very small controls. At 18 x 18 the borders and the tab strip,
  // 4 + 20 + 4 = 28 pixels high in the test above, need more than the whole height.
  for (const Case& c : {Case{500, 300, tpTop}, Case{300, 700, tpTop}, Case{1000, 160, tpBottom},
                        Case{761, 649, tpLeft}, Case{60, 44, tpTop}, Case{18, 18, tpTop}}) {
    auto* pc = Put<TPageControl>(f, 0, 0, c.w, c.h);
    pc->SetTabPosition(c.tabs);
    Sheet(f, pc, "Une page");
    // The flag picks who draws: false gives the frame as the page control paints it, true the
    // style's own drawing to compare it with.
    const WidgetProbe::Pixels ours = WidgetProbe::PagesFrame(pc, false);
    const WidgetProbe::Pixels style = WidgetProbe::PagesFrame(pc, true);
    ASSERT_EQ(ours.width, c.w);
    ASSERT_EQ(ours.height, c.h);
    int differ = 0, drawn = 0;
    for (int y = 0; y < c.h; ++y)
      for (int x = 0; x < c.w; ++x) {
        differ += ours.At(x, y) != style.At(x, y);
        // Counts the pixels unlike the top left corner. Without this check two blank pictures
        // would compare as equal and the test would pass with no frame drawn at all.
        drawn += style.At(x, y) != style.At(0, 0);
      }
    EXPECT_EQ(differ, 0) << c.w << " x " << c.h;
    EXPECT_GT(drawn, 0) << c.w << " x " << c.h;
    delete pc;
  }
}

TEST(VclComboBox, ItemsTextAndIndexFromCodeAsOnTheOriginal) {
  TForm* f = ShownForm();
  auto* c = Put<TComboBox>(f, 8, 8, 150, 21);
  c->SetStyle(csDropDownList);
  for (int y = 2005; y <= 2010; ++y) c->Items()->Add(std::to_string(y));
  EXPECT_EQ(c->ItemIndex(), -1);  // adding chooses nothing
  EXPECT_EQ(c->Text(), "");
  // The years start at 2005, so index 3 is 2005 + 3 = 2008, and the text "2006" below is found at
  // index 1.
  c->SetItemIndex(3);
  EXPECT_EQ(c->Text(), "2008");
  c->SetText("2006");  // a list without an edit part: the text picks the item
  EXPECT_EQ(c->ItemIndex(), 1);
  c->Items()->Delete(1);  // the chosen item gone: none chosen
  EXPECT_EQ(c->ItemIndex(), -1);
  c->SetItemIndex(0);
  // The list is now 2005, 2007, 2008, 2009, 2010, and 2009 goes. An item deleted behind the chosen
  // one leaves the choice at 0.
  c->Items()->Delete(3);
  EXPECT_EQ(c->ItemIndex(), 0);
  c->Items()->Clear();
  EXPECT_EQ(c->ItemIndex(), -1);
}

TEST(VclComboBox, AnEditableComboKeepsTypedText) {
  TForm* f = ShownForm();
  auto* c = Put<TComboBox>(f, 8, 8, 150, 21);
  c->Items()->Add("dupont@exemple.fr");
  c->SetText("nouveau@exemple.fr");
  EXPECT_EQ(c->Text(), "nouveau@exemple.fr");
  EXPECT_EQ(c->ItemIndex(), -1);
  c->Items()->Add("autre@exemple.fr");  // adding keeps the text
  EXPECT_EQ(c->Text(), "nouveau@exemple.fr");
  c->SetItemIndex(0);
  EXPECT_EQ(c->Text(), "dupont@exemple.fr");
  // The typed letter goes after the existing text. The result is no longer the text of an item, so
  // the index falls back to -1.
  UserInput::Type(c, "x");
  EXPECT_EQ(c->Text(), "dupont@exemple.frx");
  EXPECT_EQ(c->ItemIndex(), -1);
  c->SetText("");
  EXPECT_EQ(c->Text(), "");
}

// What code does to an editable box before its window is first shown is what
// the box shows and keeps once it is, and the user then types into it.
TEST(VclComboBox, AnEditableComboSetUpBeforeItsWindowIsShown) {
  // Each case starts from two items, dupont at 0 and durand at 1. textBefore must hold both before
  // and after the form is shown; textAfterTyping is what the box holds once "xy" has been typed at
  // its end.
  struct Case {
    const char* name;
    std::function<void(TComboBox*)> setUp;
    std::string textBefore;
    int indexBefore;
    std::string textAfterTyping;
  };
  const std::vector<Case> cases = {
      {"index then item renamed",
       [](TComboBox* c) {
         // Renaming the chosen item renames the text in the box with it, and the item stays
         // chosen.
         c->SetItemIndex(0);
         c->Items()->Set(0, "dupond@exemple.fr");
       },
       "dupond@exemple.fr", 0, "dupond@exemple.frxy"},
      {"text of no item, items added after",
       [](TComboBox* c) {
         // Text that matches no item gives index -1 although item 1 was chosen before, and an item
         // added later changes neither the text nor the index.
         c->SetItemIndex(1);
         c->SetText("nouveau@exemple.fr");
         c->Items()->Add("autre@exemple.fr");
       },
       "nouveau@exemple.fr", -1, "nouveau@exemple.frxy"},
      {"text of an item", [](TComboBox* c) { c->SetText("durand@exemple.fr"); }, "durand@exemple.fr", 1,
       "durand@exemple.frxy"},
      {"text of no item, chosen item renamed",
       [](TComboBox* c) {
         // The box still remembers item 1 beneath the free text. Renaming that item brings it
         // back: its new text replaces "nouveau" and the index is 1 again.
         c->SetItemIndex(1);
         c->SetText("nouveau@exemple.fr");
         c->Items()->Set(1, "durant@exemple.fr");
       },
       "durant@exemple.fr", 1, "durant@exemple.frxy"},
      {"text of no item, item before the chosen one deleted",
       [](TComboBox* c) {
         // Deleting item 0 moves the remembered item from 1 to 0, and here too its text comes back
         // in place of the free text.
         c->SetItemIndex(1);
         c->SetText("nouveau@exemple.fr");
         c->Items()->Delete(0);
       },
       "durand@exemple.fr", 0, "durand@exemple.frxy"},
      {"text of no item, then an item chosen",
       [](TComboBox* c) {
         c->SetText("nouveau@exemple.fr");
         c->SetItemIndex(0);
       },
       "dupont@exemple.fr", 0, "dupont@exemple.frxy"},
      {"empty text with an item chosen",
       [](TComboBox* c) {
         // Empty text counts as text of no item, so the choice is dropped and the typed letters
         // stand alone.
         c->SetItemIndex(0);
         c->SetText("");
       },
       "", -1, "xy"},
      {"chosen item deleted", [](TComboBox* c) {
         c->SetItemIndex(1);
         c->Items()->Delete(1);
       },
       "", -1, "xy"},
      {"max length", [](TComboBox* c) {
         // Three of the four letters allowed are used, so of "xy" only the x gets in.
         c->SetMaxLength(4);
         c->SetText("abc");
       },
       "abc", -1, "abcx"},
      {"cleared", [](TComboBox* c) {
         c->SetText("abc");
         c->Clear();
       },
       "", -1, "xy"},
  };
  for (const Case& k : cases) {
    auto* f = NewForm<TForm>(Application);
    f->SetClientSize(300, 100);
    auto* c = Put<TComboBox>(f, 8, 8, 150, 21);
    for (const char* s : {"dupont@exemple.fr", "durand@exemple.fr"}) c->Items()->Add(s);
    int changes = 0;
    // Set before setUp runs, so that the count of 0 below proves that changes made from code do
    // not fire OnChange.
    c->OnChange = [&](TObject*) { ++changes; };
    k.setUp(c);
    EXPECT_EQ(c->Text(), k.textBefore) << k.name;
    EXPECT_EQ(c->ItemIndex(), k.indexBefore) << k.name;
    EXPECT_EQ(changes, 0) << k.name;
    f->Show();
    EXPECT_TRUE(WidgetProbe::EditPartShown(c)) << k.name;
    EXPECT_EQ(c->Text(), k.textBefore) << k.name;
    UserInput::Type(c, "xy");
    EXPECT_EQ(c->Text(), k.textAfterTyping) << k.name;
    EXPECT_EQ(c->ItemIndex(), -1) << k.name;
    // OnChange runs once for each letter that got in: twice for "xy" as a rule, but 4 - 3 = 1 time
    // in the case with a maximum length.
    EXPECT_EQ(changes, static_cast<int>(k.textAfterTyping.size() - k.textBefore.size())) << k.name;
    delete f;
  }
}

// A drop-down list shows no edit part, before or after a change of style.
TEST(VclComboBox, OnlyEditableStylesShowAnEditPart) {
  auto* f = NewForm<TForm>(Application);
  auto* list = Put<TComboBox>(f, 8, 8, 150, 21);
  list->SetStyle(csDropDownList);
  // Keeps the style a new combo box has, which is an editable one.
  auto* edit = Put<TComboBox>(f, 8, 40, 150, 21);
  f->Show();
  EXPECT_FALSE(WidgetProbe::EditPartShown(list));
  EXPECT_TRUE(WidgetProbe::EditPartShown(edit));
  // The two boxes swap styles while the form is on screen, so the edit part has to be added to one
  // live widget and removed from the other.
  list->SetStyle(csDropDown);
  edit->SetStyle(csDropDownList);
  EXPECT_TRUE(WidgetProbe::EditPartShown(list));
  EXPECT_FALSE(WidgetProbe::EditPartShown(edit));
  delete f;
}

TEST(VclComboBox, TheUsersChoiceRunsOnSelectElseOnChange) {
  TForm* f = ShownForm();
  auto* c = Put<TComboBox>(f, 8, 8, 150, 21);
  c->SetStyle(csDropDownList);
  for (const char* s : {"a", "b", "c"}) c->Items()->Add(s);
  std::vector<std::string> events;
  c->OnClick = [&](TObject*) { events.push_back("click"); };
  c->OnChange = [&](TObject*) { events.push_back("change"); };
  UserInput::ChooseItem(c, 1);
  // From here on OnSelect takes the place of OnChange, while OnClick still runs first. The handler
  // already reads the new text, "c".
  c->OnSelect = [&](TObject*) { events.push_back("select " + c->Text()); };
  UserInput::ChooseItem(c, 2);
  EXPECT_EQ(events, (std::vector<std::string>{"click", "change", "click", "select c"}));
}

TEST(VclComboBox, SortedCombosKeepAlphabeticalOrder) {
  TForm* f = ShownForm();
  auto* c = Put<TComboBox>(f, 8, 8, 150, 21);
  c->SetSorted(true);
  // The second item has to move ahead of the first to come out in order. Text() ends every item
  // with a line feed, the last one included.
  for (const char* s : {"ftp.b.fr", "FTP.a.fr", "ftp.c.fr"}) c->Items()->Add(s);
  EXPECT_EQ(c->Items()->Text(), "FTP.a.fr\nftp.b.fr\nftp.c.fr\n");
}

TEST(VclEdit, PasswordsStayOutOfTheAccessibleName) {
  TForm* f = ShownForm();
  auto* e = Put<TEdit>(f, 8, 8, 120, 21);
  e->SetPasswordChar('*');
  e->SetText("secret");
  EXPECT_EQ(e->Text(), "secret");
  // An edit's accessible name is its text, as the check after the mask is removed shows. While a
  // password character is set the name must stay empty, or a screen reader would read the password
  // out.
  EXPECT_EQ(WidgetProbe::AccessibleName(e), "");
  UserInput::Type(e, "2");
  EXPECT_EQ(WidgetProbe::AccessibleName(e), "");
  // A zero character turns the masking off, and the name then shows the text with the typed 2 at
  // its end.
  e->SetPasswordChar(0);
  EXPECT_EQ(WidgetProbe::AccessibleName(e), "secret2");
  e->SetMaxLength(3);
  e->SetText("");
  UserInput::Type(e, "abcdef");
  EXPECT_EQ(e->Text(), "abc");
}

TEST(VclMemo, LinesAndTextAreOneContent) {
  TForm* f = ShownForm();
  auto* m = Put<TMemo>(f, 8, 8, 200, 100);
  int changes = 0;
  m->OnChange = [&](TObject*) { ++changes; };
  EXPECT_EQ(m->Lines()->Count(), 0);
  m->Lines()->Add("Bonjour,");
  m->Lines()->Add("");
  m->Lines()->Add("Voici les photos.");
  // Each line ends with a line break, so the empty line in the middle shows as two breaks in a
  // row.
  EXPECT_EQ(m->Text(), "Bonjour,\n\nVoici les photos.\n");
  EXPECT_EQ(m->Lines()->Count(), 3);
  m->SetText("a\nb\n");
  EXPECT_EQ(m->Lines()->Count(), 2);  // a final line break makes no empty line
  m->Lines()->Delete(0);
  EXPECT_EQ(m->Text(), "b\n");
  // Earlier edits have already raised the count by a number this test leaves open, so only the
  // difference is checked.
  const int before = changes;
  m->Lines()->BeginUpdate();
  for (int i = 0; i < 5; ++i) m->Lines()->Add("l");
  m->Lines()->EndUpdate();
  // Between BeginUpdate and EndUpdate the five added lines fire nothing of their own; one OnChange
  // stands for them all. One line was left before, so there are now 1 + 5 = 6.
  EXPECT_EQ(changes, before + 1);
  EXPECT_EQ(m->Lines()->Count(), 6);
}

TEST(VclLabel, AutoSizeFitsTheCaptionAndKeepsARightEdge) {
  TForm* f = ShownForm();
  auto* l = Put<TLabel>(f, 100, 10, 40, 13);
  l->SetCaption("Fichier->");
  const int w = l->Width();
  // The exact width depends on the font, so only a lower bound is checked. The left edge is what
  // has to stay put.
  EXPECT_GT(w, 20);
  EXPECT_EQ(l->Left(), 100);
  l->SetCaption("&Fichier");
  EXPECT_EQ(WidgetProbe::AccessibleName(l), "Fichier");
  auto* r = Put<TLabel>(f, 100, 40, 100, 13);
  r->SetAlignment(taRightJustify);
  r->SetCaption("(KB)");
  // A right-justified label grows and shrinks on its left side: the right edge stays at 100 + 100
  // = 200 whatever the caption's width.
  EXPECT_EQ(r->Left() + r->Width(), 200);
  // Has to come before the caption is set, as otherwise the label would fit itself to the longer
  // text and lose its width of 30.
  l->SetAutoSize(false);
  l->SetBounds(0, 0, 30, 13);
  l->SetCaption("un texte bien plus long");
  EXPECT_EQ(l->Width(), 30);
}

TEST(VclButtons, SpeedButtonsOfAGroupReleaseEachOther) {
  TForm* f = ShownForm();
  auto* a = Put<TSpeedButton>(f, 0, 0, 23, 22);
  auto* b = Put<TSpeedButton>(f, 30, 0, 23, 22);
  auto* solo = Put<TSpeedButton>(f, 60, 0, 23, 22);
  a->SetGroupIndex(1);
  b->SetGroupIndex(1);
  solo->SetDown(true);  // without a group it cannot stay down
  EXPECT_FALSE(solo->Down());
  UserInput::Click(a);
  EXPECT_TRUE(a->Down());
  UserInput::Click(b);
  EXPECT_TRUE(b->Down());
  EXPECT_FALSE(a->Down());
  UserInput::Click(b);  // the last one down stays down
  EXPECT_TRUE(b->Down());
  // With this set, a click on the button that is down releases it, and the group may have none
  // down.
  b->SetAllowAllUp(true);
  UserInput::Click(b);
  EXPECT_FALSE(b->Down());
}

TEST(VclButtons, CheckBoxesAndRadioButtonsShowTheirCaptionAtTheOriginalsSize) {
  TForm* f = ShownForm();
  auto* box = new TCheckBox(f);
  auto* radio = new TRadioButton(f);
  const struct {
    TButtonControl* control;
    int width, height;
  } cases[] = {{box, 97, 17}, {radio, 113, 17}};
  // No bounds are set here, because the sizes checked are those the controls are created with.
  for (const auto& c : cases) {
    c.control->SetParent(f);
    EXPECT_EQ(c.control->Width(), c.width);
    EXPECT_EQ(c.control->Height(), c.height);
    // Without a caption nothing is drawn for one, so its extent is 0. The check after SetCaption
    // then proves that the text really reaches the widget.
    EXPECT_EQ(WidgetProbe::CaptionExtent(c.control).x, 0);
    c.control->SetCaption("&Envoyer les photos");
    EXPECT_EQ(WidgetProbe::AccessibleName(c.control), "Envoyer les photos");
    EXPECT_GT(WidgetProbe::CaptionExtent(c.control).x, 0);
    EXPECT_EQ(c.control->Alignment(), taRightJustify);
    c.control->SetAlignment(taLeftJustify);
    EXPECT_EQ(c.control->Alignment(), taLeftJustify);
  }
  // The caption is text, not state: setting it clicks nothing.
  int clicks = 0;
  box->OnClick = radio->OnClick = [&](TObject*) { ++clicks; };
  box->SetCaption("Autre");
  radio->SetCaption("Autre");
  EXPECT_EQ(clicks, 0);
}

TEST(VclButtons, ACheckBoxThatAllowsGrayedTakesItAfterChecked) {
  TForm* f = ShownForm();
  auto* box = Put<TCheckBox>(f, 8, 8, 97, 17);
  int clicks = 0;
  box->OnClick = [&](TObject*) { ++clicks; };
  box->SetAllowGrayed(true);
  // The box starts unchecked, and each click takes one step: checked, grayed, unchecked, then
  // checked again. Four clicks therefore fire OnClick four times.
  const TCheckBoxState expected[] = {cbChecked, cbGrayed, cbUnchecked, cbChecked};
  for (TCheckBoxState s : expected) {
    UserInput::Click(box);
    EXPECT_EQ(box->State(), s);
  }
  EXPECT_EQ(clicks, 4);
  box->SetAllowGrayed(false);
  UserInput::Click(box);
  EXPECT_EQ(box->State(), cbUnchecked);
  UserInput::Click(box);
  EXPECT_EQ(box->State(), cbChecked);  // no grayed step any more
  EXPECT_TRUE(box->Checked());
}

TEST(VclButtons, RadioButtonsOfOneParentExcludeEachOther) {
  TForm* f = ShownForm();
  auto* box = Put<TGroupBox>(f, 0, 0, 200, 100);
  auto* r1 = Put<TRadioButton>(box, 8, 16, 100, 17);
  auto* r2 = Put<TRadioButton>(box, 8, 40, 100, 17);
  // Sits on the form and not in the group box, so it forms a group of its own and can be checked
  // along with r1.
  auto* other = Put<TRadioButton>(f, 8, 120, 100, 17);
  r1->SetChecked(true);
  other->SetChecked(true);
  EXPECT_TRUE(r1->Checked());  // another parent
  UserInput::Click(r2);
  EXPECT_TRUE(r2->Checked());
  EXPECT_FALSE(r1->Checked());
  int clicks = 0;
  r2->OnClick = [&](TObject*) { ++clicks; };
  UserInput::Click(r2);  // already checked: nothing
  EXPECT_TRUE(r2->Checked());
  EXPECT_EQ(clicks, 0);
  r2->SetChecked(false);  // from code it may leave none checked
  // Unchecking r2 from code does not hand the mark back to r1.
  EXPECT_FALSE(r1->Checked());
  EXPECT_FALSE(r2->Checked());
}

// A screen reader's action changes what the widget shows: the controls report
// that state and fire their event once, as for a click.
TEST(VclButtons, AScreenReadersActionChangesTheStateTheControlsReport) {
  TForm* f = ShownForm();
  auto* box = Put<TCheckBox>(f, 8, 8, 97, 17);
  auto* r1 = Put<TRadioButton>(f, 8, 30, 100, 17);
  auto* r2 = Put<TRadioButton>(f, 8, 50, 100, 17);
  auto* group = Put<TRadioGroup>(f, 8, 80, 150, 80);
  group->Items()->Add("un");
  group->Items()->Add("deux");
  int boxClicks = 0, radioClicks = 0, groupClicks = 0;
  box->OnClick = [&](TObject*) { ++boxClicks; };
  r2->OnClick = [&](TObject*) { ++radioClicks; };
  group->OnClick = [&](TObject*) { ++groupClicks; };
  // r1 starts out checked, so that activating r2 has a button to release.
  r1->SetChecked(true);

  UserInput::AccessibleActivate(box);
  EXPECT_TRUE(box->Checked());
  EXPECT_EQ(box->State(), cbChecked);
  UserInput::AccessibleActivate(box);
  EXPECT_FALSE(box->Checked());
  EXPECT_EQ(boxClicks, 2);

  UserInput::AccessibleActivate(r2);
  EXPECT_TRUE(r2->Checked());
  EXPECT_FALSE(r1->Checked());
  // The second activation finds r2 checked already: it changes nothing and fires nothing, so
  // radioClicks stays at 1.
  UserInput::AccessibleActivate(r2);  // the user never unchecks a radio button
  EXPECT_TRUE(r2->Checked());
  EXPECT_EQ(radioClicks, 1);

  // A mouse click still fires once.
  UserInput::Click(box);
  EXPECT_TRUE(box->Checked());
  EXPECT_EQ(boxClicks, 3);
  UserInput::Click(r1);
  EXPECT_TRUE(r1->Checked());
  EXPECT_FALSE(r2->Checked());
  UserInput::ChooseRadioItem(group, 1);
  EXPECT_EQ(group->ItemIndex(), 1);
  // The choice made on a button inside the group arrives as one click of the group itself.
  EXPECT_EQ(groupClicks, 1);
}

TEST(VclButtons, AButtonWithAModalResultSetsTheForms) {
  TForm* f = ShownForm();
  auto* ok = Put<TButton>(f, 8, 8, 75, 25);
  ok->SetModalResult(mrYes);
  UserInput::Click(ok);
  // The form was opened with Show and not modally, so the result the button hands over can simply
  // be read back from it.
  EXPECT_EQ(f->ModalResult(), mrYes);
}

TEST(VclButtons, EnterAndEscapePressTheDefaultAndCancelButtons) {
  TForm* f = ShownForm();
  auto* edit = Put<TEdit>(f, 8, 8, 120, 21);
  auto* memo = Put<TMemo>(f, 8, 40, 120, 60);
  auto* ok = Put<TButton>(f, 8, 120, 75, 25);
  auto* cancel = Put<TButton>(f, 90, 120, 75, 25);
  ok->SetDefault(true);
  ok->SetModalResult(mrOk);
  cancel->SetCancel(true);
  cancel->SetModalResult(mrCancel);
  // The key goes to the edit and not to a button. A one-line edit has no use for Enter or Escape,
  // so the form passes them on to its default and cancel buttons.
  UserInput::Key(edit, VK_RETURN);
  EXPECT_EQ(f->ModalResult(), mrOk);
  UserInput::Key(edit, VK_ESCAPE);
  EXPECT_EQ(f->ModalResult(), mrCancel);
  // Clears the mrCancel left by Escape, so that a result set by the next key would show.
  f->SetModalResult(mrNone);
  UserInput::Key(memo, VK_RETURN, 0, "\r");  // a new line in the memo
  EXPECT_EQ(f->ModalResult(), mrNone);
  // The memo now holds a single line break, which counts as one empty line, since a final break
  // starts no further line.
  EXPECT_EQ(memo->Lines()->Count(), 1);
}

TEST(VclUpDown, StepsWithinItsRangeAndShowsInItsAssociate) {
  TForm* f = ShownForm();
  auto* e = Put<TEdit>(f, 8, 8, 60, 21);
  auto* u = Put<TUpDown>(f, 0, 0, 16, 21);
  u->SetMax(3);
  u->SetAssociate(e);
  EXPECT_EQ(e->Text(), "0");
  // The associate gives up room for the arrows: the edit shrinks from 60 to 60 - 16 = 44, and the
  // up-down sits at its new right edge, 8 + 44 = 52.
  EXPECT_EQ(u->Left(), e->Left() + e->Width());
  EXPECT_EQ(e->Width(), 44);
  std::vector<TUDBtnType> clicks;
  u->OnClick = [&](TObject*, TUDBtnType b) { clicks.push_back(b); };
  // The position goes 1, 2, 3 and then stays at the maximum of 3, but OnClick runs for all five
  // clicks, including the two that move nothing.
  for (int i = 0; i < 5; ++i) UserInput::ClickArrow(u, btNext);
  EXPECT_EQ(u->Position(), 3);
  EXPECT_EQ(e->Text(), "3");
  EXPECT_EQ(clicks.size(), 5u);
  UserInput::ClickArrow(u, btPrev);
  EXPECT_EQ(u->Position(), 2);
  e->SetText("1");  // typed in the associate: that is the position
  EXPECT_EQ(u->Position(), 1);
  u->SetWrap(true);
  u->SetPosition(3);
  // With wrapping on, a step past the maximum lands on the minimum, 0, instead of staying at 3.
  UserInput::ClickArrow(u, btNext);
  EXPECT_EQ(u->Position(), 0);
  bool allow = false;
  u->OnChanging = [&](TObject*, bool& ok) { ok = allow; };
  UserInput::ClickArrow(u, btNext);
  // The refused step leaves the position at 0, where the wrap had put it.
  EXPECT_EQ(u->Position(), 0);
}

TEST(VclProgressBar, StepItStartsOverPastTheEnd) {
  TForm* f = ShownForm();
  auto* p = Put<TProgressBar>(f, 8, 8, 150, 16);
  p->SetMax(50);
  p->SetStep(1);
  for (int i = 0; i < 50; ++i) p->StepIt();
  EXPECT_EQ(p->Position(), 50);
  p->StepIt();
  // A step past the end starts over, with 0 to 50 counted as 51 positions: 50 + 1 = 51 gives 51 -
  // 51 = 0.
  EXPECT_EQ(p->Position(), 0);
  p->SetPosition(500);
  // SetPosition stops at the maximum; only StepIt wraps round.
  EXPECT_EQ(p->Position(), 50);
  p->SetStep(10);
  p->SetPosition(45);
  p->StepIt();
  // 45 + 10 = 55 is past 50, and 55 - 51 = 4. The overshoot is carried over, so the bar does not
  // restart at 0 or at 5.
  EXPECT_EQ(p->Position(), 4);
}

TEST(VclScrollBar, PositionsStayInRangeAndTheUserScrolls) {
  TForm* f = ShownForm();
  auto* s = Put<TScrollBar>(f, 8, 8, 17, 200);
  s->SetKind(sbVertical);
  s->SetMax(650);
  s->SetPosition(900);
  EXPECT_EQ(s->Position(), 650);
  s->SetPosition(-3);
  EXPECT_EQ(s->Position(), 0);
  std::vector<TScrollCode> codes;
  s->OnScroll = [&](TObject*, TScrollCode code, int& pos) {
    codes.push_back(code);
    // pos is passed by reference, and the value left in it becomes the position, in place of the
    // one the page step would have reached.
    if (code == scPageDown) pos = 100;  // the handler may move the thumb
  };
  UserInput::Scroll(s, scLineDown);
  EXPECT_EQ(s->Position(), 1);
  UserInput::Scroll(s, scPageDown);
  EXPECT_EQ(s->Position(), 100);
  EXPECT_EQ(codes, (std::vector<TScrollCode>{scLineDown, scPageDown}));
}

TEST(VclScrollBox, TheScrolledExtentFollowsTheControls) {
  TForm* f = ShownForm();
  auto* box = Put<TScrollBox>(f, 0, 0, 200, 150);
  auto* img = Put<TPanel>(box, 0, 0, 470, 650);
  // Lets the pending layout work run before the range is read, as the box takes its range from the
  // controls placed in it. The panel ends at 650, so the range must reach at least that far.
  Application->ProcessMessages();
  EXPECT_EQ(img->Parent(), box);
  EXPECT_GE(box->VertScrollBar()->Range(), 650);
  box->VertScrollBar()->SetPosition(100);
  EXPECT_EQ(box->VertScrollBar()->Position(), 100);
  EXPECT_EQ(img->Top(), 0);  // placed in the scrolled area
}

TEST(VclRadioGroup, ItemsMakeButtonsAndItemIndexChoosesOne) {
  TForm* f = ShownForm();
  auto* g = Put<TRadioGroup>(f, 8, 8, 160, 100);
  g->SetCaption("Lecteur");
  for (const char* s : {"Visionneuse", "QuickTime", "VLC"}) g->Items()->Add(s);
  int clicks = 0;
  g->OnClick = [&](TObject*) { ++clicks; };
  g->SetItemIndex(2);
  // Choosing an item from code fires OnClick too, which is why the user's choice below brings the
  // count to 2.
  EXPECT_EQ(clicks, 1);
  UserInput::ChooseRadioItem(g, 0);
  EXPECT_EQ(g->ItemIndex(), 0);
  EXPECT_EQ(clicks, 2);
  g->Items()->Delete(2);
  // Two items are left, so the index 5 is brought back to the last of them, 1.
  g->SetItemIndex(5);
  EXPECT_EQ(g->ItemIndex(), 1);
}

TEST(VclControls, VisibleAndEnabledAreTheControlsOwnFlags) {
  auto* f = NewForm<TForm>(Application);
  auto* panel = Put<TPanel>(f, 0, 0, 100, 100);
  auto* b = Put<TButton>(panel, 8, 8, 75, 25);
  EXPECT_TRUE(b->Visible());
  EXPECT_FALSE(b->Showing());  // the form is not shown
  f->Show();
  EXPECT_TRUE(b->Showing());
  panel->SetVisible(false);
  // Hiding the panel leaves the button's own flag alone. Showing also asks whether every parent up
  // to the form is shown, and CanFocus likewise takes a disabled parent into account.
  EXPECT_TRUE(b->Visible());
  EXPECT_FALSE(b->Showing());
  panel->SetEnabled(false);
  EXPECT_TRUE(b->Enabled());
  EXPECT_FALSE(b->CanFocus());
  int clicks = 0;
  // The panel is shown again but still disabled, so only its disabled state can be what stops the
  // click.
  panel->SetVisible(true);
  b->OnClick = [&](TObject*) { ++clicks; };
  UserInput::Click(b);  // inside a disabled parent: nothing
  EXPECT_EQ(clicks, 0);
  panel->SetEnabled(true);
  UserInput::Click(b);
  EXPECT_EQ(clicks, 1);
}

TEST(VclControls, HintsShowWhereShowHintSaysSo) {
  TForm* f = ShownForm();
  auto* b = Put<TSpeedButton>(f, 0, 0, 33, 33);
  b->SetHint("Sortie|Quitte le programme");
  EXPECT_FALSE(b->ShowHint());
  f->SetShowHint(true);
  EXPECT_TRUE(b->ShowHint());  // from the parent
  // Once set on the button itself, its own value counts and the form's true no longer reaches it.
  b->SetShowHint(false);
  EXPECT_FALSE(b->ShowHint());
  // The hint has two parts split at the bar: the first is the short tool tip, while the accessible
  // description keeps the whole text.
  EXPECT_EQ(WidgetProbe::ToolTip(b), "Sortie");
  EXPECT_EQ(WidgetProbe::AccessibleDescription(b), "Sortie|Quitte le programme");
  // A picture button without a caption is named by its hint.
  EXPECT_EQ(WidgetProbe::AccessibleName(b), "Sortie");
  // A caption takes over from the hint as the name, without the & that marks its shortcut letter.
  b->SetCaption("&Quitter");
  EXPECT_EQ(WidgetProbe::AccessibleName(b), "Quitter");
}

TEST(VclControls, MouseEventsCarryClientCoordinatesAndButtons) {
  TForm* f = ShownForm();
  auto* pc = Put<TPageControl>(f, 50, 50, 300, 200);
  Sheet(f, pc, "Rappel");
  std::vector<std::string> seen;
  pc->OnMouseDown = [&](TObject*, TMouseButton b, TShiftState s, int x, int y) {
    seen.push_back("down " + std::to_string(b) + " " + std::to_string(x) + "," + std::to_string(y));
  };
  pc->OnMouseMove = [&](TObject*, TShiftState s, int x, int y) {
    // Moves are noted only while the left button is held, so the last move of this test, made with
    // no button, leaves no entry.
    if (s & ssLeft) seen.push_back("drag " + std::to_string(x) + "," + std::to_string(y));
  };
  pc->OnMouseUp = [&](TObject*, TMouseButton b, TShiftState, int x, int y) {
    seen.push_back("up " + std::to_string(x) + "," + std::to_string(y));
  };
  // On the tab strip, which belongs to the page control.
  UserInput::MouseDown(pc, mbLeft, 40, 10);
  UserInput::MouseMove(pc, 45, 12, ssLeft);
  UserInput::MouseUp(pc, mbLeft, 45, 12);
  UserInput::MouseMove(pc, 60, 12);  // no button held
  // The positions are the page control's own: it sits at 50, 50 on the form, yet 40, 10 arrives
  // unchanged. The 0 after "down" is the value of mbLeft.
  EXPECT_EQ(seen, (std::vector<std::string>{"down 0 40,10", "drag 45,12", "up 45,12"}));
}
