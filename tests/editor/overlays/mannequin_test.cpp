// The mannequin under a drawing: the last one chosen, its removal, its recall,
// and the edit of a picture of the mannequin bank.
#include "family/Messages.h"
#include "platform/vcl/CursorPos.h"
#include "shell/Globales.h"
#include "tests/editor/overlays/OverlaysTest.h"
#include "workbooks/RappelPhoto.h"

using namespace ostrel;

namespace ostrel_test {
namespace {

// These tests cover the mannequin lying under a drawing and the editing of pictures from the
// mannequin bank. Removal compares image_travail with image_mannequin pixel by pixel, whitens what
// is equal, and keeps the earlier state in image_reference. Recall either restores the kept view
// or lays the drawing over the mannequin, depending on whether image_modifiee is set. The
// last-mannequin commands stamp Man.bmp according to a number and a form held in bloc_programmes.
// The bank tests open a picture as the current project and follow it through the save question,
// with its refusals and failures.
constexpr TColor gris = RGB(128, 128, 128);

class Mannequin : public OverlaysTest {
 protected:
  // A 600 x 700 drawing over a 470 x 650 mannequin: a grey figure on white.
  void dessin_sur_mannequin() {
    demarre();
    // The form is the owner, so the picture is freed with it.
    f().image_mannequin = new TImage(&f());
    peint(f().image_mannequin, 470, 650, blanc);
    rectangle(f().image_mannequin, Rect(100, 100, 300, 500), gris);
    peint(f().image_travail, 600, 700, blanc);
    rectangle(f().image_travail, Rect(100, 100, 300, 500), gris);
    // The pictures are painted directly, not opened by a command, so the drawing's size has to be
    // set by hand to agree with them.
    largeur_dessin = 600;
    hauteur_dessin = 700;
  }
};

// A pixel is whitened when the drawing and the mannequin have the same colour at the same place.
// At (110, 110) both are grey, so it goes. At (200, 205) black lies over grey, so it stays. At
// (410, 55) grey lies over the mannequin's white, so it stays too. At (530, 120) x is past 470,
// where there is no mannequin pixel to compare.
TEST_F(Mannequin, RemovalWhitensOnlyPixelsIdenticalToTheMannequinInsideItsArea) {
  dessin_sur_mannequin();
  TCanvas* d = f().image_travail->Canvas();
  rectangle(f().image_travail, Rect(150, 200, 250, 210), noir);  // black stroke over the figure
  rectangle(f().image_travail, Rect(20, 20, 60, 30), bleu);      // a colour where the mannequin is white
  rectangle(f().image_travail, Rect(400, 50, 420, 60), gris);    // the figure's colour on its white: stays
  rectangle(f().image_travail, Rect(500, 100, 560, 140), gris);  // right of the mannequin
  rectangle(f().image_travail, Rect(120, 660, 200, 690), gris);  // below it
  rectangle(f().image_travail, Rect(480, 660, 520, 690), noir);
  (void)d;
  f().RetraitduMannequin1Click(nullptr);

  struct Cas {
    int x, y;
    TColor attendue;
  } cas[] = {
      {110, 110, blanc}, {290, 490, blanc},  // the mannequin itself goes
      {200, 205, noir},                      // what was drawn over it stays
      {30, 25, bleu},  {410, 55, gris},  {530, 120, gris}, {150, 670, gris}, {500, 670, noir},
  };
  for (const Cas& c : cas) EXPECT_EQ(pixel(f().image_travail, c.x, c.y), c.attendue) << c.x << "," << c.y;
  // The view has to follow the drawing, otherwise the mannequin would still be seen after its
  // removal.
  EXPECT_EQ(pixel(f().Image1, 110, 110), blanc);
  EXPECT_EQ(pixel(f().Image1, 200, 205), noir);
  EXPECT_EQ(mannequin_affiche, 0);
  EXPECT_EQ(image_modifiee, 1);
  EXPECT_FALSE(f().ProgressBar1->Visible());
  // The drawing before the removal is kept.
  EXPECT_EQ(pixel(f().image_reference, 110, 110), gris);
}

TEST_F(Mannequin, AStrokeInTheMannequinsColourAtItsPlaceIsWhitenedToo) {
  dessin_sur_mannequin();
  rectangle(f().image_travail, Rect(150, 200, 250, 210), noir);
  // The comparison knows colours only, not who drew them. This stroke equals the mannequin
  // underneath and cannot be told from it, while the black one can.
  rectangle(f().image_travail, Rect(150, 300, 250, 310), gris);  // redrawn in the figure's colour
  f().RetraitduMannequin1Click(nullptr);
  EXPECT_EQ(pixel(f().image_travail, 200, 305), blanc);
  EXPECT_EQ(pixel(f().image_travail, 200, 205), noir);
}

TEST_F(Mannequin, WithoutAMannequinNothingIsComparedButTheFlagsAreSet) {
  demarre();
  peint(f().image_travail, 470, 650, gris);
  // Set so that the check for 0 sees a real change: the flags are updated even when there is
  // nothing to compare.
  mannequin_affiche = 1;
  f().RetraitduMannequin1Click(nullptr);
  EXPECT_EQ(pixel(f().image_travail, 10, 10), gris);
  EXPECT_EQ(mannequin_affiche, 0);
  EXPECT_EQ(image_modifiee, 1);
  EXPECT_FALSE(f().ProgressBar1->Visible());
}

TEST_F(Mannequin, RecallWithoutAChangeGivesBackTheViewKeptBeforeTheRemoval) {
  dessin_sur_mannequin();
  peint(f().Image1, 470, 650, blanc);
  rectangle(f().Image1, Rect(100, 100, 300, 500), gris);
  // This red corner is in the view but not in image_travail. Finding it after the recall proves
  // that the kept view came back and was not rebuilt from the drawing.
  rectangle(f().Image1, Rect(0, 0, 5, 5), rouge);
  mannequin_affiche = 1;
  f().RappelretraitMannquin1Click(nullptr);
  EXPECT_EQ(mannequin_affiche, 0);
  EXPECT_EQ(pixel(f().Image1, 110, 110), blanc);
  // Removal set this flag to 1. Cleared, it sends the recall to the kept view; left at 1, the
  // recall would compose the drawing over the mannequin, as in the next test.
  image_modifiee = 0;  // saved since
  // Recall takes the mannequin's number from here, hence 205 in numero_mannequin below.
  modele_en_cours = 205;
  f().RappelduMannequin1Click(nullptr);
  EXPECT_EQ(pixel(f().Image1, 110, 110), gris);
  EXPECT_EQ(pixel(f().Image1, 2, 2), rouge);
  EXPECT_EQ(mannequin_affiche, 1);
  EXPECT_EQ(numero_mannequin, 205);
  // A second recall while it is shown does nothing.
  peint(f().Image1, 470, 650, vert);
  f().RappelduMannequin1Click(nullptr);
  EXPECT_EQ(pixel(f().Image1, 110, 110), vert);
}

TEST_F(Mannequin, RecallAfterAChangeLaysTheDrawingOverTheMannequin) {
  dessin_sur_mannequin();
  f().RetraitduMannequin1Click(nullptr);
  // Drawn after the removal, so the picture kept before it does not contain this stroke. Restoring
  // that picture would lose it.
  rectangle(f().image_travail, Rect(150, 200, 250, 210), noir);
  f().RappelduMannequin1Click(nullptr);
  EXPECT_EQ(pixel(f().Image1, 110, 110), gris);  // the mannequin is back
  EXPECT_EQ(pixel(f().Image1, 200, 205), noir);  // under the new stroke
  // Transparency must not stay switched on once the drawing has been laid over the mannequin.
  EXPECT_FALSE(f().image_travail->Transparent());
  EXPECT_EQ(mannequin_affiche, 1);
}

TEST_F(Mannequin, TheToggleActsOnlyForAProjectWithAMannequin) {
  dessin_sur_mannequin();
  f().CheckBox4->SetChecked(false);
  // The box is unchecked, which asks for removal, but projet_avec_mannequin is not set yet and the
  // drawing stays grey.
  f().CheckBox4Click(nullptr);
  EXPECT_EQ(pixel(f().image_travail, 110, 110), gris);  // no project with a mannequin
  projet_avec_mannequin = 1;
  // Any number other than 1 would do: removal through the box must bring it back to 1.
  numero_mannequin = 120;
  f().CheckBox4Click(nullptr);
  EXPECT_EQ(pixel(f().image_travail, 110, 110), blanc);
  EXPECT_EQ(mannequin_affiche, 0);
  EXPECT_EQ(numero_mannequin, 1);
  f().CheckBox4->SetChecked(true);
  // Checked, the same handler recalls the mannequin instead of removing it.
  f().CheckBox4Click(nullptr);
  EXPECT_EQ(pixel(f().Image1, 110, 110), gris);
  EXPECT_EQ(mannequin_affiche, 1);
}

TEST_F(Mannequin, GarmentPicturesComeFromTheProgramFolder) {
  dessin_sur_mannequin();
  ecrit_bmp(dossier / "vetement.bmp", 40, 40, Rect(0, 0, 40, 40), jaune);
  ecrit_bmp(dossier / "bust_vetement.bmp", 40, 40, Rect(0, 0, 40, 40), rouge);
  std::filesystem::create_directories(dossier / "ailleurs");
  // The current folder holds neither garment picture, so a relative path would find nothing.
  win32::SetCurrentDir((dossier / "ailleurs").string());
  // Removal loads vetement.bmp, and the recall further down loads bust_vetement.bmp into the same
  // image. Yellow and red show which one is there.
  f().RetraitduMannequin1Click(nullptr);
  EXPECT_EQ(pixel(f().image_vetement, 5, 5), jaune);
  f().RappelduMannequin1Click(nullptr);
  EXPECT_EQ(pixel(f().image_vetement, 5, 5), rouge);
}

// The last mannequin's number and form, as prog.inf gives them.
struct CasDernier {
  // The input, stored at 2860 and 2864 of bloc_programmes before the command runs.
  int numero, forme;
  // What is expected: whether the stamp tool gets selected, and whether Man.bmp appears in the
  // view at full or reduced size. At most one of the two sizes is true in a row.
  bool outil, dessine_pleine_taille, dessine_reduit;
};

class DernierMannequin : public OverlaysTest, public ::testing::WithParamInterface<CasDernier> {};

TEST_P(DernierMannequin, TheStampIsLaidAsTheFormSays) {
  const CasDernier c = GetParam();
  demarre();
  ecrit_bmp(dossier / "Man.bmp", 470, 650, Rect(10, 10, 200, 300), rouge);
  bloc_programmes.set_entier(2860, c.numero);
  bloc_programmes.set_entier(2864, c.forme);
  peint(f().Image1, 470, 650, blanc);
  // A known starting position, so that x at 400 shows that the command moved the cursor and 1 that
  // it did not.
  SetCursorPos(1, 1);
  // The bound item of the view's menu.
  f().DernierMannequinutilis3->Click();
  EXPECT_EQ(numero_mannequin, c.numero);
  EXPECT_EQ(forme_dernier_mannequin, c.forme);
  EXPECT_EQ(f().code_outil, c.outil ? 21 : 0);
  EXPECT_EQ(LastCursorPosAsked().x, c.outil ? 400 : 1);
  EXPECT_EQ(pixel(f().Image1, 50, 50), c.dessine_pleine_taille || c.dessine_reduit ? rouge : blanc);
  // This point separates the two sizes. At full size the red reaches (200, 300) and covers (180,
  // 280). Reduced from 470 to 335 wide it ends near (142, 214), so the point is white, while (50,
  // 50) is red in both cases.
  EXPECT_EQ(pixel(f().Image1, 180, 280), c.dessine_pleine_taille ? rouge : blanc);
  if (c.outil) {
    EXPECT_EQ(largeur(f().image_tampon), c.forme == 1 ? 335 : 470);
    EXPECT_EQ(largeur_recue, c.forme == 1 ? 335 : 470);
    EXPECT_EQ(pixel(f().image_tampon, 50, 50), rouge);
  }
}

// Number 0 means that there is no last mannequin, and nothing happens whatever the form. Form 3
// selects the tool and fills the buffer but draws nothing in the view yet; form 1 draws the
// reduced picture and form 2 the full one.
INSTANTIATE_TEST_SUITE_P(Formes, DernierMannequin,
                         ::testing::Values(CasDernier{0, 2, false, false, false},
                                           CasDernier{120, 3, true, false, false},
                                           CasDernier{120, 1, true, false, true},
                                           CasDernier{120, 2, true, true, false}));

TEST_F(Mannequin, TheReducedMannequinKeepsItsBlackLines) {
  demarre();
  // A black bar 20 pixels high, about 14 after the reduction: it covers roughly x 14 to 43 and y
  // 285 to 300, so the point (28, 290) checked below lies well inside.
  ecrit_bmp(dossier / "Man.bmp", 470, 650, Rect(20, 400, 60, 420), noir);
  bloc_programmes.set_entier(2860, 7);
  bloc_programmes.set_entier(2864, 1);
  peint(f().Image1, 470, 650, blanc);
  f().DernierMannequinutilis2Click(nullptr);
  EXPECT_EQ(pixel(f().Image1, 28, 290), noir);  // (40, 410) reduced to 335 x 464
  EXPECT_EQ(pixel(f().Image1, 200, 200), blanc);
}

TEST_F(Mannequin, TheLastMannequinGoesIntoTheDrawingAtTheCommit) {
  demarre();
  ecrit_bmp(dossier / "Man.bmp", 470, 650, Rect(10, 10, 200, 300), rouge);
  bloc_programmes.set_entier(2860, 7);
  bloc_programmes.set_entier(2864, 2);
  peint(f().image_travail, 470, 650, blanc);
  f().DernierMannequinutilis1Click(nullptr);
  // The stamp is so far only an overlay on the view; the commit writes it into the drawing.
  f().valide_superpositions(nullptr);
  EXPECT_EQ(pixel(f().image_travail, 50, 50), rouge);
  EXPECT_EQ(pixel(f().image_travail, 300, 400), blanc);
}

TEST_F(Mannequin, ADamagedManBmpIsReportedAndChangesNothing) {
  demarre();
  {
    std::ofstream o(dossier / "Man.bmp");
    // The file exists but has no picture header, so the failure comes from decoding and not from a
    // missing file.
    o << "not a picture";
  }
  bloc_programmes.set_entier(2860, 7);
  bloc_programmes.set_entier(2864, 2);
  repondeur.ExpectMessage("Ce fichier ne peut pas être lu comme une image :\n" + (dossier / "Man.bmp").string(),
                          IDOK);
  f().DernierMannequinutilis1Click(nullptr);
  // The tool is selected only after a successful read: otherwise there would be a stamp tool
  // without a stamp.
  EXPECT_EQ(f().code_outil, 0);
}

TEST_F(Mannequin, AProjectOpenedWithItsMannequinIsComparedWithThatMannequin) {
  demarre();
  // The project robe_3.bmp is compared with man_3.bmp. This file has the grey figure without the
  // stroke.
  ecrit_bmp(dossier / "Mannequins" / "man_3.bmp", 470, 650, Rect(100, 100, 300, 500), gris);
  const std::filesystem::path projet = dossier / "Images" / annee_courante / "robe_3.bmp";
  ecrit_bmp(projet, 470, 650, Rect(100, 100, 300, 500), gris);
  {
    TPicture dessin;
    dessin.LoadFromFile(projet.string());
    // ecrit_bmp paints one rectangle only, so the project is opened again to add a black stroke
    // over the figure.
    dessin.Bitmap()->Canvas()->Brush()->SetColor(noir);
    dessin.Bitmap()->Canvas()->FillRect(Rect(150, 200, 250, 210));
    dessin.Bitmap()->SaveToFile(projet.string());
  }
  mannequin_affiche = 1;
  repondeur.ExpectOpenFile(projet.string());
  f().SpeedButton109Click(nullptr);
  ASSERT_NE(f().image_mannequin, nullptr);
  ASSERT_NE(f().composite_mannequin, nullptr);
  EXPECT_EQ(pixel(f().image_mannequin, 110, 110), gris);
  // The project is black at this point. Grey proves that the mannequin came from its own file and
  // not from a copy of the project, without which the removal would whiten the stroke as well.
  EXPECT_EQ(pixel(f().image_mannequin, 200, 205), gris);
  // The composite keeps the project as it was opened, stroke included.
  EXPECT_EQ(pixel(f().composite_mannequin, 200, 205), noir);
  EXPECT_EQ(mannequin_affiche, 0);
  f().RetraitduMannequin1Click(nullptr);
  EXPECT_EQ(pixel(f().image_travail, 110, 110), blanc);
  EXPECT_EQ(pixel(f().image_travail, 200, 205), noir);
}

TEST_F(Mannequin, ARecalledPhotoWithAMannequinKeepsTheViewAsItsMannequin) {
  demarre();
  const std::filesystem::path photo = dossier / "Images" / annee_courante / "pose.bmp";
  ecrit_bmp(photo, 470, 650, Rect(0, 0, 50, 50), bleu);
  // The bank picture is white all over, whereas the photo has a blue corner. Blue in
  // image_mannequin therefore means that it was taken from the view.
  ecrit_bmp(dossier / "Mannequins" / "pose.bmp", 470, 650);
  projet_courant = "pose.bmp";
  ASSERT_TRUE(f().rappel_photo_projet(nullptr));
  EXPECT_EQ(mannequin_affiche, 1);
  ASSERT_NE(f().image_mannequin, nullptr);
  EXPECT_EQ(pixel(f().image_mannequin, 10, 10), bleu);
  EXPECT_EQ(pixel(f().Image1, 10, 10), bleu);
}

class EditionMannequin : public OverlaysTest {
 protected:
  // Filled by ouvre(); the tests that open another picture leave it empty.
  std::filesystem::path fichier;
  // Writes a 300 x 700 white picture with a blue band in its last 20 rows, then opens it through
  // the command. The band lies below the view, so a save that wrote only the visible part would
  // lose it.
  void ouvre() {
    demarre();
    fichier = dossier / "Mannequins" / "femme2.bmp";
    ecrit_bmp(fichier, 300, 700, Rect(0, 680, 300, 700), bleu);
    repondeur.ExpectOpenFile(fichier.string());
    f().Rappel_mannequin_a_modifier(nullptr);
  }
};

TEST_F(EditionMannequin, TheChosenPictureBecomesTheDrawing) {
  ouvre();
  EXPECT_EQ(projet_courant, fichier.string());
  EXPECT_EQ(largeur_dessin, 300);
  EXPECT_EQ(hauteur_dessin, 700);
  EXPECT_EQ(format_dessin, 4);
  // The view keeps the page width of 470 although the drawing is only 300 wide.
  EXPECT_EQ(largeur(f().Image1), 470);
  EXPECT_EQ(f().Caption(), fichier.string());
  EXPECT_EQ(image_modifiee, 0);
  EXPECT_EQ(memo_disponible, 1);
}

TEST_F(EditionMannequin, TheSaveWritesThatPictureWholeInItsOwnFormat) {
  ouvre();
  rectangle(f().Image1, Rect(10, 10, 20, 20), rouge);
  // image_modifiee is still 0: a change in the view alone is enough for the save to ask, and the
  // stroke has to be committed before the file is written.
  vue_modifiee = 1;
  repondeur.ExpectMessage(fichier.string(), "Voulez vous enregistrer la modification faite sur ce mannequin ?",
                          IDYES);
  f().Sauvegarde_mannequin_modifie(nullptr);
  EXPECT_EQ(largeur_fichier(fichier), 300);
  EXPECT_EQ(pixel_fichier(fichier, 15, 15), rouge);
  EXPECT_EQ(pixel_fichier(fichier, 150, 690), bleu);  // below the view: the picture is whole
  EXPECT_EQ(image_modifiee, 0);
  EXPECT_EQ(vue_modifiee, 0);
}

TEST_F(EditionMannequin, AJpegMannequinStaysAJpeg) {
  demarre();
  const std::filesystem::path jpeg = dossier / "Mannequins" / "enfant.jpg";
  {
    TBitmap b = bitmap(470, 650, blanc);
    TJPEGImage j;
    j.Assign(&b);
    std::filesystem::create_directories(jpeg.parent_path());
    j.SaveToFile(jpeg.string());
  }
  repondeur.ExpectOpenFile(jpeg.string());
  f().Rappel_mannequin_a_modifier(nullptr);
  rectangle(f().Image1, Rect(0, 0, 100, 100), noir);
  image_modifiee = 1;
  repondeur.ExpectMessage(jpeg.string(), "Voulez vous enregistrer la modification faite sur ce mannequin ?", IDYES);
  f().Sauvegarde_mannequin_modifie(nullptr);
  const std::vector<std::uint8_t> o = lit(jpeg);
  ASSERT_GE(o.size(), 2u);
  // A JPEG file starts with the bytes FF D8. Checking them shows that the content kept its format,
  // not just its extension.
  EXPECT_EQ(o[0], 0xFF);
  EXPECT_EQ(o[1], 0xD8);
  // The stroke went through JPEG compression, so its black is compared with a tolerance, far from
  // the edges of the 100 x 100 square.
  EXPECT_TRUE(proche(pixel_fichier(jpeg, 50, 50), noir));
}

TEST_F(EditionMannequin, ASaveThatCannotWriteIsReportedAndKeepsTheChange) {
  ouvre();
  // With its folder gone, the file cannot be created again.
  std::filesystem::remove_all(dossier / "Mannequins");
  rectangle(f().Image1, Rect(10, 10, 20, 20), rouge);
  image_modifiee = 1;
  repondeur.ExpectMessage(fichier.string(), "Voulez vous enregistrer la modification faite sur ce mannequin ?",
                          IDYES);
  // Queued second, since the error can only follow the Yes to the save question.
  repondeur.ExpectMessage("Ce fichier n'a pas pu être écrit :\n" + fichier.string(), IDOK);
  f().Sauvegarde_mannequin_modifie(nullptr);
  // The flag stays set, so the change is still known as unsaved and can be saved again.
  EXPECT_EQ(image_modifiee, 1);
  EXPECT_EQ(projet_courant, fichier.string());
}

TEST_F(EditionMannequin, UnchangedItAsksNothingAndWritesNothing) {
  ouvre();
  const auto avant = std::filesystem::last_write_time(fichier);
  // No answer is queued, as no question is expected with both change flags at 0.
  f().Sauvegarde_mannequin_modifie(nullptr);
  EXPECT_EQ(std::filesystem::last_write_time(fichier), avant);
}

TEST_F(EditionMannequin, NoAndCancel) {
  ouvre();
  rectangle(f().Image1, Rect(10, 10, 20, 20), rouge);
  image_modifiee = 1;
  repondeur.ExpectMessage(fichier.string(), "Voulez vous enregistrer la modification faite sur ce mannequin ?",
                          IDCANCEL);
  // Cancel leaves the change pending, which is why the next call asks the same question again.
  f().Sauvegarde_mannequin_modifie(nullptr);
  EXPECT_EQ(image_modifiee, 1);
  repondeur.ExpectMessage(fichier.string(), "Voulez vous enregistrer la modification faite sur ce mannequin ?",
                          IDNO);
  f().Sauvegarde_mannequin_modifie(nullptr);
  // No gives the change up: the flag is cleared and the file keeps its white pixel at (15, 15).
  EXPECT_EQ(image_modifiee, 0);
  EXPECT_EQ(pixel_fichier(fichier, 15, 15), blanc);
}

TEST_F(EditionMannequin, AnotherProjectIsNeverWrittenAsAMannequin) {
  ouvre();
  const std::filesystem::path autre = dossier / "Mannequins" / "robe.bmp";
  ecrit_bmp(autre, 470, 650);
  // The save must see that the current project is no longer the picture opened from the bank.
  // Otherwise it would write this drawing into one of the two files, although the change flag is
  // set.
  projet_courant = autre.string();  // another command's project
  image_modifiee = 1;
  f().Sauvegarde_mannequin_modifie(nullptr);
  EXPECT_EQ(pixel_fichier(fichier, 15, 15), blanc);
  EXPECT_EQ(pixel_fichier(autre, 15, 15), blanc);
  EXPECT_EQ(image_modifiee, 1);
}

TEST_F(EditionMannequin, AFailedReadLeavesTheProjectAsItWas) {
  demarre();
  const std::filesystem::path casse = dossier / "Mannequins" / "casse.bmp";
  std::filesystem::create_directories(casse.parent_path());
  {
    std::ofstream o(casse);
    o << "broken";
  }
  // The name from before the command. It may be replaced only once the new picture has been read.
  projet_courant = "robe.bmp";
  repondeur.ExpectOpenFile(casse.string());
  repondeur.ExpectMessage("Ce fichier ne peut pas être lu comme une image :\n" + casse.string(), IDOK);
  f().Rappel_mannequin_a_modifier(nullptr);
  EXPECT_EQ(projet_courant, "robe.bmp");
}

TEST_F(EditionMannequin, AChangedDrawingIsOfferedForSavingFirst) {
  demarre();
  image_modifiee = 1;
  // Given up: the bank picture then opens.
  repondeur.ExpectMessage("Le dessin en cours a été modifié.\nVoulez vous l'enregistrer ?\n", IDNO);
  const std::filesystem::path m = dossier / "Mannequins" / "homme.bmp";
  ecrit_bmp(m, 470, 650);
  repondeur.ExpectOpenFile(m.string());
  f().Rappel_mannequin_a_modifier(nullptr);
  EXPECT_EQ(projet_courant, m.string());
  // A bank picture of 470 x 650 gets format 5, while a bust page of the same size gets 2: the
  // format depends on the command as well as on the size.
  EXPECT_EQ(format_dessin, 5);
}

}  // namespace
}  // namespace ostrel_test
