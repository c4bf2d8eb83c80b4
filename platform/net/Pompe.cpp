/*
 * Runs a blocking step on a worker thread while a nested event loop serves the calling event
 * thread, which the step reaches through sur_fil_evenements and which resumes once the step has
 * ended.
 */
#include "platform/net/Pompe.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <curl/curl.h>

#include <atomic>
#include <exception>
#include <mutex>
#include <thread>

namespace net {

namespace {
std::atomic<int> etapes_en_cours{0};
}

void initialise_curl() {
  static std::once_flag une_fois;
  std::call_once(une_fois, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool pompe_active() { return etapes_en_cours.load() > 0; }

void execute_en_pompant(const std::function<void()>& etape) {
  initialise_curl();
  QCoreApplication* app = QCoreApplication::instance();
  ++etapes_en_cours;
  struct Fin {
    ~Fin() { --etapes_en_cours; }
  } fin;
  if (app == nullptr || QThread::currentThread() != app->thread()) {
    etape();
    return;
  }
  std::atomic<bool> fini{false};
  std::exception_ptr erreur;
  QEventLoop boucle;
  std::thread travail([&] {
    try {
      etape();
    } catch (...) {
      erreur = std::current_exception();
    }
    fini.store(true);
    // Wakes the loop below; queued, so it runs on the event thread.
    QMetaObject::invokeMethod(&boucle, [&boucle] { boucle.quit(); }, Qt::QueuedConnection);
  });
  // A quit queued before exec() starts is still delivered inside it, so the end is not missed;
  // join() then keeps the captured locals alive until the worker is done.
  if (!fini.load()) boucle.exec();
  travail.join();
  if (erreur) std::rethrow_exception(erreur);
}

void sur_fil_evenements(const std::function<void()>& f) {
  QCoreApplication* app = QCoreApplication::instance();
  if (app == nullptr || QThread::currentThread() == app->thread()) {
    f();
    return;
  }
  // Blocking until f has run is what lets the lambda hold f by reference.
  QMetaObject::invokeMethod(app, [&f] { f(); }, Qt::BlockingQueuedConnection);
}

}  // namespace net
