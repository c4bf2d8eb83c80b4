/*
 * Sends the mail held in PostMessage through the SmtpCore member and turns the core's listener
 * calls into events. Connect throws on failure, while SendMail returns the core's result and
 * leaves the caller to test it. Two of the listener calls are questions: a handler may correct the
 * fields during the call, and the corrected values are copied to the core before the answer goes
 * back.
 */
#include "platform/net/NMSMTP.h"

#include "platform/net/AutoritesUtilisateur.h"

TNMSMTP::TNMSMTP() : TrustedCertificates(net::autorites_utilisateur()) { core_.set_ecouteur(this); }

// Detached while this object is still whole, so that the core cannot call its handlers during
// teardown.
TNMSMTP::~TNMSMTP() { core_.set_ecouteur(nullptr); }

void TNMSMTP::applique_reglages() {
  net::ReglagesSmtp& r = core_.reglages();
  r.hote = Host;
  r.port = Port;
  r.utilisateur = UserID;
  r.mot_de_passe = Password;
  r.identification_en_clair = AllowPlainLogin;
  r.securite = Security;
  r.certificats_ca = TrustedCertificates;
  r.delai_reponse_s = ReplyTimeout;
}

void TNMSMTP::Connect() {
  applique_reglages();
  const net::ResultatSmtp r = core_.connecte_serveur();
  // The exception carries the error text alone; the result code is not passed on.
  if (r != net::ResultatSmtp::Reussi) throw ENMSMTPError(core_.derniere_erreur());
}

void TNMSMTP::Disconnect() { core_.deconnecte(); }

// Resets the message only; host, login and security settings stay.
void TNMSMTP::ClearParameters() { PostMessage = TPostMessage{}; }

net::ResultatSmtp TNMSMTP::SendMail() {
  // Copied again here, so fields changed since Connect reach the core before the message does.
  applique_reglages();
  net::MessageSmtp m;
  m.expediteur = PostMessage.FromAddress;
  m.nom_expediteur = PostMessage.FromName;
  m.repondre_a = PostMessage.ReplyTo;
  for (const auto& a : PostMessage.ToAddress)
    if (!a.empty()) m.destinataires.push_back(a);
  for (const auto& a : PostMessage.ToCarbonCopy)
    if (!a.empty()) m.copies.push_back(a);
  // CRLF separates the lines and an empty one is kept: "a", "", "b" gives "a\r\n\r\nb".
  for (std::size_t i = 0; i < PostMessage.Body.size(); ++i) {
    if (i) m.corps += "\r\n";
    m.corps += PostMessage.Body[i];
  }
  m.pieces_jointes = PostMessage.Attachments;
  m.sujet = PostMessage.Subject;
  return core_.envoie(m);
}

void TNMSMTP::connecte() {
  if (OnConnect) OnConnect(this);
}
void TNMSMTP::deconnecte() {
  if (OnDisconnect) OnDisconnect(this);
}
void TNMSMTP::debut_envoi() {
  if (OnSendStart) OnSendStart(this);
}
void TNMSMTP::succes() {
  if (OnSuccess) OnSuccess(this);
}
// The error text is dropped here; the handler receives only the sender.
void TNMSMTP::echec(const std::string&) {
  if (OnFailure) OnFailure(this);
}
void TNMSMTP::debut_codage(const std::string& fichier) {
  if (OnEncodeStart) OnEncodeStart(this, fichier);
}
void TNMSMTP::fin_codage(const std::string& fichier) {
  if (OnEncodeEnd) OnEncodeEnd(this, fichier);
}
void TNMSMTP::piece_introuvable(const std::string& fichier) {
  if (OnAttachmentNotFound) OnAttachmentNotFound(this, fichier);
}
void TNMSMTP::destinataire_refuse(const std::string& adresse) {
  if (OnRecipientNotFound) OnRecipientNotFound(this, adresse);
}
bool TNMSMTP::identification_refusee() {
  bool handled = false;
  if (OnAuthenticationFailed) OnAuthenticationFailed(this, handled);
  // The handler may have changed UserID or Password, and the core sees them only once they are
  // copied, so this comes before the answer.
  if (handled) applique_reglages();
  return handled;
}
bool TNMSMTP::entete_incomplet(net::ChampManquant champ, net::MessageSmtp& m) {
  bool handled = false;
  // Every field other than the sender is treated as missing recipients.
  const int type = champ == net::ChampManquant::Expediteur ? hiFromAddress : hiToAddress;
  if (OnHeaderIncomplete) OnHeaderIncomplete(this, handled, type);
  if (!handled) return false;
  // The core's message was built before the handler ran, so the field asked about is taken again
  // from PostMessage; other changes made there do not reach this message.
  if (type == hiFromAddress) m.expediteur = PostMessage.FromAddress;
  else {
    m.destinataires.clear();
    for (const auto& a : PostMessage.ToAddress)
      if (!a.empty()) m.destinataires.push_back(a);
  }
  // Still empty: asking again would never end.
  return type == hiFromAddress ? !m.expediteur.empty() : !m.destinataires.empty();
}
