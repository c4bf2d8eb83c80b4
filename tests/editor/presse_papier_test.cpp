// Copy to the system clipboard and the receptions from it, on the offscreen platform.
#include <cstring>

#include "editor/TextesEditeur.h"
#include "platform/vcl/Beep.h"
#include "platform/vcl/CursorPos.h"
#include "tests/editor/EditeurTest.h"

using namespace ostrel;

namespace ostrel_test {
namespace {

const std::string question =
    "l'image du presse papier est trop grande, voulez vous la réduite au format de la taille de "
    "l'Ecran 470*650 ?";
const std::string vide = "Le presse papier est vide ou son contenu est incompatible !\n";

class PressePapier : public EditeurTest {
 protected:
  // A picture of another program: red, with a white bottom-left pixel (the
  // transparent colour of the placed stamp).
  static void met_image(int w, int h) {
    TBitmap b = bitmap(w, h, rouge);
    b.Canvas()->SetPixel(0, h - 1, blanc);
    Clipboard()->Assign(&b);
  }
  // The header of a 24-bit BMP file of w x h, without its pixels.
  static std::vector<std::uint8_t> entete_bmp(int w, int h) {
    std::vector<std::uint8_t> o(54, 0);
    auto u32 = [&](int at, std::uint32_t v) { std::memcpy(o.data() + at, &v, 4); };
    o[0] = 'B';
    o[1] = 'M';
    u32(2, 54 + 3u * w * h);
    u32(10, 54);
    u32(14, 40);
    u32(18, static_cast<std::uint32_t>(w));
    u32(22, static_cast<std::uint32_t>(h));
    o[26] = 1;
    o[28] = 24;
    return o;
  }
};

TEST_F(PressePapier, CopyPutsTheViewOnTheClipboardAndRecordsItself) {
  demarre();
  peint(f().Image1, 470, 650, bleu);
  f().Copierlimagedanslepressepapier1Click(nullptr);
  TBitmap lu;
  Clipboard()->AssignTo(&lu, 10000, 10000);
  EXPECT_EQ(lu.Width(), 470);
  EXPECT_EQ(lu.Height(), 650);
  EXPECT_EQ(lu.Canvas()->Pixels(10, 10), bleu);
  EXPECT_TRUE(static_cast<bool>(f().SpeedButton65->OnClick));
}

TEST_F(PressePapier, CopyOfAZonePutsTheZoneOrNothing) {
  demarre();
  peint(f().image_zone, 30, 20, vert);
  f().code_outil = 65;
  f().Copierlimagedanslepressepapier2Click(nullptr);
  int w = 0, h = 0;
  ASSERT_TRUE(Clipboard()->PictureSize(w, h));
  EXPECT_EQ(w, 30);
  EXPECT_EQ(f().code_outil, 0);

  Clipboard()->Clear();
  delete f().image_zone;
  f().image_zone = nullptr;
  f().code_outil = 32;
  f().Copierlimagedanslepressepapier2Click(nullptr);
  EXPECT_FALSE(Clipboard()->HasFormat(CF_BITMAP));
  EXPECT_EQ(f().code_outil, 0);
}

TEST_F(PressePapier, ReceptionSizesAskOnlyBeyondThePage) {
  struct Cas {
    int w, h;
    bool demande;
    int reponse;
    int tampon_l, tampon_h, reduite;
  };
  const Cas cas[] = {
      {470, 650, false, 0, 470, 650, 0},
      {100, 40, false, 0, 100, 40, 0},
      {471, 10, true, IDNO, 471, 10, 0},
      {471, 10, true, IDYES, 470, 650, 1},
      {480, 650, true, IDYES, 470, 650, 1},
      {300, 651, true, IDYES, 470, 650, 1},
  };
  for (const Cas& c : cas) {
    demarre();
    met_image(c.w, c.h);
    if (c.demande) repondeur.ExpectMessage("Message de Ostrel", question, c.reponse);
    f().Rceptionducontenudupressepapier1Click(nullptr);
    EXPECT_EQ(repondeur.Pending(), 0u) << c.w << "x" << c.h;
    EXPECT_EQ(largeur(f().image_tampon), c.tampon_l) << c.w << "x" << c.h;
    EXPECT_EQ(hauteur(f().image_tampon), c.tampon_h) << c.w << "x" << c.h;
    EXPECT_EQ(image_reduite, c.reduite);
    EXPECT_EQ(format_dessin, 5);
    EXPECT_EQ(f().code_outil, 45);
    EXPECT_EQ(largeur_recue, c.w);
    EXPECT_EQ(hauteur_recue, c.h);
    EXPECT_EQ(zone_gauche, 264);
    EXPECT_EQ(zone_droite, 264 + c.w);
    EXPECT_EQ(largeur(f().image_zone), c.w);  // the zone keeps the picture at its size
    EXPECT_EQ(image_modifiee, 1);
    EXPECT_TRUE(f().SpeedButton18->Enabled());
    EXPECT_FALSE(f().SpeedButton114->Enabled());
    EXPECT_EQ(LastCursorPosAsked().x, 512);
    EXPECT_FALSE(f().ProgressBar1->Visible());
  }
}

TEST_F(PressePapier, AReducedPictureKeepsItsProportionsInThePageAndLosesNoColumn) {
  demarre();
  TBitmap b = bitmap(960, 650, rouge);
  b.Canvas()->Brush()->SetColor(bleu);
  b.Canvas()->FillRect(Rect(940, 0, 960, 650));  // its last columns
  Clipboard()->Assign(&b);
  repondeur.ExpectMessage("Message de Ostrel", question, IDYES);
  f().Rceptionducontenudupressepapier1Click(nullptr);
  // 960 x 650 fits as 470 x 318.
  EXPECT_EQ(pixel(f().image_tampon, 10, 317), rouge);
  EXPECT_EQ(pixel(f().image_tampon, 469, 10), bleu);
  EXPECT_EQ(pixel(f().image_tampon, 100, 319), blanc);
  EXPECT_EQ(largeur_dessin, 470);
  EXPECT_EQ(hauteur_dessin, 650);
}

TEST_F(PressePapier, MovingThePointerPlacesTheReceivedPictureAndAPressLeavesIt) {
  demarre();
  peint(f().Image1, 470, 650, blanc);
  peint(f().image_travail, 470, 650, blanc);
  ASSERT_EQ(f().image_copie_vue, nullptr);  // the first reception after the start
  met_image(40, 30);
  f().Rceptionducontenudupressepapier1Click(nullptr);
  f().Image1MouseMove(f().Image1, 0, 200, 100);
  // Centred on the pointer, its top a third of its height above it.
  EXPECT_EQ(pixel(f().Image1, 180, 90), rouge);
  EXPECT_EQ(pixel(f().Image1, 219, 119), rouge);
  EXPECT_EQ(pixel(f().Image1, 179, 90), blanc);
  EXPECT_EQ(pixel(f().Image1, 180, 89), blanc);
  EXPECT_EQ(pixel(f().image_travail, 180, 90), rouge);
  f().Image1MouseMove(f().Image1, 0, 300, 300);
  EXPECT_EQ(pixel(f().Image1, 180, 90), blanc);  // drawn again from the view's copy
  f().Image1MouseDown(f().Image1, mbLeft, 0, 300, 300);
  f().Image1MouseUp(f().Image1, mbLeft, 0, 300, 300);
  f().Image1MouseMove(f().Image1, 0, 50, 50);
  EXPECT_EQ(pixel(f().Image1, 280, 290), rouge);
  EXPECT_EQ(pixel(f().Image1, 30, 40), blanc);
}

TEST_F(PressePapier, TheMemoStripReceptionAsksBeyond470AndStretchesToThePage) {
  demarre();
  met_image(471, 10);
  f().code_outil = 0;
  repondeur.ExpectMessage("Message de Ostrel", question, IDYES);
  f().RceptionduPPapierdansMmo11Click(nullptr);
  EXPECT_EQ(largeur(f().images_memos[0]), 470);
  EXPECT_EQ(hauteur(f().images_memos[0]), 650);
  EXPECT_EQ(pixel(f().images_memos[0], 400, 600), rouge);
  EXPECT_EQ(f().code_outil, 0);  // no placement follows
  EXPECT_EQ(memo_disponible, 1);
}

TEST_F(PressePapier, AReceptionDuringTheMagnifierOnlyBeeps) {
  demarre();
  met_image(40, 30);
  mode_loupe = 1;
  const int avant = BeepCount();
  f().Rceptionducontenudupressepapier1Click(nullptr);
  EXPECT_EQ(BeepCount(), avant + 1);
  EXPECT_EQ(f().code_outil, 0);
  EXPECT_EQ(largeur_recue, 0);
}

TEST_F(PressePapier, AnEmptyClipboardIsReportedOnlyOnTheCollectionsPage) {
  demarre();
  Clipboard()->Clear();
  f().PageControl2->SetActivePage(f().TabSheet2);
  f().Rceptionducontenudupressepapier1Click(nullptr);  // no message expected
  f().PageControl2->SetActivePage(f().TabSheet1);
  repondeur.ExpectMessage("Information de Ostrel", vide, IDOK);
  f().Rceptionducontenudupressepapier1Click(nullptr);
  // The reduced reception tells it on every page.
  f().PageControl2->SetActivePage(f().TabSheet2);
  repondeur.ExpectMessage("Information de Ostrel", vide, IDOK);
  f().RceptionPhotoshopA41Click(nullptr);
  EXPECT_FALSE(f().ProgressBar1->Visible());
  EXPECT_EQ(f().code_outil, 0);
  EXPECT_EQ(repondeur.Pending(), 0u);
}

TEST_F(PressePapier, TheReducedReceptionReducesWithoutAsking) {
  demarre();
  met_image(200, 100);
  f().RceptionIllustratorA41Click(f().RceptionIllustratorA41);
  EXPECT_EQ(image_reduite, 1);
  EXPECT_EQ(largeur(f().image_tampon), 470);
  EXPECT_EQ(pixel(f().Image1, 10, 10), rouge);  // laid on the view at once
  EXPECT_EQ(f().SpeedButton65->Hint(), f().RceptionIllustratorA41->Caption());
  EXPECT_EQ(f().code_outil, 45);
}

TEST_F(PressePapier, APictureBeyondTheLimitIsRefusedBeforeItIsDecoded) {
  demarre();
  limite_presse_papier_largeur = 100;
  limite_presse_papier_hauteur = 100;
  met_image(150, 50);
  const std::string refus = "L'image du presse papier est trop grande pour être reçue !\n";
  repondeur.ExpectMessage("Message de Ostrel", refus, IDOK);
  f().Rceptionducontenudupressepapier1Click(nullptr);
  EXPECT_EQ(f().code_outil, 0);
  EXPECT_EQ(largeur_recue, 0);

  // Another program's 30000 x 30000 picture: only its header is read.
  limite_presse_papier_largeur = limite_presse_papier_hauteur = 10000;
  Clipboard()->SetEncodedPicture(entete_bmp(30000, 30000), "image/bmp");
  repondeur.ExpectMessage("Message de Ostrel", refus, IDOK);
  f().Rceptionducontenudupressepapier1Click(nullptr);
  EXPECT_EQ(f().code_outil, 0);
  EXPECT_EQ(repondeur.Pending(), 0u);
}

TEST_F(PressePapier, AnUnreadablePictureEndsTheReceptionSilently) {
  demarre();
  Clipboard()->SetEncodedPicture({0x89, 'P', 'N', 'G', 1, 2, 3}, "image/png");
  f().Rceptionducontenudupressepapier1Click(nullptr);
  EXPECT_EQ(f().code_outil, 0);
  EXPECT_EQ(largeur_recue, 0);
}

TEST_F(PressePapier, AnotherProgramsEncodedPictureIsReceived) {
  demarre();
  TBitmap b = bitmap(60, 40, vert);
  std::vector<std::uint8_t> octets;
  b.SaveToStream(octets);
  Clipboard()->SetEncodedPicture(octets, "image/bmp");
  f().Rceptionducontenudupressepapier1Click(nullptr);
  EXPECT_EQ(largeur_recue, 60);
  EXPECT_EQ(pixel(f().image_zone, 5, 5), vert);
}

TEST_F(PressePapier, ReceptionIntoN2DrawsOnTheMemo) {
  demarre();
  peint(f().image_memo2, 470, 650, bleu);
  met_image(50, 40);
  f().RceptiondupressepapierdansMmo21Click(nullptr);
  EXPECT_EQ(pixel(f().image_memo2, 10, 10), rouge);
  EXPECT_EQ(pixel(f().image_memo2, 0, 39), blanc);  // not transparent: its corner is drawn
  EXPECT_EQ(pixel(f().image_memo2, 60, 10), bleu);
  EXPECT_EQ(pixel(f().image_apercu2, 10, 10), rouge);
  EXPECT_EQ(zone_gauche, 92);
  EXPECT_EQ(memo_disponible, 1);
  EXPECT_FALSE(f().image_tampon->Transparent());
}

TEST_F(PressePapier, AfterAScanAnEmptyClipboardAsksToCopyThePicture) {
  demarre();
  Clipboard()->Clear();
  repondeur.ExpectMessage(" Message de Ostrel ", choisit(texte_presse_papier_apres_scan, 0), IDOK);
  f().Rceptionetformatagedupressepapier1Click(nullptr);
  met_image(70, 20);
  f().Rceptionetformatagedupressepapier1Click(nullptr);
  EXPECT_EQ(largeur(f().image_tampon), 70);
  EXPECT_EQ(image_modifiee, 1);
}

}  // namespace
}  // namespace ostrel_test

namespace ostrel_test {
namespace {

// A 600 x 400 picture pasted over the current photo: Yes places it reduced, No at
// its size; the drawing under it stays the current one whatever the work picture
// held before (the thumbnails leave another photo there).
TEST_F(PressePapier, YesPlacesTheReducedPictureAndNoThePictureAsItIsOverTheCurrentDrawing) {
  for (const int reponse : {IDYES, IDNO}) {
    demarre();
    peint(f().Image1, 470, 650, jaune);
    peint(f().image_travail, 800, 800, vert);  // an earlier photo
    // A plain picture: its bottom-left colour is all of it but one corner.
    TBitmap recue = bitmap(600, 400, rouge);
    recue.Canvas()->Brush()->SetColor(bleu);
    recue.Canvas()->FillRect(Rect(590, 0, 600, 10));
    if (reponse == IDNO) recue.Canvas()->SetPixel(0, 399, blanc);  // placed as it is, white left out
    Clipboard()->Assign(&recue);
    repondeur.ExpectMessage("Message de Ostrel", question, reponse);
    f().Rceptionducontenudupressepapier1Click(nullptr);
    ASSERT_EQ(repondeur.Pending(), 0u);
    f().Image1MouseMove(f().Image1, 0, 235, 216);
    if (reponse == IDYES) {
      // The page, 470 x 650 with the picture fitted as 470 x 313 at its top, is centred on the pointer.
      EXPECT_EQ(largeur(f().image_tampon), 470);
      EXPECT_EQ(pixel(f().Image1, 10, 10), rouge);
      EXPECT_EQ(pixel(f().Image1, 465, 2), bleu);  // its last columns are there
      EXPECT_EQ(pixel(f().Image1, 10, 300), rouge);
      EXPECT_EQ(pixel(f().Image1, 10, 330), jaune);
    } else {
      EXPECT_EQ(largeur(f().image_tampon), 600);
      // Drawn at (235 - 300, 216 - 133): its left columns fall off the view.
      EXPECT_EQ(pixel(f().Image1, 0, 83), rouge);
      EXPECT_EQ(pixel(f().Image1, 0, 82), jaune);
      EXPECT_EQ(pixel(f().Image1, 469, 200), rouge);
      EXPECT_EQ(pixel(f().Image1, 10, 483), jaune);
    }
    EXPECT_EQ(pixel(f().Image1, 200, 600), jaune);
    EXPECT_EQ(pixel(f().image_travail, 200, 600), jaune);
    EXPECT_EQ(largeur(f().Image1), 470);
    f().Image1MouseDown(f().Image1, mbLeft, 0, 235, 216);
    f().Image1MouseUp(f().Image1, mbLeft, 0, 235, 216);
    f().Image1MouseMove(f().Image1, 0, 10, 10);
    EXPECT_EQ(pixel(f().Image1, 10, 100), rouge);  // it stays where it was left
    EXPECT_EQ(pixel(f().Image1, 200, 600), jaune);
  }
}

}  // namespace
}  // namespace ostrel_test
