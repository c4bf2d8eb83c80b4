/*
 * Sends mail through the SmtpCore member: public fields are copied into its settings, a TIdMessage
 * into its message, and a result other than Reussi becomes an EIdSMTPError. The core reports back
 * through the private listener overrides, which call the handlers that are set. Settings are
 * copied in Connect alone, so a field changed afterwards has no effect on Send until the next
 * Connect.
 */
#include "platform/net/IdSMTP.h"

#include "platform/net/AutoritesUtilisateur.h"

TIdSMTP::TIdSMTP() : TrustedCertificates(net::autorites_utilisateur()) { core_.set_ecouteur(this); }

// The core is the last member and so is destroyed first; detaching it here keeps its teardown from
// calling back into this object.
TIdSMTP::~TIdSMTP() { core_.set_ecouteur(nullptr); }

void TIdSMTP::applique_reglages() {
  net::ReglagesSmtp& r = core_.reglages();
  r.hote = Host;
  r.port = Port;
  const bool login = AuthenticationType == atLogin;
  // The credentials go to the server only for the settings that authenticate.
  r.utilisateur = login ? UserId : std::string();
  r.mot_de_passe = login ? Password : std::string();
  r.identification_en_clair = AllowPlainLogin;
  // 465 is TLS from the first byte; a login elsewhere needs STARTTLS (the core
  // insists on it); without a login STARTTLS is used when the server offers it.
  r.securite = Port == 465 ? net::SecuriteSmtp::TlsDirect : net::SecuriteSmtp::StartTlsSiOffert;
  r.certificats_ca = TrustedCertificates;
  r.delai_reponse_s = ReplyTimeout;
}

void TIdSMTP::Connect() {
  applique_reglages();
  const net::ResultatSmtp r = core_.connecte_serveur();
  if (r != net::ResultatSmtp::Reussi) throw EIdSMTPError(core_.derniere_erreur(), r, core_.derniere_raison(), core_.reponse_refus());
}

void TIdSMTP::Disconnect() { core_.deconnecte(); }

void TIdSMTP::Send(const TIdMessage& message) {
  net::MessageSmtp m;
  m.expediteur = message.From;
  // Empty entries are dropped, so the list given to the core may be empty even when Recipients is
  // not.
  for (const auto& a : message.Recipients)
    if (!a.empty()) m.destinataires.push_back(a);
  // CRLF goes between lines, not after the last: "a", "b" gives "a\r\nb".
  for (std::size_t i = 0; i < message.Body.size(); ++i) {
    if (i) m.corps += "\r\n";
    m.corps += message.Body[i];
  }
  m.pieces_jointes = message.Attachments;
  m.sujet = message.Subject;
  m.date_annee = message.DateYear;
  m.date_mois = message.DateMonth;
  m.date_jour = message.DateDay;
  const net::ResultatSmtp r = core_.envoie(m);
  if (r != net::ResultatSmtp::Reussi) throw EIdSMTPError(core_.derniere_erreur(), r, core_.derniere_raison(), core_.reponse_refus());
}

void TIdSMTP::connecte() {
  if (OnConnected) OnConnected(this);
}
void TIdSMTP::deconnecte() {
  if (OnDisconnected) OnDisconnected(this);
}
void TIdSMTP::debut_envoi() {
  if (OnWorkBegin) OnWorkBegin(this);
}
void TIdSMTP::succes() {
  if (OnWorkEnd) OnWorkEnd(this);
}
void TIdSMTP::destinataire_refuse(const std::string& adresse) {
  if (OnRecipientRefused) OnRecipientRefused(this, adresse);
}
