#pragma once
// The kind of a picture file, from its name.
#include <string>

namespace ostrel {

enum class NatureImage { Aucune, Jpeg, Bmp };

// By the extension, whatever its case: .jpg and .jpeg JPEG, .bmp BMP. A name with
// neither follows the older rule: its lower-cased name containing "jpg" is JPEG,
// else containing "bmp" is BMP, else neither. Loads then decode by the content,
// so a mislabelled file still reads.
NatureImage nature_image(const std::string& chemin);

}  // namespace ostrel
