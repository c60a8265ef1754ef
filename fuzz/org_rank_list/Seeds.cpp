#include <string>

#include "common/FuzzTarget.h"
#include "common/Seeds.h"

namespace {
std::string Entry(const std::string& Caption, int Rank, const std::string& Hint) {
  return std::string(1, static_cast<char>(Caption.size())) + Caption + std::string(1, static_cast<char>(Rank)) +
         std::string(1, static_cast<char>(Hint.size())) + Hint;
}
}  // namespace

FUZZ_SEEDS(org_rank_list) {
  // The header alone and cut short; fifteen entries filling every group and a
  // sixteenth; a full rank-2 group overrun and a rank outside 1-4; an entry cut inside
  // its hint; a caption of 18 bytes.
  const std::string header = std::string("\x03\x00", 2) + std::string("\x40\x42\x0F\x00\x00\x00\x00\x00", 8) +
                             std::string("\x5E\x01", 2);
  seeds.Add("header", header);
  seeds.Add("short_header", header.substr(0, 11));
  std::string full = header + Entry("leader", 1, "boss");
  for (int rank = 2; rank <= 4; ++rank)
    for (int n = 0; n < (rank == 2 ? 2 : rank == 3 ? 4 : 8); ++n) full += Entry("m" + std::to_string(n), rank, "");
  seeds.Add("sixteen", full + Entry("extra", 4, "x"));
  seeds.Add("overrun", header + Entry("a", 2, "") + Entry("b", 2, "") + Entry("c", 2, "") + Entry("d", 9, ""));
  seeds.Add("cut", (header + Entry("a", 1, "hint")).substr(0, 12 + 8));
  seeds.Add("wide", header + Entry(std::string(18, 'w'), 3, "h"));
}
