// The layout of every window in each language, measured with the real font
// metrics: no caption is wider than its control, and no label lies over or
// under another control the user sees.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/vcl/UserInput.h"
#include "archive/TForm5.h"
#include "mail/TForm10.h"
#include "tests/shell/affichage/Fenetres.h"
#include "workbooks/TForm6.h"

using namespace ostrel;
using namespace ostrel_test;

namespace {

// Windows are built in each of the three languages, shown, and handed to fautes_de_mise_en_page,
// which returns its findings as text. An empty text is a pass; otherwise the text goes into the
// failure message with the language. The tests differ in how a window gets to its state: at start,
// resized, after a change of language, or opened beside the main one.
class MiseEnPage : public FenetresTest {
 protected:
  void verifie(TCustomForm& f, int langue) {
    const std::string fautes = fautes_de_mise_en_page(f);
    EXPECT_TRUE(fautes.empty()) << f.Name() << " in " << noms_langues[langue] << ":" << fautes;
  }
};

TEST_F(MiseEnPage, TheInterfaceFontIsTheOneTheLayoutIsMeasuredWith) {
  // Widths depend on the font, so with another family the results of the other tests would be
  // about other measurements.
  EXPECT_EQ(WidgetProbe::InterfaceFontFamily(), "DejaVu Sans");
}

TEST_F(MiseEnPage, NoCaptionIsCutAndNoLabelOverlapsInTheMainWindow) {
  for (int langue : {0, 1, 2}) verifie(principale(langue), langue);
}

TEST_F(MiseEnPage, NoCaptionIsCutAndNoLabelOverlapsInTheMainWindowMaximisedOnCommonScreens) {
  for (int langue : {0, 1, 2}) {
    ostrel::TForm1& f = principale(langue);
    for (const TPoint ecran : {TPoint{1280, 740}, TPoint{1366, 708}, TPoint{1920, 1020}}) {
      f.SetBounds(0, 0, ecran.x, ecran.y);
      // The resize has to be handled by the event loop before the controls are measured at their
      // new places.
      Application->ProcessMessages();
      const std::string fautes = fautes_de_mise_en_page(f);
      EXPECT_TRUE(fautes.empty()) << ecran.x << " x " << ecran.y << " in " << noms_langues[langue]
                                  << ":" << fautes;
    }
  }
}

TEST_F(MiseEnPage, ALanguageChosenFromTheMenuLaysOutAsAtTheStart) {
  ostrel::TForm1& f = principale(0);
  // French is reached from Italian and from English, and English twice, so a width or position
  // left over from the previous language would show.
  const std::pair<TMenuItem*, int> choix[] = {
      {f.Anglais1, 1}, {f.Italien1, 2}, {f.Francais1, 0}, {f.Anglais1, 1}, {f.Francais1, 0}};
  for (const auto& [article, langue] : choix) {
    UserInput::ClickMenuItem(article);
    Application->ProcessMessages();
    verifie(f, langue);
  }
}

TEST_F(MiseEnPage, NoCaptionIsCutAndNoLabelOverlapsInTheOtherWindows) {
  for (int langue : {0, 1, 2}) {
    // The temporary window lives until the end of this statement, so it is closed before the next
    // one is built.
    verifie(*fenetre<TForm2>(langue), langue);
    verifie(*fenetre<TForm7>(langue), langue);
    verifie(*fenetre<TForm13>(langue), langue);
  }
}

TEST_F(MiseEnPage, NoCaptionIsCutAndNoLabelOverlapsInTheWindowsTheMainWindowOpens) {
  for (int langue : {0, 1, 2}) {
    principale(langue);
    verifie(*fenetre<TForm10>(langue), langue);
    verifie(*fenetre<TForm5>(langue), langue);
    verifie(*fenetre<TForm6>(langue), langue);
    // Run by hand to give each language a fresh start; the last SetUp is matched by the TearDown
    // that the framework runs itself.
    TearDown();
    SetUp();
  }
}

}  // namespace
