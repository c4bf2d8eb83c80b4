#include "family/Langues.h"

#include "platform/vcl/Application.h"

namespace ostrel {

std::int32_t langue_interface = 0;

const char* choisit(const Texte3& t, std::int32_t langue) {
  switch (langue) {
    case 1: return t.en;
    case 2: return t.it;
    default: return t.fr;
  }
}

const Texte3 titre_message{"Message de Ostrel", "Message of Ostrel", "Messaggio di Ostrel"};
const Texte3 titre_information{"Information de Ostrel", "Information of Ostrel",
                               "Notizia di Ostrel"};
const Texte3 titre_message_espaces{"Message de Ostrel", " Message of Ostrel ",
                                   " Messaggio di Ostrel "};
const Texte3 titre_messagio{"Message de Ostrel", "Message of Ostrel", "Messagio di Ostrel"};
const Texte3 titre_information_di{"Information de Ostrel", "Information of Ostrel",
                                  "Information di Ostrel"};

int message_langue(const Texte3& texte, const Texte3& titre, int flags) {
  return Application->MessageBox(choisit(texte, langue_interface), choisit(titre, langue_interface),
                                 flags);
}

void information_langue(const Texte3& texte, const Texte3& titre) {
  message_langue(texte, titre, MB_OK | MB_ICONINFORMATION);
}

bool question_langue(const Texte3& texte, const Texte3& titre) {
  return message_langue(texte, titre, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

}  // namespace ostrel
