// The layout of the window in each language, every page and floating panel,
// measured with the real font metrics as the program's own windows are.
#include "tests/pellago/PellagoTest.h"
#include "tests/support/MiseEnPage.h"

namespace pellago_test {

class MiseEnPage : public PellagoTest {};

TEST_F(MiseEnPage, NoCaptionIsCutAndNoLabelOverlapsInAnyLanguage) {
  ouvre([&](TCustomForm* f) {
    const std::pair<const char*, const char*> langues[] = {
        {"Franais1", "français"}, {"Anglais1", "anglais"}, {"Italien1", "italien"}};
    for (const auto& [article, langue] : langues) {
      UserInput::ClickMenuItem(c<TMenuItem>(article));
      const std::string fautes = ostrel_test::fautes_de_mise_en_page(*f);
      EXPECT_TRUE(fautes.empty()) << "in " << langue << ":" << fautes;
    }
    sortie();
  });
}

}  // namespace pellago_test
