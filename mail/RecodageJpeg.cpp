#include "mail/RecodageJpeg.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include "platform/vcl/Vcl.h"
#include "platform/win32/Files.h"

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
  try {
    TJPEGImage lu;
    lu.LoadFromFile(source);
    TBitmap image;
    image.Assign(&lu);
    TJPEGImage ecrit;
    ecrit.SetCompressionQuality(qualite);
    ecrit.Assign(&image);
    ecrit.SaveToFile(cible);
    return true;
  } catch (const std::exception&) {
    win32::DeleteFile(cible);
    return false;
  }
}

}  // namespace ostrel
