#pragma once
// Which 16 x 16 icon of the file-type list a list row shows.
#include <string>

namespace ostrel {

// Indexes into the file-type icons.
constexpr int icone_video = 1;
constexpr int icone_autre = 4;
constexpr int icone_classeur = 19;
constexpr int nombre_icones = 21;

// By the last three characters of the text, compared exactly ("JPG" and "jpg"
// are both pictures, "Doc" is not a document); a text ending in "html" is a web page.
int icone_fichier(const std::string& texte);

}  // namespace ostrel
