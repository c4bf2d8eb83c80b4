// The C entry points. Nothing crosses them: every failure is told to the user
// in their language and no exception reaches the caller.
#include <memory>
#include <string>

#include "family/Messages.h"
#include "family/Motifs.h"
#include "pellago/Pellago.h"
#include "pellago/TForm1.h"
#include "pellago/Textes.h"
#include "platform/vcl/Vcl.h"
#include "platform/win32/Files.h"

namespace lib_pellago {

namespace {

void signale(const std::string& detail) {
  try {
    ostrel::message_langue(std::string(ostrel::choisit(textes::erreur_interne, ostrel::langue_interface)) + detail,
                           titre_message_velmora, MB_OK | MB_ICONINFORMATION);
  } catch (...) {
    // Nothing more can be told.
  }
}

template <class F>
void protege(F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    signale(e.what());
  } catch (...) {
    signale("?");
  }
}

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
  const std::string appelant = win32::GetCurrentDir();
  protege([&] {
    etat.dossier_installation = appelant;
    std::unique_ptr<TForm1> fenetre(new TForm1(Application, etat));
    fenetre->ShowModal();
  });
  win32::SetCurrentDir(appelant);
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
