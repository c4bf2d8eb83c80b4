// The three-language message helper: the text and the title of the
// interface language, and the buttons and icons of each kind of box.
#include <gtest/gtest.h>

#include "platform/vcl/Vcl.h"
#include "family/Langues.h"
#include "family/Messages.h"
#include "tests/support/ScriptedResponder.h"

using namespace ostrel;

namespace {

// Runs message_langue against a scripted responder that plays the user: each expected box is
// queued with its title, text and reply before the call that shows it. Text and title may each be
// a Texte3, resolved by langue_interface (0 French, 1 English, 2 Italian), or a string already
// built. That global is not restored afterwards, so each test that shows a box sets it first.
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
    // Both boxes are queued before either call, in the order in which they will be shown.
    repondeur.ExpectMessage(c.message, choisit(texte, c.langue), IDOK);
    repondeur.ExpectMessage(c.information, choisit(texte, c.langue), IDOK);
    EXPECT_EQ(message_langue(texte, titre_message, MB_OK), IDOK);
    message_langue(texte, titre_information, MB_OK | MB_ICONINFORMATION);
    ASSERT_EQ(repondeur.Requests().size(), 2u);
    // The flags must reach the box unchanged, since they decide its buttons and icon.
    EXPECT_EQ(repondeur.Requests()[1].flags, MB_OK | MB_ICONINFORMATION);
  }
}

TEST(Messages, TheVariantTitlesOfSeveralSites) {
  // Each row sets a title constant beside its exact expected texts. The extra spaces and uneven
  // spellings are part of what is compared, so tidying a title, or merging two that look alike,
  // makes this test fail.
  const std::pair<const Texte3*, Texte3> cas[] = {
      {&titre_message_espaces, {"Message de Ostrel", " Message of Ostrel ", " Messaggio di Ostrel "}},
      {&titre_messagio, {"Message de Ostrel", "Message of Ostrel", "Messagio di Ostrel"}},
      {&titre_information_di, {"Information de Ostrel", "Information of Ostrel", "Information di Ostrel"}},
      {&titre_message_espace_avant, {"Message de Ostrel", " Message of Ostrel", " Messaggio di Ostrel"}},
      {&titre_messaggio_espace, {"Message de Ostrel", "Message of Ostrel", " Messaggio di Ostrel"}},
      {&titre_notizia_espace, {"Information de Ostrel", "Information of Ostrel", " Notizia di Ostrel"}},
      {&titre_message_espaces_italien_apres, {" Message de Ostrel ", " Message of Ostrel ", "Messaggio di Ostrel "}},
      {&titre_message_espaces_velmora, {"Message de Ostrel", " Message of Ostrel ", " Messaggio di Velmora "}},
      {&titre_messaggio_espaces, {"Message de Ostrel", "Message of Ostrel", " Messaggio di Ostrel "}},
      {&titre_messaggio_velmora, {"Message de Ostrel", "Message of Ostrel", " Messaggio di Velmora "}},
      {&titre_messaggio_double_espace, {"Message de Ostrel", "Message of Ostrel", "Messaggio di  Ostrel"}},
      {&titre_message_espace_avant_double, {"Message de Ostrel", " Message of Ostrel", "Messaggio di  Ostrel"}},
      {&titre_message_francais, {"Message de Ostrel", "Message de Ostrel", "Message de Ostrel"}},
      {&titre_message_fr_espaces_it_apres, {" Message de Ostrel ", "Message of Ostrel", "Messaggio di Ostrel "}},
      {&titre_information_espace_avant, {"Information de Ostrel", " Information of Ostrel", "Notizia di Ostrel"}},
      {&titre_message_espaces_en_apres, {" Message de Ostrel ", "Message of Ostrel ", " Messaggio di Ostrel "}},
      {&titre_message_en_espace_avant, {"Message de Ostrel", " Message of Ostrel", "Messaggio di Ostrel"}},
      {&titre_messaggio_dif, {"Message de Ostrel", " Message of Ostrel ", " Messaggio dif Ostrel "}},
      {&titre_messagio_de, {"Message de Ostrel", "Message de Ostrel", "Messagio de Ostrel"}},
      {&titre_message_francais_espaces, {" Message de Ostrel ", " Message de Ostrel ", " Message de Ostrel "}},
      {&titre_message_velmora, {"Message de Velmora", " Message of Velmora", " Messaggio di Velmora"}}};
  // The comparison is on the characters, not on the pointers, for all three languages of each
  // title, so a variant that differs in only one language is still told apart.
  for (const auto& [titre, attendu] : cas)
    for (int langue : {0, 1, 2})
      EXPECT_STREQ(choisit(*titre, langue), choisit(attendu, langue));
}

TEST(Messages, AQuestionReturnsTheButtonChosen) {
  langue_interface = 1;
  // Both answers are tried, so a function that returned a fixed button would fail one of the two
  // rounds.
  for (int reponse : {IDYES, IDNO}) {
    // A new responder for each round keeps request 0 below the one made in this round.
    ScriptedResponder repondeur;
    repondeur.ExpectMessage("Message of Ostrel", "Hello", reponse);
    EXPECT_EQ(message_langue(texte, titre_message, MB_YESNO | MB_ICONQUESTION), reponse);
    EXPECT_EQ(repondeur.Requests().at(0).flags, MB_YESNO | MB_ICONQUESTION);
  }
}

// A text with a number or a path in it, and a title carrying a file name, are
// shown as built; the fixed parts still follow the interface language.
TEST(Messages, TextsAndTitlesBuiltAtRunTimeAreShownAsBuilt) {
  // Italian, so that the parts still taken from a Texte3 differ from the French that an unknown
  // language number would give.
  langue_interface = 2;
  ScriptedResponder repondeur;
  // The three boxes cover a built text with a fixed title, a fixed text with a built title, and
  // both built. The last two share a title, so their texts and their different replies tell them
  // apart.
  repondeur.ExpectMessage("Notizia di Ostrel", "Buongiorno /tmp/a.jpg", IDOK);
  repondeur.ExpectMessage("Classeur : été", "Buongiorno", IDYES);
  repondeur.ExpectMessage("Classeur : été", "12 photos", IDNO);
  EXPECT_EQ(message_langue(std::string(choisit(texte, 2)) + " /tmp/a.jpg", titre_information, MB_OK), IDOK);
  EXPECT_EQ(message_langue(texte, std::string("Classeur : été"), MB_YESNO), IDYES);
  EXPECT_EQ(message_langue(std::to_string(12) + " photos", std::string("Classeur : été"), MB_YESNO), IDNO);
  // Counts the boxes, so that one call showing two, or none, would be noticed.
  ASSERT_EQ(repondeur.Requests().size(), 3u);
}

TEST(Messages, ALanguageOutsideTheThreeReadsAsFrench) {
  // One number above the range and one below it: both must fall back to the first text and not
  // index outside the three.
  EXPECT_STREQ(choisit(texte, 7), "Bonjour");
  EXPECT_STREQ(choisit(texte, -1), "Bonjour");
}

}  // namespace
