#include "shell/AvisOuvreur.h"

#include <string>

#include "platform/vcl/Vcl.h"
#include "platform/win32/Launch.h"
#include "family/Langues.h"
#include "family/Messages.h"

namespace ostrel {

const Texte3 ouvreur_absent{
    "Le programme « %1 », qui ouvre les documents, les dossiers et les adresses Internet, "
    "n'est pas installé.\nInstallez le paquet « %2 » (par exemple : sudo apt-get install %2), "
    "puis recommencez.",
    "The program \"%1\", which opens documents, folders and Internet addresses, is not "
    "installed.\nInstall the package \"%2\" (for example: sudo apt-get install %2), then try "
    "again.",
    "Il programma « %1 », che apre i documenti, le cartelle e gli indirizzi Internet, non è "
    "installato.\nInstallate il pacchetto « %2 » (per esempio: sudo apt-get install %2), poi "
    "riprovate."};

namespace {

std::string remplace(std::string s, const std::string& marque, const std::string& valeur) {
  for (std::size_t i = s.find(marque); i != std::string::npos; i = s.find(marque, i + valeur.size()))
    s.replace(i, marque.size(), valeur);
  return s;
}

}  // namespace

void installe_avis_ouvreur() {
  win32::SetOpenerMissingNotice([](const std::string& programme, const std::string& paquet) {
    const std::string texte = choisit(ouvreur_absent, langue_interface);
    message_langue(remplace(remplace(texte, "%1", programme), "%2", paquet), titre_message,
                   MB_OK | MB_ICONWARNING);
  });
}

}  // namespace ostrel
