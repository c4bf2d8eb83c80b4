/*
 * Builds the common list operations on the virtual calls a derived list supplies, such as Count,
 * Strings, Insert and Delete, so they work alike for any storage. LoadFromFile decodes a file and
 * passes it to SetText, which splits it into lines and adds them; SaveToFile writes what Text
 * joins. SetText, Move, Assign and AddStrings run between BeginUpdate and EndUpdate, whose counter
 * lets nested batches report only the outermost start and end.
 */
#include "platform/vcl/Strings.h"

#include <cerrno>
#include <cstring>

#include <QFile>
#include <QString>
#include <QStringDecoder>

#include "platform/vcl/Exception.h"
#include "platform/win32/Files.h"
#include "platform/win32/Paths.h"

namespace {

bool ValidUtf8(const QByteArray& b) {
  // Stateless makes a sequence cut off at the end of the data count as an error instead of being
  // kept for a next call.
  auto decoder = QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  // decode works lazily: the conversion to QString runs it, and hasError means nothing before
  // that.
  QString s = decoder.decode(b);
  return !decoder.hasError();
}

QString FromWindows1252(const QByteArray& b) {
  static const char16_t high[32] = {
      0x20AC, 0x81, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
      0x2039, 0x0152, 0x8D, 0x017D, 0x8F, 0x90, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
      0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D, 0x017E, 0x0178};
  QString s;
  s.reserve(b.size());
  for (char ch : b) {
    const auto u = static_cast<unsigned char>(ch);
    // Only 0x80 to 0x9F need the table, so byte 0x85 reads entry 5; the other bytes equal their
    // Unicode code points.
    s += (u >= 0x80 && u < 0xA0) ? QChar(high[u - 0x80]) : QChar(u);
  }
  return s;
}

}  // namespace

void TStrings::IndexError(int index) {
  throw EStringListError("List index out of bounds (" + std::to_string(index) + ")");
}

// The default for lists that store no pointers: the index is still checked, and SetObject drops
// what it is given.
void* TStrings::Objects(int index) const {
  if (index < 0 || index >= Count()) IndexError(index);
  return nullptr;
}

void TStrings::SetObject(int index, void*) {
  if (index < 0 || index >= Count()) IndexError(index);
}

void TStrings::InsertObject(int index, const std::string& s, void* object) {
  Insert(index, s);
  SetObject(index, object);
}

int TStrings::Add(const std::string& s) {
  const int i = Count();
  Insert(i, s);
  return i;
}

int TStrings::AddObject(const std::string& s, void* object) {
  // The index comes from Add, since a sorted list picks the place itself. If Add ignored a
  // duplicate, the pointer goes to the existing entry.
  const int i = Add(s);
  SetObject(i, object);
  return i;
}

void TStrings::Exchange(int a, int b) {
  if (a == b) return;
  // Both entries are read before either is written, so a bad index throws with the list unchanged.
  const std::string sa = Strings(a), sb = Strings(b);
  void* oa = Objects(a);
  void* ob = Objects(b);
  Set(a, sb);
  SetObject(a, ob);
  Set(b, sa);
  SetObject(b, oa);
}

void TStrings::Move(int from, int to) {
  if (from == to) return;
  const std::string s = Strings(from);
  void* o = Objects(from);
  BeginUpdate();
  Delete(from);
  // The target counts in the list without the moved entry: Move(0, 2) on A, B, C, D leaves B, C, D
  // and then gives B, C, A, D.
  InsertObject(to, s, o);
  EndUpdate();
}

int TStrings::IndexOf(const std::string& s) const {
  const int n = Count();
  for (int i = 0; i < n; ++i)
    if (Strings(i) == s) return i;
  return -1;
}

int TStrings::IndexOfObject(const void* object) const {
  const int n = Count();
  for (int i = 0; i < n; ++i)
    if (Objects(i) == object) return i;
  return -1;
}

std::string TStrings::Names(int index) const {
  const std::string s = Strings(index);
  auto eq = s.find('=');
  // A line without '=' has no name and gives the same empty text as a line that starts with '='.
  return eq == std::string::npos ? "" : s.substr(0, eq);
}

int TStrings::IndexOfName(const std::string& name) const {
  const int n = Count();
  for (int i = 0; i < n; ++i) {
    const std::string s = Strings(i);
    auto eq = s.find('=');
    if (eq != std::string::npos && s.compare(0, eq, name) == 0 && eq == name.size()) return i;
  }
  return -1;
}

std::string TStrings::Values(const std::string& name) const {
  const int i = IndexOfName(name);
  if (i < 0) return "";
  const std::string s = Strings(i);
  // Cut at the first '=', so "a=b=c" has the value "b=c".
  return s.substr(s.find('=') + 1);
}

void TStrings::SetValue(const std::string& name, const std::string& value) {
  const int i = IndexOfName(name);
  if (value.empty()) {
    // An empty value removes the line, so SetValue never writes "name=" with nothing after it.
    if (i >= 0) Delete(i);
  } else if (i >= 0) {
    Set(i, name + "=" + value);
  } else {
    Add(name + "=" + value);
  }
}

std::string TStrings::Text() const {
  std::string out;
  const int n = Count();
  for (int i = 0; i < n; ++i) {
    out += Strings(i);
    out += '\n';
  }
  return out;
}

void TStrings::SetText(const std::string& text) {
  BeginUpdate();
  Clear();
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find_first_of("\r\n", start);
    if (end == std::string::npos) {
      Add(text.substr(start));
      break;
    }
    Add(text.substr(start, end - start));
    // Steps over "\r\n" as one break: in "a\r\nb" end is 1 and start becomes 3. A break at the
    // very end adds no empty line, so what Text wrote splits into the same lines again.
    start = end + ((text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ? 2 : 1);
  }
  EndUpdate();
}

std::string TStrings::CommaText() const {
  std::string out;
  const int n = Count();
  for (int i = 0; i < n; ++i) {
    if (i) out += ',';
    const std::string s = Strings(i);
    // An empty text is quoted too, which tells a list of one empty text from an empty list. Quotes
    // inside are doubled: a"b becomes "a""b".
    if (s.empty() || s.find_first_of(" ,\"") != std::string::npos) {
      out += '"';
      for (char c : s) {
        if (c == '"') out += '"';
        out += c;
      }
      out += '"';
    } else {
      out += s;
    }
  }
  return out;
}

void TStrings::BeginUpdate() {
  if (updateCount_++ == 0) SetUpdateState(true);
}

void TStrings::EndUpdate() {
  // A surplus EndUpdate is ignored, so the count cannot go below zero.
  if (updateCount_ > 0 && --updateCount_ == 0) SetUpdateState(false);
}

void TStrings::Assign(const TStrings* source) {
  // Assigning a list to itself must stop here, as Clear would empty the source before it is
  // copied.
  if (!source || source == this) return;
  BeginUpdate();
  Clear();
  AddStrings(source);
  EndUpdate();
}

void TStrings::AddStrings(const TStrings* source) {
  if (!source) return;
  // The count is fixed before adding, since a list added to itself would otherwise grow ahead of
  // the loop.
  const int n = source->Count();
  BeginUpdate();
  for (int i = 0; i < n; ++i) AddObject(source->Strings(i), source->Objects(i));
  EndUpdate();
}

bool TStrings::Equals(const TStrings* other) const {
  // Attached pointers take no part in the comparison.
  if (!other || other->Count() != Count()) return false;
  for (int i = 0; i < Count(); ++i)
    if (Strings(i) != other->Strings(i)) return false;
  return true;
}

void TStrings::LoadFromFile(const std::string& path) {
  QFile f(QString::fromStdString(win32::MapPath(path)));
  if (!f.open(QIODevice::ReadOnly))
    throw EFOpenError("Cannot open file \"" + path + "\". " + f.errorString().toStdString());
  QByteArray bytes = f.readAll();
  if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
  const QString text = ValidUtf8(bytes) ? QString::fromUtf8(bytes) : FromWindows1252(bytes);
  SetText(text.toStdString());
}

void TStrings::SaveToFile(const std::string& path) const {
  // The one atomic writer, whose temporary files the start-up clean-up knows.
  const std::string text = Text();
  if (!win32::WriteFileAtomically(win32::MapPath(path), text.data(), text.size()))
    throw EFCreateError("Cannot create file \"" + path + "\". " + std::strerror(errno));
}
