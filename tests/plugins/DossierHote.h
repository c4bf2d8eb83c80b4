/*
 * Creates a uniquely named temporary directory and notes the process's current one, so that a test
 * can run in the first and come back to the second at destruction. Paths are built from the root
 * by operator/. The free functions put integers and text at given offsets of a byte vector, which
 * Ecrit and Lit carry to and from disk whole.
 */
#pragma once
// The design program's working folder for one test: a fresh temporary folder
// with helpers to lay out and read back its exchange files; removed afterwards.
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

class DossierHote {
 public:
  DossierHote() {
    const char* tmp = std::getenv("TMPDIR");
    std::string modele = std::string(tmp && *tmp ? tmp : "/tmp") + "/ostrel-plugin-XXXXXX";
    // mkdtemp replaces the X's in the buffer it is given, hence a modifiable string; racine keeps
    // a copy.
    racine = ::mkdtemp(modele.data());
    avant = std::filesystem::current_path();
  }
  ~DossierHote() {
    std::error_code ec;
    // Leave the folder before deleting it; the error_code overloads keep a failure from throwing
    // out of the destructor.
    std::filesystem::current_path(avant, ec);
    std::filesystem::remove_all(racine, ec);
  }
  DossierHote(const DossierHote&) = delete;
  DossierHote& operator=(const DossierHote&) = delete;

  std::string operator/(const std::string& nom) const { return racine + "/" + nom; }
  bool Existe(const std::string& nom) const { return std::filesystem::exists(*this / nom); }

  void Ecrit(const std::string& nom, const std::vector<std::uint8_t>& octets) const {
    const std::filesystem::path p = *this / nom;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary);
    out.write(reinterpret_cast<const char*>(octets.data()), static_cast<std::streamsize>(octets.size()));
  }
  std::vector<std::uint8_t> Lit(const std::string& nom) const {
    std::ifstream in(*this / nom, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  void Dossier(const std::string& nom) const { std::filesystem::create_directories(*this / nom); }
  // The files of a folder of ours, by name.
  std::vector<std::string> Fichiers(const std::string& nom) const {
    std::vector<std::string> noms;
    for (const auto& e : std::filesystem::directory_iterator(*this / nom)) noms.push_back(e.path().filename());
    // directory_iterator gives entries in no specified order.
    std::sort(noms.begin(), noms.end());
    return noms;
  }

  std::string racine;
  std::filesystem::path avant;
};

// A record of `taille` bytes with 32-bit integers set at their offsets.
inline std::vector<std::uint8_t> Record(std::size_t taille) { return std::vector<std::uint8_t>(taille, 0); }
// Little-endian whatever the machine: 5 gives 05 00 00 00 and -1 gives FF four times. The record
// must reach offset + 4.
inline void PoseEntier(std::vector<std::uint8_t>& r, std::size_t offset, std::int32_t v) {
  for (int i = 0; i < 4; ++i) r[offset + i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i));
}
inline std::int32_t Entier(const std::vector<std::uint8_t>& r, std::size_t offset) {
  std::uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v |= std::uint32_t(r.at(offset + i)) << (8 * i);
  return static_cast<std::int32_t>(v);
}
// Adds a closing zero and leaves the bytes after it as they were.
inline void PoseTexte(std::vector<std::uint8_t>& r, std::size_t offset, const std::string& t) {
  std::copy(t.begin(), t.end(), r.begin() + static_cast<long>(offset));
  r[offset + t.size()] = 0;
}
inline std::string Texte(const std::vector<std::uint8_t>& r, std::size_t offset) {
  std::string t;
  for (std::size_t i = offset; i < r.size() && r[i]; ++i) t += static_cast<char>(r[i]);
  return t;
}
