// The banks' menu, the files exchanged with the design plug-ins, the transfer
// tools and the tool-menu twins.
#include "family/DonneesEchange.h"
#include "shell/Globales.h"
#include "tests/editor/overlays/OverlaysTest.h"

using namespace ostrel;

namespace ostrel_test {
namespace {

// These tests run the editor's menu commands on the main form and read the result back from
// pixels, globals and files on disk. A test starts the form with demarre(), paints or writes its
// input pictures, queues the dialog answers in repondeur, and then calls a handler. The answers
// have to be queued before the call, because the handler opens its dialogs while it runs. The
// commands that write exchange files are also run against a blocked path, to see what they put
// back. The parameterised fixture further down takes a table of menu twins through one check of
// tool, cursor and commit.
class Banques : public OverlaysTest {};

// Puts four bytes together lowest first, so 12, 0, 0, 0 gives 12. The last byte is widened to
// unsigned before its shift, since a value of 128 or more moved by 24 bits would not fit in a
// signed int. There is no bounds check: the caller must have at least offset + 4 bytes.
std::int32_t entier_a(const std::vector<std::uint8_t>& o, std::size_t offset) {
  return static_cast<std::int32_t>(o[offset] | (o[offset + 1] << 8) | (o[offset + 2] << 16) |
                                   (static_cast<std::uint32_t>(o[offset + 3]) << 24));
}

TEST_F(Banques, TheGradientCodeIsExchangedThroughDonneesInfInTheProgramFolder) {
  demarre();
  langue_interface = 1;
  code_degrade = 12;
  // Another command left another folder current.
  std::filesystem::create_directories(dossier / "canvas");
  // A path relative to the current folder would now end in canvas, which the later exists() check
  // would catch.
  win32::SetCurrentDir((dossier / "canvas").string());
  f().Accsaunuancierdecouleurs1Click(nullptr);
  const std::vector<std::uint8_t> o = lit(dossier / "donnees.inf");
  // Fatal on purpose: the reads at 0 and 4 would run past the end of a shorter file.
  ASSERT_EQ(o.size(), DonneesEchange::Taille);
  EXPECT_EQ(entier_a(o, 0), 12);
  // The interface language follows the gradient code, four bytes further on.
  EXPECT_EQ(entier_a(o, 4), 1);
  EXPECT_FALSE(std::filesystem::exists(dossier / "canvas" / "donnees.inf"));
  EXPECT_EQ(code_degrade, 12);
}

TEST_F(Banques, ADonneesInfThatCannotBeWrittenIsReportedAndTheRecordKept) {
  demarre();
  // A folder holding the file's name makes the write fail.
  std::filesystem::create_directories(dossier / "donnees.inf");  // a folder in its place
  donnees_echange.set_entier(0, 3);
  repondeur.ExpectMessage("Ce fichier n'a pas pu être écrit :\n" + (dossier / "donnees.inf").string(), IDOK);
  f().Accsaunuancierdecouleurs1Click(nullptr);
  // Offset 0 is where the command puts code_degrade, so finding 3 again shows that the record went
  // back to its content from before the failed write.
  EXPECT_EQ(donnees_echange.entier(0), 3);
  // The test never sets this code: 9 is the value present after the start, and the failed exchange
  // leaves it alone.
  EXPECT_EQ(code_degrade, 9);
}

TEST_F(Banques, TheFramingPicturesAreWrittenIntoCanvasAndReplacedAtEachRun) {
  demarre();
  std::filesystem::create_directories(dossier / "canvas");
  f().reinit_canevas_selection();
  // The two sources get different colours so that the files cannot be confused: image_texte goes
  // to temp.bmp and the view Image1 to copy.bmp.
  peint(f().image_texte, 300, 200, rouge);
  peint(f().Image1, 470, 650, bleu);
  f().DplacementdelImage1Click(nullptr);
  EXPECT_EQ(pixel_fichier(dossier / "canvas" / "temp.bmp", 5, 5), rouge);
  EXPECT_EQ(pixel_fichier(dossier / "canvas" / "copy.bmp", 5, 5), bleu);
  EXPECT_EQ(largeur_fichier(dossier / "canvas" / "copy.bmp"), 470);
  // Only the picture to frame changes before the second run. Green in temp.bmp then proves that
  // the existing file was replaced, not kept.
  peint(f().image_texte, 300, 200, vert);
  f().DplacementdelImage1Click(nullptr);
  EXPECT_EQ(pixel_fichier(dossier / "canvas" / "temp.bmp", 5, 5), vert);
  EXPECT_EQ(donnees_echange.langue(), langue_interface);
}

TEST_F(Banques, AFramingPictureThatCannotBeWrittenIsReported) {
  demarre();
  std::filesystem::create_directories(dossier / "canvas" / "temp.bmp");
  repondeur.ExpectMessage("Ce fichier n'a pas pu être écrit :\n" + (dossier / "canvas" / "temp.bmp").string(),
                          IDOK);
  f().DplacementdelImage1Click(nullptr);
  // temp.bmp comes first, and its failure ends the command before copy.bmp is begun.
  EXPECT_FALSE(std::filesystem::exists(dossier / "canvas" / "copy.bmp"));
}

TEST_F(Banques, WhenTheBackgroundPageCannotBeWrittenThePictureToFrameIsPutBack) {
  demarre();
  // A yellow picture from an earlier run. The command has red to write there, so the colour found
  // afterwards tells whether the old file came back.
  ecrit_bmp(dossier / "canvas" / "temp.bmp", 30, 30, Rect(0, 0, 30, 30), jaune);
  std::filesystem::create_directories(dossier / "canvas" / "copy.bmp");
  f().reinit_canevas_selection();
  peint(f().image_texte, 300, 200, rouge);
  // A value set only to be recognised: a successful run would replace it with langue_interface, as
  // the framing test above shows.
  donnees_echange.set_langue(7);
  repondeur.ExpectMessage("Ce fichier n'a pas pu être écrit :\n" + (dossier / "canvas" / "copy.bmp").string(),
                          IDOK);
  f().DplacementdelImage1Click(nullptr);
  EXPECT_EQ(pixel_fichier(dossier / "canvas" / "temp.bmp", 5, 5), jaune);
  EXPECT_EQ(donnees_echange.langue(), 7);
  // The two entries are temp.bmp and the folder named copy.bmp, so no working copy of the old
  // picture stays behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dossier / "canvas"), {}), 2);
}

TEST_F(Banques, TheDecorationsFilterIsOnlyForItsOwnDialog) {
  demarre();
  const std::string avant = f().OpenPictureDialog1->Filter();
  ecrit_bmp(dossier / "themes" / "plage.jpg.bmp", 20, 20);
  // An empty name stands for a dialog closed without a choice. The filter must be put back on this
  // path as well.
  repondeur.ExpectOpenFile("");
  f().AccessbanksoftheDecorations1Click(nullptr);
  EXPECT_EQ(f().OpenPictureDialog1->Filter(), avant);
  EXPECT_EQ(win32::GetCurrentDir(), dossier.string());
}

TEST_F(Banques, ThePictureToTransferIsLoadedIntoTheScratchPicture) {
  demarre();
  const std::filesystem::path p = dossier / "canvas" / "motif.bmp";
  ecrit_bmp(p, 60, 60, Rect(0, 0, 60, 60), jaune);
  repondeur.ExpectOpenFile(p.string());
  f().SlectiondImagesTransfrer1Click(nullptr);
  EXPECT_EQ(chemin_image_transfert, p.string());
  // The chosen file is yellow all over, so yellow here shows that it was loaded and not merely
  // remembered by its path.
  EXPECT_EQ(pixel(f().image_texte, 5, 5), jaune);
  EXPECT_EQ(win32::GetCurrentDir(), dossier.string());
}

TEST_F(Banques, TheDecorationIsLaidBehindTheDrawing) {
  demarre();
  const std::filesystem::path p = dossier / "themes" / "plage.bmp";
  ecrit_bmp(p, 470, 650, Rect(0, 0, 470, 650), jaune);
  peint(f().Image1, 470, 650, blanc);
  // One black square on a white page separates the two outcomes: at (100, 100) the white gives way
  // to the yellow decoration, while at (15, 15) the black stays on top.
  rectangle(f().Image1, Rect(10, 10, 20, 20), noir);
  repondeur.ExpectOpenFile(p.string());
  f().AccsbanquedesDcors1Click(nullptr);
  EXPECT_EQ(f().code_outil, 76);
  EXPECT_EQ(pixel(f().Image1, 100, 100), jaune);
  EXPECT_EQ(pixel(f().Image1, 15, 15), noir);
  EXPECT_EQ(zone_droite, largeur_dessin + 92);
  EXPECT_EQ(image_modifiee, 1);
  EXPECT_EQ(win32::GetCurrentDir(), dossier.string());
}

TEST_F(Banques, AJpegDecorationIsLaidToo) {
  demarre();
  const std::filesystem::path p = dossier / "themes" / "ciel.jpg";
  {
    TBitmap b = bitmap(470, 650, bleu);
    TJPEGImage j;
    j.Assign(&b);
    std::filesystem::create_directories(p.parent_path());
    j.SaveToFile(p.string());
  }
  peint(f().Image1, 470, 650, blanc);
  repondeur.ExpectOpenFile(p.string());
  f().AccsbanquedesDcors1Click(nullptr);
  // JPEG is lossy, so the blue is compared with a tolerance.
  EXPECT_TRUE(proche(pixel(f().Image1, 100, 100), bleu));
  // The decoration stays a picture the tools can draw on.
  rectangle(f().Image1, Rect(0, 0, 5, 5), noir);
  EXPECT_EQ(pixel(f().Image1, 2, 2), noir);
}

TEST_F(Banques, TheBanksMenuHasThreeItemsTwoOfThemDisabled) {
  demarre();
  ASSERT_NE(f().LesBanques1, nullptr);
  EXPECT_EQ(f().LesBanques1->Caption(), "Les Banques");
  // Fatal on a mismatch, because the lines below index items 0 to 2.
  ASSERT_EQ(f().LesBanques1->Count(), 3);
  EXPECT_EQ(f().LesBanques1->Items(0)->Caption(), "Accès banque des Accessoires");
  EXPECT_TRUE(f().LesBanques1->Items(0)->Enabled());
  EXPECT_FALSE(f().LesBanques1->Items(1)->Enabled());
  EXPECT_FALSE(f().LesBanques1->Items(2)->Enabled());
  EXPECT_EQ(f().DernierMannequinutilis3->Caption(), "Dernier Mannequin utilisé");
}

TEST_F(Banques, TheAccessoriesItemWithNothingPendingOnlyBecomesTheRepeatTool) {
  demarre();
  peint(f().image_travail, 470, 650, blanc);
  // A tool is already selected, so a command that chose another one would show in code_outil.
  f().code_outil = 9;
  f().AccsbanquedesAccessoires2->Click();
  EXPECT_EQ(f().code_outil, 9);
  EXPECT_EQ(pixel(f().image_travail, 5, 5), blanc);
  f().code_outil = 0;
  f().SpeedButton65->Click();  // the repeat tool runs it again
  EXPECT_EQ(f().code_outil, 0);
}

// One row of the table: the handler to call, the code_outil and cursor expected after it, and
// whether it commits the view into the drawing first.
struct CasOutil {
  void (TForm1::*commande)(TObject*);
  int code, curseur;
  bool valide;
};
class OutilsMenu : public Banques, public ::testing::WithParamInterface<CasOutil> {};

TEST_P(OutilsMenu, EachTwinSelectsItsToolAndCursor) {
  const CasOutil c = GetParam();
  demarre();
  peint(f().image_travail, 470, 650, blanc);
  peint(f().Image1, 470, 650, blanc);
  // The red corner exists only in the view. It can reach image_travail only through a commit,
  // which is what the last check reads.
  rectangle(f().Image1, Rect(0, 0, 10, 10), rouge);
  (f().*c.commande)(nullptr);
  EXPECT_EQ(f().code_outil, c.code);
  EXPECT_EQ(f().Image1->Cursor(), c.curseur);
  // Those that commit first put the view into the drawing.
  EXPECT_EQ(pixel(f().image_travail, 5, 5), c.valide ? rouge : blanc);
}

// Codes 46 to 55 share cursor 51 and do not commit. TransfertparRemplissage1Click has the same
// cursor but does commit, so the cursor alone does not tell the two kinds apart. MenuItem74Click
// and MenuItem79Click lead to the same tool.
INSTANTIATE_TEST_SUITE_P(
    Jumeaux, OutilsMenu,
    ::testing::Values(CasOutil{&TForm1::MenuItem66Click, 27, 19, true}, CasOutil{&TForm1::MenuItem67Click, 2, 21, true},
                      CasOutil{&TForm1::MenuItem70Click, 28, 18, true}, CasOutil{&TForm1::MenuItem71Click, 29, 20, true},
                      CasOutil{&TForm1::MenuItem74Click, 26, 22, true}, CasOutil{&TForm1::MenuItem79Click, 26, 22, true},
                      CasOutil{&TForm1::MenuItem82Click, 47, 51, false}, CasOutil{&TForm1::MenuItem83Click, 46, 51, false},
                      CasOutil{&TForm1::MenuItem84Click, 48, 51, false}, CasOutil{&TForm1::MenuItem85Click, 49, 51, false},
                      CasOutil{&TForm1::MenuItem88Click, 54, 51, false}, CasOutil{&TForm1::MenuItem89Click, 55, 51, false},
                      CasOutil{&TForm1::MenuItem94Click, 51, 51, false}, CasOutil{&TForm1::MenuItem95Click, 52, 51, false},
                      CasOutil{&TForm1::MenuItem96Click, 50, 51, false}, CasOutil{&TForm1::MenuItem97Click, 53, 51, false},
                      CasOutil{&TForm1::TransfertparRemplissage1Click, 6, 51, true},
                      CasOutil{&TForm1::TransfertparColoriage1Click, 7, 11, true}));

}  // namespace
}  // namespace ostrel_test
