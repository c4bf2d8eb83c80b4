// The drawing tools and cursors, erase all, the mirrors, the colour tools and the
// stamps, on small pictures.
#include "editor/TextesEditeur.h"
#include <functional>

#include "platform/vcl/Screen.h"
#include "platform/vcl/UserInput.h"
#include "tests/editor/EditeurTest.h"

using namespace ostrel;

namespace ostrel_test {
namespace {

// Calls the tool handlers on small painted pictures and checks the tool code, the cursor and a few
// telling pixels. A tool leaves its choice in code_outil and the cursor of Image1, and stamps are
// built in image_zone and recoloured there. Dialogs are scripted: the expected message and its
// answer are queued before the call, and an empty queue afterwards proves it was shown. Colours,
// depth and language are globals shared with the form, so they are set after demarre().
class Outils : public EditeurTest {
 protected:
  void TearDown() override {
    // Screen is shared by the tests, so a depth forced by one must not reach the next.
    Screen->SetColorDepthForTests(0);
    EditeurTest::TearDown();
  }
  // The text editor open with a word typed: a tool closes it first.
  void saisie_ouverte() {
    // Visible editor, text and code 7 together stand for an entry in progress.
    f().edit->SetVisible(true);
    f().edit->SetText("mot");
    f().code_outil = 7;
  }
};

// Tool codes and cursor ids as the tool table gives them (cursor ids: 10 CURSEUR1,
// 11 CURSEUR2, 12 CURSEUR3, 13 CURSEUR4, 16 CURSEUR7, 17 CURSEUR8, 19 CURSEUR10,
// 23 CURSEUR14, 25 CURSEUR16, 26 CURSEUR17, 49 CURSEUR20, 51 CURSEUR22, 30.. GOUT_*,
// 39.. AER*).
TEST_F(Outils, EachToolSetsItsCodeAndCursor) {
  // The cursor does not identify the diameter: 4 to 7 mm share cursor 13, and all the pencils
  // share code 25. The diameters of 1 to 3 mm have two handlers each, which must agree.
  struct Cas {
    const char* nom;
    void (TForm1::*outil)(TObject*);
    int code, curseur;
  };
  const Cas cas[] = {
      {"Diamtre1mm1", &TForm1::Diamtre1mm1Click, 25, 10},
      {"Diamtre2mm1", &TForm1::Diamtre2mm1Click, 25, 11},
      {"Diamtre3mm1", &TForm1::Diamtre3mm1Click, 25, 12},
      {"Diamtre4mm2", &TForm1::Diamtre4mm2Click, 25, 13},
      {"Diamtre5mm2", &TForm1::Diamtre5mm2Click, 25, 13},
      {"Diamtre6mm2", &TForm1::Diamtre6mm2Click, 25, 13},
      {"Diamtre7mm2", &TForm1::Diamtre7mm2Click, 25, 13},
      {"Diamtre1mm2", &TForm1::Diamtre1mm2Click, 25, 10},
      {"Diamtre2mm2", &TForm1::Diamtre2mm2Click, 25, 11},
      {"Diamtre3mm2", &TForm1::Diamtre3mm2Click, 25, 12},
      {"gomme 4 mm", &TForm1::Accslagommede4mm1Click, 22, 26},
      {"gomme 8 mm", &TForm1::Accslagommede8mm1Click, 22, 25},
      {"loupe", &TForm1::Loupe1Click, 31, 16},
      {"zone", &TForm1::SpeedButton89Click, 32, 23},
      {"pinceau", &TForm1::Slectiondupinceau1Click, 24, 17},
      {"27", &TForm1::SpeedButton1Click, 27, 19},
      {"point", &TForm1::point_a_gommer, 59, 51},
      {"gommage zone", &TForm1::Gommage_suivant_zone, 77, 49},
      {"remplissage", &TForm1::Accsauremplissageslectionn1Click, 1, 51},
      {"pinceau jaune", &TForm1::SpeedButton362Click, 24, 17},
      {"42", &TForm1::SpeedButton139Click, 42, 51},
      {"36", &TForm1::SpeedButton233Click, 36, 51},
      {"GOUTE_G", &TForm1::Aero121Click, 4, 30},
      {"GOUTE_P", &TForm1::Aero131Click, 4, 31},
      {"GOUTE_CAR", &TForm1::Aero31Click, 4, 32},
      {"GOUTE_LD", &TForm1::Aero41Click, 4, 33},
      {"GOUTE_LG", &TForm1::Aero51Click, 4, 34},
      {"GOUTE_DD", &TForm1::Aero71Click, 4, 35},
      {"GOUTE_DG", &TForm1::Aero61Click, 4, 36},
      {"GOUTE_MO", &TForm1::Aero81Click, 4, 38},
      {"AERO1", &TForm1::Aero201Click, 3, 39},
      {"AERO2", &TForm1::Aero221Click, 3, 40},
      {"AERO3", &TForm1::Aero231Click, 3, 41},
  };
  demarre();
  for (const Cas& c : cas) {
    // Cleared so that a handler that does nothing cannot pass on the code of the one before.
    f().code_outil = 0;
    (f().*c.outil)(nullptr);
    EXPECT_EQ(f().code_outil, c.code) << c.nom;
    EXPECT_EQ(f().Image1->Cursor(), c.curseur) << c.nom;
    if (c.code == 31) f().SpeedButton140Click(nullptr);  // the next tool starts without the magnifier
  }
}

TEST_F(Outils, APencilKeepsItsCursorAndAPressInTheViewEndsIt) {
  demarre();
  EXPECT_EQ(curseur_crayon, 10);
  f().Diamtre5mm2Click(nullptr);
  // The pencil's cursor is remembered apart from the view's cursor, so later tools can take it up.
  EXPECT_EQ(curseur_crayon, 13);
  f().Image1MouseDown(f().Image1, mbLeft, 0, 10, 10);
  EXPECT_EQ(f().code_outil, 0);
  // A press ends the pencil with the default cursor, not with the hand that a new drawing or a
  // printed zone leaves.
  EXPECT_EQ(f().Image1->Cursor(), crDefault);
}

TEST_F(Outils, APencilClosesTheTextEditorAndDrawsItsText) {
  demarre();
  saisie_ouverte();
  // Code 25 must replace the text tool's 7, with the editor hidden and not left over the view.
  f().Diamtre2mm1Click(nullptr);
  EXPECT_FALSE(f().edit->Visible());
  EXPECT_EQ(f().code_outil, 25);
}

TEST_F(Outils, ThePopupMenuOffersTheSevenDiametersAndTheTwoColourChecks) {
  demarre();
  TMenuItem* diametres = f().DiamtreduCrayon2;
  ASSERT_NE(diametres, nullptr);
  EXPECT_EQ(diametres->Caption(), "Diamètre du Crayon");
  // The loop indexes seven items, so a wrong count stops the test here.
  ASSERT_EQ(diametres->Count(), 7);
  const int curseurs[] = {10, 11, 12, 13, 13, 13, 13};
  for (int i = 0; i < 7; ++i) {
    // Items count from 0 and captions from 1: item 0 is the 1 mm pencil with cursor 10.
    EXPECT_EQ(diametres->Items(i)->Caption(), "Diamètre " + std::to_string(i + 1) + "mm");
    diametres->Items(i)->Click();
    EXPECT_EQ(f().Image1->Cursor(), curseurs[i]) << i;
    EXPECT_EQ(f().code_outil, 25);
  }
  ASSERT_EQ(f().Couleurs2->Count(), 2);
  EXPECT_EQ(f().Couleurs2->Items(0)->Caption(), "Accès au Nuanciers de couleurs");
  EXPECT_EQ(f().Couleurs2->Items(1)->Caption(), "Gommage d'une couleur");
  EXPECT_FALSE(f().DernierScaning1->Enabled());
  EXPECT_EQ(f().Impression2->Caption(), "Impression");
}

TEST_F(Outils, TheMagnifierRefusesALargeDrawingAndASecondStart) {
  demarre();
  largeur_dessin = hauteur_dessin = 700;
  // Titles are compared as written: this one has a space at each end, and the one for the second
  // start has none.
  repondeur.ExpectMessage(" Message de Ostrel ", choisit(texte_loupe_format, 0), IDOK);
  f().Loupe1Click(nullptr);
  // The refusal comes before any change of state.
  EXPECT_EQ(mode_loupe, 0);
  EXPECT_EQ(repondeur.Pending(), 0u);

  largeur_dessin = 470;
  hauteur_dessin = 650;
  f().Loupe1Click(nullptr);
  EXPECT_EQ(mode_loupe, 1);
  EXPECT_EQ(mode_zoom, 1);
  EXPECT_EQ(f().code_outil, 31);
  repondeur.ExpectMessage("Message de Ostrel", choisit(texte_loupe_deja, 0), IDOK);
  // The magnifier is still on from the call above, so this start must be refused with the other
  // message.
  f().Loupe1Click(nullptr);
  EXPECT_EQ(repondeur.Pending(), 0u);
}

TEST_F(Outils, TheInflationGivesTheOverlayABlankPage) {
  demarre();
  f().Gonflements2Click(nullptr);
  EXPECT_EQ(largeur(f().image_texte), 640);
  EXPECT_EQ(hauteur(f().image_texte), 640);
}

// ---- Erase all.

TEST_F(Outils, EraseAllAnsweredNoKeepsThePicture) {
  demarre();
  peint(f().Image1, 470, 650, rouge);
  repondeur.ExpectMessage("Message de Ostrel", choisit(texte_effacer_tout, 0), IDNO);
  f().EffacementdetoutelImage1Click(nullptr);
  EXPECT_EQ(pixel(f().Image1, 100, 100), rouge);
}

TEST_F(Outils, EraseAllWhitensTheViewAndTheDrawingAtTheOrigin) {
  demarre();
  peint(f().Image1, 470, 650, rouge);
  peint(f().image_travail, 470, 650, bleu);
  // The erase needs white while the user has green chosen, so the brush must be green again
  // afterwards.
  f().Image1->Canvas()->Brush()->SetColor(vert);
  f().ColorDialog1->SetColor(vert);
  // The view is scrolled, and the erase has to bring both offsets back to the origin.
  decalage_vue_x = 12;
  decalage_vue_y = 30;
  image_modifiee = 0;
  f().SpeedButton64->SetEnabled(true);
  repondeur.ExpectMessage("Message de Ostrel", choisit(texte_effacer_tout, 0), IDYES);
  f().EffacementdetoutelImage1Click(nullptr);
  EXPECT_EQ(pixel(f().Image1, 0, 0), blanc);
  EXPECT_EQ(pixel(f().Image1, 469, 649), blanc);
  EXPECT_EQ(pixel(f().image_travail, 200, 300), blanc);
  EXPECT_EQ(decalage_vue_x, 0);
  EXPECT_EQ(decalage_vue_y, 0);
  EXPECT_EQ(image_modifiee, 1);
  // The button goes off because no mannequin is shown; with one on display it stays enabled.
  EXPECT_FALSE(f().SpeedButton64->Enabled());
  EXPECT_EQ(f().Image1->Canvas()->Brush()->Color(), vert);
  // The undo snapshot is the picture before the erase.
  EXPECT_EQ(pixel(f().image_reference, 100, 100), rouge);
}

// A view larger than the window is erased whole, and each form of undo gives the
// picture back; the restore then gives the erased view back.
TEST_F(Outils, EraseAllIsUndoneByEachUndoAndRestoredAfter) {
  // Each case pairs an undo with its restore. With the keyboard both are Ctrl+Z: the first press
  // undoes the erase and the second brings it back.
  struct Cas {
    const char* nom;
    std::function<void(TForm1&)> annule, restitue;
  };
  const Cas cas[] = {
      {"buttons", [](TForm1& f) { UserInput::Click(f.SpeedButton18); },
       [](TForm1& f) { UserInput::Click(f.SpeedButton114); }},
      {"menu", [](TForm1& f) { UserInput::ClickMenuItem(f.Effacerladerniermodification1); },
       [](TForm1& f) { UserInput::ClickMenuItem(f.RestitutiondelEffacement1); }},
      {"Ctrl+Z", [](TForm1& f) { UserInput::Key(f.ScrollBox5, 'Z', ssCtrl); },
       [](TForm1& f) { UserInput::Key(f.ScrollBox5, 'Z', ssCtrl); }},
  };
  for (const Cas& c : cas) {
    demarre();
    // Measured from the window, so the picture is larger than it whatever its size.
    const int w = f().ClientWidth() + 300, h = f().ClientHeight() + 200;
    peint(f().Image1, w, h, rouge);
    // The blue corner lies at the far end of the picture and shows whether the undo gave back more
    // than the visible part.
    rectangle(f().Image1, Rect(w - 50, h - 50, w, h), bleu);
    // A copy from before the erase, as the view it came from is about to turn white.
    TBitmap avant(*f().Image1->Picture()->Bitmap());
    peint(f().image_travail, w, h, rouge);
    largeur_dessin = w;
    hauteur_dessin = h;
    repondeur.ExpectMessage("Message de Ostrel", choisit(texte_effacer_tout, 0), IDYES);
    UserInput::ClickMenuItem(f().EffacementdetoutelImage1);
    EXPECT_EQ(pixel(f().Image1, w - 1, h - 1), blanc) << c.nom;
    EXPECT_EQ(pixel(f().image_travail, w - 1, h - 1), blanc) << c.nom;
    c.annule(f());
    // The comparison below walks the full width, so a view of another size stops the test.
    ASSERT_EQ(largeur(f().Image1), w) << c.nom;
    bool memes = true;
    // Every seventh pixel in both directions is compared, stopping at the first difference. The
    // far corner is checked on its own, as the grid may miss it.
    for (int y = 0; y < h && memes; y += 7)
      for (int x = 0; x < w && memes; x += 7) memes = pixel(f().Image1, x, y) == avant.Canvas()->Pixels(x, y);
    EXPECT_TRUE(memes) << c.nom;
    EXPECT_EQ(pixel(f().Image1, w - 1, h - 1), bleu) << c.nom;
    c.restitue(f());
    EXPECT_EQ(pixel(f().Image1, 10, 10), blanc) << c.nom;
    EXPECT_EQ(pixel(f().Image1, w - 1, h - 1), blanc) << c.nom;
    // The next pass starts with a new form, so no undo state is carried over.
    fenetre.reset();
  }
}

TEST_F(Outils, EraseAllInEnglishShowsTheMannequinAgain) {
  demarre();
  langue_interface = 1;
  peint(f().Image1, 470, 650, rouge);
  f().image_mannequin = new TImage(&f());
  peint(f().image_mannequin, 470, 650, jaune);
  // Marks a mannequin as shown, so that the erase draws its picture again instead of leaving a
  // white page.
  numero_mannequin_affiche = 1;
  style_hachure = 4;
  f().SpeedButton64->SetEnabled(true);
  repondeur.ExpectMessage("Message of Ostrel", choisit(texte_effacer_tout, 1), IDYES);
  f().EffacementdetoutelImage1Click(nullptr);
  EXPECT_EQ(pixel(f().Image1, 100, 100), jaune);
  EXPECT_EQ(style_hachure, 0);
  EXPECT_TRUE(f().SpeedButton64->Enabled());
}

// ---- Mirrors.

TEST_F(Outils, TheLeftHalfMirrorLeavesColumnZeroAndTheRightEdge) {
  demarre();
  // Column x is copied to 481 - x. Columns 1 to 11 would land on 470 to 480, past the right edge,
  // and column 12 is the first to arrive, on 469.
  peint(f().Image1, 470, 650, blanc);
  rectangle(f().Image1, Rect(0, 0, 1, 650), vert);      // column 0
  rectangle(f().Image1, Rect(1, 0, 2, 650), rouge);     // column 1 goes to 480, outside
  rectangle(f().Image1, Rect(240, 0, 241, 650), bleu);  // column 240 goes to 241
  rectangle(f().Image1, Rect(30, 5, 31, 6), jaune);     // (30, 5) goes to (451, 5)
  f().SpeedButton156Click(nullptr);
  EXPECT_EQ(pixel(f().Image1, 241, 649), bleu);
  EXPECT_EQ(pixel(f().Image1, 451, 5), jaune);
  EXPECT_EQ(pixel(f().Image1, 0, 10), vert);
  EXPECT_EQ(pixel(f().Image1, 469, 10), blanc);  // from column 12, white
  // The columns that fall outside must not widen the picture.
  EXPECT_EQ(f().Image1->Picture()->Width(), 470);
  EXPECT_EQ(annulation_faite, 1);
  EXPECT_EQ(pixel(f().image_restitution, 451, 5), blanc);  // restore gives back the view before
}

TEST_F(Outils, TheHorizontalMirrorCopiesAllButBlackIntoTheOverlay) {
  demarre();
  peint(f().Image1, 470, 650, blanc);
  // Here column x goes to 469 - x on the same row, so the red square of columns 0 to 9 lands on
  // 460 to 469.
  rectangle(f().Image1, Rect(0, 0, 10, 10), rouge);
  rectangle(f().Image1, Rect(100, 100, 110, 110), noir);
  f().SpeedButton390Click(nullptr);
  EXPECT_EQ(pixel(f().image_texte, 469, 0), rouge);
  EXPECT_EQ(pixel(f().image_texte, 460, 9), rouge);
  EXPECT_EQ(pixel(f().image_texte, 469 - 105, 105), blanc);  // black is left out
  // The mirrored picture is left in the overlay under code 7, and not yet in the view.
  EXPECT_EQ(f().code_outil, 7);
  EXPECT_EQ(curseur_crayon, 11);
  EXPECT_FALSE(f().ProgressBar1->Visible());
}

// ---- Colours.

TEST_F(Outils, TheColourChecksSpeakBelowTheirDepth) {
  // The limit depends on the tool: at 16 bits the fill is silent while the three others speak, and
  // the fill speaks only in the 8 bit case.
  struct Cas {
    int profondeur;
    void (TForm1::*outil)(TObject*);
    const Texte3* message;  // nullptr: nothing shown
  };
  const Cas cas[] = {
      {16, &TForm1::Accslafentreflottante1Click, &texte_profondeur_nuances},
      {16, &TForm1::Gommagedunecouleur1Click, &texte_profondeur_gommage},
      {16, &TForm1::Gummingofacolor1Click, &texte_profondeur_modificateur},
      {16, &TForm1::Accsauremplissageslectionn1Click, nullptr},
      {8, &TForm1::Accsauremplissageslectionn1Click, &texte_profondeur_remplissage},
      {24, &TForm1::Accslafentreflottante1Click, nullptr},
      {32, &TForm1::Gommagedunecouleur1Click, nullptr},
  };
  demarre();
  for (const Cas& c : cas) {
    Screen->SetColorDepthForTests(c.profondeur);
    if (c.message) repondeur.ExpectMessage(" Message de Ostrel ", choisit(*c.message, 0), IDOK);
    // Painted again for each case, to show that the check alone leaves the view as it was.
    peint(f().Image1, 470, 650, rouge);
    (f().*c.outil)(nullptr);
    EXPECT_EQ(repondeur.Pending(), 0u) << c.profondeur;
    // The depth is recorded even when no message is shown.
    EXPECT_EQ(profondeur_couleurs, c.profondeur);
    EXPECT_EQ(pixel(f().Image1, 5, 5), rouge);
  }
  EXPECT_EQ(largeur(f().image_echantillon), 3);
}

TEST_F(Outils, TheColourChecksOfThePopupMenuSpeakTheUsersLanguage) {
  demarre();
  // Changed after the form was built, so the messages must follow the language at the moment of
  // the click.
  langue_interface = 2;
  Screen->SetColorDepthForTests(16);
  repondeur.ExpectMessage(" Messaggio di Ostrel ", choisit(texte_profondeur_nuances, 2), IDOK);
  f().AccsauNuanciersdecouleurs1->Click();
  repondeur.ExpectMessage(" Messaggio di Ostrel ", choisit(texte_profondeur_gommage, 2), IDOK);
  f().Gommagedunecouleur2->Click();
  EXPECT_EQ(repondeur.Pending(), 0u);
}

TEST_F(Outils, TheYellowBrushTellsHowToReplicateWhenAProjectIsOpen) {
  demarre();
  // The message depends on an open project: the table of tools runs the same handler without one
  // and expects no message.
  projet_courant = "robe";
  repondeur.ExpectMessage("Message de Ostrel", choisit(texte_pinceau_jaune, 0), IDOK);
  f().SpeedButton362Click(nullptr);
  // The brush and the colour dialog must agree on the colour.
  EXPECT_EQ(f().Image1->Canvas()->Brush()->Color(), RGB(255, 255, 202));
  EXPECT_EQ(f().ColorDialog1->Color(), RGB(255, 255, 202));
  EXPECT_EQ(style_hachure, 0);
}

TEST_F(Outils, ASwatchGivesTheChosenColourToThePenAndTheBrush) {
  demarre();
  // The handler takes the colour from here, so a null sender and the point (0, 0) are enough for
  // the call.
  couleur_choisie = vert;
  f().Image1140MouseDown(nullptr, mbLeft, 0, 0, 0);
  EXPECT_EQ(f().Image1->Canvas()->Pen()->Color(), vert);
  EXPECT_EQ(f().Image1->Canvas()->Brush()->Color(), vert);
  EXPECT_EQ(f().ColorDialog1->Color(), vert);
}

TEST_F(Outils, TheBackgroundPictureWhitensThePageUnlessAnsweredNo) {
  demarre();
  peint(f().Image1, 470, 650, rouge);
  // With no the handler must leave the red page alone. The same call answered yes then whitens it.
  repondeur.ExpectMessage("Message de Ostrel", choisit(texte_effacer_avant_fond, 0), IDNO);
  f().SpeedButton710Click(nullptr);
  EXPECT_EQ(pixel(f().Image1, 10, 10), rouge);
  repondeur.ExpectMessage("Message de Ostrel", choisit(texte_effacer_avant_fond, 0), IDYES);
  f().SpeedButton710Click(nullptr);
  EXPECT_EQ(pixel(f().Image1, 10, 10), blanc);
}

// ---- Stamps.

TEST_F(Outils, ADropStampTakesItsColourOnEveryPixelButWhite) {
  demarre();
  couleur_gouttes = noir;
  f().Aero121Click(nullptr);
  TImage* tampon = f().image_zone;
  ASSERT_EQ(largeur(tampon), 32);
  ASSERT_EQ(hauteur(tampon), 32);
  int colores = 0;
  for (int x = 0; x < 32; ++x)
    for (int y = 0; y < 32; ++y) {
      const TColor c = pixel(tampon, x, y);
      // The stamp has two colours and no shades between them, which allows a later recolouring to
      // replace one exact value.
      EXPECT_TRUE(c == noir || c == blanc);
      // Adds 1 for each black pixel of the 1024, to rule out a stamp that is all white.
      colores += c == noir;
    }
  EXPECT_GT(colores, 100);
  EXPECT_TRUE(tampon->Transparent());
  EXPECT_EQ(pixel(tampon, 0, 31), blanc);  // the transparent colour
}

TEST_F(Outils, AStampReplacesTheOneBeforeAndThePickRecoloursIt) {
  demarre();
  couleur_gouttes = noir;
  f().Aero121Click(nullptr);
  const TColor centre_goutte = pixel(f().image_zone, 16, 16);
  // Black is present before the second stamp, which gives the search for black below its meaning.
  EXPECT_EQ(centre_goutte, noir);
  couleur_aerographe = bleu;
  f().Aero231Click(nullptr);
  EXPECT_EQ(largeur(f().image_zone), 32);
  // Two facts are needed: no black left means the drop stamp is gone, and at least one blue pixel
  // means the new one was drawn.
  bool bleu_vu = false;
  for (int x = 0; x < 32; ++x)
    for (int y = 0; y < 32; ++y) {
      EXPECT_NE(pixel(f().image_zone, x, y), noir);
      bleu_vu |= pixel(f().image_zone, x, y) == bleu;
    }
  EXPECT_TRUE(bleu_vu);

  couleur_choisie = rouge;
  // With the airbrush chosen the pick changes its colour and repaints the stamp already in place,
  // so no blue may remain.
  f().Image8Mouseown(nullptr, mbLeft, 0, 0, 0);
  EXPECT_EQ(couleur_aerographe, rouge);
  for (int x = 0; x < 32; ++x)
    for (int y = 0; y < 32; ++y) EXPECT_NE(pixel(f().image_zone, x, y), bleu);
}

TEST_F(Outils, TheColourPickWithoutAToolChangesNothing) {
  demarre();
  couleur_choisie = rouge;
  f().Image1->Canvas()->Pen()->SetColor(vert);
  // With code 0 the pen and both stamp colours keep their values, and the same call under a
  // pencil, code 25, gives the pen its colour.
  f().code_outil = 0;
  f().Image8Mouseown(nullptr, mbLeft, 0, 0, 0);
  EXPECT_EQ(f().Image1->Canvas()->Pen()->Color(), vert);
  EXPECT_EQ(couleur_gouttes, noir);
  EXPECT_EQ(couleur_aerographe, noir);
  f().code_outil = 25;
  f().Image8Mouseown(nullptr, mbLeft, 0, 0, 0);
  EXPECT_EQ(f().Image1->Canvas()->Pen()->Color(), rouge);
}

TEST_F(Outils, TheEraserPointIsASixteenPixelStamp) {
  demarre();
  f().point_a_gommer(nullptr);
  // Half the side of the 32 pixel drop and airbrush stamps, in the same image_zone, which must
  // therefore be resized.
  EXPECT_EQ(largeur(f().image_zone), 16);
  EXPECT_EQ(hauteur(f().image_zone), 16);
  EXPECT_TRUE(f().image_zone->Transparent());
}

TEST_F(Outils, TheCrumplePenIsARedPencil) {
  demarre();
  // Chooses the 3 mm pencil so that its cursor, 12, is the one remembered.
  f().Diamtre3mm1Click(nullptr);
  // The tool is cleared, so code 25 below has to be set by the crumple pen, which takes the
  // remembered cursor again.
  f().code_outil = 0;
  f().Froisse_par_frayonnage(nullptr);
  EXPECT_EQ(f().code_outil, 25);
  // This mode is what sets it apart from an ordinary pencil, which has the same code and cursor.
  EXPECT_EQ(f().mode_zone, 5);
  EXPECT_EQ(f().Image1->Cursor(), 12);
  EXPECT_EQ(f().Image1->Canvas()->Pen()->Color(), RGB(255, 31, 31));
}

}  // namespace
}  // namespace ostrel_test
