// The colour tools: the screen's colour-depth checks, the fill and yellow brush
// selections, the swatches and the background picture. The checks only inform.
#include "editor/EtatEditeur.h"
#include "editor/OutilsEditeur.h"
#include "editor/TextesEditeur.h"
#include "family/Messages.h"
#include "platform/vcl/Vcl.h"
#include "platform/win32/Files.h"
#include "shell/Globales.h"
#include "shell/TForm1.h"

namespace ostrel {

namespace {

// A TColor keeps red in the low byte and blue in the high one: 202 * 65536 + 255 * 256 + 255 =
// 13303807.
constexpr TColor jaune_clair = 13303807;  // red 255, green 255, blue 202

// The codes are those the handlers below pass to verifie_profondeur. 0, like any value outside 1
// to 3, takes the default text.
const Texte3& texte_profondeur(int message) {
  switch (message) {
    case 1: return texte_profondeur_gommage;
    case 2: return texte_profondeur_modificateur;
    case 3: return texte_profondeur_remplissage;
    default: return texte_profondeur_nuances;
  }
}

}  // namespace

// False (after its message) when the screen shows fewer than `minimum` bits per pixel.
bool TForm1::verifie_profondeur(int minimum, int message) {
  // The depth is read again at each call and kept in profondeur_couleurs, so a display mode
  // changed while the program runs is seen. On a 16-bit screen a minimum of 16 passes and a
  // minimum of 24 brings the message.
  profondeur_couleurs = Screen->ColorDepth();
  if (profondeur_couleurs >= minimum) return true;
  message_langue(texte_profondeur(message), titre_message_espaces_partout, MB_OK | MB_ICONINFORMATION);
  return false;
}

// The command registers itself for the repeat button before anything else. The result of the depth
// check is ignored, so a shallow screen brings a message but does not undo the steps already
// taken.
void TForm1::Accslafentreflottante1Click(TObject* Sender) {
  enregistre_repetition(&TForm1::Accslafentreflottante1Click);
  if (mode_loupe == 1) SpeedButton140Click(Sender);
  preambule_outil(0x1F);
  verifie_profondeur(24, 0);
}

void TForm1::Gommagedunecouleur1Click(TObject* Sender) {
  if (mode_loupe == 1) SpeedButton140Click(Sender);
  preambule_outil(0x1F);
  // The sample picture is replaced by a new 3 x 3 one, so a sample taken earlier is lost and
  // pointers to the old picture must not be kept.
  recree(image_echantillon, 3, 3);
  verifie_profondeur(24, 1);
}

void TForm1::Gummingofacolor1Click(TObject* Sender) {
  enregistre_repetition(&TForm1::Gummingofacolor1Click);
  if (mode_loupe == 1) SpeedButton140Click(Sender);
  preambule_outil(0x1F);
  recree(image_echantillon, 3, 3);
  verifie_profondeur(24, 2);
}

void TForm1::Accsauremplissageslectionn1Click(TObject*) {
  // The tool and its cursor are set before the check: on an 8-bit screen the user reads the
  // message and the fill tool is still selected.
  code_outil = outil::remplissage;
  Image1->SetCursor(outil::curseur::pointe);
  verifie_profondeur(16, 3);
}

// Sets the view's brush to solid pale yellow and gives the dialog the same colour, so both agree.
// The pen and couleur_choisie are left alone: a later call of applique_couleur_choisie puts the
// earlier chosen colour back on the brush.
void TForm1::SpeedButton362Click(TObject*) {
  TBrush* pinceau = Image1->Canvas()->Brush();
  pinceau->SetStyle(bsSolid);
  pinceau->SetColor(jaune_clair);
  style_hachure = 0;
  code_outil = outil::pinceau;
  Image1->SetCursor(outil::curseur::pinceau);
  ColorDialog1->SetColor(jaune_clair);
  if (!projet_courant.empty()) message_langue(texte_pinceau_jaune, titre_message, MB_OK | MB_ICONINFORMATION);
}

// Brush, pen and dialog must change together, or outlines, fills and the colour the dialog
// proposes would differ. couleur_choisie has to be set beforehand; fin_construction_editeur gives
// it its first value from the dialog.
void TForm1::applique_couleur_choisie() {
  Image1->Canvas()->Brush()->SetColor(couleur_choisie);
  Image1->Canvas()->Pen()->SetColor(couleur_choisie);
  ColorDialog1->SetColor(couleur_choisie);
}

// One body serves all nine swatches. It does not look at which swatch was pressed or where: the
// colour applied is whatever couleur_choisie holds at that moment. The current directory also goes
// back to the installation folder.
#define OSTREL_NUANCIER(nom)                                                  \
  void TForm1::nom(TObject*, TMouseButton, TShiftState, int, int) {           \
    win32::SetCurrentDir(dossier_installation);                               \
    applique_couleur_choisie();                                               \
  }
OSTREL_NUANCIER(Image1200MouseDown)
OSTREL_NUANCIER(Image1160MouseDown)
OSTREL_NUANCIER(Image1140MouseDown)
OSTREL_NUANCIER(Image1130MouseDown)
OSTREL_NUANCIER(Image1120MouseDown)
OSTREL_NUANCIER(Image1150MouseDown)
OSTREL_NUANCIER(Image1170MouseDown)
OSTREL_NUANCIER(Image1180MouseDown)
OSTREL_NUANCIER(Image1190MouseDown)
#undef OSTREL_NUANCIER

void TForm1::Image1120MouseMove(TObject*, TShiftState, int, int) {}
void TForm1::Image1130MouseMove(TObject*, TShiftState, int, int) {}
void TForm1::Image1140MouseMove(TObject*, TShiftState, int, int) {}
void TForm1::Image1150MouseMove(TObject*, TShiftState, int, int) {}
void TForm1::Image1160MouseMove(TObject*, TShiftState, int, int) {}
void TForm1::Image1170MouseMove(TObject*, TShiftState, int, int) {}
void TForm1::Image1180MouseMove(TObject*, TShiftState, int, int) {}
void TForm1::Image1190MouseMove(TObject*, TShiftState, int, int) {}
void TForm1::Image1200MouseMove(TObject*, TShiftState, int, int) {}
void TForm1::Panel13MouseMove(TObject*, TShiftState, int, int) {}

void TForm1::SpeedButton710Click(TObject*) {
  // The view is copied to image_reference before the question, so the copy holds the drawing as it
  // was even if the page is then cleared.
  recree(image_reference);
  prend(image_reference, Image1);
  recree(image_texte);
  const int reponse = message_langue(texte_effacer_avant_fond, titre_message, MB_YESNO | MB_ICONQUESTION);
  if (reponse != IDNO) {
    // peint_blanc changes the brush's colour but not its style, so a hatched brush would leave
    // gaps in the white. The solid style stays on the view's brush afterwards.
    Image1->Canvas()->Brush()->SetStyle(bsSolid);
    peint_blanc(Image1, Rect(0, 0, 470, 650));
  }
  win32::SetCurrentDir(dossier_installation + "/Fond");
  image_texte->SetTransparent(true);
  Image1->Canvas()->Draw(0, 0, image_texte->Picture()->Graphic());
}

}  // namespace ostrel
