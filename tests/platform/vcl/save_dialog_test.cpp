// A save dialog asks, through the dialog service, before it gives back a file
// that exists; No shows the dialog again. An open dialog never asks.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "platform/vcl/Vcl.h"
#include "tests/support/ScriptedResponder.h"

namespace fs = std::filesystem;

namespace {

class SaveDialogPrompt : public ::testing::Test {
 protected:
  void SetUp() override {
    dossier = fs::temp_directory_path() / ("save_dialog_" + std::to_string(::getpid()));
    fs::create_directories(dossier);
    std::ofstream(dossier / "robe.bmp") << "x";
  }
  void TearDown() override { fs::remove_all(dossier); }
  fs::path dossier;
};

TEST_F(SaveDialogPrompt, AnExistingFileIsReplacedOnlyAfterYes) {
  TSaveDialog save(nullptr);
  EXPECT_TRUE(save.Options() & ofOverwritePrompt);
  const std::string existant = (dossier / "robe.bmp").string();
  const std::string neuf = (dossier / "neuf.bmp").string();
  ScriptedResponder script;
  // A new name: no question.
  script.ExpectSaveFile(neuf);
  ASSERT_TRUE(save.Execute());
  EXPECT_EQ(save.FileName(), neuf);
  // No, then another name.
  script.ExpectSaveFile(existant);
  script.ExpectMessage("Confirm Save As", "robe.bmp already exists.\nDo you want to replace it?", IDNO);
  script.ExpectSaveFile(neuf);
  ASSERT_TRUE(save.Execute());
  EXPECT_EQ(save.FileName(), neuf);
  // No, then cancel.
  script.ExpectSaveFile(existant);
  script.ExpectMessage("robe.bmp already exists.\nDo you want to replace it?", IDNO);
  script.ExpectSaveFile("");
  EXPECT_FALSE(save.Execute());
  // Yes, in the texts the program gives.
  save.SetOverwritePrompt("Confirmer", "%1 existe déjà.");
  script.ExpectSaveFile(existant);
  script.ExpectMessage("Confirmer", "robe.bmp existe déjà.", IDYES);
  ASSERT_TRUE(save.Execute());
  EXPECT_EQ(save.FileName(), existant);
  const DialogRequest& question = script.Requests()[script.Requests().size() - 1];
  EXPECT_EQ(question.kind, DialogKind::MessageBox);
  EXPECT_EQ(question.buttons, (std::vector<std::string>{"Yes", "No"}));
}

TEST_F(SaveDialogPrompt, WithoutThePromptOptionOrWhenOpeningNothingIsAsked) {
  const std::string existant = (dossier / "robe.bmp").string();
  TSaveDialog save(nullptr);
  save.SetOptions(save.Options() & ~ofOverwritePrompt);
  TOpenDialog open(nullptr);
  ScriptedResponder script;
  script.ExpectSaveFile(existant);
  EXPECT_TRUE(save.Execute());
  script.ExpectOpenFile(existant);
  EXPECT_TRUE(open.Execute());
  EXPECT_EQ(script.Requests().size(), 2u);
}

}  // namespace
