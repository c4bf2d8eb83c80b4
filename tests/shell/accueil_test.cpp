// The splash at start: its title is written while the fonts load on a worker.
#include <gtest/gtest.h>

#include <memory>

#include "platform/vcl/Vcl.h"
#include "shell/TForm8.h"

using namespace ostrel;

namespace {

// The light pixels of the picture: the title's strokes (the ground and frame are darker or coloured).
int pixels_du_titre(TForm8& f) {
  TCanvas* c = f.Image1->Picture()->Bitmap()->Canvas();
  int n = 0;
  for (int y = 60; y < 170; ++y)
    for (int x = 90; x < 300; ++x) {
      const TColor p = c->Pixels(x, y);
      if (GetRValue(p) > 200 && GetGValue(p) > 200 && GetBValue(p) > 200) ++n;
    }
  return n;
}

TEST(Accueil, TheTitleWrittenWhileTheFontsLoadIsTheOneWrittenAfter) {
  // In a test process of its own the database is not loaded yet: the worker
  // and the title below both reach for it.
  Application->LoadFontsAhead();
  auto pendant = std::make_unique<TForm8>(Application);
  EXPECT_EQ(pixels_du_titre(*pendant), 0);  // the ground alone
  pendant->ecrit_titre();
  const int ecrits = pixels_du_titre(*pendant);
  EXPECT_GT(ecrits, 200);

  Application->LoadFontsAhead();  // a second call starts nothing more
  auto apres = std::make_unique<TForm8>(Application);
  apres->ecrit_titre();
  TCanvas* a = pendant->Image1->Picture()->Bitmap()->Canvas();
  TCanvas* b = apres->Image1->Picture()->Bitmap()->Canvas();
  int differents = 0;
  for (int y = 0; y < 249; ++y)
    for (int x = 0; x < 350; ++x) differents += a->Pixels(x, y) != b->Pixels(x, y);
  EXPECT_EQ(differents, 0);
  EXPECT_EQ(pixels_du_titre(*apres), ecrits);
}

}  // namespace
