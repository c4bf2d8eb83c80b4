// Aide > "Démo vidéo": the demonstration video page of the web site.
#include <string>

#include "platform/win32/Launch.h"
#include "family/AdressesSite.h"
#include "shell/Globales.h"
#include "shell/TForm1.h"

namespace ostrel {

void TForm1::Dmovido1Click(TObject* Sender) {
  // A changed drawing is offered for saving before the desktop's browser takes over.
  if (!etape_sauvegarde_projet(Sender)) return;
  std::string site = adresse_site_web();
  while (!site.empty() && site.back() == '/') site.pop_back();
  win32::ShellExecute("open", site + "/demo_video.php", "", "", win32::SW_SHOWNORMAL);
}

}  // namespace ostrel
