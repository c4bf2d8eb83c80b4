// The second build's per-mail archive: one sent mail to one file of the day's
// folder under Mails, and back into the history.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "editions/ostrel21/ArchiveMail.h"
#include "family/Ressource.h"
#include "platform/vcl/FileListBox.h"
#include "platform/vcl/Vcl.h"
#include "tests/editions/Ostrel21Test.h"

namespace fs = std::filesystem;
using namespace ostrel;

namespace {

// Fixture that fills the global send history directly, then works the archive panel through its
// buttons, so that the tests can compare the history in memory, the lists and the files on disk.
class ArchiveMailOstrel21 : public ostrel_test::Ostrel21Test {
 protected:
  void SetUp() override {
    // The base prepares its part first; the window is started on top of it.
    Ostrel21Test::SetUp();
    demarre21();
  }
  // Fills entry e across the parallel arrays of the history. The tests use entries from 1 up, so
  // entry 1 is the first item of the list.
  static void remplit(int e, const std::string& nom, const std::string& objet) {
    liste_historique.dates_envoi[e] = "21/12/2026";
    liste_historique.destinataires_envoi[e] = nom + "@exemple.fr";
    liste_historique.expediteurs_envoi[e] = "atelier@exemple.fr";
    liste_historique.noms_envoi[e] = nom;
    liste_historique.corps_envoi[e] = "Bonjour " + nom;
    liste_historique.objets_envoi[e] = objet;
    // Only the third attachment slot is filled, so a reader that uses the wrong slot or stride
    // finds no path.
    liste_historique.pieces_envoi[e][2] = "/images/" + nom + ".jpg";
  }
  void clique(const char* bouton) { trouve_si<TSpeedButton>(fenetre.get(), bouton)->OnClick(nullptr); }
  TListBox* liste() { return trouve_si<TListBox>(fenetre.get(), "ListBox11"); }
  TFileListBox* fichiers() { return trouve_si<TFileListBox>(fenetre.get(), "FileListBox5"); }
  // The history as the last close left it, in both lists.
  void redemarre() {
    ferme();
    demarre21();
  }
  // The panel opened with its archive half, as the user opens it.
  void ouvre_panneau() {
    // The order matters: the first button opens the panel and the second its archive half.
    clique("SpeedButton2101");
    clique("SpeedButton133");
  }
  void archive_item(int k) {
    liste()->SetItemIndex(k);
    clique("SpeedButton1346");
  }
  void restaure(const std::string& nom) {
    // The file is selected by name because its position depends on what else the folder holds.
    fichiers()->SetItemIndex(fichiers()->Items()->IndexOf(nom));
    clique("SpeedButton1345");
  }
  // The same day as in remplit, with hyphens, because a slash would split the name into folders.
  fs::path du_jour() const { return dossier / "Mails" / "Sauvegarde du [21-12-2026]"; }
};

TEST_F(ArchiveMailOstrel21, TwoMailsOfOneSubjectGoToTwoFilesAndBothItemsReadArchived) {
  remplit(1, "Anne", "Robes");
  remplit(2, "Paul", "Robes");
  // Differs from the two mails filled in, so the 7 found in each file can only be this counter.
  liste_historique.nombre_envois = 7;
  redemarre();
  ouvre_panneau();
  ASSERT_EQ(liste()->Items()->Count(), 2);
  EXPECT_EQ(liste()->Items()->Strings(0), "Anne [21/12/2026]");
  archive_item(0);
  // Index 1 is still Paul: an archived item is renamed in place and not removed, so the later ones
  // do not move.
  archive_item(1);

  for (const auto& [nom, client] : {std::pair{"Robes (0)", "Anne"}, std::pair{"Robes (1)", "Paul"}}) {
    const auto o = lit(du_jour() / nom);
    // 69168 is 8 bytes of head, six texts of 260 (1560) and 67600 bytes of attachment slots, also
    // 260 each. The texts therefore start at 8, 268, 528 and so on, and the slots at 1568.
    ASSERT_EQ(o.size(), 69168u) << nom;
    std::int32_t compte = 0;
    std::memcpy(&compte, o.data(), 4);
    EXPECT_EQ(compte, 7);
    EXPECT_EQ(texte_a(o, 8), "21/12/2026");
    EXPECT_EQ(texte_a(o, 268), std::string(client) + "@exemple.fr");
    EXPECT_EQ(texte_a(o, 528), "atelier@exemple.fr");
    EXPECT_EQ(texte_a(o, 788), client);
    EXPECT_EQ(texte_a(o, 1048), std::string("Bonjour ") + client);
    EXPECT_EQ(texte_a(o, 1308), "Robes");
    // Slot 2 lies at 1568 + 520 = 2088.
    EXPECT_EQ(texte_a(o, 1568 + 2 * 260), std::string("/images/") + client + ".jpg");
  }
  for (TStrings* items : {liste()->Items(), fenetre->ComboBox13->Items()}) {
    EXPECT_EQ(items->Strings(0), "Archivé");
    EXPECT_EQ(items->Strings(1), "Archivé");
  }
  EXPECT_TRUE(liste_historique.noms_envoi[1].empty());
  EXPECT_TRUE(liste_historique.destinataires_envoi[2].empty());
  EXPECT_EQ(trouve_si<TLabel>(fenetre.get(), "Label180")->Caption(), "...");
  EXPECT_EQ(trouve_si<TLabel>(fenetre.get(), "Label179")->Caption(), "Fichiers rattachés");

  // An "Archivé" item stands for no mail: nothing is shown, recalled or archived again.
  liste()->SetItemIndex(0);
  fenetre->ListBox11Click(nullptr);
  EXPECT_FALSE(trouve_si<TSpeedButton>(fenetre.get(), "SpeedButton112")->Enabled());
  clique("SpeedButton1346");
  // Still two files, so the click on an archived item wrote nothing.
  EXPECT_EQ(std::distance(fs::directory_iterator(du_jour()), fs::directory_iterator()), 2);
}

TEST_F(ArchiveMailOstrel21, ASubjectWithSeparatorsAndDotsStaysOneFileOfTheDatedFolder) {
  const struct {
    // Separators become "_" and so does a leading dot: "../../historique.inf" turns into
    // ".._.._historique.inf", then "_._.._historique.inf". The number in brackets is the count of
    // files already in the folder.
    std::string objet, nom;
  } cas[] = {
      {"../../historique.inf", "_._.._historique.inf (0)"},
      {"..", "_. (1)"},
      {"Été/" + std::string(60, 'x'), "Été_" + std::string(39, 'x') + " (2)"},
  };
  for (std::size_t k = 0; k < std::size(cas); ++k) remplit(static_cast<int>(k) + 1, "Anne", cas[k].objet);
  ouvre_panneau();
  for (std::size_t k = 0; k < std::size(cas); ++k) archive_item(static_cast<int>(k));
  for (const auto& c : cas) {
    EXPECT_EQ(taille(du_jour() / c.nom), 69168) << c.nom;
    // The size is in bytes: with É and é at two each, "Été_" takes 6, the 39 x bring it to 45, and
    // " (2)" makes 49.
    EXPECT_LE(c.nom.size(), 49u);
  }
  EXPECT_EQ(std::distance(fs::directory_iterator(du_jour()), fs::directory_iterator()), 3);
  // The first subject points two folders up, where the history itself lies; its size must not have
  // changed.
  EXPECT_EQ(taille(dossier / "historique.inf"), 6916008);
}

TEST_F(ArchiveMailOstrel21, ARestoreLandsInTheFirstFreeEntryIsStoredBeforeTheFileGoesAndOverwritesNothing) {
  remplit(1, "Anne", "Robes");
  remplit(2, "Paul", "Robes");
  remplit(3, "Lise", "Robes");
  ouvre_panneau();
  archive_item(0);
  archive_item(1);
  archive_item(2);
  fs::remove(du_jour() / "Robes (0)");  // the count of files repeats now
  // The file was removed behind the list's back, so the list is read again before a name is looked
  // up in it.
  fichiers()->Update();
  remplit(1, "Marc", "Vestes");  // entry 1 taken again, 2 is the first free one

  restaure("Robes (1)");
  EXPECT_FALSE(fs::exists(du_jour() / "Robes (1)"));
  // Paul lands in entry 2 because Marc holds entry 1.
  EXPECT_EQ(liste_historique.noms_envoi[2], "Paul");
  EXPECT_EQ(liste_historique.pieces_envoi[2][2], "/images/Paul.jpg");
  EXPECT_EQ(fenetre->ComboBox13->Items()->Strings(fenetre->ComboBox13->Items()->Count() - 1), "Robes (1)");
  // The history on disk holds the mail already.
  const auto h = lit(dossier / "historique.inf");
  // 8 + 100 entries of 69160 bytes. The size is asserted first, as the offsets below read far into
  // the buffer.
  ASSERT_EQ(h.size(), 6916008u);
  // On disk each field is an array of 100 entries. The names are the fourth, at 8 + 3 × 26000 =
  // 78008, and entry 2 starts 520 bytes further.
  EXPECT_EQ(texte_a(h, 78008 + 2 * 260), "Paul");
  // The attachments follow the six text arrays, at 8 + 6 × 26000 = 156008, with 67600 bytes for
  // each entry.
  EXPECT_EQ(texte_a(h, 156008 + 2 * 67600 + 2 * 260), "/images/Paul.jpg");

  // One file is left ("Robes (2)"): the next archive of the subject takes a free name.
  const auto avant = lit(du_jour() / "Robes (2)");
  clique("SpeedButton2101");
  liste()->SetItemIndex(liste()->Items()->IndexOf("Paul [21/12/2026]"));
  clique("SpeedButton1346");
  EXPECT_EQ(lit(du_jour() / "Robes (2)"), avant);
  // One file in the folder gives the number 1, and that name is free since the restore removed its
  // file.
  EXPECT_EQ(taille(du_jour() / "Robes (1)"), 69168);
}

TEST_F(ArchiveMailOstrel21, AnythingButAnArchiveOrARestoreIntoAFullHistoryIsRefusedAndTheFileKept) {
  // Each row breaks a single condition: the size, the folder, or the room left in the history.
  const struct {
    const char* cas;
    std::string dossier_liste;
    std::size_t taille;
    bool plein;
    std::string message;
  } cas[] = {
      {"100 octets", "Mails/Sauvegarde du [21-12-2026]", 100, false,
       "Ce fichier n'est pas une archive de mail (69168 octets dans un dossier daté de Mails) : il n'a été ni "
       "lu ni supprimé.\n"},
      {"hors de Mails", "Images", 69168, false,
       "Ce fichier n'est pas une archive de mail (69168 octets dans un dossier daté de Mails) : il n'a été ni "
       "lu ni supprimé.\n"},
      {"historique plein", "Mails/Sauvegarde du [21-12-2026]", 69168, true,
       "L'historique des envois est plein (99 mails) : le mail n'a pas été désarchivé et son fichier est gardé."},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.cas);
    demarre21();
    if (c.plein)
      for (int e = 1; e <= 99; ++e) remplit(e, "client" + std::to_string(e), "Robes");
    // Entries 1 to 99 are taken, which is what the message counts as full; entry 0 is not used
    // here.
    const fs::path fichier = dossier / c.dossier_liste / "Robes (0)";
    fs::create_directories(fichier.parent_path());
    // A uniform filling makes any change to the refused file show in the comparison below.
    ecrit(fichier, std::vector<std::uint8_t>(c.taille, 'r'));
    ouvre_panneau();
    fichiers()->SetDirectory(fichier.parent_path().string());
    // The first two refusals end with the path of the file; the one for a full history does not.
    const std::string message = c.message + (c.plein ? "" : fichier.string());
    repondeur.ExpectMessage("Message de Ostrel", message, IDOK);
    restaure("Robes (0)");
    EXPECT_EQ(repondeur.Pending(), 0u);
    EXPECT_EQ(lit(fichier), std::vector<std::uint8_t>(c.taille, 'r'));
    // Nothing was read into entry 1, and in the full history its mail was not overwritten.
    EXPECT_EQ(liste_historique.noms_envoi[1], c.plein ? "client1" : "");
    fs::remove(fichier);
  }
}

TEST_F(ArchiveMailOstrel21, EitherButtonWithNothingSelectedChangesNothing) {
  remplit(1, "Anne", "Robes");
  ouvre_panneau();
  liste()->SetItemIndex(-1);
  clique("SpeedButton1346");
  clique("SpeedButton1345");
  EXPECT_EQ(liste_historique.noms_envoi[1], "Anne");
  // The iterator throws if the folder is missing, so this also requires that the folder of the day
  // exists, empty, once the panel has been opened.
  EXPECT_EQ(std::distance(fs::directory_iterator(du_jour()), fs::directory_iterator()), 0);
}

}  // namespace

namespace {

TEST_F(ArchiveMailOstrel21, ThePanelOfThisBuildDiffersFromTheMainOne) {
  TForm1& f = *fenetre;
  EXPECT_EQ(trouve_si<TSpeedButton>(&f, "SpeedButton133")->Caption(), "Archiver | Désarchiver");
  // The button is still on the form but has no handler, unlike the menu item below, which is gone
  // altogether.
  EXPECT_FALSE(trouve_si<TSpeedButton>(&f, "SpeedButton134")->OnClick);
  EXPECT_EQ(trouve_si<TMenuItem>(&f, "ArchiverouDsarchiverlesMailsexpdis1"), nullptr);
  EXPECT_FALSE(f.Timer7->OnTimer);
  auto* etiquette = trouve_si<TLabel>(&f, "Label10");
  // Asserted because the label is used again at the end, after the panel has opened.
  ASSERT_NE(etiquette, nullptr);
  EXPECT_EQ(etiquette->Caption(), "Sauv  Ostrel v2.1 en cours (Deuxième SMTP)");
  clique("SpeedButton2101");
  for (const char* b : {"SpeedButton1346", "SpeedButton1345"})
    EXPECT_TRUE(trouve_si<TSpeedButton>(&f, b)->Enabled()) << b;
  clique("SpeedButton133");
  // The label showed a fixed text until now; opening the archive half replaces it with the path of
  // Mails.
  EXPECT_EQ(etiquette->Caption(), (dossier / "Mails").string());
}

}  // namespace
