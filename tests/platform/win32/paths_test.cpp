/*
 * Checks how Windows paths turn into folders under the XDG roots, first as plain text, then for
 * what appears on disk and with which modes. The first two tests set the environment themselves
 * and name roots such as /x/cfg that need not exist, because mapping alone creates nothing. The
 * later ones start from a TempHome and compare with paths inside it. The test without a home makes
 * its calls in a forked child, which gives up root and drops the variables, and gets the answers
 * back through a pipe.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/win32/Files.h"
#include "platform/win32/Paths.h"
#include "tests/platform/win32/TempHome.h"

namespace fs = std::filesystem;
using win32_test::ModeOf;
using win32_test::TempHome;

TEST(Win32Paths, MapsEachKindOfPath) {
  ::setenv("XDG_CONFIG_HOME", "/x/cfg", 1);
  ::setenv("XDG_DATA_HOME", "/x/data", 1);
  ::setenv("XDG_CACHE_HOME", "/x/cache", 1);
  // Drive letters and the special folders match in either case, while other names keep theirs:
  // C:\PROV lands in prov, but C:\Windows\notepad.exe keeps its capital W. A trailing backslash
  // stays as a trailing slash. Extra `..` steps stop at the drive, so three of them after poubelle
  // still end in drives/c. Relative paths only get their slashes turned, and a path that starts
  // with a slash is already native.
  const struct {
    const char* windows;
    const char* native;
  } rows[] = {
      {"C:\\Windows\\System32\\initialise22.bin", "/x/cfg/ostrel/initialise22.bin"},
      {"c:\\WINDOWS\\system32\\initialise16.bin", "/x/cfg/ostrel/initialise16.bin"},
      {"C:\\Windows\\System32\\", "/x/cfg/ostrel/"},
      {"C:\\initialise22.bin", "/x/cfg/ostrel/initialise22.bin"},
      {"C:\\collect94.bin", "/x/cfg/ostrel/collect94.bin"},
      {"C:\\poubelle", "/x/data/ostrel/drives/c/poubelle"},
      {"C:\\poubelle\\test\\", "/x/data/ostrel/drives/c/poubelle/test/"},
      {"C:\\PROV\\robe.mov", "/x/cache/ostrel/prov/robe.mov"},
      {"c:\\prov", "/x/cache/ostrel/prov"},
      {"C:\\Windows\\Temp\\a.txt", "/x/cache/ostrel/temp/a.txt"},
      {"C:\\Windows\\notepad.exe", "/x/data/ostrel/drives/c/Windows/notepad.exe"},
      {"D:\\Photos\\été.jpg", "/x/data/ostrel/drives/d/Photos/été.jpg"},
      {"d:/Photos/a.jpg", "/x/data/ostrel/drives/d/Photos/a.jpg"},
      {"C:\\", "/x/data/ostrel/drives/c/"},
      {"C:", "/x/data/ostrel/drives/c"},
      {"\\VELMORA-MODE\\Images", "/x/data/ostrel/drives/c/VELMORA-MODE/Images"},
      {"C:\\a\\.\\b\\..\\c", "/x/data/ostrel/drives/c/a/c"},
      {"C:\\poubelle\\..\\..\\..\\etc\\passwd", "/x/data/ostrel/drives/c/etc/passwd"},
      {"Images\\2014\\robe.jpg", "Images/2014/robe.jpg"},
      {"..\\Images", "../Images"},
      {"prog.inf", "prog.inf"},
      {"/home/u/Images/x.jpg", "/home/u/Images/x.jpg"},
      {"", ""},
  };
  for (const auto& r : rows) EXPECT_EQ(win32::MapPath(r.windows), r.native) << r.windows;
}

// Config and cache fall back because their variables are unset, data because its value is
// relative.
TEST(Win32Paths, DefaultsUnderHomeWhenTheVariablesAreUnsetOrRelative) {
  ::unsetenv("XDG_CONFIG_HOME");
  ::setenv("XDG_DATA_HOME", "relative/data", 1);  // not absolute: ignored
  ::unsetenv("XDG_CACHE_HOME");
  ::setenv("HOME", "/h", 1);
  EXPECT_EQ(win32::MapPath("C:\\initialise22.bin"), "/h/.config/ostrel/initialise22.bin");
  EXPECT_EQ(win32::MapPath("C:\\poubelle"), "/h/.local/share/ostrel/drives/c/poubelle");
  EXPECT_EQ(win32::MapPath("C:\\PROV"), "/h/.cache/ostrel/prov");
}

TEST(Win32Paths, MappingCreatesNothingAndTheRootsAreMadeOnDemand) {
  TempHome home;
  // One path for each root: configuration, cache and data. The results are dropped, as only side
  // effects matter here.
  win32::MapPath("C:\\Windows\\System32\\initialise22.bin");
  win32::MapPath("C:\\PROV\\x");
  win32::MapPath("D:\\a\\b");
  EXPECT_FALSE(fs::exists(home.config));
  EXPECT_FALSE(fs::exists(home.data));
  EXPECT_FALSE(fs::exists(home.cache));

  EXPECT_TRUE(win32::EnsureParentFolder("C:\\Windows\\System32\\initialise22.bin"));
  EXPECT_EQ(ModeOf(home.config + "/ostrel"), 0700u);
  EXPECT_TRUE(win32::EnsureParentFolder("C:\\PROV\\x.mov"));
  EXPECT_EQ(ModeOf(home.cache + "/ostrel"), 0700u);
  EXPECT_FALSE(fs::exists(home.cache + "/ostrel/prov"));  // C:\PROV is made by whoever needs it
  // True does not mean that the parent exists: the drive's folder is made, but a and a\b are left
  // to the caller.
  EXPECT_TRUE(win32::EnsureParentFolder("D:\\a\\b\\c.txt"));
  EXPECT_TRUE(fs::is_directory(home.data + "/ostrel/drives/d"));
  EXPECT_FALSE(fs::exists(home.data + "/ostrel/drives/d/a"));
  EXPECT_TRUE(win32::EnsureParentFolder("relative\\x.inf"));
  EXPECT_FALSE(fs::exists(home.program + "/relative"));
}

TEST(Win32Paths, ConfigFolderIsCreatedPrivate) {
  TempHome home;
  EXPECT_EQ(win32::ConfigFolder(), home.config + "/ostrel");
  EXPECT_TRUE(fs::is_directory(home.config + "/ostrel"));
  EXPECT_EQ(ModeOf(home.config + "/ostrel"), 0700u);
  EXPECT_TRUE(win32::SystemFolderExists());
}

// A user without HOME nor a passwd entry (a service account, a container):
// the folders lie in one made private for the run, not in /tmp itself.
TEST(Win32Paths, WithoutAHomeTheFoldersAreInAPrivateFolderOfTheRun) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs a user without a passwd entry";
  TempHome home;
  const std::string shared = home.root + "/tmp";  // a shared place, as /tmp is
  fs::create_directory(shared);
  // The child runs as another user, so it needs to pass through the root folder (0755) and create
  // entries in the shared one (01777).
  ASSERT_EQ(::chmod(home.root.c_str(), 0755), 0);
  ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::close(fds[0]);
    ::setenv("TMPDIR", shared.c_str(), 1);
    ::unsetenv("HOME");
    for (const char* v : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) ::unsetenv(v);
    // The group goes first: after setuid the process no longer has the right to change it. Leaving
    // with _exit runs no destructors, so the child's copy of TempHome cleans nothing up.
    if (::setgid(54321) != 0 || ::setuid(54321) != 0) ::_exit(2);
    const std::string found = win32::ConfigFolder() + "\n" + win32::ScratchFolder() + "\n" +
                              win32::DrivesFolder() + "\n" + (win32::ConfigFolderIsPrivate() ? "1" : "0");
    (void)!::write(fds[1], found.data(), found.size());
    ::_exit(0);
  }
  ::close(fds[1]);
  std::string got;
  char buffer[512];
  // read gives 0 only once every write end is closed, hence the parent's own close before this
  // loop.
  for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;) got.append(buffer, static_cast<std::size_t>(n));
  ::close(fds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << got;
  std::vector<std::string> lines;
  // `<=` also keeps the last piece, which has no newline after it: "a\nb" gives "a" and "b".
  for (std::size_t start = 0, end; start <= got.size(); start = end + 1) {
    end = got.find('\n', start);
    if (end == std::string::npos) end = got.size();
    lines.push_back(got.substr(start, end - start));
  }
  ASSERT_EQ(lines.size(), 4u) << got;
  // Cutting at the known suffix leaves the private folder itself, which must sit directly in the
  // shared one.
  const std::string base = lines[0].substr(0, lines[0].find("/.config/ostrel"));
  EXPECT_EQ(fs::path(base).parent_path(), fs::path(shared)) << lines[0];
  EXPECT_EQ(ModeOf(base), 0700u);
  struct stat st {};
  ASSERT_EQ(::stat(base.c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, 54321u);
  // Searching back from position 0 makes this a test of the prefix.
  EXPECT_EQ(lines[1].rfind(base + "/", 0), 0u) << lines[1];
  EXPECT_EQ(lines[2].rfind(base + "/", 0), 0u) << lines[2];
  EXPECT_EQ(lines[3], "1");
}

TEST(Win32Paths, WindowsFoldersAreUsableAsOnTheOriginal) {
  TempHome home;
  // C:\ always exists there, so its folders can be made one level at a time.
  EXPECT_TRUE(win32::CreateDir("C:\\poubelle"));
  EXPECT_TRUE(win32::CreateDir("C:\\PROV"));
  EXPECT_TRUE(fs::is_directory(home.data + "/ostrel/drives/c/poubelle"));
  EXPECT_TRUE(fs::is_directory(home.cache + "/ostrel/prov"));
  EXPECT_FALSE(win32::CreateDir("C:\\nothere\\sub"));
  EXPECT_TRUE(win32::SetCurrentDir("C:\\"));
  EXPECT_EQ(win32::GetCurrentDir(), home.data + "/ostrel/drives/c");
}
