// The export archive: its name rules, its folder, the ZIP written from the
// checked rows with optional re-encoding, recall and rewrite, deletion, and
// the launch of the mail tool.
#include "tests/pellago/PellagoTest.h"
#include "tests/platform/zipkit/RawZip.h"
#include "tests/support/PhotoGeante.h"
#include "tests/workbooks/PhotoOrientee.h"

namespace pellago_test {

namespace {

// The message texts are compared whole, line breaks and trailing spaces included. The empty,
// reserved and short name refusals appear under this title, while a dash or a forbidden character
// is refused under "Message de BRISANE".
const std::string titre_info = "Information de BRISANE";
const std::string nom_vide = "Veuillez saisir un Nom valide pour cette Collection.\n";
const std::string nom_reserve = "Nom réservé par BRISANE (collection par défaut).\n";
const std::string nom_court = "Veuillez saisir 8 caractères minimum pour un Nom de collection.\n";
const std::string nom_tiret =
    "Le caractères '-' est interdit\ndans un Nom de Collection !\nL'espace est interdit dans un nom de fichier!\n";
const std::string nom_interdit =
    "Ce nom d'archive contient un caractère interdit\n(/ \\ : * ? \" < > |, \"..\", un point final ou un caractère de "
    "contrôle).\n";
const std::string nom_utilise =
    "Ce Nom d'Archive est déjà utilisé pour l'année,\nen cours, veuillez en saisir un autre SVP.\n";
const std::string deja_charge = "Ce fichier a déjà été chargé dans l'archive !\n ";
const std::string aucune_coche = "Aucun fichier de la liste n'est coché : l'archive n'est pas créée.\n";

// The first two luminance quantisation values of a JPEG file: they follow the quality.
std::pair<int, int> quantification(const std::vector<std::uint8_t>& o) {
  // After the FF DB marker come two length bytes and one byte for precision and table number, so
  // the first two values stand at k + 5 and k + 6.
  for (std::size_t k = 2; k + 5 < o.size(); ++k)
    if (o[k] == 0xFF && o[k + 1] == 0xDB) return {o[k + 5], o[k + 6]};
  // No expected pair can equal this one, because expected values are clamped to 1..255; a file
  // without a table therefore fails the comparison instead of passing by chance.
  return {-1, -1};
}

// Repeats the libjpeg scaling of the standard luminance table, whose first two entries are 16 and
// 11. Quality 55 gives a scale of 200 - 110 = 90, hence (1440 + 50) / 100 = 14 and (990 + 50) /
// 100 = 10 in integer arithmetic. The quality must not be 0, since the lower branch divides by it.
std::pair<int, int> quantification_attendue(int qualite) {
  const int echelle = qualite < 50 ? 5000 / qualite : 200 - 2 * qualite;
  auto v = [&](int base) { return std::clamp((base * echelle + 50) / 100, 1, 255); };
  return {v(16), v(11)};
}

}  // namespace

class Archive : public PellagoTest {
 protected:
  // The program folder is set through a free function and not held by the fixture, so it is reset
  // here to keep one test's fake folder from reaching the next.
  void TearDown() override {
    win32::SetProgramFolderForTests("");
    PellagoTest::TearDown();
  }
  // The family's programs beside the running one.
  void programme_frere(const char* nom) {
    // The sibling is a real file with its execute bit set, but its script does nothing: tests look
    // at the recorded launch, not at what the program would do.
    const fs::path bin = racine / "bin";
    fs::create_directories(bin);
    ecrit_texte(bin / nom, "#!/bin/sh\n");
    fs::permissions(bin / nom, fs::perms::owner_all);
    win32::SetProgramFolderForTests(bin.string());
  }
  // The source folder of the year 2024, which is the year of the fixture's clock: names proposed
  // from that clock read 2024_3_7_9_5.
  fs::path annee() const { return dossier / "Images" / "2024"; }
};

TEST_F(Archive, NamesAreCheckedInOrderAndOnlyAnAcceptableNameMakesItsFolder) {
  photo(annee() / "robe.jpg");
  // A folder alone and a ZIP alone each make a name taken, so the table below tries one of each.
  fs::create_directories(annee_archives() / "dossier_pris");
  ecrit_texte(annee_archives() / "archive_prise.zip", "x");
  struct Cas {
    std::string tape;
    std::string titre, message;  // empty: accepted
    std::string montre;          // Edit1 afterwards
  };
  // The order of the checks shows in the rows. The empty name is also shorter than 8 characters,
  // yet gets the message for an empty name. "abcdefg" has 7 characters, one too few. In "Mon
  // archive-1" the space has already become an underscore when the dash is refused, so Edit1 shows
  // the changed text even after a refusal.
  const std::vector<Cas> cas = {
      {"", titre_info, nom_vide, ""},
      {"Utilisateur", titre_info, nom_reserve, "Utilisateur"},
      {"abcdefg", titre_info, nom_court, "abcdefg"},
      {"Mon archive-1", "Message de BRISANE", nom_tiret, "Mon_archive-1"},
      {"2024-3-7-9-5", "Message de BRISANE", nom_tiret, "2024-3-7-9-5"},
      {"../../dehors", "Message de BRISANE", nom_interdit, "../../dehors"},
      {"sous/dossier", "Message de BRISANE", nom_interdit, "sous/dossier"},
      {"avec\\barre", "Message de BRISANE", nom_interdit, "avec\\barre"},
      {"deux..points", "Message de BRISANE", nom_interdit, "deux..points"},
      {"etoile*nom", "Message de BRISANE", nom_interdit, "etoile*nom"},
      {"question?x", "Message de BRISANE", nom_interdit, "question?x"},
      {"finit par.", "Message de BRISANE", nom_interdit, "finit_par."},
      {std::string("controle\x01x"), "Message de BRISANE", nom_interdit, std::string("controle\x01x")},
      {"dossier_pris", "Archive-> dossier_pris", nom_utilise, "dossier_pris"},
      {"archive_prise", "Archive-> archive_prise", nom_utilise, "archive_prise"},
      {"Ma collection", "", "", "Ma_collection"},
  };
  ouvre([&](TCustomForm*) {
    // All names are tried in one window. The accepted one has to come last, because it locks Edit1
    // and no further name could be typed.
    for (const Cas& k : cas) {
      nomme(k.tape);
      // The answer is queued before the click, since the message box opens and is answered while
      // the click is still running.
      if (!k.message.empty()) repondeur.ExpectMessage(k.titre, k.message, IDOK);
      clique("SpeedButton4");
      EXPECT_EQ(c<TEdit>("Edit1")->Text(), k.montre) << k.tape;
      EXPECT_EQ(c<TEdit>("Edit1")->Enabled(), !k.message.empty()) << k.tape;
      // The same click checks the name and adds the current source row, so a refused name must
      // leave the list empty and the accepted one adds exactly one row.
      EXPECT_EQ(c<TCheckListBox>("CheckListBox1")->Count(), k.message.empty() ? 1 : 0) << k.tape;
    }
    // A row was added but no ZIP written, so the exit asks. Answering No leaves the folder with
    // its copy and no ZIP, as checked below.
    repondeur.ExpectMessage("Message de Velmora", "Voulez vous créer l'archive avant de fermer cette fenêtre !\n ",
                            IDNO);
    sortie();
  });
  EXPECT_TRUE(fs::exists(annee_archives() / "Ma_collection" / "robe.jpg"));
  // This is where "../../dehors" would land if it were joined to the year's archive folder: two
  // levels up from Archives_E/2024 is the program folder.
  EXPECT_FALSE(fs::exists(dossier / "dehors"));
  EXPECT_FALSE(fs::exists(annee_archives() / "sous"));
  EXPECT_FALSE(fs::exists(annee_archives() / "Ma_collection.zip"));
}

TEST_F(Archive, TheZipHoldsTheCheckedRowsAndReencodesJpegAtTheChosenQuality) {
  photo(annee() / "robe.jpg", 64, 48, 95);
  dessin(annee() / "patron.bmp");
  photo(annee() / "scan.JPG", 40, 30, 95);
  photo(annee() / "veste.jpeg", 40, 30, 95);
  ouvre([&](TCustomForm*) {
    nomme("collection_ete");
    // SpeedButton5 adds every source row at once, where SpeedButton4 adds only the current one.
    clique("SpeedButton5");
    ASSERT_EQ(lignes("CheckListBox1").size(), 4u);
    // An unchecked row stays in the list but must not reach the ZIP; the entry list read back
    // below has three names for four rows.
    UserInput::ToggleCheck(c<TCheckListBox>("CheckListBox1"), 0);  // patron.bmp, listed first
    EXPECT_EQ(lignes("CheckListBox1")[0], std::make_pair(std::string("patron.bmp"), false));
    UserInput::Click(c<TCheckBox>("CheckBox8"));
    // The 60 in the label is not the JPEG quality: the files read back below are compared with the
    // table for quality 55.
    UserInput::ChooseItem(c<TComboBox>("ComboBox4"), 4);  // "Compression JPG (60%)"
    EXPECT_EQ(c<TComboBox>("ComboBox4")->Text(), "Compression JPG (60%)");
    EXPECT_EQ(c<TLabel>("Label39")->Caption(), "(Moyenne)");
    clique("SpeedButton6");
    EXPECT_TRUE(c<TControl>("SpeedButton24")->Enabled());
    // The label counts in thousands of bytes, not 1024, and the integer division rounds down:
    // 12999 bytes show as 12 KB.
    const std::int64_t octets = taille(annee_archives() / "collection_ete.zip");
    EXPECT_EQ(c<TLabel>("Label4")->Caption(),
              "collection_ete.zip [ " + std::to_string(octets / 1000) + " KB]");
    sortie();
  });
  const fs::path zip = annee_archives() / "collection_ete.zip";
  EXPECT_EQ(entrees(zip), (std::vector<std::string>{"robe.jpg", "scan.JPG", "veste.jpeg"}));
  const fs::path sortie_zip = racine / "lu";
  fs::create_directories(sortie_zip);
  zipkit::HZIP z = zipkit::ouvre_zip_lecture(zip.string());
  ASSERT_NE(z, nullptr);
  // The destination is set on the handle before the entries are extracted, so the loop can pass
  // bare entry names.
  zipkit::dossier_extraction_zip(z, sortie_zip.string());
  for (int k = 0; k < 3; ++k) {
    zipkit::EntreeZip e;
    zipkit::lit_entree_zip(z, k, &e);
    zipkit::extrait_entree_zip(z, k, e.nom);
  }
  zipkit::ferme_zip_lecture(z);
  // Quality 55 must give 14 and 10. A file still at quality 95 would give 2 and 1, so the
  // comparison clearly separates a re-encoded file from an untouched one.
  EXPECT_EQ(quantification(lit(sortie_zip / "robe.jpg")), quantification_attendue(55));
  // The upper-case extension is re-encoded like the lower-case one, and the entry keeps its
  // spelling.
  EXPECT_EQ(quantification(lit(sortie_zip / "scan.JPG")), quantification_attendue(55));
  // "jpeg" does not hold "jpg": the file goes in as it was.
  EXPECT_EQ(lit(sortie_zip / "veste.jpeg"), lit(annee() / "veste.jpeg"));
  // No scratch file beside the user's files or in the archive folder.
  for (const auto& e : fs::directory_iterator(annee_archives() / "collection_ete"))
    EXPECT_NE(e.path().filename(), "prov.jpg");
  EXPECT_FALSE(fs::exists(annee() / "prov.jpg"));
  // The cache folder may be absent, which is as good as empty. If it exists, subfolders may remain
  // in it, but no regular file.
  if (fs::exists(racine / "cache" / "ostrel")) {
    for (const auto& e : fs::recursive_directory_iterator(racine / "cache" / "ostrel")) {
      EXPECT_FALSE(e.is_regular_file()) << e.path();
    }
  }
}

TEST_F(Archive, ReencodingKeepsAPortraitUprightAndArchivesAPictureOverTheLimitAsItIs) {
  fs::create_directories(annee());
  ostrel_test::ecrit_portrait_couche(annee() / "portrait.jpg");
  ecrit(annee() / "geante.jpg", ostrel_test::jpeg_geant());
  // Lives until the end of the test, so it spans the packing as well as the reading back.
  const ostrel_test::LimiteMemoire limite;
  ouvre([&](TCustomForm*) {
    nomme("collection_ete");
    clique("SpeedButton5");
    UserInput::Click(c<TCheckBox>("CheckBox8"));
    // The oversized picture is reported once by name, and the packing still goes on: both files
    // are in the ZIP afterwards.
    repondeur.ExpectMessage("Message de Velmora",
                            "Ces photos sont trop grandes pour être recompressées ;\nelles sont archivées telles "
                            "quelles :\ngeante.jpg\n",
                            IDOK);
    clique("SpeedButton6");
    sortie();
  });
  const fs::path zip = annee_archives() / "collection_ete.zip";
  // The order is asserted and not just the content, because the extraction below addresses the
  // entries by index: 0 is geante.jpg, 1 is portrait.jpg.
  ASSERT_EQ(entrees(zip), (std::vector<std::string>{"geante.jpg", "portrait.jpg"}));
  const fs::path lu = racine / "lu";
  fs::create_directories(lu);
  zipkit::HZIP z = zipkit::ouvre_zip_lecture(zip.string());
  ASSERT_NE(z, nullptr);
  zipkit::dossier_extraction_zip(z, lu.string());
  EXPECT_EQ(zipkit::extrait_entree_zip(z, 0, "geante.jpg"), zipkit::ZR_OK);
  EXPECT_EQ(zipkit::extrait_entree_zip(z, 1, "portrait.jpg"), zipkit::ZR_OK);
  zipkit::ferme_zip_lecture(z);
  // Equality byte for byte proves that the picture was stored without being decoded and encoded
  // again, which would change the file.
  EXPECT_EQ(lit(lu / "geante.jpg"), ostrel_test::jpeg_geant());
  EXPECT_TRUE(ostrel_test::portrait_debout(lu / "portrait.jpg"));
}

TEST_F(Archive, EscapeDuringThePackingKeepsThePreviousArchive) {
  photo(annee() / "robe.jpg");
  dessin(annee() / "patron.bmp");
  ouvre([&](TCustomForm* fenetre) {
    nomme("collection_ete");
    clique("SpeedButton5");
    clique("SpeedButton6");
    // The bytes of the first archive are kept in memory as the reference, because the second
    // packing aims at the same path.
    const std::vector<std::uint8_t> premiere = lit(annee_archives() / "collection_ete.zip");
    ASSERT_FALSE(premiere.empty());
    photo(annee() / "robe.jpg", 80, 60);
    // The key is posted before the click so that it is already waiting when the packing begins;
    // posted afterwards, it would come too late, as the click returns only once the packing has
    // ended.
    UserInput::PostKey(fenetre, VK_ESCAPE);  // pressed as the packing starts
    repondeur.ExpectMessage("Message de Velmora",
                            "L'archive n'a pas pu être écrite (disque plein ou dossier protégé).\nL'archive "
                            "précédente est conservée.\n",
                            IDOK);
    clique("SpeedButton6");
    // A cancelled packing must leave the old ZIP identical, not merely present, so its whole
    // content is compared.
    EXPECT_EQ(lit(annee_archives() / "collection_ete.zip"), premiere);
    sortie();
  });
  // The cancelled packing must also clear away its own temporary file, recognised by ".ostrel-tmp"
  // anywhere in the name.
  for (const auto& e : fs::directory_iterator(annee_archives()))
    EXPECT_EQ(e.path().filename().string().find(".ostrel-tmp"), std::string::npos) << e.path();
}

TEST_F(Archive, AnArchiveWithoutACheckedRowIsNotWritten) {
  photo(annee() / "robe.jpg");
  ouvre([&](TCustomForm*) {
    nomme("sans_coche");
    clique("SpeedButton4");
    // The only row is unchecked, so the list is not empty but nothing in it is selected for the
    // archive.
    UserInput::ToggleCheck(c<TCheckListBox>("CheckListBox1"), 0);
    repondeur.ExpectMessage("Message de Velmora", aucune_coche, IDOK);
    clique("SpeedButton6");
    EXPECT_FALSE(c<TControl>("SpeedButton24")->Enabled());
    // Two boxes follow each other at the exit: Yes asks for the archive, then the same refusal as
    // before appears. The window still closes, without a ZIP.
    repondeur.ExpectMessage("Message de Velmora", "Voulez vous créer l'archive avant de fermer cette fenêtre !\n ",
                            IDYES);
    repondeur.ExpectMessage("Message de Velmora", aucune_coche, IDOK);
    sortie();
  });
  EXPECT_FALSE(fs::exists(annee_archives() / "sans_coche.zip"));
}

TEST_F(Archive, ASecondRowWithTheSameBareNameIsRefused) {
  // The two pictures share a name but differ in size, so the byte comparison at the end can tell
  // which of them the archive folder kept.
  photo(annee() / "robe.jpg", 64, 48);
  photo(racine / "ailleurs" / "robe.jpg", 20, 20);
  ouvre([&](TCustomForm*) {
    nomme("doublons_x");
    clique("SpeedButton4");
    UserInput::Click(c<TRadioButton>("RadioButton3"));
    repondeur.ExpectOpenFile((racine / "ailleurs" / "robe.jpg").string());
    // The refusal rests on the bare name alone: the second file comes from another folder and has
    // other content. Two entries of one name could not sit side by side in the flat archive
    // folder.
    repondeur.ExpectMessage("Message de Velmora", deja_charge, IDOK);
    clique("SpeedButton46");
    EXPECT_EQ(lignes("CheckListBox1").size(), 1u);
    clique("SpeedButton6");
    sortie();
  });
  EXPECT_EQ(lit(annee_archives() / "doublons_x" / "robe.jpg"), lit(annee() / "robe.jpg"));
  EXPECT_EQ(entrees(annee_archives() / "doublons_x.zip"), std::vector<std::string>{"robe.jpg"});
}

TEST_F(Archive, ARecallShowsCheckedRowsAndARemovedRowIsRewrittenOutAtTheExit) {
  photo(racine / "f" / "robe.jpg");
  dessin(racine / "f" / "patron.bmp");
  fs::create_directories(annee_archives());
  // The ZIP is packed with robe.jpg first, while the recalled list shows patron.bmp first: the
  // rows do not follow the order of the entries.
  fait_zip(annee_archives() / "rappel_ete.zip", {racine / "f" / "robe.jpg", racine / "f" / "patron.bmp"});
  // A stale file in the archive folder is emptied before the unpacking.
  ecrit_texte(annee_archives() / "rappel_ete" / "ancien.txt", "x");
  ouvre([&](TCustomForm*) {
    repondeur.ExpectOpenFile((annee_archives() / "rappel_ete.zip").string());
    UserInput::ClickMenuItem(c<TMenuItem>("Rappeldunearchive2"));
    EXPECT_EQ(lignes("CheckListBox1"),
              (std::vector<std::pair<std::string, bool>>{{"patron.bmp", true}, {"robe.jpg", true}}));
    EXPECT_EQ(c<TEdit>("Edit1")->Text(), "rappel_ete");
    EXPECT_FALSE(c<TEdit>("Edit1")->Enabled());
    EXPECT_TRUE(c<TControl>("SpeedButton24")->Enabled());
    EXPECT_FALSE(fs::exists(annee_archives() / "rappel_ete" / "ancien.txt"));
    // Row 0 is patron.bmp. Removing it deletes its unpacked copy at once, while the ZIP itself
    // changes only at the exit.
    c<TCheckListBox>("CheckListBox1")->SetItemIndex(0);
    clique("SpeedButton21");
    EXPECT_FALSE(fs::exists(annee_archives() / "rappel_ete" / "patron.bmp"));
    // A recalled and changed archive is rewritten at the exit without a question.
    sortie();
  });
  EXPECT_EQ(entrees(annee_archives() / "rappel_ete.zip"), std::vector<std::string>{"robe.jpg"});
  const auto recents = lit(dossier / "pellago.inf");
  // Stops the test if the file's length has changed, since the reads below use fixed offsets and
  // would then look at the wrong bytes or past the end.
  ASSERT_EQ(recents.size(), 4196u);
  EXPECT_EQ(entier_a(recents, 284), 1);
  EXPECT_EQ(texte_a(recents, 292 + 260), (annee_archives() / "rappel_ete.zip").string());
}

TEST_F(Archive, ARecallWithAnEntryTheKitRefusesNamesItAndLeavesTheArchiveAsItIs) {
  fs::create_directories(annee_archives());
  const fs::path zip = annee_archives() / "rappel_lien.zip";
  // One ordinary entry stands beside one link. The recall is refused as a whole, so robe.txt is
  // not unpacked either.
  zipkit_test::WriteRawZip(zip.string(), {{"robe.txt", "robe"}, zipkit_test::Link("cle", "/etc/passwd")});
  const auto avant = lit(zip);
  ouvre([&](TCustomForm*) {
    repondeur.ExpectOpenFile(zip.string());
    repondeur.ExpectMessage(titre_info,
                            "Ces éléments de l'archive ne peuvent pas être extraits :\ncle (lien)\n"
                            "L'archive n'est pas rappelée, pour qu'elle ne soit jamais réécrite sans eux.",
                            IDOK);
    UserInput::ClickMenuItem(c<TMenuItem>("Rappeldunearchive2"));
    EXPECT_EQ(c<TCheckListBox>("CheckListBox1")->Count(), 0);
    // After the refusal the window is as it was before: no rows, a name still to be typed, and no
    // archive folder made. Otherwise a later exit could rewrite the ZIP without the refused entry.
    EXPECT_TRUE(c<TEdit>("Edit1")->Enabled());
    EXPECT_EQ(c<TLabel>("Label4")->Caption(), "...");
    EXPECT_FALSE(fs::exists(annee_archives() / "rappel_lien"));
    sortie();
  });
  EXPECT_EQ(lit(zip), avant);
}

TEST_F(Archive, ARecallWhoseNameFailsTheRulesEmptiesNothing) {
  fs::create_directories(annee_archives());
  // Without its extension this file's name is empty, and an empty name joined to the year's folder
  // gives that folder itself. Emptying it before the unpacking would delete garde.txt and the
  // other archives, so the name has to be checked first.
  ecrit_texte(annee_archives() / ".zip", "x");
  ecrit_texte(annee_archives() / "garde.txt", "x");
  ecrit_texte(annee_archives() / "a-b-c-d-e.zip", "x");
  ouvre([&](TCustomForm*) {
    repondeur.ExpectOpenFile((annee_archives() / ".zip").string());
    repondeur.ExpectMessage(titre_info, nom_vide, IDOK);
    UserInput::ClickMenuItem(c<TMenuItem>("Rappeldunearchive2"));
    // The same rules apply to a recalled name as to a typed one: a dash is refused here too,
    // although the ZIP exists.
    repondeur.ExpectOpenFile((annee_archives() / "a-b-c-d-e.zip").string());
    repondeur.ExpectMessage("Message de BRISANE", nom_tiret, IDOK);
    UserInput::ClickMenuItem(c<TMenuItem>("Rappeldunearchive2"));
    EXPECT_EQ(c<TCheckListBox>("CheckListBox1")->Count(), 0);
    sortie();
  });
  EXPECT_TRUE(fs::exists(annee_archives() / "garde.txt"));
  EXPECT_TRUE(fs::exists(annee_archives() / ".zip"));
}

TEST_F(Archive, DeletionSaysSoOnlyWhenTheFileIsGone) {
  fs::create_directories(annee_archives());
  ecrit_texte(annee_archives() / "a_supprimer.zip", "x");
  fs::create_directories(annee_archives() / "pas_un_fichier.zip");
  ouvre([&](TCustomForm*) {
    const std::string chemin = (annee_archives() / "a_supprimer.zip").string();
    repondeur.ExpectOpenFile(chemin);
    // The box carries the full path as its title, and the confirmation is checked against the disk
    // after the window has closed.
    repondeur.ExpectMessage(chemin, "L'archive sélectionnée a bien été supprimée.\n", IDOK);
    UserInput::ClickMenuItem(c<TMenuItem>("SupprimeruneArchiveZIP1"));
    sortie();
  });
  EXPECT_FALSE(fs::exists(annee_archives() / "a_supprimer.zip"));
}

// Whatever else the dialog returns stays, and the box says why.
TEST_F(Archive, DeletionRefusesAnythingButAZipOfTheYearsFolder) {
  fs::create_directories(annee_archives());
  const fs::path dehors = racine / "ailleurs" / "notes.txt";
  ecrit_texte(dehors, "mes notes");
  ecrit_texte(annee_archives() / "liste.txt", "x");
  ecrit_texte(annee_archives() / "sous" / "dedans.zip", "x");
  ecrit_texte(annee_archives().parent_path() / "2020" / "ancienne.zip", "x");
  fs::create_directories(annee_archives() / "pas_un_fichier.zip");
  fs::create_symlink(dehors, annee_archives() / "lien.zip");
  // Each path breaks a rule of its own: outside the archives, not a ZIP, in a subfolder, in
  // another year's folder, a directory with a ZIP's name, and a symbolic link with a ZIP's name.
  const fs::path refuses[] = {dehors,
                              annee_archives() / "liste.txt",
                              annee_archives() / "sous" / "dedans.zip",
                              annee_archives().parent_path() / "2020" / "ancienne.zip",
                              annee_archives() / "pas_un_fichier.zip",
                              annee_archives() / "lien.zip"};
  ouvre([&](TCustomForm*) {
    for (const fs::path& p : refuses) suppression_refusee(p);
    sortie();
  });
  // symlink_status looks at the link itself and not at its target, so lien.zip is judged as an
  // entry of the folder.
  for (const fs::path& p : refuses) EXPECT_TRUE(fs::exists(fs::symlink_status(p))) << p;
  // "mes notes" is 9 bytes long: the link's target must keep its content, not just its name.
  EXPECT_EQ(lit(dehors).size(), 9u);
}

TEST_F(Archive, SendingStartsTheMailToolWithTheArchivesAbsolutePathFromTheProgramFolder) {
  photo(annee() / "robe.jpg");
  programme_frere("corriv");
  ouvre([&](TCustomForm*) {
    nomme("envoi_mars");
    clique("SpeedButton4");
    clique("SpeedButton6");
    // Sending twice must start the tool twice with the same arguments; the first launch does not
    // disable the command.
    clique("SpeedButton24");
    clique("SpeedButton24");
    sortie();
  });
  const std::string zip = (annee_archives() / "envoi_mars.zip").string();
  ASSERT_EQ(lanceur.calls.size(), 2u);
  for (const auto& appel : lanceur.calls) {
    ASSERT_EQ(appel.argv.size(), 2u);
    EXPECT_EQ(fs::path(appel.argv[0]).filename(), "corriv");
    EXPECT_EQ(appel.argv[1], zip);
    // The tool is found in the bin folder but started in the program folder, where donnees.inf is
    // written. The archive path is absolute, so it does not depend on that folder.
    EXPECT_EQ(appel.workingDir, dossier.string());
  }
  // The launch also updates donnees.inf, which keeps its fixed length and holds the archive's bare
  // name, not the path passed on the command line.
  const auto d = lit(dossier / "donnees.inf");
  ASSERT_EQ(d.size(), 544u);
  EXPECT_EQ(texte_a(d, 20), "envoi_mars.zip");
  EXPECT_EQ(entier_a(d, 4), 2);
}

TEST_F(Archive, SendingMeasuresTheArchiveThenAndRefusesAMissingOne) {
  photo(annee() / "robe.jpg");
  ouvre([&](TCustomForm*) {
    nomme("envoi_lourd");
    clique("SpeedButton4");
    clique("SpeedButton6");
    // Grown past 5 MB after its creation: the question is asked, No sends nothing.
    ecrit(annee_archives() / "envoi_lourd.zip", std::vector<std::uint8_t>(5'001'000, 1));
    // The new size of 5001000 bytes is 1000 over the limit. A size remembered from the creation
    // would not raise this question.
    repondeur.Expect({{DialogKind::MessageBox}, " Message de BRISANE ", std::nullopt, {IDNO, ""}, nullptr});
    clique("SpeedButton24");
    EXPECT_TRUE(lanceur.calls.empty());
    // The file disappears while the window is open, so its existence has to be tested at each
    // sending, and nothing may be launched.
    fs::remove(annee_archives() / "envoi_lourd.zip");
    repondeur.ExpectMessage("Message de Velmora",
                            "L'archive à expédier est introuvable :\n" + (annee_archives() / "envoi_lourd.zip").string(),
                            IDOK);
    clique("SpeedButton24");
    EXPECT_TRUE(lanceur.calls.empty());
    sortie();
  });
}

TEST_F(Archive, OneDrawingExportNamesTheArchiveWithUnderscoresAndPutsTheDrawingInIt) {
  dessin(dossier / "Images" / "robe_rouge.bmp");
  // Mode 4 with a drawing's path opens the window with that drawing already listed and a name
  // proposed from the clock, 7 March 2024 at 9:05. The underscores matter: "2024-3-7-9-5" is
  // refused by the name rules.
  donnees(4, (dossier / "Images" / "robe_rouge.bmp").string());
  ouvre([&](TCustomForm*) {
    EXPECT_EQ(c<TEdit>("Edit1")->Text(), "2024_3_7_9_5");
    EXPECT_EQ(c<TPageControl>("PageControl1")->ActivePage()->Name(), "TabSheet1");
    ASSERT_EQ(lignes("CheckListBox1").size(), 1u);
    // The first add command checks the proposed name, which passes.
    c<TCheckListBox>("CheckListBox1")->SetItemIndex(0);
    UserInput::Wait(600);  // the button-state timer enables the remove command
    // Even a removal settles the proposed name first: afterwards the archive folder exists and
    // Edit1 is locked, though the list is empty.
    clique("SpeedButton21");
    EXPECT_TRUE(fs::exists(annee_archives() / "2024_3_7_9_5"));
    EXPECT_FALSE(c<TEdit>("Edit1")->Enabled());
    sortie();
  });
}

TEST_F(Archive, OneDrawingExportCopiesTheDrawingOnceTheNameIsAccepted) {
  dessin(dossier / "Images" / "robe_rouge.bmp");
  dessin(dossier / "Images" / "autre.bmp");
  donnees(4, (dossier / "Images" / "robe_rouge.bmp").string());
  ouvre([&](TCustomForm*) {
    ASSERT_EQ(lignes("CheckListBox1").size(), 1u);
    c<TCheckListBox>("CheckListBox3")->SetItemIndex(0);  // autre.bmp
    // Accepting the name makes the folder, and only then can the drawing listed since the opening
    // be copied into it, together with the row being added.
    clique("SpeedButton4");
    clique("SpeedButton6");
    sortie();
  });
  EXPECT_TRUE(fs::exists(annee_archives() / "2024_3_7_9_5" / "robe_rouge.bmp"));
  // The entries follow the rows: the drawing was there first and autre.bmp was added after it, so
  // they are not in alphabetical order.
  EXPECT_EQ(entrees(annee_archives() / "2024_3_7_9_5.zip"),
            (std::vector<std::string>{"robe_rouge.bmp", "autre.bmp"}));
}

TEST_F(Archive, TheYearIsFixedWhenTheArchiveIsNamed) {
  photo(annee() / "robe.jpg");
  regle_horloge(2024, 12, 31, 23, 59);
  ouvre([&](TCustomForm*) {
    nomme("saint_sylvestre");
    clique("SpeedButton4");
    // Two minutes later the year has changed. If the packing asked the clock again, the ZIP would
    // go to 2025 while its folder stayed in 2024.
    regle_horloge(2025, 1, 1, 0, 1);
    clique("SpeedButton6");
    sortie();
  });
  EXPECT_TRUE(fs::exists(annee_archives() / "saint_sylvestre" / "robe.jpg"));
  EXPECT_TRUE(fs::exists(annee_archives() / "saint_sylvestre.zip"));
  EXPECT_FALSE(fs::exists(dossier / "Archives_E" / "2025" / "saint_sylvestre.zip"));
}

TEST_F(Archive, ASecondOpeningGoesOnWithTheArchiveNamedInTheFirst) {
  photo(annee() / "robe.jpg");
  ouvre([&](TCustomForm*) {
    nomme("suite_de_session");
    clique("SpeedButton4");
    clique("SpeedButton6");
    sortie();
  });
  // Added between the two openings, so the second archive can hold it only if the later window
  // really adds to the earlier one.
  photo(annee() / "veste.jpg");
  ouvre([&](TCustomForm*) {
    // Name, lock, rows and the send command all outlive the first window, so the library keeps the
    // session from one call to the next.
    EXPECT_EQ(c<TEdit>("Edit1")->Text(), "suite_de_session");
    EXPECT_FALSE(c<TEdit>("Edit1")->Enabled());
    EXPECT_TRUE(c<TControl>("SpeedButton24")->Enabled());
    EXPECT_EQ(lignes("CheckListBox1"), (std::vector<std::pair<std::string, bool>>{{"robe.jpg", true}}));
    c<TCheckListBox>("CheckListBox3")->SetItemIndex(1);  // veste.jpg
    clique("SpeedButton4");
    clique("SpeedButton6");
    sortie();
  });
  EXPECT_EQ(entrees(annee_archives() / "suite_de_session.zip"), (std::vector<std::string>{"robe.jpg", "veste.jpg"}));
}

TEST_F(Archive, AnArchiveWhoseFolderWasRemovedSinceIsNotRewrittenAndTheNewNameIsTheOneUsed) {
  photo(annee() / "robe.jpg");
  ouvre([&](TCustomForm*) {
    nomme("suite_de_session");
    clique("SpeedButton4");
    clique("SpeedButton6");
    sortie();
  });
  // Only the folder is removed; the ZIP beside it stays. The session can no longer be continued,
  // because the copies it would pack are gone.
  fs::remove_all(annee_archives() / "suite_de_session");
  photo(annee() / "veste.jpg");
  ouvre([&](TCustomForm*) {
    EXPECT_EQ(c<TEdit>("Edit1")->Text(), "");
    EXPECT_TRUE(c<TEdit>("Edit1")->Enabled());
    EXPECT_TRUE(lignes("CheckListBox1").empty());
    EXPECT_TRUE(c<TControl>("SpeedButton24")->Enabled());  // the ZIP of before can still be sent
    nomme("nouvelle");
    c<TCheckListBox>("CheckListBox3")->SetItemIndex(1);  // veste.jpg
    clique("SpeedButton4");
    clique("SpeedButton6");
    sortie();
  });
  EXPECT_EQ(entrees(annee_archives() / "nouvelle.zip"), std::vector<std::string>{"veste.jpg"});
  // The earlier ZIP still holds its single entry: packing under the new name did not touch it.
  EXPECT_EQ(entrees(annee_archives() / "suite_de_session.zip"), std::vector<std::string>{"robe.jpg"});
}

TEST_F(Archive, AnOpeningFromAnotherProgramFolderTakesNothingOfTheFirstOne) {
  photo(annee() / "robe.jpg");
  ouvre([&](TCustomForm*) {
    nomme("premier_dossier");
    clique("SpeedButton4");
    clique("SpeedButton6");
    // Changes the language in the first program folder, so that the French caption seen in the
    // second one shows that the setting was not carried over.
    UserInput::ClickMenuItem(c<TMenuItem>("Anglais1"));
    sortie();
  });
  // A copy of the path, taken before autre_dossier moves the fixture to another program folder;
  // the last check needs the first one.
  const fs::path premier = dossier;
  autre_dossier("Autre");
  photo(annee() / "veste.jpg");
  ouvre([&](TCustomForm* f) {
    EXPECT_EQ(f->Caption(), "Volet Exportation : Création d'une Archive (ZIP)");
    EXPECT_EQ(c<TEdit>("Edit1")->Text(), "");
    EXPECT_TRUE(c<TEdit>("Edit1")->Enabled());
    EXPECT_FALSE(c<TControl>("SpeedButton24")->Enabled());
    nomme("second_dossier");
    clique("SpeedButton4");
    clique("SpeedButton6");
    sortie();
  });
  EXPECT_EQ(entrees(annee_archives() / "second_dossier.zip"), std::vector<std::string>{"veste.jpg"});
  EXPECT_FALSE(fs::exists(annee_archives() / "premier_dossier.zip"));
  // Each program folder keeps its own settings file: the first records the changed language, the
  // second does not.
  EXPECT_EQ(entier_a(lit(dossier / "pellago.inf"), 0), 0);
  EXPECT_EQ(entier_a(lit(premier / "pellago.inf"), 0), 1);
}

TEST_F(Archive, NouveauOffersToSaveAChangedArchiveAndProposesADatedName) {
  photo(annee() / "robe.jpg");
  ouvre([&](TCustomForm*) {
    nomme("avant_nouveau");
    clique("SpeedButton4");
    // Yes must write the ZIP before the list is cleared; the final check finds robe.jpg in it
    // although the window then shows no rows.
    repondeur.ExpectMessage("Message de Velmora",
                            "Cette archive a été modifiée, voulez-vous sauvegarder la modification ?\n ", IDYES);
    clique("SpeedButton19");
    // The day comes first here, whereas the name proposed for a one-drawing export starts with the
    // year.
    EXPECT_EQ(c<TEdit>("Edit1")->Text(), "7_3_2024_9_5");
    EXPECT_TRUE(c<TEdit>("Edit1")->Enabled());
    EXPECT_EQ(c<TCheckListBox>("CheckListBox1")->Count(), 0);
    EXPECT_FALSE(c<TCheckListBox>("CheckListBox3")->Checked(0));
    EXPECT_FALSE(c<TControl>("SpeedButton24")->Enabled());
    EXPECT_EQ(c<TLabel>("Label4")->Caption(), "...");
    // The proposed name alone is not a change: nothing has been added under it, so no question is
    // scripted for the exit.
    sortie();
  });
  EXPECT_EQ(entrees(annee_archives() / "avant_nouveau.zip"), std::vector<std::string>{"robe.jpg"});
}

TEST_F(Archive, SteppingThroughTheArchiveRowsWrapsAround) {
  photo(annee() / "a.jpg");
  photo(annee() / "b.jpg");
  photo(annee() / "c.jpg");
  ouvre([&](TCustomForm*) {
    nomme("pas_a_pas");
    clique("SpeedButton5");
    auto* pas = c<TUpDown>("UpDown3");
    auto* liste = c<TCheckListBox>("CheckListBox1");
    UserInput::ChooseRow(liste, 2);
    EXPECT_TRUE(c<TPageControl>("PageControl2")->Visible());
    // Choosing a row opens the preview and brings the arrows to the same index, so that the next
    // step starts from the chosen row.
    EXPECT_EQ(pas->Position(), 2);
    // Row 2 is the last of three, so one step forward returns to row 0, and the next goes to row 1
    // as usual.
    UserInput::ClickArrow(pas, btNext);
    EXPECT_EQ(liste->ItemIndex(), 0);
    UserInput::ClickArrow(pas, btNext);
    EXPECT_EQ(liste->ItemIndex(), 1);
    clique("SpeedButton26");
    EXPECT_FALSE(c<TPageControl>("PageControl2")->Visible());
    repondeur.ExpectMessage("Message de Velmora", "Voulez vous créer l'archive avant de fermer cette fenêtre !\n ",
                            IDNO);
    sortie();
  });
}

}  // namespace pellago_test
