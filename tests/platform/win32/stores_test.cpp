/*
 * Checks how store files are read into raw buffers and StoreImage objects, read ahead, and written
 * back. The tests work in a TempHome, where files given by a bare name are found under
 * home.program. Most buffers are filled with a marker before a read, so that bytes the read left
 * alone can be told from those it filled. The write tests compare the file's bytes afterwards, and
 * several also count the folder's entries, so that a forgotten temporary file would show.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <filesystem>

#include "platform/win32/StoreFile.h"
#include "tests/platform/win32/FileSizeLimit.h"
#include "tests/platform/win32/TempHome.h"

namespace fs = std::filesystem;
using win32_test::FileSizeLimit;
using win32_test::ModeOf;
using win32_test::ReadBytes;
using win32_test::TempHome;
using win32_test::WriteBytes;

namespace {
// Counts the direct entries of the folder, of whatever kind, without going into subfolders; the
// default-made iterator is the end of the range.
std::size_t FilesIn(const std::string& folder) {
  return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}
}  // namespace

TEST(Win32Stores, AMissingStoreIsCreatedEmptyAndTheImageKept) {
  TempHome home;
  std::array<unsigned char, 16> image;
  image.fill(0x5A);
  // Created is kept apart from Read: the file now exists with zero bytes, and nothing was copied
  // into the image.
  EXPECT_EQ(win32::ReadStore("prog.inf", image.data(), image.size()), win32::StoreRead::Created);
  EXPECT_TRUE(fs::is_regular_file(home.program + "/prog.inf"));
  EXPECT_EQ(fs::file_size(home.program + "/prog.inf"), 0u);
  for (auto b : image) EXPECT_EQ(b, 0x5A);
}

TEST(Win32Stores, TheSettingsStoreLandsInTheConfigurationFolder) {
  TempHome home;
  std::array<unsigned char, 8> image{};
  // Nothing makes the configuration folder beforehand, so this read has to create it along with
  // the file.
  EXPECT_EQ(win32::ReadStore("C:\\Windows\\System32\\initialise22.bin", image.data(), image.size()),
            win32::StoreRead::Created);
  EXPECT_TRUE(fs::is_regular_file(home.config + "/ostrel/initialise22.bin"));
}

TEST(Win32Stores, AShortFileFillsOnlyTheFirstBytes) {
  TempHome home;
  WriteBytes("clients.inf", "ABCD");
  std::array<char, 10> image;
  image.fill('.');
  // A short file still counts as Read, so the result alone does not tell the caller that only 4 of
  // the 10 bytes were filled.
  EXPECT_EQ(win32::ReadStore("clients.inf", image.data(), image.size()), win32::StoreRead::Read);
  EXPECT_EQ(std::string(image.data(), image.size()), "ABCD......");
  // Reading does not pad the file to the record's size.
  EXPECT_EQ(fs::file_size("clients.inf"), 4u);
}

TEST(Win32Stores, ALongerFileGivesOnlyOneRecordAndKeepsItsSize) {
  TempHome home;
  WriteBytes("stat7.fig", "0123456789abcdefghij");
  std::array<char, 8> image{};
  EXPECT_EQ(win32::ReadStore("stat7.fig", image.data(), image.size()), win32::StoreRead::Read);
  EXPECT_EQ(std::string(image.data(), image.size()), "01234567");
  EXPECT_EQ(fs::file_size("stat7.fig"), 20u);
}

TEST(Win32Stores, AStoreThatCannotBeOpenedIsReportedAndTheImageKept) {
  TempHome home;
  fs::create_directory("is_a_folder.inf");
  std::array<char, 4> image = {'k', 'e', 'e', 'p'};
  EXPECT_EQ(win32::ReadStore("is_a_folder.inf", image.data(), image.size()), win32::StoreRead::Failed);
  // A missing store is created, but a missing parent folder is not: the read fails instead.
  EXPECT_EQ(win32::ReadStore("missing_folder\\x.inf", image.data(), image.size()), win32::StoreRead::Failed);
  EXPECT_EQ(std::string(image.data(), 4), "keep");
  EXPECT_FALSE(fs::exists("missing_folder"));
}

// The record image the stores' readers keep: zero at first, filled as the
// byte-buffer read fills it, and kept whole when the file cannot be read.
TEST(Win32Stores, AStoreImageReadsAsTheBufferReadDoes) {
  struct Cas {
    const char* fichier;  // nullptr: a folder in its place
    // May be less than the image's 10 bytes: asking for 4 leaves the last 6 as they were.
    std::size_t longueur;  // bytes asked for
    const char* attendu;
  };
  const Cas cas[] = {
      {"0123456789", 10, "0123456789"},  // the whole image from the file
      {"ABCD", 10, "ABCD......"},        // a short file fills only the first bytes
      {"0123456789abcdef", 10, "0123456789"},
      {"0123456789", 4, "0123......"},   // a prefix read
      {nullptr, 10, ".........."},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.fichier ? c.fichier : "(folder)");
    TempHome home;
    win32::StoreImage image(10);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(image.data()), image.size()), std::string(10, '\0'));
    std::memset(image.data(), '.', image.size());
    if (c.fichier)
      WriteBytes("store.inf", c.fichier);
    else
      fs::create_directory("store.inf");
    // Copied before the read and checked after it: if the two shared their bytes, the file's
    // content would show up in this one too.
    const win32::StoreImage avant = image;
    EXPECT_EQ(win32::ReadStore("store.inf", image, c.longueur),
              c.fichier ? win32::StoreRead::Read : win32::StoreRead::Failed);
    EXPECT_EQ(image.size(), 10u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(image.data()), image.size()), c.attendu);
    // A copy is its own bytes.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(avant.data()), avant.size()), "..........");
  }
}

// A store read ahead gives what a plain read would give at the time of the read,
// even when the file was replaced, rewritten or resized in between.
TEST(Win32Stores, AStoreReadAheadGivesTheFileAsItIsWhenItIsRead) {
  struct Cas {
    const char* nom;
    // The lambdas capture nothing, so a plain function pointer can hold them; the void return is
    // what ASSERT_TRUE needs inside one.
    void (*entre_deux)();  // what happens between the read ahead and the read
    const char* attendu;
  };
  // The replaced and rewritten files keep the length of 10 bytes, so a check of the size alone
  // would not notice the change.
  const Cas cas[] = {
      {"unchanged", [] {}, "0123456789"},
      {"replaced", [] { ASSERT_TRUE(win32::WriteStore("store.inf", "abcdefghij", 10)); }, "abcdefghij"},
      {"rewritten in place", [] { WriteBytes("store.inf", "ABCDEFGHIJ"); }, "ABCDEFGHIJ"},
      {"shortened", [] { WriteBytes("store.inf", "xyz"); }, "xyz......."},
      {"removed", [] { fs::remove("store.inf"); }, ".........."},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    TempHome home;
    WriteBytes("store.inf", "0123456789");
    win32::ReadStoreAhead("store.inf", 10);
    c.entre_deux();
    win32::StoreImage image(10);
    std::memset(image.data(), '.', image.size());
    const win32::StoreRead lu = win32::ReadStore("store.inf", image, 10);
    // The file is looked at after the read. A removed store has by then been created again, empty,
    // so size 0 stands for Created; the shortened one has 3 bytes and counts as Read.
    EXPECT_EQ(lu, fs::exists("store.inf") && fs::file_size("store.inf") > 0 ? win32::StoreRead::Read
                                                                            : win32::StoreRead::Created);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(image.data()), image.size()), c.attendu);
  }
}

TEST(Win32Stores, WriteReplacesTheWholeFileAndLeavesNoTemporary) {
  TempHome home;
  WriteBytes("collection.inf", std::string(100, 'o'));
  ::chmod("collection.inf", 0640);
  // The explicit length keeps the NUL inside the record: 3 + 1 + 6 = 10 bytes.
  const std::string record = std::string("new\0record", 10);
  EXPECT_TRUE(win32::WriteStore("collection.inf", record.data(), record.size()));
  EXPECT_EQ(ReadBytes("collection.inf"), record);
  // The mode set on the old file carries over to the new content.
  EXPECT_EQ(ModeOf("collection.inf"), 0640u);
  EXPECT_EQ(FilesIn(home.program), 1u);

  EXPECT_TRUE(win32::WriteStore("C:\\initialise22.bin", record.data(), record.size()));
  EXPECT_EQ(ReadBytes(home.config + "/ostrel/initialise22.bin"), record);
}

TEST(Win32Stores, TheSameBytesLeaveTheFileUntouchedAndOneChangedByteIsWritten) {
  TempHome home;
  std::string record(70000, 'r');  // more than one piece of the comparison
  WriteBytes("clients.inf", record);
  struct stat avant {};
  ASSERT_EQ(::stat("clients.inf", &avant), 0);
  EXPECT_TRUE(win32::WriteStore("clients.inf", record.data(), record.size()));
  struct stat apres {};
  ASSERT_EQ(::stat("clients.inf", &apres), 0);
  // Equal bytes alone would not prove this, since a replacement holding the same record would
  // pass; the inode number tells them apart.
  EXPECT_EQ(apres.st_ino, avant.st_ino);  // not replaced
  EXPECT_EQ(ReadBytes("clients.inf"), record);

  // The first and last bytes are the edges of the comparison. The first change is already in the
  // file when the second is made, so at that point only byte 69999 differs, and a comparison that
  // stopped early would miss it.
  for (std::size_t k : {std::size_t{0}, record.size() - 1}) {
    record[k] = 'x';
    EXPECT_TRUE(win32::WriteStore("clients.inf", record.data(), record.size()));
    EXPECT_EQ(ReadBytes("clients.inf"), record) << k;
  }
  // These 100 bytes equal the start of the file, so only the length differs; comparing just the
  // bytes given would wrongly skip the write.
  const std::string shorter = record.substr(0, 100);
  EXPECT_TRUE(win32::WriteStore("clients.inf", shorter.data(), shorter.size()));
  EXPECT_EQ(ReadBytes("clients.inf"), shorter);
  EXPECT_EQ(FilesIn(home.program), 1u);
}

TEST(Win32Stores, AFailedWriteLeavesTheOldFileWhole) {
  TempHome home;
  WriteBytes("historique.inf", "old record");
  // A file-size limit makes the write fail half way, for any user.
  bool written = true;
  {
    // The limit lives only in this block, which ends before the checks; 4096 bytes cannot fit
    // under 64.
    const FileSizeLimit limit(64);
    const std::string big(4096, 'n');
    written = win32::WriteStore("historique.inf", big.data(), big.size());
  }
  EXPECT_FALSE(written);
  EXPECT_EQ(ReadBytes("historique.inf"), "old record");
  // The unfinished temporary file must be gone too, leaving the old store alone in the folder.
  EXPECT_EQ(FilesIn(home.program), 1u);
}

TEST(Win32Stores, AWriteIntoAReadOnlyFolderFailsAndKeepsTheOldFile) {
  if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind the super-user";
  TempHome home;
  fs::create_directory("ro");
  WriteBytes("ro/prog.inf", "old");
  ::chmod("ro", 0500);
  // Mode 0500 still lets the owner enter the folder and read the old file, but not create an entry
  // beside it.
  EXPECT_FALSE(win32::WriteStore("ro\\prog.inf", "new!", 4));
  EXPECT_EQ(ReadBytes("ro/prog.inf"), "old");
}
