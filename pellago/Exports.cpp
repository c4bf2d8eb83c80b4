// The C entry points. Nothing crosses them: every failure is told to the user
// in their language and no exception reaches the caller.
#include <functional>
#include <memory>
#include <string>

#include "family/Motifs.h"
#include "pellago/Pellago.h"
#include "pellago/TForm1.h"
#include "pellago/Textes.h"
#include "platform/vcl/Vcl.h"
#include "librairies/CycleFenetre.h"

namespace lib_pellago {

namespace {

void protege(const std::function<void()>& f) { lib_commun::protege(f, textes::erreur_interne); }

enum class Format { Aucun, Jpeg, Bmp };

// Chosen by the letters of the file's own name, JPEG first.
Format format_de(const char* chemin) {
  const std::string nom = LowerCase(ostrel::nom_nu(chemin ? chemin : ""));
  if (nom.find("jpg") != std::string::npos) return Format::Jpeg;
  if (nom.find("bmp") != std::string::npos) return Format::Bmp;
  return Format::Aucun;
}

}  // namespace

}  // namespace lib_pellago

using namespace lib_pellago;

PELLAGO_API void pellago(std::int32_t) {
  lib_commun::ouvre_fenetre(
      etat, [] { return std::make_unique<TForm1>(Application, etat); }, textes::erreur_interne);
}

PELLAGO_API void afficher_image(const char* chemin, TImage* image, std::int32_t) {
  if (!image) return;
  const Format f = format_de(chemin);
  if (f == Format::Aucun) return;
  protege([&] {
    TBitmap bitmap;
    if (f == Format::Jpeg) {
      TJPEGImage jpeg;
      jpeg.LoadFromFile(chemin);
      bitmap.Assign(&jpeg);
    } else {
      bitmap.LoadFromFile(chemin);
    }
    image->Picture()->SetBitmap(&bitmap);
  });
}

PELLAGO_API void enregistrer_image(const char* chemin, TImage* image) {
  if (!image) return;
  const Format f = format_de(chemin);
  if (f == Format::Aucun) return;
  protege([&] {
    TBitmap bitmap;
    if (const TGraphic* g = image->Picture()->Graphic()) bitmap.Assign(g);
    if (f == Format::Jpeg) {
      TJPEGImage jpeg;
      jpeg.Assign(&bitmap);
      jpeg.SaveToFile(chemin);
    } else {
      bitmap.SaveToFile(chemin);
    }
  });
}
