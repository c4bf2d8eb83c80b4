/*
 * Warns the user when the configuration folder is not private, putting its path into a message in
 * the interface language. It only informs: nothing here changes the folder or blocks the
 * passwords.
 */
#include "family/DossierConfiguration.h"

#include <string>

#include "family/Messages.h"
#include "platform/win32/Paths.h"

namespace ostrel {

const Texte3 dossier_configuration_ouvert{
    "Le dossier de configuration « %1 » n'appartient pas à l'utilisateur ou d'autres peuvent y "
    "écrire.\nLes mots de passe mémorisés ne sont ni lus ni enregistrés. Pour les retrouver, "
    "rendez-le privé (par exemple : chmod 700 « %1 »).",
    "The configuration folder \"%1\" does not belong to the user or others can write to it.\n"
    "Remembered passwords are neither read nor saved. To have them back, make it private (for "
    "example: chmod 700 \"%1\").",
    "La cartella di configurazione « %1 » non appartiene all'utente o altri possono scriverci.\n"
    "Le password memorizzate non sono né lette né salvate. Per ritrovarle, rendetela privata "
    "(per esempio: chmod 700 « %1 »)."};

// True means the warning was shown, false that the folder is private.
bool avertit_dossier_configuration(const Texte3& titre) {
  if (win32::ConfigFolderIsPrivate()) return false;
  std::string texte = choisit(dossier_configuration_ouvert, langue_interface);
  const std::string dossier = win32::ConfigFolder();
  // Each text holds %1 twice, hence the loop. The search resumes after the inserted path, so a
  // folder whose own name contains %1 is not expanded again without end.
  for (std::size_t i = texte.find("%1"); i != std::string::npos; i = texte.find("%1", i + dossier.size()))
    texte.replace(i, 2, dossier);
  message_langue(texte, titre, MB_OK | MB_ICONWARNING);
  return true;
}

}  // namespace ostrel
