#include "corriv/WinMainCorriv.h"

#include <exception>

#include "corriv/TForm10.h"
#include "corriv/TextesCorriv.h"
#include "family/DossierConfiguration.h"
#include "family/EcrituresInterrompues.h"
#include "platform/vcl/Vcl.h"
#include "platform/win32/Files.h"

namespace corriv {

int WinMain() {
  Application->Initialize();
  // A package cut short by a crash is removed before anything else.
  ostrel::nettoie_ecritures_interrompues(win32::GetCurrentDir());
  try {
    Form10 = new TForm10(Application);
    Application->CreateForm(Form10);
    // Once the window has set the interface language.
    ostrel::avertit_dossier_configuration(textes::titre_corriv);
    Application->Run();
  } catch (const std::exception& e) {
    Application->ShowException(e);
    Application->EndBackgroundWork();
  }
  return 0;
}

}  // namespace corriv
