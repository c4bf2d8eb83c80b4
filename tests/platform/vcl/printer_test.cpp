// The printer: a PDF file in place of a printer, one A4 page at a fixed
// resolution, and a job that cannot start.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <unistd.h>

#include "platform/vcl/Vcl.h"
#include "platform/vcl/Printers.h"
#include "tests/support/LecturePdf.h"

namespace {

// Printer() is shared between tests, so TearDown clears both names, or a later test would print to
// this one's target. The process id in the file name keeps parallel runs apart.
class Imprimante : public ::testing::Test {
 protected:
  void SetUp() override {
    pdf = std::filesystem::temp_directory_path() / ("ostrel_printer_" + std::to_string(::getpid()) + ".pdf");
    std::filesystem::remove(pdf);
  }
  void TearDown() override {
    Printer()->SetOutputFileName("");
    Printer()->SetPrinterName("");
    std::filesystem::remove(pdf);
  }
  std::filesystem::path pdf;
};

TEST_F(Imprimante, APageGoesToThePdfFileAtSixHundredPixelsAnInch) {
  Printer()->SetOutputFileName(pdf.string());
  Printer()->BeginDoc();
  EXPECT_TRUE(Printer()->Printing());
  // A point is 1/72 inch: 595 * 600 / 72 = 4958.3 gives 4958, and 842 * 600 / 72 = 7016.7 gives
  // 7017.
  EXPECT_EQ(Printer()->PageWidth(), 4958);  // A4 (595 x 842 points) at 600 per inch
  EXPECT_EQ(Printer()->PageHeight(), 7017);
  TBitmap b;
  b.SetSize(30, 20);
  b.Canvas()->Brush()->SetColor(clRed);
  b.Canvas()->FillRect(Rect(0, 0, 30, 20));
  Printer()->Canvas()->StretchDraw(Rect(0, 0, 300, 200), &b);
  Printer()->EndDoc();
  EXPECT_FALSE(Printer()->Printing());
  const ostrel_test::PagePdf page = ostrel_test::lit_pdf(pdf);
  EXPECT_NEAR(page.largeur, 595.3, 0.5);
  EXPECT_NEAR(page.hauteur, 841.9, 0.5);
  ASSERT_EQ(page.images.size(), 1u);
  EXPECT_EQ(page.images[0], std::make_pair(30, 20));  // the picture once, not its enlargement
  // One pixel is 72 / 600 = 0.12 point. The minus sign and the 842 turn the axis over, as PDF
  // counts upwards from the bottom of the page.
  EXPECT_NE(page.contenu.find("0.120000000 0 0 -0.120000000 0 842 cm"), std::string::npos);
  // Stretching 30 x 20 to 300 x 200 is a scale of 10, followed by the picture at its own size,
  // turned upright again.
  EXPECT_TRUE(std::regex_search(page.contenu, std::regex(R"(10 0 0 10 0 0 cm\s+30 0 0 -20 0 20 cm)")));
}

TEST_F(Imprimante, WithoutAPrinterTheJobDoesNotStart) {
  Printer()->SetPrinterName("ostrel-no-such-printer");
  EXPECT_THROW(Printer()->BeginDoc(), EPrinter);
  EXPECT_FALSE(Printer()->Printing());
  // The canvas exists only while a job runs, so it is refused after a failed start.
  EXPECT_THROW(Printer()->Canvas(), EPrinter);
  Printer()->EndDoc();  // nothing to end
}

TEST_F(Imprimante, APrinterReplacesThePdfFile) {
  Printer()->SetOutputFileName(pdf.string());
  // Naming a printer afterwards drops the file name, so the job would no longer go to the file.
  Printer()->SetPrinterName("autre");
  EXPECT_EQ(Printer()->OutputFileName(), "");
}

}  // namespace
