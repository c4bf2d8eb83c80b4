/*
 * Adapts the TStrings interface to a list box and its model. It holds plain pointers to both,
 * which it doesn't own, and no rows of its own, so the two have to outlive every call made through
 * it.
 */
#pragma once
// Internal to platform/: TListBox's Items, over the list's model.
#include "platform/vcl/Strings.h"

class TListBox;
class ListModel;

class ListBoxStrings : public TStrings {
 public:
  ListBoxStrings(TListBox* list, ListModel* model) : list_(list), model_(model) {}
  int Count() const override;
  std::string Strings(int index) const override;
  void Set(int index, const std::string& s) override;
  void* Objects(int index) const override;
  void SetObject(int index, void* object) override;
  void Insert(int index, const std::string& s) override;
  int Add(const std::string& s) override;
  void Delete(int index) override;
  void Clear() override;
  int IndexOf(const std::string& s) const override;

 protected:
  void SetUpdateState(bool updating) override;

 private:
  void Check(int index) const;
  TListBox* list_;
  ListModel* model_;
};
