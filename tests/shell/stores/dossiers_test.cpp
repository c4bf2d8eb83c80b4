/*
 * Checks three helpers on real files and folders: the current folder's path, a file's date and the
 * in-place replacement of a character. The fixture's folder starts as the current one, so relative
 * names and full paths lead to the same files.
 */
#include "shell/FolderHelpers.h"

#include <filesystem>

#include "platform/win32/Clock.h"
#include "tests/shell/stores/StoreFixture.h"

using namespace ostrel;

namespace ostrel_test {
namespace {

class StoreDossiers : public StoreTest {};

TEST_F(StoreDossiers, CurrentFolderHasNoTrailingSeparator) {
  // canonical resolves symbolic links, as the system does for the current folder; a test folder
  // reached through a link would otherwise not compare equal.
  EXPECT_EQ(dossier_courant(), std::filesystem::canonical(dossier_).string());
  std::filesystem::create_directories(dossier_ / "Images" / "2015");
  ASSERT_EQ(::chdir("Images/2015"), 0);
  EXPECT_EQ(dossier_courant(), std::filesystem::canonical(dossier_ / "Images" / "2015").string());
  ASSERT_EQ(::chdir("/"), 0);
  EXPECT_EQ(dossier_courant(), "/");
}

TEST_F(StoreDossiers, FileDateOfAMissingFileIsNoDate) {
  EXPECT_FALSE(date_fichier("absent.jpg").has_value());
  EXPECT_FALSE(date_fichier((dossier_ / "absent.jpg").string()).has_value());
}

TEST_F(StoreDossiers, FileDateIsItsLastWriteTime) {
  ecrit(natif("photo.jpg"), Octets{1, 2, 3});
  const auto d = date_fichier("photo.jpg");
  ASSERT_TRUE(d.has_value());
  EXPECT_NEAR(*d, win32::NowAsDateTime(), 1.0 / 24);  // same hour, whatever the stamp's rounding
  // DOS file times count in steps of two seconds, so a date with an odd second has not gone
  // through that format.
  EXPECT_EQ(win32::FromDateTime(*d).second % 2, 0);
}

TEST_F(StoreDossiers, ReplaceCharacter) {
  const struct { std::string texte; char de, vers; std::string attendu; } cas[] = {
      {"", '/', '\\', ""},
      {"a/b/c", '/', '\\', "a\\b\\c"},
      {"nom.bmp.old", '.', '\0', "nom"},
  };
  for (const auto& c : cas) {
    std::string t = c.texte;
    // The text is changed in place: putting a zero for each dot of nom.bmp.old leaves 11
    // characters in the string, but c_str() stops after nom.
    remplace_caractere(c.de, c.vers, t.data());
    EXPECT_EQ(std::string(t.c_str()), c.attendu);
    EXPECT_EQ(t.size(), c.texte.size());
  }
}

}  // namespace
}  // namespace ostrel_test
