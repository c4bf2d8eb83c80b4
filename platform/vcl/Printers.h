#pragma once
// The application's printer: the one the printer set-up dialog chose last,
// which the printing commands print on ("" for the system's default printer),
// or a PDF file when one was chosen in its place. A job prints one page at a
// fixed resolution, so that a picture scaled by whole printer pixels keeps its
// size on paper whatever the printer.
#include <memory>
#include <string>

#include "platform/vcl/Exception.h"
#include "platform/vcl/Export.h"

class TCanvas;

// A job that cannot start: no printer, or a printer or file that refuses it.
class VCL_API EPrinter : public Exception {
 public:
  using Exception::Exception;
};

class VCL_API TPrinter {
 public:
  static constexpr int Resolution = 600;  // printer pixels per inch

  TPrinter();
  ~TPrinter();
  TPrinter(const TPrinter&) = delete;
  TPrinter& operator=(const TPrinter&) = delete;

  std::string PrinterName() const { return name_; }
  void SetPrinterName(const std::string& name);  // a printer replaces the PDF file
  std::string OutputFileName() const { return file_; }
  void SetOutputFileName(const std::string& path);  // "" prints on the printer again

  // Throws EPrinter when the job cannot start; nothing is left half begun.
  void BeginDoc();
  void EndDoc();  // the page goes to the printer (or the file is written)
  void Abort();
  bool Printing() const;
  // The page while printing, in printer pixels from its top-left corner.
  TCanvas* Canvas();
  int PageWidth() const;
  int PageHeight() const;

 private:
  struct Job;
  std::string name_, file_;
  std::unique_ptr<Job> job_;
};

VCL_API TPrinter* Printer();
