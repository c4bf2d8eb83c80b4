/*
 * Runs a library window modally behind an exception barrier. `ouvre_fenetre` does its work inside
 * `protege`, which reports a failure through `signale`, then restores the current folder outside
 * it.
 */
#include "librairies/CycleFenetre.h"

#include <exception>

#include "family/AdressesSite.h"
#include "family/Messages.h"
#include "platform/win32/Files.h"
#include "platform/win32/Launch.h"

namespace lib_commun {

namespace {

// Showing the message may throw too; swallowing that here keeps `protege` from leaking an
// exception out of its own handler.
void signale(const ostrel::Texte3& erreur, const std::string& detail) {
  try {
    ostrel::message_langue(std::string(ostrel::choisit(erreur, ostrel::langue_interface)) + detail,
                           ostrel::titre_message_velmora, MB_OK | MB_ICONINFORMATION);
  } catch (...) {
    // Nothing more can be told.
  }
}

}  // namespace

void protege(const std::function<void()>& f, const ostrel::Texte3& erreur) {
  try {
    f();
  } catch (const std::exception& e) {
    signale(erreur, e.what());
  } catch (...) {
    signale(erreur, "?");
  }
}

void ouvre_fenetre(std::string& dossier_installation, const std::function<void()>& oublie,
                   const std::function<std::unique_ptr<TForm>()>& cree, const ostrel::Texte3& erreur) {
  // Declared outside the lambda so the restoring step can see it; it stays empty if reading the
  // current folder failed, and nothing is restored then.
  std::string appelant;
  protege(
      [&] {
        appelant = win32::GetCurrentDir();
        if (appelant != dossier_installation) {
          // An archive named in another folder, its recent lists and its
          // language are never used nor written here.
          oublie();
          ostrel::langue_interface = 0;
        }
        // Must follow `oublie`, which in the template overload resets the whole state, this string
        // included.
        dossier_installation = appelant;
        // Freed when the lambda ends, so before the folder is restored, even if ShowModal throws.
        const std::unique_ptr<TForm> fenetre = cree();
        fenetre->ShowModal();
      },
      erreur);
  try {
    if (!appelant.empty()) win32::SetCurrentDir(appelant);
  } catch (...) {
  }
}

void ouvre_site() { win32::ShellExecute("open", ostrel::adresse_site_web(), "", "", win32::SW_SHOWNORMAL); }

}  // namespace lib_commun
