#pragma once
// Our own mannequin pictures, drawn by program: a figure of simple shapes
// (head, neck, torso, arms, legs) as an 8-bit BMP file, 200 x 450.
#include <cstdint>
#include <functional>
#include <vector>

namespace images {

enum class Trait {
  Vide,   // the outline only
  Plein   // the figure filled
};

// Classique models 1 to 18 (men, women, girls, boys; face and profile) and the
// two Modern ones; an empty vector for a number the set does not hold.
std::vector<std::uint8_t> classique(int numero, Trait trait);
std::vector<std::uint8_t> moderne(int numero);

// The bytes of picture `numero`, drawn by `dessin` at its first request and kept
// for the life of the library, for the export; nullptr when it draws nothing.
const unsigned char* garde(int numero, const std::function<std::vector<std::uint8_t>()>& dessin,
                           unsigned long* taille);

}  // namespace images
