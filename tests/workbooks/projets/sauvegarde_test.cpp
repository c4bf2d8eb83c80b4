// The save step: a changed drawing is saved over its project, in the project's
// own format, or under a name asked for; the user may give it up; a save that
// fails keeps the drawing changed and in the view.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/vcl/UserInput.h"
#include "tests/workbooks/projets/ProjetsTest.h"

namespace fs = std::filesystem;
using namespace ostrel;
using namespace ostrel_test;

namespace {

// The wording expected while langue_interface is left alone; the other two languages are spelled
// out in their own test.
const std::string question = "Le dessin en cours a été modifié.\nVoulez vous l'enregistrer ?\n";

// Every test finds three pictures on disk before the window starts. Their sizes differ (30 x 20,
// 32 x 24 and 12 x 12) and autre.bmp is blue where the others are red, so size and colour tell
// which picture was read back. Opening autre.bmp is the usual way to provoke the save step, since
// a project switch must first settle the changed drawing.
class ProjetsSauvegarde : public ProjetsTest {
 protected:
  void ouvre(const fs::path& p) {
    // The answer is queued before the click because the dialog opens and closes within it. A test
    // that expects the save question queues that one before calling ouvre, as the question comes
    // ahead of the open dialog.
    repondeur.ExpectOpenFile(p.string());
    UserInput::ClickMenuItem(f().Ouvrir1);
  }
  void SetUp() override {
    ProjetsTest::SetUp();
    ecrit_image(dossier / "robe.bmp", 30, 20, rouge);
    ecrit_image(dossier / "jupe.jpg", 32, 24, rouge);
    ecrit_image(dossier / "autre.bmp", 12, 12, bleu);
  }
};

TEST_F(ProjetsSauvegarde, YesWritesTheDrawingOverItsProjectInTheProjectsFormat) {
  for (const char* nom : {"robe.bmp", "jupe.jpg"}) {
    demarre();
    ouvre(dossier / nom);
    dessine(vert);
    repondeur.ExpectMessage("Message de Ostrel", question, IDYES);
    ouvre(dossier / "autre.bmp");
    // The file is read back from disk, as the view already shows autre.bmp. Its size must still be
    // that of the project, and the green only has to be close because jupe.jpg passes through JPEG
    // compression.
    TBitmap lu = lit_image(dossier / nom);
    EXPECT_EQ(lu.Width(), fs::path(nom).extension() == ".jpg" ? 32 : 30) << nom;
    EXPECT_TRUE(proche(lu.Canvas()->Pixels(4, 4), vert)) << nom;
    const auto octets = lit(dossier / nom);
    ASSERT_GE(octets.size(), 2u);
    // The first bytes prove the real format whatever the extension says: a JPEG file starts with
    // FF D8, a BMP file with the letters BM.
    if (fs::path(nom).extension() == ".jpg") {
      EXPECT_EQ(octets[0], 0xFF);
      EXPECT_EQ(octets[1], 0xD8);
    } else {
      EXPECT_EQ(octets[0], 'B');
      EXPECT_EQ(octets[1], 'M');
    }
    EXPECT_EQ(image_modifiee, 0);
    EXPECT_EQ(projet_courant, (dossier / "autre.bmp").string());
    EXPECT_EQ(f().Image1->Canvas()->Pixels(2, 2), bleu);
    fenetre.reset();
  }
}

TEST_F(ProjetsSauvegarde, NoLeavesTheFileAsItWasAndTheSwitchGoesOn) {
  demarre();
  ouvre(dossier / "robe.bmp");
  dessine(vert);
  repondeur.ExpectMessage(question, IDNO);
  ouvre(dossier / "autre.bmp");
  // The flag is down because the change was given up, so only the file can show that nothing was
  // written: it is still red.
  EXPECT_EQ(lit_image(dossier / "robe.bmp").Canvas()->Pixels(4, 4), rouge);
  EXPECT_EQ(image_modifiee, 0);
  EXPECT_EQ(projet_courant, (dossier / "autre.bmp").string());
}

TEST_F(ProjetsSauvegarde, TheQuestionSpeaksTheInterfaceLanguage) {
  const std::pair<int, const char*> cas[] = {
      {1, "The current drawing has been modified.\nDo you want to save it?\n"},
      {2, "Il disegno in corso è stato modificato.\nVolete salvarlo?\n"}};
  for (const auto& [langue, texte] : cas) {
    demarre();
    langue_interface = langue;
    ouvre(dossier / "robe.bmp");
    dessine(vert);
    // Answering No leaves robe.bmp untouched, so the next language starts from the same file.
    repondeur.ExpectMessage(texte, IDNO);
    ouvre(dossier / "autre.bmp");
    fenetre.reset();
  }
}

TEST_F(ProjetsSauvegarde, ADrawingWithoutANameIsSavedUnderTheNameTheUserGives) {
  demarre();
  dessine(vert);
  repondeur.ExpectMessage(question, IDYES);
  // The name is given without an extension, and the file is expected as nouveau.bmp.
  repondeur.ExpectSaveFile((dossier / "Images" / "2026" / "nouveau").string(), kBitmaps);
  ouvre(dossier / "autre.bmp");
  const fs::path sauve = dossier / "Images" / "2026" / "nouveau.bmp";
  ASSERT_TRUE(fs::exists(sauve));
  EXPECT_EQ(lit_image(sauve).Canvas()->Pixels(10, 10), vert);
  // The saved drawing enters the recent projects too. It takes slot 1, the first one written after
  // a fresh start, since it is saved before autre.bmp is opened.
  EXPECT_EQ(projets_recents[1], sauve.string());
  EXPECT_EQ(projet_courant, (dossier / "autre.bmp").string());
}

TEST_F(ProjetsSauvegarde, WithoutANameTheDrawingStaysChangedAndInTheView) {
  demarre();
  dessine(vert);
  repondeur.ExpectMessage(question, IDYES);
  // An empty name stands for a cancelled dialog. Yes without a name must not count as saved, or
  // the drawing would be lost in the switch.
  repondeur.ExpectSaveFile("");
  UserInput::ClickMenuItem(f().Ouvrir1);  // no open dialog: the switch is given up
  EXPECT_EQ(image_modifiee, 1);
  EXPECT_EQ(f().Image1->Canvas()->Pixels(10, 10), vert);
}

TEST_F(ProjetsSauvegarde, ASaveThatFailsKeepsTheFlagAndTheDrawing) {
  ecrit_image(dossier / "parti" / "robe.bmp", 30, 20, rouge);
  demarre();
  ouvre(dossier / "parti" / "robe.bmp");
  dessine(vert);
  // The project's folder went away meanwhile.
  fs::remove_all(dossier / "parti");
  const std::string chemin = (dossier / "parti" / "robe.bmp").string();
  // Two messages follow each other: the save question, then the report of the failure with the
  // full path. The recall must stop there, leaving the flag, the view and the current name as they
  // were.
  repondeur.ExpectMessage(question, IDYES);
  repondeur.ExpectMessage("Le dessin n'a pas pu être enregistré :\n" + chemin, IDOK);
  UserInput::ClickMenuItem(f().Dernierprojetdit1);
  EXPECT_EQ(image_modifiee, 1);
  EXPECT_EQ(f().Image1->Canvas()->Pixels(4, 4), vert);
  EXPECT_EQ(projet_courant, chemin);
}

TEST_F(ProjetsSauvegarde, TheSaveGoesToTheDrawingsOwnFileWhateverNameIsCurrent) {
  demarre();
  ouvre(dossier / "robe.bmp");
  dessine(vert);
  // Another command pointed the current name elsewhere.
  projet_courant = "autre.bmp";
  repondeur.ExpectMessage(question, IDYES);
  // The open dialog is cancelled, so no new picture is loaded and the lowered flag can only come
  // from the save itself.
  repondeur.ExpectOpenFile("");
  UserInput::ClickMenuItem(f().Ouvrir1);
  EXPECT_EQ(image_modifiee, 0);
  EXPECT_EQ(lit_image(dossier / "autre.bmp").Canvas()->Pixels(4, 4), bleu);
  EXPECT_EQ(lit_image(dossier / "robe.bmp").Canvas()->Pixels(4, 4), vert);
}

TEST_F(ProjetsSauvegarde, TheSaveCommandSavesWithoutAskingAndSaveAsAsksForAName) {
  demarre();
  ouvre(dossier / "robe.bmp");
  dessine(vert);
  UserInput::ClickMenuItem(f().Sauver2);
  EXPECT_EQ(image_modifiee, 0);
  EXPECT_EQ(lit_image(dossier / "robe.bmp").Canvas()->Pixels(4, 4), vert);

  dessine(bleu);
  // A cancelled Save As changes neither the current name nor the flag, so the blue drawing still
  // counts as unsaved.
  repondeur.ExpectSaveFile("");
  UserInput::ClickMenuItem(f().Sauversous2);
  EXPECT_EQ(projet_courant, (dossier / "robe.bmp").string());
  EXPECT_EQ(image_modifiee, 1);

  // With a name given, the copy becomes the current project. The old file keeps the green of the
  // earlier save: the blue goes to copie.jpg alone.
  repondeur.ExpectSaveFile((dossier / "copie.jpg").string());
  UserInput::ClickMenuItem(f().Sauversous2);
  EXPECT_EQ(projet_courant, (dossier / "copie.jpg").string());
  EXPECT_EQ(f().Caption(), (dossier / "copie.jpg").string());
  EXPECT_EQ(image_modifiee, 0);
  EXPECT_TRUE(proche(lit_image(dossier / "copie.jpg").Canvas()->Pixels(4, 4), bleu));
  EXPECT_EQ(lit_image(dossier / "robe.bmp").Canvas()->Pixels(4, 4), vert);
}

TEST_F(ProjetsSauvegarde, TheCloseAsksAndAFailedSaveKeepsTheWindowOpen) {
  ecrit_image(dossier / "parti" / "robe.bmp", 30, 20, rouge);
  demarre();
  ouvre(dossier / "parti" / "robe.bmp");
  dessine(vert);
  // The folder is removed after the picture was opened, so the drawing is intact in the view but
  // has nowhere to be written.
  fs::remove_all(dossier / "parti");
  repondeur.ExpectMessage(question, IDYES);
  repondeur.ExpectMessage("Le dessin n'a pas pu être enregistré :\n" + projet_courant, IDOK);
  TCloseAction action = caHide;
  f().FormClose(nullptr, action);
  // FormClose receives caHide and must turn it into caNone, which in the VCL refuses the close.
  EXPECT_EQ(action, caNone);
  EXPECT_EQ(image_modifiee, 1);

  // The folder is back: the next close saves.
  fs::create_directories(dossier / "parti");
  repondeur.ExpectMessage(question, IDYES);
  ferme();
  EXPECT_EQ(lit_image(dossier / "parti" / "robe.bmp").Canvas()->Pixels(4, 4), vert);
}

TEST_F(ProjetsSauvegarde, ANewDrawingAsksFirst) {
  demarre();
  ouvre(dossier / "robe.bmp");
  dessine(vert);
  repondeur.ExpectMessage(question, IDYES);
  // The save has to come before the page is reset, because the reset drops both the picture and
  // its name. What remains is an unnamed page of 470 x 650.
  UserInput::ClickMenuItem(f().Nouveau2);
  EXPECT_EQ(lit_image(dossier / "robe.bmp").Canvas()->Pixels(4, 4), vert);
  EXPECT_EQ(projet_courant, "");
  EXPECT_EQ(f().Image1->Picture()->Width(), 470);
  EXPECT_EQ(f().Image1->Picture()->Height(), 650);
}

// No message is queued here: neither the switch nor the close has anything to ask while the flag
// is down.
TEST_F(ProjetsSauvegarde, AnUnchangedDrawingAsksNothing) {
  demarre();
  ouvre(dossier / "robe.bmp");
  ouvre(dossier / "autre.bmp");
  ferme();
  EXPECT_EQ(lit_image(dossier / "robe.bmp").Canvas()->Pixels(4, 4), rouge);
}

}  // namespace

namespace {

// The new drawing runs the save step like every project switch.
TEST_F(ProjetsSauvegarde, TheNewDrawingAsksAndKeepsTheDrawingWhenTheSaveFails) {
  // The same window goes through both answers in turn, so the second half starts from the blank,
  // unnamed page left by the first.
  demarre();
  ouvre(dossier / "robe.bmp");
  dessine(vert);
  fs::permissions(dossier / "robe.bmp", fs::perms::owner_read);
  fs::create_directory(dossier / "plein");
  // No: the drawing is given up and the page is blank.
  repondeur.ExpectMessage("Message de Ostrel", question, IDNO);
  f().SpeedButton101Click(nullptr);
  EXPECT_EQ(image_modifiee, 0);
  EXPECT_TRUE(projet_courant.empty());

  ouvre(dossier / "autre.bmp");
  dessine(vert);
  // Yes, but the file cannot be replaced: the drawing stays, still changed.
  const fs::path cible = dossier / "autre.bmp";
  // A directory now bears the project's name, so no picture can be written at that path.
  fs::remove(cible);
  fs::create_directory(cible);
  repondeur.ExpectMessage("Message de Ostrel", question, IDYES);
  // The failure message is answered with OK without its title or text being fixed. The drawing
  // must then still be in the view and marked as changed, where a successful save would have led
  // to a blank page.
  repondeur.Expect({{DialogKind::MessageBox}, std::nullopt, std::nullopt, DialogAnswer{IDOK}, nullptr});
  f().SpeedButton101Click(nullptr);
  EXPECT_EQ(image_modifiee, 1);
  EXPECT_EQ(f().Image1->Canvas()->Pixels(2, 2), vert);
}

}  // namespace
