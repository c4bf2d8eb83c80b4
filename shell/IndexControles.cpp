#include "shell/IndexControles.h"

#include "platform/vcl/Component.h"

namespace ostrel {

namespace {

// Component names are ASCII identifiers: their case folds without the locale.
void en_majuscules(std::string& s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
}

std::string majuscules(std::string s) {
  en_majuscules(s);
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
  cle_.assign(nom);
  en_majuscules(cle_);
  const auto it = noms_.find(cle_);
  return it == noms_.end() ? nullptr : it->second;
}

}  // namespace ostrel
