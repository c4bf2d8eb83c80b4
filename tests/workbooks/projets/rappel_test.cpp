// The project recall window on a real workbook folder: the mannequin filter,
// stepping, picking by name, the preview, the recall into the drawing view,
// the deletion and the saved versions.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/vcl/UserInput.h"
#include "tests/workbooks/projets/ProjetsTest.h"
#include "workbooks/TablesNoms.h"

namespace fs = std::filesystem;
using namespace ostrel;
using namespace ostrel_test;

namespace {

// These tests drive the recall window as a user would, over real files in the Printemps2026
// folder. The pictures are written first, then ouvre_classeur starts the window and chooses the
// workbook. The filter in ComboBox1 decides which names ComboBox2 lists; the position of UpDown9
// picks one of them, which Label69 names and Image1000 previews. SpeedButton33 loads that entry
// into the drawing view, Image1. Answers to message boxes are queued before the action that raises
// them.
class ProjetsRappel : public ProjetsTest {
 protected:
  fs::path classeur() const { return annee() / "Printemps2026"; }
  // Starts with the workbook chosen in the recall window.
  void ouvre_classeur() {
    demarre();
    // Row 1 must be the workbook before it is chosen by index. A failed ASSERT leaves only this
    // helper, and the calling test goes on.
    ASSERT_EQ(f().ComboBox5->Items()->Strings(1), "Printemps2026");
    UserInput::ChooseItem(f().ComboBox5, 1);
  }
  void filtre(int k) {
    // Setting ItemIndex from code does not raise the change event, so the handler is called by
    // hand.
    f().ComboBox1->SetItemIndex(k);
    f().ComboBox1Change(nullptr);
  }
  std::vector<std::string> liste() const {
    std::vector<std::string> v;
    // The window is reached through fenetre because f() is not const and cannot be called here.
    for (int i = 0; i < fenetre->ComboBox2->Items()->Count(); ++i) v.push_back(fenetre->ComboBox2->Items()->Strings(i));
    return v;
  }
  TColor apercu() { return f().Image1000->Canvas()->Pixels(2, 2); }
  void pas(TUDBtnType sens) { UserInput::ClickArrow(f().UpDown9, sens); }
};

TEST_F(ProjetsRappel, TheFilterKeepsTheProjectsOfOneMannequinRange) {
  for (const char* nom : {"Enfant_300.bmp", "Femme_250_v2.jpg", "Homme_150.bmp", "Homme_120.bmp",
                          "Homme_99.bmp", "robe.jpg"})
    ecrit_image(classeur() / nom, 10, 10, rouge);
  // A seventh file that is no picture: the list and the count must stay at six.
  std::ofstream(classeur() / "notes.txt") << "pas une image";
  ouvre_classeur();
  const std::vector<std::string> tous = {"Enfant_300.bmp", "Femme_250_v2.jpg", "Homme_120.bmp",
                                         "Homme_150.bmp", "Homme_99.bmp", "robe.jpg"};
  EXPECT_EQ(liste(), tous);
  EXPECT_EQ(f().Label68->Caption(), "6");
  EXPECT_EQ(f().Label76->Caption(), "Printemps2026");
  // The filter goes by number, not by prefix: Homme_99.bmp lies below the 100 to 199 range, and it
  // has a number, so it is missing from the last filter too. Only the full list shows it.
  const std::vector<std::string> attendus[] = {
      tous, {"Homme_120.bmp", "Homme_150.bmp"}, {"Femme_250_v2.jpg"}, {"Enfant_300.bmp"}, {"robe.jpg"}};
  for (int k = 0; k < 5; ++k) {
    filtre(k);
    EXPECT_EQ(liste(), attendus[k]) << k;
    EXPECT_EQ(nombre_images, static_cast<int>(attendus[k].size())) << k;
    EXPECT_EQ(f().Label68->Caption(), std::to_string(attendus[k].size())) << k;
    EXPECT_EQ(f().Label31->Caption(), f().ComboBox1->Items()->Strings(k));
    // Each filter change goes back to the first entry kept, whose name is shown without its
    // extension and counted from 1.
    EXPECT_EQ(f().Label69->Caption(), fs::path(attendus[k][0]).stem().string()) << k;
    EXPECT_EQ(f().Label71->Caption(), "1");
    EXPECT_TRUE(f().SpeedButton33->Enabled());
  }
}

TEST_F(ProjetsRappel, SteppingRunsOverTheEntriesAndWrapsAlsoAfterFiltering) {
  ecrit_image(classeur() / "a.bmp", 10, 10, rouge);
  ecrit_image(classeur() / "b_150.bmp", 10, 10, vert);
  ecrit_image(classeur() / "c_160.bmp", 10, 10, bleu);
  ouvre_classeur();
  EXPECT_EQ(apercu(), rouge);
  // From a, two steps reach c_160, the third wraps to a, and a step back wraps to c_160 again. The
  // tour ends on b_150, the second of three.
  const std::pair<TUDBtnType, const char*> tour[] = {
      {btNext, "b_150"}, {btNext, "c_160"}, {btNext, "a"}, {btPrev, "c_160"}, {btPrev, "b_150"}};
  for (const auto& [sens, nom] : tour) {
    pas(sens);
    EXPECT_EQ(f().Label69->Caption(), nom);
  }
  EXPECT_EQ(f().Label71->Caption(), "2");
  EXPECT_EQ(apercu(), vert);
  EXPECT_TRUE(f().SpeedButton22->Enabled());

  filtre(1);
  EXPECT_EQ(f().Label69->Caption(), "b_150");
  for (const char* nom : {"c_160", "b_150", "c_160"}) {
    pas(btNext);
    EXPECT_EQ(f().Label69->Caption(), nom);
    // Two entries are left, so the position may only be 0 or 1. A range still sized for the three
    // entries before the filter would let it reach 2.
    EXPECT_LT(f().UpDown9->Position(), 2);
  }
  // From c_160 the first step back gives b_150 and the second wraps to c_160.
  pas(btPrev);
  pas(btPrev);
  EXPECT_EQ(f().Label69->Caption(), "c_160");
  EXPECT_EQ(apercu(), bleu);

  // Picking by name shows that entry.
  UserInput::ChooseItem(f().ComboBox2, 0);
  EXPECT_EQ(f().Label69->Caption(), "b_150");
  EXPECT_EQ(f().UpDown9->Position(), 0);
  EXPECT_EQ(apercu(), vert);
}

TEST_F(ProjetsRappel, AFilterWithoutMatchEmptiesTheListAndTheRecall) {
  ecrit_image(classeur() / "Homme_150.bmp", 10, 10, rouge);
  ouvre_classeur();
  // Filter 4 keeps names without a number, and the only project carries 150.
  filtre(4);
  EXPECT_EQ(nombre_images, 0);
  EXPECT_TRUE(liste().empty());
  EXPECT_EQ(f().Label68->Caption(), "0");
  EXPECT_FALSE(f().SpeedButton33->Enabled());
  EXPECT_FALSE(f().SpeedButton22->Enabled());
  EXPECT_EQ(apercu(), blanc);
  pas(btNext);
  EXPECT_EQ(f().Label71->Caption(), "0");
  const TColor vue = f().Image1->Canvas()->Pixels(3, 3);
  // The handler is called directly, past the disabled button, since it must itself leave the view
  // alone when the list is empty.
  f().SpeedButton33Click(nullptr);
  EXPECT_EQ(f().Image1->Canvas()->Pixels(3, 3), vue);
}

TEST_F(ProjetsRappel, APreviewThatCannotBeReadKeepsThePreviousOne) {
  ecrit_image(classeur() / "a.bmp", 10, 10, rouge);
  std::ofstream(classeur() / "b.bmp") << "abîmé";
  ecrit_image(classeur() / "c.avi.bmp", 10, 10, bleu);
  ouvre_classeur();
  pas(btNext);
  EXPECT_EQ(f().Label69->Caption(), "b");
  // The name moves on to the unreadable file while the preview stays on the last picture that
  // could be read.
  EXPECT_EQ(apercu(), rouge);
  // A name that says video is stepped over by the preview.
  pas(btNext);
  EXPECT_EQ(f().Label69->Caption(), "c.avi");
  // The file holds a readable blue picture, so a preview still red shows that the name alone
  // decided.
  EXPECT_EQ(apercu(), rouge);
}

TEST_F(ProjetsRappel, TheRecallLoadsTheEntryShownAsTheDrawing) {
  struct Cas {
    const char* nom;
    int w, h, format, mannequin;
  } const cas[] = {{"Enfant_300.bmp", 458, 430, 1, 300},
                   {"Femme_250_v2.jpg", 470, 650, 5, 250},
                   {"Homme_150.bmp", 600, 400, 4, 150}};
  // The cases stand in the list's sorted order, so i is both the index of the case and its row in
  // ComboBox2.
  for (const Cas& c : cas) ecrit_image(classeur() / c.nom, c.w, c.h, vert);
  ouvre_classeur();
  for (int i = 0; i < 3; ++i) {
    const Cas& c = cas[i];
    // This command shows the window when it is hidden and hides it when it is shown. Each recall
    // hides it, so every round has to open it again.
    f().Toutlesprojets1Click(nullptr);
    ASSERT_TRUE(f().PageControl1->Visible());
    UserInput::ChooseItem(f().ComboBox2, i);
    UserInput::Click(f().SpeedButton33);
    EXPECT_FALSE(f().PageControl1->Visible());
    EXPECT_EQ(projet_courant, c.nom);
    EXPECT_EQ(f().Caption(), c.nom);
    EXPECT_EQ(f().Image1->Picture()->Width(), c.w);
    EXPECT_EQ(f().Image1->Picture()->Height(), c.h);
    // One case is a JPEG, whose compression may shift the colour slightly, so an exact comparison
    // would be too strict.
    EXPECT_TRUE(proche(f().Image1->Canvas()->Pixels(5, 5), vert));
    EXPECT_EQ(largeur_dessin, c.w);
    EXPECT_EQ(format_dessin, c.format) << c.nom;
    EXPECT_EQ(numero_mannequin, c.mannequin);
    EXPECT_EQ(modele_en_cours, c.mannequin);
    EXPECT_EQ(image_modifiee, 0);
    EXPECT_EQ(f().ListBox2->ItemIndex(), 1);
    // The first recall fills slot 1 and later ones follow in loading order: Homme_150.bmp, with i
    // at 2, lands in slot 3.
    EXPECT_EQ(projets_recents[static_cast<std::size_t>(i + 1)], (classeur() / c.nom).string());
  }
}

TEST_F(ProjetsRappel, TheRecallOfAChangedDrawingAsksFirst) {
  ecrit_image(classeur() / "a.bmp", 20, 20, rouge);
  ecrit_image(classeur() / "b.bmp", 20, 20, bleu);
  ouvre_classeur();
  // a.bmp is recalled first so that the changed drawing has a file, and the save question leads to
  // a.bmp instead of a name dialog.
  UserInput::Click(f().SpeedButton33);
  dessine(vert);
  UserInput::ChooseItem(f().ComboBox2, 1);
  repondeur.ExpectMessage("Le dessin en cours a été modifié.\nVoulez vous l'enregistrer ?\n", IDYES);
  // A picture of the workbook that is no page of the editor is a photo: replacing it is the user's choice.
  repondeur.ExpectMessage(question_photo(classeur() / "a.bmp", 20, 20, 20, 20), IDYES);
  // A double click on the preview recalls like the button. The green drawing must reach a.bmp
  // before b.bmp takes its place in the view.
  UserInput::DoubleClick(f().Image1000);
  EXPECT_EQ(lit_image(classeur() / "a.bmp").Canvas()->Pixels(3, 3), vert);
  EXPECT_EQ(projet_courant, "b.bmp");
  EXPECT_EQ(f().Image1->Canvas()->Pixels(3, 3), bleu);
}

TEST_F(ProjetsRappel, DeletingAsksAndEitherAnswerShowsTheWholeListAgain) {
  for (const char* nom : {"a_150.bmp", "b_160.bmp", "c.bmp"}) ecrit_image(classeur() / nom, 10, 10, rouge);
  ouvre_classeur();
  filtre(1);
  // The filter keeps a_150 and b_160, so one step shows b_160, the project the question must name.
  pas(btNext);
  repondeur.ExpectMessage("b_160.bmp", "Etes vous sûre de vouloir Détruire ce Projet?\n", IDNO);
  UserInput::Click(f().SpeedButton22);
  EXPECT_TRUE(fs::exists(classeur() / "b_160.bmp"));
  // Even after No the filter returns to the full list and the position to 0, which is why the next
  // deletion has to step to b_160 again.
  EXPECT_EQ(f().ComboBox1->ItemIndex(), 0);
  EXPECT_EQ(liste().size(), 3u);
  EXPECT_EQ(f().UpDown9->Position(), 0);

  pas(btNext);
  repondeur.ExpectMessage("b_160.bmp", "Etes vous sûre de vouloir Détruire ce Projet?\n", IDYES);
  UserInput::Click(f().SpeedButton22);
  EXPECT_FALSE(fs::exists(classeur() / "b_160.bmp"));
  EXPECT_EQ(liste(), (std::vector<std::string>{"a_150.bmp", "c.bmp"}));
  EXPECT_EQ(f().Label69->Caption(), "a_150");
}

TEST_F(ProjetsRappel, TheMenuShowsAndHidesTheWindowWithTheManProjects) {
  ecrit_image(classeur() / "a.bmp", 10, 10, rouge);
  ecrit_image(classeur() / "b_120.bmp", 10, 10, rouge);
  ouvre_classeur();
  // Hidden first, so that only the menu command can have made it visible.
  f().PageControl1->SetVisible(false);
  UserInput::ClickMenuItem(dynamic_cast<TMenuItem*>(f().FindComponent("Slectiondunecollection1")));
  EXPECT_TRUE(f().PageControl1->Visible());
  // This command opens the window with filter 1 already set, so a.bmp, which has no number, is
  // left out until the user picks filter 0.
  EXPECT_EQ(f().ComboBox1->ItemIndex(), 1);
  EXPECT_EQ(f().Label31->Caption(), "Type homme");
  EXPECT_EQ(liste(), (std::vector<std::string>{"b_120.bmp"}));
  // The user may choose another filter.
  UserInput::ChooseItem(f().ComboBox1, 0);
  EXPECT_EQ(liste().size(), 2u);
  EXPECT_EQ(f().PageControl1->Width(), 380);
  EXPECT_EQ(f().PageControl1->Height(), 665);
  EXPECT_EQ(f().Caption(), "Ostrel version 2");
  f().Toutlesprojets1Click(nullptr);
  EXPECT_FALSE(f().PageControl1->Visible());
  // The window is already hidden here: this button must not bring it back as the menu command
  // would.
  UserInput::Click(f().SpeedButton34);
  EXPECT_FALSE(f().PageControl1->Visible());
}

TEST_F(ProjetsRappel, TheSavedVersionTakesThePlaceOfTheShownOne) {
  ecrit_image(classeur() / "robe.bmp", 20, 20, rouge);
  ecrit_image(dossier / "Images" / "old" / "robe.BMP", 20, 20, vert);
  ouvre_classeur();
  // The recall makes robe.bmp the current project, whose name leads to the saved version in
  // Images/old.
  UserInput::Click(f().SpeedButton33);
  repondeur.ExpectMessage("Voulez vous rappeler la dernière sauvegarde de ce projet ?\nSi oui la version "
                          "actuellement affichée remplacera la version sauvegardée.\n",
                          IDYES);
  f().RappeldufichierBak1Click(nullptr);
  EXPECT_EQ(f().Image1->Canvas()->Pixels(3, 3), vert);
  // The two versions change places: the green file goes to the view and the red picture that was
  // shown goes into the file.
  EXPECT_EQ(lit_image(dossier / "Images" / "old" / "robe.BMP").Canvas()->Pixels(3, 3), rouge);
  EXPECT_EQ(annulation_faite, 1);

  repondeur.ExpectMessage("Voulez vous rappeler la dernière sauvegarde de ce projet ?\nSi oui la version "
                          "actuellement affichée remplacera la version sauvegardée.\n",
                          IDNO);
  f().RappeldufichierBak1Click(nullptr);
  // The saved file is red by now, so a view still green shows that No exchanged nothing.
  EXPECT_EQ(f().Image1->Canvas()->Pixels(3, 3), vert);
  projet_courant = "a.b";
  f().RappeldufichierBak1Click(nullptr);  // too short a name: nothing asked
}

}  // namespace
