// Sends one message with a 15 MB attachment to a loopback SMTP server
// (aiosmtpd) through the SMTP component, then the very same bytes with
// `curl --mail-rcpt -T`, and prints both times and their ratio; the main
// window's face (TIdSMTP) on the same core is timed the same way. The best of
// five runs of each, taken in turns, is kept (the machine may be busy).
//   smtp_bench [megabytes=15]
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "platform/net/IdSMTP.h"
#include "platform/net/NMSMTP.h"
#include "tests/support/ServeurSmtp.h"

namespace fs = std::filesystem;

namespace {

double secondes(const std::function<bool()>& f, bool& ok) {
  const auto t0 = std::chrono::steady_clock::now();
  ok = f();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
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
  ostrel_test::ServeurSmtp serveur(dossier / "srv");
  if (!serveur.pret()) {
    std::fprintf(stderr, "the loopback SMTP server did not start (python3-aiosmtpd)\n");
    return 1;
  }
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
  fs::copy_file(dossier / "srv" / "recus" / "1" / "brut.eml", brut);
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
    face = std::min(face, secondes(envoi_face, ok));
    if (!ok) {
      std::fprintf(stderr, "the TIdSMTP sending failed: %s\n", id.LastError().c_str());
      return 1;
    }
    reference = std::min(reference, secondes([&] { return std::system(commande.c_str()) == 0; }, ok));
    if (!ok) {
      std::fprintf(stderr, "curl failed\n");
      return 1;
    }
  }
  std::printf("attachment %ld MB (message %.1f MB)\n", mega, fs::file_size(brut) / 1e6);
  std::printf("TNMSMTP           %.3f s\n", composant);
  std::printf("curl --mail-rcpt  %.3f s\n", reference);
  std::printf("TIdSMTP           %.3f s\n", face);
  std::printf("ratio             %.2f (goal: at most 1.10)\n", composant / reference);
  std::printf("ratio TIdSMTP     %.2f (goal: at most 1.10)\n", face / reference);
  std::error_code ec;
  fs::remove_all(dossier, ec);
  return 0;
}
