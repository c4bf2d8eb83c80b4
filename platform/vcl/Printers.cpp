/*
 * Runs one print job at a time, on a named printer, the default one or a PDF file. BeginDoc builds
 * the job and its canvas, the caller draws on Canvas, and EndDoc or Abort tears the job down; job_
 * being set is what marks printing in progress. Names set during a job take effect at the next
 * BeginDoc.
 */
#include "platform/vcl/Printers.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/vcl/Canvas.h"

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

// Members are destroyed in reverse order: the canvas goes before the painter it draws with, and
// the painter before its printer.
struct TPrinter::Job {
  QPrinter printer{QPrinter::HighResolution};
  QPainter painter;
  std::unique_ptr<TCanvas> canvas;
};

TPrinter::TPrinter() = default;
TPrinter::~TPrinter() { Abort(); }

void TPrinter::SetPrinterName(const std::string& name) {
  name_ = name;
  // An empty name leaves a chosen PDF file in force.
  if (!name.empty()) file_.clear();
}

void TPrinter::SetOutputFileName(const std::string& path) { file_ = path; }

void TPrinter::BeginDoc() {
  if (job_) throw EPrinter("Printing in progress");
  // Built in a local and moved to job_ at the end, so a throw on the way leaves the printer idle
  // and BeginDoc can be tried again.
  auto job = std::make_unique<Job>();
  QPrinter& p = job->printer;
  if (!file_.empty()) {
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName(Q(file_));
  } else {
    const QString name = name_.empty() ? QPrinterInfo::defaultPrinterName() : Q(name_);
    if (name.isEmpty() || QPrinterInfo::printerInfo(name).isNull())
      throw EPrinter("There is no default printer currently selected");
    p.setPrinterName(name);
    if (!p.isValid()) throw EPrinter("Printer selected is not valid");
  }
  p.setResolution(Resolution);
  p.setFullPage(true);  // coordinates from the paper's corner, as the original's
  p.setPageSize(QPageSize(QPageSize::A4));
  p.setPageOrientation(QPageLayout::Portrait);
  p.setCopyCount(1);
  if (!job->painter.begin(&p)) throw EPrinter("Printing could not start");
  // The canvas covers the whole sheet, margins included, to match the full-page mode set above.
  const QRect page = p.pageLayout().fullRectPixels(p.resolution());
  job->canvas = std::make_unique<TCanvas>(&job->painter, TRect{0, 0, page.width(), page.height()});
  job_ = std::move(job);
}

void TPrinter::EndDoc() {
  if (!job_) return;
  job_->canvas.reset();
  const bool ok = job_->painter.end();
  // The job is released before the throw, so a failed print does not block the next BeginDoc.
  job_.reset();
  if (!ok) throw EPrinter("Printing failed");
}

// Does nothing without a job, which lets the destructor call it unconditionally.
void TPrinter::Abort() {
  if (!job_) return;
  job_->canvas.reset();
  job_->printer.abort();
  job_->painter.end();
  job_.reset();
}

bool TPrinter::Printing() const { return job_ != nullptr; }

TCanvas* TPrinter::Canvas() {
  if (!job_) throw EPrinter("Printer is not printing");
  return job_->canvas.get();
}

// Works outside a job too, measuring the same A4 portrait sheet that BeginDoc sets up.
int TPrinter::PageWidth() const {
  QPageLayout l(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF());
  return job_ ? job_->printer.pageLayout().fullRectPixels(Resolution).width() : l.fullRectPixels(Resolution).width();
}

int TPrinter::PageHeight() const {
  QPageLayout l(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF());
  return job_ ? job_->printer.pageLayout().fullRectPixels(Resolution).height()
              : l.fullRectPixels(Resolution).height();
}

// One instance, built on the first call and shared by the callers, who must not delete it.
TPrinter* Printer() {
  static TPrinter printer;
  return &printer;
}
