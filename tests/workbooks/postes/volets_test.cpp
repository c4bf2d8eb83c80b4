// The workstation panes of the FTP, archive and mail pages in a real program
// folder: the folder panel in its two modes, folder create and rename, file
// delete under the protection rules, the floating panels and the labels.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/vcl/DirectoryListBox.h"
#include "platform/vcl/FileListBox.h"
#include "platform/vcl/Vcl.h"
#include "shell/TForm1.h"
#include "tests/workbooks/postes/PostesTest.h"
#include "workbooks/EtatClasseurs.h"
#include "workbooks/TablesNoms.h"
#include "family/Langues.h"

namespace fs = std::filesystem;
using namespace ostrel;

namespace {

// Drives the panes through their event handlers, on a started form and real folders. A test
// chooses a folder row with choisit, announces the expected message box and its answer to
// repondeur, then calls the handler with the button as Sender. It then checks the disk, the panels
// and the labels. The announcement has to precede the click that raises the message, and a
// Pending() of 0 shows that no announced message was left over.
class Volets : public ostrel_test::PostesTest {
 protected:
  // The base set-up goes first because the paths below are built from annee and racine.
  void SetUp() override {
    PostesTest::SetUp();
    classeur = annee / "Printemps2026";
    autres = racine / "autres";
    fs::create_directories(classeur);
    fs::create_directories(autres / "vieuxdossier");
  }
  // The page comes as a pointer to member because the caller has no form yet; it is applied to the
  // form that demarre() returns.
  TForm1& demarre_sur(TTabSheet* TForm1::*page) {
    TForm1& f = demarre();
    f.Accsonglet1Click(nullptr);
    f.PageControl2->SetActivePage(f.*page);
    return f;
  }
  // classeur is a workbook in the year folder, where files may be deleted but which a pane may not
  // rename. autres is an ordinary folder outside the program folder, where both are allowed.
  fs::path classeur, autres;
};

TEST_F(Volets, TheCreateModeOpensThePanelAndAFolderOfEightCharactersIsMadeAndOpened) {
  TForm1& f = demarre_sur(&TForm1::TabSheet9);
  choisit(f.DirectoryListBox2, autres, "autres");
  // Shown beforehand so that the check below proves the click hides it.
  f.Panel6->SetVisible(true);
  f.SpeedButton32Click(f.SpeedButton32);
  EXPECT_TRUE(f.Panel10->Visible());
  EXPECT_FALSE(f.Panel6->Visible());
  // Its three buttons stay inside it, and it inside the workstation side.
  EXPECT_LE(f.Panel10->Left(), f.Panel13->Width() - 303);
  EXPECT_LE(f.Panel10->Left() + f.Panel10->Width(), f.Panel13->Width());
  EXPECT_EQ(f.Panel10->Top(), f.ListeServeurFtp->Top());
  EXPECT_GE(f.Panel10->Width(), 273);
  // The button's position is relative to the panel, so its right edge, Left plus Width, is the
  // least width that shows it whole.
  EXPECT_GE(f.Panel10->Width(), f.SpeedButton92->Left() + f.SpeedButton92->Width());
  EXPECT_EQ(f.Panel10->Height(), 129);
  EXPECT_EQ(f.Label154->Caption(), "autres");
  // Create mode enables the create button of both folder panels (91 and 107) and disables their
  // rename buttons (93 and 109), even though one panel is shown. Rename mode does the reverse.
  EXPECT_TRUE(f.SpeedButton91->Enabled());
  EXPECT_TRUE(f.SpeedButton107->Enabled());
  EXPECT_FALSE(f.SpeedButton93->Enabled());
  EXPECT_FALSE(f.SpeedButton109->Enabled());

  struct Refus {
    const char* nom;
    const char* titre;
    const char* texte;
  };
  // Each name gets past the rules of the rows above it, so one refusal is tested at a time: the
  // empty name has its own message rather than the length one, "septcar" has 7 characters,
  // "../../ailleurs" is long enough but holds separators, and "vieuxdossier" is well formed but
  // taken.
  const Refus refus[] = {
      {"", "Information de Ostrel", "Veuillez saisir un Nom valide pour ce dossier!\n"},
      {"septcar", "Information de Ostrel", "Veuillez saisir au moins 8 caractères pour ce nouveau dossier!\n"},
      {"../../ailleurs", "Information de Ostrel",
       "Un nom de dossier est un seul nom :\nles caractères '/' et '\\', les noms '.' et '..' et les "
       "caractères de contrôle y sont interdits !\n"},
      {"vieuxdossier", "Dossier-> vieuxdossier", "Ce dossier est déjà créé ,\nveuillez en saisir un autre SVP.\n"},
  };
  // A refusal leaves the panel open for another try, so the next name is typed without opening it
  // again.
  for (const Refus& r : refus) {
    f.Edit18->SetText(r.nom);
    repondeur.ExpectMessage(r.titre, r.texte, IDOK);
    f.SpeedButton91Click(f.SpeedButton91);
    EXPECT_TRUE(f.Panel10->Visible()) << r.nom;
  }
  EXPECT_FALSE(fs::exists(racine / "ailleurs"));

  // Exactly 8 characters, the shortest length accepted.
  f.Edit18->SetText("huitcars");
  repondeur.ExpectMessage("Dossier-> huitcars", "Dossier créé avec succès.\n", IDOK);
  f.SpeedButton91Click(f.SpeedButton91);
  EXPECT_EQ(repondeur.Pending(), 0u);
  EXPECT_TRUE(fs::is_directory(autres / "huitcars"));
  // The pane moves into the new folder, which shows that the list was read again after the
  // creation.
  EXPECT_EQ(f.DirectoryListBox2->Directory(), (autres / "huitcars").string());
  EXPECT_FALSE(f.Panel10->Visible());
  EXPECT_FALSE(f.Panel17->Visible());
}

TEST_F(Volets, TheRenameModeRefusesTheProtectedFoldersAsATable) {
  // Two folders that differ in case alone, for the refused and the accepted case below; the file
  // system must be case-sensitive.
  fs::create_directories(racine / "Windows" / "Fonts");
  fs::create_directories(racine / "windows" / "fonts");
  TForm1& f = demarre_sur(&TForm1::TabSheet9);
  const std::string classeur_texte =
      "Pour renommer un classeur déjà créée, utiliser la fonction\n(Renommer un classeur) dans ->Accès aux "
      "classeurs!\n";
  const std::string installation =
      "Vous ne pouvez pas renommer un dossier dans le répertoire\nd'installation de Ostrel sans altérer son "
      "bon fonctionnement!\n";
  const std::string windows =
      "Vous ne pouvez pas renommer un dossier dans le répertoire\nd'installation de Windows sans altérer son "
      "bon fonctionnement!\n";
  // ouvert is the folder the pane has open and article the row chosen in it. The row may name a
  // subfolder, like "Printemps2026" in the year folder, or the open folder itself, like "2026".
  struct Cas {
    fs::path ouvert;
    std::string article;
    std::string texte;
  };
  const Cas cas[] = {
      {annee, "Printemps2026", classeur_texte},
      {annee, "2026", installation},
      {dossier, "Ostrel", installation},
      {racine / "Windows", "Fonts", windows},
  };
  // The refusal comes when the rename panel is asked for, so the panel must stay hidden and no
  // name can be typed.
  for (const Cas& c : cas) {
    choisit(f.DirectoryListBox2, c.ouvert, c.article);
    repondeur.ExpectMessage("Dossier-> " + c.article, c.texte, IDOK);
    f.SpeedButton88Click(f.SpeedButton88);
    EXPECT_FALSE(f.Panel10->Visible()) << c.article;
  }
  EXPECT_EQ(repondeur.Pending(), 0u);
  // "windows" in lower case is anybody's folder.
  choisit(f.DirectoryListBox2, racine / "windows", "fonts");
  f.SpeedButton88Click(f.SpeedButton88);
  EXPECT_TRUE(f.Panel10->Visible());
  // The same panel now serves to rename: create is off and rename is on, the opposite of the
  // create mode.
  EXPECT_FALSE(f.SpeedButton91->Enabled());
  EXPECT_TRUE(f.SpeedButton93->Enabled());
  EXPECT_EQ(f.Label154->Caption(), "fonts");
}

TEST_F(Volets, TheArchivePaneRenamesAFolderBesideItAndRefusesShortRowsAndTakenNames) {
  // The taken name has 9 characters, so its length cannot be the reason for the refusal.
  fs::create_directories(autres / "pris-deja");
  TForm1& f = demarre_sur(&TForm1::TabSheet5);
  choisit(f.DirectoryListBox3, autres, "vieuxdossier");
  // One handler serves both panes and tells them apart by Sender: SpeedButton97 works on
  // DirectoryListBox3 and opens Panel17, where SpeedButton88 works on DirectoryListBox2 and opens
  // Panel10.
  f.SpeedButton88Click(f.SpeedButton97);
  ASSERT_TRUE(f.Panel17->Visible());

  f.Edit20->SetText("pris-deja");
  repondeur.ExpectMessage("Dossier-> pris-deja",
                          "Il existe déjà une classeur du même nom,\nveuillez saisir un nouveau Nom.\n", IDOK);
  // Sender again picks the side: with SpeedButton109 the new name is read from Edit20 and the
  // folder from DirectoryListBox3.
  f.SpeedButton93Click(f.SpeedButton109);
  EXPECT_TRUE(f.Panel17->Visible());

  // The new name replaces the last part of the path, so the folder stays in autres, and the pane
  // then opens it under its new name.
  f.Edit20->SetText("nouveaunom");
  repondeur.ExpectMessage("Information of Ostrel", "File to reappoint with success.\n", IDOK);
  f.SpeedButton93Click(f.SpeedButton109);
  EXPECT_FALSE(fs::exists(autres / "vieuxdossier"));
  EXPECT_TRUE(fs::is_directory(autres / "nouveaunom"));
  EXPECT_EQ(f.DirectoryListBox3->Directory(), (autres / "nouveaunom").string());
  EXPECT_FALSE(f.Panel17->Visible());

  // A row of four characters or fewer (the root "/") is no folder to rename.
  choisit(f.DirectoryListBox3, autres, "/");
  // Edit20 still holds "nouveaunom" from the step before, hence the title. The handler is called
  // directly, so it runs although the panel is now hidden.
  repondeur.ExpectMessage("Dossier-> nouveaunom", "Support inaccessible !\n", IDOK);
  f.SpeedButton93Click(f.SpeedButton109);
  // A workbook is renamed in the collections tab only.
  choisit(f.DirectoryListBox3, annee, "Printemps2026");
  // The name is long enough and free, so the workbook rule alone can refuse it. This shows that
  // the rule is applied again on confirming, not just when the panel opens.
  f.Edit20->SetText("Ete2026abc");
  repondeur.ExpectMessage("Dossier-> Ete2026abc",
                          "Pour renommer un classeur déjà créée, utiliser la fonction\n(Renommer un classeur) dans "
                          "->Accès aux classeurs!\n",
                          IDOK);
  f.SpeedButton93Click(f.SpeedButton109);
  EXPECT_EQ(repondeur.Pending(), 0u);
  EXPECT_TRUE(fs::is_directory(classeur));
}

TEST_F(Volets, FilesAreDeletedInAWorkbookAfterTheQuestionAndNeverInTheYearFolder) {
  // The files are made before the pane opens their folder, so that its first listing already holds
  // them.
  for (const char* n : {"a.txt", "b.txt", "c.txt", "d.txt"}) touche(classeur / n);
  touche(annee / "annee.txt");
  TForm1& f = demarre_sur(&TForm1::TabSheet9);
  TFileListBox* fichiers = f.FileListBox2;

  choisit(f.DirectoryListBox2, annee, "2026");
  ASSERT_EQ(fichiers->Directory(), annee.string());
  fichiers->SetItemIndex(indice(fichiers->Items(), "annee.txt"));
  // A multi-select list keeps the focused row and the selected rows apart, so both are set, as a
  // user's click would do.
  fichiers->SetSelected(fichiers->ItemIndex(), true);
  repondeur.ExpectMessage("Archive-> annee.txt",
                          "Vous ne pouvez pas supprimer un fichier dans le répertoire\nd'installation de Ostrel "
                          "sans altérer son bon fonctionnement!\n",
                          IDOK);
  f.SpeedButton94Click(f.SpeedButton94);
  EXPECT_TRUE(fs::exists(annee / "annee.txt"));

  choisit(f.DirectoryListBox2, classeur, "Printemps2026");
  // Stops the test here if the file list did not follow the folder, since the row numbers looked
  // up next would mean nothing.
  ASSERT_EQ(fichiers->Items()->Count(), 4);
  for (const char* n : {"a.txt", "b.txt", "c.txt"}) fichiers->SetSelected(indice(fichiers->Items(), n), true);
  const std::string question =
      "Etes vous sûre de vouloir supprimer le ou les fichiers,\n ou dossier sélectionné après avoir été vidé ?\n";
  // The title gives the number of files when several are selected, here 3, and the file name when
  // there is one, as for d.txt below.
  repondeur.ExpectMessage("Nombre de fichier-> 3", question, IDNO);
  f.SpeedButton94Click(f.SpeedButton94);
  EXPECT_TRUE(fs::exists(classeur / "a.txt"));
  // The refused question left the selection as it was, so the second click asks about the same 3
  // files without selecting them again.
  repondeur.ExpectMessage("Nombre de fichier-> 3", question, IDYES);
  f.SpeedButton94Click(f.SpeedButton94);
  EXPECT_EQ(repondeur.Pending(), 0u);
  for (const char* n : {"a.txt", "b.txt", "c.txt"}) EXPECT_FALSE(fs::exists(classeur / n)) << n;
  EXPECT_TRUE(fs::exists(classeur / "d.txt"));
  // The list is read again after the deletion: 4 files less 3 leaves d.txt, now at row 0.
  EXPECT_EQ(fichiers->Items()->Count(), 1);

  // The rows were rebuilt by the deletion, so the remaining file has to be selected afresh.
  fichiers->SetItemIndex(0);
  fichiers->SetSelected(0, true);
  repondeur.ExpectMessage("Fichier-> d.txt", question, IDYES);
  f.SpeedButton94Click(f.SpeedButton94);
  EXPECT_FALSE(fs::exists(classeur / "d.txt"));
}

TEST_F(Volets, AClickThatDoesNotDragClosesAFolderPanelAndADragMovesIt) {
  TForm1& f = demarre_sur(&TForm1::TabSheet5);
  f.Panel17->SetVisible(true);
  const int gauche = f.Panel17->Left(), haut = f.Panel17->Top();
  // Pressed at (5, 5) and moved to (25, 15), the panel must shift by the difference, 20 to the
  // right and 10 down. The handlers belong to Panel10 by name but move the panel given as Sender.
  f.Panel10MouseDown(f.Panel17, mbLeft, ssLeft, 5, 5);
  f.Panel10MouseMove(f.Panel17, ssLeft, 25, 15);
  // The release follows a drag, so it leaves the panel open; the release after a plain click
  // further down closes it.
  f.Panel10MouseUp(f.Panel17, mbLeft, 0, 25, 15);
  EXPECT_TRUE(f.Panel17->Visible());
  EXPECT_EQ(f.Panel17->Left(), gauche + 20);
  EXPECT_EQ(f.Panel17->Top(), haut + 10);
  // A move without the button held is no drag.
  f.Panel10MouseDown(f.Panel17, mbLeft, ssLeft, 5, 5);
  // The shift state is 0, so this move of 35 pixels does not count as a drag and the release is
  // taken for a click.
  f.Panel10MouseMove(f.Panel17, 0, 40, 40);
  f.Panel10MouseUp(f.Panel17, mbLeft, 0, 40, 40);
  EXPECT_FALSE(f.Panel17->Visible());
  // "Annuler" of either panel hides both.
  f.Panel10->SetVisible(true);
  f.Panel17->SetVisible(true);
  // Click() goes through the event attached to the button instead of naming a handler, so the
  // form's wiring is tested as well.
  f.SpeedButton108->Click();
  EXPECT_FALSE(f.Panel10->Visible());
  EXPECT_FALSE(f.Panel17->Visible());
  // The import panel behaves the same.
  f.Panel18->SetVisible(true);
  f.Panel18MouseDown(f.Panel18, mbLeft, ssLeft, 3, 3);
  // Released where it was pressed, with no move between: a plain click, which closes the panel.
  f.Panel18MouseUp(f.Panel18, mbLeft, 0, 3, 3);
  EXPECT_FALSE(f.Panel18->Visible());
}

TEST_F(Volets, TheArchiveAndMailPanesCountWhatTheyListAndSelect) {
  // The long name has 47 characters and sorts last, so it is row 2 below, after a.txt and b.txt.
  for (const char* n : {"a.txt", "b.txt", "un-nom-de-fichier-bien-plus-long-que-trente.txt"}) touche(autres / n);
  TForm1& f = demarre_sur(&TForm1::TabSheet5);
  // Changing the folder is enough to refresh the file count and the scroll widths; the test calls
  // no handler for them.
  ASSERT_TRUE(f.DirectoryListBox3->SetDirectory(autres.string()));
  EXPECT_EQ(f.Label162->Caption(), "3");
  // FindComponent looks the control up by name and returns a general component, so it is cast and
  // checked before its width serves as the unit for both lists.
  auto* sauvegardes = dynamic_cast<TControl*>(f.FindComponent("FileListBox1"));
  ASSERT_NE(sauvegardes, nullptr);
  EXPECT_EQ(f.DirectoryListBox3->ScrollWidth(), 3 * sauvegardes->Width());
  EXPECT_EQ(f.FileListBox3->ScrollWidth(), 3 * sauvegardes->Width());
  f.FileListBox3->SetSelected(0, true);
  // The handler is called by hand after each change of selection; it recounts the selected rows
  // into selection_poste and picks the singular or plural text.
  f.FileListBox3Change(f.FileListBox3);
  EXPECT_EQ(selection_poste, 1);
  EXPECT_EQ(f.Label170->Caption(), "Information : 1 Fichier sélectionné");
  f.FileListBox3->SetSelected(1, true);
  f.FileListBox3Change(f.FileListBox3);
  EXPECT_EQ(selection_poste, 2);
  EXPECT_EQ(f.Label170->Caption(), "Information : 2 Fichiers sélectionnés");
  // The 47-character name must be right-aligned, which keeps its end in view when the label is too
  // narrow. Going back to the 5-character a.txt must restore the left alignment.
  f.FileListBox3->SetItemIndex(2);
  f.FileListBox3Click(f.FileListBox3);
  EXPECT_EQ(f.Label160->Caption(), "un-nom-de-fichier-bien-plus-long-que-trente.txt");
  EXPECT_EQ(f.Label160->Alignment(), taRightJustify);
  f.FileListBox3->SetItemIndex(0);
  f.FileListBox3Click(f.FileListBox3);
  EXPECT_EQ(f.Label160->Alignment(), taLeftJustify);

  // Enabled first, so that the check below proves the change of folder disables it; choosing a
  // file then enables it again.
  f.SpeedButton132->SetEnabled(true);
  ASSERT_TRUE(f.DirectoryListBox4->SetDirectory(autres.string()));
  EXPECT_FALSE(f.SpeedButton132->Enabled());
  EXPECT_EQ(f.Label225->Caption(), "Information : 3 Fichier (s)");
  EXPECT_EQ(f.DirectoryListBox4->ScrollWidth(), 3 * f.FileListBox4->Width());
  f.FileListBox4->SetItemIndex(1);
  f.FileListBox4Click(f.FileListBox4);
  EXPECT_TRUE(f.SpeedButton132->Enabled());
}

TEST_F(Volets, TheDeleteSpeaksTheInterfaceLanguage) {
  fs::create_directories(racine / "Windows");
  for (const char* n : {"a.txt", "b.txt"}) touche(autres / n);
  touche(racine / "Windows" / "w.txt");
  struct Cas {
    int langue;
    const char* titre_nombre;
    const char* question;
    const char* windows;
  };
  // The count of 2 in the titles comes from a.txt and b.txt, the two files in autres.
  const Cas cas[] = {
      {1, "Number of file-> 2", "Are you sure to want to suppress this file,\nor this index after have been emptied  ?\n",
       "You cannot suppress a file in Windows without \n to alter the good working of your work station!\n"},
      {2, "Numero di schedario-> 2",
       "Siete voi sicura di volere sopprimere questo schedario,\no questo repertorio dopo essere stato svuotato ?\n",
       "Non potete sopprimere un schedario in Windows senza \n alterare il buono funzionamento della vostra stazione "
       "di lavoro !\n"},
  };
  for (const Cas& c : cas) {
    TForm1& f = demarre_sur(&TForm1::TabSheet5);
    // Set once the form is running, so the texts must be chosen at the moment of the click and not
    // when the form starts.
    langue_interface = c.langue;
    choisit(f.DirectoryListBox3, racine / "Windows", "Windows");
    f.FileListBox3->SetItemIndex(0);
    // The protected folder is refused at once with a single OK box; the question about deleting is
    // not asked.
    repondeur.ExpectMessage("Archive-> w.txt", c.windows, IDOK);
    f.SpeedButton100Click(f.SpeedButton100);
    choisit(f.DirectoryListBox3, autres, "autres");
    f.FileListBox3->SelectAll();
    // Answering no keeps both files, which the next language needs in order to count 2 again.
    repondeur.ExpectMessage(c.titre_nombre, c.question, IDNO);
    f.SpeedButton100Click(f.SpeedButton100);
    EXPECT_EQ(repondeur.Pending(), 0u);
  }
  EXPECT_TRUE(fs::exists(racine / "Windows" / "w.txt"));
  EXPECT_TRUE(fs::exists(autres / "a.txt"));
}

}  // namespace
