// The checks made before a folder is emptied or deleted: canonical paths,
// containment name by name, links judged by their own place.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/win32/Files.h"
#include "platform/win32/FolderChecks.h"
#include "platform/win32/Paths.h"
#include "tests/platform/win32/TempHome.h"

namespace fs = std::filesystem;
using win32_test::TempHome;
using win32_test::WriteBytes;

namespace {

// A temporary home with a program folder, a scratch folder, a file, and links
// to each; $HOME points into it for the test's length.
class FolderChecks : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const char* h = std::getenv("HOME")) oldHome = h;
    r = fs::canonical(home.root).string();
    fs::create_directories(r + "/maison");
    fs::create_directories(r + "/prog/Images/2026");
    fs::create_directories(r + "/cache/ostrel/prov");
    WriteBytes(r + "/fichier.txt", "x");
    fs::create_directory_symlink(r + "/prog", r + "/lien-prog");
    fs::create_directory_symlink(r + "/cache/ostrel/prov", r + "/lien-prov");
    fs::create_directory_symlink(r + "/maison", r + "/lien-maison");
    fs::create_symlink(r + "/absent", r + "/lien-mort");
    ::setenv("HOME", (r + "/maison").c_str(), 1);
  }
  void TearDown() override {
    if (oldHome) ::setenv("HOME", oldHome->c_str(), 1);
    else ::unsetenv("HOME");
  }
  TempHome home;
  std::string r;
  std::optional<std::string> oldHome;
};

TEST_F(FolderChecks, CanonicalPathsResolveLinksAndDotsAndKeepMissingNames) {
  const struct {
    std::string path, expected;
  } cases[] = {
      {r + "/prog", r + "/prog"},
      {r + "/prog/", r + "/prog"},
      {r + "/lien-prog/Images", r + "/prog/Images"},
      {r + "/maison/../prog/./Images", r + "/prog/Images"},
      {r + "/prog/pas-encore/la", r + "/prog/pas-encore/la"},
      {"/", "/"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(win32::CanonicalPath(c.path), c.expected) << c.path;
  // A relative path is taken from the current folder (the program folder here).
  EXPECT_EQ(win32::CanonicalPath("Images"), fs::canonical(fs::current_path()).string() + "/Images");
}

TEST_F(FolderChecks, KeepingTheNameJudgesALinkByItsOwnPlace) {
  const struct {
    std::string path, expected;
  } cases[] = {
      {r + "/lien-prog", r + "/lien-prog"},             // the link itself, not the program folder
      {r + "/lien-prog/", r + "/lien-prog"},            // a trailing '/' names the same entry
      {r + "/lien-prog/Images", r + "/prog/Images"},    // through a link: where it leads
      {r + "/lien-prog/Images/..", r + "/prog"},        // ".." is the folder it leads to
      {r + "/maison/.", r + "/maison"},
      {"/", "/"},
      {"prog", ""},                                     // relative: refused
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(win32::CanonicalPathKeepingName(c.path), c.expected) << c.path;
}

TEST_F(FolderChecks, WithinGoesNameByName) {
  const struct {
    const char *inside, *folder;
    bool within;
  } cases[] = {
      {"/a/b", "/a/b", true},   {"/a/b/c", "/a/b", true}, {"/a/bc", "/a/b", false},
      {"/a", "/a/b", false},    {"/a/b", "/", true},      {"/a/b/c", "/a/b/", true},
      {"", "/a", false},        {"/a", "", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(win32::IsWithin(c.inside, c.folder), c.within) << c.inside << " in " << c.folder;
}

TEST_F(FolderChecks, WhatStandsAtANameWithoutFollowingIt) {
  const struct {
    std::string path;
    bool exists, realFolder;
  } cases[] = {
      {r + "/prog", true, true},      {r + "/prog/", true, true},        {r + "/fichier.txt", true, false},
      {r + "/lien-prog", true, false}, {r + "/lien-mort", true, false},  {r + "/absent", false, false},
      {"", false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(win32::NameExists(c.path), c.exists) << c.path;
    EXPECT_EQ(win32::IsRealFolder(c.path), c.realFolder) << c.path;
  }
}

TEST_F(FolderChecks, TheRootAndTheHomeFolderWhateverPathLeadsThere) {
  EXPECT_TRUE(win32::IsRootOrHomeFolder("/"));
  EXPECT_TRUE(win32::IsRootOrHomeFolder("/usr/.."));
  EXPECT_TRUE(win32::IsRootOrHomeFolder(r + "/maison"));
  EXPECT_TRUE(win32::IsRootOrHomeFolder(r + "/lien-maison"));
  EXPECT_TRUE(win32::IsRootOrHomeFolder(r + "/prog/../maison/"));
  EXPECT_FALSE(win32::IsRootOrHomeFolder(r + "/maison/Documents"));
  EXPECT_FALSE(win32::IsRootOrHomeFolder(r));
  EXPECT_FALSE(win32::IsRootOrHomeFolder(""));
}

TEST_F(FolderChecks, AFileSystemRootIsTheRootOrAMountPoint) {
  EXPECT_TRUE(win32::IsMountRoot("/"));
  EXPECT_TRUE(win32::IsMountRoot("/usr/.."));
  EXPECT_TRUE(win32::IsMountRoot("/proc"));  // a file system of its own on every Linux machine
  EXPECT_FALSE(win32::IsMountRoot("/proc/self"));
  EXPECT_FALSE(win32::IsMountRoot(r + "/prog"));
  EXPECT_FALSE(win32::IsMountRoot(r + "/absent"));
  EXPECT_FALSE(win32::IsMountRoot(""));
}

TEST_F(FolderChecks, OnlyTheFolderMeantMayBeEmptied) {
  const std::string prog = r + "/prog";
  const struct {
    std::string folder;
    bool meant;
  } cases[] = {
      {r + "/cache/ostrel/prov", true},
      {r + "/cache/ostrel/prov/", true},
      {prog + "/Images/2026", true},            // inside the program folder: its own folder
      {prog, false},                            // the program folder itself
      {prog + "/Images/..", false},             // spelled another way
      {r, false},                               // a folder holding it
      {r + "/lien-prov", false},                // a link, even to a good folder
      {r + "/lien-prog/..", false},             // through a link to a folder holding it
      {r + "/maison", false},                   // the home folder
      {"/", false},
      {r + "/fichier.txt", false},
      {r + "/absent", false},
      {"cache/ostrel/prov", false},             // relative: never "whatever is current"
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(win32::IsOnlyFolderMeant(c.folder, prog), c.meant) << c.folder;
  // Without a program folder to keep, the other checks still hold.
  EXPECT_TRUE(win32::IsOnlyFolderMeant(r + "/cache/ostrel/prov", ""));
  EXPECT_FALSE(win32::IsOnlyFolderMeant(r + "/lien-prov", ""));
}

TEST(Win32Paths, TheParentFolderOfANativePath) {
  const struct {
    const char *path, *parent;
  } cases[] = {
      {"/a/b/c", "/a/b"}, {"/a/b/", "/a"}, {"/a", "/"}, {"/", "/"}, {"nom", "."}, {"x/nom", "x"},
  };
  for (const auto& c : cases) EXPECT_EQ(win32::ParentFolder(c.path), c.parent) << c.path;
}

TEST(Win32Files, RemoveTreeRefusesTheHomeFolderThroughALink) {
  TempHome home;
  const std::string r = fs::canonical(home.root).string();
  fs::create_directories(r + "/maison/garde");
  fs::create_directory_symlink(r + "/maison", r + "/lien");
  const char* old = std::getenv("HOME");
  const std::string oldHome = old ? old : "";
  ::setenv("HOME", (r + "/maison/../maison").c_str(), 1);
  EXPECT_FALSE(win32::RemoveTree(r + "/maison"));
  EXPECT_TRUE(fs::is_directory(r + "/maison/garde"));
  // The link is only a link: removing it leaves the home folder.
  EXPECT_TRUE(win32::RemoveTree(r + "/lien"));
  EXPECT_TRUE(fs::is_directory(r + "/maison/garde"));
  if (old) ::setenv("HOME", oldHome.c_str(), 1);
  else ::unsetenv("HOME");
}

}  // namespace

namespace {

// Before a file of one kind is deleted: a plain file of that kind, directly in
// the folder meant, whatever path leads to either.
TEST_F(FolderChecks, AFileOfAKindIsOneDirectlyInTheFolderMeant) {
  const std::string annee = r + "/prog/Archives_E/2026";
  fs::create_directories(annee + "/sous");
  WriteBytes(annee + "/a.zip", "x");
  WriteBytes(annee + "/B.ZIP", "x");
  WriteBytes(annee + "/notes.txt", "x");
  WriteBytes(annee + "/sous/c.zip", "x");
  fs::create_directories(annee + "/dossier.zip");
  fs::create_symlink(r + "/fichier.txt", annee + "/lien.zip");
  const struct {
    std::string path;
    bool accepted;
  } cases[] = {
      {annee + "/a.zip", true},
      {annee + "/B.ZIP", true},
      {r + "/lien-prog/Archives_E/2026/a.zip", true},
      {annee + "/notes.txt", false},
      {annee + "/sous/c.zip", false},
      {annee + "/dossier.zip", false},
      {annee + "/lien.zip", false},
      {annee + "/absent.zip", false},
      {r + "/fichier.txt", false},
      {annee + "/sous/../a.zip", true},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(win32::IsFileOfKindIn(c.path, annee, ".zip"), c.accepted) << c.path;
}

}  // namespace
