#pragma once
// A test of the main window in a real, fresh program folder: its own
// configuration and data folders, a fixed clock, zero-length pauses, a
// recording launcher and a scripted dialog responder.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/win32/Launch.h"
#include "shell/TForm1.h"
#include "tests/support/ScriptedResponder.h"

namespace ostrel {
struct DescriptionEdition;
}

namespace ostrel_test {

class FenetreTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  static void regle_horloge(int annee, int mois, int jour, int heure, int minute);

  // A start as the program makes it: the globals fresh, the program folder current.
  ostrel::TForm1& demarre();
  // The same start under a build's description: its stores and steps, then its replaced handlers.
  ostrel::TForm1& demarre(const ostrel::DescriptionEdition& description);
  // The close box: the close hook runs, the window is freed.
  void ferme();

  std::string reglages() const;  // native path of the settings store
  static std::int64_t taille(const std::filesystem::path& p);
  static void ecrit(const std::filesystem::path& p, const std::vector<std::uint8_t>& octets);
  static std::vector<std::uint8_t> lit(const std::filesystem::path& p);
  // The zero-terminated text at `offset` of a record.
  static std::string texte_a(const std::vector<std::uint8_t>& o, std::size_t offset);

  std::filesystem::path racine, dossier;
  win32::RecordingLauncher lanceur;
  ScriptedResponder repondeur;
  std::unique_ptr<ostrel::TForm1> fenetre;
};

}  // namespace ostrel_test
