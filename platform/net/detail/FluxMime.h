#pragma once
// A MIME message produced piece by piece for libcurl's read callback: the
// headers, the UTF-8 text and each attachment base64-encoded while it is read
// from disk through one fixed buffer, so that a large file is never held whole.
#include <cstddef>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "platform/net/SmtpCore.h"

namespace net::detail {

// RFC 2047 encoded words for a header text (as it stands when plain ASCII).
std::string encode_entete(const std::string& utf8);
// "Name <address>", the name quoted or encoded as needed.
std::string adresse_entete(const std::string& nom, const std::string& adresse);
// RFC 5322 date of a local time, with the system's offset from UTC.
std::string date_entete(int annee, int mois, int jour, int heure, int minute, int seconde,
                        long decalage_secondes);
// True when a header value carries CR or LF.
bool porte_fin_de_ligne(const std::string& valeur);

class FluxMime {
 public:
  // `codage` is told when an attachment's encoding starts (true) and ends (false).
  FluxMime(const MessageSmtp& message, const std::string& date, const std::string& nom_hote,
           std::function<void(const std::string& fichier, bool debut)> codage);
  ~FluxMime();
  FluxMime(const FluxMime&) = delete;
  FluxMime& operator=(const FluxMime&) = delete;

  // Fills up to `n` bytes; 0 at the end. False in `ok` when a file read failed.
  std::size_t lit(char* destination, std::size_t n);
  bool erreur_lecture() const { return erreur_; }

 private:
  bool remplit();
  void ouvre_piece();

  const MessageSmtp& message_;
  std::function<void(const std::string&, bool)> codage_;
  std::string frontiere_;
  std::string en_attente_;
  std::size_t lu_ = 0;
  enum class Etape { Entetes, Piece, Fin, Termine } etape_ = Etape::Entetes;
  std::size_t piece_ = 0;
  std::FILE* fichier_ = nullptr;
  std::vector<unsigned char> tampon_;
  bool erreur_ = false;
  std::string date_, nom_hote_;
};

}  // namespace net::detail
