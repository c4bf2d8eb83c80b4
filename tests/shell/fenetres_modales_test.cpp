// The program's modal windows opened and closed for real, three times each way,
// without the test responder: afterwards the main window takes keys and clicks.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "platform/vcl/DialogService.h"
#include "platform/vcl/UserInput.h"
#include "platform/vcl/Vcl.h"
#include "platform/vcl/WidgetProbe.h"
#include "shell/TForm1.h"
#include "shell/TForm12.h"
#include "shell/TForm2.h"
#include "shell/TForm7.h"
#include "tests/support/FenetreTest.h"

using namespace ostrel;

namespace {

class FenetresModales : public ostrel_test::FenetreTest {
 protected:
  void SetUp() override {
    FenetreTest::SetUp();
    // The help page is refused at once: no name lookup runs behind the window.
    ::setenv("OSTREL_SITE_AIDE", "127.0.0.1:1", 1);
    saved_ = GetDialogResponder();
    SetDialogResponder(nullptr);
  }
  void TearDown() override {
    SetDialogResponder(saved_);
    ::unsetenv("OSTREL_SITE_AIDE");
    FenetreTest::TearDown();
  }

  // Each tick closes whichever of the program's windows is modal, the given way.
  void ferme_les_fenetres(TForm1& f, std::function<void(TCustomForm*)> facon) {
    delete minuterie;
    minuterie = new TTimer(&f);
    minuterie->SetInterval(20);
    minuterie->OnTimer = [this, facon](TObject*) {
      for (TCustomForm* c : {static_cast<TCustomForm*>(Form2), static_cast<TCustomForm*>(Form7),
                             static_cast<TCustomForm*>(Form12)})
        if (c && c->Visible() && WidgetProbe::WindowModal(c)) {
          ++fermetures;
          facon(c);
          return;
        }
    };
  }

  int fermetures = 0;
  TTimer* minuterie = nullptr;

 private:
  DialogResponder* saved_ = nullptr;
};

}  // namespace

TEST_F(FenetresModales, AboutHelpAndSettingsCloseThreeTimesEachWayAndTheWindowGoesOn) {
  TForm1& f = demarre();
  f.Show();
  struct Facon {
    const char* nom;
    std::function<void(TCustomForm*)> ferme;
  };
  const Facon facons[] = {
      {"ModalResult", [](TCustomForm* c) { c->SetModalResult(mrCancel); }},
      {"Close", [](TCustomForm* c) { c->Close(); }},
      {"close box", [](TCustomForm* c) { UserInput::CloseBox(c); }},
  };
  const std::pair<const char*, std::function<void()>> fenetres[] = {
      {"about box", [&] { UserInput::ClickMenuItem(f.AproposdeDax81); }},
      {"help from the menu", [&] { UserInput::ClickMenuItem(f.Accslaide1); }},
      {"settings", [&] {
         UserInput::ClickMenuItem(dynamic_cast<TMenuItem*>(f.FindComponent("Paramtre1")));
       }},
  };
  for (const Facon& facon : facons) {
    SCOPED_TRACE(facon.nom);
    ferme_les_fenetres(f, facon.ferme);
    for (const auto& [nom, ouvre] : fenetres) {
      SCOPED_TRACE(nom);
      for (int fois = 0; fois < 3; ++fois) {
        const int avant = fermetures;
        ouvre();
        EXPECT_EQ(fermetures, avant + 1);
        EXPECT_FALSE(WidgetProbe::AnyWindowModal());
      }
    }
    // A key and a click on the main window still reach their handlers: F1
    // and the FTP tab's help button each open the help window again.
    int avant = fermetures;
    UserInput::Key(&f, VK_F1);
    EXPECT_EQ(fermetures, avant + 1);
    avant = fermetures;
    UserInput::Click(dynamic_cast<TControl*>(f.FindComponent("SpeedButton129")));
    EXPECT_EQ(fermetures, avant + 1);
    EXPECT_FALSE(WidgetProbe::AnyWindowModal());
  }
}
