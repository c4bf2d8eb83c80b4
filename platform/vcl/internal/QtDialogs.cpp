/*
 * Shows the dialog a DialogRequest describes, waits until it closes and returns the user's choice
 * as a DialogAnswer. ShowRealDialog picks by kind: message boxes go through MessageBoxDialog or
 * MessageDlgDialog, which turn flags or labels into ButtonSpecs for RunMessageBox, file dialogs
 * through FileDialog, and the others are handled in place. Results are ID codes for MessageBox and
 * Exception requests and mr codes for the other dialogs built here, so callers must compare with
 * the right set.
 */
#include "platform/vcl/internal/QtDialogs.h"

#include <string_view>

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

#include "platform/vcl/ControlTypes.h"
#include "platform/vcl/CustomForm.h"
#include "platform/vcl/DialogConstants.h"
#include "platform/vcl/Graphics.h"
#include "platform/vcl/OpenDialog.h"
#include "platform/vcl/internal/QtText.h"
#include "platform/win32/Paths.h"

using namespace vcl_internal;

namespace {

// Null when none of the program's windows is active; the dialog then has no parent.
QWidget* Owner() { return QApplication::activeWindow(); }

// Box texts quote server replies and file names: shown as typed, never as rich
// text, so that no reply can draw a prompt or plant a link that opens elsewhere.
void ShowAsPlainText(QMessageBox& box) {
  box.setTextFormat(Qt::PlainText);
  box.setTextInteractionFlags(Qt::TextSelectableByMouse);
}

// One button of a box and the code returned when it is pressed. The label is a borrowed pointer,
// so it must outlive the box; the tables here use string literals.
struct ButtonSpec {
  const char* label;
  QMessageBox::ButtonRole role;
  int result;
};

// The standard buttons carry Qt's own texts, translated into the desktop's language.
QAbstractButton* AddButton(QMessageBox& box, const ButtonSpec& b) {
  static const std::pair<const char*, QMessageBox::StandardButton> standard[] = {
      {"OK", QMessageBox::Ok},         {"Cancel", QMessageBox::Cancel}, {"Yes", QMessageBox::Yes},
      {"No", QMessageBox::No},         {"Abort", QMessageBox::Abort},   {"Retry", QMessageBox::Retry},
      {"Ignore", QMessageBox::Ignore}};
  for (const auto& [label, bouton] : standard)
    if (std::string_view(label) == b.label) {
      // Adding the standard button makes Qt supply the translated text. Removing it doesn't delete
      // it, so the same object can be added again with the caller's role in place of the standard
      // one.
      QPushButton* made = box.addButton(bouton);
      box.removeButton(made);
      box.addButton(made, b.role);
      return made;
    }
  // Labels outside the table, such as "No to All", appear untranslated.
  return box.addButton(QString(b.label), b.role);
}

// Shows the buttons and maps the pressed one back to its result by position: made runs parallel to
// buttons, so the two must keep the same order and length.
int RunMessageBox(const DialogRequest& r, QMessageBox::Icon icon,
                  const std::vector<ButtonSpec>& buttons, int defaultIndex) {
  QMessageBox box(icon, Q(r.title), Q(r.text), QMessageBox::NoButton, Owner());
  ShowAsPlainText(box);
  std::vector<QAbstractButton*> made;
  for (const ButtonSpec& b : buttons) made.push_back(AddButton(box, b));
  // An index past the end, such as 2 with two buttons, leaves the default button to Qt.
  if (defaultIndex >= 0 && defaultIndex < static_cast<int>(made.size()))
    box.setDefaultButton(static_cast<QPushButton*>(made[static_cast<size_t>(defaultIndex)]));
  box.exec();
  for (size_t i = 0; i < made.size(); ++i)
    if (box.clickedButton() == made[i]) return buttons[i].result;
  // Closed with Escape or the close box: the cancel button, else the first.
  for (const ButtonSpec& b : buttons)
    if (b.role == QMessageBox::RejectRole) return b.result;
  return buttons.empty() ? 0 : buttons.back().result;
}

// Reads the Win32 flags as three four-bit fields: buttons, icon and default button. MB_YESNO |
// MB_ICONQUESTION | 0x100 gives Yes and No, a question icon and default index 1, which is No.
DialogAnswer MessageBoxDialog(const DialogRequest& r) {
  std::vector<ButtonSpec> b;
  switch (r.flags & 0xF) {
    case MB_OKCANCEL:
      b = {{"OK", QMessageBox::AcceptRole, IDOK}, {"Cancel", QMessageBox::RejectRole, IDCANCEL}};
      break;
    case MB_ABORTRETRYIGNORE:
      b = {{"Abort", QMessageBox::RejectRole, IDABORT},
           {"Retry", QMessageBox::AcceptRole, IDRETRY},
           {"Ignore", QMessageBox::AcceptRole, IDIGNORE}};
      break;
    case MB_YESNOCANCEL:
      b = {{"Yes", QMessageBox::YesRole, IDYES},
           {"No", QMessageBox::NoRole, IDNO},
           {"Cancel", QMessageBox::RejectRole, IDCANCEL}};
      break;
    case MB_YESNO:
      b = {{"Yes", QMessageBox::YesRole, IDYES}, {"No", QMessageBox::NoRole, IDNO}};
      break;
    case MB_RETRYCANCEL:
      b = {{"Retry", QMessageBox::AcceptRole, IDRETRY},
           {"Cancel", QMessageBox::RejectRole, IDCANCEL}};
      break;
    // MB_OK has no case of its own and lands here, together with unknown button values.
    default: b = {{"OK", QMessageBox::AcceptRole, IDOK}}; break;
  }
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  switch (r.flags & 0xF0) {
    case MB_ICONSTOP: icon = QMessageBox::Critical; break;
    case MB_ICONQUESTION: icon = QMessageBox::Question; break;
    case MB_ICONEXCLAMATION: icon = QMessageBox::Warning; break;
    case MB_ICONINFORMATION: icon = QMessageBox::Information; break;
    default: break;
  }
  const int def = (r.flags & 0xF00) >> 8;
  DialogAnswer a;
  a.result = RunMessageBox(r, icon, b, def);
  return a;
}

// Builds the box from the labels in r.buttons, in their order. Here flags holds a single mt value,
// not the bit fields that MessageBoxDialog reads.
DialogAnswer MessageDlgDialog(const DialogRequest& r) {
  static const std::pair<const char*, std::pair<QMessageBox::ButtonRole, int>> known[] = {
      {"Yes", {QMessageBox::YesRole, mrYes}},          {"No", {QMessageBox::NoRole, mrNo}},
      {"OK", {QMessageBox::AcceptRole, mrOk}},         {"Cancel", {QMessageBox::RejectRole, mrCancel}},
      {"Abort", {QMessageBox::RejectRole, mrAbort}},   {"Retry", {QMessageBox::AcceptRole, mrRetry}},
      {"Ignore", {QMessageBox::AcceptRole, mrIgnore}}, {"All", {QMessageBox::YesRole, mrAll}},
      {"No to All", {QMessageBox::NoRole, mrNoToAll}}, {"Yes to All", {QMessageBox::YesRole, mrYesToAll}},
      {"Help", {QMessageBox::HelpRole, mrNone}}};
  std::vector<ButtonSpec> b;
  // Labels must match a table entry exactly, case included; one that doesn't adds no button. The
  // spec keeps the table's name and not the request's string, so its pointer stays valid.
  for (const std::string& label : r.buttons)
    for (const auto& [name, spec] : known)
      if (label == name) b.push_back({name, spec.first, spec.second});
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  switch (r.flags) {
    case mtWarning: icon = QMessageBox::Warning; break;
    case mtError: icon = QMessageBox::Critical; break;
    case mtInformation: icon = QMessageBox::Information; break;
    case mtConfirmation: icon = QMessageBox::Question; break;
    default: break;
  }
  DialogAnswer a;
  a.result = RunMessageBox(r, icon, b, 0);
  return a;
}

// "Pictures (*.bmp)|*.bmp;*.jpg|All|*.*" -> Qt's "Pictures (*.bmp) (*.bmp *.jpg);;All (*.*)".
QStringList QtFilters(const std::string& filter) {
  QStringList parts = Q(filter).split('|');
  QStringList out;
  // Parts are taken in pairs of name and patterns, so a name without patterns, like "B" in
  // "A|*.a|B", is left out. An empty filter splits into one part and gives no filters.
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString patterns = parts[i + 1];
    patterns.replace(';', ' ');
    out << parts[i] + " (" + patterns + ")";
  }
  return out;
}

DialogAnswer FileDialog(const DialogRequest& r, bool save) {
  QFileDialog d(Owner(), Q(r.title));
  d.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  // A save may name a file that doesn't exist yet, while opening requires existing ones. Multiple
  // selection applies to opening only.
  if (save) d.setFileMode(QFileDialog::AnyFile);
  else if (r.options & ofAllowMultiSelect) d.setFileMode(QFileDialog::ExistingFiles);
  else d.setFileMode(QFileDialog::ExistingFile);
  // The layer asks before a file is replaced (TOpenDialog::Execute), in the program's language.
  if (save) d.setOption(QFileDialog::DontConfirmOverwrite);
  const QStringList filters = QtFilters(r.filter);
  if (!filters.isEmpty()) {
    d.setNameFilters(filters);
    // filterIndex counts from 1: 2 selects filters[1], and 0 or a number past the end keeps Qt's
    // own choice.
    const int idx = r.filterIndex - 1;
    if (idx >= 0 && idx < filters.size()) d.selectNameFilter(filters[idx]);
  }
  // Paths from the request pass through MapPath before Qt sees them; the chosen paths are returned
  // as Qt gives them.
  if (!r.initialDir.empty()) d.setDirectory(Q(win32::MapPath(r.initialDir)));
  if (!r.defaultExt.empty()) d.setDefaultSuffix(Q(r.defaultExt));
  // Follows setDirectory because an absolute path here moves the dialog to that file's own
  // directory, overriding initialDir.
  if (!r.defaultText.empty()) d.selectFile(Q(win32::MapPath(r.defaultText)));
  DialogAnswer a;
  // The test for an empty selection also protects front() below. On Cancel only the result is set.
  if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) {
    a.result = mrCancel;
    return a;
  }
  a.result = mrOk;
  for (const QString& f : d.selectedFiles()) a.files.push_back(S(f));
  a.text = a.files.front();
  // Back to counting from 1. With no filters indexOf gives -1, and the answer is 0.
  a.filterIndex = static_cast<int>(filters.indexOf(d.selectedNameFilter())) + 1;
  return a;
}

}  // namespace

DialogAnswer ShowRealDialog(const DialogRequest& r) {
  DialogAnswer a;
  switch (r.kind) {
    case DialogKind::MessageBox:
    // Exception requests get the same flags, buttons and ID results as a MessageBox.
    case DialogKind::Exception:
      return MessageBoxDialog(r);
    case DialogKind::ShowMessage: {
      QMessageBox box(QMessageBox::NoIcon, Q(r.title), Q(r.text), QMessageBox::Ok, Owner());
      ShowAsPlainText(box);
      box.exec();
      // With a lone OK button, each way of closing the box counts as mrOk.
      a.result = mrOk;
      return a;
    }
    case DialogKind::MessageDlg:
      return MessageDlgDialog(r);
    case DialogKind::InputBox: {
      QInputDialog d(Owner());
      d.setWindowTitle(Q(r.title));
      d.setLabelText(Q(r.text));
      d.setTextValue(Q(r.defaultText));
      // QInputDialog offers no access to its label, so it is looked up among the children, after
      // setLabelText has made it. Plain text keeps the prompt from being read as markup.
      for (QLabel* label : d.findChildren<QLabel*>()) label->setTextFormat(Qt::PlainText);
      const bool ok = d.exec() == QDialog::Accepted;
      a.result = ok ? mrOk : mrCancel;
      // On Cancel the default text comes back, so a caller can use the text without testing the
      // result.
      a.text = ok ? S(d.textValue()) : r.defaultText;
      return a;
    }
    case DialogKind::OpenFile:
      return FileDialog(r, false);
    case DialogKind::SaveFile:
      return FileDialog(r, true);
    case DialogKind::Color: {
      const QColor c = QColorDialog::getColor(ToQColor(r.color), Owner(), Q(r.title));
      // An invalid colour is how QColorDialog reports Cancel; the requested colour is then
      // returned unchanged.
      a.result = c.isValid() ? mrOk : mrCancel;
      a.color = c.isValid() ? FromQColor(c) : r.color;
      return a;
    }
    case DialogKind::Font: {
      QFont start(Q(r.fontName));
      // Qt takes only positive point sizes, so for others the font keeps its default size.
      if (r.fontSize > 0) start.setPointSize(r.fontSize);
      start.setBold(r.fontStyle & fsBold);
      start.setItalic(r.fontStyle & fsItalic);
      start.setUnderline(r.fontStyle & fsUnderline);
      start.setStrikeOut(r.fontStyle & fsStrikeOut);
      bool ok = false;
      // On Cancel Qt returns the starting font, so the fields below repeat the request as Qt holds
      // it.
      const QFont f = QFontDialog::getFont(&ok, start, Owner(), Q(r.title));
      a.result = ok ? mrOk : mrCancel;
      a.fontName = S(f.family());
      a.fontSize = f.pointSize();
      a.fontStyle = (f.bold() ? fsBold : 0) | (f.italic() ? fsItalic : 0) |
                    (f.underline() ? fsUnderline : 0) | (f.strikeOut() ? fsStrikeOut : 0);
      // Qt's font dialog has no colour choice, so the request's colour passes through.
      a.fontColor = r.color;
      return a;
    }
    case DialogKind::Print:
    case DialogKind::PrinterSetup: {
      QPrinter printer;
      if (!r.defaultText.empty()) printer.setPrinterName(Q(r.defaultText));
      // The dialog writes the user's choices into printer, which is why the copies and the name
      // are read only after exec.
      QPrintDialog d(&printer, Owner());
      if (!r.title.empty()) d.setWindowTitle(Q(r.title));
      a.result = d.exec() == QDialog::Accepted ? mrOk : mrCancel;
      a.copies = printer.copyCount();
      a.text = S(printer.printerName());
      // Output to a PDF file has no printer to name: text is emptied and the file's path goes into
      // files.
      if (printer.outputFormat() == QPrinter::PdfFormat) {
        a.text.clear();
        a.files = {S(printer.outputFileName())};
      }
      return a;
    }
    case DialogKind::ShowModal:
      // A request without a form counts as cancelled at once.
      a.result = r.form ? r.form->RunModalLoop() : mrCancel;
      return a;
  }
  return a;
}
