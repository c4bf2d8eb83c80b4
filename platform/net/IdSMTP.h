#pragma once
// TIdSMTP and TIdMessage: the main window's SMTP client and its message, a
// second thin face on SmtpCore. The connection is a real session check: the
// greeting, TLS and the login all happen at Connect.
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/net/Export.h"
#include "platform/net/SmtpCore.h"
#include "platform/vcl/Types.h"

enum TIdSMTPAuthenticationType { atNone, atLogin };

// A session that could not be opened or a message that was not accepted.
class NET_API EIdSMTPError : public std::runtime_error {
 public:
  explicit EIdSMTPError(const std::string& m, net::ResultatSmtp r = net::ResultatSmtp::Echec,
                        net::RaisonSmtp why = net::RaisonSmtp::Autre, const std::string& refus = {})
      : std::runtime_error(m), resultat(r), raison(why), reponse_refus(refus) {}
  net::ResultatSmtp resultat;
  net::RaisonSmtp raison;
  std::string reponse_refus;  // the server's refusal line, when it refused
};

struct NET_API TIdMessage {
  std::string From;
  std::vector<std::string> Recipients;
  std::vector<std::string> Body;         // lines
  std::vector<std::string> Attachments;  // absolute paths
  std::string Subject;
  // The Date header: midnight of this day; all 0 gives the moment of sending.
  int DateYear = 0, DateMonth = 0, DateDay = 0;
  void Clear() { *this = TIdMessage{}; }
};

using TIdRecipientEvent = std::function<void(TObject* Sender, const std::string& Address)>;

class NET_API TIdSMTP : public TObject, private net::EcouteurSmtp {
 public:
  TIdSMTP();
  ~TIdSMTP() override;

  std::string Host;
  int Port = 587;
  std::string UserId;
  std::string Password;  // goes to the server only with atLogin
  TIdSMTPAuthenticationType AuthenticationType = atNone;
  // Per server: allows a login without TLS (loopback servers).
  bool AllowPlainLogin = false;
  // Seconds a reply may take before the request ends (no answer).
  long ReplyTimeout = 30;
  // PEM file beside the system's store; the user's own setting by default.
  std::string TrustedCertificates;

  bool Connected() const { return core_.connecte(); }
  bool Busy() const { return core_.occupe(); }
  // Throws EIdSMTPError when the session cannot be opened (its resultat tells a
  // refused login apart).
  void Connect();
  void Disconnect();
  // Throws EIdSMTPError when the message is not accepted; refused recipients
  // are reported through OnRecipientRefused first.
  void Send(const TIdMessage& message);
  void Abort() { core_.interrompt(); }
  const std::string& LastError() const { return core_.derniere_erreur(); }
  // Why the last connection or sending failed, and the server's refusal line.
  net::RaisonSmtp LastReason() const { return core_.derniere_raison(); }
  const std::string& LastRefusal() const { return core_.reponse_refus(); }

  TNotifyEvent OnConnected;
  TNotifyEvent OnDisconnected;
  TNotifyEvent OnWorkBegin;
  TNotifyEvent OnWorkEnd;
  TIdRecipientEvent OnRecipientRefused;

 private:
  void applique_reglages();
  void connecte() override;
  void deconnecte() override;
  void debut_envoi() override;
  void succes() override;
  void destinataire_refuse(const std::string& adresse) override;

  net::SmtpCore core_;
};
