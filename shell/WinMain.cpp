#include "shell/WinMain.h"

#include <exception>

#include "platform/vcl/Vcl.h"
#include "platform/win32/Files.h"
#include "shell/DescriptionEdition.h"
#include "shell/Globales.h"
#include "shell/TForm1.h"
#include "shell/TForm12.h"
#include "shell/TForm13.h"
#include "shell/TForm7.h"
#include "shell/TForm2.h"
#include "shell/TForm8.h"
#include "family/DossierConfiguration.h"
#include "family/EcrituresInterrompues.h"
#include "family/Messages.h"
#include "mail/Courrier.h"
#include "workbooks/Classeurs.h"

namespace ostrel {

int WinMain(const DescriptionEdition& description) {
  // The build's stores, before the main window reads them.
  edition = description.carnet;
  nom_reglages_systeme = description.reglages;
  Application->Initialize();
  // Before any store is read: the folder current at start is the program folder.
  nettoie_ecritures_interrompues(win32::GetCurrentDir());
  try {
    auto* splash = new TForm8(Application);
    splash->Show();
    splash->Repaint();
    Application->ProcessMessages();
    Application->SetTitle("Ostrel v2");
    // The windows of the program, in their order; each is built whole before the next.
    auto* principale = new TForm1(Application);
    if (description.apres_ressource) description.apres_ressource(*principale);
    // The window built above, not a second one made by the template overload.
    Application->CreateForm(static_cast<TCustomForm*>(principale));
    Application->CreateForm(Form12);
    Application->CreateForm(Form13);
    Application->CreateForm(Form7);
    Application->CreateForm(Form2);
    Application->CreateForm(Form6);
    Application->CreateForm(afficheForm);
    // Its constructor empties the work folder of the last large mailing; the
    // list of files to send is empty at start, so it asks nothing.
    Application->CreateForm(Form10);
    splash->Close();
    delete splash;
    // Once the stores have given the interface language.
    avertit_dossier_configuration(titre_message);
    Application->Run();
  } catch (const std::exception& e) {
    Application->ShowException(e);
  }
  return 0;
}

}  // namespace ostrel
