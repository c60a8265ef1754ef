// The item rules of the bag's right button, on items the demo character carries: the
// online-time pill (refused: the demo's online time is short), the load chest (free
// load 10), the attribute-weapon stone (no attribute weapon worn), a secret book (its
// event hours end ten seconds after the entry), the manual exchange (twenty books
// wanted), a chest key with its chest, and three feeding pellets (the amount prompt).
// The server's clock arrives with the world at 21:59:50.
#include <cstring>
#include <string>

#include "devserver/DevSession.h"
#include "fixtures/RoleBlockWriter.h"

namespace {
// 10 December 2025 as a day count from 30 December 1899, at 21:59:50.
constexpr double kDemoDay = 46001.0;
constexpr int32_t kDemoSecond = 21 * 3600 + 59 * 60 + 50;
}  // namespace

void TDevSession::AddItemRuleItems(TEnterWorldSpec& spec) const {
  spec.Bag.insert(spec.Bag.end(), {{28319, 0, 1}, {37174, 0, 1}, {44048, 0, 1}, {57001, 0, 3}, {58520, 0, 1},
                                   {37158, 0, 1}, {37156, 0, 1}, {40788, 0, 1}, {40788, 0, 1}, {40788, 0, 1}});
}

void TDevSession::SendServerClock() {
  const double clock = kDemoDay + kDemoSecond / 86'400.0;
  std::string bytes(sizeof clock, '\0');
  std::memcpy(bytes.data(), &clock, sizeof clock);
  Send(169, std::string{static_cast<char>(151), 60} + bytes);
  Log("   the server's clock: 21:59:50");
}
