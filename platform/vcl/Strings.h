#pragma once
// TStrings: an ordered list of texts, each with an attached pointer. Abstract:
// TStringList holds its own; list boxes, combo boxes, memos and radio groups
// hand out implementations bound to their widget.
#include <string>
#include <vector>

#include "platform/vcl/Export.h"
#include "platform/vcl/Types.h"

class VCL_API TStrings : public TObject {
 public:
  TStrings() = default;
  TStrings(const TStrings&) = delete;
  TStrings& operator=(const TStrings&) = delete;
  ~TStrings() override = default;

  virtual int Count() const = 0;
  // Indexes outside the list throw EStringListError.
  virtual std::string Strings(int index) const = 0;
  virtual void Set(int index, const std::string& s) = 0;
  std::string operator[](int index) const { return Strings(index); }
  virtual void* Objects(int index) const;
  virtual void SetObject(int index, void* object);
  virtual void Insert(int index, const std::string& s) = 0;
  void InsertObject(int index, const std::string& s, void* object);
  // Returns the index the text took.
  virtual int Add(const std::string& s);
  int AddObject(const std::string& s, void* object);
  virtual void Delete(int index) = 0;
  virtual void Clear() = 0;
  void Exchange(int a, int b);
  void Move(int from, int to);

  // Exact comparison; -1 when absent.
  virtual int IndexOf(const std::string& s) const;
  int IndexOfObject(const void* object) const;
  // "name=value" lines.
  std::string Names(int index) const;
  std::string Values(const std::string& name) const;
  void SetValue(const std::string& name, const std::string& value);
  int IndexOfName(const std::string& name) const;

  // Every line followed by "\n"; setting splits at "\r\n", "\n" or "\r".
  std::string Text() const;
  void SetText(const std::string& text);
  std::string CommaText() const;

  void BeginUpdate();
  void EndUpdate();
  int UpdateCount() const { return updateCount_; }

  virtual void Assign(const TStrings* source);
  void AddStrings(const TStrings* source);
  bool Equals(const TStrings* other) const;

  // UTF-8 text; a file that is not valid UTF-8 is read as Windows-1252.
  // Throws EFOpenError / EFCreateError. The file is replaced whole (temporary + rename).
  void LoadFromFile(const std::string& path);
  void SaveToFile(const std::string& path) const;

 protected:
  // Called when the first BeginUpdate starts and the last EndUpdate ends.
  virtual void SetUpdateState(bool updating) {}
  [[noreturn]] static void IndexError(int index);

 private:
  int updateCount_ = 0;
};
