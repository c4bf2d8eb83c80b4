#pragma once
// Folders the outside fills (received mail, unpacked archives, a pane of the
// workstation) may hold links such as "photo.jpg -> ~/.ssh/id_rsa": a link is
// never copied as the file it names; it is left out and named to the user.
#include <string>
#include <vector>

#include "family/Langues.h"

namespace ostrel {

extern const Texte3 liens_non_copies;

// Takes out of `noms` (names of files in `dossier`) those that are links, and
// returns them in their order.
std::vector<std::string> retire_liens(const std::string& dossier, std::vector<std::string>& noms);

// One message under `titre` naming the links left out; nothing when there are none.
void signale_liens(const std::vector<std::string>& liens, const Texte3& titre);

}  // namespace ostrel
