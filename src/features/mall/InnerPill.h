#pragma once
// The player's inner-pill record: 29 bytes the server sends whole, and single fields
// it changes afterwards. The inner-pill window reads the attribute (0..5), the level
// value (level x 100 + progress), the effect percent, the pill value, the gathered
// flag and the strengthening count (0..12); the other bytes are the server's.
#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>

struct TInnerPill {
  static constexpr size_t kBytes = 29;
  static constexpr size_t kAttribute = 4, kLevel = 5, kEffect = 7, kValue = 8, kGathered = 12, kStrength = 17;
  std::array<uint8_t, kBytes> Bytes{};

  uint8_t Attribute() const { return Bytes[kAttribute]; }
  uint16_t LevelValue() const { return static_cast<uint16_t>(Bytes[kLevel] | Bytes[kLevel + 1] << 8); }
  uint8_t Effect() const { return Bytes[kEffect]; }
  int32_t Value() const {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = v << 8 | Bytes[kValue + static_cast<size_t>(i)];
    return static_cast<int32_t>(v);
  }
  uint8_t Gathered() const { return Bytes[kGathered]; }
  uint8_t Strengthening() const { return Bytes[kStrength]; }

  void Assign(std::string_view Whole) {
    std::memcpy(Bytes.data(), Whole.data(), Whole.size() < kBytes ? Whole.size() : kBytes);
  }
  void SetLevelValue(uint16_t v) {
    Bytes[kLevel] = static_cast<uint8_t>(v);
    Bytes[kLevel + 1] = static_cast<uint8_t>(v >> 8);
  }
  void SetEffect(uint8_t v) { Bytes[kEffect] = v; }
  void SetValue(uint32_t v) {
    for (size_t i = 0; i < 4; ++i) Bytes[kValue + i] = static_cast<uint8_t>(v >> (8 * i));
  }
  void SetStrengthening(uint8_t v) { Bytes[kStrength] = v; }
  void Clear() { Bytes.fill(0); }
};
