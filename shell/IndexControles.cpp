#include "shell/IndexControles.h"

#include <cctype>

#include "platform/vcl/Component.h"

namespace ostrel {

namespace {

std::string majuscules(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

TComponent* IndexControles::cherche(const char* nom) {
  // Components are made once, when the form resource is built: a change of
  // their number is what makes the index old.
  if (proprietaire_.ComponentCount() != compte_) {
    noms_.clear();
    compte_ = proprietaire_.ComponentCount();
    for (int i = 0; i < compte_; ++i) {
      TComponent* c = proprietaire_.Components(i);
      if (c && !c->Name().empty()) noms_.emplace(majuscules(c->Name()), c);
    }
  }
  const auto it = noms_.find(majuscules(nom));
  return it == noms_.end() ? nullptr : it->second;
}

}  // namespace ostrel
