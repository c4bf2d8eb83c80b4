// Workbooks, years and the content browser in a real program folder: names,
// rename and delete through the waste folder, the workstation folder delete,
// listings, thumbnails, turns, drops, players and the memory alert.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/vcl/DirectoryListBox.h"
#include "platform/vcl/FileListBox.h"
#include "platform/vcl/ImageList.h"
#include "platform/vcl/ThumbnailService.h"
#include "platform/vcl/Vcl.h"
#include "platform/vcl/WidgetProbe.h"
#include "platform/win32/Files.h"
#include "platform/win32/Launch.h"
#include "platform/win32/Memory.h"
#include "platform/vcl/UserInput.h"
#include "platform/win32/Paths.h"
#include "shell/EtatFenetre.h"
#include "shell/Globales.h"
#include "shell/TForm1.h"
#include "tests/support/FenetreTest.h"
#include "tests/support/SimulateDrop.h"
#include "tests/workbooks/PhotoOrientee.h"
#include "workbooks/EtatClasseurs.h"
#include "workbooks/ProjetsEtat.h"
#include "workbooks/ProjetsRecents.h"
#include "workbooks/RappelPhoto.h"
#include "workbooks/TafficheForm.h"
#include "editor/EtatEditeur.h"
#include "workbooks/TablesNoms.h"

namespace fs = std::filesystem;
using namespace ostrel;

namespace {

// The window is not started in SetUp: a test first lays its files in the program folder, then
// calls demarre_classeurs(), because many checks are about what the start itself finds and lists.
// Dialogs are scripted in repondeur before the action that shows them, and programs that would be
// launched are read back from lanceur.calls.
class Classeurs : public ostrel_test::FenetreTest {
 protected:
  // The base comes first because the year folder is built under its `dossier`. The three resets
  // are needed because this state lives outside the form: it outlives the window, and would carry
  // one test's lists and names into the next.
  void SetUp() override {
    FenetreTest::SetUp();
    reinitialise_etat_classeurs();
    reinitialise_tables_noms();
    reinitialise_etat_projets();
    annee = dossier / "Images" / "2026";
    fs::create_directories(annee);
  }
  // The memory function a test installed goes before the base ends, so that no later start reads
  // an invented figure.
  void TearDown() override {
    win32::SetMemoryStatusForTests(nullptr);
    FenetreTest::TearDown();
  }
  TForm1& demarre_classeurs() { return demarre(); }
  // Replaces whatever the file held, and its folder must exist already, as a failed open is silent
  // here. With the default content a ".jpg" is one byte long: enough for tests about names, not a
  // picture that can be decoded.
  static void touche(const fs::path& p, const std::string& contenu = "x") {
    std::ofstream(p, std::ios::binary) << contenu;
  }
  // A file that is not there reads as an empty string, so comparing with a text that is not empty
  // also proves that the file exists.
  static std::string contenu(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
  }
  // The file needs its execute bits and not just its name, to count as a program that can be
  // started.
  static void programme(const fs::path& p) {
    fs::create_directories(p.parent_path());
    touche(p, "#!/bin/sh\n");
    fs::permissions(p, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
  }
  // Gives neighbouring pixels different colours, so that a turn the wrong way, a mirror image or a
  // shift shows. Pixel (2, 1) is RGB(81, 62, 19), and the six pixels of a 3 x 2 picture all
  // differ.
  static TBitmap motif(int w, int h) {
    TBitmap b;
    b.SetSize(w, h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) b.Canvas()->SetPixel(x, y, RGB(40 * x + 1, 60 * y + 2, 5 * x + 9 * y));
    return b;
  }
  // One plain colour and no orientation tag. JPEG does not keep colours exactly, which is why the
  // tests compare channels with limits such as 200 and 40 and not with the colour itself.
  static void photo_jpeg(const fs::path& p, int w, int h, TColor c) {
    TBitmap b;
    b.SetSize(w, h);
    b.Canvas()->Brush()->SetColor(c);
    b.Canvas()->FillRect(Rect(0, 0, w, h));
    TJPEGImage j;
    j.Assign(&b);
    j.SaveToFile(p.string());
  }
  // Copies the rows in order, so that one comparison checks the names, their order and their
  // number together.
  static std::vector<std::string> articles(TStrings* s) {
    std::vector<std::string> v;
    for (int i = 0; i < s->Count(); ++i) v.push_back(s->Strings(i));
    return v;
  }
  // Gives -1 when the text is not in the list; the tests use that value to check that a row is
  // gone.
  static int indice(TStrings* s, const std::string& texte) { return s->IndexOf(texte); }
  // The content browser's pass over the chosen folder ("Actualiser"), run to its end.
  static void parcourt(TForm1& f) {
    // The click only starts the thumbnails and returns; vignettes_photos read straight after it
    // can still be empty. A test that needs the pass in progress calls the click itself instead of
    // this helper.
    f.SpeedButton1000Click(nullptr);
    f.attend_vignettes();
  }
  // The same with the lists asked for: photos, videos, files.
  static void parcourt(TForm1& f, const std::array<std::int32_t, 3>& listes) {
    // Set before the pass, which reads it. The value stays afterwards, so a later parcourt(f)
    // without lists works with the same choice.
    listes_au_rappel = listes;
    parcourt(f);
  }
  // A picture of `fond` with the rectangle `zone` in `couleur`.
  static TBitmap deux_couleurs(int w, int h, TColor fond, TColor couleur, const TRect& zone) {
    // The ground is filled first and the zone over it; the other way round the zone would be
    // covered.
    TBitmap b;
    b.SetSize(w, h);
    b.Canvas()->Brush()->SetColor(fond);
    b.Canvas()->FillRect(Rect(0, 0, w, h));
    b.Canvas()->Brush()->SetColor(couleur);
    b.Canvas()->FillRect(zone);
    return b;
  }
  // The question of the workbook delete, answered `reponse`; a yes is then told done.
  void attend_suppression(const std::string& classeur, int reponse) {
    // Must be called before the click, since the dialogs are answered while the click runs. The
    // success message is queued for a yes alone: after a no it would stay pending, as nothing is
    // deleted.
    repondeur.ExpectMessage("Classeur-> " + classeur,
                            "Etes vous sûre de vouloir supprimer ce classeur\navec tous les documents "
                            "(dessins et autres) qu'elle contient ?\n",
                            reponse);
    if (reponse == IDYES)
      repondeur.ExpectMessage("Information de Ostrel", "Classeur supprimée avec succès.\n", IDOK);
  }
  // The folder of the current year, Images/2026. It plays two parts: its subfolders are the
  // workbooks, and its own loose files are what the default workbook "Utilisateur" shows.
  fs::path annee;
};

// --- Names, rename and delete ------------------------------------------------------

TEST_F(Classeurs, TheMailFileListScrollsToTheEndOfItsLongestPath) {
  // The list has to be scrollable as far as its widest row. Only the text of the rows matters
  // here: neither of the two files is created.
  TForm1& f = demarre_classeurs();
  const std::string court = (racine / "a.jpg").string();
  const std::string long_ = (racine / std::string(40, 'd') / std::string(40, 'e') / "fin_du_nom.jpg").string();
  TCanvas mesure;
  // Measured in the list's own font; the default font of a new canvas could give another width for
  // the same path.
  mesure.Font()->Assign(f.CheckListBox2->Font());
  for (const std::string& chemin : {court, long_}) {
    f.ajoute_piece(chemin, true);
    // The row's text starts after the 16-pixel icon and 8 pixels more.
    EXPECT_GE(f.CheckListBox2->ScrollWidth(), 24 + mesure.TextWidth(long_ == chemin ? long_ : court)) << chemin;
  }
  const int large = f.CheckListBox2->ScrollWidth();
  f.ajoute_piece(court, true);  // a shorter row keeps the reach of the longer
  EXPECT_EQ(f.CheckListBox2->ScrollWidth(), large);
}

// Each refusal is met by a name that passes the checks before it, so the message tells which check
// answered. The valid name at the end then has to reach every list and label that shows the
// workbooks.
TEST_F(Classeurs, CreatingAWorkbookChecksItsNameInOrderThenSelectsIt) {
  // Made before the start, so that it is listed from the beginning and can serve as the name
  // already taken.
  fs::create_directories(annee / "Printemps");
  TForm1& f = demarre_classeurs();
  // "Utilisateur" stands in row 0 although no folder has that name; workbooks with a folder of
  // their own start at row 1.
  ASSERT_EQ(articles(f.ListBox2->Items()), (std::vector<std::string>{"Utilisateur", "Printemps"}));
  struct Cas {
    const char* nom;
    const char* titre;
    const char* texte;
  };
  // The order of the checks can be read from the names. The empty one is too short as well, yet
  // gets its own message, so it is tested before the length. "Sept777" has 7 characters, one below
  // the minimum, while "Robe-soir" has 9 and so reaches the check on its characters.
  const Cas refus[] = {
      {"", "Information de Ostrel", "Veuillez saisir un Nom valide pour ce classeur.\n"},
      {"Utilisateur", "Information de Ostrel", "Nom réservé par Ostrel (classeur par défaut).\n"},
      {"Sept777", "Information de Ostrel", "Veuillez saisir 8 caractères minimum pour un Nom de classeur.\n"},
      {"Robe-soir", "Message de Ostrel",
       "Les caractères '-' ,  '_' et '.' sont interdit\ndans un Nom de classeur !\n"},
      {"Robe.soir", "Message de Ostrel",
       "Les caractères '-' ,  '_' et '.' sont interdit\ndans un Nom de classeur !\n"},
      {"Robe_soir", "Message de Ostrel",
       "Les caractères '-' ,  '_' et '.' sont interdit\ndans un Nom de Ostrel !\n"},
      {"Robe/soir", "Message de Ostrel",
       "Un Nom de classeur est un seul nom de dossier :\nles caractères '/' et '\\' et les caractères "
       "de contrôle y sont interdits !\n"},
      {"Printemps", "workbook-> Printemps",
       "Il existe déjà un classeur du même nom,\nveuillez saisir un nouveau Nom.\n"},
  };
  for (const Cas& c : refus) {
    f.Edit4->SetText("x");
    f.RadioButton12->SetChecked(true);  // the new-workbook mode, with a name typed: no creation
    f.Edit4->SetText(c.nom);
    repondeur.ExpectMessage(c.titre, c.texte, IDOK);
    // The click shows the message and takes its answer before it returns, so the expectation has
    // to be queued on the line before.
    f.SpeedButton1->Click();
    // A refusal also leaves the new-workbook mode. This is why each round of the loop has to
    // choose RadioButton12 again.
    EXPECT_TRUE(f.RadioButton11->Checked()) << c.nom;
  }
  // None of the refused names left a row behind: the default workbook and "Printemps" are still
  // the only two.
  EXPECT_EQ(f.ListBox2->Items()->Count(), 2);
  EXPECT_EQ(f.Edit2->Text(), "Printemps");  // the recall window's field follows

  f.Edit4->SetText("Automne2026");
  f.SpeedButton1->Click();
  EXPECT_TRUE(fs::is_directory(annee / "Automne2026"));
  // The four lists hold the same names in the same order, so a row number found in one is valid in
  // the others. The new workbook is appended at the end, after "Printemps", and is not sorted in.
  for (TStrings* l : {f.ComboBox5->Items(), f.ListBox2->Items(), f.ListBox3->Items(), f.ListBox5->Items()})
    EXPECT_EQ(articles(l), (std::vector<std::string>{"Utilisateur", "Printemps", "Automne2026"}));
  EXPECT_EQ(f.ListBox2->ItemIndex(), 2);
  EXPECT_EQ(f.ComboBox5->ItemIndex(), 2);
  EXPECT_EQ(f.ListBox3->ItemIndex(), 2);
  // The tab does not count the default workbook: three rows give "2 classeurs créées", while
  // Label109 shows 3.
  EXPECT_EQ(f.TabSheet14->Caption(), "2 classeurs créées");
  EXPECT_EQ(f.Label109->Caption(), "3");
  EXPECT_EQ(f.Label9->Caption(), "Automne2026");
  // The content browser moves to the new workbook too, without a click on the list.
  EXPECT_EQ(dossier_contenu, (annee / "Automne2026").string());
}

// The caption is written on several paths: the start, SpeedButton1820, a change of year and a
// delete. Each of them is taken here and has to use the language in force at that moment.
TEST_F(Classeurs, TheWorkbookCountSpeaksTheInterfaceLanguageEverywhere) {
  fs::create_directories(annee / "Printemps");
  fs::create_directories(annee / "Automne2026");
  // The settings store says English.
  std::vector<std::uint8_t> r(20584, 0);
  // The first byte of the store is the language: 1 is English, as in langue_interface, where 2 is
  // Italian.
  r[0] = 1;
  // The store has to be complete on disk before the window starts, because the start takes the
  // language from it.
  fs::create_directories(win32::ConfigFolder());
  ecrit(reglages(), r);
  TForm1& f = demarre_classeurs();
  EXPECT_EQ(f.TabSheet14->Caption(), "2 workbook created");
  f.SpeedButton1820Click(nullptr);
  EXPECT_EQ(f.TabSheet14->Caption(), "2 workbook created");
  // Only the global is changed and no menu is used. The caption is still English at this point, so
  // the Italian text that follows can only come from the change of year composing it anew.
  langue_interface = 2;
  // The selected year stays the same and its folder exists, so no question about creating a year
  // comes up.
  f.ComboBox3Change(nullptr);
  EXPECT_EQ(f.TabSheet14->Caption(), "2 Raccoglitore creato");
  f.ListBox2->SetItemIndex(indice(f.ListBox2->Items(), "Printemps"));
  repondeur.ExpectMessage("Raccoglitore-> Printemps",
                          "Siete voi sicura di volere sopprimere questo Raccoglitore \n con tutti i documenti "
                          "(disegni ed altri) quale contiene ?\n",
                          IDYES);
  repondeur.ExpectMessage("Notizia di Ostrel", "Raccoglitore soppressa con successo. \n ", IDOK);
  f.SpeedButton5Click(nullptr);
  EXPECT_EQ(f.TabSheet14->Caption(), "1 Raccoglitore creato");
}

// The folder is made before the name is listed: when that fails, the list must keep its single
// default row.
TEST_F(Classeurs, AWorkbookFolderThatCannotBeMadeIsReportedAndNotListed) {
  TForm1& f = demarre_classeurs();
  // A plain file in the place of the year folder makes the creation fail whatever rights the user
  // running the tests has, which a read-only folder would not do for root.
  fs::remove_all(annee);
  touche(annee);  // the year is a file now: no folder can go in it
  f.Edit4->SetText("Automne2026");
  repondeur.ExpectMessage("workbook-> Automne2026", "Le dossier de ce classeur n'a pas pu être créé !\n", IDOK);
  f.SpeedButton1810Click(nullptr);
  EXPECT_EQ(f.ListBox2->Items()->Count(), 1);
}

// The rename has its own set of checks, stricter on blanks than the creation. After each refusal
// the folder on disk must still carry the old name, and the panel must still take the next try.
TEST_F(Classeurs, RenameRefusesBadNamesAndRenamesTheFolder) {
  fs::create_directories(annee / "Printemps");
  fs::create_directories(annee / "Collection2");
  touche(annee / "Printemps" / "robe.jpg", "robe");
  TForm1& f = demarre_classeurs();
  // Row 1 is "Collection2", as the label below confirms, although "Printemps" was created first:
  // the start lists the workbooks by name.
  f.ListBox2->SetItemIndex(1);
  f.Renommerlacollection1Click(nullptr);
  EXPECT_TRUE(f.Panel5->Visible());
  EXPECT_EQ(f.Label85->Caption(), "Collection2");
  EXPECT_EQ(f.Edit15->MaxLength(), 30);
  // The panel is left and opened again for another row. The label must then name the workbook now
  // selected and not keep the first one.
  f.SpeedButton20Click(nullptr);
  f.ListBox2->SetItemIndex(indice(f.ListBox2->Items(), "Printemps"));
  f.Renommerlacollection1Click(nullptr);
  EXPECT_EQ(f.Label85->Caption(), "Printemps");

  const char* const espace =
      "Les caractères '-' et  ' ' sont interdit\ndans un Nom de classeur !\nL'espace est interdit dans un nom "
      "de fichier!\n";
  // The names other than "Sept777" have at least 8 characters, so the length does not answer in
  // place of the rule meant. "Collection2" is valid in itself and is refused only because another
  // workbook has it.
  const std::pair<const char*, std::pair<const char*, const char*>> refus[] = {
      {"Robe-soir", {"Message de Ostrel", espace}},
      {"Robe de soir", {"Message de Ostrel", espace}},
      {"Robe.soir", {"Message de Ostrel",
                     "Les caractères '-' ,  '_' et '.' sont interdit\ndans un Nom de classeur !\n"}},
      {"Robe_soir", {"Message de Ostrel",
                     "Les caractères '-' ,  '_' et '.' sont interdit\ndans un Nom de Ostrel !\n"}},
      {"Sept777", {"Information de Ostrel", "Veuillez saisir 8 caractères minimum pour un Nom de classeur.\n"}},
      {"Collection2", {"Workbook-> Collection2",
                       "Il existe déjà un classeur du même nom,\nveuillez saisir un nouveau Nom.\n"}},
  };
  for (const auto& [nom, message] : refus) {
    f.Edit15->SetText(nom);
    repondeur.ExpectMessage(message.first, message.second, IDOK);
    // The panel is not opened again between the rounds: a refusal leaves it ready, with the same
    // workbook to rename.
    f.SpeedButton19Click(nullptr);
    EXPECT_TRUE(fs::is_directory(annee / "Printemps")) << nom;
  }
  f.Edit15->SetText("Automne2026");
  repondeur.ExpectMessage("Information de Ostrel", "classeur renommée avec succès.\n", IDOK);
  f.SpeedButton19Click(nullptr);
  EXPECT_FALSE(fs::exists(annee / "Printemps"));
  // The content came along with the folder: the file is read under the new name and still holds
  // its text.
  EXPECT_EQ(contenu(annee / "Automne2026" / "robe.jpg"), "robe");
  EXPECT_FALSE(f.Panel5->Visible());
  EXPECT_EQ(indice(f.ListBox2->Items(), "Printemps"), -1);
  // Above 0, and not merely different from -1: the renamed workbook must be listed, and never in
  // row 0, which belongs to the default workbook.
  EXPECT_GT(indice(f.ListBox2->Items(), "Automne2026"), 0);
}

// The count of the other-files page stands right of its caption in every language.
TEST_F(Classeurs, TheFileCountLiesRightOfItsCaption) {
  TForm1& f = demarre_classeurs();
  // The positions read below are those of widgets on this page, so it is brought to the front
  // before anything is measured.
  f.PageControl15->SetActivePage(f.TabSheet8);
  TLabel* legende = dynamic_cast<TLabel*>(f.FindComponent("Label206"));
  ASSERT_NE(legende, nullptr);
  for (TMenuItem* langue : {f.Francais1, f.Anglais1, f.Italien1}) {
    UserInput::ClickMenuItem(langue);
    // Lets the window lay out the new caption. Without it the geometry read next could still be
    // that of the previous language.
    Application->ProcessMessages();
    const TRect a = WidgetProbe::WindowGeometry(legende);
    // The width the text needs, which can be more than the label's own box. With a left edge at
    // 10, a right edge at 60 and a need of 70, the caption reaches 80, and the count must not
    // start before that.
    const int besoin = WidgetProbe::CaptionExtent(legende).x;
    EXPECT_LE(std::max<int>(a.Right, a.Left + besoin), WidgetProbe::WindowGeometry(f.Label78).Left)
        << legende->Caption();
  }
}

// A workbook created with blanks can be renamed, but not to a name with a blank.
TEST_F(Classeurs, ARenameTakesTheNamesACreationTakesButABlank) {
  // Lengths count in characters, not bytes. Accented names are used throughout because an accented
  // letter takes two bytes in UTF-8, so the two ways of counting give different answers.
  TForm1& f = demarre_classeurs();
  const std::string nom = "été 2026 Robes";  // blanks and accents: 14 characters, 16 bytes
  f.Edit4->SetText(nom);
  f.SpeedButton1->Click();
  // An ASSERT, as the rest of the test renames this very folder and would mean nothing without it.
  ASSERT_TRUE(fs::is_directory(annee / nom));
  f.ListBox2->SetItemIndex(indice(f.ListBox2->Items(), nom));
  f.Renommerlacollection1Click(nullptr);
  f.Edit15->SetText("Robes été");  // 9 characters, 11 bytes
  // Nine characters satisfy the minimum of 8, so it is the blank that is refused. The same blank
  // was accepted when the workbook was created.
  repondeur.ExpectMessage("Message de Ostrel",
                          "Les caractères '-' et  ' ' sont interdit\ndans un Nom de classeur !\nL'espace est interdit "
                          "dans un nom de fichier!\n",
                          IDOK);
  f.SpeedButton19Click(nullptr);
  EXPECT_TRUE(fs::is_directory(annee / nom));
  f.Edit15->SetText("RobesÉté");  // 8 characters, 10 bytes
  // Exactly 8 characters: the minimum itself is accepted.
  repondeur.ExpectMessage("Information de Ostrel", "classeur renommée avec succès.\n", IDOK);
  f.SpeedButton19Click(nullptr);
  EXPECT_TRUE(fs::is_directory(annee / "RobesÉté"));
  EXPECT_FALSE(fs::exists(annee / nom));
  f.ListBox2->SetItemIndex(indice(f.ListBox2->Items(), "RobesÉté"));
  f.Renommerlacollection1Click(nullptr);
  f.Edit15->SetText("Rob été");  // 7 characters, 9 bytes: the length comes first
  // A count in bytes would give 9, let the name past the length check and bring up the message
  // about blanks instead of this one.
  repondeur.ExpectMessage("Information de Ostrel",
                          "Veuillez saisir 8 caractères minimum pour un Nom de classeur.\n", IDOK);
  f.SpeedButton19Click(nullptr);
  EXPECT_TRUE(fs::is_directory(annee / "RobesÉté"));
}

// The workbook has to disappear together with the waste folder it passes through, while the loose
// file of the year and the other workbooks stay. Three cases follow: a no, a yes with an old waste
// folder in the way, and a yes without one.
TEST_F(Classeurs, DeletingAWorkbookGoesThroughTheWasteFolderAndNothingElseGoes) {
  fs::create_directories(annee / "Printemps");
  fs::create_directories(annee / "Automne2026");
  touche(annee / "Printemps" / "robe.jpg");
  touche(annee / "Printemps" / "prov.bmp");
  // Lies in the year folder, beside the workbooks. A delete that took the parent instead of the
  // workbook would remove it.
  touche(annee / "loose.txt", "reste");
  // A waste folder left by an interrupted delete goes first.
  const fs::path test = win32::MapPath("C:\\poubelle\\test");
  fs::create_directories(test);
  touche(test / "ancien.txt");
  TForm1& f = demarre_classeurs();
  // The row number is kept for the second try. It is still right then, because an answer of no
  // takes nothing out of the list.
  const int i = indice(f.ListBox2->Items(), "Printemps");
  f.ListBox2->SetItemIndex(i);
  attend_suppression("Printemps", IDNO);
  f.SpeedButton5Click(nullptr);
  EXPECT_TRUE(fs::is_directory(annee / "Printemps"));
  // The no moves the selection back to the default workbook, so the row has to be selected again
  // before the next delete.
  EXPECT_EQ(f.ListBox2->ItemIndex(), 0);

  f.ListBox2->SetItemIndex(i);
  attend_suppression("Printemps", IDYES);
  f.SpeedButton5Click(nullptr);
  EXPECT_FALSE(fs::exists(annee / "Printemps"));
  // The waste folder itself is gone at the end, and with it the old file laid in it above.
  EXPECT_FALSE(fs::exists(test));
  EXPECT_EQ(contenu(annee / "loose.txt"), "reste");
  EXPECT_TRUE(fs::is_directory(annee / "Automne2026"));
  EXPECT_EQ(articles(f.ListBox2->Items()), (std::vector<std::string>{"Utilisateur", "Automne2026"}));
  // The lists on the other pages have to lose the row as well, or their row numbers would no
  // longer match.
  EXPECT_EQ(articles(f.ListBox5->Items()), articles(f.ListBox2->Items()));
  EXPECT_EQ(f.ListBox2->ItemIndex(), 0);

  // A second delete in a row finds no waste folder and goes straight in.
  f.ListBox2->SetItemIndex(1);
  // "Automne2026" is row 1 now, since the row of "Printemps" above it was removed.
  attend_suppression("Automne2026", IDYES);
  f.SpeedButton5Click(nullptr);
  EXPECT_FALSE(fs::exists(annee / "Automne2026"));
  EXPECT_EQ(articles(f.ListBox2->Items()), (std::vector<std::string>{"Utilisateur"}));
  // Even when its last workbook is deleted, the year folder stays.
  EXPECT_TRUE(fs::is_directory(annee));
}

// A rename or a delete touches more than the folder. The recent projects hold full paths, and
// several labels hold the workbook's name; each of them would otherwise point to a folder that no
// longer exists.
TEST_F(Classeurs, AfterARenameOrADeleteTheLabelsTheRecentsAndTheRecallWindowFollow) {
  fs::create_directories(annee / "Printemps");
  photo_jpeg(annee / "Printemps" / "robe.jpg", 47, 65, clRed);
  TForm1& f = demarre_classeurs();
  f.ListBox2->SetItemIndex(indice(f.ListBox2->Items(), "Printemps"));
  // The click loads the workbook's picture as the drawing, and this is what puts its path among
  // the recent projects.
  f.ListBox2Click(nullptr);
  const std::string avant = (annee / "Printemps" / "robe.jpg").string();
  const auto slot = std::find(projets_recents.begin(), projets_recents.end(), avant);
  ASSERT_NE(slot, projets_recents.end());
  // The position is kept because the array of paths and the menu go together: entry k of one is
  // article(k) of the other.
  const int k = static_cast<int>(slot - projets_recents.begin());
  ASSERT_NE(f.recents->article(k), nullptr);
  EXPECT_EQ(f.Label76->Caption(), "Printemps");
  EXPECT_EQ(f.Label74->Caption(), "Printemps");

  f.Renommerlacollection1Click(nullptr);
  f.Edit15->SetText("Automne2026");
  repondeur.ExpectMessage("Information de Ostrel", "classeur renommée avec succès.\n", IDOK);
  f.SpeedButton19Click(nullptr);
  const std::string apres = (annee / "Automne2026" / "robe.jpg").string();
  // The path is corrected in the slot it already had. The recent entry is neither dropped nor
  // added a second time.
  EXPECT_EQ(projets_recents[k], apres);
  EXPECT_EQ(f.recents->article(k)->Caption(), apres);
  // The rename leaves the default workbook selected, not the renamed one, and the labels of the
  // different pages have to agree on that.
  for (TLabel* l : {f.Label9, f.Label74, f.Label49, f.Label76}) EXPECT_EQ(l->Caption(), "Utilisateur") << l->Name();
  EXPECT_EQ(f.ComboBox2->Items()->Count(), 0);  // the year folder holds no picture
  EXPECT_EQ(f.Label68->Caption(), "0");

  // The recall window shows the renamed workbook's pictures when it is chosen again.
  f.ListBox2->SetItemIndex(indice(f.ListBox2->Items(), "Automne2026"));
  f.ListBox2Click(nullptr);
  EXPECT_EQ(f.Label76->Caption(), "Automne2026");
  attend_suppression("Automne2026", IDYES);
  f.SpeedButton5Click(nullptr);
  // After a delete the entry is removed rather than corrected: the path leaves the array, and the
  // menu item of that slot becomes null.
  EXPECT_EQ(std::find(projets_recents.begin(), projets_recents.end(), apres), projets_recents.end());
  EXPECT_EQ(f.recents->article(k), nullptr);
  for (TLabel* l : {f.Label9, f.Label74, f.Label49, f.Label76}) EXPECT_EQ(l->Caption(), "Utilisateur") << l->Name();
  EXPECT_EQ(f.ComboBox2->Items()->Count(), 0);
  EXPECT_EQ(f.Label69->Caption(), "Aucun Projet..");
  EXPECT_EQ(f.noms_photos->Count(), 0);  // the content browser lists the year folder
}

// The protection looks at the whole path, not at the folder's name. Two folders called "vieux"
// show this: the one outside the program folder can be deleted, and the one of the same name
// inside it must not be touched.
TEST_F(Classeurs, TheWorkstationDeleteRefusesProtectedFoldersByTheirFullPath) {
  fs::create_directories(racine / "autres" / "vieux");
  touche(racine / "autres" / "vieux" / "a.txt");
  // The same name inside the program folder is another folder: it stays.
  fs::create_directories(dossier / "vieux");
  TForm1& f = demarre_classeurs();
  f.Accsonglet1Click(nullptr);
  f.PageControl2->SetActivePage(f.TabSheet9);
  TDirectoryListBox* volet = f.DirectoryListBox2;

  // Opens the folder in the pane, selects one row of its path and expects a refusal.
  // `depuis_la_fin` counts upwards from the opened folder: 0 is the folder itself, 1 its parent.
  // For /usr the path has two rows, "/" and "usr", so 0 selects row 1 and 1 selects row 0.
  const auto refuse = [&](const fs::path& dossier_volet, int depuis_la_fin, const std::string& article,
                          const std::string& texte) {
    ASSERT_TRUE(volet->SetDirectory(dossier_volet.string()));
    volet->SetItemIndex(volet->DepthRows() - 1 - depuis_la_fin);
    // Checks the row before the click. A failed ASSERT leaves only this lambda, but it does so
    // before anything could be deleted under a wrong name.
    ASSERT_EQ(volet->Items()->Strings(volet->ItemIndex()), article);
    repondeur.ExpectMessage("Dossier-> " + article, texte, IDOK);
    f.SpeedButton104Click(f.SpeedButton104);
  };
  const std::string installation =
      "Vous ne pouvez pas supprimer un dossier dans le répertoire\nd'installation de Ostrel sans "
      "altérer son bon fonctionnement!\n";
  const std::string systeme =
      "Vous ne pouvez pas supprimer la racine, votre dossier personnel ou un dossier du système\nsans "
      "altérer le bon fonctionnement de votre poste de travail!\n";
  refuse(dossier, 0, "Ostrel", installation);
  // The parent is not the program folder, but it contains it, so deleting it would take the
  // program away too: it gets the same refusal.
  refuse(dossier, 1, racine.filename().string(), installation);
  // These are real folders of the machine. The refusal is the only dialog scripted for them, and
  // no yes is ever queued.
  refuse("/usr", 0, "usr", systeme);
  refuse("/usr", 1, "/", systeme);
  fs::create_directories(annee / "Printemps");
  // A workbook lies inside the program folder as well, yet the more precise message is expected,
  // the one that sends the user to the workbook delete.
  refuse(annee / "Printemps", 0, "Printemps",
         "Pour supprimer un classeur déjà créée, utiliser la fonction\n(supprimer un classeur) dans "
         "->Accès aux classeurs!\n");
  EXPECT_TRUE(fs::is_directory(annee / "Printemps"));

  ASSERT_TRUE(volet->SetDirectory((racine / "autres").string()));
  // "vieux" is a row below the path rows, a child of the opened folder, so it is looked up by its
  // name and not counted from the end.
  volet->SetItemIndex(indice(volet->Items(), "vieux"));
  repondeur.ExpectMessage("Dossier-> vieux",
                          "Etes vous sûre de vouloir supprimer ce répertoire\navec tous les documents "
                          "qu'il contient ?\n",
                          IDYES);
  repondeur.ExpectMessage("Information de Ostrel", "Dossier supprimée avec succès.\n", IDOK);
  f.SpeedButton104Click(f.SpeedButton104);
  EXPECT_FALSE(fs::exists(racine / "autres" / "vieux"));
  EXPECT_TRUE(fs::is_directory(dossier / "vieux"));
  EXPECT_FALSE(fs::exists(win32::MapPath("C:\\poubelle\\test")));
  // The pane goes on showing the parent folder, not the deleted one.
  EXPECT_EQ(volet->Directory(), (racine / "autres").string());
}

// Everything is read from the window straight after the start, without a click: the start alone
// has to count the files, weigh them and set the widths.
TEST_F(Classeurs, TheStartCountsAndWeighsTheFilesToSendAndWidensThePanes) {
  // The sizes show that each file is cut down to whole thousands before the sum: 2500 gives 2,
  // 1999 gives 1 and 999 gives 0, so 3 in all. Adding first would give 5498 bytes and a weight of
  // 5.
  touche(dossier / "Images" / "a.txt", std::string(2500, 'a'));
  touche(dossier / "Images" / "b.txt", std::string(1999, 'b'));
  touche(dossier / "Images" / "c.txt", std::string(999, 'c'));
  TForm1& f = demarre_classeurs();
  // Looks the label up by its component name, which must exist: a misspelt one gives a null
  // pointer that the checks would follow.
  const auto etiquette = [&](const char* nom) { return dynamic_cast<TLabel*>(f.FindComponent(nom)); };
  EXPECT_EQ(etiquette("Label54")->Caption(), "3");
  EXPECT_EQ(f.CheckListBox2->Items()->Count(), 3);
  EXPECT_EQ(f.CheckListBox2->ItemIndex(), 0);
  EXPECT_EQ(f.CheckListBox2->ScrollWidth(), 640);
  // Each file's bytes divided by 1000: 2 + 1 + 0.
  EXPECT_EQ(etiquette("Label23")->Caption(), "3");
  EXPECT_EQ(etiquette("Label24")->Left(), 131);
  EXPECT_EQ(dynamic_cast<TUpDown*>(f.FindComponent("UpDown1"))->Position(), 0);
  // Its width is the measure for all four panes: each of them scrolls over three times the width
  // of FileListBox1, whatever its own width is.
  auto* archives = dynamic_cast<TListBox*>(f.FindComponent("FileListBox1"));
  for (const char* nom : {"FileListBox1", "DirectoryListBox1", "FileListBox2", "DirectoryListBox2"})
    EXPECT_EQ(dynamic_cast<TListBox*>(f.FindComponent(nom))->ScrollWidth(), 3 * archives->Width()) << nom;
}

// With an empty list both labels read "0", rather than an empty text or the caption they were
// designed with.
TEST_F(Classeurs, AStartWithNothingToSendShowsNoWeight) {
  TForm1& f = demarre_classeurs();
  EXPECT_EQ(dynamic_cast<TLabel*>(f.FindComponent("Label54"))->Caption(), "0");
  EXPECT_EQ(dynamic_cast<TLabel*>(f.FindComponent("Label23"))->Caption(), "0");
  EXPECT_EQ(f.CheckListBox2->Items()->Count(), 0);
}

// --- Years and listings ------------------------------------------------------------

TEST_F(Classeurs, AMissingYearIsCreatedOnceOrTheCalendarYearComesBack) {
  // Goes through the outcomes of choosing a year in turn: created, declined, already there, later
  // than the calendar year, and impossible to create. The state carries over from one step to the
  // next, so their order matters.
  TForm1& f = demarre_classeurs();
  const int annees = f.ComboBox3->Items()->Count();
  // The first row of the list is 2005, so a year's row is the year minus 2005: 2010 is row 5.
  f.ComboBox3->SetItemIndex(2010 - 2005);
  repondeur.ExpectMessage("Message de Ostrel", "Année sélectionnée non trouvée !\nVoulez vous la créer ?", IDYES);
  repondeur.ExpectMessage("2010", "Année créée", IDOK);
  f.ComboBox3Change(nullptr);
  // A year is more than its folder of pictures: the two archive trees get a folder for it at the
  // same time.
  for (const char* r : {"Images", "Archives_E", "Archives_R"}) EXPECT_TRUE(fs::is_directory(dossier / r / "2010"));
  // The year already had its row before its folders existed, so creating it must not add a second
  // one.
  EXPECT_EQ(f.ComboBox3->Items()->Count(), annees);
  EXPECT_EQ(annee_courante, "2010");
  EXPECT_EQ(f.Label4->Caption(), "2010");

  f.ComboBox3->SetItemIndex(2012 - 2005);
  repondeur.ExpectMessage("Message de Ostrel", "Année sélectionnée non trouvée !\nVoulez vous la créer ?", IDNO);
  f.ComboBox3Change(nullptr);
  EXPECT_FALSE(fs::exists(dossier / "Images" / "2012"));
  // The no leads to the calendar year and not back to 2010, which was the current year just
  // before.
  EXPECT_EQ(annee_courante, "2026");
  // Every year caption names the year now current: the photo and collections
  // tabs, the recall window and the mail tab.
  for (TLabel* l : {f.Label4, f.Label186, f.Label65, f.Label124}) EXPECT_EQ(l->Caption(), "2026") << l->Name();

  // A later year is refused: the year stays, and so do its captions.
  f.ComboBox3->SetItemIndex(2010 - 2005);
  // No dialog is scripted this time: the folders of 2010 were created above, so the year is
  // entered without the question.
  f.ComboBox3Change(nullptr);
  ASSERT_EQ(annee_courante, "2010");
  // This global is changed for one step only. The real value is kept here because the steps after
  // it, and the return to 2026, depend on it.
  const int calendrier = index_annee_en_cours;
  index_annee_en_cours = 2011 - 2005;  // as if the calendar said 2011
  f.ComboBox3->SetItemIndex(2012 - 2005);
  repondeur.ExpectMessage("Information de Ostrel",
                          "Année postérieure à l'année en cours (non accessible),\nsélectionner l'année en cours ou "
                          "antérieure. ",
                          IDOK);
  // Row 7 (2012) lies after row 6 (2011), so the year is refused before its folders are looked
  // for: the question about creating it, which 2012 brought up earlier, must not come.
  f.ComboBox3Change(nullptr);
  EXPECT_EQ(annee_courante, "2010");
  for (TLabel* l : {f.Label4, f.Label186, f.Label65, f.Label124}) EXPECT_EQ(l->Caption(), "2010") << l->Name();
  index_annee_en_cours = calendrier;
  f.ComboBox3->SetItemIndex(calendrier);
  f.ComboBox3Change(nullptr);
  ASSERT_EQ(annee_courante, "2026");

  // A year whose folders cannot all be made is said so and not entered.
  fs::remove_all(dossier / "Archives_E");
  // A plain file in the place of the archive folder makes one of the three folders impossible to
  // create, while the others still could be.
  touche(dossier / "Archives_E");
  f.ComboBox3->SetItemIndex(2013 - 2005);
  repondeur.ExpectMessage("Message de Ostrel", "Année sélectionnée non trouvée !\nVoulez vous la créer ?", IDYES);
  repondeur.ExpectMessage("2013", "Les dossiers de cette année n'ont pas pu être créés !\n", IDOK);
  f.ComboBox3Change(nullptr);
  // The yes was given, but the year is not complete, so the program goes to the calendar year as
  // it does after a no.
  EXPECT_EQ(annee_courante, "2026");
  EXPECT_EQ(f.ComboBox3->ItemIndex(), index_annee_en_cours);
}

TEST_F(Classeurs, AYearWithMoreWorkbooksThanTheTableSaysSoAtStart) {
  // The names run from Classeur1000 to Classeur2000. Their numbers all have four digits, so
  // sorting by name and sorting by number give the same order.
  for (int i = 0; i < 1001; ++i) fs::create_directories(annee / ("Classeur" + std::to_string(1000 + i)));
  // Queued before the window is created, because the message comes up during the start itself.
  repondeur.ExpectMessage("Information de Ostrel",
                          "Ce dossier contient trop de noms : seuls les 999 premiers sont listés.\n", IDOK);
  TForm1& f = demarre_classeurs();
  // The 999 workbooks that fit, plus the row of the default one.
  EXPECT_EQ(f.ListBox2->Items()->Count(), 1000);
}

TEST_F(Classeurs, TheListingSortsByKindAndRenamesBlanksWithoutReplacing) {
  // One file for each way through the listing: a blank with an accent and a capital extension, a
  // blank whose replacement is already taken, the two spellings of pstat7.000, two kinds of video,
  // and a name without an extension.
  for (const char* n : {"Vacances été.JPG", "a b.txt", "notes.txt", "a.doc", "pstat7.000", "PSTAT7.000",
                        "clip.avi", "film.mov", "sansextension"})
    touche(annee / n);
  // This is the name "a b.txt" would get. Its content differs from that of the others, so an
  // overwrite would be seen.
  touche(annee / "a_b.txt", "garde");
  fs::create_directories(annee / "Printemps");
  TForm1& f = demarre_classeurs();
  parcourt(f, {0, 1, 1});

  EXPECT_TRUE(fs::exists(annee / "Vacances_été.JPG"));
  EXPECT_FALSE(fs::exists(annee / "Vacances été.JPG"));
  // The photo list is switched off in this pass, yet the names of the photos are collected: that
  // switch governs the thumbnails, not the names.
  EXPECT_EQ(articles(f.noms_photos), (std::vector<std::string>{"Vacances_été.JPG"}));
  // The new name is taken: the file keeps its name and the other its content.
  EXPECT_TRUE(fs::exists(annee / "a b.txt"));
  EXPECT_EQ(contenu(annee / "a_b.txt"), "garde");
  // The order ignores case, or "PSTAT7.000" would come before the small letters. The pass leaves
  // out a.doc, the lower-case pstat7.000 and sansextension.
  EXPECT_EQ(articles(f.ListBox7->Items()),
            (std::vector<std::string>{"a b.txt", "a_b.txt", "notes.txt", "PSTAT7.000"}));
  EXPECT_EQ(articles(f.ListBox1->Items()), (std::vector<std::string>{"clip.avi", "film.mov"}));
  EXPECT_EQ(f.TabSheet19->Caption(), "2 Vidéos trouvées.");
  EXPECT_EQ(f.TabSheet21->Caption(), "1 Photos trouvées.");
  EXPECT_EQ(f.TabSheet8->Caption(), "4 Fichiers trouvés.");
  // The total over the kinds: 1 photo, 2 videos and 4 files.
  EXPECT_EQ(f.Label201->Caption(), "7");
  EXPECT_EQ(fs::current_path(), annee);

  // Without the video list, videos are other documents; the relists keep to their kind.
  parcourt(f, {0, 0, 1});
  EXPECT_NE(indice(f.ListBox7->Items(), "clip.avi"), -1);
  EXPECT_EQ(f.ListBox1->Items()->Count(), 0);
  // Lists the other files again on its own. Videos are left out even though the video list is
  // still switched off, unlike in the full pass just above.
  f.SpeedButton68Click(nullptr);
  EXPECT_EQ(indice(f.ListBox7->Items(), "clip.avi"), -1);
  // The relist does show the lower-case name that the full pass skipped.
  EXPECT_NE(indice(f.ListBox7->Items(), "pstat7.000"), -1);
  f.SpeedButton69Click(nullptr);
  EXPECT_EQ(articles(f.ListBox1->Items()), (std::vector<std::string>{"clip.avi", "film.mov"}));
}

TEST_F(Classeurs, ThePhotoLimitComesFromTheStoreClampedAndSaysSoOnce) {
  // The names run from p100.jpg to p200.jpg, 101 in all. They are not real pictures, which does
  // not matter as long as only names are counted.
  for (int i = 0; i < 101; ++i) touche(annee / ("p" + std::to_string(100 + i) + ".jpg"));
  const std::string limite =
      "Le nombre maximum de photo à afficher est paramétré à 100\nsur le nombre total existant dans ce "
      "classeur! ";
  repondeur.ExpectMessage(" Message de Ostrel ", limite, IDOK);  // the start lists them too
  TForm1& f = demarre_classeurs();
  listes_au_rappel = {0, 1, 1};
  // The setting is a choice, not a number of photos: 0 stands for the limit of 100 named in the
  // message.
  limite_photos = 0;
  repondeur.ExpectMessage(" Message de Ostrel ", limite, IDOK);
  parcourt(f);
  // The photos stop at 99, p100 to p198. The last two are not lost: they appear among the other
  // files, and 99 + 2 gives back the 101 files.
  EXPECT_EQ(nb_photos, 99);
  EXPECT_EQ(articles(f.ListBox7->Items()), (std::vector<std::string>{"p199.jpg", "p200.jpg"}));

  limite_photos = 77;  // a damaged store: the largest setting
  // No message is scripted for this pass, as the largest setting takes in all 101 photos.
  parcourt(f);
  EXPECT_EQ(nb_photos, 101);
}

// --- Thumbnails and turns --------------------------------------------------------

TEST_F(Classeurs, ThumbnailsShowEachPhotoAndOpenItOnDoubleClick) {
  photo_jpeg(annee / "rouge.jpg", 1600, 1200, clRed);
  photo_jpeg(annee / "bleu.jpg", 1600, 1200, clBlue);
  motif(30, 20).SaveToFile((annee / "motif.bmp").string());
  TForm1& f = demarre_classeurs();
  ASSERT_EQ(f.vignettes_photos.size(), 3u);  // the start builds them whatever the setting
  parcourt(f, {1, 0, 0});
  ASSERT_EQ(articles(f.noms_photos), (std::vector<std::string>{"bleu.jpg", "motif.bmp", "rouge.jpg"}));
  ASSERT_EQ(f.vignettes_photos.size(), 3u);
  // The thumbnails are 250 high with a gap of 10, so their tops lie 260 apart: 10, 270 and 530.
  for (int i = 0; i < 3; ++i) {
    TImage* v = f.vignettes_photos[i];
    EXPECT_EQ(v->Top(), 10 + 260 * i);
    EXPECT_EQ(v->Left(), 10);
    EXPECT_EQ(v->Parent(), f.ScrollBox4);
    EXPECT_EQ(v->Picture()->Width(), 170);
    EXPECT_EQ(v->Picture()->Height(), 250);
  }
  // The middle of the 170 x 250 thumbnail, where the photo lies whatever its proportions.
  const TColor bleu = f.vignettes_photos[0]->Picture()->Bitmap()->Canvas()->Pixels(85, 125);
  EXPECT_GT(GetBValue(bleu), 200);
  EXPECT_LT(GetRValue(bleu), 40);
  // The 4:3 photo keeps its proportions: white above and below it.
  EXPECT_EQ(f.vignettes_photos[0]->Picture()->Bitmap()->Canvas()->Pixels(85, 30), clWhite);
  // At a width of 170 a 4:3 photo is about 127 high. Centred in 250 it covers rows 62 to 188, so
  // rows 30 and 220 fall in the white bands.
  EXPECT_EQ(f.vignettes_photos[0]->Picture()->Bitmap()->Canvas()->Pixels(85, 220), clWhite);
  // The turns act on the last photo drawn; the drawing keeps its own name.
  EXPECT_EQ(photo_courante, "rouge.jpg");
  EXPECT_EQ(projet_courant, "");

  // A single click only names the photo in a label. It takes the double-click below to open it as
  // the drawing.
  f.clic_vignette(f.vignettes_photos[1]);
  EXPECT_EQ(f.Label48->Caption(), "motif.bmp");
  f.double_clic_vignette(f.vignettes_photos[0]);
  EXPECT_EQ(projet_courant, "bleu.jpg");
  EXPECT_EQ(f.Caption(), "bleu.jpg");
  EXPECT_EQ(f.Image1->Picture()->Width(), 1600);
  EXPECT_EQ(f.Label88->Caption(), "1600");
  // Opening a photo ends in the program folder, although the pass had left the current folder on
  // the year.
  EXPECT_EQ(fs::current_path(), dossier);
}

TEST_F(Classeurs, ADoubleClickedPhotoBecomesTheDrawingWithItsViewAndMemo) {
  photo_jpeg(annee / "robe_150.jpg", 470, 650, clRed);
  photo_jpeg(annee / "DosRobe.jpg", 200, 300, clBlue);
  TForm1& f = demarre_classeurs();
  parcourt(f, {1, 0, 0});
  ASSERT_EQ(articles(f.noms_photos), (std::vector<std::string>{"DosRobe.jpg", "robe_150.jpg"}));
  // Shown on purpose, so that the check further down proves that opening the photo hides it.
  f.PageControl1->SetVisible(true);
  langue_interface = 2;

  f.double_clic_vignette(f.vignettes_photos[1]);
  EXPECT_EQ(projet_courant, "robe_150.jpg");
  EXPECT_EQ(f.Caption(), "robe_150.jpg");
  EXPECT_EQ(format_dessin, 5);
  EXPECT_EQ(largeur_dessin, 470);
  EXPECT_EQ(f.Image1->Picture()->Width(), 470);
  EXPECT_EQ(f.Label88->Caption(), "470");
  // A photo carries no mannequin, whatever its name holds; it is a front view.
  EXPECT_EQ(numero_mannequin, 0);
  EXPECT_EQ(projet_avec_mannequin, 0);
  EXPECT_EQ(vue_de_face, 1);
  EXPECT_EQ(vue_de_dos, 0);
  EXPECT_FALSE(f.PageControl1->Visible());
  EXPECT_EQ(dynamic_cast<TLabel*>(f.FindComponent("Label100"))->Caption(), "documento");
  // The memorised view is the photo.
  EXPECT_EQ(memo_vue_faite, 1);
  // An ASSERT, because the next line goes through this pointer.
  ASSERT_NE(f.image_memo1, nullptr);
  EXPECT_EQ(f.image_memo1->Picture()->Width(), 470);
  EXPECT_EQ(f.image_vue_memo->Picture()->Width(), 470);
  EXPECT_GT(GetRValue(f.image_vue_memo->Picture()->Bitmap()->Canvas()->Pixels(100, 100)), 200);
  EXPECT_EQ(rect_apercu.Right, 188);
  EXPECT_NE(std::find(projets_recents.begin(), projets_recents.end(), (annee / "robe_150.jpg").string()),
            projets_recents.end());
  EXPECT_EQ(fs::current_path(), dossier);

  // A capital D names a back view; any other size is kind 4. With a mannequin
  // picture of the photo's name the view is not fitted to the page.
  fs::create_directories(dossier / "Mannequins");
  touche(dossier / "Mannequins" / "DosRobe.jpg");
  recadrage_automatique = 1;
  f.double_clic_vignette(f.vignettes_photos[0]);
  EXPECT_EQ(format_dessin, 4);
  EXPECT_EQ(vue_de_dos, 1);
  EXPECT_EQ(vue_de_face, 0);
  EXPECT_EQ(f.Image1->Picture()->Width(), 200);
  EXPECT_EQ(rect_apercu.Right, 470);
  // Blue: the memorised view was replaced by the second photo and is not still the red one.
  EXPECT_GT(GetBValue(f.image_vue_memo->Picture()->Bitmap()->Canvas()->Pixels(50, 50)), 200);
}

TEST_F(Classeurs, APhotoThatCannotBeReadIsSaidSoAndAnUprightOneOpensUpright) {
  // Taken with the camera turned a quarter: stored 60 x 40, its tag says to turn it right.
  TBitmap prise = deux_couleurs(60, 40, clWhite, clBlack, Rect(0, 0, 20, 20));
  ostrel_test::ecrit_jpeg(annee / "b_tournee.jpg", prise, 6);
  // The name and the first bytes say JPEG and the rest is cut off, so only the decoding itself can
  // find out that this is no picture.
  ecrit(annee / "a_casse.jpg", {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 'J', 'F', 'I', 'F', 0, 1, 2, 3});
  TForm1& f = demarre_classeurs();
  listes_au_rappel[0] = 1;
  parcourt(f);
  ASSERT_EQ(articles(f.noms_photos), (std::vector<std::string>{"a_casse.jpg", "b_tournee.jpg"}));

  f.double_clic_vignette(f.vignettes_photos[1]);
  // The 60 x 40 picture opens as 40 x 60: the size after the turn is the one the drawing takes.
  EXPECT_EQ(f.Image1->Picture()->Width(), 40);
  EXPECT_EQ(f.Image1->Picture()->Height(), 60);
  // The dark corner at the top left of the stored picture is at the top right once upright.
  EXPECT_LT(GetRValue(f.Image1->Picture()->Bitmap()->Canvas()->Pixels(35, 5)), 60);
  // A right turn takes the stored point (x, y) to (39 - y, x). The dark square of columns 0 to 19
  // and rows 0 to 19 therefore lands in columns 20 to 39, and the point (5, 5) becomes white.
  EXPECT_GT(GetRValue(f.Image1->Picture()->Bitmap()->Canvas()->Pixels(5, 5)), 200);
  // Kept to show that the failed opening below changes nothing: the picture, its names and the
  // file the drawing belongs to must all stay those of the photo opened before.
  const std::string dessin = fichier_du_dessin;

  langue_interface = 1;
  repondeur.ExpectMessage("Message of Ostrel",
                          "This file cannot be read as a picture:\n" + (annee / "a_casse.jpg").string(), IDOK);
  f.double_clic_vignette(f.vignettes_photos[0]);
  EXPECT_EQ(repondeur.Pending(), 0u);
  EXPECT_EQ(f.Image1->Picture()->Width(), 40);
  EXPECT_EQ(projet_courant, "b_tournee.jpg");
  EXPECT_EQ(f.Caption(), "b_tournee.jpg");
  EXPECT_EQ(fichier_du_dessin, dessin);
  EXPECT_EQ(fs::current_path(), dossier);
}

// Stored 2 x 1, its tag says it was taken turned: every window that shows it
// shows it 1 x 2, and the drawing made from it is upright too.
TEST_F(Classeurs, EveryLoaderShowsATurnedPhotoUpright) {
  TBitmap prise;
  prise.SetSize(2, 1);
  ostrel_test::ecrit_jpeg(annee / "tournee.jpg", prise, 6);
  TForm1& f = demarre_classeurs();
  parcourt(f, {1, 0, 0});
  // Each case brings the photo up through another window and gives back the picture that window
  // shows, so that one loop can check them all.
  struct Cas {
    const char* chargeur;
    std::function<const TPicture*()> charge;
  };
  // Declared outside the cases, because the picture returned by the last one belongs to this form
  // and is read after the case has returned.
  std::unique_ptr<TafficheForm> annees;
  const Cas cas[] = {
      {"recall window", [&] {
         f.Toutlesprojets1Click(nullptr);
         return f.Image1000->Picture();
       }},
      {"workbook selection", [&] {
         // Row 0 is the default workbook, that is the year folder in which the photo lies.
         f.ListBox2->SetItemIndex(0);
         f.ListBox2Click(nullptr);
         return f.Image1->Picture();
       }},
      {"thumbnail double-click", [&] {
         // The previous case selected a workbook and so started a new pass. Without the wait there
         // might be no thumbnail yet, and at(0) would throw.
         f.attend_vignettes();
         f.double_clic_vignette(f.vignettes_photos.at(0));
         return f.Image1->Picture();
       }},
      {"year browser", [&] {
         annees = std::make_unique<TafficheForm>(Application);
         annees->DirectoryListBox1->SetDirectory(annee.string());
         annees->FileListBox1Change(annees->FileListBox1);
         return annees->Image1->Picture();
       }},
  };
  for (const Cas& c : cas) {
    // Empties the main picture first. A loader that did nothing would otherwise pass with what the
    // case before it left there.
    f.Image1->Picture()->SetBitmap(nullptr);
    const TPicture* vue = c.charge();
    EXPECT_EQ(vue->Width(), 1) << c.chargeur;
    EXPECT_EQ(vue->Height(), 2) << c.chargeur;
  }
}

// The turn has to reach the file on disk, keep its format and pick the right folder. The bitmap
// allows an exact comparison of pixels; for the JPEG the size is enough to tell.
TEST_F(Classeurs, QuarterTurnsRewriteTheListedPhotoInItsOwnFormat) {
  motif(3, 2).SaveToFile((annee / "p.bmp").string());
  photo_jpeg(annee / "q.jpg", 40, 30, clGreen);
  fs::create_directories(annee / "Printemps");
  motif(3, 2).SaveToFile((annee / "Printemps" / "p.bmp").string());
  // A file of the same name in another workbook, remembered byte for byte to prove that the turn
  // did not go there.
  const std::string autre = contenu(annee / "Printemps" / "p.bmp");
  TForm1& f = demarre_classeurs();
  listes_au_rappel[0] = 1;
  parcourt(f);
  // The mail tab's list names another workbook: the turn stays in the listed folder.
  f.ListBox3->SetItemIndex(indice(f.ListBox3->Items(), "Printemps"));
  // Opening the photo also makes it the one the turn buttons act on.
  f.double_clic_vignette(f.vignettes_photos[0]);
  ASSERT_EQ(photo_courante, "p.bmp");
  const std::string droite =
      "Etes vous sûre de vouloir faire tourner cette photo de 90° vers la droite, cela peut prendre "
      "plusieurs secondes selon la taille du fichier?";
  const std::string gauche =
      "Etes vous sûre de vouloir faire tourner cette photo de 90° vers la gauche, cela peut prendre "
      "plusieurs secondes selon la taille du fichier?";
  repondeur.ExpectMessage("Photo-> p.bmp", droite, IDYES);
  f.SpeedButton59Click(nullptr);
  TBitmap tournee;
  tournee.LoadFromFile((annee / "p.bmp").string());
  ASSERT_EQ(tournee.Width(), 2);
  ASSERT_EQ(tournee.Height(), 3);
  TBitmap source = motif(3, 2);
  // After a right turn the source point (x, y) lies at (1 - y, x), as the source has two rows: its
  // top right corner (2, 0) is found at (1, 2), the bottom right.
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) EXPECT_EQ(tournee.Canvas()->Pixels(1 - y, x), source.Canvas()->Pixels(x, y));
  // The drawing on screen shows the turned photo as well, without being opened again.
  EXPECT_EQ(f.Image1->Picture()->Width(), 2);
  EXPECT_EQ(contenu(annee / "Printemps" / "p.bmp"), autre);
  EXPECT_TRUE(f.SpeedButton59->Enabled());

  repondeur.ExpectMessage("Photo-> p.bmp", gauche, IDYES);
  // A left turn undoes the right one, so the file must come back to 3 x 2 with every pixel where
  // it was.
  f.SpeedButton64Click(nullptr);
  TBitmap retour;
  retour.LoadFromFile((annee / "p.bmp").string());
  ASSERT_EQ(retour.Width(), 3);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) EXPECT_EQ(retour.Canvas()->Pixels(x, y), source.Canvas()->Pixels(x, y));

  f.double_clic_vignette(f.vignettes_photos[1]);
  repondeur.ExpectMessage("Photo-> q.jpg", droite, IDNO);
  // Answered no, so the file must stay as it is. The final size proves it: if this click had
  // turned the photo too, two turns would give 40 x 30 again and not 30 x 40.
  f.SpeedButton59Click(nullptr);
  repondeur.ExpectMessage("Photo-> q.jpg", droite, IDYES);
  f.SpeedButton59Click(nullptr);
  TJPEGImage j;
  j.LoadFromFile((annee / "q.jpg").string());
  EXPECT_EQ(j.Width(), 30);
  EXPECT_EQ(j.Height(), 40);
  EXPECT_TRUE(f.SpeedButton64->Enabled());
}

// Compressing a JPEG again would change some pixels at each turn. Exact equality after a full
// circle, with the comment still in the file, shows that the data is rearranged and not encoded
// anew.
TEST_F(Classeurs, AJpegTurnKeepsItsQualityAndMetadata) {
  // A textured 64 x 48 photo with a comment segment: four right turns give
  // the very same pixels back, so nothing was compressed again.
  TBitmap b = motif(64, 48);
  TJPEGImage j;
  // Both sides, 64 and 48, are multiples of 16, so the picture is made of whole JPEG blocks and
  // can be turned without trimming or recoding an edge.
  j.Assign(&b);
  std::vector<std::uint8_t> octets;
  j.SaveToStream(octets);
  const std::string note = "atelier: robe du soir";
  // The length field of a segment counts its own two bytes: the note has 21 characters, so 23 is
  // written. The high byte is a fixed 0, which holds as long as the note stays below 254 bytes.
  std::vector<std::uint8_t> com = {0xFF, 0xFE, 0, static_cast<std::uint8_t>(note.size() + 2)};
  com.insert(com.end(), note.begin(), note.end());
  // The segment goes after the two bytes that open every JPEG file; put before them, the file
  // would no longer start as a JPEG.
  octets.insert(octets.begin() + 2, com.begin(), com.end());
  const fs::path p = annee / "robe.jpg";
  std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(octets.data()), octets.size());
  // Returns the width along with the pixels, because the pixel list alone has the same length for
  // 64 x 48 and 48 x 64.
  const auto pixels = [](const fs::path& chemin) {
    TJPEGImage lu;
    lu.LoadFromFile(chemin.string());
    TBitmap bmp;
    bmp.Assign(&lu);
    std::vector<TColor> v;
    for (int y = 0; y < bmp.Height(); ++y)
      for (int x = 0; x < bmp.Width(); ++x) v.push_back(bmp.Canvas()->Pixels(x, y));
    return std::make_pair(bmp.Width(), v);
  };
  const auto avant = pixels(p);

  TForm1& f = demarre_classeurs();
  parcourt(f);
  const std::string droite =
      "Etes vous sûre de vouloir faire tourner cette photo de 90° vers la droite, cela peut prendre "
      "plusieurs secondes selon la taille du fichier?";
  for (int k = 0; k < 4; ++k) {
    projet_courant = "robe.jpg";
    repondeur.ExpectMessage("Photo-> robe.jpg", droite, IDYES);
    f.SpeedButton59Click(nullptr);
    EXPECT_NE(contenu(p).find(note), std::string::npos) << k;
    // The sides swap at each turn: the widths are 48, 64, 48 and 64 for k from 0 to 3.
    EXPECT_EQ(pixels(p).first, k % 2 == 0 ? 48 : 64) << k;
    EXPECT_EQ(f.Image1->Picture()->Width(), k % 2 == 0 ? 48 : 64) << k;
  }
  EXPECT_EQ(pixels(p), avant);
  // Nothing was left beside the photo.
  EXPECT_EQ(std::distance(fs::directory_iterator(annee), fs::directory_iterator()), 1);
}

// The commands must use the folder that was listed. Both things they could wrongly rely on, the
// selected row and the process's current folder, are pointed at another workbook that holds a file
// of the same name.
TEST_F(Classeurs, TheContentPageCommandsActInTheListedFolder) {
  touche(annee / "notes.txt");
  touche(annee / "clip.avi");
  fs::create_directories(annee / "Printemps");
  touche(annee / "Printemps" / "notes.txt", "garde");
  TForm1& f = demarre_classeurs();
  parcourt(f, {0, 1, 1});
  f.ListBox2->SetItemIndex(indice(f.ListBox2->Items(), "Printemps"));  // not selected through the list
  // From here on a bare "notes.txt" would mean the file of the other workbook, which has to
  // survive.
  win32::SetCurrentDir((annee / "Printemps").string());
  f.ListBox7->SetItemIndex(indice(f.ListBox7->Items(), "notes.txt"));
  repondeur.ExpectMessage("Fichier-> notes.txt",
                          "Etes vous sûre de vouloir supprimer ce fichier ? \n Si oui patientez pour "
                          "l'actualisation des listes.",
                          IDYES);
  f.SpeedButton35Click(nullptr);
  EXPECT_FALSE(fs::exists(annee / "notes.txt"));
  EXPECT_EQ(contenu(annee / "Printemps" / "notes.txt"), "garde");
  // The lists are refreshed by the delete itself, down to the caption for an empty page.
  EXPECT_EQ(f.TabSheet8->Caption(), " Aucun fichier trouvée");

  f.ListBox1->SetItemIndex(0);
  repondeur.ExpectMessage("Vidéo-> clip.avi", "Etes vous sûre de vouloir Détruire cette Vidéo?\n", IDYES);
  f.SpeedButton60Click(nullptr);
  EXPECT_FALSE(fs::exists(annee / "clip.avi"));
  EXPECT_EQ(f.TabSheet19->Caption(), " Aucune Vidéo trouvée.");
  EXPECT_EQ(f.Label7->Caption(), "0");

  // Forgets what was recorded so far, so that the count below is that of this one click.
  lanceur.calls.clear();
  f.SpeedButton62Click(nullptr);
  ASSERT_EQ(lanceur.calls.size(), 1u);
  // The folder goes to the desktop as a single argument, and it is the listed folder, not the
  // current one.
  EXPECT_EQ(lanceur.calls[0].argv, (std::vector<std::string>{"xdg-open", annee.string()}));
}

// --- Players, documents, drops ---------------------------------------------------

TEST_F(Classeurs, VideosAndDocumentsReachTheirProgramsAsSingleArguments) {
  // These files only have to exist and be executable: the launches are recorded in `lanceur`, and
  // the test compares the arguments and the working folder of each.
  const fs::path bin = racine / "bin";
  programme(bin / "vlc-test");
  programme(bin / "lecteur-pdf");
  programme(bin / "retouche");
  programme(dossier / "lecteur_video");
  // A blank and a semicolon would split this name if it went through a shell command line. It
  // keeps its blank in the listing because "a_b;c.avi", the name it would be given, is taken by
  // the file created next.
  touche(annee / "a b;c.avi", "video");
  touche(annee / "a_b;c.avi");
  touche(annee / "clip.avi");
  touche(annee / "film.mov");
  // Nothing holds its underscore name, so the pass renames it, and it is looked up as
  // "Rapport_final;v2.pdf" further down.
  touche(annee / "Rapport final;v2.pdf", "pdf");
  touche(annee / "dessin 1;x.psd");
  touche(annee / "dessin_1;x.psd");
  TForm1& f = demarre_classeurs();
  parcourt(f, {0, 1, 1});
  const std::string prov = win32::MapPath("C:\\PROV");
  lanceur.calls.clear();

  choix_lecteur_video = 3;
  chemin_vlc = (bin / "vlc-test").string();
  f.ListBox1->SetItemIndex(indice(f.ListBox1->Items(), "a b;c.avi"));
  f.ListBox1DblClick(nullptr);
  ASSERT_EQ(lanceur.calls.size(), 1u);
  // The player is given a copy in the scratch folder, not the file of the workbook, and the whole
  // path is one argument.
  EXPECT_EQ(lanceur.calls[0].argv,
            (std::vector<std::string>{(bin / "vlc-test").string(), prov + "/a b;c.avi", "-f"}));
  EXPECT_EQ(contenu(fs::path(prov) / "a b;c.avi"), "video");

  // The programs are kept by type in a table: entry 3 is the one used for the PDF, and entry 6 the
  // one for the .psd drawing.
  programmes_par_type[3] = (bin / "lecteur-pdf").string();
  programmes_par_type[6] = (bin / "retouche").string();
  f.ListBox7->SetItemIndex(indice(f.ListBox7->Items(), "Rapport_final;v2.pdf"));
  f.ListBox7DblClick(nullptr);
  ASSERT_EQ(lanceur.calls.size(), 2u);
  EXPECT_EQ(lanceur.calls[1].argv,
            (std::vector<std::string>{(bin / "lecteur-pdf").string(), prov + "/Rapport_final;v2.pdf"}));
  EXPECT_FALSE(fs::exists(fs::path(prov) / "a b;c.avi"));  // the scratch folder holds one file
  EXPECT_EQ(f.Image1->Picture()->Width(), 470);

  f.ListBox7->SetItemIndex(indice(f.ListBox7->Items(), "dessin 1;x.psd"));
  f.ListBox7DblClick(nullptr);
  ASSERT_EQ(lanceur.calls.size(), 3u);
  // Unlike the video and the PDF, this document is opened where it lies: the program gets the path
  // in the workbook and not that of a copy.
  EXPECT_EQ(lanceur.calls[2].argv,
            (std::vector<std::string>{(bin / "retouche").string(), (annee / "dessin 1;x.psd").string()}));
  EXPECT_EQ(lanceur.calls[2].workingDir, annee.string());

  choix_lecteur_video = 1;
  f.ListBox1->SetItemIndex(indice(f.ListBox1->Items(), "clip.avi"));
  f.ListBox1DblClick(nullptr);
  ASSERT_EQ(lanceur.calls.size(), 4u);
  // Here the player gets the bare file name, which is only right together with the working folder
  // checked on the next line.
  EXPECT_EQ(lanceur.calls[3].argv, (std::vector<std::string>{(dossier / "lecteur_video").string(), "clip.avi"}));
  EXPECT_EQ(lanceur.calls[3].workingDir, annee.string());
  f.ListBox1->SetItemIndex(indice(f.ListBox1->Items(), "film.mov"));
  repondeur.ExpectMessage(
      "Information de Ostrel",
      "Pour lire le format vidéo (MOV) vous devez installer Quicktime ou\nVLC Média Player sur votre "
      "poste. Aller dans Outils->Paramètres\npour l'installation et la sélection d'un de ces lecteurs. "
      "\nOu voir (Demo Vidéo) sur le site pour cette installation.",
      IDOK);
  f.ListBox1DblClick(nullptr);
  // Still four: the message replaces the launch, it does not come in addition to it.
  EXPECT_EQ(lanceur.calls.size(), 4u);

  // A player that is not there is said so.
  fs::remove(dossier / "lecteur_video");
  f.ListBox1->SetItemIndex(indice(f.ListBox1->Items(), "clip.avi"));
  repondeur.ExpectMessage("Message de Ostrel",
                          "Le programme de ce fichier n'a pas pu être démarré :\nvérifiez son chemin dans "
                          "Outils->Paramètres.\n",
                          IDOK);
  f.ListBox1DblClick(nullptr);
  EXPECT_EQ(lanceur.calls.size(), 4u);

  // A type without a program: said so, nothing started.
  touche(annee / "liste.odt");
  // The file was created after the pass, so the list has to be read again before it can be
  // selected.
  f.SpeedButton68Click(nullptr);
  f.ListBox7->SetItemIndex(indice(f.ListBox7->Items(), "liste.odt"));
  repondeur.ExpectMessage("Message de Ostrel",
                          "Aucun programme n'est attribué à ce type de fichier, allez\ndans "
                          "Outils->Paramètres->Fichier pour en attribuer un!\n",
                          IDOK);
  f.ListBox7DblClick(nullptr);
  EXPECT_EQ(lanceur.calls.size(), 4u);

  // The desktop's opener as the PDF program: a received script named .pdf is not handed to it.
  programme(bin / "xdg-open");
  programmes_par_type[3] = (bin / "xdg-open").string();
  // The name says PDF and the content says script. The content has to decide, as the desktop's
  // opener could run the file instead of showing it. The text is never executed here.
  touche(annee / "facture.pdf", "#!/bin/sh\nrm -rf ~\n");
  f.SpeedButton68Click(nullptr);
  f.ListBox7->SetItemIndex(indice(f.ListBox7->Items(), "facture.pdf"));
  repondeur.ExpectMessage("Message de Ostrel",
                          "Le document « " + prov + "/facture.pdf » n'est pas ouvert : c'est un lanceur, un script "
                          "ou un programme, que le bureau exécuterait au lieu de l'afficher.",
                          IDOK);
  f.ListBox7DblClick(nullptr);
  EXPECT_EQ(lanceur.calls.size(), 4u);
  // Every scripted message was shown, so none of the refusals above passed in silence.
  EXPECT_EQ(repondeur.Pending(), 0u);
}

TEST_F(Classeurs, DropsOf50FilesAskNothingAndOf51AskFirst) {
  const fs::path source = racine / "source";
  fs::create_directories(source);
  std::vector<std::string> cinquante, cinquante_et_un;
  for (int i = 0; i < 51; ++i) {
    const fs::path p = source / ("doc" + std::to_string(100 + i) + ".txt");
    // The first 50 files go to one list and the 51st to the other, which the insertion below then
    // completes.
    touche(p, "neuf");
    (i < 50 ? cinquante : cinquante_et_un).push_back(p.string());
  }
  // The second list now holds all 51, the 50 files of the first drop and the new one, so the two
  // drops differ by exactly one file.
  cinquante_et_un.insert(cinquante_et_un.begin(), cinquante.begin(), cinquante.end());
  // The year folder already has a file with the name of the first one dropped. It must keep its
  // own content, as a drop never replaces a file.
  touche(annee / "doc100.txt", "garde");
  TForm1& f = demarre_classeurs();
  Application->ProcessMessages();  // the window's creation hook accepts drops
  const std::string mise_a_jour =
      "Voulez vous mettre à jour les listes de ce classeur ?\n si oui cela peut prendre quelques instants.";
  const std::string tous =
      "Voulez vous importer tous ces fichiers dans ce classeur, car le temps d'importation dépendra du "
      "poids total des fichiers ?";

  // The only dialog expected for 50 files is the one offering to refresh the lists. The question
  // about importing belongs to the larger drop.
  repondeur.ExpectMessage("Message de Ostrel", mise_a_jour, IDNO);
  SimulateDrop(&f, cinquante);
  EXPECT_EQ(contenu(annee / "doc100.txt"), "garde");
  EXPECT_EQ(contenu(annee / "doc149.txt"), "neuf");
  EXPECT_FALSE(fs::exists(annee / "doc150.txt"));
  EXPECT_FALSE(f.Panel23->Visible());

  repondeur.ExpectMessage("Message de Ostrel", tous, IDNO);
  SimulateDrop(&f, cinquante_et_un);
  // A no to the import stops everything: the 51st file is not copied, and no question about
  // refreshing the lists follows.
  EXPECT_FALSE(fs::exists(annee / "doc150.txt"));

  listes_au_rappel = {0, 1, 1};
  // Both questions are queued in the order they come: the import before the copy, the refresh
  // after it.
  repondeur.ExpectMessage("Message de Ostrel", tous, IDYES);
  repondeur.ExpectMessage("Message de Ostrel", mise_a_jour, IDYES);
  SimulateDrop(&f, cinquante_et_un);
  EXPECT_EQ(contenu(annee / "doc150.txt"), "neuf");
  // The files doc100.txt to doc150.txt, each listed once, although most were dropped before.
  EXPECT_EQ(f.ListBox7->Items()->Count(), 51);
}

// Folders are copied whole with their subfolders, or not at all. One drop mixes two that can be
// copied with one whose name is taken, so that a refusal is seen not to stop the others.
TEST_F(Classeurs, ADroppedFolderComesWithItsContentOrIsRefusedWithAMessage) {
  const fs::path source = racine / "source";
  fs::create_directories(source / "Croquis" / "details");
  touche(source / "Croquis" / "robe.txt", "robe");
  touche(source / "Croquis" / "details" / "col.txt", "col");
  fs::create_directories(source / "Patrons");
  touche(source / "Patrons" / "jupe.txt", "jupe");
  fs::create_directories(source / "Tissus");
  fs::create_directories(annee / "Tissus");  // the workbook has a folder of that name already
  touche(annee / "Tissus" / "garde.txt", "garde");
  TForm1& f = demarre_classeurs();
  Application->ProcessMessages();
  listes_au_rappel = {0, 1, 1};
  // The drop adds the folders as rows of this page, and the lists are not refreshed afterwards, so
  // the rows checked below come from the drop alone.
  f.PageControl15->SetActivePage(f.TabSheet8);
  const std::string mise_a_jour =
      "Voulez vous mettre à jour les listes de ce classeur ?\n si oui cela peut prendre quelques instants.";

  // The desktop gives a folder with a trailing separator: no empty row comes of it.
  repondeur.ExpectMessage("Information de Ostrel",
                          "Ces dossiers n'ont pas été copiés dans ce classeur : un dossier ou un fichier du "
                          "même nom y existe déjà, le dossier contient ce classeur, ou sa copie a échoué.\nTissus",
                          IDOK);
  repondeur.ExpectMessage("Message de Ostrel", mise_a_jour, IDNO);
  SimulateDrop(&f, {(source / "Croquis").string() + "/", (source / "Patrons").string(),
                    (source / "Tissus").string()});
  EXPECT_EQ(contenu(annee / "Croquis" / "robe.txt"), "robe");
  EXPECT_EQ(contenu(annee / "Croquis" / "details" / "col.txt"), "col");
  EXPECT_EQ(contenu(annee / "Patrons" / "jupe.txt"), "jupe");
  // The folder already in the workbook keeps its content: the dropped one is neither merged into
  // it nor, as the next check shows, placed inside it.
  EXPECT_EQ(contenu(annee / "Tissus" / "garde.txt"), "garde");
  EXPECT_FALSE(fs::exists(annee / "Tissus" / "Tissus"));
  const std::vector<std::string> rangs = articles(f.ListBox7->Items());
  // The last component of a path ending in a separator is empty, so taking it as the name of
  // "Croquis/" would add a blank row.
  EXPECT_EQ(std::count(rangs.begin(), rangs.end(), ""), 0);
  EXPECT_EQ(std::count(rangs.begin(), rangs.end(), "Croquis"), 1);
  EXPECT_EQ(std::count(rangs.begin(), rangs.end(), "Patrons"), 1);
  EXPECT_EQ(std::count(rangs.begin(), rangs.end(), "Tissus"), 0);
  // Nothing half-made is left beside the copies.
  for (const auto& e : fs::directory_iterator(annee))
    EXPECT_NE(e.path().filename().string().front(), '.') << e.path();

  // A folder that holds the workbook cannot go into it.
  repondeur.ExpectMessage("Information de Ostrel",
                          "Ces dossiers n'ont pas été copiés dans ce classeur : un dossier ou un fichier du "
                          "même nom y existe déjà, le dossier contient ce classeur, ou sa copie a échoué.\nImages",
                          IDOK);
  repondeur.ExpectMessage("Message de Ostrel", mise_a_jour, IDNO);
  // "Images" contains the year folder it is dropped on. Copying it there would mean copying the
  // copy into itself.
  SimulateDrop(&f, {(dossier / "Images").string()});
  EXPECT_FALSE(fs::exists(annee / "Images"));
}

// The desktop writes a name that is no UTF-8 as its bytes ("caf%E9.jpg"): the
// file of that name comes; a source that is gone is named and not listed.
TEST_F(Classeurs, ADroppedNameKeepsItsBytesAndAMissingSourceIsNamed) {
  const fs::path source = racine / "source";
  fs::create_directories(source);
  // A lone E9 byte is an "é" in Latin-1 but not valid UTF-8, so any conversion of the name on the
  // way would change it or lose it.
  const std::string latin1 = std::string("caf") + char(0xE9) + ".jpg";
  touche(source / latin1, "photo");
  TForm1& f = demarre_classeurs();
  Application->ProcessMessages();
  f.PageControl15->SetActivePage(f.TabSheet8);
  repondeur.ExpectMessage("Information de Ostrel",
                          "1 fichier(s) n'ont pas pu être copiés dans ce classeur.\ndisparu.txt", IDOK);
  repondeur.ExpectMessage("Message de Ostrel",
                          "Voulez vous mettre à jour les listes de ce classeur ?\n si oui cela peut prendre "
                          "quelques instants.",
                          IDNO);
  // Given as addresses and not as paths, so that the decoding of %E9 to a single byte is part of
  // the test.
  UserInput::DropAddresses(&f, {"file://" + source.string() + "/caf%E9.jpg",
                                "file://" + source.string() + "/disparu.txt"});
  // One failed source does not stop the other: the photo is copied although the same drop names a
  // file that is gone.
  EXPECT_EQ(contenu(annee / latin1), "photo");
  const std::vector<std::string> rangs = articles(f.ListBox7->Items());
  EXPECT_EQ(std::count(rangs.begin(), rangs.end(), latin1), 1);
  EXPECT_EQ(std::count(rangs.begin(), rangs.end(), "disparu.txt"), 0);
}

// --- Memory alert ----------------------------------------------------------------

TEST_F(Classeurs, TheMemoryAlertAtTheThresholdClosesAndRestartsTheProgram) {
  photo_jpeg(annee / "rouge.jpg", 64, 48, clRed);
  fs::create_directories(annee / "Printemps");
  TForm1& f = demarre_classeurs();
  lanceur.calls.clear();
  // Exactly at the limit there is no alert yet. One byte less, in the second part, sets it off.
  win32::SetMemoryStatusForTests([] { return std::uint64_t{512000000}; });
  f.ListBox2->SetItemIndex(1);
  f.ListBox2Click(nullptr);
  EXPECT_TRUE(lanceur.calls.empty());
  EXPECT_EQ(dossier_contenu, (annee / "Printemps").string());

  win32::SetMemoryStatusForTests([] { return std::uint64_t{511999999}; });
  f.ListBox2->SetItemIndex(0);
  // Moves the current folder away from the program's, so that the check after the alert proves it
  // was set back.
  win32::SetCurrentDir((annee / "Printemps").string());
  repondeur.ExpectMessage("Message de Ostrel",
                          "Plus de 50% de la mémoire vive disponible sur votre poste a été utilisée,Ostrel "
                          "doit être initialisé afin de libérer la mémoire utilisée!\n",
                          IDOK);
  f.ListBox2Click(nullptr);
  // The restart is a single launch, and the ASSERT guards the access to calls[0] on the lines
  // below.
  ASSERT_EQ(lanceur.calls.size(), 1u);
  // The restarted program is told so: it will not restart again.
  EXPECT_EQ(lanceur.calls[0].argv, (std::vector<std::string>{win32::OwnExecutable(), "--relance-memoire"}));
  EXPECT_EQ(fs::current_path(), dossier);
  EXPECT_EQ(dossier_contenu, (annee / "Printemps").string());  // nothing of the workbook was listed
  EXPECT_GT(taille(dossier / "clients.inf"), 0);               // the close wrote the stores
  // Both flags have to be lowered again. If they stayed raised, the next selection would be taken
  // for one made during an alert.
  EXPECT_EQ(memoire_saturee, 0);
  EXPECT_EQ(selection_classeur_en_cours, 0);  // a later selection is not refused
}

TEST_F(Classeurs, LowMemoryStopsTheThumbnailsBeforeTheFirstPhotoIsRead) {
  photo_jpeg(annee / "rouge.jpg", 64, 48, clRed);
  photo_jpeg(annee / "vert.jpg", 64, 48, clGreen);
  TForm1& f = demarre_classeurs();
  lanceur.calls.clear();
  // Emptied here, as the start may have set it. Finding it empty at the end then shows that no
  // photo was opened.
  projet_courant.clear();
  win32::SetMemoryStatusForTests([] { return std::uint64_t{100000000}; });
  langue_interface = 1;
  repondeur.ExpectMessage("Message of Ostrel ",
                          "More of 50% of the available random-access memory on your station has been "
                          "used,Ostrel must be initialized in order to free the used memory! \n ",
                          IDOK);
  f.SpeedButton1305Click(nullptr);
  f.attend_vignettes();
  EXPECT_TRUE(f.vignettes_photos.empty());
  EXPECT_TRUE(projet_courant.empty());
  // One alert and one restart for the whole pass, although two photos were waiting.
  EXPECT_EQ(lanceur.calls.size(), 1u);
}

// --- Owner-drawn lists and the filter --------------------------------------------

TEST_F(Classeurs, TheFileTypeFilterSetsOneMaskOnTheThreePanes) {
  const fs::path d = racine / "poste";
  fs::create_directories(d);
  // Mixed case on purpose: "b.DOC" has to match the mask "*.doc", and "c.jpg" is the one file the
  // filter must hide.
  for (const char* n : {"a.rtf", "b.DOC", "c.jpg", "d.ppt"}) touche(d / n);
  TForm1& f = demarre_classeurs();
  f.FileListBox2->SetDirectory(d.string());
  UserInput::ClickMenuItem(dynamic_cast<TMenuItem*>(f.FindComponent("Officedocxlsppt1")));
  // The filter is one setting for all three panes, not just for the one whose folder was opened.
  for (TFileListBox* l : {f.FileListBox2, f.FileListBox3, f.FileListBox4})
    EXPECT_EQ(l->Mask(), "*.doc;*.rtf;*.xls;*.ppt");
  EXPECT_EQ(articles(f.FileListBox2->Items()), (std::vector<std::string>{"a.rtf", "b.DOC", "d.ppt"}));
  f.Tous1Click(nullptr);
  EXPECT_EQ(f.FileListBox2->Items()->Count(), 4);
  EXPECT_EQ(f.FileListBox4->Mask(), "*.*");
}

TEST_F(Classeurs, TheNineListsAreOwnerDrawnWithRowsOf18Pixels) {
  TForm1& f = demarre_classeurs();
  // The check lists are cast to their base class because the braces need a single pointer type.
  for (TListBox* l : {f.ListBox1, f.ListBox7, f.ListBox2, f.ListBox3, f.ListBox5, f.ListBox6,
                      static_cast<TListBox*>(f.CheckListBox1), static_cast<TListBox*>(f.CheckListBox2)}) {
    EXPECT_EQ(l->Style(), lbOwnerDrawVariable) << l->Name();
    EXPECT_EQ(l->ItemHeight(), 18) << l->Name();
    // An owner-drawn style counts on a handler to paint the rows, so the handler is checked along
    // with the style.
    EXPECT_TRUE(static_cast<bool>(l->OnDrawItem)) << l->Name();
  }
  EXPECT_EQ(f.ImageList4->Count(), 21);
}

}  // namespace

// --- Thumbnails made by the platform's workers ----------------------------------

TEST_F(Classeurs, ADamagedPhotoGetsAWhiteThumbnailAndItsFailEntryAndThePassGoesOn) {
  // The blank after the last byte matters: it ends the hexadecimal escape, which would otherwise
  // take the "d" of "damaged" as a further digit.
  std::ofstream(annee / "abime.jpg", std::ios::binary) << "\xFF\xD8\xFF\xE0 damaged";
  photo_jpeg(annee / "rouge.jpg", 400, 300, clRed);
  TForm1& f = demarre_classeurs();
  parcourt(f, {1, 0, 0});
  // The damaged photo keeps its place in the column, so the thumbnails still correspond to the
  // names row by row.
  ASSERT_EQ(f.vignettes_photos.size(), 2u);
  EXPECT_EQ(f.vignettes_photos[0]->Picture()->Bitmap()->Canvas()->Pixels(85, 125), clWhite);
  EXPECT_GT(GetRValue(f.vignettes_photos[1]->Picture()->Bitmap()->Canvas()->Pixels(85, 125)), 200);
  // The failure is recorded under the path of the photo itself, while the good photo gets an
  // ordinary cache entry.
  EXPECT_TRUE(fs::exists(TThumbnailService::FailPath((annee / "abime.jpg").string())));
  EXPECT_TRUE(fs::exists(TThumbnailService::CachePath((annee / "rouge.jpg").string())));
  // The count takes in the damaged photo: it is a photo dealt with, not one skipped.
  EXPECT_EQ(f.Label45->Caption(), "2");
  EXPECT_FALSE(f.ProgressBar4->Visible());
}

// Thumbnails still on their way belong to the old folder. If they were delivered after the change,
// they would stand among those of the new one.
TEST_F(Classeurs, ANewSelectionCancelsThePassOfTheOldOne) {
  for (const char* n : {"a.jpg", "b.jpg", "c.jpg"}) photo_jpeg(annee / n, 800, 600, clRed);
  fs::create_directories(annee / "Printemps");
  photo_jpeg(annee / "Printemps" / "robe.jpg", 300, 400, clBlue);
  TForm1& f = demarre_classeurs();
  listes_au_rappel = {1, 0, 0};
  // Called directly and not through parcourt(), which would wait for the end and leave nothing to
  // cancel.
  f.SpeedButton1000Click(nullptr);
  // The click returns at once: the photos are decoded meanwhile.
  EXPECT_TRUE(f.vignettes_photos.empty());
  EXPECT_TRUE(f.ProgressBar4->Visible());
  f.ListBox2->SetItemIndex(indice(f.ListBox2->Items(), "Printemps"));
  f.ListBox2Click(nullptr);
  f.attend_vignettes();
  // One thumbnail and not four: nothing of the three red photos came through, and the blue centre
  // checked below confirms whose it is.
  ASSERT_EQ(f.vignettes_photos.size(), 1u);
  const TColor c = f.vignettes_photos[0]->Picture()->Bitmap()->Canvas()->Pixels(85, 125);
  EXPECT_GT(GetBValue(c), 200);
  EXPECT_LT(GetRValue(c), 40);
  // The column starts again at the top, with no space kept for the cancelled pass.
  EXPECT_EQ(f.vignettes_photos[0]->Top(), 10);
  EXPECT_FALSE(f.ProgressBar4->Visible());
}

TEST_F(Classeurs, ThePassShowsATurnedPhotoUprightAndAgainAfterAQuarterTurn) {
  // Stored wide, red above blue; the tag says it is seen after a right turn.
  TBitmap photo = deux_couleurs(400, 200, clRed, clBlue, Rect(0, 100, 400, 200));
  // Stored 400 x 200 and shown 200 x 400. In the 170 x 250 thumbnail that makes 125 x 250, so the
  // photo covers columns 23 to 147: column 3 is white, and the top edge is not.
  ostrel_test::ecrit_jpeg(annee / "tournee.jpg", photo, 6);
  TForm1& f = demarre_classeurs();
  parcourt(f, {1, 0, 0});
  ASSERT_EQ(f.vignettes_photos.size(), 1u);
  TCanvas* c = f.vignettes_photos[0]->Picture()->Bitmap()->Canvas();
  // Upright it is tall, blue on the left and red on the right.
  EXPECT_GT(GetBValue(c->Pixels(50, 125)), 200);
  EXPECT_GT(GetRValue(c->Pixels(120, 125)), 200);
  EXPECT_NE(c->Pixels(85, 5), clWhite);
  EXPECT_EQ(c->Pixels(3, 125), clWhite);
  // The cached entry is dropped by a turn: the next pass shows the photo as it is now.
  const std::string chemin = (annee / "tournee.jpg").string();
  ASSERT_TRUE(fs::exists(TThumbnailService::CachePath(chemin)));
  repondeur.ExpectMessage("Photo-> tournee.jpg",
                          "Etes vous sûre de vouloir faire tourner cette photo de 90° vers la droite, cela peut "
                          "prendre plusieurs secondes selon la taille du fichier?",
                          IDYES);
  f.SpeedButton59Click(nullptr);
  // Without this the next pass could take the old thumbnail from the cache and show the photo as
  // it was before the turn.
  EXPECT_FALSE(fs::exists(TThumbnailService::CachePath(chemin)));
  parcourt(f);
  ASSERT_EQ(f.vignettes_photos.size(), 1u);
  // Read again, because the new pass builds new images and the former canvas pointer belongs to
  // the old ones.
  c = f.vignettes_photos[0]->Picture()->Bitmap()->Canvas();
  EXPECT_EQ(c->Pixels(85, 5), clWhite);  // wide now: bands above and below
}

// Shows that the window stays usable while photos are still being decoded. Holding back the
// workers makes it certain that the click falls in the middle of the pass, whatever the speed of
// the machine.
TEST_F(Classeurs, AThumbnailAlreadyShownAnswersAClickDuringThePass) {
  for (const char* n : {"a.jpg", "b.jpg", "c.jpg"}) photo_jpeg(annee / n, 800, 600, clRed);
  TForm1& f = demarre_classeurs();
  listes_au_rappel = {1, 0, 0};
  // The second photo is held back until the first one has been clicked.
  static std::atomic<bool> libre;  // outlives the workers that read it
  // Set at each run: a static keeps its last value, and the test ends with the gate open.
  libre = false;
  // Called with the number of the photo about to be delivered. Photo 0 goes through at once, and
  // the following ones wait until `libre` is set.
  TThumbnailService::Instance().SetBeforeDeliverForTests([&](int i) {
    while (i > 0 && !libre) std::this_thread::yield();
  });
  // Cleans up on every way out, a failed check included. The gate opens first, so that no worker
  // goes on waiting in the hook; then the pass is cancelled, and the hook is removed last.
  struct Leve {
    std::atomic<bool>& libre;
    ~Leve() {
      libre = true;
      TThumbnailService::Instance().Cancel();
      TThumbnailService::Instance().SetBeforeDeliverForTests({});
    }
  } leve{libre};
  f.SpeedButton1000Click(nullptr);
  while (f.vignettes_photos.empty()) Application->ProcessMessages();
  // Exactly one: the others are held in the hook, so this number cannot change before the click.
  EXPECT_EQ(f.vignettes_photos.size(), 1u);
  EXPECT_TRUE(f.ProgressBar4->Visible());
  // A real click through the window, not a call of the handler, as the point is that the window
  // still receives it.
  UserInput::Click(f.vignettes_photos[0]);
  EXPECT_EQ(f.Label48->Caption(), "a.jpg");
  libre = true;
  f.attend_vignettes();
  // The two photos held back arrive once the gate is open: the click did not end the pass.
  EXPECT_EQ(f.vignettes_photos.size(), 3u);
  EXPECT_EQ(f.Label45->Caption(), "3");
}
