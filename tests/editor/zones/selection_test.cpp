// Zone selection, the zone tool modes, and the attenuation and decolouring.
#include "family/Langues.h"
#include "platform/vcl/UserInput.h"
#include "tests/editor/zones/ZoneTest.h"

using namespace ostrel;

namespace ostrel_test {
namespace {

// Drives the zone handlers directly and checks what they leave in the form and in the globals
// around it. A tool code of 32 stands for a placed zone and 65 for a free-form one, and the code
// decides whether a later handler works on a zone or finds none. Several tests paint the view
// (Image1) and the drawing (image_travail) in different colours, to tell which of them a handler
// read or wrote. place_zone prepares a placed zone, while demarre starts without one.
class Selection : public ZoneTest {};

TEST_F(Selection, TheViewsPopUpHoldsTheZoneSubMenuDisabledWithItsDisabledItem) {
  demarre();
  auto* zone = dynamic_cast<TMenuItem*>(f().FindComponent("DfinitionduneZonepourModifs1"));
  ASSERT_NE(zone, nullptr);
  EXPECT_EQ(zone->Parent(), f().PopupMenu1->Items());
  EXPECT_EQ(zone->Caption(), "Définition d'une Zone pour Modifs");
  EXPECT_FALSE(zone->Enabled());
  ASSERT_EQ(zone->Count(), 1);
  EXPECT_EQ((*zone)[0]->Name(), "Slectiondetoutelimage2");
  EXPECT_EQ((*zone)[0]->Caption(), "Sélection de toute l'image");
  EXPECT_FALSE((*zone)[0]->Enabled());
  UserInput::ClickMenuItem((*zone)[0]);  // disabled: nothing is selected
  EXPECT_NE(f().code_outil, 32);
  termine();
}

TEST_F(Selection, TheWholePageBecomesThePlacedZone) {
  for (auto choisit : {&TForm1::Slectionneztoutelimage1Click, &TForm1::Slectiondetoutelimage1Click,
                       &TForm1::RadioButton18Click}) {
    demarre();
    peint(f().Image1, 470, 650, rouge);
    peint(f().image_travail, 470, 650, vert);
    // Offsets and zone_blanchie start non-zero, so the zeros checked below must come from the
    // selection itself.
    f().origine_x = 30, f().origine_y = 40, decalage_vue_x = 5, decalage_vue_y = 6;
    zone_blanchie = 1;
    (f().*choisit)(nullptr);
    EXPECT_EQ(f().code_outil, 32);
    // Zone rectangles lie 92 to the right of view coordinates: the 470-wide page from x = 0 spans
    // 92 to 92 + 470 = 562.
    EXPECT_TRUE(egaux(rectangle_zone(), Rect(92, 0, 562, 650)));
    EXPECT_EQ(f().origine_x, 0);
    EXPECT_EQ(f().origine_y, 0);
    EXPECT_EQ(decalage_vue_x, 0);
    EXPECT_EQ(decalage_vue_y, 0);
    EXPECT_EQ(zone_blanchie, 0);
    EXPECT_EQ(image_modifiee, 1);
    EXPECT_EQ(rafraichir_vue, 1);
    EXPECT_EQ(f().bitmap_zone->Width(), 470);
    EXPECT_EQ(f().bitmap_zone->Height(), 650);
    // The zone holds the whole drawing, opaque; the snapshot is the view.
    EXPECT_EQ(pixel(f().image_zone, 469, 649), vert);
    EXPECT_FALSE(f().image_zone->Transparent());
    EXPECT_EQ(pixel(f().image_reference, 0, 0), rouge);
    EXPECT_EQ(pixel(f().image_copie_vue, 0, 0), rouge);
    EXPECT_EQ(f().Image1->Cursor(), 23);
    EXPECT_EQ(curseur_outil, 23);
    termine();
  }
}

TEST_F(Selection, AnEmptyZoneLaysNothingAtTheNextCommit) {
  for (auto choisit : {&TForm1::Zonerectangulaire3Click, &TForm1::Zonepupliquer1Click}) {
    place_zone(20, 20, 10, 10);
    (f().*choisit)(nullptr);
    EXPECT_EQ(f().code_outil, 32);
    EXPECT_EQ(f().bitmap_zone->Width(), 0);
    EXPECT_EQ(f().bitmap_zone->Height(), 0);
    EXPECT_EQ(f().Image1->Cursor(), 28);
    EXPECT_EQ(curseur_outil, 28);
    EXPECT_EQ(f().origine_x, 10);
    // The size is what disarms the zone: the code is 32 and the origin is still at 10, yet with
    // width and height 0 this commit lays nothing. (15, 15) lies inside the former 20 x 20 zone
    // and would otherwise show its pattern.
    f().valide_superpositions(nullptr);
    EXPECT_EQ(pixel(f().image_travail, 15, 15), blanc);
    termine();
  }
}

TEST_F(Selection, TheFreeFormZoneIsRecordedAsTheLastToolAndItsStartEndsEveryTool) {
  demarre();
  f().SpeedButton65->OnClick = nullptr;
  curseur_outil = 5;
  f().RadioButton20Click(nullptr);
  EXPECT_EQ(f().code_outil, 65);
  EXPECT_EQ(f().mode_zone, 3);
  EXPECT_EQ(f().etape_zone, 2);
  EXPECT_EQ(f().Image1->Cursor(), 51);
  EXPECT_EQ(curseur_outil, 51);
  EXPECT_TRUE(static_cast<bool>(f().SpeedButton65->OnClick));

  // The start clears the tool code but keeps mode 3, and only the view's cursor changes:
  // curseur_outil still holds the 51 from the choice before.
  f().Zonequelconque3Click(nullptr);
  EXPECT_EQ(f().code_outil, 0);
  EXPECT_EQ(f().mode_zone, 3);
  EXPECT_EQ(f().Image1->Cursor(), crHandPoint);
  EXPECT_EQ(curseur_outil, 51);
}

TEST_F(Selection, DuplicateAndMoveModesChooseTheirCodeCursorAndMode) {
  struct Cas {
    void (TForm1::*mode)(TObject*);
    int code, curseur, mode_zone;
    bool repetition;
  };
  // Six of the modes share code 30 and are told apart only by their cursor and by whether they are
  // recorded as the last tool. The free-form modes have codes of their own, 61 to 64, and of these
  // only 61 is recorded.
  const Cas cas[] = {
      {&TForm1::Dupliquerlazonerectangulaire1Click, 30, 24, 0, true},
      {&TForm1::Dupliquerlecontenudelazonerectangulaire1Click, 30, 24, 0, true},
      {&TForm1::Dupliquerlecontenudelazone1Click, 30, 24, 0, false},
      {&TForm1::Dupliquerlazonerectangulaire2Click, 30, 23, 0, false},
      {&TForm1::Dplacerlazone1Click, 30, 23, 0, false},
      {&TForm1::Dplacerlecontenudelazone1Click, 30, 23, 0, false},
      {&TForm1::Dupliquerlazonequelconque1Click, 61, 51, 3, true},
      {&TForm1::Dupliquerlecontenudelazonequelconque1Click, 62, 51, 0, false},
      {&TForm1::Dplacerlazonequelconque1Click, 63, 51, 3, false},
      {&TForm1::Dplacerlecontenudelazonequelconque1Click, 64, 24, 0, false},
  };
  for (const Cas& c : cas) {
    place_zone(20, 20, 0, 0);
    f().SpeedButton65->OnClick = nullptr;
    f().mode_zone = 9;
    (f().*c.mode)(nullptr);
    EXPECT_EQ(f().code_outil, c.code);
    EXPECT_EQ(f().Image1->Cursor(), c.curseur);
    EXPECT_EQ(curseur_outil, c.curseur);
    EXPECT_EQ(f().mode_zone, c.mode_zone);
    EXPECT_EQ(static_cast<bool>(f().SpeedButton65->OnClick), c.repetition);
    EXPECT_EQ(f().bitmap_zone->Width(), 0);
    // A press in the view ends the mode: nothing is dragged.
    f().Image1MouseDown(nullptr, mbLeft, 0, 5, 5);
    EXPECT_EQ(f().code_outil, 0);
    termine();
  }
}

TEST_F(Selection, TransferModesKeepTheViewForUndo) {
  for (auto [mode, code] : {std::pair{&TForm1::SpeedButton34Click, 67}, std::pair{&TForm1::SpeedButton38Click, 68},
                            std::pair{&TForm1::SpeedButton67Click, 69}}) {
    demarre();
    peint(f().Image1, 470, 650, bleu);
    (f().*mode)(nullptr);
    EXPECT_EQ(f().code_outil, code);
    EXPECT_TRUE(egaux(rectangle_zone(), Rect(180, 100, 280, 300)));
    // This overwrites the view straight on the canvas, so image_modifiee is set by hand before the
    // undo. Blue coming back proves that the mode's handler had already taken its snapshot.
    rectangle(f().Image1, Rect(0, 0, 470, 650), rouge);
    image_modifiee = 1;
    f().Effacerladerniermodification1Click(nullptr);
    EXPECT_EQ(pixel(f().Image1, 200, 200), bleu);
    termine();
  }
}

TEST_F(Selection, TheCommitOnlyButtonsLayThePlacedZone) {
  for (auto bouton : {&TForm1::SpeedButton61Click, &TForm1::SpeedButton63Click}) {
    place_zone(10, 10, 40, 50);
    (f().*bouton)(nullptr);
    // (43, 52) is 3 right and 2 down from the anchor (40, 50), hence motif(3, 2): the zone is laid
    // unshifted. The code stays 32, so the zone still counts as placed afterwards.
    EXPECT_EQ(pixel(f().image_travail, 43, 52), motif(3, 2));
    EXPECT_EQ(f().code_outil, 32);
    termine();
  }
}

class Attenuation : public ZoneTest {};

TEST_F(Attenuation, WithoutAZoneTheWholePictureIsPaledAfterTheQuestion) {
  const std::string question = "Aucune zone a été définit, voulez vous\natténuer toute l'Image ?";
  for (auto attenue : {&TForm1::Attnuationdescouleurs2Click, &TForm1::AttenuationoftheColors1Click}) {
    demarre();
    peint(f().Image1, 470, 650, rouge);
    peint(f().image_travail, 470, 650, vert);
    repondeur.ExpectMessage("Message de Ostrel", question, IDNO);
    (f().*attenue)(nullptr);
    EXPECT_EQ(pixel(f().Image1, 0, 0), rouge);
    EXPECT_EQ(f().zone_transfert, 0);

    repondeur.ExpectMessage("Message de Ostrel", question, IDYES);
    (f().*attenue)(nullptr);
    // Rows 0, 2, .. 648 at x = 0, 2, 4, ..; x - 2 = -2 falls outside.
    for (auto [x, y] : {std::pair{0, 0}, std::pair{2, 0}, std::pair{4, 0}, std::pair{468, 648}, std::pair{2, 100}}) {
      EXPECT_EQ(pixel(f().Image1, x, y), blanc) << x << "," << y;
      EXPECT_EQ(pixel(f().image_travail, x, y), blanc) << x << "," << y;
    }
    // Paling whitens one pixel in four, those with even x and even y. These four have at least one
    // odd coordinate and keep their colour, in the view as in the drawing.
    for (auto [x, y] : {std::pair{1, 0}, std::pair{3, 0}, std::pair{0, 1}, std::pair{469, 649}}) {
      EXPECT_EQ(pixel(f().Image1, x, y), rouge) << x << "," << y;
      EXPECT_EQ(pixel(f().image_travail, x, y), vert) << x << "," << y;
    }
    // The view is kept here before it is paled: (0, 0) is white in the view by now but still red
    // in this copy.
    EXPECT_EQ(pixel(f().image_reference, 0, 0), rouge);
    EXPECT_EQ(f().zone_transfert, 1);
    termine();
  }
}

TEST_F(Attenuation, APlacedZonePalesOnlyItsRectangleOnTheView) {
  // The zone covers x 100 to 119 and y 200 to 219, so row 220 is the first one below it. On the
  // left, 98 is still reached by the first step but 96 is not.
  place_zone(20, 20, 100, 200);
  rectangle(f().Image1, Rect(0, 0, 470, 650), rouge);
  rectangle(f().image_travail, Rect(0, 0, 470, 650), rouge);
  f().Attnuationdescouleurs2Click(nullptr);
  EXPECT_EQ(pixel(f().Image1, 100, 200), blanc);
  EXPECT_EQ(pixel(f().Image1, 98, 200), blanc);  // x - 2 of the first step
  EXPECT_EQ(pixel(f().Image1, 101, 200), rouge);
  EXPECT_EQ(pixel(f().Image1, 100, 201), rouge);
  EXPECT_EQ(pixel(f().Image1, 96, 200), rouge);
  EXPECT_EQ(pixel(f().Image1, 100, 220), rouge);
  EXPECT_EQ(pixel(f().image_travail, 100, 200), rouge);  // the drawing waits for the next commit
  EXPECT_EQ(f().zone_transfert, 1);
}

TEST_F(Attenuation, AFreeFormZonePalesItsRowSpans) {
  demarre();
  peint(f().Image1, 470, 650, rouge);
  // The free-form code is set by hand along with the spans, which are indexed by view row, one
  // entry for each of the 650 rows. Row 10 runs from 50 to 60 and row 12 from 20 to 25; row 11
  // keeps the span 0 to 0, so (50, 11) stays red.
  f().code_outil = 65;
  f().zone_libre_premiere = 10, f().zone_libre_derniere = 13;
  f().zone_libre_gauche.assign(650, 0);
  f().zone_libre_droite.assign(650, 0);
  f().zone_libre_gauche[10] = 50, f().zone_libre_droite[10] = 60;
  f().zone_libre_gauche[12] = 20, f().zone_libre_droite[12] = 25;
  f().zone_libre_glissee = 1;
  f().Attnuationdescouleurs2Click(nullptr);
  EXPECT_EQ(pixel(f().Image1, 50, 10), blanc);
  EXPECT_EQ(pixel(f().Image1, 58, 10), blanc);
  EXPECT_EQ(pixel(f().Image1, 62, 10), rouge);
  EXPECT_EQ(pixel(f().Image1, 24, 12), blanc);
  EXPECT_EQ(pixel(f().Image1, 50, 11), rouge);
  EXPECT_EQ(f().zone_libre_glissee, 0);
}

TEST_F(Attenuation, DecolouringKeepsBlackAndWhiteAndWhitensEveryColour) {
  place_zone(20, 20, 100, 200);
  // Across the zone, x 100 to 119, lie five columns of black, five of RGB(1, 1, 1) and ten of red,
  // which runs on to 129 past the right edge. RGB(1, 1, 1) looks black but must turn white: being
  // close to black is not enough to be kept.
  rectangle(f().Image1, Rect(100, 200, 105, 220), noir);
  rectangle(f().Image1, Rect(105, 200, 110, 220), RGB(1, 1, 1));
  rectangle(f().Image1, Rect(110, 200, 130, 220), rouge);
  f().Image1->Canvas()->SetPixel(99, 205, rouge);
  f().DcolorationImage1Click(nullptr);
  EXPECT_EQ(pixel(f().Image1, 100, 205), noir);
  EXPECT_EQ(pixel(f().Image1, 106, 205), blanc);
  EXPECT_EQ(pixel(f().Image1, 119, 219), blanc);
  EXPECT_EQ(pixel(f().Image1, 120, 205), rouge);  // right of the zone
  EXPECT_EQ(pixel(f().Image1, 99, 205), rouge);   // left of the zone
  EXPECT_EQ(f().zone_transfert, 1);
  EXPECT_EQ(pixel(f().image_reference, 119, 219), rouge);
}

TEST_F(Attenuation, DecolouringWithoutAZoneSaysSoAndChangesNothing) {
  demarre();
  peint(f().Image1, 470, 650, rouge);
  // Paling offers to take the whole picture when there is no zone; decolouring only shows the
  // message and gives up, so the view must stay red.
  f().code_outil = 0;
  attend_aucune_zone();
  f().DcolorationImage1Click(nullptr);
  EXPECT_EQ(pixel(f().Image1, 10, 10), rouge);
  EXPECT_EQ(f().zone_transfert, 0);
}

TEST_F(Attenuation, TheNoZoneMessageSpeaksTheInterfaceLanguage) {
  const std::pair<const char*, const char*> textes[] = {
      {" Message de Ostrel ",
       "Aucune zone pour modification n'a été sélectionnée ?\nVeuillez sélectionner une Zone pour Modif... "},
      {" Message of Ostrel ", "Was no zone for modification selected ? Please select a Zone for Modif..."},
      {" Messaggio di Ostrel ",
       " Nessuna zona per modifica non è stata selezionata? \n  Volete selezionare una Zona per Modif..."},
  };
  demarre();
  // The language number indexes the table: 0 is French, 1 English and 2 Italian. The global is put
  // back to French after the loop.
  for (int langue = 0; langue < 3; ++langue) {
    langue_interface = langue;
    repondeur.ExpectMessage(textes[langue].first, textes[langue].second, IDOK);
    f().Pivoterdunanglede301Click(nullptr);
  }
  langue_interface = 0;
}

}  // namespace
}  // namespace ostrel_test
