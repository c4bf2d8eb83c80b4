#pragma once
// The mail tool's texts in three languages: captions, hints and messages.
#include "family/Langues.h"

namespace corriv {

using ostrel::Texte3;

struct TexteControle {
  const char* nom;
  Texte3 texte;
};

// Captions and menu texts, by component name ("Form10" is the window).
extern const TexteControle captions_corriv[];
extern const int nombre_captions_corriv;
extern const TexteControle hints_corriv[];
extern const int nombre_hints_corriv;
extern const Texte3 texte_label19;
extern const int gauche_label24[3];

namespace textes {
extern const Texte3 connecte, deconnecte_bouton, deconnecte_etat, bouton_connexion, bouton_deconnexion;
extern const Texte3 envoi_en_cours, codage, encode, succes, echec, destinataire, non_trouve;
extern const Texte3 zip_modifie, titre_zip_modifie;
extern const Texte3 expediteur_absent, expediteur_sans_arobase, expediteur_sans_point, destinataire_absent,
    destinataire_invalide, non_connecte, titre_corriv;
extern const Texte3 annee_posterieure, annee_introuvable, titre_velmora, titre_velmora_annee;
// Messages of our own (faults the original let through).
extern const Texte3 connexion_impossible, argument_inconnu, argument_refuse, chemin_trop_long,
    liste_pleine, illisibles, paquet_impossible, chemins_laisses, envoi_en_cours_fermeture,
    ecriture_impossible;
}  // namespace textes

}  // namespace corriv
