#pragma once
// Internal to platform/: TComboBox's Items, over the combo box's own list.
#include <vector>

#include "platform/vcl/Strings.h"

class TComboBox;

class ComboBoxStrings : public TStrings {
 public:
  explicit ComboBoxStrings(TComboBox* combo) : combo_(combo) {}
  int Count() const override;
  std::string Strings(int index) const override;
  void Set(int index, const std::string& s) override;
  void* Objects(int index) const override;
  void SetObject(int index, void* object) override;
  void Insert(int index, const std::string& s) override;
  int Add(const std::string& s) override;
  void Delete(int index) override;
  void Clear() override;
  // The sorted place of a new text.
  int SortedPlace(const std::string& s) const;

 private:
  void Check(int index) const;
  TComboBox* combo_;
  std::vector<void*> objects_;
};
