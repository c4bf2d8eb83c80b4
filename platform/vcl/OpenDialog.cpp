/*
 * Copies the properties into a request, runs it and writes the answer back only on mrOk, so a
 * cancelled dialog leaves file name, list and filter index as they were. OnShow and OnClose fire
 * once each, around all repeats that a refused overwrite causes.
 */
#include "platform/vcl/OpenDialog.h"

#include <filesystem>

#include "platform/vcl/Application.h"
#include "platform/vcl/DialogConstants.h"
#include "platform/vcl/StringList.h"
#include "platform/win32/Paths.h"

TOpenDialog::TOpenDialog(TComponent* Owner)
    : TCommonDialog(Owner), files_(std::make_unique<TStringList>()) {}

TOpenDialog::~TOpenDialog() = default;

TStrings* TOpenDialog::Files() const { return files_.get(); }

bool TOpenDialog::Execute() {
  DialogRequest r;
  r.kind = Kind();
  r.title = Title();
  r.defaultText = fileName_;
  r.filter = filter_;
  r.filterIndex = filterIndex_;
  r.initialDir = initialDir_;
  r.defaultExt = defaultExt_;
  r.options = options_;
  r.buttons = {Kind() == DialogKind::SaveFile ? "Save" : "Open", "Cancel"};
  // The request is already filled, so a title or filter set in OnShow counts from the next
  // Execute.
  FireEvent(OnShow, this);
  DialogAnswer a = RunDialog(r);
  // The dialog comes back until the user agrees to replace the file or picks another.
  while (a.result == mrOk && Kind() == DialogKind::SaveFile && (options_ & ofOverwritePrompt) &&
         !ReplaceAgreed(a.text))
    a = RunDialog(r);
  FireEvent(OnClose, this);
  if (a.result != mrOk) return false;
  fileName_ = a.text;
  files_->Clear();
  // An answer without a list still gives Files() its one chosen name.
  if (a.files.empty()) files_->Add(a.text);
  for (const std::string& f : a.files) files_->Add(f);
  // Filters count from 1, so 0 keeps the former index.
  if (a.filterIndex > 0) filterIndex_ = a.filterIndex;
  return true;
}

bool TOpenDialog::ReplaceAgreed(const std::string& path) const {
  std::error_code ec;
  if (path.empty() || !std::filesystem::exists(win32::MapPath(path), ec)) return true;
  std::string text = overwriteText_;
  const std::string name = std::filesystem::path(win32::MapPath(path)).filename().string();
  // Only the first "%1" is replaced; a text without it is shown unchanged.
  if (const auto at = text.find("%1"); at != std::string::npos) text.replace(at, 2, name);
  return Application->MessageBox(text, overwriteTitle_, MB_YESNO | MB_ICONWARNING) == IDYES;
}
