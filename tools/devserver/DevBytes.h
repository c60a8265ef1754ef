#pragma once
// The byte helpers of the dev server's answers and request readers: one byte, a field
// of any width lowest byte first, the 16- and 32-bit fields of a request at an offset
// and a remainder that is never negative. Words and ints go through the client's own
// writers (WordToBytes, IntToBytes, ByteString): the wire is the same both ways.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>

#include "engine/util/WireBytes.h"
#include "fixtures/DemoServiceFigures.h"

namespace devbytes {

inline std::string Byte(int v) { return std::string(1, static_cast<char>(v)); }

// The n lowest bytes of v, lowest first.
inline std::string Le(uint64_t v, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
  return s;
}

// The fields of a request whose length the caller has checked.
inline uint16_t Le16At(const std::string& m, size_t at) {
  return static_cast<uint16_t>(static_cast<uint8_t>(m[at]) | static_cast<uint8_t>(m[at + 1]) << 8);
}
inline uint32_t U32At(const std::string& m, size_t at) {
  uint32_t v = 0;
  for (size_t i = 0; i < 4; ++i) v |= static_cast<uint32_t>(static_cast<uint8_t>(m[at + i])) << (8 * i);
  return v;
}
inline int32_t I32At(const std::string& m, size_t at) { return static_cast<int32_t>(U32At(m, at)); }

// A 16-bit field of a request that may be short: std::runtime_error when it is.
inline uint16_t Read16(const std::string& m, size_t at) {
  if (m.size() < at + 2) throw std::runtime_error("the request ends inside a 16-bit field");
  return Le16At(m, at);
}

// A five-byte value (flag 1, then the u32) and an attribute of the panel: its code and
// such a value.
inline std::string Value5(uint32_t v) { return Byte(1) + Le(v, 4); }
inline std::string Attribute(uint8_t code, uint32_t v) { return Byte(code) + Value5(v); }

// v modulo m, from 0 to m - 1 whatever the sign of v.
// A text after its length byte, and the same in a field of Width bytes (its length
// byte included), cut and padded with zeros.
inline std::string Counted(const std::string& Text) { return Byte(static_cast<int>(Text.size())) + Text; }
inline std::string CountedField(const std::string& Text, size_t Width) {
  std::string f = Counted(Text.substr(0, Width - 1));
  f.resize(Width, '\0');
  return f;
}
inline int32_t Mod(int64_t v, int32_t m) { return static_cast<int32_t>((v % m + m) % m); }

// 185/41, an NPC placed on the map by the server: its number, its cell, facing 3, the
// slot left to the client, its name (GBK) and its events. A service NPC of the demo
// comes under the number of its own figure.
inline std::string PlacedNpc(uint16_t Number, int32_t CellX, int32_t CellY, const std::string& GbkName,
                             std::initializer_list<uint16_t> Events) {
  if (const uint16_t own = fixtures::DemoServiceNpcCode(GbkName)) Number = own;
  std::string p = Byte(41) + std::string(3, '\0') + Le(Number, 2) + Le(static_cast<uint32_t>(CellX), 2) +
                  Le(static_cast<uint32_t>(CellY), 2) + Byte(3) + Le(0, 2) + Counted(GbkName) +
                  Byte(static_cast<int>(Events.size()));
  for (uint16_t e : Events) p += Le(e, 2);
  return p;
}

// 186/27 for a ship sailing a hundred velocity units from (x, y) towards (tx, ty): id,
// velocity x and y + 30000, 0, the point, the target, the direction code.
inline std::string ShipCourse(uint64_t id, int x, int y, int tx, int ty, uint8_t dir) {
  const double dx = tx - x, dy = ty - y, len = std::sqrt(dx * dx + dy * dy);
  const int vx = len > 0 ? static_cast<int>(std::lround(100 * dx / len)) : 0;
  const int vy = len > 0 ? static_cast<int>(std::lround(100 * dy / len)) : 0;
  const auto u16 = [](int v) { return Le(static_cast<uint64_t>(v), 2); };
  return Byte(27) + Le(id, 4) + u16(vx + 30000) + u16(vy + 30000) + u16(0) + u16(x) + u16(y) + u16(tx) + u16(ty) +
         Byte(dir);
}

}  // namespace devbytes
