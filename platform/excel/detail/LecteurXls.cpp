// ostrel-lecteur-xls: reads one sheet of a workbook through freexl and writes
// its rows on standard output, so that a damaged file that makes freexl crash
// or run away ends this process, never the program that asked.
// Usage: ostrel-lecteur-xls <native path> <sheet index>
// Output: "XLS1", the row count, then per row its cell count and each cell as
// length and bytes (32-bit little-endian numbers). Exit 0 on success; 1 when
// the file is not a readable sheet.
#include <freexl.h>
#include <sys/resource.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Far beyond any sheet a user reads; a damaged one asking for more is stopped.
constexpr rlim_t kMemoire = 1024ull * 1024 * 1024;
constexpr rlim_t kSecondes = 20;

std::string CellText(const FreeXL_CellValue& v) {
  switch (v.type) {
    case FREEXL_CELL_INT:
      return std::to_string(v.value.int_value);
    case FREEXL_CELL_DOUBLE: {
      char buf[32];
      std::snprintf(buf, sizeof buf, "%.15g", v.value.double_value);
      return buf;
    }
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
    case FREEXL_CELL_TIME:
      return v.value.text_value ? v.value.text_value : "";
    default:
      return {};
  }
}

void Put32(std::string& o, std::uint32_t v) {
  for (int k = 0; k < 4; ++k) o.push_back(static_cast<char>((v >> (8 * k)) & 0xFF));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  const rlimit memoire{kMemoire, kMemoire};
  const rlimit temps{kSecondes, kSecondes};
  setrlimit(RLIMIT_AS, &memoire);
  setrlimit(RLIMIT_CPU, &temps);
  const rlimit pas_de_core{0, 0};
  setrlimit(RLIMIT_CORE, &pas_de_core);

  const unsigned long index = std::strtoul(argv[2], nullptr, 10);
  if (index > 0xFFFF) return 1;
  const void* handle = nullptr;
  int code = 1;
  std::string sortie;
  if (freexl_open(argv[1], &handle) == FREEXL_OK &&
      freexl_select_active_worksheet(handle, static_cast<unsigned short>(index)) == FREEXL_OK) {
    unsigned int rows = 0;
    unsigned short columns = 0;
    if (freexl_worksheet_dimensions(handle, &rows, &columns) == FREEXL_OK) {
      sortie = "XLS1";
      Put32(sortie, rows);
      std::vector<std::string> ligne;
      for (unsigned r = 0; r < rows; ++r) {
        ligne.clear();
        for (unsigned short c = 0; c < columns; ++c) {
          FreeXL_CellValue v;
          ligne.push_back(freexl_get_cell_value(handle, r, c, &v) == FREEXL_OK ? CellText(v) : std::string());
        }
        while (!ligne.empty() && ligne.back().empty()) ligne.pop_back();
        Put32(sortie, static_cast<std::uint32_t>(ligne.size()));
        for (const auto& cell : ligne) {
          Put32(sortie, static_cast<std::uint32_t>(cell.size()));
          sortie += cell;
        }
      }
      code = 0;
    }
  }
  if (handle) freexl_close(handle);
  if (code == 0 && std::fwrite(sortie.data(), 1, sortie.size(), stdout) != sortie.size()) code = 1;
  if (std::fflush(stdout) != 0) code = 1;
  return code;
}
