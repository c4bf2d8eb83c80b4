/*
 * Converts between numbers and text, and compares, trims, replaces and splits strings, without any
 * shared state. The integer parsers all go through TryStrToInt, which reports failure by its
 * result; StrToInt turns that into an exception and StrToIntDef into the fallback. Strings are
 * handled as bytes, so positions and lengths count UTF-8 bytes, and only the Ansi functions look
 * at whole characters. The path functions share LastDelimiter and work on the text alone, without
 * asking the file system.
 */
#include "platform/vcl/SysUtils.h"

#include <QString>

#include "platform/vcl/internal/QtText.h"
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

bool IsDelimiter(char c) { return c == '\\' || c == '/' || c == ':'; }

size_t LastDelimiter(const std::string& path) {
  // Counts one above the index, because an unsigned i could never drop below zero to end the loop.
  for (size_t i = path.size(); i > 0; --i)
    if (IsDelimiter(path[i - 1])) return i - 1;
  return std::string::npos;
}

}  // namespace

std::string IntToStr(std::int64_t value) { return std::to_string(value); }

// The digits argument is a minimum width: 255 with 4 gives "00FF". A negative value is shown as
// 64-bit two's complement, so -1 gives sixteen F's.
std::string IntToHex(std::int64_t value, int digits) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%0*llX", digits, static_cast<unsigned long long>(value));
  return buf;
}

bool TryStrToInt(const std::string& text, int& value) {
  const std::string t = Trim(text);
  if (t.empty()) return false;
  const char* b = t.data();
  const char* e = t.data() + t.size();
  // from_chars takes a minus sign but no plus, so the plus is skipped here.
  if (*b == '+') ++b;
  if (t.size() > 1 && (t[0] == '$' || (t[0] == '0' && (t[1] == 'x' || t[1] == 'X')))) {
    const char* hb = t.data() + (t[0] == '$' ? 1 : 2);
    // Parsed unsigned so that all 32 bits can be given: "$FFFFFFFF" becomes -1. A bare "$" or "0x"
    // has no digits and fails.
    unsigned v = 0;
    auto r = std::from_chars(hb, e, v, 16);
    if (r.ec != std::errc() || r.ptr != e) return false;
    value = static_cast<int>(v);
    return true;
  }
  // Text left over after the digits makes the result false, yet value is already written: "12x"
  // leaves 12 there. Callers must not use it after a failure.
  auto r = std::from_chars(b, e, value);
  return r.ec == std::errc() && r.ptr == e;
}

int StrToInt(const std::string& text) {
  int v = 0;
  if (!TryStrToInt(text, v)) throw EConvertError("'" + text + "' is not a valid integer value");
  return v;
}

int StrToIntDef(const std::string& text, int fallback) {
  int v = 0;
  return TryStrToInt(text, v) ? v : fallback;
}

std::string FloatToStr(double value) {
  // NaN and the infinities are answered first; NaN equals nothing, itself included, so no
  // precision below could match it.
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
  char buf[64];
  for (int precision = 1; precision <= 17; ++precision) {
    std::snprintf(buf, sizeof buf, "%.*G", precision, value);
    if (std::strtod(buf, nullptr) == value) break;
  }
  std::string s = buf;
  // "1E+20" -> "1E20", "1E-05" -> "1E-5", as the original writes exponents.
  auto epos = s.find('E');
  if (epos != std::string::npos) {
    std::string mant = s.substr(0, epos);
    int exp = std::atoi(s.c_str() + epos + 1);
    s = mant + "E" + std::to_string(exp);
  }
  return s;
}

double StrToFloat(const std::string& text) {
  std::string t = Trim(text);
  for (char& c : t)
    if (c == ',') c = '.';
  char* end = nullptr;
  double v = std::strtod(t.c_str(), &end);
  // The whole text must be used up, and an empty one is tested apart because strtod would stop at
  // its end as well.
  if (t.empty() || end != t.c_str() + t.size())
    throw EConvertError("'" + text + "' is not a valid floating point value");
  return v;
}

// The sign is left out until the end. With "#,##0.00", 1234.5 gives minInt 1 and two required
// decimals, becomes "1234.50", is grouped to "1,234" and returns "1,234.50". With "0.###", 2.5 is
// printed as "2.500" and loses its two optional zeros.
std::string FormatFloat(const std::string& format, double value) {
  // Only the picture forms the system uses: digits before and after the point,
  // optional thousands grouping, '0' required and '#' optional digits.
  size_t point = format.find('.');
  std::string intPart = format.substr(0, point);
  std::string fracPart = point == std::string::npos ? "" : format.substr(point + 1);
  const bool grouping = intPart.find(',') != std::string::npos;
  int minInt = 0;
  for (char c : intPart)
    if (c == '0') ++minInt;
  int minFrac = 0, maxFrac = 0;
  for (char c : fracPart) {
    if (c == '0') ++minFrac, ++maxFrac;
    else if (c == '#') ++maxFrac;
  }
  // Halves round away from zero, as the original does (printf would round to even).
  const long double scale = std::pow(10.0L, maxFrac);
  const long double rounded = std::round(static_cast<long double>(std::fabs(value)) * scale) / scale;
  // The largest double has 309 digits before the point, which leaves ample room for the decimals
  // of a picture.
  char buf[512];
  std::snprintf(buf, sizeof buf, "%.*Lf", maxFrac, rounded);
  std::string digits = buf;
  std::string ip = digits, fp;
  auto dot = digits.find('.');
  if (dot != std::string::npos) {
    ip = digits.substr(0, dot);
    fp = digits.substr(dot + 1);
  }
  while (static_cast<int>(fp.size()) > minFrac && !fp.empty() && fp.back() == '0') fp.pop_back();
  // Leading zeros only as far as the picture asks.
  while (ip.size() > 1 && ip[0] == '0' && static_cast<int>(ip.size()) > minInt) ip.erase(0, 1);
  // A picture with no required integer digit drops the lone zero: 0.5 with "#.##" gives ".5".
  if (ip == "0" && minInt == 0) ip.clear();
  while (static_cast<int>(ip.size()) < minInt) ip.insert(0, "0");
  if (grouping && ip.size() > 3) {
    std::string g;
    int n = 0;
    for (size_t i = ip.size(); i > 0; --i) {
      g.insert(g.begin(), ip[i - 1]);
      // The test on i keeps a comma from landing in front of the first digit: "123456" becomes
      // "123,456".
      if (++n % 3 == 0 && i > 1) g.insert(g.begin(), ',');
    }
    ip = g;
  }
  std::string out = ip;
  if (!fp.empty()) out += "." + fp;
  // With "#.##" a zero has lost all its digits by now and still has to show something.
  if (out.empty()) out = "0";
  bool zero = true;
  for (char c : out)
    if (c >= '1' && c <= '9') zero = false;
  // A value rounded to nothing gets no minus: -0.004 with "0.00" gives "0.00".
  if (value < 0 && !zero) out.insert(0, "-");
  return out;
}

// Bytes of multi-byte UTF-8 characters lie outside a to z and stay as they are, so the length
// never changes; StringReplace depends on that.
std::string UpperCase(const std::string& s) {
  std::string r = s;
  for (char& c : r)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return r;
}

std::string LowerCase(const std::string& s) {
  std::string r = s;
  for (char& c : r)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return r;
}

std::string AnsiUpperCase(const std::string& s) {
  // Full Unicode mapping can change the length, so positions in the result need not fit the
  // source.
  return QString::fromStdString(s).toUpper().toStdString();
}

std::string AnsiLowerCase(const std::string& s) {
  return QString::fromStdString(s).toLower().toStdString();
}

// Compared in place, without upper-case copies: the names of a form's thousands
// of components are looked up this way at every start.
int CompareText(const std::string& a, const std::string& b) {
  // Folding to upper case settles where the characters between 'Z' and 'a' sort: '_' comes after
  // every letter. Bytes above 127 count as unsigned and follow all of ASCII.
  const auto upper = [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return u >= 'a' && u <= 'z' ? u - ('a' - 'A') : u;
  };
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    const int x = upper(a[i]), y = upper(b[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

// ASCII folding keeps the length, so texts of different sizes are told apart without reading them.
bool SameText(const std::string& a, const std::string& b) { return a.size() == b.size() && CompareText(a, b) == 0; }

int AnsiCompareText(const std::string& a, const std::string& b) {
  return vcl_internal::CollateCompare(QString::fromStdString(a), QString::fromStdString(b));
}

// The unsigned cast keeps UTF-8 bytes above 127 from looking negative and being trimmed as
// controls.
std::string TrimLeft(const std::string& s) {
  size_t i = 0;
  while (i < s.size() && static_cast<unsigned char>(s[i]) <= ' ') ++i;
  return s.substr(i);
}

std::string TrimRight(const std::string& s) {
  size_t n = s.size();
  while (n > 0 && static_cast<unsigned char>(s[n - 1]) <= ' ') --n;
  return s.substr(0, n);
}

std::string Trim(const std::string& s) { return TrimLeft(TrimRight(s)); }

int Pos(const std::string& sub, const std::string& s) {
  // find would report an empty text at the start, which would come out as 1.
  if (sub.empty()) return 0;
  auto p = s.find(sub);
  return p == std::string::npos ? 0 : static_cast<int>(p) + 1;
}

std::string StringReplace(const std::string& s, const std::string& from, const std::string& to,
                          unsigned flags) {
  // An empty search text matches everywhere without moving start, and the loop would not end.
  if (from.empty()) return s;
  const bool all = flags & rfReplaceAll;
  const bool nocase = flags & rfIgnoreCase;
  // The search runs on upper-case copies while the output is cut from s, so unreplaced text keeps
  // its case. Both have the same length, so the positions fit.
  const std::string hay = nocase ? UpperCase(s) : s;
  const std::string needle = nocase ? UpperCase(from) : from;
  std::string out;
  size_t start = 0;
  while (true) {
    size_t p = hay.find(needle, start);
    if (p == std::string::npos) break;
    out += s.substr(start, p - start) + to;
    // Goes on behind the match, so inserted text is not searched again: "aaa" with "aa" to "b"
    // gives "ba".
    start = p + from.size();
    if (!all) break;
  }
  return out + s.substr(start);
}

std::string ExtractFileName(const std::string& path) {
  size_t d = LastDelimiter(path);
  return d == std::string::npos ? path : path.substr(d + 1);
}

std::string ExtractFilePath(const std::string& path) {
  size_t d = LastDelimiter(path);
  return d == std::string::npos ? "" : path.substr(0, d + 1);
}

// Unlike ExtractFilePath, this drops the last delimiter: "/home/a" gives "/home", but "C:\a" gives
// "C:\".
std::string ExtractFileDir(const std::string& path) {
  size_t d = LastDelimiter(path);
  if (d == std::string::npos) return "";
  // Keep the delimiter of a root ("C:\", "/").
  if (d == 0 || (path[d] == '\\' && d > 0 && path[d - 1] == ':')) return path.substr(0, d + 1);
  return path.substr(0, d);
}

std::string ExtractFileExt(const std::string& path) {
  size_t d = LastDelimiter(path);
  size_t dot = path.rfind('.');
  // A dot before the last delimiter belongs to a folder: "dir.x/file" has no extension. The result
  // includes the dot.
  if (dot == std::string::npos || (d != std::string::npos && dot < d)) return "";
  return path.substr(dot);
}

// The new extension brings its own dot, and an empty one removes the old. "a.b/c" with ".txt"
// becomes "a.b/c.txt", since the folder's dot does not count.
std::string ChangeFileExt(const std::string& path, const std::string& ext) {
  size_t d = LastDelimiter(path);
  size_t dot = path.rfind('.');
  if (dot == std::string::npos || (d != std::string::npos && dot < d)) return path + ext;
  return path.substr(0, dot) + ext;
}

std::string IncludeTrailingPathDelimiter(const std::string& path) {
  if (!path.empty() && (path.back() == '\\' || path.back() == '/')) return path;
  // Follows the style of the path: a backslash if it already holds one, else a slash.
  const char sep = path.find('\\') != std::string::npos ? '\\' : '/';
  return path + sep;
}
