#pragma once
// The overlays' tests: the editor fixture with its own state fresh, and small
// pictures written as files of the program folder.
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/win32/Files.h"
#include "workbooks/ProjetsEtat.h"

#include "editor/EtatSuperpositions.h"
#include "tests/editor/EditeurTest.h"

namespace ostrel_test {

class OverlaysTest : public EditeurTest {
 protected:
  void SetUp() override {
    EditeurTest::SetUp();
    ostrel::reinitialise_etat_superpositions();
  }

  // A w x h white picture with `r` in colour `c`, written as BMP at `p`.
  static void ecrit_bmp(const std::filesystem::path& p, int w, int h, const TRect& r = {}, TColor c = blanc) {
    std::filesystem::create_directories(p.parent_path());
    TBitmap b = bitmap(w, h, blanc);
    b.Canvas()->Brush()->SetColor(c);
    b.Canvas()->FillRect(r);
    b.SaveToFile(p.string());
  }
  static TColor pixel_fichier(const std::filesystem::path& p, int x, int y) {
    TPicture lu;
    lu.LoadFromFile(p.string());
    TBitmap b;
    b.Assign(lu.Graphic());  // a JPEG decoded
    return b.Canvas()->Pixels(x, y);
  }
  static int largeur_fichier(const std::filesystem::path& p) {
    TPicture lu;
    lu.LoadFromFile(p.string());
    return lu.Width();
  }
};

}  // namespace ostrel_test
