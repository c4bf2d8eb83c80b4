// The export tab's main road: a collection's files into one archive, named
// by the rules, created, sent through the mail tool; the close guard.
#include "tests/quindel/QuindelTest.h"
#include "tests/support/FormesApercu.h"

namespace quindel_test {

class Export : public QuindelTest {};

TEST_F(Export, ACollectionGoesIntoOneArchiveThatIsSentByItsBareName) {
  collection();
  programme_frere("corriv");
  ouvre([&](TCustomForm* f) {
    EXPECT_EQ(pages()->ActivePage()->Name(), "TabSheet1");
    EXPECT_EQ(f->Caption(), "Volet Exportation : Création d'une Archive (ZIP)");
    choisit_collection("Hiver");
    EXPECT_EQ(c<TCheckListBox>("CheckListBox3")->Count(), 3);
    nomme("collection hiver");
    clique("SpeedButton5");
    EXPECT_EQ(c<TEdit>("Edit1")->Text(), "collection_hiver");
    EXPECT_FALSE(c<TEdit>("Edit1")->Enabled());
    UserInput::Wait(1100);
    EXPECT_FALSE(c<TSpeedButton>("SpeedButton24")->Enabled());
    clique("SpeedButton6");
    UserInput::Wait(1100);
    EXPECT_FALSE(c<TSpeedButton>("SpeedButton6")->Enabled());
    EXPECT_TRUE(c<TSpeedButton>("SpeedButton24")->Enabled());
    clique("SpeedButton24");
    sortie();
  });
  const fs::path zip = annee_archives() / "collection_hiver.zip";
  auto noms = entrees(zip);
  std::sort(noms.begin(), noms.end());
  EXPECT_EQ(noms, (std::vector<std::string>{"manteau.jpg", "motif.bmp", "robe.jpg"}));
  ASSERT_EQ(lanceur.calls.size(), 1u);
  EXPECT_EQ(fs::path(lanceur.calls[0].argv[0]).filename(), "corriv");
  EXPECT_EQ(lanceur.calls[0].argv, (std::vector<std::string>{lanceur.calls[0].argv[0], zip.string()}));
  EXPECT_EQ(lanceur.calls[0].workingDir, dossier.string());
  const auto d = lit(dossier / "donnees.inf");
  ASSERT_EQ(d.size(), 544u);
  EXPECT_EQ(texte_a(d, 20), "collection_hiver.zip");
  EXPECT_EQ(entier_a(d, 4), 2);
}

TEST_F(Export, TheNameRulesRefuseWithTheirMessageAndCreateNoFolder) {
  collection();
  fs::create_directories(annee_archives() / "dossier_pris");
  ecrit_texte(annee_archives() / "archive_prise.zip", "x");
  struct Cas {
    const char* nom;
    const char* titre;
    const char* texte;
  };
  const char* interdit =
      "Ce nom contient un caractère interdit\n(/ \\ : * ? \" < > |, \"..\", un point au début ou à la fin, un caractère de contrôle).\n";
  const Cas cas[] = {
      {"", " Message de Velmora ", "Avant de procéder à l'ajout de dessin,\n il faut nommer l'archive en cours !\n"},
      {"Utilisateur", "Information de BRISANE", "Nom réservé par BRISANE (collection par défaut).\n"},
      {"court", "Information de BRISANE", "Veuillez saisir 8 caractères minimum pour un Nom de collection.\n"},
      {"hiver-2024", "Message de BRISANE",
       "Les caractères '-' est interdit\ndans un Nom de Collection !\nL'espace est interdit dans un nom de fichier!\n"},
      {"../../evade", "Message de BRISANE", interdit},
      {"sous/dossier", "Message de BRISANE", interdit},
      {".cachee_longue", "Message de BRISANE", interdit},
      {"deux..points", "Message de BRISANE", interdit},
      {"dossier_pris", "Archive-> dossier_pris",
       "Ce Nom d'Archive est déjà utilisé pour l'année,\nen cours, veuillez en saisir un autre SVP.\n"},
      {"archive_prise", "Archive-> archive_prise",
       "Ce Nom d'Archive est déjà utilisé pour l'année,\nen cours, veuillez en saisir un autre SVP.\n"},
  };
  ouvre([&](TCustomForm*) {
    choisit_collection("Hiver");
    for (const Cas& k : cas) {
      nomme(k.nom);
      repondeur.ExpectMessage(k.titre, k.texte, IDOK);
      clique("SpeedButton4");
      EXPECT_TRUE(c<TEdit>("Edit1")->Enabled()) << k.nom;
      EXPECT_EQ(c<TCheckListBox>("CheckListBox1")->Count(), 0) << k.nom;
    }
    // Blanks become "_" before the rules run; lower-case "utilisateur" is no reserved name.
    nomme("utilisateur 2");
    clique("SpeedButton4");
    EXPECT_EQ(c<TEdit>("Edit1")->Text(), "utilisateur_2");
    EXPECT_EQ(c<TCheckListBox>("CheckListBox1")->Count(), 1);
    sortie_sans_creer();
  });
  EXPECT_EQ(fichiers(annee_archives()), (std::vector<std::string>{"archive_prise.zip", "dossier_pris", "utilisateur_2"}));
  EXPECT_FALSE(fs::exists(dossier / "Archives_E" / "evade"));
  EXPECT_FALSE(fs::exists(dossier / "evade"));
}

TEST_F(Export, AFileOfTheSameBareNameIsRefusedAndTheSameRowTwiceToo) {
  collection("Hiver");
  photo(dossier / "Images" / "2024" / "Ete" / "robe.jpg");
  ouvre([&](TCustomForm*) {
    choisit_collection("Hiver");
    nomme("deux_collections");
    clique("SpeedButton4");  // manteau.jpg
    repondeur.ExpectMessage("Message de Velmora", "Ce fichier a déjà été chargé dans l'archive !\n ", IDOK);
    clique("SpeedButton4");
    choisit_collection("Ete");
    clique("SpeedButton4");  // robe.jpg of Ete
    choisit_collection("Hiver");
    auto* sources = c<TCheckListBox>("CheckListBox3");
    UserInput::ChooseRow(sources, sources->Items()->IndexOf((dossier / "Images/2024/Hiver/robe.jpg").string()));
    repondeur.ExpectMessage("Message de Velmora", "Un fichier du même nom est déjà dans l'archive !\n", IDOK);
    clique("SpeedButton4");
    EXPECT_EQ(c<TCheckListBox>("CheckListBox1")->Count(), 2);
    clique("SpeedButton6");
    sortie();
  });
  auto noms = entrees(annee_archives() / "deux_collections.zip");
  std::sort(noms.begin(), noms.end());
  EXPECT_EQ(noms, (std::vector<std::string>{"manteau.jpg", "robe.jpg"}));
}

TEST_F(Export, AFailedWriteIsToldAndLeavesNothingToSend) {
  collection();
  ouvre([&](TCustomForm*) {
    choisit_collection("Hiver");
    nomme("archive_perdue");
    clique("SpeedButton4");
    // The source vanishes before the creation.
    fs::remove(c<TCheckListBox>("CheckListBox1")->Items()->Strings(0));
    repondeur.ExpectMessage("Message de Velmora",
                            "L'archive n'a pas pu être écrite (disque plein ou fichier illisible).\n" +
                                (annee_archives() / "archive_perdue.zip").string(),
                            IDOK);
    clique("SpeedButton6");
    UserInput::Wait(1100);
    EXPECT_FALSE(c<TSpeedButton>("SpeedButton24")->Enabled());
    // The exit still offers to create the archive whose list was changed.
    repondeur.ExpectMessage("Message de Velmora", "Voulez vous créer l'archive avant de fermer cette fenêtre !\n ",
                            IDNO);
    sortie();
  });
  EXPECT_FALSE(fs::exists(annee_archives() / "archive_perdue.zip"));
}

TEST_F(Export, TheGuardAsksAtOnceWhenTheTabIsLeftWithoutWaitingForTheTimer) {
  collection();
  ouvre([&](TCustomForm*) {
    choisit_collection("Hiver");
    nomme("garde_onglet");
    clique("SpeedButton4");
    // No timer tick since the add: the create button may not be enabled yet.
    repondeur.ExpectMessage("Message de Velmora", "Voulez vous créer l'archive avant de fermer cette fenêtre !\n ",
                            IDYES);
    UserInput::ChooseTab(pages(), pages()->ActivePageIndex() == 0 ? 1 : 0);
    EXPECT_EQ(pages()->ActivePage()->Name(), "TabSheet2");
    sortie();
  });
  EXPECT_EQ(entrees(annee_archives() / "garde_onglet.zip"), std::vector<std::string>{"manteau.jpg"});
}

TEST_F(Export, ADesktopCloseRunsTheExitPathAndNothingAddedAsksNothing) {
  collection();
  ouvre([&](TCustomForm* f) {
    EXPECT_FALSE(f->BorderIcons() & biSystemMenu);
    UserInput::CloseBox(f);
  });
  ouvre([&](TCustomForm* f) {
    choisit_collection("Hiver");
    nomme("fermeture_x");
    clique("SpeedButton4");
    repondeur.ExpectMessage("Message de Velmora", "Voulez vous créer l'archive avant de fermer cette fenêtre !\n ",
                            IDYES);
    UserInput::CloseBox(f);
  });
  EXPECT_EQ(entrees(annee_archives() / "fermeture_x.zip"), std::vector<std::string>{"manteau.jpg"});
}

TEST_F(Export, TheSteppersStayInsideTheirLists) {
  collection();
  ouvre([&](TCustomForm*) {
    choisit_collection("Hiver");
    auto* sources = c<TCheckListBox>("CheckListBox3");
    auto* pas = c<TUpDown>("UpDown2");
    for (int k = 0; k < 8; ++k) {
      UserInput::ClickArrow(pas, btNext);
      EXPECT_GE(sources->ItemIndex(), 0);
      EXPECT_LT(sources->ItemIndex(), sources->Count());
      EXPECT_LT(pas->Position(), sources->Count());
    }
    sortie();
  });
}

TEST_F(Export, ALaterYearOrAYearWithoutFolderFallsBackToTheCurrentYear) {
  collection();
  fs::create_directories(dossier / "Images" / "2022" / "Ancienne");
  struct Cas {
    const char* annee;
    const char* texte;  // nullptr: accepted
    const char* retenue;
  };
  for (const Cas& k : {Cas{"2025",
                           "Année postérieure à l'année en cours (non accessible),\nsélectionner l'année en cours ou antérieure. ",
                           "2024"},
                       Cas{"2019", "Année sélectionnée non trouvée !", "2024"}, Cas{"2022", nullptr, "2022"}}) {
    ouvre([&](TCustomForm*) {
      auto* annees = c<TComboBox>("ComboBox2");
      if (k.texte) repondeur.ExpectMessage("Information de VELMORA", k.texte, IDOK);
      UserInput::ChooseItem(annees, annees->Items()->IndexOf(k.annee));
      EXPECT_EQ(annees->Items()->Strings(annees->ItemIndex()), k.retenue) << k.annee;
      EXPECT_EQ(c<TComboBox>("ComboBox5")->Items()->IndexOf(std::string(k.retenue) == "2022" ? "Ancienne" : "Hiver"), 1)
          << k.annee;
      sortie();
    });
  }
}

TEST_F(Export, ThePreviewFitsAndCentresEachShapeUpright) {
  const fs::path d = dossier / "Images" / "2024" / "Formes";
  fs::create_directories(d);
  for (const auto& forme : ostrel_test::formes_apercu()) ostrel_test::ecrit_forme(d, forme);
  ouvre([&](TCustomForm*) {
    choisit_collection("Formes");
    auto* liste = c<TCheckListBox>("CheckListBox3");
    auto* apercu = c<TImage>("Image3");
    for (const auto& forme : ostrel_test::formes_apercu()) {
      UserInput::ChooseRow(liste, liste->Items()->IndexOf((d / forme.nom).string()));
      ostrel_test::verifie_apercu(apercu, forme);
    }
    sortie();
  });
}

}  // namespace quindel_test
