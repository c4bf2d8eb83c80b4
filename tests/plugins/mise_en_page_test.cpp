// The layout of the five plug-in dialogs in each language, measured with the
// real font metrics as the program's own windows are.
#include <gtest/gtest.h>

#include <string>

#include "platform/vcl/Vcl.h"
#include "tests/plugins/DossierHote.h"
#include "tests/plugins/Hote.h"
#include "tests/plugins/Outils.h"
#include "tests/support/MiseEnPage.h"
#include "tests/support/ScriptedResponder.h"

namespace {

// Indexed by the language number written to the files, so the order must stay 0, 1, 2.
const char* const kLangues[3] = {"français", "anglais", "italien"};

TEST(MiseEnPagePlugins, NoCaptionIsCutAndNoLabelOverlapsInAnyDialogInAnyLanguage) {
  struct Dialogue {
    const char* bibliotheque;
    const char* entree;
    const char* fenetre;
  };
  // Two libraries export the same entry and show the same form name, so both are measured.
  const Dialogue dialogues[] = {
      {"libGavrel.so", "Donetissu", "Form2"},     {"libGavrel.so", "Doneaccessoires", "Form1"},
      {"libFerlin.so", "Donemannequin", "Form3"}, {"libcadrages.so", "Donecadrage", "Form5"},
      {"libNorvik.so", "Donecadrage", "Form5"},   {"libdegrades.so", "DoneExpert", "Form12"},
  };
  for (const Dialogue& d : dialogues) {
    Hote hote{d.bibliotheque};
    ASSERT_TRUE(hote.Charge()) << hote.Erreur();
    for (int langue : {0, 1, 2}) {
      // A new folder for each language, so nothing written by one dialog reaches the next.
      DossierHote dossier;
      auto choix = Record(40);
      PoseEntier(choix, 0, langue);
      dossier.Ecrit("pstat7.000", choix);
      auto record = Record(544);
      // The language goes into both files because the dialogs do not read it from the same place:
      // this one is at offset 4, the one in pstat7.000 at offset 0.
      PoseEntier(record, 4, langue);  // the gradient chart's language
      dossier.Ecrit("donnees.inf", record);
      EcritMotif(dossier / "temp.bmp", 40, 30);
      ScriptedResponder script;
      // Starts non-empty so that a dialog that never opens fails the check below; the measure
      // replaces it with an empty text when nothing is wrong.
      std::string fautes = "not shown";
      script.ExpectShowModal(d.fenetre, [&](TCustomForm* f) { fautes = ostrel_test::fautes_de_mise_en_page(*f); });
      ASSERT_TRUE(hote.Appelle(d.entree, dossier.racine));
      EXPECT_TRUE(fautes.empty()) << d.bibliotheque << " " << d.entree << " in " << kLangues[langue] << ":"
                                  << fautes;
    }
  }
}

}  // namespace
