#pragma once
// The three-language messages and captions of the drawing-project commands
// and the project recall window.
#include "family/Langues.h"

namespace ostrel {

namespace textes_projets {

// The save step.
extern const Texte3 question_sauvegarde;
extern const Texte3 echec_sauvegarde;  // followed by the path
extern const Texte3 image_illisible;   // followed by the path
// The save dialog's question before it replaces a file; %1 is the file's name.
extern const Texte3 titre_remplacer;
extern const Texte3 question_remplacer;
// Before a save replaces a photo, or a larger picture, with the drawing: %1 the
// file, %2 x %3 its picture's size, %4 x %5 the drawing's (Yes, No, Cancel).
extern const Texte3 question_remplacer_photo;
// Added to the photo's name for the drawing's own file.
extern const Texte3 suffixe_dessin;
// The recall window.
extern const Texte3 question_destruction;
extern const char* const banque_trop_grande;
extern const char* const titre_banque_trop_grande;
extern const Texte3 question_rappel_sauvegarde;
// The window title and the word after the document count.
extern const Texte3 mot_documents;

}  // namespace textes_projets

}  // namespace ostrel
