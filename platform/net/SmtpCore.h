#pragma once
// The SMTP core on libcurl that the mail components put their faces on: one
// kept connection (EHLO, STARTTLS or TLS, AUTH), MIME messages built while
// they are sent, events on the event thread while the transfer runs on a
// worker, and a clean abort.
#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "platform/net/Export.h"

namespace net {

enum class SecuriteSmtp {
  StartTlsSiOffert,  // STARTTLS when the server offers it (required before any login)
  StartTlsExige,     // no session without STARTTLS
  TlsDirect,         // TLS from the first byte (port 465)
};

struct NET_API ReglagesSmtp {
  std::string hote;
  int port = 25;
  std::string utilisateur;
  std::string mot_de_passe;
  SecuriteSmtp securite = SecuriteSmtp::StartTlsSiOffert;
  // Per server: lets a login go without TLS (a loopback server); off by default.
  bool identification_en_clair = false;
  std::string certificats_ca;  // trust anchors (PEM file); empty: the system's
  std::string nom_local;       // name given in EHLO; empty: this machine's name
  long delai_connexion_s = 30;
  // A reply that does not come within this time ends the request (no answer).
  long delai_reponse_s = 30;
};

struct NET_API MessageSmtp {
  std::string expediteur;
  std::string nom_expediteur;
  std::string repondre_a;
  std::vector<std::string> destinataires;
  std::vector<std::string> copies;
  std::string sujet;
  std::string corps;  // UTF-8, lines ended by CR LF or LF
  std::vector<std::string> pieces_jointes;  // paths, opened from the current folder
  // The Date header at midnight of this day; 0: the clock's moment.
  int date_annee = 0, date_mois = 0, date_jour = 0;
};

enum class ChampManquant { Expediteur, Destinataire };

enum class ResultatSmtp {
  Reussi,
  NonConnecte,
  EnteteIncomplet,
  EnteteInvalide,      // a header value carries CR or LF
  PieceIntrouvable,
  DestinataireRefuse,
  IdentificationRefusee,
  Echec,
  Interrompu,
};

// Why a request failed, from libcurl's result and the server's last reply; the
// programs show it in the user's language.
enum class RaisonSmtp {
  Aucune,
  DestinataireRefuse,     // every recipient refused (RCPT answered 4xx/5xx)
  MessageRefuse,          // the sender or the message refused (4xx/5xx)
  IdentificationRefusee,  // AUTH refused
  CertificatNonReconnu,   // the server's certificate is not trusted
  ServeurSansTls,         // no TLS offered where it is needed
  ConnexionPerdue,        // the connection dropped
  PasDeReponse,           // no reply in time
  ServeurInjoignable,     // no connection could be opened
  PieceIllisible,         // an attachment could not be read while sending
  Interrompu,             // stopped by the program
  Autre,
};

// The reason of a libcurl result code, with the server's last reply line
// (empty when none) and whether recipients were refused.
NET_API RaisonSmtp raison_du_code(int code_curl, const std::string& derniere_reponse, bool destinataires_refuses);

// What the core tells its face, always on the event thread.
class NET_API EcouteurSmtp {
 public:
  virtual ~EcouteurSmtp() = default;
  virtual void connecte() {}
  virtual void deconnecte() {}
  virtual void debut_envoi() {}
  virtual void succes() {}
  virtual void echec(const std::string& raison) {}
  virtual void debut_codage(const std::string& fichier) {}
  virtual void fin_codage(const std::string& fichier) {}
  virtual void piece_introuvable(const std::string& fichier) {}
  virtual void destinataire_refuse(const std::string& adresse) {}
  // True: the settings were changed (a new password), try again.
  virtual bool identification_refusee() { return false; }
  // True: the message was completed, go on.
  virtual bool entete_incomplet(ChampManquant champ, MessageSmtp& message) { return false; }
};

class NET_API SmtpCore {
 public:
  SmtpCore();
  ~SmtpCore();
  SmtpCore(const SmtpCore&) = delete;
  SmtpCore& operator=(const SmtpCore&) = delete;

  ReglagesSmtp& reglages() { return reglages_; }
  const ReglagesSmtp& reglages() const { return reglages_; }
  void set_ecouteur(EcouteurSmtp* e) { ecouteur_ = e; }

  bool connecte() const { return connecte_; }
  bool occupe() const { return occupe_; }
  // Opens the session (greeting, TLS, login) with a body-less request whose
  // connection the next sending reuses. Blocks while events flow.
  ResultatSmtp connecte_serveur();
  // Ends the session (QUIT).
  void deconnecte();
  // Checks the message, then sends it; blocks while events flow.
  ResultatSmtp envoie(MessageSmtp& message);
  // Asks the running connection or sending to stop; the session is dropped.
  // A server that stopped answering is not waited for: the connection is cut.
  void interrompt();
  // The last failure, for a message: never holds a password.
  const std::string& derniere_erreur() const { return erreur_; }
  // Why the last request failed; Aucune after a success.
  RaisonSmtp derniere_raison() const { return raison_; }
  // The server's reply that refused it ("550 5.1.1 …"), for a refusal; else empty.
  const std::string& reponse_refus() const { return reponse_refus_; }

 private:
  struct Session;
  ResultatSmtp execute(bool envoi, MessageSmtp* message);
  void abandonne_session(bool prevenir);

  ReglagesSmtp reglages_;
  EcouteurSmtp* ecouteur_ = nullptr;
  std::unique_ptr<Session> session_;
  bool connecte_ = false;
  bool occupe_ = false;
  std::atomic<bool> interrompre_{false};
  std::string erreur_;
  RaisonSmtp raison_ = RaisonSmtp::Aucune;
  std::string reponse_refus_;
};

}  // namespace net
