// The splash at start, and the first text drawn while the fonts load on a worker.
#include <gtest/gtest.h>

#include <memory>

#include "platform/vcl/Vcl.h"
#include "platform/vcl/WidgetProbe.h"
#include "shell/TForm8.h"

using namespace ostrel;

namespace {

// The light pixels of a canvas in the title's area (the ground and frame are darker or coloured).
int pixels_clairs(TCanvas* c) {
  int n = 0;
  for (int y = 60; y < 170; ++y)
    for (int x = 90; x < 300; ++x) {
      const TColor p = c->Pixels(x, y);
      if (GetRValue(p) > 200 && GetGValue(p) > 200 && GetBValue(p) > 200) ++n;
    }
  return n;
}

int differences(TCanvas* a, TCanvas* b) {
  int n = 0;
  for (int y = 0; y < 249; ++y)
    for (int x = 0; x < 350; ++x) n += a->Pixels(x, y) != b->Pixels(x, y);
  return n;
}

TEST(Accueil, TheTitleComesOnTheGroundTheSplashWasMadeWith) {
  auto f = std::make_unique<TForm8>(Application);
  TBitmap* b = f->Image1->Picture()->Bitmap();
  EXPECT_EQ(pixels_clairs(b->Canvas()), 0);  // the ground alone
  const TColor sol = b->Canvas()->Pixels(40, 200), cadre = b->Canvas()->Pixels(8, 100);
  f->ecrit_titre();
  EXPECT_GT(pixels_clairs(b->Canvas()), 200);
  EXPECT_EQ(b->Width(), 350);
  EXPECT_EQ(b->Height(), 249);
  EXPECT_EQ(b->Canvas()->Pixels(40, 200), sol);
  EXPECT_EQ(b->Canvas()->Pixels(8, 100), cadre);

  // Shown and repainted as at start, it is on the screen before the other windows are made.
  f->Show();
  f->Repaint();
  EXPECT_TRUE(WidgetProbe::Exposed(f.get()));

  auto autre = std::make_unique<TForm8>(Application);
  autre->ecrit_titre();
  EXPECT_EQ(differences(b->Canvas(), autre->Image1->Picture()->Bitmap()->Canvas()), 0);
}

// A title written the way the splash's was, on a picture of the splash's size.
std::unique_ptr<TBitmap> titre_ecrit() {
  auto b = std::make_unique<TBitmap>();
  b->SetSize(350, 249);
  TCanvas* c = b->Canvas();
  c->Brush()->SetColor(RGB(44, 38, 58));
  c->FillRect(Rect(0, 0, 350, 249));
  c->Brush()->SetStyle(bsClear);
  c->Font()->SetColor(clWhite);
  c->Font()->SetSize(28);
  c->TextOut(104, 80, "Ostrel");
  return b;
}

TEST(Accueil, TextDrawnWhileTheFontsLoadIsTheTextDrawnAfter) {
  // In a test process of its own the database is not loaded yet: the worker
  // and the text below both reach for it.
  Application->LoadFontsAhead();
  const auto pendant = titre_ecrit();
  EXPECT_GT(pixels_clairs(pendant->Canvas()), 200);
  Application->LoadFontsAhead();  // a second call starts nothing more
  const auto apres = titre_ecrit();
  EXPECT_EQ(differences(pendant->Canvas(), apres->Canvas()), 0);
}

}  // namespace
