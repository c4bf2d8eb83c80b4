#pragma once
// Three-language texts.
#include <cstdint>

namespace ostrel {

// One text in French, English and Italian. In a text table a language left
// at nullptr is a row that table does not set.
struct Texte3 {
  const char* fr;
  const char* en;
  const char* it;
};

// The language the program speaks: 0 French, 1 English, 2 Italian. Each
// program (and each library of the family) sets its own from its stores.
extern std::int32_t langue_interface;

// The text of the interface language; French for a value outside 0 to 2.
const char* choisit(const Texte3& t, std::int32_t langue);

}  // namespace ostrel
