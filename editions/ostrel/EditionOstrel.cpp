// ostrel itself: the workbook edition's address book and the settings store
// initialise22.bin; it replaces no handler. It links the import/export libraries
// and hands their exports to the main window.
#include <cstdint>

#include "pellago/Pellago.h"
#include "quindel/Quindel.h"
#include "shell/AppelLibrairie.h"
#include "shell/DescriptionEdition.h"

namespace ostrel {

const DescriptionEdition& edition_ostrel() {
  static const DescriptionEdition description{"ostrel", Edition::Classeur, "initialise22.bin"};
  entrees_librairies.pellago = &::pellago;
  entrees_librairies.quindel = &::quindel;
  return description;
}

}  // namespace ostrel
