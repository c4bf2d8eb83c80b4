// The zone tools' colour presets, hatch presets and circle, and their wave, trail,
// gradient and shade choices: each chooses a tool and a cursor, nothing draws.
#include "editor/EtatEditeur.h"
#include "editor/EtatEditeur.h"
#include "editor/TextesZones.h"
#include "family/Messages.h"
#include "platform/vcl/Vcl.h"
#include "shell/TForm1.h"

namespace ostrel {

namespace {

// Cursor ids of the cursors loaded at start.
constexpr int curseur_8 = 17, curseur_9 = 18, curseur_20 = 49, curseur_22 = 51;
// Passed to choix_outil in place of a cursor id: the tool code changes while the displayed and the
// remembered cursor stay. Id 0 can therefore not be asked for through that method.
constexpr int curseur_inchange = 0;

}  // namespace

// ---- Colour presets: the pencil in a fixed colour.

void TForm1::couleur_preset(TColor couleur) {
  // The pending stamp, zone and text are settled as every tool's preamble does.
  regle_en_attente();
  Image1->SetCursor(curseur_crayon);
  // The colour goes through the dialog and the pen reads it back from there, so the dialog and the
  // pen agree on the current colour after a preset.
  ColorDialog1->SetColor(couleur);
  Image1->Canvas()->Pen()->SetColor(ColorDialog1->Color());
  // The code is written last: pending work is settled before 25 replaces the previous tool's code.
  code_outil = 25;
}

// The five greys, from black to white, keep red, green and blue equal: 0, 96, 208, 240, then 255.
void TForm1::Noir1Click(TObject*) { couleur_preset(RGB(0, 0, 0)); }
void TForm1::Grisfonc1Click(TObject*) { couleur_preset(RGB(96, 96, 96)); }
void TForm1::Grisclair1Click(TObject*) { couleur_preset(RGB(208, 208, 208)); }
void TForm1::Gristrsclair1Click(TObject*) { couleur_preset(RGB(240, 240, 240)); }
void TForm1::Blanc1Click(TObject*) { couleur_preset(RGB(255, 255, 255)); }
void TForm1::Bordeau1Click(TObject*) { couleur_preset(RGB(128, 0, 0)); }
// RGB takes red, green, blue from 0 to 255 and packs red in the low byte: (255, 31, 31) becomes
// 0x1F1FFF.
void TForm1::Rouge1Click(TObject*) { couleur_preset(RGB(255, 31, 31)); }
void TForm1::Rose1Click(TObject*) { couleur_preset(RGB(255, 111, 111)); }
// The three blues keep blue at 255 and raise red and green together, 0, then 95, then 191, so they
// grow paler without changing hue.
void TForm1::Bleumarine1Click(TObject*) { couleur_preset(RGB(0, 0, 255)); }
void TForm1::Bleumoyen1Click(TObject*) { couleur_preset(RGB(95, 95, 255)); }
void TForm1::Bleuclair1Click(TObject*) { couleur_preset(RGB(191, 191, 255)); }
void TForm1::Violet1Click(TObject*) { couleur_preset(RGB(128, 0, 128)); }
void TForm1::Violerclair1Click(TObject*) { couleur_preset(RGB(208, 0, 208)); }
void TForm1::Violettrsclair1Click(TObject*) { couleur_preset(RGB(255, 159, 255)); }
void TForm1::Jaunefonc1Click(TObject*) { couleur_preset(RGB(128, 128, 0)); }
void TForm1::Jauneclair1Click(TObject*) { couleur_preset(RGB(223, 223, 0)); }
void TForm1::Jaunetrsclair1Click(TObject*) { couleur_preset(RGB(255, 255, 143)); }

// ---- Hatch presets: the brush's pattern, kept for the brush tool.

void TForm1::hachure_preset(int style) {
  // code_outil is not written in this method: a hatch prepares the brush and its cursor, it does
  // not choose a tool.
  regle_en_attente();
  Image1->SetCursor(curseur_8);
  curseur_pinceau = curseur_8;
  // The cast checks nothing, so style must be a TBrushStyle value; the callers below pass the
  // enum's own constants. The same number is then kept in style_hachure, and the two must change
  // together.
  Image1->Canvas()->Brush()->SetStyle(static_cast<TBrushStyle>(style));
  style_hachure = style;
}

void TForm1::FDiagonal1Click(TObject*) { hachure_preset(bsFDiagonal); }
void TForm1::BsVertical1Click(TObject*) { hachure_preset(bsVertical); }
void TForm1::BsHorizontal1Click(TObject*) { hachure_preset(bsHorizontal); }
void TForm1::BsDiagCross1Click(TObject*) { hachure_preset(bsDiagCross); }
void TForm1::BsCross1Click(TObject*) { hachure_preset(bsCross); }

void TForm1::Cercle1Click(TObject* Sender) {
  enregistre_repetition(&TForm1::Cercle1Click);
  // Pending overlays are committed before the circle's cursor and code 28 take over.
  valide_superpositions(Sender);
  Image1->SetCursor(curseur_9);
  curseur_outil = curseur_9;
  code_outil = 28;
}

// ---- Waves, trails, gradient and shades.

void TForm1::choix_outil(std::uint8_t code, int curseur) {
  // Commits nothing itself: a caller whose tool needs a settled view does that first. For example
  // (46, curseur_inchange) writes 46 and stops, while (50, curseur_22) also puts cursor 51 on the
  // view and in curseur_outil.
  code_outil = code;
  if (curseur == curseur_inchange) return;
  Image1->SetCursor(curseur);
  curseur_outil = curseur;
}

void TForm1::SpeedButton14Click(TObject* Sender) {
  // The magnifier is ended before the tool is chosen; the test keeps its button's handler from
  // running when it is not on.
  if (mode_loupe == 1) SpeedButton140Click(Sender);
  choix_outil(1, curseur_22);
  // The depth is read at each choice because the display mode can change while the program runs.
  // The tool is already chosen by then, so the message informs and does not refuse. A 16-bit
  // screen is warned here but passes the shade tools' test.
  profondeur_couleurs = Screen->ColorDepth();
  if (profondeur_couleurs < 24)
    message_langue(texte_degrades_inaccessibles, titre_message_espaces_partout, MB_OK | MB_ICONINFORMATION);
}

// The half waves keep the view for undo.
void TForm1::demi_ondulation(std::uint8_t code) {
  // Committed before the copy is taken, so that image_reception holds the overlays too. The
  // callers drop their Sender, hence the form itself as sender.
  valide_superpositions(this);
  reinit_canevas_reception();
  prend(image_reception, Image1);
  choix_outil(code, curseur_20);
}

// The three half waves differ by their code alone, 12, 13 and 14.
void TForm1::Ondulationarrondieparlebas2Click(TObject*) { demi_ondulation(12); }
void TForm1::Demieondulationparladroite2Click(TObject*) { demi_ondulation(13); }
void TForm1::Demieondulationparlagauche2Click(TObject*) { demi_ondulation(14); }

void TForm1::Effetdetraine2Click(TObject* Sender) {
  // The trail tools commit overlays like the half waves but take no copy of the view here.
  valide_superpositions(Sender);
  choix_outil(15, curseur_20);
}

void TForm1::Gommagedelatraine2Click(TObject* Sender) {
  valide_superpositions(Sender);
  choix_outil(16, curseur_20);
}

void TForm1::Eclairssirunezone1Click(TObject* Sender) {
  valide_superpositions(Sender);
  choix_outil(18, curseur_20);
  profondeur_couleurs = Screen->ColorDepth();
  if (profondeur_couleurs < 16)
    message_langue(texte_eclaircissements_inutilisables, titre_message_velmora_it, MB_OK | MB_ICONINFORMATION);
}

void TForm1::Assombrirunezone1Click(TObject* Sender) {
  valide_superpositions(Sender);
  choix_outil(19, curseur_20);
  profondeur_couleurs = Screen->ColorDepth();
  if (profondeur_couleurs < 16)
    message_langue(texte_assombrissements_inutilisables, titre_message_velmora_it, MB_OK | MB_ICONINFORMATION);
}

// From here on the choices neither commit nor copy anything. Two items may share a code and differ
// by the cursor: 51 and 54 each come once with the cursor unchanged and once with curseur_22.
void TForm1::Sinusoide1Click(TObject*) { choix_outil(46, curseur_inchange); }
void TForm1::Ondulaireparlebas1Click(TObject*) { choix_outil(50, curseur_22); }
void TForm1::Ondulationparladroite1Click(TObject*) { choix_outil(51, curseur_inchange); }
void TForm1::OndulationparlaDoite1Click(TObject*) { choix_outil(51, curseur_22); }
void TForm1::Ondulationparlagauche1Click(TObject*) { choix_outil(52, curseur_22); }
void TForm1::Ondulaireparlehaut1Click(TObject*) { choix_outil(53, curseur_22); }
void TForm1::Triangulaire1Click(TObject*) { choix_outil(54, curseur_inchange); }
void TForm1::TrianglehorizontalparleHaut1Click(TObject*) { choix_outil(54, curseur_22); }

void TForm1::Profondeurdesondulations1Click(TObject*) {}
void TForm1::SinusoideVerticale1Click(TObject*) {}
void TForm1::RadioButton13Click(TObject*) {}
void TForm1::RadioButton16Click(TObject*) {}
void TForm1::RadioButton17Click(TObject*) {}
void TForm1::TrackBar6Change(TObject*) {}
void TForm1::TrackBar7Change(TObject*) {}
void TForm1::TrackBar8Change(TObject*) {}
void TForm1::TrackBar9Change(TObject*) {}
// One flag serves the four bars: a key released on any of them clears it, and TrackBar9 alone
// raises it, on key down.
void TForm1::TrackBar6KeyUp(TObject*, WORD&, TShiftState) { piste_touche = 0; }
void TForm1::TrackBar7KeyUp(TObject*, WORD&, TShiftState) { piste_touche = 0; }
void TForm1::TrackBar8KeyUp(TObject*, WORD&, TShiftState) { piste_touche = 0; }
void TForm1::TrackBar9KeyDown(TObject*, WORD&, TShiftState) { piste_touche = 1; }
void TForm1::TrackBar9KeyUp(TObject*, WORD&, TShiftState) { piste_touche = 0; }
void TForm1::TrackBar9Enter(TObject*) { piste_focus = 1; }
void TForm1::TrackBar9Exit(TObject*) { piste_focus = 0; }

}  // namespace ostrel
