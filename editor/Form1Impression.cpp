// Printing the drawing on the chosen printer, enlarged by whole printer pixels,
// with its name under it when asked. No print dialog: one page, one copy.
#include "editor/EtatEditeur.h"
#include "editor/OutilsEditeur.h"
#include "editor/TextesEditeur.h"
#include "family/Messages.h"
#include "platform/vcl/Printers.h"
#include "platform/vcl/Vcl.h"
#include "shell/Globales.h"
#include "shell/TForm1.h"

namespace ostrel {

namespace {

// The first n characters of a UTF-8 text.
std::string debut_texte(const std::string& texte, std::size_t n) {
  // Bytes of the form 10xxxxxx continue a character and are not counted. The loop stops on the
  // first byte of character n + 1, so no character is cut: for "éab" and n = 2, i stops at 3 and
  // "éa" is returned. A shorter text comes back whole.
  std::size_t i = 0;
  for (std::size_t vus = 0; i < texte.size(); ++i) {
    if ((static_cast<unsigned char>(texte[i]) & 0xC0) == 0x80) continue;
    if (vus++ == n) break;
  }
  return texte.substr(0, i);
}

}  // namespace

// Builds the page in a separate bitmap, then sends it stretched to the printer. The margin and the
// scale must be set beforehand, by Impression1Click or coche_proportion. Pending overlays are
// settled first so that they are part of the print.
void TForm1::imprime(bool variante) {
  valide_superpositions(this);
  preambule_outil(0x1F);
  try {
    Printer()->BeginDoc();
  } catch (const EPrinter&) {
    // No document was opened, so the method leaves before EndDoc and before it touches image_texte
    // or the tool.
    message_langue(texte_impression_impossible, titre_message, MB_OK | MB_ICONINFORMATION);
    return;
  }
  TBitmap travail;
  if (!image_texte) reinit_canevas_selection();
  peint_blanc(image_texte, Rect(0, 0, 650, 650));
  // The margin only lowers the drawing in image_texte. It therefore shows in the print only when
  // that picture is the one chosen below.
  image_texte->Canvas()->Draw(0, marge_impression, Image1->Picture()->Graphic());
  if (variante && (format_dessin == 1 || format_dessin == 5))
    travail.Assign(image_texte->Picture());
  else if (image_travail)
    travail.Assign(image_travail->Picture());
  // The sources are tried in turn and a later assignment replaces an earlier one: the view wins
  // over the work picture, and a selected zone wins over both.
  if (CheckBox4->Checked() || mannequin_affiche == 1) travail.Assign(Image1->Picture());
  if (code_outil == outil::zone_rectangle || code_outil == outil::zone_libre) {
    if (image_zone) travail.Assign(image_zone->Picture());
    // Printing a zone also ends its selection: the tool is cleared and the hand cursor comes back,
    // so the next print takes the whole drawing unless a zone is selected again.
    code_outil = outil::aucun;
    Image1->SetCursor(crHandPoint);
  }
  const std::string nom = debut_texte(Caption(), 51);
  if (AffichageduNom1->Checked()) {
    // The name is written into the bitmap before the stretch, so its height is in drawing pixels
    // and grows with the scale. Plain printing puts it at 620; the variant uses 638 at scale 5 and
    // 20 at other scales.
    const int y = !variante ? 620 : echelle_impression_y == 5 ? 638 : 20;
    travail.Canvas()->TextOut(55, y, nom);
    travail.Canvas()->TextOut(24, y, "Nom:");
  }
  const int w = travail.Width(), h = travail.Height();
  // Whole factors turn each drawing pixel into a block of equal size: 470 x 650 at scale 5 covers
  // 2350 x 3250 printer pixels.
  Printer()->Canvas()->StretchDraw(Rect(0, 0, w * echelle_impression_x, h * echelle_impression_y), &travail);
  try {
    Printer()->EndDoc();
  } catch (const EPrinter&) {
    message_langue(texte_impression_impossible, titre_message, MB_OK | MB_ICONINFORMATION);
  }
}

void TForm1::Impression1Click(TObject*) {
  // The tests are not exclusive: if several marks are on, the last one decides. With none on, the
  // margin and scale set earlier by coche_proportion stay in force.
  if (Proportion751->Checked()) marge_impression = 90, echelle_impression_x = echelle_impression_y = 5;
  if (Proportion1001->Checked()) marge_impression = 60, echelle_impression_x = echelle_impression_y = 8;
  if (Proportion1502->Checked()) marge_impression = 30, echelle_impression_x = echelle_impression_y = 10;
  imprime(false);
}

void TForm1::Imprimer1Click(TObject* Sender) { Impression1Click(Sender); }

void TForm1::Printing1Click(TObject*) {
  enregistre_repetition(&TForm1::Impression1Click, Sortiedelimagesurimprimante1->Caption());
  // Goes straight to imprime without reading the check marks, so the margin and scale last set are
  // used as they are.
  imprime(true);
}

// Check marks: 1 on, 0 off, -1 as it is.
void TForm1::coche_proportion(int coche_50, int coche_100, int coche_150, int marge, int echelle) {
  // These values reach a plain print only if none of the three marks is on, because
  // Impression1Click sets its own for a ticked one: after Proportion11Click, 30 and 8 become 90
  // and 5.
  marge_impression = marge;
  echelle_impression_x = echelle_impression_y = echelle;
  if (coche_50 >= 0) Proportion751->SetChecked(coche_50 == 1);
  if (coche_100 >= 0) Proportion1001->SetChecked(coche_100 == 1);
  if (coche_150 >= 0) Proportion1502->SetChecked(coche_150 == 1);
}

void TForm1::Proportion11Click(TObject*) { coche_proportion(1, 0, 0, 30, 8); }
void TForm1::Proportion1501Click(TObject*) { coche_proportion(0, 1, 0, 30, 8); }
void TForm1::Proportion21Click(TObject*) { coche_proportion(0, 0, 1, 15, 11); }
void TForm1::Proportion3001Click(TObject*) { coche_proportion(0, 0, 0, 15, 11); }
// All three marks are cleared, so a plain print keeps 120 and 2: a page 470 wide covers 940
// printer pixels.
void TForm1::Proportion501Click(TObject*) { coche_proportion(0, 0, 0, 120, 2); }
void TForm1::Proportion503Click(TObject*) { coche_proportion(-1, 0, 0, 120, 2); }
void TForm1::Proportion752Click(TObject*) { coche_proportion(-1, 0, 0, 30, 8); }
void TForm1::Proportion1002Click(TObject*) { coche_proportion(-1, 1, 0, 30, 8); }
void TForm1::Proportion1503Click(TObject*) { coche_proportion(-1, 0, 1, 15, 11); }
void TForm1::Proportion2002Click(TObject*) { coche_proportion(-1, 0, 0, 15, 11); }
void TForm1::FormatA3A41Click(TObject*) { coche_proportion(-1, 0, 0, 45, 2); }
void TForm1::FormatA3A43Click(TObject*) { coche_proportion(-1, 0, 0, 45, 2); }

// The handler flips the mark itself, and imprime reads it at the next print.
void TForm1::AffichageduNom1Click(TObject*) { AffichageduNom1->SetChecked(!AffichageduNom1->Checked()); }
void TForm1::DisplayoftheNameoftheFile1Click(TObject* Sender) { AffichageduNom1Click(Sender); }

}  // namespace ostrel
