#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>

#include "platform/excel/Excel.h"
#include "tests/platform/win32/TempHome.h"

extern char** environ;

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

// How the reader program itself ends on a file: its wait status.
int StatutDuLecteur(const std::string& fichier) {
  const std::string lecteur = fs::read_symlink("/proc/self/exe").parent_path() / "ostrel-lecteur-xls";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  std::string index = "0";
  char* args[] = {const_cast<char*>(lecteur.c_str()), const_cast<char*>(fichier.c_str()), index.data(), nullptr};
  pid_t pid = 0;
  EXPECT_EQ(posix_spawn(&pid, lecteur.c_str(), &actions, nullptr, args, environ), 0);
  posix_spawn_file_actions_destroy(&actions);
  int statut = 0;
  waitpid(pid, &statut, 0);
  return statut;
}

// Slightly altered copies of a valid workbook whose long texts cross record
// boundaries: one option byte changed each (the strings' flags, where freexl
// trusts what it reads). Many make freexl crash; the reading refuses those, and
// this process lives on.
TEST(FeuilleXls, DamagedWorkbooksAreRefusedWithoutTakingTheProgramDown) {
  TempHome home;
  Feuille lignes{{"Nom", "Mail"}};
  for (int i = 1; i <= 40; ++i)
    lignes.push_back({"Société " + std::to_string(i) + " été" + std::string(100 + i, 'x'),
                      "client" + std::to_string(i) + "@exemple.fr"});
  lignes.push_back({std::string(7990, 'a') + "é"});
  const std::string sain = classeur_xls(lignes, "Destinataires");
  std::vector<std::size_t> options;
  for (std::size_t i = 512; i < sain.size(); ++i)
    if (sain[i] == 1) options.push_back(i);
  ASSERT_FALSE(options.empty());
  std::mt19937 hasard(33);
  int plantages = 0;
  for (int copie = 0; copie < 300; ++copie) {
    std::string abime = sain;
    abime[options[hasard() % options.size()]] = static_cast<char>(hasard() & 0xFF);
    const std::string nom = "abime" + std::to_string(copie) + ".xls";
    WriteBytes(nom, abime);
    SCOPED_TRACE(nom);
    const int statut = StatutDuLecteur(nom);
    const auto lu = lit_feuille_xls(nom);
    // freexl reads memory it never set on some of these, so a second run of the
    // same file may end otherwise: only a crash is sure to be refused.
    if (WIFSIGNALED(statut)) {
      ++plantages;
      EXPECT_FALSE(lu);
    }
    EXPECT_EQ(ReadBytes(nom), abime);
  }
  // The fixture shows the fault: without the reader process, these would end us.
  EXPECT_GT(plantages, 0);
  WriteBytes("sain.xls", sain);
  EXPECT_EQ(*lit_feuille_xls("sain.xls"), lignes);
}

}  // namespace
