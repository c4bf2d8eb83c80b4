// The main window's handlers of the NMFast SMTP component's events. No build
// of ours carries that component on its form; an edition that does binds them.
#include <string>

#include "family/Langues.h"
#include "family/Ressource.h"
#include "platform/vcl/Vcl.h"
#include "platform/win32/Clock.h"
#include "shell/Globales.h"
#include "shell/TForm1.h"
#include "mail/TextesCourrier.h"

namespace ostrel {

using namespace textes_courrier;

namespace {


void legende(TForm1* f, const char* nom, const std::string& texte) {
  if (auto* l = trouve_si<TLabel>(f, nom)) l->SetCaption(texte);
}

// The progress of a sending that stopped: the timer off, the bar disabled at 0.
void arrete_progression(TForm1* f) {
  if (auto* t = trouve_si<TTimer>(f, "Timer5")) t->SetEnabled(false);
  if (auto* b = trouve_si<TProgressBar>(f, "ProgressBar3")) {
    b->SetEnabled(false);
    b->SetPosition(0);
  }
}

}  // namespace

void TForm1::NMSMTP1Connect(TObject*) { legende(this, "Label12", choisit(textes_courrier::connecte, langue_interface)); }

void TForm1::NMSMTP1Failure(TObject*) {
  arrete_progression(this);
  legende(this, "Label12", choisit(echec, langue_interface));
}

void TForm1::NMSMTP1RecipientNotFound(TObject*, const std::string& Address) {
  arrete_progression(this);
  // No blank between the word and the address.
  legende(this, "Label12",
          std::string(choisit(textes_courrier::destinataire_avant, langue_interface)) + Address + choisit(textes_courrier::destinataire_apres, langue_interface));
}

void TForm1::NMSMTP1SendStart(TObject*) {
  if (auto* t = trouve_si<TTimer>(this, "Timer5")) {
    t->SetInterval(1000);
    t->SetEnabled(true);
  }
  if (auto* b = trouve_si<TProgressBar>(this, "ProgressBar3")) {
    b->SetEnabled(true);
    b->SetPosition(0);
  }
  legende(this, "Label55", choisit(textes_courrier::envoi_en_cours, langue_interface));
}

void TForm1::NMSMTP1Success(TObject*) {
  auto* barre = trouve_si<TProgressBar>(this, "ProgressBar3");
  if (barre) barre->SetPosition(barre->Max());
  win32::Sleep(1000);
  if (auto* t = trouve_si<TTimer>(this, "Timer5")) t->SetEnabled(false);
  if (barre) barre->SetVisible(false);
  legende(this, "Label55", choisit(textes_courrier::envoi_reussi, langue_interface));
  if (barre) barre->SetPosition(0);
  // The first free slot, as every sender records; the count word names it.
  std::string objet;
  if (auto* e = trouve_si<TEdit>(this, "Edit10")) objet = e->Text();
  if (const int s = enregistre_envoi(" [Expédié le ", objet)) liste_historique.nombre_envois = s;
}

void TForm1::NMSMTP1AttachmentNotFound(TObject*, const std::string&) {}
void TForm1::NMSMTP1AuthenticationFailed(TObject*, bool&) {}
void TForm1::NMSMTP1HeaderIncomplete(TObject*, bool&, int) {}
void TForm1::NMSMTP1EncodeStart(TObject*, const std::string&) {}
void TForm1::NMSMTP1EncodeEnd(TObject*, const std::string&) {}

}  // namespace ostrel
