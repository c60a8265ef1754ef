/*
 * Builds cross-battle inputs as a count byte followed by records laid out field by field, with
 * lengths that can lie and sizes on both sides of what the reader accepts.
 */
#include <string>

#include "common/FuzzTarget.h"
#include "common/Seeds.h"

namespace {
// Length is stored as given, not taken from Text, so a seed can claim 250 letters. Size counts the
// length byte too, which leaves 15 letters in a 16-byte field.
std::string CrossField(const std::string& Text, size_t Size, uint8_t Length) {
  std::string f(1, static_cast<char>(Length));
  f += Text;
  f.resize(Size, '\0');
  return f;
}

std::string CrossBattleSeed(uint8_t Mode, uint32_t Id, const std::string& Creator, uint8_t CreatorLength) {
  std::string b = std::string(1, '\0') + static_cast<char>(Mode) + fuzz::U32(Id) + CrossField(Creator, 16, CreatorLength) +
                  CrossField("game", 17, 4) + "\x02\x10";
  b += fuzz::U32(Id) + "\x01\x01\x00";
  // 153 is the least the reader accepts, so the 152 bytes of short_battle must be refused.
  b.resize(153, '\0');
  return b;
}

std::string CrossRankSeed(uint32_t Rank, const std::string& Name) {
  std::string b = fuzz::U32(1) + fuzz::U16(0) + CrossField("TD1ab", 16, 5) + fuzz::U32(Rank) +
                  CrossField(Name, 17, static_cast<uint8_t>(Name.size())) + fuzz::U32(9) + fuzz::U32(4);
  b.resize(59, '\0');
  return b;
}
}  // namespace

FUZZ_SEEDS(cross_battles) {
  // A battle record; one whose creator's length runs past its field; one cut short;
  // three ranking rows and a cut fourth; nothing.
  seeds.Add("battle", std::string(1, '\x01') + CrossBattleSeed(12, 5000, "Li(TD1)", 7));
  seeds.Add("long_creator", std::string(1, '\x01') + CrossBattleSeed(0, 7, "ABCDEFGHIJKLMNOPQ", 250));
  seeds.Add("short_battle", std::string(1, '\x01') + CrossBattleSeed(1, 7, "x", 1).substr(0, 152));
  // Count 6 gives a limit of 6 % 7 = 6, so the three whole rows decide the result.
  seeds.Add("ranks", std::string(1, '\x06') + CrossRankSeed(1, "Wu") + CrossRankSeed(0, "Lin") + CrossRankSeed(3, "Q") +
                         "\x01\x02");
  seeds.Add("empty", std::string(1, '\0'));
}
