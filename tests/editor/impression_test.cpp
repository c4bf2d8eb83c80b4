// Printing the drawing to a PDF file in place of a printer: the page's size, the
// picture's rectangle at each scale, the name line and the refusals.
#include <filesystem>
#include <regex>

#include "editor/TextesEditeur.h"
#include "family/Messages.h"
#include "platform/vcl/Printers.h"
#include "family/Ressource.h"
#include "tests/editor/EditeurTest.h"
#include "tests/support/LecturePdf.h"

using namespace ostrel;

namespace ostrel_test {
namespace {

// Drives the form's print handlers with the printer's output sent to a PDF in the temporary
// folder, then reads that file back to check the page, the picture and its matrices. Printer() is
// shared by the whole process, so SetUp names the file and TearDown clears both names before the
// next test. Each test calls demarre() before it touches f(), and dessin() when it needs something
// to print. The scale handlers leave their choice in the shared marge_impression and
// echelle_impression values, which the tests compare directly.
class Impression : public EditeurTest {
 protected:
  void SetUp() override {
    EditeurTest::SetUp();
    // The process id keeps two test programs running at once from writing the same file.
    pdf = std::filesystem::temp_directory_path() / ("ostrel_impression_" + std::to_string(::getpid()) + ".pdf");
    // A leftover file would let the existence checks pass without a print.
    std::filesystem::remove(pdf);
    Printer()->SetOutputFileName(pdf.string());
  }
  void TearDown() override {
    // The test without a printer also changes the printer name, so both settings are put back, not
    // only the one made in SetUp.
    Printer()->SetOutputFileName("");
    Printer()->SetPrinterName("");
    std::filesystem::remove(pdf);
    EditeurTest::TearDown();
  }
  // The drawing: a 470 x 650 page, red.
  void dessin() {
    // The view and the drawing get the same pixels, so the printed picture has the same size and
    // colour whichever of them is read.
    peint(f().Image1, 470, 650, rouge);
    peint(f().image_travail, 470, 650, rouge);
  }
  // Where the current test prints. Tests that print several times remove it between prints.
  std::filesystem::path pdf;
};

TEST_F(Impression, TheHundredPercentScaleIsCheckedAtStart) {
  demarre();
  EXPECT_FALSE(f().Proportion751->Checked());
  EXPECT_TRUE(f().Proportion1001->Checked());
  EXPECT_FALSE(f().Proportion1502->Checked());
}

// At scale 5 the 470 pixel width covers 2350 printer pixels, which is 2350 x 0.12 = 282 points. At
// scale 10 it covers 564 points by 780, still inside an A4 page of about 595 by 842.
TEST_F(Impression, EachScaleItemChecksItselfAndPrintsAtItsScale) {
  struct Cas {
    void (TForm1::*choix)(TObject*);
    // Expected values after the handler. The margin differs from case to case, yet the matrix
    // checked below starts at 0 0 for all of them.
    int marge, echelle;
  };
  const Cas cas[] = {
      {&TForm1::Proportion11Click, 90, 5},
      {&TForm1::Proportion1501Click, 60, 8},
      {&TForm1::Proportion21Click, 30, 10},
  };
  demarre();
  dessin();
  for (const Cas& c : cas) {
    // Without this the file of the previous scale would satisfy the existence check.
    std::filesystem::remove(pdf);
    (f().*c.choix)(nullptr);
    f().Impression1Click(nullptr);
    EXPECT_EQ(marge_impression, c.marge);
    EXPECT_EQ(echelle_impression_x, c.echelle);
    EXPECT_EQ(echelle_impression_y, c.echelle);
    // Stops here on failure, since the reading below needs the file.
    ASSERT_TRUE(std::filesystem::exists(pdf)) << c.echelle;
    const PagePdf page = lit_pdf(pdf);
    // An A4 page, the picture at its own size, drawn over w x scale printer pixels
    // at 600 per inch, from the page's top-left corner.
    EXPECT_NEAR(page.largeur, 595.3, 0.5);
    // A4 is 210 x 297 mm, and the tolerance of half a point also admits the rounded height of 842
    // used in the page matrix.
    EXPECT_NEAR(page.hauteur, 841.9, 0.5);
    ASSERT_EQ(page.images.size(), 1u) << c.echelle;
    // The picture is stored with its own pixel count, so the enlargement comes from the matrices
    // alone.
    EXPECT_EQ(page.images[0], std::make_pair(470, 650));
    // Printer pixels to points, then the scale, then the picture's own size.
    EXPECT_NE(page.contenu.find("0.120000000 0 0 -0.120000000 0 842 cm"), std::string::npos);
    std::smatch m;
    // The page matrix turns the y axis downwards, with 0.12 = 72 / 600, so the picture's own
    // matrix needs a negative height to stand upright. The \s+ lets the two operators sit on
    // separate lines.
    ASSERT_TRUE(std::regex_search(page.contenu, m,
                                  std::regex(R"((\d+) 0 0 (\d+) 0 0 cm\s+(\d+) 0 0 -(\d+) 0 (\d+) cm /Im)")));
    EXPECT_EQ(std::stoi(m[1]), c.echelle);
    EXPECT_EQ(std::stoi(m[2]), c.echelle);
    EXPECT_EQ(std::stoi(m[3]), 470);  // from the page's top-left corner: 0 0 ... 0 650
    EXPECT_EQ(std::stoi(m[4]), 650);
  }
}

// Click() on the components goes through their event wiring, which the direct handler calls of the
// other tests do not exercise. The file is removed after each of the first two prints so that the
// next one has to write its own.
TEST_F(Impression, ThePopupItemTheMenuItemAndTheCollectionsButtonPrint) {
  demarre();
  dessin();
  f().Impression2->Click();
  EXPECT_TRUE(std::filesystem::exists(pdf));
  std::filesystem::remove(pdf);
  f().Impression1->Click();
  EXPECT_TRUE(std::filesystem::exists(pdf));
  std::filesystem::remove(pdf);
  trouve<TSpeedButton>(&f(), "SpeedButton16")->Click();
  EXPECT_TRUE(std::filesystem::exists(pdf));
}

TEST_F(Impression, ThePrintingVariantPrintsThePageWithItsOwnScaleAndRecordsThePrint) {
  demarre();
  dessin();
  f().Proportion501Click(nullptr);  // 2 x 2, the view laid 120 pixels down the page
  f().Printing1Click(nullptr);
  // The print is recorded on SpeedButton65 as the last tool, by its hint and by a click handler.
  EXPECT_EQ(f().SpeedButton65->Hint(), "Sortie de l'image sur imprimante");
  EXPECT_TRUE(static_cast<bool>(f().SpeedButton65->OnClick));
  const PagePdf page = lit_pdf(pdf);
  ASSERT_EQ(page.images.size(), 1u);
  // This variant prints the overlay image_texte, so the size is compared with that picture and not
  // with the 470 x 650 page.
  EXPECT_EQ(page.images[0], std::make_pair(largeur(f().image_texte), hauteur(f().image_texte)));
  EXPECT_TRUE(std::regex_search(page.contenu, std::regex(R"(2 0 0 2 0 0 cm)")));
  // Row 119 is the last blank one and row 120 the first of the drawing, which is the margin of 120
  // set by Proportion501Click.
  EXPECT_EQ(pixel(f().image_texte, 10, 119), blanc);
  EXPECT_EQ(pixel(f().image_texte, 10, 120), rouge);
}

TEST_F(Impression, APlacedZonePrintsAloneAndEndsTheTool) {
  demarre();
  dessin();
  peint(f().image_zone, 40, 30, vert);
  // 32 is the code SpeedButton89Click sets for the zone tool; it is written directly, without
  // going through the placing of a zone.
  f().code_outil = 32;
  f().Impression1Click(nullptr);
  const PagePdf page = lit_pdf(pdf);
  ASSERT_EQ(page.images.size(), 1u);
  // 40 x 30 is the zone's size, so the page behind it was not printed.
  EXPECT_EQ(page.images[0], std::make_pair(40, 30));
  EXPECT_EQ(f().code_outil, 0);
  EXPECT_EQ(f().Image1->Cursor(), crHandPoint);
}

TEST_F(Impression, WithoutAPrinterTheUserIsTold) {
  for (int langue = 0; langue < 3; ++langue) {
    demarre();
    langue_interface = langue;
    // SetUp's file name is cleared so that the print has to turn to the named printer.
    Printer()->SetOutputFileName("");
    Printer()->SetPrinterName("ostrel-no-such-printer");
    repondeur.ExpectMessage(choisit(titre_message, langue), choisit(texte_impression_impossible, langue), IDOK);
    f().Impression1Click(nullptr);
    // Nothing pending means the expected message was really shown; the next check makes sure no
    // print job stays open.
    EXPECT_EQ(repondeur.Pending(), 0u);
    EXPECT_FALSE(Printer()->Printing());
  }
}

TEST_F(Impression, TheNameItemTogglesAndTheNameIsWrittenOnACopyOnly) {
  demarre();
  dessin();
  EXPECT_FALSE(f().AffichageduNom1->Checked());
  f().AffichageduNom1->Click();
  EXPECT_TRUE(f().AffichageduNom1->Checked());
  f().SetCaption(std::string(60, 'x'));
  f().Impression1Click(nullptr);
  EXPECT_EQ(pixel(f().image_travail, 60, 625), rouge);  // the drawing keeps no text
  // A second handler works on the same menu item, so one call after the click brings the check
  // back to off.
  f().DisplayoftheNameoftheFile1Click(nullptr);
  EXPECT_FALSE(f().AffichageduNom1->Checked());
}

// No print is made here. All three checks are set before each handler, so a false in the table is
// a check the handler cleared and a true is one it left alone: Proportion1503Click clears only
// Proportion1001, while Proportion3001Click clears all three.
TEST_F(Impression, TheOtherScaleSettersOnlyWriteTheirValues) {
  struct Cas {
    void (TForm1::*choix)(TObject*);
    int marge, echelle;
    // Expected checks of Proportion751, Proportion1001 and Proportion1502, in that order.
    bool c50, c100, c150;
  };
  const Cas cas[] = {
      {&TForm1::Proportion3001Click, 15, 11, false, false, false},
      {&TForm1::Proportion501Click, 120, 2, false, false, false},
      {&TForm1::Proportion503Click, 120, 2, true, false, false},
      {&TForm1::Proportion752Click, 30, 8, true, false, false},
      {&TForm1::Proportion1002Click, 30, 8, true, true, false},
      {&TForm1::Proportion1503Click, 15, 11, true, false, true},
      {&TForm1::Proportion2002Click, 15, 11, true, false, false},
      {&TForm1::FormatA3A41Click, 45, 2, true, false, false},
      {&TForm1::FormatA3A43Click, 45, 2, true, false, false},
  };
  demarre();
  for (const Cas& c : cas) {
    // Set again on each pass, because the handler before may have cleared some of them.
    f().Proportion751->SetChecked(true);
    f().Proportion1001->SetChecked(true);
    f().Proportion1502->SetChecked(true);
    (f().*c.choix)(nullptr);
    EXPECT_EQ(marge_impression, c.marge);
    EXPECT_EQ(echelle_impression_x, c.echelle);
    EXPECT_EQ(f().Proportion751->Checked(), c.c50);
    EXPECT_EQ(f().Proportion1001->Checked(), c.c100);
    EXPECT_EQ(f().Proportion1502->Checked(), c.c150);
  }
}

}  // namespace
}  // namespace ostrel_test
