// The mail panels the Import / Export menu opens, their dragging, and the
// archive buttons that follow the lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/vcl/DirectoryListBox.h"
#include "platform/vcl/FileListBox.h"
#include "platform/vcl/MenuItem.h"
#include "platform/vcl/Vcl.h"
#include "shell/Globales.h"
#include "tests/support/FenetreTest.h"

using namespace ostrel;
namespace fs = std::filesystem;

namespace {

// Fixture for the mail panels. The tests open them through the real menu items, or call a handler
// directly where waiting for an event would be slow, then read positions and states from the
// components.
class PanneauxCourrier : public ostrel_test::FenetreTest {
 protected:
  template <class T>
  T* c(const char* nom) {
    return dynamic_cast<T*>(fenetre->FindComponent(nom));
  }
  // Clicks a menu item by its component name. The ASSERT reports a wrong name and leaves this
  // helper, but the test goes on after it.
  void clic_menu(const char* nom) {
    auto* m = c<TMenuItem>(nom);
    ASSERT_NE(m, nullptr) << nom;
    m->Click();
  }
};

TEST_F(PanneauxCourrier, TheMenuOpensEachPanelOnTheMailPageAtItsPlace) {
  TForm1& f = demarre();
  // Starts on another page, so that the next page check proves that the menu item changed it.
  f.PageControl2->SetActivePage(f.TabSheet1);
  clic_menu("ImporteruncarnetdadresseCSVXLSTXT1");
  EXPECT_EQ(f.PageControl2->ActivePage(), f.TabSheet2);
  auto* import = c<TPanel>("Panel21");
  ASSERT_TRUE(import->Visible());
  EXPECT_EQ(import->Left(), f.CheckListBox2->Left() + 50);
  // The panel is placed 579 above the bottom of the scroll box and is held at 0 when the box is
  // too low: a height of 600 gives 21, a height of 500 gives 0.
  EXPECT_EQ(import->Top(), std::max(f.ScrollBox5->Height() - 579, 0));
  EXPECT_EQ(import->Width(), 278);
  EXPECT_EQ(import->Height(), 355);

  f.PageControl2->SetActivePage(f.TabSheet1);
  clic_menu("ExporterVotrelistedesdestinatairesCSVXLS1");
  EXPECT_EQ(f.PageControl2->ActivePage(), f.TabSheet2);
  auto* sauvegarde = c<TPanel>("Panel22");
  ASSERT_TRUE(sauvegarde->Visible());
  EXPECT_EQ(sauvegarde->Left(), f.CheckListBox2->Left());
  // With a panel height of 254 this puts its lower edge level with the lower edge of the
  // attachment list.
  EXPECT_EQ(sauvegarde->Top(), f.CheckListBox2->Top() + f.CheckListBox2->Height() - 254);
  EXPECT_EQ(sauvegarde->Width(), 315);
  EXPECT_EQ(sauvegarde->Height(), 254);
}

TEST_F(PanneauxCourrier, TheArchiveMenuOpensTheHistoryWithTodaysFolder) {
  TForm1& f = demarre();
  clic_menu("ArchiverouDsarchiverlesMailsexpdis1");
  EXPECT_EQ(f.PageControl2->ActivePage(), f.TabSheet2);
  EXPECT_TRUE(f.Accsloutildexpdition1->Checked());
  auto* historique = c<TPanel>("Panel19");
  ASSERT_TRUE(historique->Visible());
  EXPECT_EQ(historique->Width(), 641);
  // The panel must lie wholly inside its parent, so both its right and left edges are checked.
  EXPECT_LE(historique->Left() + historique->Width(), historique->Parent()->ClientWidth());
  EXPECT_GE(historique->Left(), 0);
  ASSERT_FALSE(f.dossier_archive_mails.empty());
  // Opening the history creates the day's folder on disk, not just its name.
  EXPECT_TRUE(fs::is_directory(dossier / "Mails" / f.dossier_archive_mails));
  // The archive list shows the chosen folder's files.
  c<TDirectoryListBox>("DirectoryListBox5")->SetDirectory((dossier / "Mails" / f.dossier_archive_mails).string());
  EXPECT_EQ(c<TFileListBox>("FileListBox5")->Directory(), (dossier / "Mails" / f.dossier_archive_mails).string());
  c<TSpeedButton>("SpeedButton1500")->Click();
  EXPECT_FALSE(historique->Visible());
}

TEST_F(PanneauxCourrier, APanelMovesWhenDraggedAndClosesOnAClickThatDidNotMoveIt) {
  TForm1& f = demarre();
  clic_menu("ImporteruncarnetdadresseCSVXLSTXT1");
  auto* import = c<TPanel>("Panel21");
  // Positions are noted first because the drag is checked as a shift: from (10, 10) to (30, 25) is
  // 20 to the right and 15 down. The release after a move must leave the panel open, while the
  // later press and release on one spot closes it.
  const int gauche = import->Left(), haut = import->Top();
  import->OnMouseDown(import, mbLeft, ssLeft, 10, 10);
  import->OnMouseMove(import, ssLeft, 30, 25);
  import->OnMouseUp(import, mbLeft, ssLeft, 30, 25);
  EXPECT_EQ(import->Left(), gauche + 20);
  EXPECT_EQ(import->Top(), haut + 15);
  EXPECT_TRUE(import->Visible());
  import->OnMouseDown(import, mbLeft, ssLeft, 10, 10);
  import->OnMouseUp(import, mbLeft, ssLeft, 10, 10);
  EXPECT_FALSE(import->Visible());
  (void)f;
}

TEST_F(PanneauxCourrier, TheArchiveButtonsFollowTheHistoryAndTheChosenArchive) {
  TForm1& f = demarre();
  auto* archiver = c<TControl>("SpeedButton1346");
  auto* restaurer = c<TControl>("SpeedButton1345");
  // The timer's handler is called directly, so the test does not wait for a tick. With no history
  // and no chosen archive both buttons are off.
  f.Timer7Timer(nullptr);
  EXPECT_FALSE(archiver->Enabled());
  EXPECT_FALSE(restaurer->Enabled());
  c<TListBox>("ListBox11")->Items()->Add("Atelier [Expédié le 1/12/2026]");
  fs::create_directories(dossier / "Mails" / "a");
  auto* fichiers = c<TFileListBox>("FileListBox5");
  // The file is written and closed in this statement, before the list reads the folder, so that
  // there is an item to select.
  std::ofstream(dossier / "Mails" / "a" / "historique.inf") << "x";
  fichiers->SetDirectory((dossier / "Mails" / "a").string());
  ASSERT_GT(fichiers->Items()->Count(), 0);
  fichiers->SetItemIndex(0);
  f.Timer7Timer(nullptr);
  EXPECT_TRUE(archiver->Enabled());
  EXPECT_TRUE(restaurer->Enabled());
  // The timer keeps running after its handler, as the buttons have to follow later changes too.
  EXPECT_TRUE(f.Timer7->Enabled());
}

}  // namespace
