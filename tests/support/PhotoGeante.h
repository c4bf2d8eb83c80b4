#pragma once
// Hostile pictures: a few kilobytes of JPEG whose header declares any size,
// and a bound on the memory the process may take while a test feeds them.
#include <sys/resource.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "platform/jpeg/Jpeg.h"

namespace ostrel_test {

// A small real JPEG whose frame header declares `largeur` x `hauteur`.
inline std::vector<std::uint8_t> jpeg_geant(int largeur = 65500, int hauteur = 65500) {
  jpeg::RgbImage image{16, 16, std::vector<std::uint8_t>(16 * 16 * 3, 128)};
  std::vector<std::uint8_t> octets = jpeg::EncodeMemory(image).value;
  for (std::size_t i = 0; i + 8 < octets.size(); ++i)
    if (octets[i] == 0xFF && octets[i + 1] == 0xC0) {  // SOF0: length, precision, height, width
      octets[i + 5] = static_cast<std::uint8_t>(hauteur >> 8);
      octets[i + 6] = static_cast<std::uint8_t>(hauteur);
      octets[i + 7] = static_cast<std::uint8_t>(largeur >> 8);
      octets[i + 8] = static_cast<std::uint8_t>(largeur);
      break;
    }
  return octets;
}

// While it lives, the process may map at most `marge` more bytes than it has
// mapped now: decoding a lying header whole fails instead of taking the
// machine's memory. Nothing under ThreadSanitizer, which maps its own shadow.
class LimiteMemoire {
 public:
  explicit LimiteMemoire(std::uint64_t marge = 2ull << 30) {
#if defined(__SANITIZE_THREAD__)
    (void)marge;
#else
    std::uint64_t pages = 0;
    std::ifstream("/proc/self/statm") >> pages;
    ::getrlimit(RLIMIT_AS, &avant_);
    rlimit maintenant = avant_;
    maintenant.rlim_cur = pages * static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE)) + marge;
    actif_ = ::setrlimit(RLIMIT_AS, &maintenant) == 0;
#endif
  }
  ~LimiteMemoire() {
    if (actif_) ::setrlimit(RLIMIT_AS, &avant_);
  }
  LimiteMemoire(const LimiteMemoire&) = delete;
  LimiteMemoire& operator=(const LimiteMemoire&) = delete;

 private:
  rlimit avant_{};
  bool actif_ = false;
};

}  // namespace ostrel_test
