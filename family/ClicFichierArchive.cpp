/*
 * Chooses the action for a clicked archive item from its lower-cased extension, taken after nom_nu
 * has been applied to the item.
 */
#include "family/ClicFichierArchive.h"

#include "family/Motifs.h"
#include "platform/vcl/SysUtils.h"

namespace ostrel {

namespace {

// Compares whole strings, so list entries must be in lower case and include the dot.
bool parmi(const std::string& extension, std::initializer_list<const char*> liste) {
  for (const char* e : liste)
    if (extension == e) return true;
  return false;
}

}  // namespace

ClicFichierArchive clic_fichier_archive(const std::string& item) {
  const std::string extension = LowerCase(ExtractFileExt(nom_nu(item)));
  if (parmi(extension, {".avi", ".mpg", ".wmv"})) return ClicFichierArchive::Lecteur;
  if (parmi(extension, {".mov", ".raw"})) return ClicFichierArchive::FormatSansLecteur;
  if (parmi(extension, {".jpg", ".bmp"})) return ClicFichierArchive::Apercu;
  return ClicFichierArchive::Etiquettes;
}

}  // namespace ostrel
