// One-level undo and its restore, button and menu forms.
#include "tests/editor/EditeurTest.h"

using namespace ostrel;

namespace ostrel_test {
namespace {

// Exercises undo and restore in the editor, from the buttons (SpeedButton18Click,
// SpeedButton114Click) and from the menu. Undo moves the current view into image_restitution and
// puts another picture in Image1, normally the snapshot image_reference; restore brings the kept
// view back. The tool code, the zone step and the pending flags choose which picture undo takes.
// Colours stand for the sources: red is the view and green the snapshot, so one pixel tells where
// a picture came from.
class Annulation : public EditeurTest {
 protected:
  // A modified red view with a green snapshot taken before the change.
  void prepare() {
    // Starts a new window, so a test may call prepare once per table row.
    demarre();
    peint(f().Image1, 470, 650, rouge);
    f().image_reference = new TImage(&f());
    peint(f().image_reference, 470, 650, vert);
    // Undo does nothing while this flag is 0, so the tests that expect an effect need it set.
    image_modifiee = 1;
  }
  // The form is passed as owner; a test that replaces a picture the form may already hold deletes
  // that one first.
  TImage* nouvelle(TColor c) {
    auto* i = new TImage(&f());
    peint(i, 470, 650, c);
    return i;
  }
};

TEST_F(Annulation, NothingHappensOnAnUnmodifiedPicture) {
  prepare();
  // Undoes the flag set by prepare; the snapshot is there, so only the flag can hold undo back.
  image_modifiee = 0;
  f().SpeedButton18Click(nullptr);
  f().Effacerladerniermodification1Click(nullptr);
  EXPECT_EQ(pixel(f().Image1, 0, 0), rouge);
  EXPECT_TRUE(f().SpeedButton18->Enabled());
  EXPECT_FALSE(f().SpeedButton114->Enabled());
  EXPECT_EQ(annulation_faite, 0);
}

TEST_F(Annulation, TheButtonPutsTheSnapshotBackAndLeavesTheToolAsItWas) {
  prepare();
  // A cursor other than the hand shows that a plain undo leaves the tool's cursor alone.
  f().Image1->SetCursor(crCross);
  f().SpeedButton18Click(nullptr);
  EXPECT_EQ(pixel(f().Image1, 0, 0), vert);
  EXPECT_EQ(pixel(f().image_restitution, 0, 0), rouge);
  EXPECT_EQ(annulation_faite, 1);
  EXPECT_FALSE(f().SpeedButton18->Enabled());
  EXPECT_TRUE(f().SpeedButton114->Enabled());
  EXPECT_EQ(f().Image1->Cursor(), crCross);
}

TEST_F(Annulation, ButtonBranchesByToolAndZoneStep) {
  struct Cas {
    int code, etape;
    bool reception, transformation, copie_vue;
    TColor vue;
    int code_apres;
  };
  // With tool 32 at step 1 the transformation is taken only if a view copy exists: the third row
  // turns yellow, the fourth stays red. At step 0 the same tool falls back to the green snapshot
  // and remains selected.
  const Cas cas[] = {
      {30, 0, true, false, false, bleu, 0},
      {30, 0, false, false, false, rouge, 0},  // no reception picture: the view stays
      {32, 1, false, true, true, jaune, 0},
      {32, 1, false, true, false, rouge, 0},   // no view copy: the view stays
      {32, 0, false, false, false, vert, 32},
  };
  for (const Cas& c : cas) {
    prepare();
    if (c.reception) f().image_reception = nouvelle(bleu);
    if (c.transformation) f().image_transformation = nouvelle(jaune);
    // The start may have made a view copy, so it is removed to let the table alone decide whether
    // one exists.
    delete f().image_copie_vue;
    f().image_copie_vue = c.copie_vue ? nouvelle(blanc) : nullptr;
    f().code_outil = c.code;
    f().etape_zone = c.etape;
    f().SpeedButton18Click(nullptr);
    EXPECT_EQ(pixel(f().Image1, 0, 0), c.vue) << c.code << " " << c.etape;
    EXPECT_EQ(f().code_outil, c.code_apres) << c.code;
    EXPECT_EQ(f().etape_zone, 0);
    // The hand cursor is only expected when undo has dropped the tool.
    if (c.code_apres == 0) {
      EXPECT_EQ(f().Image1->Cursor(), crHandPoint);
    }
  }
}

TEST_F(Annulation, TheMenuAlsoRefreshesTheViewCopyAndRecordsItself) {
  prepare();
  f().image_copie_vue = nouvelle(blanc);
  // The menu item is passed as sender because its caption is expected in the hint of
  // SpeedButton65; the tests that don't look at the hint pass null.
  f().Effacerladerniermodification1Click(f().Effacerladerniermodification1);
  EXPECT_EQ(pixel(f().Image1, 0, 0), vert);
  EXPECT_EQ(pixel(f().image_copie_vue, 0, 0), vert);
  EXPECT_EQ(f().SpeedButton65->Hint(), f().Effacerladerniermodification1->Caption());
  EXPECT_TRUE(f().SpeedButton18->Enabled());  // the menu leaves the buttons alone
}

TEST_F(Annulation, TheMenuDropsWhatIsPendingAndTakesTheReceptionForTransfers) {
  prepare();
  peint(f().image_travail, 470, 650, blanc);
  f().image_reception = nouvelle(bleu);
  tampon_en_attente = zone_en_attente = 1;
  // Tool code 68 takes the transfer path: the blue reception picture goes into the view and also
  // becomes the snapshot.
  f().code_outil = 68;
  f().Effacerladerniermodification1Click(nullptr);
  EXPECT_EQ(pixel(f().Image1, 0, 0), bleu);
  EXPECT_EQ(pixel(f().image_reference, 0, 0), bleu);
  EXPECT_EQ(tampon_en_attente, 1);  // a transfer stops before the pending work is looked at

  // Without a tool the same command reaches the pending work and clears both flags, while the
  // white working picture stays as it was.
  f().code_outil = 0;
  f().Effacerladerniermodification1Click(nullptr);
  EXPECT_EQ(tampon_en_attente, 0);
  EXPECT_EQ(zone_en_attente, 0);
  EXPECT_EQ(pixel(f().image_travail, 0, 0), blanc);  // dropped, not laid
}

TEST_F(Annulation, APlacedZoneIsFirstWhitenedThenGivenBackItsSnapshot) {
  prepare();
  peint(f().image_travail, 470, 650, rouge);
  f().code_outil = 32;
  // The zone's horizontal bounds are 92 greater than the picture's x, the vertical ones are not
  // shifted: 102 to 152 covers columns 10 to 59, and 20 to 70 covers rows 20 to 69. The right and
  // bottom bounds are excluded, so pixel (60, 70) stays red.
  zone_gauche = 92 + 10;
  zone_haut = 20;
  zone_droite = 92 + 60;
  zone_bas = 70;
  f().Effacerladerniermodification1Click(nullptr);
  EXPECT_EQ(pixel(f().Image1, 10, 20), blanc);
  EXPECT_EQ(pixel(f().Image1, 59, 69), blanc);
  EXPECT_EQ(pixel(f().Image1, 60, 70), rouge);
  EXPECT_EQ(pixel(f().image_travail, 10, 20), blanc);
  EXPECT_EQ(zone_blanchie, 1);
  EXPECT_EQ(largeur(f().image_zone), 0);

  // zone_blanchie is what tells the second undo from the first: it is 1 here, so the zone gets its
  // green snapshot back and the flag returns to 0.
  f().Effacerladerniermodification1Click(nullptr);
  EXPECT_EQ(pixel(f().Image1, 10, 20), vert);
  EXPECT_EQ(pixel(f().image_travail, 10, 20), vert);
  EXPECT_EQ(zone_blanchie, 0);

  zone_pivotee = 1;  // a turned zone goes straight back to the snapshot
  peint(f().Image1, 470, 650, rouge);
  f().Effacerladerniermodification1Click(nullptr);
  EXPECT_EQ(pixel(f().Image1, 10, 20), vert);
  EXPECT_EQ(zone_blanchie, 0);
}

TEST_F(Annulation, RestoreGivesTheUndoneViewBackIntoTheWholeDrawing) {
  prepare();
  // Green beforehand, so a red pixel in the working picture can only come from the restore.
  peint(f().image_travail, 470, 650, vert);
  f().SpeedButton18Click(nullptr);
  ASSERT_EQ(pixel(f().Image1, 0, 0), vert);
  f().SpeedButton114Click(nullptr);
  EXPECT_EQ(pixel(f().Image1, 0, 0), rouge);
  // Past 540 x 430 as well: the page's lower rows are restored too.
  for (const auto& [x, y] : {std::pair{469, 429}, {469, 430}, {5, 649}, {469, 649}})
    EXPECT_EQ(pixel(f().image_travail, x, y), rouge) << x << "," << y;
  EXPECT_EQ(annulation_faite, 0);
  EXPECT_TRUE(f().SpeedButton18->Enabled());
  EXPECT_FALSE(f().SpeedButton114->Enabled());
}

// The menu undo by tool: the text tool takes the text overlay's picture, the zone
// tool the reception's, the zone's second step the transformation's.
TEST_F(Annulation, TheMenuUndoBranchesByTool) {
  struct Cas {
    int code, etape;
    TColor vue;
    int code_apres, etape_apres;
    bool curseur_main;
  };
  // Unlike the button, the menu keeps tool 32 selected when it undoes the zone's second step, and
  // only sets the step back to 0. Tool 30 is dropped by both.
  const Cas cas[] = {
      {65, 0, jaune, 65, 0, false},
      {30, 0, bleu, 0, 0, true},
      {32, 1, blanc, 32, 0, false},
      {0, 0, vert, 0, 0, false},
  };
  for (const Cas& c : cas) {
    prepare();
    delete f().image_texte;
    f().image_texte = nouvelle(jaune);
    f().image_reception = nouvelle(bleu);
    f().image_transformation = nouvelle(blanc);
    // Starting from another cursor makes a hand cursor afterwards proof that the undo set it.
    f().Image1->SetCursor(crCross);
    f().code_outil = c.code;
    f().etape_zone = c.etape;
    f().Effacerladerniermodification1Click(nullptr);
    EXPECT_EQ(pixel(f().Image1, 0, 0), c.vue) << c.code;
    // The last pixel of the 470 x 650 page, to show that the copy reaches the far corner.
    EXPECT_EQ(pixel(f().Image1, 469, 649), c.vue) << c.code;
    EXPECT_EQ(pixel(f().image_restitution, 0, 0), rouge) << c.code;
    EXPECT_EQ(annulation_faite, 1) << c.code;
    EXPECT_EQ(f().code_outil, c.code_apres) << c.code;
    EXPECT_EQ(f().etape_zone, c.etape_apres) << c.code;
    EXPECT_EQ(f().Image1->Cursor() == crHandPoint, c.curseur_main) << c.code;
  }
}

TEST_F(Annulation, RestoreAfterAPressInTheViewDoesNothing) {
  prepare();
  f().SpeedButton18Click(nullptr);
  // A press in the view ends the chance to restore, for the button and the menu alike, although
  // the button still looks enabled.
  f().Image1MouseDown(f().Image1, mbLeft, 0, 5, 5);
  f().SpeedButton114Click(nullptr);
  f().RestitutiondelEffacement1Click(nullptr);
  EXPECT_EQ(pixel(f().Image1, 0, 0), vert);
  EXPECT_TRUE(f().SpeedButton114->Enabled());
}

TEST_F(Annulation, TheMenuRestoreRecordsItselfAndRefreshesTheViewCopy) {
  prepare();
  f().image_copie_vue = nouvelle(blanc);
  f().Effacerladerniermodification1Click(nullptr);
  // The sender is the menu item here, since its caption is compared with the hint below.
  f().RestitutiondelEffacement1Click(f().RestitutiondelEffacement1);
  EXPECT_EQ(pixel(f().Image1, 0, 0), rouge);
  EXPECT_EQ(pixel(f().image_copie_vue, 0, 0), rouge);
  EXPECT_EQ(f().SpeedButton65->Hint(), f().RestitutiondelEffacement1->Caption());
}

}  // namespace
}  // namespace ostrel_test
