// The recent projects: the ring of 15 slots, its menu items and their recall,
// the "last project" commands and the ring after a restart.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/vcl/UserInput.h"
#include "platform/win32/Paths.h"
#include "tests/workbooks/projets/ProjetsTest.h"
#include "workbooks/ProjetsRecents.h"

namespace fs = std::filesystem;
using namespace ostrel;
using namespace ostrel_test;

namespace {

// Drives the ring through the form's own code: ajoute sets projet_courant, because
// ajoute_projet_recent takes the path from there and not from an argument, and hands the path back
// for later comparison. The stored index is that of the slot written last, so an addition first
// steps forward and then writes. From a fresh start the first path therefore lands in slot 1 and
// the second in slot 2, which is why the tests below use article(1) for their first project.
class ProjetsRecentsTest : public ostrel_test::ProjetsTest {
 protected:
  std::string ajoute(const std::string& projet) {
    projet_courant = projet;
    f().ajoute_projet_recent(nullptr);
    return projet;
  }
};

// Starting from index 13, the three additions go to slots 14, 0 and 1, and the index ends at 1.
// The menu is expected newest first, so its order follows the age of the entries and not the slot
// numbers.
TEST_F(ProjetsRecentsTest, TheRingWrapsFrom14To0AndEachSlotKeepsOneItem) {
  demarre();
  reglages_systeme.set_index_projet_recent(13);
  ajoute("/p/a.bmp");
  EXPECT_EQ(projets_recents[14], "/p/a.bmp");
  ajoute("/p/b.bmp");
  ajoute("/p/c.bmp");
  EXPECT_EQ(projets_recents[0], "/p/b.bmp");
  EXPECT_EQ(projets_recents[1], "/p/c.bmp");
  EXPECT_EQ(reglages_systeme.index_projet_recent(), 1);
  EXPECT_EQ(articles_recents(), (std::vector<std::string>{"/p/c.bmp", "/p/b.bmp", "/p/a.bmp"}));
}

TEST_F(ProjetsRecentsTest, SixteenAdditionsLeaveFifteenItemsThatShowTheirSlots) {
  demarre();
  // Projects 1 to 14 fill slots 1 to 14, project 15 goes to slot 0 and project 16 overwrites
  // project 1 in slot 1. Project 2 is then the oldest one left, hence the last item.
  for (int k = 1; k <= 16; ++k) ajoute("/p/projet" + std::to_string(k) + ".bmp");
  const auto items = articles_recents();
  ASSERT_EQ(items.size(), 15u);
  EXPECT_EQ(items.front(), "/p/projet16.bmp");
  EXPECT_EQ(items.back(), "/p/projet2.bmp");
  for (int k = 0; k < 15; ++k)
    EXPECT_EQ(f().recents->article(k)->Caption(), projets_recents[static_cast<std::size_t>(k)]);
}

TEST_F(ProjetsRecentsTest, APathIsFoundWholeAndAnAbsolutePathIsKeptAsItIs) {
  demarre();
  // The name robe.bmp is also the tail of this path, so a search for a part of the text would
  // wrongly find it already present. It must get slot 2 of its own.
  ajoute("/p/maxirobe.bmp");
  // A bare name lies in the recall window's workbook folder.
  ajoute("robe.bmp");
  const std::string dans_annee = dossier.string() + "/Images/2026/robe.bmp";
  EXPECT_EQ(projets_recents[2], dans_annee);
  // Both paths are already in the ring, so neither addition may move the index or create an item.
  ajoute(dans_annee);
  ajoute("/p/maxirobe.bmp");
  EXPECT_EQ(reglages_systeme.index_projet_recent(), 2);
  EXPECT_EQ(articles_recents().size(), 2u);
}

TEST_F(ProjetsRecentsTest, AStoredIndexOutsideTheRingIsClamped) {
  // The index is a 32-bit integer at byte 284 of the settings file, which has to be on disk before
  // demarre reads it. A stored -7 becomes 0, so the next path goes to slot 1; 15 and 99 become 14,
  // so the next path wraps to slot 0.
  for (const std::int32_t stocke : {-7, 15, 99}) {
    std::vector<std::uint8_t> r(20584, 0);
    std::memcpy(r.data() + 284, &stocke, 4);
    fs::create_directories(win32::ConfigFolder());
    ecrit(reglages(), r);
    demarre();
    EXPECT_EQ(ProjetsRecents::index(), stocke < 0 ? 0 : 14) << stocke;
    ajoute("/p/x.bmp");
    EXPECT_EQ(projets_recents[stocke < 0 ? 1 : 0], "/p/x.bmp") << stocke;
    fenetre.reset();
  }
}

TEST_F(ProjetsRecentsTest, AnItemRecallsItsSlotAndTheLastProjectCommandsTheSlotWrittenLast) {
  ecrit_image(dossier / "a.bmp", 30, 20, rouge);
  ecrit_image(dossier / "b.jpg", 40, 10, bleu);
  demarre();
  const std::string a = ajoute((dossier / "a.bmp").string());
  const std::string b = ajoute((dossier / "b.jpg").string());
  projet_courant.clear();

  // Slot 1 holds a, the older project, so the recall has to follow the clicked item and not the
  // index, which stands at 2.
  UserInput::ClickMenuItem(f().recents->article(1));
  EXPECT_EQ(projet_courant, a);
  EXPECT_EQ(f().Image1->Picture()->Width(), 30);
  EXPECT_EQ(f().Image1->Canvas()->Pixels(5, 5), rouge);
  EXPECT_EQ(f().Caption(), a);

  // Recalling a has not moved the index, so all three commands still lead to b. The name is
  // cleared before each click so that a command that does nothing cannot pass on the previous
  // result. The colour is compared with proche because JPEG is lossy.
  for (TMenuItem* commande : {f().Dernierprojetdit1, f().RappeldernierProjet1, f().DernierProjetutilis1}) {
    projet_courant.clear();
    UserInput::ClickMenuItem(commande);
    EXPECT_EQ(projet_courant, b) << commande->Name();
    EXPECT_EQ(f().Image1->Picture()->Width(), 40);
    EXPECT_TRUE(proche(f().Image1->Canvas()->Pixels(5, 5), bleu));
  }
  EXPECT_EQ(image_modifiee, 0);
}

TEST_F(ProjetsRecentsTest, ARecalledProjectThatIsGoneIsSaidSoAndTheViewStays) {
  demarre();
  // No such file is ever written, so the ring holds a path that leads nowhere.
  ajoute((dossier / "parti.bmp").string());
  projet_courant = "reste.bmp";
  const int largeur = f().Image1->Picture()->Width();
  const std::pair<int, std::pair<const char*, const char*>> cas[] = {
      {0, {"Information de Ostrel", "Ce projet n'existe plus, il a été supprimé ou déplacé :\n"}},
      {1, {"Information of Ostrel", "This project no longer exists, it was deleted or moved:\n"}},
      {2, {"Notizia di Ostrel", "Questo progetto non esiste più, è stato soppresso o spostato:\n"}}};
  // The same item is clicked once per language, which also shows that a failed recall leaves it in
  // the menu.
  for (const auto& [langue, message] : cas) {
    langue_interface = langue;
    repondeur.ExpectMessage(message.first, message.second + (dossier / "parti.bmp").string(), IDOK);
    UserInput::ClickMenuItem(f().recents->article(1));
    EXPECT_EQ(projet_courant, "reste.bmp");
    EXPECT_EQ(f().Image1->Picture()->Width(), largeur);
    EXPECT_EQ(image_modifiee, 0);
  }
}

TEST_F(ProjetsRecentsTest, OpenedProjectsComeBackInTheMenuAfterARestart) {
  ecrit_image(dossier / "a.bmp", 30, 20, rouge);
  ecrit_image(dossier / "b.bmp", 30, 20, vert);
  demarre();
  for (const char* nom : {"a.bmp", "b.bmp"}) {
    repondeur.ExpectOpenFile((dossier / nom).string());
    UserInput::ClickMenuItem(f().Ouvrir1);
  }
  // Opening the same file again adds nothing.
  repondeur.ExpectOpenFile((dossier / "a.bmp").string());
  // The reopened a.bmp keeps its older place: after the restart b.bmp is still first, and the last
  // project command brings back the green picture of b.bmp, not the file opened last.
  UserInput::ClickMenuItem(f().Ouvrir1);
  ferme();
  demarre();
  EXPECT_EQ(articles_recents(),
            (std::vector<std::string>{(dossier / "b.bmp").string(), (dossier / "a.bmp").string()}));
  UserInput::ClickMenuItem(f().Dernierprojetdit1);
  EXPECT_EQ(f().Image1->Canvas()->Pixels(3, 3), vert);
}

// The picture has to be read before anything else changes: on failure the ring, the view and the
// current name all stay as they were.
TEST_F(ProjetsRecentsTest, AFileThatCannotBeReadIsNotOpenedNorRemembered) {
  std::ofstream(dossier / "casse.bmp") << "not a picture";
  demarre();
  const TColor avant = f().Image1->Canvas()->Pixels(3, 3);
  repondeur.ExpectOpenFile((dossier / "casse.bmp").string());
  repondeur.ExpectMessage("Ce fichier ne peut pas être lu comme une image :\n" + (dossier / "casse.bmp").string());
  UserInput::ClickMenuItem(f().Ouvrir1);
  EXPECT_TRUE(articles_recents().empty());
  EXPECT_EQ(f().Image1->Canvas()->Pixels(3, 3), avant);
  EXPECT_NE(projet_courant, (dossier / "casse.bmp").string());
}

}  // namespace
