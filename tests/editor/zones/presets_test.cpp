// Colour and hatch presets, the circle, and the wave, trail, gradient and shade choices.
#include "editor/EtatEditeur.h"
#include "family/Langues.h"
#include "tests/editor/zones/ZoneTest.h"

using namespace ostrel;

namespace ostrel_test {
namespace {

// Calls the form's click handlers directly, with a null sender, and checks the tool state they
// leave: the tool code, the view's cursor, the remembered curseur_outil and the canvas pen or
// brush. Fields are often set beforehand to values other than the expected ones, so that one left
// alone shows as clearly as one changed. The colour depth is forced through the global Screen and
// decides which warnings appear, so TearDown puts it back to 0 before the base class's own
// tear-down. Expected messages are queued before the click that raises them.
class Presets : public ZoneTest {
 protected:
  void TearDown() override {
    Screen->SetColorDepthForTests(0);
    ZoneTest::TearDown();
  }
};

TEST_F(Presets, EachColourPresetTakesThePencilInItsColour) {
  struct Cas {
    void (TForm1::*choisit)(TObject*);
    int r, g, b;
  };
  const Cas cas[] = {
      {&TForm1::Noir1Click, 0, 0, 0},           {&TForm1::Grisfonc1Click, 96, 96, 96},
      {&TForm1::Grisclair1Click, 208, 208, 208}, {&TForm1::Gristrsclair1Click, 240, 240, 240},
      {&TForm1::Blanc1Click, 255, 255, 255},     {&TForm1::Bordeau1Click, 128, 0, 0},
      {&TForm1::Rouge1Click, 255, 31, 31},       {&TForm1::Rose1Click, 255, 111, 111},
      {&TForm1::Bleumarine1Click, 0, 0, 255},    {&TForm1::Bleumoyen1Click, 95, 95, 255},
      {&TForm1::Bleuclair1Click, 191, 191, 255}, {&TForm1::Violet1Click, 128, 0, 128},
      {&TForm1::Violerclair1Click, 208, 0, 208}, {&TForm1::Violettrsclair1Click, 255, 159, 255},
      {&TForm1::Jaunefonc1Click, 128, 128, 0},   {&TForm1::Jauneclair1Click, 223, 223, 0},
      {&TForm1::Jaunetrsclair1Click, 255, 255, 143},
  };
  demarre();
  // The two cursors differ on purpose: the view must end with 12, taken from curseur_crayon, while
  // curseur_outil must still hold its 33.
  curseur_crayon = 12;
  curseur_outil = 33;
  // The green brush is a control: a colour preset sets the pen and the colour dialog and must
  // leave the brush alone.
  f().Image1->Canvas()->Brush()->SetColor(vert);
  for (const Cas& c : cas) {
    // Put back to 7 on each pass, or the 25 left by the previous preset would hide one that fails
    // to take the pencil.
    f().code_outil = 7;
    (f().*c.choisit)(nullptr);
    const TColor attendue = RGB(c.r, c.g, c.b);
    EXPECT_EQ(f().ColorDialog1->Color(), attendue);
    EXPECT_EQ(f().Image1->Canvas()->Pen()->Color(), attendue);
    EXPECT_EQ(f().code_outil, 25);
    EXPECT_EQ(f().Image1->Cursor(), 12);
    EXPECT_EQ(curseur_outil, 33);
    EXPECT_EQ(f().Image1->Canvas()->Brush()->Color(), vert);
  }
}

// Both kinds of preset close the open text entry, but they end on different tools. Rouge1Click
// goes on to take the pencil, hence 25. A hatch preset chooses no tool itself, so the 0 left by
// settling the text remains; with no text open the 7 would have stayed.
TEST_F(Presets, APresetDuringTextEntrySettlesTheTextFirst) {
  demarre();
  f().edit->SetVisible(true);
  f().Rouge1Click(nullptr);
  EXPECT_FALSE(f().edit->Visible());
  EXPECT_EQ(f().code_outil, 25);

  f().edit->SetVisible(true);
  f().code_outil = 7;
  f().BsCross1Click(nullptr);
  EXPECT_FALSE(f().edit->Visible());
  EXPECT_EQ(f().code_outil, 0);
}

TEST_F(Presets, TheLastHatchPresetStaysOnTheCanvasAndForTheBrush) {
  struct Cas {
    void (TForm1::*choisit)(TObject*);
    TBrushStyle style;
    int numero;
  };
  const Cas cas[] = {{&TForm1::FDiagonal1Click, bsFDiagonal, 4},
                     {&TForm1::BsVertical1Click, bsVertical, 3},
                     {&TForm1::BsHorizontal1Click, bsHorizontal, 2},
                     {&TForm1::BsDiagCross1Click, bsDiagCross, 7},
                     {&TForm1::BsCross1Click, bsCross, 6}};
  demarre();
  // All 25 ordered pairs run, a preset followed by itself included, so a style that sticks from
  // the first click is caught whatever the order.
  for (const Cas& premier : cas)
    for (const Cas& second : cas) {
      // Cleared for each pair so that the 17 must come from these clicks and not from an earlier
      // pair.
      curseur_pinceau = 0;
      f().code_outil = 7;
      (f().*premier.choisit)(nullptr);
      (f().*second.choisit)(nullptr);
      EXPECT_EQ(f().Image1->Canvas()->Brush()->Style(), second.style);
      EXPECT_EQ(style_hachure, second.numero);
      EXPECT_EQ(curseur_pinceau, 17);
      EXPECT_EQ(f().Image1->Cursor(), 17);
      EXPECT_EQ(f().code_outil, 7);
    }
}

TEST_F(Presets, TheCircleIsRecordedAsTheLastTool) {
  place_zone(10, 10, 40, 60);
  // Emptied so that a handler found here afterwards must have been put there by Cercle1Click,
  // which is how the last tool is recorded.
  f().SpeedButton65->OnClick = nullptr;
  f().Cercle1Click(nullptr);
  EXPECT_EQ(f().code_outil, 28);
  EXPECT_EQ(f().Image1->Cursor(), 18);
  EXPECT_EQ(curseur_outil, 18);
  EXPECT_TRUE(static_cast<bool>(f().SpeedButton65->OnClick));
  EXPECT_EQ(pixel(f().image_travail, 40, 60), motif(0, 0));  // the commit laid the zone
}

TEST_F(Presets, WaveTrailAndShadeChoicesSetTheirCodeAndCursor) {
  struct Cas {
    void (TForm1::*choisit)(TObject*);
    int code, curseur;  // 0: the cursor stays
  };
  // Codes 51 and 54 each appear twice: one handler leaves the cursor alone and the other sets it
  // to 51, so the code alone does not tell which choice was made.
  const Cas cas[] = {
      {&TForm1::SpeedButton14Click, 1, 51},
      {&TForm1::Ondulationarrondieparlebas2Click, 12, 49},
      {&TForm1::Demieondulationparladroite2Click, 13, 49},
      {&TForm1::Demieondulationparlagauche2Click, 14, 49},
      {&TForm1::Effetdetraine2Click, 15, 49},
      {&TForm1::Gommagedelatraine2Click, 16, 49},
      {&TForm1::Eclairssirunezone1Click, 18, 49},
      {&TForm1::Assombrirunezone1Click, 19, 49},
      {&TForm1::Sinusoide1Click, 46, 0},
      {&TForm1::Ondulaireparlebas1Click, 50, 51},
      {&TForm1::Ondulationparladroite1Click, 51, 0},
      {&TForm1::OndulationparlaDoite1Click, 51, 51},
      {&TForm1::Ondulationparlagauche1Click, 52, 51},
      {&TForm1::Ondulaireparlehaut1Click, 53, 51},
      {&TForm1::Triangulaire1Click, 54, 0},
      {&TForm1::TrianglehorizontalparleHaut1Click, 54, 51},
  };
  demarre();
  // At 32 bits neither the gradient nor the shade check speaks, so no message has to be expected
  // in the loop.
  Screen->SetColorDepthForTests(32);
  f().SpeedButton65->OnClick = nullptr;
  for (const Cas& c : cas) {
    f().Image1->SetCursor(crCross);
    curseur_outil = 33;
    (f().*c.choisit)(nullptr);
    EXPECT_EQ(f().code_outil, c.code);
    EXPECT_EQ(f().Image1->Cursor(), c.curseur ? c.curseur : crCross) << c.code;
    EXPECT_EQ(curseur_outil, c.curseur ? c.curseur : 33) << c.code;
    // A press in the view ends the tool: no wave is ever drawn.
    f().Image1MouseDown(nullptr, mbLeft, 0, 5, 5);
    EXPECT_EQ(f().code_outil, 0);
  }
  // Checked once after the loop: none of these choices is recorded as the last tool, unlike the
  // circle.
  EXPECT_FALSE(static_cast<bool>(f().SpeedButton65->OnClick));
}

TEST_F(Presets, TheHalfWavesKeepTheViewInTheReceptionPicture) {
  for (auto choisit : {&TForm1::Ondulationarrondieparlebas2Click, &TForm1::Demieondulationparladroite2Click,
                       &TForm1::Demieondulationparlagauche2Click}) {
    demarre();
    peint(f().Image1, 470, 650, bleu);
    (f().*choisit)(nullptr);
    // The last pixel of the 470 x 650 view: it is blue only if the copy reaches the bottom right
    // corner.
    EXPECT_EQ(pixel(f().image_reception, 469, 649), bleu);
    termine();
  }
}

TEST_F(Presets, TheColourChecksSpeakBelowTheirDepth) {
  const std::string degrades =
      "Les dégradés de couleur sont inaccessibles avec la palette de couleur active de Windows. Veuillez consulter "
      "le Help de Ostrel pour la sélection de la Palette couleur 16 Bits ou 24 Bits de Windows.... ";
  const std::string eclaircir =
      "La palette de Couleur active est insuffisante,les éclairssissements et  les 65535 couleurs de Ostrel sont "
      "inutilisables.Veuillez consulter le Help de Ostrel pour la sélection de la Palette couleur 16 Bits de "
      "Windows.... ";
  const std::string assombrir =
      "La palette de Couleur active est insuffisante,les Assombrissements et  les 65535 couleurs de Ostrel sont "
      "inutilisables.Veuillez consulter le Help de Ostrel pour la sélection de la Palette couleur 16 Bits de "
      "Windows.... ";
  struct Cas {
    int profondeur;
    bool degrade, ombre;
  };
  demarre();
  // The gradient check speaks at 8 and 16 bits, the two shade checks only at 8; at 24 and 32 bits
  // all three are silent. The warning does not block the choice: the code is set in either case.
  for (const Cas& c : {Cas{8, true, true}, Cas{16, true, false}, Cas{24, false, false}, Cas{32, false, false}}) {
    Screen->SetColorDepthForTests(c.profondeur);
    if (c.degrade) repondeur.ExpectMessage(" Message de Ostrel ", degrades, IDOK);
    f().SpeedButton14Click(nullptr);
    EXPECT_EQ(f().code_outil, 1);  // chosen all the same
    if (c.ombre) repondeur.ExpectMessage(" Message de Ostrel ", eclaircir, IDOK);
    f().Eclairssirunezone1Click(nullptr);
    EXPECT_EQ(f().code_outil, 18);
    if (c.ombre) repondeur.ExpectMessage(" Message de Ostrel ", assombrir, IDOK);
    f().Assombrirunezone1Click(nullptr);
    EXPECT_EQ(f().code_outil, 19);
    EXPECT_EQ(profondeur_couleurs, c.profondeur);
  }
}

TEST_F(Presets, TheShadeMessagesSpeakTheInterfaceLanguage) {
  demarre();
  Screen->SetColorDepthForTests(8);
  langue_interface = 2;
  repondeur.ExpectMessage(" Messaggio di Velmora ",
                          " La tavolozza di Colore attivo è insuffisante,les Oscuramenti e  i 65535 colori di Velmora "
                          "sono inutilisables.Veuillez consultare il Help di Ostrel  per la selezione del Tavolozza "
                          "colore 16 Bit di Windows....",
                          IDOK);
  f().Eclairssirunezone1Click(nullptr);
  langue_interface = 1;
  repondeur.ExpectMessage(" Message of Ostrel ",
                          "The color gradations are inaccessible  with the pallet of active color of Windows.  Please "
                          "consult Help of VELMORA  for the selection for the Pallet color 16 Bits or 24 Bits for "
                          "Windows... ",
                          IDOK);
  f().SpeedButton14Click(nullptr);
  // The language is a global; 0 gives the French texts that the other tests expect.
  langue_interface = 0;
}

}  // namespace
}  // namespace ostrel_test
