#pragma once
// The picture editor's tests: the main window started in a fresh program folder,
// with helpers to paint, compare and read small pictures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "editor/EtatEditeur.h"
#include "platform/vcl/Vcl.h"
#include "shell/TForm1.h"
#include "tests/support/FenetreTest.h"

namespace ostrel_test {

constexpr TColor rouge = RGB(255, 0, 0), vert = RGB(0, 255, 0), bleu = RGB(0, 0, 255),
                 jaune = RGB(255, 255, 0), blanc = RGB(255, 255, 255), noir = RGB(0, 0, 0);

class EditeurTest : public FenetreTest {
 protected:
  void SetUp() override {
    FenetreTest::SetUp();
    ostrel::reinitialise_etat_editeur();
  }

  ostrel::TForm1& f() { return *fenetre; }

  // A w x h bitmap of one colour.
  static TBitmap bitmap(int w, int h, TColor c) {
    TBitmap b;
    b.SetSize(w, h);
    b.Canvas()->Brush()->SetColor(c);
    b.Canvas()->FillRect(Rect(0, 0, w, h));
    return b;
  }
  // The picture of `image` becomes a w x h bitmap of one colour.
  static void peint(TImage* image, int w, int h, TColor c) {
    TBitmap b = bitmap(w, h, c);
    image->Picture()->SetBitmap(&b);
  }
  static void rectangle(TImage* image, const TRect& r, TColor c) {
    image->Canvas()->Brush()->SetColor(c);
    image->Canvas()->FillRect(r);
  }
  static TColor pixel(TImage* image, int x, int y) { return image->Canvas()->Pixels(x, y); }
  static int largeur(TImage* image) { return image->Picture()->Width(); }
  static int hauteur(TImage* image) { return image->Picture()->Height(); }
  // Both pictures hold the same pixels.
  static bool memes_pixels(TImage* a, TImage* b) {
    if (!a || !b || largeur(a) != largeur(b) || hauteur(a) != hauteur(b)) return false;
    for (int y = 0; y < hauteur(a); ++y)
      for (int x = 0; x < largeur(a); ++x)
        if (pixel(a, x, y) != pixel(b, x, y)) return false;
    return true;
  }
  // Close colours, for JPEG round trips.
  static bool proche(TColor a, TColor b, int tolerance = 24) {
    for (int s = 0; s < 24; s += 8)
      if (std::abs(((a >> s) & 0xFF) - ((b >> s) & 0xFF)) > tolerance) return false;
    return true;
  }
};

}  // namespace ostrel_test
