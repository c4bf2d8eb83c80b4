#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>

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
