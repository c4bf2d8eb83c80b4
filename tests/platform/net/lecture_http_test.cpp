// Pages read over HTTP from a local server, on the reader's own worker: the
// page comes back on the event thread with its type, a redirection is
// followed, a page over the limit and a missing page fail with their reason,
// a server that lies about its page or talks no HTTP, and a secure address
// whose server refuses TLS or shows a certificate nobody vouches for, fail the
// read; a reader dropped while its server says nothing stops at once and
// never calls back.
#include "platform/net/LectureHttp.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "platform/vcl/Vcl.h"
#include "tests/support/CertificatTest.h"
#include "tests/support/ProcessusServeur.h"
#include "tests/support/ServeurHttp.h"
#include "tests/support/ServeurMuet.h"

namespace fs = std::filesystem;

namespace {

// A server on 127.0.0.1 that takes one connection, reads the request and
// answers `reponse` as it stands, then closes.
class RepondeurBrut {
 public:
  explicit RepondeurBrut(std::string reponse) {
    ecoute_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t n = sizeof a;
    if (::bind(ecoute_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(ecoute_, 1) != 0 ||
        ::getsockname(ecoute_, reinterpret_cast<sockaddr*>(&a), &n) != 0)
      return;
    port_ = ntohs(a.sin_port);
    fil_ = std::thread([this, r = std::move(reponse)] {
      const int c = ::accept(ecoute_, nullptr, nullptr);
      if (c < 0) return;
      std::string requete;
      char tampon[4096];
      while (requete.find("\r\n\r\n") == std::string::npos) {
        const ssize_t lu = ::recv(c, tampon, sizeof tampon, 0);
        if (lu <= 0) break;
        requete.append(tampon, static_cast<std::size_t>(lu));
      }
      for (std::size_t fait = 0; fait < r.size();) {
        const ssize_t e = ::send(c, r.data() + fait, r.size() - fait, MSG_NOSIGNAL);
        if (e <= 0) break;
        fait += static_cast<std::size_t>(e);
      }
      ::shutdown(c, SHUT_RDWR);
      ::close(c);
    });
  }
  ~RepondeurBrut() {
    ::shutdown(ecoute_, SHUT_RDWR);
    if (fil_.joinable()) fil_.join();
    ::close(ecoute_);
  }
  RepondeurBrut(const RepondeurBrut&) = delete;
  RepondeurBrut& operator=(const RepondeurBrut&) = delete;
  std::string hote() const { return "127.0.0.1:" + std::to_string(port_); }

 private:
  int ecoute_ = -1;
  int port_ = 0;
  std::thread fil_;
};

struct LectureHttpTest : ::testing::Test {
  fs::path site = fs::temp_directory_path() / ("lecture-http-" + std::to_string(::getpid()));
  void SetUp() override {
    fs::create_directories(site / "aide");
    std::ofstream(site / "aide" / "index.html") << "<html><body>Ouvrir un classeur</body></html>";
  }
  void TearDown() override { fs::remove_all(site); }

  // Runs the loop until the page is in (or a long while has passed).
  static std::optional<net::PageHttp> attend(net::LectureHttp& lecture, std::optional<net::PageHttp>& page) {
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!page && std::chrono::steady_clock::now() < limite) {
      Application->ProcessMessages();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_FALSE(lecture.en_cours());
    return page;
  }
};

TEST_F(LectureHttpTest, APageComesBackOnTheEventThreadWithItsTypeAfterTheRedirection) {
  ostrel_test::ServeurHttp serveur(site);
  ASSERT_GT(serveur.port(), 0);
  std::optional<net::PageHttp> page;
  std::thread::id fil;
  // The folder without its slash: the server sends the reader on to it.
  net::LectureHttp lecture("http://" + serveur.hote() + "/aide", 1 << 20, 20000, [&](net::PageHttp p) {
    fil = std::this_thread::get_id();
    page = std::move(p);
  });
  EXPECT_TRUE(lecture.en_cours());
  ASSERT_TRUE(attend(lecture, page));
  EXPECT_TRUE(page->lue) << page->erreur;
  EXPECT_EQ(page->corps, "<html><body>Ouvrir un classeur</body></html>");
  EXPECT_NE(page->type_contenu.find("text/html"), std::string::npos);
  EXPECT_EQ(fil, std::this_thread::get_id());
}

TEST_F(LectureHttpTest, APageOverTheLimitAndAMissingPageFailWithTheirReason) {
  std::ofstream(site / "grande.htm") << std::string(3 << 20, 'x');
  ostrel_test::ServeurHttp serveur(site);
  ASSERT_GT(serveur.port(), 0);
  struct Cas {
    std::string chemin;
    std::string raison;
  };
  for (const Cas& c : {Cas{"/grande.htm", "larger than the 2 MB"}, Cas{"/absente.htm", "404"}}) {
    std::optional<net::PageHttp> page;
    net::LectureHttp lecture("http://" + serveur.hote() + c.chemin, 2 << 20, 20000,
                             [&](net::PageHttp p) { page = std::move(p); });
    ASSERT_TRUE(attend(lecture, page)) << c.chemin;
    EXPECT_FALSE(page->lue) << c.chemin;
    EXPECT_TRUE(page->corps.empty()) << c.chemin;
    EXPECT_NE(page->erreur.find(c.raison), std::string::npos) << page->erreur;
  }
}

TEST_F(LectureHttpTest, AServerThatLiesAboutItsPageOrTalksNoHttpFailsTheRead) {
  struct Cas {
    const char* quoi;
    std::string reponse;
  };
  const std::string entete = "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nConnection: close\r\n";
  const std::vector<Cas> cas = {
      {"a page cut short of its declared length", entete + "Content-Length: 100\r\n\r\n<html>cou"},
      {"a page declared at 1 GB", entete + "Content-Length: 1000000000\r\n\r\n" + std::string(3 << 20, 'x')},
      {"no HTTP at all", std::string("\x16\x03\x01\x00\xff\xfe garbage\r\n\r\n", 20)},
      {"a status line and nothing after it", "HTTP/1.1 200 OK\r\nContent-Le"},
  };
  for (const Cas& c : cas) {
    RepondeurBrut serveur(c.reponse);
    std::optional<net::PageHttp> page;
    net::LectureHttp lecture("http://" + serveur.hote() + "/aide", 2 << 20, 20000,
                             [&](net::PageHttp p) { page = std::move(p); });
    ASSERT_TRUE(attend(lecture, page)) << c.quoi;
    EXPECT_FALSE(page->lue) << c.quoi;
    EXPECT_TRUE(page->corps.empty()) << c.quoi;
    EXPECT_FALSE(page->erreur.empty()) << c.quoi;
  }
}

TEST_F(LectureHttpTest, ASecureAddressFailsWhenTheServerRefusesTlsOrShowsACertificateNobodyVouchesFor) {
  // A plain web server, asked for TLS.
  ostrel_test::ServeurHttp clair(site);
  ASSERT_GT(clair.port(), 0);
  // A TLS web server whose certificate is self-signed.
  const ostrel_test::CertificatTest certificat = ostrel_test::cree_certificat_test(site);
  ASSERT_TRUE(certificat.valide);
  ostrel_test::ProcessusServeur tls;
  const std::string ligne = tls.demarre(
      {"/usr/bin/python3", "-u", "-c",
       "import http.server,ssl,sys\n"
       "s=http.server.HTTPServer(('127.0.0.1',0),http.server.SimpleHTTPRequestHandler)\n"
       "c=ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER);c.load_cert_chain(sys.argv[1],sys.argv[2])\n"
       "s.socket=c.wrap_socket(s.socket,server_side=True)\n"
       "print('port',s.server_address[1]);s.serve_forever()",
       certificat.certificat.string(), certificat.cle.string()});
  ASSERT_EQ(ligne.rfind("port ", 0), 0u) << ligne;
  const std::string hote_tls = "127.0.0.1:" + std::to_string(std::stoi(ligne.substr(5)));
  const std::pair<std::string, std::string> cas[] = {{"https://" + clair.hote() + "/aide/", "SSL"},
                                                      {"https://" + hote_tls + "/", "certificate"}};
  for (const auto& [adresse, raison] : cas) {
    std::optional<net::PageHttp> page;
    net::LectureHttp lecture(adresse, 1 << 20, 20000, [&](net::PageHttp p) { page = std::move(p); });
    ASSERT_TRUE(attend(lecture, page)) << adresse;
    EXPECT_FALSE(page->lue) << adresse;
    EXPECT_TRUE(page->corps.empty()) << adresse;
    EXPECT_NE(page->erreur.find(raison), std::string::npos) << adresse << ": " << page->erreur;
  }
}

TEST_F(LectureHttpTest, AReaderDroppedWhileItsServerSaysNothingStopsAndNeverCallsBack) {
  ostrel_test::ServeurMuet muet;
  ASSERT_GT(muet.port(), 0);
  bool rappel = false;
  std::chrono::steady_clock::time_point abandon;
  {
    net::LectureHttp lecture("http://" + muet.hote() + "/aide", 1 << 20, 20000,
                             [&](net::PageHttp) { rappel = true; });
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    Application->ProcessMessages();
    EXPECT_TRUE(lecture.en_cours());
    abandon = std::chrono::steady_clock::now();
  }
  // Not the 20 s the server's silence would take to end the read.
  EXPECT_LT(std::chrono::steady_clock::now() - abandon, std::chrono::seconds(10));
  for (int i = 0; i < 20; ++i) Application->ProcessMessages();
  EXPECT_FALSE(rappel);
}

}  // namespace
