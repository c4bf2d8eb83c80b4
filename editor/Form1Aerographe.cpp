// Decorations prepared for a sketch: drop and airbrush stamps coloured in their
// colour, the red crumple pen and a crumple texture from the folder "froisser".
// The stamps wait in image_zone; no operation lays them on the drawing.
#include "editor/EtatEditeur.h"
#include "editor/OutilsEditeur.h"
#include "platform/vcl/Vcl.h"
#include "platform/win32/Files.h"
#include "shell/Globales.h"
#include "shell/TForm1.h"

namespace ostrel {

namespace {
// TColor keeps red in the low byte, then green, then blue: 255 + 31 * 256 + 31 * 65536 = 2039807.
constexpr TColor rouge_froisse = 2039807;  // red 255, green 31, blue 31
}  // namespace

// Every pixel of the 32 x 32 stamp that is not white takes the colour; white stays
// the transparent colour.
void TForm1::colore_tampon(TColor couleur) {
  if (!image_zone) return;
  TCanvas* c = image_zone->Canvas();
  for (int x = 0; x <= 31; ++x)
    for (int y = 0; y <= 31; ++y) {
      // A position outside the bitmap reads as clInvalid and is skipped, so a resource smaller
      // than 32 x 32 does no harm. The test for white is exact: a pixel one step off white is
      // coloured like the rest.
      const TColor p = c->Pixels(x, y);
      if (p != clInvalid && p != clWhite) c->SetPixel(x, y, couleur);
    }
}

// Common path of the drop and airbrush commands: the magnifier is left first, the tool and its
// cursor are set, then the stamp is loaded and coloured. image_zone and bitmap_zone are made when
// absent and otherwise reused, so each command replaces the stamp of the one before.
void TForm1::tampon_colore(const char* ressource, int curseur, std::uint8_t code, TColor couleur) {
  if (mode_loupe == 1) SpeedButton140Click(this);
  preambule_outil(0x0F);
  code_outil = code;
  Image1->SetCursor(curseur);
  if (!image_zone) recree(image_zone);
  if (!bitmap_zone) bitmap_zone = new TBitmap;
  bitmap_zone->SetSize(32, 32);
  image_zone->Picture()->SetBitmap(bitmap_zone);
  image_zone->SetTransparent(true);
  image_zone->Picture()->Bitmap()->LoadFromResourceName(HInstance, ressource);
  // Comes last because it recolours the pixels that the load has just brought in; done earlier,
  // the resource's own colours would overwrite it.
  colore_tampon(couleur);
}

// The drop commands differ in resource and cursor alone; they share one tool code and
// couleur_gouttes.
void TForm1::Aero121Click(TObject*) { tampon_colore("GOUTE_G", outil::curseur::goutte_g, outil::goutte, couleur_gouttes); }
void TForm1::Aero131Click(TObject*) { tampon_colore("GOUTE_P", outil::curseur::goutte_p, outil::goutte, couleur_gouttes); }
void TForm1::Aero31Click(TObject*) {
  tampon_colore("GOUTE_CAR", outil::curseur::goutte_car, outil::goutte, couleur_gouttes);
}
void TForm1::Aero41Click(TObject*) { tampon_colore("GOUTE_LD", outil::curseur::goutte_ld, outil::goutte, couleur_gouttes); }
void TForm1::Aero51Click(TObject*) { tampon_colore("GOUTE_LG", outil::curseur::goutte_lg, outil::goutte, couleur_gouttes); }
void TForm1::Aero71Click(TObject*) { tampon_colore("GOUTE_DD", outil::curseur::goutte_dd, outil::goutte, couleur_gouttes); }
void TForm1::Aero61Click(TObject*) { tampon_colore("GOUTE_DG", outil::curseur::goutte_dg, outil::goutte, couleur_gouttes); }
void TForm1::Aero81Click(TObject*) { tampon_colore("GOUTE_MO", outil::curseur::goutte_mo, outil::goutte, couleur_gouttes); }
// The airbrush stamps read couleur_aerographe, so changing the drops' colour leaves them as they
// are.
void TForm1::Aero201Click(TObject*) {
  tampon_colore("AERO1", outil::curseur::aero_1, outil::aerographe, couleur_aerographe);
}
void TForm1::Aero221Click(TObject*) {
  tampon_colore("AERO2", outil::curseur::aero_2, outil::aerographe, couleur_aerographe);
}
void TForm1::Aero231Click(TObject*) {
  tampon_colore("AERO3", outil::curseur::aero_3, outil::aerographe, couleur_aerographe);
}

void TForm1::Froisse_par_frayonnage(TObject* Sender) {
  if (mode_loupe == 1) SpeedButton140Click(Sender);
  // The dialog and the pen get the same red, so the dialog opens on the colour really in use.
  ColorDialog1->SetColor(rouge_froisse);
  Image1->Canvas()->Pen()->SetColor(rouge_froisse);
  code_outil = outil::crayon;
  mode_zone = 5;
  // Shows whatever cursor was last stored in curseur_crayon, for example 51 after
  // TransfertparRemplissage1Click.
  Image1->SetCursor(curseur_crayon);
}

void TForm1::Selection_fichier_froisse(TObject* Sender) {
  valide_superpositions(Sender);
  code_outil = outil::aucun;
  Image1->SetCursor(crHandPoint);
  // Going to the program folder first leaves a known folder current if "froisser" cannot be
  // entered.
  win32::SetCurrentDir(dossier_installation);
  win32::SetCurrentDir(dossier_installation + "/froisser");
  if (OpenPictureDialog2->Execute()) {
    const std::string chemin = OpenPictureDialog2->FileName();
    // The canvases are cleared once a file is chosen, so a cancelled dialog leaves the former
    // texture in place. When the chosen file doesn't exist, image_texte stays white.
    reinit_canevas_vide();
    reinit_canevas_selection();
    peint_blanc(image_texte, Rect(0, 0, 650, 526));
    if (win32::FileExists(chemin)) {
      try {
        image_texte->Picture()->LoadFromFile(chemin);
      } catch (...) {
        // A picture that cannot be loaded throws past the last line of the method, so the folder
        // is put back here too before the exception goes on.
        win32::SetCurrentDir(dossier_installation);
        throw;
      }
    }
  }
  win32::SetCurrentDir(dossier_installation);
}

void TForm1::CrationdeFroissements1Click(TObject*) {
  // Records the first called program as the last tool; the command starts nothing itself.
  bloc_programmes.set_ligne(BlocProgrammes::LigneDernierOutil, programmes_appeles[0]);
}
void TForm1::MenuItem287Click(TObject* Sender) { CrationdeFroissements1Click(Sender); }

void TForm1::SpeedButton98Click(TObject*) {
  if (image_reception) prend(Image1, image_reception);
}

}  // namespace ostrel
