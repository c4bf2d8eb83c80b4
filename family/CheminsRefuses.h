#pragma once
// The paths a store write could not keep because they do not fit their field:
// gathered while one record is filled, then told to the user in one message.
#include <string>
#include <vector>

namespace ostrel {

class CheminsRefuses {
 public:
  // Notes `chemin` when its field refused it (`range` false), once however often.
  void note(bool range, const std::string& chemin);
  bool vide() const { return chemins_.empty(); }
  const std::vector<std::string>& chemins() const { return chemins_; }

  // One warning in the interface language naming the store and the paths; nothing when none.
  void signale(const std::string& nom_store) const;

 private:
  std::vector<std::string> chemins_;
};

// The text of that warning, in language `langue`.
std::string texte_chemins_refuses(const std::string& nom_store, const std::vector<std::string>& chemins,
                                  int langue);

}  // namespace ostrel
