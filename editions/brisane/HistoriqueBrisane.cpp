#include "editions/brisane/HistoriqueBrisane.h"

#include <string>
#include <utility>
#include <vector>

#include "family/CheminsRefuses.h"
#include "family/DateDuJour.h"
#include "family/EnvoiEdition.h"
#include "family/HistoriqueEnvoisEdition.h"
#include "family/Ressource.h"
#include "mail/Courrier.h"
#include "platform/vcl/Vcl.h"
#include "shell/Globales.h"
#include "shell/TForm1.h"

namespace ostrel {

namespace {

// The entries' texts and attachments go; the sender addresses and the index stay.
void vide_historique_brisane() { HistoriqueEnvoisEdition::efface_envois(liste_historique); }

}  // namespace

void enregistre_envoi_brisane(TForm1& f) {
  EnvoiEdition envoi;
  envoi.date = f.Edit11->Text();
  envoi.nom = f.Edit9->Text();
  envoi.destinataire = f.ComboBox8->Text();
  envoi.expediteur = f.ComboBox11->Text();
  if (auto* objet = trouve_si<TEdit>(&f, "Edit10")) envoi.objet = objet->Text();
  envoi.corps = f.Memo4->Text();
  for (int i = 0; i < f.CheckListBox2->Items()->Count(); ++i)
    if (f.CheckListBox2->Checked(i)) envoi.pieces.push_back(f.CheckListBox2->Items()->Strings(i));
  CheminsRefuses refuses;
  const EnvoiEnregistre e =
      enregistre_envoi_edition(liste_historique, f.ComboBox13->Items()->Count(), envoi, date_du_jour(), refuses);
  if (e.entree == 0) return;
  f.Edit11->SetText(liste_historique.dates_envoi[e.entree]);
  f.ComboBox13->Items()->AddObject(e.ligne, marque_slot(e.entree));
  refuses.signale(historique_envois.disposition().fichier);
}

void ouvre_historique_brisane(TForm1& f) {
  std::vector<std::pair<std::string, int>> envois;
  for (const LigneEnvoi& l : lignes_historique_edition(liste_historique)) envois.emplace_back(l.texte, l.entree);
  f.montre_panneau_envois(envois);
  // This edition's window is smaller than the main build's.
  if (auto* p = trouve_si<TPanel>(&f, "Panel19")) p->SetBounds(p->Left(), p->Top(), 329, 457);
}

void applique_historique_brisane(TForm1& f) {
  f.ComboBox13->Items()->Clear();
  for (const LigneEnvoi& l : lignes_envois_edition(liste_historique))
    f.ComboBox13->Items()->AddObject(l.texte, marque_slot(l.entree));
  if (auto* b = trouve_si<TSpeedButton>(&f, "SpeedButton2101"))
    b->OnClick = [&f](TObject*) { ouvre_historique_brisane(f); };
  f.vide_historique_envois = &vide_historique_brisane;
}

}  // namespace ostrel
