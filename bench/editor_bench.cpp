// The picture editor's full-page operations, each beside a plain copy of a picture
// of the same size (the floor any of them pays at least once).
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "editor/EtatEditeur.h"
#include "platform/vcl/ImageYardstick.h"
#include "platform/vcl/Vcl.h"
#include "platform/win32/Clock.h"
#include "shell/EtatFenetre.h"
#include "shell/Globales.h"
#include "shell/TForm1.h"
#include "workbooks/EtatClasseurs.h"

namespace fs = std::filesystem;
using namespace ostrel;
using horloge = std::chrono::steady_clock;

namespace {

// Mean time of one run, in microseconds.
double mesure(int tours, const std::function<void()>& travail) {
  travail();  // warm-up
  const auto t0 = horloge::now();
  for (int i = 0; i < tours; ++i) travail();
  return std::chrono::duration<double, std::micro>(horloge::now() - t0).count() / tours;
}

void peint(TImage* image, int w, int h, TColor c) {
  TBitmap b;
  b.SetSize(w, h);
  b.Canvas()->Brush()->SetColor(c);
  b.Canvas()->FillRect(Rect(0, 0, w, h));
  image->Picture()->SetBitmap(&b);
}

void mesure_zones(TForm1* f);  // the zone tools, at the end of the file

}  // namespace

int main() {
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  const fs::path dossier = fs::temp_directory_path() / ("ostrel_editor_bench_" + std::to_string(getpid()));
  fs::create_directories(dossier);
  setenv("XDG_CONFIG_HOME", (dossier / "config").c_str(), 1);
  setenv("XDG_DATA_HOME", (dossier / "data").c_str(), 1);
  fs::current_path(dossier);
  Application->Initialize();
  win32::SetPausesForTests(true);  // the recall animation's pauses are not the work measured
  reinitialise_globales();
  reinitialise_etat_editeur();
  auto* f = new TForm1(Application);

  const int tours = 200;
  const double copie = mesure(tours, [] { PlainImageCopies(470, 650, 1); });

  peint(f->Image1, 470, 650, RGB(200, 30, 30));
  peint(f->image_travail, 470, 650, clWhite);
  const double commit = mesure(tours, [&] { f->valide_superpositions(nullptr); });

  f->image_reference = new TImage(f);
  peint(f->image_reference, 470, 650, RGB(30, 200, 30));
  const double annulation = mesure(tours, [&] {
    image_modifiee = 1;
    f->code_outil = 0;
    f->SpeedButton18Click(nullptr);
    f->SpeedButton114Click(nullptr);
  }) / 2;

  photo_affichee = 1;
  f->ScrollBox5->SetBounds(0, 0, 490, 670);
  const double ajustement = mesure(tours / 4, [&] {
    peint(f->Image1, 940, 1300, RGB(30, 30, 200));
    largeur_dessin = 940;
    f->Reduction470_650(nullptr);
  });
  const double peinture_seule = mesure(tours / 4, [&] { peint(f->Image1, 940, 1300, RGB(30, 30, 200)); });

  TBitmap tampon;
  tampon.SetSize(470, 650);
  tampon.Canvas()->Brush()->SetColor(RGB(10, 10, 240));
  tampon.Canvas()->FillRect(Rect(0, 0, 470, 325));
  tampon.SetTransparent(true);  // the white lower half stays out
  const double transparent = mesure(tours, [&] { f->image_travail->Canvas()->Draw(0, 0, &tampon); });

  std::printf("plain 470 x 650 picture copy:            %9.1f us\n", copie);
  std::printf("commit (view into the drawing):          %9.1f us   ratio %6.2f\n", commit, commit / copie);
  std::printf("undo or restore (one of each, halved):   %9.1f us   ratio %6.2f\n", annulation, annulation / copie);
  std::printf("fit 940 x 1300 into the page:            %9.1f us   ratio %6.2f\n", ajustement - peinture_seule,
              (ajustement - peinture_seule) / copie);
  std::printf("transparent 470 x 650 draw:              %9.1f us   ratio %6.2f\n", transparent, transparent / copie);

  mesure_zones(f);
  delete f;
  fs::current_path("/");
  fs::remove_all(dossier);
  return 0;
}

namespace {

// The zone tools on a 470 x 650 page, each beside a plain copy of the pixels it
// writes: the replication tiles about 500 x 450 pixels, a turn or a slant works on a
// 470 x 650 zone (its commit and undo snapshot included).
void mesure_zones(TForm1* f) {
  const int tours = 50;
  auto place = [f](int w, int h) {
    peint(f->Image1, 470, 650, RGB(200, 30, 30));
    f->bitmap_zone->SetSize(w, h);
    peint(f->image_zone, w, h, RGB(30, 30, 200));
    f->image_zone->SetTransparent(false);
    f->origine_x = f->origine_y = 0;
    f->code_outil = 32;
  };
  const double copie_tuiles = mesure(tours, [] { PlainImageCopies(500, 450, 1); });
  const double copie_page = mesure(tours, [] { PlainImageCopies(470, 650, 1); });
  place(50, 50);
  const double replication = mesure(tours, [f] { f->Rplicationsymtrique1Click(nullptr); });
  place(470, 650);
  const double tour = mesure(tours, [f] { f->Rotationparladroitede901Click(nullptr); });
  place(470, 650);
  const double pente = mesure(tours, [f] { f->Pivoterdunanglede302Click(nullptr); });
  std::printf("plain 500 x 450 picture copy:            %9.1f us\n", copie_tuiles);
  std::printf("replication of a 50 x 50 zone:           %9.1f us   ratio %6.2f\n", replication,
              replication / copie_tuiles);
  std::printf("quarter turn of a 470 x 650 zone:        %9.1f us   ratio %6.2f\n", tour, tour / copie_page);
  std::printf("slant of a 470 x 650 zone:               %9.1f us   ratio %6.2f\n", pente, pente / copie_page);
}

}  // namespace
