// The icon of a list row by its text, and the icons compiled into the program.
#include <gtest/gtest.h>

#include <string>

#include "platform/vcl/Bitmap.h"
#include "platform/vcl/Canvas.h"
#include "platform/vcl/ImageList.h"
#include "workbooks/IconeFichier.h"

using namespace ostrel;

namespace {

TEST(IconeFichier, ByTheLastThreeCharactersComparedExactly) {
  const std::pair<const char*, int> table[] = {
      {"rapport.html", 14}, {"index.htm", 14}, {"page.php", 14},   {"page.asp", 14},
      {"photo.jpeg", 4},    {"clip.mpg", 4},   {"clip.wmv", 4},    {"Lettre.Doc", 4},
      {"FILM.AVI", 1},      {"film.Avi", 4},   {"clip.mov", 1},    {"CLIP.MOV", 1},
      {"a.JPG", 9},         {"b.jpg", 9},      {"c.BMP", 9},       {"d.tif", 9},
      {"e.gif", 9},         {"gif", 9},        {"if", 4},          {"", 4},
      {"lettre.doc", 2},    {"compte.xls", 5}, {"lot.zip", 7},     {"lot.rar", 7},
      {"setup.exe", 8},     {"note.rtf", 10},  {"note.txt", 10},   {"acte.pdf", 11},
      {"prog.inf", 12},     {"vue.ppt", 13},   {"mail.msg", 15},   {"calque.psd", 16},
      {"boite.pst", 17},    {"/tmp/a b;c.pdf", 11}, {"sans", 4}};
  for (const auto& [texte, icone] : table) EXPECT_EQ(icone_fichier(texte), icone) << texte;
}

TEST(IconesCompilees, TwentyOneIconsOf16PixelsWithAClearBackground) {
  TImageList icones(nullptr);
  for (int k = 0; k < nombre_icones; ++k) {
    char nom[32];
    std::snprintf(nom, sizeof nom, "icons/fichier%02d.png", k);
    EXPECT_EQ(icones.AddResource(nom), k) << nom;
  }
  EXPECT_EQ(icones.AddResource("icons/absente.png"), -1);
  ASSERT_EQ(icones.Count(), nombre_icones);

  // Drawn on red, the clear pixels leave the red and the picture is there.
  TBitmap fond;
  fond.SetSize(16, 16);
  fond.Canvas()->Brush()->SetColor(clRed);
  fond.Canvas()->FillRect(Rect(0, 0, 16, 16));
  icones.Draw(fond.Canvas(), 0, 0, icone_classeur);
  int rouges = 0;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) rouges += fond.Canvas()->Pixels(x, y) == clRed;
  EXPECT_GT(rouges, 0);
  EXPECT_LT(rouges, 256);
  EXPECT_EQ(fond.Canvas()->Pixels(0, 0), clRed);  // the folder's corner is clear
}

}  // namespace
