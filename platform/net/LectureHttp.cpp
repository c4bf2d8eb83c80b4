/*
 * Fetches one page with libcurl on a worker thread and hands it to the caller's handler on the Qt
 * event thread. The constructor fills Etat before starting the thread; the worker fills the page,
 * then moves it into a queued call. The two threads share only the atomic stop flag while the
 * transfer runs; the other flags belong to one side. The reader must be destroyed on the event
 * thread, because the queued call tests the liveness flag there without a lock.
 */
#include "platform/net/LectureHttp.h"

#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>

#include <QCoreApplication>
#include <QMetaObject>
#include <algorithm>
#include <atomic>
#include <string_view>
#include <thread>
#include <utility>

#include "platform/net/Pompe.h"

namespace net {

struct LectureHttp::Etat {
  std::string adresse;
  std::size_t taille_max = 0;
  long delai_ms = 0;
  std::function<void(PageHttp)> fin;
  std::atomic<bool> arret{false};
  bool en_cours = true;  // on the event thread only
  // Cleared by the reader's end, on the event thread: a page handed over
  // after it is not delivered.
  std::shared_ptr<bool> vivant = std::make_shared<bool>(true);
  std::thread travail;
  PageHttp page;
  bool trop_grande = false;
  bool entetes_finis = false;  // the last reply's headers ended with their blank line

  // A reply cut inside its headers is a success to libcurl.
  static size_t entete(char* octets, size_t taille, size_t nombre, void* donnees) {
    auto* e = static_cast<Etat*>(donnees);
    const std::string_view ligne(octets, taille * nombre);
    // With redirects followed, each reply's headers pass through here. A 301 ends with its blank
    // line and sets the flag, then the next status line clears it, so only the last reply counts.
    if (ligne.rfind("HTTP/", 0) == 0) e->entetes_finis = false;
    if (ligne == "\r\n" || ligne == "\n") e->entetes_finis = true;
    return taille * nombre;
  }

  static size_t ecrit(char* octets, size_t taille, size_t nombre, void* donnees) {
    auto* e = static_cast<Etat*>(donnees);
    const size_t n = taille * nombre;
    // Tested before appending, so the body never exceeds the limit: with 8 bytes held and a limit
    // of 10, a chunk of 2 fits and one of 3 stops the read. Returning 0 for a non-empty chunk
    // makes libcurl fail the transfer, and the flag lets lit() give the real cause.
    if (e->page.corps.size() + n > e->taille_max) {
      e->trop_grande = true;
      return 0;
    }
    e->page.corps.append(octets, n);
    return n;
  }

  static int progres(void* donnees, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    // A non-zero return aborts the transfer. libcurl also calls this about once a second while
    // nothing arrives, so a stop does not wait for data.
    return static_cast<Etat*>(donnees)->arret.load() ? 1 : 0;
  }

  void lit() {
    initialise_curl();
    CURL* c = curl_easy_init();
    if (c == nullptr) {
      page.erreur = curl_easy_strerror(CURLE_FAILED_INIT);
      return;
    }
    char erreur[CURL_ERROR_SIZE] = "";
    const bool sure = adresse.rfind("https:", 0) == 0;
    curl_easy_setopt(c, CURLOPT_URL, adresse.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, sure ? "https" : "http,https");
    curl_easy_setopt(c, CURLOPT_USERAGENT, "Ostrel");
    curl_easy_setopt(c, CURLOPT_ACCEPT_ENCODING, "");
    // A status of 400 or above becomes a libcurl error, so a server's error page is never handed
    // over as a page that was read.
    curl_easy_setopt(c, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    // Without this libcurl may use signals for time-outs, which is not safe off the main thread.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, delai_ms);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    // Whole seconds, rounded down: 2500 ms gives 2. Below 1000 ms the division gives 0, which
    // would switch the stall check off, hence the minimum of 1. There is no limit on the total
    // time, so a slow page that keeps moving is not cut.
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, std::max(1L, delai_ms / 1000));
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, erreur);
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &Etat::progres);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, this);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &Etat::ecrit);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, &Etat::entete);
    curl_easy_setopt(c, CURLOPT_HEADERDATA, this);
    const CURLcode r = curl_easy_perform(c);
    if (r == CURLE_OK && !entetes_finis) {
      page.corps.clear();
      page.erreur = "The server's reply was cut short";
    } else if (r == CURLE_OK) {
      page.lue = true;
      const char* type = nullptr;
      // The string belongs to the handle, so it is copied before the cleanup; it is null when the
      // reply has no such header.
      if (curl_easy_getinfo(c, CURLINFO_CONTENT_TYPE, &type) == CURLE_OK && type) page.type_contenu = type;
    } else {
      page.corps.clear();
      if (trop_grande)
        page.erreur = "The page is larger than the " + std::to_string(taille_max >> 20) + " MB a page may have";
      else
        page.erreur = erreur[0] ? erreur : curl_easy_strerror(r);
    }
    curl_easy_cleanup(c);
  }
};

LectureHttp::LectureHttp(const std::string& adresse, std::size_t taille_max, int delai_ms,
                         std::function<void(PageHttp)> fin)
    : etat_(std::make_unique<Etat>()) {
  Etat* e = etat_.get();
  e->adresse = adresse;
  e->taille_max = taille_max;
  e->delai_ms = delai_ms;
  e->fin = std::move(fin);
  // The raw pointer is good for the thread's whole life because the destructor joins before
  // freeing Etat. The queued call can outlive Etat, so it holds its own share of the liveness flag
  // and tests it before touching the pointer.
  e->travail = std::thread([e, vivant = e->vivant] {
    e->lit();
    // Handed to the event thread; the reader may be gone by the time it runs.
    QCoreApplication* app = QCoreApplication::instance();
    // Without an application there is no event thread to deliver on: the handler is not called and
    // en_cours() stays true.
    if (app == nullptr) return;
    QMetaObject::invokeMethod(
        app,
        [e, vivant, page = std::move(e->page)]() mutable {
          if (!*vivant) return;
          e->en_cours = false;
          // The reader may be dropped by its own handler.
          auto fin = std::move(e->fin);
          fin(std::move(page));
        },
        Qt::QueuedConnection);
  });
}

LectureHttp::~LectureHttp() {
  *etat_->vivant = false;
  etat_->arret = true;
  // The stop flag is set first, or this would wait for the transfer to end by itself. The join is
  // needed even after a finished read, since destroying a joinable std::thread terminates the
  // program.
  if (etat_->travail.joinable()) etat_->travail.join();
}

bool LectureHttp::en_cours() const { return etat_->en_cours; }

}  // namespace net
