// The window as a whole: the tab chosen by the caller's mode, the language
// and the recent archives kept from one opening to the next, what Sortie
// writes, the help window and the one-drawing mode.
#include "tests/quindel/QuindelTest.h"

namespace quindel_test {

class Fenetre : public QuindelTest {};

TEST_F(Fenetre, TheCallersModeChoosesTheTab) {
  struct Cas {
    int mode;
    const char* onglet;
    const char* titre;
  };
  const char* exportation = "Volet Exportation : Création d'une Archive (ZIP)";
  for (const Cas k : {Cas{1, "TabSheet2", "Volet Importation : Réception d'une collection (ZIP)"},
                      Cas{2, "TabSheet1", exportation}, Cas{0, "TabSheet1", exportation},
                      Cas{7, "TabSheet1", exportation}}) {
    donnees(k.mode);
    ouvre([&](TCustomForm* f) {
      EXPECT_EQ(pages()->ActivePage()->Name(), k.onglet) << k.mode;
      EXPECT_EQ(f->Caption(), k.titre) << k.mode;
      sortie();
    });
  }
}

TEST_F(Fenetre, TheLanguageChosenStaysForTheNextOpeningOfTheRun) {
  ouvre([&](TCustomForm* f) {
    UserInput::ClickMenuItem(c<TMenuItem>("Anglais1"));
    EXPECT_EQ(f->Caption(), "Shutter Export: Creation of an Archive (ZIP)");
    EXPECT_EQ(c<TSpeedButton>("SpeedButton6")->Caption(), " Create the archive ");
    sortie();
  });
  ouvre([&](TCustomForm* f) {
    EXPECT_TRUE(c<TMenuItem>("Anglais1")->Checked());
    EXPECT_FALSE(c<TMenuItem>("Franais1")->Checked());
    EXPECT_EQ(f->Caption(), "Shutter Export: Creation of an Archive (ZIP)");
    UserInput::ClickMenuItem(c<TMenuItem>("Italien1"));
    UserInput::ClickMenuItem(c<TMenuItem>("Anglais1"));
    // English assigns no text to this one: it keeps the Italian.
    EXPECT_EQ(c<TRadioButton>("RadioButton12")->Caption(), " Modello ");
    UserInput::ClickMenuItem(c<TMenuItem>("Franais1"));
    EXPECT_EQ(f->Caption(), "Importation / Exportation des collections (V1.1)");
    sortie();
  });
}

TEST_F(Fenetre, AnOpeningFromAnotherProgramFolderStartsInFrenchWithNoRecentArchive) {
  photo(racine / "envoi" / "robe.jpg");
  fs::create_directories(reception());
  fait_zip(reception() / "envoi_recu.zip", {racine / "envoi" / "robe.jpg"});
  donnees(1);
  int articles = 0;
  ouvre([&](TCustomForm*) {
    articles = c<TMenuItem>("Importation")->Count();
    ouvre_recue(reception() / "envoi_recu.zip");
    UserInput::ClickMenuItem(c<TMenuItem>("Anglais1"));
    UserInput::ClickMenuItem(c<TMenuItem>("Sortie1"));
  });
  autre_dossier("Autre", 1);
  ouvre([&](TCustomForm* f) {
    EXPECT_EQ(f->Caption(), "Volet Importation : Réception d'une collection (ZIP)");
    EXPECT_EQ(c<TMenuItem>("Importation")->Count(), articles);
    UserInput::ClickMenuItem(c<TMenuItem>("Sortie1"));
  });
}

TEST_F(Fenetre, TheImportRingWrapsAndSortieKeepsThePictureLibrarysBytes) {
  std::vector<std::uint8_t> ancien(4196, 0);
  ancien[284] = 7;
  ancien[288] = 9;
  ancien[100] = 0xAB;
  ancien[4194] = 0xCD;
  ecrit(dossier / "pellago1.inf", ancien);
  photo(racine / "envoi" / "robe.jpg");
  std::vector<fs::path> zips;
  for (int k = 1; k <= 16; ++k) {
    zips.push_back(reception() / ("envoi_numero_" + std::to_string(k) + ".zip"));
    fs::create_directories(reception());
    fait_zip(zips.back(), {racine / "envoi" / "robe.jpg"});
  }
  donnees(1);
  int articles = 0;
  ouvre([&](TCustomForm*) {
    auto* menu = c<TMenuItem>("Importation");
    const int avant = menu->Count();
    for (const auto& z : zips) ouvre_recue(z);
    // Opening one again records nothing.
    ouvre_recue(zips.back());
    // Each recording adds its item; the items of reused slots stay.
    EXPECT_EQ(menu->Count(), avant + 16);
    UserInput::ClickMenuItem(c<TMenuItem>("Sortie1"));
  });
  const auto o = lit(dossier / "pellago1.inf");
  ASSERT_EQ(o.size(), 4196u);
  EXPECT_EQ(entier_a(o, 0), 0);
  EXPECT_EQ(entier_a(o, 284), 7);
  EXPECT_EQ(entier_a(o, 288), 9);
  EXPECT_EQ(o[100], 0xAB);
  EXPECT_EQ(o[4194], 0xCD);
  // The file holds the ring's slots 1 to 14, then slot 0.
  std::vector<std::string> slots(15);
  for (int k = 0; k < 15; ++k) slots[(k + 1) % 15] = texte_a(o, 292 + 260 * k);
  int seizieme = -1, quinzieme = -1;
  for (int k = 0; k < 15; ++k) {
    if (slots[k] == zips[15].string()) seizieme = k;
    if (slots[k] == zips[14].string()) quinzieme = k;
  }
  ASSERT_GE(seizieme, 0);
  ASSERT_GE(quinzieme, 0);
  EXPECT_EQ(seizieme, (quinzieme + 1) % 15);
  EXPECT_EQ(std::count(slots.begin(), slots.end(), zips[0].string()), 0);
  for (int k = 1; k < 16; ++k) EXPECT_EQ(std::count(slots.begin(), slots.end(), zips[k].string()), 1) << k;
  EXPECT_EQ(taille(dossier / "pellago.inf"), 4196);
  // The next opening of the run lists the ring, one item a slot, and recalls from it.
  ouvre([&](TCustomForm*) {
    auto* menu = c<TMenuItem>("Importation");
    articles = menu->Count();
    TMenuItem* dernier = nullptr;
    for (int k = 0; k < menu->Count(); ++k)
      if (menu->Items(k)->Caption() == zips[15].string()) dernier = menu->Items(k);
    ASSERT_NE(dernier, nullptr);
    UserInput::ClickMenuItem(dernier);
    EXPECT_EQ(c<TLabel>("Label1")->Caption(), "envoi_numero_16.zip");
    EXPECT_EQ(c<TCheckListBox>("CheckListBox2")->Count(), 1);
    sortie();
  });
  EXPECT_EQ(articles, 2 + 15);
}

TEST_F(Fenetre, HelpOpensTheCollectionPageOfItsTopic) {
  ouvre([&](TCustomForm*) {
    struct Cas {
      const char* commande;
      const char* fin;
    };
    for (const Cas k : {Cas{"SpeedButton25", "/help/help_2.htm#export_collection"},
                        Cas{"SpeedButton49", "/help/help_2.htm#import_collection"}}) {
      repondeur.ExpectShowModal("Form12", [&](TCustomForm* aide) {
        EXPECT_EQ(aide->Caption(), "Aide");
        const std::string adresse =
            dynamic_cast<TCppWebBrowser*>(aide->FindComponent("CppWebBrowser1"))->LocationURL();
        EXPECT_TRUE(adresse.size() > std::string(k.fin).size() &&
                    adresse.compare(adresse.size() - std::string(k.fin).size(), std::string::npos, k.fin) == 0)
            << adresse;
      });
      if (std::string(k.commande) == "SpeedButton49") UserInput::ChooseTab(pages(), pages()->ActivePageIndex() == 0 ? 0 : 1);
      UserInput::Click(c<TControl>(k.commande));
    }
    UserInput::ClickMenuItem(c<TMenuItem>("Anglais1"));
    repondeur.ExpectShowModal("Form12", [&](TCustomForm* aide) {
      const std::string adresse = dynamic_cast<TCppWebBrowser*>(aide->FindComponent("CppWebBrowser1"))->LocationURL();
      EXPECT_EQ(adresse.substr(adresse.size() - 16), "/help/help_1.htm") << adresse;
    });
    UserInput::ClickMenuItem(c<TMenuItem>("Accslaideenligne1"));
    UserInput::ClickMenuItem(c<TMenuItem>("Franais1"));
    sortie();
  });
}

TEST_F(Fenetre, TheOneDrawingModePreparesAnArchiveOfItUnderADateName) {
  dessin(dossier / "Images" / "croquis.bmp");
  donnees(4, "Images/croquis.bmp");
  // The show of the tab offers to keep the prepared archive before starting a new one.
  repondeur.ExpectMessage("Message de Velmora",
                          "Cette archive a été modifiée, voulez-vous sauvegarder la modification ?\n ", IDYES);
  ouvre([&](TCustomForm*) {
    EXPECT_EQ(pages()->ActivePage()->Name(), "TabSheet1");
    EXPECT_EQ(c<TCheckListBox>("CheckListBox1")->Count(), 0);
    sortie();
  });
  EXPECT_EQ(entrees(annee_archives() / "2024_3_7_9_5.zip"), std::vector<std::string>{"croquis.bmp"});
}

}  // namespace quindel_test
