#pragma once
// The project commands' tests: the main window in a fresh program folder, with
// small real pictures written where the tests need them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "editor/EtatEditeur.h"
#include "platform/vcl/Vcl.h"
#include "shell/EtatFenetre.h"
#include "shell/Globales.h"
#include "shell/TForm1.h"
#include "tests/support/FenetreTest.h"
#include "workbooks/ProjetsEtat.h"

namespace ostrel_test {

constexpr TColor rouge = RGB(255, 0, 0), vert = RGB(0, 255, 0), bleu = RGB(0, 0, 255),
                 blanc = RGB(255, 255, 255);
// The picture save dialog's kinds: 1 JPEG, 2 BMP.
constexpr int kBitmaps = 2;

class ProjetsTest : public FenetreTest {
 protected:
  void SetUp() override {
    FenetreTest::SetUp();
    ostrel::reinitialise_etat_editeur();
    ostrel::reinitialise_etat_projets();
  }

  ostrel::TForm1& f() { return *fenetre; }
  std::filesystem::path annee() const { return dossier / "Images" / "2026"; }

  static TBitmap bitmap(int w, int h, TColor c) {
    TBitmap b;
    b.SetSize(w, h);
    b.Canvas()->Brush()->SetColor(c);
    b.Canvas()->FillRect(Rect(0, 0, w, h));
    return b;
  }
  // A real picture file of one colour: JPEG when the name ends in .jpg, else BMP.
  static void ecrit_image(const std::filesystem::path& p, int w, int h, TColor c) {
    std::filesystem::create_directories(p.parent_path());
    TBitmap b = bitmap(w, h, c);
    if (p.extension() == ".jpg") {
      TJPEGImage j;
      j.Assign(&b);
      j.SaveToFile(p.string());
    } else {
      b.SaveToFile(p.string());
    }
  }
  // The picture read back from a file, as a bitmap.
  static TBitmap lit_image(const std::filesystem::path& p) {
    TPicture pic;
    pic.LoadFromFile(p.string());
    TBitmap b;
    b.Assign(pic.Graphic());
    return b;
  }
  static bool proche(TColor a, TColor b, int tolerance = 24) {
    auto d = [](int x, int y) { return x > y ? x - y : y - x; };
    return d(GetRValue(a), GetRValue(b)) <= tolerance && d(GetGValue(a), GetGValue(b)) <= tolerance &&
           d(GetBValue(a), GetBValue(b)) <= tolerance;
  }
  // The question before a save replaces a photo, or a larger picture, with the drawing.
  static std::string question_photo(const std::filesystem::path& p, int w, int h, int dw, int dh) {
    return "Enregistrer le dessin remplacerait le fichier\n" + p.string() + "\n(une image de " +
           std::to_string(w) + " x " + std::to_string(h) + " pixels) par le dessin de " + std::to_string(dw) +
           " x " + std::to_string(dh) +
           " pixels.\n\nOui : remplacer le fichier par le dessin.\nNon : enregistrer le dessin sous un autre "
           "nom.\nAnnuler : ne rien enregistrer.";
  }
  // The view is painted over, as a drawing tool leaves it.
  void dessine(TColor c) {
    f().Image1->Canvas()->Brush()->SetColor(c);
    f().Image1->Canvas()->FillRect(Rect(0, 0, f().Image1->Picture()->Width(), f().Image1->Picture()->Height()));
    ostrel::retouche_en_attente = 1;
  }
  // The recent items of the Projet menu, after its separator.
  std::vector<std::string> articles_recents() {
    std::vector<std::string> v;
    TMenuItem* menu = f().Rappel1;
    const int debut = menu->IndexOf(f().N6) + 1;
    for (int i = debut; i < menu->Count(); ++i) v.push_back(menu->Items(i)->Caption());
    return v;
  }
};

}  // namespace ostrel_test
