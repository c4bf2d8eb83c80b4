#include "platform/vcl/OpenDialog.h"

#include "platform/vcl/StringList.h"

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
  FireEvent(OnShow, this);
  const DialogAnswer a = RunDialog(r);
  FireEvent(OnClose, this);
  if (a.result != mrOk) return false;
  fileName_ = a.text;
  files_->Clear();
  if (a.files.empty()) files_->Add(a.text);
  for (const std::string& f : a.files) files_->Add(f);
  if (a.filterIndex > 0) filterIndex_ = a.filterIndex;
  return true;
}
