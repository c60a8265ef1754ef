#include <string>

#include "common/FuzzTarget.h"
#include "common/Seeds.h"

namespace {

std::string Link(uint16_t item) { return std::string(1, '\0') + fuzz::U16(item) + fuzz::U16(7) + std::string(1, 3); }
std::string Line(const std::string& text, uint8_t channel, bool check) {
  return std::string(1, 1) + fuzz::Part(text) + std::string(1, static_cast<char>(channel)) +
         std::string(1, check ? 1 : 0) + fuzz::U32(20001);
}

}  // namespace

FUZZ_SEEDS(chat_log) {
  const std::string table = std::string(1, 0) + fuzz::Part(std::string(1, 2) + Link(2).substr(1) + Link(5).substr(1));
  seeds.Add("links", table + Line("look " + Link(2) + " and " + Link(5) + " or " + Link(3), 1, true) +
                         Line(std::string(40, 'a') + Link(5), 3, false) + Line(Link(1) + Link(2) + Link(3) + Link(4) +
                                                                               Link(5) + Link(1), 7, false));
  std::string wrap;
  for (uint8_t channel : {12, 14, 16, 9, 13})
    wrap += Line(std::string(26, 'b') + "\xB0\xA1" + std::string(30, 'c') + std::string(1, '\0') + "x", channel, true);
  seeds.Add("wrap", wrap + std::string(1, 3) + std::string(1, 4) + std::string(1, 2) + std::string(12, 1));
  // Markers cut short: at the end of a line, after a link, and by a plain channel's
  // row break three bytes into the marker; then the rows drawn.
  seeds.Add("cut_markers", table + Line("ab" + Link(2).substr(0, 3), 1, false) +
                               Line("a" + Link(2) + "b" + Link(5).substr(0, 2), 3, true) +
                               Line(std::string(24, 'a') + Link(2) + "zz", 14, false) + std::string(1, 2) +
                               std::string(12, 1));
  std::string many;
  for (int i = 0; i < 210; ++i) many += Line("line " + std::to_string(i), static_cast<uint8_t>(i % 17), i % 2 == 0);
  seeds.Add("many", many + std::string(1, 2) + std::string(1, 100));
  std::string ticker;
  for (int i = 0; i < 25; ++i) ticker += std::string(1, 5) + fuzz::Part("notice \xB0\xA1 " + std::to_string(i)) + "\x01";
  for (int i = 0; i < 40; ++i) ticker += std::string(1, 6) + std::string(1, static_cast<char>(150));
  seeds.Add("ticker", ticker);
  // The bottom edge dragged to top + 100, the arrows and the thumb; the top edge to
  // 200; then a saved height of 200 and one cut short.
  const auto drag = [](uint16_t y, uint16_t x, uint16_t downY) {
    return std::string(1, 7) + fuzz::U16(y) + fuzz::U16(x) + fuzz::U16(downY) + "\x00\x01\x01" + fuzz::U16(170);
  };
  seeds.Add("window", many + drag(164, 100, 427) + drag(200, 100, 66) + std::string(1, 8) + fuzz::Part(fuzz::U32(200)) +
                          std::string(1, 8) + fuzz::Part("\x10\x00"));
}
