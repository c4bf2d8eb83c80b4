// ostrel itself: the workbook edition's address book and the settings store
// initialise22.bin; it replaces no handler.
#include "shell/DescriptionEdition.h"

namespace ostrel {

const DescriptionEdition& edition_ostrel() {
  static const DescriptionEdition description{"ostrel", Edition::Classeur, "initialise22.bin"};
  return description;
}

}  // namespace ostrel
