// The earlier-version import window and the workbook-year browser in a real
// program folder: their folders, the copy of a workbook, the preview and its arrows.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/vcl/DirectoryListBox.h"
#include "platform/vcl/FileListBox.h"
#include "platform/vcl/JpegImage.h"
#include "platform/vcl/Vcl.h"
#include "platform/win32/Files.h"
#include "shell/TForm1.h"
#include "tests/workbooks/postes/PostesTest.h"
#include "workbooks/EtatClasseurs.h"
#include "workbooks/TForm6.h"
#include "workbooks/TablesNoms.h"
#include "workbooks/TafficheForm.h"
#include "family/Langues.h"

namespace fs = std::filesystem;
using namespace ostrel;

namespace {

class Annees : public ostrel_test::PostesTest {
 protected:
  void SetUp() override {
    PostesTest::SetUp();
    fs::create_directories(annee / "Printemps2026");
    ancien = racine / "ancien" / "Images";
    hiver = ancien / "2014" / "Collectionhiver";
    fs::create_directories(hiver / "croquis");
    touche(hiver / "a.jpg", "photo a");
    touche(hiver / "croquis" / "b.bmp", "croquis b");
    fs::create_symlink("/etc/hostname", hiver / "lien");
    ::setenv("OSTREL_ANCIENNE_IMAGES", ancien.c_str(), 1);
    ::setenv("OSTREL_ANCIENNE_RACINE", (racine / "ancien").c_str(), 1);
  }
  void TearDown() override {
    ::unsetenv("OSTREL_ANCIENNE_IMAGES");
    ::unsetenv("OSTREL_ANCIENNE_RACINE");
    PostesTest::TearDown();
  }
  static std::string contenu(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
  }
  static void jpeg(const fs::path& p, int w, int h) {
    TBitmap b;
    b.SetSize(w, h);
    b.Canvas()->Brush()->SetColor(RGB(200, 40, 40));
    b.Canvas()->FillRect(Rect(0, 0, w, h));
    TJPEGImage j;
    j.Assign(&b);
    j.SaveToFile(p.string());
  }
  fs::path ancien, hiver;
};

TEST_F(Annees, TheImportWindowShowsBothSidesAndLeavesTheProgramFolderCurrent) {
  demarre();
  TForm6 w(Application);
  EXPECT_EQ(w.Caption(), "Importation du classeur (version antérieure)");
  EXPECT_EQ(w.SpeedButton2->Caption(), "Importer");
  EXPECT_EQ(w.Label9->Caption(), "Source : classeur  existant (s)");
  EXPECT_EQ(w.Edit14->Text(), "2026");
  EXPECT_EQ(w.DirectoryListBox2->Directory(), (dossier / "Images").string());
  EXPECT_EQ(w.DirectoryListBox1->Directory(), ancien.string());
  EXPECT_EQ(win32::GetCurrentDir(), dossier.string());
  // Without its Images folder the earlier version's root is shown.
  fs::remove_all(ancien);
  w.SpeedButton82Click(w.SpeedButton82);
  EXPECT_EQ(w.DirectoryListBox1->Directory(), (racine / "ancien").string());
  // The destination never leaves Images.
  w.DirectoryListBox2->SetDirectory(dossier.string());
  EXPECT_EQ(w.DirectoryListBox2->Directory(), (dossier / "Images").string());
  w.DirectoryListBox2->SetDirectory(racine.string());
  EXPECT_EQ(w.DirectoryListBox2->Directory(), (dossier / "Images").string());
}

TEST_F(Annees, ImportIsEnabledForANameOfEightCharactersAndAYearDirectlyUnderImages) {
  fs::create_directories(ancien / "2014" / "Sept777");
  fs::create_directories(ancien / "2014" / "Huit8888");
  touche(annee / "du-classeur-par-defaut.jpg");
  const fs::path vide = dossier / "Images" / "2025";
  fs::create_directories(vide / "Automne2025");
  demarre();
  TForm6 w(Application);
  struct Cas {
    std::string article;
    fs::path destination;
    bool actif;
  };
  const Cas cas[] = {
      {"Sept777", annee, false},
      {"Huit8888", annee, false},  // a year that holds files of its own
      {"Huit8888", vide, true},
      {"Huit8888", dossier / "Images", false},
      {"Huit8888", annee / "Printemps2026", false},
  };
  for (const Cas& c : cas) {
    choisit(w.DirectoryListBox1, ancien / "2014", c.article);
    ASSERT_TRUE(w.DirectoryListBox2->SetDirectory(c.destination.string()));
    w.Timer1Timer(w.Timer1);
    EXPECT_EQ(w.SpeedButton2->Enabled(), c.actif) << c.article << " " << c.destination;
  }
}

// The links of the source are left out and named: a link would bring into the
// workbook whatever it points at.
TEST_F(Annees, AWorkbookIsCopiedWithoutItsLinksWhichAreNamedAndOnlyOnce) {
  fs::create_symlink("/etc/passwd", hiver / "croquis" / "lien_passwd");
  demarre();
  TForm6 w(Application);
  choisit(w.DirectoryListBox1, ancien / "2014", "Collectionhiver");
  ASSERT_TRUE(w.DirectoryListBox2->SetDirectory(annee.string()));
  repondeur.ExpectMessage("classeur-> Collectionhiver",
                          "Le classeur a été importé sans ces liens symboliques, qui ne sont pas copiés :\n"
                          "lien\ncroquis/lien_passwd\n",
                          IDOK);
  w.SpeedButton2Click(w.SpeedButton2);
  const fs::path copie = annee / "Collectionhiver";
  EXPECT_EQ(contenu(copie / "a.jpg"), "photo a");
  EXPECT_EQ(contenu(copie / "croquis" / "b.bmp"), "croquis b");
  EXPECT_FALSE(fs::exists(fs::symlink_status(copie / "lien")));
  EXPECT_FALSE(fs::exists(fs::symlink_status(copie / "croquis" / "lien_passwd")));
  for (const auto& e : fs::directory_iterator(annee)) EXPECT_NE(e.path().filename().string()[0], '.');
  EXPECT_FALSE(w.ProgressBar11->Visible());
  EXPECT_EQ(win32::GetCurrentDir(), dossier.string());

  // The source's open folder itself, chosen by its own row, is the same workbook.
  choisit(w.DirectoryListBox1, hiver, "Collectionhiver");
  repondeur.ExpectMessage("classeur-> Collectionhiver",
                          "Il existe déjà un classeur du même nom\npour l'année sélectionnée !\n", IDOK);
  w.SpeedButton2Click(w.SpeedButton2);
  EXPECT_EQ(repondeur.Pending(), 0u);

  // Without links, the success is said.
  fs::create_directories(ancien / "2014" / "Printemps2014");
  touche(ancien / "2014" / "Printemps2014" / "c.jpg", "photo c");
  choisit(w.DirectoryListBox1, ancien / "2014", "Printemps2014");
  repondeur.ExpectMessage("classeur-> Printemps2014", "Importation du nouveau classeur effectuée avec succès\n ",
                          IDOK);
  w.SpeedButton2Click(w.SpeedButton2);
  EXPECT_EQ(contenu(annee / "Printemps2014" / "c.jpg"), "photo c");
}

// A name the workbook lists would not show is refused and named, as a creation refuses it.
TEST_F(Annees, ANameAWorkbookCannotHaveIsRefusedAndNamed) {
  const std::pair<const char*, const char*> cas[] = {
      {"robes.hiver2012", "Les caractères '-' ,  '_' et '.' sont interdit\ndans un Nom de classeur !\n"},
      {"Robes_hiver", "Les caractères '-' ,  '_' et '.' sont interdit\ndans un Nom de Ostrel !\n"},
      {"Robes-hiver", "Les caractères '-' ,  '_' et '.' sont interdit\ndans un Nom de classeur !\n"},
      {"Utilisateur", "Nom réservé par Ostrel (classeur par défaut).\n"},
  };
  for (const auto& [nom, message] : cas) touche(ancien / "2014" / nom / "a.jpg", "photo");
  demarre();
  TForm6 w(Application);
  ASSERT_TRUE(w.DirectoryListBox2->SetDirectory(annee.string()));
  for (const auto& [nom, message] : cas) {
    choisit(w.DirectoryListBox1, ancien / "2014", nom);
    repondeur.ExpectMessage(std::string("classeur-> ") + nom, message, IDOK);
    w.SpeedButton2Click(w.SpeedButton2);
    EXPECT_EQ(repondeur.Pending(), 0u) << nom;
    EXPECT_FALSE(fs::exists(annee / nom)) << nom;
    EXPECT_FALSE(fs::exists(annee / nom / "a.jpg")) << nom;
  }
}

TEST_F(Annees, ACopyIntoItselfOrThroughALinkIsRefusedAndReportedAsSuch) {
  fs::create_directory_symlink(hiver, ancien / "2014" / "Raccourcihiver");
  ::setenv("OSTREL_ANCIENNE_IMAGES", racine.c_str(), 1);
  demarre();
  TForm6 w(Application);
  // The program folder holds the destination year: it cannot go into itself.
  choisit(w.DirectoryListBox1, racine, "Ostrel");
  ASSERT_TRUE(w.DirectoryListBox2->SetDirectory(annee.string()));
  repondeur.ExpectMessage("classeur-> Ostrel",
                          "L'année de destination se trouve dans le classeur à importer :\nun dossier ne peut pas "
                          "être copié dans lui-même.\n",
                          IDOK);
  w.SpeedButton2Click(w.SpeedButton2);
  EXPECT_FALSE(fs::exists(annee / "Ostrel"));

  choisit(w.DirectoryListBox1, ancien / "2014", "Raccourcihiver");
  repondeur.ExpectMessage("classeur-> Raccourcihiver",
                          "L'importation du classeur n'a pas pu être faite :\nrien n'a été ajouté à l'année "
                          "choisie.\n",
                          IDOK);
  w.SpeedButton2Click(w.SpeedButton2);
  EXPECT_EQ(repondeur.Pending(), 0u);
  EXPECT_FALSE(fs::exists(annee / "Raccourcihiver"));
}

TEST_F(Annees, TheMenuOpensTheImportWindowModallyAndItsExitClosesIt) {
  TForm1& f = demarre();
  bool vu = false;
  repondeur.ExpectShowModal("Form6", [&](TCustomForm* form) {
    vu = dynamic_cast<TForm6*>(form) != nullptr;
    EXPECT_EQ(Form6, form);
    dynamic_cast<TForm6*>(form)->SpeedButton1Click(nullptr);
  });
  f.importerunecollectionversionantrieure1Click(nullptr);
  EXPECT_TRUE(vu);
  EXPECT_EQ(repondeur.Pending(), 0u);
  EXPECT_EQ(win32::GetCurrentDir(), dossier.string());
}

TEST_F(Annees, TheBrowserShowsYearsAndWorkbooksWithTheirNamesAndCounts) {
  const fs::path long_nom = annee / "Une_collection_au_nom_long";
  fs::create_directories(long_nom);
  touche(annee / "Printemps2026" / "a.txt");
  touche(annee / "Printemps2026" / "b.txt");
  TForm1& f = demarre();
  bool vu = false;
  repondeur.ExpectShowModal("afficheForm", [&](TCustomForm* form) {
    auto* w = dynamic_cast<TafficheForm*>(form);
    ASSERT_NE(w, nullptr);
    vu = true;
    EXPECT_EQ(w->Caption(), "Liste des années de classeur créées");
    EXPECT_EQ(w->DirectoryListBox1->Directory(), (dossier / "Images").string());
    EXPECT_EQ(w->Label2->Caption(), "...");
    ASSERT_TRUE(w->DirectoryListBox1->SetDirectory(annee.string()));
    EXPECT_EQ(w->Label2->Caption(), "...");
    ASSERT_TRUE(w->DirectoryListBox1->SetDirectory((annee / "Printemps2026").string()));
    EXPECT_EQ(w->Label2->Caption(), "Printemps2026");
    EXPECT_EQ(w->Label2->Alignment(), taLeftJustify);
    EXPECT_EQ(w->Label5->Caption(), "2");
    ASSERT_TRUE(w->DirectoryListBox1->SetDirectory(long_nom.string()));
    EXPECT_EQ(w->Label2->Caption(), "Une_collection_au_nom_long");
    EXPECT_EQ(w->Label2->Alignment(), taRightJustify);
    ASSERT_TRUE(w->DirectoryListBox1->SetDirectory("/"));
    EXPECT_EQ(etat_affiche.nom_dossier, "");
    EXPECT_EQ(w->Label2->Caption(), "...");
    w->SpeedButton2Click(nullptr);
  });
  f.SpeedButton74Click(f.SpeedButton74);
  EXPECT_TRUE(vu);
  EXPECT_EQ(win32::GetCurrentDir(), dossier.string());
  // The two buttons and the two menu entries open it.
  for (const char* nom : {"SpeedButton4", "SpeedButton74"}) {
    repondeur.ExpectShowModal("afficheForm", [](TCustomForm* form) { form->Close(); });
    dynamic_cast<TSpeedButton*>(f.FindComponent(nom))->Click();
  }
  for (const char* nom : {"Afficherlescollectionsexistantes1", "Suppressiondunecollection1"}) {
    repondeur.ExpectShowModal("afficheForm", [](TCustomForm* form) { form->Close(); });
    dynamic_cast<TMenuItem*>(f.FindComponent(nom))->Click();
  }
  EXPECT_EQ(repondeur.Pending(), 0u);
}

TEST_F(Annees, TheArrowsStepThroughTheFilesAndWrapBothWays) {
  const fs::path c = annee / "Printemps2026";
  jpeg(c / "a.jpg", 40, 30);
  touche(c / "b.txt");
  jpeg(c / "Photo.JPG", 300, 400);
  demarre();
  TafficheForm w(Application);
  ASSERT_TRUE(w.DirectoryListBox1->SetDirectory(c.string()));
  ASSERT_EQ(w.FileListBox1->Items()->Count(), 3);
  // The first file comes under the cursor with the list's change.
  w.FileListBox1Change(w.FileListBox1);
  EXPECT_EQ(w.FileListBox1->ItemIndex(), 0);
  EXPECT_EQ(w.Label3->Caption(), "a.jpg");
  EXPECT_EQ(w.Image1->Picture()->Width(), 40);
  const std::string attendus[] = {"b.txt", "Photo.JPG", "a.jpg", "Photo.JPG", "b.txt", "a.jpg", "Photo.JPG"};
  const TUDBtnType pas[] = {btNext, btNext, btNext, btPrev, btPrev, btPrev, btPrev};
  for (int k = 0; k < 7; ++k) {
    w.UpDown1->UserStep(pas[k]);
    EXPECT_EQ(w.Label3->Caption(), attendus[k]) << k;
    EXPECT_EQ(w.FileListBox1->Items()->Strings(w.FileListBox1->ItemIndex()), attendus[k]) << k;
    EXPECT_GE(w.UpDown1->Position(), 0);
    EXPECT_LE(w.UpDown1->Position(), 2);
  }
  // Photo.JPG is shown; b.txt was no picture and left it alone.
  EXPECT_EQ(w.Image1->Picture()->Width(), 300);
  EXPECT_TRUE(w.Image1->Stretch());
  w.StretchCheck->SetChecked(false);
  EXPECT_FALSE(w.Image1->Stretch());
}

TEST_F(Annees, BothWindowsSpeakTheInterfaceLanguage) {
  demarre();
  struct Cas {
    int langue;
    const char* import, *importer, *sortie, *navigateur, *nombre, *fermer;
  };
  const Cas cas[] = {
      {0, "Importation du classeur (version antérieure)", "Importer", "Sortie", "Liste des années de classeur créées",
       "Nombre de fichier :", "Fermer"},
      {1, "Import of Workbook (previous version)", "Import", "Exit ", "List of the workbook years created ",
       "Number of file :", "to Close "},
      {2, "Importazione di collezione (versione anteriore)", " Importare ", "Uscita ",
       "Elenco degli anni di collezione creata", "Numero di schedario :", " Chiudere"},
  };
  for (const Cas& c : cas) {
    langue_interface = c.langue;
    TForm6 w(Application);
    EXPECT_EQ(w.Caption(), c.import);
    EXPECT_EQ(w.SpeedButton2->Caption(), c.importer);
    EXPECT_EQ(w.SpeedButton1->Caption(), c.sortie);
    TafficheForm a(Application);
    EXPECT_EQ(a.Caption(), c.navigateur);
    EXPECT_EQ(a.Label4->Caption(), c.nombre);
    EXPECT_EQ(a.SpeedButton2->Caption(), c.fermer);
  }
  langue_interface = 0;
}

TEST_F(Annees, TheYearHistoryPanelOpensBesideTheYearAndItsButtonClosesIt) {
  TForm1& f = demarre();
  f.Panel20->SetBounds(0, 0, 10, 10);
  f.SpeedButton117->Click();
  EXPECT_TRUE(f.Panel20->Visible());
  EXPECT_EQ(f.Panel20->Left(), 232);
  EXPECT_EQ(f.Panel20->Top(), 80);
  EXPECT_EQ(f.Panel20->Width(), 257);
  EXPECT_EQ(f.Panel20->Height(), 113);
  dynamic_cast<TSpeedButton*>(f.FindComponent("SpeedButton115"))->Click();
  EXPECT_FALSE(f.Panel20->Visible());
}

}  // namespace
