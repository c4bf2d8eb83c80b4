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

}  // namespace ostrel::textes_courrier
