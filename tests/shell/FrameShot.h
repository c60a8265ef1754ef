#pragma once
// The presented frame of the headless host: its checksum, and the frame written out as
// a PNG when WB_SCREENSHOT (or the variable given) names a file (to look at what a checksum stands for).
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "engine/util/Crc32.h"
#include "fixtures/PngWriter.h"

inline uint32_t FrameChecksum(const std::vector<uint16_t>& f) {
  return Crc32(0, reinterpret_cast<const uint8_t*>(f.data()), f.size() * 2);
}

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
