#pragma once
// What a click on a file of the opened archive does in the earlier collection
// build, by the file's extension (whatever its case): a name that merely holds
// the letters of a video type elsewhere ("Gravier.bmp") is not a video.
#include <string>

namespace ostrel {

enum class ClicFichierArchive {
  Lecteur,          // .avi, .mpg, .wmv: the video player plays it from the temp folder
  FormatSansLecteur,// .mov, .raw: an information box says no player takes it
  Apercu,           // .jpg, .bmp: the picture preview
  Etiquettes,       // anything else: only the name and date labels
};

// For the item clicked (a name or a path); the labels are filled in every case
// but the player's, and only for a file that exists.
ClicFichierArchive clic_fichier_archive(const std::string& item);

}  // namespace ostrel
