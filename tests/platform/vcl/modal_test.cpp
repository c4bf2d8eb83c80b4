// The real modal path, without the test responder: a timer closes the form the
// way a user or the program would, and the other windows take input again.
#include <gtest/gtest.h>

#include <functional>

#include "platform/vcl/DialogService.h"
#include "platform/vcl/UserInput.h"
#include "platform/vcl/Vcl.h"
#include "platform/vcl/WidgetProbe.h"

namespace {

// Runs the real nested loop of ShowModal: no responder answers it.
class RealModal {
 public:
  // The responder is shared by the whole program. The one found is put back by the destructor, so
  // the next test gets it even when an assertion leaves this one early.
  RealModal() : saved_(GetDialogResponder()) { SetDialogResponder(nullptr); }
  ~RealModal() { SetDialogResponder(saved_); }

 private:
  DialogResponder* saved_;
};

// The pointers are not owned here: the form is made under Application and owns the button.
// Handlers that count refer to this object, so tests set them on their own copy, after MakeMain
// has returned it.
struct MainWindow {
  TForm* form;
  TButton* button;
  int clicks = 0, keys = 0;
};

MainWindow MakeMain() {
  MainWindow m{};
  m.form = NewForm<TForm>(Application);
  m.form->SetName("Principale");
  m.form->SetClientSize(300, 200);
  // Lets the form's OnKeyDown see keys sent to the button, which the key counts below rely on.
  m.form->SetKeyPreview(true);
  m.button = new TButton(m.form);
  m.button->SetParent(m.form);
  m.button->SetBounds(10, 10, 100, 25);
  m.form->Show();
  return m;
}

TForm* MakeDialog() {
  auto* d = NewForm<TForm>(Application);
  d->SetName("Dialogue");
  d->SetCaption("Dialogue");
  d->SetClientSize(200, 100);
  return d;
}

}  // namespace

TEST(VclModal, AFormClosedFromATimerLeavesNoWindowModalAndTheMainWindowTakesInput) {
  MainWindow m = MakeMain();
  m.button->OnClick = [&](TObject*) { ++m.clicks; };
  m.form->OnKeyDown = [&](TObject*, WORD&, TShiftState) { ++m.keys; };
  TForm* d = MakeDialog();
  auto* ok = new TButton(d);
  ok->SetParent(d);
  // The button closes the dialog through its modal result, with no handler of its own.
  ok->SetModalResult(mrOk);

  struct Way {
    const char* name;
    std::function<void()> close;
    int expected;
  };
  const Way ways[] = {
      {"ModalResult", [&] { d->SetModalResult(mrOk); }, mrOk},
      {"Close", [&] { d->Close(); }, mrCancel},
      {"close box", [&] { UserInput::CloseBox(d); }, mrCancel},
      {"button", [&] { UserInput::Click(ok); }, mrOk},
  };
  RealModal real;
  // The same dialog goes through every way three times, so a result or a modal state left by one
  // closing would spoil the next.
  for (int round = 0; round < 3; ++round) {
    for (const Way& way : ways) {
      SCOPED_TRACE(way.name);
      auto* timer = new TTimer(d);
      timer->SetInterval(10);
      bool wasModal = false, mainBlocked = false;
      // ShowModal returns only once this callback has closed the dialog, so the locals it refers
      // to are still alive when it runs.
      timer->OnTimer = [&, timer](TObject*) {
        // Stopped first, so that it fires once and cannot tick again during the work below.
        timer->SetEnabled(false);
        wasModal = WidgetProbe::WindowModal(d);
        // Compared with the count just before and not with 0, since clicks add up over the rounds.
        const int before = m.clicks;
        UserInput::Click(m.button);
        mainBlocked = m.clicks == before;
        way.close();
      };
      EXPECT_EQ(d->ShowModal(), way.expected);
      EXPECT_TRUE(wasModal);
      EXPECT_TRUE(mainBlocked);
      EXPECT_FALSE(d->Visible());
      EXPECT_FALSE(WidgetProbe::AnyWindowModal());
      const int clicks = m.clicks, keys = m.keys;
      UserInput::Click(m.button);
      UserInput::Key(m.button, 'A', 0, "a");
      EXPECT_EQ(m.clicks, clicks + 1);
      EXPECT_EQ(m.keys, keys + 1);
      // The dialog owns the timer but outlives the loop, so without this a timer would pile up for
      // each turn.
      delete timer;
    }
  }
}

TEST(VclModal, TheMainWindowCloseBoxWorksAfterAModalForm) {
  MainWindow m = MakeMain();
  int closes = 0;
  m.form->OnClose = [&](TObject*, TCloseAction& action) {
    ++closes;
    // Keeps the main window open, so that the count alone tells whether the close box was heard.
    action = caNone;
  };
  TForm* d = MakeDialog();
  RealModal real;
  auto* timer = new TTimer(d);
  timer->SetInterval(10);
  timer->OnTimer = [&](TObject*) {
    timer->SetEnabled(false);
    UserInput::CloseBox(m.form);  // blocked while the dialog is modal
    d->Close();
  };
  d->ShowModal();
  EXPECT_EQ(closes, 0);
  UserInput::CloseBox(m.form);
  EXPECT_EQ(closes, 1);
}

TEST(VclModal, KeysTypedInAWindowOpenedByAKeyNeverRepeatThatKeyAfterwards) {
  // The key that opened the window goes on to its control's parents once the
  // window is closed: it was counted before the window's own keys passed.
  MainWindow m = MakeMain();
  int opened = 0;
  RealModal real;
  m.form->OnKeyDown = [&](TObject*, WORD& key, TShiftState) {
    // Other keys are let through without being counted. The limit stops a repeated F1 from opening
    // windows without end: the test would then fail on the count instead of hanging.
    if (key != VK_F1 || ++opened > 3) return;
    TForm* d = MakeDialog();
    auto* field = new TButton(d);
    field->SetParent(d);
    auto* timer = new TTimer(d);
    timer->SetInterval(10);
    timer->OnTimer = [&, timer, field, d](TObject*) {
      timer->SetEnabled(false);
      UserInput::Key(field, 'A', 0, "a");
      UserInput::Key(field, VK_DOWN);
      d->Close();
    };
    d->ShowModal();
    // Freed inside the key handler, once the nested loop has ended; the button and the timer go
    // with it.
    delete d;
  };
  UserInput::Key(m.button, VK_F1);
  EXPECT_EQ(opened, 1);
  EXPECT_FALSE(WidgetProbe::AnyWindowModal());
}
