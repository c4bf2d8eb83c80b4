/*
 * Defines the shared message titles and funnels every message box through one call to
 * Application->MessageBox. The overloads differ in which of the text and the title are still
 * three-language triples. A triple first goes through texte_edition or titre_edition, while a
 * string built at run time is shown as given. The language is read from langue_interface at each
 * call, so a change applies from the next box on.
 */
#include "family/Messages.h"

#include "family/TextesEdition.h"
#include "platform/vcl/Application.h"

namespace ostrel {

// These constants are visible to other files only because Messages.h declares them extern first: a
// const at namespace scope is otherwise local to its file. They hold only pointers to literals, so
// they are ready before any run-time initialisation.
const Texte3 titre_message{"Message de Ostrel", "Message of Ostrel", "Messaggio di Ostrel"};
const Texte3 titre_information{"Information de Ostrel", "Information of Ostrel",
                               "Notizia di Ostrel"};
// Leading and trailing spaces belong to the titles, and many triples differ only by them. Merging
// two that look alike would change what some boxes show: in English this one has a space on both
// sides, the next one only in front.
const Texte3 titre_message_espaces{"Message de Ostrel", " Message of Ostrel ",
                                   " Messaggio di Ostrel "};
const Texte3 titre_message_espace_avant{"Message de Ostrel", " Message of Ostrel",
                                        " Messaggio di Ostrel"};
const Texte3 titre_messaggio_espace{"Message de Ostrel", "Message of Ostrel",
                                    " Messaggio di Ostrel"};
const Texte3 titre_messagio{"Message de Ostrel", "Message of Ostrel", "Messagio di Ostrel"};
const Texte3 titre_information_di{"Information de Ostrel", "Information of Ostrel",
                                  "Information di Ostrel"};
const Texte3 titre_notizia_espace{"Information de Ostrel", "Information of Ostrel",
                                  " Notizia di Ostrel"};
const Texte3 titre_message_espaces_partout{" Message de Ostrel ", " Message of Ostrel ", " Messaggio di Ostrel "};
const Texte3 titre_message_velmora_it{" Message de Ostrel ", " Message of Ostrel ", " Messaggio di Velmora "};
const Texte3 titre_message_espace_apres{"Message de Ostrel", "Message of Ostrel ", "Messaggio di Ostrel "};
const Texte3 titre_message_francais_it{" Message de Ostrel ", " Message of Ostrel ", " Message de Ostrel "};
const Texte3 titre_message_espaces_fr{" Message de Ostrel ", "Message of Ostrel ", "Messaggio di Ostrel "};
const Texte3 titre_message_espaces_italien_apres{" Message de Ostrel ", " Message of Ostrel ",
                                                 "Messaggio di Ostrel "};
const Texte3 titre_message_espaces_velmora{"Message de Ostrel", " Message of Ostrel ", " Messaggio di Velmora "};
const Texte3 titre_messaggio_espaces{"Message de Ostrel", "Message of Ostrel", " Messaggio di Ostrel "};
const Texte3 titre_messaggio_velmora{"Message de Ostrel", "Message of Ostrel", " Messaggio di Velmora "};
const Texte3 titre_messaggio_double_espace{"Message de Ostrel", "Message of Ostrel", "Messaggio di  Ostrel"};
const Texte3 titre_message_espace_avant_double{"Message de Ostrel", " Message of Ostrel", "Messaggio di  Ostrel"};
const Texte3 titre_message_francais{"Message de Ostrel", "Message de Ostrel", "Message de Ostrel"};
const Texte3 titre_message_fr_espaces_it_apres{" Message de Ostrel ", "Message of Ostrel", "Messaggio di Ostrel "};
const Texte3 titre_information_espace_avant{"Information de Ostrel", " Information of Ostrel",
                                            "Notizia di Ostrel"};
const Texte3 titre_message_espaces_en_apres{" Message de Ostrel ", "Message of Ostrel ", " Messaggio di Ostrel "};
const Texte3 titre_message_en_espace_avant{"Message de Ostrel", " Message of Ostrel", "Messaggio di Ostrel"};
const Texte3 titre_messaggio_dif{"Message de Ostrel", " Message of Ostrel ", " Messaggio dif Ostrel "};
const Texte3 titre_messagio_de{"Message de Ostrel", "Message de Ostrel", "Messagio de Ostrel"};
const Texte3 titre_message_francais_espaces{" Message de Ostrel ", " Message de Ostrel ", " Message de Ostrel "};
const Texte3 titre_message_velmora{"Message de Velmora", " Message of Velmora", " Messaggio di Velmora"};
const Texte3 titre_information_anglais{"Information of Ostrel", "Information of Ostrel", "Information of Ostrel"};
const Texte3 titre_information_anglais_espace{" Information of Ostrel", " Information of Ostrel",
                                              " Information of Ostrel"};

// The other three overloads end here. Text and title must already be in their final language, and
// the button chosen is returned unchanged.
int message_langue(const std::string& texte, const std::string& titre, int flags) {
  return Application->MessageBox(texte, titre, flags);
}

// Only the title is adapted here. The text is already a string, so texte_edition does not see it.
int message_langue(const std::string& texte, const Texte3& titre, int flags) {
  // A build of its own names itself in the titles it replaces.
  return message_langue(texte, titre_edition(titre, langue_interface), flags);
}

// The title skips titre_edition, so a caller that builds one must put the right program name in
// it.
int message_langue(const Texte3& texte, const std::string& titre, int flags) {
  return message_langue(std::string(choisit(texte_edition(texte), langue_interface)), titre, flags);
}

// Only the text is resolved here. The title stays a triple, which selects the overload that passes
// it through titre_edition.
int message_langue(const Texte3& texte, const Texte3& titre, int flags) {
  return message_langue(std::string(choisit(texte_edition(texte), langue_interface)), titre, flags);
}

}  // namespace ostrel
