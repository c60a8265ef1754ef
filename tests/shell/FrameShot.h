#pragma once
// The presented frame of the headless host written out as a PNG when WB_SCREENSHOT (or
// the variable given) names a file, to look at what a test's probes read.
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "fixtures/PngWriter.h"

inline void MaybeSaveFrameOf(const std::vector<uint16_t>& f, const char* variable = "WB_SCREENSHOT") {
  const char* path = std::getenv(variable);
  if (!path) return;
  std::string raw;
  for (int y = 0; y < 600; ++y) {
    raw.push_back('\0');
    for (int x = 0; x < 800; ++x) {
      const uint16_t p = f[static_cast<size_t>(y) * 800 + x];
      raw += {static_cast<char>((p >> 11) << 3), static_cast<char>(((p >> 5) & 63) << 2), static_cast<char>((p & 31) << 3)};
    }
  }
  std::ofstream(path, std::ios::binary) << fixtures::EncodePng(800, 600, raw);
}
