// Picture files: the kind by name, JPEG and BMP round trips, damaged and
// mislabelled files, failed saves, and fitting a photo to the page.
#include <filesystem>
#include <fstream>

#include "editor/Ajustement.h"
#include "editor/NatureImage.h"
#include "tests/editor/EditeurTest.h"
#include "platform/win32/Files.h"
#include "shell/Globales.h"
#include "tests/platform/vcl/graphics_png.h"
#include "workbooks/EtatClasseurs.h"
#include "workbooks/ProjetsEtat.h"

using namespace ostrel;
namespace fs = std::filesystem;

namespace ostrel_test {
namespace {

// Follows pictures between the disk and the editor: saving the view, loading it back, refusing bad
// or oversized files, and fitting a photo to the page. The file's name decides whether it is
// treated as a picture at all, and its content then decides how it is decoded. Loads fill Image1,
// image_travail or both, so tests give the two different sizes or colours to see which one
// changed. The dialogs are answered by repondeur, whose expectations must be queued before the
// command runs; the picture size limit is global and has to be put back.
class Fichiers : public EditeurTest {
 protected:
  // A 30 x 20 view with four coloured quarters.
  void vue_quartiers() {
    // Red fills the whole view first and remains only in the top left quarter: green is at (20,
    // 5), blue at (5, 15) and yellow at (20, 15).
    peint(f().Image1, 30, 20, rouge);
    rectangle(f().Image1, Rect(15, 0, 30, 10), vert);
    rectangle(f().Image1, Rect(0, 10, 15, 20), bleu);
    rectangle(f().Image1, Rect(15, 10, 30, 20), jaune);
  }
  // The first n bytes of a file, or fewer if it is shorter: the size is never padded, so callers
  // check it before indexing.
  static std::vector<std::uint8_t> debut(const fs::path& p, std::size_t n) {
    auto o = lit(p);
    o.resize(std::min(n, o.size()));
    return o;
  }
};

TEST(NatureImageTest, TheExtensionDecidesWhateverItsCaseThenTheOlderRule) {
  // A known extension wins over the rest of the name, so bmp_jpg.bmp is a BMP. Without one, the
  // kind is looked for inside the file name, which makes dessin_jpg a JPEG and vieux.bmp.bak a
  // BMP. Folder names don't count: /photos.jpg/notes has no kind.
  const std::pair<const char*, NatureImage> cas[] = {
      {"photo.jpg", NatureImage::Jpeg},       {"PHOTO.JPG", NatureImage::Jpeg},
      {"photo.jpeg", NatureImage::Jpeg},      {"Photo.JPEG", NatureImage::Jpeg},
      {"dessin.bmp", NatureImage::Bmp},       {"DESSIN.BMP", NatureImage::Bmp},
      {"bmp_jpg.bmp", NatureImage::Bmp},      {"/a/jpg/dessin.bmp", NatureImage::Bmp},
      {"dessin_jpg", NatureImage::Jpeg},      {"vieux.bmp.bak", NatureImage::Bmp},
      {"notes.txt", NatureImage::Aucune},     {"/photos.jpg/notes", NatureImage::Aucune},
  };
  for (const auto& [nom, nature] : cas) EXPECT_EQ(nature_image(nom), nature) << nom;
}

TEST(AjustementTest, FittingKeepsTheProportions) {
  struct Cas {
    int w, h, cl, ch, rl, rh;
  };
  // The smaller of the two ratios is used for both sides: 960 x 650 in 480 x 650 gives 0.5 and 1,
  // hence 480 x 325. Small pictures are enlarged too, 100 x 100 becoming 470 x 470.
  const Cas cas[] = {{960, 650, 480, 650, 480, 325}, {940, 1300, 470, 650, 470, 650},
                     {470, 325, 470, 650, 470, 325}, {100, 100, 470, 650, 470, 470},
                     {200, 1300, 470, 650, 100, 650}};
  for (const Cas& c : cas) {
    const TRect r = rectangle_ajuste(c.w, c.h, c.cl, c.ch);
    EXPECT_EQ(r.Width(), c.rl) << c.w << "x" << c.h;
    EXPECT_EQ(r.Height(), c.rh) << c.w << "x" << c.h;
  }
}

TEST_F(Fichiers, BmpRoundTripKeepsEveryPixel) {
  demarre();
  vue_quartiers();
  f().sauve_image_sous(nullptr, "dessin.bmp");
  const auto entete = debut(dossier / "dessin.bmp", 30);
  ASSERT_EQ(entete.size(), 30u);
  EXPECT_EQ(entete[0], 'B');
  EXPECT_EQ(entete[1], 'M');
  // Offset 28 of a BMP file holds the low byte of the bits per pixel.
  EXPECT_EQ(entete[28], 24);  // 24-bit, as other programs read it
  // Overwrites the view so that the checks below can only pass through the load.
  peint(f().Image1, 5, 5, blanc);
  f().charge_image_chemin(nullptr, "dessin.bmp");
  EXPECT_EQ(largeur(f().Image1), 30);
  EXPECT_EQ(pixel(f().Image1, 20, 5), vert);
  EXPECT_EQ(pixel(f().Image1, 5, 15), bleu);
  // Loading by path fills the working picture as well as the view.
  EXPECT_TRUE(memes_pixels(f().Image1, f().image_travail));
}

TEST_F(Fichiers, AfterAnOpenTheViewAndTheWorkingPictureChangeApart) {
  demarre();
  vue_quartiers();
  f().sauve_image_sous(nullptr, "dessin.bmp");
  f().charge_image_chemin(nullptr, "dessin.bmp");
  // Drawing on one picture must not reach the other, which it would if both shared the same pixels
  // after a load.
  rectangle(f().image_travail, Rect(0, 0, 30, 20), blanc);
  EXPECT_EQ(pixel(f().Image1, 5, 5), rouge);
  EXPECT_EQ(pixel(f().Image1, 20, 15), jaune);
  // Loaded again because the working picture was just painted white; the opposite direction needs
  // two fresh pictures.
  f().charge_image_chemin(nullptr, "dessin.bmp");
  rectangle(f().Image1, Rect(0, 0, 30, 20), blanc);
  EXPECT_EQ(pixel(f().image_travail, 5, 5), rouge);
  EXPECT_EQ(pixel(f().image_travail, 20, 15), jaune);
}

TEST_F(Fichiers, JpegRoundTripUnderEveryJpegName) {
  // The last name has no extension and is a JPEG through the looser rule on the file name.
  for (const char* nom : {"dessin.jpg", "DESSIN.JPG", "dessin.jpeg", "dessin_jpg"}) {
    demarre();
    vue_quartiers();
    f().sauve_image_sous(nullptr, nom);
    const auto entete = debut(dossier / nom, 2);
    ASSERT_EQ(entete.size(), 2u) << nom;
    // FF D8 is the marker that opens a JPEG file, so the name really chose the format written.
    EXPECT_EQ(entete[0], 0xFF) << nom;
    EXPECT_EQ(entete[1], 0xD8) << nom;
    peint(f().Image1, 5, 5, blanc);
    f().charge_image_vue(nom);
    EXPECT_EQ(largeur(f().Image1), 30) << nom;
    // JPEG loses precision, so colours are compared with a tolerance of 24 per channel, at points
    // well inside their quarter where the neighbouring colour doesn't bleed in.
    EXPECT_TRUE(proche(pixel(f().Image1, 3, 3), rouge)) << nom;
    EXPECT_TRUE(proche(pixel(f().Image1, 26, 16), jaune)) << nom;
    // The view holds a bitmap even after a JPEG load.
    EXPECT_TRUE(f().Image1->Picture()->Graphic() != nullptr &&
                dynamic_cast<TBitmap*>(f().Image1->Picture()->Graphic()) != nullptr);
  }
}

TEST_F(Fichiers, AMislabelledFileIsReadByItsContent) {
  demarre();
  vue_quartiers();
  f().sauve_image_sous(nullptr, "photo.jpg");
  // Exchanges the names once the bytes are written: photo.bmp now contains JPEG data and
  // dessin.jpg contains BMP data.
  fs::rename(dossier / "photo.jpg", dossier / "photo.bmp");
  f().sauve_image_sous(nullptr, "dessin.bmp");
  fs::rename(dossier / "dessin.bmp", dossier / "dessin.jpg");
  peint(f().Image1, 5, 5, blanc);
  f().charge_image_chemin(nullptr, "photo.bmp");
  // Only approximate, because these pixels went through JPEG; the BMP data below comes back
  // exactly.
  EXPECT_TRUE(proche(pixel(f().Image1, 20, 5), vert));
  peint(f().Image1, 5, 5, blanc);
  f().charge_image_chemin(nullptr, "dessin.jpg");
  EXPECT_EQ(pixel(f().Image1, 20, 5), vert);
}

TEST_F(Fichiers, ADamagedPictureIsRefusedAndTheViewStays) {
  demarre();
  vue_quartiers();
  // A size of its own, 40 against the view's 30, shows whether a failed load touched the working
  // picture.
  peint(f().image_travail, 40, 40, vert);
  // Starts like a real JPEG but is cut short: the first segment announces 16 bytes, its length
  // field included, and only 10 are there.
  ecrit(dossier / "casse.jpg", {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 'J', 'F', 'I', 'F', 0, 1, 2, 3});
  // Ends after six bytes, within the file header, although its size field says 64.
  ecrit(dossier / "court.bmp", {'B', 'M', 0x40, 0, 0, 0});
  for (const char* nom : {"casse.jpg", "court.bmp"}) {
    // The loaders report the same damage differently: this one throws, charge_image_travail
    // returns false, and charge_image_vignette neither throws nor keeps the old pictures.
    EXPECT_THROW(f().charge_image_chemin(nullptr, nom), EInvalidGraphic) << nom;
    EXPECT_EQ(largeur(f().Image1), 30) << nom;
    EXPECT_EQ(pixel(f().Image1, 20, 5), vert) << nom;
    EXPECT_EQ(largeur(f().image_travail), 40) << nom;
  }
  // The work pictures are the drawing: they stay as they were.
  EXPECT_FALSE(f().charge_image_travail(nullptr, "casse.jpg"));
  EXPECT_EQ(largeur(f().image_travail), 40);
  EXPECT_EQ(pixel(f().image_travail, 1, 1), vert);
  // The thumbnail load leaves empty pictures instead.
  EXPECT_NO_THROW(f().charge_image_vignette(nullptr, "casse.jpg"));
  EXPECT_TRUE(f().image_fichier->Picture()->Empty());
  EXPECT_TRUE(f().image_travail->Picture()->Empty());
}

TEST_F(Fichiers, TheWorkPicturesTakeAReadablePhoto) {
  demarre();
  TBitmap b = bitmap(64, 48, bleu);
  b.SaveToFile("photo.bmp");
  EXPECT_TRUE(f().charge_image_travail(nullptr, "photo.bmp"));
  EXPECT_EQ(largeur(f().image_travail), 64);
  EXPECT_EQ(pixel(f().image_travail, 3, 3), bleu);
  // The photo goes into two pictures at once, image_travail and image_fichier.
  EXPECT_TRUE(memes_pixels(f().image_travail, f().image_fichier));
}

// A PNG saved under a .jpg or .bmp name (what some programs and cameras do).
TEST_F(Fichiers, APictureOfAnotherKindThanItsNameSaysIsReadByItsContent) {
  demarre();
  for (const char* nom : {"photo.jpg", "dessin.bmp"}) {
    // A PNG with a red left half and a blue right half, written under a name that announces
    // another format.
    ecrit(dossier / nom, graphics_png::Halves(40, 30));
    peint(f().Image1, 5, 5, blanc);
    ASSERT_NO_THROW(f().charge_image_chemin(nullptr, nom)) << nom;
    EXPECT_EQ(largeur(f().Image1), 40) << nom;
    EXPECT_EQ(pixel(f().Image1, 5, 5), rouge) << nom;
    EXPECT_EQ(pixel(f().Image1, 35, 5), bleu) << nom;
    EXPECT_TRUE(f().charge_image_travail(nullptr, nom)) << nom;
    EXPECT_EQ(pixel(f().image_travail, 35, 5), bleu) << nom;
  }
}

TEST_F(Fichiers, MissingFilesAndOtherNamesLoadNothing) {
  demarre();
  vue_quartiers();
  // Begins like a BMP, yet its name has no picture kind, so the content is never considered.
  ecrit(dossier / "notes.txt", {'B', 'M'});
  f().charge_image_chemin(nullptr, "absent.bmp");
  f().charge_image_chemin(nullptr, "notes.txt");
  EXPECT_EQ(largeur(f().Image1), 30);
  // With an unknown extension the save writes nothing and raises no error.
  f().sauve_image_sous(nullptr, "notes.doc");
  EXPECT_FALSE(fs::exists(dossier / "notes.doc"));
}

TEST_F(Fichiers, APictureFileBeyondThePictureLimitIsRefused) {
  demarre();
  TBitmap grand = bitmap(300, 20, vert);
  grand.SaveToFile("grand.bmp");
  vue_quartiers();
  // Only the width goes over, 300 against 200; the height of 20 would pass.
  SetMaxPictureSize(200, 200);
  EXPECT_THROW(f().charge_image_chemin(nullptr, "grand.bmp"), EPictureTooLarge);
  // The limit outlives the test, so it is raised again before anything else loads a picture.
  SetMaxPictureSize(10000, 10000);
  EXPECT_EQ(largeur(f().Image1), 30);
}

// Through the open dialog the user is told, in their language, and the view stays.
TEST_F(Fichiers, OpeningAPictureOverTheLimitOrUnreadableSaysSoInTheUsersLanguage) {
  struct Cas {
    int langue;
    const char* fichier;
    std::string texte;
    const char* titre;
  };
  const Cas cas[] = {
      {0, "grand.jpg", "Cette image est trop grande pour être ouverte (au plus 200 x 200 pixels) :\n",
       "Message de Ostrel"},
      {1, "grand.bmp", "This picture is too big to be opened (at most 200 x 200 pixels):\n", "Message of Ostrel"},
      {2, "grand.jpg", "Questa immagine è troppo grande per essere aperta (al massimo 200 x 200 pixel):\n",
       "Messaggio di Ostrel"},
      {0, "casse.jpg", "Ce fichier ne peut pas être lu comme une image :\n", "Message de Ostrel"},
      {1, "casse.jpg", "This file cannot be read as a picture:\n", "Message of Ostrel"},
  };
  for (const Cas& c : cas) {
    demarre();
    bitmap(300, 20, vert).SaveToFile("grand.bmp");
    TJPEGImage jpeg;
    TBitmap source = bitmap(300, 20, vert);
    jpeg.Assign(&source);
    jpeg.SaveToFile("grand.jpg");
    ecrit(dossier / "casse.jpg", {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 'J', 'F', 'I', 'F', 0, 1, 2, 3});
    // Set after demarre so that the start cannot replace it, and before the command that builds
    // the message.
    langue_interface = c.langue;
    vue_quartiers();
    peint(f().image_travail, 40, 40, vert);
    // The message ends with the full path, so the expected text is the table's sentence followed
    // by this.
    const std::string chemin = (dossier / c.fichier).string();
    f().OpenPictureDialog1->SetFileName(chemin);
    // Lowered only once the 300-wide files are made, and only around the command under test.
    SetMaxPictureSize(200, 200);
    repondeur.ExpectMessage(c.titre, c.texte + chemin, IDOK);
    f().conversion_jpeg_bmp(nullptr);
    SetMaxPictureSize(10000, 10000);
    EXPECT_EQ(repondeur.Pending(), 0u) << c.fichier;
    EXPECT_EQ(largeur(f().Image1), 30) << c.fichier;
    EXPECT_EQ(pixel(f().Image1, 20, 5), vert) << c.fichier;
    EXPECT_EQ(largeur(f().image_travail), 40) << c.fichier;
    // The chosen path is recorded even though the picture was refused.
    EXPECT_EQ(projet_a_charger, chemin);
  }
}

TEST_F(Fichiers, OpeningThroughTheDialogRecordsThePathAndShowsTheSize) {
  demarre();
  TBitmap b = bitmap(64, 48, bleu);
  b.SaveToFile("ouvert.bmp");
  f().OpenPictureDialog1->SetFileName((dossier / "ouvert.bmp").string());
  f().conversion_jpeg_bmp(nullptr);
  EXPECT_EQ(nom_image_ouverte, (dossier / "ouvert.bmp").string());
  // Label88 shows the width and Label90 the height.
  EXPECT_EQ(f().Label88->Caption(), "64");
  EXPECT_EQ(f().Label90->Caption(), "48");
  EXPECT_EQ(pixel(f().image_travail, 1, 1), bleu);
  EXPECT_EQ(projet_a_charger, (dossier / "ouvert.bmp").string());
  // No path is given here, so the preview depends on what the opening just left behind.
  f().charge_image_apercu(0);
  EXPECT_EQ(largeur(f().image_apercu), 64);
}

TEST_F(Fichiers, SavingUnderANameTheUserChooses) {
  demarre();
  vue_quartiers();
  image_modifiee = 1;
  // The chosen name has no extension; the drawing is then saved as robe.jpg.
  repondeur.ExpectSaveFile((dossier / "robe").string());
  f().Enregistrerlimagesous1Click(nullptr);
  EXPECT_EQ(debut(dossier / "robe.jpg", 1), std::vector<std::uint8_t>{0xFF});
  // A successful save clears the changed flag; a failed one must not.
  EXPECT_EQ(image_modifiee, 0);
}

TEST_F(Fichiers, SavingUnderANameAsksBeforeReplacingAndTakesTheChosenKind) {
  demarre();
  vue_quartiers();
  langue_interface = 2;
  ecrit(dossier / "robe.jpg", {1, 2, 3});
  // An existing name: the question in the interface language; No shows the dialog again.
  repondeur.ExpectSaveFile((dossier / "robe.jpg").string());
  // The question is asked in Italian, as langue_interface is 2. Answering No brings the save
  // dialog up a second time, which is why another expectation follows.
  repondeur.ExpectMessage("Conferma salvataggio", "robe.jpg esiste già.\nVolete sostituirlo?", IDNO);
  repondeur.ExpectSaveFile("");
  f().Enregistrerlimagesous1Click(nullptr);
  EXPECT_EQ(repondeur.Pending(), 0u);
  // The three original bytes are intact, so nothing was written before the question was answered.
  EXPECT_EQ(debut(dossier / "robe.jpg", 3), (std::vector<std::uint8_t>{1, 2, 3}));
  // A name without its extension takes the kind chosen in the dialog.
  ScriptedResponder::Expectation bmp;
  bmp.kinds = {DialogKind::SaveFile};
  bmp.answer.result = mrOk;
  bmp.answer.text = (dossier / "motif").string();
  // The second filter is the BMP one, so motif becomes motif.bmp.
  bmp.answer.filterIndex = 2;
  repondeur.Expect(bmp);
  f().Enregistrerlimagesous1Click(nullptr);
  EXPECT_EQ(debut(dossier / "motif.bmp", 2), (std::vector<std::uint8_t>{'B', 'M'}));
}

TEST_F(Fichiers, AFailedSaveIsReportedAndLeavesTheChangedFlags) {
  demarre();
  vue_quartiers();
  image_modifiee = 1;
  vue_modifiee = 1;
  // The folder absent is never created, so the write cannot succeed.
  const std::string chemin = (dossier / "absent" / "robe.bmp").string();
  // Each text packs the title and the message around a bar; they are split at barre below and the
  // path is added to the message.
  const std::pair<int, std::string> cas[] = {
      {0, "Message de Ostrel|Le dessin n'a pas pu être enregistré :\n"},
      {1, "Message of Ostrel|The drawing could not be saved:\n"},
      {2, "Messaggio di Ostrel|Non è stato possibile salvare il disegno:\n"}};
  for (const auto& [langue, attendu] : cas) {
    langue_interface = langue;
    const std::size_t barre = attendu.find('|');
    repondeur.ExpectSaveFile(chemin);
    repondeur.ExpectMessage(attendu.substr(0, barre), attendu.substr(barre + 1) + chemin, IDOK);
    EXPECT_NO_THROW(f().Enregistrerlimagesous1Click(nullptr));
    EXPECT_EQ(repondeur.Pending(), 0u);
  }
  // Still 1 after three failures: the drawing must go on counting as unsaved.
  EXPECT_EQ(image_modifiee, 1);
  EXPECT_EQ(vue_modifiee, 1);
  EXPECT_FALSE(fs::exists(chemin));
}

TEST_F(Fichiers, ASaveOverAnExistingFileReplacesItWhole) {
  demarre();
  vue_quartiers();
  f().sauve_image_sous(nullptr, "dessin.bmp");
  const auto taille_avant = taille(dossier / "dessin.bmp");
  peint(f().Image1, 10, 10, bleu);
  f().sauve_image_sous(nullptr, "dessin.bmp");
  // At 24 bits with rows padded to four bytes, 30 x 20 takes 20 x 92 = 1840 bytes of pixels and 10
  // x 10 takes 10 x 32 = 320. A file keeping the old tail would not be smaller.
  EXPECT_LT(taille(dossier / "dessin.bmp"), taille_avant);
  f().charge_image_vue("dessin.bmp");
  EXPECT_EQ(largeur(f().Image1), 10);
}

class Ajuste : public EditeurTest {};

TEST_F(Ajuste, APhotoIsFittedIntoThePageWhateverTheBoxAndASecondClickSaysItIsDone) {
  struct Cas {
    std::pair<int, int> photo, ajuste, boite;
  };
  // The box is varied to show that it has no influence. 1000 x 500 is limited by its width, 470 /
  // 1000 = 0.47, which gives 470 x 235, while 470 x 325 already fits and keeps its size.
  const Cas cas[] = {{{940, 1300}, {470, 650}, {490, 670}},
                     {{470, 325}, {470, 325}, {490, 670}},
                     {{940, 1300}, {470, 650}, {800, 400}},
                     {{1000, 500}, {470, 235}, {300, 900}}};
  for (const auto& [photo, ajuste, boite] : cas) {
    const std::pair<int, int> c[2] = {photo, ajuste};
    demarre();
    photo_affichee = 1;
    f().ScrollBox5->SetBounds(0, 0, boite.first, boite.second);
    peint(f().Image1, c[0].first, c[0].second, rouge);
    largeur_dessin = c[0].first;  // as the photo's load leaves them
    hauteur_dessin = c[0].second;
    // A blue top left quarter lets the two corner checks tell a scaled photo from a cropped one:
    // cropping 940 x 1300 to 470 x 650 would leave only blue.
    rectangle(f().Image1, Rect(0, 0, c[0].first / 2, c[0].second / 2), bleu);
    f().Reduction470_650(nullptr);
    EXPECT_EQ(largeur(f().Image1), c[1].first);
    EXPECT_EQ(hauteur(f().Image1), c[1].second);
    EXPECT_EQ(f().Image1->Width(), c[1].first);
    EXPECT_EQ(f().Image1->Height(), c[1].second);
    EXPECT_EQ(pixel(f().Image1, 5, 5), bleu);
    EXPECT_EQ(pixel(f().Image1, c[1].first - 5, c[1].second - 5), rouge);
    // The drawing takes the page's size whatever the photo's own shape, so these are 470 and 650
    // even when the fitted photo is only 470 x 235.
    EXPECT_EQ(largeur_dessin, 470);
    EXPECT_EQ(hauteur_dessin, 650);
    EXPECT_EQ(format_dessin, 5);
    EXPECT_EQ(image_reduite, 1);
    // The second click uses the project's name as the title of its message.
    projet_courant = "robe.jpg";
    repondeur.ExpectMessage("robe.jpg", "Ce dessin est déjà au format A4.\n", IDOK);
    f().Reduction470_650(nullptr);
    EXPECT_EQ(repondeur.Pending(), 0u);
  }
}

// The undo snapshot and the kept whole photo hold the same picture: drawing on
// either leaves the other as the photo was.
TEST_F(Ajuste, UndoAfterTheFitGivesBackTheWholePhotoWhateverIsDrawnAfterwards) {
  // The first round draws on the snapshot and checks the kept photo, image_texte; the second does
  // the reverse.
  for (const bool sur_la_photo_gardee : {false, true}) {
    demarre();
    photo_affichee = 1;
    peint(f().Image1, 940, 1300, rouge);
    largeur_dessin = 940;
    hauteur_dessin = 1300;
    rectangle(f().Image1, Rect(0, 0, 470, 650), bleu);
    f().Reduction470_650(nullptr);
    TImage* dessinee = sur_la_photo_gardee ? f().image_texte : f().image_reference;
    rectangle(dessinee, Rect(0, 0, 940, 1300), vert);
    TImage* autre = sur_la_photo_gardee ? f().image_reference : f().image_texte;
    EXPECT_EQ(pixel(autre, 10, 10), bleu) << sur_la_photo_gardee;
    EXPECT_EQ(pixel(autre, 900, 1200), rouge) << sur_la_photo_gardee;
    // Undo is tried only in this round, as the other one has painted the snapshot green.
    if (sur_la_photo_gardee) {
      image_modifiee = 1;
      f().code_outil = 0;
      f().SpeedButton18Click(nullptr);
      // Undo brings back the size as well as the pixels, from 470 x 650 to the whole 940 x 1300
      // photo.
      EXPECT_EQ(largeur(f().Image1), 940);
      EXPECT_EQ(hauteur(f().Image1), 1300);
      EXPECT_EQ(pixel(f().Image1, 10, 10), bleu);
      EXPECT_EQ(pixel(f().Image1, 900, 1200), rouge);
    }
  }
}

TEST_F(Ajuste, WithoutAPhotoOnlyTheMessageShows) {
  demarre();
  // This flag decides, not the view: a large picture is there and still isn't reduced.
  photo_affichee = 0;
  peint(f().Image1, 940, 1300, rouge);
  repondeur.ExpectMessage("Information de Ostrel", "Aucune photo importée dans ce classeur !\n", IDOK);
  f().Reduction470_650(nullptr);
  EXPECT_EQ(largeur(f().Image1), 940);
  EXPECT_EQ(repondeur.Pending(), 0u);
}

}  // namespace
}  // namespace ostrel_test

namespace ostrel_test {
namespace {

// A photo of the content browser that cannot be opened: the user is told why and
// the view, its size and the drawing stay as they were.
TEST_F(Fichiers, AContentBrowserPhotoThatCannotBeOpenedIsReportedAndChangesNothing) {
  struct Cas {
    const char* fichier;
    std::string texte;
  };
  const Cas cas[] = {
      {"casse.jpg", "Ce fichier ne peut pas être lu comme une image :\n"},
      {"grand.bmp", "Cette image est trop grande pour être ouverte (au plus 200 x 200 pixels) :\n"},
  };
  for (const Cas& c : cas) {
    demarre();
    ecrit(dossier / "casse.jpg", {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 'J', 'F', 'I', 'F', 0, 1, 2, 3});
    bitmap(300, 20, vert).SaveToFile("grand.bmp");
    vue_quartiers();
    // The control's size is separate from its picture's, so it is set as well and checked after
    // the failure.
    f().Image1->SetBounds(f().Image1->Left(), f().Image1->Top(), 30, 20);
    peint(f().image_travail, 40, 40, vert);
    // The recorded size and the caption are given known values, because a load that updated them
    // before decoding the file would leave them wrong.
    largeur_image = 30;
    hauteur_image = 20;
    f().Label88->SetCaption("30");
    projet_courant = c.fichier;
    // projet_courant is a bare file name; the message shows it behind the current folder.
    const std::string chemin = win32::GetCurrentDir() + "/" + c.fichier;
    SetMaxPictureSize(200, 200);
    repondeur.ExpectMessage("Message de Ostrel", c.texte + chemin, IDOK);
    f().ouvre_photo_classeur(nullptr);
    SetMaxPictureSize(10000, 10000);
    EXPECT_EQ(repondeur.Pending(), 0u) << c.fichier;
    EXPECT_EQ(largeur(f().Image1), 30) << c.fichier;
    EXPECT_EQ(f().Image1->Width(), 30) << c.fichier;
    EXPECT_EQ(pixel(f().Image1, 20, 5), vert) << c.fichier;
    EXPECT_EQ(largeur(f().image_travail), 40) << c.fichier;
    EXPECT_EQ(largeur_image, 30) << c.fichier;
    EXPECT_EQ(f().Label88->Caption(), "30") << c.fichier;
    // The current folder must be the installation folder afterwards, as relative file names are
    // resolved from it.
    EXPECT_EQ(win32::GetCurrentDir(), dossier_installation) << c.fichier;
  }
}

}  // namespace
}  // namespace ostrel_test

namespace ostrel_test {
namespace {

// The project commands say "too big" too, in the user's language.
TEST_F(Fichiers, OpeningAProjectOverTheLimitSaysItIsTooBig) {
  demarre();
  bitmap(300, 20, vert).SaveToFile("grand.bmp");
  langue_interface = 1;
  vue_quartiers();
  const std::string chemin = (dossier / "grand.bmp").string();
  SetMaxPictureSize(200, 200);
  // The command asks for the file first and reports the refusal next, so the two expectations are
  // queued in that order.
  repondeur.ExpectOpenFile(chemin);
  repondeur.ExpectMessage("Message of Ostrel",
                          "This picture is too big to be opened (at most 200 x 200 pixels):\n" + chemin, IDOK);
  f().SpeedButton109Click(nullptr);
  SetMaxPictureSize(10000, 10000);
  EXPECT_EQ(repondeur.Pending(), 0u);
  // The refused project leaves the 30-wide view in place.
  EXPECT_EQ(largeur(f().Image1), 30);
}

}  // namespace
}  // namespace ostrel_test
