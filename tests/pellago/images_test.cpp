// The picture exports: JPEG or BMP chosen by the letters of the file's own
// name; a failure is told to the user and never reaches the caller.
#include "tests/pellago/PellagoTest.h"

namespace pellago_test {

class Images : public PellagoTest {};

TEST_F(Images, LoadingChoosesTheFormatByTheFileNameAndGivesABitmap) {
  photo(racine / "PHOTO.JPG", 30, 20);
  dessin(racine / "dessin.bmp", 12, 9);
  photo(racine / "jpg.d" / "faux.png", 5, 5);
  struct Cas {
    fs::path chemin;
    int largeur;  // 0: the picture is left as it was
  };
  for (const Cas& k : {Cas{racine / "PHOTO.JPG", 30}, Cas{racine / "dessin.bmp", 12},
                       Cas{racine / "jpg.d" / "faux.png", 0}}) {
    TImage image(nullptr);
    afficher_image(k.chemin.c_str(), &image, 0);
    EXPECT_EQ(image.Picture()->Width(), k.largeur) << k.chemin;
    if (k.largeur) {
      EXPECT_NE(dynamic_cast<TBitmap*>(image.Picture()->Graphic()), nullptr) << k.chemin;
    }
  }
}

TEST_F(Images, SavingWritesJpegFirstThenBmpAndNothingForOtherNames) {
  dessin(racine / "source.bmp", 16, 10);
  TImage image(nullptr);
  afficher_image((racine / "source.bmp").c_str(), &image, 0);
  ASSERT_EQ(image.Picture()->Width(), 16);
  enregistrer_image((racine / "a.bmp.jpg").c_str(), &image);
  enregistrer_image((racine / "b.BMP").c_str(), &image);
  enregistrer_image((racine / "c.png").c_str(), &image);
  const auto jpeg = lit(racine / "a.bmp.jpg");
  ASSERT_GE(jpeg.size(), 2u);
  EXPECT_EQ(jpeg[0], 0xFF);
  EXPECT_EQ(jpeg[1], 0xD8);
  const auto bmp = lit(racine / "b.BMP");
  ASSERT_GE(bmp.size(), 2u);
  EXPECT_EQ(bmp[0], 'B');
  EXPECT_EQ(bmp[1], 'M');
  EXPECT_FALSE(fs::exists(racine / "c.png"));
}

TEST_F(Images, AFailureIsToldAndNeverCrossesTheEntryPoint) {
  TImage image(nullptr);
  dessin(racine / "source.bmp", 16, 10);
  afficher_image((racine / "source.bmp").c_str(), &image, 0);
  repondeur.Expect({{DialogKind::MessageBox}, "Message de Velmora", std::nullopt, {IDOK, ""}, nullptr});
  afficher_image((racine / "absent.jpg").c_str(), &image, 0);
  EXPECT_EQ(image.Picture()->Width(), 16);
  ecrit_texte(racine / "abime.bmp", "pas une image");
  repondeur.Expect({{DialogKind::MessageBox}, "Message de Velmora", std::nullopt, {IDOK, ""}, nullptr});
  afficher_image((racine / "abime.bmp").c_str(), &image, 0);
  // A folder that cannot be written: the message, and no file.
  repondeur.Expect({{DialogKind::MessageBox}, "Message de Velmora", std::nullopt, {IDOK, ""}, nullptr});
  enregistrer_image((racine / "absent" / "x.jpg").c_str(), &image);
  EXPECT_FALSE(fs::exists(racine / "absent"));
  EXPECT_EQ(repondeur.Pending(), 0u);
}

}  // namespace pellago_test
