#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "platform/excel/Excel.h"
#include "tests/platform/win32/TempHome.h"

namespace fs = std::filesystem;
using namespace excel;
using win32_test::ReadBytes;
using win32_test::TempHome;
using win32_test::WriteBytes;

namespace {

TEST(FeuilleXls, CellsComeBackAsWritten) {
  TempHome home;
  const Feuille lignes = {
      {"Nom", "Adresse"},
      {"Émilie Dupré", "emilie@exemple.fr"},
      {"=SOMME(A1:A2)", "=1+1"},  // formulas in a name stay text
      {"", "seule@exemple.fr"},   // an address without a name
      {"Zoë 日本 😀"},
      {"same", "same"},           // shared once in the table, shown twice
  };
  ASSERT_TRUE(ecrit_feuille_xls("liste.xls", lignes));
  auto lu = lit_feuille_xls("liste.xls");
  ASSERT_TRUE(lu);
  EXPECT_EQ(*lu, lignes);
}

TEST(FeuilleXls, NinetyNineRowsAndLongTextsCrossRecordBoundaries) {
  TempHome home;
  Feuille lignes;
  for (int i = 1; i <= 99; ++i)
    lignes.push_back({"Destinataire numéro " + std::to_string(i) + std::string(60, 'x'),
                      "d" + std::to_string(i) + "@exemple.fr"});
  // Texts longer than a record, so that they are split over continuations.
  lignes.push_back({std::string(7000, 'a') + "é", "fin"});
  lignes.push_back({std::string(7999, 'b') + "é", std::string(5000, 'c')});
  ASSERT_TRUE(ecrit_feuille_xls("grande.xls", lignes, "Destinataires"));
  auto lu = lit_feuille_xls("grande.xls");
  ASSERT_TRUE(lu);
  ASSERT_EQ(lu->size(), lignes.size());
  EXPECT_EQ(*lu, lignes);
}

TEST(FeuilleXls, EmptySheetIsAWorkbookToo) {
  TempHome home;
  ASSERT_TRUE(ecrit_feuille_xls("vide.xls", {}));
  auto lu = lit_feuille_xls("vide.xls");
  ASSERT_TRUE(lu);
  EXPECT_TRUE(lu->empty());
}

TEST(FeuilleXls, MissingOrForeignFilesReadAsNothingAndStayUntouched) {
  TempHome home;
  EXPECT_FALSE(lit_feuille_xls("absent.xls"));
  WriteBytes("texte.xls", "nom;adresse\n");
  EXPECT_FALSE(lit_feuille_xls("texte.xls"));
  EXPECT_EQ(ReadBytes("texte.xls"), "nom;adresse\n");
  ASSERT_TRUE(ecrit_feuille_xls("liste.xls", {{"a", "b"}}));
  EXPECT_FALSE(lit_feuille_xls("liste.xls", 1));  // no second sheet
}

TEST(FeuilleXls, ReadingNeverRewritesTheFile) {
  TempHome home;
  ASSERT_TRUE(ecrit_feuille_xls("liste.xls", {{"a", "b@c.fr"}}));
  const std::string avant = ReadBytes("liste.xls");
  ::chmod("liste.xls", 0444);
  auto lu = lit_feuille_xls("liste.xls");
  ASSERT_TRUE(lu);
  EXPECT_EQ(ReadBytes("liste.xls"), avant);
}

TEST(FeuilleXls, AFailedWriteLeavesNothingBehind) {
  TempHome home;
  EXPECT_FALSE(ecrit_feuille_xls("absent/liste.xls", {{"nouveau"}}));
  EXPECT_FALSE(fs::exists("absent"));
  fs::create_directories("dossier.xls/dedans");  // a folder in the way stays as it is
  EXPECT_FALSE(ecrit_feuille_xls("dossier.xls", {{"nouveau"}}));
  EXPECT_TRUE(fs::exists("dossier.xls/dedans"));
  EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 1);
}

TEST(FeuilleXls, OverlongTextsAreCut) {
  TempHome home;
  ASSERT_TRUE(ecrit_feuille_xls("long.xls", {{std::string(20000, 'z')}}));
  EXPECT_EQ(*lit_feuille_xls("long.xls"), (Feuille{{std::string(8000, 'z')}}));
}

TEST(FeuilleXls, TooWideASheetIsRefused) {
  TempHome home;
  EXPECT_FALSE(ecrit_feuille_xls("large.xls", {Ligne(257, "x")}));
  EXPECT_FALSE(fs::exists("large.xls"));
}

}  // namespace
