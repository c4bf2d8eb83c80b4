#pragma once
// The application's printer: the one the printer set-up dialog chose last,
// which the printing commands print on ("" for the system's default printer).
#include <string>

#include "platform/vcl/Export.h"

class VCL_API TPrinter {
 public:
  std::string PrinterName() const { return name_; }
  void SetPrinterName(const std::string& name) { name_ = name; }

 private:
  std::string name_;
};

VCL_API TPrinter* Printer();
