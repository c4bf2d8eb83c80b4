// The earlier collection build's archive tab: an archive opened from the
// year's list, a click on one of its files decided by the extension, and the
// archiving of a collection or of workstation files.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "archive/Archivage.h"
#include "platform/vcl/FileListBox.h"
#include "platform/vcl/Vcl.h"
#include "tests/editions/Brisane15Test.h"
#include "tests/support/FichiersTest.h"

namespace fs = std::filesystem;
using namespace ostrel;
using ostrel_test::FichiersTest;

namespace {

// Runs the archive tab on files written to disk for each test: one opens a prepared zip and clicks
// its files, the other two create zips through the window's buttons and read back their entries.
// Data goes from the written files through the list boxes to a zip under Archives_E/2026, or back
// out of one into a temp folder. Files and folders are in place before demarre15(), because the
// lists are searched right after the start. An expected box is queued in repondeur before the
// click that raises it, and Pending() at zero shows it was used.
const char* const reussi = "L'archivage de cette collection a été effectué avec succès !\n";

class Brisane15Archives : public ostrel_test::Brisane15Test {
 protected:
  // Packs four files into lot.zip, starts the window and opens the archive. It checks nothing
  // itself: the caller's tests of Label113 and of the count of 4 catch an archive that did not
  // open.
  TForm1& ouvre_lot() {
    const fs::path source = racine / "source";
    for (const char* n : {"clip 1.AVI", "x.mov", "notes.txt"}) FichiersTest::ecrit_texte(source / n, n);
    FichiersTest::dessin(source / "Gravier.bmp");
    fs::create_directories(dossier / "Archives_E/2026");
    FichiersTest::fait_zip(dossier / "Archives_E/2026/lot.zip",
                           {source / "clip 1.AVI", source / "Gravier.bmp", source / "x.mov", source / "notes.txt"});
    // The script has no body, since the test looks at the launch recorded in lanceur and not at a
    // result of the player.
    FichiersTest::ecrit_texte(dossier / "lecteur_video.exe", "#!/bin/sh\n");
    fs::permissions(dossier / "lecteur_video.exe", fs::perms::owner_all);
    TForm1& f = demarre15();
    // The handler is called directly, without a mouse event, so the item has to be selected first.
    f.CheckListBox1->SetItemIndex(f.CheckListBox1->Items()->IndexOf("lot.zip"));
    f.CheckListBox1->OnDblClick(f.CheckListBox1);
    return f;
  }
};

TEST_F(Brisane15Archives, AClickOnAnOpenedArchivesFileGoesByItsExtension) {
  TForm1& f = ouvre_lot();
  EXPECT_EQ(f.Label113->Caption(), "Archive-> lot.zip");
  ASSERT_EQ(f.ListBox6->Items()->Count(), 4);
  const fs::path temp = dossier / "Archives_R/2026/temp";
  const struct {
    const char* nom;
    bool lecteur, apercu;
    const char* boite;  // the information box's text, nullptr for none
  } cas[] = {
      {"clip 1.AVI", true, false, nullptr},
      // Its name holds "avi", its extension is a picture's.
      {"Gravier.bmp", false, true, nullptr},
      {"x.mov", false, false, "Lecteur vidéo non inaccessible pour ce format vidéo à cet endroit !\n"},
      {"notes.txt", false, false, nullptr},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    // The rows share one window, so the recorded calls, the preview and the caption are reset each
    // time. Otherwise the preview shown for Gravier.bmp could still be visible when x.mov expects
    // it hidden.
    lanceur.calls.clear();
    f.PageControl4->SetVisible(false);
    f.Label107->SetCaption("");
    if (c.boite) repondeur.ExpectMessage("Information de BRISANE", c.boite, IDOK);
    f.ListBox6->SetItemIndex(f.ListBox6->Items()->IndexOf(c.nom));
    f.ListBox6->OnClick(f.ListBox6);
    EXPECT_EQ(repondeur.Pending(), 0u);
    EXPECT_EQ(f.Edit14->Text(), "2026");
    if (c.lecteur) {
      // The player and the file, as two arguments, from the temp folder.
      ASSERT_EQ(lanceur.calls.size(), 1u);
      EXPECT_EQ(lanceur.calls[0].argv,
                (std::vector<std::string>{(dossier / "lecteur_video.exe").string(), (temp / c.nom).string()}));
      EXPECT_EQ(fs::path(lanceur.calls[0].workingDir), temp);
      EXPECT_EQ(f.Label107->Caption(), "");
    } else {
      // Files that are not launched put their name in Label107, even x.mov with its refusal box;
      // the AVI row leaves the caption empty.
      EXPECT_TRUE(lanceur.calls.empty());
      EXPECT_EQ(f.Label107->Caption(), c.nom);
      EXPECT_FALSE(f.Label116->Caption().empty());
    }
    EXPECT_EQ(f.PageControl4->Visible(), c.apercu);
  }
  // Read after the last row, so the clicks on x.mov and notes.txt must have left the picture in
  // place.
  EXPECT_EQ(f.Image3->Picture()->Width(), 40);
}

TEST_F(Brisane15Archives, ArchivesEveryFileOfTheCollectionButProvBmp) {
  const fs::path collection = dossier / "Images/2026/Collection26";
  FichiersTest::photo(collection / "robe.jpg");
  FichiersTest::ecrit_texte(collection / "notes.txt", "n");
  FichiersTest::dessin(collection / "prov.bmp");
  TForm1& f = demarre15();
  f.PageControl6->SetActivePage(f.TabSheet10);
  f.ListBox5->SetItemIndex(f.ListBox5->Items()->IndexOf("Collection26"));
  // Nothing needs ticking in this build.
  for (int k = 0; k < f.CheckListBox3->Items()->Count(); ++k) f.CheckListBox3->SetChecked(k, false);
  repondeur.ExpectMessage("Collection-> Collection26", reussi, IDOK);
  f.SpeedButton23->Click();
  EXPECT_EQ(repondeur.Pending(), 0u);
  const fs::path zip = dossier / "Archives_E/2026/Collection26.zip";
  // The comparison is exact: of the three files written above, two are in the zip and prov.bmp is
  // not.
  EXPECT_EQ(FichiersTest::entrees(zip), (std::vector<std::string>{"notes.txt", "robe.jpg"}));
  EXPECT_FALSE(f.ProgressBar6->Visible());
  EXPECT_NE(f.CheckListBox1->Items()->IndexOf("Collection26.zip"), -1);

  // The same click now meets the zip made by the first one, with the collection still selected,
  // and must be refused.
  repondeur.ExpectMessage("Collection-> Collection26",
                          "Il existe déjà une Archive du même Nom pour cette année !\nVeuillez renommer l'archive "
                          "déjà existante.\n",
                          IDOK);
  f.SpeedButton23->Click();
  EXPECT_EQ(repondeur.Pending(), 0u);
}

TEST_F(Brisane15Archives, ArchivesTheSelectedWorkstationFilesUnderItsOwnWording) {
  const fs::path poste = racine / "poste";
  for (const char* n : {"a.txt", "b.txt", "c.txt"}) FichiersTest::ecrit_texte(poste / n, n);
  TForm1& f = demarre15();
  f.FileListBox3->SetDirectory(poste.string());
  // Selects a.txt and c.txt and leaves b.txt out, so the zip must hold two entries.
  for (int k = 0; k < f.FileListBox3->Count(); ++k) f.FileListBox3->SetSelected(k, f.FileListBox3->Items()->Strings(k) != "b.txt");
  f.Edit19->SetText("Lot-poste");
  repondeur.ExpectMessage("Message de BRISANE",
                          "Les caractères '-' ,  '_' et '.' sont interdit\ndans un Nom d'archive !\n", IDOK);
  clique("SpeedButton105");
  // Only the hyphen is removed. The file selection is not made again, so it has to survive the
  // refusal.
  f.Edit19->SetText("Lotposte");
  repondeur.ExpectMessage("Message de BRISANE", reussi, IDOK);
  clique("SpeedButton105");
  EXPECT_EQ(repondeur.Pending(), 0u);
  EXPECT_EQ(FichiersTest::entrees(dossier / "Archives_E/2026/Lotposte.zip"),
            (std::vector<std::string>{"a.txt", "c.txt"}));
}

}  // namespace
