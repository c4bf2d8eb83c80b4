#pragma once
// Tests of the library through its C entry point, as a calling program uses
// it: a fresh program folder made current, donnees.inf written with the mode,
// a fixed clock, a recording launcher and the scripted dialog responder, which
// answers the window's modal showing with the steps of the test.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "pellago/Pellago.h"
#include "platform/jpeg/Jpeg.h"
#include "platform/jpeg/Orientation.h"
#include "platform/vcl/UserInput.h"
#include "platform/vcl/Vcl.h"
#include "platform/win32/Clock.h"
#include "platform/win32/Launch.h"
#include "platform/zipkit/Zip.h"
#include "tests/support/BibliothequeTest.h"
#include "tests/support/FichiersTest.h"
#include "tests/support/ScriptedResponder.h"

namespace pellago_test {

namespace fs = std::filesystem;

class PellagoTest : public ostrel_test::BibliothequeTest {
 protected:
  PellagoTest() : BibliothequeTest("pellago", [](int mode) { pellago(mode); }) {}
};

}  // namespace pellago_test
