#pragma once
// What the plug-in tests share: finding a dialog's controls and making and
// reading real picture files.
#include <gtest/gtest.h>

#include <string>

#include "platform/vcl/Vcl.h"

template <class T>
T* Composant(TCustomForm* f, const char* nom) {
  auto* c = dynamic_cast<T*>(f->FindComponent(nom));
  EXPECT_NE(c, nullptr) << nom;
  return c;
}

// The colour of a test picture's pixel: each pixel tells where it lies.
inline TColor Motif(int x, int y) { return RGB(x % 251, y % 241, 40 + (x / 251) * 20 + (y / 241) * 7); }

inline void DessineMotif(TBitmap& b, int w, int h) {
  b.SetSize(w, h);
  TCanvas* c = b.Canvas();
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) c->SetPixel(x, y, Motif(x, y));
}

// A real BMP file of w x h holding the test pattern.
inline void EcritMotif(const std::string& chemin, int w, int h) {
  TBitmap b;
  DessineMotif(b, w, h);
  b.SaveToFile(chemin);
}

// A plain picture of one colour.
inline void EcritUni(const std::string& chemin, int w, int h, TColor couleur) {
  TBitmap b;
  b.SetSize(w, h);
  b.Canvas()->Brush()->SetColor(couleur);
  b.Canvas()->FillRect(Rect(0, 0, w, h));
  b.SaveToFile(chemin);
}

inline TBitmap LitImage(const std::string& chemin) {
  TBitmap b;
  b.LoadFromFile(chemin);
  return b;
}
