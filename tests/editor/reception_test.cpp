// A scanned picture received from the clipboard or from a file, the whole
// clipboard enlarging the view, the last scan and the scanner program.
#include <cstring>

#include "editor/TextesEditeur.h"
#include "shell/Globales.h"
#include "platform/vcl/CursorPos.h"
#include "tests/editor/EditeurTest.h"

using namespace ostrel;

namespace ostrel_test {
namespace {

// These tests drive the main window's import handlers and check what lands in the stamp, the
// clipboard, the drawing size and the shared globals. A test starts the window with demarre, sets
// up pictures and globals, queues the answers to give in repondeur, then runs a handler and reads
// the result back. The queueing must come before the call, since the handler asks its question or
// opens its dialog while it runs. Colours and sizes differ between file, clipboard, mannequin and
// restore picture, so a pixel or a width tells which source was used.
const std::string question_fermeture =
    "Pour économiser les ressources système de ce poste,\nle programme appelant doit être fermé pour "
    "libérer\nses ressources, voulez vous quitter ce programme\npour accéder au suivant ?";

class Reception : public EditeurTest {
 protected:
  // A BMP file of one colour in the program folder.
  std::string fichier_bmp(const std::string& nom, int w, int h, TColor c) {
    TBitmap b = bitmap(w, h, c);
    std::vector<std::uint8_t> octets;
    b.SaveToStream(octets);
    ecrit(dossier / nom, octets);
    // The full path serves twice: as the answer of the file dialog and as the end of the
    // size-limit message.
    return (dossier / nom).string();
  }
  static void met_image(int w, int h, TColor c) {
    TBitmap b = bitmap(w, h, c);
    Clipboard()->Assign(&b);
  }
  static std::pair<int, int> taille_presse_papier() {
    int w = 0, h = 0;
    // Without a picture the result is {0, 0}, which no size expected here equals, so a missing
    // picture fails the comparison.
    if (!Clipboard()->PictureSize(w, h)) return {0, 0};
    return {w, h};
  }
  // A mannequin shown, and undo's restore picture of another colour.
  void mannequin_et_restitution() {
    // The form is given as owner and frees the mannequin with itself, so the test must not delete
    // it.
    f().image_mannequin = new TImage(&f());
    peint(f().image_mannequin, 470, 650, jaune);
    peint(f().image_restitution, 470, 650, vert);
  }
  void ecrit_prog(int slot, const std::string& ligne) {
    // The file has a fixed length, zero-filled, with a line at 260 times its slot: slot 7 begins
    // at byte 1820. The copy checks no bounds, so 260 * slot plus the line's length must stay
    // within 2872, and a line longer than 260 bytes would run into the next slot.
    std::vector<std::uint8_t> r(2872, 0);
    std::memcpy(r.data() + 260 * slot, ligne.data(), ligne.size());
    ecrit(dossier / "prog.inf", r);
  }
};

TEST_F(Reception, AFileIsReceivedIntoTheStampAndTheClipboardStaysAsItWas) {
  demarre();
  mannequin_et_restitution();
  met_image(10, 10, vert);
  const std::string chemin = fichier_bmp("scan.bmp", 60, 40, bleu);
  repondeur.ExpectOpenFile(chemin);
  // Clicking the menu item, instead of calling its handler, also checks that the two are
  // connected.
  f().Parouverturedunfichier1->Click();
  EXPECT_EQ(repondeur.Pending(), 0u);
  EXPECT_EQ(largeur(f().image_tampon), 60);
  EXPECT_EQ(hauteur(f().image_tampon), 40);
  EXPECT_EQ(pixel(f().image_tampon, 5, 5), bleu);
  EXPECT_EQ(largeur_recue, 60);
  EXPECT_EQ(hauteur_zone, 40);
  EXPECT_EQ(image_modifiee, 1);
  EXPECT_EQ(taille_presse_papier(), std::make_pair(10, 10));  // the user's clipboard
  // The mannequin is put aside on its own; undo's restore picture and the mannequin stay.
  EXPECT_EQ(pixel(f().image_restitution, 5, 5), vert);
  EXPECT_EQ(pixel(f().image_mannequin, 5, 5), jaune);
  EXPECT_EQ(pixel(f().image_mannequin_reception, 5, 5), jaune);
}

TEST_F(Reception, ACancelledFileLeavesTheMannequinAndTheUndoAlone) {
  demarre();
  mannequin_et_restitution();
  peint(f().image_tampon, 30, 30, rouge);
  repondeur.ExpectOpenFile("");
  f().Parouverturedunfichier1Click(nullptr);
  EXPECT_EQ(pixel(f().image_mannequin, 5, 5), jaune);
  EXPECT_EQ(pixel(f().image_restitution, 5, 5), vert);
  EXPECT_EQ(pixel(f().image_tampon, 5, 5), rouge);
}

// The path is answered by the dialog but never written to disk. The stamp ends with width 0, and
// the 10 x 10 clipboard picture is not taken in its place.
TEST_F(Reception, AFileGoneMeanwhileLeavesAnEmptyStamp) {
  demarre();
  met_image(10, 10, vert);
  repondeur.ExpectOpenFile((dossier / "parti.bmp").string());
  f().Parouverturedunfichier1Click(nullptr);
  EXPECT_EQ(largeur(f().image_tampon), 0);
  EXPECT_EQ(taille_presse_papier(), std::make_pair(10, 10));
}

TEST_F(Reception, TheClipboardIsReceivedIntoTheStampAndEmptied) {
  demarre();
  mannequin_et_restitution();
  met_image(80, 90, bleu);
  f().ParrceptionduPressePapier1->Click();
  EXPECT_EQ(largeur(f().image_tampon), 80);
  EXPECT_EQ(pixel(f().image_tampon, 1, 1), bleu);
  EXPECT_EQ(largeur_recue, 80);
  EXPECT_EQ(hauteur_recue, 90);
  EXPECT_EQ(largeur_zone, 80);
  // Unlike the import from a file, this one consumes its source. It also leaves a scroll request
  // at 1, the flag that the scroll bars' change handlers test before they move the view.
  EXPECT_FALSE(Clipboard()->HasFormat(CF_BITMAP));
  EXPECT_EQ(defilement_demande, 1);
  EXPECT_EQ(pixel(f().image_restitution, 5, 5), vert);
  EXPECT_EQ(pixel(f().image_mannequin_reception, 5, 5), jaune);
  // The import records itself on the repeat button, as both a handler and a hint.
  EXPECT_TRUE(static_cast<bool>(f().SpeedButton65->OnClick));
  EXPECT_EQ(f().SpeedButton65->Hint(), "Import Image scannée");
}

TEST_F(Reception, AnEmptyClipboardIsToldInTheUsersLanguage) {
  // Indexed by langue_interface: languages 0 and 2 share the French title, 1 has the English one.
  // The spaces at both ends are part of the expected title.
  const char* titres[] = {" Message de Ostrel ", " Message of Ostrel ", " Message de Ostrel "};
  for (int langue = 0; langue < 3; ++langue) {
    demarre();
    langue_interface = langue;
    Clipboard()->Clear();
    repondeur.ExpectMessage(titres[langue], choisit(texte_presse_papier_scan, langue), IDOK);
    f().Fentredecadrage1Click(nullptr);
    EXPECT_EQ(repondeur.Pending(), 0u) << langue;
  }
}

TEST_F(Reception, TheScanVariantSpeaksFrenchToFrenchUsers) {
  for (int langue = 0; langue < 3; ++langue) {
    demarre();
    langue_interface = langue;
    Clipboard()->Clear();
    repondeur.ExpectMessage(choisit(texte_presse_papier_apres_scan, langue), IDOK);
    f().ImageScanrise1Click(nullptr);
    EXPECT_EQ(repondeur.Pending(), 0u) << langue;
  }
  // With a picture present the same handler shows no message and fills the stamp.
  met_image(30, 20, rouge);
  f().ImageScanrise1Click(nullptr);
  EXPECT_EQ(largeur(f().image_tampon), 30);
  EXPECT_TRUE(Clipboard()->HasFormat(CF_BITMAP));  // this one leaves the clipboard
}

TEST_F(Reception, TheWholeClipboardEnlargesTheDrawingWhenAsked) {
  struct Cas {
    int dessin_l, dessin_h, format, w, h;
    bool demande;
    int reponse;
    int largeur, hauteur, vue_l, vue_h, format_apres;
  };
  // On a yes the drawing takes the picture's height, but its width stops at 620: 900 x 1200 gives
  // 620 x 1200, shown in a view 526 high. On a no, drawing, view and format stay as they were. A
  // picture of exactly the drawing's size, as in the last row, raises no question, so its answer
  // of 0 is never used.
  const Cas cas[] = {
      {470, 650, 5, 900, 1200, true, IDYES, 620, 1200, 620, 526, 4},
      {470, 650, 5, 900, 1200, true, IDNO, 470, 650, 470, 650, 5},
      {458, 430, 1, 470, 650, true, IDYES, 470, 650, 470, 526, 2},
      {470, 650, 5, 470, 650, false, 0, 470, 650, 470, 650, 5},
  };
  for (const Cas& c : cas) {
    demarre();
    largeur_dessin = c.dessin_l;
    hauteur_dessin = c.dessin_h;
    format_dessin = c.format;
    peint(f().Image1, c.dessin_l, c.dessin_h, blanc);
    f().Image1->SetWidth(c.dessin_l);
    f().Image1->SetHeight(c.dessin_h);
    met_image(c.w, c.h, rouge);
    if (c.demande)
      repondeur.ExpectMessage("Message de Ostrel", choisit(texte_presse_papier_agrandir, 0), c.reponse);
    f().Rceptiondetoutlepressepapier1Click(nullptr);
    const std::string quoi = std::to_string(c.w) + "x" + std::to_string(c.h);
    EXPECT_EQ(repondeur.Pending(), 0u) << quoi;
    EXPECT_EQ(largeur_dessin, c.largeur) << quoi;
    EXPECT_EQ(hauteur_dessin, c.hauteur) << quoi;
    EXPECT_EQ(f().Image1->Width(), c.vue_l) << quoi;
    EXPECT_EQ(f().Image1->Height(), c.vue_h) << quoi;
    EXPECT_EQ(format_dessin, c.format_apres) << quoi;
    EXPECT_EQ(f().code_outil, 21) << quoi;
    // The zone spans the whole picture whatever the answer was, and even where the drawing is
    // narrower. Window coordinates are view coordinates plus 92 horizontally, so a 900 x 1200
    // picture gives a right edge of 992 and a cursor at (542, 600), its middle.
    EXPECT_EQ(zone_droite, c.w + 92) << quoi;
    EXPECT_EQ(zone_bas, c.h) << quoi;
    EXPECT_EQ(numero_mannequin, 1) << quoi;
    EXPECT_EQ(LastCursorPosAsked().x, c.w / 2 + 92) << quoi;
    EXPECT_EQ(LastCursorPosAsked().y, c.h / 2) << quoi;
  }
}

TEST_F(Reception, TheWholeClipboardKeepsToTheSizeLimit) {
  demarre();
  // Just one side has to pass the limit: 400 is within 1000, 1500 is not. The refusal comes before
  // any change, so the tool stays 0 where an accepted picture would set 21.
  limite_presse_papier_largeur = limite_presse_papier_hauteur = 1000;
  met_image(400, 1500, rouge);
  repondeur.ExpectMessage(choisit(texte_presse_papier_refuse, 0), IDOK);
  f().Rceptiondetoutlepressepapier1Click(nullptr);
  EXPECT_EQ(repondeur.Pending(), 0u);
  EXPECT_EQ(hauteur_dessin, 650);
  EXPECT_EQ(f().code_outil, 0);
}

TEST_F(Reception, TheLastScanGoesToTheClipboard) {
  demarre();
  f().DernierScaning1Click(nullptr);
  EXPECT_EQ(taille_presse_papier(), std::make_pair(620, 525));  // blank without a scan
  // Written between two clicks, the file is picked up by the second one, so the handler reads the
  // disk at the click and keeps no earlier result.
  fichier_bmp("p_papier.bmp", 120, 80, bleu);
  f().DernierScaning1Click(nullptr);
  EXPECT_EQ(taille_presse_papier(), std::make_pair(120, 80));
  TBitmap lu;
  Clipboard()->AssignTo(&lu, 1000, 1000);
  EXPECT_EQ(lu.Canvas()->Pixels(3, 3), bleu);
}

TEST_F(Reception, PicturesOverTheSizeLimitAreRefusedWithTheirMessage) {
  demarre();
  const std::string scan = fichier_bmp("p_papier.bmp", 700, 80, bleu);
  met_image(10, 10, vert);
  peint(f().image_tampon, 30, 30, rouge);
  // The limit outlives the test, so the destructor puts the large one back on every way out of the
  // scope. Without it, later tests would run with 650 x 650.
  struct Limite {
    Limite() { SetMaxPictureSize(650, 650); }
    ~Limite() { SetMaxPictureSize(10000, 10000); }
  } limite;
  // The message is the text, the limit, the end of the text and then the path. The scan is 700 x
  // 80, so its width alone is over 650.
  const std::string trop_grand = choisit(texte_image_trop_grande, 0) + std::string("650 x 650") +
                                 choisit(texte_image_trop_grande_fin, 0);
  repondeur.ExpectMessage(trop_grand + scan, IDOK);
  f().DernierScaning1Click(nullptr);
  EXPECT_EQ(taille_presse_papier(), std::make_pair(10, 10));

  // Two expectations for one call: the dialog is answered first, then the chosen file is refused.
  // The stamp keeps its red, unlike with a missing file, which empties it.
  repondeur.ExpectOpenFile(scan);
  repondeur.ExpectMessage(trop_grand + scan, IDOK);
  f().Parouverturedunfichier1Click(nullptr);
  EXPECT_EQ(repondeur.Pending(), 0u);
  EXPECT_EQ(pixel(f().image_tampon, 5, 5), rouge);
}

TEST_F(Reception, TheScannerProgramStartsFromItsSlot) {
  demarre();
  // No program is recorded yet, so the handler asks, and a no must leave the launcher unused.
  repondeur.ExpectMessage("Message de Ostrel", choisit(texte_aucun_scanner, 0), IDNO);
  f().Accsauscanner1Click(nullptr);
  EXPECT_EQ(repondeur.Pending(), 0u);
  EXPECT_TRUE(lanceur.calls.empty());

  // The line is split at the space into two arguments for the launcher, while programmes_appeles
  // keeps it whole.
  ecrit_prog(7, "/bin/true --scan");
  repondeur.ExpectMessage(question_fermeture, IDNO);
  f().MenuItem288Click(nullptr);
  EXPECT_EQ(repondeur.Pending(), 0u);
  // Stops the test here if nothing was launched, because the next line reads element 0.
  ASSERT_EQ(lanceur.calls.size(), 1u);
  EXPECT_EQ(lanceur.calls[0].argv, (std::vector<std::string>{"/bin/true", "--scan"}));
  EXPECT_EQ(programmes_appeles[0], "/bin/true --scan");
}

}  // namespace
}  // namespace ostrel_test
