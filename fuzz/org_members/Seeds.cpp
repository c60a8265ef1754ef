/*
 * Builds starting inputs for the readers of the members on line and of the war news. Helpers lay
 * out counted texts and fixed-width fields, two builders join them into payloads, and a seed wraps
 * one or more payloads as messages read in turn. The target names the player's organisation "Own",
 * so the place of that name in the news sets the player's side.
 */
#include <cstdint>
#include <string>

#include "common/FuzzTarget.h"
#include "common/Seeds.h"

namespace {
std::string OmByte(uint8_t v) { return std::string(1, static_cast<char>(v)); }
std::string OmCounted(const std::string& t) { return OmByte(static_cast<uint8_t>(t.size())) + t; }
std::string OmField(const std::string& t, size_t width) {
  std::string f = OmCounted(t);
  // A short text is zero-filled; a longer one is cut while its count byte keeps the full length.
  f.resize(width, '\0');
  return f;
}
// A message: even for the members on line, odd for the war news.
std::string OmMessage(bool news, const std::string& payload) { return OmByte(news ? 1 : 0) + fuzz::Part(payload); }
std::string OmOnline(int count) {
  std::string p;
  for (int i = 0; i < count; ++i) p += OmCounted("M" + std::to_string(i)) + OmByte(5) + OmCounted("T");
  return p;
}
std::string OmNews(const std::string& declarer, const std::string& target, const std::string& aid) {
  std::string p;
  for (int i = 0; i < 30; ++i) p += OmField(i % 3 ? "" : "Org" + std::to_string(i), 21);
  return p + OmField(declarer, 23) + OmField(target, 23) + OmField(aid, 23) + std::string{'\xC9', 0x0B, 0, 0};
}
}  // namespace

FUZZ_SEEDS(org_members) {
  seeds.Add("online_pages", OmMessage(false, OmOnline(10)) + OmMessage(false, OmOnline(19)) + OmMessage(false, ""));
  // A member takes 1 + 2 + 1 + 1 + 1 = 6 bytes, so 7 leave one whole member and the next one's
  // count byte.
  seeds.Add("online_cut", OmMessage(false, OmOnline(3).substr(0, 7)));
  seeds.Add("news_declared_on", OmMessage(true, OmNews("Foe", "Own", "Pal")));
  seeds.Add("news_ours", OmMessage(true, OmNews("Own", "Foe", "")) + OmMessage(true, OmNews("Foe", "Pal", "Own")));
  std::string longLengths = OmNews("Own", "Foe", "Pal");
  longLengths[0] = static_cast<char>(200);
  // The thirty names fill 30 * 21 = 630 bytes, so offset 630 is the declarer's count byte.
  longLengths[630] = static_cast<char>(250);
  seeds.Add("news_long_lengths", OmMessage(true, longLengths) + OmMessage(true, longLengths.substr(0, 100)));
}
