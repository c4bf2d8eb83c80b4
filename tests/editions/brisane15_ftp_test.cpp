// The earlier collection build's FTP tab against a loopback FTP server, and
// its button timer, which has no rules for an opened archive's buttons.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "archive/Archivage.h"
#include "platform/net/IdFTP.h"
#include "platform/vcl/DirectoryListBox.h"
#include "platform/vcl/FileListBox.h"
#include "platform/vcl/Timer.h"
#include "platform/vcl/Vcl.h"
#include "tests/editions/Brisane15Test.h"
#include "tests/support/FichiersTest.h"
#include "tests/support/ServeurFtp.h"
#include "workbooks/EtatClasseurs.h"

namespace fs = std::filesystem;
using namespace ostrel;
using ostrel_test::FichiersTest;

namespace {

// Drives the FTP tab through its buttons and checks each transfer both as files on disk and as the
// state of the controls. The server's root and the local folder both lie under racine. A test
// creates the server first, then connecte() starts the window and logs in, the files are selected,
// and a button starts the transfer; the server object has to outlive it. The last two tests use no
// server and call the enabling method and the timer handler directly.
class Brisane15Ftp : public ostrel_test::Brisane15Test {
 protected:
  // Both folders exist before a server is given its root. The folder sous is the single folder
  // counted in the summaries checked later.
  void SetUp() override {
    Brisane15Test::SetUp();
    serveur = racine / "serveur";
    poste = racine / "poste";
    fs::create_directories(serveur / "sous");
    fs::create_directories(poste);
  }
  // Both local lists are pointed at poste, which is the source of sends and the target of
  // receptions. A failed login is recorded as a test failure, but the window is still returned.
  TForm1& connecte(const ostrel_test::ServeurFtp& s) {
    TForm1& f = demarre15();
    f.ComboBox12->SetText(s.entree());
    f.UserIDEdit->SetText(s.utilisateur());
    f.PasswordEdit->SetText(s.mot_de_passe());
    f.DirectoryListBox2->SetDirectory(poste.string());
    f.FileListBox2->SetDirectory(poste.string());
    clique("SpeedButton77");
    EXPECT_TRUE(f.IdFTP1->Connected());
    return f;
  }
  // Replaces the whole selection, then calls the change handler once by hand when it is complete.
  // The names must already be in the list, as the index found is used directly.
  void choisit_fichiers(TForm1& f, std::initializer_list<const char*> noms) {
    for (int i = 0; i < f.FileListBox2->Count(); ++i) f.FileListBox2->SetSelected(i, false);
    for (const char* n : noms) {
      const int i = f.FileListBox2->Items()->IndexOf(n);
      f.FileListBox2->SetItemIndex(i);
      f.FileListBox2->SetSelected(i, true);
    }
    f.FileListBox2Change(nullptr);
  }
  // True needs all five buttons enabled; false means that at least one is disabled, not that all
  // are.
  bool commandes_actives() {
    for (const char* n : {"SpeedButton72", "SpeedButton73", "SpeedButton78", "SpeedButton95", "SpeedButton110"})
      if (!controle<TSpeedButton>(n)->Enabled()) return false;
    return true;
  }
  fs::path serveur, poste;
};

TEST_F(Brisane15Ftp, TransfersAllSelectedFilesStopsOnArretAndSummarisesTheServerFolder) {
  // Each file is 614,400 bytes, and the second half of the test acts from OnWork while c.bin is on
  // its way.
  for (const char* n : {"a.bin", "b.bin", "c.bin", "d.bin"})
    FichiersTest::ecrit_texte(poste / n, std::string(600 * 1024, 'x'));
  ostrel_test::ServeurFtp s(serveur);
  ASSERT_TRUE(s.pret());
  TForm1& f = connecte(s);
  auto* tout = controle<TSpeedButton>("SpeedButton83");
  // The button that sends all selected files needs more than one: after a tick it is disabled for
  // one file and enabled for two.
  choisit_fichiers(f, {"a.bin"});
  f.Timer6->OnTimer(nullptr);
  EXPECT_FALSE(tout->Enabled());
  choisit_fichiers(f, {"a.bin", "b.bin"});
  f.Timer6->OnTimer(nullptr);
  EXPECT_TRUE(tout->Enabled());
  // Disabled on purpose, so that finding it enabled afterwards proves the transfer did it.
  f.TabSheet5->SetEnabled(false);
  tout->Click();
  for (const char* n : {"a.bin", "b.bin"}) EXPECT_TRUE(fs::exists(serveur / n)) << n;
  // One folder, sous, and the two files just sent.
  EXPECT_EQ(controle<TLabel>("Label150")->Caption(), "Dossier : 1  |  Fichier : 2");
  EXPECT_EQ(f.DirectoryListBox->ItemIndex(), 0);
  EXPECT_TRUE(f.TabSheet5->Enabled());
  EXPECT_TRUE(commandes_actives());
  EXPECT_FALSE(f.ProgressBar8->Visible());

  // "Arrêt" while the first file goes: the second is not sent, the listing is read again.
  choisit_fichiers(f, {"c.bin", "d.bin"});
  langue_interface = 1;
  bool demande = false;
  // OnWork can fire many times during a transfer, so demande lets the stop be clicked once. It is
  // set before the click, which keeps a nested call from clicking again.
  f.IdFTP1->OnWork = [&](std::int64_t, std::int64_t) {
    if (demande) return;
    demande = true;
    EXPECT_TRUE(controle<TSpeedButton>("SpeedButton99")->Visible());
    // The box is answered with IDYES, which confirms the stop.
    repondeur.Expect({{DialogKind::MessageBox}, std::nullopt, std::nullopt, {IDYES}, nullptr});
    clique("SpeedButton99");
  };
  tout->Click();
  EXPECT_EQ(repondeur.Pending(), 0u);
  EXPECT_TRUE(fs::exists(serveur / "c.bin"));
  EXPECT_FALSE(fs::exists(serveur / "d.bin"));
  EXPECT_FALSE(controle<TSpeedButton>("SpeedButton99")->Visible());
  // In language 1 the same line uses other words: the first number still counts the folder sous,
  // the second the files a.bin, b.bin and c.bin.
  EXPECT_EQ(controle<TLabel>("Label150")->Caption(), "File : 1  |  Index : 3");
  // The four entries and one more line, the first, which the reception test below skips by
  // starting at 1.
  EXPECT_EQ(f.DirectoryListBox->Count(), 5);
  EXPECT_TRUE(commandes_actives());
}

TEST_F(Brisane15Ftp, ReceivesAllSelectedEntriesWithoutCounters) {
  for (const char* n : {"r1.txt", "r2.txt"}) FichiersTest::ecrit_texte(serveur / n, n);
  ostrel_test::ServeurFtp s(serveur);
  ASSERT_TRUE(s.pret());
  TForm1& f = connecte(s);
  // A marker text: if the reception wrote a counter here, the x would be gone.
  controle<TLabel>("Label171")->SetCaption("x");
  f.DirectoryListBox->ClearSelection();
  for (int i = 1; i < f.DirectoryListBox->Count(); ++i) {
    const std::string l = f.DirectoryListBox->Items()->Strings(i);
    // The name is searched for within the line, not compared with the whole of it.
    if (l.find("r1.txt") != std::string::npos || l.find("r2.txt") != std::string::npos) {
      f.DirectoryListBox->SetSelected(i, true);
      f.DirectoryListBox->SetItemIndex(i);
    }
  }
  f.DirectoryListBoxClick(nullptr);
  clique("SpeedButton84");
  // Each file holds its own name, so contents swapped between the two would show.
  for (const char* n : {"r1.txt", "r2.txt"}) EXPECT_EQ(FichiersTest::lit_texte(poste / n), n);
  EXPECT_EQ(controle<TLabel>("Label171")->Caption(), "x");
  EXPECT_FALSE(controle<TSpeedButton>("SpeedButton99")->Visible());
  EXPECT_TRUE(commandes_actives());
}

TEST_F(Brisane15Ftp, EnablingTheCommandsEndsWithTheBarHiddenAndDisablingHidesItAtOnce) {
  TForm1& f = demarre15();
  // True comes first, so the second pass starts from enabled buttons and has something to disable.
  for (bool oui : {true, false}) {
    f.ProgressBar8->SetVisible(true);
    f.ftp_active_commandes(oui);
    EXPECT_FALSE(f.ProgressBar8->Visible());
    EXPECT_EQ(commandes_actives(), oui);
    for (const char* n : {"SpeedButton75", "SpeedButton76", "SpeedButton83", "SpeedButton84"})
      EXPECT_EQ(controle<TSpeedButton>(n)->Enabled(), oui) << n;
  }
}

// Each rule sets its button on every tick, in order; with the FTP tab hidden
// the tick ends before the FTP rules and the bar is not animated.
TEST_F(Brisane15Ftp, TheButtonTimersRules) {
  TForm1& f = demarre15();
  const struct {
    const char* cas;
    std::function<void()> prepare;
    const char* controle;
    bool active;
  } cas[] = {
      {"one collection", [&] { while (f.ListBox5->Items()->Count() > 1) f.ListBox5->Items()->Delete(1); },
       "SpeedButton23", false},
      {"two collections", [&] { f.ListBox5->Items()->Add("Ete2026xx"); }, "SpeedButton23", true},
      {"no archive", [&] { f.CheckListBox1->Items()->Clear(); }, "SpeedButton24", false},
      {"an archive selected",
       [&] {
         f.CheckListBox1->Items()->Add("lot.zip");
         f.CheckListBox1->SetItemIndex(0);
       },
       "SpeedButton24", true},
      {"Collection checked", [&] { controle<TRadioButton>("RadioButton9")->SetChecked(true); }, "SpeedButton86",
       true},
      {"Expédition checked", [&] { controle<TRadioButton>("RadioButton8")->SetChecked(true); }, "SpeedButton86",
       false},
      {"nothing to send", [&] { f.CheckListBox2->Items()->Clear(); }, "SpeedButton87", false},
      {"a file to send", [&] { f.CheckListBox2->Items()->Add("robe.jpg"); }, "SpeedButton87", true},
      {"not connected", [&] {}, "SpeedButton76", false},
      {"not connected, all", [&] {}, "SpeedButton83", false},
  };
  // The rows share one window and build on each other, so their order matters: the first cuts
  // ListBox5 to one item and the second adds one to reach two.
  for (const auto& c : cas) {
    SCOPED_TRACE(c.cas);
    c.prepare();
    f.Timer6->OnTimer(nullptr);
    EXPECT_EQ(controle<TControl>(c.controle)->Enabled(), c.active);
  }
  // With the tab shown, a tick moves the bar from 5 to 6 and from 50 back to 0; with it hidden, 5
  // stays 5.
  const struct {
    bool onglet;
    int avant, apres;
  } barre[] = {{true, 5, 6}, {true, 50, 0}, {false, 5, 5}};
  for (const auto& b : barre) {
    f.TabSheet9->SetTabVisible(b.onglet);
    f.ProgressBar8->SetVisible(true);
    f.ProgressBar8->SetPosition(b.avant);
    f.Timer6->OnTimer(nullptr);
    EXPECT_EQ(f.ProgressBar8->Position(), b.apres) << b.onglet << " " << b.avant;
  }
}

}  // namespace
