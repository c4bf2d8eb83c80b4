#pragma once
// The one three-language message box of the family's programs, and its titles.
#include <string>

#include "platform/vcl/DialogConstants.h"
#include "family/Langues.h"

namespace ostrel {

// The usual message titles.
extern const Texte3 titre_message;      // "Message de Ostrel" and its twins
extern const Texte3 titre_information;  // "Information de Ostrel" and its twins
// Titles that several boxes share with the spacing or spelling they always had.
extern const Texte3 titre_message_espaces;       // " Message of Ostrel ", " Messaggio di Ostrel "
extern const Texte3 titre_message_espace_avant;  // " Message of Ostrel", " Messaggio di Ostrel"
extern const Texte3 titre_messaggio_espace;      // " Messaggio di Ostrel" in Italian
extern const Texte3 titre_messagio;              // "Messagio di Ostrel" in Italian
extern const Texte3 titre_information_di;        // "Information di Ostrel" in Italian
extern const Texte3 titre_notizia_espace;        // " Notizia di Ostrel" in Italian
extern const Texte3 titre_message_espaces_partout;  // " Message de Ostrel " and its twins, spaced on both sides
extern const Texte3 titre_message_velmora_it;    // spaced, and " Messaggio di Velmora " in Italian
extern const Texte3 titre_message_espace_apres;  // "Message of Ostrel ", "Messaggio di Ostrel "
extern const Texte3 titre_message_francais_it;   // spaced, and the French title in Italian
extern const Texte3 titre_message_espaces_fr;    // " Message de Ostrel ", "Message of Ostrel ", "Messaggio di Ostrel "
// Titles of one box each, with the spelling that box always had.
extern const Texte3 titre_message_espaces_italien_apres;  // " Message of Ostrel ", "Messaggio di Ostrel "
extern const Texte3 titre_message_espaces_velmora;   // " Message of Ostrel ", " Messaggio di Velmora "
extern const Texte3 titre_messaggio_espaces;         // " Messaggio di Ostrel " in Italian
extern const Texte3 titre_messaggio_velmora;         // " Messaggio di Velmora " in Italian
extern const Texte3 titre_messaggio_double_espace;   // "Messaggio di  Ostrel" in Italian
extern const Texte3 titre_message_espace_avant_double;  // " Message of Ostrel", "Messaggio di  Ostrel"
extern const Texte3 titre_message_francais;          // "Message de Ostrel" in all three
extern const Texte3 titre_message_fr_espaces_it_apres;  // " Message de Ostrel ", "Messaggio di Ostrel "
extern const Texte3 titre_information_espace_avant;  // " Information of Ostrel" in English
extern const Texte3 titre_message_espaces_en_apres;  // " Message de Ostrel ", "Message of Ostrel ", " Messaggio di Ostrel "
extern const Texte3 titre_message_en_espace_avant;   // " Message of Ostrel" in English
extern const Texte3 titre_messaggio_dif;             // " Message of Ostrel ", " Messaggio dif Ostrel "
extern const Texte3 titre_messagio_de;               // French in English, "Messagio de Ostrel" in Italian
extern const Texte3 titre_message_francais_espaces;  // " Message de Ostrel " in all three
// The title of the libraries' boxes and of the archive files' questions.
extern const Texte3 titre_message_velmora;  // "Message de Velmora", " Message of Velmora", " Messaggio di Velmora"
// Titles in English whatever the interface language.
extern const Texte3 titre_information_anglais;           // "Information of Ostrel"
extern const Texte3 titre_information_anglais_espace;    // " Information of Ostrel"

// Shows `texte` under `titre`, both in the interface language, and returns the
// button chosen (IDOK, IDYES, ...).
int message_langue(const Texte3& texte, const Texte3& titre, int flags);
// A text built at run time (a number or a path in it) under a fixed title.
int message_langue(const std::string& texte, const Texte3& titre, int flags);
// A fixed text under a title built at run time (a title carrying a file name).
int message_langue(const Texte3& texte, const std::string& titre, int flags);
// A text and a title built at run time (a title carrying a file name).
int message_langue(const std::string& texte, const std::string& titre, int flags);

}  // namespace ostrel
