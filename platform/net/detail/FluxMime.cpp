/*
 * Produces a mail message as MIME text on demand, in buffers of whatever size the reader asks for.
 * lit copies from the queue en_attente_, with lu_ marking what was already handed out, and calls
 * remplit when the queue is used up. remplit runs one step of a state machine: headers and text,
 * then each attachment opened and read block by block, then the closing boundary. A failed open or
 * read sets erreur_ and stops the flow early, so a short count from lit means the end only when
 * erreur_lecture() is false.
 */
#include "platform/net/detail/FluxMime.h"

#include <cstring>
#include <random>

namespace net::detail {

namespace {

constexpr char kBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// 57 bytes make one 76-character line; the buffer holds whole lines.
constexpr std::size_t kOctetsParLigne = 57;
// A multiple of 57, hence of 3: a full block encodes to whole lines without '=' padding, so blocks
// can be encoded one by one and simply joined.
constexpr std::size_t kTampon = kOctetsParLigne * 4096;

// Appends one unbroken run, as encoded words need. Three bytes become four characters, and a
// shorter rest is padded: "Man" gives "TWFu", "Ma" gives "TWE=".
void base64(const unsigned char* p, std::size_t n, std::string& sortie) {
  std::size_t i = 0;
  for (; i + 3 <= n; i += 3) {
    const unsigned v = (p[i] << 16) | (p[i + 1] << 8) | p[i + 2];
    sortie += kBase64[(v >> 18) & 63];
    sortie += kBase64[(v >> 12) & 63];
    sortie += kBase64[(v >> 6) & 63];
    sortie += kBase64[v & 63];
  }
  if (n - i == 1) {
    const unsigned v = p[i] << 16;
    sortie += kBase64[(v >> 18) & 63];
    sortie += kBase64[(v >> 12) & 63];
    sortie += "==";
  } else if (n - i == 2) {
    const unsigned v = (p[i] << 16) | (p[i + 1] << 8);
    sortie += kBase64[(v >> 18) & 63];
    sortie += kBase64[(v >> 12) & 63];
    sortie += kBase64[(v >> 6) & 63];
    sortie += '=';
  }
}

// Base64 in lines of 76 characters ended by CR LF, written straight into the
// end of `sortie` (the encoding runs over every byte of the attachments).
void base64_lignes(const unsigned char* p, std::size_t n, std::string& sortie) {
  // Rounded up, since a short last line gets its CR LF too: 58 bytes make 2 lines, so 80
  // characters plus 4. With n = 0 nothing is added.
  const std::size_t lignes = (n + kOctetsParLigne - 1) / kOctetsParLigne;
  const std::size_t debut = sortie.size();
  // Sized once so the loop can write through a raw pointer; the pointer is taken after this call,
  // which may move the buffer.
  sortie.resize(debut + (n + 2) / 3 * 4 + 2 * lignes);
  char* o = sortie.data() + debut;
  for (std::size_t i = 0; i < n; i += kOctetsParLigne) {
    const std::size_t k = std::min(kOctetsParLigne, n - i);
    const unsigned char* q = p + i;
    std::size_t j = 0;
    for (; j + 3 <= k; j += 3) {
      const unsigned v = (q[j] << 16) | (q[j + 1] << 8) | q[j + 2];
      *o++ = kBase64[(v >> 18) & 63];
      *o++ = kBase64[(v >> 12) & 63];
      *o++ = kBase64[(v >> 6) & 63];
      *o++ = kBase64[v & 63];
    }
    if (k - j == 1) {
      const unsigned v = q[j] << 16;
      *o++ = kBase64[(v >> 18) & 63];
      *o++ = kBase64[(v >> 12) & 63];
      *o++ = '=';
      *o++ = '=';
    } else if (k - j == 2) {
      const unsigned v = (q[j] << 16) | (q[j + 1] << 8);
      *o++ = kBase64[(v >> 18) & 63];
      *o++ = kBase64[(v >> 12) & 63];
      *o++ = kBase64[(v >> 6) & 63];
      *o++ = '=';
    }
    *o++ = '\r';
    *o++ = '\n';
  }
  sortie.resize(static_cast<std::size_t>(o - sortie.data()));
}

// True when a text can stand in a header unencoded. "=?" is refused although it is ASCII, because
// a mail reader would take it for the start of an encoded word.
bool ascii_simple(const std::string& s) {
  for (unsigned char c : s)
    if (c < 0x20 || c > 0x7E) return false;
  return s.find("=?") == std::string::npos;
}

std::string base_nom(const std::string& chemin) {
  // Both separators count: "dir/a.pdf" and "dir\a.pdf" give "a.pdf", so the sender's folders stay
  // out of the message.
  const auto p = chemin.find_last_of("/\\");
  return p == std::string::npos ? chemin : chemin.substr(p + 1);
}

std::string type_contenu(const std::string& nom) {
  std::string ext;
  const auto p = nom.rfind('.');
  if (p != std::string::npos)
    for (char c : nom.substr(p + 1)) ext += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (ext == "zip") return "application/zip";
  if (ext == "jpg" || ext == "jpeg") return "image/jpeg";
  if (ext == "bmp") return "image/bmp";
  if (ext == "png") return "image/png";
  if (ext == "pdf") return "application/pdf";
  if (ext == "txt") return "text/plain";
  return "application/octet-stream";
}

// RFC 2231 value: UTF-8''percent-encoded.
std::string parametre_etendu(const std::string& v) {
  static const char hex[] = "0123456789ABCDEF";
  std::string s = "UTF-8''";
  // Goes byte by byte, not by character: "é" is C3 A9 in UTF-8 and becomes "%C3%A9".
  for (unsigned char c : v) {
    if (std::isalnum(c) || std::strchr("!#$&+-.^_`|~", c))
      s += static_cast<char>(c);
    else {
      s += '%';
      s += hex[c >> 4];
      s += hex[c & 15];
    }
  }
  return s;
}

std::string chaine_citee(const std::string& v) {
  std::string s = "\"";
  for (char c : v) {
    if (c == '"' || c == '\\') s += '\\';
    s += c;
  }
  return s + "\"";
}

std::string jeton_aleatoire() {
  std::random_device alea;
  static const char c[] = "0123456789abcdefghijklmnopqrstuvwxyz";
  std::string s;
  for (int i = 0; i < 24; ++i) s += c[alea() % 36];
  return s;
}

}  // namespace

bool porte_fin_de_ligne(const std::string& v) { return v.find_first_of("\r\n") != std::string::npos; }

std::string encode_entete(const std::string& utf8) {
  if (ascii_simple(utf8)) return utf8;
  // Encoded words of at most 45 bytes (60 base64 characters), cut between characters.
  std::string sortie;
  std::size_t i = 0;
  while (i < utf8.size()) {
    // 60 characters plus the 12 of "=?UTF-8?B?" and "?=" make 72, under RFC 2047's limit of 75.
    // The loop below moves the cut back while it points at a UTF-8 continuation byte.
    std::size_t fin = std::min(utf8.size(), i + 45);
    while (fin < utf8.size() && fin > i && (static_cast<unsigned char>(utf8[fin]) & 0xC0) == 0x80) --fin;
    // Reached when only continuation bytes were found back to i; without this cut the outer loop
    // would never advance.
    if (fin == i) fin = std::min(utf8.size(), i + 45);
    // Readers drop the folded break between two encoded words, so the pieces join without a space.
    if (!sortie.empty()) sortie += "\r\n ";
    sortie += "=?UTF-8?B?";
    base64(reinterpret_cast<const unsigned char*>(utf8.data() + i), fin - i, sortie);
    sortie += "?=";
    i = fin;
  }
  return sortie;
}

std::string adresse_entete(const std::string& nom, const std::string& adresse) {
  const std::string a = "<" + adresse + ">";
  if (nom.empty()) return a;
  if (!ascii_simple(nom)) return encode_entete(nom) + " " + a;
  // An ASCII name such as "Sales, Europe" needs quotes, or its comma would read as the end of an
  // address.
  if (nom.find_first_of("()<>@,;:\\\".[]") != std::string::npos) return chaine_citee(nom) + " " + a;
  return nom + " " + a;
}

std::string date_entete(int annee, int mois, int jour, int heure, int minute, int seconde,
                        long decalage) {
  static const char* jours[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static const char* noms_mois[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                    "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  // Day of the week by Sakamoto's method.
  static const int t[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
  // January and February count with the year before, which puts the leap day at the year's end.
  // For 1 January 2024, y is 2023 and 2023 + 505 - 20 + 5 + 0 + 1 = 2514; 2514 % 7 = 1, Monday.
  int y = annee - (mois < 3 ? 1 : 0);
  const int js = (y + y / 4 - y / 100 + y / 400 + t[(mois - 1) % 12] + jour) % 7;
  const char signe = decalage < 0 ? '-' : '+';
  // Hours and minutes come from the absolute value, the sign being written apart: -12600 seconds
  // gives "-0330".
  const long d = decalage < 0 ? -decalage : decalage;
  char tampon[64];
  std::snprintf(tampon, sizeof tampon, "%s, %d %s %04d %02d:%02d:%02d %c%02ld%02ld", jours[js],
                jour, noms_mois[(mois - 1) % 12], annee, heure, minute, seconde, signe, d / 3600,
                (d / 60) % 60);
  return tampon;
}

// Keeps a reference to `message`, which must outlive this object; the date and host name are
// copied.
FluxMime::FluxMime(const MessageSmtp& message, const std::string& date, const std::string& nom_hote,
                   std::function<void(const std::string&, bool)> codage)
    : message_(message), codage_(std::move(codage)), date_(date), nom_hote_(nom_hote) {
  // '_' is not in the base64 alphabet, so no encoded line can pass for this boundary.
  frontiere_ = "=_corps_" + jeton_aleatoire();
}

FluxMime::~FluxMime() {
  if (fichier_) std::fclose(fichier_);
}

std::size_t FluxMime::lit(char* destination, std::size_t n) {
  std::size_t donne = 0;
  while (donne < n) {
    if (lu_ == en_attente_.size()) {
      en_attente_.clear();
      lu_ = 0;
      if (!remplit()) break;
      // A step may succeed and queue nothing: a file that fills its last block exactly ends on an
      // empty read. So the queue is tested again.
      continue;
    }
    const std::size_t k = std::min(n - donne, en_attente_.size() - lu_);
    std::memcpy(destination + donne, en_attente_.data() + lu_, k);
    lu_ += k;
    donne += k;
  }
  return donne;
}

void FluxMime::ouvre_piece() {
  const std::string& chemin = message_.pieces_jointes[piece_];
  const std::string nom = base_nom(chemin);
  fichier_ = std::fopen(chemin.c_str(), "rb");
  if (!fichier_) {
    erreur_ = true;
    return;
  }
  // Told only once the file is open; remplit makes the matching call after the last block.
  if (codage_) codage_(nom, true);
  en_attente_ += "--" + frontiere_ + "\r\n";
  std::string param_nom;
  if (ascii_simple(nom))
    param_nom = "name=" + chaine_citee(nom);
  else
    param_nom = "name=\"" + encode_entete(nom) + "\"";
  en_attente_ += "Content-Type: " + type_contenu(nom) + ";\r\n " + param_nom + "\r\n";
  en_attente_ += "Content-Transfer-Encoding: base64\r\n";
  en_attente_ += "Content-Disposition: attachment;\r\n ";
  if (ascii_simple(nom))
    en_attente_ += "filename=" + chaine_citee(nom) + "\r\n\r\n";
  else
    en_attente_ += "filename*=" + parametre_etendu(nom) + "\r\n\r\n";
}

bool FluxMime::remplit() {
  switch (etape_) {
    case Etape::Entetes: {
      const bool multi = !message_.pieces_jointes.empty();
      std::string& h = en_attente_;
      h += "Date: " + date_ + "\r\n";
      h += "From: " + adresse_entete(message_.nom_expediteur, message_.expediteur) + "\r\n";
      if (!message_.repondre_a.empty()) h += "Reply-To: <" + message_.repondre_a + ">\r\n";
      auto liste = [&](const char* nom, const std::vector<std::string>& v) {
        if (v.empty()) return;
        h += nom;
        for (std::size_t i = 0; i < v.size(); ++i) h += (i ? ",\r\n <" : " <") + v[i] + ">";
        h += "\r\n";
      };
      liste("To:", message_.destinataires);
      liste("Cc:", message_.copies);
      h += "Subject: " + encode_entete(message_.sujet) + "\r\n";
      h += "Message-ID: <" + jeton_aleatoire() + "@" + nom_hote_ + ">\r\n";
      h += "MIME-Version: 1.0\r\n";
      // With attachments the text becomes the first part, and the Content-Type below belongs to
      // that part; alone, it is the message's own.
      if (multi) {
        h += "Content-Type: multipart/mixed; boundary=\"" + frontiere_ + "\"\r\n\r\n";
        h += "--" + frontiere_ + "\r\n";
      }
      h += "Content-Type: text/plain; charset=UTF-8\r\nContent-Transfer-Encoding: base64\r\n\r\n";
      // The body's lines end in CR LF whatever they ended in.
      std::string corps;
      for (std::size_t i = 0; i < message_.corps.size(); ++i) {
        const char c = message_.corps[i];
        // Dropping CR here keeps "a\r\nb" from getting a doubled CR; it comes out the same as
        // "a\nb".
        if (c == '\r') continue;
        if (c == '\n') corps += "\r\n";
        else corps += c;
      }
      base64_lignes(reinterpret_cast<const unsigned char*>(corps.data()), corps.size(), h);
      etape_ = multi ? Etape::Piece : Etape::Termine;
      return true;
    }
    case Etape::Piece: {
      if (piece_ >= message_.pieces_jointes.size()) {
        etape_ = Etape::Fin;
        return remplit();
      }
      // A null fichier_ means that the current attachment's headers are still to be queued; its
      // data comes with the next steps.
      if (!fichier_) {
        ouvre_piece();
        if (erreur_) return false;
        return true;
      }
      tampon_.resize(kTampon);
      const std::size_t n = std::fread(tampon_.data(), 1, kTampon, fichier_);
      if (n > 0) base64_lignes(tampon_.data(), n, en_attente_);
      // A short read is either the end of the file or an error, and only ferror tells them apart.
      if (n < kTampon) {
        if (std::ferror(fichier_)) {
          erreur_ = true;
          return false;
        }
        std::fclose(fichier_);
        fichier_ = nullptr;
        if (codage_) codage_(base_nom(message_.pieces_jointes[piece_]), false);
        ++piece_;
      }
      return true;
    }
    case Etape::Fin:
      en_attente_ += "--" + frontiere_ + "--\r\n";
      etape_ = Etape::Termine;
      return true;
    case Etape::Termine:
      return false;
  }
  return false;
}

}  // namespace net::detail
