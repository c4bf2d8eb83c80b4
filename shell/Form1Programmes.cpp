// Sibling programs started from the main window, each after offering to close it.
#include "platform/vcl/Vcl.h"
#include "platform/win32/Files.h"
#include "shell/EtatFenetre.h"
#include "shell/Globales.h"
#include "family/Langues.h"
#include "family/Messages.h"
#include "shell/TForm1.h"
#include "family/BlocProgrammes.h"
#include "platform/win32/Launch.h"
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
// Shown by lance_apres_question after a Yes whose program did not start. A No, or a drawing kept
// unsaved, returns earlier, so a failed start then passes without this message.
const Texte3 programme_absent{
    "Le programme n'a pas pu être démarré :\nvérifiez sa ligne de commande dans prog.inf.\n",
    "The program could not be started:\ncheck its command line in prog.inf.\n",
    "Il programma non ha potuto essere avviato:\nverificate la sua riga di comando in "
    "prog.inf.\n"};

// Same French and English as question_fermeture; the Italian differs, so merging the two would
// change what an Italian user reads.
const Texte3 question_suite{
    "Pour économiser les ressources système de ce poste,\nle programme appelant doit être "
    "fermé pour libérer\nses ressources, voulez vous quitter ce programme\npour accéder au "
    "suivant ?",
    "To save the resources system of this station,\nthe program calling must be closed to "
    "free\n his resources, want to leave you this program\n to reach the next one ?",
    "Per economizzare il risorse sistema di questa stazione, \n  il programma che chiama deve "
    "essere chiuso per liberare \n  le  sue risorse, volete lasciarvi questo programma \n  per "
    "accedere al successivo ?"};
// Borrows the French and English of question_suite and changes the Italian alone, so it has to
// stay below that constant and follows any edit made to those two texts.
const Texte3 question_archivage{question_suite.fr, question_suite.en,
                                "Per economizzare il risorse sistema di questa stazione, \n  il "
                                "programma che chiama deve essere chiuso per liberare \n  le  sue "
                                "risorse, volete lasciarvi questo programma \n  per accedere al "
                                "successivo?"};
const Texte3 aucun_decompresseur{
    "Aucun outil de décompression n'a été sélectionné\nVeuillez procéder à sa sélection avant "
    "cette procédure..",
    "No tool of decompression was sélectionné please\n proceed to his/her/its selection before "
    "this procedure..",
    "Nessuno attrezzo di decompressione non è stato selezionato \n  Volete procedere alla sua "
    "selezione prima di questa procedura."};
const Texte3 aucun_dessin{
    "Aucun dessin enregistré n'est ouvert :\nenregistrez votre dessin avant de le transmettre.\n",
    "No saved drawing is open:\nsave your drawing before sending it.\n",
    "Nessun disegno salvato è aperto:\nsalvate il vostro disegno prima di trasmetterlo.\n"};
const Texte3 corriv_absent{
    "Le programme d'envoi Corriv n'a pas pu être démarré.\n",
    "The sending program Corriv could not be started.\n",
    "Il programma di invio Corriv non ha potuto essere avviato.\n"};

// The program part of a command line as the launcher finds it: an absolute
// path, the program folder, PATH.
bool programme_present(const std::string& ligne) {
  // An empty line gives no word and counts as absent, and that test must come before mots[0] is
  // read. Arguments play no part: for corriv.exe "a.bmp" the lookup is for corriv.exe alone.
  const auto mots = win32::SplitCommandLine(ligne);
  return !mots.empty() && !win32::ResolveProgram(mots[0]).empty();
}

}  // namespace

// question picks between two ways of starting a slot: true asks and may close the window, false
// goes to lance_simple, which neither asks, saves nor closes.
void TForm1::lance_membre(int slot_travail, bool question) {
  if (question)
    lance_apres_question(slot_travail, question_fermeture, titre_message_espaces, true);
  else
    lance_simple(slot_travail);
}

// The answer decides whether the window closes, not whether the program is started: after a No the
// slot is launched all the same. sauve_sur_non extends the offer to save to that case; with false,
// a No skips etape_sauvegarde_projet because the && stops before the call. Closing takes a Yes, a
// save step that returned true and a successful start.
void TForm1::lance_apres_question(int slot_travail, const Texte3& question, const Texte3& titre,
                                  bool sauve_sur_non) {
  lecture_prog();
  const bool oui = message_langue(question, titre, MB_YESNO | MB_ICONQUESTION) == IDYES;
  // A changed drawing is offered for saving; one the user kept unsaved (no
  // name given, a failed save) keeps the window open.
  const bool dessin_garde = (oui || sauve_sur_non) && !etape_sauvegarde_projet(nullptr);
  win32::SetCurrentDir(dossier_installation);
  // Read again because the question and the save step have run since the first read. Slot 0 is
  // filled afterwards, so that the reading cannot undo the choice.
  lecture_prog();
  programmes_appeles[0] = programmes_appeles[slot_travail];
  // The chosen line is recorded as LigneDernierOutil before the start, so a program that then
  // fails to start is recorded as well.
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

// No lecture_prog here: the slot is used as it already stands in programmes_appeles. The result of
// the start is dropped, so a failure gets no message from this method.
void TForm1::lance_simple(int slot_travail) {
  win32::SetCurrentDir(dossier_installation);
  programmes_appeles[0] = programmes_appeles[slot_travail];
  bloc_programmes.set_ligne(BlocProgrammes::LigneDernierOutil, programmes_appeles[0]);
  lance_programme_choisi();
  win32::SetCurrentDir(dossier_installation);
}

void TForm1::CrationdeTissu1Click(TObject* Sender) { lance_membre(3, true); }
void TForm1::Crationdaccessoires1Click(TObject* Sender) { lance_membre(5, true); }

void TForm1::Configuration1Click(TObject*) {
  win32::SetCurrentDir(dossier_installation);
  lecture_prog();
}
void TForm1::Configuration2Click(TObject* Sender) { Configuration1Click(Sender); }

void TForm1::CrationdePatron1Click(TObject*) { lance_simple(8); }
void TForm1::MenuItem289Click(TObject*) { lance_simple(8); }
void TForm1::VisualisationdeClipsVido1Click(TObject*) { lance_simple(11); }

void TForm1::ArchivageDsarc1Click(TObject*) {
  lance_apres_question(1, question_archivage, titre_messaggio_dif, true);
}
void TForm1::HabillageDshabillage1Click(TObject*) {
  lance_apres_question(2, question_suite, titre_messaggio_dif, true);
}
// The expedition program saves the drawing only for a user who leaves.
void TForm1::Expdition1Click(TObject*) { lance_apres_question(6, question_suite, titre_messaggio_dif, false); }

void TForm1::ExpdimageversArchive1Click(TObject*) {
  // Fewer than four characters counts as no tool: an empty slot (0) or "zip" (3) is refused with
  // the message, "a.exe" (5) goes on.
  if (programmes_appeles[10].size() < 4) {
    message_langue(aucun_decompresseur, titre_messaggio_espace, MB_OK | MB_ICONQUESTION);
    return;
  }
  // The tool starts in the current folder, left as it stands.
  programmes_appeles[0] = programmes_appeles[10];
  lance_programme_choisi();
  win32::SetCurrentDir(dossier_installation);
}

void TForm1::Dernieroutilutilis1Click(TObject*) {
  // From the first use on, SpeedButton65 repeats this command, whatever it was bound to before.
  // The binding is made even when the program is then found absent.
  SpeedButton65->OnClick = [this](TObject* s) { Dernieroutilutilis1Click(s); };
  win32::SetCurrentDir(dossier_installation);
  lecture_prog();
  programmes_appeles[0] = programmes_appeles[9];
  // A last tool that is no longer there is silently not run.
  if (!programme_present(programmes_appeles[0])) return;
  lance_programme_choisi();
  win32::SetCurrentDir(dossier_installation);
}

void TForm1::Transmettreuncorrespondant1Click(TObject*) {
  // The answer is kept until the end: after a Yes or a No the drawing goes through the same saving
  // and sending, and only the closing on the last line depends on it.
  const bool oui = message_langue(question_suite, titre_messaggio_dif, MB_YESNO | MB_ICONQUESTION) == IDYES;
  win32::SetCurrentDir(dossier_installation);
  if (!etape_sauvegarde_projet(nullptr)) return;  // the drawing kept unsaved is not sent
  win32::SetCurrentDir(dossier_installation);
  const std::string chemin = projet_courant.empty() ? std::string() : chemin_projet(projet_courant);
  // Corriv gets a file: never a folder, never a drawing that has no file yet.
  if (chemin.empty() || !win32::FileExists(chemin)) {
    message_langue(aucun_dessin, titre_message, MB_OK | MB_ICONINFORMATION);
    return;
  }
  projet_courant = chemin;
  // Quoted, so that the last tool replays it as one argument.
  programmes_appeles[0] = "corriv.exe \"" + chemin + "\"";
  // WinExec convention: a result above 31 means started, 31 or less is an error code. The path
  // goes as a separate argument here, while slot 0 holds one quoted line.
  const bool demarre = win32::WinExecArgs("corriv.exe", {chemin}, "") > 31;
  win32::SetCurrentDir(dossier_installation);
  if (!demarre) {
    message_langue(corriv_absent, titre_message, MB_OK | MB_ICONINFORMATION);
    return;
  }
  if (oui) Close();
}

}  // namespace ostrel
