// The framing window of cadrages (a fixed 470 x 650 page) and Norvik (a page
// as large as its window), through the host: temp.bmp framed and handed back.
#include <gtest/gtest.h>

#include "platform/vcl/UserInput.h"
#include "platform/vcl/Vcl.h"
#include "tests/plugins/DossierHote.h"
#include "tests/plugins/Hote.h"
#include "tests/plugins/Outils.h"
#include "tests/support/ScriptedResponder.h"

namespace {

// Both libraries export Donecadrage. Each Hote looks the name up in its own handle, so the two can
// stay loaded together and a test picks one by its host.
class Cadrage : public testing::Test {
 protected:
  DossierHote dossier;
  Hote cadrages{"libcadrages.so"};
  Hote norvik{"libNorvik.so"};
  void SetUp() override {
    ASSERT_TRUE(cadrages.Charge()) << cadrages.Erreur();
    ASSERT_TRUE(norvik.Charge()) << norvik.Erreur();
  }
  void Clique(TCustomForm* f, const char* bouton) { UserInput::Click(Composant<TControl>(f, bouton)); }
  // The saved page shows the pattern with its top-left at (dx, dy), white elsewhere.
  void VerifiePage(const TBitmap& page, int w, int h, int dx, int dy) {
    // A copy, because the page is const and its pixels are read through a canvas.
    TBitmap copie(page);
    // One pixel in seven each way keeps the check quick: 68 x 93 samples on a 470 x 650 page. A
    // wrong offset still shows, as neighbouring pixels of the pattern differ.
    for (int y = 0; y < page.Height(); y += 7)
      for (int x = 0; x < page.Width(); x += 7) {
        // From page to picture: with dx = -450, page column 0 must show picture column 450. A
        // point that falls outside the picture must be white.
        const int px = x - dx, py = y - dy;
        const TColor attendu = px >= 0 && py >= 0 && px < w && py < h ? Motif(px, py) : clWhite;
        ASSERT_EQ(copie.Canvas()->Pixels(x, y), attendu) << "at " << x << "," << y;
      }
  }
};

TEST_F(Cadrage, OkAtOnceSavesTheSmallPictureTopLeftOnAWhitePage) {
  // Smaller than the page both ways, so white margins remain on the right and below.
  EcritMotif(dossier / "temp.bmp", 300, 400);
  ScriptedResponder script;
  script.ExpectShowModal("Form5", [&](TCustomForm* f) {
    EXPECT_EQ(f->Caption(), "Fenêtre de Cadrage de l'image de transfert");
    Clique(f, "SpeedButton1");
  });
  ASSERT_TRUE(cadrages.Appelle("Donecadrage", dossier.racine));
  const TBitmap page = LitImage(dossier / "temp.bmp");
  ASSERT_EQ(page.Width(), 470);
  ASSERT_EQ(page.Height(), 650);
  VerifiePage(page, 300, 400, 0, 0);
}

TEST_F(Cadrage, TheSpinEditsShowTheFarPartOfALargePicture) {
  EcritMotif(dossier / "temp.bmp", 1000, 1200);
  ScriptedResponder script;
  script.ExpectShowModal("Form5", [&](TCustomForm* f) {
    auto* dx = Composant<TUpDown>(f, "CSpinEdit2Fleches");
    auto* dy = Composant<TUpDown>(f, "CSpinEdit1Fleches");
    // Each click moves by 10. The 46th would reach -460 and is held at the limit, while the 42
    // clicks below stay within theirs and give -420.
    for (int i = 0; i < 46; ++i) UserInput::ClickArrow(dx, btPrev);  // stops at -450
    for (int i = 0; i < 42; ++i) UserInput::ClickArrow(dy, btPrev);
    EXPECT_EQ(dx->Position(), -450);
    EXPECT_EQ(dy->Position(), -420);
    Clique(f, "SpeedButton1");
  });
  ASSERT_TRUE(cadrages.Appelle("Donecadrage", dossier.racine));
  const TBitmap page = LitImage(dossier / "temp.bmp");
  ASSERT_EQ(page.Width(), 470);
  ASSERT_EQ(page.Height(), 650);
  // The page then shows columns 450 to 919 and rows 420 to 1069, all inside the picture, so no
  // white is expected.
  VerifiePage(page, 1000, 1200, -450, -420);
}

TEST_F(Cadrage, ADragPlacesThePictureAtNegativeOffsets) {
  EcritMotif(dossier / "temp.bmp", 600, 700);
  EcritUni(dossier / "copy.bmp", 470, 650, clWhite);
  ScriptedResponder script;
  script.ExpectShowModal("Form5", [&](TCustomForm* f) {
    auto* page = Composant<TControl>(f, "Image2");
    // Pressed at the centre of the 470 x 650 page, where the offset is zero; the offset is the
    // pointer's place less (235, 325).
    UserInput::MouseDown(page, mbLeft, 235, 325, ssLeft);
    UserInput::MouseMove(page, 100, 125, ssLeft);  // the page's centre follows: (-135, -200)
    UserInput::MouseUp(page, mbLeft, 100, 125);
    Clique(f, "SpeedButton1");
  });
  ASSERT_TRUE(cadrages.Appelle("Donecadrage", dossier.racine));
  // The picture ends inside the page here: columns from 600 - 135 = 465 and rows from 700 - 200 =
  // 500 are white.
  VerifiePage(LitImage(dossier / "temp.bmp"), 600, 700, -135, -200);
}

TEST_F(Cadrage, AnnulBringsThePictureBackToTheOriginAndRetourWritesNothing) {
  EcritMotif(dossier / "temp.bmp", 300, 300);
  // The raw bytes, not the pixels: leaving by SpeedButton3 must not even save the same picture
  // again.
  const auto avant = dossier.Lit("temp.bmp");
  ScriptedResponder script;
  script.ExpectShowModal("Form5", [&](TCustomForm* f) {
    auto* dx = Composant<TUpDown>(f, "CSpinEdit2Fleches");
    // Two steps away first, so that the return to 0 is a real change.
    UserInput::ClickArrow(dx, btNext);
    UserInput::ClickArrow(dx, btNext);
    Clique(f, "SpeedButton2");
    EXPECT_EQ(dx->Position(), 0);
    const TBitmap* vue = Composant<TImage>(f, "Image2")->Picture()->Bitmap();
    TBitmap copie(*vue);
    EXPECT_EQ(copie.Canvas()->Pixels(0, 0), Motif(0, 0));
    Clique(f, "SpeedButton3");
  });
  ASSERT_TRUE(cadrages.Appelle("Donecadrage", dossier.racine));
  EXPECT_EQ(dossier.Lit("temp.bmp"), avant);
}

TEST_F(Cadrage, WithoutTempBmpOkSavesAWhitePage) {
  ScriptedResponder script;
  script.ExpectShowModal("Form5", [&](TCustomForm* f) { Clique(f, "SpeedButton1"); });
  ASSERT_TRUE(cadrages.Appelle("Donecadrage", dossier.racine));
  TBitmap page = LitImage(dossier / "temp.bmp");
  ASSERT_EQ(page.Width(), 470);
  ASSERT_EQ(page.Height(), 650);
  // Opposite corners, to show that the page is white over its full size.
  EXPECT_EQ(page.Canvas()->Pixels(469, 649), clWhite);
  EXPECT_EQ(page.Canvas()->Pixels(0, 0), clWhite);
}

TEST_F(Cadrage, AnUnreadableTempBmpIsShownAndTheCallReturnsWithoutWriting) {
  for (Hote* hote : {&cadrages, &norvik}) {
    dossier.Ecrit("temp.bmp", {'B', 'M', 1, 2, 3});
    ScriptedResponder script;
    // The only dialog expected is the exception: the form never opens. The export also has to
    // return normally for Appelle to give true.
    script.Expect({{DialogKind::Exception}, std::nullopt, std::nullopt, {IDOK}, nullptr});
    ASSERT_TRUE(hote->Appelle("Donecadrage", dossier.racine));
    EXPECT_EQ(dossier.Lit("temp.bmp"), (std::vector<std::uint8_t>{'B', 'M', 1, 2, 3}));
    EXPECT_EQ(script.Pending(), 0u);
  }
}

TEST_F(Cadrage, OpenOffersOnlyKindsReadHereAndReadsByContent) {
  EcritMotif(dossier / "temp.bmp", 100, 100);
  // A BMP file under a JPEG name.
  EcritMotif(dossier / "robe.jpg", 200, 150);
  for (Hote* hote : {&cadrages, &norvik}) {
    ScriptedResponder script;
    script.ExpectShowModal("Form5", [&](TCustomForm* f) {
      Clique(f, "SpeedButton4");
      Clique(f, "SpeedButton1");
    });
    // Answers the file dialog that SpeedButton4 opens from inside the form.
    script.ExpectOpenFile(dossier / "robe.jpg");
    ASSERT_TRUE(hote->Appelle("Donecadrage", dossier.racine));
    const TBitmap page = LitImage(dossier / "temp.bmp");
    VerifiePage(page, 200, 150, 0, 0);
    // Requests are kept in order of opening: 0 is the form, 1 the file dialog.
    const DialogRequest& ouverture = script.Requests().at(1);
    EXPECT_EQ(ouverture.kind, DialogKind::OpenFile);
    EXPECT_EQ(ouverture.filter.find("emf"), std::string::npos);
    EXPECT_EQ(ouverture.filter.find("wmf"), std::string::npos);
    EXPECT_NE(ouverture.filter.find("*.jpeg"), std::string::npos);
    // The first library has replaced temp.bmp with its page, so the second gets a fresh one.
    EcritMotif(dossier / "temp.bmp", 100, 100);
  }
}

// After a refused file the page still shows the picture handed over, and "OK"
// writes it, not a white page.
TEST_F(Cadrage, AFileThatIsNoPictureIsReportedAndOkWritesThePictureShown) {
  dossier.Ecrit("notes.bmp", {'n', 'o', 't', 'e', 's'});
  for (Hote* hote : {&cadrages, &norvik}) {
    EcritMotif(dossier / "temp.bmp", 100, 100);
    ScriptedResponder script;
    script.ExpectShowModal("Form5", [&](TCustomForm* f) {
      // Opens the file dialog and then the error box, both answered by the entries queued below,
      // before the click returns.
      Clique(f, "SpeedButton4");
      const TBitmap* vue = Composant<TImage>(f, "Image2")->Picture()->Bitmap();
      TBitmap copie(*vue);
      EXPECT_EQ(copie.Canvas()->Pixels(10, 10), Motif(10, 10));
      Clique(f, "SpeedButton1");
    });
    script.ExpectOpenFile(dossier / "notes.bmp");
    script.Expect({{DialogKind::Exception}, std::nullopt, std::nullopt, {IDOK}, nullptr});
    ASSERT_TRUE(hote->Appelle("Donecadrage", dossier.racine));
    VerifiePage(LitImage(dossier / "temp.bmp"), 100, 100, 0, 0);
  }
}

TEST_F(Cadrage, NorvikFramesOnAPageAsTallAsTheScreen) {
  EcritMotif(dossier / "temp.bmp", 600, 800);
  const int hauteur = Screen->Height();
  // The page is 790 wide unless the picture is wider than the screen, in which case it takes the
  // screen's width.
  const int largeur = 600 > Screen->Width() ? Screen->Width() : 790;
  ScriptedResponder script;
  script.ExpectShowModal("Form5", [&](TCustomForm* f) {
    EXPECT_EQ(Composant<TLabel>(f, "Label5")->Caption(), "600");
    EXPECT_EQ(Composant<TLabel>(f, "Label6")->Caption(), "800");
    auto* dx = Composant<TScrollBar>(f, "TrackBar1");
    auto* dy = Composant<TScrollBar>(f, "TrackBar2");
    EXPECT_EQ(dx->Max(), 600);
    EXPECT_EQ(dy->Max(), 800);
    // A line step is 10 here: one across and two down give the offset (10, 20) checked at the end.
    UserInput::Scroll(dx, scLineDown);
    UserInput::Scroll(dy, scLineDown);
    UserInput::Scroll(dy, scLineDown);
    Clique(f, "SpeedButton1");
  });
  ASSERT_TRUE(norvik.Appelle("Donecadrage", dossier.racine));
  const TBitmap page = LitImage(dossier / "temp.bmp");
  ASSERT_EQ(page.Width(), largeur);
  ASSERT_EQ(page.Height(), hauteur);
  VerifiePage(page, 600, 800, 10, 20);
}

TEST_F(Cadrage, NorvikTakesTheScreensWidthForAWiderPictureAndKeepsAllOfIt) {
  // Wider than the screen by 120, so exactly that much is hidden on the right at offset 0.
  const int largeur = Screen->Width() + 120;
  EcritMotif(dossier / "temp.bmp", largeur, 300);
  ScriptedResponder script;
  script.ExpectShowModal("Form5", [&](TCustomForm* f) {
    auto* page = Composant<TControl>(f, "Image2");
    // Dragged to the left, the right part comes into view.
    const int w = Screen->Width(), h = Screen->Height();
    // The pointer's distance from the page's centre sets the offset: 120 to the left and level
    // with the middle gives (-120, 0). A move with the left button held is enough, with no press
    // before it.
    UserInput::MouseMove(page, w / 2 - 120, h / 2, ssLeft);
    Clique(f, "SpeedButton1");
  });
  ASSERT_TRUE(norvik.Appelle("Donecadrage", dossier.racine));
  const TBitmap page = LitImage(dossier / "temp.bmp");
  ASSERT_EQ(page.Width(), Screen->Width());
  // The last page column shows picture column width - 1, so the hidden part was kept and not cut
  // off on loading.
  VerifiePage(page, largeur, 300, -120, 0);
}

TEST_F(Cadrage, NorviksCloseBoxIsRetour) {
  EcritMotif(dossier / "temp.bmp", 50, 50);
  const auto avant = dossier.Lit("temp.bmp");
  ScriptedResponder script;
  script.ExpectShowModal("Form5", [&](TCustomForm* f) {
    // Moves the picture first, so that a save on closing would change the file.
    UserInput::Scroll(Composant<TScrollBar>(f, "TrackBar1"), scLineDown);
    UserInput::CloseBox(f);
  });
  ASSERT_TRUE(norvik.Appelle("Donecadrage", dossier.racine));
  EXPECT_EQ(dossier.Lit("temp.bmp"), avant);
}

}  // namespace
