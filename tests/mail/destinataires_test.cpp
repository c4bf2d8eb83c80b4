// The recipient list of the mail page: import from XLS and CSV, save to and
// restore from the backup workbook, the item-to-slot map, the limit of 99.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/excel/Excel.h"
#include "platform/vcl/Vcl.h"
#include "shell/Globales.h"
#include "tests/support/FenetreTest.h"

using namespace ostrel;
namespace fs = std::filesystem;

namespace {

// These texts are given to the responder as the messages to expect, line breaks included, so a
// change of wording in the window has to be made here too.
const char* const kImportQuestion =
    "Le chargement d'une nouvelle liste de destinataires,\nsera ajoutée à celle déjà existantes (Maxi 100 "
    "destinataires).\nEtes vous sûre de vouloir l'ajouter ?\n";
const char* const kSaveQuestion =
    "Etes vous sûre de vouloir effectuer une sauvegarde,\ndes destinataires, si Oui les destinataires "
    "existants\ndans la sauvegarde précédente seront supprimés ?\n";
const char* const kRestoreQuestion =
    "Etes vous sûre de vouloir restaurer les destinataires,\nsauvegardés précédemment, si Oui les destinataires "
    "existants\ndans Ostrel seront supprimés ?\n";
const char* const kAddQuestion =
    "Voulez vous les ajouter aux destinataires existants ?\nsi non les destinataires existants seront supprimés "
    "avant l'importation.\n";
// Expected whenever an import brings the list to 99, even if no row is left over: restoring a
// backup of exactly 99 into an empty list shows it as well.
const char* const kMaximum = "Le nombre de destinataire importée est de\n100 maximum sur cette version.";

// Drives the mail page through its own buttons. The responder plays the user's answers, and the
// results are read from the combo and from the global arrays of names and addresses.
class Destinataires : public ostrel_test::FenetreTest {
 protected:
  fs::path sauvegardes() { return dossier / "Sauvegardes"; }
  fs::path sauvegarde() { return sauvegardes() / "destinataires.xls"; }
  // A sheet of n recipients under its heading row, so liste(2) has three rows. The prefix makes
  // addresses of different sheets distinguishable.
  static excel::Feuille liste(int n, const std::string& prefixe = "d") {
    excel::Feuille l{{"Nom", "Mail"}};
    for (int i = 1; i <= n; ++i)
      l.push_back({"Société " + std::to_string(i), prefixe + std::to_string(i) + "@exemple.test"});
    return l;
  }
  // The answers are queued before the click because the handler asks its questions while it runs.
  // Their order is part of the check: the question, the file choice, then the closing message.
  void importe(TForm1& f, const fs::path& fichier, const std::string& fin) {
    repondeur.ExpectMessage(kImportQuestion, IDYES);
    repondeur.ExpectOpenFile(fichier.string());
    repondeur.ExpectMessage(fin);
    f.SpeedButton11101Click(&f);
  }
  // Enters a recipient as a user would. No message is queued, so this suits just the additions
  // that the page accepts silently.
  void ajoute(TForm1& f, const std::string& nom, const std::string& adresse) {
    f.Edit9->SetText(nom);
    f.ComboBox8->SetText(adresse);
    f.SpeedButton40Click(&f);
  }
};

// Five rows go in and three come out. The heading and the row without an address are skipped,
// while a row with an address but no name is kept under an empty name.
TEST_F(Destinataires, ImportFromXlsSkipsTheHeadingAndRowsWithoutAddress) {
  TForm1& f = demarre();
  fs::create_directories(sauvegardes());
  const fs::path fichier = sauvegardes() / "carnet.xls";
  ASSERT_TRUE(excel::ecrit_feuille_xls(fichier.string(), {{"Nom", "Mail"},
                                                          {"Atelier Nord", "nord@exemple.test"},
                                                          {"Sans adresse", ""},
                                                          {"=Formule", "sud@exemple.test"},
                                                          {"", "seul@exemple.test"}}));
  const auto avant = lit(fichier);
  importe(f, fichier, "3 destinataire (s) enregistré (s).");
  // The combo counts from 0 and the slots from 1, so item 1 and slot 2 are the same recipient.
  // Checking the name beside the address shows that the skipped row did not shift one against the
  // other.
  ASSERT_EQ(f.ComboBox8->Items()->Count(), 3);
  EXPECT_EQ(f.ComboBox8->Items()->Strings(1), "sud@exemple.test");
  EXPECT_EQ(adresses_destinataires[2], "sud@exemple.test");
  EXPECT_EQ(societes_destinataires[2], "=Formule");  // the name of its own row, not the skipped one
  EXPECT_EQ(societes_destinataires[3], "");
  EXPECT_EQ(f.Label192->Caption(), "[3]");
  EXPECT_EQ(lit(fichier), avant);  // reading the sheet never rewrites it
}

TEST_F(Destinataires, TheSenderStaysOnceInItsListWhateverTheImports) {
  TForm1& f = demarre();
  // The sender is typed but not stored by hand; adding a recipient and importing twice are the
  // moments at which it could be entered again.
  f.ComboBox11->SetText("atelier@exemple.test");
  ajoute(f, "Nord", "nord@exemple.test");
  fs::create_directories(sauvegardes());
  const fs::path fichier = sauvegardes() / "carnet.xls";
  ASSERT_TRUE(excel::ecrit_feuille_xls(fichier.string(), liste(2)));
  // The same sheet is imported twice and reports 2 both times, so addresses already listed are
  // counted again. Only the sender's list has to stay free of repeats.
  importe(f, fichier, "2 destinataire (s) enregistré (s).");
  importe(f, fichier, "2 destinataire (s) enregistré (s).");
  int n = 0;
  for (int i = 0; i < f.ComboBox11->Items()->Count(); ++i) n += f.ComboBox11->Items()->Strings(i) == "atelier@exemple.test";
  EXPECT_EQ(n, 1);
}

// Real CSV files: the separator chosen once for the file (';' when the first
// line has one, else ','), RFC 4180 quotes around separators, quotes and line
// breaks; a cell holding a line break or a control character is refused and
// named, its row left out, the others imported.
TEST_F(Destinataires, ImportReadsRealCsvFiles) {
  using Paires = std::vector<std::pair<std::string, std::string>>;
  // The heading of the refusal message. The lines it names are counted in records with the heading
  // as 1, not in lines of the text. In the CR and LF case "Trois" starts on the fifth text line,
  // because a quoted cell broke over two, yet it is reported as "ligne 4".
  const std::string refus = "Ces cellules contiennent un retour à la ligne ou un caractère de contrôle,\n"
                            "leurs lignes n'ont pas été importées :\n";
  const struct {
    const char* cas;
    std::string texte;
    Paires attendus;
    std::string refusees;  // the message's list, "" for no message
  } cas[] = {
      {"semicolons, BOM, a quoted separator", "\xEF\xBB\xBFNom;Mail\r\n\"Dupré; fils\";dupre@exemple.test\r\nRien;\r\n",
       {{"Dupré; fils", "dupre@exemple.test"}}, ""},
      {"commas when the first line has no ';'", "Nom,Mail\nAtelier,atelier@exemple.test\n\"Nord, Sud\",ns@exemple.test",
       {{"Atelier", "atelier@exemple.test"}, {"Nord, Sud", "ns@exemple.test"}}, ""},
      {"a comma in a ';' file stays in its cell", "Nom;Mail\nDupont, fils;dupont@exemple.test\n",
       {{"Dupont, fils", "dupont@exemple.test"}}, ""},
      {"doubled quotes", "Nom;Mail\n\"L'atelier \"\"Été\"\"\";ete@exemple.test\n",
       {{"L'atelier \"Été\"", "ete@exemple.test"}}, ""},
      {"a quoted line break keeps its row and is refused by name",
       "Nom;Mail\n\"Atelier\nNord\";nord@exemple.test\nSud;sud@exemple.test\n", {{"Sud", "sud@exemple.test"}},
       "ligne 2, colonne A\n"},
      {"an address holding CR or LF is refused",
       "Nom;Mail\r\nUn;\"un@exemple.test\r\nBcc: x@y.z\"\r\nDeux;deux@exemple.test\r\nTrois;\"a\rb@exemple.test\"\r\n",
       {{"Deux", "deux@exemple.test"}}, "ligne 2, colonne B\nligne 4, colonne B\n"},
      {"other control characters", "Nom;Mail\nTab\tulé;tab@exemple.test\nBon;bon@exemple.test\n",
       {{"Bon", "bon@exemple.test"}}, "ligne 2, colonne A\n"},
  };
  // The window is started again for each file, and the final comparison accepts the rows of that
  // file alone, so recipients of the case before must be gone by then.
  for (const auto& k : cas) {
    SCOPED_TRACE(k.cas);
    TForm1& f = demarre();
    fs::create_directories(sauvegardes());
    // The file is written in binary so that its CR and LF arrive exactly as in the table, and the
    // temporary stream closes it before the import opens it.
    const fs::path fichier = sauvegardes() / "carnet.csv";
    { std::ofstream(fichier, std::ios::binary) << k.texte; }
    repondeur.ExpectMessage(kImportQuestion, IDYES);
    repondeur.ExpectOpenFile(fichier.string());
    // The refused cells are announced before the count, and just when there are some. The count
    // covers the imported rows alone, so a file with two refusals out of three rows still ends
    // with 1.
    if (!k.refusees.empty()) repondeur.ExpectMessage(refus + k.refusees);
    repondeur.ExpectMessage(std::to_string(k.attendus.size()) + " destinataire (s) enregistré (s).");
    f.SpeedButton11101Click(&f);
    EXPECT_EQ(repondeur.Pending(), 0u);
    Paires lus;
    // All the slots are read, not the combo, so a name paired with another row's address would
    // show, as would a refused row that was stored after all.
    for (int i = 1; i <= 99; ++i)
      if (!adresses_destinataires[i].empty()) lus.emplace_back(societes_destinataires[i], adresses_destinataires[i]);
    EXPECT_EQ(lus, k.attendus);
    EXPECT_EQ(lit(fichier), std::vector<unsigned char>(k.texte.begin(), k.texte.end()));  // only read
  }
}

// One recipient is already there, so 99 - 1 = 98 of the 120 rows fit. Both the limit message and
// the count follow, in that order.
TEST_F(Destinataires, ImportStopsAt99AndAFullListRefuses) {
  TForm1& f = demarre();
  ajoute(f, "Premier", "premier@exemple.test");
  fs::create_directories(sauvegardes());
  const fs::path fichier = sauvegardes() / "grand.xls";
  ASSERT_TRUE(excel::ecrit_feuille_xls(fichier.string(), liste(120)));
  repondeur.ExpectMessage(kImportQuestion, IDYES);
  repondeur.ExpectOpenFile(fichier.string());
  repondeur.ExpectMessage(kMaximum);
  repondeur.ExpectMessage("98 destinataire (s) enregistré (s).");
  f.SpeedButton11101Click(&f);
  EXPECT_EQ(f.ComboBox8->Items()->Count(), 99);
  // On a full list the click ends with this message alone. No question or file choice is queued,
  // so the check has to come before either.
  repondeur.ExpectMessage(
      "Le nombre maximum de 99 destinataires est atteind,\npour poursuivre cette importation, vous devez les \n"
      "sauvegarder si nécessaire puis les supprimer.\nAller dans Outils->paramètres puis nettoyage.");
  f.SpeedButton11101Click(&f);
  EXPECT_EQ(f.ComboBox8->Items()->Count(), 99);
}

TEST_F(Destinataires, AnUnreadableFileChangesNothing) {
  TForm1& f = demarre();
  ajoute(f, "Premier", "premier@exemple.test");
  fs::create_directories(sauvegardes());
  const fs::path fichier = sauvegardes() / "faux.xls";
  // Plain text under an .xls name, so the extension alone must not get the file accepted. No count
  // message is queued after the refusal, and the recipient entered before has to remain.
  std::ofstream(fichier) << "pas une feuille";
  repondeur.ExpectMessage(kImportQuestion, IDYES);
  repondeur.ExpectOpenFile(fichier.string());
  repondeur.ExpectMessage("Le fichier de destinataires est absent ou n'est pas une feuille lisible :\n" +
                          fichier.string());
  f.SpeedButton11101Click(&f);
  EXPECT_EQ(f.ComboBox8->Items()->Count(), 1);
}

TEST_F(Destinataires, SaveThenRestoreInReplaceModeGivesExactlyTheList) {
  TForm1& f = demarre();
  fs::create_directories(sauvegardes());
  // The older backup is longer than the new list on purpose. If saving wrote over it row by row,
  // its rows 4 and 5 would survive and the comparison below would find them.
  ASSERT_TRUE(excel::ecrit_feuille_xls(sauvegarde().string(), liste(5, "ancien")));
  for (int i = 1; i <= 3; ++i) ajoute(f, "Maison " + std::to_string(i), "m" + std::to_string(i) + "@exemple.test");
  repondeur.ExpectMessage(kSaveQuestion, IDYES);
  repondeur.ExpectMessage("3 destinataire (s) enregistré (s).");
  f.SpeedButton118Click(&f);
  EXPECT_EQ(*excel::lit_feuille_xls(sauvegarde().string()),
            (excel::Feuille{{"Nom", "Mail"},
                            {"Maison 1", "m1@exemple.test"},
                            {"Maison 2", "m2@exemple.test"},
                            {"Maison 3", "m3@exemple.test"}}));
  // A search from the end limited to position 0 tests whether the caption begins with "le "; what
  // follows it is not compared.
  EXPECT_EQ(f.Label198->Caption().rfind("le ", 0), 0u);

  // A fourth recipient that is not in the backup separates the two modes: replacing leaves 3 items
  // and an empty slot 4, whereas appending would give 7.
  ajoute(f, "Autre", "autre@exemple.test");
  const auto avant = lit(sauvegarde());
  repondeur.ExpectMessage(kRestoreQuestion, IDYES);
  // Here "no" does not cancel. It answers whether to add to the present list, so it selects
  // replacement.
  repondeur.ExpectMessage(kAddQuestion, IDNO);
  repondeur.ExpectMessage("3 destinataire (s) enregistré (s).");
  f.SpeedButton21101Click(&f);
  ASSERT_EQ(f.ComboBox8->Items()->Count(), 3);
  EXPECT_EQ(adresses_destinataires[4], "");
  EXPECT_EQ(societes_destinataires[3], "Maison 3");
  EXPECT_EQ(lit(sauvegarde()), avant);  // the restore only reads
}

TEST_F(Destinataires, RestoreAppendsUpTo99FromABackupOf99) {
  TForm1& f = demarre();
  fs::create_directories(sauvegardes());
  ASSERT_TRUE(excel::ecrit_feuille_xls(sauvegarde().string(), liste(99)));
  // The list is still empty, so the question whether to add or replace is not expected; there is
  // nothing to replace yet.
  repondeur.ExpectMessage(kRestoreQuestion, IDYES);
  repondeur.ExpectMessage(kMaximum);
  repondeur.ExpectMessage("99 destinataire (s) enregistré (s).");
  f.SpeedButton21101Click(&f);
  ASSERT_EQ(f.ComboBox8->Items()->Count(), 99);
  EXPECT_EQ(adresses_destinataires[99], "d99@exemple.test");

  // With 98, an append adds one and says the list is full.
  adresses_destinataires[40].clear();
  societes_destinataires[40].clear();
  // The slots were emptied behind the combo's back, so the list is rebuilt from them before the
  // next click; otherwise the combo would still show 99.
  f.remplit_liste_destinataires();
  repondeur.ExpectMessage(kRestoreQuestion, IDYES);
  repondeur.ExpectMessage(kAddQuestion, IDYES);
  repondeur.ExpectMessage(kMaximum);
  repondeur.ExpectMessage("1 destinataire (s) enregistré (s).");
  f.SpeedButton21101Click(&f);
  // The restore begins at the backup's first row and stops as soon as the single hole is filled:
  // 98 + 1 = 99. Adding d1 a second time is accepted.
  EXPECT_EQ(adresses_destinataires[40], "d1@exemple.test");  // the first free slot
}

TEST_F(Destinataires, AMissingBackupLeavesTheListAsItWas) {
  TForm1& f = demarre();
  ajoute(f, "Premier", "premier@exemple.test");
  repondeur.ExpectMessage(kRestoreQuestion, IDYES);
  // Replacement is chosen, the case in which the list gets cleared. The file must therefore be
  // read before anything is emptied, or a missing backup would cost the user the recipients.
  repondeur.ExpectMessage(kAddQuestion, IDNO);
  repondeur.ExpectMessage("Le fichier de destinataires est absent ou n'est pas une feuille lisible :\n" +
                          (dossier / "Sauvegardes/destinataires.xls").string());
  f.SpeedButton21101Click(&f);
  EXPECT_EQ(f.ComboBox8->Items()->Count(), 1);
  EXPECT_EQ(adresses_destinataires[1], "premier@exemple.test");
}

TEST_F(Destinataires, QuestionsComeInEachLanguage) {
  TForm1& f = demarre();
  // The language changes while the window is open, so the question must be chosen at the click and
  // not when the window starts. Answering "no" ends each handler there, which is why no other
  // message is queued.
  langue_interface = 1;
  repondeur.ExpectMessage("Message of Ostrel",
                          "Are you sure to want to restore the recipients, \nprotected previously if Yes the "
                          "recipients exist \nin Ostrel will be suppressed? \n",
                          IDNO);
  f.SpeedButton21101Click(&f);
  langue_interface = 2;
  repondeur.ExpectMessage("Messaggio di Ostrel",
                          "Siete voi sicura di volere effettuare una salvaguardia, \ndei destinatari, saputo Sì "
                          "i destinatari esistono \nnella salvaguardia precedente sarà soppressa? \n",
                          IDNO);
  f.SpeedButton118Click(&f);
}

TEST_F(Destinataires, TheSlotMapGivesEachItemItsOwnNameAfterARestart) {
  TForm1& f = demarre();
  ajoute(f, "Un", "un@exemple.test");
  ajoute(f, "Deux", "deux@exemple.test");
  ajoute(f, "Trois", "trois@exemple.test");
  // Emptying slot 2 leaves recipients in 1 and 3. After the refill item 1 stands for slot 3, so
  // taking the name from item + 1 would show the wrong one, "Deux".
  adresses_destinataires[2].clear();  // a hole, as a clean-up elsewhere leaves it
  f.remplit_liste_destinataires();
  f.ComboBox8->SetItemIndex(1);
  f.ComboBox8Select(f.ComboBox8);
  EXPECT_EQ(f.Edit9->Text(), "Trois");
  // A new recipient fills the first hole instead of going after the last one, so the map between
  // items and slots changes again here.
  ajoute(f, "Quatre", "quatre@exemple.test");
  EXPECT_EQ(adresses_destinataires[2], "quatre@exemple.test");
}

TEST_F(Destinataires, TheBackupIsShownByTheDesktopsOpener) {
  TForm1& f = demarre();
  fs::create_directories(sauvegardes());
  ASSERT_TRUE(excel::ecrit_feuille_xls(sauvegarde().string(), liste(1)));
  f.SpeedButton22101Click(&f);
  // The launcher of the fixture records the command, and the backup's full path has to be its last
  // argument.
  ASSERT_EQ(lanceur.calls.size(), 1u);
  EXPECT_EQ(lanceur.calls[0].argv.back(), sauvegarde().string());
}

}  // namespace
