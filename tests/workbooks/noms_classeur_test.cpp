// The rules of a workbook name, one set for its creation and its rename.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

#include "workbooks/NomClasseur.h"

namespace fs = std::filesystem;
using namespace ostrel;

namespace {

struct Cas {
  const char* nom;
  RefusNom refus;
};

void PrintTo(const Cas& c, std::ostream* os) { *os << '"' << c.nom << '"'; }

class NomsClasseur : public ::testing::TestWithParam<Cas> {
 protected:
  static void SetUpTestSuite() {
    char modele[] = "/tmp/ostrel-noms-XXXXXX";
    ASSERT_NE(::mkdtemp(modele), nullptr);
    annee = modele;
    fs::create_directories(annee / "Printemps");
    std::ofstream(annee / "UnFichier") << "x";
  }
  static void TearDownTestSuite() { fs::remove_all(annee); }
  static fs::path annee;
};
fs::path NomsClasseur::annee;

TEST_P(NomsClasseur, RefusesInTheOrderOfTheMessages) {
  const Cas& c = GetParam();
  EXPECT_EQ(verifie_nom_classeur(c.nom, annee.string()), c.refus) << c.nom;
}

INSTANTIATE_TEST_SUITE_P(
    Table, NomsClasseur,
    ::testing::Values(Cas{"", RefusNom::Vide},
                      Cas{"Utilisateur", RefusNom::Reserve},
                      Cas{"utilisateur", RefusNom::Aucun},
                      Cas{"Sept777", RefusNom::TropCourt},
                      Cas{"Huit8888", RefusNom::Aucun},
                      Cas{"Été-2026", RefusNom::Tiret},  // 8 characters, 9 bytes
                      Cas{"Étéà2026", RefusNom::Aucun},
                      Cas{"Robe de soir", RefusNom::Aucun},
                      Cas{"été 2026 Robes", RefusNom::Aucun},
                      Cas{"Robes été", RefusNom::Aucun},  // 9 characters, 11 bytes
                      Cas{"Robe été", RefusNom::Aucun},   // 8 characters
                      Cas{"Rob été", RefusNom::TropCourt},  // 7 characters, 9 bytes
                      Cas{"Robe.Soir", RefusNom::Point},
                      Cas{"Robe_Soir", RefusNom::Souligne},
                      Cas{"Robe/Soir2", RefusNom::Separateur},
                      Cas{"Robe\\Soir2", RefusNom::Separateur},
                      Cas{"Robe\tSoir2", RefusNom::Controle},
                      Cas{"Printemps", RefusNom::Existe},
                      Cas{"UnFichier", RefusNom::Existe}),
    [](const ::testing::TestParamInfo<Cas>& info) { return "cas" + std::to_string(info.index); });

// A rename keeps the rules of a creation and refuses a space besides.
TEST_P(NomsClasseur, ARenameRefusesWhatACreationRefusesAndASpace) {
  const Cas& c = GetParam();
  const bool espace = c.refus == RefusNom::Aucun && std::string(c.nom).find(' ') != std::string::npos;
  EXPECT_EQ(verifie_nom_classeur(c.nom, annee.string(), RegleNom::Renommage), espace ? RefusNom::Espace : c.refus)
      << c.nom;
}

TEST(LongueurNom, CountsCharactersNotBytes) {
  EXPECT_EQ(longueur_caracteres(""), 0);
  EXPECT_EQ(longueur_caracteres("abc"), 3);
  EXPECT_EQ(longueur_caracteres("été"), 3);
}

}  // namespace
