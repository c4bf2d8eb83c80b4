// Mannequin numbers read from project names and the mannequin pictures they name.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "workbooks/Mannequins.h"

using namespace ostrel;

namespace {

// The functions are called directly, without a window, and turn a project name into a number and
// the number into a picture name. Only the file-name part counts, and the digits are taken after
// its underscore. 1 to 99 give man_, then each hundred up to 399 gives Homme_, Femme_ or Enfant_;
// other numbers give an empty name.
TEST(ProjetsMannequins, TheNumberComesFromTheFileNameAndNamesItsPicture) {
  struct Cas {
    const char* projet;
    int numero;
    const char* fichier;
  } const cas[] = {
      {"robe_105.bmp", 105, "Homme_105.bmp"},
      {"robe.bmp", 0, ""},
      {"C:\\a_2\\robe_105.bmp", 105, "Homme_105.bmp"},
      {"/home/x/col_2026/robe.bmp", 0, ""},
      {"/home/x/col_2026/jupe_7.jpg", 7, "man_7.bmp"},
      {"Femme_250_v2.jpg", 250, "Femme_250.bmp"},
      {"Enfant_399.bmp", 399, "Enfant_399.bmp"},
      {"modele_400.bmp", 400, ""},
      {"robe_abc12.bmp", 12, "man_12.bmp"},
      {"robe_.bmp", 0, ""},
      {"robe_99999999999.bmp", 0, ""},
      {"robe_2147483647.bmp", 2147483647, ""},
  };
  // Femme_250_v2 gives 250, not the later 2, and letters before the digits are skipped, as in
  // robe_abc12. 99999999999 does not fit an int and counts as 0, while 2147483647 still fits but
  // names no picture.
  for (const Cas& c : cas) {
    EXPECT_EQ(numero_mannequin_nom(c.projet), c.numero) << c.projet;
    EXPECT_EQ(nom_fichier_mannequin(c.numero), c.fichier) << c.projet;
  }
}

TEST(ProjetsMannequins, OnlyNumbersFromOneTo399NameAPicture) {
  const std::pair<int, const char*> cas[] = {
      {-3, ""}, {0, ""}, {1, "man_1.bmp"}, {99, "man_99.bmp"}, {100, "Homme_100.bmp"},
      {199, "Homme_199.bmp"}, {200, "Femme_200.bmp"}, {300, "Enfant_300.bmp"},
      {399, "Enfant_399.bmp"}, {400, ""}, {100000, ""}};
  for (const auto& [n, nom] : cas) EXPECT_EQ(nom_fichier_mannequin(n), nom) << n;
}

TEST(ProjetsMannequins, TheSuffixNamesAManMannequinFrom1To99) {
  // "NULL" is a text, not a null pointer. It answers three digits, a leading zero as in robe_05,
  // and an underscore found only in the folder.
  const std::pair<const char*, const char*> cas[] = {
      {"robe_7.bmp", "man_7.bmp"},   {"robe_9.bmp", "man_9.bmp"},
      {"robe_12.bmp", "man_12.bmp"}, {"robe_123.bmp", "NULL"},
      {"robe.bmp", "NULL"},          {"robe_05.bmp", "NULL"},
      {"robe_99.jpeg", "man_99.bmp"}, {"C:\\a_3\\robe.bmp", "NULL"}};
  for (const auto& [projet, nom] : cas) EXPECT_EQ(nom_mannequin_projet(projet), nom) << projet;
}

TEST(ProjetsMannequins, AProjectThatIsNoFileCarriesNoNumber) {
  const auto d = std::filesystem::temp_directory_path() / ("ostrel-mannequins-" + std::to_string(::getpid()));
  std::filesystem::create_directories(d / "a_2");
  const auto chemin = d / "a_2" / "robe_150.bmp";
  // The content is no picture: the file only has to exist. robe_151.bmp is never written, so its
  // name gives 0.
  std::ofstream(chemin) << "x";
  EXPECT_EQ(numero_mannequin_projet(chemin.string()), 150);
  EXPECT_EQ(numero_mannequin_projet((d / "a_2" / "robe_151.bmp").string()), 0);
  EXPECT_EQ(numero_mannequin_projet(""), 0);
  std::filesystem::remove_all(d);
}

TEST(ProjetsMannequins, NumberAfterAPosition) {
  EXPECT_EQ(nombre_apres("robe_12_3", std::string::npos), 0);
  EXPECT_EQ(nombre_apres("robe_12_3", 0), 12);
  // Position 7 is the second underscore, so the search starts after 12 and finds 3.
  EXPECT_EQ(nombre_apres("robe_12_3", 7), 3);
  EXPECT_EQ(nombre_apres("robe", 0), 0);
  EXPECT_EQ(nombre_apres("robe", 10), 0);
}

}  // namespace
