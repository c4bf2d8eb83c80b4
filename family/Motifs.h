#pragma once
// Text matching as the programs of the family do it: a plain search for a
// piece of text, and the name a path ends with after its last separator.
#include <initializer_list>
#include <string>

namespace ostrel {

inline bool contient(const std::string& s, const char* motif) { return s.find(motif) != std::string::npos; }

// True when `s` holds one of `motifs` (a list of C texts).
template <class Motifs>
bool contient_un(const std::string& s, const Motifs& motifs) {
  for (const char* m : motifs)
    if (contient(s, m)) return true;
  return false;
}

inline bool contient_un(const std::string& s, std::initializer_list<const char*> motifs) {
  return contient_un<std::initializer_list<const char*>>(s, motifs);
}

// The name after the last "/" or "\" (a path written on Windows keeps its
// backslashes); unlike ExtractFileName, a ":" is part of the name.
inline std::string nom_nu(const std::string& chemin) {
  const auto p = chemin.find_last_of("/\\");
  return p == std::string::npos ? chemin : chemin.substr(p + 1);
}

}  // namespace ostrel
