// The owner-drawn lists: a 16 x 16 icon by the kind of row, then its text;
// and the file-type filter of the workstation panes.
#include <algorithm>
#include <string>

#include "platform/vcl/FileListBox.h"
#include "platform/vcl/ImageList.h"
#include "platform/vcl/Vcl.h"
#include "shell/TForm1.h"
#include "workbooks/IconeFichier.h"

namespace ostrel {

namespace {
// No image of the list has a negative index, so this value can say "no icon" without taking a real
// one.
constexpr int aucune_icone = -1;
}  // namespace

// Paints one row for all the DrawItem handlers below, which differ only in the icon they choose. A
// control that is no list box, or an index outside the rows, draws nothing, so the handlers pass
// their arguments on unchecked.
void TForm1::dessine_article(TWinControl* Control, int Index, TRect Rect, int icone) {
  auto* liste = dynamic_cast<TListBox*>(Control);
  if (!liste || Index < 0 || Index >= liste->Items()->Count()) return;
  TCanvas* canvas = liste->Canvas();
  // The list has set the brush and font of a selected or plain row already.
  canvas->FillRect(Rect);
  if (icone != aucune_icone) ImageList4->Draw(canvas, Rect.Left, Rect.Top, icone, true);
  const std::string texte = liste->Items()->Strings(Index);
  // Centres the text by its measured height: in a row 18 high, text 13 high starts at Top + 2,
  // since the odd half pixel is dropped by the integer division.
  const int y = Rect.Top + (Rect.Height() - canvas->TextHeight(texte)) / 2;
  // The offset is the same with or without an icon, 16 + 8 = 24 pixels, so that the texts of mixed
  // rows stay in one column. etend_defilement counts the same 8 pixels: change both together.
  canvas->TextOut(Rect.Left + ImageList4->Width() + 8, y, texte);
}

// Measures on a canvas of its own, given the list's font, so the result does not depend on what
// the list's own canvas last drew with.
void TForm1::etend_defilement(TListBox* liste) {
  if (!liste) return;
  TCanvas mesure;
  mesure.Font()->Assign(liste->Font());
  int large = 0;
  for (int i = 0; i < liste->Items()->Count(); ++i)
    large = std::max(large, mesure.TextWidth(liste->Items()->Strings(i)));
  // The text starts after the icon (dessine_article), and a margin after it.
  const int voulu = ImageList4->Width() + 8 + large + 8;
  // Only widens. With a scroll width of 560, a longest text of 300 pixels asks for 16 + 8 + 300 +
  // 8 = 332 and changes nothing, while one of 600 asks for 632 and is applied.
  if (voulu > liste->ScrollWidth()) liste->SetScrollWidth(voulu);
}

namespace {

// Every row: the icon's height and a pixel above and below.
int hauteur_article(const TImageList* icones) { return icones->Height() + 2; }

// Gives the row's text, or an empty string for another kind of control or a row out of range;
// dessine_article refuses the same cases, so an icon chosen from that empty text is not drawn.
std::string texte_de(TWinControl* c, int i) {
  auto* l = dynamic_cast<TListBox*>(c);
  return l && i >= 0 && i < l->Items()->Count() ? l->Items()->Strings(i) : std::string();
}

}  // namespace

// The measure handlers answer through the Height reference and share one formula, so an icon 16
// high gives rows of 18 in each of these lists.
void TForm1::ListBox1MeasureItem(TWinControl*, int, int& Height) { Height = hauteur_article(ImageList4); }
void TForm1::ListBox7MeasureItem(TWinControl*, int, int& Height) { Height = hauteur_article(ImageList4); }
void TForm1::ListBox2MeasureItem(TWinControl*, int, int& Height) { Height = hauteur_article(ImageList4); }
void TForm1::ListBox3MeasureItem(TWinControl*, int, int& Height) { Height = hauteur_article(ImageList4); }
void TForm1::ListBox5MeasureItem(TWinControl*, int, int& Height) { Height = hauteur_article(ImageList4); }
void TForm1::ListBox6MeasureItem(TWinControl*, int, int& Height) { Height = hauteur_article(ImageList4); }
void TForm1::CheckListBox1MeasureItem(TWinControl*, int, int& Height) {
  Height = hauteur_article(ImageList4);
}
void TForm1::CheckListBox2MeasureItem(TWinControl*, int, int& Height) {
  Height = hauteur_article(ImageList4);
}
void TForm1::ListBox12MeasureItem(TWinControl*, int, int& Height) { Height = hauteur_article(ImageList4); }

// SpeedButton69Click fills this list with video names alone, so one fixed icon does for each row.
void TForm1::ListBox1DrawItem(TWinControl* c, int i, TRect r, TOwnerDrawState) {
  dessine_article(c, i, r, icone_video);
}
// "Utilisateur", the year folder itself, has no folder icon of its own.
void TForm1::ListBox2DrawItem(TWinControl* c, int i, TRect r, TOwnerDrawState) {
  dessine_article(c, i, r, i == 0 ? aucune_icone : icone_classeur);
}
void TForm1::ListBox3DrawItem(TWinControl* c, int i, TRect r, TOwnerDrawState) {
  dessine_article(c, i, r, i == 0 ? aucune_icone : icone_classeur);
}
void TForm1::ListBox5DrawItem(TWinControl* c, int i, TRect r, TOwnerDrawState) {
  dessine_article(c, i, r, i == 0 ? aucune_icone : icone_classeur);
}
// These lists can mix kinds of file, so the icon is chosen again from the row's own name at each
// paint and nothing has to be stored beside the row.
void TForm1::ListBox7DrawItem(TWinControl* c, int i, TRect r, TOwnerDrawState) {
  dessine_article(c, i, r, icone_fichier(texte_de(c, i)));
}
void TForm1::ListBox6DrawItem(TWinControl* c, int i, TRect r, TOwnerDrawState) {
  dessine_article(c, i, r, icone_fichier(texte_de(c, i)));
}
void TForm1::CheckListBox1DrawItem(TWinControl* c, int i, TRect r, TOwnerDrawState) {
  dessine_article(c, i, r, icone_fichier(texte_de(c, i)));
}
void TForm1::CheckListBox2DrawItem(TWinControl* c, int i, TRect r, TOwnerDrawState) {
  dessine_article(c, i, r, icone_fichier(texte_de(c, i)));
}
void TForm1::ListBox12DrawItem(TWinControl* c, int i, TRect r, TOwnerDrawState) {
  dessine_article(c, i, r, icone_fichier(texte_de(c, i)));
}

void TForm1::ListBox13MeasureItem(TWinControl*, int, int&) {}
void TForm1::ListBox13DrawItem(TWinControl*, int, TRect, TOwnerDrawState) {}
void TForm1::ComboBox14Change(TObject*) {}

// Gives the three file lists the same mask, so a filter chosen from one pane also holds in the
// others. Several patterns go in one string, separated by semicolons.
void TForm1::applique_masque(const std::string& masque) {
  for (TFileListBox* f : {FileListBox2, FileListBox3, FileListBox4}) f->SetMask(masque);
}

void TForm1::Tous1Click(TObject*) { applique_masque("*.*"); }
void TForm1::Imagesbmp1Click(TObject*) { applique_masque("*.bmp"); }
void TForm1::Imagesjpg1Click(TObject*) { applique_masque("*.jpg"); }
void TForm1::Imagesbmpjpg1Click(TObject*) { applique_masque("*.bmp;*.jpg"); }
void TForm1::Vidomovavimpg1Click(TObject*) { applique_masque("*.mov;*.avi;*.mpg"); }
void TForm1::Officedocxlsppt1Click(TObject*) { applique_masque("*.doc;*.rtf;*.xls;*.ppt"); }
void TForm1::Adobepsdpddai1Click(TObject*) { applique_masque("*.psd;*.pdd;*.ai"); }
void TForm1::Internethtmhtmlaspphpjspjscss1Click(TObject*) {
  applique_masque("*.htm;*.html;*.asp;*.php;*.jsp;*.js;*.css");
}
void TForm1::Autrespdfziprarphpjspjscss1Click(TObject*) {
  applique_masque("*.pdf;*.zip;*.rar;*.php;*.jsp;*.js;*.css");
}

}  // namespace ostrel
