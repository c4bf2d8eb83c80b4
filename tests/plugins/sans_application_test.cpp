// A host without an application of its own: the plug-in makes it at its
// first call and keeps it for the next ones, to the end of the process.
#include <gtest/gtest.h>

#include "platform/vcl/Application.h"
#include "platform/vcl/UserInput.h"
#include "platform/vcl/Vcl.h"
#include "tests/plugins/DossierHote.h"
#include "tests/plugins/Hote.h"
#include "tests/plugins/Outils.h"
#include "tests/support/ScriptedResponder.h"

namespace {

TEST(SansApplication, ThePlugInMakesTheApplicationOnceAndKeepsIt) {
  ASSERT_FALSE(Application->Initialized());
  DossierHote dossier;
  Hote degrades("libdegrades.so");
  Hote gavrel("libGavrel.so");
  ASSERT_TRUE(degrades.Charge()) << degrades.Erreur();
  ASSERT_TRUE(gavrel.Charge()) << gavrel.Erreur();
  for (int appel = 0; appel < 2; ++appel) {
    ScriptedResponder script;
    script.ExpectShowModal("Form12", [](TCustomForm* f) {
      UserInput::Click(Composant<TControl>(f, "CColorGrid1"), 9 * 13 + 6, 7);
      UserInput::Click(Composant<TControl>(f, "SpeedButton2"));
    });
    ASSERT_TRUE(degrades.Appelle("DoneExpert", dossier.racine));
    EXPECT_TRUE(Application->Initialized());
    EXPECT_EQ(Entier(dossier.Lit("donnees.inf"), 0), 9);
  }
  // Another library of the process finds it there.
  ScriptedResponder script;
  script.ExpectShowModal("Form2", [](TCustomForm* f) { UserInput::Click(Composant<TControl>(f, "SpeedButton7")); });
  ASSERT_TRUE(gavrel.Appelle("Donetissu", dossier.racine));
  EXPECT_EQ(dossier.Lit("donnees.inf").size(), 52u);
}

}  // namespace

// No application made before the tests: the host has none.
int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
