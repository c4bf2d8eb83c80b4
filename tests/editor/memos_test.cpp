// Memorised pictures N1 and N2, the ten-slot strip and the recalls.
#include "tests/editor/EditeurTest.h"

using namespace ostrel;

namespace ostrel_test {
namespace {

// Paints source pictures in plain colours, runs the memorise and recall handlers, and reads single
// pixels to tell which picture arrived where. ajuste_image fills N1, while SpeedButton4Click or
// entering PageControl13 fills N2, and the recalls put them back in the view as long as
// memo_disponible is set. That flag and memo_en_attente are globals shared with the editor, so
// tests that depend on their starting value write it after demarre().
class Memos : public EditeurTest {};

// A different colour for each memo: 1 gives (20, 245, 7) and 12 gives (240, 135, 84). Above 12 the
// red part would pass 255.
TColor teinte(int i) { return RGB(20 * i, 255 - 10 * i, 7 * i); }

TEST_F(Memos, TheStripKeepsTheTenNewestNewestFirstAfterTwelveMemos) {
  demarre();
  // Two memos more than the strip has slots, so the first two colours must fall out.
  for (int i = 1; i <= 12; ++i) {
    peint(f().image_tampon, 30, 20, teinte(i));
    f().memorise_dans_bandeau(nullptr);
  }
  for (int slot = 1; slot <= 10; ++slot) {
    ASSERT_NE(f().images_memos[slot - 1], nullptr) << slot;
    // Slot 1 holds colour 12 and slot 10 holds colour 3.
    EXPECT_EQ(pixel(f().images_memos[slot - 1], 0, 0), teinte(12 - slot + 1)) << slot;
  }
  EXPECT_EQ(pixel(f().image_memo1, 0, 0), teinte(12));
  EXPECT_EQ(pixel(f().image_apercu, 0, 0), teinte(12));
  // The rank does not go on counting with the memos: it stands at 2 after twelve.
  EXPECT_EQ(rang_memo, 2);
  EXPECT_EQ(memo_disponible, 1);
  EXPECT_EQ(memo_en_attente, 1);
}

TEST_F(Memos, TheFirstMemosFillTheStripFromSlotOne) {
  demarre();
  for (int i = 1; i <= 3; ++i) {
    peint(f().image_tampon, 30, 20, teinte(i));
    f().memorise_dans_bandeau(nullptr);
  }
  EXPECT_EQ(pixel(f().images_memos[0], 0, 0), teinte(3));
  EXPECT_EQ(pixel(f().images_memos[2], 0, 0), teinte(1));
  // A slot not yet filled is a null pointer, so code that walks the strip must test for it.
  EXPECT_EQ(f().images_memos[3], nullptr);
}

TEST_F(Memos, RecallN1PutsTheMemorisedPageBack) {
  demarre();
  peint(f().Image1, 470, 650, bleu);
  f().ajuste_image(nullptr);  // memo N1 from the view (page format)
  // The view is changed after the memo, so blue can only come back through the recall.
  peint(f().Image1, 470, 650, rouge);
  decalage_vue_x = 40;
  // The tool code and the offset above are set away from zero to show that the recall resets them.
  f().code_outil = 9;
  f().RappeldelImagemmorise1Click(nullptr);
  EXPECT_EQ(pixel(f().Image1, 0, 0), bleu);
  EXPECT_EQ(pixel(f().image_copie_vue, 0, 0), bleu);
  EXPECT_EQ(pixel(f().image_reference, 0, 0), rouge);  // the snapshot for the undo
  EXPECT_EQ(decalage_vue_x, 0);
  EXPECT_EQ(f().code_outil, 0);
  EXPECT_EQ(image_modifiee, 1);
  EXPECT_EQ(vue_modifiee, 1);
  EXPECT_EQ(memo_en_attente, 0);

  f().SpeedButton18Click(nullptr);  // and the recall can be undone
  EXPECT_EQ(pixel(f().Image1, 0, 0), rouge);
}

TEST_F(Memos, NoRecallWithoutAMemorisedPicture) {
  demarre();
  // Forced to zero after the start, since this flag is what both recalls must obey.
  memo_disponible = 0;
  peint(f().Image1, 470, 650, rouge);
  f().RappeldelImagemmorise1Click(nullptr);
  f().RappeldelimageN21Click(nullptr);
  EXPECT_EQ(pixel(f().Image1, 0, 0), rouge);
  EXPECT_EQ(image_modifiee, 0);
}

TEST_F(Memos, EnteringTheCollectionsPanelMemorisesN2) {
  demarre();
  peint(f().Image1, 470, 650, jaune);
  // Cleared so that the 1 checked below comes from entering the panel.
  memo_disponible = 0;
  f().PageControl13->OnEnter(f().PageControl13);
  EXPECT_EQ(pixel(f().image_memo2, 0, 0), jaune);
  EXPECT_EQ(pixel(f().image_apercu2, 0, 0), jaune);
  EXPECT_EQ(memo_disponible, 1);
  // Yellow is painted over, otherwise the view would pass the last check without a recall.
  peint(f().Image1, 470, 650, rouge);
  f().RecalloftheimagememorizedN21Click(nullptr);
  EXPECT_EQ(pixel(f().Image1, 0, 0), jaune);
}

TEST_F(Memos, AReducedReceptionRecallShowsTheMemoWindowAndLeavesTheDrawingWhileTheBarIsHidden) {
  demarre();
  peint(f().image_travail, 800, 800, vert);
  peint(f().image_memo2, 900, 900, bleu);
  // The small yellow corner marks the memo's origin, which must appear at the view's own corner
  // with the blue around it.
  rectangle(f().image_memo2, Rect(0, 0, 5, 5), jaune);
  memo_disponible = 1;
  format_dessin = 2;
  f().ScrollBar1->SetVisible(false);
  f().RappeldelimageN21Click(nullptr);
  EXPECT_EQ(pixel(f().Image1, 0, 0), jaune);
  EXPECT_EQ(pixel(f().Image1, 100, 100), bleu);
  // The drawing stays green even at a point the 900 x 900 memo would cover, so only the view took
  // the recall.
  EXPECT_EQ(pixel(f().image_travail, 600, 600), vert);
}

TEST_F(Memos, MemoPicturesGoToTheClipboard) {
  demarre();
  peint(f().image_memo2, 40, 30, vert);
  f().CopierlaMmo2danslepressepapier1Click(nullptr);
  int w = 0, h = 0;
  ASSERT_TRUE(Clipboard()->PictureSize(w, h));
  // 40 x 30 is the size of N2 alone, which rules out a copy of the view.
  EXPECT_EQ(w, 40);
  EXPECT_EQ(h, 30);
}

}  // namespace
}  // namespace ostrel_test

namespace ostrel_test {
namespace {

// The N2 memorisation is SpeedButton4Click; its button opens the year browser.
TEST_F(Memos, TheN2MemorisationIsItsOwnStepAndN1SetsThePreviewRectangle) {
  demarre();
  peint(f().Image1, 470, 650, bleu);
  // Both flags are zeroed so that the values checked below are the work of SpeedButton4Click.
  memo_disponible = memo_en_attente = 0;
  f().SpeedButton4Click(nullptr);
  EXPECT_EQ(pixel(f().image_memo2, 0, 0), bleu);
  EXPECT_EQ(pixel(f().image_apercu2, 0, 0), bleu);
  EXPECT_EQ(pixel(f().image_copie_vue, 0, 0), bleu);
  EXPECT_EQ(memo_disponible, 1);
  EXPECT_EQ(memo_en_attente, 1);
  // A rectangle of one pixel shows that ajuste_image computes it anew instead of keeping what it
  // finds.
  rect_apercu = Rect(0, 0, 1, 1);
  f().ajuste_image(nullptr);
  EXPECT_EQ(rect_apercu.Width(), 122);
  EXPECT_EQ(rect_apercu.Height(), 153);
}

}  // namespace
}  // namespace ostrel_test
