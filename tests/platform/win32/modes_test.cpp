#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <string>
#include <thread>
#include <vector>
#include <filesystem>

#include "platform/jpeg/AtomicFile.h"
#include "platform/win32/Files.h"
#include "platform/win32/Paths.h"
#include "platform/win32/StoreFile.h"
#include "platform/win32/detail/AtomicWrite.h"
#include "tests/platform/win32/TempHome.h"

namespace fs = std::filesystem;
using win32_test::ModeOf;
using win32_test::TempHome;
using win32_test::WriteBytes;

namespace {
// The usual umask of a desktop session, whatever the test runner had.
class UsualUmask {
 public:
  UsualUmask() : old_(::umask(022)) {}
  ~UsualUmask() { ::umask(old_); }

 private:
  mode_t old_;
};
}  // namespace

TEST(Win32Modes, StoresAreCreatedForTheUserAlone) {
  TempHome home;
  UsualUmask mask;
  std::array<unsigned char, 8> image{};
  ASSERT_EQ(win32::ReadStore("prog.inf", image.data(), image.size()), win32::StoreRead::Created);
  EXPECT_EQ(ModeOf("prog.inf"), 0600u);
  ASSERT_TRUE(win32::WriteStore("historique.inf", image.data(), image.size()));
  EXPECT_EQ(ModeOf("historique.inf"), 0600u);
  ASSERT_TRUE(win32::WriteStore("C:\\Windows\\System32\\initialise22.bin", image.data(), image.size()));
  EXPECT_EQ(ModeOf(home.config + "/ostrel/initialise22.bin"), 0600u);
  EXPECT_EQ(ModeOf(home.config + "/ostrel"), 0700u);
}

TEST(Win32Modes, ARewriteKeepsTheModeOfTheFileItReplaces) {
  TempHome home;
  UsualUmask mask;
  const std::array<unsigned char, 4> image{1, 2, 3, 4};
  for (const unsigned mode : {0644u, 0600u, 0640u}) {
    WriteBytes("clients.inf", "old");
    ASSERT_EQ(::chmod("clients.inf", mode), 0);
    ASSERT_TRUE(win32::WriteStore("clients.inf", image.data(), image.size()));
    EXPECT_EQ(fs::file_size("clients.inf"), 4u);
    EXPECT_EQ(ModeOf("clients.inf"), mode);
    // A picture replaced whole keeps its mode the same way.
    WriteBytes("robe.bmp", "old");
    ASSERT_EQ(::chmod("robe.bmp", mode), 0);
    EXPECT_EQ(jpeg::WriteFileAtomically(home.program + "/robe.bmp", image.data(), image.size()), "");
    EXPECT_EQ(ModeOf("robe.bmp"), mode);
  }
}

// A store planted as a link to a file open to all: the link is replaced, and
// the new store is the user's alone, whatever mode the link's target has.
TEST(Win32Modes, AStoreRewrittenOverALinkIsTheUsersAlone) {
  TempHome home;
  UsualUmask mask;
  const std::array<unsigned char, 4> image{1, 2, 3, 4};
  for (const unsigned mode : {0666u, 0777u, 04755u, 0644u}) {
    const std::string target = home.root + "/partage.inf";
    WriteBytes(target, "old");
    ASSERT_EQ(::chmod(target.c_str(), mode), 0);
    fs::remove("clients.inf");
    fs::create_symlink(target, "clients.inf");
    ASSERT_TRUE(win32::WriteStore("clients.inf", image.data(), image.size()));
    EXPECT_FALSE(fs::is_symlink("clients.inf"));
    EXPECT_EQ(ModeOf("clients.inf"), 0600u) << std::oct << mode;
    EXPECT_EQ(win32_test::ReadBytes(target), "old");
    EXPECT_EQ(ModeOf(target), mode);
  }
  // A mode beyond the permission bits is not carried over from a regular file either.
  WriteBytes("prog.inf", "old");
  ASSERT_EQ(::chmod("prog.inf", 04640), 0);
  ASSERT_TRUE(win32::WriteStore("prog.inf", image.data(), image.size()));
  EXPECT_EQ(ModeOf("prog.inf"), 0640u);
  // Nor from a store another user owns (only a test run as root can make one).
  if (::geteuid() == 0) {
    WriteBytes("fournisseurs.inf", "old");
    ASSERT_EQ(::chmod("fournisseurs.inf", 0666), 0);
    ASSERT_EQ(::chown("fournisseurs.inf", 12345, 12345), 0);
    ASSERT_TRUE(win32::WriteStore("fournisseurs.inf", image.data(), image.size()));
    EXPECT_EQ(ModeOf("fournisseurs.inf"), 0600u);
  }
}

TEST(Win32Modes, FoldersTheProgramMakesAreTheUsersAlone) {
  TempHome home;
  UsualUmask mask;
  ASSERT_TRUE(win32::CreateDir("Images"));
  ASSERT_TRUE(win32::ForceDirectories("Archives_E\\2026\\Robes"));
  ASSERT_TRUE(win32::CreateDir("C:\\poubelle"));
  for (const std::string& d : {home.program + "/Images", home.program + "/Archives_E",
                               home.program + "/Archives_E/2026", home.program + "/Archives_E/2026/Robes",
                               win32::MapPath("C:\\poubelle"), win32::DrivesFolder() + "/c"})
    EXPECT_EQ(ModeOf(d), 0700u) << d;
  // A folder that exists already keeps its mode.
  fs::create_directories("Mails");
  ASSERT_EQ(::chmod("Mails", 0755), 0);
  EXPECT_FALSE(win32::CreateDir("Mails"));
  EXPECT_EQ(ModeOf("Mails"), 0755u);
}

TEST(Win32Modes, FilesWrittenOnSeveralThreadsAtOnceGetTheUsualMask) {
  // The thumbnails' workers write their cache entries while an FTP download may
  // be giving a new file its mode: the mask a file gets must never be one that
  // another thread had set for a moment.
  TempHome home;
  UsualUmask mask;
  constexpr int kWriters = 4, kFiles = 100, kAskers = 4;
  std::atomic<bool> writing{true};
  std::atomic<int> maskSeen{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < kAskers; ++t)
    threads.emplace_back([&] {
      while (writing)
        if (win32::detail::CurrentUmask() != 022u) ++maskSeen;
    });
  std::vector<std::thread> writers;
  for (int t = 0; t < kWriters; ++t)
    writers.emplace_back([t] {
      for (int i = 0; i < kFiles; ++i) {
        const std::string name = "f" + std::to_string(t) + "_" + std::to_string(i);
        win32::WriteFileAtomically(fs::absolute(name).string(), "x", 1, 0666);
      }
    });
  for (std::thread& t : writers) t.join();
  writing = false;
  for (std::thread& t : threads) t.join();
  int wrong = 0;
  for (int t = 0; t < kWriters; ++t)
    for (int i = 0; i < kFiles; ++i) wrong += ModeOf("f" + std::to_string(t) + "_" + std::to_string(i)) != 0644u;
  EXPECT_EQ(wrong, 0);
  EXPECT_EQ(maskSeen, 0);
  EXPECT_EQ(::umask(022), 022u);
}
