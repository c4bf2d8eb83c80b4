#pragma once
// TEdit: a one-line text field. Setting Text from code fires OnChange when the
// text changes, as typing does. A field with a PasswordChar never exposes its
// text to accessibility.
#include "platform/vcl/Export.h"
#include "platform/vcl/WinControl.h"

class QLineEdit;

enum TEditCharCase { ecNormal, ecUpperCase, ecLowerCase };

class VCL_API TEdit : public TWinControl {
 public:
  explicit TEdit(TComponent* Owner);
  ~TEdit() override;

  char PasswordChar() const { return passwordChar_; }
  void SetPasswordChar(char c);
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool r);
  // 0: no limit.
  int MaxLength() const { return maxLength_; }
  void SetMaxLength(int n);
  TEditCharCase CharCase() const { return charCase_; }
  void SetCharCase(TEditCharCase c);
  bool Modified() const { return modified_; }
  void SetModified(bool m) { modified_ = m; }
  bool AutoSelect() const { return autoSelect_; }
  void SetAutoSelect(bool a) { autoSelect_ = a; }
  TBorderStyle BorderStyle() const { return borderStyle_; }
  // The grey text shown while the field is empty.
  std::string TextHint() const;
  void SetTextHint(const std::string& hint);
  void SetBorderStyle(TBorderStyle b);

  // Selection, in characters.
  int SelStart() const;
  void SetSelStart(int s);
  int SelLength() const;
  void SetSelLength(int n);
  std::string SelText() const;
  void SetSelText(const std::string& t);
  void SelectAll();
  void Clear() { SetText(""); }

  TNotifyEvent OnChange;
  void DoEnter() override;

 protected:
  std::string GetText() const override;
  void ApplyText(const std::string& text) override;
  std::string AccessibleText() const override;

 private:
  void Change();
  QLineEdit* edit_;
  TEditCharCase charCase_ = ecNormal;
  TBorderStyle borderStyle_ = bsSingle;
  int maxLength_ = 0;
  char passwordChar_ = 0;
  bool readOnly_ = false;
  bool modified_ = false;
  bool autoSelect_ = true;
};
