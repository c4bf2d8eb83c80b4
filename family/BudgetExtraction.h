#pragma once
// The unpacking of whole archives during one command, bounded whatever the
// archives declare: what they hold must fit the free space with the kit's
// margin, and more than 1 GB that is over ten times the size of what came in
// is unpacked only when the user agrees. Archives unpacked from archives add
// to the same budget, so nesting multiplies nothing.
#include <cstdint>
#include <string>

#include "family/Langues.h"
#include "platform/zipkit/Zip.h"

namespace ostrel {

class BudgetExtraction {
 public:
  // Above this, an unpacking much larger than its archive is asked about.
  static constexpr std::uint64_t kSeuilQuestion = 1ull << 30;

  // Whether `zip` (the archive `chemin`, its extraction folder set) may be
  // unpacked whole. False after telling the user why, in the interface
  // language under `titre`, or when the user declines. `imbriquee`: the
  // archive came out of one this budget already counted, so its own size is
  // no new input.
  bool accepte(zipkit::HZIP zip, const std::string& chemin, const Texte3& titre, bool imbriquee = false);

 private:
  std::uint64_t declare_ = 0;  // what the accepted archives declare, added up
  std::uint64_t entree_ = 0;   // the sizes of the archives that came in from outside
  bool accorde_ = false;       // the user agreed to a large unpacking
};

}  // namespace ostrel
