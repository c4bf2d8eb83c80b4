// The new drawing.
#include "shell/Globales.h"
#include "tests/editor/EditeurTest.h"

using namespace ostrel;

namespace ostrel_test {
namespace {

// Runs SpeedButton101Click on a form put in a used state, and checks that a white 470 x 650 page
// and the start values come out. Order matters in the handler: an active magnifier is ended and a
// pending stamp is laid on the drawing before the page is cleared. Much of the state is global, so
// the tests write it after demarre(). A drawing marked as changed brings a save question, which
// the first test has to answer.
class NouveauDessin : public EditeurTest {};

TEST_F(NouveauDessin, TheViewGetsABlankPageAndTheEditorItsStartState) {
  demarre();
  peint(f().Image1, 300, 300, rouge);
  peint(f().image_travail, 800, 800, vert);
  // These values differ from the ones expected at the end, so the checks see the handler's writes
  // and not what the start left.
  largeur_dessin = 800;
  hauteur_dessin = 800;
  format_dessin = 4;
  decalage_vue_x = 30;
  decalage_zoom_y = 12;
  image_modifiee = 1;
  vue_modifiee = 1;
  // No stamp waits here; one would be laid on the drawing before the clearing.
  tampon_en_attente = 0;
  annulation_faite = 1;
  memo_en_attente = 1;
  numero_mannequin = 4;
  projet_courant = "robe.bmp";
  f().code_outil = 45;
  f().mode_zone = 3;
  f().ScrollBar1->SetVisible(true);
  // The changed drawing is offered for saving first; given up here.
  repondeur.ExpectMessage("Le dessin en cours a été modifié.\nVoulez vous l'enregistrer ?\n", IDNO);
  f().SpeedButton101Click(nullptr);

  EXPECT_EQ(largeur(f().Image1), 470);
  EXPECT_EQ(hauteur(f().Image1), 650);
  EXPECT_EQ(f().Image1->Width(), 470);
  EXPECT_EQ(f().Image1->Height(), 650);
  EXPECT_EQ(pixel(f().Image1, 0, 0), blanc);
  EXPECT_EQ(pixel(f().Image1, 469, 649), blanc);
  // This point is beyond the page's 470 columns and still white, so the cleared part of the
  // drawing is wider than the page.
  EXPECT_EQ(pixel(f().image_travail, 649, 649), blanc);
  EXPECT_EQ(pixel(f().image_travail, 700, 700), vert);  // outside the page the old pixels stay
  EXPECT_EQ(largeur_dessin, 470);
  EXPECT_EQ(hauteur_dessin, 650);
  EXPECT_EQ(format_dessin, 5);
  EXPECT_EQ(decalage_vue_x, 0);
  EXPECT_EQ(decalage_zoom_y, 0);
  EXPECT_EQ(image_modifiee, 0);
  EXPECT_EQ(vue_modifiee, 0);
  EXPECT_EQ(annulation_faite, 0);
  EXPECT_EQ(memo_en_attente, 0);
  EXPECT_EQ(numero_mannequin, 0);
  EXPECT_TRUE(projet_courant.empty());
  EXPECT_EQ(f().code_outil, 0);
  EXPECT_EQ(f().mode_zone, 0);
  EXPECT_FALSE(f().ScrollBar1->Visible());
  EXPECT_EQ(f().Image1->Cursor(), crHandPoint);
  EXPECT_EQ(largeur(f().image_tampon), 470);
  EXPECT_TRUE(f().image_tampon->Transparent());
  // The exchange record in memory only.
  EXPECT_EQ(donnees_echange.mode(), 470);
  EXPECT_EQ(donnees_echange.hauteur_page(), 650);
  EXPECT_EQ(donnees_echange.type_page(), 5);
  EXPECT_EQ(donnees_echange.langue(), langue_interface);
  EXPECT_EQ(donnees_echange.copie_langue(), langue_interface);
  // The record is filled without being written to disk.
  EXPECT_FALSE(std::filesystem::exists(dossier / "donnees.inf"));
}

TEST_F(NouveauDessin, TheGarmentPictureIsTakenFromTheProgramFolder) {
  TBitmap b = bitmap(65, 50, jaune);
  demarre();
  // Saved after the start and before the click, so the click itself has to read the file.
  b.SaveToFile((dossier / "vetement.bmp").string());
  f().SpeedButton101Click(nullptr);
  EXPECT_EQ(pixel(f().image_vetement, 3, 3), jaune);
}

TEST_F(NouveauDessin, APendingStampIsLaidBeforeThePageIsCleared) {
  demarre();
  // The drawing is larger than the cleared part, which leaves room for the stamp to survive.
  peint(f().image_travail, 900, 900, blanc);
  peint(f().image_tampon, 20, 20, bleu);
  // The lower left pixel gives a bitmap its transparent colour. Left blue, it would make the whole
  // stamp invisible.
  f().image_tampon->Canvas()->SetPixel(0, 19, blanc);
  point_clic_x = 800;
  point_clic_y = 800;
  tampon_en_attente = 1;
  f().SpeedButton101Click(nullptr);
  // With the click at (800, 800), a blue pixel here puts the left edge of the 20 pixel stamp
  // between 686 and 705 and its top between 486 and 505, so it is not centred on the click.
  EXPECT_EQ(pixel(f().image_travail, 705, 505), bleu);  // outside the cleared page
  EXPECT_EQ(tampon_en_attente, 0);
}

TEST_F(NouveauDessin, AfterANewDrawingACommitCopiesTheBlankViewAtTheOrigin) {
  demarre();
  peint(f().image_travail, 470, 650, rouge);
  f().SpeedButton101Click(nullptr);
  // The drawing is made red again, so the white at both page corners can only be copied from the
  // view by the commit.
  rectangle(f().image_travail, Rect(0, 0, 470, 650), rouge);
  f().valide_superpositions(nullptr);
  EXPECT_EQ(pixel(f().image_travail, 0, 0), blanc);
  EXPECT_EQ(pixel(f().image_travail, 469, 649), blanc);
}

TEST_F(NouveauDessin, AnActiveMagnifierIsEndedFirst) {
  demarre();
  // The form owns the new picture and frees it.
  f().image_reference = new TImage(&f());
  peint(f().image_reference, 470, 650, vert);
  mode_loupe = mode_zoom = 1;
  f().SpeedButton101Click(nullptr);
  EXPECT_EQ(mode_loupe, 0);
  EXPECT_EQ(mode_zoom, 0);
  // White instead of the reference's green shows that the blank page is laid after the magnifier
  // has ended.
  EXPECT_EQ(pixel(f().Image1, 10, 10), blanc);
}

}  // namespace
}  // namespace ostrel_test
