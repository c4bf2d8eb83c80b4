#pragma once
// What the benchmarks share: photo-like JPEG bytes, the best of three timed runs,
// a shell step, a durable copy, and the four lines every comparison prints.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/jpeg/Jpeg.h"

namespace bench {

// A photo-like picture: smooth light with fine grain, so that the JPEG has the
// size of a real photo of that many pixels.
inline std::vector<std::uint8_t> Photo(int width, int height, unsigned seed) {
  jpeg::RgbImage image;
  image.width = width;
  image.height = height;
  image.pixels.resize(static_cast<std::size_t>(width) * height * 3);
  std::mt19937 random(seed);
  std::size_t i = 0;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      for (int c = 0; c < 3; ++c) {
        const int base = (x * (c + 1) / 16 + y * (3 - c) / 12 + static_cast<int>(seed) * 40) & 0xFF;
        image.pixels[i++] = static_cast<std::uint8_t>((base + static_cast<int>(random() % 48)) & 0xFF);
      }
  const auto encoded = jpeg::EncodeMemory(image, 90);
  if (!encoded.ok) {
    std::fprintf(stderr, "encoding failed: %s\n", encoded.error.c_str());
    std::exit(1);
  }
  return encoded.value;
}

// The best time of each run, the runs taken in turn `rounds` times, each after its
// `prepare`: a change in the machine's state (a burst of other work on the disk)
// falls on all of them alike. A failed run ends the bench.
struct Tour {
  std::function<void()> prepare;
  std::function<bool()> run;
};
inline std::vector<double> BestInTurn(const std::vector<Tour>& tours, int rounds = 5) {
  std::vector<double> best(tours.size(), 1e30);
  for (int k = 0; k < rounds; ++k)
    for (std::size_t i = 0; i < tours.size(); ++i) {
      tours[i].prepare();
      const auto start = std::chrono::steady_clock::now();
      if (!tours[i].run()) {
        std::fprintf(stderr, "a run failed\n");
        std::exit(1);
      }
      best[i] = std::min(best[i], std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
  return best;
}

// The best of three runs of `run`, each after `prepare`.
inline double Best(const std::function<void()>& prepare, const std::function<bool()>& run) {
  return BestInTurn({{prepare, run}}, 3)[0];
}

inline bool Shell(const std::string& command) { return std::system(command.c_str()) == 0; }

// Forces a file, or a folder's entries, to the disk.
inline bool Sync(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}
inline std::string Folder(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

// `command` writes `target`, then the file and its folder are synced: what a
// crash-safe write of the same bytes costs at least.
inline bool DurableCopy(const std::string& command, const std::string& target) {
  return Shell(command) && Sync(target) && Sync(Folder(target));
}

// One comparison: the anchor, our figure, their ratio and the goal, one a line.
// Says whether the goal holds (0: no goal); a missed goal is reported, not fatal.
inline bool Compare(const std::string& what, const std::string& anchorLabel, double anchor,
                    const std::string& figureLabel, double figure, double goal, const char* unit = "s") {
  const double ratio = anchor > 0 ? figure / anchor : 0;
  std::printf("%s\n", what.c_str());
  std::printf("  anchor: %-52s %10.3f %s\n", anchorLabel.c_str(), anchor, unit);
  std::printf("  figure: %-52s %10.3f %s\n", figureLabel.c_str(), figure, unit);
  std::printf("  ratio:  %.2f\n", ratio);
  if (goal > 0)
    std::printf("  goal:   at most %.2f (%s)\n", goal, ratio <= goal ? "met" : "MISSED");
  else
    std::printf("  goal:   none set\n");
  std::fflush(stdout);
  return goal <= 0 || ratio <= goal;
}

// Kilobytes of a line of /proc/self/status ("VmRSS:", "VmHWM:").
inline long StatusKb(const char* field) {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind(field, 0) == 0) return std::atol(line.c_str() + std::strlen(field));
  return -1;
}

// Ends the bench when one of its own checks fails.
inline void Require(bool ok, const std::string& what) {
  if (ok) return;
  std::fprintf(stderr, "check failed: %s\n", what.c_str());
  std::exit(1);
}

}  // namespace bench
