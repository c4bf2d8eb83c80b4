/*
 * Declares a memo whose settings are pushed to the Qt editor and mirrored in fields, so their
 * getters answer without asking Qt. Text and selection have no such copy and are read from the
 * editor each time.
 */
#pragma once
// TMemo: a text field of several lines. Lines() reads and changes it line by
// line; any change of its text from code fires OnChange, as typing does.
#include <memory>

#include "platform/vcl/Export.h"
#include "platform/vcl/WinControl.h"

class QPlainTextEdit;
class TStrings;
class MemoStrings;

class VCL_API TMemo : public TWinControl {
 public:
  explicit TMemo(TComponent* Owner);
  ~TMemo() override;

  TStrings* Lines() const;
  TScrollStyle ScrollBars() const { return scrollBars_; }
  void SetScrollBars(TScrollStyle s);
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool w);
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool r);
  int MaxLength() const { return maxLength_; }
  // Takes effect at the next typed change; text already present is not cut here. Zero or less
  // means no limit.
  void SetMaxLength(int n) { maxLength_ = n; }
  bool Modified() const { return modified_; }
  // Typing sets the flag, and nothing in this class clears it by itself, so a caller resets it
  // after loading or saving.
  void SetModified(bool m) { modified_ = m; }
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment a);
  void Clear() { SetText(""); }
  void SelectAll();
  int SelStart() const;
  void SetSelStart(int s);
  int SelLength() const;
  std::string SelText() const;

  TNotifyEvent OnChange;

 protected:
  std::string GetText() const override;
  void ApplyText(const std::string& text) override;
  std::string AccessibleText() const override { return {}; }

 private:
  friend class MemoStrings;
  QPlainTextEdit* edit_;
  std::unique_ptr<MemoStrings> lines_;
  TScrollStyle scrollBars_ = ssNone;
  TAlignment alignment_ = taLeftJustify;
  int maxLength_ = 0;
  bool wordWrap_ = true;
  bool readOnly_ = false;
  bool modified_ = false;
};
