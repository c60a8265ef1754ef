// The pastimes on the local game server, with the scenario's pastimes on: a timed
// programme after the entry into the world: a party dice table that the server calls
// off again, a word-lottery ticket and its draw, a number-lottery draw, the own horse
// starving, a stitched quiz and a player record sheet.
#include <string>

#include "devserver/DevSession.h"
#include "fixtures/RecordSheetWriter.h"

namespace {

std::string Le16(uint16_t v) { return std::string{static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)}; }
std::string Le32(uint32_t v) { return Le16(static_cast<uint16_t>(v)) + Le16(static_cast<uint16_t>(v >> 16)); }
std::string Byte(int b) { return std::string(1, static_cast<char>(b)); }

constexpr uint16_t kWordTicket = 40322;
constexpr uint32_t kTicketPrice = 100, kWordPrize = 1300;
constexpr uint16_t kIssue = 12;

}  // namespace

void TDevSession::TickPastimes(uint64_t elapsedMs) {
  if (!FScenario.Effects.Pastimes) return;
  const auto due = [&](int step, uint64_t atMs) {
    if (FPastimeSteps > step || elapsedMs < atMs) return false;
    FPastimeSteps = step + 1;
    return true;
  };
  if (due(0, 45000)) {
    // The party table opens with the player as its leader: a bet of 100, then the
    // player's dice.
    Send(154, Byte(3));
    Send(171, Byte(4) + Le32(100));
    Send(171, Byte(3) + Le32(FOwnId) + Byte(3) + Byte(4));
    Log("   a party dice table opens");
  }
  if (due(1, 52000)) {
    Send(171, Byte(7));
    Log("   the dice table is called off");
  }
  if (due(2, 55000)) {
    FMoneyLeft = FMoneyLeft >= kTicketPrice ? FMoneyLeft - kTicketPrice : 0;
    Send(164, Le16(kWordTicket) + Le16(1) + Byte(0) + Le32(FMoneyLeft) + Le32(5));
    Log("   a word-lottery ticket is sold");
  }
  if (due(3, 58000)) {
    FMoneyLeft += kWordPrize;
    Send(165, Le32(FMoneyLeft));
    Log("   the word lottery is drawn");
  }
  if (due(4, 60000)) {
    Send(151, Byte(37) + Byte(1) + Le16(kIssue));
    Send(151, Byte(37) + Byte(4) + Le16(kIssue) + std::string{3, 8, 15, 22, 30, 41, 9});
    Log("   issue " + std::to_string(kIssue) + " of the number lottery is drawn");
  }
  if (due(5, 62000)) {
    Send(172, Byte(4) + Le16(100));
    Log("   the player's horse is starving");
  }
  if (due(6, 64000)) {
    Send(181, Byte(15) + "1+1=?|2|3|4");
    Log("   a stitched quiz");
  }
  if (due(7, 66000)) {
    Send(172, Byte(1) + DemoRecordSheet(FOwnId, "\xC0\xEE\xE5\xD0\xD2\xA3"));
    Log("   a player record sheet");
  }
}
