/*
 * Hooks a warning box into the platform layer's refusal to open a runnable document. The language
 * is read when the notice fires, so a later language change is followed.
 */
#include "shell/AvisDocumentExecutable.h"

#include <string>

#include "family/Messages.h"
#include "platform/vcl/Vcl.h"
#include "platform/win32/Launch.h"

namespace ostrel {

const Texte3 document_executable{
    "Le document « %1 » n'est pas ouvert : c'est un lanceur, un script ou un programme, que le "
    "bureau exécuterait au lieu de l'afficher.",
    "The document \"%1\" is not opened: it is a launcher, a script or a program, which the "
    "desktop would run instead of showing it.",
    "Il documento « %1 » non è aperto: è un lanciatore, uno script o un programma, che il "
    "desktop eseguirebbe invece di mostrarlo."};

void installe_avis_document_executable() {
  win32::SetRunnableDocumentNotice([](const std::string& chemin) {
    std::string texte = choisit(document_executable, langue_interface);
    // Each translation must keep its "%1": without it find gives npos and replace throws
    // std::out_of_range. Only the first mark is replaced.
    texte.replace(texte.find("%1"), 2, chemin);
    message_langue(texte, titre_message, MB_OK | MB_ICONWARNING);
  });
}

}  // namespace ostrel
