#pragma once
// Tests of a library through its C entry point, as a calling program uses it:
// a fresh program folder made current, donnees.inf written with the mode, a
// fixed clock, a recording launcher and the scripted dialog responder, which
// answers the window's modal showing with the steps of the test.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/vcl/UserInput.h"
#include "platform/vcl/Vcl.h"
#include "platform/win32/Clock.h"
#include "platform/win32/Launch.h"
#include "tests/support/FichiersTest.h"
#include "tests/support/ScriptedResponder.h"

namespace ostrel_test {

class BibliothequeTest : public ::testing::Test, public FichiersTest {
 protected:
  // `nom` names the temporary folder; `appel` calls the library with a mode.
  BibliothequeTest(const char* nom, std::function<void(int)> appel) : nom_(nom), appel_(std::move(appel)) {}

  void SetUp() override {
    std::string modele = "/tmp/" + nom_ + "-test-XXXXXX";
    ASSERT_NE(::mkdtemp(modele.data()), nullptr);
    racine = modele;
    dossier = racine / "Ostrel";
    std::filesystem::create_directories(dossier / "Images" / "2024");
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
    std::filesystem::remove_all(racine, ec);
  }

  static void regle_horloge(int annee, int mois, int jour, int heure, int minute) {
    win32::SetClockForTests([=] { return win32::LocalTime{annee, mois, jour, heure, minute, 0, 0}; });
  }

  // The caller's next call, with `mode`, comes from a second program folder `nom` beside the first.
  void autre_dossier(const std::string& nom, int mode = 2) {
    dossier = racine / nom;
    std::filesystem::create_directories(dossier / "Images" / "2024");
    ASSERT_EQ(::chdir(dossier.c_str()), 0);
    donnees(mode);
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
    appel_(2);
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
  // The rows of a check list, with their marks.
  std::vector<std::pair<std::string, bool>> lignes(const char* liste) const {
    std::vector<std::pair<std::string, bool>> r;
    auto* l = c<TCheckListBox>(liste);
    for (int k = 0; k < l->Count(); ++k) r.emplace_back(l->Items()->Strings(k), l->Checked(k));
    return r;
  }
  std::filesystem::path annee_archives() const { return dossier / "Archives_E" / "2024"; }
  // "Supprimer une archive (ZIP)" on `p`, which is no archive of the year: refused with its message.
  void suppression_refusee(const std::filesystem::path& p) {
    repondeur.ExpectOpenFile(p.string());
    repondeur.ExpectMessage("Message de Velmora",
                            "Seule une archive ZIP du dossier de l'année (Archives_E) peut être supprimée ; ce "
                            "fichier est laissé tel quel :\n" + p.string(),
                            IDOK);
    UserInput::ClickMenuItem(c<TMenuItem>("SupprimeruneArchiveZIP1"));
  }

  std::filesystem::path racine, dossier;
  win32::RecordingLauncher lanceur;
  ScriptedResponder repondeur;
  TCustomForm* fenetre = nullptr;

 private:
  std::string nom_;
  std::function<void(int)> appel_;
};

}  // namespace ostrel_test
