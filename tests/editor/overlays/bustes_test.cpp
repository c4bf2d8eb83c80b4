// Busts: stamps, bust pages, bust pictures, removal and recall.
#include "shell/Globales.h"
#include "tests/editor/overlays/OverlaysTest.h"

using namespace ostrel;

namespace ostrel_test {
namespace {

// The bust commands are run here on small generated pictures, with a flesh-coloured patch on white
// showing where a bust landed. Page commands replace the drawing and set its size and format
// globals, after asking about unsaved changes. Stamp commands show the bust in the view Image1,
// and valide_superpositions then puts it into the drawing image_travail. Removal compares the
// drawing with image_mannequin, and recall brings back the drawing from before it.
constexpr TColor chair = RGB(230, 190, 160);
// Shared by the tests that leave a changed drawing, so that they expect the same question word for
// word.
const char* const QuestionSauvegarde = "Le dessin en cours a été modifié.\nVoulez vous l'enregistrer ?\n";

class Bustes : public OverlaysTest {};

// The size of the template file, then the format code and the width of the view's picture that it
// should lead to.
struct CasPage {
  int w, h, format, largeur_vue;
};
class PageBuste : public Bustes, public ::testing::WithParamInterface<CasPage> {};

TEST_P(PageBuste, TheTrunkTemplateBecomesTheDrawingOfItsKind) {
  const CasPage c = GetParam();
  demarre();
  ecrit_bmp(dossier / "tronc1.bmp", c.w, c.h, Rect(0, 0, 40, 40), chair);
  // A name left by an earlier project: the new page must clear it, or a later save could go to the
  // old file.
  projet_courant = "ancien.bmp";
  f().Newbust1Click(nullptr);
  EXPECT_EQ(largeur_dessin, c.w);
  EXPECT_EQ(hauteur_dessin, c.h);
  EXPECT_EQ(format_dessin, c.format);
  EXPECT_EQ(largeur(f().Image1), c.largeur_vue);
  EXPECT_EQ(pixel(f().Image1, 5, 5), chair);
  EXPECT_EQ(pixel(f().image_mannequin, 5, 5), chair);
  EXPECT_TRUE(projet_courant.empty());
  EXPECT_EQ(image_modifiee, 1);
  EXPECT_EQ(vue_modifiee, 1);
  EXPECT_EQ(f().Caption(), "Ostrel version 2");
}

// The 458 x 430 page is the case where the view differs from the drawing: its picture is 640 wide.
// For the other two sizes both widths are equal.
INSTANTIATE_TEST_SUITE_P(Tailles, PageBuste,
                         ::testing::Values(CasPage{458, 430, 1, 640}, CasPage{470, 650, 2, 470},
                                           CasPage{620, 526, 5, 620}));

TEST_F(Bustes, AChangedDrawingIsSavedOrGivenUpBeforeABustPage) {
  demarre();
  ecrit_bmp(dossier / "tronc1.bmp", 620, 526, Rect(0, 0, 40, 40), chair);
  peint(f().Image1, 470, 650, bleu);
  image_modifiee = 1;
  // Yes, then no name given: nothing was saved, the drawing stays.
  repondeur.ExpectMessage(QuestionSauvegarde, IDYES);
  repondeur.ExpectSaveFile("");
  f().NouveauBuste1Click(nullptr);
  EXPECT_EQ(pixel(f().Image1, 5, 5), bleu);
  EXPECT_EQ(image_modifiee, 1);
  // Given up: the page is made.
  repondeur.ExpectMessage(QuestionSauvegarde, IDNO);
  // image_modifiee is still 1 after the abandoned save, so the same command asks again.
  f().NouveauBuste1Click(nullptr);
  EXPECT_EQ(pixel(f().Image1, 5, 5), chair);
}

// Each command that replaces the drawing stops when the changed one was not saved.
class SauvegardeRefusee : public Bustes, public ::testing::WithParamInterface<void (TForm1::*)(TObject*)> {};

TEST_P(SauvegardeRefusee, NothingChangesWhenTheChangedDrawingWasNotSaved) {
  demarre();
  // The templates exist, so an unchanged drawing comes from the refused save and not from a
  // missing file.
  for (const char* nom : {"tronc1.bmp", "Bust_fa4.bmp", "hom1.bmp"})
    ecrit_bmp(dossier / nom, 470, 650, Rect(0, 0, 40, 40), chair);
  peint(f().Image1, 470, 650, bleu);
  projet_courant = "robe.bmp";
  image_modifiee = 1;
  repondeur.ExpectMessage(QuestionSauvegarde, IDYES);
  repondeur.ExpectSaveFile("");
  (f().*GetParam())(nullptr);
  EXPECT_EQ(pixel(f().Image1, 5, 5), bleu);
  EXPECT_EQ(projet_courant, "robe.bmp");
  EXPECT_EQ(image_modifiee, 1);
}

// Rappel_mannequin_a_modifier normally asks for a file, but no open answer is queued: it has to
// stop before that dialog.
INSTANTIATE_TEST_SUITE_P(Commandes, SauvegardeRefusee,
                         ::testing::Values(&TForm1::SpeedButton90Click, &TForm1::Newbust1Click,
                                           &TForm1::Bustefemmeface1Click, &TForm1::HommeN1Face1Click,
                                           &TForm1::Rappel_mannequin_a_modifier));

TEST_F(Bustes, ABustPictureOfAnotherSizeIsLaidOutForItsSize) {
  demarre();
  // Larger than the page in both directions, which leads to format 4 with the scroll bar shown.
  // The picture kept in image_mannequin still has its full width of 800.
  ecrit_bmp(dossier / "Bust_fa4.bmp", 800, 1000, Rect(0, 0, 40, 40), chair);
  f().Bustefemmeface2Click(nullptr);
  EXPECT_EQ(format_dessin, 4);
  EXPECT_TRUE(f().ScrollBar1->Visible());
  EXPECT_EQ(f().ScrollBar1->Height(), 657);
  EXPECT_EQ(pixel(f().image_mannequin, 5, 5), chair);
  EXPECT_EQ(largeur(f().image_mannequin), 800);
}

TEST_F(Bustes, TheProfilesTakeTheirFilesCrosswise) {
  demarre();
  // Green and red tell the files apart: the woman's profile command reads Bust_h_pa4.bmp, and
  // Bustehommefacefonc1Click reads Bust_f_pa4.bmp.
  ecrit_bmp(dossier / "Bust_h_pa4.bmp", 470, 650, Rect(0, 0, 40, 40), vert);
  ecrit_bmp(dossier / "Bust_f_pa4.bmp", 470, 650, Rect(0, 0, 40, 40), rouge);
  f().Bustefemmeprofil1Click(nullptr);
  EXPECT_EQ(pixel(f().Image1, 5, 5), vert);
  EXPECT_EQ(format_dessin, 2);
  // Both change flags are cleared, otherwise the second command would first ask about saving.
  image_modifiee = 0;
  vue_modifiee = 0;
  f().Bustehommefacefonc1Click(nullptr);
  EXPECT_EQ(pixel(f().Image1, 5, 5), rouge);
}

TEST_F(Bustes, TheFigurePictureMarksItsMannequin) {
  demarre();
  ecrit_bmp(dossier / "hom1.bmp", 458, 430, Rect(0, 0, 40, 40), chair);
  f().HommeN1Face1Click(nullptr);
  EXPECT_EQ(numero_mannequin_affiche, 5);
  EXPECT_EQ(format_dessin, 1);
  EXPECT_EQ(f().Image1->Width(), 458);
  // The control is 410 high although the picture is 430: its height does not simply follow the
  // file.
  EXPECT_EQ(f().Image1->Height(), 410);
}

TEST_F(Bustes, TheStampShowsTheBustAndGoesIntoTheDrawingAtTheCommit) {
  demarre();
  ecrit_bmp(dossier / "Bust_f.bmp", 197, 530, Rect(20, 20, 60, 60), chair);
  peint(f().image_travail, 470, 650, blanc);
  peint(f().Image1, 470, 650, blanc);
  f().image_reception = nullptr;
  format_dessin = 5;
  f().Bustfemmeface1Click(nullptr);
  EXPECT_EQ(f().code_outil, 21);
  EXPECT_EQ(numero_mannequin, 1);
  // The stamp's extent follows the file, 530 pixels high.
  EXPECT_EQ(zone_bas, 530);
  EXPECT_EQ(hauteur_recue, 530);
  EXPECT_EQ(pixel(f().Image1, 30, 30), chair);
  EXPECT_EQ(f().image_reception, nullptr);  // the 470 x 650 page keeps no reception copy
  // Up to here the test has seen the bust in the view only; the commit carries it into
  // image_travail.
  f().valide_superpositions(nullptr);
  EXPECT_EQ(pixel(f().image_travail, 30, 30), chair);
}

TEST_F(Bustes, RemovalStaysInsideTheBustsPageAndRecallGivesTheDrawingBack) {
  demarre();
  f().image_mannequin = new TImage(&f());
  peint(f().image_mannequin, 470, 650, blanc);
  rectangle(f().image_mannequin, Rect(50, 50, 200, 300), chair);
  // The drawing is wider and higher than the 470 x 650 bust page, which leaves strips that have no
  // bust pixel to compare with. The patches at x 500 and y 660 lie in those strips.
  peint(f().image_travail, 700, 800, blanc);
  rectangle(f().image_travail, Rect(50, 50, 200, 300), chair);
  rectangle(f().image_travail, Rect(80, 80, 100, 100), noir);
  rectangle(f().image_travail, Rect(500, 20, 600, 40), chair);  // right of the page
  rectangle(f().image_travail, Rect(60, 660, 120, 700), chair);  // below it
  f().Retraitdubuste3Click(nullptr);
  EXPECT_EQ(pixel(f().image_travail, 60, 60), blanc);
  // Black differs from the bust's colour at the same place, so it counts as drawn and stays.
  EXPECT_EQ(pixel(f().image_travail, 90, 90), noir);
  EXPECT_EQ(pixel(f().image_travail, 550, 30), chair);
  EXPECT_EQ(pixel(f().image_travail, 70, 680), chair);
  EXPECT_EQ(pixel(f().Image1, 60, 60), blanc);
  f().Rappeldubuste4Click(nullptr);
  EXPECT_EQ(pixel(f().image_travail, 60, 60), chair);
  EXPECT_EQ(pixel(f().Image1, 60, 60), chair);
}

TEST_F(Bustes, RecallWithNothingKeptChangesNothing) {
  demarre();
  peint(f().image_travail, 470, 650, bleu);
  // The kept picture is swapped for an empty one. Recall must notice that it holds nothing instead
  // of copying it over the blue drawing.
  delete f().image_reference;
  f().image_reference = new TImage(&f());
  f().Rappeldubuste3Click(nullptr);
  EXPECT_EQ(pixel(f().image_travail, 5, 5), bleu);
}

}  // namespace
}  // namespace ostrel_test
