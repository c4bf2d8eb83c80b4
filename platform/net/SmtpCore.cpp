/*
 * Sends mail over SMTP with libcurl, keeping one easy handle so that the connection opened by
 * connecte_serveur serves the sendings after it. connecte_serveur and envoie both go through
 * execute, which sets the options, runs the transfer on a worker and turns libcurl's code into a
 * result, a reason and events. Session's callbacks note the server's replies during the transfer,
 * and execute reads them once it has ended. envoie needs an open session; a stop or a dead
 * connection discards it, and connecte_serveur must then be called again.
 */
#include "platform/net/SmtpCore.h"

#include <curl/curl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <mutex>

#include "platform/net/AutoritesUtilisateur.h"
#include "platform/net/Pompe.h"
#include "platform/net/detail/FluxMime.h"
#include "platform/win32/Clock.h"

namespace net {

namespace {

// The zeroed buffer and the length of 255 keep a terminating zero even when the system cuts a long
// name.
std::string nom_machine() {
  char nom[256] = {};
  if (::gethostname(nom, sizeof nom - 1) != 0 || nom[0] == '\0') return "localhost";
  return nom;
}

// tm_gmtoff counts seconds east of UTC with daylight time included: 7200 at UTC+2.
long decalage_local() {
  const std::time_t maintenant = std::time(nullptr);
  std::tm local{};
  ::localtime_r(&maintenant, &local);
  return local.tm_gmtoff;
}

// Claims every byte as taken; a smaller count would make libcurl end the transfer with a write
// error.
std::size_t jette(char*, std::size_t taille, std::size_t n, void*) { return taille * n; }

// The error_code overload answers false for a missing path instead of throwing, and the fopen then
// tests the read permission.
bool lisible(const std::string& chemin) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(chemin, ec)) return false;
  std::FILE* f = std::fopen(chemin.c_str(), "rb");
  if (!f) return false;
  std::fclose(f);
  return true;
}

}  // namespace

// The order decides: codes that name their own cause come first, then refused recipients, then a
// 4xx/5xx reply, and the transport codes last. CURLE_SEND_ERROR after "552 too big" thus gives
// MessageRefuse, but after "250 ok" or no reply ConnexionPerdue.
RaisonSmtp raison_du_code(int code_curl, const std::string& reponse, bool destinataires_refuses) {
  const auto code = static_cast<CURLcode>(code_curl);
  const bool refus = !reponse.empty() && (reponse[0] == '4' || reponse[0] == '5');
  switch (code) {
    case CURLE_OK: return RaisonSmtp::Aucune;
    case CURLE_LOGIN_DENIED: return RaisonSmtp::IdentificationRefusee;
    case CURLE_USE_SSL_FAILED: return RaisonSmtp::ServeurSansTls;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
      return RaisonSmtp::CertificatNonReconnu;
    case CURLE_OPERATION_TIMEDOUT: return RaisonSmtp::PasDeReponse;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_CONNECT:
      return RaisonSmtp::ServeurInjoignable;
    default: break;
  }
  if (destinataires_refuses) return RaisonSmtp::DestinataireRefuse;
  if (refus) return RaisonSmtp::MessageRefuse;
  switch (code) {
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_PARTIAL_FILE:
      return RaisonSmtp::ConnexionPerdue;
    default: return RaisonSmtp::Autre;
  }
}

// One easy handle kept for the session: its connection cache holds the
// greeted, secured and logged-in connection between requests.
struct SmtpCore::Session {
  CURL* curl = nullptr;
  // Filled by the debug callback on the worker, read after the transfer.
  std::string destinataire_en_cours;
  // Addresses whose RCPT was refused, in order; the sending may still succeed for the others.
  std::vector<std::string> refuses;
  std::string refus_destinataire;  // the reply that refused the first of them
  std::string derniere_reponse;
  std::atomic<bool>* interrompre = nullptr;
  // Borrowed from execute, which owns the stream and clears this pointer after the transfer.
  detail::FluxMime* flux = nullptr;
  // The connection's socket, so that a stop can cut it: while libcurl waits
  // for the reply to the message's end it calls no callback that could stop it.
  std::mutex verrou_socket;
  curl_socket_t socket = CURL_SOCKET_BAD;

  // Replaces libcurl's own socket creation so that the descriptor is known to coupe. A failed
  // ::socket returns -1, which is CURL_SOCKET_BAD: libcurl sees the failure and coupe finds
  // nothing to cut.
  static curl_socket_t ouvre(void* s, curlsocktype, curl_sockaddr* a) {
    auto* self = static_cast<Session*>(s);
    const curl_socket_t fd = ::socket(a->family, a->socktype | SOCK_CLOEXEC, a->protocol);
    std::lock_guard<std::mutex> verrou(self->verrou_socket);
    self->socket = fd;
    return fd;
  }
  // The descriptor is forgotten under the lock before it is closed; otherwise coupe, on another
  // thread, could shut down a number the system has already given to something else. The
  // comparison keeps a newer socket when an older one is closed.
  static int ferme(void* s, curl_socket_t fd) {
    auto* self = static_cast<Session*>(s);
    {
      std::lock_guard<std::mutex> verrou(self->verrou_socket);
      if (self->socket == fd) self->socket = CURL_SOCKET_BAD;
    }
    return ::close(fd);
  }
  // Uses shutdown, not close: a wait on the socket wakes up, while the descriptor stays libcurl's
  // to close through ferme.
  void coupe() {
    std::lock_guard<std::mutex> verrou(verrou_socket);
    if (socket != CURL_SOCKET_BAD) ::shutdown(socket, SHUT_RDWR);
  }

  // The cleanup can still call ferme and debug with this object; in the destructor's body the
  // members they use are still alive.
  ~Session() {
    if (curl) curl_easy_cleanup(curl);
  }

  static int debug(CURL*, curl_infotype type, char* data, std::size_t n, void* s) {
    auto* self = static_cast<Session*>(s);
    // Only the commands and replies are looked at; nothing is logged.
    if (type == CURLINFO_HEADER_OUT) {
      const std::string ligne(data, n);
      if (ligne.rfind("RCPT TO:", 0) == 0) {
        std::string a = ligne.substr(8);
        while (!a.empty() && (a.back() == '\r' || a.back() == '\n')) a.pop_back();
        if (a.size() >= 2 && a.front() == '<') a = a.substr(1, a.find('>') - 1);
        self->destinataire_en_cours = a;
      } else {
        // Another command, such as DATA, ends the pairing, so its refusal is not blamed on the
        // last recipient.
        self->destinataire_en_cours.clear();
      }
    } else if (type == CURLINFO_HEADER_IN) {
      std::string ligne(data, n);
      while (!ligne.empty() && (ligne.back() == '\r' || ligne.back() == '\n')) ligne.pop_back();
      self->derniere_reponse = ligne;
      if (!self->destinataire_en_cours.empty() && !ligne.empty() && (ligne[0] == '4' || ligne[0] == '5')) {
        if (self->refuses.empty()) self->refus_destinataire = ligne;
        self->refuses.push_back(self->destinataire_en_cours);
        self->destinataire_en_cours.clear();
      }
    }
    return 0;
  }

  // A nonzero return makes libcurl abort the transfer.
  static int progres(void* s, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto* self = static_cast<Session*>(s);
    return self->interrompre && self->interrompre->load() ? 1 : 0;
  }

  // Returning 0 means the end of the message, so a read error has to abort instead; otherwise a
  // truncated message would be delivered as complete.
  static std::size_t lecture(char* tampon, std::size_t taille, std::size_t n, void* s) {
    auto* self = static_cast<Session*>(s);
    if (self->interrompre && self->interrompre->load()) return CURL_READFUNC_ABORT;
    const std::size_t k = self->flux->lit(tampon, taille * n);
    if (k == 0 && self->flux->erreur_lecture()) return CURL_READFUNC_ABORT;
    return k;
  }
};

SmtpCore::SmtpCore() = default;

// The flag is set before the cut, so that execute, seeing the transfer fail, already finds it and
// reports Interrompu.
void SmtpCore::interrompt() {
  interrompre_.store(true);
  if (occupe_ && session_) session_->coupe();
}

SmtpCore::~SmtpCore() { session_.reset(); }

// The state is cleared before the event, so the handler finds the core disconnected. The event
// goes out only if a session had really been open.
void SmtpCore::abandonne_session(bool prevenir) {
  const bool etait = connecte_;
  session_.reset();
  connecte_ = false;
  if (prevenir && etait && ecouteur_) ecouteur_->deconnecte();
}

// During a transfer the worker is using the handle, so it cannot be freed here: the flag asks for
// a stop, and execute drops the session afterwards.
void SmtpCore::deconnecte() {
  if (occupe_) {
    interrompre_.store(true);
    return;
  }
  // Cleaning the handle up sends QUIT on its kept connection.
  abandonne_session(true);
}

ResultatSmtp SmtpCore::connecte_serveur() {
  if (occupe_) return ResultatSmtp::Echec;
  // Each session starts on a fresh handle, with the settings as they are now.
  abandonne_session(connecte_);
  // Goes round again only when the login was refused and the face answers true. The failed session
  // is gone by then, so execute builds a new handle and reads the changed settings.
  for (;;) {
    const ResultatSmtp r = execute(false, nullptr);
    if (r == ResultatSmtp::Reussi) {
      connecte_ = true;
      if (ecouteur_) ecouteur_->connecte();
      return r;
    }
    abandonne_session(false);
    if (r == ResultatSmtp::IdentificationRefusee && ecouteur_ && ecouteur_->identification_refusee())
      continue;
    return r;
  }
}

ResultatSmtp SmtpCore::envoie(MessageSmtp& m) {
  if (occupe_) return ResultatSmtp::Echec;
  erreur_.clear();
  // Stands for the checks below that give no reason of their own, such as a missing sender.
  raison_ = RaisonSmtp::Autre;
  reponse_refus_.clear();
  if (!connecte_) {
    erreur_ = "not connected";
    raison_ = RaisonSmtp::ConnexionPerdue;
    return ResultatSmtp::NonConnecte;
  }
  // A missing sender or recipient may be supplied by the face.
  for (;;) {
    // A true answer is tested, not believed: the loop starts over, and a face that leaves the
    // field empty is asked again.
    if (m.expediteur.empty()) {
      if (ecouteur_ && ecouteur_->entete_incomplet(ChampManquant::Expediteur, m)) continue;
      erreur_ = "sender missing";
      return ResultatSmtp::EnteteIncomplet;
    }
    if (m.destinataires.empty()) {
      if (ecouteur_ && ecouteur_->entete_incomplet(ChampManquant::Destinataire, m)) continue;
      erreur_ = "recipient missing";
      return ResultatSmtp::EnteteIncomplet;
    }
    break;
  }
  // A header value with a line break would add headers or commands of its own.
  std::vector<const std::string*> valeurs = {&m.expediteur, &m.nom_expediteur, &m.repondre_a, &m.sujet};
  for (const auto& a : m.destinataires) valeurs.push_back(&a);
  for (const auto& a : m.copies) valeurs.push_back(&a);
  for (const auto& p : m.pieces_jointes) valeurs.push_back(&p);
  for (const std::string* v : valeurs)
    if (detail::porte_fin_de_ligne(*v)) {
      erreur_ = "a header value holds a line break";
      if (ecouteur_) ecouteur_->echec(erreur_);
      return ResultatSmtp::EnteteInvalide;
    }
  // Every attachment is checked before anything is sent.
  for (const auto& p : m.pieces_jointes)
    if (!lisible(p)) {
      erreur_ = "attachment not found: " + p;
      raison_ = RaisonSmtp::PieceIllisible;
      if (ecouteur_) ecouteur_->piece_introuvable(p);
      return ResultatSmtp::PieceIntrouvable;
    }
  if (ecouteur_) ecouteur_->debut_envoi();
  // debut_envoi comes before the loop, so a retry after a refused login does not announce a second
  // start.
  for (;;) {
    const ResultatSmtp r = execute(true, &m);
    if (r == ResultatSmtp::IdentificationRefusee && ecouteur_ && ecouteur_->identification_refusee())
      continue;
    return r;
  }
}

// Shared by the opening (envoi false, m null) and the sending (m required). Callers check occupe_
// first, because a second transfer cannot run on the same handle.
ResultatSmtp SmtpCore::execute(bool envoi, MessageSmtp* m) {
  initialise_curl();
  if (!session_) {
    session_ = std::make_unique<Session>();
    session_->curl = curl_easy_init();
    if (!session_->curl) {
      erreur_ = "libcurl could not start";
      return ResultatSmtp::Echec;
    }
    curl_easy_setopt(session_->curl, CURLOPT_OPENSOCKETFUNCTION, &Session::ouvre);
    curl_easy_setopt(session_->curl, CURLOPT_OPENSOCKETDATA, session_.get());
    curl_easy_setopt(session_->curl, CURLOPT_CLOSESOCKETFUNCTION, &Session::ferme);
    curl_easy_setopt(session_->curl, CURLOPT_CLOSESOCKETDATA, session_.get());
  }
  Session& s = *session_;
  CURL* c = s.curl;
  const ReglagesSmtp& r = reglages_;
  // Port 465 turns on TLS from the first byte whatever the security setting says.
  const bool tls_direct = r.securite == SecuriteSmtp::TlsDirect || r.port == 465;
  std::string hote = r.hote;
  if (hote.find(':') != std::string::npos && hote.front() != '[') hote = "[" + hote + "]";
  const std::string nom_local = r.nom_local.empty() ? nom_machine() : r.nom_local;
  const std::string url = std::string(tls_direct ? "smtps://" : "smtp://") + hote + ":" +
                          std::to_string(r.port) + "/" + nom_local;
  curl_easy_setopt(c, CURLOPT_URL, url.c_str());
  // Keeps libcurl from using signals for its timeouts, as the transfer may run on a worker thread.
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, r.delai_connexion_s);
  curl_easy_setopt(c, CURLOPT_SERVER_RESPONSE_TIMEOUT, r.delai_reponse_s);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
  applique_autorites(c, r.certificats_ca);
  // Without a password there is no login (an open relay of the provider's network).
  const bool identifiant = !r.mot_de_passe.empty();
  if (!tls_direct) {
    // A login goes only over TLS, unless this server allows it in clear.
    long tls = CURLUSESSL_TRY;
    // With CURLUSESSL_TRY the session goes on in clear when the server has no STARTTLS;
    // CURLUSESSL_ALL ends it with CURLE_USE_SSL_FAILED. A password with the default settings
    // therefore takes the second.
    if (r.securite == SecuriteSmtp::StartTlsExige || (identifiant && !r.identification_en_clair))
      tls = CURLUSESSL_ALL;
    curl_easy_setopt(c, CURLOPT_USE_SSL, tls);
  }
  if (identifiant) {
    curl_easy_setopt(c, CURLOPT_USERNAME, r.utilisateur.c_str());
    curl_easy_setopt(c, CURLOPT_PASSWORD, r.mot_de_passe.c_str());
  } else {
    // The handle keeps its options between requests, so an earlier login has to be removed
    // explicitly.
    curl_easy_setopt(c, CURLOPT_USERNAME, nullptr);
    curl_easy_setopt(c, CURLOPT_PASSWORD, nullptr);
  }
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &jette);
  // libcurl calls the debug callback only in verbose mode, and without it no refusal would be
  // noted.
  curl_easy_setopt(c, CURLOPT_VERBOSE, 1L);
  curl_easy_setopt(c, CURLOPT_DEBUGFUNCTION, &Session::debug);
  curl_easy_setopt(c, CURLOPT_DEBUGDATA, &s);
  // The progress callback, which carries the stop, is not called unless progress is turned on.
  curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &Session::progres);
  curl_easy_setopt(c, CURLOPT_XFERINFODATA, &s);
  s.interrompre = &interrompre_;
  s.refuses.clear();
  s.refus_destinataire.clear();
  s.destinataire_en_cours.clear();
  s.derniere_reponse.clear();
  interrompre_.store(false);
  raison_ = RaisonSmtp::Aucune;
  reponse_refus_.clear();

  curl_slist* rcpt = nullptr;
  std::unique_ptr<detail::FluxMime> flux;
  if (envoi) {
    // The envelope makes no difference between recipients and copies. curl_slist_append copies the
    // text, so the temporaries may go.
    for (const auto& a : m->destinataires) rcpt = curl_slist_append(rcpt, ("<" + a + ">").c_str());
    for (const auto& a : m->copies) rcpt = curl_slist_append(rcpt, ("<" + a + ">").c_str());
    const win32::LocalTime t = win32::Now();
    // One part out of range is enough to fall back on the clock: year 2024 with month 0 takes the
    // present moment.
    const bool jour_donne = m->date_annee > 0 && m->date_mois >= 1 && m->date_mois <= 12 && m->date_jour >= 1;
    const std::string date =
        jour_donne ? detail::date_entete(m->date_annee, m->date_mois, m->date_jour, 0, 0, 0, decalage_local())
                   : detail::date_entete(t.year, t.month, t.day, t.hour, t.minute, t.second, decalage_local());
    flux = std::make_unique<detail::FluxMime>(
        *m, date, nom_local, [this](const std::string& fichier, bool debut) {
          sur_fil_evenements([&] {
            if (!ecouteur_) return;
            if (debut) ecouteur_->debut_codage(fichier);
            else ecouteur_->fin_codage(fichier);
          });
        });
    s.flux = flux.get();
    // Removes the NOOP that the opening request left on the handle.
    curl_easy_setopt(c, CURLOPT_CUSTOMREQUEST, nullptr);
    curl_easy_setopt(c, CURLOPT_MAIL_FROM, ("<" + m->expediteur + ">").c_str());
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT, rcpt);
    // One accepted recipient is enough for the message to go out. The face then gets
    // destinataire_refuse for the others and succes as well; the request fails when none is
    // accepted.
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT_ALLLOWFAILS, 1L);
    curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(c, CURLOPT_READFUNCTION, &Session::lecture);
    curl_easy_setopt(c, CURLOPT_READDATA, &s);
    curl_easy_setopt(c, CURLOPT_UPLOAD_BUFFERSIZE, 512L * 1024L);
  } else {
    // The body-less request that opens the session.
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT, nullptr);
    curl_easy_setopt(c, CURLOPT_MAIL_FROM, nullptr);
    curl_easy_setopt(c, CURLOPT_UPLOAD, 0L);
    curl_easy_setopt(c, CURLOPT_CUSTOMREQUEST, "NOOP");
  }

  // Handlers can run while events are pumped; this flag makes a nested connecte_serveur or envoie
  // return Echec and turns deconnecte into a stop.
  occupe_ = true;
  CURLcode code = CURLE_OK;
  try {
    execute_en_pompant([&] { code = curl_easy_perform(c); });
  } catch (...) {
    // An exception becomes an ordinary failure, so the steps below still free the list and reset
    // the state.
    code = CURLE_ABORTED_BY_CALLBACK;
  }
  occupe_ = false;
  s.flux = nullptr;
  // libcurl keeps the list's address without copying it, so the option is cleared before the list
  // is freed.
  curl_easy_setopt(c, CURLOPT_MAIL_RCPT, nullptr);
  curl_slist_free_all(rcpt);

  const std::vector<std::string> refuses = s.refuses;
  const bool lecture_ratee = flux && flux->erreur_lecture();
  if (envoi && ecouteur_)
    for (const auto& a : refuses) ecouteur_->destinataire_refuse(a);

  if (code == CURLE_OK) {
    if (envoi && ecouteur_) ecouteur_->succes();
    return ResultatSmtp::Reussi;
  }
  erreur_ = curl_easy_strerror(code);
  raison_ = raison_du_code(code, s.derniere_reponse, envoi && !refuses.empty());
  ResultatSmtp resultat = ResultatSmtp::Echec;
  // Stopped: by the callback, or by the cut connection.
  if (interrompre_.load()) {
    resultat = ResultatSmtp::Interrompu;
    raison_ = RaisonSmtp::Interrompu;
  } else if (code == CURLE_LOGIN_DENIED) {
    resultat = ResultatSmtp::IdentificationRefusee;
  } else if (envoi && !refuses.empty()) {
    resultat = ResultatSmtp::DestinataireRefuse;
  } else if (lecture_ratee) {
    erreur_ = "an attachment could not be read";
    raison_ = RaisonSmtp::PieceIllisible;
  } else if (code == CURLE_USE_SSL_FAILED && identifiant && !r.identification_en_clair) {
    erreur_ = "the server offers no TLS, the login is not sent in clear";
  }
  // Refused recipients show the first refusal: after 550 for one address and 452 for the next, the
  // 550 line is kept.
  if (raison_ == RaisonSmtp::DestinataireRefuse) reponse_refus_ = s.refus_destinataire;
  if (raison_ == RaisonSmtp::MessageRefuse) reponse_refus_ = s.derniere_reponse;
  if (!s.derniere_reponse.empty() && resultat != ResultatSmtp::Interrompu &&
      resultat != ResultatSmtp::IdentificationRefusee)
    erreur_ += " (" + s.derniere_reponse + ")";
  // A server that stopped answering or a dropped connection leaves no session
  // worth keeping: a QUIT on it at the end would wait for that server again.
  const bool morte = raison_ == RaisonSmtp::PasDeReponse || raison_ == RaisonSmtp::ConnexionPerdue;
  if (resultat == ResultatSmtp::Interrompu || morte) {
    // The session is dropped; libcurl opens a new one at the next request.
    const bool etait = connecte_;
    // With the socket shut down, the cleanup's QUIT cannot wait for the server.
    s.coupe();
    session_.reset();
    connecte_ = false;
    if (envoi && ecouteur_) ecouteur_->echec(erreur_);
    if (etait && ecouteur_) ecouteur_->deconnecte();
  } else if (envoi && ecouteur_ && resultat != ResultatSmtp::DestinataireRefuse &&
             resultat != ResultatSmtp::IdentificationRefusee) {
    // The two results left out have events of their own: destinataire_refuse above, and
    // identification_refusee, which envoie calls.
    ecouteur_->echec(erreur_);
  }
  return resultat;
}

}  // namespace net
