// The sent-mail history's commands: recall into the mail page, the history
// panel, archive into the dated folder under Mails and restore from it.
#include <gtest/gtest.h>

#include <filesystem>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/vcl/DirectoryListBox.h"
#include "platform/vcl/FileListBox.h"
#include "platform/vcl/Vcl.h"
#include "platform/win32/TextSlot.h"
#include "shell/Globales.h"
#include "tests/support/FenetreTest.h"

using namespace ostrel;
namespace fs = std::filesystem;

namespace {

const char* const kReplace =
    "Une sauvegarde à cette date a déjà été effectuée,\n Voulez vous la remplacer par cette nouvelle sauvegarde ?";
const char* const kOverwrite =
    "La liste des mails existant va être écrasée par la\n liste des mails archivés de la date sélectionnée.\n"
    "Voulez vous poursuivre ce désarchivage ?";

class Historique : public ostrel_test::FenetreTest {
 protected:
  // Writes straight into the global history, where slot s of each array belongs to one message.
  // Attachments are left alone, and no control is refreshed, so a test must have the window refill
  // its lists afterwards.
  static void entree(int s, const std::string& nom, const std::string& date) {
    liste_historique.noms_envoi[s] = nom;
    liste_historique.dates_envoi[s] = date;
    liste_historique.destinataires_envoi[s] = nom + "@exemple.test";
    liste_historique.expediteurs_envoi[s] = "moi@exemple.test";
    liste_historique.objets_envoi[s] = "Collection " + nom;
    liste_historique.corps_envoi[s] = "Bonjour " + nom;
  }
  // Gives null when the name is unknown or the component is not a T, so both must match the form.
  template <class T>
  static T* c(TForm1& f, const char* nom) { return dynamic_cast<T*>(f.FindComponent(nom)); }
  // The date is spelled out, so a test using this path relies on the program taking 21 December
  // 2026 as today.
  fs::path du_jour() { return dossier / "Mails" / "Sauvegarde du [21-12-2026]"; }
};

TEST_F(Historique, RecallFillsTheMailPageFromTheChosenSlot) {
  TForm1& f = demarre();
  entree(1, "Un", "1/12/2026");
  entree(3, "Trois", "3/12/2026");  // slot 2 is a hole: positions are not slots
  // Attachment places may have gaps too: places 0, 2 and 5 are filled, and the page must list them
  // as items 0, 1 and 2.
  liste_historique.pieces_envoi[3][0] = "/photos/a.jpg";
  liste_historique.pieces_envoi[3][2] = "/photos/c.jpg";
  liste_historique.pieces_envoi[3][5] = "/photos/f.jpg";
  f.remplit_listes_historique();
  ASSERT_EQ(f.ComboBox13->Items()->Count(), 2);
  EXPECT_EQ(f.ComboBox13->Items()->Strings(1), "Trois [Expédié le 3/12/2026]");
  // Item 1 of the list has to lead to slot 3, since slot 2 is empty and takes no line.
  f.ComboBox13->SetItemIndex(1);
  f.ComboBox13Change(f.ComboBox13);
  EXPECT_EQ(f.Edit9->Text(), "Trois");
  EXPECT_EQ(f.Edit11->Text(), "3/12/2026");
  EXPECT_EQ(f.ComboBox8->Text(), "Trois@exemple.test");
  EXPECT_EQ(c<TEdit>(f, "Edit10")->Text(), "Collection Trois");
  ASSERT_EQ(f.CheckListBox2->Items()->Count(), 3);
  EXPECT_EQ(f.CheckListBox2->Items()->Strings(2), "/photos/f.jpg");
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(f.CheckListBox2->Checked(i));
  EXPECT_EQ(c<TLabel>(f, "Label119")->Caption(), "Pièce jointe : 3 fichier (s)");

  // The result is a found flag and not a position: this path is item 1 of the list, yet the search
  // answers 0.
  f.piece_recherchee = "/photos/c.jpg";
  EXPECT_EQ(f.cherche_piece_jointe(), 0);
  f.piece_recherchee = "/Photos/c.jpg";  // case counts
  EXPECT_NE(f.cherche_piece_jointe(), 0);
}

TEST_F(Historique, EachItemRecallsItsOwnEntryAfterARestart) {
  TForm1& f = demarre();
  entree(3, "Trois", "3/12/2026");
  entree(7, "Sept", "7/12/2026");
  f.Close();  // the close box stores the history
  TForm1& g = demarre();
  // No call fills the list here, so the second start itself must load the stored history and
  // rebuild the link from item to slot.
  ASSERT_EQ(g.ComboBox13->Items()->Count(), 2);
  g.ComboBox13->SetItemIndex(1);
  g.ComboBox13Change(g.ComboBox13);
  EXPECT_EQ(g.Edit9->Text(), "Sept");
  EXPECT_EQ(g.ComboBox8->Text(), "Sept@exemple.test");
}

// A field longer than its slot is cut by the store at a character boundary,
// wherever the slot's last byte falls inside an accented character; the text
// comes back as UTF-8 after a restart, and a second save keeps it.
TEST_F(Historique, AccentedTextsCutByTheSlotComeBackWholeAfterARestart) {
  const std::string debut = "ça va … d'été ";
  for (const std::string caractere : {"é", "€"}) {
    // dedans is how many bytes of the character still fit within the first 259, from none to the
    // whole character.
    for (std::size_t dedans = 0; dedans <= caractere.size(); ++dedans) {
      SCOPED_TRACE(caractere + " " + std::to_string(dedans));
      // Sizes are in bytes. For "€" (3 bytes) with dedans 2, the opening takes 19 bytes and 238
      // x's follow, so the character starts after byte 257 and byte 259 falls inside it. The cut
      // must then drop it whole and keep 257 bytes.
      const std::string texte =
          debut + std::string(259 - dedans - debut.size(), 'x') + caractere + " d'été";
      TForm1& f = demarre();
      // The history is global and earlier passes have stored entries, so slots and drop-down are
      // both emptied; otherwise the count of 1 after the restart would not hold.
      for (int s = 0; s < ListeHistorique::NombreEntrees; ++s) liste_historique.vide_entree(s);
      f.ComboBox13->Items()->Clear();
      f.Edit9->SetText(texte);
      f.ComboBox8->SetText("client@exemple.test");
      f.ComboBox11->SetText("moi@exemple.test");
      f.Memo4->SetText(texte);
      const int s = f.enregistre_envoi(" [", texte);
      ASSERT_GT(s, 0);
      // The expected body is read back through the memo's lines, because their joined text may end
      // with a line break that texte lacks. It is taken before the window closes.
      const std::string corps = f.Memo4->Lines()->Text();
      f.Close();
      for (int tour = 0; tour < 2; ++tour) {  // each restart saves the history again
        TForm1& g = demarre();
        ASSERT_EQ(g.ComboBox13->Items()->Count(), 1);
        g.ComboBox13->SetItemIndex(0);
        g.ComboBox13Change(g.ComboBox13);
        // The second round cuts a text that was already cut, and the result must stay the same.
        EXPECT_EQ(g.Edit9->Text(), win32::CutUtf8(texte, 259));
        EXPECT_EQ(g.Memo4->Text(), win32::CutUtf8(corps, 259));
        EXPECT_EQ(c<TEdit>(g, "Edit10")->Text(), win32::CutUtf8(texte, 259));
        // A check that does not depend on CutUtf8: the opening, with its accents and ellipsis,
        // must come back byte for byte at position 0.
        EXPECT_EQ(g.Edit9->Text().rfind(debut, 0), 0u);
        g.Close();
      }
    }
  }
}

TEST_F(Historique, ThePanelListsTheEntriesAndShowsTheFirst) {
  TForm1& f = demarre();
  f.SpeedButton2101Click(&f);
  EXPECT_EQ(c<TLabel>(f, "Label175")->Caption(), "0 Message (s) expédié (s)");
  EXPECT_FALSE(c<TSpeedButton>(f, "SpeedButton112")->Enabled());

  entree(2, "Deux", "2/12/2026");
  liste_historique.pieces_envoi[2][4] = "/photos/d.jpg";
  // The entry was added behind the window's back, so the panel is opened again to make it count
  // and show the entry.
  f.SpeedButton2101Click(&f);
  EXPECT_EQ(c<TLabel>(f, "Label175")->Caption(), "1 Message (s) expédié (s)");
  EXPECT_EQ(c<TLabel>(f, "Label180")->Caption(), "Deux");
  EXPECT_EQ(c<TLabel>(f, "Label179")->Caption(), "1 Pièce (s) jointe (s)");
  // Recall from the panel uses the entry on display, fills the mail page and hides the panel.
  f.SpeedButton112Click(&f);
  EXPECT_EQ(f.Edit9->Text(), "Deux");
  EXPECT_FALSE(c<TPanel>(f, "Panel19")->Visible());
}

TEST_F(Historique, ArchiveAndRestoreWorkOnTheDatedFolder) {
  TForm1& f = demarre();
  entree(1, "Un", "1/12/2026");
  entree(2, "Deux", "2/12/2026");
  const fs::path propre = dossier / "historique.inf";
  // An absent file is represented by an empty vector, here and in the last check, so the
  // comparison also covers a history that did not exist before.
  const auto avant = fs::exists(propre) ? lit(propre) : std::vector<std::uint8_t>{};
  f.SpeedButton2101Click(&f);
  f.SpeedButton133Click(&f);  // opens the area and makes today's folder
  ASSERT_TRUE(fs::is_directory(du_jour()));
  // No message is scripted for this first archive, since there is nothing to replace yet.
  f.SpeedButton1346Click(&f);
  ASSERT_TRUE(fs::exists(du_jour() / "historique.inf"));
  // A second archive on the same day asks before replacing.
  repondeur.ExpectMessage(kReplace, IDNO);
  f.SpeedButton1346Click(&f);

  // The history in memory is made different from the archived one, so that a restore that did
  // nothing would be noticed.
  for (int i = 0; i < 100; ++i) liste_historique.vide_entree(i);
  entree(5, "Autre", "5/12/2026");
  f.SpeedButton2101Click(&f);
  auto* fichiers = c<TFileListBox>(f, "FileListBox5");
  ASSERT_TRUE(fichiers->SetDirectory(du_jour().string()));
  fichiers->Update();
  ASSERT_GT(fichiers->Items()->Count(), 0);
  fichiers->SetItemIndex(0);
  // The answer is queued before the click because the question comes up while the handler runs.
  repondeur.ExpectMessage(kOverwrite, IDYES);
  f.SpeedButton1345Click(&f);
  ASSERT_EQ(f.ComboBox13->Items()->Count(), 2);
  EXPECT_EQ(f.ComboBox13->Items()->Strings(0), "Un [Expédié le 1/12/2026]");
  // Slot 5 was filled after the archive was made. Finding it empty shows that a restore replaces
  // the whole history and does not merge into it.
  EXPECT_EQ(liste_historique.noms_envoi[5], "");
  // The program folder's own history was neither written nor read.
  EXPECT_EQ(fs::exists(propre) ? lit(propre) : std::vector<std::uint8_t>{}, avant);
}

TEST_F(Historique, RestoreFromAFolderWithoutHistoryChangesNothing) {
  TForm1& f = demarre();
  entree(1, "Un", "1/12/2026");
  fs::create_directories(dossier / "Mails" / "vide");
  // The file gives the list an item to select, so the handler gets past the choice and has to
  // notice that the folder holds no history.
  std::FILE* autre = std::fopen((dossier / "Mails" / "vide" / "note.txt").c_str(), "w");
  std::fclose(autre);
  f.SpeedButton2101Click(&f);
  auto* fichiers = c<TFileListBox>(f, "FileListBox5");
  ASSERT_TRUE(fichiers->SetDirectory((dossier / "Mails" / "vide").string()));
  fichiers->Update();
  fichiers->SetItemIndex(0);
  // Only this message is scripted, without the overwrite question: the folder is checked before
  // the user is asked anything.
  repondeur.ExpectMessage("Ce dossier ne contient pas d'historique des mails :\n" +
                          (dossier / "Mails" / "vide").string());
  f.SpeedButton1345Click(&f);
  EXPECT_EQ(liste_historique.noms_envoi[1], "Un");
}

}  // namespace

// The destroy button of the archive area: the chosen file of the dated folder
// goes for good after a Yes; No keeps it.
TEST_F(Historique, TheDestroyButtonRemovesTheChosenArchiveAfterAYes) {
  TForm1& f = demarre();
  const fs::path date = dossier / "Mails" / "Sauvegarde du [1-12-2026]";
  fs::create_directories(date);
  for (const char* n : {"historique.inf", "note.txt"}) std::fclose(std::fopen((date / n).c_str(), "w"));
  auto* dossiers = c<TDirectoryListBox>(f, "DirectoryListBox5");
  auto* fichiers = c<TFileListBox>(f, "FileListBox5");
  // The folder is set through the directory list alone; the file list is expected to follow it
  // once updated.
  ASSERT_TRUE(dossiers->SetDirectory(date.string()));
  fichiers->Update();
  // Selects by name, so the test does not depend on the order of the list. An unknown name leaves
  // the selection as it was.
  auto choisit = [&](const std::string& nom) {
    for (int i = 0; i < fichiers->Count(); ++i)
      if (fichiers->Items()->Strings(i) == nom) fichiers->SetItemIndex(i);
  };
  auto* bouton = c<TSpeedButton>(f, "SpeedButton134");
  // The panel is not opened in this test, so the button is enabled by hand before Click is used.
  bouton->SetEnabled(true);
  choisit("historique.inf");
  const std::string question = "Etes vous sûre de vouloir Détruire cette Archive?\n";
  repondeur.ExpectMessage("Archive-> historique.inf", question, IDNO);
  bouton->Click();
  EXPECT_TRUE(fs::exists(date / "historique.inf"));
  repondeur.ExpectMessage("Archive-> historique.inf", question, IDYES);
  // Nothing is selected again after the No, so refusing must also leave the choice in place.
  bouton->Click();
  EXPECT_EQ(repondeur.Pending(), 0u);
  EXPECT_FALSE(fs::exists(date / "historique.inf"));
  EXPECT_TRUE(fs::exists(date / "note.txt"));
  // The handler itself must refresh the list after deleting, as the test does not call Update
  // again.
  ASSERT_EQ(fichiers->Count(), 1);
  EXPECT_EQ(fichiers->Items()->Strings(0), "note.txt");
  // Browsing into the dated folder and deleting there must not leave the process in another
  // current folder, which would shift relative paths.
  EXPECT_EQ(fs::current_path(), dossier);
}
