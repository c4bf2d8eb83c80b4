#pragma once
// Picture shapes for the 282 x 390 previews of the libraries: where each is
// drawn once fitted and centred, upright by its orientation tag.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/vcl/Vcl.h"
#include "tests/workbooks/PhotoOrientee.h"

namespace ostrel_test {

struct FormeApercu {
  const char* nom;
  int largeur, hauteur, orientation;  // as stored in the file
  TRect attendu;                      // in the 282 x 390 preview
};

inline const std::vector<FormeApercu>& formes_apercu() {
  static const std::vector<FormeApercu> formes = {
      {"paysage.jpg", 200, 100, 0, {0, 124, 282, 265}},
      {"portrait.jpg", 100, 200, 0, {43, 0, 238, 390}},
      {"carre.jpg", 120, 120, 0, {0, 54, 282, 336}},
      {"couchee.jpg", 200, 100, 6, {43, 0, 238, 390}},  // taken upright, stored sideways
      {"large.bmp", 300, 60, 0, {0, 167, 282, 223}},
  };
  return formes;
}

// Writes the shape's file in `dossier`.
inline void ecrit_forme(const std::filesystem::path& dossier, const FormeApercu& f) {
  TBitmap b;
  b.SetSize(f.largeur, f.hauteur);
  b.Canvas()->Brush()->SetColor(clRed);
  b.Canvas()->FillRect(Rect(0, 0, f.largeur, f.hauteur));
  const std::filesystem::path p = dossier / f.nom;
  if (std::string(f.nom).ends_with(".bmp"))
    b.SaveToFile(p.string());
  else
    ecrit_jpeg(p, b, f.orientation);
}

// The preview shows the shape upright, fitted and centred.
inline void verifie_apercu(const TImage* apercu, const FormeApercu& f) {
  const bool tourne = f.orientation >= 5;
  EXPECT_EQ(apercu->Picture()->Width(), tourne ? f.hauteur : f.largeur) << f.nom;
  const TRect r = apercu->DestRect();
  EXPECT_EQ(std::vector<int>({r.Left, r.Top, r.Right, r.Bottom}),
            std::vector<int>({f.attendu.Left, f.attendu.Top, f.attendu.Right, f.attendu.Bottom}))
      << f.nom;
}

}  // namespace ostrel_test
