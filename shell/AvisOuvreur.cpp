/*
 * Connects two failures of the desktop's opener, absent or ended on an error, to warning boxes.
 * Installing only registers the two callbacks; each one picks its text when it fires, so it
 * follows the language set at that moment, then fills the marks through one shared helper.
 */
#include "shell/AvisOuvreur.h"

#include <string>

#include "platform/vcl/Vcl.h"
#include "platform/win32/Launch.h"
#include "family/Langues.h"
#include "family/Messages.h"

namespace ostrel {

// "%2" occurs twice in each language, in the sentence and in the command, so both places must be
// filled.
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

// Here "%2" is a number, not a package.
const Texte3 ouvreur_en_echec{
    "Le programme « %1 », qui ouvre les documents, les dossiers et les adresses Internet, "
    "s'est arrêté sur une erreur (code de sortie %2) : aucun programme du bureau n'a pu ouvrir "
    "ce document, ce dossier ou cette adresse.\nInstallez un programme qui l'ouvre (un gestionnaire "
    "de fichiers pour un dossier, un navigateur pour une page), puis recommencez.",
    "The program \"%1\", which opens documents, folders and Internet addresses, stopped on an "
    "error (exit status %2): no program of the desktop could open this document, folder or "
    "address.\nInstall a program that opens it (a file manager for a folder, a web browser for "
    "a page), then try again.",
    "Il programma « %1 », che apre i documenti, le cartelle e gli indirizzi Internet, si è "
    "fermato su un errore (codice di uscita %2): nessun programma del desktop ha potuto aprire "
    "questo documento, questa cartella o questo indirizzo.\nInstallate un programma che lo apra "
    "(un gestore di file per una cartella, un browser per una pagina), poi riprovate."};

namespace {

// Works on its own copy of the text and replaces each occurrence of the mark, which must not be
// empty or the loop would not end.
std::string remplace(std::string s, const std::string& marque, const std::string& valeur) {
  // The search resumes after the inserted value, so a value containing the mark is not replaced
  // again: putting "a%1" for "%1" gives "a%1" and stops.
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
  // Called with the exit status, which is written in decimal: 3 gives "(exit status 3)".
  win32::SetOpenerFailedNotice([](const std::string& programme, int code) {
    const std::string texte = choisit(ouvreur_en_echec, langue_interface);
    message_langue(remplace(remplace(texte, "%1", programme), "%2", std::to_string(code)),
                   titre_message, MB_OK | MB_ICONWARNING);
  });
}

}  // namespace ostrel
