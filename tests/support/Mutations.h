#pragma once
// Deterministic damage to valid fixtures for the hostile-input tests: every cut of a
// small input, extreme values in the fields that hold counts, lengths and sizes,
// swapped fields, and a fixed number of randomly flipped bytes from a fixed seed (the
// generator is our own, so every platform and library sees the same mutants).
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "support/HostileBytes.h"

namespace mutations {

// The hostile-input tests share one generator.
using TRandom = THostileBytes;

// A field of the format: where it starts, how wide it is (1, 2 or 4 bytes) and its
// byte order.
struct TField {
  size_t At = 0;
  int Width = 4;
  bool BigEndian = false;
};

inline void Put(std::string& b, const TField& f, uint32_t v) {
  if (f.At + f.Width > b.size()) return;
  for (int i = 0; i < f.Width; ++i) {
    const int shift = 8 * (f.BigEndian ? f.Width - 1 - i : i);
    b[f.At + i] = static_cast<char>(v >> shift);
  }
}

// The values a damaged count, length or size field most likely takes.
inline const std::vector<uint32_t>& ExtremeValues() {
  static const std::vector<uint32_t> values = {0, 1, 2, 0x7F, 0xFF, 0xFFFF, 0x7FFFFFFF, 0x80000000,
                                               0xFFFFFFFE, 0xFFFFFFFF};
  return values;
}

struct TPlan {
  uint64_t Seed = 1;
  // Inputs up to this size are cut at every length; longer ones at CutSamples places
  // (the first bytes always included).
  size_t CutAll = 512;
  size_t CutSamples = 200;
  size_t RandomMutants = 300;
  size_t MaxFlips = 4;  // bytes changed per random mutant: 1 .. MaxFlips
};

// Calls Visit once for every mutant of Valid: the cuts, each extreme value in each
// field, each pair of same-width fields swapped, and the random mutants (some of which
// also put an extreme value into a random field). Visit gets a short description for
// the failure message.
inline void ForEachMutant(const std::string& Valid, const std::vector<TField>& Fields, const TPlan& Plan,
                          const std::function<void(const std::string& Bytes, const std::string& What)>& Visit) {
  TRandom rng(Plan.Seed);
  if (Valid.size() <= Plan.CutAll) {
    for (size_t n = 0; n < Valid.size(); ++n) Visit(Valid.substr(0, n), "cut at " + std::to_string(n));
  } else {
    for (size_t n = 0; n < 64; ++n) Visit(Valid.substr(0, n), "cut at " + std::to_string(n));
    for (size_t i = 0; i < Plan.CutSamples; ++i) {
      const size_t n = 64 + rng.Below(Valid.size() - 64);
      Visit(Valid.substr(0, n), "cut at " + std::to_string(n));
    }
  }
  for (size_t k = 0; k < Fields.size(); ++k) {
    for (uint32_t v : ExtremeValues()) {
      std::string b = Valid;
      Put(b, Fields[k], v);
      Visit(b, "field " + std::to_string(k) + " = " + std::to_string(v));
    }
  }
  for (size_t a = 0; a < Fields.size(); ++a)
    for (size_t c = a + 1; c < Fields.size(); ++c) {
      const TField& fa = Fields[a];
      const TField& fc = Fields[c];
      if (fa.Width != fc.Width || fa.At + fa.Width > Valid.size() || fc.At + fc.Width > Valid.size()) continue;
      std::string b = Valid;
      for (int i = 0; i < fa.Width; ++i) std::swap(b[fa.At + i], b[fc.At + i]);
      Visit(b, "fields " + std::to_string(a) + " and " + std::to_string(c) + " swapped");
    }
  if (Valid.empty()) return;
  for (size_t m = 0; m < Plan.RandomMutants; ++m) {
    std::string b = Valid;
    const size_t flips = 1 + rng.Below(Plan.MaxFlips);
    for (size_t i = 0; i < flips; ++i) {
      const size_t at = rng.Below(b.size());
      b[at] = static_cast<char>(rng.Next() & 1 ? b[at] ^ (1 << rng.Below(8)) : static_cast<char>(rng.Next()));
    }
    if (!Fields.empty() && rng.Below(4) == 0) {
      const auto& values = ExtremeValues();
      Put(b, Fields[rng.Below(Fields.size())], values[rng.Below(values.size())]);
    }
    if (rng.Below(8) == 0) b.resize(rng.Below(b.size()));
    Visit(b, "random mutant " + std::to_string(m));
  }
}

// Little-endian 32-bit fields at these offsets.
inline std::vector<TField> U32Fields(std::initializer_list<size_t> offsets) {
  std::vector<TField> out;
  for (size_t at : offsets) out.push_back({at, 4, false});
  return out;
}

}  // namespace mutations
