/*
 * Shows a modal summary of an archive about to be made and returns the user's yes or no. The
 * constructor copies infos_archive into the labels, so that record must be filled before the box
 * is created. The answer travels through the global accord_archive: demande_accord_archive sets it
 * to 1, the buttons or the close handler settle it, and it is read once the modal loop ends.
 */
#include "archive/TForm5.h"

#include <memory>

#include "archive/EtatArchives.h"
#include "archive/TextesArchives.h"
#include "family/Ressource.h"

namespace ostrel {

namespace ta = textes_archives;

TForm5* Form5 = nullptr;

// Whole division by 1000, with the rest dropped: 10000 gives "10000 KB", 10999 gives "10 MB".
std::string texte_volume_ko(int volume_ko) {
  return volume_ko > 10000 ? std::to_string(volume_ko / 1000) + " MB" : std::to_string(volume_ko) + " KB";
}

// Minutes are rounded down: 90 gives "90 (S)", 91 gives "1 (Minute)" and 150 gives "2 (Minute)".
std::string texte_secondes(int secondes) {
  return secondes > 90 ? std::to_string(secondes / 60) + " (Minute)" : std::to_string(secondes) + " (S)";
}

namespace {

// Automatic sizing is off so that the label keeps the width given here, which the right alignment
// of Label11 needs.
TLabel* ligne(TForm5* f, const char* nom, int l, int t, int w) {
  auto* c = cree<TLabel>(f, f, nom, l, t, w, 16);
  c->SetAutoSize(false);
  return c;
}

}  // namespace

TForm5::TForm5(TComponent* Owner) : TForm(Owner) {
  {
    TFormResourceGuard building(this);
    SetName("Form5");
    SetCaption("");
    SetClientSize(348, 296);
    SetPosition(poScreenCenter);
    SetBorderIcons(0);
    Label1 = ligne(this, "Label1", 16, 12, 316);
    Label2 = ligne(this, "Label2", 16, 44, 90);
    Label11 = ligne(this, "Label11", 110, 44, 222);
    Label3 = ligne(this, "Label3", 16, 76, 170);
    Label7 = ligne(this, "Label7", 190, 76, 142);
    Label6 = ligne(this, "Label6", 16, 108, 250);
    Label8 = ligne(this, "Label8", 270, 108, 62);
    Label4 = ligne(this, "Label4", 16, 140, 200);
    Label9 = ligne(this, "Label9", 220, 140, 112);
    Label5 = ligne(this, "Label5", 16, 172, 200);
    Label10 = ligne(this, "Label10", 220, 172, 112);
    SpeedButton1 = cree<TSpeedButton>(this, this, "SpeedButton1", 40, 236, 120, 32);
    SpeedButton2 = cree<TSpeedButton>(this, this, "SpeedButton2", 188, 236, 120, 32);
    SpeedButton1->SetShowHint(true);
    SpeedButton2->SetShowHint(true);
    SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
    SpeedButton2->OnClick = [this](TObject* s) { SpeedButton2Click(s); };
    // Closed by any other means (Escape, the window manager): the archive is not made.
    OnClose = [this](TObject*, TCloseAction&) {
      // The buttons set repondu_ before they call Close; without that test this handler would turn
      // a yes into a no.
      if (!repondu_) accord_archive = 0;
    };
  }
  const std::int32_t l = langue_interface;
  Label1->SetCaption(choisit(ta::f5_titre, l));
  Label2->SetCaption(choisit(ta::f5_archive, l));
  Label11->SetCaption(infos_archive.nom_archive);
  // The limit counts the bytes of the name, not its drawn width; a name of exactly 35 stays left
  // aligned.
  Label11->SetAlignment(infos_archive.nom_archive.size() > 35 ? taRightJustify : taLeftJustify);
  Label3->SetCaption(choisit(ta::f5_classeur, l));
  Label7->SetCaption(infos_archive.nom_classeur);
  Label6->SetCaption(choisit(ta::f5_nombre, l));
  Label8->SetCaption(std::to_string(infos_archive.nombre_a_archiver));
  Label4->SetCaption(choisit(ta::f5_volume, l));
  Label9->SetCaption(texte_volume_ko(infos_archive.volume_ko));
  Label5->SetCaption(choisit(ta::f5_temps, l));
  Label10->SetCaption(texte_secondes(infos_archive.secondes_estimees));
  SpeedButton1->SetCaption(choisit(ta::f5_creer, l));
  SpeedButton1->SetHint(choisit(ta::f5_creer_aide, l));
  SpeedButton2->SetCaption(choisit(ta::f5_annuler, l));
  SpeedButton2->SetHint(choisit(ta::f5_annuler_aide, l));
}

// Both values must be set before Close, which runs the OnClose handler that reads repondu_.
void TForm5::SpeedButton1Click(TObject*) {
  accord_archive = 1;
  repondu_ = true;
  Close();
}

void TForm5::SpeedButton2Click(TObject*) {
  accord_archive = 0;
  repondu_ = true;
  Close();
}

// The starting 1 is not an answer by itself: a close without a button puts it back to 0. The
// answer is in a global, so it does not depend on the box's lifetime.
bool demande_accord_archive() {
  accord_archive = 1;
  std::unique_ptr<TForm5> boite(NewForm<TForm5>(Application));
  boite->ShowModal();
  return accord_archive != 0;
}

}  // namespace ostrel
