#include "platform/vcl/Printers.h"

TPrinter* Printer() {
  static TPrinter printer;
  return &printer;
}
