// The demo's chips mahjong table ([hall] chips): the first page of the chips mahjong
// hall shows table 7 with one free seat among three scripted players (with the
// scheduled events a system notice calls the player to it, chips = seconds after the
// entry); once the player has joined it the table starts and two rounds are played. The script goes
// on by itself every two seconds, except where it waits for the player: the deal
// comes once the client has shown the dealing (98 B7), the player's fifth piece when
// it asks for one (98 B8 .. 02), the player's discard comes back as the player's
// discard (98 B9), the other players' discard that completes the player's hand is
// answered by the shown hands and the score once the client claims the win
// (98 B8 .. 04), the loser with no chips left leaving the game (184/198); the second round starts when the player agrees to go on (98 BA .. 02)
// and ends drawn.
#include <string>
#include <vector>

#include "devserver/DevBytes.h"
#include "devserver/features/minigames/GameHall.h"
#include "platform/CodePage.h"

namespace {

constexpr uint8_t kChipsType = 5, kChipsTable = 7;
constexpr uint64_t kChipsStepMs = 2000;
// What the player's pieces and the others' hands are in the two rounds.
constexpr uint8_t kChipsFirstDeal[4] = {12, 3, 1, 2}, kChipsDrawnPiece = 11, kChipsWinningDiscard = 11;
constexpr uint8_t kChipsSecondDeal[4] = {9, 7, 13, 8};
// The reason of a player who cannot go on (184/198): he left the game.
constexpr uint8_t kChipsLeftTheGame = 2;

std::string ChipsBytes(std::initializer_list<uint8_t> b) { return std::string(b.begin(), b.end()); }

}  // namespace

std::vector<TDevGameHall::TChipsStep> TDevGameHall::ChipsTableSteps() const {
  using devbytes::Byte;
  const uint32_t p0 = HallPlayer(0), p1 = HallPlayer(1), p2 = HallPlayer(2), own = OwnId();
  const auto rec = [](uint32_t id, uint8_t b) { return IntToBytes(id) + Byte(b); };
  const auto hand = [](uint32_t id, std::initializer_list<uint8_t> five) { return IntToBytes(id) + ChipsBytes(five); };
  // The table in the server's order: the first walker, the player, the other two.
  std::string seats = IntToBytes(p0) + IntToBytes(own) + IntToBytes(p1) + IntToBytes(p2) + IntToBytes(20) + Byte(1) +
                      IntToBytes(5000) + IntToBytes(1000) + Byte(kChipsTable);
  const std::string chips = IntToBytes(p0) + IntToBytes(12000) + IntToBytes(own) + IntToBytes(30000) +
                            IntToBytes(p1) + IntToBytes(8000) + IntToBytes(p2) + IntToBytes(15000);
  const std::string firstDeal(reinterpret_cast<const char*>(kChipsFirstDeal), 4);
  const std::string secondDeal(reinterpret_cast<const char*>(kChipsSecondDeal), 4);
  return {
      {0, 0, {Byte(32) + HallTableRecord(kChipsType, kChipsTable, 2, 20, "", {p0, 0, p1, p2})}},  // one seat free
      {0, 0, {Byte(39) + Byte(kChipsType) + Byte(kChipsTable)}},                                   // the table starts
      {0, 0, {Byte(186) + seats, Byte(188) + IntToBytes(p0), Byte(189) + chips}},
      {0, 0, {Byte(187)}},                                                     // the wash of the first round
      {0xB7, 0, {Byte(190) + firstDeal, Byte(191) + IntToBytes(p0), Byte(193) + rec(p0, 2)}},
      {0, 0, {Byte(195) + rec(p0, 9)}},                                        // the first walker lets 9 go
      {0, 0, {Byte(197) + rec(p2, 3), Byte(191) + IntToBytes(own)}},           // an emote; the player's turn
      {0xB8, 2, {Byte(193) + rec(own, 2), Byte(194) + Byte(kChipsDrawnPiece)}},     // the player draws
      {0xB9, 0, {Byte(195) + rec(own, FChipsDiscard), Byte(191) + IntToBytes(p1), Byte(193) + rec(p1, 2)}},
      {0, 0, {Byte(195) + rec(p1, kChipsWinningDiscard)}},                          // which completes the player's hand
      {0xB8, 4,
       {Byte(196) + hand(own, {1, 2, 3, 11, kChipsWinningDiscard}) + hand(p0, {4, 5, 6, 9, 0}) +
            hand(p1, {8, 10, 13, 14, 0}) + hand(p2, {4, 6, 12, 14, 0}),
        Byte(192) + IntToBytes(own) + IntToBytes(p1) + ChipsBytes({0x03, 3}),
        Byte(189) + IntToBytes(own) + IntToBytes(38000) + IntToBytes(p1) + IntToBytes(0),
        Byte(198) + Byte(kChipsType) + rec(p1, kChipsLeftTheGame)}},  // the loser cannot go on
      {0xBA, 2, {Byte(187)}},                                                  // the second round
      {0xB7, 0, {Byte(190) + secondDeal, Byte(191) + IntToBytes(p0), Byte(193) + rec(p0, 2)}},
      {0, 0, {Byte(195) + rec(p0, 5), Byte(193) + rec(p1, 1)}},                // 5 goes, and is taken
      {0, 0,
       {Byte(196) + hand(own, {7, 8, 9, 13, 0}) + hand(p0, {1, 2, 4, 6, 0}) + hand(p1, {5, 10, 11, 12, 5}) +
            hand(p2, {3, 4, 6, 14, 0}),
        Byte(193) + rec(own, 3)}},                                             // the wall ends: a drawn round
  };
}

void TDevGameHall::TickScriptedTable(const std::vector<TChipsStep>& steps, TScriptedTable& table, int startS,
                                    uint64_t elapsedMs, const char* firstLog, const std::string& call) {
  if (startS <= 0) return;
  if (FScenario.ScheduledEvents && !table.Called && !table.Joined && elapsedMs >= static_cast<uint64_t>(startS) * 1000 &&
      !TakeoverWaits(elapsedMs) && !EarlierTakeoverWaits(static_cast<uint64_t>(startS) * 1000)) {
    // A call in the system notices, not the hall: the player opens it when it suits.
    table.Called = true;
    Send(20, devbytes::Byte(3) + Utf8ToGbk(call));
    Log("   the server calls the player to the table: " + call);
  }
  if (!table.Joined || table.Over) return;
  if (table.LastMs == 0) {
    // Joined since the last step: the table starts a step later.
    table.LastMs = elapsedMs == 0 ? 1 : elapsedMs;
    Log(firstLog);
    return;
  }
  if (table.Sent >= steps.size()) return;
  const TChipsStep& next = steps[table.Sent];
  const bool due = next.Request == 0 ? elapsedMs - table.LastMs >= kChipsStepMs : table.Heard;
  if (!due) return;
  for (const std::string& m : next.Messages) Send(184, m);
  table.LastMs = elapsedMs;
  table.Heard = false;
  ++table.Sent;
  table.Over = table.Sent >= steps.size();
}

std::string TDevGameHall::ScriptedTableRecord(const std::vector<TChipsStep>& steps) {
  return steps.front().Messages.front().substr(1);
}

bool TDevGameHall::JoinScriptedTable(TScriptedTable& table, uint8_t number, uint8_t scripted) {
  if (number != scripted || table.Joined) return false;
  table.Joined = true;
  table.Sent = 1;  // its record stood on the page
  table.LastMs = 0;
  FInHall = false;
  return true;
}

void TDevGameHall::HearScriptedTable(const std::vector<TChipsStep>& steps, TScriptedTable& table, uint8_t sub,
                                    uint8_t value) {
  if (table.Sent >= steps.size()) return;
  const TChipsStep& next = steps[table.Sent];
  if (next.Request == sub && (next.Value == 0 || next.Value == value)) table.Heard = true;
}

void TDevGameHall::TickChipsTable(uint64_t elapsedMs) {
  TickScriptedTable(ChipsTableSteps(), FChips, FScenario.Hall.Chips, elapsedMs,
                    "   the game hall: a chips mahjong table at table 7",
                    "娱乐场象棋麻将第7桌三缺一，欢迎入座");
}

bool TDevGameHall::OnChipsTableRequest(const std::string& m) {
  if (FScenario.Hall.Chips <= 0 || m.size() < 3) return false;
  const auto sub = static_cast<uint8_t>(m[1]);
  if (sub < 0xB7 || sub > 0xBB) return false;
  const uint8_t value = m.size() > 3 ? static_cast<uint8_t>(m[3]) : 0;
  static const char* const kActions[] = {"", "eats", "gets a piece", "leaves", "wins on a discard", "wins from the wall",
                                         "passes"};
  switch (sub) {
    case 0xB7: Log("   the chips table's deal is shown"); break;
    case 0xB8: Log(std::string("   the player ") + (value <= 6 ? kActions[value] : "acts")); break;
    case 0xB9:
      FChipsDiscard = value;
      Log("   the player discards " + std::to_string(value));
      break;
    case 0xBA: Log(value == 2 ? "   the player plays another round" : "   the player finishes"); break;
    default: Log("   the player shows emote " + std::to_string(value)); break;
  }
  HearScriptedTable(ChipsTableSteps(), FChips, sub, value);
  return true;
}
