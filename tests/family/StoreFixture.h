/*
 * Gives store tests a throwaway root under /tmp and a way to check files byte by byte. SetUp
 * builds the folders, points the XDG variables into them and then changes directory; a test turns
 * a store name into a native path with natif, plants or loads the whole file as Octets, and
 * reaches single fields by offset. Integers are little-endian and texts end at a zero byte. The
 * environment and the current directory belong to the whole process, so tests sharing a process
 * must run one after another.
 */
#pragma once
// Each store record test runs in a fresh program folder made current, with its
// own configuration and data folders; the helpers read and write raw bytes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/win32/Paths.h"

namespace ostrel_test {

using Octets = std::vector<std::uint8_t>;

class DossierStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the X's in place, so the template has to be a writable array.
    char modele[] = "/tmp/ostrel-store-XXXXXX";
    ASSERT_NE(::mkdtemp(modele), nullptr);
    racine_ = modele;
    dossier_ = racine_ / "programme";
    std::filesystem::create_directories(dossier_);
    std::filesystem::create_directories(racine_ / "config");
    std::filesystem::create_directories(racine_ / "data");
    std::filesystem::create_directories(racine_ / "cache");
    ::setenv("XDG_CONFIG_HOME", (racine_ / "config").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (racine_ / "data").c_str(), 1);
    ::setenv("XDG_CACHE_HOME", (racine_ / "cache").c_str(), 1);
    ASSERT_EQ(::chdir(dossier_.c_str()), 0);
  }

  // Leaves the folder before deleting it; the error_code overload keeps a failed removal from
  // throwing.
  void TearDown() override {
    (void)::chdir("/");
    std::error_code ec;
    std::filesystem::remove_all(racine_, ec);
  }

  // Native path of a store: bare names lie in the program folder.
  std::string natif(const std::string& nom) const {
    return nom.find('\\') == std::string::npos ? (dossier_ / nom).string() : win32::MapPath(nom);
  }

  static bool existe(const std::string& chemin) { return std::filesystem::exists(chemin); }
  static std::int64_t taille(const std::string& chemin) {
    std::error_code ec;
    const auto n = std::filesystem::file_size(chemin, ec);
    // -1 tells a missing file from an empty one, which gives 0.
    return ec ? -1 : static_cast<std::int64_t>(n);
  }
  static Octets lit(const std::string& chemin) {
    std::ifstream f(chemin, std::ios::binary);
    return Octets(std::istreambuf_iterator<char>(f), {});
  }
  static void ecrit(const std::string& chemin, const Octets& octets) {
    std::ofstream f(chemin, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(octets.data()), static_cast<std::streamsize>(octets.size()));
  }

  static std::int32_t entier(const Octets& o, std::size_t off) {
    // Each byte is widened to unsigned before the shift, so a top byte of 0x80 or more does not
    // shift into a sign bit.
    return static_cast<std::int32_t>(std::uint32_t(o.at(off)) | std::uint32_t(o.at(off + 1)) << 8 |
                                     std::uint32_t(o.at(off + 2)) << 16 |
                                     std::uint32_t(o.at(off + 3)) << 24);
  }
  static void pose_entier(Octets& o, std::size_t off, std::int32_t v) {
    for (int i = 0; i < 4; ++i) o.at(off + i) = static_cast<std::uint8_t>(std::uint32_t(v) >> (8 * i));
  }
  // The raw bytes of a field up to its terminator.
  static std::string texte(const Octets& o, std::size_t off, std::size_t largeur = 260) {
    std::string s;
    for (std::size_t i = off; i < off + largeur && o.at(i) != 0; ++i) s += static_cast<char>(o[i]);
    return s;
  }
  // Needs s.size() + 1 bytes from off, or at() throws. Bytes after the terminator keep their
  // values.
  static void pose_texte(Octets& o, std::size_t off, const std::string& s) {
    for (std::size_t i = 0; i < s.size(); ++i) o.at(off + i) = static_cast<std::uint8_t>(s[i]);
    o.at(off + s.size()) = 0;
  }
  static bool contient(const Octets& o, const std::string& aiguille) {
    return std::search(o.begin(), o.end(), aiguille.begin(), aiguille.end()) != o.end();
  }

  std::filesystem::path racine_;
  std::filesystem::path dossier_;
};

}  // namespace ostrel_test
