// The recipient list of the mail page: import from XLS and CSV, save to and
// restore from the backup workbook, the item-to-slot map, the limit of 99.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/excel/Excel.h"
#include "platform/vcl/Vcl.h"
#include "shell/Globales.h"
#include "tests/support/FenetreTest.h"

using namespace ostrel;
namespace fs = std::filesystem;

namespace {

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
const char* const kMaximum = "Le nombre de destinataire importée est de\n100 maximum sur cette version.";

class Destinataires : public ostrel_test::FenetreTest {
 protected:
  fs::path sauvegardes() { return dossier / "Sauvegardes"; }
  fs::path sauvegarde() { return sauvegardes() / "destinataires.xls"; }
  static excel::Feuille liste(int n, const std::string& prefixe = "d") {
    excel::Feuille l{{"Nom", "Mail"}};
    for (int i = 1; i <= n; ++i)
      l.push_back({"Société " + std::to_string(i), prefixe + std::to_string(i) + "@exemple.test"});
    return l;
  }
  void importe(TForm1& f, const fs::path& fichier, const std::string& fin) {
    repondeur.ExpectMessage(kImportQuestion, IDYES);
    repondeur.ExpectOpenFile(fichier.string());
    repondeur.ExpectMessage(fin);
    f.SpeedButton11101Click(&f);
  }
  void ajoute(TForm1& f, const std::string& nom, const std::string& adresse) {
    f.Edit9->SetText(nom);
    f.ComboBox8->SetText(adresse);
    f.SpeedButton40Click(&f);
  }
};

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
  f.ComboBox11->SetText("atelier@exemple.test");
  ajoute(f, "Nord", "nord@exemple.test");
  fs::create_directories(sauvegardes());
  const fs::path fichier = sauvegardes() / "carnet.xls";
  ASSERT_TRUE(excel::ecrit_feuille_xls(fichier.string(), liste(2)));
  importe(f, fichier, "2 destinataire (s) enregistré (s).");
  importe(f, fichier, "2 destinataire (s) enregistré (s).");
  int n = 0;
  for (int i = 0; i < f.ComboBox11->Items()->Count(); ++i) n += f.ComboBox11->Items()->Strings(i) == "atelier@exemple.test";
  EXPECT_EQ(n, 1);
}

TEST_F(Destinataires, ImportFromCsvWithSemicolonsOrCommas) {
  TForm1& f = demarre();
  fs::create_directories(sauvegardes());
  const fs::path fichier = sauvegardes() / "carnet.csv";
  std::ofstream(fichier) << "\xEF\xBB\xBFNom;Mail\r\n\"Dupré; fils\";dupre@exemple.test\r\nRien;\r\n"
                         << "Atelier,atelier@exemple.test\n";
  importe(f, fichier, "2 destinataire (s) enregistré (s).");
  ASSERT_EQ(f.ComboBox8->Items()->Count(), 2);
  EXPECT_EQ(societes_destinataires[1], "Dupré; fils");
  EXPECT_EQ(adresses_destinataires[2], "atelier@exemple.test");
  EXPECT_EQ(societes_destinataires[2], "Atelier");
}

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
  EXPECT_EQ(f.Label198->Caption().rfind("le ", 0), 0u);

  ajoute(f, "Autre", "autre@exemple.test");
  const auto avant = lit(sauvegarde());
  repondeur.ExpectMessage(kRestoreQuestion, IDYES);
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
  repondeur.ExpectMessage(kRestoreQuestion, IDYES);
  repondeur.ExpectMessage(kMaximum);
  repondeur.ExpectMessage("99 destinataire (s) enregistré (s).");
  f.SpeedButton21101Click(&f);
  ASSERT_EQ(f.ComboBox8->Items()->Count(), 99);
  EXPECT_EQ(adresses_destinataires[99], "d99@exemple.test");

  // With 98, an append adds one and says the list is full.
  adresses_destinataires[40].clear();
  societes_destinataires[40].clear();
  f.remplit_liste_destinataires();
  repondeur.ExpectMessage(kRestoreQuestion, IDYES);
  repondeur.ExpectMessage(kAddQuestion, IDYES);
  repondeur.ExpectMessage(kMaximum);
  repondeur.ExpectMessage("1 destinataire (s) enregistré (s).");
  f.SpeedButton21101Click(&f);
  EXPECT_EQ(adresses_destinataires[40], "d1@exemple.test");  // the first free slot
}

TEST_F(Destinataires, AMissingBackupLeavesTheListAsItWas) {
  TForm1& f = demarre();
  ajoute(f, "Premier", "premier@exemple.test");
  repondeur.ExpectMessage(kRestoreQuestion, IDYES);
  repondeur.ExpectMessage(kAddQuestion, IDNO);
  repondeur.ExpectMessage("Le fichier de destinataires est absent ou n'est pas une feuille lisible :\n" +
                          (dossier / "Sauvegardes/destinataires.xls").string());
  f.SpeedButton21101Click(&f);
  EXPECT_EQ(f.ComboBox8->Items()->Count(), 1);
  EXPECT_EQ(adresses_destinataires[1], "premier@exemple.test");
}

TEST_F(Destinataires, QuestionsComeInEachLanguage) {
  TForm1& f = demarre();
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
  adresses_destinataires[2].clear();  // a hole, as a clean-up elsewhere leaves it
  f.remplit_liste_destinataires();
  f.ComboBox8->SetItemIndex(1);
  f.ComboBox8Select(f.ComboBox8);
  EXPECT_EQ(f.Edit9->Text(), "Trois");
  ajoute(f, "Quatre", "quatre@exemple.test");
  EXPECT_EQ(adresses_destinataires[2], "quatre@exemple.test");
}

TEST_F(Destinataires, TheBackupIsShownByTheDesktopsOpener) {
  TForm1& f = demarre();
  fs::create_directories(sauvegardes());
  ASSERT_TRUE(excel::ecrit_feuille_xls(sauvegarde().string(), liste(1)));
  f.SpeedButton22101Click(&f);
  ASSERT_EQ(lanceur.calls.size(), 1u);
  EXPECT_EQ(lanceur.calls[0].argv.back(), sauvegarde().string());
}

}  // namespace
