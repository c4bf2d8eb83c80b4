#pragma once
// The collection edition's own texts of the mail panel; the others are the
// mail tab's (mail/TextesCourrier.h).
#include "family/Langues.h"

namespace ostrel::textes_mail_brisane {

extern const Texte3 trop_volumineux;   // checked files above 5000 KB
extern const Texte3 titre_volumineux;  // its title, with the edition's own spacing
extern const Texte3 titre_brisane;     // the edition's message title
extern const char* const fichier_attache;  // + name + non_trouve, in every language
extern const char* const non_trouve;

}  // namespace ostrel::textes_mail_brisane
