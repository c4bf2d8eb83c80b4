#pragma once
// Writing an archive from files, and rebuilding an open archive from its work
// folder: the new file is built beside the old one and put in place only when
// every add and the close succeeded.
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/win32/Clock.h"

namespace ostrel {

// An entry of the archive as it was unpacked into the work folder.
struct EntreeOuverte {
  int index = -1;       // in the archive file
  std::string nom;      // "/" separated, relative to the work folder
  bool dossier = false;
  std::int64_t taille = -1;          // the unpacked file, -1 when it did not come out
  win32::TDateTime date = 0;
  // False: the kit refused it (a link, an unsafe name, a name already there, a
  // method it cannot read); the folder holds nothing of it and a rebuild copies
  // it raw as it lies in the archive.
  bool deballee = true;
};

// One file to store: its entry name and its source path.
struct FichierArchive {
  std::string nom;
  std::string source;
};

// Called after each stored entry with the count so far.
using ProgresArchive = std::function<void(int)>;

// Makes `chemin` from `fichiers`; never replaces an existing file. False (and
// no file left) when any add or the close failed, or when `continuer`, asked
// as the bytes pass, said to stop.
bool ecrit_archive(const std::string& chemin, const std::vector<FichierArchive>& fichiers,
                   const ProgresArchive& progres = {}, const std::function<bool()>& continuer = {});

// What the work folder `dossier` unpacked from `entrees` holds now.
std::vector<EntreeOuverte> releve_entrees(const std::string& dossier, std::vector<EntreeOuverte> entrees);

// Rebuilds `chemin` (the archive opened into `dossier`) with the entries of
// `entrees` still present in the folder and the names of `ajouts` (plain
// files at the top of the folder), nothing else. An entry whose file has the
// size and time it had when unpacked, and one that was never unpacked, is
// copied raw from the old archive. The
// old file is replaced only on success; false leaves it byte for byte.
bool reconstruit_archive(const std::string& chemin, const std::string& dossier,
                         const std::vector<EntreeOuverte>& entrees, const std::set<std::string>& ajouts,
                         const ProgresArchive& progres = {});

}  // namespace ostrel
