// The editor's run-time pictures: their creation at start, their resets, and the
// copies between the view and the whole drawing that every command relies on.
#include "editor/EtapesVoisines.h"
#include "editor/EtatEditeur.h"
#include "platform/vcl/Vcl.h"
#include "platform/win32/Files.h"
#include "shell/Globales.h"
#include "family/Ressource.h"
#include "shell/TForm1.h"

namespace ostrel {

// Either pointer may be null, and a picture may be given to itself: nothing happens then, and the
// target keeps its content.
void TForm1::prend(TImage* x, const TImage* y) {
  if (x && y && x != y) x->Picture()->Assign(y->Picture());
}

// Shares the bitmap's rows instead of copying them, which spares memory for large photos. Only a
// TBitmap can be shared; another kind of graphic goes through prend, and so does an empty view.
void TForm1::prend_partage(TImage* x, const TImage* y) {
  if (!x || !y || x == y) return;
  const auto* source = dynamic_cast<const TBitmap*>(y->Picture()->Graphic());
  if (!source) return prend(x, y);
  x->Picture()->Bitmap()->Share(*source);
}

// The pointer is taken by reference so that the field itself receives the new picture. It must be
// null or point to a live picture, since it is deleted first. Content, size, parent and
// transparency are lost, and callers set again what they need. The form owns the new picture.
void TForm1::recree(TImage*& image) {
  delete image;
  image = new TImage(this);
}

void TForm1::recree(TImage*& image, int w, int h) {
  recree(image);
  image->Picture()->Bitmap()->SetSize(w, h);
}

// The brush colour is put back because it is also the user's drawing colour on the view. The style
// is used as it stands, so a caller that needs full white sets bsSolid first.
void TForm1::peint_blanc(TImage* image, const TRect& r) {
  if (!image) return;
  TBrush* pinceau = image->Canvas()->Brush();
  const TColor gardee = pinceau->Color();
  pinceau->SetColor(clWhite);
  image->Canvas()->FillRect(r);
  pinceau->SetColor(gardee);
}

void TForm1::copie_vue_arriere(int w, int h) {
  const TRect source = Rect(0, 0, w, h);
  // The view shows a window of the whole drawing, shifted by the two offsets. With offsets 100 and
  // 50 and a 458 x 430 view, the target is (100, 50) to (558, 480). The rectangle is updated even
  // when zoom mode prevents the copy, as zoomed pixels must not be written to the drawing.
  rect_source_vue = Rect(decalage_vue_x, decalage_vue_y, decalage_vue_x + w, decalage_vue_y + h);
  if (mode_zoom == 0 && image_travail)
    image_travail->Canvas()->CopyRect(rect_source_vue, Image1->Canvas(), source);
}

void TForm1::copie_vue_entiere_arriere() {
  const TGraphic* vue = Image1->Picture()->Graphic();
  if (vue) copie_vue_arriere(vue->Width(), vue->Height());
}

void TForm1::repeint_fenetre() { Repaint(); }

// Keeps only the latest command: the button's handler is replaced by one that calls the given
// method on this form. An empty hint leaves the old text in place.
void TForm1::enregistre_repetition(void (TForm1::*outil)(TObject*), const std::string& indice) {
  SpeedButton65->OnClick = [this, outil](TObject* s) { (this->*outil)(s); };
  if (!indice.empty()) SpeedButton65->SetHint(indice);
}

void TForm1::indice_repetition(TObject* Sender) {
  if (auto* article_menu = dynamic_cast<TMenuItem*>(Sender)) SpeedButton65->SetHint(article_menu->Caption());
}

// Start of the constructor: the view's working pictures and the editor's start state.
void TForm1::cree_images_editeur() {
  etat_editeur_depart();
  code_outil = mode_zone = etape_zone = 0;
  origine_x = origine_y = 0;
  recree(image_restitution, 650, 650);
  recree(image_vetement, 65, 50);
  // The list holds the addresses of the fields, so recree replaces the form's own pictures and not
  // copies of the pointers. Each then starts with the view's content.
  for (TImage** copie : {&image_apercu, &image_apercu2, &image_travail, &image_texte}) {
    recree(*copie);
    prend(*copie, Image1);
  }
  recree(image_zone);
  // A bare TBitmap has no owner to free it, unlike the pictures, so each replacement must delete
  // the old one.
  delete bitmap_zone;
  bitmap_zone = new TBitmap;
  recree(image_tampon, 200, 440);
  image_tampon->SetTransparent(true);
}

void TForm1::cree_memos_editeur() {
  // Each memo pairs a picture with a bitmap, both passed by address so that the loop can replace
  // the fields.
  for (auto [image, bitmap] : {std::pair{&image_memo1, &bitmap_memo1}, std::pair{&image_memo2, &bitmap_memo2}}) {
    delete *bitmap;
    *bitmap = new TBitmap;
    (*bitmap)->SetSize(458, 430);
    recree(*image);
    (*image)->Picture()->SetBitmap(*bitmap);
    prend(*image, Image1);
  }
  proportion_100(*this, this);
  proportion_100(*this, this);
}

// After the display context: the blank stamp page, memo N1, the drawing colour.
void TForm1::fin_construction_editeur() {
  // The collections tab's print button is made with the form's last controls.
  trouve<TSpeedButton>(this, "SpeedButton16")->OnClick = [this](TObject* s) { Impression1Click(s); };
  // The form's blank stamp page is laid before the image is adjusted, and couleur_choisie starts
  // from the dialog's colour, ready for applique_couleur_choisie.
  tampon_vierge(this);
  ajuste_image(this);
  couleur_choisie = ColorDialog1->Color();
}

// When page_vierge returns true nothing more is done. Otherwise a 470 x 650 page is made, and it
// stays as it is if vide.bmp is absent.
void TForm1::tampon_vierge(TObject* Sender) {
  if (page_vierge(*this, Sender)) return;
  recree(image_tampon, 470, 650);
  image_tampon->SetTransparent(true);
  // The file name below is relative, so the directory must be set before both the test and the
  // load.
  win32::SetCurrentDir(dossier_installation);
  if (!win32::FileExists("vide.bmp")) return;
  try {
    charge_dans(image_tampon, "vide.bmp");
  } catch (const std::exception&) {
    // A damaged blank page leaves the white one.
  }
}

// Frees the bitmaps that no component owns. The pointers are set to null so that a later delete,
// here or in a reset, does nothing.
void TForm1::libere_images_editeur() {
  for (TBitmap* b : {bitmap_zone, bitmap_zoom, bitmap_memo1, bitmap_memo2}) delete b;
  bitmap_zone = bitmap_zoom = bitmap_memo1 = bitmap_memo2 = nullptr;
  delete bitmap_zone_auxiliaire;
  bitmap_zone_auxiliaire = nullptr;
}

// Resets of the scratch pictures.
void TForm1::reinit_canevas_defilement() {
  // The parent is read before recree deletes Image10, because the new picture starts without one
  // and would not be shown. TabSheet6 serves when there is no Image10 yet.
  TWinControl* parent = Image10 ? Image10->Parent() : TabSheet6;
  recree(Image10, 640, 640);
  Image10->SetParent(parent);
  Image10->SetBounds(0, 0, 470, 650);
  // The 640 x 640 bitmap is stretched to fill the 470 x 650 frame.
  Image10->SetStretch(true);
}

void TForm1::reinit_canevas_selection() { recree(image_texte, 640, 640); }

void TForm1::reinit_canevas_vide() {}

void TForm1::reinit_canevas_scan() { recree(image_dernier_scan, 620, 525); }

void TForm1::reinit_canevas_reception() { recree(image_reception, 620, 650); }

void TForm1::reinit_canevas_transformation() { recree(image_transformation, 470, 650); }

void TForm1::reinit_canevas_annulation() {
  delete bitmap_zoom;
  bitmap_zoom = new TBitmap;
  bitmap_zoom->SetSize(640, 640);
  recree(image_zoom);
  image_zoom->Picture()->SetBitmap(bitmap_zoom);
}

// The bitmap and the picture are renewed together so that both describe the same 640 x 650 zone.
// The picture is made opaque, while duplique makes it transparent for its half and quarter copies.
void TForm1::reinit_canevas_selection_totale() {
  delete bitmap_zone;
  bitmap_zone = new TBitmap;
  bitmap_zone->SetSize(640, 650);
  recree(image_zone);
  image_zone->Picture()->SetBitmap(bitmap_zone);
  image_zone->SetTransparent(false);
}

}  // namespace ostrel
