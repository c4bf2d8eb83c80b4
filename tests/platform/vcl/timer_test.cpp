// Timers tick from the event loop, inside modal loops too.
#include <gtest/gtest.h>

#include "platform/vcl/TravailEnCours.h"
#include "platform/vcl/UserInput.h"
#include "platform/vcl/Vcl.h"
#include "tests/platform/vcl/ApplicationTitle.h"
#include "tests/support/ScriptedResponder.h"

TEST(VclTimer, TicksWhileEnabledWithAnInterval) {
  auto* f = NewForm<TForm>(Application);
  auto* t = new TTimer(f);
  int ticks = 0;
  t->OnTimer = [&](TObject* s) {
    EXPECT_EQ(s, t);
    ++ticks;
  };
  t->SetInterval(5);
  UserInput::Wait(60);
  // At 5 ms an interval, 60 ms leaves room for about a dozen ticks; asking for two keeps a slow
  // machine from failing the test.
  EXPECT_GE(ticks, 2);
  t->SetEnabled(false);
  const int stopped = ticks;
  UserInput::Wait(30);
  EXPECT_EQ(ticks, stopped);
  t->SetEnabled(true);
  // Set before the event loop runs again, so the enabled timer gets no chance to tick at its old
  // interval.
  t->SetInterval(0);  // no interval, no tick
  UserInput::Wait(30);
  EXPECT_EQ(ticks, stopped);
}

TEST(VclTimer, KeepsTickingInsideAModalLoop) {
  // The real nested loop of ShowModal, without a responder.
  DialogResponder* before = GetDialogResponder();
  SetDialogResponder(nullptr);
  auto* main = NewForm<TForm>(Application);
  auto* timer = new TTimer(main);
  auto* dialog = NewForm<TForm>(Application);
  int ticks = 0;
  timer->SetInterval(5);
  timer->OnTimer = [&](TObject*) {
    // The third tick ends the modal loop. The count checked below is exactly 3, so the timer must
    // not tick again before ShowModal returns.
    if (++ticks == 3) dialog->SetModalResult(mrOk);
  };
  // Should the loop not end by itself, the test fails instead of hanging.
  auto* guard = new TTimer(main);
  guard->SetInterval(3000);
  // mrAbort differs from the mrOk expected below, which is how a run ended by the guard is told
  // apart.
  guard->OnTimer = [&](TObject*) { dialog->SetModalResult(mrAbort); };
  const int result = dialog->ShowModal();
  // Put back before the checks, so that later tests find the responder they had.
  SetDialogResponder(before);
  EXPECT_EQ(result, mrOk);
  EXPECT_EQ(ticks, 3);
  EXPECT_FALSE(dialog->Visible());
  delete main;  // its timers would go on ticking into this test's locals
  // Owned by Application and not by main, so deleting main does not take it along.
  delete dialog;
}

TEST(VclTimer, AnExceptionInOnTimerIsShown) {
  const ApplicationTitle title("Ostrel v2");
  auto* f = NewForm<TForm>(Application);
  auto* t = new TTimer(f);
  t->SetInterval(1);
  t->OnTimer = [t](TObject*) {
    // Stopped before the throw: at 1 ms the timer would otherwise raise the exception again and
    // again during the wait.
    t->SetEnabled(false);
    throw std::runtime_error("Disque plein");
  };
  ScriptedResponder script;
  // The text shown ends with a full stop that the thrown message lacks.
  script.ExpectException("Disque plein.");
  UserInput::Wait(30);
}

TEST(VclTimer, ATimerFreedInItsOwnHandlerStops) {
  auto* f = NewForm<TForm>(Application);
  auto* t = new TTimer(f);
  t->SetName("Once");
  int ticks = 0;
  t->SetInterval(1);
  t->OnTimer = [&, t](TObject*) {
    ++ticks;
    // Must stay the last statement: the handler belongs to the timer, so nothing it captured may
    // be used afterwards.
    delete t;
  };
  UserInput::Wait(30);
  EXPECT_EQ(ticks, 1);
  // The form must have dropped the freed timer from its components.
  EXPECT_EQ(f->FindComponent("Once"), nullptr);
}

TEST(VclTravailEnCours, TimersAndPaintingGoOnInputIsHeldBackAndEscapeStops) {
  auto* f = NewForm<TForm>(Application);
  auto* edit = new TEdit(f);
  edit->SetParent(f);
  auto* timer = new TTimer(f);
  int ticks = 0;
  timer->SetInterval(5);
  timer->OnTimer = [&](TObject*) { ++ticks; };
  {
    // Input is held back for as long as this object lives; the end of the block lets it through
    // again.
    TTravailEnCours travail;
    UserInput::PostKey(edit, 'A');  // typed while the work runs: goes nowhere
    // At most 200 rounds, so a timer that does not tick fails the test instead of hanging it.
    for (int k = 0; k < 200 && ticks < 2; ++k) {
      EXPECT_TRUE(travail.Avance());
      UserInput::Wait(1);
    }
    EXPECT_GE(ticks, 2);
    EXPECT_EQ(edit->Text(), "");
    UserInput::PostKey(edit, VK_ESCAPE);
    // Avance returns false once it has seen the Escape key; Annule then reports the same after the
    // loop.
    bool continue_ = true;
    for (int k = 0; k < 200 && continue_; ++k) {
      continue_ = travail.Avance();
      UserInput::Wait(1);
    }
    EXPECT_FALSE(continue_);
    EXPECT_TRUE(travail.Annule());
  }
  UserInput::Type(edit, "b");  // the work over, input goes through again
  EXPECT_EQ(edit->Text(), "b");
  // Takes the timer along, whose handler refers to the local ticks.
  delete f;
}

TEST(VclTravailEnCours, ADialogOpenedDuringTheWorkGetsItsInput) {
  // A real modal loop: a question the work asks must be answerable.
  DialogResponder* before = GetDialogResponder();
  SetDialogResponder(nullptr);
  auto* main = NewForm<TForm>(Application);
  auto* dialog = NewForm<TForm>(Application);
  auto* edit = new TEdit(dialog);
  edit->SetParent(dialog);
  auto* timer = new TTimer(main);
  int ticks = 0;
  timer->SetInterval(5);
  timer->OnTimer = [&](TObject*) {
    ++ticks;
    // The ticks act as the user: the first types, the second presses Escape, and the fourth closes
    // the dialog if it is still open.
    if (ticks == 1) UserInput::Type(edit, "x");
    if (ticks == 2) UserInput::PostKey(edit, VK_ESCAPE);  // the dialog's, not the work's
    if (ticks == 4) dialog->SetModalResult(mrOk);
  };
  auto* guard = new TTimer(main);
  guard->SetInterval(3000);
  guard->OnTimer = [&](TObject*) { dialog->SetModalResult(mrAbort); };
  int result = 0;
  {
    TTravailEnCours travail;
    result = dialog->ShowModal();
    // Escape went to the dialog, so the work must not count as cancelled.
    EXPECT_FALSE(travail.Annule());
  }
  SetDialogResponder(before);
  // Rules out only the guard's result, so the dialog may have been closed by Escape or by the
  // fourth tick.
  EXPECT_NE(result, mrAbort);
  EXPECT_EQ(edit->Text(), "x");
  delete main;
  delete dialog;
}
