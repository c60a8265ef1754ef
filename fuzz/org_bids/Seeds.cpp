#include <string>

#include "common/FuzzTarget.h"
#include "common/Seeds.h"

namespace {
std::string Bid(const std::string& Name, uint64_t Price) {
  std::string b(1, static_cast<char>(Name.size()));
  b += Name;
  for (int i = 0; i < 8; ++i) b += static_cast<char>((Price >> (8 * i)) & 0xFF);
  return b;
}
}  // namespace

FUZZ_SEEDS(org_bids) {
  // Two bids; a negative price; a record cut inside its price; an empty name; nothing.
  seeds.Add("two", Bid("\xCC\xEC\xB5\xD8\xBB\xE1", 1200000) + Bid("guild", 90000));
  seeds.Add("negative", Bid("low", ~uint64_t{0}));
  seeds.Add("cut", (Bid("short", 5) + Bid("cut", 7)).substr(0, 20));
  seeds.Add("nameless", Bid("", 1));
  seeds.Add("empty", "");
}
