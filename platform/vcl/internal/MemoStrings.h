#pragma once
// Internal to platform/: TMemo's Lines, over the memo's text. A final line
// break does not make an empty last line, and each line written ends with one,
// as on the original platform.
#include <QStringList>

#include "platform/vcl/Strings.h"

class TMemo;

class MemoStrings : public TStrings {
 public:
  explicit MemoStrings(TMemo* memo) : memo_(memo) {}
  int Count() const override;
  std::string Strings(int index) const override;
  void Set(int index, const std::string& s) override;
  void Insert(int index, const std::string& s) override;
  void Delete(int index) override;
  void Clear() override;

 protected:
  void SetUpdateState(bool updating) override;

 private:
  QStringList Read() const;
  void Write(const QStringList& lines);
  TMemo* memo_;
  QStringList pending_;
  bool batching_ = false;
};
