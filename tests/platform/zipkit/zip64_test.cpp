#include <gtest/gtest.h>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/zipkit/Zip.h"
#include "tests/platform/win32/TempHome.h"

using namespace zipkit;

// A file past 4 GiB of a deflated kind needs zip64; it is read back by
// streaming its CRC, so no 4 GiB file is written out again.
TEST(ZipKitZip64, AFileOverFourGigabytesIsDeflatedAndReadsBackWithItsCrc) {
  win32_test::TempHome home;
  const std::string big = home.root + "/grand.bin";
  constexpr std::uint64_t size = (1ull << 32) + 3 * (1ull << 20) + 17;
  {
    // A sparse file with a few marks, so that the data is not all zeros.
    const int fd = ::open(big.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, static_cast<off_t>(size)), 0);
    const std::string mark = "marque";
    for (const std::uint64_t at : {std::uint64_t{0}, std::uint64_t{1} << 31, (std::uint64_t{1} << 32) + 5, size - mark.size()})
      ASSERT_EQ(::pwrite(fd, mark.data(), mark.size(), static_cast<off_t>(at)),
                static_cast<ssize_t>(mark.size()));
    ::close(fd);
  }
  win32_test::WriteBytes(home.root + "/petit.txt", "après le grand");
  const std::string archive = home.root + "/grand.zip";
  const HZIP w = cree_zip(archive);
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(ajoute_fichier_zip(w, "grand.bin", big), ZR_OK);
  ASSERT_EQ(ajoute_fichier_zip(w, "petit.txt", home.root + "/petit.txt"), ZR_OK);  // its header lies past 4 GiB
  ASSERT_EQ(ferme_zip_ecriture(w), ZR_OK);
  std::filesystem::remove(big);
  EXPECT_LT(std::filesystem::file_size(archive), size / 100);

  const HZIP r = ouvre_zip_lecture(archive);
  ASSERT_NE(r, nullptr);
  EntreeZip e;
  ASSERT_EQ(lit_entree_zip(r, -1, &e), ZR_OK);
  ASSERT_EQ(e.index, 2);
  ASSERT_EQ(lit_entree_zip(r, 0, &e), ZR_OK);
  EXPECT_EQ(e.taille, size);
  std::uint32_t crc = 0;
  EXPECT_EQ(controle_entree_zip(r, 0, &crc), ZR_OK);
  EXPECT_EQ(crc, e.crc);
  std::filesystem::create_directories(home.root + "/sortie");
  ASSERT_EQ(dossier_extraction_zip(r, home.root + "/sortie"), ZR_OK);
  EXPECT_EQ(extrait_entree_zip(r, 1, "petit.txt"), ZR_OK);
  EXPECT_EQ(win32_test::ReadBytes(home.root + "/sortie/petit.txt"), "après le grand");
  EXPECT_EQ(ferme_zip_lecture(r), ZR_OK);
}
