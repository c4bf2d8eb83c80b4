#include "shell/WinMain.h"

#include <exception>

#include "platform/vcl/Vcl.h"
#include "platform/win32/Files.h"
#include "platform/win32/StoreFile.h"
#include "shell/DescriptionEdition.h"
#include "shell/Globales.h"
#include "shell/TForm1.h"
#include "shell/TForm8.h"
#include "shell/stores/FichierHistorique.h"
#include "family/DossierConfiguration.h"
#include "family/EcrituresInterrompues.h"
#include "family/Messages.h"
#include "family/TextesEdition.h"
#include "mail/Courrier.h"

namespace ostrel {

namespace {
// Every opener of these windows makes its own and frees it, so the ones the
// builds listed for the start would never be shown: they are not made. What one
// did beyond itself when made is done here.
void au_demarrage(FenetreDemarrage f) {
  switch (f) {
    // The work folder of the last large mailing is emptied; the list of files
    // to send is empty at start, so nothing is asked.
    case FenetreDemarrage::EnvoiVolumineux: TForm10::prepare_au_demarrage(); break;
    default: break;
  }
}
}  // namespace

void applique_stores(const DescriptionEdition& description) {
  etat_globales.description = &description;
  remplace_textes(description.textes.remplaces);
  nomme_titres(description.textes.nom_titres);
  edition = description.carnet;
  nom_reglages_systeme = description.reglages;
  // Without a history store the working history keeps the main layout in memory.
  historique_envois = HistoriqueEnvois(description.historique ? *description.historique
                                                               : disposition_historique_principale());
}

const DescriptionEdition* description_active() { return etat_globales.description; }

const FormeEdition& forme_edition() {
  static const FormeEdition principale;
  return etat_globales.description ? etat_globales.description->forme : principale;
}

TForm1* cree_fenetre_principale(const DescriptionEdition& description) {
  // The constructor takes the build's own step between its resource and its steps.
  auto* principale = new TForm1(Application);
  if (description.apres_ressource) description.apres_ressource(*principale);
  return principale;
}

TForm1* cree_fenetres_demarrage(const DescriptionEdition& description) {
  TForm1* principale = cree_fenetre_principale(description);
  // The window built above, not a second one made by the template overload.
  Application->CreateForm(static_cast<TCustomForm*>(principale));
  for (FenetreDemarrage f : description.demarrage.fenetres) au_demarrage(f);
  return principale;
}

int WinMain(const DescriptionEdition& description) {
  Application->ConnectSessionBusAhead();
  if (description.demarrage.ecran_accueil) Application->ReadFontConfigurationAhead();
  // The build's stores, before the main window reads them.
  applique_stores(description);
  Application->Initialize();
  // Before any store is read: the folder current at start is the program folder.
  nettoie_ecritures_interrompues(win32::GetCurrentDir());
  // Read on a worker while the windows are built, once Qt has loaded its
  // libraries: the worker's page faults would hold up their mappings.
  if (description.historique) {
    win32::ReadStoreAhead(description.historique->fichier, description.historique->taille);
    lecture_historique_d_avance();
  }
  try {
    TForm8* splash = nullptr;
    if (description.demarrage.ecran_accueil) {
      // The fonts load while the splash is shown: the main window's texts come
      // next. One made and never shown gets no title.
      Application->LoadFontsAhead();
      splash = new TForm8(Application);
      if (description.demarrage.accueil_montre) {
        splash->Show();
        splash->ecrit_titre();
        // While the window manager maps the splash, which the repaint waits for.
        Application->PrepareFirstWindowAhead();
        splash->Repaint();
        Application->ProcessMessages();
      }
    }
    Application->SetTitle(description.demarrage.titre);
    cree_fenetres_demarrage(description);
    if (splash) {
      splash->Close();
      delete splash;
    }
    // Once the stores have given the interface language.
    avertit_dossier_configuration(titre_message);
    Application->Run();
  } catch (const std::exception& e) {
    Application->ShowException(e);
    Application->EndBackgroundWork();
  }
  return 0;
}

}  // namespace ostrel
