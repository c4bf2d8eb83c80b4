/*
 * Turns a failure code of the FTP client into a sentence for the user. `explique_erreur_ftp` takes
 * the code from the exception, has `texte_raison_ftp` map it to a three-language text, picks one
 * language and adds the exception's own wording below. `echec_dit_par_login` is a separate test on
 * the same code, for a caller that must choose between its general login message and the precise
 * reason. Nothing here keeps state between calls apart from the constant texts, so the functions
 * can be called in any order.
 */
#include "family/RaisonsFtp.h"

namespace ostrel {

// The texts are function-local statics: they are built on the first call and live until the
// program ends, so the caller may keep the returned reference. Each text lists French, English and
// Italian in that order. A new reason needs both a text and a case in the switch.
const Texte3& texte_raison_ftp(net::RaisonFtp raison) {
  using R = net::RaisonFtp;
  // The fallback, returned for `Autre` and for a value that has no case in the switch.
  static const Texte3 autre{"Le serveur FTP a répondu par une erreur.", "The FTP server answered with an error.",
                            "Il server FTP ha risposto con un errore."};
  static const Texte3 serveur_invalide{"Le nom du serveur n'est pas valide.", "The server name is not valid.",
                                       "Il nome del server non è valido."};
  static const Texte3 hote_inconnu{"Ce serveur est introuvable (nom inconnu).",
                                   "This server cannot be found (unknown name).",
                                   "Questo server è introvabile (nome sconosciuto)."};
  // Names the port because the host name was found: a failed lookup has its own text just above,
  // and the user should check something different in each case.
  static const Texte3 connexion_impossible{"Le serveur ne répond pas sur ce port.",
                                           "The server does not answer on this port.",
                                           "Il server non risponde su questa porta."};
  // Two lines: the first says why the connection stopped before the password went out, the second
  // how the user can ask for a plain connection. The prefix quoted here must stay the one the
  // server name field accepts.
  static const Texte3 sans_tls{
      "Le serveur ne propose pas de connexion chiffrée (TLS) : le mot de passe n'est pas envoyé en clair.\n"
      "Pour un serveur sans TLS, écrivez son nom précédé de \"ftp://\".",
      "The server offers no encrypted connection (TLS): the password is not sent in clear.\n"
      "For a server without TLS, type its name led by \"ftp://\".",
      "Il server non propone una connessione cifrata (TLS): la parola d'ordine non è inviata in chiaro.\n"
      "Per un server senza TLS, scrivete il suo nome preceduto da \"ftp://\"."};
  static const Texte3 tls_echoue{"La connexion chiffrée (TLS) avec le serveur a échoué.",
                                 "The encrypted connection (TLS) with the server failed.",
                                 "La connessione cifrata (TLS) con il server è fallita."};
  // One code covers both an unknown authority and a certificate made for another name, so the
  // sentence names the two; the detail added by `explique_erreur_ftp` is the place for anything
  // more exact.
  static const Texte3 certificat_refuse{
      "Le certificat du serveur n'est pas reconnu (autorité inconnue ou autre nom de serveur) : "
      "la connexion est refusée.",
      "The server's certificate is not trusted (unknown authority or another server name): "
      "the connection is refused.",
      "Il certificato del server non è riconosciuto (autorità sconosciuta o altro nome di server): "
      "la connessione è rifiutata."};
  static const Texte3 login_refuse{"Le serveur refuse ce nom d'utilisateur ou ce mot de passe.",
                                   "The server refuses this user name or this password.",
                                   "Il server rifiuta questo nome utente o questa parola d'ordine."};
  static const Texte3 delai{"Le serveur n'a pas répondu à temps : l'opération est abandonnée.",
                            "The server did not answer in time: the operation is abandoned.",
                            "Il server non ha risposto in tempo: l'operazione è abbandonata."};
  // FTP moves files and listings over a second connection, so this can occur after a login that
  // succeeded; it must not read like `connexion_impossible`.
  static const Texte3 donnees{"La connexion de transfert avec le serveur n'a pas pu être ouverte.",
                              "The transfer connection with the server could not be opened.",
                              "La connessione di trasferimento con il server non ha potuto essere aperta."};
  static const Texte3 acces{"Le serveur refuse cette opération ou l'accès à ce dossier.",
                            "The server refuses this operation or the access to this folder.",
                            "Il server rifiuta questa operazione o l'accesso a questo schienale."};
  static const Texte3 absent{"Ce fichier n'existe pas sur le serveur.", "This file does not exist on the server.",
                             "Questo schedario non esiste sul server."};
  static const Texte3 envoi{"Le serveur refuse l'envoi de ce fichier.", "The server refuses the upload of this file.",
                            "Il server rifiuta l'invio di questo schedario."};
  static const Texte3 interrompu{"La connexion a été coupée pendant le transfert.",
                                 "The connection was cut during the transfer.",
                                 "La connessione è stata interrotta durante il trasferimento."};
  // This failure and the next are on the local disk, not on the server, and the wording says so to
  // send the user to the right place.
  static const Texte3 ecriture{"Le fichier ne peut pas être écrit sur ce poste.",
                               "The file cannot be written on this workstation.",
                               "Lo schedario non può essere scritto su questo posto."};
  static const Texte3 lecture{"Le fichier ne peut pas être lu sur ce poste.",
                              "The file cannot be read on this workstation.",
                              "Lo schedario non può essere letto su questo posto."};
  static const Texte3 nom{"Ce nom ne peut pas être utilisé sur le serveur.", "This name cannot be used on the server.",
                          "Questo nome non può essere usato sul server."};
  static const Texte3 abandon{"L'opération a été interrompue.", "The operation was interrupted.",
                              "L'operazione è stata interrotta."};
  static const Texte3 non_connecte{"Vous n'êtes pas connecté au serveur.", "You are not connected to the server.",
                                   "Non siete connessi al server."};
  static const Texte3 occupe{"Une autre opération FTP est en cours.", "Another FTP operation is under way.",
                             "Un'altra operazione FTP è in corso."};
  // There is no default label, so a compiler that warns about unhandled enumerators can point out
  // a reason added without its text.
  switch (raison) {
    case R::ServeurInvalide: return serveur_invalide;
    case R::HoteInconnu: return hote_inconnu;
    case R::ConnexionImpossible: return connexion_impossible;
    case R::SansTls: return sans_tls;
    case R::TlsEchoue: return tls_echoue;
    case R::CertificatRefuse: return certificat_refuse;
    case R::LoginRefuse: return login_refuse;
    case R::DelaiDepasse: return delai;
    case R::ConnexionDonnees: return donnees;
    case R::AccesRefuse: return acces;
    case R::FichierAbsent: return absent;
    case R::EnvoiRefuse: return envoi;
    case R::TransfertInterrompu: return interrompu;
    case R::EcritureLocale: return ecriture;
    case R::LectureLocale: return lecture;
    case R::NomRefuse: return nom;
    case R::Abandon: return abandon;
    case R::NonConnecte: return non_connecte;
    case R::Occupe: return occupe;
    // Leaves the switch to reach the common return, which also serves a value outside the
    // enumeration.
    case R::Autre: break;
  }
  return autre;
}

// The chosen text is made a std::string first so that each + after it concatenates. With `Occupe`
// and language 1, the result is "Another FTP operation is under way.", a line break, then the
// exception's text in parentheses.
std::string explique_erreur_ftp(const net::EIdFTP& e, std::int32_t langue) {
  return std::string(choisit(texte_raison_ftp(e.raison()), langue)) + "\n(" + e.what() + ")";
}

// True for five codes: a refused login, a bad or unknown server name, a port that does not answer,
// and `Autre`. The rest, such as `SansTls` or `CertificatRefuse`, give false because retyping the
// name or password would not cure them. A code added to the enumeration gives false until it is
// listed here.
bool echec_dit_par_login(net::RaisonFtp raison) {
  using R = net::RaisonFtp;
  return raison == R::LoginRefuse || raison == R::ServeurInvalide || raison == R::HoteInconnu ||
         raison == R::ConnexionImpossible || raison == R::Autre;
}

}  // namespace ostrel
