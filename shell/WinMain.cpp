#include "shell/WinMain.h"

#include <exception>

#include "archive/Archivage.h"
#include "platform/vcl/Vcl.h"
#include "platform/win32/Files.h"
#include "platform/win32/StoreFile.h"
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
#include "family/TextesEdition.h"
#include "mail/Courrier.h"
#include "workbooks/Classeurs.h"

namespace ostrel {

namespace {
void cree_fenetre(FenetreDemarrage f) {
  switch (f) {
    case FenetreDemarrage::Aide: Application->CreateForm(Form12); break;
    case FenetreDemarrage::GrandeImage: Application->CreateForm(Form13); break;
    case FenetreDemarrage::APropos: Application->CreateForm(Form7); break;
    // Made at start by the builds that list them; no global names them.
    case FenetreDemarrage::TransfertArchives: Application->CreateForm(new TImageForm(Application)); break;
    case FenetreDemarrage::InformationArchive: Application->CreateForm(new TForm5(Application)); break;
    case FenetreDemarrage::AnneesClasseurs: Application->CreateForm(afficheForm); break;
    case FenetreDemarrage::Reglages: Application->CreateForm(Form2); break;
    case FenetreDemarrage::ImportAncien: Application->CreateForm(Form6); break;
    // Its constructor empties the work folder of the last large mailing; the
    // list of files to send is empty at start, so it asks nothing.
    case FenetreDemarrage::EnvoiVolumineux: Application->CreateForm(Form10); break;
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
  // Read on a worker while the windows are built; the main window takes it.
  if (description.historique)
    win32::ReadStoreAhead(description.historique->fichier, description.historique->taille);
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
  for (FenetreDemarrage f : description.demarrage.fenetres) cree_fenetre(f);
  return principale;
}

int WinMain(const DescriptionEdition& description) {
  // The build's stores, before the main window reads them.
  applique_stores(description);
  Application->Initialize();
  // Before any store is read: the folder current at start is the program folder.
  nettoie_ecritures_interrompues(win32::GetCurrentDir());
  try {
    TForm8* splash = nullptr;
    if (description.demarrage.ecran_accueil) {
      splash = new TForm8(Application);
      if (description.demarrage.accueil_montre) {
        splash->Show();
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
  }
  return 0;
}

}  // namespace ostrel
