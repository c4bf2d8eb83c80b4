// Menus: items added at run time show and work at once; radio groups,
// shortcuts, pop-up menus on a right click.
#include <gtest/gtest.h>

#include "platform/vcl/UserInput.h"
#include "platform/vcl/Vcl.h"
#include "platform/vcl/WidgetProbe.h"

namespace {

// Owner and parent are separate: the owner decides how long the item lives, the parent where it
// stands in the menu. Add puts it last.
TMenuItem* Item(TComponent* owner, TMenuItem* parent, const std::string& caption) {
  auto* m = new TMenuItem(owner);
  m->SetCaption(caption);
  parent->Add(m);
  return m;
}

}  // namespace

TEST(VclMenu, ItemsAddedAtRunTimeShowAndRunTheirHandler) {
  auto* f = NewForm<TForm>(Application);
  auto* menu = new TMainMenu(f);
  TMenuItem* projet = Item(f, menu->Items(), "&Projet");
  Item(f, menu->Items(), "&Aide");
  f->SetMenu(menu);
  f->Show();
  // The texts are read from the bar itself and keep the ampersand that marks the access key.
  EXPECT_EQ(WidgetProbe::MenuBarTexts(f), (std::vector<std::string>{"&Projet", "&Aide"}));

  // The recent projects: one item per slot, each with its own command.
  std::vector<std::string> recalled;
  for (const std::string path : {"a.prj", "b.prj"}) {
    TMenuItem* recent = Item(f, projet, path);
    // The path is captured by value because the loop variable ends with each turn; recalled
    // outlives the clicks, so a reference will do.
    recent->OnClick = [&recalled, path](TObject*) { recalled.push_back(path); };
  }
  ASSERT_EQ(projet->Count(), 2);
  // Clicked in reverse order, so the result shows that each item runs its own command and not
  // merely the next one.
  UserInput::ClickMenuItem(projet->Items(1));
  UserInput::ClickMenuItem(projet->Items(0));
  EXPECT_EQ(recalled, (std::vector<std::string>{"b.prj", "a.prj"}));
  // Changing the handler at run time is assigning another one.
  projet->Items(0)->OnClick = [&](TObject*) { recalled.push_back("other"); };
  UserInput::ClickMenuItem(projet->Items(0));
  EXPECT_EQ(recalled.back(), "other");

  Item(f, menu->Items(), "Pa&ys");
  EXPECT_EQ(WidgetProbe::MenuBarTexts(f).size(), 3u);
  // Index 2 is "Pa&ys", added third while the form was already showing. Hiding it takes it off the
  // bar, from three texts to two.
  menu->Items()->Items(2)->SetVisible(false);
  EXPECT_EQ(WidgetProbe::MenuBarTexts(f).size(), 2u);
}

TEST(VclMenu, InsertDeleteAndClearKeepTheOrder) {
  auto* f = NewForm<TForm>(Application);
  auto* menu = new TMainMenu(f);
  TMenuItem* root = Item(f, menu->Items(), "Outils");
  TMenuItem* a = Item(f, root, "A");
  TMenuItem* c = Item(f, root, "C");
  auto* b = new TMenuItem(f);
  b->SetCaption("B");
  // Goes between the two items there, which makes A, B, C; the index and parent read back from the
  // item must agree.
  root->Insert(1, b);
  ASSERT_EQ(root->Count(), 3);
  EXPECT_EQ(root->Items(1), b);
  EXPECT_EQ(b->MenuIndex(), 1);
  EXPECT_EQ(b->Parent(), root);
  root->Delete(0);  // removed, not freed
  EXPECT_EQ(root->Count(), 2);
  EXPECT_EQ(a->Parent(), nullptr);
  EXPECT_EQ(f->FindComponent(""), nullptr);
  // The removed item still belongs to the form, so it can be added again. It goes to the end: B,
  // C, A.
  root->Add(a);
  EXPECT_EQ(root->Items(2), a);
  // The form owns the items, so its component count shows whether Clear freed them: it must fall
  // by exactly three.
  const int owned = f->ComponentCount();
  root->Clear();  // frees them
  EXPECT_EQ(root->Count(), 0);
  EXPECT_EQ(f->ComponentCount(), owned - 3);
  (void)c;
}

TEST(VclMenu, CheckedFiresNothingAndRadioItemsExcludeEachOther) {
  auto* f = NewForm<TForm>(Application);
  auto* menu = new TMainMenu(f);
  TMenuItem* root = Item(f, menu->Items(), "Pays");
  std::vector<TMenuItem*> langs;
  int clicks = 0;
  for (const char* s : {"Français", "English", "Italiano"}) {
    TMenuItem* m = Item(f, root, s);
    m->SetRadioItem(true);
    // Exclusion works among radio items with the same group index. "Standard" is given neither
    // setting, so checking a language leaves it alone.
    m->SetGroupIndex(1);
    m->OnClick = [&](TObject*) { ++clicks; };
    langs.push_back(m);
  }
  TMenuItem* other = Item(f, root, "Standard");
  other->SetChecked(true);
  langs[0]->SetChecked(true);
  // Checking the third language unchecks the first, and neither change made by the program runs
  // OnClick.
  langs[2]->SetChecked(true);
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(langs[0]->Checked());
  EXPECT_TRUE(langs[2]->Checked());
  EXPECT_TRUE(other->Checked());  // another group
  // A click does not toggle the check unless AutoCheck is set.
  UserInput::ClickMenuItem(langs[1]);
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(langs[1]->Checked());
  // From here a click also checks the item, and the group then unchecks "Italiano". The handler
  // still runs once for each click, so the count reaches 2, where the disabled item leaves it.
  langs[1]->SetAutoCheck(true);
  UserInput::ClickMenuItem(langs[1]);
  EXPECT_TRUE(langs[1]->Checked());
  EXPECT_FALSE(langs[2]->Checked());
  // A disabled item does nothing.
  langs[0]->SetEnabled(false);
  UserInput::ClickMenuItem(langs[0]);
  EXPECT_EQ(clicks, 2);
}

TEST(VclMenu, ShortCutsAreKeyAndShiftBits) {
  // 'C' is 0x43 and the Ctrl bit is 0x4000, so the sum is 0x4043. The key sits in the low byte and
  // the shift bits above it.
  EXPECT_EQ(ShortCut('C', ssCtrl), 0x4043);
  EXPECT_EQ(ShortCut(VK_F1, ssShift | ssAlt), VK_F1 | scShift | scAlt);
  EXPECT_EQ(ShortCutToText(ShortCut('S', ssCtrl)), "Ctrl+S");
  EXPECT_EQ(TextToShortCut("Ctrl+S"), ShortCut('S', ssCtrl));
  EXPECT_EQ(TextToShortCut("Shift+F1"), ShortCut(VK_F1, ssShift));
  // A text that names no key gives scNone and does not throw.
  EXPECT_EQ(TextToShortCut("nonsense"), scNone);
  auto* f = NewForm<TForm>(Application);
  auto* menu = new TMainMenu(f);
  TMenuItem* root = Item(f, menu->Items(), "Projet");
  TMenuItem* save = Item(f, root, "Sauver");
  save->SetShortCut(ShortCut('S', ssCtrl));
  // The search goes below the bar: the item found is one level under "Projet". The whole value has
  // to match, so the same key without Ctrl finds nothing.
  EXPECT_EQ(menu->FindItemByShortCut(ShortCut('S', ssCtrl)), save);
  EXPECT_EQ(menu->FindItemByShortCut(ShortCut('S', 0)), nullptr);
}

TEST(VclMenu, ARightClickShowsTheControlsPopupMenu) {
  auto* f = NewForm<TForm>(Application);
  auto* popup = new TPopupMenu(f);
  TMenuItem* rename = Item(f, popup->Items(), "Renommer");
  auto* list = new TListBox(f);
  list->SetParent(f);
  list->SetPopupMenu(popup);
  auto* label = new TLabel(f);
  label->SetParent(f);
  label->SetBounds(200, 10, 60, 13);
  f->Show();
  int popups = 0;
  popup->OnPopup = [&](TObject*) { ++popups; };
  UserInput::RightClick(list);
  EXPECT_EQ(popups, 1);
  EXPECT_TRUE(WidgetProbe::PopupShown(popup));
  // Tells a handler which control was clicked, which matters when several controls share a menu.
  EXPECT_EQ(popup->PopupComponent(), list);
  int renames = 0;
  rename->OnClick = [&](TObject*) { ++renames; };
  UserInput::ClickMenuItem(rename);
  EXPECT_EQ(renames, 1);
  // A control without one: nothing (the form has none either).
  UserInput::RightClick(label);
  EXPECT_EQ(popups, 1);
  // The menu freed: the control forgets it.
  delete popup;
  EXPECT_EQ(list->PopupMenu(), nullptr);
  // Only has to pass quietly: the list must not reach for the menu just freed.
  UserInput::RightClick(list);
}

TEST(VclMenu, OpeningASubMenuClicksItsParentItem) {
  auto* f = NewForm<TForm>(Application);
  auto* popup = new TPopupMenu(f);
  TMenuItem* tools = Item(f, popup->Items(), "Les Outils");
  // The child is what makes "Les Outils" a submenu that can be opened.
  Item(f, tools, "Création de Tissus");
  int opened = 0;
  tools->OnClick = [&](TObject*) { ++opened; };
  // Opening counts as a click on the parent, so its OnClick runs although no command was chosen.
  UserInput::OpenSubMenu(tools);
  EXPECT_EQ(opened, 1);
}
