// The picture editor's full-page operations, each timed alone (its set-up is not
// timed) and given as a ratio to a plain copy between two existing pictures of the
// same size (the floor any of them pays at least once); the repaint of the view on
// a shown window (each checked to have painted); and the peak memory of the
// editor's real open of a very large JPEG.
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include "editor/EtatEditeur.h"
#include "platform/jpeg/Jpeg.h"
#include "bench/OutilsBench.h"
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

// Mean time of one run of `travail`, in microseconds; `preparation` runs before
// each one, untimed.
double mesure(int tours, const std::function<void()>& preparation, const std::function<void()>& travail) {
  preparation();
  travail();  // warm-up
  double total = 0;
  for (int i = 0; i < tours; ++i) {
    preparation();
    const auto t0 = horloge::now();
    travail();
    total += std::chrono::duration<double, std::micro>(horloge::now() - t0).count();
  }
  return total / tours;
}
double mesure(int tours, const std::function<void()>& travail) { return mesure(tours, [] {}, travail); }

// Mean and quickest run of `travail`, in microseconds: on a machine shared with other
// work the quickest is the figure that says what the code costs.
struct Temps {
  double moyenne = 0, meilleur = 0;
};
Temps mesure_et_meilleur(int tours, const std::function<void()>& travail) {
  travail();  // warm-up
  Temps t{0, 1e300};
  for (int i = 0; i < tours; ++i) {
    const auto t0 = horloge::now();
    travail();
    const double d = std::chrono::duration<double, std::micro>(horloge::now() - t0).count();
    t.moyenne += d;
    t.meilleur = std::min(t.meilleur, d);
  }
  t.moyenne /= tours;
  return t;
}

void peint(TImage* image, int w, int h, TColor c) {
  TBitmap b;
  b.SetSize(w, h);
  b.Canvas()->Brush()->SetColor(c);
  b.Canvas()->FillRect(Rect(0, 0, w, h));
  image->Picture()->SetBitmap(&b);
}


// Runs `travail` in a child process and gives back what it wrote (one number).
long dans_un_enfant(const std::function<long()>& travail) {
  int tube[2];
  if (pipe(tube) != 0) return -1;
  const pid_t pid = fork();
  if (pid == 0) {
    close(tube[0]);
    const long v = travail();
    if (write(tube[1], &v, sizeof v) != sizeof v) _exit(1);
    _exit(0);
  }
  close(tube[1]);
  long v = -1;
  if (read(tube[0], &v, sizeof v) != sizeof v) v = -1;
  close(tube[0]);
  waitpid(pid, nullptr, 0);
  return v;
}
void mesure_zones(TForm1* f);  // the zone tools, at the end of the file

}  // namespace

int main(int argc, char** argv) {
  // "zones": only the zone tools, for profiling them alone.
  const bool zones_seules = argc > 1 && std::strcmp(argv[1], "zones") == 0;
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  const fs::path dossier = fs::temp_directory_path() / ("ostrel_editor_bench_" + std::to_string(getpid()));
  fs::create_directories(dossier);
  setenv("XDG_CONFIG_HOME", (dossier / "config").c_str(), 1);
  setenv("XDG_DATA_HOME", (dossier / "data").c_str(), 1);
  fs::current_path(dossier);

  // The very large JPEG, written by a child so that its pixels never weigh on us.
  const std::string grande = (dossier / "grande.jpg").string();
  if (!zones_seules) dans_un_enfant([&] {
    jpeg::RgbImage image;
    image.width = image.height = 10000;
    image.pixels.resize(3ull * 10000 * 10000);
    for (std::size_t i = 0; i < image.pixels.size(); ++i) image.pixels[i] = static_cast<std::uint8_t>((i / 3) % 251);
    return jpeg::EncodeFile(grande, image, 75) ? 0L : -1L;
  });

  Application->Initialize();
  win32::SetPausesForTests(true);  // the recall animation's pauses are not the work measured
  reinitialise_globales();
  reinitialise_etat_editeur();
  auto* f = new TForm1(Application);
  if (zones_seules) {
    mesure_zones(f);
    delete f;
    fs::current_path("/");
    fs::remove_all(dossier);
    return 0;
  }

  const int tours = 200;
  PlainImageCopy plain_page(470, 650);
  const double copie = mesure(tours, [&] { plain_page.Copy(); });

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
  const double ajustement = mesure(
      tours / 4,
      [&] {
        peint(f->Image1, 940, 1300, RGB(30, 30, 200));
        largeur_dessin = 940;
        hauteur_dessin = 1300;
      },
      [&] { f->Reduction470_650(nullptr); });

  // The fit's undo snapshot alone: one new 940 x 1300 picture, copied.
  const double cliche = mesure(tours / 4, [&] {
    auto* image = new TImage(f);
    image->Picture()->Assign(f->image_texte->Picture());
    delete image;
  });

  TBitmap tampon;
  tampon.SetSize(470, 650);
  tampon.Canvas()->Brush()->SetColor(RGB(10, 10, 240));
  tampon.Canvas()->FillRect(Rect(0, 0, 470, 325));
  tampon.SetTransparent(true);  // the white lower half stays out
  peint(f->image_travail, 470, 650, clWhite);
  const double transparent = mesure(tours, [&] { f->image_travail->Canvas()->Draw(0, 0, &tampon); });

  TBitmap miroir;
  miroir.SetSize(470, 650);
  const double retourne = mesure(tours, [&] {
    miroir.Canvas()->CopyRect(Rect(469, 0, -1, 650), f->image_travail->Canvas(), Rect(0, 0, 470, 650));
  });

  // Repaints: a 470 x 650 view, and the visible part of a 4000 x 3000 photo, as it
  // is and fitted into the view.
  auto* fenetre = new TForm(Application);
  fenetre->SetBounds(0, 0, 470, 650);
  auto* vue = new TImage(fenetre);
  vue->SetParent(fenetre);
  vue->SetBounds(0, 0, 470, 650);
  fenetre->Show();
  // Until the window is on the screen a repaint draws nothing.
  for (int i = 0; i < 2000 && vue->PaintCount() == 0; ++i) {
    Application->ProcessMessages();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  bench::Require(vue->PaintCount() > 0, "the view was painted once shown");
  auto repeint = [&] {
    Application->ProcessMessages();
    const long avant = vue->PaintCount();
    const double us = mesure(tours, [&] { vue->Repaint(); });
    bench::Require(vue->PaintCount() - avant >= tours + 1, "every timed repaint painted");
    return us;
  };
  peint(vue, 470, 650, RGB(200, 100, 50));
  const double repeint_vue = repeint();
  peint(vue, 4000, 3000, RGB(50, 100, 200));
  vue->SetBounds(0, 0, 4000, 3000);
  const double repeint_photo = repeint();
  vue->SetBounds(0, 0, 470, 650);
  vue->SetStretch(true);
  const double repeint_ajustee = repeint();

  // The editor's open of the 10000 x 10000 JPEG (the view and the working
  // picture), in a child: the peak of memory above what the child held before,
  // against the picture's own pixels. The child checks both pictures are whole.
  const long pic_ko = dans_un_enfant([&] {
    std::ofstream("/proc/self/clear_refs") << "5";
    const long avant = bench::StatusKb("VmRSS:");
    f->charge_image_chemin(nullptr, grande);
    const long pic = bench::StatusKb("VmHWM:") - avant;
    const TGraphic* vue_ouverte = f->Image1->Picture()->Graphic();
    const TGraphic* travail = f->image_travail ? f->image_travail->Picture()->Graphic() : nullptr;
    const bool entieres = vue_ouverte && travail && vue_ouverte->Width() == 10000 && vue_ouverte->Height() == 10000 &&
                          travail->Width() == 10000 && travail->Height() == 10000;
    return entieres ? pic : -1L;
  });
  bench::Require(pic_ko > 0, "the open gave the view and the working picture the whole photo");
  const double image_mo = 10000.0 * 10000 * 4 / 1e6;
  const double fichier_mo = static_cast<double>(fs::file_size(grande)) / 1e6;

  std::printf("plain 470 x 650 picture copy:            %9.1f us\n", copie);
  std::printf("commit (view into the drawing):          %9.1f us   ratio %6.2f\n", commit, commit / copie);
  std::printf("undo or restore (one of each, halved):   %9.1f us   ratio %6.2f\n", annulation, annulation / copie);
  std::printf("fit 940 x 1300 into the page:            %9.1f us   ratio %6.2f\n", ajustement, ajustement / copie);
  std::printf("  of which a new 940 x 1300 copy (undo):  %9.1f us   ratio %6.2f\n", cliche, cliche / copie);
  std::printf("transparent 470 x 650 draw:              %9.1f us   ratio %6.2f\n", transparent, transparent / copie);
  std::printf("mirrored 470 x 650 copy:                 %9.1f us   ratio %6.2f\n", retourne, retourne / copie);
  std::printf("repaint of a 470 x 650 view:             %9.1f us\n", repeint_vue);
  std::printf("repaint of a 4000 x 3000 photo's visible part: %9.1f us\n", repeint_photo);
  std::printf("repaint of a 4000 x 3000 photo fitted:   %9.1f us\n", repeint_ajustee);
  std::printf("(the JPEG file: %.1f MB)\n", fichier_mo);
  bench::Compare("editor: open of a 10000 x 10000 JPEG, peak memory growth", "the picture's own pixels (w x h x 4)",
                 image_mo, "charge_image_chemin", pic_ko * 1024.0 / 1e6, 1.1, "MB");

  delete fenetre;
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
  // OSTREL_BENCH_TOURS: more runs of each, for a profile.
  const char* demandes = std::getenv("OSTREL_BENCH_TOURS");
  const int tours = demandes && std::atoi(demandes) > 0 ? std::atoi(demandes) : 50;
  auto place = [f](int w, int h) {
    peint(f->Image1, 470, 650, RGB(200, 30, 30));
    f->bitmap_zone->SetSize(w, h);
    peint(f->image_zone, w, h, RGB(30, 30, 200));
    f->image_zone->SetTransparent(false);
    f->origine_x = f->origine_y = 0;
    f->code_outil = 32;
  };
  PlainImageCopy tuiles(500, 450), page(470, 650), pente_copie(770, 950);
  const Temps copie_tuiles = mesure_et_meilleur(tours, [&] { tuiles.Copy(); });
  const Temps copie_page = mesure_et_meilleur(tours, [&] { page.Copy(); });
  // A slant writes its zone into a picture 300 pixels larger each way.
  const Temps copie_pente = mesure_et_meilleur(tours, [&] { pente_copie.Copy(); });
  place(50, 50);
  const Temps replication = mesure_et_meilleur(tours, [f] { f->Rplicationsymtrique1Click(nullptr); });
  place(470, 650);
  const Temps tour = mesure_et_meilleur(tours, [f] { f->Rotationparladroitede901Click(nullptr); });
  place(470, 650);
  const Temps pente = mesure_et_meilleur(tours, [f] { f->Pivoterdunanglede302Click(nullptr); });
  // The same turn of a zone with a drawing in it (every pixel its own colour), whose
  // transparent draws leave most pixels in, beside the one-colour zone above.
  place(470, 650);
  TBitmap* dessin = f->image_zone->Picture()->Bitmap();
  for (int y = 0; y < 650; ++y) {
    std::uint8_t* ligne = dessin->ScanLine(y);
    for (int x = 0; x < 470; ++x) {
      ligne[4 * x] = static_cast<std::uint8_t>(x), ligne[4 * x + 1] = static_cast<std::uint8_t>(y);
      ligne[4 * x + 2] = static_cast<std::uint8_t>(x + y);
    }
  }
  const Temps tour_dessin = mesure_et_meilleur(tours, [f] { f->Rotationparladroitede901Click(nullptr); });
  auto ligne = [](const char* quoi, const Temps& t, const Temps& copie) {
    std::printf("%-41s%9.1f us   ratio %6.2f   (quickest %7.1f us, ratio %6.2f)\n", quoi, t.moyenne,
                t.moyenne / copie.moyenne, t.meilleur, t.meilleur / copie.meilleur);
  };
  std::printf("plain 500 x 450 picture copy:            %9.1f us   (quickest %7.1f us)\n", copie_tuiles.moyenne,
              copie_tuiles.meilleur);
  std::printf("plain 470 x 650 picture copy:            %9.1f us   (quickest %7.1f us)\n", copie_page.moyenne,
              copie_page.meilleur);
  ligne("replication of a 50 x 50 zone:", replication, copie_tuiles);
  ligne("quarter turn of a 470 x 650 zone:", tour, copie_page);
  ligne("slant of a 470 x 650 zone:", pente, copie_page);
  std::printf("plain 770 x 950 picture copy:            %9.1f us   (quickest %7.1f us)\n", copie_pente.moyenne,
              copie_pente.meilleur);
  ligne("slant, beside the 770 x 950 it writes:", pente, copie_pente);
  bench::Compare("editor: zone slant (quickest runs)", "a copy of the 770 x 950 picture it writes",
                 copie_pente.meilleur, "the slant of a 470 x 650 zone", pente.meilleur, 4.0, "us");
  ligne("quarter turn of a drawn 470 x 650 zone:", tour_dessin, copie_page);
}

}  // namespace
