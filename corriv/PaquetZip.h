#pragma once
// The ZIP package of the send list, built in Expeditions.
#include <functional>
#include <string>
#include <vector>

#include "family/Motifs.h"

namespace corriv {

// The recipient part of the package name as one safe file-name component.
std::string composant_sur(const std::string& texte);

// The files of the list that cannot be read now.
std::vector<std::string> fichiers_illisibles(const std::vector<std::string>& fichiers);

// Writes `chemin` anew with each readable file under its bare name, in order,
// through a temporary file that replaces an older package only when complete.
// `pas` is told after each entry. False when the package could not be written.
bool construit_paquet(const std::string& chemin, const std::vector<std::string>& fichiers,
                      const std::function<void()>& pas);

using ostrel::nom_nu;

}  // namespace corriv
