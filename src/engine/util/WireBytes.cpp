#include "engine/util/WireBytes.h"

#include <array>
#include <cstring>

std::string WordToBytes(uint16_t w) {
  std::string s(2, '\0');
  s[0] = static_cast<char>(w & 0xFF);
  s[1] = static_cast<char>(w >> 8);
  return s;
}

std::string IntToBytes(uint32_t v) {
  std::string s(4, '\0');
  for (int i = 0; i < 4; ++i) s[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
  return s;
}

namespace {
uint64_t LittleEndian(std::string_view s) {
  uint64_t v = 0;
  for (size_t i = s.size(); i-- > 0;) v = (v << 8) | static_cast<uint8_t>(s[i]);
  return v;
}
}  // namespace

int32_t BytesToInt(std::string_view s) {
  switch (s.size()) {
    case 4: return static_cast<int32_t>(static_cast<uint32_t>(LittleEndian(s)));
    case 2:
    case 1: return static_cast<int32_t>(LittleEndian(s));
    default: return 0;
  }
}

int64_t BytesToInt64(std::string_view s) {
  return s.size() == 8 ? static_cast<int64_t>(LittleEndian(s)) : 0;
}

int StrToBuf(std::string_view s, void* buffer, int capacity) {
  if (s.empty()) return 0;
  const int length = static_cast<int>(s.size());
  // Only a string that fits is copied; the length tells the caller what was needed.
  if (capacity < 0 || length > capacity) return length;
  std::memcpy(buffer, s.data(), s.size());
  return length;
}

bool BytesToBuf(std::string_view s, void* destination, int count) {
  constexpr int kLimit = 1024;
  if (count <= 0 || count > kLimit) return false;
  std::array<char, kLimit> zeros{};
  if (s.size() <= static_cast<size_t>(kLimit)) std::memcpy(zeros.data(), s.data(), s.size());
  std::memcpy(destination, zeros.data(), static_cast<size_t>(count));
  return !s.empty();
}
