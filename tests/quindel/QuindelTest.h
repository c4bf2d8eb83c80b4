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
#include "tests/support/BibliothequeTest.h"
#include "tests/support/FichiersTest.h"
#include "tests/support/ScriptedResponder.h"

namespace quindel_test {

namespace fs = std::filesystem;

class QuindelTest : public ostrel_test::BibliothequeTest {
 protected:
  QuindelTest() : BibliothequeTest("quindel", [](int mode) { quindel(mode); }) {}

  // Leaves with a new archive pending, declining to create it.
  void sortie_sans_creer() {
    repondeur.ExpectMessage("Message de Velmora", "Voulez vous créer l'archive avant de fermer cette fenêtre !\n ",
                            IDNO);
    sortie();
  }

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

};

}  // namespace quindel_test
