#pragma once
// The collection edition's main window in a fresh program folder, started as
// its description says: its stores applied, then its replaced handlers.
#include "editions/brisane/EditionBrisane.h"
#include "shell/Globales.h"
#include "shell/TForm1.h"
#include "tests/support/FenetreTest.h"

namespace ostrel_test {

class BrisaneTest : public FenetreTest {
 protected:
  ostrel::TForm1& demarre_brisane() { return demarre(ostrel::edition_brisane()); }
};

}  // namespace ostrel_test
