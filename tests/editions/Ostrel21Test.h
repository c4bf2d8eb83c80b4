#pragma once
// The second build's main window in a fresh program folder, started as its
// description says: its stores applied, then its replaced handlers.
#include "editions/ostrel21/EditionOstrel21.h"
#include "shell/Globales.h"
#include "shell/TForm1.h"
#include "tests/support/FenetreTest.h"

namespace ostrel_test {

class Ostrel21Test : public FenetreTest {
 protected:
  ostrel::TForm1& demarre21() { return demarre(ostrel::edition_ostrel21()); }
};

}  // namespace ostrel_test
