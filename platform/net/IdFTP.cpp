/*
 * Runs an FTP session over one libcurl handle that stays open between commands. Connect parses
 * Host, creates the handle and logs in; later commands fill a Requete and hand it to execute,
 * which sets the options afresh, runs the transfer and turns a libcurl error into an EIdFTP. The
 * AccesFtp callbacks carry bytes, progress and server replies between libcurl and that Requete.
 * The current folder is kept here as an absolute path and built into the URLs. A failure other
 * than a refusal or a local file error drops the handle, and Connect must then be called again.
 */
#include "platform/net/IdFTP.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <strings.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>

#include "platform/net/AutoritesUtilisateur.h"
#include "platform/net/Pompe.h"
#include "platform/win32/detail/AtomicWrite.h"

namespace net {

namespace {

// Guards autorites_par_defaut, which all components share.
std::mutex autorites_mutex;
// Empty means that a new component asks net::autorites_utilisateur() instead. It is read at
// construction, so a change does not reach components already built.
std::string autorites_par_defaut;

bool est_chiffre(char c) { return c >= '0' && c <= '9'; }

// A label has 1 to 63 letters, digits, hyphens or underscores, with no hyphen at either end:
// "ftp-1" passes, "-ftp" does not.
bool etiquette_valide(const std::string& e) {
  if (e.empty() || e.size() > 63 || e.front() == '-' || e.back() == '-') return false;
  // The loop variable is unsigned because std::isalnum is undefined for a negative char.
  for (unsigned char c : e)
    if (!(std::isalnum(c) || c == '-' || c == '_')) return false;
  return true;
}

// Checks the name label by label. "a.b" gives "a", then "b" from position 2; "a..b" fails on the
// empty label in the middle.
bool nom_hote_valide(const std::string& h) {
  if (h.empty() || h.size() > 253) return false;
  std::size_t debut = 0;
  while (true) {
    const auto point = h.find('.', debut);
    const std::string e = h.substr(debut, point == std::string::npos ? std::string::npos : point - debut);
    // A trailing dot (a rooted name) leaves an empty last label.
    if (e.empty() && point == std::string::npos && debut > 0) return true;
    if (!etiquette_valide(e)) return false;
    if (point == std::string::npos) return true;
    debut = point + 1;
  }
}

// A filter on length and characters, not a full parse. 45 characters is the longest text form, the
// one that ends in a dotted IPv4 address.
bool ipv6_valide(const std::string& h) {
  if (h.empty() || h.size() > 45) return false;
  for (unsigned char c : h)
    if (!(std::isxdigit(c) || c == ':' || c == '.')) return false;
  return h.find(':') != std::string::npos;
}

// Session-level failures: the connection is gone or cannot be trusted.
bool refus_du_serveur(CURLcode c) {
  // True means that the session survives: one command was refused or a local file failed. For any
  // other code execute drops the handle, so adding a code here also keeps the connection after it.
  switch (c) {
    case CURLE_REMOTE_ACCESS_DENIED:
    case CURLE_QUOTE_ERROR:
    case CURLE_REMOTE_FILE_NOT_FOUND:
    case CURLE_FTP_COULDNT_RETR_FILE:
    case CURLE_UPLOAD_FAILED:
    case CURLE_WRITE_ERROR:
    case CURLE_READ_ERROR:
    case CURLE_FILE_COULDNT_READ_FILE:
    case CURLE_REMOTE_FILE_EXISTS:
      return true;
    default:
      return false;
  }
}

// Gives the cause, independently of whether the session survives. CURLE_REMOTE_FILE_EXISTS, for
// example, keeps the session but has no entry here and becomes Autre.
RaisonFtp raison_de(CURLcode c) {
  switch (c) {
    case CURLE_COULDNT_RESOLVE_HOST: return RaisonFtp::HoteInconnu;
    case CURLE_COULDNT_CONNECT: return RaisonFtp::ConnexionImpossible;
    case CURLE_USE_SSL_FAILED: return RaisonFtp::SansTls;
    case CURLE_SSL_CONNECT_ERROR: return RaisonFtp::TlsEchoue;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH: return RaisonFtp::CertificatRefuse;
    case CURLE_LOGIN_DENIED: return RaisonFtp::LoginRefuse;
    case CURLE_OPERATION_TIMEDOUT:
    case CURLE_FTP_ACCEPT_TIMEOUT: return RaisonFtp::DelaiDepasse;
    case CURLE_FTP_ACCEPT_FAILED:
    case CURLE_FTP_WEIRD_PASV_REPLY:
    case CURLE_FTP_WEIRD_227_FORMAT:
    case CURLE_FTP_CANT_GET_HOST:
    case CURLE_FTP_PORT_FAILED: return RaisonFtp::ConnexionDonnees;
    case CURLE_REMOTE_ACCESS_DENIED:
    case CURLE_QUOTE_ERROR: return RaisonFtp::AccesRefuse;
    case CURLE_REMOTE_FILE_NOT_FOUND:
    case CURLE_FTP_COULDNT_RETR_FILE: return RaisonFtp::FichierAbsent;
    case CURLE_UPLOAD_FAILED: return RaisonFtp::EnvoiRefuse;
    case CURLE_PARTIAL_FILE:
    case CURLE_GOT_NOTHING:
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR: return RaisonFtp::TransfertInterrompu;
    case CURLE_WRITE_ERROR: return RaisonFtp::EcritureLocale;
    case CURLE_READ_ERROR:
    case CURLE_FILE_COULDNT_READ_FILE: return RaisonFtp::LectureLocale;
    case CURLE_ABORTED_BY_CALLBACK: return RaisonFtp::Abandon;
    default: return RaisonFtp::Autre;
  }
}

// libcurl notes this on every active data connection and keeps the first note
// of a transfer as its error text: it is never the cause of a failure.
bool note_sans_cause(const char* texte) { return std::strstr(texte, "inet_ntop()") != nullptr; }

std::string sans_fin_de_ligne(std::string s) {
  while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
  return s;
}

}  // namespace

// Accepts a single path component. A slash would lead out of the current folder, and a CR or LF
// would end the command early on the control connection.
bool nom_ftp_valide(const std::string& nom) {
  if (nom.empty() || nom == "." || nom == "..") return false;
  for (char c : nom)
    if (c == '/' || c == '\\' || c == '\0' || c == '\r' || c == '\n') return false;
  return true;
}

AdresseFtp analyse_adresse_ftp(const std::string& texte) {
  AdresseFtp a;
  std::string t = texte;
  while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.erase(0, 1);
  while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.pop_back();
  // A scheme written out by the user counts as leave to log in without TLS; execute parses Host
  // again to read this flag.
  if (t.size() >= 6 && strncasecmp(t.c_str(), "ftp://", 6) == 0) {
    a.clair_permis = true;
    t.erase(0, 6);
  }
  // One final slash is tolerated. Any other path, as in "host/dir", stays in the host and fails
  // its check.
  if (!t.empty() && t.back() == '/') t.pop_back();
  std::string port;
  if (!t.empty() && t.front() == '[') {
    const auto fin = t.find(']');
    if (fin == std::string::npos) return a;
    a.hote = t.substr(1, fin - 1);
    const std::string reste = t.substr(fin + 1);
    if (!reste.empty()) {
      if (reste.front() != ':') return a;
      port = reste.substr(1);
      if (port.empty()) return a;
    }
    if (!ipv6_valide(a.hote)) return a;
  } else {
    const auto deux_points = t.find(':');
    // With two colons or more the whole text is the address, so an IPv6 address needs brackets to
    // carry a port.
    if (deux_points != std::string::npos && t.find(':', deux_points + 1) != std::string::npos) {
      // A bare IPv6 address, without a port.
      a.hote = t;
      if (!ipv6_valide(a.hote)) return a;
    } else {
      a.hote = t.substr(0, deux_points);
      if (deux_points != std::string::npos) {
        port = t.substr(deux_points + 1);
        if (port.empty()) return a;
      }
      if (!nom_hote_valide(a.hote)) return a;
    }
  }
  if (!port.empty()) {
    // Five digits at most keep std::stoi from overflowing; the range test below then refuses
    // values such as 99999.
    if (port.size() > 5) return a;
    for (char c : port)
      if (!est_chiffre(c)) return a;
    a.port = std::stoi(port);
    // Lets Connect tell a port written in the address from the one in Port.
    a.port_donne = true;
    if (a.port < 1 || a.port > 65535) return a;
  }
  a.valide = true;
  return a;
}

// One request on the kept handle.
struct TIdFTP::Requete {
  std::string url;
  // For requests that just enter a folder, send commands or ask a size.
  bool sans_corps = false;
  bool noms_seuls = false;
  std::vector<std::string> commandes;  // sent before the request (raw commands)
  std::string recu;                    // a listing
  // Opened and closed by Get; at -1 the received bytes go to memory instead.
  int fd_sortie = -1;                  // a download
  bool erreur_ecriture = false;
  // Opened and closed by Put. Being non-null also makes execute and progres use the upload
  // counters.
  std::FILE* entree = nullptr;         // an upload
  // At -1 the size is unknown and libcurl is not told one.
  std::int64_t taille_envoi = -1;
  bool fichier = false;                // a transfer that reports progress
  bool donnees = false;                // opens a data connection
  bool sans_taille = false;            // RETR without asking SIZE first
  bool liste = false;                  // a listing, kept as the server sent it
  CURLcode code = CURLE_OK;
  char erreur[CURL_ERROR_SIZE] = {};
  TIdFTP* ftp = nullptr;
  // -1 stands for nothing reported yet, which lets the first report through even at 0 bytes.
  std::int64_t dernier_signale = -1;
};

struct AccesFtp {
  // A return value below the size offered makes libcurl stop with CURLE_WRITE_ERROR. The loop is
  // there because write may take less than asked: of 16384 bytes it may take 10000, and the next
  // turn offers the other 6384.
  static std::size_t ecrit(char* data, std::size_t taille, std::size_t n, void* p) {
  auto* r = static_cast<TIdFTP::Requete*>(p);
  const std::size_t total = taille * n;
  if (r->fd_sortie >= 0) {
    std::size_t fait = 0;
    while (fait < total) {
      const ssize_t w = ::write(r->fd_sortie, data + fait, total - fait);
      if (w < 0 && errno == EINTR) continue;
      if (w <= 0) {
        // Tells a local disk failure from other write errors when execute chooses its message.
        r->erreur_ecriture = true;
        return 0;
      }
      fait += static_cast<std::size_t>(w);
    }
    return total;
  }
  // The bytes of a listing are collected by trace; adding them here too would double them.
  if (!r->liste) r->recu.append(data, total);
  return total;
}

  // libcurl turns every CR of a listing (ASCII) into a line end before the
  // write callback; its trace of the data still holds the bytes as sent.
  static int trace(CURL*, curl_infotype type, char* data, std::size_t taille, void* p) {
    auto* r = static_cast<TIdFTP::Requete*>(p);
    // Server replies and libcurl's own messages come with other types and must stay out of the
    // listing.
    if (type == CURLINFO_DATA_IN && r->liste) r->recu.append(data, taille);
    return 0;
  }

static std::size_t lit(char* data, std::size_t taille, std::size_t n, void* p) {
  auto* r = static_cast<TIdFTP::Requete*>(p);
  const std::size_t lu = std::fread(data, 1, taille * n, r->entree);
  // A count of 0 means end of file to libcurl, so without this test a read error would pass for a
  // complete upload.
  if (lu == 0 && std::ferror(r->entree)) return CURL_READFUNC_ABORT;
  return lu;
}

  static int progres(void* p, curl_off_t total_recu, curl_off_t recu, curl_off_t total_envoi,
                     curl_off_t envoye) {
    auto* r = static_cast<TIdFTP::Requete*>(p);
    TIdFTP* ftp = r->ftp;
    // A nonzero return stops the transfer. The test comes before the filter below, so that
    // listings and plain commands can be abandoned too.
    if (ftp->abandon_.load()) return 1;
    if (!r->fichier || !ftp->OnWork) return 0;
    const std::int64_t fait = r->entree ? envoye : recu;
    const std::int64_t attendu = r->entree ? total_envoi : total_recu;
    // Not at every callback: each report waits for the event thread.
    if (fait == r->dernier_signale ||
        (fait - r->dernier_signale < (256 << 10) && fait != attendu && r->dernier_signale >= 0))
      return 0;
    // The step is 256 KB: after a report at 0, a count of 200000 is held back and 262144 goes out.
    // The first report and the one that reaches the total do not wait for the step.
    r->dernier_signale = fait;
    sur_fil_evenements([&] { ftp->OnWork(fait, attendu); });
    return 0;
  }
  static std::size_t reponse(char* data, std::size_t taille, std::size_t n, void* p) {
    auto* r = static_cast<TIdFTP::Requete*>(p);
    const std::string ligne = sans_fin_de_ligne(std::string(data, taille * n));
    // libcurl passes the control connection's replies here line by line; the last one that is not
    // empty is quoted in the error text of a refusal.
    if (!ligne.empty()) r->ftp->derniere_reponse_ = ligne;
    // The answer to AUTH TLS: the session runs over TLS from here on.
    if (ligne.rfind("234", 0) == 0) r->ftp->tls_ = true;
    // The full size is returned even for an empty line, since a smaller count would fail the
    // transfer.
    return taille * n;
  }
};

// libcurl is loaded and started at the first Connect, not when the window that
// owns the component is built.
TIdFTP::TIdFTP() {
  std::lock_guard<std::mutex> verrou(autorites_mutex);
  FichierAutorites = autorites_par_defaut.empty() ? net::autorites_utilisateur() : autorites_par_defaut;
}

TIdFTP::~TIdFTP() {
  abandon_ = true;
  if (curl_ != nullptr && !occupe_) curl_easy_cleanup(static_cast<CURL*>(curl_));
}

void TIdFTP::definit_autorites_par_defaut(const std::string& fichier) {
  std::lock_guard<std::mutex> verrou(autorites_mutex);
  autorites_par_defaut = fichier;
}

// Tests connecte_, which Connect sets last. execute tests the handle instead, because the login
// itself runs before connecte_ is true.
void TIdFTP::exige_connexion() const {
  if (!connecte_) throw EIdFTP("Not connected.", true, RaisonFtp::NonConnecte);
}

std::string TIdFTP::url_dossier(const std::string& dossier) const {
  const bool v6 = hote_.find(':') != std::string::npos;
  std::string url = "ftp://" + (v6 ? "[" + hote_ + "]" : hote_) + ":" + std::to_string(port_) + "/%2F";
  CURL* c = static_cast<CURL*>(curl_);
  std::size_t debut = 1;
  while (debut < dossier.size()) {
    auto fin = dossier.find('/', debut);
    if (fin == std::string::npos) fin = dossier.size();
    const std::string partie = dossier.substr(debut, fin - debut);
    if (!partie.empty()) {
      char* e = curl_easy_escape(c, partie.data(), static_cast<int>(partie.size()));
      url += e;
      url += '/';
      curl_free(e);
    }
    debut = fin + 1;
  }
  // Reached for the root, where the loop adds nothing; the final slash tells libcurl that the URL
  // names a folder.
  if (url.back() != '/') url += '/';
  return url;
}

// No slash follows the name, or libcurl would take it for a folder. Callers check the name with
// chemin_entree first.
std::string TIdFTP::url_fichier(const std::string& nom) const {
  char* e = curl_easy_escape(static_cast<CURL*>(curl_), nom.data(), static_cast<int>(nom.size()));
  std::string url = url_dossier(dossier_) + e;
  curl_free(e);
  return url;
}

// Raw commands take this path unescaped, hence the check. The root is a case apart so that "x"
// gives "/x" and not "//x". Size, Get and Put call this for the check alone.
std::string TIdFTP::chemin_entree(const std::string& nom) const {
  if (!nom_ftp_valide(nom)) throw EIdFTP("Invalid name: refused.", false, RaisonFtp::NomRefuse);
  return (dossier_ == "/" ? std::string("/") : dossier_ + "/") + nom;
}

// The state is cleared before the event, so a handler finds the component disconnected. A failed
// login raises no event, as connecte_ is still false then.
void TIdFTP::perd_session() {
  if (curl_ != nullptr) {
    curl_easy_cleanup(static_cast<CURL*>(curl_));
    curl_ = nullptr;
  }
  const bool etait = connecte_;
  connecte_ = false;
  if (etait && OnDisconnected) OnDisconnected();
}

// Returns on success and throws otherwise, so callers change their own state after it: ChangeDir,
// for one, sets dossier_ last.
void TIdFTP::execute(Requete& r) {
  if (curl_ == nullptr) throw EIdFTP("Not connected.", true, RaisonFtp::NonConnecte);
  // The exchange tests and sets in one step, so two callers cannot both get through.
  if (occupe_.exchange(true)) throw EIdFTP("A command is already running.", false, RaisonFtp::Occupe);
  // Frees the flag on return and on throw alike. It does so after the events raised from here, so
  // a command started inside OnWork or OnDisconnected is refused as busy.
  struct Libere {
    std::atomic<bool>& o;
    ~Libere() { o = false; }
  } libere{occupe_};
  // Cleared once the busy flag is held; any earlier, it could cancel an abandon meant for the
  // command still running.
  abandon_ = false;
  CURL* c = static_cast<CURL*>(curl_);
  r.ftp = this;
  curl_slist* liste = nullptr;
  for (const auto& cmd : r.commandes) liste = curl_slist_append(liste, cmd.c_str());
  // A server refusing PORT gets the same request again, passive.
  for (bool encore = true; encore;) {
    encore = false;
    // tls_ is set by a reply during the login and so counts from the next request on.
    // passif_force_ lasts until the next Connect.
    const bool passif = Passive || tls_ || passif_force_;
    curl_easy_reset(c);  // keeps the live connection
    // The reset also cleared the callbacks and the credentials, so whatever a request needs must
    // be set again on each pass.
    curl_easy_setopt(c, CURLOPT_URL, r.url.c_str());
    curl_easy_setopt(c, CURLOPT_USERNAME, Username.c_str());
    curl_easy_setopt(c, CURLOPT_PASSWORD, Password.c_str());
    const bool clair = LoginEnClairPermis || analyse_adresse_ftp(Host).clair_permis;
    // TRY goes on in clear when the server has no TLS; ALL stops with CURLE_USE_SSL_FAILED before
    // the login is sent.
    curl_easy_setopt(c, CURLOPT_USE_SSL, clair ? CURLUSESSL_TRY : CURLUSESSL_ALL);
    curl_easy_setopt(c, CURLOPT_FTPSSLAUTH, static_cast<long>(CURLFTPAUTH_TLS));
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    // TLS 1.2: under TLS 1.3 the server sends its session tickets after the
    // handshake; an upload's data connection never reads them, so its close
    // resets the connection and the server loses the file's end (vsftpd: 426).
    curl_easy_setopt(c, CURLOPT_SSLVERSION,
                     static_cast<long>(CURL_SSLVERSION_TLSv1_2) | static_cast<long>(CURL_SSLVERSION_MAX_TLSv1_2));
    net::applique_autorites(c, FichierAutorites);
    // Sends the whole folder path in one CWD instead of one for each level.
    curl_easy_setopt(c, CURLOPT_FTP_FILEMETHOD, static_cast<long>(CURLFTPMETHOD_SINGLECWD));
    // "-" lets libcurl choose the local address for the server to connect back to.
    if (!passif) curl_easy_setopt(c, CURLOPT_FTPPORT, "-");
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, static_cast<long>(ConnectTimeout));
    curl_easy_setopt(c, CURLOPT_SERVER_RESPONSE_TIMEOUT, static_cast<long>(ReadTimeout));
    curl_easy_setopt(c, CURLOPT_ACCEPTTIMEOUT_MS, static_cast<long>(ConnectTimeout) * 1000L);
    // Less than one byte a second for ReadTimeout seconds ends the transfer as a timeout. A slow
    // transfer that keeps moving has no limit on its length.
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, static_cast<long>(ReadTimeout));
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_BUFFERSIZE, 512L * 1024L);
    curl_easy_setopt(c, CURLOPT_UPLOAD_BUFFERSIZE, 2L * 1024L * 1024L);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, r.erreur);
    // libcurl leaves progress callbacks off by default; without this line abandon_ would not be
    // seen during a transfer.
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &AccesFtp::progres);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &r);
    curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, &AccesFtp::reponse);
    curl_easy_setopt(c, CURLOPT_HEADERDATA, &r);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &AccesFtp::ecrit);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &r);
    if (TransferType == ftASCII && r.fichier) curl_easy_setopt(c, CURLOPT_TRANSFERTEXT, 1L);
    if (r.sans_corps) curl_easy_setopt(c, CURLOPT_NOBODY, 1L);
    if (r.noms_seuls) curl_easy_setopt(c, CURLOPT_DIRLISTONLY, 1L);
    if (r.sans_taille) curl_easy_setopt(c, CURLOPT_IGNORE_CONTENT_LENGTH, 1L);
    if (r.liste) {
      // A second, passive pass must not add to what the first one left.
      r.recu.clear();
      curl_easy_setopt(c, CURLOPT_DEBUGFUNCTION, &AccesFtp::trace);
      curl_easy_setopt(c, CURLOPT_DEBUGDATA, &r);
      // libcurl calls the debug function only in verbose mode.
      curl_easy_setopt(c, CURLOPT_VERBOSE, 1L);
    }
    if (liste != nullptr) curl_easy_setopt(c, CURLOPT_QUOTE, liste);
    if (r.entree != nullptr) {
      curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
      curl_easy_setopt(c, CURLOPT_READFUNCTION, &AccesFtp::lit);
      curl_easy_setopt(c, CURLOPT_READDATA, &r);
      if (r.taille_envoi >= 0)
        curl_easy_setopt(c, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(r.taille_envoi));
    }
    try {
      execute_en_pompant([&] { r.code = curl_easy_perform(c); });
    } catch (...) {
      // An exception that comes out of the pumping is treated as an abort, which also drops the
      // session.
      r.code = CURLE_ABORTED_BY_CALLBACK;
    }
    // Runs at most once for a request, since the next pass is passive and fails the !passif test.
    if (r.code == CURLE_FTP_PORT_FAILED && !passif && r.donnees && !r.erreur_ecriture) {
      passif_force_ = true;
      encore = true;
      // Otherwise the refused PORT could be given as the cause of a later failure.
      r.erreur[0] = '\0';
      if (r.entree != nullptr) std::rewind(r.entree);
    }
  }
  // The handle outlives this call and must not keep a pointer to the list freed next.
  curl_easy_setopt(c, CURLOPT_QUOTE, nullptr);
  curl_slist_free_all(liste);
  if (r.code == CURLE_OK) {
    // The last count, which the progress callback may have held back.
    curl_off_t fait = 0, attendu = 0;
    curl_easy_getinfo(c, r.entree ? CURLINFO_SIZE_UPLOAD_T : CURLINFO_SIZE_DOWNLOAD_T, &fait);
    curl_easy_getinfo(c, r.entree ? CURLINFO_CONTENT_LENGTH_UPLOAD_T : CURLINFO_CONTENT_LENGTH_DOWNLOAD_T,
                      &attendu);
    // libcurl gives -1 for an unknown total, which the event receives as 0.
    if (r.fichier && OnWork && fait != r.dernier_signale) OnWork(fait, attendu < 0 ? 0 : attendu);
    return;
  }
  std::string texte =
      r.erreur[0] != '\0' && !note_sans_cause(r.erreur) ? r.erreur : curl_easy_strerror(r.code);
  if (r.code == CURLE_ABORTED_BY_CALLBACK) texte = "Transfer aborted.";
  if (r.code == CURLE_USE_SSL_FAILED)
    texte = "The server offers no TLS: the login is not sent in clear.";
  if (r.code == CURLE_WRITE_ERROR && r.erreur_ecriture)
    texte = std::string("The local file cannot be written: ") + std::strerror(errno);
  if (!derniere_reponse_.empty() && refus_du_serveur(r.code)) texte += " (" + derniere_reponse_ + ")";
  // Passed on in the exception, so that the caller knows whether it must call Connect again.
  const bool perdue = !refus_du_serveur(r.code);
  if (perdue) perd_session();
  throw EIdFTP(texte, perdue, raison_de(r.code));
}

void TIdFTP::Connect() {
  // Comes before perd_session, which would otherwise free a handle in use.
  if (occupe_) throw EIdFTP("A command is already running.", false, RaisonFtp::Occupe);
  if (curl_ != nullptr) perd_session();
  connecte_ = false;
  // What the last session learnt about its server may not hold for this one.
  tls_ = false;
  passif_force_ = false;
  derniere_reponse_.clear();
  const AdresseFtp a = analyse_adresse_ftp(Host);
  if (!a.valide) throw EIdFTP("Invalid server name.", true, RaisonFtp::ServeurInvalide);
  hote_ = a.hote;
  // A port in the address wins: "h:2121" uses 2121 whatever Port holds.
  port_ = a.port_donne ? a.port : Port;
  initialise_curl();
  curl_ = curl_easy_init();
  if (curl_ == nullptr) throw EIdFTP("The FTP client cannot start.", true);
  dossier_ = "/";
  Requete r;
  // Without %2F the URL stays in the login folder, whose path is then read back as the entry path.
  // If the server reports no absolute path, the current folder stays "/".
  r.url = "ftp://" + (hote_.find(':') != std::string::npos ? "[" + hote_ + "]" : hote_) + ":" +
          std::to_string(port_) + "/";
  r.sans_corps = true;
  execute(r);
  char* entree = nullptr;
  if (curl_easy_getinfo(static_cast<CURL*>(curl_), CURLINFO_FTP_ENTRY_PATH, &entree) == CURLE_OK &&
      entree != nullptr && entree[0] == '/')
    dossier_ = entree;
  connecte_ = true;
}

void TIdFTP::Quit() {
  abandon_ = true;
  if (occupe_) return;  // the command under way ends and drops the session
  const bool etait = connecte_;
  connecte_ = false;
  if (curl_ != nullptr) {
    CURL* c = static_cast<CURL*>(curl_);
    // Taken out of the member first, so that nothing run during the pumping can reach a handle
    // being freed.
    curl_ = nullptr;
    // The cleanup sends QUIT on the live connection and waits for its answer;
    // meanwhile the component is busy, so no command starts.
    occupe_ = true;
    try {
      execute_en_pompant([c] { curl_easy_cleanup(c); });
    } catch (...) {
    }
    occupe_ = false;
  }
  if (etait && OnDisconnected) OnDisconnected();
}

void TIdFTP::ChangeDir(const std::string& dossier) {
  exige_connexion();
  std::string cible;
  if (dossier == "/" || dossier.empty()) {
    cible = "/";
  } else if (dossier == "..") {
    // From "/a/b" this gives "/a"; from "/a" the last slash is at 0 and the result is "/".
    const auto barre = dossier_.rfind('/');
    cible = barre == 0 || barre == std::string::npos ? "/" : dossier_.substr(0, barre);
  } else if (dossier.front() == '/') {
    // Rebuilds the path part by part, dropping empty ones: "/a//b/" becomes "/a/b". A "." or ".."
    // among the parts is refused.
    std::size_t debut = 1;
    cible = "";
    while (debut <= dossier.size()) {
      auto fin = dossier.find('/', debut);
      if (fin == std::string::npos) fin = dossier.size();
      const std::string partie = dossier.substr(debut, fin - debut);
      if (!partie.empty()) {
        if (!nom_ftp_valide(partie)) throw EIdFTP("Invalid name: refused.", false, RaisonFtp::NomRefuse);
        cible += "/" + partie;
      }
      debut = fin + 1;
    }
    if (cible.empty()) cible = "/";
  } else {
    // A relative folder is a single name; "a/b" is refused for its slash.
    cible = chemin_entree(dossier);
  }
  Requete r;
  r.url = url_dossier(cible);
  r.sans_corps = true;
  execute(r);
  // Reached once the server has accepted the folder, so a refusal leaves the old one current.
  dossier_ = cible;
}

void TIdFTP::List(std::vector<std::string>& lignes, bool details) {
  exige_connexion();
  Requete r;
  r.url = url_dossier(dossier_);
  r.noms_seuls = !details;
  r.donnees = true;
  r.liste = true;
  execute(r);
  // Cleared after the request, so a failed listing leaves the caller's lines as they were.
  lignes.clear();
  // Lines end in CR LF (RFC 959), or in LF on some servers. A CR or LF left
  // inside a line belongs to a name no command can carry: that line is left
  // out, never split into phantom entries.
  const std::string fin_ligne = r.recu.find("\r\n") != std::string::npos ? "\r\n" : "\n";
  // With "a\r\nb\nc\r\n" the separator is CR LF: "a" is kept and "b\nc" is left out. A last line
  // without an end still counts.
  std::size_t debut = 0;
  while (debut < r.recu.size()) {
    auto fin = r.recu.find(fin_ligne, debut);
    if (fin == std::string::npos) fin = r.recu.size();
    const std::string ligne = r.recu.substr(debut, fin - debut);
    if (!ligne.empty() && ligne.find_first_of("\r\n") == std::string::npos) lignes.push_back(ligne);
    debut = fin + fin_ligne.size();
  }
}

void TIdFTP::commande_brute(const std::vector<std::string>& commandes) {
  exige_connexion();
  // A CR or LF would make the server read one command as two. The length is given with the literal
  // because its NUL would otherwise end the set.
  for (const auto& c : commandes)
    if (c.find_first_of(std::string("\r\n\0", 3)) != std::string::npos)
      throw EIdFTP("Invalid name: refused.", false, RaisonFtp::NomRefuse);
  Requete r;
  r.url = url_dossier(dossier_);
  r.sans_corps = true;
  r.commandes = commandes;
  execute(r);
}

void TIdFTP::MakeDir(const std::string& nom) { commande_brute({"MKD " + chemin_entree(nom)}); }

void TIdFTP::RemoveDir(const std::string& nom) { commande_brute({"RMD " + chemin_entree(nom)}); }

void TIdFTP::Delete(const std::string& nom) { commande_brute({"DELE " + chemin_entree(nom)}); }

void TIdFTP::Rename(const std::string& ancien, const std::string& nouveau) {
  // RNTO has to follow RNFR directly, so both go in one request; libcurl stops at the first
  // refusal. Both names lie in the current folder, so this cannot move an entry elsewhere.
  commande_brute({"RNFR " + chemin_entree(ancien), "RNTO " + chemin_entree(nouveau)});
}

// Gives -1 when the server refuses or tells no size. Any failure that keeps the session ends the
// same way, a command already running included; a lost session is thrown.
std::int64_t TIdFTP::Size(const std::string& nom) {
  exige_connexion();
  chemin_entree(nom);
  Requete r;
  r.url = url_fichier(nom);
  r.sans_corps = true;
  try {
    execute(r);
  } catch (const EIdFTP& e) {
    if (e.session_perdue()) throw;
    return -1;
  }
  curl_off_t taille = -1;
  curl_easy_getinfo(static_cast<CURL*>(curl_), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &taille);
  return taille;
}

// Downloads into a temporary file beside the target, then renames it into place. Until the rename,
// a failure leaves an existing file untouched.
void TIdFTP::Get(const std::string& nom, const std::string& local, bool ecrase) {
  exige_connexion();
  chemin_entree(nom);
  if (!ecrase && ::access(local.c_str(), F_OK) == 0) throw EIdFTP("The local file exists.", false);
  // execute tests this too; here it avoids creating a temporary file for nothing.
  if (occupe_) throw EIdFTP("A command is already running.", false, RaisonFtp::Occupe);
  std::string temporaire;
  const int fd = win32::detail::CreateTemporaryBeside(local, temporaire);
  if (fd < 0)
    throw EIdFTP(std::string("The local file cannot be written: ") + std::strerror(errno), false,
                 RaisonFtp::EcritureLocale);
  Requete r;
  r.url = url_fichier(nom);
  r.fd_sortie = fd;
  r.fichier = true;
  r.donnees = true;
  try {
    try {
      execute(r);
    } catch (const EIdFTP& e) {
      // libcurl asks SIZE before RETR and gives up on a refusal: a server
      // without SIZE gets the RETR alone, and the progress has no total.
      if (e.raison() != RaisonFtp::FichierAbsent || e.session_perdue() || ::lseek(fd, 0, SEEK_CUR) != 0)
        throw;
      // The position test above proved that nothing was written, so the same descriptor can be
      // used again. A file that is really missing fails this second request as well.
      Requete sans_taille;
      sans_taille.url = r.url;
      sans_taille.fd_sortie = fd;
      sans_taille.fichier = true;
      sans_taille.donnees = true;
      sans_taille.sans_taille = true;
      execute(sans_taille);
    }
  } catch (...) {
    ::close(fd);
    ::unlink(temporaire.c_str());
    throw;
  }
  struct stat existant{};
  // Decides both steps below: a replaced file passes on its permissions and is synced first.
  const bool avait = ::stat(local.c_str(), &existant) == 0;
  if (avait) {
    ::fchmod(fd, existant.st_mode & 07777);
  } else {
    // A new file gets the modes of any file the user makes, not the temporary file's 0600.
    ::fchmod(fd, 0666 & ~win32::detail::CurrentUmask());
  }
  // Synced before it replaces a file, so that the old one is never lost to a
  // crash; a new file is not synced (a sync per file costs most of the time
  // of a run of small files), at worst a crash leaves that one download short.
  const bool ok = (!avait || ::fsync(fd) == 0) && ::close(fd) == 0;
  if (!ok || ::rename(temporaire.c_str(), local.c_str()) != 0) {
    // Saved first, because unlink may change errno.
    const int e = errno;
    ::unlink(temporaire.c_str());
    throw EIdFTP(std::string("The local file cannot be written: ") + std::strerror(e), false,
                 RaisonFtp::EcritureLocale);
  }
}

void TIdFTP::Put(const std::string& local, const std::string& nom) {
  exige_connexion();
  chemin_entree(nom);
  std::FILE* f = std::fopen(local.c_str(), "rb");
  if (f == nullptr)
    throw EIdFTP(std::string("The local file cannot be read: ") + std::strerror(errno), false,
                 RaisonFtp::LectureLocale);
  struct stat s{};
  Requete r;
  r.url = url_fichier(nom);
  r.entree = f;
  r.fichier = true;
  r.donnees = true;
  // Measured on the open file, so size and content belong to the same file even if the path is
  // replaced meanwhile.
  if (::fstat(::fileno(f), &s) == 0) r.taille_envoi = s.st_size;
  try {
    execute(r);
  } catch (...) {
    // Closed after execute has ended, not earlier, since a passive second pass rewinds and reads
    // it again.
    std::fclose(f);
    throw;
  }
  std::fclose(f);
}

}  // namespace net
