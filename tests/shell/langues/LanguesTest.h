#pragma once
// The main-window fixture of the language tests: a start with the settings
// store set to a language, and what the settings store holds afterwards.
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <vector>

#include "platform/win32/Paths.h"
#include "shell/TForm1.h"
#include "tests/support/FenetreTest.h"

namespace ostrel_test {

class LanguesTest : public FenetreTest {
 protected:
  // A settings store whose first field is `langue`.
  void ecrit_langue(std::int32_t langue) {
    std::vector<std::uint8_t> r(20584, 0);
    std::memcpy(r.data(), &langue, 4);
    std::filesystem::create_directories(win32::ConfigFolder());
    ecrit(reglages(), r);
  }
  ostrel::TForm1& demarre_en(std::int32_t langue) {
    ecrit_langue(langue);
    return demarre();
  }
  std::int32_t langue_du_store() const {
    const std::vector<std::uint8_t> r = lit(reglages());
    std::int32_t v = -1;
    if (r.size() >= 4) std::memcpy(&v, r.data(), 4);
    return v;
  }
};

}  // namespace ostrel_test
