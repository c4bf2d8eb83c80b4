#pragma once
// TNMSMTP: the mail tool's SMTP component, a thin face on SmtpCore with the
// properties and the ten events the tool's window uses.
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/net/Export.h"
#include "platform/net/SmtpCore.h"
#include "platform/vcl/Types.h"

enum TEncodeType { uuMime, uuCode };
enum TMailType { mtPlain, mtHtml };
// Which header field OnHeaderIncomplete asks for.
constexpr int hiFromAddress = 1;
constexpr int hiToAddress = 2;

// The component's error, as the original raised on a failed connection.
class NET_API ENMSMTPError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct NET_API TPostMessage {
  std::string FromAddress;
  std::string FromName;
  std::string ReplyTo;
  std::vector<std::string> ToAddress;
  std::vector<std::string> ToCarbonCopy;
  std::vector<std::string> Body;         // lines
  std::vector<std::string> Attachments;  // paths, from the current folder
  std::string Subject;
  std::string Date;          // the form's date field; the Date header comes from the clock
  std::string LocalProgram;  // the further text field; not sent
};

using TFileNameEvent = std::function<void(TObject* Sender, const std::string& FileName)>;
using THandlerEvent = std::function<void(TObject* Sender, bool& Handled)>;
using THeaderInCompleteEvent = std::function<void(TObject* Sender, bool& Handled, int hiType)>;

class NET_API TNMSMTP : public TObject, private net::EcouteurSmtp {
 public:
  TNMSMTP();
  ~TNMSMTP() override;

  std::string Host;
  int Port = 25;
  std::string UserID;    // the login name
  std::string Password;  // goes only into AUTH
  TEncodeType EncodeType = uuMime;
  TMailType SubType = mtPlain;
  std::string Charset = "UTF-8";
  int ReportLevel = 0;
  // Per server: allows a login without TLS (loopback servers).
  bool AllowPlainLogin = false;
  net::SecuriteSmtp Security = net::SecuriteSmtp::StartTlsSiOffert;
  // Seconds a reply may take before the request ends (no answer).
  long ReplyTimeout = 30;
  // PEM file beside the system's store; the user's own setting by default.
  std::string TrustedCertificates;
  TPostMessage PostMessage;

  bool Connected() const { return core_.connecte(); }
  bool Busy() const { return core_.occupe(); }
  // Throws ENMSMTPError when the session cannot be opened.
  void Connect();
  void Disconnect();
  void ClearParameters();
  // Sends PostMessage; the outcome arrives through the events. Blocks while events flow.
  net::ResultatSmtp SendMail();
  // Stops a connection or a sending under way, from a handler or a timer.
  void Abort() { core_.interrompt(); }
  const std::string& LastError() const { return core_.derniere_erreur(); }
  // Why the last connection or sending failed, and the server's refusal line.
  net::RaisonSmtp LastReason() const { return core_.derniere_raison(); }
  const std::string& LastRefusal() const { return core_.reponse_refus(); }

  TNotifyEvent OnConnect;
  TNotifyEvent OnDisconnect;
  TNotifyEvent OnSendStart;
  TNotifyEvent OnSuccess;
  TNotifyEvent OnFailure;
  TFileNameEvent OnEncodeStart;
  TFileNameEvent OnEncodeEnd;
  TFileNameEvent OnAttachmentNotFound;
  TFileNameEvent OnRecipientNotFound;
  THandlerEvent OnAuthenticationFailed;
  THeaderInCompleteEvent OnHeaderIncomplete;

 private:
  void applique_reglages();
  void connecte() override;
  void deconnecte() override;
  void debut_envoi() override;
  void succes() override;
  void echec(const std::string& raison) override;
  void debut_codage(const std::string& fichier) override;
  void fin_codage(const std::string& fichier) override;
  void piece_introuvable(const std::string& fichier) override;
  void destinataire_refuse(const std::string& adresse) override;
  bool identification_refusee() override;
  bool entete_incomplet(net::ChampManquant champ, net::MessageSmtp& message) override;

  net::SmtpCore core_;
};
