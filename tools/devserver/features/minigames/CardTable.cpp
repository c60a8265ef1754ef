// The demo's card table ([hall] cards): the first page of the card game's hall shows
// table 8 with one free seat among three scripted players (with the scheduled events a
// system notice calls the player to it, cards = seconds after the entry); once the
// player has joined it the table starts and one round is played to its
// result. The script goes on by itself every two seconds, except where it waits for
// the player: the cut card and the own thirteen cards come once the client has shown
// the wash (98 BD .. 01), the play begins once it has shown the deal (98 BD .. 02),
// the player's lead with the club three comes back as its play (98 BE .. 01), and
// after a four of a kind the player's pass (98 BE .. 02) lets the round end with the
// result. Playing on (98 BF .. 02) brings the next wash; once it is shown a player
// cannot go on and the table closes (200 phase 3).
#include <string>
#include <vector>

#include "devserver/DevBytes.h"
#include "devserver/features/minigames/GameHall.h"

namespace {

constexpr uint8_t kCardsType = 6, kCardsTable = 8;
// The player's thirteen cards (with the club three, code 3) and the cut card (a seven:
// the deal starts two seats on).
constexpr uint8_t kCardsHand[13] = {47, 1, 3, 5, 18, 20, 9, 24, 38, 52, 15, 43, 32};
constexpr uint8_t kCardsCut = 7;

std::string CardsBytes(std::initializer_list<uint8_t> b) { return std::string(b.begin(), b.end()); }

// The order value of a card (three lowest, two highest) and the highest card of a play.
int CardsOrder(uint8_t c) { return (((c - 1) % 13 + 1) + 10) % 13 + 1; }
uint8_t CardsKey(const std::string& codes) {
  uint8_t key = 0;
  for (char ch : codes) {
    const auto c = static_cast<uint8_t>(ch);
    if (c < 1 || c > 52) continue;
    if (key == 0 || CardsOrder(c) > CardsOrder(key) || (CardsOrder(c) == CardsOrder(key) && c > key)) key = c;
  }
  return key;
}

}  // namespace

std::vector<TDevGameHall::TChipsStep> TDevGameHall::CardTableSteps() const {
  using devbytes::Byte;
  const uint32_t p0 = HallPlayer(0), p1 = HallPlayer(1), p2 = HallPlayer(2), own = OwnId();
  // A play: the player, the kind (7 a pass), the effect selector, the key's order value
  // and suit, the codes.
  const auto play = [](uint32_t id, uint8_t kind, uint8_t selector, uint8_t key, const std::string& codes) {
    const uint8_t value = key ? static_cast<uint8_t>(CardsOrder(key)) : 0, suit = key ? static_cast<uint8_t>((key - 1) / 13 + 1) : 0;
    return Byte(205) + IntToBytes(id) + Byte(kind) + Byte(selector) + Byte(value) + Byte(suit) + codes;
  };
  const auto pass = [&](uint32_t id) { return play(id, 7, 0, 0, std::string()); };
  const auto turn = [](uint32_t id) { return Byte(203) + IntToBytes(id); };
  // The player's own play as it sent it, keyed by its highest card.
  const std::string ownCodes = FCardsPlayed.size() > 1 ? FCardsPlayed.substr(1) : std::string(1, '\3');
  const uint8_t ownKind = FCardsPlayed.empty() ? 1 : static_cast<uint8_t>(FCardsPlayed[0]);
  // The table in the server's order: the first walker, the player, the other two.
  const std::string seats = IntToBytes(p0) + IntToBytes(own) + IntToBytes(p1) + IntToBytes(p2) + IntToBytes(20) +
                            Byte(1) + IntToBytes(100) + Byte(kCardsTable);
  const std::string chips = IntToBytes(p0) + IntToBytes(12000) + IntToBytes(own) + IntToBytes(30000) +
                            IntToBytes(p1) + IntToBytes(8000) + IntToBytes(p2) + IntToBytes(15000);
  const auto loser = [](uint32_t id, uint8_t left, uint8_t multiplier, uint32_t lost) {
    return IntToBytes(id) + Byte(left) + Byte(multiplier) + IntToBytes(lost);
  };
  const std::string fourTens = CardsBytes({10, 23, 36, 49, 6});
  return {
      {0, 0, {Byte(32) + HallTableRecord(kCardsType, kCardsTable, 2, 20, "", {p0, 0, p1, p2})}},  // one seat free
      {0, 0, {Byte(39) + Byte(kCardsType) + Byte(kCardsTable)}},                                   // the table starts
      {0, 0, {Byte(199) + seats, Byte(201) + chips}},
      {0, 0, {Byte(200) + Byte(1)}},  // the wash
      {0xBD, 1, {Byte(202) + Byte(kCardsCut) + std::string(reinterpret_cast<const char*>(kCardsHand), 13)}},
      {0xBD, 2, {Byte(200) + Byte(2), turn(own)}},  // the holder of the club three leads
      {0xBE, 1, {play(own, ownKind, 0, CardsKey(ownCodes), ownCodes), turn(p1)}},
      {0, 0, {play(p1, 1, 0, 17, CardsBytes({17})), turn(p2)}},  // the four of diamonds
      {0, 0, {pass(p2), Byte(206) + IntToBytes(p2) + Byte(5), turn(p0)}},
      {0, 0, {play(p0, 5, 1, 49, fourTens), turn(own)}},  // four tens
      {0xBE, 2, {pass(own), turn(p1)}},
      {0, 0, {pass(p1), pass(p2), turn(p0)}},
      {0, 0,
       {Byte(204) + IntToBytes(p0) + IntToBytes(3900) + loser(own, 12, 2, 2400) + loser(p1, 12, 1, 1200) +
            loser(p2, 13, 8, 5200),
        Byte(201) + IntToBytes(p0) + IntToBytes(15900) + IntToBytes(own) + IntToBytes(27600)}},
      {0xBF, 2, {Byte(200) + Byte(1)}},  // the next round's wash
      {0xBD, 1, {Byte(198) + Byte(kCardsType) + IntToBytes(p1) + Byte(1), Byte(200) + Byte(3)}},
  };
}

void TDevGameHall::TickCardTable(uint64_t elapsedMs) {
  TickScriptedTable(CardTableSteps(), FCards, FScenario.Hall.Cards, elapsedMs, "   the game hall: a card table at table 8",
                    "娱乐场步步高升第8桌三缺一，欢迎入座");
}

bool TDevGameHall::OnCardTableRequest(const std::string& m) {
  if (FScenario.Hall.Cards <= 0 || m.size() < 3 || static_cast<uint8_t>(m[0]) != 0x98) return false;
  const auto sub = static_cast<uint8_t>(m[1]);
  if (sub < 0xBD || sub > 0xC0 || static_cast<uint8_t>(m[2]) != kCardsTable) return false;
  const uint8_t value = m.size() > 3 ? static_cast<uint8_t>(m[3]) : 0;
  switch (sub) {
    case 0xBD: Log(value == 1 ? "   the card table's wash is shown" : "   the card table's deal is shown"); break;
    case 0xBE:
      if (value == 1 && m.size() > 4) {
        FCardsPlayed = m.substr(4);
        Log("   the player plays " + std::to_string(m.size() - 5) + " card(s)");
      } else {
        static const char* const kWhat[] = {"", "plays", "passes", "leaves", "has seen the play", "has played out"};
        Log(std::string("   the player ") + (value <= 5 ? kWhat[value] : "acts"));
      }
      break;
    case 0xBF: Log(value == 2 ? "   the player plays another round" : "   the player finishes"); break;
    default: Log("   the player shows emote " + std::to_string(value)); break;
  }
  HearScriptedTable(CardTableSteps(), FCards, sub, value);
  return true;
}
