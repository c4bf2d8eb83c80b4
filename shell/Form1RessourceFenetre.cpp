// The main window's layout, navigation, floating panel and timer bindings,
// made after every slice has built its controls, so that they cover them all.
#include "platform/vcl/Vcl.h"
#include "shell/TForm1.h"

namespace ostrel {

namespace {

// The form owns the timer, so the returned pointer is only for use and nothing here deletes it.
TTimer* minuterie(TForm1* f, const char* nom, unsigned intervalle, std::function<void(TObject*)> tic) {
  auto* t = new TTimer(f);
  t->SetName(nom);
  t->SetInterval(intervalle);
  t->OnTimer = std::move(tic);
  return t;
}

// A button another slice has not bound already.
void lie(TControl* c, TNotifyEvent e) {
  // A null control, as when a name is not found, is skipped silently. An OnClick already set wins,
  // so this must run after the slices have bound their own.
  if (c && !c->OnClick) c->OnClick = std::move(e);
}

}  // namespace

// The designed bounds are recorded first, while the controls still stand where the slices put
// them: a resize handled earlier would give the layout rules moved positions as their base.
void TForm1::cree_ressource_fenetre() {
  retient_dessin();
  SetMinClientSize(largeur_client_minimale, hauteur_client_minimale);
  OnResize = [this](TObject* s) { FormResize(s); };
  OnShow = [this](TObject* s) { FormShow(s); };
  PageControl2->OnChange = [this](TObject* s) { PageControl2Change(s); };

  // A drag spans press, move and release, so the three handlers are bound together or, without the
  // control, not at all.
  if (PageControl1) {
    PageControl1->OnMouseDown = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
      PageControl1MouseDown(s, b, sh, x, y);
    };
    PageControl1->OnMouseMove = [this](TObject* s, TShiftState sh, int x, int y) {
      PageControl1MouseMove(s, sh, x, y);
    };
    PageControl1->OnMouseUp = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
      PageControl1MouseUp(s, b, sh, x, y);
    };
  }
  if (TControl* apercu = controle("PageControl4")) {
    apercu->OnMouseDown = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
      PageControl4MouseDown(s, b, sh, x, y);
    };
    apercu->OnMouseMove = [this](TObject* s, TShiftState sh, int x, int y) {
      PageControl4MouseMove(s, sh, x, y);
    };
    apercu->OnMouseUp = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
      PageControl4MouseUp(s, b, sh, x, y);
    };
  }
  if (TControl* memos = controle("PageControl5")) {
    memos->OnMouseDown = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
      PageControl5MouseDown(s, b, sh, x, y);
    };
    memos->OnMouseMove = [this](TObject* s, TShiftState sh, int x, int y) {
      PageControl5MouseMove(s, sh, x, y);
    };
    memos->OnMouseUp = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
      PageControl5MouseUp(s, b, sh, x, y);
    };
  }
  // SpeedButton115 and SpeedButton190 come from the complements table without a command, so they
  // get their click here only if that pass has already run.
  lie(controle("SpeedButton115"), [this](TObject* s) { SpeedButton115Click(s); });
  lie(controle("SpeedButton122"), [this](TObject* s) { SpeedButton122Click(s); });
  lie(controle("SpeedButton123"), [this](TObject* s) { SpeedButton123Click(s); });
  lie(controle("SpeedButton9"), [this](TObject* s) { SpeedButton9Click(s); });
  lie(controle("SpeedButton190"), [this](TObject* s) { SpeedButton190Click(s); });

  // The FTP activity bar advances one of its 50 steps at each tick of Timer6.
  if (auto* activite = dynamic_cast<TProgressBar*>(controle("ProgressBar8"))) activite->SetStep(1);

  // The timers join the form's component list, which changes its count: the next lookup through
  // IndexControles rebuilds its names.
  Timer1 = minuterie(this, "Timer1", 800, [this](TObject* s) { Timer1Timer(s); });
  Timer2 = minuterie(this, "Timer2", 1000, [this](TObject* s) { Timer2Timer(s); });
  Timer3 = minuterie(this, "Timer3", 200, [this](TObject* s) { Timer3Timer(s); });
  Timer4 = minuterie(this, "Timer4", 1000, [this](TObject* s) { Timer4Timer(s); });
  // At 100 ms a tick, the 50 single steps of the FTP bar take 5 seconds.
  Timer6 = minuterie(this, "Timer6", 100, [this](TObject* s) { Timer6Timer(s); });

  // Asked once here; then the clipboard says when it changes.
  presse_papier_image = Clipboard()->HasFormat(CF_BITMAP);
  // The flag is set both ways: text copied over a picture turns it back to false.
  Clipboard()->OnChange = [this](TObject*) { presse_papier_image = Clipboard()->HasFormat(CF_BITMAP); };
}

}  // namespace ostrel
