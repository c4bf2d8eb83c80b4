#include "mail/RecodageJpeg.h"

#include <algorithm>
#include <cctype>

#include "platform/jpeg/Orientation.h"
#include "platform/win32/Files.h"
#include "platform/win32/Paths.h"

namespace ostrel {

bool nom_a_recoder(const std::string& nom) {
  std::string bas = nom;
  std::transform(bas.begin(), bas.end(), bas.begin(), [](unsigned char c) { return std::tolower(c); });
  return bas.find("jpg") != std::string::npos;
}

int qualite_jpeg(int index) { return 95 - 10 * std::max(0, index); }

const Texte3& mot_qualite_jpeg(int index) {
  static const Texte3 mots[] = {{"(Haute)", "(High)", "(Alta)"},
                                {"(Moyenne)", "(Average)", "(Media)"},
                                {"(Basse)", "(Bass)", "(Basso)"}};
  return mots[index <= 1 ? 0 : index <= 5 ? 1 : 2];
}

bool recode_jpeg(const std::string& source, const std::string& cible, int qualite) {
  win32::DeleteFile(cible);
  // Upright in its pixels: the copy carries no orientation tag, and a reader
  // that ignores tags shows it as the original is shown.
  const jpeg::EncodeResult octets = jpeg::ReencodeUpright(source, qualite);
  if (octets && win32::WriteFileAtomically(win32::MapPath(cible), octets.value.data(), octets.value.size()))
    return true;
  win32::DeleteFile(cible);
  return false;
}

}  // namespace ostrel
