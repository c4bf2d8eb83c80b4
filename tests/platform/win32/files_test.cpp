/*
 * Checks the file functions against what the standard library sees on disk. Most tests create a
 * TempHome first; it makes its program folder current, so short names such as "a.txt" land there
 * and vanish with it. Paths are given with backslashes and drive letters as well as in native
 * form, and names on C: are looked up again in the home's data and cache folders.
 */
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <ctime>
#include <filesystem>

#include "platform/win32/Files.h"
#include "tests/platform/win32/TempHome.h"

namespace fs = std::filesystem;
using win32_test::ModeOf;
using win32_test::ReadBytes;
using win32_test::TempHome;
using win32_test::WriteBytes;

namespace {
// Sets a file's last-write time to a local date and time.
void SetLocalStamp(const std::string& path, int y, int mo, int d, int h, int mi, int s) {
  tm t{};
  // tm counts years from 1900 and months from 0, so March 2014 is 114 and 2.
  t.tm_year = y - 1900;
  t.tm_mon = mo - 1;
  t.tm_mday = d;
  t.tm_hour = h;
  t.tm_min = mi;
  t.tm_sec = s;
  // Lets mktime find out whether summer time applies on that date.
  t.tm_isdst = -1;
  // The first entry is the access time, the second the last-write time.
  const timespec times[2] = {{std::mktime(&t), 0}, {std::mktime(&t), 0}};
  // A failed ASSERT leaves only this helper; the calling test goes on.
  ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}
}  // namespace

TEST(Win32Files, LastWriteTimeHasTwoSecondResolutionAndNothingForAMissingFile) {
  TempHome home;
  EXPECT_FALSE(win32::FileLastWriteTime("missing.bmp").has_value());
  WriteBytes("robe.bmp", "x");
  SetLocalStamp("robe.bmp", 2014, 3, 3, 10, 20, 31);
  const auto stamp = win32::FileLastWriteTime("robe.bmp");
  ASSERT_TRUE(stamp.has_value());
  // The 31 seconds set above come back as 30, rounded down to an even second.
  EXPECT_DOUBLE_EQ(*stamp, win32::ToDateTime({2014, 3, 3, 10, 20, 30, 0}));
}

TEST(Win32Files, ExistenceAndSizeTellFilesFromFolders) {
  TempHome home;
  WriteBytes("a.jpg", "12345");
  fs::create_directory("Images");
  EXPECT_TRUE(win32::FileExists("a.jpg"));
  EXPECT_FALSE(win32::FileExists("Images"));
  EXPECT_TRUE(win32::DirectoryExists("Images"));
  EXPECT_FALSE(win32::DirectoryExists("a.jpg"));
  EXPECT_EQ(win32::FileSize("a.jpg"), 5);
  // -1 means there is no file of that name, whether a folder stands there or nothing does.
  EXPECT_EQ(win32::FileSize("Images"), -1);
  EXPECT_EQ(win32::FileSize("missing"), -1);
}

TEST(Win32Files, FoldersAreMadeOneLevelOrAllLevels) {
  TempHome home;
  EXPECT_TRUE(win32::CreateDir("Images"));
  EXPECT_FALSE(win32::CreateDir("Images"));  // there already
  // Fails because the parent Archives_E is missing; ForceDirectories makes every level.
  EXPECT_FALSE(win32::CreateDir("Archives_E\\2014"));
  EXPECT_TRUE(win32::ForceDirectories("Archives_E\\2014\\temp"));
  EXPECT_TRUE(fs::is_directory("Archives_E/2014/temp"));
  // Unlike CreateDir, it succeeds when the folder is there already.
  EXPECT_TRUE(win32::ForceDirectories("Archives_E\\2014\\temp"));
}

TEST(Win32Files, DeletionsTakeOnlyWhatTheyAreMeantFor) {
  TempHome home;
  fs::create_directories("full/sub");
  WriteBytes("f.txt", "x");
  EXPECT_FALSE(win32::DeleteFile("full"));
  // Refused because the folder still holds sub; the empty sub itself can go.
  EXPECT_FALSE(win32::RemoveDir("full"));
  EXPECT_TRUE(win32::DeleteFile("f.txt"));
  EXPECT_FALSE(win32::DeleteFile("f.txt"));
  EXPECT_TRUE(win32::RemoveDir("full\\sub"));
}

TEST(Win32Files, RemoveTreeNeverFollowsALinkOutOfTheFolder) {
  TempHome home;
  fs::create_directories("outside");
  WriteBytes("outside/keep.txt", "keep");
  fs::create_directories("doomed/a/b");
  WriteBytes("doomed/a/b/x.txt", "x");
  // The target is made absolute because a relative one would be resolved from doomed/a, where the
  // link stands.
  fs::create_directory_symlink(fs::absolute("outside"), "doomed/a/link");
  EXPECT_TRUE(win32::RemoveTree("doomed"));
  EXPECT_FALSE(fs::exists("doomed"));
  EXPECT_EQ(ReadBytes("outside/keep.txt"), "keep");
  EXPECT_FALSE(win32::RemoveTree("/"));
}

TEST(Win32Files, RenameRefusesAnExistingName) {
  TempHome home;
  WriteBytes("a.txt", "A");
  WriteBytes("b.txt", "B");
  EXPECT_FALSE(win32::RenameFile("a.txt", "b.txt"));
  EXPECT_EQ(ReadBytes("b.txt"), "B");
  EXPECT_TRUE(win32::RenameFile("a.txt", "c.txt"));
  EXPECT_EQ(ReadBytes("c.txt"), "A");
  EXPECT_FALSE(win32::RenameFile("missing", "d.txt"));
}

TEST(Win32Files, AFolderMovesIntoTheWasteFolder) {
  TempHome home;
  fs::create_directories("Images/2014/Robes");
  WriteBytes("Images/2014/Robes/r.jpg", "jpeg");
  ASSERT_TRUE(win32::CreateDir("C:\\poubelle"));
  // The target does not exist yet, so the folder takes that name: r.jpg ends up directly in test,
  // not in test/Robes.
  EXPECT_TRUE(win32::MoveFile("Images\\2014\\Robes", "C:\\poubelle\\test\\"));
  EXPECT_EQ(ReadBytes(home.data + "/ostrel/drives/c/poubelle/test/r.jpg"), "jpeg");
  EXPECT_FALSE(fs::exists("Images/2014/Robes"));
  EXPECT_TRUE(win32::RemoveTree("C:\\poubelle\\test"));
  EXPECT_TRUE(fs::is_directory(home.data + "/ostrel/drives/c/poubelle"));
}

TEST(Win32Files, MoveAcrossFileSystemsCopiesThenDeletes) {
  TempHome home;
  struct stat here {}, shm {};
  // Different device numbers mean different file systems, between which a plain rename is
  // impossible.
  if (::stat(home.root.c_str(), &here) != 0 || ::stat("/dev/shm", &shm) != 0 || here.st_dev == shm.st_dev)
    GTEST_SKIP() << "needs /dev/shm on another file system";
  char pattern[] = "/dev/shm/ostrel-move-XXXXXX";
  ASSERT_NE(::mkdtemp(pattern), nullptr);
  // Taken after mkdtemp, which has filled in the real name.
  const std::string other = pattern;
  fs::create_directories("Robes/sub");
  WriteBytes("Robes/sub/r.jpg", "jpeg");
  WriteBytes("one.txt", "one");
  EXPECT_TRUE(win32::MoveFile("Robes", other + "/Robes"));
  EXPECT_TRUE(win32::MoveFile("one.txt", other + "/one.txt"));
  EXPECT_EQ(ReadBytes(other + "/Robes/sub/r.jpg"), "jpeg");
  EXPECT_EQ(ReadBytes(other + "/one.txt"), "one");
  EXPECT_FALSE(fs::exists("Robes"));
  EXPECT_FALSE(fs::exists("one.txt"));
  WriteBytes("two.txt", "two");
  EXPECT_FALSE(win32::MoveFile("two.txt", other + "/one.txt"));  // never over an existing file
  EXPECT_EQ(ReadBytes("two.txt"), "two");
  // This folder lies outside the temporary home, so the test removes it itself.
  fs::remove_all(other);
}

TEST(Win32Files, CopyKeepsContentAndStampAndCanRefuseAnExistingTarget) {
  TempHome home;
  WriteBytes("src.bmp", "BMpicture");
  // An old date, so that a copy stamped with the current time would be noticed.
  SetLocalStamp("src.bmp", 2013, 7, 1, 8, 0, 0);
  EXPECT_TRUE(win32::CopyFile("src.bmp", "copy.bmp"));
  EXPECT_EQ(ReadBytes("copy.bmp"), "BMpicture");
  EXPECT_EQ(win32::FileLastWriteTime("copy.bmp"), win32::FileLastWriteTime("src.bmp"));

  WriteBytes("other.bmp", "other");
  // With true as the third argument an existing target is kept and the copy fails; with false it
  // is overwritten.
  EXPECT_FALSE(win32::CopyFile("src.bmp", "other.bmp", true));
  EXPECT_EQ(ReadBytes("other.bmp"), "other");
  EXPECT_TRUE(win32::CopyFile("src.bmp", "other.bmp", false));
  EXPECT_EQ(ReadBytes("other.bmp"), "BMpicture");
  EXPECT_FALSE(win32::CopyFile("missing.bmp", "x.bmp"));
  EXPECT_FALSE(fs::exists("x.bmp"));

  ASSERT_TRUE(win32::CreateDir("C:\\PROV"));
  EXPECT_TRUE(win32::CopyFile("src.bmp", "C:\\PROV\\Report_final.PDF"));
  EXPECT_EQ(ReadBytes(home.cache + "/ostrel/prov/Report_final.PDF"), "BMpicture");
  // Three entries: src.bmp, copy.bmp and other.bmp. A fourth would mean that a name with
  // backslashes had been created here literally.
  EXPECT_EQ(std::distance(fs::directory_iterator(home.program), fs::directory_iterator()), 3);
}

TEST(Win32Files, CurrentFolderIsNativeWithoutATrailingSlash) {
  TempHome home;
  fs::create_directories("Images/2014");
  EXPECT_TRUE(win32::SetCurrentDir("Images\\2014\\"));
  EXPECT_EQ(win32::GetCurrentDir(), home.program + "/Images/2014");
  EXPECT_FALSE(win32::SetCurrentDir("nowhere"));
  // A failed change leaves the current folder as it was.
  EXPECT_EQ(win32::GetCurrentDir(), home.program + "/Images/2014");
  EXPECT_TRUE(win32::SetCurrentDir("/"));
  EXPECT_EQ(win32::GetCurrentDir(), "/");
}

TEST(Win32Files, HiddenNamesBeginWithADot) {
  EXPECT_TRUE(win32::IsHiddenName(".config"));
  // The last name in the path decides, and a backslash separates names too.
  EXPECT_TRUE(win32::IsHiddenName("Images\\.cache"));
  EXPECT_FALSE(win32::IsHiddenName("prov.bmp"));
  EXPECT_FALSE(win32::IsHiddenName(""));
}
