#pragma once
// The components of a form by name, for the passes that name many of them at
// each resize or timer tick (the layer's FindComponent walks the whole list).
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class TComponent;

namespace ostrel {

class IndexControles {
 public:
  explicit IndexControles(const TComponent& proprietaire) : proprietaire_(proprietaire) {}
  // The component of that name (without regard to case), nullptr when the form has none.
  TComponent* cherche(const char* nom);

 private:
  const TComponent& proprietaire_;
  int compte_ = -1;  // the number of components when the index was built
  std::unordered_map<std::string, TComponent*> noms_;
  std::string cle_;  // the name looked for, in capitals
};

}  // namespace ostrel
