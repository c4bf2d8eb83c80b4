#pragma once
// Three-language texts.
#include <cstdint>
#include <string>

namespace ostrel {

// One text in French, English and Italian. In a text table a language left
// at nullptr is a row that table does not set.
struct Texte3 {
  const char* fr;
  const char* en;
  const char* it;
};

// The text of the interface language; French for a value outside 0 to 2.
const char* choisit(const Texte3& t, std::int32_t langue);

// Caption of the player box for a player choice (1 viewer, 2 QuickTime, 3 VLC).
std::string texte_lecteur_video(int choix, std::int32_t langue);

}  // namespace ostrel
