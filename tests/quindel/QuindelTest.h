#pragma once
// Tests of the collection library through its C entry point, as a calling program uses
// it: a fresh program folder made current, donnees.inf written with the mode,
// a fixed clock, a recording launcher and the scripted dialog responder, which
// answers the window's modal showing with the steps of the test.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "quindel/Quindel.h"
#include "platform/jpeg/Jpeg.h"
#include "platform/browser/CppWebBrowser.h"
#include "platform/vcl/DirectoryListBox.h"
#include "platform/vcl/UserInput.h"
#include "platform/vcl/Vcl.h"
#include "platform/win32/Clock.h"
#include "platform/win32/Launch.h"
#include "platform/zipkit/Zip.h"
#include "tests/support/FichiersTest.h"
#include "tests/support/ScriptedResponder.h"

namespace quindel_test {

namespace fs = std::filesystem;

class QuindelTest : public ::testing::Test, public ostrel_test::FichiersTest {
 protected:
  void SetUp() override {
    char modele[] = "/tmp/quindel-test-XXXXXX";
    ASSERT_NE(::mkdtemp(modele), nullptr);
    racine = modele;
    dossier = racine / "Ostrel";
    fs::create_directories(dossier / "Images" / "2024");
    ::setenv("HOME", racine.c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (racine / "config").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (racine / "data").c_str(), 1);
    ::setenv("XDG_CACHE_HOME", (racine / "cache").c_str(), 1);
    ASSERT_EQ(::chdir(dossier.c_str()), 0);
    regle_horloge(2024, 3, 7, 9, 5);
    win32::SetPausesForTests(true);
    win32::SetLauncherForTests(&lanceur);
    donnees(2);
  }
  void TearDown() override {
    win32::SetLauncherForTests(nullptr);
    win32::SetClockForTests(nullptr);
    (void)::chdir("/");
    std::error_code ec;
    fs::remove_all(racine, ec);
  }

  static void regle_horloge(int annee, int mois, int jour, int heure, int minute) {
    win32::SetClockForTests([=] { return win32::LocalTime{annee, mois, jour, heure, minute, 0, 0}; });
  }

  // donnees.inf as the caller writes it before the call.
  void donnees(int mode, const std::string& chemin = "") {
    std::vector<std::uint8_t> r(544, 0);
    r[4] = static_cast<std::uint8_t>(mode);
    std::copy(chemin.begin(), chemin.end(), r.begin() + 20);
    ecrit(dossier / "donnees.inf", r);
  }

  // Calls the library; `etapes` runs with its window open.
  void ouvre(std::function<void(TCustomForm*)> etapes) {
    repondeur.ExpectShowModal("Form1", [&, etapes](TCustomForm* f) {
      fenetre = f;
      etapes(f);
    });
    quindel(2);
    fenetre = nullptr;
  }

  template <class T>
  T* c(const char* nom) const {
    auto* x = dynamic_cast<T*>(fenetre->FindComponent(nom));
    EXPECT_NE(x, nullptr) << nom;
    return x;
  }
  void clique(const char* bouton) { UserInput::Click(c<TControl>(bouton)); }
  void nomme(const std::string& nom) { c<TEdit>("Edit1")->SetText(nom); }
  void sortie() { clique("SpeedButton111"); }
  // Leaves with a new archive pending, declining to create it.
  void sortie_sans_creer() {
    repondeur.ExpectMessage("Message de Velmora", "Voulez vous créer l'archive avant de fermer cette fenêtre !\n ",
                            IDNO);
    sortie();
  }
  // The rows of a check list, with their marks.
  std::vector<std::pair<std::string, bool>> lignes(const char* liste) const {
    std::vector<std::pair<std::string, bool>> r;
    auto* l = c<TCheckListBox>(liste);
    for (int k = 0; k < l->Count(); ++k) r.emplace_back(l->Items()->Strings(k), l->Checked(k));
    return r;
  }

  fs::path annee_archives() const { return dossier / "Archives_E" / "2024"; }
  fs::path reception() const { return dossier / "Archives_R" / "2024"; }
  fs::path travail_import() const { return reception() / "temp"; }
  TPageControl* pages() const { return c<TPageControl>("PageControl1"); }
  // A collection folder with two photos and a drawing.
  fs::path collection(const std::string& nom = "Hiver") {
    const fs::path d = dossier / "Images" / "2024" / nom;
    photo(d / "robe.jpg");
    photo(d / "manteau.jpg", 48, 64);
    dessin(d / "motif.bmp");
    return d;
  }
  // Chooses a collection of the export tab by its name.
  void choisit_collection(const std::string& nom) {
    auto* b = c<TComboBox>("ComboBox5");
    UserInput::ChooseItem(b, b->Items()->IndexOf(nom));
  }
  // Opens a received archive through the import tab's dialog.
  // `puis` queues the dialogs the opening shows after the file is chosen.
  void ouvre_recue(const fs::path& zip, const std::function<void()>& puis = {}) {
    repondeur.ExpectOpenFile(zip.string());
    if (puis) puis();
    clique("SpeedButton8");
  }
  // The mail tool beside the program, as the launcher finds it.
  void programme_frere(const char* nom) {
    const fs::path bin = racine / "bin";
    fs::create_directories(bin);
    ecrit_texte(bin / nom, "#!/bin/sh\n");
    fs::permissions(bin / nom, fs::perms::owner_all);
    win32::SetProgramFolderForTests(bin.string());
  }
  void destination(const fs::path& d) { c<TDirectoryListBox>("DirectoryListBox1")->SetDirectory(d.string()); }
  static std::vector<std::string> fichiers(const fs::path& d) {
    std::vector<std::string> r;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(d, ec)) r.push_back(e.path().filename().string());
    std::sort(r.begin(), r.end());
    return r;
  }


  fs::path racine, dossier;
  win32::RecordingLauncher lanceur;
  ScriptedResponder repondeur;
  TCustomForm* fenetre = nullptr;
};

}  // namespace quindel_test
