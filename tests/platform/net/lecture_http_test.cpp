// Pages read over HTTP from a local server, on the reader's own worker: the
// page comes back on the event thread with its type, a redirection is
// followed, a page over the limit and a missing page fail with their reason,
// and a reader dropped while its server says nothing stops at once and never
// calls back.
#include "platform/net/LectureHttp.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

#include "platform/vcl/Vcl.h"
#include "tests/support/ServeurHttp.h"
#include "tests/support/ServeurMuet.h"

namespace fs = std::filesystem;

namespace {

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
