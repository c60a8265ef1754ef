#pragma once
// Deterministic hostile input for the robustness tests: random byte strings, GBK-ish
// texts and mutations of well-formed data, all drawn from a fixed seed so that a
// failure repeats exactly. The generator and the draws are written out here (not the
// standard distributions, whose results differ between libraries).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

class THostileBytes {
 public:
  explicit THostileBytes(uint64_t Seed) : FState(Seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull) {}

  // splitmix64.
  uint64_t Next() {
    uint64_t z = (FState += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // 0 .. n-1 (0 for n == 0).
  size_t Below(size_t n) { return n == 0 ? 0 : static_cast<size_t>(Next() % n); }
  int Between(int lo, int hi) { return lo + static_cast<int>(Below(static_cast<size_t>(hi - lo + 1))); }
  uint8_t Byte() { return static_cast<uint8_t>(Next()); }
  bool OneIn(size_t n) { return Below(n) == 0; }

  // A byte that tends to sit on a boundary of some reader.
  uint8_t EdgeByte() {
    static constexpr uint8_t kEdges[] = {0x00, 0x01, 0x0A, 0x0D, 0x20, 0x2C, 0x3D, 0x3B, 0x5B, 0x5D,
                                         0x7E, 0x7F, 0x80, 0x81, 0xA0, 0xA1, 0xFE, 0xFF, 0x40, 0x22};
    return kEdges[Below(sizeof kEdges)];
  }

  std::string Bytes(size_t n) {
    std::string s(n, '\0');
    for (char& c : s) c = static_cast<char>(OneIn(4) ? EdgeByte() : Byte());
    return s;
  }

  // Text of n bytes mixing ASCII, GBK pairs of every region (valid or not), lone lead
  // bytes, control characters and markup-like punctuation.
  std::string GbkText(size_t n) {
    std::string s;
    while (s.size() < n) {
      switch (Below(6)) {
        case 0: s.push_back(static_cast<char>(0x20 + Below(0x5F))); break;
        case 1:  // GB2312 area
          s.push_back(static_cast<char>(0xB0 + Below(0x48)));
          s.push_back(static_cast<char>(0xA1 + Below(0x5E)));
          break;
        case 2:  // any lead with any trail
          s.push_back(static_cast<char>(0x81 + Below(0x7E)));
          s.push_back(static_cast<char>(Byte()));
          break;
        case 3: s.push_back(static_cast<char>(0x80 + Below(0x80))); break;  // lone high byte
        case 4: s.push_back(static_cast<char>(EdgeByte())); break;
        default: s.push_back(static_cast<char>(Byte())); break;
      }
    }
    s.resize(n);
    return s;
  }

  // One to four random edits of s: flipped bits, edge bytes, inserted or deleted
  // runs, duplicated pieces, truncation.
  std::string Mutate(std::string_view in) {
    std::string s(in);
    const int edits = 1 + static_cast<int>(Below(4));
    for (int e = 0; e < edits; ++e) {
      switch (Below(7)) {
        case 0:
          if (!s.empty()) s[Below(s.size())] ^= static_cast<char>(1u << Below(8));
          break;
        case 1:
          if (!s.empty()) s[Below(s.size())] = static_cast<char>(EdgeByte());
          break;
        case 2: s.insert(Below(s.size() + 1), Bytes(1 + Below(8))); break;
        case 3:
          if (!s.empty()) {
            const size_t at = Below(s.size());
            s.erase(at, 1 + Below(8));
          }
          break;
        case 4:
          if (!s.empty()) {
            const size_t at = Below(s.size());
            const std::string piece = s.substr(at, 1 + Below(16));
            s.insert(Below(s.size() + 1), piece);
          }
          break;
        case 5: s.resize(Below(s.size() + 1)); break;
        default:
          if (!s.empty()) s[Below(s.size())] = static_cast<char>(Byte());
          break;
      }
    }
    return s;
  }

 private:
  uint64_t FState;
};
