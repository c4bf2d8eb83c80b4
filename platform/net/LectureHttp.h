#pragma once
// One page read over HTTP or HTTPS on a worker thread, for the help window.
// The worker is the reader's own: dropping the reader stops the read and waits
// for it, so nothing of it runs on once its window, or the program, is gone.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "platform/net/Export.h"

namespace net {

struct PageHttp {
  bool lue = false;          // the whole page came, with a success status
  std::string corps;
  std::string type_contenu;  // the Content-Type header as sent, empty without one
  std::string erreur;        // why not, when not read
};

class NET_API LectureHttp {
 public:
  // Reads `adresse` (redirections followed, never from HTTPS down to HTTP); a
  // page over `taille_max` bytes, or a server silent for `delai_ms`, fails the
  // read. `fin` is called once, on the event thread, unless the reader is
  // dropped first.
  LectureHttp(const std::string& adresse, std::size_t taille_max, int delai_ms,
              std::function<void(PageHttp)> fin);
  ~LectureHttp();
  LectureHttp(const LectureHttp&) = delete;
  LectureHttp& operator=(const LectureHttp&) = delete;

  // True until `fin` has been called.
  bool en_cours() const;

 private:
  struct Etat;
  std::unique_ptr<Etat> etat_;
};

}  // namespace net
