#pragma once
// TOpenDialog: choosing a file to open. Filter is "Description|*.a;*.b|..." as on
// the original platform; FilterIndex counts from 1.
#include <memory>
#include <string>

#include "platform/vcl/CommonDialog.h"
#include "platform/vcl/ControlTypes.h"
#include "platform/vcl/DialogService.h"
#include "platform/vcl/Export.h"

class TStrings;
class TStringList;

using TOpenOptions = unsigned;
constexpr TOpenOptions ofReadOnly = 1, ofOverwritePrompt = 2, ofHideReadOnly = 4,
                       ofNoChangeDir = 8, ofShowHelp = 16, ofNoValidate = 32,
                       ofAllowMultiSelect = 64, ofExtensionDifferent = 128,
                       ofPathMustExist = 256, ofFileMustExist = 512, ofCreatePrompt = 1024,
                       ofShareAware = 2048, ofNoReadOnlyReturn = 4096, ofNoTestFileCreate = 8192,
                       ofEnableSizing = 0x800000;

class VCL_API TOpenDialog : public TCommonDialog {
 public:
  explicit TOpenDialog(TComponent* Owner);
  ~TOpenDialog() override;
  bool Execute() override;

  std::string FileName() const { return fileName_; }
  void SetFileName(const std::string& f) { fileName_ = f; }
  // Every chosen file (several with ofAllowMultiSelect).
  TStrings* Files() const;
  std::string Filter() const { return filter_; }
  void SetFilter(const std::string& f) { filter_ = f; }
  int FilterIndex() const { return filterIndex_; }
  void SetFilterIndex(int i) { filterIndex_ = i; }
  std::string InitialDir() const { return initialDir_; }
  void SetInitialDir(const std::string& d) { initialDir_ = d; }
  std::string DefaultExt() const { return defaultExt_; }
  void SetDefaultExt(const std::string& e) { defaultExt_ = e; }
  TOpenOptions Options() const { return options_; }
  void SetOptions(TOpenOptions o) { options_ = o; }
  // With ofOverwritePrompt, the question asked before a save dialog gives an
  // existing file: "%1" stands for the file's name. Asked through the dialog
  // service as a Yes/No box; No shows the dialog again.
  void SetOverwritePrompt(const std::string& title, const std::string& text) {
    overwriteTitle_ = title;
    overwriteText_ = text;
  }

 protected:
  virtual DialogKind Kind() const { return DialogKind::OpenFile; }
  TOpenOptions& OptionsRef() { return options_; }

 private:
  std::unique_ptr<TStringList> files_;
  bool ReplaceAgreed(const std::string& path) const;
  std::string fileName_, filter_, initialDir_, defaultExt_;
  std::string overwriteTitle_ = "Confirm Save As";
  std::string overwriteText_ = "%1 already exists.\nDo you want to replace it?";
  int filterIndex_ = 1;
  TOpenOptions options_ = ofHideReadOnly | ofEnableSizing;
};
