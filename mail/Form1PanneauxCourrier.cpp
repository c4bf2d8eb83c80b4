// The mail tab's floating panels reached from the Import / Export menu: the
// recipient import, the recipient backup and the sent-mail archive; their
// dragging, and the archive buttons' states.
#include <algorithm>

#include "family/Ressource.h"
#include "platform/vcl/FileListBox.h"
#include "platform/vcl/MenuItem.h"
#include "platform/vcl/Vcl.h"
#include "shell/TForm1.h"

namespace ostrel {

namespace {

// Places and shows the mail tab's floating panels, makes them draggable and keeps the archive
// buttons in step with their lists. The menu handlers first run Accsloutildexpdition1Click, then
// either position a panel through montre or call the history buttons' own handlers. Dragging is
// shared: the handlers of the three panels forward to those of Panel10. branche_panneaux_courrier
// ties it all together by control name and starts Timer7, so it has to run after the controls
// exist; a name it cannot find is skipped silently.
void montre(TControl* panneau, int gauche, int haut, int largeur, int hauteur) {
  if (!panneau) return;
  // A top the formula puts above the page would hide the panel's buttons.
  panneau->SetBounds(gauche, std::max(haut, 0), largeur, hauteur);
  panneau->SetVisible(true);
  panneau->BringToFront();
}

}  // namespace

void TForm1::ImporteruncarnetdadresseCSVXLSTXT1Click(TObject* Sender) {
  Accsloutildexpdition1Click(Sender);
  // The top depends on the height of ScrollBox5: a height of 600 gives 21, while 500 gives -79,
  // which montre raises to 0.
  montre(trouve_si<TPanel>(this, "Panel21"), CheckListBox2->Left() + 50, ScrollBox5->Height() - 579, 278, 355);
}

void TForm1::ExporterVotrelistedesdestinatairesCSVXLS1Click(TObject* Sender) {
  Accsloutildexpdition1Click(Sender);
  // Lines the panel's bottom up with the bottom of the file list: with the list at top 40 and
  // height 275, the top is 40 + 275 - 254 = 61.
  montre(trouve_si<TPanel>(this, "Panel22"), CheckListBox2->Left(),
         CheckListBox2->Top() + CheckListBox2->Height() - 254, 315, 254);
}

void TForm1::ArchiverouDsarchiverlesMailsexpdis1Click(TObject* Sender) {
  Accsloutildexpdition1Click(Sender);
  // SpeedButton133 sits inside Panel19, which is created hidden, so its handler runs after that of
  // SpeedButton2101, the button beside the history list.
  SpeedButton2101Click(Sender);
  SpeedButton133Click(Sender);
}

void TForm1::SpeedButton1500Click(TObject*) {
  if (auto* p = trouve_si<TPanel>(this, "Panel19")) p->SetVisible(false);
}

void TForm1::Timer7Timer(TObject*) {
  auto* liste = trouve_si<TListBox>(this, "ListBox11");
  auto* fichiers = trouve_si<TFileListBox>(this, "FileListBox5");
  // A list box reports -1 when nothing is selected, so index 0, the first file, counts as a
  // choice. A missing list counts as no choice.
  const bool choisi = fichiers && fichiers->ItemIndex() >= 0;
  if (auto* b = trouve_si<TControl>(this, "SpeedButton1346")) b->SetEnabled(liste && liste->Items()->Count() > 0);
  for (const char* nom : {"SpeedButton1345", "SpeedButton134"})
    if (auto* b = trouve_si<TControl>(this, nom)) b->SetEnabled(choisi);
}

// Sender and coordinates pass through unchanged, so the Panel10 handlers must work from the panel
// they receive; a change there affects the dragging of these three panels too.
void TForm1::Panel19MouseDown(TObject* s, TMouseButton b, TShiftState sh, int x, int y) { Panel10MouseDown(s, b, sh, x, y); }
void TForm1::Panel19MouseMove(TObject* s, TShiftState sh, int x, int y) { Panel10MouseMove(s, sh, x, y); }
void TForm1::Panel19MouseUp(TObject* s, TMouseButton b, TShiftState sh, int x, int y) { Panel10MouseUp(s, b, sh, x, y); }
void TForm1::Panel21MouseDown(TObject* s, TMouseButton b, TShiftState sh, int x, int y) { Panel10MouseDown(s, b, sh, x, y); }
void TForm1::Panel21MouseMove(TObject* s, TShiftState sh, int x, int y) { Panel10MouseMove(s, sh, x, y); }
void TForm1::Panel21MouseUp(TObject* s, TMouseButton b, TShiftState sh, int x, int y) { Panel10MouseUp(s, b, sh, x, y); }
void TForm1::Panel22MouseDown(TObject* s, TMouseButton b, TShiftState sh, int x, int y) { Panel10MouseDown(s, b, sh, x, y); }
void TForm1::Panel22MouseMove(TObject* s, TShiftState sh, int x, int y) { Panel10MouseMove(s, sh, x, y); }
void TForm1::Panel22MouseUp(TObject* s, TMouseButton b, TShiftState sh, int x, int y) { Panel10MouseUp(s, b, sh, x, y); }

void TForm1::branche_panneaux_courrier() {
  auto menu = [this](const char* nom, void (TForm1::*gestion)(TObject*)) {
    // The member pointer is captured by value because the click comes long after this function has
    // returned.
    if (auto* m = trouve_si<TMenuItem>(this, nom)) m->OnClick = [this, gestion](TObject* s) { (this->*gestion)(s); };
  };
  menu("ImporteruncarnetdadresseCSVXLSTXT1", &TForm1::ImporteruncarnetdadresseCSVXLSTXT1Click);
  menu("ExporterVotrelistedesdestinatairesCSVXLS1", &TForm1::ExporterVotrelistedesdestinatairesCSVXLS1Click);
  menu("ArchiverouDsarchiverlesMailsexpdis1", &TForm1::ArchiverouDsarchiverlesMailsexpdis1Click);
  if (auto* b = trouve_si<TSpeedButton>(this, "SpeedButton1500"))
    b->OnClick = [this](TObject* s) { SpeedButton1500Click(s); };
  using Bas = void (TForm1::*)(TObject*, TMouseButton, TShiftState, int, int);
  using Deplace = void (TForm1::*)(TObject*, TShiftState, int, int);
  struct Glisse {
    const char* nom;
    Bas bas;
    Deplace deplace;
    Bas haut;
  };
  const Glisse panneaux[] = {
      {"Panel19", &TForm1::Panel19MouseDown, &TForm1::Panel19MouseMove, &TForm1::Panel19MouseUp},
      {"Panel21", &TForm1::Panel21MouseDown, &TForm1::Panel21MouseMove, &TForm1::Panel21MouseUp},
      {"Panel22", &TForm1::Panel22MouseDown, &TForm1::Panel22MouseMove, &TForm1::Panel22MouseUp},
  };
  for (const Glisse& g : panneaux) {
    auto* p = trouve_si<TPanel>(this, g.nom);
    if (!p) continue;
    // Capturing g by value copies the table row into each handler; panneaux is a local array and
    // is gone when the mouse events arrive.
    p->OnMouseDown = [this, g](TObject* s, TMouseButton b, TShiftState sh, int x, int y) { (this->*g.bas)(s, b, sh, x, y); };
    p->OnMouseMove = [this, g](TObject* s, TShiftState sh, int x, int y) { (this->*g.deplace)(s, sh, x, y); };
    p->OnMouseUp = [this, g](TObject* s, TMouseButton b, TShiftState sh, int x, int y) { (this->*g.haut)(s, b, sh, x, y); };
  }
  // The buttons follow the lists; a Windows timer of 1 ms ticks at about 15 ms.
  Timer7 = new TTimer(this);
  Timer7->SetName("Timer7");
  Timer7->SetInterval(15);
  Timer7->OnTimer = [this](TObject* s) { Timer7Timer(s); };
}

}  // namespace ostrel
