// The floating panels of the main window: hidden controls shown over the
// working area, dragged by their frame or tab strip and closed by a click on it.
// One drag state for all of them, since only one drag can be under way.
#include <algorithm>

#include "platform/vcl/Vcl.h"
#include "shell/TForm1.h"

namespace ostrel {

void TForm1::saisie_panneau(int X, int Y) {
  glisse_panneaux.saisie_x = X;
  glisse_panneaux.saisie_y = Y;
  glisse_panneaux.panneau_deplace = 0;
}

bool TForm1::deplace_panneau(TControl* panneau, TShiftState Shift, int X, int Y, bool sauf_zero) {
  if (!panneau || !(Shift & ssLeft)) return false;
  EtatGlisse& g = glisse_panneaux;
  g.decalage_x = X - g.saisie_x;
  g.decalage_y = Y - g.saisie_y;
  g.panneau_deplace = 1;
  // X and Y are taken in the panel, which moves with the mouse: the grab point
  // stays under the cursor. Nothing keeps the panel inside its parent.
  int gauche = panneau->Left() + g.decalage_x;
  int haut = panneau->Top() + g.decalage_y;
  if (sauf_zero && gauche == 0) gauche = panneau->Left();
  if (sauf_zero && haut == 0) haut = panneau->Top();
  panneau->SetBounds(gauche, haut, panneau->Width(), panneau->Height());
  return true;
}

bool TForm1::panneau_clique() const { return glisse_panneaux.panneau_deplace == 0; }

void TForm1::pose_panneau(TControl* panneau) {
  // Dropped: the rest of the panel may lie outside its parent, but not the
  // tab where the user grabs it, or it could never be brought back.
  if (!panneau || panneau_clique() || !panneau->Parent()) return;
  const TWinControl* parent = panneau->Parent();
  const int prise_l = std::min(largeur_prise, panneau->Width());
  const int prise_h = std::min(hauteur_prise, panneau->Height());
  const int gauche = std::clamp(panneau->Left(), 0, std::max(0, parent->ClientWidth() - prise_l));
  const int haut = std::clamp(panneau->Top(), 0, std::max(0, parent->ClientHeight() - prise_h));
  if (gauche != panneau->Left() || haut != panneau->Top())
    panneau->SetBounds(gauche, haut, panneau->Width(), panneau->Height());
}

void TForm1::PageControl1MouseDown(TObject*, TMouseButton, TShiftState, int X, int Y) {
  saisie_panneau(X, Y);
}
void TForm1::PageControl4MouseDown(TObject*, TMouseButton, TShiftState, int X, int Y) {
  saisie_panneau(X, Y);
}
void TForm1::PageControl5MouseDown(TObject*, TMouseButton, TShiftState, int X, int Y) {
  saisie_panneau(X, Y);
}

void TForm1::PageControl1MouseMove(TObject*, TShiftState Shift, int X, int Y) {
  deplace_panneau(PageControl1, Shift, X, Y, true);
}
void TForm1::PageControl4MouseMove(TObject*, TShiftState Shift, int X, int Y) {
  deplace_panneau(controle("PageControl4"), Shift, X, Y);
}
void TForm1::PageControl5MouseMove(TObject*, TShiftState Shift, int X, int Y) {
  deplace_panneau(controle("PageControl5"), Shift, X, Y);
}

void TForm1::PageControl1MouseUp(TObject*, TMouseButton, TShiftState, int, int) {
  pose_panneau(PageControl1);
  // A click hides the rename panel and leaves the recall window open.
  if (panneau_clique())
    if (TControl* renommage = controle("Panel5")) renommage->SetVisible(false);
}

void TForm1::PageControl4MouseUp(TObject*, TMouseButton, TShiftState, int, int) {
  pose_panneau(controle("PageControl4"));
  if (panneau_clique())
    if (TControl* apercu = controle("PageControl4")) apercu->SetVisible(false);
}

void TForm1::PageControl5MouseUp(TObject*, TMouseButton, TShiftState, int, int) {
  pose_panneau(controle("PageControl5"));
  if (outil_actif == 0) outil_actif = 25;  // the pen
  if (!panneau_clique()) return;
  outil_actif = 0;
  // The zone selection under way ends with the panel.
  mode_zone = 0;
  etape_zone = 0;
  Repaint();
  if (TControl* memos = controle("PageControl5")) memos->SetVisible(false);
}

void TForm1::SpeedButton115Click(TObject*) {
  if (TControl* p = controle("Panel20")) p->SetVisible(false);
}
void TForm1::SpeedButton122Click(TObject*) {
  if (TControl* p = controle("Panel22")) p->SetVisible(false);
}
void TForm1::SpeedButton123Click(TObject* Sender) { SpeedButton122Click(Sender); }
void TForm1::SpeedButton9Click(TObject*) {
  if (TControl* attente = controle("Label60")) attente->SetVisible(false);
  if (TControl* p = controle("Panel4")) p->SetVisible(false);
}

}  // namespace ostrel
