#pragma once
// TStringList: a TStrings that holds its own texts, optionally sorted.
#include <functional>

#include "platform/vcl/Export.h"
#include "platform/vcl/Strings.h"

enum TDuplicates { dupIgnore, dupAccept, dupError };

class VCL_API TStringList : public TStrings {
 public:
  TStringList() = default;

  int Count() const override { return static_cast<int>(items_.size()); }
  std::string Strings(int index) const override;
  void Set(int index, const std::string& s) override;
  void* Objects(int index) const override;
  void SetObject(int index, void* object) override;
  // On a sorted list, Insert throws EListError; Add finds the sorted place.
  void Insert(int index, const std::string& s) override;
  int Add(const std::string& s) override;
  void Delete(int index) override;
  void Clear() override;
  int IndexOf(const std::string& s) const override;

  bool Sorted() const { return sorted_; }
  void SetSorted(bool sorted);
  TDuplicates Duplicates() const { return duplicates_; }
  void SetDuplicates(TDuplicates d) { duplicates_ = d; }
  // Exact comparison by default; false compares without regard to case.
  bool CaseSensitive() const { return caseSensitive_; }
  void SetCaseSensitive(bool c);
  // Binary search of a sorted list: true when found; `index` is the place either way.
  bool Find(const std::string& s, int& index) const;
  void Sort();
  void CustomSort(const std::function<int(TStringList*, int, int)>& compare);

  TNotifyEvent OnChange;
  TNotifyEvent OnChanging;

 protected:
  void SetUpdateState(bool updating) override;

 private:
  struct Item {
    std::string text;
    void* object = nullptr;
  };
  int Compare(const std::string& a, const std::string& b) const;
  void Changing();
  void Changed();
  std::vector<Item> items_;
  TDuplicates duplicates_ = dupIgnore;
  bool sorted_ = false;
  bool caseSensitive_ = true;
};
