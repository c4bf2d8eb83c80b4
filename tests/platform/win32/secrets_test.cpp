#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/win32/Paths.h"
#include "platform/win32/Secrets.h"
#include "platform/win32/TextSlot.h"
#include "tests/platform/win32/TempHome.h"

namespace fs = std::filesystem;
using win32_test::ModeOf;
using win32_test::ReadBytes;
using win32_test::TempHome;

namespace {
bool IsPrintableAscii(const std::string& s) {
  for (unsigned char c : s)
    if (c < 0x20 || c > 0x7E) return false;
  return true;
}
}  // namespace

TEST(Win32Secrets, AProtectedPasswordComesBack) {
  TempHome home;
  for (const std::string& password : std::vector<std::string>{"s3cret", "mot de passe été", std::string(200, 'p')}) {
    const std::string field = win32::ProtectSecret(password);
    EXPECT_TRUE(win32::IsProtectedSecret(field)) << field;
    EXPECT_LE(field.size(), 29u);
    EXPECT_TRUE(IsPrintableAscii(field)) << field;
    EXPECT_EQ(win32::RevealSecret(field), password);

    // Through a 30-byte store field and back.
    std::array<char, 30> slot{};
    win32::SetSlot(slot.data(), slot.size(), field);
    EXPECT_EQ(win32::RevealSecret(win32::GetSlot(slot.data(), slot.size())), password);
  }
}

// Each field owns its secret: equal passwords do not show as equal references,
// and forgetting one field's secret leaves the other's.
TEST(Win32Secrets, EachProtectionHasItsOwnReferenceAndForgettingOneKeepsTheOther) {
  TempHome home;
  const std::string first = win32::ProtectSecret("ftp-pass");
  const std::string second = win32::ProtectSecret("ftp-pass");
  const std::string other = win32::ProtectSecret("smtp-pass");
  EXPECT_NE(first, second);
  EXPECT_NE(other, first);
  EXPECT_EQ(win32::RevealSecret(first), "ftp-pass");
  EXPECT_EQ(win32::RevealSecret(second), "ftp-pass");
  EXPECT_EQ(win32::RevealSecret(other), "smtp-pass");

  const std::string secrets = home.config + "/ostrel/secrets";
  const std::string before = ReadBytes(secrets);
  EXPECT_TRUE(win32::ForgetSecret(first));
  const std::string after = ReadBytes(secrets);
  EXPECT_NE(before.find(first.substr(5)), std::string::npos);
  EXPECT_EQ(after.find(first.substr(5)), std::string::npos);
  EXPECT_EQ(win32::RevealSecret(first), "");
  EXPECT_EQ(win32::RevealSecret(second), "ftp-pass");
  EXPECT_EQ(win32::RevealSecret(other), "smtp-pass");
  EXPECT_EQ(ModeOf(secrets), 0600u);
  // Clear text and unknown references have nothing to forget.
  EXPECT_TRUE(win32::ForgetSecret("motdepasse"));
  EXPECT_TRUE(win32::ForgetSecret(first));
  EXPECT_EQ(ReadBytes(secrets), after);
}

// A damaged or emptied key is kept aside, never deleted; a password protected
// afterwards is kept under a new key, and the old references reveal nothing.
TEST(Win32Secrets, ADamagedKeyIsSetAsideAndANewOneKeepsTheNextPassword) {
  for (const std::string& damage : {std::string("short"), std::string(), std::string(64, 'x')}) {
    TempHome home;
    const std::string old = win32::ProtectSecret("ancien");
    const std::string key = home.config + "/ostrel/secrets.key";
    {
      std::ofstream out(key, std::ios::binary | std::ios::trunc);
      out << damage;
    }
    EXPECT_EQ(win32::RevealSecret(old), "");
    EXPECT_TRUE(fs::exists(key));  // reading never replaces the key

    const std::string fresh = win32::ProtectSecret("nouveau");
    ASSERT_TRUE(win32::IsProtectedSecret(fresh)) << damage.size();
    EXPECT_EQ(win32::RevealSecret(fresh), "nouveau");
    EXPECT_EQ(win32::RevealSecret(old), "");
    EXPECT_EQ(fs::file_size(key), 32u);
    EXPECT_EQ(ModeOf(key), 0600u);
    int aside = 0;
    for (const auto& e : fs::directory_iterator(home.config + "/ostrel"))
      if (e.path().filename().string().rfind("secrets.key.damaged-", 0) == 0) {
        ++aside;
        EXPECT_EQ(ReadBytes(e.path().string()), damage);
      }
    EXPECT_EQ(aside, 1);
  }
}

TEST(Win32Secrets, ClearTextOfAnOlderStorePassesThrough) {
  TempHome home;
  EXPECT_FALSE(win32::IsProtectedSecret("motdepasse"));
  EXPECT_EQ(win32::RevealSecret("motdepasse"), "motdepasse");
  EXPECT_EQ(win32::RevealSecret(""), "");
  EXPECT_EQ(win32::ProtectSecret(""), "");
  EXPECT_FALSE(fs::exists(home.config + "/ostrel/secrets"));
}

TEST(Win32Secrets, FilesArePrivateAndHoldNoPassword) {
  TempHome home;
  const std::string password = "Tr3s-Secret!";
  win32::ProtectSecret(password);
  const std::string key = home.config + "/ostrel/secrets.key", secrets = home.config + "/ostrel/secrets";
  EXPECT_EQ(ModeOf(key), 0600u);
  EXPECT_EQ(ModeOf(secrets), 0600u);
  EXPECT_EQ(fs::file_size(key), 32u);
  EXPECT_EQ(ReadBytes(secrets).find(password), std::string::npos);
  EXPECT_EQ(ReadBytes(key).find(password), std::string::npos);
}

TEST(Win32Secrets, AnUnresolvableReferenceRevealsNothing) {
  TempHome home;
  const std::string field = win32::ProtectSecret("lost");
  EXPECT_EQ(win32::RevealSecret("@@os:0123456789abcdef"), "");
  fs::remove(home.config + "/ostrel/secrets.key");  // another user's or machine's store
  EXPECT_EQ(win32::RevealSecret(field), "");
}

TEST(Win32Secrets, TheReferenceFitsTheFieldOrNothingIsKept) {
  TempHome home;
  const std::string short13 = win32::ProtectSecret("pw", 13);
  EXPECT_EQ(short13.size(), 13u);
  EXPECT_EQ(win32::RevealSecret(short13), "pw");
  EXPECT_EQ(win32::ProtectSecret("pw", 10), "");  // never the clear text
}

// A configuration folder others can write, or that another user owns, could
// hold a planted key: no password is kept there nor taken from it.
TEST(Win32Secrets, AConfigurationFolderThatIsNotTheUsersOwnKeepsAndRevealsNothing) {
  TempHome home;
  const std::string field = win32::ProtectSecret("s3cret");
  ASSERT_TRUE(win32::IsProtectedSecret(field));
  const std::string folder = home.config + "/ostrel";
  struct Cas {
    unsigned mode;
    bool autreProprietaire;
    bool prive;
  } cas[] = {{0700, false, true}, {0755, false, true}, {0777, false, false}, {0770, false, false},
             {0702, false, false}, {0700, true, false}};
  for (const Cas& c : cas) {
    if (c.autreProprietaire && ::geteuid() != 0) continue;  // only root can give a folder away
    ASSERT_EQ(::chmod(folder.c_str(), c.mode), 0);
    ASSERT_EQ(::chown(folder.c_str(), c.autreProprietaire ? 12345 : ::geteuid(), ::getegid()), 0);
    EXPECT_EQ(win32::ConfigFolderIsPrivate(), c.prive) << std::oct << c.mode;
    EXPECT_EQ(win32::RevealSecret(field), c.prive ? "s3cret" : "") << std::oct << c.mode;
    EXPECT_EQ(win32::IsProtectedSecret(win32::ProtectSecret("autre")), c.prive) << std::oct << c.mode;
    // An older clear-text field is the store's own text, shown as it is.
    EXPECT_EQ(win32::RevealSecret("clair"), "clair");
  }
  ASSERT_EQ(::chown(folder.c_str(), ::geteuid(), ::getegid()), 0);
  ASSERT_EQ(::chmod(folder.c_str(), 0700), 0);
  EXPECT_EQ(win32::RevealSecret(field), "s3cret");
}
