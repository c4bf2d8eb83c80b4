#include "platform/excel/Excel.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "platform/excel/detail/LectureIsolee.h"
#include "platform/win32/Files.h"
#include "platform/win32/Paths.h"

namespace excel {

namespace {

// ---- UTF-8 to UTF-16 (bad sequences become U+FFFD, as a reader would show them)

std::u16string Utf16(const std::string& s) {
  std::u16string out;
  out.reserve(s.size());
  std::size_t i = 0;
  const auto* b = reinterpret_cast<const unsigned char*>(s.data());
  while (i < s.size()) {
    unsigned c = b[i];
    unsigned need = 0;
    std::uint32_t cp = 0;
    if (c < 0x80) { cp = c; }
    else if ((c & 0xE0) == 0xC0) { cp = c & 0x1F; need = 1; }
    else if ((c & 0xF0) == 0xE0) { cp = c & 0x0F; need = 2; }
    else if ((c & 0xF8) == 0xF0) { cp = c & 0x07; need = 3; }
    else { out.push_back(0xFFFD); ++i; continue; }
    bool ok = true;
    for (unsigned k = 1; k <= need; ++k) {
      if (i + k >= s.size() || (b[i + k] & 0xC0) != 0x80) { ok = false; break; }
      cp = (cp << 6) | (b[i + k] & 0x3F);
    }
    static const std::uint32_t kMin[] = {0, 0x80, 0x800, 0x10000};
    if (!ok || cp < kMin[need] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    i += need + 1;
    if (cp >= 0x10000) {
      cp -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(cp));
    }
  }
  return out;
}

// ---- little-endian byte building

void Put16(std::string& o, unsigned v) {
  o.push_back(static_cast<char>(v & 0xFF));
  o.push_back(static_cast<char>((v >> 8) & 0xFF));
}
void Put32(std::string& o, std::uint32_t v) {
  Put16(o, v & 0xFFFF);
  Put16(o, v >> 16);
}
void Set32(std::string& o, std::size_t at, std::uint32_t v) {
  for (int k = 0; k < 4; ++k) o[at + k] = static_cast<char>((v >> (8 * k)) & 0xFF);
}

// A record: type, length, body. Bodies over the BIFF8 limit are split by the caller.
constexpr std::size_t kMaxBody = 8224;
// Longer texts are cut: a text of this length spans two records at most.
constexpr std::size_t kMaxCell = 8000;
void Record(std::string& o, unsigned type, const std::string& body) {
  Put16(o, type);
  Put16(o, static_cast<unsigned>(body.size()));
  o += body;
}

// A short string (1-byte length) in UTF-16, for sheet and font names.
std::string ShortString(const std::u16string& s) {
  std::string o;
  std::size_t n = s.size() > 255 ? 255 : s.size();
  o.push_back(static_cast<char>(n));
  o.push_back(1);
  for (std::size_t i = 0; i < n; ++i) Put16(o, s[i]);
  return o;
}

// The shared strings table, split over CONTINUE records; a string cut by a
// record boundary goes on after a new option byte, as the format wants.
void SharedStrings(std::string& o, const std::vector<std::u16string>& strings, std::uint32_t total) {
  std::string body;
  Put32(body, total);
  Put32(body, static_cast<std::uint32_t>(strings.size()));
  unsigned type = 0x00FC;
  auto flush = [&] {
    Record(o, type, body);
    body.clear();
    type = 0x003C;
  };
  for (const auto& s : strings) {
    // A text that does not fit in what is left starts a record of its own, so
    // that none crosses more than one boundary (freexl follows one only).
    if (body.size() + 3 + 2 * s.size() > kMaxBody) flush();
    Put16(body, static_cast<unsigned>(s.size()));
    body.push_back(1);
    for (std::size_t i = 0; i < s.size(); ++i) {
      if (body.size() + 2 > kMaxBody) {
        flush();
        body.push_back(1);
      }
      Put16(body, s[i]);
    }
  }
  if (!body.empty() || type == 0x00FC) flush();
}

std::string Bof(unsigned kind) {
  std::string b;
  Put16(b, 0x0600);
  Put16(b, kind);
  Put16(b, 0x0DBB);
  Put16(b, 0x07CC);
  Put32(b, 0);
  Put32(b, 0x00000006);
  return b;
}

std::string Workbook(const Feuille& lignes, const std::string& nom) {
  // Shared strings, each text once.
  std::vector<std::u16string> strings;
  std::vector<std::vector<std::uint32_t>> index(lignes.size());
  std::uint32_t total = 0;
  {
    std::vector<std::pair<std::u16string, std::uint32_t>> seen;  // small sheets: a sorted map would not pay
    for (std::size_t r = 0; r < lignes.size(); ++r)
      for (const auto& cell : lignes[r]) {
        if (cell.empty()) { index[r].push_back(UINT32_MAX); continue; }
        std::u16string u = Utf16(cell);
        if (u.size() > kMaxCell) u.resize(kMaxCell);
        std::uint32_t id = UINT32_MAX;
        for (const auto& [t, k] : seen)
          if (t == u) { id = k; break; }
        if (id == UINT32_MAX) {
          id = static_cast<std::uint32_t>(strings.size());
          seen.emplace_back(u, id);
          strings.push_back(std::move(u));
        }
        index[r].push_back(id);
        ++total;
      }
  }
  std::size_t columns = 0;
  for (const auto& l : lignes) columns = std::max(columns, l.size());

  std::string o;
  Record(o, 0x0809, Bof(0x0005));
  { std::string b; Put16(b, 1200); Record(o, 0x0042, b); }  // CODEPAGE: UTF-16
  {
    std::string b;  // WINDOW1
    Put16(b, 0); Put16(b, 0); Put16(b, 0x4000); Put16(b, 0x2000);
    Put16(b, 0x0038); Put16(b, 0); Put16(b, 0); Put16(b, 1); Put16(b, 0x0258);
    Record(o, 0x003D, b);
  }
  { std::string b; Put16(b, 0); Record(o, 0x0022, b); }  // DATEMODE: 1900
  for (int f = 0; f < 4; ++f) {  // FONT: readers expect four before the skipped index 4
    std::string b;
    Put16(b, 200); Put16(b, 0); Put16(b, 0x7FFF); Put16(b, 400);
    Put16(b, 0); b.push_back(0); b.push_back(0); b.push_back(0); b.push_back(0);
    b += ShortString(u"Arial");
    Record(o, 0x0031, b);
  }
  for (int x = 0; x < 16; ++x) {  // XF: fifteen style formats, then the cells' one
    std::string b;
    const bool style = x < 15;
    Put16(b, 0); Put16(b, 0);
    Put16(b, style ? 0xFFF5 : 0x0001);
    b.push_back(0x20); b.push_back(0); b.push_back(0);
    b.push_back(static_cast<char>(style && x > 0 ? 0xF4 : 0x00));
    Put32(b, 0); Put32(b, 0); Put16(b, 0x20C0);
    Record(o, 0x00E0, b);
  }
  { std::string b; Put16(b, 0x8000); b.push_back(0); b.push_back(static_cast<char>(0xFF)); Record(o, 0x0293, b); }
  const std::size_t boundsheet = o.size() + 4;
  {
    std::string b;
    Put32(b, 0);  // the sheet's offset, set below
    Put16(b, 0);
    b += ShortString(Utf16(nom.empty() ? std::string("Feuil1") : nom));
    Record(o, 0x0085, b);
  }
  SharedStrings(o, strings, total);
  Record(o, 0x000A, {});

  Set32(o, boundsheet, static_cast<std::uint32_t>(o.size()));
  Record(o, 0x0809, Bof(0x0010));
  {
    std::string b;  // DIMENSIONS: first row, last row + 1, first column, last column + 1
    Put32(b, 0); Put32(b, static_cast<std::uint32_t>(lignes.size()));
    Put16(b, 0); Put16(b, static_cast<unsigned>(columns)); Put16(b, 0);
    Record(o, 0x0200, b);
  }
  {
    std::string b;  // WINDOW2
    Put16(b, 0x06B6); Put16(b, 0); Put16(b, 0); Put32(b, 64); Put16(b, 0); Put16(b, 0); Put32(b, 0);
    Record(o, 0x023E, b);
  }
  for (std::size_t r = 0; r < lignes.size(); ++r)
    for (std::size_t c = 0; c < index[r].size(); ++c) {
      if (index[r][c] == UINT32_MAX) continue;
      std::string b;  // LABELSST
      Put16(b, static_cast<unsigned>(r)); Put16(b, static_cast<unsigned>(c)); Put16(b, 15);
      Put32(b, index[r][c]);
      Record(o, 0x00FD, b);
    }
  Record(o, 0x000A, {});
  return o;
}

// ---- the compound file holding the "Workbook" stream

constexpr std::uint32_t kFree = 0xFFFFFFFF, kEnd = 0xFFFFFFFE, kFatSect = 0xFFFFFFFD;
constexpr std::size_t kSector = 512;

void DirEntry(std::string& o, const std::u16string& name, unsigned type, std::uint32_t child,
              std::uint32_t start, std::uint32_t size) {
  std::string e(128, '\0');
  if (type != 0) {
    for (std::size_t i = 0; i < name.size(); ++i) {
      e[2 * i] = static_cast<char>(name[i] & 0xFF);
      e[2 * i + 1] = static_cast<char>(name[i] >> 8);
    }
    const unsigned len = static_cast<unsigned>((name.size() + 1) * 2);
    e[0x40] = static_cast<char>(len);
    e[0x42] = static_cast<char>(type);
    e[0x43] = 1;  // black
  }
  Set32(e, 0x44, kFree);
  Set32(e, 0x48, kFree);
  Set32(e, 0x4C, child);
  Set32(e, 0x74, type == 0 ? 0 : start);
  Set32(e, 0x78, size);
  o += e;
}

std::string Compound(std::string stream) {
  // Streams under 4,096 bytes would go to the mini stream: pad to stay out of it.
  if (stream.size() < 4096) stream.resize(4096, '\0');
  const std::size_t size = stream.size();
  stream.resize((size + kSector - 1) / kSector * kSector, '\0');
  const std::size_t n = stream.size() / kSector;
  std::size_t fat = 1;
  while ((n + 1 + fat + 127) / 128 > fat) ++fat;
  if (fat > 109 || size > 0x7FFFFFFF) return {};  // beyond the header's own table

  std::string h;
  h += std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
  h += std::string(16, '\0');
  Put16(h, 0x003E); Put16(h, 0x0003); Put16(h, 0xFFFE); Put16(h, 9); Put16(h, 6);
  h += std::string(6, '\0');
  Put32(h, 0);
  Put32(h, static_cast<std::uint32_t>(fat));
  Put32(h, static_cast<std::uint32_t>(n));  // directory sector
  Put32(h, 0);
  Put32(h, 4096);
  Put32(h, kEnd); Put32(h, 0);
  Put32(h, kEnd); Put32(h, 0);
  for (std::size_t i = 0; i < 109; ++i)
    Put32(h, i < fat ? static_cast<std::uint32_t>(n + 1 + i) : kFree);

  std::string dir;
  DirEntry(dir, u"Root Entry", 5, 1, kEnd, 0);
  DirEntry(dir, u"Workbook", 2, kFree, 0, static_cast<std::uint32_t>(size));
  DirEntry(dir, u"", 0, kFree, 0, 0);
  DirEntry(dir, u"", 0, kFree, 0, 0);

  std::string table;
  for (std::size_t i = 0; i < n; ++i) Put32(table, i + 1 < n ? static_cast<std::uint32_t>(i + 1) : kEnd);
  Put32(table, kEnd);  // the directory
  for (std::size_t i = 0; i < fat; ++i) Put32(table, kFatSect);
  while (table.size() < fat * kSector) Put32(table, kFree);

  return h + stream + dir + table;
}

}  // namespace

std::string classeur_xls(const Feuille& lignes, const std::string& nom_feuille) {
  if (lignes.size() > 65536) return {};
  for (const auto& l : lignes)
    if (l.size() > 256) return {};
  return Compound(Workbook(lignes, nom_feuille));
}

bool ecrit_feuille_xls(const std::string& chemin, const Feuille& lignes, const std::string& nom_feuille) {
  const std::string bytes = classeur_xls(lignes, nom_feuille);
  if (bytes.empty()) {
    errno = EFBIG;
    return false;
  }
  return win32::WriteFileAtomically(win32::MapPath(chemin), bytes.data(), bytes.size());
}

std::optional<Feuille> lit_feuille_xls(const std::string& chemin, unsigned index) {
  const std::string native = win32::MapPath(chemin);
  if (!win32::FileExists(native) || index > 0xFFFF) return std::nullopt;
  // freexl crashes on some damaged files: it runs in a reader process of its own.
  return detail::lit_dans_un_processus(native, index);
}
}  // namespace excel
