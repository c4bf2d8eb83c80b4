// The three-language message helper: the text and the title of the
// interface language, and the buttons and icons of each kind of box.
#include <gtest/gtest.h>

#include "platform/vcl/Vcl.h"
#include "family/Langues.h"
#include "tests/support/ScriptedResponder.h"

using namespace ostrel;

namespace {

const Texte3 texte{"Bonjour", "Hello", "Buongiorno"};

TEST(Messages, TheBoxShowsTheTextAndTitleOfTheInterfaceLanguage) {
  struct Cas {
    int langue;
    const char *message, *information;
  };
  const Cas cas[] = {{0, "Message de Ostrel", "Information de Ostrel"},
                     {1, "Message of Ostrel", "Information of Ostrel"},
                     {2, "Messaggio di Ostrel", "Notizia di Ostrel"}};
  for (const Cas& c : cas) {
    ScriptedResponder repondeur;
    langue_interface = c.langue;
    repondeur.ExpectMessage(c.message, choisit(texte, c.langue), IDOK);
    repondeur.ExpectMessage(c.information, choisit(texte, c.langue), IDOK);
    EXPECT_EQ(message_langue(texte, titre_message, MB_OK), IDOK);
    information_langue(texte);
    ASSERT_EQ(repondeur.Requests().size(), 2u);
    EXPECT_EQ(repondeur.Requests()[1].flags, MB_OK | MB_ICONINFORMATION);
  }
}

TEST(Messages, TheVariantTitlesOfSingleSites) {
  const std::pair<const Texte3*, Texte3> cas[] = {
      {&titre_message_espaces, {"Message de Ostrel", " Message of Ostrel ", " Messaggio di Ostrel "}},
      {&titre_messagio, {"Message de Ostrel", "Message of Ostrel", "Messagio di Ostrel"}},
      {&titre_information_di, {"Information de Ostrel", "Information of Ostrel", "Information di Ostrel"}}};
  for (const auto& [titre, attendu] : cas)
    for (int langue : {0, 1, 2})
      EXPECT_STREQ(choisit(*titre, langue), choisit(attendu, langue));
}

TEST(Messages, AQuestionGoesOnOnlyOnYes) {
  langue_interface = 1;
  for (const auto& [reponse, suite] : {std::pair{IDYES, true}, std::pair{IDNO, false}}) {
    ScriptedResponder repondeur;
    repondeur.ExpectMessage("Message of Ostrel", "Hello", reponse);
    EXPECT_EQ(question_langue(texte), suite);
    EXPECT_EQ(repondeur.Requests().at(0).flags, MB_YESNO | MB_ICONQUESTION);
  }
}

TEST(Messages, ALanguageOutsideTheThreeReadsAsFrench) {
  EXPECT_STREQ(choisit(texte, 7), "Bonjour");
  EXPECT_STREQ(choisit(texte, -1), "Bonjour");
}

}  // namespace
