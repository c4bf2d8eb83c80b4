// The event rule table: for every row, the events a change from code and a
// change by the user fire.
#include <gtest/gtest.h>

#include <functional>

#include "platform/vcl/UserInput.h"
#include "platform/vcl/Vcl.h"

namespace {

// Runs each row of the event rule table against a real control. MakeProbe builds the control for a
// rule, connects its events to one counter, and returns a Probe with two actions: a change made by
// code and the same kind of change made by the user. The tests run these actions and compare the
// counter with what the row says. Handlers and actions hold plain pointers and a reference to the
// counter, so the form must be deleted before the counter goes out of scope.
struct Probe {
  std::function<void()> fromCode;  // changes the value
  std::function<void()> byUser;    // nullptr when the user has no such action
};

// The form is both owner and parent, so deleting the form at the end of a row takes the control
// with it.
template <class T>
T* Put(TForm* f, int l = 8, int t = 8, int w = 160, int h = 60) {
  auto* c = new T(f);
  c->SetParent(f);
  c->SetBounds(l, t, w, h);
  return c;
}

// Builds the row's control on the form; every event of the row counts in `n`.
Probe MakeProbe(TEventRule rule, TForm* f, int& n) {
  // Counts through a reference: the caller can set n back to zero between the two actions without
  // connecting the events again.
  auto count = [&n](TObject*) { ++n; };
  switch (rule) {
    case TEventRule::CheckBoxChecked: {
      auto* c = Put<TCheckBox>(f);
      c->OnClick = count;
      // Toggles instead of setting a fixed value, since setting the value already there would fire
      // nothing.
      return {[c] { c->SetChecked(!c->Checked()); }, [c] { UserInput::Click(c); }};
    }
    case TEventRule::RadioButtonChecked: {
      auto* a = Put<TRadioButton>(f, 8, 8, 100, 17);
      // Two buttons, so that both actions are real changes: code checks the first, then the user
      // clicks the second, still unchecked.
      auto* b = Put<TRadioButton>(f, 8, 30, 100, 17);
      a->OnClick = b->OnClick = count;
      return {[a] { a->SetChecked(true); }, [b] { UserInput::Click(b); }};
    }
    case TEventRule::EditText: {
      auto* e = Put<TEdit>(f, 8, 8, 120, 21);
      e->OnChange = count;
      return {[e] { e->SetText(e->Text() + "a"); }, [e] { UserInput::Type(e, "x"); }};
    }
    case TEventRule::MemoText: {
      auto* m = Put<TMemo>(f);
      m->OnChange = count;
      return {[m] { m->Lines()->Add("ligne"); }, [m] { UserInput::Type(m, "x"); }};
    }
    case TEventRule::ComboBoxItemIndex: {
      auto* c = Put<TComboBox>(f, 8, 8, 120, 21);
      c->SetStyle(csDropDownList);
      for (const char* s : {"a", "b", "c"}) c->Items()->Add(s);
      // Connected after the items were added, so filling the list is not counted. The three events
      // share the counter: the row tells whether something fired, not which.
      c->OnClick = c->OnChange = c->OnSelect = count;
      // Both steps land on another item. With nothing selected, (-1 + 1) % 3 is 0, then the user
      // takes (0 + 2) % 3, which is 2.
      return {[c] { c->SetItemIndex((c->ItemIndex() + 1) % 3); },
              [c] { UserInput::ChooseItem(c, (c->ItemIndex() + 2) % 3); }};
    }
    case TEventRule::ComboBoxText: {
      auto* c = Put<TComboBox>(f, 8, 8, 120, 21);
      c->OnChange = count;
      return {[c] { c->SetText(c->Text() + "z"); }, [c] { UserInput::Type(c, "q"); }};
    }
    case TEventRule::ComboBoxItems: {
      auto* c = Put<TComboBox>(f, 8, 8, 120, 21);
      c->OnClick = c->OnChange = c->OnSelect = count;
      // The user cannot add items, so there is no second action, and the test then requires the
      // row to say that the user fires nothing.
      return {[c] { c->Items()->Add("x"); }, nullptr};
    }
    case TEventRule::ListBoxItemIndex: {
      auto* l = Put<TListBox>(f, 8, 8, 120, 100);
      for (const char* s : {"a", "b", "c"}) l->Items()->Add(s);
      l->OnClick = count;
      return {[l] { l->SetItemIndex((l->ItemIndex() + 1) % 3); },
              [l] { UserInput::ChooseRow(l, (l->ItemIndex() + 2) % 3); }};
    }
    case TEventRule::ListBoxItems: {
      auto* l = Put<TListBox>(f, 8, 8, 120, 100);
      l->OnClick = count;
      // Adds at the end and inserts at the top, as an insertion also moves the rows after it.
      return {[l] {
                l->Items()->Add("x");
                l->Items()->Insert(0, "y");
              },
              nullptr};
    }
    case TEventRule::CheckListBoxChecked: {
      auto* l = Put<TCheckListBox>(f, 8, 8, 120, 100);
      for (const char* s : {"a", "b"}) l->Items()->Add(s);
      l->OnClickCheck = count;
      // Code toggles the first row and the user the second, so neither action undoes the other.
      return {[l] { l->SetChecked(0, !l->Checked(0)); }, [l] { UserInput::ToggleCheck(l, 1); }};
    }
    case TEventRule::UpDownPosition: {
      auto* u = Put<TUpDown>(f, 8, 8, 16, 24);
      // These two events have signatures of their own and cannot take the shared count handler.
      u->OnClick = [&n](TObject*, TUDBtnType) { ++n; };
      u->OnChanging = [&n](TObject*, bool&) { ++n; };
      return {[u] { u->SetPosition(u->Position() + 3); }, [u] { UserInput::ClickArrow(u, btNext); }};
    }
    case TEventRule::ScrollBarPosition: {
      auto* s = Put<TScrollBar>(f, 8, 8, 121, 17);
      s->OnChange = count;
      return {[s] { s->SetPosition(s->Position() + 10); }, [s] { UserInput::Scroll(s, scLineDown); }};
    }
    case TEventRule::SpeedButtonDown: {
      auto* a = Put<TSpeedButton>(f, 8, 8, 23, 22);
      auto* b = Put<TSpeedButton>(f, 40, 8, 23, 22);
      // Sharing a group other than 0 lets a button stay down and makes the two exclusive: the
      // user's click on b also releases a.
      a->SetGroupIndex(1);
      b->SetGroupIndex(1);
      a->OnClick = b->OnClick = count;
      return {[a] { a->SetDown(true); }, [b] { UserInput::Click(b); }};
    }
    case TEventRule::RadioGroupItemIndex: {
      auto* g = Put<TRadioGroup>(f, 8, 8, 160, 100);
      for (const char* s : {"un", "deux", "trois"}) g->Items()->Add(s);
      g->OnClick = count;
      return {[g] { g->SetItemIndex((g->ItemIndex() + 1) % 3); },
              [g] { UserInput::ChooseRadioItem(g, (g->ItemIndex() + 2) % 3); }};
    }
    // Both rules use the same control and the same actions; only the events counted differ.
    case TEventRule::ActivePageSheets:
    case TEventRule::ActivePageChange: {
      auto* pc = Put<TPageControl>(f, 0, 0, 300, 200);
      auto* a = new TTabSheet(f);
      a->SetPageControl(pc);
      a->SetCaption("A");
      auto* b = new TTabSheet(f);
      b->SetPageControl(pc);
      b->SetCaption("B");
      // Connected once both sheets are in place, so that what adding them may fire is not counted.
      if (rule == TEventRule::ActivePageSheets) {
        a->OnShow = a->OnHide = b->OnShow = b->OnHide = count;
      } else {
        pc->OnChange = count;
        pc->OnChanging = [&n](TObject*, bool&) { ++n; };
      }
      // Goes to whichever sheet is not active, so the page changes on each call.
      return {[pc, a, b] { pc->SetActivePage(pc->ActivePage() == a ? b : a); },
              [pc] { UserInput::ChooseTab(pc, pc->TabIndex() == 0 ? 1 : 0); }};
    }
    case TEventRule::MenuItemChecked: {
      auto* menu = new TMainMenu(f);
      auto* item = new TMenuItem(f);
      item->SetCaption("Option");
      menu->Items()->Add(item);
      f->SetMenu(menu);
      item->OnClick = count;
      return {[item] { item->SetChecked(!item->Checked()); }, [item] { UserInput::ClickMenuItem(item); }};
    }
  }
  // Reached by a rule that has no case above. The empty Probe then fails the test's check on
  // fromCode, so a rule added to the table must get a case here.
  return {};
}

}  // namespace

TEST(VclEventRules, EveryRowFiresAsTheTableSays) {
  // An empty table would let the loop pass without testing anything.
  ASSERT_FALSE(EventRuleTable().empty());
  for (const TEventRuleRow& row : EventRuleTable()) {
    SCOPED_TRACE(std::string(row.control) + "." + row.property + " -> " + row.events);
    auto* f = NewForm<TForm>(Application);
    f->SetClientSize(400, 300);
    f->Show();
    int n = 0;
    // n is not reset after this call, so MakeProbe must connect the handlers last: an event fired
    // while it sets up the control would count as coming from code.
    Probe p = MakeProbe(row.rule, f, n);
    ASSERT_TRUE(p.fromCode);
    p.fromCode();
    // Only whether something fired matters: one change can fire several events, such as OnHide of
    // one sheet and OnShow of the next.
    EXPECT_EQ(n > 0, row.firesFromCode) << "from code";
    if (p.byUser) {
      // Forgets what the change from code counted.
      n = 0;
      p.byUser();
      EXPECT_EQ(n > 0, row.firesFromUser) << "by the user";
    } else {
      EXPECT_FALSE(row.firesFromUser);
    }
    delete f;
  }
}

TEST(VclEventRules, SettingTheSameValueFromCodeFiresNothing) {
  auto* f = NewForm<TForm>(Application);
  f->Show();
  int n = 0;
  auto* box = new TCheckBox(f);
  box->SetParent(f);
  box->OnClick = [&](TObject*) { ++n; };
  auto* edit = new TEdit(f);
  edit->SetParent(f);
  // Set before OnChange is connected, so that the second identical SetText is the only one
  // observed.
  edit->SetText("même");
  edit->OnChange = [&](TObject*) { ++n; };
  auto* radio = new TRadioButton(f);
  radio->SetParent(f);
  radio->OnClick = [&](TObject*) { ++n; };
  box->SetChecked(false);
  edit->SetText("même");
  radio->SetChecked(false);
  EXPECT_EQ(n, 0);
  radio->SetChecked(true);
  radio->SetChecked(false);  // only becoming checked clicks
  // One event for the two calls: the button losing its check adds none.
  EXPECT_EQ(n, 1);
}

TEST(VclEventRules, NothingFiresWhileAFormResourceIsBuilt) {
  for (const TEventRuleRow& row : EventRuleTable()) {
    SCOPED_TRACE(std::string(row.control) + "." + row.property);
    auto* f = NewForm<TForm>(Application);
    f->Show();
    int n = 0;
    Probe p;
    {
      // Covers the building and both actions, even the user's. The count is read after the guard
      // has ended, so an event merely held back until then would show as well.
      TFormResourceGuard building(f);
      p = MakeProbe(row.rule, f, n);
      p.fromCode();
      if (p.byUser) p.byUser();
    }
    EXPECT_EQ(n, 0);
    delete f;
  }
}
