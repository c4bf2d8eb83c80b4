/*
 * Lists folders of a temporary home and matches names against Windows masks, checking order,
 * filters and the fields of an entry. ListFolder's results are compared as whole sequences, so a
 * change in sorting fails as surely as a missing name.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/win32/Listing.h"
#include "tests/platform/win32/TempHome.h"

namespace fs = std::filesystem;
using win32_test::TempHome;
using win32_test::WriteBytes;

namespace {
// Keeps the order of the entries, which the callers compare.
std::vector<std::string> Names(const std::vector<win32::DirEntry>& entries) {
  std::vector<std::string> names;
  for (const auto& e : entries) names.push_back(e.name);
  return names;
}
}  // namespace

// Letters sort as capitals: the underscore comes after b.JPG and Dossier, though it would precede
// small letters. Names starting with an accented letter come last.
TEST(Win32Listing, OrderIgnoresCaseAndMasksIgnoreCase) {
  TempHome home;
  fs::create_directory("w");
  for (const char* name : {"b.JPG", "A.jpg", "c.txt", ".cache.jpg", "_x.jpg", "Été.jpg"})
    WriteBytes(std::string("w/") + name, "1234");
  fs::create_directory("w/Dossier");
  fs::create_directory("w/album.jpg");

  using V = std::vector<std::string>;
  // album.jpg fits the mask but is a folder, so it is absent here and alone in the next listing.
  EXPECT_EQ(Names(win32::ListFolder("w", "*.jpg", win32::ListKind::Files)),
            (V{"A.jpg", "b.JPG", "_x.jpg", "Été.jpg"}));
  EXPECT_EQ(Names(win32::ListFolder("w", "*.jpg", win32::ListKind::Folders)), (V{"album.jpg"}));
  // By default both kinds are listed and names starting with a dot are left out; the last argument
  // of the next call brings them in.
  EXPECT_EQ(Names(win32::ListFolder("w")),
            (V{"A.jpg", "album.jpg", "b.JPG", "c.txt", "Dossier", "_x.jpg", "Été.jpg"}));
  EXPECT_EQ(Names(win32::ListFolder("w", "*.JPG", win32::ListKind::Files, true)),
            (V{".cache.jpg", "A.jpg", "b.JPG", "_x.jpg", "Été.jpg"}));
}

TEST(Win32Listing, EntriesCarryKindSizeAndHiddenFlag) {
  TempHome home;
  fs::create_directory("w");
  WriteBytes("w/a.bin", "12345");
  WriteBytes("w/.h", "1");
  fs::create_directory("w/sub");
  const auto entries = win32::ListFolder("w", "*", win32::ListKind::Both, true);
  // Exactly three: the folder's own . and .. entries are not reported even when hidden names are
  // asked for.
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].name, ".h");
  EXPECT_TRUE(entries[0].hidden);
  EXPECT_EQ(entries[1].name, "a.bin");
  EXPECT_EQ(entries[1].size, 5);
  EXPECT_FALSE(entries[1].isFolder);
  EXPECT_GT(entries[1].modified, 40000.0);
  EXPECT_TRUE(entries[2].isFolder);
  // A folder reports 0, not the size its directory takes on disk.
  EXPECT_EQ(entries[2].size, 0);
}

TEST(Win32Listing, TiesOfCaseGoByTheExactBytesAndAMissingFolderListsNothing) {
  TempHome home;
  fs::create_directory("w");
  // Needs a file system that tells case apart, or the second write would replace the first.
  WriteBytes("w/a.jpg", "");
  WriteBytes("w/A.jpg", "");
  EXPECT_EQ(Names(win32::ListFolder("w\\")), (std::vector<std::string>{"A.jpg", "a.jpg"}));
  EXPECT_TRUE(win32::ListFolder("missing").empty());
}

// An empty mask and *.* both take every name, even one without a dot, while *. takes only names
// without one. A question mark stands for one character, not one byte, so it covers the two bytes
// of é. A semicolon separates alternatives, and a space after it is ignored.
TEST(Win32Listing, MasksMatchAsOnTheOriginal) {
  const struct {
    const char* name;
    const char* mask;
    bool match;
  } rows[] = {
      {"robe.JPG", "*.jpg", true},     {"robe.jpeg", "*.jpg", false},  {"robe.jpg.txt", "*.jpg", false},
      {"abc", "a?c", true},            {"ac", "a?c", false},           {"aéc", "a?c", true},
      {"x", "*.*", true},              {"x", "*", true},               {"x", "", true},
      {"noext", "*.", true},           {"a.b", "*.", false},           {"ÉTÉ.PNG", "été.png", true},
      {"a.bmp", "*.jpg;*.bmp", true},  {"a.gif", "*.jpg; *.bmp", false}, {"a.bmp", "*.jpg; *.bmp", true},
      {"prov.bmp", "PROV.BMP", true},  {"archive.zip", "*z*", true},   {"mixed", "m*x*d", true},
  };
  for (const auto& r : rows) EXPECT_EQ(win32::MatchesMask(r.name, r.mask), r.match) << r.name << " " << r.mask;
}
