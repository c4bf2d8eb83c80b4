#pragma once
// Three-language texts, and the message helper of every program of the family.
#include <cstdint>

namespace ostrel {

// One text in French, English and Italian. In a text table a language left
// at nullptr is a row that table does not set.
struct Texte3 {
  const char* fr;
  const char* en;
  const char* it;
};

// The language the program speaks: 0 French, 1 English, 2 Italian. Each
// program (and each library of the family) sets its own from its stores.
extern std::int32_t langue_interface;

// The text of the interface language; French for a value outside 0 to 2.
const char* choisit(const Texte3& t, std::int32_t langue);

// The usual message titles.
extern const Texte3 titre_message;      // "Message de Ostrel" and its twins
extern const Texte3 titre_information;  // "Information de Ostrel" and its twins
// The variants some single sites use.
extern const Texte3 titre_message_espaces;  // " Message of Ostrel ", " Messaggio di Ostrel "
extern const Texte3 titre_messagio;         // "Messagio di Ostrel" in Italian
extern const Texte3 titre_information_di;   // "Information di Ostrel" in Italian

// Shows a message box in the interface language and returns the button chosen.
int message_langue(const Texte3& texte, const Texte3& titre, int flags);
// An information box (information icon, OK) under `titre`.
void information_langue(const Texte3& texte, const Texte3& titre = titre_information);
// A Yes/No question (question icon); true on Yes.
bool question_langue(const Texte3& texte, const Texte3& titre = titre_message);

}  // namespace ostrel
