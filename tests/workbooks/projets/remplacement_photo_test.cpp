// A save never replaces a photo of the workbook, nor a larger picture, with the
// drawing unless the user chooses it: every caller of the save step asks, No
// saves beside the photo under a new name, Cancel writes nothing; and what is
// written is the picture the view shows.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "platform/vcl/UserInput.h"
#include "tests/workbooks/projets/ProjetsTest.h"

namespace fs = std::filesystem;
using namespace ostrel;
using namespace ostrel_test;

namespace {

const std::string question = "Le dessin en cours a été modifié.\nVoulez vous l'enregistrer ?\n";
constexpr int kLargeur = 1200, kHauteur = 900;

class RemplacementPhoto : public ProjetsTest {
 protected:
  fs::path photo() const { return annee() / "grande.jpg"; }
  fs::path voisin() const { return annee() / "grande dessin.jpg"; }

  // The large photo opened from its thumbnail in the browser.
  void ouvre_photo() {
    ecrit_image(photo(), kLargeur, kHauteur, rouge);
    fs::create_directories(annee() / "Printemps2026");
    demarre();
    f().SpeedButton1305Click(nullptr);
    f().attend_vignettes();
    ASSERT_EQ(f().vignettes_photos.size(), 1u);
    f().double_clic_vignette(f().vignettes_photos[0]);
    ASSERT_EQ(fichier_du_dessin, photo().string());
  }
  int vue_l() { return f().Image1->Picture()->Width(); }
  int vue_h() { return f().Image1->Picture()->Height(); }
  // The photo fitted to the page ("A4") with something drawn on it.
  void reduit_et_dessine() {
    UserInput::Click(f().SpeedButton151);
    ASSERT_LT(vue_l(), kLargeur);
    dessine(vert);
  }
  static bool uni(TBitmap b, TColor c) {
    for (int y = 0; y < b.Height(); y += 5)
      for (int x = 0; x < b.Width(); x += 5)
        if (!proche(b.Canvas()->Pixels(x, y), c)) return false;
    return true;
  }
};

struct Appelant {
  const char* nom;
  bool question_sauvegarde;  // the caller asks whether the drawing is saved first
  std::function<void(ScriptedResponder&, TForm1&)> lance;
};

const Appelant appelants[] = {
    {"Projet > Sauver", false, [](ScriptedResponder&, TForm1& f) { UserInput::ClickMenuItem(f.Sauver1); }},
    {"Les Fichiers > Sauver", false, [](ScriptedResponder&, TForm1& f) { UserInput::ClickMenuItem(f.Sauver2); }},
    {"Ctrl+S", false, [](ScriptedResponder&, TForm1& f) { UserInput::Key(f.ScrollBox5, 'S', ssCtrl); }},
    {"open", true, [](ScriptedResponder& r, TForm1& f) {
       r.ExpectOpenFile("");
       UserInput::ClickMenuItem(f.Ouvrir1);
     }},
    {"workbook switch", true, [](ScriptedResponder&, TForm1& f) { UserInput::ChooseRow(f.ListBox2, 1); }},
    {"close", true, [](ScriptedResponder&, TForm1& f) {
       TCloseAction action = caHide;
       f.FormClose(nullptr, action);
     }},
};

TEST_F(RemplacementPhoto, EveryCallerAsksAndNoSavesTheViewBesideThePhoto) {
  for (const Appelant& a : appelants) {
    ouvre_photo();
    reduit_et_dessine();
    const auto octets = lit(photo());
    const int l = vue_l(), h = vue_h();
    if (a.question_sauvegarde) repondeur.ExpectMessage(question, IDYES);
    repondeur.ExpectMessage(question_photo(photo(), kLargeur, kHauteur, l, h), IDNO);
    repondeur.ExpectSaveFile(voisin().string());
    a.lance(repondeur, f());
    EXPECT_EQ(repondeur.Pending(), 0u) << a.nom;
    // The save dialog proposed the new name beside the photo.
    std::string propose;
    for (const auto& r : repondeur.Requests())
      if (r.kind == DialogKind::SaveFile) propose = r.defaultText;
    EXPECT_EQ(propose, voisin().string()) << a.nom;
    EXPECT_EQ(lit(photo()), octets) << a.nom;
    ASSERT_TRUE(fs::exists(voisin())) << a.nom;
    TBitmap ecrit = lit_image(voisin());
    EXPECT_EQ(ecrit.Width(), l) << a.nom;
    EXPECT_EQ(ecrit.Height(), h) << a.nom;
    EXPECT_TRUE(uni(ecrit, vert)) << a.nom;
    EXPECT_EQ(image_modifiee, 0) << a.nom;
    fenetre.reset();
    fs::remove_all(dossier / "Images");
  }
}

TEST_F(RemplacementPhoto, YesReplacesThePhotoAndCancelWritesNothing) {
  ouvre_photo();
  reduit_et_dessine();
  const auto octets = lit(photo());
  repondeur.ExpectMessage(question_photo(photo(), kLargeur, kHauteur, vue_l(), vue_h()), IDCANCEL);
  UserInput::ClickMenuItem(f().Sauver1);
  EXPECT_EQ(lit(photo()), octets);
  EXPECT_FALSE(fs::exists(voisin()));
  EXPECT_EQ(image_modifiee, 1);

  repondeur.ExpectMessage(question_photo(photo(), kLargeur, kHauteur, vue_l(), vue_h()), IDYES);
  UserInput::ClickMenuItem(f().Sauver1);
  EXPECT_EQ(lit_image(photo()).Width(), vue_l());
  EXPECT_TRUE(uni(lit_image(photo()), vert));
  EXPECT_EQ(image_modifiee, 0);

  // Now a drawing the editor wrote: it saves in place again without a word.
  dessine(bleu);
  UserInput::ClickMenuItem(f().Sauver1);
  EXPECT_TRUE(uni(lit_image(photo()), bleu));
}

TEST_F(RemplacementPhoto, TheQuestionNamesTheFileAndBothSizesInEachLanguage) {
  const std::pair<int, std::string> cas[] = {
      {1, "Saving the drawing would replace the file\n%f\n(a picture of 1200 x 900 pixels) with the drawing of "
          "%l x %h pixels.\n\nYes: replace the file with the drawing.\nNo: save the drawing under another "
          "name.\nCancel: save nothing."},
      {2, "Salvare il disegno sostituirebbe il file\n%f\n(un'immagine di 1200 x 900 pixel) con il disegno di "
          "%l x %h pixel.\n\nSì: sostituire il file con il disegno.\nNo: salvare il disegno con un altro "
          "nome.\nAnnulla: non salvare nulla."}};
  for (const auto& [langue, modele] : cas) {
    ouvre_photo();
    langue_interface = langue;
    reduit_et_dessine();
    std::string texte = modele;
    texte.replace(texte.find("%f"), 2, photo().string());
    texte.replace(texte.find("%l"), 2, std::to_string(vue_l()));
    texte.replace(texte.find("%h"), 2, std::to_string(vue_h()));
    repondeur.ExpectMessage(texte, IDCANCEL);
    UserInput::ClickMenuItem(f().Sauver1);
    fenetre.reset();
    fs::remove_all(dossier / "Images");
  }
}

// A drawing opened as a project asks only when the file holds a larger picture.
TEST_F(RemplacementPhoto, AProjectAsksOnlyWhenItsFileIsLarger) {
  ecrit_image(dossier / "page.bmp", 470, 650, rouge);
  ecrit_image(dossier / "grand.bmp", 940, 1300, rouge);
  demarre();
  repondeur.ExpectOpenFile((dossier / "page.bmp").string());
  UserInput::ClickMenuItem(f().Ouvrir1);
  dessine(vert);
  UserInput::ClickMenuItem(f().Sauver1);
  EXPECT_EQ(lit_image(dossier / "page.bmp").Canvas()->Pixels(5, 5), vert);

  repondeur.ExpectOpenFile((dossier / "grand.bmp").string());
  UserInput::ClickMenuItem(f().Ouvrir1);
  UserInput::Click(f().SpeedButton151);
  dessine(vert);
  const auto octets = lit(dossier / "grand.bmp");
  repondeur.ExpectMessage(question_photo(dossier / "grand.bmp", 940, 1300, vue_l(), vue_h()), IDCANCEL);
  UserInput::ClickMenuItem(f().Sauver1);
  EXPECT_EQ(lit(dossier / "grand.bmp"), octets);
}

// After a quarter turn, "A4" and an erase-all, and after an erase-all of a view
// larger than the window, the file written is white all over, as the view is.
TEST_F(RemplacementPhoto, WhatIsWrittenIsWhatTheViewShows) {
  const std::string gauche =
      "Etes vous sûre de vouloir faire tourner cette photo de 90° vers la gauche, cela peut prendre "
      "plusieurs secondes selon la taille du fichier?";
  for (const bool tour : {true, false}) {
    ouvre_photo();
    if (tour) {
      repondeur.ExpectMessage("Photo-> grande.jpg", gauche, IDYES);
      f().SpeedButton64Click(nullptr);
      UserInput::Click(f().SpeedButton151);
    }
    repondeur.ExpectMessage("Etes vous sûre de vouloir effacer toute la fenêtre ?", IDYES);
    UserInput::ClickMenuItem(f().EffacementdetoutelImage1);
    const int l = vue_l(), h = vue_h();
    EXPECT_EQ(l, tour ? 470 : kLargeur) << tour;
    EXPECT_TRUE(uni(*f().Image1->Picture()->Bitmap(), blanc)) << tour;
    const int pl = tour ? kHauteur : kLargeur, ph = tour ? kLargeur : kHauteur;
    repondeur.ExpectMessage(question_photo(photo(), pl, ph, l, h), IDNO);
    repondeur.ExpectSaveFile(voisin().string());
    UserInput::ClickMenuItem(f().Sauver1);
    TBitmap ecrit = lit_image(voisin());
    EXPECT_EQ(ecrit.Width(), l) << tour;
    EXPECT_EQ(ecrit.Height(), h) << tour;
    EXPECT_TRUE(uni(ecrit, blanc)) << tour;
    fenetre.reset();
    fs::remove_all(dossier / "Images");
  }
}

// Erase all then undo: the view has the photo back, and so has the file written.
TEST_F(RemplacementPhoto, AnUndoneEraseWritesThePictureBack) {
  ouvre_photo();
  repondeur.ExpectMessage("Etes vous sûre de vouloir effacer toute la fenêtre ?", IDYES);
  UserInput::ClickMenuItem(f().EffacementdetoutelImage1);
  UserInput::Key(f().ScrollBox5, 'Z', ssCtrl);
  EXPECT_TRUE(uni(*f().Image1->Picture()->Bitmap(), rouge));
  repondeur.ExpectMessage(question_photo(photo(), kLargeur, kHauteur, kLargeur, kHauteur), IDNO);
  repondeur.ExpectSaveFile(voisin().string());
  UserInput::ClickMenuItem(f().Sauver1);
  EXPECT_TRUE(uni(lit_image(voisin()), rouge));
}

}  // namespace
