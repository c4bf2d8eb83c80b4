// The files the main window hands to the design plug-ins, read by the plug-ins
// themselves: the colour chart's code and language, the framing pictures.
#include "platform/vcl/UserInput.h"
#include "shell/Globales.h"
#include "tests/editor/overlays/OverlaysTest.h"
#include "tests/plugins/Hote.h"
#include "tests/plugins/Outils.h"

using namespace ostrel;

namespace ostrel_test {
namespace {

class EchangePlugins : public OverlaysTest {};

TEST_F(EchangePlugins, TheColourChartReadsTheCodeAndLanguageTheMainWindowWrote) {
  demarre();
  langue_interface = 1;
  code_degrade = 12;
  f().Accsaunuancierdecouleurs1Click(nullptr);
  Hote degrades{"libdegrades.so"};
  ASSERT_TRUE(degrades.Charge()) << degrades.Erreur();
  repondeur.ExpectShowModal("Form12", [](TCustomForm* chart) {
    EXPECT_EQ(chart->Caption(), "Nuancier of colors");  // the language at @4
    UserInput::Click(Composant<TControl>(chart, "SpeedButton2"));
  });
  ASSERT_TRUE(degrades.Appelle("DoneExpert", dossier.string()));
  // Selection without a colour hands back the code it read at @0.
  const std::vector<std::uint8_t> o = lit(dossier / "donnees.inf");
  ASSERT_EQ(o.size(), 84u);
  EXPECT_EQ(o[0], 12);
  EXPECT_EQ(o[4], 1);
}

TEST_F(EchangePlugins, TheFramingWindowShowsThePagesTheMainWindowWrote) {
  demarre();
  f().reinit_canevas_selection();
  peint(f().image_texte, 300, 400, rouge);
  peint(f().Image1, 470, 650, bleu);
  f().DplacementdelImage1Click(nullptr);
  Hote cadrages{"libcadrages.so"};
  ASSERT_TRUE(cadrages.Charge()) << cadrages.Erreur();
  repondeur.ExpectShowModal("Form5", [](TCustomForm* fenetre_cadrage) {
    EXPECT_EQ(Composant<TImage>(fenetre_cadrage, "Image1")->Picture()->Bitmap()->Canvas()->Pixels(5, 5), bleu);
    UserInput::Click(Composant<TControl>(fenetre_cadrage, "SpeedButton1"));
  });
  ASSERT_TRUE(cadrages.Appelle("Donecadrage", (dossier / "canvas").string()));
  // The framed page comes back in temp.bmp: the picture at the page's corner.
  EXPECT_EQ(largeur_fichier(dossier / "canvas" / "temp.bmp"), 470);
  EXPECT_EQ(pixel_fichier(dossier / "canvas" / "temp.bmp", 5, 5), rouge);
}

}  // namespace
}  // namespace ostrel_test
