// The working-state reset and the window title.
#include <gtest/gtest.h>

#include <string>

#include "tests/workbooks/projets/ProjetsTest.h"

using namespace ostrel;
using namespace ostrel_test;

namespace {

// These tests check what the main window shows and which shared values it clears when its start
// state is set up. Three of them start the window, put other values into the globals or the
// window's fields, call affiche_etat_fenetre and read the result back. The last makes no such call
// and checks what starting alone leaves. The language, project and tool values are globals shared
// with the window, so a test sets them after demarre.
class ProjetsEtat : public ProjetsTest {
 protected:
  TLabel* mot() { return dynamic_cast<TLabel*>(f().FindComponent("Label100")); }
};

TEST_F(ProjetsEtat, TitleAndDocumentWordFollowTheLanguageAndAnUnknownOneKeepsThem) {
  demarre();
  const std::pair<int, const char*> cas[] = {
      {2, "Ostrel versione 2"}, {1, "Ostrel version 2"}, {0, "Ostrel version 2"}};
  const char* mots[] = {"document (s)", "document", "documento"};
  for (const auto& [langue, titre] : cas) {
    langue_interface = langue;
    f().affiche_etat_fenetre(nullptr);
    EXPECT_EQ(f().Caption(), titre);
    ASSERT_NE(mot(), nullptr);
    EXPECT_EQ(mot()->Caption(), mots[langue]);
  }
  langue_interface = 2;
  f().affiche_etat_fenetre(nullptr);
  // The title is changed by hand so that language 7 can be seen to leave it alone; the label
  // likewise keeps the Italian word from the call before.
  f().SetCaption("robe.bmp");
  langue_interface = 7;
  f().affiche_etat_fenetre(nullptr);
  EXPECT_EQ(f().Caption(), "robe.bmp");
  ASSERT_NE(mot(), nullptr);
  EXPECT_EQ(mot()->Caption(), "documento");
}

TEST_F(ProjetsEtat, TheProjectAndTheToolsAreResetAndTheCollectionsListComesToTheFront) {
  demarre();
  // Each value starts away from its reset state, otherwise the checks below would pass without any
  // reset.
  projet_courant = "robe_150.bmp";
  numero_mannequin = numero_mannequin_affiche = modele_en_cours = 150;
  image_modifiee = 1;
  retouche_en_attente = 1;
  mode_zoom = mode_loupe = 1;
  f().code_outil = 25;
  f().CheckBox4->SetEnabled(true);
  f().Image1->SetCursor(crHandPoint);
  f().affiche_etat_fenetre(nullptr);
  EXPECT_EQ(projet_courant, "");
  EXPECT_EQ(numero_mannequin, 0);
  EXPECT_EQ(numero_mannequin_affiche, 0);
  EXPECT_EQ(modele_en_cours, 0);
  EXPECT_EQ(image_modifiee, 0);
  EXPECT_EQ(retouche_en_attente, 0);
  EXPECT_EQ(mode_zoom, 0);
  EXPECT_EQ(f().code_outil, 0);
  EXPECT_FALSE(f().CheckBox4->Enabled());
  EXPECT_EQ(f().Image1->Cursor(), crDefault);
  EXPECT_EQ(f().PageControl13->ActivePage(), f().TabSheet14);
}

TEST_F(ProjetsEtat, TheGarmentPictureIsTakenWhenThereIsOne) {
  demarre();
  ASSERT_NE(f().image_vetement, nullptr);
  // No vetement1.bmp exists yet, so the first call must keep the present picture; the width of 33
  // then shows that the file was read.
  const int avant = f().image_vetement->Picture()->Width();
  f().affiche_etat_fenetre(nullptr);
  EXPECT_EQ(f().image_vetement->Picture()->Width(), avant);
  ecrit_image(dossier / "vetement1.bmp", 33, 21, vert);
  f().affiche_etat_fenetre(nullptr);
  EXPECT_EQ(f().image_vetement->Picture()->Width(), 33);
  EXPECT_EQ(f().image_vetement->Canvas()->Pixels(2, 2), vert);
}

TEST_F(ProjetsEtat, AtStartTheRecallWindowListsTheYearsPicturesAndNoProjectIsCurrent) {
  // The pictures are written before the start, and b before a, so finding a.jpg in row 0 shows a
  // sorted list.
  ecrit_image(annee() / "b.bmp", 10, 10, rouge);
  ecrit_image(annee() / "a.jpg", 10, 10, rouge);
  demarre();
  ASSERT_EQ(f().ComboBox2->Items()->Count(), 2);
  EXPECT_EQ(f().ComboBox2->Items()->Strings(0), "a.jpg");
  EXPECT_EQ(f().Label68->Caption(), "2");
  EXPECT_EQ(projet_courant, "");
  EXPECT_EQ(f().Caption(), "Ostrel version 2");
  EXPECT_EQ(f().Rappel1->Items(f().Rappel1->Count() - 1), f().N6);
}

}  // namespace
