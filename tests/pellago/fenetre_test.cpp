// The window as a whole: the tab chosen by the caller's mode, the ways out
// (the close box included), the parameters dialog and the help window.
#include "tests/pellago/PellagoTest.h"

namespace pellago_test {

class Fenetre : public PellagoTest {};

TEST_F(Fenetre, TheCallersModeChoosesTheTab) {
  struct Cas {
    int mode;
    const char* onglet;
    const char* titre;
  };
  const char* exportation = "Volet Exportation : Création d'une Archive (ZIP)";
  const char* importation =
      "Volet Importation : Réception d'une Archive (ZIP), fichier (JPEG , BMP, MOV, AVI, MPEG, MPG, WMV, RAW)";
  // Only mode 1 opens the import tab. Modes 2 and 3, and also 0 and 4, lead to the export tab;
  // mode 4 proposes no name here because "abc" is too short to be a drawing's path.
  for (const Cas k : {Cas{1, "TabSheet2", importation}, Cas{2, "TabSheet1", exportation},
                      Cas{3, "TabSheet1", exportation}, Cas{0, "TabSheet1", exportation},
                      Cas{4, "TabSheet1", exportation}}) {
    donnees(k.mode, "abc");
    ouvre([&](TCustomForm* f) {
      EXPECT_EQ(c<TPageControl>("PageControl1")->ActivePage()->Name(), k.onglet) << k.mode;
      EXPECT_EQ(f->Caption(), k.titre) << k.mode;
      // A drawing path of 5 characters or fewer names no archive.
      EXPECT_EQ(c<TEdit>("Edit1")->Text(), "") << k.mode;
      sortie();
    });
  }
}

TEST_F(Fenetre, TheWindowHasNoCloseBoxAndAClosingByTheDesktopTakesTheExitPath) {
  photo(dossier / "Images" / "2024" / "robe.jpg");
  ouvre([&](TCustomForm* f) {
    EXPECT_FALSE(f->BorderIcons() & biSystemMenu);
    nomme("fermeture_x");
    clique("SpeedButton4");
    UserInput::Wait(600);
    repondeur.ExpectMessage("Message de Velmora", "Voulez vous créer l'archive avant de fermer cette fenêtre !\n ",
                            IDYES);
    // Closing from the desktop must ask the same question as the exit command, and Yes must write
    // the ZIP before the window goes.
    UserInput::CloseBox(f);
  });
  EXPECT_EQ(entrees(annee_archives() / "fermeture_x.zip"), std::vector<std::string>{"robe.jpg"});
  EXPECT_EQ(taille(dossier / "pellago.inf"), 4196);
}

TEST_F(Fenetre, ClosingWithNothingAddedAsksNothing) {
  ouvre([&](TCustomForm* f) { UserInput::CloseBox(f); });
  EXPECT_EQ(taille(dossier / "pellago1.inf"), 4196);
}

TEST_F(Fenetre, ThePlayerPickersOfferAnyProgramFromUsrBinAndLeaveTheCurrentFolder) {
  const fs::path vlc = racine / "programmes" / "vlc";
  ecrit_texte(vlc, "x");
  ouvre([&](TCustomForm*) {
    // These steps run while the parameters dialog is open, so they are scripted before the menu
    // click, which returns only when the dialog has closed.
    repondeur.ExpectShowModal("Form2", [&](TCustomForm* d) {
      EXPECT_EQ(d->Caption(), "Paramètres de BRISANE");
      auto* rb3 = dynamic_cast<TRadioButton*>(d->FindComponent("RadioButton3"));
      // The player cannot be chosen until a program has been picked for it; the same button is
      // enabled after the file dialog.
      EXPECT_FALSE(rb3->Enabled());
      repondeur.ExpectOpenFile(vlc.string());
      UserInput::Click(dynamic_cast<TControl*>(d->FindComponent("SpeedButton5")));
      const DialogRequest& r = repondeur.Requests().back();
      EXPECT_EQ(r.initialDir, "/usr/bin");
      EXPECT_EQ(r.filter, "");
      EXPECT_TRUE(rb3->Enabled());
      UserInput::Click(rb3);
      UserInput::Click(dynamic_cast<TControl*>(d->FindComponent("SpeedButton3")));
    });
    UserInput::ClickMenuItem(c<TMenuItem>("Paramtre1"));
    // The file dialog starts in /usr/bin, but the current folder must stay the program folder,
    // which the library's files are found in.
    EXPECT_EQ(fs::current_path(), dossier);
    EXPECT_EQ(c<TGroupBox>("GroupBox1")->Caption(), " Lecteur en cours-> VLC Média Player ");
    sortie();
  });
}

TEST_F(Fenetre, TheHelpWindowOpensAndCloses) {
  ouvre([&](TCustomForm*) {
    repondeur.ExpectShowModal("Form12", [](TCustomForm* aide) { EXPECT_EQ(aide->Caption(), "Aide"); });
    UserInput::ClickMenuItem(c<TMenuItem>("Accslaideenligne1"));
    // The button is a second way to the same help window; no steps are needed, as only its opening
    // is checked.
    repondeur.ExpectShowModal("Form12");
    clique("SpeedButton25");
    sortie();
  });
}

TEST_F(Fenetre, ASourceRowOfAFormatTheWindowDoesNotShowIsWarnedAbout) {
  ecrit_texte(dossier / "Images" / "2024" / "clip.MOV", "x");
  // The warning does not depend on the extension alone: this row ends in .bmp and is warned about
  // as well, its name holding "tif".
  ecrit_texte(dossier / "Images" / "2024" / "tifoso.bmp", "x");
  ouvre([&](TCustomForm*) {
    ASSERT_EQ(c<TCheckListBox>("CheckListBox3")->Count(), 2);
    for (int row : {0, 1}) {
      repondeur.ExpectMessage("Information de BRISANE",
                              "Ce format de fichier n'est lisible que dans BRISANE\navec le Player QuickTime ou VLC "
                              "Média Player.\n",
                              IDOK);
      UserInput::ChooseRow(c<TCheckListBox>("CheckListBox3"), row);
    }
    sortie();
  });
}

TEST_F(Fenetre, AVideoRowStartsTheViewerWithItsBareNameInItsFolder) {
  // The name starts with a dash on purpose: passed bare, it could be read by the viewer as an
  // option. The "./" expected below prevents that.
  ecrit_texte(dossier / "Images" / "2024" / "-film.avi", "x");
  ecrit_texte(dossier / "lecteur_video", "#!/bin/sh\n");
  fs::permissions(dossier / "lecteur_video", fs::perms::owner_all);
  ouvre([&](TCustomForm*) {
    UserInput::ChooseRow(c<TCheckListBox>("CheckListBox3"), 0);
    sortie();
  });
  ASSERT_EQ(lanceur.calls.size(), 1u);
  EXPECT_EQ(lanceur.calls[0].argv.back(), "./-film.avi");
  // The relative name only leads to the film if the viewer is started in the film's own folder.
  EXPECT_EQ(lanceur.calls[0].workingDir, (dossier / "Images" / "2024").string());
}

}  // namespace pellago_test
