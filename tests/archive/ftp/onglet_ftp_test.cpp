// The FTP page of the main window against a loopback FTP server: connection,
// listing, server folders, transfers with the overwrite question, failures.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "platform/net/IdFTP.h"
#include "platform/vcl/DirectoryListBox.h"
#include "platform/vcl/FileListBox.h"
#include "platform/vcl/Timer.h"
#include "platform/vcl/Vcl.h"
#include "shell/Globales.h"
#include "workbooks/EtatClasseurs.h"
#include "family/Ressource.h"
#include "shell/TForm1.h"
#include "tests/support/FichiersTest.h"
#include "tests/support/FenetreTest.h"
#include "tests/support/ServeurFtp.h"
#include "tests/support/ServeurVsftpd.h"

namespace fs = std::filesystem;
using namespace ostrel;

namespace {

using ostrel_test::FichiersTest;

// Expected after a login with a wrong password. The break in the middle and the one at the end
// belong to the text given to ExpectMessage.
const char* const login_refuse =
    "Nom du serveur, Nom utilisateur ou Mot de passe incorrect,\nveuillez ressaisir ces informations pour vous "
    "connecter !\n";
const char* const champs_requis =
    "Veuillez renseigner les champs : \n-Serveur.\n-Utilisateur.\n-Mot de passe.\nafin de vous connecter à votre "
    "serveur FTP\n";
// The question asks about keeping, not replacing: Yes leaves the file as it is, No overwrites it
// and Cancel ends the whole run. The tests below depend on that sense of the buttons.
const char* const existe_serveur = "Un fichier du même nom est existant sur votre\nserveur, voulez vous le conserver ?";
const char* const existe_poste =
    "Un fichier du même nom est existant sur votre\nposte de travail, voulez vous le conserver ?";


// Fixture with two folders under racine: serveur, which the loopback servers serve, and poste,
// which the page shows as the workstation side. A test clicks buttons by component name, scripts
// on repondeur the answer to each box before the click that raises it, then checks the files on
// disk as well as the labels and lists.
class OngletFtp : public ostrel_test::FenetreTest {
 protected:
  void SetUp() override {
    FenetreTest::SetUp();
    serveur = racine / "serveur";
    poste = racine / "poste";
    fs::create_directories(serveur);
    fs::create_directories(poste);
  }

  // A template, so that ServeurFtp and ServeurVsftpd share the steps: both give entree(),
  // utilisateur() and mot_de_passe(). It fills the page in without connecting, which lets a test
  // change a field before it clicks SpeedButton77.
  template <class Serveur>
  TForm1& ouvre(const Serveur& s) {
    TForm1& f = demarre();
    f.ComboBox12->SetText(s.entree());
    f.UserIDEdit->SetText(s.utilisateur());
    f.PasswordEdit->SetText(s.mot_de_passe());
    // Both local lists are set: received files land in the folder of DirectoryListBox2, while
    // choisit_fichier looks in FileListBox2. Tests that send files write them in poste first, so
    // that this reading finds them.
    f.DirectoryListBox2->SetDirectory(poste.string());
    f.FileListBox2->SetDirectory(poste.string());
    return f;
  }
  static void clique(TForm1& f, const char* nom) { trouve<TSpeedButton>(&f, nom)->Click(); }
  static std::string legende(TForm1& f, const char* nom) { return trouve<TLabel>(&f, nom)->Caption(); }
  // Selects the listing line of `nom` alone; its index, -1 when absent.
  static int choisit_ligne(TForm1& f, const std::string& nom) {
    f.DirectoryListBox->ClearSelection();
    for (int i = 1; i < f.DirectoryListBox->Count(); ++i) {
      const std::string l = f.DirectoryListBox->Items()->Strings(i);
      // A listing line ends with the entry's name, so the tail is compared. The size test comes
      // first because the subtraction is unsigned and would wrap on a line shorter than the name.
      // The first match wins: "a.txt" would also match a line ending in "ba.txt", so names in one
      // test must not end alike.
      if (l.size() >= nom.size() && l.compare(l.size() - nom.size(), nom.size(), nom) == 0) {
        f.DirectoryListBox->SetItemIndex(i);
        f.DirectoryListBox->SetSelected(i, true);
        // The handler is called by hand so that the page reacts to the chosen line as it does to a
        // user's click.
        f.DirectoryListBoxClick(nullptr);
        return i;
      }
    }
    return -1;
  }
  // Unlike choisit_ligne, this compares the whole name and leaves earlier selections alone, so
  // calling it for several names builds a multiple selection. It calls no handler: a test that
  // needs the page to count the selection calls FileListBox2Change itself.
  static int choisit_fichier(TForm1& f, const std::string& nom) {
    for (int i = 0; i < f.FileListBox2->Count(); ++i)
      if (f.FileListBox2->Items()->Strings(i) == nom) {
        f.FileListBox2->SetItemIndex(i);
        f.FileListBox2->SetSelected(i, true);
        return i;
      }
    return -1;
  }
  // True when all five buttons are enabled. A single disabled one makes it false, so EXPECT_FALSE
  // on it shows that at least one is off, not that they all are.
  static bool commandes_actives(TForm1& f) {
    for (const char* n : {"SpeedButton72", "SpeedButton73", "SpeedButton78", "SpeedButton95", "SpeedButton110"})
      if (!trouve<TSpeedButton>(&f, n)->Enabled()) return false;
    return true;
  }

  // The page filled in for a loopback server over the server folder and
  // connected; false when the server did not start.
  bool connecte_au_serveur(ostrel_test::OptionsServeurFtp o = {}) {
    // The server must be up before the page is filled in, since the fields come from it. The
    // fixture holds it, so it lives on after this call and a progress handler can stop it during a
    // transfer.
    serveur_ftp = std::make_unique<ostrel_test::ServeurFtp>(serveur, o);
    if (!serveur_ftp->pret()) return false;
    fenetre_ftp = &ouvre(*serveur_ftp);
    clique(*fenetre_ftp, "SpeedButton77");
    // True means that the server started and the button was clicked, not that the login worked. A
    // test that cares checks Connected() itself.
    return true;
  }

  fs::path serveur, poste;
  std::unique_ptr<ostrel_test::ServeurFtp> serveur_ftp;
  // Set by connecte_au_serveur alone; it stays null in tests that go through ouvre or demarre
  // directly. The fixture does not delete it.
  TForm1* fenetre_ftp = nullptr;
};

}  // namespace

TEST_F(OngletFtp, ConnectsListsTheRootAndRemembersTheServer) {
  fs::create_directories(serveur / "Collection 2026");
  FichiersTest::ecrit_texte(serveur / "a.txt", "a");
  ASSERT_TRUE(connecte_au_serveur());
  TForm1& f = *fenetre_ftp;
  EXPECT_TRUE(f.IdFTP1->Connected());
  EXPECT_EQ(legende(f, "Label147"), "Server : Connected");
  EXPECT_EQ(trouve<TSpeedButton>(&f, "SpeedButton77")->Caption(), "DisConnect");
  // Line 0 is not an entry; both entries follow it.
  ASSERT_EQ(f.DirectoryListBox->Count(), 3);
  EXPECT_EQ(f.DirectoryListBox->ItemIndex(), 0);
  EXPECT_EQ(legende(f, "Label150"), "Dossier : 1  |  Fichier : 1");
  EXPECT_TRUE(commandes_actives(f));
  // The whole content is compared: the server as it was typed, with CRLF line ends, and neither
  // the user name nor the password.
  EXPECT_EQ(FichiersTest::lit_texte(dossier / "FtpHost.ini"), "[Server]\r\nFTPHOST=" + serveur_ftp->entree() + "\r\n");
  // Menu navigation, with the FTP page's tab alone.
  EXPECT_TRUE(trouve<TMenuItem>(&f, "Accsmenu1")->Checked());
  EXPECT_FALSE(trouve<TMenuItem>(&f, "Accsonglet1")->Checked());
  EXPECT_TRUE(f.TabSheet9->TabVisible());
  EXPECT_FALSE(f.TabSheet1->TabVisible());

  // "Connexion" again disconnects, with no message.
  clique(f, "SpeedButton77");
  EXPECT_FALSE(f.IdFTP1->Connected());
  EXPECT_EQ(f.DirectoryListBox->Count(), 0);
  EXPECT_EQ(legende(f, "Label147"), "Server: Disconnected");
  EXPECT_EQ(legende(f, "Label150"), "Dossier : 0  |  Fichier : 0");
  EXPECT_FALSE(commandes_actives(f));
}

TEST_F(OngletFtp, AnyValidHostIsTriedAndAnEmptyOneRefused) {
  ostrel_test::ServeurFtp s(serveur);
  ASSERT_TRUE(s.pret());
  TForm1& f = ouvre(s);
  f.ComboBox12->SetText("ftp://localhost:" + std::to_string(s.port()));
  clique(f, "SpeedButton77");
  EXPECT_TRUE(f.IdFTP1->Connected());
  // The same button connects and disconnects. Without this click the first pass of the loop would
  // end the session instead of trying the empty host.
  clique(f, "SpeedButton77");
  // An empty host, one with spaces and an accent, and one with nothing between two dots: all three
  // get the message about the fields to fill in, not the one about a failed login.
  for (const char* hote : {"", "pas un hôte", "a..b"}) {
    f.ComboBox12->SetText(hote);
    repondeur.ExpectMessage("Information de Ostrel", champs_requis, IDOK);
    clique(f, "SpeedButton77");
    EXPECT_FALSE(f.IdFTP1->Connected());
  }
  // Pending() counts the scripted answers not used yet, so zero means that each of the three boxes
  // came up.
  EXPECT_EQ(repondeur.Pending(), 0u);
}

TEST_F(OngletFtp, AWrongPasswordTellsTheUserOnceAndStaysDisconnected) {
  ostrel_test::ServeurFtp s(serveur);
  ASSERT_TRUE(s.pret());
  TForm1& f = ouvre(s);
  // Replaces the right password by a text that is easy to look for in the captions below.
  f.PasswordEdit->SetText("mauvais-mot");
  repondeur.ExpectMessage("Message de Ostrel", login_refuse, IDOK);
  clique(f, "SpeedButton77");
  EXPECT_EQ(repondeur.Pending(), 0u);
  EXPECT_FALSE(f.IdFTP1->Connected());
  EXPECT_EQ(legende(f, "Label147"), "Server: Disconnected");
  EXPECT_EQ(trouve<TSpeedButton>(&f, "SpeedButton77")->Caption(), "Connect");
  // The password shows in no text of the window nor of a box.
  for (int i = 0; i < f.ComponentCount(); ++i) {
    auto* c = dynamic_cast<TControl*>(f.Components(i));
    // Components that are not controls have no caption to read, and PasswordEdit is the one place
    // where the text belongs.
    if (c == nullptr || c == f.PasswordEdit) continue;
    EXPECT_EQ(c->Caption().find("mauvais-mot"), std::string::npos) << c->Name();
  }
  for (const auto& r : repondeur.Requests()) EXPECT_EQ(r.text.find("mauvais-mot"), std::string::npos);
}

TEST_F(OngletFtp, MakesRenamesAndDeletesServerFolders) {
  FichiersTest::ecrit_texte(serveur / "a.txt", "a");
  ASSERT_TRUE(connecte_au_serveur());
  TForm1& f = *fenetre_ftp;
  // Edit7 takes the name for both commands of Panel15: SpeedButton79 makes a folder with it,
  // SpeedButton96 renames the selected entry to it.
  auto* nom = trouve<TEdit>(&f, "Edit7");

  // Made with no line selected, and whatever line is selected.
  clique(f, "SpeedButton78");
  nom->SetText("Nouveau dossier");
  f.DirectoryListBox->SetItemIndex(-1);
  clique(f, "SpeedButton79");
  EXPECT_TRUE(fs::is_directory(serveur / "Nouveau dossier"));
  // The panel closes once the folder is made. The clicks that follow still reach SpeedButton79,
  // because clique finds it by name and calls Click() itself.
  EXPECT_FALSE(trouve<TPanel>(&f, "Panel15")->Visible());
  ASSERT_GE(choisit_ligne(f, "a.txt"), 1);
  nom->SetText("Deuxième");
  clique(f, "SpeedButton79");
  EXPECT_TRUE(fs::is_directory(serveur / "Deuxième"));
  EXPECT_EQ(legende(f, "Label150"), "Dossier : 2  |  Fichier : 1");

  // Refused names send nothing.
  repondeur.Expect({{DialogKind::MessageBox}, std::nullopt, std::nullopt, {IDOK}, nullptr});
  nom->SetText("");
  clique(f, "SpeedButton79");
  // Title and text are left open: what matters is that one box comes up and is answered OK.
  repondeur.Expect({{DialogKind::MessageBox}, std::nullopt, std::nullopt, {IDOK}, nullptr});
  nom->SetText("../dehors");
  clique(f, "SpeedButton79");
  // "../dehors" taken from the served folder would land next to it, directly in racine, so that is
  // where to look.
  EXPECT_FALSE(fs::exists(racine / "dehors"));
  // A name already there.
  repondeur.Expect({{DialogKind::MessageBox}, std::string("Message de Ostrel"), std::nullopt, {IDOK}, nullptr});
  nom->SetText("Deuxième");
  clique(f, "SpeedButton79");

  // Rename.
  ASSERT_GE(choisit_ligne(f, "Nouveau dossier"), 1);
  clique(f, "SpeedButton95");
  EXPECT_EQ(legende(f, "Label156").find("Nouveau dossier") != std::string::npos, true);
  // The accented names here and above also check that a name reaches the server's disk unchanged:
  // the folder is looked up under the same spelling.
  nom->SetText("Renommé");
  clique(f, "SpeedButton96");
  EXPECT_TRUE(fs::is_directory(serveur / "Renommé"));
  EXPECT_FALSE(fs::exists(serveur / "Nouveau dossier"));

  // Delete two entries at once.
  f.DirectoryListBox->ClearSelection();
  choisit_ligne(f, "Renommé");
  // choisit_ligne clears the selection on each call, so only a.txt is selected after this one. The
  // loop below adds "Renommé" again to make two.
  const int i = choisit_ligne(f, "a.txt");
  for (int k = 1; k < f.DirectoryListBox->Count(); ++k) {
    const std::string l = f.DirectoryListBox->Items()->Strings(k);
    if (l.find("Renommé") != std::string::npos) f.DirectoryListBox->SetSelected(k, true);
  }
  // SetSelected in the loop told the page nothing, so the current line is set and the click
  // handler called again, now with both lines selected.
  f.DirectoryListBox->SetItemIndex(i);
  f.DirectoryListBoxClick(nullptr);
  // With several entries the title gives their number, here 2. With one entry it gives the name,
  // as "Fichier-> plein" in the next test.
  repondeur.Expect({{DialogKind::MessageBox}, std::string("Nombre de fichier-> 2"), std::nullopt, {IDYES}, nullptr});
  clique(f, "SpeedButton72");
  EXPECT_EQ(repondeur.Pending(), 0u);
  EXPECT_FALSE(fs::exists(serveur / "Renommé"));
  EXPECT_FALSE(fs::exists(serveur / "a.txt"));
  EXPECT_TRUE(fs::exists(serveur / "Deuxième"));
  EXPECT_EQ(f.DirectoryListBox->ItemIndex(), 0);
}

TEST_F(OngletFtp, AFolderRefusalLeavesThePageUsable) {
  fs::create_directories(serveur / "plein");
  FichiersTest::ecrit_texte(serveur / "plein" / "x.txt", "x");
  ASSERT_TRUE(connecte_au_serveur());
  TForm1& f = *fenetre_ftp;
  ASSERT_GE(choisit_ligne(f, "plein"), 1);
  // pyftpdlib removes only empty folders: RMD is refused.
  repondeur.Expect({{DialogKind::MessageBox}, std::string("Fichier-> plein"), std::nullopt, {IDYES}, nullptr});
  // Two boxes are scripted in the order in which they come: the confirmation that names the
  // folder, answered Yes, then the error for the refused command.
  repondeur.Expect({{DialogKind::MessageBox}, std::string("Message de Ostrel"), std::nullopt, {IDOK}, nullptr});
  clique(f, "SpeedButton72");
  EXPECT_EQ(repondeur.Pending(), 0u);
  EXPECT_TRUE(f.IdFTP1->Connected());
  EXPECT_TRUE(commandes_actives(f));
  EXPECT_EQ(f.DirectoryListBox->Count(), 2);
  // The progress bar has to be hidden on the failure path too, not just after a deletion that
  // works.
  EXPECT_FALSE(trouve<TProgressBar>(&f, "ProgressBar8")->Visible());
}

TEST_F(OngletFtp, HostileNamesInAListingCannotBeChosen) {
  // A listing line with a name that would reach outside the folder cannot be
  // made by a real folder; the parser's table test covers those lines. Here:
  // a name with a backslash, which a Unix server allows.
  FichiersTest::ecrit_texte(serveur / "mal\\nom.txt", "x");
  FichiersTest::ecrit_texte(serveur / "bon.txt", "x");
  ASSERT_TRUE(connecte_au_serveur());
  TForm1& f = *fenetre_ftp;
  ASSERT_EQ(f.DirectoryListBox->Count(), 2);
  EXPECT_NE(f.DirectoryListBox->Items()->Strings(1).find("bon.txt"), std::string::npos);
  // ListBox9 holds bare names, without the rest of the listing line, so they can be compared
  // whole. The name left out of the list must be missing here as well.
  for (int i = 0; i < f.ListBox9->Count(); ++i) EXPECT_EQ(f.ListBox9->Items()->Strings(i), "bon.txt");
}

TEST_F(OngletFtp, UploadsAndDownloadsWithTheOverwriteQuestion) {
  FichiersTest::ecrit_texte(poste / "envoi.txt", "version 1");
  ASSERT_TRUE(connecte_au_serveur());
  TForm1& f = *fenetre_ftp;

  ASSERT_GE(choisit_fichier(f, "envoi.txt"), 0);
  clique(f, "SpeedButton76");
  EXPECT_EQ(FichiersTest::lit_texte(serveur / "envoi.txt"), "version 1");
  // No refresh is clicked here: finding the line shows that the page read the listing again after
  // the upload.
  EXPECT_GE(choisit_ligne(f, "envoi.txt"), 1);
  EXPECT_TRUE(commandes_actives(f));

  // Same name: Yes keeps the server's file, No replaces it.
  FichiersTest::ecrit_texte(poste / "envoi.txt", "version 2");
  // One row of the loops below: the button pressed, then the text the target file must hold after
  // it.
  struct Reponse {
    int bouton;
    const char* reste;  // what the file then holds
  };
  // The order counts. Yes comes first and leaves "version 1" in place, then No replaces it with
  // "version 2". The other way round, Yes would keep "version 2" and the row expecting "version 1"
  // would fail.
  for (const Reponse r : {Reponse{IDYES, "version 1"}, Reponse{IDNO, "version 2"}}) {
    choisit_fichier(f, "envoi.txt");
    repondeur.ExpectMessage("Fichier-> envoi.txt", existe_serveur, r.bouton);
    clique(f, "SpeedButton76");
    EXPECT_EQ(FichiersTest::lit_texte(serveur / "envoi.txt"), r.reste) << r.bouton;
  }

  // Download: the question for a file of the workstation.
  FichiersTest::ecrit_texte(serveur / "retour.txt", "du serveur");
  // retour.txt was written straight into the served folder, behind the page's back. The listing
  // must be read again before its line can be chosen.
  clique(f, "SpeedButton110");
  ASSERT_GE(choisit_ligne(f, "retour.txt"), 1);
  clique(f, "SpeedButton75");
  EXPECT_EQ(FichiersTest::lit_texte(poste / "retour.txt"), "du serveur");
  // A single "Recevoir" gives the commands back.
  EXPECT_TRUE(commandes_actives(f));
  EXPECT_TRUE(trouve<TSpeedButton>(&f, "SpeedButton75")->Enabled());
  // The local copy gets a text of its own. Were it left equal to the server's, both answers would
  // end with the same content and prove nothing.
  FichiersTest::ecrit_texte(poste / "retour.txt", "local");
  for (const Reponse r : {Reponse{IDYES, "local"}, Reponse{IDNO, "du serveur"}}) {
    choisit_ligne(f, "retour.txt");
    repondeur.ExpectMessage("Fichier-> retour.txt", existe_poste, r.bouton);
    clique(f, "SpeedButton75");
    EXPECT_EQ(FichiersTest::lit_texte(poste / "retour.txt"), r.reste) << r.bouton;
  }
  EXPECT_EQ(repondeur.Pending(), 0u);
}

TEST_F(OngletFtp, SendsAndReceivesAllSelectedFiles) {
  // Each file holds its own name, so a file sent under another one's name would show in the
  // comparison below.
  for (const char* n : {"un.jpg", "deux.jpg", "trois.jpg"}) FichiersTest::ecrit_texte(poste / n, n);
  ASSERT_TRUE(connecte_au_serveur());
  TForm1& f = *fenetre_ftp;
  for (const char* n : {"un.jpg", "deux.jpg", "trois.jpg"}) choisit_fichier(f, n);
  // choisit_fichier calls no handler, so this call makes the page count the selection into
  // selection_poste.
  f.FileListBox2Change(nullptr);
  EXPECT_EQ(selection_poste, 3);
  clique(f, "SpeedButton83");
  for (const char* n : {"un.jpg", "deux.jpg", "trois.jpg"}) EXPECT_EQ(FichiersTest::lit_texte(serveur / n), n);
  EXPECT_EQ(legende(f, "Label171"), "3");
  EXPECT_FALSE(trouve<TSpeedButton>(&f, "SpeedButton99")->Visible());
  ASSERT_EQ(f.DirectoryListBox->Count(), 4);

  fs::create_directories(racine / "ailleurs");
  // A new, empty folder as the target: poste already holds the three names, and receiving there
  // would raise the overwrite question, for which no answer is scripted.
  f.DirectoryListBox2->SetDirectory((racine / "ailleurs").string());
  f.DirectoryListBox->ClearSelection();
  for (int i = 1; i < f.DirectoryListBox->Count(); ++i) f.DirectoryListBox->SetSelected(i, true);
  f.DirectoryListBox->SetItemIndex(1);
  f.DirectoryListBoxClick(nullptr);
  clique(f, "SpeedButton84");
  for (const char* n : {"un.jpg", "deux.jpg", "trois.jpg"}) EXPECT_EQ(FichiersTest::lit_texte(racine / "ailleurs" / n), n);
  EXPECT_TRUE(commandes_actives(f));
}

TEST_F(OngletFtp, AServerDroppingMidDownloadKeepsTheOldFileAndTellsTheUser) {
  FichiersTest::ecrit_texte(serveur / "long.bin", std::string(4 * 1024 * 1024, 'z'));
  FichiersTest::ecrit_texte(poste / "long.bin", "ancien");
  ostrel_test::OptionsServeurFtp o;
  // The rate limit keeps the 4 MiB transfer going long enough for the handler below to stop the
  // server in the middle of it.
  o.debit_max = 256 * 1024;
  ASSERT_TRUE(connecte_au_serveur(o));
  TForm1& f = *fenetre_ftp;
  // Runs inside the click on SpeedButton75, while the file is coming in. The test on fait waits
  // for the first bytes, so that the break falls within the file and not before it.
  f.IdFTP1->OnWork = [&](std::int64_t fait, std::int64_t) {
    if (fait > 0) serveur_ftp->arrete();
  };
  ASSERT_GE(choisit_ligne(f, "long.bin"), 1);
  // No asks for the old file to be replaced, so the page really starts the download. "ancien" must
  // survive all the same, because the new content never arrives whole.
  repondeur.ExpectMessage("Fichier-> long.bin", existe_poste, IDNO);
  repondeur.Expect({{DialogKind::MessageBox}, std::string("Message de Ostrel"), std::nullopt, {IDOK}, nullptr});
  clique(f, "SpeedButton75");
  EXPECT_EQ(repondeur.Pending(), 0u);
  EXPECT_EQ(FichiersTest::lit_texte(poste / "long.bin"), "ancien");
  EXPECT_FALSE(f.IdFTP1->Connected());
  // The page has to notice by itself that the session is gone: label, list and progress bar go
  // back to the disconnected state without a click on SpeedButton77.
  EXPECT_EQ(legende(f, "Label147"), "Server: Disconnected");
  EXPECT_EQ(f.DirectoryListBox->Count(), 0);
  EXPECT_FALSE(trouve<TProgressBar>(&f, "ProgressBar8")->Visible());
  // The refresh (as from "Sauver") now does nothing.
  f.SpeedButton110Click(nullptr);
  EXPECT_EQ(f.DirectoryListBox->Count(), 0);
}

TEST_F(OngletFtp, TheExitButtonEndsTheSession) {
  ASSERT_TRUE(connecte_au_serveur());
  TForm1& f = *fenetre_ftp;
  ASSERT_TRUE(f.IdFTP1->Connected());
  // Called directly, with no button in between: this is the function that ends the session.
  f.ftp_quitte_session();
  EXPECT_FALSE(f.IdFTP1->Connected());
  EXPECT_EQ(f.DirectoryListBox->Count(), 0);
  // The caption keeps its lead text, with no folder behind it.
  EXPECT_EQ(trouve<TPanel>(&f, "Panel3")->Caption(), "Current directory is: ");
}

TEST_F(OngletFtp, StopEndsTheRunAfterTheFileUnderWayAndOnlyThatRun) {
  for (const char* n : {"a.bin", "b.bin", "c.bin"}) FichiersTest::ecrit_texte(poste / n, std::string(600 * 1024, 'x'));
  ASSERT_TRUE(connecte_au_serveur());
  TForm1& f = *fenetre_ftp;
  for (const char* n : {"a.bin", "b.bin", "c.bin"}) choisit_fichier(f, n);
  f.FileListBox2Change(nullptr);
  // Progress is reported more than once per file, and a single Yes is scripted. The flag lets the
  // first report alone press the stop button.
  bool demande = false;
  f.IdFTP1->OnWork = [&](std::int64_t, std::int64_t) {
    if (demande) return;
    // Set before the click: a report that arrives while the question is open then returns at once.
    demande = true;
    // While the first file goes: the stop button is there and asks.
    EXPECT_TRUE(trouve<TSpeedButton>(&f, "SpeedButton99")->Visible());
    clique(f, "SpeedButton99");
  };
  repondeur.Expect({{DialogKind::MessageBox}, std::nullopt,
                    std::string("Etes vous sûre de vouloir arreter ce téléchargement après\nla fin du "
                                "téléchargement du fichier en cours ?\n"),
                    {IDYES}, nullptr});
  // The stop comes from within this click. The request is granted during a.bin, which still goes
  // out whole, and the run ends before b.bin.
  clique(f, "SpeedButton83");
  EXPECT_EQ(repondeur.Pending(), 0u);
  EXPECT_TRUE(fs::exists(serveur / "a.bin"));
  // 600 × 1024 = 614,400 bytes, the full length: a send cut short would leave a smaller file.
  EXPECT_EQ(fs::file_size(serveur / "a.bin"), 600u * 1024u);
  EXPECT_FALSE(fs::exists(serveur / "b.bin"));
  EXPECT_FALSE(trouve<TSpeedButton>(&f, "SpeedButton99")->Visible());
  EXPECT_TRUE(commandes_actives(f));

  // The next run is not stopped. The state timer may have selected the first
  // row meanwhile, as it does for a user: only the two files are chosen.
  f.IdFTP1->OnWork = nullptr;
  for (int i = 0; i < f.FileListBox2->Count(); ++i) f.FileListBox2->SetSelected(i, false);
  for (const char* n : {"b.bin", "c.bin"}) choisit_fichier(f, n);
  // No overwrite question is scripted, because neither b.bin nor c.bin reached the server in the
  // first run.
  clique(f, "SpeedButton83");
  EXPECT_TRUE(fs::exists(serveur / "b.bin"));
  EXPECT_TRUE(fs::exists(serveur / "c.bin"));
}

TEST_F(OngletFtp, CancelInTheOverwriteQuestionEndsTheRun) {
  for (const char* n : {"a.txt", "b.txt"}) FichiersTest::ecrit_texte(poste / n, "nouveau");
  FichiersTest::ecrit_texte(serveur / "a.txt", "ancien");
  ASSERT_TRUE(connecte_au_serveur());
  TForm1& f = *fenetre_ftp;
  for (const char* n : {"a.txt", "b.txt"}) choisit_fichier(f, n);
  // a.txt is the one name present on both sides, so it alone raises the question. b.txt has no
  // counterpart and would go through without a box if the run went on after Cancel.
  repondeur.ExpectMessage("Fichier-> a.txt", existe_serveur, IDCANCEL);
  clique(f, "SpeedButton83");
  EXPECT_EQ(repondeur.Pending(), 0u);
  EXPECT_EQ(FichiersTest::lit_texte(serveur / "a.txt"), "ancien");
  EXPECT_FALSE(fs::exists(serveur / "b.txt"));
  EXPECT_TRUE(commandes_actives(f));
}

TEST_F(OngletFtp, OtherCommandsReturnAtOnceWhileATransferRuns) {
  fs::create_directories(serveur / "sous");
  FichiersTest::ecrit_texte(serveur / "long.bin", std::string(1024 * 1024, 'z'));
  ostrel_test::OptionsServeurFtp o;
  // Limits the rate so that the transfer is still under way when the handler tries the other
  // commands.
  o.debit_max = 1024 * 1024;
  ASSERT_TRUE(connecte_au_serveur(o));
  TForm1& f = *fenetre_ftp;
  bool essaye = false;
  f.IdFTP1->OnWork = [&](std::int64_t, std::int64_t) {
    if (essaye) return;
    essaye = true;
    // "Sauver"'s refresh, a folder change, a new connection: all return at once.
    f.SpeedButton110Click(nullptr);
    // The handlers are called directly and not through clique, so whether a button is enabled
    // plays no part: each handler must itself see that a transfer is running.
    f.SpeedButton73Click(nullptr);
    f.SpeedButton77Click(nullptr);
    f.DirectoryListBoxDblClick(nullptr);
    // On a connected page SpeedButton77 disconnects, so a session still up shows that its handler
    // did nothing.
    EXPECT_TRUE(f.IdFTP1->Connected());
  };
  ASSERT_GE(choisit_ligne(f, "long.bin"), 1);
  clique(f, "SpeedButton75");
  // Makes sure that the handler ran at all; without a progress report the test would pass with no
  // command tried.
  EXPECT_TRUE(essaye);
  EXPECT_EQ(fs::file_size(poste / "long.bin"), 1024u * 1024u);
  // Asked of the server itself: still the root, so no folder change got through during the
  // transfer.
  EXPECT_EQ(f.IdFTP1->RetrieveCurrentDir(), "/");
  EXPECT_TRUE(f.IdFTP1->Connected());
}

TEST_F(OngletFtp, TheServerFolderPanelMovesWithTheMouseAndAPlainClickClosesIt) {
  TForm1& f = demarre();
  auto* panneau = trouve<TPanel>(&f, "Panel15");
  clique(f, "SpeedButton78");
  ASSERT_TRUE(panneau->Visible());
  EXPECT_EQ(panneau->Left(), trouve<TPanel>(&f, "Panel13")->Width() - 334);
  const int gauche = panneau->Left(), haut = panneau->Top();
  // A drag from (10, 10) to (40, 25) in the panel's own coordinates moves it by 30 to the right
  // and 15 down, which the checks below expect.
  panneau->OnMouseDown(panneau, mbLeft, ssLeft, 10, 10);
  panneau->OnMouseMove(panneau, ssLeft, 40, 25);
  panneau->OnMouseUp(panneau, mbLeft, TShiftState{}, 40, 25);
  EXPECT_EQ(panneau->Left(), gauche + 30);
  EXPECT_EQ(panneau->Top(), haut + 15);
  EXPECT_TRUE(panneau->Visible());
  // Press and release at the same point, with no move between them: this closes the panel, whereas
  // the release that ended the drag left it open.
  panneau->OnMouseDown(panneau, mbLeft, ssLeft, 10, 10);
  panneau->OnMouseUp(panneau, mbLeft, TShiftState{}, 10, 10);
  EXPECT_FALSE(panneau->Visible());
}

TEST_F(OngletFtp, ALocalNameTheServerCannotTakeIsNotSent) {
  FichiersTest::ecrit_texte(poste / "mal\\nom.txt", "x");
  ASSERT_TRUE(connecte_au_serveur());
  TForm1& f = *fenetre_ftp;
  ASSERT_GE(choisit_fichier(f, "mal\\nom.txt"), 0);
  repondeur.Expect({{DialogKind::MessageBox}, std::string("Fichier-> mal\\nom.txt"), std::nullopt, {IDOK}, nullptr});
  clique(f, "SpeedButton76");
  EXPECT_EQ(repondeur.Pending(), 0u);
  // Nothing at all was sent, not even under an altered name.
  EXPECT_TRUE(fs::is_empty(serveur));
  EXPECT_TRUE(commandes_actives(f));
}

namespace {

// The error box of the page: its text, answered OK.
void attend_erreur(ScriptedResponder& r) {
  // Only the title is fixed. The text stays open, and a test reads it afterwards with
  // dernier_texte to check the part it cares about.
  r.Expect({{DialogKind::MessageBox}, std::string("Message de Ostrel"), std::nullopt, {IDOK}, nullptr});
}
// Text of the latest box, or an empty string when none has come up, so a failed expectation prints
// something instead of reading past an empty list.
std::string dernier_texte(const ScriptedResponder& r) {
  return r.Requests().empty() ? std::string() : r.Requests().back().text;
}
// With 0 as the start, rfind can match at the first character only, which makes this a "starts
// with" test.
bool commence_par(const std::string& texte, const std::string& debut) { return texte.rfind(debut, 0) == 0; }

// The same page against servers that speak TLS. The fixture makes a certificate and registers it
// as the default authority before a test opens the window.
class OngletFtpTls : public OngletFtp {
 protected:
  void SetUp() override {
    OngletFtp::SetUp();
    cert = ostrel_test::cree_certificat_test(racine);
    // A fatal failure in SetUp keeps gtest from running the test body, so no test goes on without
    // a usable certificate. TearDown still runs.
    ASSERT_TRUE(cert.valide);
    // The page's client is made with the window: trusted as a user's own CA file.
    net::TIdFTP::definit_autorites_par_defaut(cert.certificat.string());
  }
  void TearDown() override {
    // The setting is static and would outlive this test, so it is put back before the base fixture
    // is torn down.
    net::TIdFTP::definit_autorites_par_defaut("");
    OngletFtp::TearDown();
  }
  ostrel_test::CertificatTest cert;
};

}  // namespace

TEST_F(OngletFtpTls, ListsUploadsDownloadsAndDeletesOverTls) {
  fs::create_directories(serveur / "Collection 2026");
  FichiersTest::ecrit_texte(serveur / "robe.jpg", "robe");
  FichiersTest::ecrit_texte(poste / "envoi.jpg", std::string(300 * 1024, 'e'));
  // vsftpd and not ServeurFtp: listings and transfers need data connections over TLS, which
  // pyftpdlib's handler resets.
  ostrel_test::ServeurVsftpd s(serveur, cert);
  ASSERT_TRUE(s.pret());
  TForm1& f = ouvre(s);
  clique(f, "SpeedButton77");
  ASSERT_TRUE(f.IdFTP1->Connected());
  EXPECT_TRUE(f.IdFTP1->Chiffre());
  EXPECT_EQ(legende(f, "Label147"), "Server : Connected");
  EXPECT_GE(f.DirectoryListBox->Count(), 2);
  // The server's root is the system's: the page goes to the folder served.
  f.ftp_change_dossier(s.dossier());
  // Called after the folder change to bring Label150 up to date: "Collection 2026" is the folder,
  // robe.jpg the file. The upload below raises the files to 2, and the deletion brings them back
  // to 1.
  f.ftp_compte();
  EXPECT_EQ(legende(f, "Label150"), "Dossier : 1  |  Fichier : 1");

  ASSERT_GE(choisit_fichier(f, "envoi.jpg"), 0);
  clique(f, "SpeedButton76");
  EXPECT_EQ(FichiersTest::lit_texte(serveur / "envoi.jpg"), std::string(300 * 1024, 'e'));
  EXPECT_EQ(legende(f, "Label150"), "Dossier : 1  |  Fichier : 2");

  ASSERT_GE(choisit_ligne(f, "robe.jpg"), 1);
  clique(f, "SpeedButton75");
  EXPECT_EQ(FichiersTest::lit_texte(poste / "robe.jpg"), "robe");

  ASSERT_GE(choisit_ligne(f, "envoi.jpg"), 1);
  repondeur.Expect({{DialogKind::MessageBox}, std::string("Fichier-> envoi.jpg"), std::nullopt, {IDYES}, nullptr});
  clique(f, "SpeedButton72");
  EXPECT_FALSE(fs::exists(serveur / "envoi.jpg"));
  EXPECT_EQ(legende(f, "Label150"), "Dossier : 1  |  Fichier : 1");
  EXPECT_EQ(repondeur.Pending(), 0u);
  EXPECT_TRUE(commandes_actives(f));
}

TEST_F(OngletFtpTls, AnUntrustedCertificateIsSaidAsSuch) {
  fs::create_directories(racine / "autre");
  // Made in a subfolder, apart from the fixture's own certificate. The client was told to trust
  // cert alone, so a server that presents this one must be turned away.
  const auto autre = ostrel_test::cree_certificat_test(racine / "autre");
  ASSERT_TRUE(autre.valide);
  ostrel_test::ServeurVsftpd s(serveur, autre);
  ASSERT_TRUE(s.pret());
  TForm1& f = ouvre(s);
  attend_erreur(repondeur);
  clique(f, "SpeedButton77");
  EXPECT_EQ(repondeur.Pending(), 0u);
  const std::string texte = dernier_texte(repondeur);
  EXPECT_NE(texte.find("Le certificat du serveur n'est pas reconnu"), std::string::npos) << texte;
  // The user must not be sent to retype a password when the certificate is at fault.
  EXPECT_EQ(texte.find("Mot de passe incorrect"), std::string::npos);
  EXPECT_FALSE(f.IdFTP1->Connected());
  EXPECT_EQ(legende(f, "Label147"), "Server: Disconnected");
}

// A login that works and data connections that fail (pyftpdlib's TLS
// handler resets them): the page says so instead of a silent empty list.
TEST_F(OngletFtpTls, AFailedListingAfterTheLoginIsReported) {
  ostrel_test::OptionsServeurFtp o;
  // The option takes a pointer. cert is a member of the fixture, so it outlives the server
  // declared below.
  o.tls = &cert;
  ostrel_test::ServeurFtp s(serveur, o);
  ASSERT_TRUE(s.pret());
  TForm1& f = ouvre(s);
  attend_erreur(repondeur);
  clique(f, "SpeedButton77");
  EXPECT_EQ(repondeur.Pending(), 0u);
  // Only the start of the text is checked, since the detail behind it depends on how the
  // connection broke.
  EXPECT_TRUE(commence_par(dernier_texte(repondeur), "Erreur du serveur FTP :\n")) << dernier_texte(repondeur);
  EXPECT_EQ(dernier_texte(repondeur).find("Mot de passe incorrect"), std::string::npos);
}

TEST_F(OngletFtp, AServerWithoutTlsNamesTheFtpConsent) {
  ostrel_test::ServeurFtp s(serveur);
  ASSERT_TRUE(s.pret());
  TForm1& f = ouvre(s);
  f.ComboBox12->SetText("127.0.0.1:" + std::to_string(s.port()));
  attend_erreur(repondeur);
  clique(f, "SpeedButton77");
  EXPECT_EQ(repondeur.Pending(), 0u);
  // The message must quote the prefix with which the user accepts a connection without TLS.
  EXPECT_NE(dernier_texte(repondeur).find("\"ftp://\""), std::string::npos) << dernier_texte(repondeur);
  EXPECT_FALSE(f.IdFTP1->Connected());
}

TEST_F(OngletFtp, ANameLedByABlankIsKeptAndNamesWithALineBreakAreLeftOut) {
  FichiersTest::ecrit_texte(serveur / " blanc.txt", "blanc");
  FichiersTest::ecrit_texte(serveur / "cr\rx.txt", "x");
  FichiersTest::ecrit_texte(serveur / "lf\nx.txt", "x");
  FichiersTest::ecrit_texte(serveur / "bon.txt", "bon");
  ASSERT_TRUE(connecte_au_serveur());
  TForm1& f = *fenetre_ftp;
  EXPECT_EQ(f.DirectoryListBox->Count(), 3);
  EXPECT_EQ(legende(f, "Label150"), "Dossier : 0  |  Fichier : 2");
  EXPECT_EQ(f.ListBox9->Count(), 2);
  // The leading blank is part of the name. Were it trimmed on the way, the page would ask for
  // "blanc.txt", which the server does not have.
  ASSERT_GE(choisit_ligne(f, " blanc.txt"), 1);
  clique(f, "SpeedButton75");
  EXPECT_EQ(repondeur.Pending(), 0u);
  EXPECT_EQ(FichiersTest::lit_texte(poste / " blanc.txt"), "blanc");
}

TEST_F(OngletFtp, AServerWithoutSizeIsDownloadedFrom) {
  FichiersTest::ecrit_texte(serveur / "sans.txt", "sans taille");
  ostrel_test::OptionsServeurFtp o;
  o.refuse_size = true;
  ASSERT_TRUE(connecte_au_serveur(o));
  TForm1& f = *fenetre_ftp;
  ASSERT_GE(choisit_ligne(f, "sans.txt"), 1);
  clique(f, "SpeedButton75");
  EXPECT_EQ(FichiersTest::lit_texte(poste / "sans.txt"), "sans taille");
  // The double click asks SIZE first, then downloads.
  ASSERT_GE(choisit_ligne(f, "sans.txt"), 1);
  // The double click asks where to save. The answer lies outside poste, so the earlier download to
  // poste cannot pass for this one.
  repondeur.ExpectSaveFile((racine / "double.txt").string());
  f.DirectoryListBoxDblClick(nullptr);
  EXPECT_EQ(repondeur.Pending(), 0u);
  EXPECT_EQ(FichiersTest::lit_texte(racine / "double.txt"), "sans taille");
  EXPECT_TRUE(commandes_actives(f));
}

// On the real event loop: a server that never answers the listing. The
// window's timers tick while the call waits; the time-out ends it with its
// message; a close of the window ends it at once.
TEST_F(OngletFtp, TheWindowAnswersWhileACallWaitsAndTheTimeOutOrACloseEndsIt) {
  ostrel_test::OptionsServeurFtp o;
  o.liste_muette = true;
  ostrel_test::ServeurFtp s(serveur, o);
  ASSERT_TRUE(s.pret());
  TForm1& f = ouvre(s);
  // Checks the page's own limit before the next line shortens it to 2 seconds for this test.
  EXPECT_LE(f.IdFTP1->ReadTimeout, 30);
  f.IdFTP1->ReadTimeout = 2;
  TTimer minuteur(nullptr);
  int tics = 0;
  // Counts ticks while the click below is blocked. They can come in only if the waiting call keeps
  // the event loop turning.
  minuteur.OnTimer = [&](TObject*) { ++tics; };
  minuteur.SetInterval(50);
  minuteur.SetEnabled(true);
  attend_erreur(repondeur);
  auto debut = std::chrono::steady_clock::now();
  clique(f, "SpeedButton77");
  EXPECT_EQ(repondeur.Pending(), 0u);
  EXPECT_GE(std::chrono::steady_clock::now() - debut, std::chrono::seconds(2));
  // At one tick every 50 ms, a wait of 2 s has room for about 40. Asking for more than 10 leaves a
  // wide margin on a slow machine.
  EXPECT_GT(tics, 10);
  EXPECT_NE(dernier_texte(repondeur).find("Le serveur n'a pas répondu à temps"), std::string::npos)
      << dernier_texte(repondeur);
  EXPECT_FALSE(f.IdFTP1->Occupe());

  // A close while the call waits aborts it; the window stays until it has ended.
  f.IdFTP1->ReadTimeout = 30;
  // The login may still stand after the listing timed out. The next click has to open a
  // connection, so a session left open is ended first.
  if (f.IdFTP1->Connected()) clique(f, "SpeedButton77");
  bool occupe_a_la_fermeture = false;
  tics = 0;
  minuteur.OnTimer = [&](TObject*) {
    // True once, on the tenth tick, about 500 ms into the wait, so Close() is called a single
    // time. Occupe() is read just before it, to prove that the call was still waiting.
    if (++tics == 10) {
      occupe_a_la_fermeture = f.IdFTP1->Occupe();
      f.Close();
    }
  };
  attend_erreur(repondeur);
  debut = std::chrono::steady_clock::now();
  clique(f, "SpeedButton77");
  minuteur.SetEnabled(false);
  EXPECT_TRUE(occupe_a_la_fermeture);
  // Far below the 30 s limit set above, so it was the close and not the time-out that ended the
  // call.
  EXPECT_LT(std::chrono::steady_clock::now() - debut, std::chrono::seconds(10));
  EXPECT_EQ(repondeur.Pending(), 0u);
  EXPECT_NE(dernier_texte(repondeur).find("L'opération a été interrompue."), std::string::npos)
      << dernier_texte(repondeur);
  EXPECT_FALSE(f.IdFTP1->Occupe());
}

// The workstation pane's two small buttons: back to the source's root, and
// the folders read again.
TEST_F(OngletFtp, TheWorkstationButtonsGoToTheSourceRootAndReadTheFoldersAgain) {
  TForm1& f = demarre();
  for (const char* d : {"Images/2026", "Archives_E/2026", "Expeditions"}) fs::create_directories(dossier / d);
  struct Cas {
    const char* source;
    std::string attendu;
  };
  // Each radio button stands for a source with a root of its own. The folders made above put a
  // "2026" inside both roots, so that they exist and are not empty.
  for (const Cas& c : {Cas{"RadioButton9", (dossier / "Images").string()},
                       Cas{"RadioButton5", (dossier / "Archives_E").string()}}) {
    trouve<TRadioButton>(&f, c.source)->SetChecked(true);
    // Moves away from the root first, so that the button has something to do.
    f.DirectoryListBox2->SetDirectory(poste.string());
    clique(f, "SpeedButton86");
    EXPECT_EQ(f.DirectoryListBox2->Directory(), c.attendu) << c.source;
    EXPECT_EQ(f.FileListBox2->Directory(), c.attendu) << c.source;
  }
  trouve<TRadioButton>(&f, "RadioButton8")->SetChecked(true);
  f.DirectoryListBox2->SetDirectory(poste.string());
  clique(f, "SpeedButton86");
  // With RadioButton8 the folder shown stays where it was.
  EXPECT_EQ(f.DirectoryListBox2->Directory(), poste.string());

  const int avant = f.DirectoryListBox2->Count();
  fs::create_directories(poste / "nouveau");
  FichiersTest::ecrit_texte(poste / "nouveau.txt", "n");
  clique(f, "SpeedButton82");
  // One more line for the new folder alone. The new file belongs to the other list, which the loop
  // below searches.
  EXPECT_EQ(f.DirectoryListBox2->Count(), avant + 1);
  bool vu = false;
  for (int i = 0; i < f.FileListBox2->Count(); ++i) vu = vu || f.FileListBox2->Items()->Strings(i) == "nouveau.txt";
  EXPECT_TRUE(vu);
}
