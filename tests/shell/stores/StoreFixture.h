#pragma once
// Each store test of the main window runs in a fresh program folder made
// current, with its own configuration and data folders, and the globals at
// their start values.
#include <string>

#include "platform/win32/Paths.h"
#include "shell/Globales.h"
#include "tests/family/StoreFixture.h"

namespace ostrel_test {

class StoreTest : public DossierStoreTest {
 protected:
  void SetUp() override {
    DossierStoreTest::SetUp();
    if (HasFatalFailure()) return;
    ostrel::reinitialise_globales();
  }

  std::string reglages() const { return win32::ConfigFolder() + "/" + ostrel::nom_reglages_systeme; }
};

}  // namespace ostrel_test
