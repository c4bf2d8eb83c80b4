// Superimposed drawings: adding, the limit of ten, clearing, forgetting, restarting.
#include "shell/Globales.h"
#include "tests/editor/overlays/OverlaysTest.h"

using namespace ostrel;

namespace ostrel_test {
namespace {

// Drives the editor's superposition handlers through the form f() and checks the layer count
// nombre_superpositions, the layer pictures and the pixels of the view. Each test calls demarre()
// first, then sets the globals it needs, such as projet_courant. Dialog answers are queued in
// repondeur before the handler that asks for them is called, in the order the dialogs appear.
// Several tests write the count directly to start from a chosen state without adding drawings.
class Superpositions : public OverlaysTest {
 protected:
  std::filesystem::path classeur() const { return dossier / "Images" / annee_courante / "Robes"; }
  // The number gives each drawing its own file name. The coloured rectangle runs from 10 to 50, so
  // a probe at (20, 20) hits the colour.
  std::string dessin(int n, TColor c = rouge) {
    const std::filesystem::path p = classeur() / ("robe" + std::to_string(n) + ".bmp");
    ecrit_bmp(p, 200, 300, Rect(10, 10, 50, 50), c);
    return p.string();
  }
};

TEST_F(Superpositions, TenDrawingsAreAcceptedAndTheEleventhIsRefused) {
  demarre();
  for (int n = 1; n <= 10; ++n) {
    repondeur.ExpectOpenFile(dessin(n));
    f().ajoute_image_superposition(nullptr);
    EXPECT_EQ(nombre_superpositions, n);
  }
  repondeur.ExpectMessage(" Message de Ostrel ", "Vous avez atteint le nombre maximum de 10 dessins superposés !",
                          IDOK);
  // No file name is queued for this call: the limit message is expected instead of the open
  // dialog.
  f().ajoute_image_superposition(nullptr);
  EXPECT_EQ(nombre_superpositions, 10);
  // Layers 2 to 10 are white pages.
  for (int k = 2; k <= 10; ++k) EXPECT_EQ(pixel(f().images_superposees[k - 1], 20, 20), blanc) << k;
}

TEST_F(Superpositions, AfterARestartNineMoreAreAccepted) {
  demarre();
  f().reconstruit_superpositions(nullptr);
  EXPECT_EQ(nombre_superpositions, 1);
  // The restart already counts as layer 1, so n runs from 2 to 10: nine additions reach the limit.
  for (int n = 2; n <= 10; ++n) {
    repondeur.ExpectOpenFile(dessin(n));
    f().ajoute_image_superposition(nullptr);
  }
  repondeur.ExpectMessage(" Message de Ostrel ", "Vous avez atteint le nombre maximum de 10 dessins superposés !",
                          IDOK);
  f().ajoute_image_superposition(nullptr);
  EXPECT_EQ(nombre_superpositions, 10);
}

TEST_F(Superpositions, TheDrawingIsShownOverTheViewWithItsWhiteLeftOut) {
  demarre();
  peint(f().Image1, 470, 650, blanc);
  rectangle(f().Image1, Rect(100, 100, 120, 120), bleu);
  projet_courant = "principal.bmp";
  repondeur.ExpectOpenFile(dessin(1));
  f().ajoute_image_superposition(nullptr);
  EXPECT_EQ(pixel(f().Image1, 20, 20), rouge);
  // This point is inside the 200 x 300 drawing but outside its coloured rectangle, so blue
  // survives only if the rest of the drawing is not painted.
  EXPECT_EQ(pixel(f().Image1, 110, 110), bleu);
  EXPECT_EQ(format_dessin, 5);
  EXPECT_EQ(image_modifiee, 1);
  EXPECT_EQ(projet_courant, "principal.bmp");
  EXPECT_FALSE(f().ScrollBar1->Visible());
}

TEST_F(Superpositions, TheMainDrawingItselfIsRefusedAndTheDialogOpensAgain) {
  demarre();
  const std::string principal = dessin(1);
  // The full path is stored here, the same string the dialog returns, unlike the bare names used
  // in other tests.
  projet_courant = principal;
  repondeur.ExpectOpenFile(principal);
  repondeur.ExpectMessage(" Message de Ostrel ", "Ce dessin est déjà ouvert comme projet principal !", IDOK);
  repondeur.ExpectOpenFile("");
  f().ajoute_image_superposition(nullptr);
  EXPECT_EQ(nombre_superpositions, 0);
  EXPECT_EQ(projet_courant, principal);
}

TEST_F(Superpositions, ADamagedDrawingIsReportedAndTheListStaysAsItWas) {
  demarre();
  const std::filesystem::path casse = classeur() / "casse.bmp";
  // An ofstream does not create missing folders.
  std::filesystem::create_directories(casse.parent_path());
  // The temporary stream is closed at the end of this statement, so the text is on disk before the
  // handler reads it.
  std::ofstream(casse) << "broken";
  projet_courant = "principal.bmp";
  repondeur.ExpectOpenFile(casse.string());
  repondeur.ExpectMessage("Ce fichier ne peut pas être lu comme une image :\n" + casse.string(), IDOK);
  f().ajoute_image_superposition(nullptr);
  EXPECT_EQ(nombre_superpositions, 0);
  EXPECT_EQ(projet_courant, "principal.bmp");
}

// Clearing reloads the main drawing from the workbook chosen in the recall window.
struct CasClasseur {
  int index;
  const char* sous_dossier;  // under Images/<year>
};
class ListeEffacee : public Superpositions, public ::testing::WithParamInterface<CasClasseur> {};

TEST_P(ListeEffacee, TheMainDrawingIsReloadedFromItsWorkbookFolder) {
  demarre();
  f().ComboBox5->Items()->Clear();
  f().ComboBox5->Items()->Add("Utilisateur");
  f().ComboBox5->Items()->Add("Robes");
  f().ComboBox5->SetItemIndex(GetParam().index);
  std::filesystem::path ici = dossier / "Images" / annee_courante;
  // Tests the first character, so a case without a subfolder stays in the year folder.
  if (*GetParam().sous_dossier) ici /= GetParam().sous_dossier;
  ecrit_bmp(ici / "modele.bmp", 100, 100, Rect(0, 0, 100, 100), vert);
  // A drawing of the same name in the old place is not the one.
  ecrit_bmp(dossier / "Images" / "Robes" / "modele.bmp", 100, 100, Rect(0, 0, 100, 100), jaune);
  projet_courant = "modele.bmp";
  nombre_superpositions = 6;
  repondeur.ExpectMessage("Message de Ostrel",
                          "Etes vous sûre de vouloir effacer toute la liste \nde vêtement ajouté à cet habillage ?",
                          IDYES);
  f().supprime_touts_image_superposition(nullptr);
  EXPECT_EQ(nombre_superpositions, 1);
  // Green identifies the workbook copy; yellow would mean the old folder was read.
  EXPECT_EQ(pixel(f().images_superposees[0], 5, 5), vert);
}

// The test body fills ComboBox5 with two items, so a further case needs its item added there too.
INSTANTIATE_TEST_SUITE_P(Classeurs, ListeEffacee,
                         ::testing::Values(CasClasseur{0, ""}, CasClasseur{1, "Robes"}));

TEST_F(Superpositions, ClearingAskedNoOrWithoutAProjectChangesNothing) {
  demarre();
  nombre_superpositions = 6;
  projet_courant = "modele.bmp";
  repondeur.ExpectMessage("Message de Ostrel",
                          "Etes vous sûre de vouloir effacer toute la liste \nde vêtement ajouté à cet habillage ?",
                          IDNO);
  f().supprime_touts_image_superposition(nullptr);
  EXPECT_EQ(nombre_superpositions, 6);
  // Without a project the question is still asked, but even a Yes leaves the count at 6.
  projet_courant.clear();
  repondeur.ExpectMessage("Message de Ostrel",
                          "Etes vous sûre de vouloir effacer toute la liste \nde vêtement ajouté à cet habillage ?",
                          IDYES);
  f().supprime_touts_image_superposition(nullptr);
  EXPECT_EQ(nombre_superpositions, 6);
}

TEST_F(Superpositions, ForgettingTheLastNeverGoesBelowZeroAndTheResetEmptiesTheList) {
  demarre();
  // Two calls from 1 give 0, then 0 again.
  nombre_superpositions = 1;
  f().supprime_image_superposition(nullptr);
  f().supprime_image_superposition(nullptr);
  EXPECT_EQ(nombre_superpositions, 0);
  nombre_superpositions = 4;
  f().affiche_etat_fenetre(nullptr);
  EXPECT_EQ(nombre_superpositions, 0);
}

TEST_F(Superpositions, TheRestartCommitsTheViewAndMakesItLayerOne) {
  demarre();
  peint(f().Image1, 470, 650, blanc);
  rectangle(f().Image1, Rect(0, 0, 30, 30), bleu);
  // A count other than 1 shows that the restart itself sets it.
  nombre_superpositions = 7;
  f().reconstruit_superpositions(nullptr);
  EXPECT_EQ(nombre_superpositions, 1);
  EXPECT_EQ(pixel(f().images_superposees[0], 10, 10), bleu);
  // The work picture must receive the same blue corner as layer one.
  EXPECT_EQ(pixel(f().image_travail, 10, 10), bleu);
}

}  // namespace
}  // namespace ostrel_test
