/*
 * Holds the wording of the save step and of the project recall window. Each three-language entry
 * lists French, English and Italian in that order, and the caller picks one by the interface
 * language. Some texts are completed by the caller, either by appending a path or by replacing
 * numbered marks, so those marks and the final line breaks are part of the contract.
 */
#include "workbooks/ProjetsTextes.h"

namespace ostrel::textes_projets {

const Texte3 question_sauvegarde{
    "Le dessin en cours a été modifié.\nVoulez vous l'enregistrer ?\n",
    "The current drawing has been modified.\nDo you want to save it?\n",
    "Il disegno in corso è stato modificato.\nVolete salvarlo?\n"};
// The final line break puts the path that follows on a line of its own; each language needs it.
const Texte3 echec_sauvegarde{"Le dessin n'a pas pu être enregistré :\n",
                              "The drawing could not be saved:\n",
                              "Non è stato possibile salvare il disegno:\n"};
const Texte3 titre_remplacer{"Confirmer l'enregistrement", "Confirm Save As",
                              "Conferma salvataggio"};
// %1 must appear in all three languages, because a translation without it would not tell the user
// which file is about to be replaced.
const Texte3 question_remplacer{"%1 existe déjà.\nVoulez-vous le remplacer ?",
                                "%1 already exists.\nDo you want to replace it?",
                                "%1 esiste già.\nVolete sostituirlo?"};
// The five marks keep the same meaning in each language: %2 x %3 is the picture on disk and %4 x
// %5 the drawing. The last three lines explain the Yes, No and Cancel buttons, so a change of
// buttons must change these lines too.
const Texte3 question_remplacer_photo{
    "Enregistrer le dessin remplacerait le fichier\n%1\n(une image de %2 x %3 pixels) par le dessin de %4 x %5 "
    "pixels.\n\nOui : remplacer le fichier par le dessin.\nNon : enregistrer le dessin sous un autre nom.\n"
    "Annuler : ne rien enregistrer.",
    "Saving the drawing would replace the file\n%1\n(a picture of %2 x %3 pixels) with the drawing of %4 x %5 "
    "pixels.\n\nYes: replace the file with the drawing.\nNo: save the drawing under another name.\n"
    "Cancel: save nothing.",
    "Salvare il disegno sostituirebbe il file\n%1\n(un'immagine di %2 x %3 pixel) con il disegno di %4 x %5 "
    "pixel.\n\nSì: sostituire il file con il disegno.\nNo: salvare il disegno con un altro nome.\n"
    "Annulla: non salvare nulla."};
// The leading space belongs to the suffix: a photo named "plage" gives "plage dessin" in French.
const Texte3 suffixe_dessin{" dessin", " drawing", " disegno"};
const Texte3 image_illisible{"Ce fichier ne peut pas être lu comme une image :\n",
                             "This file cannot be read as a picture:\n",
                             "Questo file non può essere letto come immagine:\n"};

const Texte3 question_destruction{"Etes vous sûre de vouloir Détruire ce Projet?\n",
                                  "Are you sure to want to Destroy this Project? \n ",
                                  "Siete voi sicura di volere Distruggere questo Progetto? \n "};
// This message and its title are plain strings, shown in French whatever the interface language.
const char* const banque_trop_grande =
    "Vous avez  une banque de themes de plus de 500\n Motifs , et je ne peut en visualiser que 500\n"
    "  maximum  avec cette version ?\n";
const char* const titre_banque_trop_grande = "Information";
const Texte3 question_rappel_sauvegarde{
    "Voulez vous rappeler la dernière sauvegarde de ce projet ?\nSi oui la version actuellement "
    "affichée remplacera la version sauvegardée.\n",
    "Do you want to recall the last safeguard of this project? \n If yes the currently displayed "
    "version will replace the protected version. \n ",
    "Volete ricordare l'ultima salvaguardo di questo progetto? \n Così sì la versione attualmente "
    "affissa sostituirà la versione salvaguardata. \n "};

const Texte3 mot_documents{"document (s)", "document", "documento"};

}  // namespace ostrel::textes_projets
