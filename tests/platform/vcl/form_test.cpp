// Forms: building a component tree and reading it back, OnCreate after the
// whole constructor, closing, modal showing through the dialog service.
#include <gtest/gtest.h>

#include "platform/vcl/Vcl.h"
#include "platform/vcl/UserInput.h"
#include "platform/vcl/WidgetProbe.h"
#include "tests/platform/vcl/ApplicationTitle.h"
#include "tests/support/ScriptedResponder.h"

namespace {

// A small window built the way the system's windows are: its resource first.
class TSampleForm : public TForm {
 public:
  explicit TSampleForm(TComponent* owner) : TForm(owner) {
    // Lives until the constructor returns, so the events stay silent for everything below,
    // whatever the order of the lines.
    TFormResourceGuard building(this);
    SetName("SampleForm");
    SetCaption("Fenêtre d'essai");
    SetClientSize(400, 300);
    Pages = new TPageControl(this);
    Pages->SetName("Pages");
    Pages->SetParent(this);
    Pages->SetBounds(0, 0, 400, 300);
    First = new TTabSheet(this);
    First->SetName("First");
    First->SetPageControl(Pages);
    First->SetCaption("Première");
    Second = new TTabSheet(this);
    Second->SetName("Second");
    Second->SetPageControl(Pages);
    Second->SetCaption("Seconde");
    Box = new TGroupBox(this);
    Box->SetName("Box");
    // The parent is the sheet but the owner is the form: FindComponent on the form finds the
    // control however deep it sits, and the form frees it.
    Box->SetParent(First);
    Box->SetBounds(8, 8, 200, 120);
    Box->SetCaption("Réglages");
    Option = new TCheckBox(this);
    Option->SetName("Option");
    Option->SetParent(Box);
    Option->SetBounds(12, 24, 150, 17);
    // The ampersand marks the shortcut letter and is not part of the name given to accessibility.
    Option->SetCaption("&Mémoriser");
    // The part before the bar is the tooltip; the description keeps the whole text.
    Option->SetHint("Garder le mot de passe|Le mot de passe est gardé protégé");
    Option->SetChecked(true);  // no event while the resource is built
    Option->OnClick = [this](TObject*) { ++optionClicks; };
    Name = new TEdit(this);
    // The component's name differs from the field's: lookups by name need "NameEdit".
    Name->SetName("NameEdit");
    Name->SetParent(Second);
    Name->SetBounds(10, 20, 120, 21);
    Name->SetText("Printemps");
    Name->OnChange = [this](TObject*) { ++nameChanges; };
    // Copies the flag as it stands when the event runs, so an OnCreate fired from inside the
    // constructor would leave false.
    OnCreate = [this](TObject*) { createdAfterConstructor = constructorDone; };
    // Must stay the last statement: a line added after it would not be covered by the OnCreate
    // check.
    constructorDone = true;
  }

  TPageControl* Pages;
  TTabSheet* First;
  TTabSheet* Second;
  TGroupBox* Box;
  TCheckBox* Option;
  TEdit* Name;
  int optionClicks = 0;
  int nameChanges = 0;
  bool constructorDone = false;
  bool createdAfterConstructor = false;
};

}  // namespace

TEST(VclForm, ATreeBuiltInCodeReadsBackAsGiven) {
  TSampleForm* f = NewForm<TSampleForm>(Application);
  f->Show();
  EXPECT_EQ(WidgetProbe::WindowTitle(f), "Fenêtre d'essai");
  EXPECT_EQ(f->ClientWidth(), 400);
  EXPECT_EQ(f->ClientHeight(), 300);
  EXPECT_EQ(f->FindComponent("option"), f->Option);  // names compare without case
  EXPECT_EQ(f->Option->Parent(), f->Box);
  EXPECT_EQ(f->Box->Parent(), f->First);
  // Positions are the pixels given, in the parent's client area.
  const TRect box = WidgetProbe::Geometry(f->Box);
  EXPECT_EQ(box.Left, 8);
  EXPECT_EQ(box.Top, 8);
  EXPECT_EQ(box.Width(), 200);
  EXPECT_EQ(f->Option->Left(), 12);
  EXPECT_EQ(f->Option->Width(), 150);
  // Pages fill the page control inside a 20-pixel tab row and a 4-pixel border.
  EXPECT_EQ(f->First->Left(), 4);
  EXPECT_EQ(f->First->Top(), 24);
  // 400 less a 4-pixel border on each side. The height is 300 less the 24 pixels above and 4
  // below, which gives 272.
  EXPECT_EQ(f->First->Width(), 392);
  EXPECT_EQ(f->First->Height(), 272);
  // Captions, hints and the text reach the desktop's accessibility.
  EXPECT_EQ(WidgetProbe::AccessibleName(f->Option), "Mémoriser");
  EXPECT_EQ(WidgetProbe::AccessibleDescription(f->Option),
            "Garder le mot de passe|Le mot de passe est gardé protégé");
  EXPECT_EQ(WidgetProbe::ToolTip(f->Option), "Garder le mot de passe");
  // An edit has no caption, so its text serves as the name.
  EXPECT_EQ(WidgetProbe::AccessibleName(f->Name), "Printemps");
  EXPECT_EQ(WidgetProbe::TabTexts(f->Pages), (std::vector<std::string>{"Première", "Seconde"}));
  // Only the active page shows.
  EXPECT_EQ(f->Pages->ActivePage(), f->First);
  EXPECT_TRUE(WidgetProbe::OnScreen(f->Option));
  EXPECT_FALSE(WidgetProbe::OnScreen(f->Name));
  // Visible is the control's own setting; Showing also depends on its parents, and the second
  // sheet is hidden.
  EXPECT_TRUE(f->Name->Visible());
  EXPECT_FALSE(f->Name->Showing());
}

// Lookups by name follow renames, removals and a change of owner; of two
// components given the same name, the first owned is found.
TEST(VclForm, NamesAreFoundAfterRenamesRemovalsAndAChangeOfOwner) {
  TForm owner(nullptr), other(nullptr);
  auto* a = new TComponent(&owner);
  auto* b = new TComponent(&owner);
  a->SetName("Label1");
  b->SetName("label1");
  // Both names are equal without case, and a was owned first.
  EXPECT_EQ(owner.FindComponent("LABEL1"), a);
  a->SetName("Edit7");
  // The rename uncovers b, which had the same name all along.
  EXPECT_EQ(owner.FindComponent("label1"), b);
  EXPECT_EQ(owner.FindComponent("edit7"), a);
  b->SetName("Edit7");
  // Here b took the name, but a comes first among the owned components, so a is still found.
  EXPECT_EQ(owner.FindComponent("Edit7"), a);
  // Removing does not delete: a has no owner until the next insertion, then belongs to the other
  // form, which frees it.
  owner.RemoveComponent(a);
  EXPECT_EQ(owner.FindComponent("Edit7"), b);
  other.InsertComponent(a);
  EXPECT_EQ(other.FindComponent("EDIT7"), a);
  delete b;
  // A deleted component leaves its owner's lookup at once, under its last name and its earlier
  // one.
  EXPECT_EQ(owner.FindComponent("Edit7"), nullptr);
  EXPECT_EQ(owner.FindComponent("label1"), nullptr);
  EXPECT_EQ(other.FindComponent(""), nullptr);
}

TEST(VclForm, NoEventFiresWhileTheResourceIsBuilt) {
  TSampleForm* f = NewForm<TSampleForm>(Application);
  EXPECT_EQ(f->optionClicks, 0);
  EXPECT_EQ(f->nameChanges, 0);
  // The guard silences the event but not the change: the value set in the constructor is there.
  EXPECT_TRUE(f->Option->Checked());
  // Afterwards the same changes fire.
  f->Option->SetChecked(false);
  f->Name->SetText("Hiver");
  EXPECT_EQ(f->optionClicks, 1);
  EXPECT_EQ(f->nameChanges, 1);
}

TEST(VclForm, OnCreateRunsOnceAfterTheWholeConstructor) {
  auto* direct = new TSampleForm(Application);
  // A constructor cannot tell when a derived one has finished, so OnCreate waits for the loop or
  // for CreateForm.
  EXPECT_FALSE(direct->createdAfterConstructor);
  Application->ProcessMessages();  // a form made with a plain new gets it from the loop
  EXPECT_TRUE(direct->createdAfterConstructor);

  auto* registered = new TSampleForm(Application);
  Application->CreateForm(registered);
  // CreateForm runs OnCreate itself, without waiting for the loop.
  EXPECT_TRUE(registered->createdAfterConstructor);
  int creates = 0;
  // Replaced after the event has run, so this count shows only a second run, from the loop or from
  // Show.
  registered->OnCreate = [&](TObject*) { ++creates; };
  Application->ProcessMessages();
  registered->Show();
  EXPECT_EQ(creates, 0);
}

TEST(VclForm, OuterBoundsAndClientSizeDifferByTheMenuBar) {
  auto* f = NewForm<TForm>(Application);
  auto* menu = new TMainMenu(f);
  auto* item = new TMenuItem(f);
  item->SetCaption("&Fichier");
  menu->Items()->Add(item);
  f->SetMenu(menu);
  f->SetClientSize(300, 200);
  f->Show();
  EXPECT_EQ(f->ClientWidth(), 300);
  EXPECT_EQ(f->ClientHeight(), 200);
  // The client area is exactly 200 high, so the menu bar makes the outer height greater.
  EXPECT_GT(f->Height(), 200);
  EXPECT_TRUE(WidgetProbe::MenuBarShown(f));
  const int withMenu = f->Height();
  // What the frame takes from the width. The last check expects the same loss in height, which
  // means that the space of the menu bar went entirely to the client area.
  const int frame = f->Width() - f->ClientWidth();
  f->SetMenu(nullptr);  // the window keeps its size; the client area grows
  EXPECT_FALSE(WidgetProbe::MenuBarShown(f));
  EXPECT_EQ(f->Height(), withMenu);
  EXPECT_EQ(f->ClientHeight(), withMenu - frame);
}

TEST(VclForm, AlignedControlsShareTheClientArea) {
  auto* f = NewForm<TForm>(Application);
  f->SetClientSize(500, 400);
  auto make = [&](TAlign a, int size) {
    auto* p = new TPanel(f);
    p->SetParent(f);
    // Alignment keeps one of these sizes and replaces the rest: alTop keeps the height, alLeft the
    // width, alClient neither.
    p->SetBounds(0, 0, size, size);
    p->SetAlign(a);
    return p;
  };
  TPanel* top = make(alTop, 50);
  TPanel* left = make(alLeft, 100);
  TPanel* client = make(alClient, 10);
  EXPECT_EQ(top->BoundsRect().Right, 500);
  EXPECT_EQ(top->Height(), 50);
  // The top panel takes the full width first, so the left one starts under it with 400 - 50 = 350
  // pixels, and the client panel gets 500 - 100 = 400 across.
  EXPECT_EQ(left->Top(), 50);
  EXPECT_EQ(left->Height(), 350);
  EXPECT_EQ(client->Left(), 100);
  EXPECT_EQ(client->Width(), 400);
  EXPECT_EQ(client->Height(), 350);
  f->SetClientSize(600, 400);
  EXPECT_EQ(client->Width(), 500);
  // A hidden panel gives up its strip, and the others move without a new SetAlign.
  top->SetVisible(false);
  EXPECT_EQ(left->Top(), 0);
  EXPECT_EQ(client->Height(), 400);
}

TEST(VclForm, AResizeOfTheWindowResizesOnceAndRealigns) {
  auto* f = NewForm<TForm>(Application);
  auto* p = new TPanel(f);
  p->SetParent(f);
  p->SetAlign(alClient);
  f->SetClientSize(300, 200);
  f->Show();
  // Lets the resizes of the first showing pass before the counter is connected.
  Application->ProcessMessages();
  int resizes = 0;
  f->OnResize = [&](TObject*) {
    ++resizes;
    // Checked inside the handler: the aligned controls must already have their new size when
    // OnResize runs.
    EXPECT_EQ(p->Width(), f->ClientWidth());
  };
  UserInput::ResizeWindow(f, 400, 250);
  Application->ProcessMessages();
  EXPECT_EQ(resizes, 1);
  EXPECT_EQ(p->Width(), 400);
}

TEST(VclForm, CloseRunsOnCloseAndFollowsItsAction) {
  struct Case {
    TCloseAction action;
    bool visibleAfter;
    bool freed;
  };
  // Three actions keep the form alive and two of those keep it visible; only caFree destroys it.
  for (const Case& c : {Case{caHide, false, false}, Case{caNone, true, false},
                        Case{caMinimize, true, false}, Case{caFree, false, true}}) {
    auto* f = NewForm<TForm>(Application);
    f->SetName("Closing");
    f->Show();
    int closes = 0;
    f->OnClose = [&](TObject*, TCloseAction& a) {
      // The action arrives as caHide, so a handler that leaves it alone hides the form.
      EXPECT_EQ(a, caHide);
      a = c.action;
      ++closes;
    };
    f->Close();
    EXPECT_EQ(closes, 1);
    // The form can still be read here even with caFree, as the freeing waits for the loop.
    EXPECT_EQ(f->Visible(), c.visibleAfter) << c.action;
    Application->ProcessMessages();
    // Looked up by name, since the pointer may no longer be valid.
    EXPECT_EQ(Application->FindComponent("Closing") == nullptr, c.freed) << c.action;
    // Also keeps the next case from finding this form under the same name.
    if (!c.freed) delete f;
  }
}

TEST(VclForm, OnCloseQueryCanKeepTheFormOpen) {
  auto* f = NewForm<TForm>(Application);
  f->Show();
  bool allow = false;
  int closes = 0;
  // The query comes first: a refusal leaves the form visible and OnClose is not run.
  f->OnCloseQuery = [&](TObject*, bool& can) { can = allow; };
  f->OnClose = [&](TObject*, TCloseAction&) { ++closes; };
  UserInput::CloseBox(f);
  EXPECT_TRUE(f->Visible());
  EXPECT_EQ(closes, 0);
  allow = true;
  UserInput::CloseBox(f);
  EXPECT_FALSE(f->Visible());
  EXPECT_EQ(closes, 1);
}

TEST(VclForm, ClosingTheMainFormEndsTheApplication) {
  auto* f = new TForm(Application);
  Application->CreateForm(f);
  EXPECT_EQ(Application->MainForm(), f);
  f->Show();
  f->Close();
  // Has to stop the test on failure: Run would otherwise enter the loop and not come back.
  ASSERT_TRUE(Application->Terminated());
  Application->Run();  // returns at once
  // Application is shared by the tests of this process, so the ended state must not stay.
  Application->ResumeForTests();
}

TEST(VclForm, ShowModalIsAnsweredThroughTheDialogService) {
  auto* f = NewForm<TForm>(Application);
  f->SetName("Choix");
  auto* ok = new TButton(f);
  ok->SetParent(f);
  // A click on this button ends the modal showing with mrOk, besides running its OnClick.
  ok->SetModalResult(mrOk);
  int shows = 0, clicks = 0;
  f->OnShow = [&](TObject*) { ++shows; };
  ok->OnClick = [&](TObject*) { ++clicks; };
  ScriptedResponder script;
  // The callback runs while the form is shown modally; the click inside it ends the showing and
  // gives the result.
  script.ExpectShowModal("Choix", [&](TCustomForm* form) {
    EXPECT_TRUE(form->Visible());
    EXPECT_TRUE(WidgetProbe::WindowModal(form));
    UserInput::Click(ok);
  });
  // No callback this time: the scripted answer is the result.
  script.ExpectShowModal("Choix", nullptr, mrNo);
  EXPECT_EQ(f->ShowModal(), mrOk);
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(f->Visible());
  EXPECT_EQ(f->ShowModal(), mrNo);
  // Each modal showing runs OnShow again, on the same form.
  EXPECT_EQ(shows, 2);
}

TEST(VclForm, KeyPreviewLetsTheFormSeeKeysFirst) {
  auto* f = NewForm<TForm>(Application);
  auto* edit = new TEdit(f);
  edit->SetParent(f);
  f->Show();
  std::vector<std::string> order;
  f->OnKeyDown = [&](TObject*, WORD& key, TShiftState shift) {
    // The key is the virtual code, 83 for 'S', the same with or without Ctrl; the modifiers come
    // separately in shift.
    order.push_back("form " + std::to_string(key) + ((shift & ssCtrl) ? " ctrl" : ""));
  };
  edit->OnKeyDown = [&](TObject*, WORD& key, TShiftState) { order.push_back("edit " + std::to_string(key)); };
  UserInput::Key(edit, 'S', ssCtrl);
  // Without the preview the form hears nothing of a key sent to its control.
  EXPECT_EQ(order, (std::vector<std::string>{"edit 83"}));
  order.clear();
  f->SetKeyPreview(true);
  UserInput::Key(edit, 'S', ssCtrl);
  EXPECT_EQ(order, (std::vector<std::string>{"form 83 ctrl", "edit 83"}));
  // A key set to 0 by the form does not reach the control.
  order.clear();
  // The key is passed by reference, so what the form writes is what the control would receive.
  f->OnKeyDown = [&](TObject*, WORD& key, TShiftState) { key = 0; order.push_back("form"); };
  UserInput::Key(edit, VK_F1);
  EXPECT_EQ(order, (std::vector<std::string>{"form"}));
}

TEST(VclForm, KeyPressCanChangeOrEatTheCharacter) {
  auto* f = NewForm<TForm>(Application);
  auto* edit = new TEdit(f);
  edit->SetParent(f);
  f->Show();
  // The character is changed in place, and 0 drops it: from "axc", 'a' becomes 'b', 'x' disappears
  // and 'c' passes as typed.
  edit->OnKeyPress = [](TObject*, char& k) {
    if (k == 'a') k = 'b';
    if (k == 'x') k = 0;
  };
  UserInput::Type(edit, "axc");
  EXPECT_EQ(edit->Text(), "bc");
}

TEST(VclForm, AnExceptionInAHandlerIsShownAndGoesNoFurther) {
  const ApplicationTitle title("Ostrel v2");
  auto* f = NewForm<TForm>(Application);
  auto* b = new TButton(f);
  b->SetParent(f);
  f->Show();
  b->OnClick = [](TObject*) { throw Exception("Le fichier est introuvable"); };
  ScriptedResponder script;
  // The text shown has the full stop that the message itself lacks.
  script.ExpectException("Le fichier est introuvable.");
  UserInput::Click(b);
  ASSERT_EQ(script.Requests().size(), 1u);
  EXPECT_EQ(script.Requests()[0].title, "Ostrel v2");
  EXPECT_EQ(script.Requests()[0].flags, MB_OK | MB_ICONSTOP);
  // EAbort stays silent.
  b->OnClick = [](TObject*) { Abort(); };
  UserInput::Click(b);
  EXPECT_EQ(script.Requests().size(), 1u);
}

TEST(VclForm, AnExceptionOfAHandlerRunByCodeGoesUpToThatCode) {
  auto* f = NewForm<TForm>(Application);
  auto* box = new TCheckBox(f);
  box->SetParent(f);
  auto* b = new TButton(f);
  b->SetParent(f);
  b->SetBounds(0, 40, 75, 25);
  f->Show();
  box->OnClick = [](TObject*) { throw Exception("Pas de classeur"); };
  // The handler runs inside SetChecked, so its exception leaves through that call to the caller,
  // with no box shown.
  EXPECT_THROW(box->SetChecked(true), Exception);
  // From a click: the button's handler stops at the failure, shown once.
  bool after = false;
  b->OnClick = [&](TObject*) {
    // Setting the value already there fires nothing, so this relies on the box having stayed
    // checked although its handler threw above.
    box->SetChecked(false);
    after = true;
  };
  ScriptedResponder script;
  // Expected once: a box shown for the inner handler and another for the button's would fail the
  // script.
  script.ExpectException("Pas de classeur.");
  UserInput::Click(b);
  EXPECT_FALSE(after);
}

TEST(VclForm, AControlFreedInItsOwnHandlerGoesSafely) {
  auto* f = NewForm<TForm>(Application);
  auto* b = new TButton(f);
  b->SetName("Once");
  b->SetParent(f);
  f->Show();
  int clicks = 0;
  // b is captured by value, and nothing captured is used after the delete, since the handler
  // belongs to the button being destroyed.
  b->OnClick = [&, b](TObject*) {
    ++clicks;
    delete b;
  };
  UserInput::Click(b);
  // Lets anything the deletion left for the loop run before the form is checked.
  Application->ProcessMessages();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(f->FindComponent("Once"), nullptr);
  EXPECT_EQ(f->ControlCount(), 0);
}

TEST(VclForm, GraphicControlsStayBelowWindowedOnes) {
  auto* f = NewForm<TForm>(Application);
  f->Show();
  auto* panel = new TPanel(f);
  panel->SetParent(f);
  panel->SetBounds(0, 0, 100, 100);
  auto* label = new TLabel(f);
  label->SetParent(f);
  label->SetBounds(10, 10, 50, 13);
  // Raises the label among the graphic controls only; it does not pass the panel.
  label->BringToFront();
  // A click where both lie reaches the panel, as the label is painted beneath it.
  int panelClicks = 0, labelClicks = 0;
  panel->OnClick = [&](TObject*) { ++panelClicks; };
  label->OnClick = [&](TObject*) { ++labelClicks; };
  // The point (20, 15) lies in both: the label covers 10 to 60 across and 10 to 23 down, the panel
  // 0 to 100 each way.
  UserInput::Click(f, 20, 15);
  EXPECT_EQ(panelClicks, 1);
  EXPECT_EQ(labelClicks, 0);
}

TEST(VclForm, AFormRepaintedAsItIsShownIsOnTheScreenBeforeTheLoopRuns) {
  // The work that follows (the windows made at start) runs no loop: without
  // the wait the window would stay empty on the screen until the work ends.
  auto* f = NewForm<TForm>(Application);
  f->SetClientSize(200, 100);
  f->Show();
  // Show alone returns before the window is on the screen; Repaint is what waits for it.
  EXPECT_FALSE(WidgetProbe::Exposed(f));
  f->Repaint();
  EXPECT_TRUE(WidgetProbe::Exposed(f));
  // Each showing again.
  f->Hide();
  // Lets the hiding take effect, so that the second showing starts from a window off the screen.
  Application->ProcessMessages();
  f->Show();
  f->Repaint();
  EXPECT_TRUE(WidgetProbe::Exposed(f));
  delete f;
}

TEST(VclForm, AFormShownPaintedAheadIsShownAsByShowWithoutAnX11Display) {
  // The first frame is painted ahead on an X11 display only; elsewhere (here,
  // Qt's offscreen platform) the form shows as Show shows it.
  auto* f = NewForm<TForm>(Application);
  f->SetClientSize(200, 100);
  int shows = 0;
  f->OnShow = [&](TObject*) { ++shows; };
  f->ShowPaintedAhead();
  EXPECT_TRUE(f->Visible());
  // The other way of showing must still run OnShow, and only once.
  EXPECT_EQ(shows, 1);
  f->Repaint();
  EXPECT_TRUE(WidgetProbe::Exposed(f));
  delete f;
}
