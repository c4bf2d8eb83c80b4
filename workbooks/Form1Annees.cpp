// The workbook years: the year history panel and the workbook-year browser.
#include "platform/win32/Files.h"
#include "shell/Globales.h"
#include "family/Ressource.h"
#include "shell/TForm1.h"
#include "workbooks/TForm6.h"
#include "workbooks/TafficheForm.h"

namespace ostrel {

// The window is created and deleted here. While it is shown, the global afficheForm points to it,
// so code that goes through the global reaches the window on screen; the earlier pointer is put
// back afterwards, as the global would otherwise point to a deleted window. The program folder is
// made current before and after, whatever the window did to it.
void TForm1::SpeedButton74Click(TObject*) {
  win32::SetCurrentDir(dossier_installation);
  auto* fenetre = new TafficheForm(Application);
  TafficheForm* au_demarrage = afficheForm;
  afficheForm = fenetre;
  fenetre->ShowModal();
  delete fenetre;
  afficheForm = au_demarrage;
  win32::SetCurrentDir(dossier_installation);
}

void TForm1::SpeedButton117Click(TObject*) {
  Panel20->SetBounds(232, 80, 257, 113);
  Panel20->SetVisible(true);
  Panel20->BringToFront();
}

void TForm1::SpeedButton1110Click(TObject*) { Panel20->SetVisible(false); }

// After the last slice of the form resource: the collections page's buttons
// and panels that the complements build.
void TForm1::lie_imports() {
  // The fields are bound before any handler is attached, because the lines below use these
  // pointers directly.
  Panel20 = trouve<TPanel>(this, "Panel20");
  SpeedButton4 = trouve<TSpeedButton>(this, "SpeedButton4");
  SpeedButton74 = trouve<TSpeedButton>(this, "SpeedButton74");
  SpeedButton117 = trouve<TSpeedButton>(this, "SpeedButton117");
  SpeedButton1101 = trouve<TSpeedButton>(this, "SpeedButton1101");
  SpeedButton1010 = trouve<TSpeedButton>(this, "SpeedButton1010");
  // Two buttons and two menu items all lead to the same handler, so a change to it affects all
  // four.
  for (TSpeedButton* b : {SpeedButton4, SpeedButton74})
    b->OnClick = [this](TObject* s) { SpeedButton74Click(s); };
  for (const char* nom : {"Afficherlescollectionsexistantes1", "Suppressiondunecollection1"})
    trouve<TMenuItem>(this, nom)->OnClick = [this](TObject* s) { SpeedButton74Click(s); };
  trouve<TMenuItem>(this, "importerunecollectionversionantrieure1")->OnClick = [this](TObject* s) {
    importerunecollectionversionantrieure1Click(s);
  };
  SpeedButton117->OnClick = [this](TObject* s) { SpeedButton117Click(s); };
  // The button named SpeedButton115 closes the panel through the handler named
  // SpeedButton1110Click; the names do not match.
  trouve<TSpeedButton>(this, "SpeedButton115")->OnClick = [this](TObject* s) { SpeedButton1110Click(s); };
  SpeedButton1101->OnClick = [this](TObject* s) { SpeedButton1101Click(s); };
  SpeedButton1010->OnClick = [this](TObject* s) { SpeedButton1010Click(s); };
  // Panel18 is not looked up here, so it must already be bound when this method runs.
  Panel18->OnMouseDown = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
    Panel18MouseDown(s, b, sh, x, y);
  };
  Panel18->OnMouseMove = [this](TObject* s, TShiftState sh, int x, int y) { Panel18MouseMove(s, sh, x, y); };
  Panel18->OnMouseUp = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
    Panel18MouseUp(s, b, sh, x, y);
  };
}

}  // namespace ostrel
