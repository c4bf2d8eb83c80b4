// The import tab: a received archive is unpacked safely into the work folder
// and becomes a collection named after it in a year folder of Images.
#include "tests/platform/zipkit/RawZip.h"
#include "tests/quindel/QuindelTest.h"

namespace quindel_test {

class Import : public QuindelTest {
 protected:
  void SetUp() override {
    QuindelTest::SetUp();
    donnees(1);
    photo(racine / "envoi" / "robe.jpg");
    dessin(racine / "envoi" / "dessin.bmp");
  }
  fs::path recue(const std::string& nom) {
    const fs::path zip = reception() / nom;
    fs::create_directories(zip.parent_path());
    fait_zip(zip, {racine / "envoi" / "robe.jpg", racine / "envoi" / "dessin.bmp"});
    return zip;
  }
  fs::path annee() const { return dossier / "Images" / "2024"; }
  void importe_fait(const std::string& nom) {
    repondeur.ExpectMessage("Collection-> " + nom, "Importation de la nouvelle collection effectuée avec succès\n ",
                            IDOK);
  }
};

TEST_F(Import, TheCollectionIsNamedAfterTheArchiveUnpackedEvenWhenAnotherWasChosenSince) {
  const fs::path zip = recue("Hiver_2015-essai.final.zip");
  const fs::path second = recue("Ete_2016.zip");
  ecrit_texte(reception() / "photo.bmp", "x");
  ouvre([&](TCustomForm* f) {
    EXPECT_EQ(pages()->ActivePage()->Name(), "TabSheet2");
    EXPECT_EQ(f->Caption(), "Volet Importation : Réception d'une collection (ZIP)");
    ouvre_recue(zip);
    EXPECT_EQ(lignes("CheckListBox2"),
              (std::vector<std::pair<std::string, bool>>{{"dessin.bmp", false}, {"robe.jpg", false}}));
    EXPECT_EQ(c<TLabel>("Label1")->Caption(), "Hiver_2015-essai.final.zip");
    // A file that is no archive is refused and leaves the unpacked one in place.
    ouvre_recue(reception() / "photo.bmp", [&] {
      repondeur.ExpectMessage("Message of BRISANE", "This file is not an archive valid ZIP !\n ", IDOK);
    });
    destination(annee());
    UserInput::Wait(1100);
    ASSERT_TRUE(c<TSpeedButton>("SpeedButton2")->Enabled());
    importe_fait("Hiver 2015 essai final");
    clique("SpeedButton2");
    // A second import, from a shorter name, takes exactly the new name.
    ouvre_recue(second);
    destination(annee());
    importe_fait("Ete 2016");
    clique("SpeedButton2");
    sortie();
  });
  EXPECT_EQ(fichiers(annee() / "Hiver 2015 essai final"), (std::vector<std::string>{"dessin.bmp", "robe.jpg"}));
  EXPECT_EQ(fichiers(annee() / "Ete 2016"), (std::vector<std::string>{"dessin.bmp", "robe.jpg"}));
}

TEST_F(Import, AnArchiveNamedInCapitalsIsAccepted) {
  const fs::path zip = recue("PRINTEMPS_2016.ZIP");
  ouvre([&](TCustomForm*) {
    ouvre_recue(zip);
    EXPECT_EQ(c<TCheckListBox>("CheckListBox2")->Count(), 2);
    destination(annee());
    importe_fait("PRINTEMPS 2016");
    clique("SpeedButton2");
    sortie();
  });
  EXPECT_EQ(fichiers(annee() / "PRINTEMPS 2016"), (std::vector<std::string>{"dessin.bmp", "robe.jpg"}));
}

TEST_F(Import, HostileEntriesStayInsideTheWorkFolder) {
  const fs::path zip = reception() / "hostile_envoi.zip";
  fs::create_directories(zip.parent_path());
  {
    zipkit::HZIP z = zipkit::cree_zip(zip.string());
    ASSERT_NE(z, nullptr);
    const std::string source = (racine / "envoi" / "robe.jpg").string();
    for (const char* nom : {"../../evade.jpg", "/tmp/quindel-absolu.jpg", "sous/../../../evade2.jpg", "robe.jpg"})
      zipkit::ajoute_fichier_zip(z, nom, source);
    ASSERT_EQ(zipkit::ferme_zip_ecriture(z), zipkit::ZR_OK);
  }
  ASSERT_EQ(entrees(zip).size(), 4u);
  ouvre([&](TCustomForm*) {
    ouvre_recue(zip);
    EXPECT_EQ(lignes("CheckListBox2"), (std::vector<std::pair<std::string, bool>>{{"robe.jpg", false}}));
    sortie();
  });
  EXPECT_FALSE(fs::exists(dossier / "Archives_R" / "evade.jpg"));
  EXPECT_FALSE(fs::exists(dossier / "evade.jpg"));
  EXPECT_FALSE(fs::exists(dossier / "Archives_R" / "evade2.jpg"));
  EXPECT_FALSE(fs::exists(reception() / "evade2.jpg"));
  EXPECT_FALSE(fs::exists("/tmp/quindel-absolu.jpg"));
  EXPECT_EQ(fichiers(travail_import()), std::vector<std::string>{"robe.jpg"});
}

// An entry that cannot be extracted (damaged data, a link) is named and the
// import says it was partial, never that it succeeded.
TEST_F(Import, AnImportWithoutSomeEntriesNamesThemAndIsNoSuccess) {
  const fs::path zip = reception() / "partiel_envoi.zip";
  fs::create_directories(zip.parent_path());
  zipkit_test::WriteRawZip(zip.string(), {{"robe.txt", "la robe"},
                                          {"note.txt", "bonjour tout le monde"},
                                          zipkit_test::Link("lien", "robe.txt")});
  {
    // The stored bytes of note.txt no longer match its CRC.
    std::ifstream in(zip, std::ios::binary);
    std::string octets((std::istreambuf_iterator<char>(in)), {});
    in.close();
    octets[octets.find("bonjour tout le monde")] = 'B';
    ecrit_texte(zip, octets);
  }
  ouvre([&](TCustomForm*) {
    ouvre_recue(zip);
    EXPECT_EQ(lignes("CheckListBox2"), (std::vector<std::pair<std::string, bool>>{{"robe.txt", false}}));
    destination(annee());
    UserInput::Wait(1100);
    repondeur.ExpectMessage("Collection-> partiel envoi",
                            "Importation partielle : ces éléments de l'archive n'ont pas pu être extraits et "
                            "manquent à la collection :\nnote.txt (endommagé ou illisible)\nlien (lien)\n",
                            IDOK);
    clique("SpeedButton2");
    sortie();
  });
  EXPECT_EQ(fichiers(annee() / "partiel envoi"), std::vector<std::string>{"robe.txt"});
}

TEST_F(Import, AnUnreadableArchiveIsToldAndRecordsNoRecallItem) {
  const fs::path zip = reception() / "casse_envoi.zip";
  ecrit_texte(zip, "pas une archive");
  ouvre([&](TCustomForm*) {
    const int avant = c<TMenuItem>("Importation")->Count();
    ouvre_recue(zip, [&] {
      repondeur.ExpectMessage("Message de Velmora",
                            "Cette archive ne peut pas être ouverte (ZIP endommagé ou illisible).\n" + zip.string(),
                            IDOK);
    });
    EXPECT_EQ(c<TCheckListBox>("CheckListBox2")->Count(), 0);
    EXPECT_EQ(c<TMenuItem>("Importation")->Count(), avant);
    sortie();
  });
}

TEST_F(Import, APreviewThatFailsDoesNotStopTheOpening) {
  const fs::path zip = reception() / "apercu_envoi.zip";
  fs::create_directories(zip.parent_path());
  ecrit_texte(racine / "envoi" / "a_faux.jpg", "du texte, pas une photo");
  fait_zip(zip, {racine / "envoi" / "a_faux.jpg", racine / "envoi" / "robe.jpg"});
  ouvre([&](TCustomForm*) {
    const int avant = c<TMenuItem>("Importation")->Count();
    ouvre_recue(zip);
    EXPECT_EQ(c<TCheckListBox>("CheckListBox2")->Count(), 2);
    EXPECT_EQ(c<TMenuItem>("Importation")->Count(), avant + 1);
    sortie();
  });
}

TEST_F(Import, ANameTheRulesRefuseOpensTheNamePanelWhichChecksTheTypedName) {
  const fs::path zip = recue("court.zip");
  fs::create_directories(annee() / "Hiver 15 existe");
  ouvre([&](TCustomForm*) {
    ouvre_recue(zip);
    destination(annee());
    repondeur.ExpectMessage("Information de BRISANE",
                            "Veuillez saisir 8 caractères minimum pour un Nom de collection.\n", IDOK);
    clique("SpeedButton2");
    ASSERT_TRUE(c<TPanel>("Panel2")->Visible());
    EXPECT_EQ(c<TEdit>("Edit4")->Text(), "court");
    struct Cas {
      const char* nom;
      const char* titre;
      const char* texte;
    };
    const char* tirets =
        "Les caractères '-' et  '_' sont interdit\ndans un Nom de Collection !\nL'espace est interdit dans un nom de fichier!\n";
    for (const Cas& k : {Cas{"", "Information de BRISANE", "Veuillez saisir un Nom valide pour cette Collection.\n"},
                         Cas{"Utilisateur", "Information de BRISANE", "Nom réservé par BRISANE (collection par défaut).\n"},
                         Cas{"Hiver15", "Information de BRISANE",
                             "Veuillez saisir 8 caractères minimum pour un Nom de collection.\n"},
                         Cas{"Hiver-2015", "Message de BRISANE", tirets},
                         Cas{"Hiver_2015", "Message de BRISANE", tirets},
                         Cas{"../Hiver 2015", "Message de BRISANE",
                             "Ce nom contient un caractère interdit\n(/ \\ : * ? \" < > |, \"..\", un point au début ou à la fin, un caractère de contrôle).\n"},
                         Cas{"Hiver 15 existe", "Collection-> Hiver 15 existe",
                             "Il existe déjà une collection du même nom,\nveuillez saisir un nouveau Nom.\n"}}) {
      c<TEdit>("Edit4")->SetText(k.nom);
      repondeur.ExpectMessage(k.titre, k.texte, IDOK);
      clique("SpeedButton1810");
      EXPECT_TRUE(c<TPanel>("Panel2")->Visible()) << k.nom;
    }
    c<TEdit>("Edit4")->SetText("Hiver 15");
    importe_fait("Hiver 15");
    clique("SpeedButton1810");
    EXPECT_FALSE(c<TPanel>("Panel2")->Visible());
    // The new collection is offered on the export tab.
    EXPECT_GE(c<TComboBox>("ComboBox5")->Items()->IndexOf("Hiver 15"), 1);
    sortie();
  });
  EXPECT_EQ(fichiers(annee() / "Hiver 15"), (std::vector<std::string>{"dessin.bmp", "robe.jpg"}));
  EXPECT_TRUE(fichiers(annee() / "Hiver 15 existe").empty());
  EXPECT_FALSE(fs::exists(dossier / "Images" / "Hiver 2015"));
}

// A link in the received folder ("robe.jpg -> ~/.ssh/id_rsa") is never copied
// as the file it names: it is left out and named.
TEST_F(Import, ALinkInTheReceivedFolderIsSkippedAndNamed) {
  const fs::path zip = recue("Ete_2016.zip");
  const fs::path cle = racine / "ssh" / "id_rsa";
  ecrit_texte(cle, "-----BEGIN OPENSSH PRIVATE KEY-----");
  ouvre([&](TCustomForm*) {
    ouvre_recue(zip);
    fs::remove(travail_import() / "robe.jpg");
    fs::create_symlink(cle, travail_import() / "robe.jpg");
    destination(annee());
    repondeur.ExpectMessage("Message de Velmora",
                            "Ces liens ne sont pas copiés : ils désignent un fichier situé ailleurs, qui n'a pas été "
                            "choisi :\nrobe.jpg\n",
                            IDOK);
    importe_fait("Ete 2016");
    clique("SpeedButton2");
    sortie();
  });
  EXPECT_EQ(fichiers(annee() / "Ete 2016"), std::vector<std::string>{"dessin.bmp"});
}

TEST_F(Import, AnExistingCollectionAsksAndNoCreatesNothing) {
  const fs::path zip = recue("collection_recue.zip");
  fs::create_directories(annee() / "collection recue");
  ouvre([&](TCustomForm*) {
    ouvre_recue(zip);
    destination(annee());
    repondeur.ExpectMessage("Message de Velmora",
                            "Cette collection existe déjà, voulez vous renommer cette nouvelle collection ?", IDNO);
    clique("SpeedButton2");
    EXPECT_FALSE(c<TPanel>("Panel2")->Visible());
    repondeur.ExpectMessage("Message de Velmora",
                            "Cette collection existe déjà, voulez vous renommer cette nouvelle collection ?", IDYES);
    clique("SpeedButton2");
    EXPECT_TRUE(c<TPanel>("Panel2")->Visible());
    EXPECT_EQ(c<TEdit>("Edit4")->Text(), "collection recue");
    sortie();
  });
  EXPECT_EQ(fichiers(annee()), std::vector<std::string>{"collection recue"});
  EXPECT_TRUE(fichiers(annee() / "collection recue").empty());
}

TEST_F(Import, ImporterIsOfferedOnlyForAYearFolderDirectlyUnderImages) {
  const fs::path zip = recue("regle_annee.zip");
  fs::create_directories(annee() / "Hiver");
  fs::create_directories(dossier / "Images" / "abcd");
  fs::create_directories(dossier / "Images" / "20245");
  fs::create_directories(racine / "2024");
  ouvre([&](TCustomForm*) {
    ouvre_recue(zip);
    auto* importer = c<TSpeedButton>("SpeedButton2");
    struct Cas {
      fs::path dossier;
      bool offert;
    };
    for (const Cas& k : {Cas{dossier / "Images", false}, Cas{annee(), true}, Cas{annee() / "Hiver", false},
                         Cas{dossier / "Images" / "abcd", false}, Cas{dossier / "Images" / "20245", false},
                         Cas{racine / "2024", false}}) {
      destination(k.dossier);
      UserInput::Wait(1100);
      EXPECT_EQ(importer->Enabled(), k.offert) << k.dossier;
    }
    sortie();
  });
}

TEST_F(Import, ANameTakenFromTheArchiveThatTheRulesRefuseIsOfferedInTheNamePanel) {
  struct Cas {
    const char* archive;
    const char* propose;
    const char* titre;
    const char* texte;
  };
  for (const Cas& k : {Cas{"___.zip", "   ", "Information de BRISANE", "Veuillez saisir un Nom valide pour cette Collection.\n"},
                       Cas{"Utilisateur.zip", "Utilisateur", "Information de BRISANE",
                           "Nom réservé par BRISANE (collection par défaut).\n"},
                       Cas{"ete.zip", "ete", "Information de BRISANE",
                           "Veuillez saisir 8 caractères minimum pour un Nom de collection.\n"}}) {
    const fs::path zip = recue(k.archive);
    ouvre([&](TCustomForm*) {
      ouvre_recue(zip);
      destination(annee());
      repondeur.ExpectMessage(k.titre, k.texte, IDOK);
      clique("SpeedButton2");
      EXPECT_TRUE(c<TPanel>("Panel2")->Visible()) << k.archive;
      EXPECT_EQ(c<TEdit>("Edit4")->Text(), k.propose) << k.archive;
      sortie();
    });
  }
  // Nothing landed in the year folder itself.
  EXPECT_TRUE(fichiers(annee()).empty());
}

}  // namespace quindel_test
