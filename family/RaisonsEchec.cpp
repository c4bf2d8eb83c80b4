/*
 * Turns the outcome of an SMTP exchange into a sentence for the user. raison_smtp maps the code to
 * a three-language text, and texte_raison picks the language and adds the server's own reply. A
 * null pointer between the two means there is nothing to report.
 */
#include "family/RaisonsEchec.h"

namespace ostrel {

namespace {

// These texts last as long as the program, so raison_smtp can hand out their addresses and callers
// must not free them.
const Texte3 destinataire_refuse{"Le serveur refuse le destinataire.", "The server refuses the recipient.",
                                 "Il server rifiuta il destinatario."};
const Texte3 message_refuse{"Le serveur refuse le message.", "The server refuses the message.",
                            "Il server rifiuta il messaggio."};
const Texte3 identification_refusee{"Le serveur refuse l'identifiant ou le mot de passe.",
                                    "The server refuses the user name or the password.",
                                    "Il server rifiuta il nome utente o la parola d'ordine."};
const Texte3 certificat{"Le certificat du serveur n'est pas reconnu.",
                        "The server's certificate is not trusted.",
                        "Il certificato del server non è riconosciuto."};
const Texte3 sans_tls{"Le serveur n'offre pas de connexion sécurisée (TLS).",
                      "The server offers no secure connection (TLS).",
                      "Il server non offre una connessione sicura (TLS)."};
const Texte3 connexion_perdue{"La connexion au serveur a été perdue.", "The connection to the server was lost.",
                              "La connessione al server è stata persa."};
const Texte3 pas_de_reponse{"Le serveur ne répond pas.", "The server does not answer.",
                            "Il server non risponde."};
const Texte3 injoignable{"Le serveur est introuvable ou injoignable.", "The server cannot be found or reached.",
                         "Il server è introvabile o irraggiungibile."};
const Texte3 piece_illisible{"Une pièce jointe n'a pas pu être lue.", "An attachment could not be read.",
                             "Un allegato non ha potuto essere letto."};
const Texte3 autre{"Erreur de communication avec le serveur.", "Error while talking to the server.",
                   "Errore di comunicazione con il server."};

}  // namespace

// The switch has no default, which lets a compiler warn when a new enumerator is not handled.
const Texte3* raison_smtp(net::RaisonSmtp raison) {
  using R = net::RaisonSmtp;
  switch (raison) {
    // No failure and an interrupted sending both give no reason to show.
    case R::Aucune:
    case R::Interrompu: return nullptr;
    case R::DestinataireRefuse: return &destinataire_refuse;
    case R::MessageRefuse: return &message_refuse;
    case R::IdentificationRefusee: return &identification_refusee;
    case R::CertificatNonReconnu: return &certificat;
    case R::ServeurSansTls: return &sans_tls;
    case R::ConnexionPerdue: return &connexion_perdue;
    case R::PasDeReponse: return &pas_de_reponse;
    case R::ServeurInjoignable: return &injoignable;
    case R::PieceIllisible: return &piece_illisible;
    case R::Autre: break;
  }
  // Reached by Autre and by a value outside the enumeration, so only the two cases at the top
  // return null.
  return &autre;
}

// The language is a parameter rather than langue_interface, and choisit falls back to French for
// an unknown value.
std::string texte_raison(const Texte3* raison, const std::string& reponse_serveur, std::int32_t langue) {
  // Without a reason the server's reply is dropped too, and the result is empty.
  if (!raison) return {};
  std::string t = choisit(*raison, langue);
  // The reply is added untranslated: a refused recipient with reply "550 unknown" in language 1
  // gives "The server refuses the recipient. (550 unknown)". An empty reply adds no brackets.
  if (!reponse_serveur.empty()) t += " (" + reponse_serveur + ")";
  return t;
}

}  // namespace ostrel
