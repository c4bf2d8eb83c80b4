#pragma once
// The file helpers of the tests: files written and read whole, little-endian fields of a store, real JPEG photos and BMP
// drawings, and archives made and listed through the ZIP kit.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/jpeg/Jpeg.h"
#include "platform/vcl/Vcl.h"
#include "platform/zipkit/Zip.h"

namespace ostrel_test {

struct FichiersTest {
  static std::int64_t taille(const std::filesystem::path& p) {
    std::error_code ec;
    auto n = std::filesystem::file_size(p, ec);
    return ec ? -1 : static_cast<std::int64_t>(n);
  }
  static void ecrit(const std::filesystem::path& p, const std::vector<std::uint8_t>& o) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(o.data()), static_cast<std::streamsize>(o.size()));
  }
  static void ecrit_texte(const std::filesystem::path& p, const std::string& s) {
    ecrit(p, std::vector<std::uint8_t>(s.begin(), s.end()));
  }
  static std::string lit_texte(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
  }
  static std::vector<std::uint8_t> lit(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
  }
  static std::int32_t entier_a(const std::vector<std::uint8_t>& o, std::size_t k) {
    return static_cast<std::int32_t>(o[k] | o[k + 1] << 8 | o[k + 2] << 16 | static_cast<std::uint32_t>(o[k + 3]) << 24);
  }
  static std::string texte_a(const std::vector<std::uint8_t>& o, std::size_t k) {
    std::string s;
    while (k < o.size() && o[k]) s += static_cast<char>(o[k++]);
    return s;
  }
  // A real JPEG photo of w x h with a gradient, at the quality given.
  static void photo(const std::filesystem::path& p, int w = 64, int h = 48, int qualite = 95) {
    jpeg::RgbImage i;
    i.width = w;
    i.height = h;
    i.pixels.resize(static_cast<std::size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        auto* px = &i.pixels[(static_cast<std::size_t>(y) * w + x) * 3];
        px[0] = static_cast<std::uint8_t>(x * 4);
        px[1] = static_cast<std::uint8_t>(y * 5);
        px[2] = static_cast<std::uint8_t>((x * y) & 0xFF);
      }
    std::filesystem::create_directories(p.parent_path());
    ASSERT_TRUE(jpeg::EncodeFile(p.string(), i, qualite).ok) << p;
  }
  static void dessin(const std::filesystem::path& p, int w = 40, int h = 30) {
    std::filesystem::create_directories(p.parent_path());
    TBitmap b;
    b.SetSize(w, h);
    b.Canvas()->Brush()->SetColor(clRed);
    b.Canvas()->FillRect(TRect{0, 0, w, h});
    b.SaveToFile(p.string());
  }
  // The entry names of an archive, in order.
  static std::vector<std::string> entrees(const std::filesystem::path& zip) {
    std::vector<std::string> noms;
    zipkit::HZIP z = zipkit::ouvre_zip_lecture(zip.string());
    if (!z) return noms;
    zipkit::EntreeZip total;
    zipkit::lit_entree_zip(z, -1, &total);
    for (int k = 0; k < total.index; ++k) {
      zipkit::EntreeZip e;
      zipkit::lit_entree_zip(z, k, &e);
      noms.push_back(e.nom);
    }
    zipkit::ferme_zip_lecture(z);
    return noms;
  }
  static void fait_zip(const std::filesystem::path& zip, const std::vector<std::filesystem::path>& fichiers) {
    zipkit::HZIP z = zipkit::cree_zip(zip.string());
    ASSERT_NE(z, nullptr);
    for (const auto& f : fichiers) zipkit::ajoute_fichier_zip(z, f.filename().string(), f.string());
    ASSERT_EQ(zipkit::ferme_zip_ecriture(z), zipkit::ZR_OK);
  }
};

}  // namespace ostrel_test
