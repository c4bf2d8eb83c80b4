#pragma once
// Texts the mail tab, the large-volume window and the mail events share.
#include "family/Langues.h"

namespace ostrel::textes_courrier {

extern const Texte3 connecte;
extern const Texte3 deconnecte;
extern const Texte3 bouton_connexion;
extern const Texte3 bouton_deconnexion;
extern const Texte3 envoi_en_cours;
extern const Texte3 envoi_reussi;
extern const Texte3 destinataire_avant;  // + address, no blank
extern const Texte3 destinataire_apres;
extern const Texte3 non_connecte;
extern const Texte3 echec_envoi;
extern const Texte3 connexion_impossible;
extern const Texte3 identification_refusee;
extern const Texte3 preparation_envoi;

// The mail page's messages and captions, and those of its panels.
extern const Texte3 liste_pleine,
    maximum_atteint,
    enregistres,
    fichier_illisible,
    ecriture_impossible,
    ajouter,
    echec,
    pieces_jointes,
    dossier_absent,
    historique_absent,
    debut,
    messages,
    remplacer,
    ecraser,
    pieces,
    resume_n,
    resume_fichiers,
    resume_zip,
    aucune_piece,
    vider_liste_fichiers,
    refus,
    titre_fichier_refuse,
    video,
    zip_perime,
    titre_corriv,
    adresse_vide,
    invalide,
    emetteur_vide,
    trop_lourd,
    en_tete,
    rien,
    dossier_impossible,
    zip_impossible,
    non_ajoutes, zip_arrete, cellules_refusees;
// "ligne " and ", colonne " of a refused cell.
extern const Texte3 ligne_colonne[2];

}  // namespace ostrel::textes_courrier
