// The import tab's receiving half: archives unpacked into the work folder
// (hostile ones too), single files by kind, the received list and its
// checks, the folder of the chosen path, emptying a collection and the
// recent menu.
#include <sys/stat.h>

#include "tests/pellago/PellagoTest.h"

namespace pellago_test {

namespace {

// Titles and texts handed to ExpectMessage exactly as written here, inner line breaks and the
// closing newline included. A change of wording in the program has to be followed here.
const std::string titre_message = "Message de BRISANE";
const std::string source_destination =
    "Le dossier source ne peut pas être celui de destination.\n Modifier l'un des deux dossier !\n";
// Only the heading of the message. Each test appends one "name (reason)" line, with its newline,
// for every entry it expects to be left out, in the order of the archive.
const std::string ignorees = "Ces éléments de l'archive n'ont pas été extraits :\n";
const std::string vider =
    "Etes vous sûre de vouloir supprimer tout le contenu de cette collection\navec tous les fichiers (Photos et "
    "Vidéos) qu'elle contient ?\n";

// The CRC-32 that ZIP headers carry, worked out bit by bit without a table. It starts from all
// ones and is inverted at the end, so an empty text gives 0.
std::uint32_t crc32(const std::string& s) {
  std::uint32_t c = 0xFFFFFFFFu;
  for (unsigned char b : s) {
    c ^= b;
    // 0u - (c & 1u) is all ones when the low bit is set and 0 when it is not, so the polynomial is
    // applied only for a set bit, without a branch.
    for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
  }
  return ~c;
}

// A stored ZIP written byte by byte, so that an entry can carry any name a
// hostile sender would give it, or be a symbolic link.
struct EntreeBrute {
  std::string nom, contenu;
  // When true, the entry gets the mode of a symbolic link and contenu is the path it points to.
  bool lien = false;
};

// Builds the archive in two buffers in one pass: out takes each local header with its data,
// central takes the matching directory record. The directory is then appended, followed by the end
// record. Names are written as given, without any check, and the parent folder of chemin is
// created if needed.
void zip_brut(const fs::path& chemin, const std::vector<EntreeBrute>& entrees) {
  std::string out, central;
  auto u16 = [](std::string& s, unsigned v) {
    s += static_cast<char>(v & 0xFF);
    s += static_cast<char>((v >> 8) & 0xFF);
  };
  // Low half first, as ZIP is little-endian: 0x04034b50 comes out as the bytes 50 4B 03 04, which
  // begin with "PK".
  auto u32 = [&](std::string& s, std::uint32_t v) {
    u16(s, v & 0xFFFF);
    u16(s, v >> 16);
  };
  for (const auto& e : entrees) {
    // Taken before anything of this entry is written, so that it is the offset of its local
    // header. The directory record stores it further down, and a reader finds the entry through
    // it.
    const std::uint32_t position = static_cast<std::uint32_t>(out.size());
    const std::uint32_t crc = crc32(e.contenu);
    u32(out, 0x04034b50);
    // Version 1.0, then no flags, method 0 (stored), and no time or date. Since nothing is
    // compressed, the two sizes after the CRC are the same number.
    u16(out, 10);
    u16(out, 0);
    u16(out, 0);
    u16(out, 0);
    u16(out, 0);
    u32(out, crc);
    u32(out, static_cast<std::uint32_t>(e.contenu.size()));
    u32(out, static_cast<std::uint32_t>(e.contenu.size()));
    u16(out, static_cast<unsigned>(e.nom.size()));
    u16(out, 0);
    out += e.nom + e.contenu;
    u32(central, 0x02014b50);
    u16(central, (3 << 8) | 20);  // made on Unix, so that the mode bits count
    u16(central, 10);
    u16(central, 0);
    u16(central, 0);
    u16(central, 0);
    u16(central, 0);
    u32(central, crc);
    u32(central, static_cast<std::uint32_t>(e.contenu.size()));
    u32(central, static_cast<std::uint32_t>(e.contenu.size()));
    u16(central, static_cast<unsigned>(e.nom.size()));
    u16(central, 0);
    u16(central, 0);
    u16(central, 0);
    u16(central, 0);
    // The upper 16 bits hold the Unix mode: 0120777 is a symbolic link, 0100644 a regular file.
    // Without the shift the entry would not be seen as a link.
    u32(central, (e.lien ? 0120777u : 0100644u) << 16);
    u32(central, position);
    central += e.nom;
  }
  // The directory begins where the entries end. This has to be read before central is appended,
  // because the end record gives this offset as well as the directory's size.
  const std::uint32_t debut = static_cast<std::uint32_t>(out.size());
  out += central;
  u32(out, 0x06054b50);
  u16(out, 0);
  u16(out, 0);
  u16(out, static_cast<unsigned>(entrees.size()));
  u16(out, static_cast<unsigned>(entrees.size()));
  u32(out, static_cast<std::uint32_t>(central.size()));
  u32(out, debut);
  u16(out, 0);
  fs::create_directories(chemin.parent_path());
  // The stream is a temporary, closed at the end of this statement, so the archive is complete on
  // disk when the function returns.
  std::ofstream(chemin, std::ios::binary).write(out.data(), static_cast<std::streamsize>(out.size()));
}

// Drops the check marks and keeps the order, for the tests in which only the names in a list
// matter.
std::vector<std::string> noms(const std::vector<std::pair<std::string, bool>>& l) {
  std::vector<std::string> r;
  for (const auto& [n, coche] : l) r.push_back(n);
  return r;
}

}  // namespace

// Works on the year 2024: annee() is the destination whose subfolders are the collections, temp()
// the work folder into which received files go before anything else is done with them. Tests set
// up the files first, drive the window inside ouvre, and look at the disk once it has returned.
class Reception : public PellagoTest {
 protected:
  fs::path annee() const { return dossier / "Images" / "2024"; }
  fs::path temp() const { return dossier / "Archives_R" / "2024" / "temp"; }
  void choisit_sorte(const char* bouton) { UserInput::Click(c<TControl>(bouton)); }
  // The recent items of the Importation menu, after "Rappel d'une archive" and its separator.
  std::vector<std::string> recents() const {
    auto* menu = c<TMenuItem>("Importation");
    std::vector<std::string> r;
    // The first recent item is therefore Items(2), the index the recent menu test clicks. With no
    // recent item the result is empty.
    for (int k = 2; k < menu->Count(); ++k) r.push_back(menu->Items(k)->Caption());
    return r;
  }
  // The answer to the file dialog is prepared before the click, since the dialog opens during it.
  // A test that also expects a message writes these steps out itself, as the message too must be
  // announced before the click.
  void recoit(const fs::path& chemin) {
    repondeur.ExpectOpenFile(chemin.string());
    clique("SpeedButton8");
  }
};

TEST_F(Reception, AHostileArchiveIsUnpackedOnlyIntoTheWorkFolderAndWhatWasLeftOutIsNamed) {
  photo(racine / "source" / "robe.jpg");
  // Temporaries live until the end of the whole declaration, so the pointer taken from lit stays
  // valid while the string copies the bytes.
  const std::string jpeg(reinterpret_cast<const char*>(lit(racine / "source" / "robe.jpg").data()),
                         lit(racine / "source" / "robe.jpg").size());
  const fs::path zip = racine / "recu" / "envoi.zip";
  const std::string absolu = (racine / "absolu.txt").string();
  // One ordinary picture, then the ways out of the folder: a parent path, the same with Windows
  // separators, an absolute path and a link. The two note.txt entries show that the first one
  // stays and the second is left out.
  zip_brut(zip, {{"robe.jpg", jpeg},
                 {"../dehors.txt", "x"},
                 {"..\\..\\fenetres.txt", "x"},
                 {absolu, "x"},
                 {"lien", "/etc/passwd", true},
                 {"note.txt", "bonjour"},
                 {"note.txt", "une seconde note"}});
  ouvre([&](TCustomForm*) {
    repondeur.ExpectOpenFile(zip.string());
    // The messages name the refused entries in archive order. The name written with backslashes is
    // shown with slashes, and note.txt appears once, for its second copy only.
    repondeur.ExpectMessage("Information de BRISANE",
                            ignorees + "../dehors.txt (nom hors du dossier)\n../../fenetres.txt (nom hors du "
                                       "dossier)\n" + absolu + " (nom hors du dossier)\nlien (lien)\n"
                                       "note.txt (un fichier de ce nom est déjà là)\n",
                            IDOK);
    clique("SpeedButton8");
    // The list is in name order, not in archive order, and entries from an archive arrive checked.
    EXPECT_EQ(lignes("CheckListBox2"), (std::vector<std::pair<std::string, bool>>{{"note.txt", true},
                                                                                  {"robe.jpg", true}}));
    EXPECT_EQ(c<TLabel>("Label1")->Caption(), "envoi.zip");
    EXPECT_EQ(c<TLabel>("Label16")->Caption(), "2");
    // Received through the dialog: no preview until an entry is clicked.
    EXPECT_EQ(c<TLabel>("Label12")->Caption(), "...");
    UserInput::ChooseRow(c<TListBox>("CheckListBox2"), 1);
    EXPECT_EQ(c<TLabel>("Label12")->Caption(), "robe.jpg");
    EXPECT_EQ(c<TImage>("Image1")->Picture()->Width(), 64);
    EXPECT_EQ(recents(), std::vector<std::string>{zip.string()});
    sortie();
  });
  EXPECT_EQ(lit(temp() / "robe.jpg"), lit(racine / "source" / "robe.jpg"));
  // From the work folder "../" leads to the year folder, so this is where dehors.txt would have
  // landed.
  EXPECT_FALSE(fs::exists(dossier / "Archives_R" / "2024" / "dehors.txt"));
  EXPECT_FALSE(fs::exists(racine / "absolu.txt"));
  EXPECT_FALSE(fs::exists(temp() / "lien"));
  // exists() follows a link and would also be false for one whose target is missing. is_symlink()
  // looks at the link itself, so both are asked.
  EXPECT_FALSE(fs::is_symlink(temp() / "lien"));
  for (const auto& e : fs::recursive_directory_iterator(racine))
    EXPECT_NE(e.path().filename(), "fenetres.txt") << e.path();
}

TEST_F(Reception, ABombIsAskedAboutUnpacksNothingOnNoAndItsLyingEntryIsNamedOnYes) {
  const fs::path zip = racine / "recu" / "bombe.zip";
  zip_brut(zip, {{"zeros.txt", "000"}, {"note.txt", "bonjour"}});
  std::string octets(reinterpret_cast<const char*>(lit(zip).data()), lit(zip).size());
  // The first directory record belongs to zeros.txt, because it is the first entry. The local
  // header is left alone and still says 3 bytes, so the two disagree.
  const std::size_t central = octets.find("PK\x01\x02");
  // The uncompressed size takes bytes 24 to 27 of the record, lowest first, so this sets its top
  // byte. The size becomes 0x80000003, or 2,147,483,651 bytes; with the 7 of note.txt that is
  // 2147.5 million, shown as 2148 Mo. The archive itself, a few hundred bytes, is shown as 1 Mo,
  // so both figures are rounded up.
  octets[central + 27] = '\x80';  // zeros.txt declares 2 GiB
  ecrit(zip, std::vector<std::uint8_t>(octets.begin(), octets.end()));
  const std::string question =
      "L'archive « bombe.zip » (1 Mo) déclare 2148 Mo une fois décompressée,\nplus de dix fois sa taille.\n"
      "Voulez-vous la décompresser ?";
  ouvre([&](TCustomForm*) {
    repondeur.ExpectOpenFile(zip.string());
    // After No, only this one message is expected: nothing was unpacked, so there is nothing to
    // name as left out.
    repondeur.ExpectMessage("Information de BRISANE", question, IDNO);
    clique("SpeedButton8");
    EXPECT_TRUE(lignes("CheckListBox2").empty());
    repondeur.ExpectOpenFile(zip.string());
    repondeur.ExpectMessage("Information de BRISANE", question, IDYES);
    // Yes accepts the size, not the entry: zeros.txt does not hold what it declares and is named,
    // while note.txt next to it is still received.
    repondeur.ExpectMessage("Information de BRISANE", ignorees + "zeros.txt (endommagé ou illisible)\n", IDOK);
    clique("SpeedButton8");
    EXPECT_EQ(lignes("CheckListBox2"), (std::vector<std::pair<std::string, bool>>{{"note.txt", true}}));
    sortie();
  });
  // No partly written file may stay behind from the entry that failed.
  EXPECT_FALSE(fs::exists(temp() / "zeros.txt"));
}

TEST_F(Reception, ASecondArchiveEmptiesTheWorkFolderButProvBmpAndAnUnreadableOneIsSaidSo) {
  photo(racine / "a" / "un.jpg");
  photo(racine / "a" / "deux.jpg");
  fait_zip(racine / "premier.zip", {racine / "a" / "un.jpg"});
  fait_zip(racine / "second.zip", {racine / "a" / "deux.jpg"});
  ecrit_texte(racine / "abime.zip", "pas une archive");
  ouvre([&](TCustomForm*) {
    recoit(racine / "premier.zip");
    // Drawn after the first archive, so that it is already in the work folder when the second one
    // empties it.
    dessin(temp() / "prov.bmp");
    recoit(racine / "second.zip");
    // un.jpg has gone with the first archive, and prov.bmp, though still in the folder, is not
    // listed.
    EXPECT_EQ(noms(lignes("CheckListBox2")), std::vector<std::string>{"deux.jpg"});
    repondeur.ExpectOpenFile((racine / "abime.zip").string());
    repondeur.ExpectMessage("Information de BRISANE",
                            "Cette archive ne peut pas être lue (fichier absent ou endommagé) :\n" +
                                (racine / "abime.zip").string(),
                            IDOK);
    clique("SpeedButton8");
    // The unreadable archive empties the work folder as well: deux.jpg from the one before is
    // neither listed nor left on disk.
    EXPECT_TRUE(lignes("CheckListBox2").empty());
    EXPECT_EQ(c<TLabel>("Label16")->Caption(), "0");
    sortie();
  });
  EXPECT_FALSE(fs::exists(temp() / "un.jpg"));
  EXPECT_FALSE(fs::exists(temp() / "deux.jpg"));
  EXPECT_TRUE(fs::exists(temp() / "prov.bmp"));
}

TEST_F(Reception, ThePictureKindReceivesByTheLettersOfTheExtensionInEitherCase) {
  struct Cas {
    std::string nom;
    bool recu;
  };
  int n = 0;
  for (const Cas& k : {Cas{"photo.JPG", true}, Cas{"photo.jpg", true}, Cas{"photo.BMP", true},
                       Cas{"photo.jpeg", false}}) {
    // Every case gets a folder of its own, so that its chosen file has only autre.jpg beside it.
    const fs::path d = racine / ("recu_" + std::to_string(++n));
    if (k.nom.find("BMP") != std::string::npos) dessin(d / k.nom);
    else photo(d / k.nom);
    // A neighbour with an accepted extension. When photo.jpeg is refused the list must stay empty,
    // so the neighbour is not taken in its place.
    photo(d / "autre.jpg");
    ouvre([&](TCustomForm*) {
      choisit_sorte("RadioButton19");
      recoit(d / k.nom);
      const auto l = noms(lignes("CheckListBox2"));
      if (k.recu) {
        // Looked up by name rather than compared with a whole list, since autre.jpg may be listed
        // too.
        EXPECT_NE(std::find(l.begin(), l.end(), k.nom), l.end()) << k.nom;
        EXPECT_EQ(c<TLabel>("Label12")->Caption(), k.nom);
        EXPECT_EQ(c<TCheckListBox>("CheckListBox2")->Items()->Strings(c<TCheckListBox>("CheckListBox2")->ItemIndex()),
                  k.nom);
      } else {
        EXPECT_TRUE(l.empty()) << k.nom;
      }
      sortie();
    });
    EXPECT_EQ(fs::exists(temp() / k.nom), k.recu) << k.nom;
  }
}

TEST_F(Reception, TheOtherKindChecksAndPreviewsOnlyTheChosenFile) {
  const fs::path d = racine / "divers";
  ecrit_texte(d / "a.txt", "a");
  // 40 x 30 instead of the usual 64 x 48, so that the width checked below can only come from this
  // picture.
  photo(d / "robe.jpg", 40, 30);
  ecrit_texte(d / "z.txt", "z");
  ouvre([&](TCustomForm*) {
    choisit_sorte("RadioButton21");
    recoit(d / "robe.jpg");
    // The whole folder is listed, but only the chosen file is checked, and the counter in Label16
    // counts checked entries, hence 1 and not 3.
    EXPECT_EQ(lignes("CheckListBox2"), (std::vector<std::pair<std::string, bool>>{
                                           {"a.txt", false}, {"robe.jpg", true}, {"z.txt", false}}));
    EXPECT_EQ(c<TLabel>("Label16")->Caption(), "1");
    EXPECT_EQ(c<TLabel>("Label12")->Caption(), "robe.jpg");
    EXPECT_EQ(c<TImage>("Image1")->Picture()->Width(), 40);
    sortie();
  });
  EXPECT_EQ(lit(temp() / "robe.jpg"), lit(d / "robe.jpg"));
}

TEST_F(Reception, AFileFromTheDestinationFolderIsRefusedHoweverItsPathIsSpelled) {
  photo(annee() / "Printemps2014" / "robe.jpg");
  photo(racine / "ailleurs" / "veste.jpg");
  // A link to the collection's folder. Together with the path through "..", it shows that the
  // folders themselves must be compared and not the text of the paths.
  fs::create_symlink(annee() / "Printemps2014", racine / "raccourci");
  ouvre([&](TCustomForm*) {
    choisit_sorte("RadioButton19");
    for (const fs::path& choisi : {annee() / "Printemps2014" / "robe.jpg",
                                   annee() / "Printemps2014" / ".." / "Printemps2014" / "robe.jpg",
                                   racine / "raccourci" / "robe.jpg"}) {
      // A file from elsewhere first, so that the collection can be chosen.
      recoit(racine / "ailleurs" / "veste.jpg");
      UserInput::ChooseItem(c<TComboBox>("ComboBox5"), 1);
      // Without this choice the destination would be another folder, the refusal would not come,
      // and the expectations below would no longer fit.
      ASSERT_EQ(c<TComboBox>("ComboBox5")->ItemIndex(), 1);
      repondeur.ExpectOpenFile(choisi.string());
      repondeur.ExpectMessage(titre_message, source_destination, IDOK);
      // After the refusal the file dialog opens a second time; this answers it with no file, which
      // ends the attempt.
      repondeur.ExpectOpenFile("");
      clique("SpeedButton8");
      // The refusal puts the collection back to the first item, while the list received before
      // stays as it was. That is why each turn of the loop has to choose the collection again.
      EXPECT_EQ(c<TComboBox>("ComboBox5")->ItemIndex(), 0) << choisi;
      EXPECT_EQ(noms(lignes("CheckListBox2")), std::vector<std::string>{"veste.jpg"}) << choisi;
    }
    sortie();
  });
  EXPECT_FALSE(fs::exists(temp() / "robe.jpg"));
}

TEST_F(Reception, SteppingWrapsAndToutChecksOrUnchecksEveryEntry) {
  photo(racine / "a" / "un.jpg");
  photo(racine / "a" / "deux.jpg");
  fait_zip(racine / "paire.zip", {racine / "a" / "un.jpg", racine / "a" / "deux.jpg"});
  ouvre([&](TCustomForm*) {
    recoit(racine / "paire.zip");
    auto* liste = c<TCheckListBox>("CheckListBox2");
    UserInput::ChooseRow(liste, 0);
    UserInput::ClickArrow(c<TUpDown>("UpDown1"), btNext);
    EXPECT_EQ(liste->ItemIndex(), 1);
    // The second step goes past the last of the two rows and comes back to row 0; the preview
    // caption follows.
    UserInput::ClickArrow(c<TUpDown>("UpDown1"), btNext);
    EXPECT_EQ(liste->ItemIndex(), 0);
    EXPECT_EQ(c<TLabel>("Label12")->Caption(), liste->Items()->Strings(0));
    // Both entries came in checked, so the first click on the box unchecks them. The names are
    // read back from the list, so this check does not depend on their order.
    UserInput::Click(c<TCheckBox>("CheckBox1"));
    EXPECT_EQ(lignes("CheckListBox2"),
              (std::vector<std::pair<std::string, bool>>{{liste->Items()->Strings(0), false},
                                                         {liste->Items()->Strings(1), false}}));
    EXPECT_EQ(c<TLabel>("Label16")->Caption(), "0");
    UserInput::ToggleCheck(liste, 1);
    EXPECT_EQ(c<TLabel>("Label16")->Caption(), "1");
    // Starting from one checked entry out of two, the click checks both rather than inverting
    // each.
    UserInput::Click(c<TCheckBox>("CheckBox1"));
    EXPECT_EQ(c<TLabel>("Label16")->Caption(), "2");
    sortie();
  });
}

TEST_F(Reception, EmptyingTouchesOnlyTheSelectedCollectionAndNothingWithoutASelection) {
  photo(annee() / "robe.jpg");
  dessin(annee() / "prov.bmp");
  photo(annee() / "Ete" / "maillot.jpg");
  photo(annee() / "Hiver" / "manteau.jpg");
  ouvre([&](TCustomForm*) {
    auto* combo = c<TComboBox>("ComboBox5");
    // Nothing selected: nothing is asked, nothing goes.
    ASSERT_EQ(combo->ItemIndex(), -1);
    // A row is chosen in the file list while no collection is: that alone must not let the button
    // delete anything.
    UserInput::ChooseRow(c<TListBox>("ListBox1"), 0);
    UserInput::Wait(600);
    clique("SpeedButton20");
    EXPECT_TRUE(fs::exists(annee() / "robe.jpg"));

    UserInput::ChooseItem(combo, 1);  // Ete
    UserInput::Wait(600);
    // The title names the collection about to be emptied. No is tried first, to show that the
    // files are still there until Yes is given.
    repondeur.ExpectMessage("Collection-> Ete", vider, IDNO);
    clique("SpeedButton20");
    EXPECT_TRUE(fs::exists(annee() / "Ete" / "maillot.jpg"));
    repondeur.ExpectMessage("Collection-> Ete", vider, IDYES);
    clique("SpeedButton20");
    EXPECT_FALSE(fs::exists(annee() / "Ete" / "maillot.jpg"));
    EXPECT_TRUE(fs::exists(annee() / "robe.jpg"));
    EXPECT_EQ(c<TListBox>("ListBox1")->Count(), 0);

    UserInput::ChooseItem(combo, 0);  // Utilisateur: the year folder's own files
    UserInput::Wait(600);
    repondeur.ExpectMessage("Collection-> Utilisateur", vider, IDYES);
    clique("SpeedButton20");
    sortie();
  });
  // Emptying the year folder takes its own pictures but spares prov.bmp and does not go down into
  // Hiver. Ete, emptied earlier, remains as a folder.
  EXPECT_FALSE(fs::exists(annee() / "robe.jpg"));
  EXPECT_TRUE(fs::exists(annee() / "prov.bmp"));
  EXPECT_TRUE(fs::exists(annee() / "Hiver" / "manteau.jpg"));
  EXPECT_TRUE(fs::is_directory(annee() / "Ete"));
}

TEST_F(Reception, TheRecentMenuHasOneItemPerSlotWhoseCaptionFollowsTheSlot) {
  photo(racine / "a" / "un.jpg");
  photo(racine / "a" / "deux.jpg");
  fait_zip(racine / "neuf.zip", {racine / "a" / "un.jpg", racine / "a" / "deux.jpg"});
  // Slot 0 holds an old path and the counter is at the last slot: the next
  // opening goes into slot 0.
  std::vector<std::uint8_t> r(4196, 0);
  // The low byte of the counter; the other bytes are already 0, so it reads as 14.
  r[284] = 14;
  const std::string ancien = (racine / "ancien.zip").string();
  // The zeros that fill the rest of the slot end the text. The file has to be written before the
  // window opens, as the menu is expected to show this path from the start.
  std::copy(ancien.begin(), ancien.end(), r.begin() + 292);
  ecrit(dossier / "pellago1.inf", r);
  ouvre([&](TCustomForm*) {
    EXPECT_EQ(recents(), std::vector<std::string>{ancien});
    recoit(racine / "neuf.zip");
    // The new path replaces the old caption in the same item; no second item is added.
    EXPECT_EQ(recents(), std::vector<std::string>{(racine / "neuf.zip").string()});
    // Opening the same file again takes no new slot, and the counter read from the file at the end
    // is still 0.
    recoit(racine / "neuf.zip");
    EXPECT_EQ(recents().size(), 1u);
    // Reopened from the menu: the list is rebuilt and its first entry shown.
    UserInput::Click(c<TCheckBox>("CheckBox1"));
    UserInput::ClickMenuItem(c<TMenuItem>("Importation")->Items(2));
    EXPECT_EQ(noms(lignes("CheckListBox2")), (std::vector<std::string>{"deux.jpg", "un.jpg"}));
    // Unlike a file received through the dialog, one reopened from the menu shows its first entry
    // at once.
    EXPECT_EQ(c<TLabel>("Label12")->Caption(), "deux.jpg");
    sortie();
  });
  const auto apres = lit(dossier / "pellago1.inf");
  EXPECT_EQ(texte_a(apres, 292), (racine / "neuf.zip").string());
  EXPECT_EQ(entier_a(apres, 284), 0);
}

TEST_F(Reception, TheActionButtonsAreAGroupOfTheirOwn) {
  ouvre([&](TCustomForm*) {
    choisit_sorte("RadioButton20");
    UserInput::Click(c<TControl>("RadioButton22"));
    // In a shared group, checking RadioButton22 would have cleared RadioButton20. Both staying
    // checked shows that they are apart.
    EXPECT_TRUE(c<TRadioButton>("RadioButton20")->Checked());
    EXPECT_TRUE(c<TRadioButton>("RadioButton22")->Checked());
    EXPECT_FALSE(c<TControl>("RadioButton23")->Enabled());
    sortie();
  });
}

}  // namespace pellago_test
