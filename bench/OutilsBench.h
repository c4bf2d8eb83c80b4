#pragma once
// What the file benchmarks share: photo-like JPEG bytes, the best of three timed
// runs, and a shell step.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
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

// The best of three runs of `run`, each after `prepare`; a failed run ends the bench.
inline double Best(const std::function<void()>& prepare, const std::function<bool()>& run) {
  double best = 1e30;
  for (int k = 0; k < 3; ++k) {
    prepare();
    const auto start = std::chrono::steady_clock::now();
    if (!run()) {
      std::fprintf(stderr, "a run failed\n");
      std::exit(1);
    }
    best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  return best;
}

inline bool Shell(const std::string& command) { return std::system(command.c_str()) == 0; }

}  // namespace bench
