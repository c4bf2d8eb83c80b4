// Sends one message with a 15 MB attachment to a loopback SMTP sink through the
// SMTP component, then the very same bytes with `curl --mail-rcpt -T`, and prints
// both times and their ratio; the main window's face (TIdSMTP) on the same core is
// timed the same way. The sink stores the DATA bytes as they come, unparsed, so
// that the server's own work is next to nothing on both sides; each stored
// message is decoded afterwards and its attachment compared byte for byte. The
// best of five runs of each, taken in turns, is kept (the machine may be busy).
//   smtp_bench [megabytes=15]
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "platform/net/IdSMTP.h"
#include "platform/net/NMSMTP.h"
#include "bench/OutilsBench.h"

namespace fs = std::filesystem;

namespace {

double secondes(const std::function<bool()>& f, bool& ok) {
  const auto t0 = std::chrono::steady_clock::now();
  ok = f();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// A loopback SMTP server that answers every command at once and keeps the bytes
// of each DATA as they came (dot-stuffing and all), for one client at a time.
class Puits {
 public:
  Puits() {
    ecoute_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t l = sizeof a;
    if (ecoute_ < 0 || ::bind(ecoute_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(ecoute_, 4) != 0 ||
        ::getsockname(ecoute_, reinterpret_cast<sockaddr*>(&a), &l) != 0)
      return;
    port_ = ntohs(a.sin_port);
    fil_ = std::thread([this] { sert(); });
  }
  ~Puits() {
    fin_ = true;
    ::shutdown(ecoute_, SHUT_RDWR);
    if (fil_.joinable()) fil_.join();
    ::close(ecoute_);
  }
  int port() const { return port_; }
  // The DATA bytes of the last message received, taken away.
  std::string dernier() {
    std::lock_guard verrou(m_);
    return std::move(dernier_);
  }

 private:
  static bool envoie(int s, const std::string& texte) {
    return ::send(s, texte.data(), texte.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(texte.size());
  }
  void sert() {
    std::vector<char> tampon(1 << 20);
    while (!fin_) {
      const int s = ::accept4(ecoute_, nullptr, nullptr, SOCK_CLOEXEC);
      if (s < 0) continue;
      envoie(s, "220 puits ESMTP\r\n");
      std::string recu, donnees;
      bool en_donnees = false, fini = false;
      // The message ends at `fin` (its final CRLF kept); what follows is commands.
      auto garde = [&](std::size_t fin) {
        recu = donnees.substr(fin + 5);
        donnees.resize(fin + 2);
        {
          std::lock_guard verrou(m_);
          dernier_ = std::move(donnees);
        }
        donnees.clear();
        en_donnees = false;
        envoie(s, "250 OK\r\n");
      };
      while (!fini) {
        const ssize_t n = ::recv(s, tampon.data(), tampon.size(), 0);
        if (n <= 0) break;
        if (en_donnees) {
          donnees.append(tampon.data(), static_cast<std::size_t>(n));
          const std::size_t fin = donnees.find("\r\n.\r\n", donnees.size() > static_cast<std::size_t>(n) + 4
                                                                     ? donnees.size() - static_cast<std::size_t>(n) - 4
                                                                     : 0);
          if (fin == std::string::npos) continue;
          garde(fin);
        } else {
          recu.append(tampon.data(), static_cast<std::size_t>(n));
        }
        std::size_t eol;
        while (!en_donnees && (eol = recu.find("\r\n")) != std::string::npos) {
          std::string ligne = recu.substr(0, eol);
          recu.erase(0, eol + 2);
          for (auto& c : ligne) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
          if (ligne.rfind("EHLO", 0) == 0) {
            envoie(s, "250-puits\r\n250-8BITMIME\r\n250 SIZE 1000000000\r\n");
          } else if (ligne.rfind("DATA", 0) == 0) {
            envoie(s, "354 go on\r\n");
            en_donnees = true;
            donnees = std::move(recu);
            recu.clear();
            // What came with the command may already end the message.
            const std::size_t fin = donnees.find("\r\n.\r\n");
            if (fin != std::string::npos) garde(fin);
          } else if (ligne.rfind("QUIT", 0) == 0) {
            envoie(s, "221 bye\r\n");
            fini = true;
          } else {
            envoie(s, "250 OK\r\n");
          }
        }
      }
      ::close(s);
    }
  }

  int ecoute_ = -1;
  int port_ = 0;
  std::atomic<bool> fin_{false};
  std::thread fil_;
  std::mutex m_;
  std::string dernier_;
};

// The base64 part that follows the headers naming `fichier`, decoded.
std::string piece_jointe(const std::string& message, const std::string& fichier) {
  const std::size_t nom = message.find(fichier);
  if (nom == std::string::npos) return {};
  const std::size_t corps = message.find("\r\n\r\n", nom);
  if (corps == std::string::npos) return {};
  const std::size_t fin = message.find("\r\n--", corps + 4);
  std::string sortie;
  std::uint32_t acc = 0;
  int bits = 0;
  for (std::size_t i = corps + 4; i < (fin == std::string::npos ? message.size() : fin); ++i) {
    const char c = message[i];
    int v;
    if (c >= 'A' && c <= 'Z') v = c - 'A';
    else if (c >= 'a' && c <= 'z') v = c - 'a' + 26;
    else if (c >= '0' && c <= '9') v = c - '0' + 52;
    else if (c == '+') v = 62;
    else if (c == '/') v = 63;
    else continue;
    acc = acc << 6 | static_cast<std::uint32_t>(v);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      sortie.push_back(static_cast<char>((acc >> bits) & 0xFF));
    }
  }
  return sortie;
}

}  // namespace

int main(int argc, char** argv) {
  const long mega = argc > 1 ? std::atol(argv[1]) : 15;
  char modele[] = "/tmp/smtp-bench-XXXXXX";
  if (!::mkdtemp(modele)) return 1;
  const fs::path dossier = modele;
  const fs::path piece = dossier / "collection.zip";
  {
    std::mt19937 alea(7);
    std::string octets(static_cast<std::size_t>(mega) * 1000 * 1000, '\0');
    for (auto& c : octets) c = static_cast<char>(alea());
    std::ofstream(piece, std::ios::binary) << octets;
  }
  std::string attendu;
  {
    std::ifstream in(piece, std::ios::binary);
    attendu.assign(std::istreambuf_iterator<char>(in), {});
  }
  Puits serveur;
  bench::Require(serveur.port() > 0, "the loopback SMTP sink listens");
  // The message the sink stored last carries the attachment, byte for byte.
  auto verifie = [&](const char* qui) {
    bench::Require(piece_jointe(serveur.dernier(), "collection.zip") == attendu,
                   std::string(qui) + "'s message carries the attachment byte for byte");
  };
  TNMSMTP smtp;
  smtp.Host = "127.0.0.1";
  smtp.Port = serveur.port();
  smtp.PostMessage.FromAddress = "styliste@atelier.test";
  smtp.PostMessage.ToAddress = {"client@boutique.test"};
  smtp.PostMessage.Subject = "Collection";
  smtp.PostMessage.Body = {"Bonjour"};
  smtp.PostMessage.Attachments = {piece.string()};
  auto envoi_composant = [&] {
    smtp.Connect();
    const bool r = smtp.SendMail() == net::ResultatSmtp::Reussi;
    smtp.Disconnect();
    return r;
  };
  TIdSMTP id;
  id.Host = "127.0.0.1";
  id.Port = serveur.port();
  TIdMessage message;
  message.From = "styliste@atelier.test";
  message.Recipients = {"client@boutique.test"};
  message.Subject = "Collection";
  message.Body = {"Bonjour"};
  message.Attachments = {piece.string()};
  auto envoi_face = [&] {
    try {
      id.Connect();
      id.Send(message);
      id.Disconnect();
      return true;
    } catch (const EIdSMTPError&) {
      return false;
    }
  };
  // A first message gives the bytes curl sends again.
  if (!envoi_composant()) {
    std::fprintf(stderr, "the component's sending failed: %s\n", smtp.LastError().c_str());
    return 1;
  }
  const fs::path brut = dossier / "message.eml";
  {
    // The stored DATA, its dot-stuffing undone: what curl sends again.
    std::string octets = serveur.dernier();
    std::string message;
    message.reserve(octets.size());
    for (std::size_t i = 0; i < octets.size(); ++i) {
      if (octets[i] == '.' && (i == 0 || (i >= 2 && octets[i - 2] == '\r' && octets[i - 1] == '\n'))) continue;
      message.push_back(octets[i]);
    }
    bench::Require(piece_jointe(message, "collection.zip") == attendu, "the first message carries the attachment");
    std::ofstream(brut, std::ios::binary) << message;
  }
  const std::string commande = "/usr/bin/curl -s smtp://127.0.0.1:" + std::to_string(serveur.port()) +
                               " --mail-from styliste@atelier.test --mail-rcpt client@boutique.test -T " +
                               brut.string();
  double composant = 1e9, reference = 1e9, face = 1e9;
  for (int i = 0; i < 5; ++i) {
    bool ok = false;
    composant = std::min(composant, secondes(envoi_composant, ok));
    if (!ok) {
      std::fprintf(stderr, "the component's sending failed: %s\n", smtp.LastError().c_str());
      return 1;
    }
    verifie("TNMSMTP");
    face = std::min(face, secondes(envoi_face, ok));
    if (!ok) {
      std::fprintf(stderr, "the TIdSMTP sending failed: %s\n", id.LastError().c_str());
      return 1;
    }
    verifie("TIdSMTP");
    reference = std::min(reference, secondes([&] { return std::system(commande.c_str()) == 0; }, ok));
    if (!ok) {
      std::fprintf(stderr, "curl failed\n");
      return 1;
    }
    verifie("curl");
  }
  std::printf("attachment %ld MB (message %.1f MB)\n", mega, fs::file_size(brut) / 1e6);
  bench::Compare("SMTP send, raw loopback sink", "curl --mail-rcpt -T of the same message", reference,
                 "TNMSMTP (the SMTP component)", composant, 1.1);
  bench::Compare("SMTP send, raw loopback sink", "curl --mail-rcpt -T of the same message", reference,
                 "TIdSMTP (the main window's face)", face, 1.1);
  std::error_code ec;
  fs::remove_all(dossier, ec);
  return 0;
}
