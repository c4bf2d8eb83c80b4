// Memorised pictures: N1, N2, the ten-slot memo strip, their recalls with the
// opening animation, and putting a memo on the clipboard.
#include "editor/EtatEditeur.h"
#include "platform/vcl/Clipboard.h"
#include "platform/vcl/Vcl.h"
#include "platform/vcl/WindowCanvas.h"
#include "platform/win32/Clock.h"
#include "shell/TForm1.h"

namespace ostrel {

namespace {

// Pause between two frames of the recall animation.
constexpr unsigned pause_animation_ms = 5;

}  // namespace

// Fills the first memo. Formats 2 to 4 memorise image_travail and the others the view, while the
// preview takes the view for format 5 alone. So format 1 has its memo from Image1 and its preview
// from image_travail; format 3 has both from image_travail.
void TForm1::ajuste_image(TObject* Sender) {
  if (!image_vue_memo) recree(image_vue_memo);
  prend(image_vue_memo, Image1);
  if (!bitmap_memo1) bitmap_memo1 = new TBitmap;
  bitmap_memo1->SetSize(ClientWidth(), ClientHeight());
  recree(image_memo1);
  image_memo1->Picture()->SetBitmap(bitmap_memo1);
  prend(image_memo1, format_dessin >= 2 && format_dessin <= 4 ? image_travail : Image1);
  prend(image_apercu, format_dessin == 5 ? Image1 : image_travail);
  rect_apercu = Rect(0, 0, 122, 153);
  if (format_dessin == 1 && image_apercu) image_apercu->Picture()->Bitmap()->SetSize(largeur_dessin, hauteur_dessin);
  memo_en_attente = 1;
  // rappel_memo returns at once while this flag is 0, so each method that stores a memo must raise
  // it.
  memo_disponible = 1;
}

// Same storage as ajuste_image, for the second memo. The magnifier is left and the overlays are
// settled before the first copy, so that every copy below is taken from the state those steps
// leave.
void TForm1::SpeedButton4Click(TObject* Sender) {
  if (mode_loupe == 1) SpeedButton140Click(Sender);
  valide_superpositions(Sender);
  recree(image_copie_vue);
  prend(image_copie_vue, Image1);
  if (!bitmap_memo2) bitmap_memo2 = new TBitmap;
  bitmap_memo2->SetSize(ClientWidth(), ClientHeight());
  recree(image_memo2);
  image_memo2->Picture()->SetBitmap(bitmap_memo2);
  prend(image_memo2, format_dessin >= 2 && format_dessin <= 4 ? image_travail : Image1);
  if (!image_apercu2) recree(image_apercu2);
  prend(image_apercu2, format_dessin == 5 ? Image1 : image_travail);
  if (format_dessin == 1) image_apercu2->Picture()->Bitmap()->SetSize(largeur_dessin, hauteur_dessin);
  memo_en_attente = 1;
  memo_disponible = 1;
}

void TForm1::MemorisingofimageN21Click(TObject* Sender) { SpeedButton4Click(Sender); }

void TForm1::MmorisationdeLimageN21Click(TObject* Sender) { SpeedButton4Click(Sender); }

void TForm1::MmorisationdelImage1Click(TObject* Sender) {}

// The picture stored is image_tampon, not the view, so it must be filled before the call. It goes
// to slot 1 of the strip and also becomes memo 1, which rappel_memo(1) then brings back.
void TForm1::memorise_dans_bandeau(TObject* Sender) {
  if (mode_loupe == 1) SpeedButton140Click(Sender);
  valide_superpositions(Sender);
  recree(image_copie_vue);
  prend(image_copie_vue, Image1);
  // The rank is 0 only before the first memo, since 10 wraps to 1 below. Later calls therefore
  // leave image_vue_memo alone unless the rank is reset elsewhere.
  if (rang_memo == 0 && memo_vue_faite == 0) {
    if (!image_vue_memo) recree(image_vue_memo);
    prend(image_vue_memo, Image1);
  }
  // The rank runs from 1 to 10 and back to 1. It does not choose the slot: the new picture goes to
  // slot 1 whatever its value.
  if (rang_memo == 10) rang_memo = 0;
  ++rang_memo;
  // Every picture moves one slot down and the oldest leaves the strip, so the ten
  // newest are always kept, newest in slot 1.
  for (int j = 10; j >= 2; --j) {
    // Going down from 10, each slot is read before it is overwritten; going up would spread slot 1
    // over the whole strip. Empty slots are skipped, so a partly filled strip is shifted as it is.
    TImage* plus_recente = images_memos[j - 2];
    if (!plus_recente) continue;
    if (!images_memos[j - 1]) recree(images_memos[j - 1]);
    prend(images_memos[j - 1], plus_recente);
  }
  if (!images_memos[0]) recree(images_memos[0]);
  prend(images_memos[0], image_tampon);
  if (!bitmap_memo1) bitmap_memo1 = new TBitmap;
  bitmap_memo1->SetSize(ClientWidth(), ClientHeight());
  recree(image_memo1);
  image_memo1->Picture()->SetBitmap(bitmap_memo1);
  prend(image_memo1, image_tampon);
  prend(image_apercu, image_tampon);
  if (format_dessin == 1 && image_apercu) image_apercu->Picture()->Bitmap()->SetSize(largeur_dessin, hauteur_dessin);
  memo_en_attente = 1;
  memo_disponible = 1;
}

// Frames opening from the view's left edge, drawn on the window itself.
void TForm1::animation_rappel(int numero) {
  const int T = numero == 1 ? 170 : 280;
  const int B = numero == 1 ? 239 : 349;
  // Window coordinates put the view 92 pixels from the left: here that point is
  // 92 pixels left of wherever the view lies in the window.
  const TPoint vue = Image1->ClientToScreen(TPoint{0, 0});
  const TPoint fenetre = ClientToScreen(TPoint{0, 0});
  const int ox = vue.x - fenetre.x - 92, oy = vue.y - fenetre.y;
  TWindowCanvas toile(this);
  TCanvas* c = toile.Canvas();
  const TGraphic* copie = image_copie_vue ? image_copie_vue->Picture()->Graphic() : nullptr;
  for (int n = 1; n <= 43; ++n) {
    win32::Sleep(pause_animation_ms);
    const int a = 5 + 2 * n;
    // ox + 92 is the view's own left edge. Redrawing the copy there wipes the previous frame
    // inside the view; without a copy the frames pile up.
    if (copie) c->Draw(ox + 92, oy, copie);
    c->Brush()->SetColor(clBlack);
    // The left edge moves right by 2 and the top rises by 4 per frame. With a 470 x 650 drawing
    // and memo 1, the frame goes from (7, 166, 88, 249) at n = 1 to (91, -2, 550, 669) at n = 43,
    // relative to ox and oy. The divisions by 40 are whole: 470 / 40 counts as 11.
    c->FrameRect(Rect(ox + a, oy + T - 4 * n, ox + (largeur_dessin / 40) * n + 77,
                      oy + ((hauteur_dessin - B) / 40) * n + B));
    toile.Flush();
  }
}

void TForm1::rappel_memo(int numero, bool animation) {
  if (memo_disponible == 0) return;
  // A reference to the member pointer, not a copy of the picture: 1 means image_memo1 and any
  // other number image_memo2.
  TImage*& memo = numero == 1 ? image_memo1 : image_memo2;
  if (mode_loupe == 1) SpeedButton140Click(this);
  valide_superpositions(this);
  recree(image_copie_vue);
  prend(image_copie_vue, Image1);
  recree(image_reference);
  prend(image_reference, Image1);
  image_modifiee = 1;
  vue_modifiee = 1;
  if (format_dessin == 5) {
    if (animation) animation_rappel(numero);
    // Image1 still holds the old picture here, because the animation paints on the window and the
    // memo is laid only further down.
    prend(image_reference, Image1);
  }
  // The offsets must be zero before rect_source_vue is computed from them: a window of 800 x 600
  // then reads (0, 0, 800, 600) of the memo.
  decalage_vue_x = decalage_vue_y = decalage_zoom_x = decalage_zoom_y = 0;
  ScrollBar1->SetPosition(0);
  ScrollBar2->SetPosition(0);
  code_outil = 0;
  Image1->SetCursor(crHandPoint);
  if (format_dessin == 5 || format_dessin == 3 || format_dessin == 4 || format_dessin == 1) {
    prend(Image1, memo);
    prend(image_copie_vue, Image1);
  }
  // Format 2 shows only the part of the memo that fits the window. The whole memo goes into
  // image_travail only when ScrollBar1 is visible, and image_copie_vue takes image_travail instead
  // of the view.
  if (format_dessin == 2 && mode_zoom == 0 && image_travail && memo) {
    rect_source_vue = Rect(decalage_vue_x, decalage_vue_y, decalage_vue_x + ClientWidth(),
                           decalage_vue_y + ClientHeight());
    if (ScrollBar1->Visible()) prend(image_travail, memo);
    Image1->Canvas()->CopyRect(Rect(0, 0, ClientWidth(), ClientHeight()), memo->Canvas(), rect_source_vue);
    recree(image_copie_vue);
    prend(image_copie_vue, image_travail);
  }
  memo_en_attente = 0;
  memo_disponible = 1;
  vue_modifiee = 1;
}

void TForm1::RappeldelImagemmorise1Click(TObject* Sender) { rappel_memo(1); }

void TForm1::RappeldelimageN21Click(TObject* Sender) { rappel_memo(2); }

void TForm1::RecalloftheimagememorizedN21Click(TObject* Sender) { rappel_memo(2); }

void TForm1::CopierlaMmo1danslepressepapier1Click(TObject* Sender) {
  // With nothing memorised the clipboard keeps its content.
  if (image_memo1) Clipboard()->Assign(image_memo1->Picture());
}

void TForm1::CopierlaMmo2danslepressepapier1Click(TObject* Sender) {
  if (image_memo2) Clipboard()->Assign(image_memo2->Picture());
}

}  // namespace ostrel
