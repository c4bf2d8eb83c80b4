// The C entry point. Nothing crosses it: every failure, the window's
// construction included, is told to the user in their language.
#include <memory>
#include <string>

#include "family/Messages.h"
#include "platform/vcl/Vcl.h"
#include "platform/win32/Files.h"
#include "quindel/Quindel.h"
#include "quindel/TForm1.h"
#include "quindel/Textes.h"

namespace lib_quindel {

namespace {

void signale(const std::string& detail) {
  try {
    ostrel::message_langue(std::string(ostrel::choisit(textes::erreur_interne, ostrel::langue_interface)) + detail,
                           titre_message_velmora, MB_OK | MB_ICONINFORMATION);
  } catch (...) {
    // Nothing more can be told.
  }
}

}  // namespace

}  // namespace lib_quindel

using namespace lib_quindel;

QUINDEL_API void quindel(std::int32_t) {
  std::string appelant;
  try {
    appelant = win32::GetCurrentDir();
    etat.dossier_installation = appelant;
    std::unique_ptr<TForm1> fenetre(new TForm1(Application, etat));
    fenetre->ShowModal();
  } catch (const std::exception& e) {
    signale(e.what());
  } catch (...) {
    signale("?");
  }
  try {
    if (!appelant.empty()) win32::SetCurrentDir(appelant);
  } catch (...) {
  }
}
