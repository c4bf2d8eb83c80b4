/*
 * Asks the user for what an SMTP exchange lacks and puts the answer into the component. Both
 * functions return true only after storing a value, so on false the component is as it was and the
 * caller can give up the retry.
 */
#include "family/QuestionsSmtp.h"

#include <string>

#include "family/Langues.h"
#include "family/TFormMotDePasse.h"
#include "platform/vcl/Dialogs.h"

namespace ostrel {

namespace {
const Texte3 titre_auth{"Echec de l'authentification", "Failure of the authentification", "Insuccesso dell'autenticazione"};
const Texte3 invite_auth{"M/P utilisateur incorrecte. Nouvelle M/P utilisateur :", "ID incorrect user. News ID user:",
                         "utente scorretto. Nuovo M/P utente:"};
const Texte3 titre_exp_manquante{"Adresse d'expédition manquante", "Address forwarding missing",
                                 "Indirizzo di spedizione mancante"};
const Texte3 invite_exp_manquante{"Entrez votre adresse d'expédition :", "Enter your address of forwarding :",
                                  "Introducete il vostro indirizzo di spedizione :"};
const Texte3 titre_dest_manquante{"Adresse de destination manquante", "Address destination missing",
                                  "Indirizzo di destinazione mancante"};
const Texte3 invite_dest_manquante{"Entrez l'adresse de destination :", "Enter the address of destination :",
                                   "Introducete l'indirizzo di destinazione :"};

// Looks the language up at each call, so the questions follow a change of langue_interface.
const char* t(const Texte3& x) { return choisit(x, langue_interface); }
}  // namespace

bool redemande_mot_de_passe(TNMSMTP& smtp) {
  std::string nouveau;
  // The answer goes to a local string first, so cancelling keeps the old password.
  if (!TFormMotDePasse::demande(t(titre_auth), t(invite_auth), nouveau)) return false;
  smtp.Password = nouveau;
  return true;
}

bool complete_entete(TNMSMTP& smtp, int hiType) {
  std::string v;
  // The answer box opens empty, because v has no earlier value to offer.
  if (hiType == hiFromAddress) {
    if (!InputQuery(t(titre_exp_manquante), t(invite_exp_manquante), v)) return false;
    smtp.PostMessage.FromAddress = v;
    return true;
  }
  if (hiType == hiToAddress) {
    if (!InputQuery(t(titre_dest_manquante), t(invite_dest_manquante), v)) return false;
    // The braces build a list of one, so what is typed becomes a single recipient entry.
    smtp.PostMessage.ToAddress = {v};
    return true;
  }
  // For any other kind nothing is asked.
  return false;
}

}  // namespace ostrel
