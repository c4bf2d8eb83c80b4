// The import tab's destination half: importing into a collection with the
// replace question, a failed copy, re-encoding in the private scratch
// folder, the photo turns, the players and the zoom window.
#include <sys/stat.h>

#include "tests/pellago/PellagoTest.h"
#include "tests/support/PhotoGeante.h"
#include "tests/workbooks/PhotoOrientee.h"

namespace pellago_test {

namespace {

// Shared by the tests that import over a file already present; the answer passed along with it in
// ExpectMessage decides whether that file is overwritten.
const std::string remplacer = "Ce fichier éxiste déjà, voulez vous le remplacer?";
// Question of SpeedButton51, while the next constant belongs to SpeedButton52. The bitmap turn
// test keeps c_str() pointers to both, so the strings have to outlive its table of cases.
const std::string gauche =
    "Etes vous sûre de vouloir faire tourner cette photo de 90° vers la gauche, cela peut prendre plusieurs "
    "secondes selon la taille du fichier?";
const std::string droite =
    "Etes vous sûre de vouloir faire tourner cette photo de 90° vers la droite, cela peut prendre plusieurs "
    "secondes selon la taille du fichier?";

// Finds the first quantisation table (marker FF DB) of a JPEG. After the two marker bytes come two
// bytes of length and one of precision and table number, so the first two coefficients sit at k +
// 5 and k + 6. The search starts at 2, past the start-of-image marker, and the bound is written k
// + 6 < size so that short data ends the loop instead of wrapping an unsigned subtraction.
std::pair<int, int> quantification(const std::vector<std::uint8_t>& o) {
  for (std::size_t k = 2; k + 6 < o.size(); ++k)
    if (o[k] == 0xFF && o[k + 1] == 0xDB) return {o[k + 5], o[k + 6]};
  // No byte can be negative, so data without a table never compares equal to an expected pair.
  return {-1, -1};
}

// Quality 55: the first luminance values of libjpeg's table scaled to that quality.
std::pair<int, int> quantification_55() {
  // libjpeg's scale for qualities from 50 up. Here 200 - 110 = 90, so 16 and 11 become (1440 + 50)
  // / 100 = 14 and (990 + 50) / 100 = 10 in integer division; the expected pair is {14, 10}.
  const int echelle = 200 - 2 * 55;
  return {(16 * echelle + 50) / 100, (11 * echelle + 50) / 100};
}

// The colour every pixel (x, y) of the 4 x 3 test picture has: all different.
TColor couleur(int x, int y) { return static_cast<TColor>(0x102030 + x * 0x10 + y * 0x1000); }

}  // namespace

// Adds the two folders and the repeated window steps to the common fixture. A test fills the
// folders first, drives the window inside the callback given to ouvre, and can compare the files
// left on disk after that call returns.
class Import : public PellagoTest {
 protected:
  // 2024 serves as the current year: the year test sees 2025 refused as later and the combo go
  // back to 2024.
  fs::path annee() const { return dossier / "Images" / "2024"; }
  fs::path recus() const { return racine / "recus"; }
  // The answer to the open dialog is queued before the click, because the dialog runs inside that
  // click. Choosing one file also brings its neighbours into CheckListBox2: picking a.jpg gives
  // three rows in the batch test.
  void recoit_image(const fs::path& chemin) {
    UserInput::Click(c<TControl>("RadioButton19"));
    repondeur.ExpectOpenFile(chemin.string());
    clique("SpeedButton8");
  }
  // IndexOf gives -1 for an unknown name, so the collection's folder has to exist before the combo
  // is filled; the tests create it before opening the window.
  void choisit_collection(const std::string& nom) {
    auto* combo = c<TComboBox>("ComboBox5");
    UserInput::ChooseItem(combo, combo->Items()->IndexOf(nom));
  }
  std::vector<std::string> destination() const {
    std::vector<std::string> r;
    auto* l = c<TListBox>("ListBox1");
    for (int k = 0; k < l->Count(); ++k) r.push_back(l->Items()->Strings(k));
    return r;
  }
  // Lets the window's timer set the buttons from the selections.
  static void attend() { UserInput::Wait(600); }
};

// A received name with a space is stored with an underscore. Two destinations are tried: a named
// collection maps to its own folder under the year, while Utilisateur maps to the year folder
// itself.
TEST_F(Import, RobeRougeGoesIntoTheChosenCollectionUnderItsUnderscoredName) {
  photo(recus() / "robe rouge.jpg");
  fs::create_directories(annee() / "Printemps2014");
  struct Cas {
    std::string collection;
    fs::path cible;
  };
  for (const Cas& k : {Cas{"Printemps2014", annee() / "Printemps2014" / "robe_rouge.jpg"},
                       Cas{"Utilisateur", annee() / "robe_rouge.jpg"}}) {
    ouvre([&](TCustomForm*) {
      choisit_collection(k.collection);
      recoit_image(recus() / "robe rouge.jpg");
      UserInput::ChooseRow(c<TListBox>("CheckListBox2"), 0);
      // The buttons follow the selection through the window's timer, so a click without this wait
      // could meet a button still in its former state.
      attend();
      clique("SpeedButton2");
      EXPECT_NE(std::find(destination().begin(), destination().end(), "robe_rouge.jpg"), destination().end());
      sortie();
    });
    // No re-encoding was asked for, so the import must equal the received file byte for byte; the
    // name alone changes.
    EXPECT_EQ(lit(k.cible), lit(recus() / "robe rouge.jpg")) << k.collection;
  }
  // The received file stays where it was.
  EXPECT_TRUE(fs::exists(recus() / "robe rouge.jpg"));
}

// Yes overwrites, No keeps the old file and goes on, Cancel ends the batch. In the first case
// a.jpg is replaced, b.jpg kept and the batch stopped at c.jpg; in the last case one Cancel on
// a.jpg means that b.jpg and c.jpg are not even asked about.
TEST_F(Import, TheReplaceQuestionInABatchKeepsReplacesOrStops) {
  struct Cas {
    std::vector<int> reponses;           // for a.jpg, b.jpg, c.jpg in turn
    std::vector<bool> remplaces;         // whether each destination is the received one afterwards
  };
  const std::vector<Cas> cas = {
      {{IDYES, IDNO, IDCANCEL}, {true, false, false}},
      {{IDNO, IDYES, IDYES}, {false, true, true}},
      {{IDCANCEL}, {false, false, false}},
  };
  const std::vector<std::string> noms = {"a.jpg", "b.jpg", "c.jpg"};
  for (const Cas& k : cas) {
    // Both folders are rebuilt per case, since the previous one may have replaced files. The
    // received photos are 32 x 24 and the present ones 16 x 16, so their bytes differ and a
    // replacement shows.
    fs::remove_all(recus());
    fs::remove_all(annee() / "Ete");
    for (const auto& n : noms) {
      photo(recus() / n, 32, 24);
      photo(annee() / "Ete" / n, 16, 16);
    }
    const auto ancien = lit(annee() / "Ete" / "a.jpg");
    ouvre([&](TCustomForm*) {
      choisit_collection("Ete");
      recoit_image(recus() / "a.jpg");
      ASSERT_EQ(lignes("CheckListBox2").size(), 3u);
      attend();
      // One expectation per answer, not per file: with {IDCANCEL} a single question is queued, and
      // Pending() must be zero afterwards.
      for (std::size_t i = 0; i < k.reponses.size(); ++i) repondeur.ExpectMessage(noms[i], remplacer, k.reponses[i]);
      clique("SpeedButton1");
      EXPECT_EQ(repondeur.Pending(), 0u);
      // The three names are listed whatever the answers, because the files existed beforehand; the
      // replacement itself has to be read from the bytes below.
      EXPECT_EQ(destination(), noms);
      sortie();
    });
    for (std::size_t i = 0; i < noms.size(); ++i)
      EXPECT_EQ(lit(annee() / "Ete" / noms[i]) == lit(recus() / noms[i]), k.remplaces[i]) << i;
    // A half-written file would also differ from the received one, so a refused replacement of
    // a.jpg is compared with the bytes saved before.
    if (!k.remplaces[0]) {
      EXPECT_EQ(lit(annee() / "Ete" / "a.jpg"), ancien);
    }
  }
}

// Two failures after the user has agreed to replace: a source that has disappeared, then a source
// that cannot be decoded for re-encoding. In both, the old bytes have to survive the Yes.
TEST_F(Import, AFailedCopyOrConversionKeepsTheOldDestinationAndSaysSo) {
  photo(recus() / "robe.jpg", 32, 24);
  ecrit_texte(recus() / "faux.jpg", "pas un jpeg");
  photo(annee() / "Ete" / "robe.jpg", 16, 16);
  ecrit_texte(annee() / "Ete" / "faux.jpg", "ancien");
  const auto ancienne_robe = lit(annee() / "Ete" / "robe.jpg");
  ouvre([&](TCustomForm*) {
    choisit_collection("Ete");
    recoit_image(recus() / "robe.jpg");
    // The received file vanished before its import: the copy fails.
    fs::remove(recus() / "robe.jpg");
    // Rows are in name order: faux.jpg is 0 and robe.jpg is 1. The row remains although its file
    // has just been removed, which is how the copy gets to fail.
    UserInput::ChooseRow(c<TListBox>("CheckListBox2"), 1);
    attend();
    // The replace question comes first and the failure is told after the Yes, so the two
    // expectations are queued in that order.
    repondeur.ExpectMessage("robe.jpg", remplacer, IDYES);
    repondeur.ExpectMessage("Information de Brisane",
                            "Le fichier n'a pas pu être importé (disque plein ou dossier protégé) ;\nle fichier déjà "
                            "présent est conservé :\nrobe.jpg",
                            IDOK);
    clique("SpeedButton2");
    // A "jpg" that is no JPEG cannot be converted: nothing replaces the old file.
    UserInput::Click(c<TCheckBox>("CheckBox4"));
    UserInput::ChooseRow(c<TListBox>("CheckListBox2"), 0);
    attend();
    repondeur.ExpectMessage("faux.jpg", remplacer, IDYES);
    repondeur.ExpectMessage("Information de Brisane",
                            "Cette photo n'a pas pu être convertie (fichier JPEG illisible) ;\nrien n'est importé :\n"
                            "faux.jpg",
                            IDOK);
    clique("SpeedButton2");
    EXPECT_EQ(destination(), (std::vector<std::string>{"faux.jpg", "robe.jpg"}));
    sortie();
  });
  EXPECT_EQ(lit(annee() / "Ete" / "robe.jpg"), ancienne_robe);
  // These six bytes are the text written at the start, so neither a truncated nor an empty file
  // passes.
  EXPECT_EQ(lit(annee() / "Ete" / "faux.jpg"), std::vector<std::uint8_t>({'a', 'n', 'c', 'i', 'e', 'n'}));
}

// A user's file called prov.jpg beside the photos must not serve as the conversion's temporary
// file. The test imports with re-encoding, imports the same photo again as a plain copy, then
// looks for leftovers in the scratch folder.
TEST_F(Import, ReencodingWorksInThePrivateScratchFolderAndLeavesTheUsersProvJpg) {
  photo(recus() / "robe.jpg", 64, 48, 95);
  photo(recus() / "prov.jpg", 24, 16, 90);
  const auto prov_utilisateur = lit(recus() / "prov.jpg");
  fs::create_directories(annee() / "Ete");
  ouvre([&](TCustomForm*) {
    choisit_collection("Ete");
    recoit_image(recus() / "robe.jpg");
    UserInput::Click(c<TCheckBox>("CheckBox4"));
    // Ticking CheckBox4 moves the combo to its 60% entry, while the table checked below is the one
    // for libjpeg quality 55: the caption's figure is not the encoder's number.
    EXPECT_EQ(c<TComboBox>("ComboBox9")->Text(), "Compression JPG (60%)");
    EXPECT_EQ(c<TLabel>("Label41")->Caption(), "(Moyenne)");
    EXPECT_TRUE(c<TControl>("ComboBox9")->Enabled());
    attend();
    // SpeedButton1 imports the whole checked list, hence prov.jpg too, which the checks after the
    // session rely on; SpeedButton2 further down takes the selected row.
    clique("SpeedButton1");
    EXPECT_EQ(quantification(lit(annee() / "Ete" / "robe.jpg")), quantification_55());
    // Turned off: a byte-for-byte copy.
    UserInput::Click(c<TCheckBox>("CheckBox4"));
    EXPECT_EQ(c<TComboBox>("ComboBox9")->Text(), "Compression JPG (100%)");
    EXPECT_EQ(c<TLabel>("Label41")->Caption(), "(Haute)");
    EXPECT_FALSE(c<TControl>("ComboBox9")->Enabled());
    auto* recus_liste = c<TCheckListBox>("CheckListBox2");
    // Looked up by name because prov.jpg shares the list, so a fixed row number would depend on
    // the sorting.
    UserInput::ChooseRow(recus_liste, recus_liste->Items()->IndexOf("robe.jpg"));
    // The first import left a robe.jpg in the collection, so the second one has to ask.
    repondeur.ExpectMessage("robe.jpg", remplacer, IDYES);
    clique("SpeedButton2");
    EXPECT_EQ(lit(annee() / "Ete" / "robe.jpg"), lit(recus() / "robe.jpg"));
    sortie();
  });
  // The user's own prov.jpg is a photo like any other: imported, and left as it was.
  EXPECT_EQ(lit(recus() / "prov.jpg"), prov_utilisateur);
  EXPECT_TRUE(fs::exists(annee() / "Ete" / "prov.jpg"));
  // rfind with position 0 tests for a prefix: it gives 0 when the name begins with pellago- and
  // npos otherwise. The iterator throws on an absent folder, so the folder itself must still be
  // there after the window closes.
  for (const auto& e : fs::directory_iterator(racine / "cache" / "ostrel"))
    EXPECT_EQ(e.path().filename().string().rfind("pellago-", 0), std::string::npos) << e.path();
}

// One batch holds two photos with re-encoding on. The portrait is converted and has to stay
// upright; the giant one is announced as too large and copied unchanged, without stopping the
// batch.
TEST_F(Import, ReencodingKeepsAPortraitUprightAndImportsAPictureOverTheLimitAsItIs) {
  fs::create_directories(recus());
  ostrel_test::ecrit_portrait_couche(recus() / "portrait.jpg");
  ecrit(recus() / "geante.jpg", ostrel_test::jpeg_geant());
  fs::create_directories(annee() / "Ete");
  // A named object declared ahead of ouvre lives through the whole session and ends with the test;
  // a temporary would be gone before the window opened.
  const ostrel_test::LimiteMemoire limite;
  ouvre([&](TCustomForm*) {
    choisit_collection("Ete");
    recoit_image(recus() / "portrait.jpg");
    UserInput::Click(c<TCheckBox>("CheckBox4"));
    attend();
    repondeur.ExpectMessage("Information de Brisane",
                            "Cette photo est trop grande pour être recompressée ;\nelle est importée telle quelle :\n"
                            "geante.jpg",
                            IDOK);
    clique("SpeedButton1");
    sortie();
  });
  EXPECT_EQ(lit(annee() / "Ete" / "geante.jpg"), ostrel_test::jpeg_geant());
  EXPECT_TRUE(ostrel_test::portrait_debout(annee() / "Ete" / "portrait.jpg"));
}

// Pixels are followed one by one on a picture whose twelve colours differ. A left turn sends (x,
// y) to (y, 3 - x), so the top right pixel (3, 0) lands at (0, 0). A right turn sends (x, y) to (2
// - y, x), so the top left pixel (0, 0) lands at (2, 0). Answering No keeps the 4 x 3 size and
// every position.
TEST_F(Import, TurnsOfA4By3BitmapAreExactQuarterTurns) {
  struct Cas {
    const char* bouton;
    const char* question;
    int reponse;
    int largeur, hauteur;
    // Where source pixel (x, y) lands.
    std::function<std::pair<int, int>(int, int)> place;
  };
  const std::vector<Cas> cas = {
      {"SpeedButton51", gauche.c_str(), IDYES, 3, 4, [](int x, int y) { return std::make_pair(y, 3 - x); }},
      {"SpeedButton52", droite.c_str(), IDYES, 3, 4, [](int x, int y) { return std::make_pair(2 - y, x); }},
      {"SpeedButton52", droite.c_str(), IDNO, 4, 3, [](int x, int y) { return std::make_pair(x, y); }},
  };
  for (const Cas& k : cas) {
    TBitmap b;
    // With 24 bits per pixel and the BMP format the colours stay exact, which allows an equality
    // test on pixels; a lossy format would not.
    b.SetPixelFormat(pf24bit);
    b.SetSize(4, 3);
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 4; ++x) b.Canvas()->SetPixel(x, y, couleur(x, y));
    fs::create_directories(annee());
    // Written anew on each pass, so that a turn does not start from the previous case's result.
    b.SaveToFile((annee() / "a_plat.bmp").string());
    ouvre([&](TCustomForm*) {
      UserInput::ChooseItem(c<TComboBox>("ComboBox5"), 0);
      UserInput::ChooseRow(c<TListBox>("ListBox1"), 0);
      attend();
      repondeur.ExpectMessage("Photo-> a_plat.bmp", k.question, k.reponse);
      clique(k.bouton);
      EXPECT_EQ(repondeur.Pending(), 0u);
      sortie();
    });
    TBitmap t;
    t.LoadFromFile((annee() / "a_plat.bmp").string());
    // Fatal on purpose of the loop below: with wrong dimensions its target coordinates could fall
    // outside the bitmap.
    ASSERT_EQ(t.Width(), k.largeur) << k.bouton << k.reponse;
    ASSERT_EQ(t.Height(), k.hauteur);
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 4; ++x) {
        // The loop runs over the source; place is one to one, so the twelve targets cover the
        // turned picture completely.
        const auto [tx, ty] = k.place(x, y);
        EXPECT_EQ(t.Canvas()->Pixels(tx, ty), couleur(x, y)) << k.bouton << " " << x << "," << y;
      }
  }
}

// Two files carry the same name, the photo in the collection and a text in the program folder. A
// turn that resolved the bare name against the program folder would touch the text, whose content
// is checked at the end.
TEST_F(Import, AJpegPhotoIsTurnedWithoutLossInItsOwnFolderAndTheItalianTitleSaysFoto) {
  photo(annee() / "Ete" / "robe_rouge.jpg", 64, 48);
  ecrit_texte(dossier / "robe_rouge.jpg", "homonyme dans le dossier du programme");
  ouvre([&](TCustomForm*) {
    UserInput::ClickMenuItem(c<TMenuItem>("Italien1"));
    // No row is chosen after this: opening a collection selects its first entry, here the photo to
    // turn.
    choisit_collection("Ete");
    attend();
    repondeur.ExpectMessage(
        "Foto-> robe_rouge.jpg",
        "Siete sicure di volere fare girare questa foto di 90° verso la destra, ciò può prendere parecchi secondi "
        "secondo la taglia dello schedario?\n",
        IDYES);
    clique("SpeedButton52");
    UserInput::ClickMenuItem(c<TMenuItem>("Franais1"));
    sortie();
  });
  const auto info = jpeg::ReadInfoFile((annee() / "Ete" / "robe_rouge.jpg").string());
  ASSERT_TRUE(info.ok);
  // The photo was written as 64 x 48, so exchanged sides show that the quarter turn was made.
  EXPECT_EQ(info.value.width, 48);
  EXPECT_EQ(info.value.height, 64);
  EXPECT_EQ(texte_a(lit(dossier / "robe_rouge.jpg"), 0), "homonyme dans le dossier du programme");
}

// Five cases go through a double click in the received list. Player 3 gets the path of a private
// copy, player 1 the bare name with the received folder as working directory. A .mov for the
// viewer and a name with a space for VLC give a message and start nothing.
TEST_F(Import, VlcGetsAPrivateCopyAsOneArgumentAndTheViewerTheBareName) {
  const fs::path vlc = racine / "bin" / "vlc";
  ecrit_texte(vlc, "#!/bin/sh\n");
  fs::permissions(vlc, fs::perms::owner_all);
  ecrit_texte(dossier / "lecteur_video.exe", "#!/bin/sh\n");
  fs::permissions(dossier / "lecteur_video.exe", fs::perms::owner_all);
  ecrit_texte(recus() / "defile 2.avi", "video");
  ecrit_texte(recus() / "defile.avi", "video");
  ecrit_texte(recus() / "essai.mov", "video");
  struct Cas {
    int choix;
    std::string video;
    std::vector<std::string> argv;  // empty: nothing started
    std::string message;
  };
  const fs::path prive = racine / "cache" / "ostrel" / "prov";
  // The last case repeats the first because the private folder exists by then: the loop can plant
  // ancienne.avi in it and the removal check has something to find.
  const std::vector<Cas> cas = {
      {3, "defile.avi", {vlc.string(), (prive / "defile.avi").string(), "-f"}, ""},
      {1, "defile.avi", {(dossier / "lecteur_video.exe").string(), "defile.avi"}, ""},
      {1, "essai.mov", {},
       "Les fichiers (MOV) nécessitent l'installation et la sélection de QuickTime\nLes formats reconnus par la "
       "visionneuse sont AVI, MPEG, MPG et WMV.\nAller dans le menu Outil->Paramètre pour son installation et sa "
       "sélection.\n"},
      {3, "defile 2.avi", {},
       "Le Nom d'un fichier vidéo contenant des espaces est compatible,\npour lire cette vidéo importez la, ces espace "
       "seront remplacés\npar un '_' ainsi le fichier sera lisible dans BRISANE.\n"},
      {3, "defile.avi", {vlc.string(), (prive / "defile.avi").string(), "-f"}, ""},
  };
  for (const Cas& k : cas) {
    // The player number goes to 4364 and the VLC path to 3844, the places for a 7532-byte file.
    // The number fits in the low byte of its integer, and the zeros left after the path end the
    // text.
    std::vector<std::uint8_t> clients(7532, 0);  // the collection edition's layout
    clients[4364] = static_cast<std::uint8_t>(k.choix);
    const std::string chemin_vlc = vlc.string();
    std::copy(chemin_vlc.begin(), chemin_vlc.end(), clients.begin() + 3844);
    ecrit(dossier / "clients.inf", clients);
    // A copy handed to a player earlier is removed before the next one.
    if (fs::exists(prive)) ecrit_texte(prive / "ancienne.avi", "x");
    // Emptied per pass so that the count of one below refers to this double click alone.
    lanceur.calls.clear();
    ouvre([&](TCustomForm*) {
      // RadioButton20 selects the video kind; recoit_image would select the image kind, so its
      // steps are spelled out here.
      UserInput::Click(c<TControl>("RadioButton20"));
      repondeur.ExpectOpenFile((recus() / k.video).string());
      clique("SpeedButton8");
      auto* liste = c<TCheckListBox>("CheckListBox2");
      UserInput::ChooseRow(liste, liste->Items()->IndexOf(k.video));
      if (!k.message.empty()) repondeur.ExpectMessage(k.message, IDOK);
      UserInput::DoubleClick(liste);
      EXPECT_FALSE(c<TControl>("Label34")->Visible());
      sortie();
    });
    if (k.argv.empty()) {
      EXPECT_TRUE(lanceur.calls.empty()) << k.video;
      continue;
    }
    ASSERT_EQ(lanceur.calls.size(), 1u) << k.video;
    EXPECT_EQ(lanceur.calls[0].argv, k.argv);
    // Both sides are resolved, since a symbolic link in the path would make the same folder
    // compare unequal as text.
    EXPECT_EQ(fs::canonical(lanceur.calls[0].workingDir), fs::canonical(recus()));
    if (k.choix == 3) {
      struct stat st {};
      ASSERT_EQ(::stat(prive.c_str(), &st), 0);
      // The mask drops the file type bits. 0700 leaves the folder holding the copy open to its
      // owner alone.
      EXPECT_EQ(st.st_mode & 0777, 0700u);
      EXPECT_FALSE(fs::exists(prive / "ancienne.avi"));
      EXPECT_EQ(lit(prive / "defile.avi"), lit(recus() / "defile.avi"));
    }
  }
}

// Movement tells a drag from a click: releasing the button on TabSheet4 leaves the window open
// after a move and closes it without one. SpeedButton43 opens and closes by turns, and
// SpeedButton42 opens it as well.
TEST_F(Import, TheZoomWindowTogglesClosesOnAPlainClickAndMovesOnADrag) {
  photo(recus() / "robe.jpg");
  ouvre([&](TCustomForm*) {
    recoit_image(recus() / "robe.jpg");
    auto* zoom = c<TControl>("PageControl3");
    clique("SpeedButton43");
    EXPECT_TRUE(zoom->Visible());
    EXPECT_EQ(c<TImage>("Image8")->Picture()->Width(), 64);
    clique("SpeedButton43");
    EXPECT_FALSE(zoom->Visible());
    clique("SpeedButton42");
    auto* page = c<TControl>("TabSheet4");
    UserInput::MouseDown(page, mbLeft, 10, 10);
    UserInput::MouseMove(page, 30, 25, ssLeft);
    UserInput::MouseUp(page, mbLeft, 30, 25);
    EXPECT_TRUE(zoom->Visible());
    // The pointer goes from (10, 10) to (30, 25), a shift of 20 and 15. The expected values are
    // absolute, so they also depend on where the window first appears.
    EXPECT_EQ(zoom->Left(), 172);
    EXPECT_EQ(zoom->Top(), 20);
    UserInput::MouseDown(page, mbLeft, 10, 10);
    UserInput::MouseUp(page, mbLeft, 10, 10);
    EXPECT_FALSE(zoom->Visible());
    sortie();
  });
}

// The received names are close to one another: a different case, a space instead of the
// underscore. Only the identical name loses its tick, even though "robe rouge.jpg" would be
// imported under the deleted name. The two case variants need a file system that tells them apart.
TEST_F(Import, DeletingADestinationFileUnchecksOnlyTheReceivedEntriesOfItsExactName) {
  for (const char* n : {"robe_rouge.jpg", "Robe_rouge.jpg", "robe rouge.jpg", "autre.jpg"}) photo(recus() / n);
  photo(annee() / "Ete" / "robe_rouge.jpg");
  photo(annee() / "Ete" / "veste.jpg");
  ouvre([&](TCustomForm*) {
    choisit_collection("Ete");
    recoit_image(recus() / "autre.jpg");
    UserInput::ChooseRow(c<TListBox>("ListBox1"), 0);
    attend();
    clique("SpeedButton27");
    auto l = lignes("CheckListBox2");
    for (const auto& [nom, coche] : l) EXPECT_EQ(coche, nom != "robe_rouge.jpg") << nom;
    EXPECT_EQ(destination(), std::vector<std::string>{"veste.jpg"});
    // One file is left in the collection, veste.jpg, so the displayed count has followed the
    // deletion.
    EXPECT_EQ(c<TLabel>("Label18")->Caption(), "1");
    sortie();
  });
  EXPECT_FALSE(fs::exists(annee() / "Ete" / "robe_rouge.jpg"));
  EXPECT_TRUE(fs::exists(recus() / "robe_rouge.jpg"));
}

// Widths 20 and 30 tell which picture is displayed. From row 0 the first step gives row 1 and the
// next wraps to row 0.
TEST_F(Import, SteppingTheDestinationListWrapsAndShowsEachPicture) {
  photo(annee() / "Ete" / "a.jpg", 20, 10);
  photo(annee() / "Ete" / "b.jpg", 30, 10);
  ouvre([&](TCustomForm*) {
    choisit_collection("Ete");
    auto* haut_bas = c<TUpDown>("UpDown4");
    UserInput::ClickArrow(haut_bas, btNext);
    EXPECT_EQ(c<TListBox>("ListBox1")->ItemIndex(), 1);
    EXPECT_EQ(c<TLabel>("Label14")->Caption(), "b.jpg");
    EXPECT_EQ(c<TImage>("Image2")->Picture()->Width(), 30);
    UserInput::ClickArrow(haut_bas, btNext);
    EXPECT_EQ(c<TListBox>("ListBox1")->ItemIndex(), 0);
    EXPECT_EQ(c<TImage>("Image2")->Picture()->Width(), 20);
    sortie();
  });
}

// Two refusals come before a valid year. 2025 is later than the current year and 2010 has no
// folder; both put 2024 back in the combo. 2022 is accepted, and its collection then fills
// ComboBox5.
TEST_F(Import, TheImportYearListsThatYearsCollectionsAndRefusesALaterOne) {
  photo(dossier / "Images" / "2022" / "Hiver" / "manteau.jpg");
  ouvre([&](TCustomForm*) {
    auto* annees = c<TComboBox>("ComboBox3");
    UserInput::Click(c<TCheckBox>("CheckBox6"));
    EXPECT_TRUE(annees->Enabled());
    repondeur.ExpectMessage("Information de VELMORA",
                            "Année postérieure à l'année en cours (non accessible),\nsélectionner l'année en cours ou "
                            "antérieure. ",
                            IDOK);
    UserInput::ChooseItem(annees, annees->Items()->IndexOf("2025"));
    EXPECT_EQ(annees->Text(), "2024");
    repondeur.ExpectMessage("Information de VELMORA", "Année sélectionnée non trouvée !", IDOK);
    UserInput::ChooseItem(annees, annees->Items()->IndexOf("2010"));
    EXPECT_EQ(annees->Text(), "2024");
    UserInput::ChooseItem(annees, annees->Items()->IndexOf("2022"));
    auto* combo = c<TComboBox>("ComboBox5");
    // The two entries are entry 0 and Hiver. The check is fatal because the next line reads index
    // 1.
    ASSERT_EQ(combo->Items()->Count(), 2);
    EXPECT_EQ(combo->Items()->Strings(1), "Hiver");
    choisit_collection("Hiver");
    EXPECT_EQ(destination(), std::vector<std::string>{"manteau.jpg"});
    sortie();
  });
}

TEST_F(Import, AKindButtonListsItsAccessoryFolderAndUnchecksTheReceivedList) {
  photo(recus() / "robe.jpg");
  photo(dossier / "Tissu" / "lin.jpg");
  photo(dossier / "accessoires" / "Noeud" / "papillon.jpg");
  ouvre([&](TCustomForm*) {
    recoit_image(recus() / "robe.jpg");
    ASSERT_TRUE(lignes("CheckListBox2")[0].second);
    // The bank group is hidden: its handlers are reached as the form binds them.
    c<TRadioButton>("RadioButton8")->OnClick(nullptr);
    EXPECT_EQ(destination(), std::vector<std::string>{"lin.jpg"});
    EXPECT_FALSE(lignes("CheckListBox2")[0].second);
    // Ticked again by hand, otherwise the unticking done by the second handler could not be seen.
    c<TCheckListBox>("CheckListBox2")->SetChecked(0, true);
    c<TSpeedButton>("SpeedButton40")->OnClick(nullptr);
    EXPECT_EQ(destination(), std::vector<std::string>{"papillon.jpg"});
    EXPECT_FALSE(lignes("CheckListBox2")[0].second);
    sortie();
  });
}

TEST_F(Import, ACollectionEntryIsPreviewedPlayedByTheViewerOrSaidUnreadable) {
  photo(annee() / "Ete" / "a.jpg", 20, 10);
  ecrit_texte(annee() / "Ete" / "b.png", "png");
  ecrit_texte(annee() / "Ete" / "c.avi", "avi");
  ecrit_texte(dossier / "lecteur_video.exe", "#!/bin/sh\n");
  fs::permissions(dossier / "lecteur_video.exe", fs::perms::owner_all);
  std::vector<std::uint8_t> clients(7532, 0);
  clients[4364] = 3;  // VLC chosen: a collection video still goes to the viewer
  ecrit(dossier / "clients.inf", clients);
  ouvre([&](TCustomForm*) {
    choisit_collection("Ete");
    auto* liste = c<TListBox>("ListBox1");
    EXPECT_EQ(c<TLabel>("Label14")->Caption(), "a.jpg");
    repondeur.ExpectMessage("Information de BRISANE",
                            "Ce format de fichier n'est lisible que dans BRISANE\navec le Player QuickTime ou VLC "
                            "Média Player.\n",
                            IDOK);
    UserInput::ChooseRow(liste, 1);
    // The label keeps the previous name because b.png was refused; the playable c.avi below does
    // change it.
    EXPECT_EQ(c<TLabel>("Label14")->Caption(), "a.jpg");
    UserInput::ChooseRow(liste, 2);
    EXPECT_EQ(c<TLabel>("Label14")->Caption(), "c.avi");
    // Queued before the click that opens Form12, since a modal window has to be answered while the
    // click is still running.
    repondeur.ExpectShowModal("Form12", nullptr, mrOk);
    clique("SpeedButton49");
    sortie();
  });
  // One launch is expected for the whole session. Its bare name resolves because the collection
  // folder is the working directory, so no private copy is involved.
  ASSERT_EQ(lanceur.calls.size(), 1u);
  EXPECT_EQ(lanceur.calls[0].argv, (std::vector<std::string>{(dossier / "lecteur_video.exe").string(), "c.avi"}));
  EXPECT_EQ(fs::canonical(lanceur.calls[0].workingDir), fs::canonical(annee() / "Ete"));
}

}  // namespace pellago_test
