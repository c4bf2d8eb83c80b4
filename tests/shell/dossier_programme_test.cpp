// The guard that makes the program folder current again, whatever way its
// scope is left.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

#include "platform/win32/Files.h"
#include "shell/Globales.h"
#include "shell/RetourDossierProgramme.h"

namespace fs = std::filesystem;
using namespace ostrel;

namespace {

class RetourDossier : public ::testing::Test {
 protected:
  void SetUp() override {
    char modele[] = "/tmp/ostrel-retour-XXXXXX";
    ASSERT_NE(::mkdtemp(modele), nullptr);
    dossier = fs::canonical(modele);
    fs::create_directories(dossier / "Images" / "2026" / "Printemps");
    ASSERT_EQ(::chdir(dossier.c_str()), 0);
    ancien = dossier_installation;
    dossier_installation = dossier.string();
  }
  void TearDown() override {
    dossier_installation = ancien;
    (void)::chdir("/");
    fs::remove_all(dossier);
  }
  fs::path dossier;
  std::string ancien;
};

// Each way out of a handler that went into a workbook folder.
int sort_par(int voie, const std::string& classeur) {
  RetourDossierProgramme retour;
  win32::SetCurrentDir(classeur);
  if (voie == 0) return 0;
  if (voie == 1) throw std::runtime_error("illisible");
  {
    // A guard of an inner scope brings the folder back before the handler goes on.
    RetourDossierProgramme interieur;
    win32::SetCurrentDir(classeur + "/..");
  }
  if (fs::current_path().string() != dossier_installation) return -1;
  win32::SetCurrentDir(classeur);
  return 2;
}

TEST_F(RetourDossier, EveryWayOutMakesTheProgramFolderCurrent) {
  const std::string classeur = (dossier / "Images" / "2026" / "Printemps").string();
  for (int voie : {0, 1, 2}) {
    ASSERT_EQ(::chdir("/"), 0);
    try {
      EXPECT_EQ(sort_par(voie, classeur), voie);
    } catch (const std::runtime_error&) {
      EXPECT_EQ(voie, 1);
    }
    EXPECT_EQ(fs::current_path(), dossier) << voie;
  }
}

}  // namespace
