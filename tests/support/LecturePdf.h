#pragma once
// Reading back a PDF page the printer wrote: its size, its pictures and its
// drawing commands (inflated here, so that tests need no outside library).
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace ostrel_test {

struct PagePdf {
  double largeur = 0, hauteur = 0;  // points
  std::vector<std::pair<int, int>> images;  // pixel sizes of the pictures
  std::string contenu;  // the drawing commands of the page
};

PagePdf lit_pdf(const std::filesystem::path& chemin);

// A zlib stream (RFC 1950/1951) inflated; empty when it is not one.
std::string inflate_zlib(const std::string& donnees);

}  // namespace ostrel_test
