/*
 * Links the edition's sent-mail store to the main window. At start it arranges the history
 * controls, fills ComboBox13 from the store and installs the handlers. After a successful send it
 * gathers the message from the form's fields, stores it and adds the matching line. The lines in
 * ComboBox13 carry their entry number as an attached object, so a line's position in the list need
 * not equal its entry.
 */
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

// The history window of this edition is one column (its size and the hidden
// archive half are the edition's form differences).
void dispose_panneau_historique(TForm1& f) {
  // Controls that cannot be found are passed over, so the layout also works on a form without some
  // of them.
  auto place = [&f](const char* nom, int l, int t, int w, int h) {
    if (auto* c = trouve_si<TControl>(&f, nom)) c->SetBounds(l, t, w, h);
  };
  place("Label175", 8, 8, 280, 13);
  place("ListBox11", 8, 26, 313, 150);
  place("Label176", 8, 184, 80, 13);
  place("Label180", 92, 184, 229, 13);
  place("Label177", 8, 202, 80, 13);
  place("Label181", 92, 202, 229, 13);
  place("Label178", 8, 220, 80, 13);
  place("Label182", 92, 220, 229, 13);
  place("ListBox12", 8, 240, 313, 150);
  place("Label179", 8, 396, 280, 13);
  place("SpeedButton112", 8, 420, 100, 25);
  place("SpeedButton113", 116, 420, 100, 25);
  place("SpeedButton1500", 298, 4, 23, 22);
}

}  // namespace

// Reads the fields as they stand after the send, so it must run before anything clears the form
// for a new message.
void enregistre_envoi_brisane(TForm1& f) {
  EnvoiEdition envoi;
  envoi.date = f.Edit11->Text();
  envoi.nom = f.Edit9->Text();
  envoi.destinataire = f.ComboBox8->Text();
  envoi.expediteur = f.ComboBox11->Text();
  if (auto* objet = trouve_si<TEdit>(&f, "Edit10")) envoi.objet = objet->Text();
  envoi.corps = f.Memo4->Text();
  // Unticked files are left out, as they are when the message is built.
  for (int i = 0; i < f.CheckListBox2->Items()->Count(); ++i)
    if (f.CheckListBox2->Checked(i)) envoi.pieces.push_back(f.CheckListBox2->Items()->Strings(i));
  CheminsRefuses refuses;
  const EnvoiEnregistre e =
      enregistre_envoi_edition(liste_historique, f.ComboBox13->Items()->Count(), envoi, date_du_jour(), refuses);
  // Entry 0 means that nothing was recorded; the date and the list then stay as they were.
  if (e.entree == 0) return;
  // The date is read back from the stored entry, so the field and the history show the same text.
  f.Edit11->SetText(liste_historique.dates_envoi[e.entree]);
  f.ComboBox13->Items()->AddObject(e.ligne, marque_slot(e.entree));
  refuses.signale(historique_envois.disposition().fichier);
}

void ouvre_historique_brisane(TForm1& f) {
  std::vector<std::pair<std::string, int>> envois;
  for (const LigneEnvoi& l : lignes_historique_edition(liste_historique)) envois.emplace_back(l.texte, l.entree);
  f.montre_panneau_envois(envois);
}

// The list is emptied before it is filled, so a second call does not double the lines.
void applique_historique_brisane(TForm1& f) {
  dispose_panneau_historique(f);
  f.ComboBox13->Items()->Clear();
  for (const LigneEnvoi& l : lignes_envois_edition(liste_historique))
    f.ComboBox13->Items()->AddObject(l.texte, marque_slot(l.entree));
  if (auto* b = trouve_si<TSpeedButton>(&f, "SpeedButton2101"))
    b->OnClick = [&f](TObject*) { ouvre_historique_brisane(f); };
  // Gives the main window this edition's way of clearing the history.
  f.vide_historique_envois = &vide_historique_brisane;
}

}  // namespace ostrel
