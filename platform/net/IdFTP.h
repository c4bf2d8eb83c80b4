#pragma once
// The FTP client the main window and the settings window use, on libcurl. The
// component keeps its own connected state and the absolute current folder on
// the server; each command is a request on one kept handle, so libcurl reuses
// the control connection. Commands block while events keep flowing (the
// event pump); one command at a time: a call while another runs is refused.
#include <atomic>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/net/Export.h"

namespace net {

// Why a command failed, for a message in the user's language; the
// exception's text keeps the technical detail (libcurl's or the server's).
enum class RaisonFtp {
  Autre,
  ServeurInvalide,      // the entry names no valid host
  HoteInconnu,          // the name does not resolve
  ConnexionImpossible,  // nothing answers on the port
  SansTls,              // the server offers no TLS and the entry gives no consent
  TlsEchoue,            // the TLS negotiation failed
  CertificatRefuse,     // the certificate is not trusted or names another host
  LoginRefuse,          // user or password refused
  DelaiDepasse,         // no answer in time
  ConnexionDonnees,     // the data connection could not be opened
  AccesRefuse,          // the server refused the command or the folder
  FichierAbsent,
  EnvoiRefuse,          // the server refused the upload
  TransfertInterrompu,  // the connection dropped during a transfer
  EcritureLocale,
  LectureLocale,
  NomRefuse,            // a name the commands cannot carry
  Abandon,              // stopped by an abort
  NonConnecte,
  Occupe,               // another command runs
};

// A failure of the FTP component: a refusal by the server (the session goes
// on) or a lost session (the component is then disconnected).
class NET_API EIdFTP : public std::runtime_error {
 public:
  EIdFTP(const std::string& texte, bool session_perdue, RaisonFtp raison = RaisonFtp::Autre)
      : std::runtime_error(texte), session_perdue_(session_perdue), raison_(raison) {}
  bool session_perdue() const { return session_perdue_; }
  RaisonFtp raison() const { return raison_; }

 private:
  bool session_perdue_;
  RaisonFtp raison_;
};

// A name the server gave or the user typed, usable as one entry of a folder:
// not empty, not "." or "..", without '/', '\', NUL, CR or LF.
NET_API bool nom_ftp_valide(const std::string& nom);

// A server entry as the user types it: "host", "host:port", "[v6]:port",
// optionally led by "ftp://", which is the entry's consent to a login in
// clear when the server offers no TLS.
struct NET_API AdresseFtp {
  std::string hote;
  int port = 21;
  bool port_donne = false;
  bool clair_permis = false;
  bool valide = false;
};
NET_API AdresseFtp analyse_adresse_ftp(const std::string& texte);

enum TIdFTPTransferType { ftASCII, ftBinary };

class NET_API TIdFTP {
 public:
  TIdFTP();
  ~TIdFTP();
  TIdFTP(const TIdFTP&) = delete;
  TIdFTP& operator=(const TIdFTP&) = delete;

  // Set before Connect. Host may be a whole server entry (see AdresseFtp);
  // a port it names replaces Port.
  std::string Host;
  int Port = 21;
  std::string Username;
  std::string Password;
  // Data connections: passive (EPSV, then PASV) whenever the session runs
  // over TLS; on a clear session active (PORT) unless Passive, and passive
  // after a server refuses PORT.
  bool Passive = false;
  bool LoginEnClairPermis = false;  // a login in clear also without "ftp://"
  std::string FichierAutorites;     // trust anchors (PEM); empty: the system's
  int ConnectTimeout = 20;          // seconds
  int ReadTimeout = 30;             // seconds without an answer or a byte moving
  TIdFTPTransferType TransferType = ftBinary;

  // True once connected over TLS.
  bool Chiffre() const { return tls_; }

  // Bytes moved and expected (0 when unknown) while a file goes; on the event thread.
  std::function<void(std::int64_t, std::int64_t)> OnWork;
  std::function<void()> OnDisconnected;

  // Login (explicit TLS when the server offers it, required unless the entry
  // allows a login in clear) and PWD. Throws EIdFTP.
  void Connect();
  bool Connected() const { return connecte_; }
  // True while a command runs (the events of the pump may try to start another).
  bool Occupe() const { return occupe_; }
  // QUIT and close; never throws.
  void Quit();
  void Disconnect() { Quit(); }
  // Ends the command under way from an event handler or a time-out: the
  // session drops and the component is disconnected.
  void Abort() { abandon_ = true; }

  // "/" the root, ".." the parent, an absolute path, or one entry name.
  void ChangeDir(const std::string& dossier);
  std::string RetrieveCurrentDir() const { return dossier_; }
  // LIST (details) or NLST of the current folder, one line a string.
  void List(std::vector<std::string>& lignes, bool details = true);
  void MakeDir(const std::string& nom);
  void RemoveDir(const std::string& nom);
  void Delete(const std::string& nom);
  void Rename(const std::string& ancien, const std::string& nouveau);
  // -1 when the server gives no size (some refuse SIZE).
  std::int64_t Size(const std::string& nom);
  // RETR into `local`, through a temporary file beside it renamed on success:
  // a failed download leaves the old file whole. Without `ecrase`, an
  // existing local file is refused.
  void Get(const std::string& nom, const std::string& local, bool ecrase = true);
  // STOR of `local` under `nom` in the current folder, replacing a server file.
  void Put(const std::string& local, const std::string& nom);

  // The server's greeting or last reply line (for a message), "" when none.
  std::string DerniereReponse() const { return derniere_reponse_; }

  // The trust anchors every new component starts with (tests of the TLS path).
  static void definit_autorites_par_defaut(const std::string& fichier);

 private:
  friend struct AccesFtp;
  struct Requete;
  void execute(Requete& r);
  std::string url_dossier(const std::string& dossier) const;
  std::string url_fichier(const std::string& nom) const;
  std::string chemin_entree(const std::string& nom) const;
  void exige_connexion() const;
  void perd_session();
  void commande_brute(const std::vector<std::string>& commandes);

  void* curl_ = nullptr;
  bool connecte_ = false;
  std::atomic<bool> occupe_{false};
  std::atomic<bool> abandon_{false};
  std::string dossier_ = "/";
  std::string hote_;
  int port_ = 21;
  std::string derniere_reponse_;
  bool tls_ = false;
  bool passif_force_ = false;  // the server refused PORT in this session
};

}  // namespace net
