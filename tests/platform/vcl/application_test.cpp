/*
 * Checks the title, the main form and the exception display of the one Application object that the
 * tests share. ApplicationTitle's destructor puts the title back, and OnException is cleared by
 * hand.
 */
#include <gtest/gtest.h>

#include "platform/vcl/Vcl.h"
#include "tests/platform/vcl/ApplicationTitle.h"
#include "tests/support/ScriptedResponder.h"

TEST(VclApplication, KeepsItsTitle) {
  const ApplicationTitle title("Ostrel v2");
  EXPECT_EQ(Application->Title(), "Ostrel v2");
}

TEST(VclApplication, TheTitleIsTheProgramsNameUntilSet) {
  EXPECT_EQ(Application->Title(), "test_platform_vcl");
  EXPECT_EQ(ExtractFileName(Application->ExeName()), "test_platform_vcl");
  EXPECT_NE(HInstance, nullptr);
}

TEST(VclApplication, TheFirstFormCreatedIsTheMainForm) {
  auto* first = new TForm(Application);
  auto* second = new TForm(Application);
  Application->CreateForm(first);
  Application->CreateForm(second);
  EXPECT_EQ(Application->MainForm(), first);
  // Deleting the main form clears the application's pointer to it, and second does not move up
  // into its place.
  delete first;
  EXPECT_EQ(Application->MainForm(), nullptr);
  TForm* made = nullptr;
  Application->CreateForm(made);
  EXPECT_NE(made, nullptr);
  EXPECT_EQ(made->Owner(), Application);
}

TEST(VclApplication, AnExceptionOfUnknownKindIsShownToo) {
  ScriptedResponder script;
  script.ExpectException("Unknown exception.");
  try {
    throw 42;
  } catch (...) {
    // HandleException takes no argument, so it has to run inside the catch block, while the
    // exception is still the current one.
    Application->HandleException();
  }
  // OnException takes over the display.
  std::string seen;
  Application->OnException = [&](TObject*, const std::exception& e) { seen = e.what(); };
  try {
    throw Exception("x");
  } catch (...) {
    Application->HandleException();
  }
  Application->OnException = nullptr;
  EXPECT_EQ(seen, "x");
}
