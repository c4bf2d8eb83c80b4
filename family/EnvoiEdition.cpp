/*
 * Works on the in-memory history list only; writing it to disk is left to the store class. The
 * list functions pair each displayed line with its entry number, and that number is what
 * pieces_entree and rappel_envoi_edition take to fetch the mail again. enregistre_envoi_edition
 * goes the other way, cutting texts to the store's widths as it fills an entry.
 */
#include "family/EnvoiEdition.h"

#include "family/HistoriqueEnvoisEdition.h"
#include "platform/win32/TextSlot.h"

namespace ostrel {

namespace {

using H = HistoriqueEnvoisEdition;

bool entree_valide(int entree) { return entree >= 0 && entree < ListeHistorique::NombreEntrees; }

// Unnamed entries are skipped, so a line's position is not its entry number: with only entries 1
// and 3 named, the two lines carry 1 and 3.
std::vector<LigneEnvoi> lignes(const ListeHistorique& liste, int premiere, const char* avant_date) {
  std::vector<LigneEnvoi> l;
  for (int i = premiere; i < ListeHistorique::NombreEntrees; ++i)
    if (!liste.noms_envoi[i].empty())
      l.push_back({liste.noms_envoi[i] + avant_date + liste.dates_envoi[i] + "]", i});
  return l;
}

// As the store's slot will hold it, so that a recall before the next start
// shows what the store keeps.
std::string coupe(H::Table t, const std::string& texte) { return win32::CutUtf8(texte, H::largeur(t) - 1); }

// Tries the name in a scratch field as wide as a stored one, to learn now whether the store could
// hold it.
bool nom_tient(const std::string& nom) {
  char champ[H::LargeurTexte] = {};
  return win32::SetPathSlot(champ, sizeof champ, nom);
}

}  // namespace

std::vector<LigneEnvoi> lignes_envois_edition(const ListeHistorique& liste) { return lignes(liste, 0, " [Expédié le "); }

std::vector<LigneEnvoi> lignes_historique_edition(const ListeHistorique& liste) { return lignes(liste, 1, " ["); }

std::vector<std::string> pieces_entree(const ListeHistorique& liste, int entree) {
  std::vector<std::string> p;
  if (!entree_valide(entree)) return p;
  for (const std::string& nom : liste.pieces_envoi[entree])
    if (!nom.empty()) p.push_back(nom);
  return p;
}

// An entry number out of range gives an empty mail.
EnvoiEdition rappel_envoi_edition(const ListeHistorique& liste, int entree) {
  if (!entree_valide(entree)) return {};
  return {liste.dates_envoi[entree],       liste.noms_envoi[entree],  liste.destinataires_envoi[entree],
          liste.expediteurs_envoi[entree], liste.objets_envoi[entree], liste.corps_envoi[entree],
          pieces_entree(liste, entree)};
}

EnvoiEnregistre enregistre_envoi_edition(ListeHistorique& liste, int lignes_liste_envois, const EnvoiEdition& envoi,
                                         const std::string& date_du_jour, CheminsRefuses& refuses) {
  // With 15 lines one more send is still recorded, with 16 none is. Both early returns come before
  // the list is touched.
  if (lignes_liste_envois > 15) return {};
  const int s = liste.premiere_entree_libre();
  if (s == 0) return {};
  EnvoiEnregistre e{s, envoi.nom + " [Expédié le " + envoi.date + "]"};
  // Clears what the entry held before, since fewer attachments than last time would leave old
  // names behind.
  liste.vide_entree(s);
  liste.dates_envoi[s] = coupe(H::Dates, date_du_jour);
  liste.noms_envoi[s] = coupe(H::Noms, envoi.nom);
  liste.destinataires_envoi[s] = coupe(H::Destinataires, envoi.destinataire);
  liste.expediteurs_envoi[s] = coupe(H::Expediteurs, envoi.expediteur);
  liste.objets_envoi[s] = coupe(H::Objets, envoi.objet);
  liste.corps_envoi[s] = coupe(H::Corps, envoi.corps);
  // A refused name uses up no slot: of three names whose second is too long, the first goes to
  // slot 1 and the third to slot 2.
  int slot = 1;
  for (const std::string& nom : envoi.pieces) {
    if (slot >= ListeHistorique::NombrePieces) break;
    const bool tient = nom_tient(nom);
    refuses.note(tient, nom);
    if (tient) liste.pieces_envoi[s][slot++] = nom;
  }
  liste.nombre_envois = s;
  return e;
}

}  // namespace ostrel
