// The layout of the window in each language, every page and floating panel,
// measured with the real font metrics as the program's own windows are.
#include "tests/pellago/PellagoTest.h"
#include "tests/support/MiseEnPage.h"

namespace pellago_test {

class MiseEnPage : public PellagoTest {};

TEST_F(MiseEnPage, NoCaptionIsCutAndNoLabelOverlapsInAnyLanguage) {
  ouvre([&](TCustomForm* f) {
    ostrel_test::verifie_chaque_langue_du_menu(*f);
    sortie();
  });
}

}  // namespace pellago_test
