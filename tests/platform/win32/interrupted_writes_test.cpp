#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/jpeg/AtomicFile.h"
#include "platform/win32/Files.h"
#include "platform/win32/Paths.h"
#include "platform/win32/StoreFile.h"
#include "platform/win32/detail/AtomicWrite.h"
#include "tests/platform/win32/TempHome.h"

namespace fs = std::filesystem;
using win32_test::ReadBytes;
using win32_test::TempHome;
using win32_test::WriteBytes;

namespace {

// What a write killed before its rename leaves: a process starts the write of
// `native`, puts half the bytes into its temporary file and dies. Its path.
std::string InterruptedWrite(const std::string& native) {
  int pipefd[2];
  if (::pipe(pipefd) != 0) return {};
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(pipefd[0]);
    std::string temporary;
    const int fd = win32::detail::CreateTemporaryBeside(native, temporary);
    if (fd >= 0) {
      (void)!::write(fd, "half a store", 12);
      (void)!::write(pipefd[1], temporary.data(), temporary.size());
    }
    ::_exit(0);
  }
  ::close(pipefd[1]);
  std::string path;
  char buffer[512];
  for (ssize_t n; (n = ::read(pipefd[0], buffer, sizeof buffer)) > 0;) path.append(buffer, static_cast<std::size_t>(n));
  ::close(pipefd[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  return path;
}

std::vector<std::string> Names(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

TEST(Win32InterruptedWrites, TemporaryNamesCarryTheMarkAndThePidOfTheWriter) {
  TempHome home;
  std::string temporary;
  const int fd = win32::detail::CreateTemporaryBeside(home.program + "/historique.inf", temporary);
  ASSERT_GE(fd, 0);
  ::close(fd);
  const std::string name = fs::path(temporary).filename().string();
  EXPECT_EQ(fs::path(temporary).parent_path(), fs::path(home.program));
  EXPECT_EQ(name.rfind(".historique.inf.ostrel-tmp." + std::to_string(::getpid()) + ".", 0), 0u) << name;
  EXPECT_EQ(win32::detail::TemporaryOwner(name), ::getpid());

  // A name at the longest a folder allows still gets a temporary file beside it.
  const std::string longest(255, 'n');
  ASSERT_TRUE(win32::WriteStore(longest, "x", 1));
  EXPECT_EQ(ReadBytes(longest), "x");
  EXPECT_EQ(Names(home.program).size(), 2u);
}

TEST(Win32InterruptedWrites, OnlyOurMarkWithAPidIsRecognised) {
  const struct {
    const char* name;
    long pid;
  } rows[] = {
      {".clients.inf.ostrel-tmp.4242.Ab12Cd", 4242},
      {".r.ostrel-tmp.7.zzzzzz", 7},
      {".clients.inf.tmp-Ab12Cd", -1},              // the older temporary names
      {"clients.inf.ostrel-tmp.4242.Ab12Cd", -1},   // not hidden
      {".clients.inf.ostrel-tmp.4242.Ab12C", -1},   // five characters
      {".clients.inf.ostrel-tmp.4242.Ab12Cde", -1}, // seven
      {".clients.inf.ostrel-tmp..Ab12Cd", -1},      // no pid
      {".clients.inf.ostrel-tmp.42x2.Ab12Cd", -1},
      {".clients.inf.ostrel-tmp.0.Ab12Cd", -1},
      {".clients.inf.ostrel-tmp.4242.Ab-2Cd", -1},
      {".ostrel-tmp.4242.Ab12Cd", -1},              // no target name
      {".clients.inf.ostrel-tmp.4242.Ab12Cd.bak", -1},
  };
  for (const auto& r : rows) EXPECT_EQ(win32::detail::TemporaryOwner(r.name), r.pid) << r.name;
}

TEST(Win32InterruptedWrites, LeftOversOfDeadWritesGoAndEverythingElseStays) {
  TempHome home;
  const std::string wb = home.program + "/Images/2026/Robes";
  fs::create_directories(wb + "/old");
  WriteBytes("clients.inf", "the store");
  WriteBytes(wb + "/robe.jpg", "a photo");

  // Left-overs of writes that died, beside a store, a photo and in the settings folder.
  const std::string store = InterruptedWrite(home.program + "/clients.inf");
  const std::string photo = InterruptedWrite(wb + "/robe.jpg");
  const std::string deep = InterruptedWrite(wb + "/old/robe.jpg");
  fs::create_directories(win32::ConfigFolder());
  const std::string settings = InterruptedWrite(win32::ConfigFolder() + "/initialise22.bin");
  for (const auto& p : {store, photo, deep, settings}) ASSERT_TRUE(fs::is_regular_file(p)) << p;

  // Look-alikes that are not ours, or not dead.
  const std::vector<std::string> kept = {
      ".clients.inf.tmp-Ab12Cd",                                              // another program's
      "clients.inf.ostrel-tmp.99999999.Ab12Cd",                               // not hidden
      ".clients.inf.ostrel-tmp." + std::to_string(::getpid()) + ".Ab12Cd",  // a write running now
      ".clients.inf.ostrel-tmp.1.Ab12Cd",                                     // pid 1 always runs
  };
  for (const auto& k : kept) WriteBytes(k, "keep");
  // A link with our name is never followed nor removed.
  const std::string link = ".clients.inf.ostrel-tmp.99999999.Lnk123";
  fs::create_symlink(home.program + "/clients.inf", link);
  // Deeper than asked: left alone.
  fs::create_directories(wb + "/old/a/b");
  const std::string tooDeep = InterruptedWrite(wb + "/old/a/b/robe.jpg");
  // The staging folder of a move between file systems that died.
  const std::string staging = home.program + "/.Robes.ostrel-tmp.99999999.Stg123";
  fs::create_directories(staging + "/inside");
  WriteBytes(staging + "/inside/copy.jpg", "copy");

  const int removed = win32::RemoveInterruptedWrites(home.program, 5) +
                      win32::RemoveInterruptedWrites(win32::ConfigFolder(), 0);
  EXPECT_EQ(removed, 5);
  EXPECT_FALSE(fs::exists(staging));
  EXPECT_TRUE(fs::is_regular_file(tooDeep));
  for (const auto& p : {store, photo, deep, settings}) EXPECT_FALSE(fs::exists(p)) << p;
  for (const auto& k : kept) EXPECT_EQ(ReadBytes(k), "keep") << k;
  EXPECT_EQ(ReadBytes("clients.inf"), "the store");
  EXPECT_EQ(ReadBytes(wb + "/robe.jpg"), "a photo");
  EXPECT_TRUE(fs::is_symlink(link));
}
