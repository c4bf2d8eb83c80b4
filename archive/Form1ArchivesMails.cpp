// The sent-mail history panel's destroy button: a saved mail archive removed
// for good from its dated folder under Mails.
#include <string>

#include "family/Langues.h"
#include "family/Messages.h"
#include "platform/vcl/DirectoryListBox.h"
#include "platform/vcl/FileListBox.h"
#include "platform/vcl/Vcl.h"
#include "platform/win32/Files.h"
#include "shell/Globales.h"
#include "family/Ressource.h"
#include "shell/RetourDossierProgramme.h"
#include "shell/TForm1.h"

namespace ostrel {

namespace {

// Deletes one saved mail archive after a confirmation in the user's language. The handler takes
// the file name from the current row of FileListBox5 and rebuilds the folder path under Mails from
// the last part of the path selected in DirectoryListBox5. Both lists are refreshed at the end,
// even when nothing was deleted.
const Texte3 question_detruire{"Etes vous sûre de vouloir Détruire cette Archive?\n",
                               "Are you sure to want to Destroy this Archive? \n ",
                               "Siete voi sicura di volere Distruggere questo Archivio? \n "};
const Texte3 prefixe_archive{"Archive-> ", "Archive-> ", "Archivio-> "};

}  // namespace

void TForm1::SpeedButton134Click(TObject* Sender) {
  auto* dossiers = trouve<TDirectoryListBox>(this, "DirectoryListBox5");
  auto* fichiers = trouve<TFileListBox>(this, "FileListBox5");
  if (dossiers == nullptr || fichiers == nullptr) return;
  const int i = fichiers->ItemIndex();
  const std::string nom = i >= 0 && i < fichiers->Count() ? fichiers->Items()->Strings(i) : std::string();
  if (message_langue(question_detruire, choisit(prefixe_archive, langue_interface) + nom,
                     MB_YESNO | MB_ICONQUESTION) != IDYES)
    return;
  // The dated folder by its name under Mails, as the history's archives are kept.
  std::string choisi = dossiers->Directory();
  while (choisi.size() > 1 && choisi.back() == '/') choisi.pop_back();
  // Only the last part of the path is kept: "/x/Mails/lot1/" has lost its final slash above and
  // gives "lot1".
  const std::string dossier = dossier_installation + "/Mails/" + choisi.substr(choisi.rfind('/') + 1);
  {
    // The inner block ends this object's life before the lists are refreshed.
    RetourDossierProgramme retour;
    // A name holding a slash is refused, so the delete stays directly inside this folder.
    if (!nom.empty() && nom.find('/') == std::string::npos && win32::SetCurrentDir(dossier) &&
        win32::FileExists(dossier + "/" + nom))
      win32::DeleteFile(dossier + "/" + nom);
  }
  if (win32::DirectoryExists(dossier)) dossiers->SetDirectory(dossier);
  dossiers->Update();
  fichiers->Update();
}

}  // namespace ostrel
