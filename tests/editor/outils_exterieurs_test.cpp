// The outside mail tools: the sender program from its slot, the picture a
// mail-reception tool left in Recu, and the stop of a mailing.
#include <filesystem>

#include "family/BlocProgrammes.h"
#include "shell/Globales.h"
#include "shell/stores/FichierReglages.h"
#include "tests/editor/EditeurTest.h"
#include "tests/support/ScriptedResponder.h"

using namespace ostrel;

namespace ostrel_test {
namespace {

// Checks the mail handlers without a network: the program launcher is a recorder, and a received
// picture is a file written to Recu with its name saved in the settings. rappel_image_recue turns
// that name into a loaded drawing, and RceptiondesEmails1Click empties the name before anything
// can be loaded. Settings, offsets and the language are shared globals, so each test sets the ones
// it needs after demarre().
class OutilsExterieurs : public EditeurTest {
 protected:
  // A picture of Recu named in the settings, as the reception tool leaves it.
  void image_recue(const std::string& nom, int w, int h) {
    // Succeeds when the folder is already there, as it is from the second picture of a loop on.
    std::filesystem::create_directories(dossier / "Recu");
    TBitmap b = bitmap(w, h, bleu);
    std::vector<std::uint8_t> octets;
    b.SaveToStream(octets);
    ecrit(dossier / "Recu" / nom, octets);
    // The name is saved as well as set in memory, so a handler that reads the settings again finds
    // it.
    reglages_systeme.set_image_recue(nom);
    sauvegarde_reglages_systeme();
  }
};

TEST_F(OutilsExterieurs, TheSenderProgramStartsFromSlotOneAndBecomesTheLastTool) {
  demarre();
  programmes_appeles[1] = "/bin/true --envoi";
  f().ExpditeursurInternet1Click(nullptr);
  // The next line indexes the first call, so the test stops if there is none.
  ASSERT_EQ(lanceur.calls.size(), 1u);
  EXPECT_EQ(lanceur.calls[0].argv, (std::vector<std::string>{"/bin/true", "--envoi"}));
  // The command is kept as one line with its argument, although it was split in two to start the
  // program.
  EXPECT_EQ(bloc_programmes.ligne(BlocProgrammes::LigneDernierOutil), "/bin/true --envoi");
  // The button repeats the last tool, which gives a second launch.
  f().SpeedButton65->Click();
  EXPECT_EQ(lanceur.calls.size(), 2u);
}

// The kind and the bars follow from the size: 470 x 650 is kind 2 with the vertical bar, 600 x 300
// the same kind with the horizontal one, and 300 x 200 is kind 3 with neither. Only 458 x 430
// changes size, to a view of 640 x 640.
TEST_F(OutilsExterieurs, TheReceivedPictureSetsTheKindTheViewAndTheScrollBars) {
  struct Cas {
    int w, h;
    int format;
    int vue_w, vue_h;
    bool verticale, horizontale;
  };
  const Cas cas[] = {
      {458, 430, 1, 640, 640, false, false},
      {470, 650, 2, 470, 650, true, false},
      {600, 300, 2, 600, 300, false, true},
      {300, 200, 3, 300, 200, false, false},
  };
  demarre();
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
    image_recue("recu.bmp", c.w, c.h);
    // Not zero, so that the reset is visible on each pass.
    decalage_vue_x = decalage_vue_y = 7;
    // A picture just loaded counts as unchanged, even when the drawing before it was not.
    image_modifiee = 1;
    f().rappel_image_recue();
    EXPECT_EQ(f().Caption(), "recu.bmp");
    EXPECT_EQ(format_dessin, c.format);
    EXPECT_EQ(largeur(f().Image1), c.vue_w);
    EXPECT_EQ(hauteur(f().Image1), c.vue_h);
    EXPECT_EQ(pixel(f().Image1, 0, 0), bleu);
    EXPECT_EQ(f().ScrollBar1->Visible(), c.verticale);
    EXPECT_EQ(f().ScrollBar2->Visible(), c.horizontale);
    EXPECT_EQ(decalage_vue_x, 0);
    EXPECT_EQ(image_modifiee, 0);
  }
}

TEST_F(OutilsExterieurs, TheReceptionCommandEmptiesTheNameFirstSoNothingIsLoaded) {
  demarre();
  image_recue("recu.bmp", 300, 200);
  peint(f().Image1, 470, 650, rouge);
  f().RceptiondesEmails1Click(nullptr);
  // Read back from the saved settings, to show that the empty name was stored and not only set in
  // memory. The picture is still in Recu, so it is the missing name that prevents the load.
  lecture_reglages_systeme();
  EXPECT_EQ(reglages_systeme.image_recue(), "");
  EXPECT_EQ(largeur(f().Image1), 470);
  EXPECT_EQ(pixel(f().Image1, 0, 0), rouge);
  EXPECT_EQ(f().code_outil, 0);
}

TEST_F(OutilsExterieurs, ANameOutsideRecuIsNotRead) {
  demarre();
  image_recue("recu.bmp", 300, 200);
  reglages_systeme.set_image_recue("../recu.bmp");
  sauvegarde_reglages_systeme();
  peint(f().Image1, 470, 650, rouge);
  // Kept for comparison, because a load would replace the caption with the file's name.
  const std::string titre = f().Caption();
  f().rappel_image_recue();
  EXPECT_EQ(f().Caption(), titre);
  EXPECT_EQ(pixel(f().Image1, 0, 0), rouge);
}

TEST_F(OutilsExterieurs, TheStopAsksInFrenchOnlyAndFreesTheSend) {
  demarre();
  auto* envoyer = dynamic_cast<TControl*>(f().FindComponent("SpeedButton7"));
  // The cast gives null if the component is absent or of another type.
  ASSERT_NE(envoyer, nullptr);
  langue_interface = 1;
  envoyer->SetEnabled(false);
  f().SpeedButton15Click(nullptr);
  // In English no question is expected and the send button stays disabled; in French the answer
  // yes enables it.
  EXPECT_FALSE(envoyer->Enabled());
  langue_interface = 0;
  repondeur.ExpectMessage(
      "Voulez vous vraiement arrêter cette expédition ?\nSi oui la partie du message déjà transmis sera "
      "illisible et les infos supprimées ?",
      IDYES);
  f().SpeedButton15Click(nullptr);
  EXPECT_EQ(repondeur.Pending(), 0u);
  EXPECT_TRUE(envoyer->Enabled());
}

}  // namespace
}  // namespace ostrel_test
