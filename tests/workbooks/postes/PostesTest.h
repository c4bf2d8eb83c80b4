#pragma once
// What the tests of the workstation panes and of the year windows share: a
// program folder with the year 2026, the workbooks' state reset, and a pane
// opened on a folder with one of its rows chosen.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/vcl/DirectoryListBox.h"
#include "platform/vcl/Vcl.h"
#include "tests/support/FenetreTest.h"
#include "workbooks/EtatClasseurs.h"
#include "workbooks/TablesNoms.h"

namespace ostrel_test {

class PostesTest : public FenetreTest {
 protected:
  void SetUp() override {
    FenetreTest::SetUp();
    ostrel::reinitialise_etat_classeurs();
    ostrel::reinitialise_tables_noms();
    annee = dossier / "Images" / "2026";
  }
  static int indice(TStrings* items, const std::string& texte) {
    for (int i = 0; i < items->Count(); ++i)
      if (items->Strings(i) == texte) return i;
    return -1;
  }
  // The pane shows `ouvert` with the row `article` chosen.
  static void choisit(TDirectoryListBox* volet, const std::filesystem::path& ouvert, const std::string& article) {
    ASSERT_TRUE(volet->SetDirectory(ouvert.string()));
    const int i = indice(volet->Items(), article);
    ASSERT_GE(i, 0) << article;
    volet->SetItemIndex(i);
  }
  static void touche(const std::filesystem::path& p, const std::string& contenu = "x") {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << contenu;
  }
  std::filesystem::path annee;
};

}  // namespace ostrel_test
