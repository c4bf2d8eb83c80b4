#pragma once
// The entry points of libpellago, bound by name by the programs that call it.
#include <cstdint>

#include "pellago/Export.h"

class TImage;

// Shows the import/export window modally; returns when the user closes it.
PELLAGO_API void pellago(std::int32_t inutilise);
// Loads a JPEG or BMP file (chosen by the letters of its name) into the picture.
PELLAGO_API void afficher_image(const char* chemin, TImage* image, std::int32_t inutilise);
// Saves the picture as JPEG or BMP, chosen by the letters of the file's name.
PELLAGO_API void enregistrer_image(const char* chemin, TImage* image);
