// Sibling programs started from the main window, each after offering to close it.
#include "platform/vcl/Vcl.h"
#include "platform/win32/Files.h"
#include "shell/EtatFenetre.h"
#include "shell/Globales.h"
#include "family/Langues.h"
#include "family/Messages.h"
#include "shell/TForm1.h"
#include "shell/stores/FichierProg.h"

namespace ostrel {

namespace {

const Texte3 question_fermeture{
    "Pour économiser les ressources système de ce poste,\nle programme appelant doit être "
    "fermé pour libérer\nses ressources, voulez vous quitter ce programme\npour accéder au "
    "suivant ?",
    "To save the resources system of this station,\nthe program calling must be closed to "
    "free\n his resources, want to leave you this program\n to reach the next one ?",
    " Per economizzare il risorse sistema di questo poste,\n  il programma che chiama deve "
    "essere chiuso per liberare \n  le sue risorse, volete lasciarvi questo programma \n  per "
    "accedere al successivo ?"};
const Texte3 programme_absent{
    "Le programme n'a pas pu être démarré :\nvérifiez sa ligne de commande dans prog.inf.\n",
    "The program could not be started:\ncheck its command line in prog.inf.\n",
    "Il programma non ha potuto essere avviato:\nverificate la sua riga di comando in "
    "prog.inf.\n"};

}  // namespace

void TForm1::lance_membre(int slot_travail, bool question) {
  lecture_prog();
  const bool oui =
      question && message_langue(question_fermeture, titre_message_espaces,
                                 MB_YESNO | MB_ICONQUESTION) == IDYES;
  // Whatever the answer, a changed drawing is offered for saving; one the user
  // kept unsaved (no name given, a failed save) keeps the window open.
  const bool dessin_garde = !etape_sauvegarde_projet(nullptr);
  win32::SetCurrentDir(dossier_installation);
  lecture_prog();
  programmes_appeles[0] = programmes_appeles[slot_travail];
  bloc_programmes.set_ligne(BlocProgrammes::LigneDernierOutil, programmes_appeles[0]);
  const bool demarre = lance_programme_choisi();
  win32::SetCurrentDir(dossier_installation);
  if (!oui || dessin_garde) return;
  // Closing is only worth it when the next program is there to take over.
  if (demarre)
    Close();
  else
    message_langue(programme_absent, titre_message, MB_OK | MB_ICONINFORMATION);
}

void TForm1::CrationdeTissu1Click(TObject* Sender) { lance_membre(3, true); }
void TForm1::Crationdaccessoires1Click(TObject* Sender) { lance_membre(5, true); }

}  // namespace ostrel
