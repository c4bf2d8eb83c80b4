// The main window's start in a real program folder, its close and exit commands,
// the sibling-program launch and the library hand-over.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/vcl/Vcl.h"
#include "platform/win32/Clock.h"
#include "platform/win32/Launch.h"
#include "platform/win32/Paths.h"
#include "shell/AppelLibrairie.h"
#include "shell/EtatFenetre.h"
#include "shell/Globales.h"
#include "shell/TForm1.h"
#include "tests/support/FenetreTest.h"

namespace fs = std::filesystem;
using namespace ostrel;

namespace {

// Starts and closes the main window in a temporary program folder and checks what passes between
// its controls, its globals and the store files. Starting reads the stores and closing writes
// them, so a test that prepares a store does so before the start, and one that checks saved values
// starts a second window. Dialogs are answered by expectations queued before the command that
// opens them. Launches go through a recorder, so the command line can be read back.
class FenetrePrincipale : public ostrel_test::FenetreTest {
 protected:
  // Returns the sizes as a map so that two moments can be compared with a single ==. The settings
  // store is added apart because it lies in the configuration folder, not beside the others.
  std::map<std::string, std::int64_t> tailles_des_stores() const {
    std::map<std::string, std::int64_t> t;
    for (const char* n : {"prog.inf", "clients.inf", "stat7.fig", "historique.inf", "collection.inf",
                          "donnees.inf"})
      t[n] = taille(dossier / n);
    t["initialise22.bin"] = taille(reglages());
    return t;
  }
  // Writes a settings store that is zero except for the language, held in its first four bytes.
  // The folder is created here because this runs before the window has started.
  void ecrit_langue(std::int32_t langue) {
    std::vector<std::uint8_t> r(20584, 0);
    std::memcpy(r.data(), &langue, 4);
    fs::create_directories(win32::ConfigFolder());
    ecrit(reglages(), r);
  }
  // Slot k starts at byte 260 * k, so slot 2 is at 520 and slot 10 at 2600. The zero filling ends
  // the text, so the line must be shorter than 260 bytes. Slot 10 always gets a known value, to
  // check later that a close preserves it.
  void ecrit_prog(int slot, const std::string& ligne) {
    std::vector<std::uint8_t> r(2872, 0);
    std::memcpy(r.data() + 260 * slot, ligne.data(), ligne.size());
    const std::string dixieme = "decompresse.exe";
    std::memcpy(r.data() + 2600, dixieme.data(), dixieme.size());
    ecrit(dossier / "prog.inf", r);
  }
};

TEST_F(FenetrePrincipale, FirstStartInAnEmptyFolderCreatesTheTreeAndTheStores) {
  TForm1& f = demarre();
  for (const char* d : {"Images", "Images/old", "Sauvegardes", "Mails", "Images/2026",
                        "Archives_E/2026", "Archives_R/2026"})
    EXPECT_TRUE(fs::is_directory(dossier / d)) << d;
  EXPECT_TRUE(fs::is_directory(win32::MapPath("C:\\poubelle")));
  const auto t = tailles_des_stores();
  // These three stores are only created empty at the start and get their contents at the close,
  // while the history, collection and settings stores have their full size at once.
  EXPECT_EQ(t.at("prog.inf"), 0);
  EXPECT_EQ(t.at("clients.inf"), 0);
  EXPECT_EQ(t.at("stat7.fig"), 0);
  EXPECT_EQ(t.at("historique.inf"), 17981608);
  EXPECT_EQ(t.at("collection.inf"), 56260);
  EXPECT_EQ(t.at("initialise22.bin"), 20584);
  // A size of -1 stands for an absent file: a start does not write the exchange record, a library
  // call does.
  EXPECT_EQ(t.at("donnees.inf"), -1);
  EXPECT_EQ(fs::current_path(), dossier);
  EXPECT_EQ(f.PageControl2->ActivePage(), f.TabSheet1);
  EXPECT_EQ(f.PageControl15->ActivePage(), f.TabSheet21);
  EXPECT_EQ(fenetre_prete, 1);
  EXPECT_EQ(f.ListBox2->Items()->Count(), 1);
  EXPECT_EQ(f.ListBox2->Items()->Strings(0), "Utilisateur");
  EXPECT_EQ(f.Edit11->Text(), "21/12/2026");
  // The numbers in the name are written without leading zeros, as the 9 and the 5 show.
  EXPECT_EQ(nom_zip_envoi, "_21_12_2026_9_5.zip");
  EXPECT_EQ(f.ComboBox11->Hint(), "0 expéditeur enregistré");
  EXPECT_FALSE(f.PageControl1->Visible());
}

TEST_F(FenetrePrincipale, CloseWritesTheSixStoresAndASecondRunChangesNoSize) {
  demarre();
  ferme();
  const auto apres_premiere = tailles_des_stores();
  EXPECT_EQ(apres_premiere.at("clients.inf"), 7636);
  EXPECT_EQ(apres_premiere.at("prog.inf"), 2872);
  EXPECT_EQ(apres_premiere.at("stat7.fig"), 180);
  EXPECT_EQ(apres_premiere.at("historique.inf"), 17981608);
  EXPECT_EQ(apres_premiere.at("collection.inf"), 56260);
  EXPECT_EQ(apres_premiere.at("initialise22.bin"), 20584);
  // The second start finds filled stores and must not cut them back to the empty ones of a first
  // start.
  demarre();
  EXPECT_EQ(tailles_des_stores(), apres_premiere);
  ferme();
  EXPECT_EQ(tailles_des_stores(), apres_premiere);
}

TEST_F(FenetrePrincipale, YearListsRunFrom2005ToTheCalendarYear) {
  for (int annee : {2026, 2027}) {
    regle_horloge(annee, 1, 2, 10, 0);
    TForm1& f = demarre();
    // Both end years count: 2026 gives 22 lines with the last at index 21, and 2027 gives 23 with
    // the last at 22.
    const int n = annee - 2005 + 1;
    EXPECT_EQ(f.ComboBox3->Items()->Count(), n);
    EXPECT_EQ(f.ComboBox7->Items()->Count(), n);
    EXPECT_EQ(f.ComboBox3->ItemIndex(), annee - 2005);
    EXPECT_EQ(f.ComboBox7->ItemIndex(), annee - 2005);
    EXPECT_EQ(f.ComboBox3->Items()->Strings(0), "2005");
    EXPECT_EQ(f.ComboBox3->Text(), std::to_string(annee));
    EXPECT_EQ(f.Label4->Caption(), std::to_string(annee));
    EXPECT_EQ(index_annee_en_cours, annee - 2005);
    EXPECT_EQ(annee_courante, std::to_string(annee));
    EXPECT_TRUE(fs::is_directory(dossier / "Images" / std::to_string(annee)));
  }
}

TEST_F(FenetrePrincipale, StartsInTheLanguageOfTheSettingsStore) {
  const std::pair<std::int32_t, const char*> cas[] = {
      {1, "Reader in progress-> VISIONNEUSE "},
      {2, "Lettore in corso-> VISIONNEUSE "},
      {7, " Lecteur en cours-> VISIONNEUSE "}};  // an unknown language reads as French
  for (const auto& [langue, legende] : cas) {
    // The language is read during the start, so the store has to be rewritten before each one.
    ecrit_langue(langue);
    TForm1& f = demarre();
    EXPECT_EQ(f.GroupBox1->Caption(), legende) << langue;
    EXPECT_EQ(langue_interface, langue == 7 ? 0 : langue);
  }
}

TEST_F(FenetrePrincipale, ExitButtonsCommitTheTypedRecipientAndServerTheCloseBoxDoesNot) {
  TForm1& f = demarre();
  f.ComboBox8->SetText("atelier@example.org");
  f.Edit9->SetText("Atelier Nord");
  f.ComboBox12->SetText("ftp.example.org");
  f.UserIDEdit->SetText("marie");
  // Closing this way saves the stores but not the text still standing in the edit fields, so the
  // next start lists neither the recipient nor the server.
  f.Close();  // the close box
  TForm1& g = demarre();
  EXPECT_EQ(g.ComboBox8->Items()->Count(), 0);
  EXPECT_EQ(g.ComboBox12->Items()->Count(), 0);

  g.ComboBox8->SetText("atelier@example.org");
  g.Edit9->SetText("Atelier Nord");
  g.ComboBox12->SetText("ftp.example.org");
  g.UserIDEdit->SetText("marie");
  g.SpeedButton111Click(g.SpeedButton30);
  TForm1& h = demarre();
  ASSERT_EQ(h.ComboBox8->Items()->Count(), 1);
  EXPECT_EQ(h.ComboBox8->Items()->Strings(0), "atelier@example.org");
  EXPECT_EQ(societes_destinataires[1], "Atelier Nord");
  ASSERT_EQ(h.ComboBox12->Items()->Count(), 1);
  h.ComboBox12->SetItemIndex(0);
  // The handler is called by hand after the index is set; it brings back the user name saved with
  // the server.
  h.ComboBox12Select(h.ComboBox12);
  EXPECT_EQ(h.UserIDEdit->Text(), "marie");
}

TEST_F(FenetrePrincipale, RecipientsTakeTheFirstFreeSlotAndStopAt99) {
  TForm1& f = demarre();
  // Slots 1 to 99 are filled one by one. The hundredth address finds no free slot and leaves the
  // count at 99.
  for (int k = 1; k < 100; ++k) {
    f.ComboBox8->SetText("r" + std::to_string(k) + "@example.org");
    f.SpeedButton40Click(&f);
  }
  EXPECT_EQ(f.ComboBox8->Items()->Count(), 99);
  f.ComboBox8->SetText("centieme@example.org");
  f.SpeedButton40Click(&f);
  EXPECT_EQ(f.ComboBox8->Items()->Count(), 99);
  // Frees a slot in the middle. The next address must go into slot 5 and not after the last one.
  adresses_destinataires[5].clear();
  f.remplit_liste_destinataires();  // the list shows the hole: 98 recipients
  f.ComboBox8->SetText("nouveau@example.org");
  f.SpeedButton40Click(&f);
  EXPECT_EQ(adresses_destinataires[5], "nouveau@example.org");
  // An address without an @ is refused and never reaches the list.
  f.ComboBox8->SetText("sans-arobase");
  f.SpeedButton40Click(&f);
  EXPECT_EQ(f.ComboBox8->Items()->IndexOf("sans-arobase"), -1);
}

TEST_F(FenetrePrincipale, ClearingTheFtpHistoryEmptiesSlots1To15AfterYes) {
  TForm1& f = demarre();
  for (int k = 1; k <= 15; ++k) serveurs_ftp[k] = "h" + std::to_string(k);
  // Slot 0 holds the current server, not history, and must survive the clearing.
  serveurs_ftp[0] = "en cours";
  repondeur.ExpectMessage("Voulez vous supprimer l'historique des serveur FTP ?", IDNO);
  f.SupprimerlhistoriquedesserveursFTP1Click(&f);
  EXPECT_EQ(serveurs_ftp[3], "h3");
  repondeur.ExpectMessage("Voulez vous supprimer l'historique des serveur FTP ?", IDYES);
  f.SupprimerlhistoriquedesserveursFTP1Click(&f);
  for (int k = 1; k <= 15; ++k) EXPECT_TRUE(serveurs_ftp[k].empty()) << k;
  EXPECT_EQ(serveurs_ftp[0], "en cours");
  // With this flag set the handler clears at once, so no answer is queued here.
  nettoyage_demande[1] = 1;  // asked in the settings window: no question
  serveurs_ftp[2] = "h2";
  f.SupprimerlhistoriquedesserveursFTP1Click(&f);
  EXPECT_TRUE(serveurs_ftp[2].empty());
}

TEST_F(FenetrePrincipale, LaunchingASiblingProgram) {
  // The double quotes keep the name with its space together as one argument, and the apostrophe
  // inside them is an ordinary character: the line splits into three arguments.
  const std::string ligne = "/bin/true \"Tissus d'hiver\" -v";
  // Slot 2 is the one this menu command launches. It has to be in the file before the start, which
  // loads it.
  ecrit_prog(2, ligne);
  TForm1& f = demarre();
  f.Show();

  // No: the program starts and the window stays.
  repondeur.ExpectMessage(
      "Pour économiser les ressources système de ce poste,\nle programme appelant doit être "
      "fermé pour libérer\nses ressources, voulez vous quitter ce programme\npour accéder au "
      "suivant ?",
      IDNO);
  f.CrationdeTissu1Click(f.CrationdeTissu1);
  ASSERT_EQ(lanceur.calls.size(), 1u);
  EXPECT_EQ(lanceur.calls[0].argv, (std::vector<std::string>{"/bin/true", "Tissus d'hiver", "-v"}));
  EXPECT_EQ(programmes_appeles[0], ligne);
  EXPECT_TRUE(f.Visible());

  // Yes, but the program cannot start: the user is told and the window stays.
  lanceur.failStarts = true;
  // Two dialogs follow one another, the question and then the failure message, so the two
  // expectations are queued in that order.
  repondeur.Expect({{DialogKind::MessageBox}, std::nullopt, std::nullopt, DialogAnswer{IDYES}, nullptr});
  repondeur.ExpectMessage("Le programme n'a pas pu être démarré :\nvérifiez sa ligne de commande "
                          "dans prog.inf.\n",
                          IDOK);
  f.CrationdeTissu1Click(f.CrationdeTissu1);
  EXPECT_TRUE(f.Visible());
  // A size of 0 proves that no close took place, since closing would have written 7636 bytes.
  EXPECT_EQ(taille(dossier / "clients.inf"), 0);

  // Yes and started: the window closes and the stores are written.
  lanceur.failStarts = false;
  repondeur.Expect({{DialogKind::MessageBox}, std::nullopt, std::nullopt, DialogAnswer{IDYES}, nullptr});
  f.CrationdeTissu1Click(f.CrationdeTissu1);
  EXPECT_FALSE(f.Visible());
  EXPECT_EQ(taille(dossier / "clients.inf"), 7636);
  const auto prog = lit(dossier / "prog.inf");
  ASSERT_EQ(prog.size(), 2872u);
  // The line just launched is saved in slot 9, while slot 2, where it came from, is unchanged.
  EXPECT_EQ(texte_a(prog, 260 * 9), ligne);
  EXPECT_EQ(texte_a(prog, 260 * 10), "decompresse.exe");  // the last slot keeps its value
  EXPECT_EQ(texte_a(prog, 260 * 2), ligne);
}

TEST_F(FenetrePrincipale, LibraryCallWritesTheExchangeRecordAndComesBack) {
  demarre();
  donnees_echange.set_langue(2);
  std::vector<std::uint8_t> vu;
  // The callback stands in for the library. Reading the record inside it shows that the file is
  // complete before the library gets control.
  appel_librairie(mode_export_dessin, "/tmp/dessin_12.bmp", [&](int) {
    vu = lit(dossier / "donnees.inf");
    // Moves the process out of the program folder, so the last check passes only if the call
    // itself restores the folder.
    ASSERT_EQ(::chdir("/"), 0);  // a library may leave the folder elsewhere
  });
  // The record has the language at byte 0, the mode at byte 4 and the file path at byte 20.
  ASSERT_EQ(vu.size(), 544u);
  std::int32_t mode = 0, langue = 0;
  std::memcpy(&mode, vu.data() + 4, 4);
  std::memcpy(&langue, vu.data(), 4);
  EXPECT_EQ(mode, 4);
  EXPECT_EQ(langue, 2);
  EXPECT_EQ(texte_a(vu, 20), "/tmp/dessin_12.bmp");
  EXPECT_EQ(fs::current_path(), dossier);
}

TEST_F(FenetrePrincipale, RecallWindowPlaceAndTabPositionComeBackAfterRestart) {
  TForm1& f = demarre();
  f.PageControl1->SetLeft(300);
  f.PageControl1->SetTop(120);
  f.PageControl1->SetVisible(true);
  f.Positiononglet1Click(&f);  // bottom (designed) -> code 1, top
  EXPECT_EQ(f.code_position_onglets(), 1);
  // The place, the visibility and the tab position reach the next window only through what this
  // close writes.
  ferme();
  TForm1& g = demarre();
  EXPECT_TRUE(g.PageControl1->Visible());
  EXPECT_EQ(g.PageControl1->Left(), 300);
  EXPECT_EQ(g.PageControl1->Top(), 120);
  EXPECT_EQ(g.code_position_onglets(), 1);
}

TEST_F(FenetrePrincipale, MenuModeLeavesOnlyTheOpenedPageTab) {
  TForm1& f = demarre();
  f.Accsmenu1Click(&f);
  f.Accsloutildexpdition1Click(&f);
  EXPECT_EQ(f.PageControl2->ActivePage(), f.TabSheet2);
  EXPECT_TRUE(f.TabSheet2->TabVisible());
  for (TTabSheet* s : {f.TabSheet1, f.TabSheet5, f.TabSheet9}) EXPECT_FALSE(s->TabVisible());
  EXPECT_TRUE(f.Accsloutildexpdition1->Checked());
  EXPECT_FALSE(f.Accsauxcollections1->Checked());
  // Going back to tab mode shows the four tabs again without leaving the page that was open.
  f.Accsonglet1Click(&f);
  for (TTabSheet* s : {f.TabSheet1, f.TabSheet2, f.TabSheet5, f.TabSheet9}) EXPECT_TRUE(s->TabVisible());
  EXPECT_EQ(f.PageControl2->ActivePage(), f.TabSheet2);
}

}  // namespace

namespace {

TEST_F(FenetrePrincipale, CtrlZRestoresBeforeItUndoes) {
  TForm1& f = demarre();
  image_modifiee = 1;
  f.SpeedButton18->SetEnabled(true);
  f.SpeedButton114->SetEnabled(false);
  WORD z = 'Z';
  f.FormKeyDown(&f, z, ssCtrl);  // undo
  EXPECT_TRUE(f.SpeedButton114->Enabled());
  EXPECT_FALSE(f.SpeedButton18->Enabled());
  // The undo has just enabled the restore button; enabling this one again makes both possible, and
  // the restore must win. The extra Shift does not stop the shortcut.
  f.SpeedButton18->SetEnabled(true);
  f.FormKeyDown(&f, z, ssCtrl | ssShift);  // both enabled: restore
  EXPECT_FALSE(f.SpeedButton114->Enabled());
  EXPECT_TRUE(f.SpeedButton18->Enabled());
  f.SpeedButton18->SetEnabled(false);
  f.FormKeyDown(&f, z, ssCtrl);  // neither: nothing
  EXPECT_FALSE(f.SpeedButton114->Enabled());
  EXPECT_FALSE(f.SpeedButton18->Enabled());
  f.FormKeyDown(&f, z, 0);  // Z alone is no shortcut
  EXPECT_FALSE(f.SpeedButton114->Enabled());
}

}  // namespace
