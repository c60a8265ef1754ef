// The game hall of the demo. Its tables answer the player's requests (tables = on):
// a page holds the first walker's public table and the people of the hall, an opened
// table gets walkers in its other seats, a join seats the player, start starts the
// table's game and close closes it. Besides, a while after the entry the server plays
// two scripted mahjong hands at a table where it seats the player with three scripted
// players (the table's page and its start, the dice, the deal, rounds of draws and
// discards, a flower replaced at the player's report, the player's discards and pong,
// which it waits for until the turn's seconds run out, a chow, a concealed kong and
// the win with the hand results; then, after the server's continue, a second
// deal that ends drawn), then closes the table; later a short Chinese chess game
// (start, moves, clocks, result) ends when the opponent leaves. The client shows them
// only while its hall is of that game, since the table games start through the hall.
#include <string>
#include <vector>

#include "devserver/DevBytes.h"
#include "devserver/features/minigames/GameHall.h"
#include "devserver/RequestNames.h"
#include "platform/CodePage.h"

namespace {

constexpr uint16_t kMahjongTable = 7, kChessTable = 3;
constexpr uint8_t kMahjongType = 3, kChessType = 2;
constexpr uint64_t kHallStepMs = 2000;
// The seconds a player's turn lasts at the table (its move time).
constexpr uint64_t kMahjongTurnMs = 20000;
// The player sits at server seat 2; the flower it draws comes back replaced.
constexpr uint8_t kOwnSeat = 2, kFlower = 43, kFlowerReplacement = 19;
constexpr uint32_t kScripted[3] = {30001, 30003, 30004};

}  // namespace

// The first scripted player is the first walker when there is one, so the winner's
// name can be shown.
uint32_t TDevGameHall::HallPlayer(size_t i) const {
  return i == 0 && !FScenario.Walkers.empty() ? FScenario.Walkers[0].Id : kScripted[i];
}

std::vector<TDevGameHall::TMjStep> TDevGameHall::MahjongHand() const {
  // The player's seat is left free: the player joins it (98 1A) before the table starts.
  const std::vector<uint32_t> ids = {HallPlayer(0), 0, HallPlayer(1), HallPlayer(2)};
  const std::string scores = IntToBytes(60000) + IntToBytes(60000) + IntToBytes(60000) + IntToBytes(60000);
  const std::string deal = devbytes::Byte(52) + IntToBytes(HallPlayer(0)) + devbytes::Byte(1) + IntToBytes(0);
  const auto step = [](std::string m) { return TMjStep{std::move(m)}; };
  // The player's own moves: the scripted tile stands last, replaced by the player's.
  const auto own = [](std::string m, char wait) { return TMjStep{std::move(m), wait}; };
  return {
      step(devbytes::Byte(32) + HallTableRecord(kMahjongType, kMahjongTable, 2, 20, "", ids)),  // the table, one seat free
      step(devbytes::Byte(39) + devbytes::Byte(kMahjongType) + devbytes::Byte(kMahjongTable)),      // the table starts its game
      step(devbytes::Byte(51) + ByteString({3, 4, 5})),                                    // the dice: play begins
      step(deal + scores + ByteString({11, 11, 12, 13, 15, 17, 22, 23, 24, 29, 33, 35, 36})),  // the deal: seat 1 deals
      step(devbytes::Byte(58) + ByteString({1, 1, 0})),                                    // seat 1 draws
      step(devbytes::Byte(59) + ByteString({1, 1, 18})),                                   // and discards 18: the player passes
      step(devbytes::Byte(61) + ByteString({kOwnSeat, 66})),                               // the player's turn
      step(devbytes::Byte(58) + ByteString({1, kOwnSeat, kFlower})),                       // the player draws a flower
      own(devbytes::Byte(59) + ByteString({1, kOwnSeat, 29}), '1'),                        // and discards (29 when the time runs out)
      step(devbytes::Byte(61) + ByteString({3, 65})),                                      // seat 3's turn
      step(devbytes::Byte(58) + ByteString({1, 3, 0})),                                    // seat 3 draws
      step(devbytes::Byte(59) + ByteString({1, 3, 11})),                                   // and discards 11
      own(devbytes::Byte(57) + ByteString({1, kOwnSeat, 11}), '/'),                        // the player pungs it
      step(devbytes::Byte(61) + ByteString({kOwnSeat, 64})),                               // the player's turn again
      own(devbytes::Byte(59) + ByteString({1, kOwnSeat, 12}), '1'),                        // and discards (12 when the time runs out)
      step(devbytes::Byte(60) + ByteString({1, 3, 12, 13, 14})),                           // seat 3 chows 12
      step(devbytes::Byte(61) + ByteString({3, 64})),                                      // and has the turn
      step(devbytes::Byte(59) + ByteString({1, 3, 35})),                                   // and discards 35: the player passes
      step(devbytes::Byte(61) + ByteString({4, 64})),                                      // seat 4's turn
      step(devbytes::Byte(58) + ByteString({1, 4, 0})),                                    // seat 4 draws
      step(devbytes::Byte(56) + ByteString({1, 4, 27, 0})),                                // declares a concealed kong of 27
      step(devbytes::Byte(59) + ByteString({1, 4, 25})),                                   // and discards 25: the player passes
      step(devbytes::Byte(54) + ByteString({1, 3, 3, 0, 4, 38,                            // seat 1 wins with three tai
                                            0, 14, 2, 3, 4, 21, 22, 23, 27, 28, 29, 31, 31, 35, 35, 35,
                                            0, 10, 13, 15, 17, 19, 22, 23, 24, 33, 35, 36,
                                            0, 10, 6, 7, 8, 12, 13, 14, 16, 16, 32, 34,
                                            1, 27, 10, 1, 1, 5, 5, 9, 14, 18, 19, 26, 37})),
      step(devbytes::Byte(64) + IntToBytes(63000) + IntToBytes(59000) + IntToBytes(59000) + IntToBytes(59000)),  // the results
      step(devbytes::Byte(62) + devbytes::Byte(1)),                                                // the server continues
      step(deal + IntToBytes(63000) + IntToBytes(59000) + IntToBytes(59000) + IntToBytes(59000) +
           ByteString({1, 2, 3, 5, 6, 7, 14, 15, 16, 26, 27, 28, 32})),             // the second deal
      step(devbytes::Byte(58) + ByteString({1, 1, 0})),                                    // seat 1 draws
      step(devbytes::Byte(59) + ByteString({1, 1, 9})),                                    // and discards 9: the player passes
      step(devbytes::Byte(54) + devbytes::Byte(0)),                                                // the wall is empty: a drawn hand
      step(devbytes::Byte(62) + devbytes::Byte(2)),                                                // the table closes
  };
}

uint64_t TDevGameHall::HallPending() const {
  const TScenario::THall& h = FScenario.Hall;
  const auto at = [](int Seconds, bool Came) { return Seconds > 0 && !Came ? static_cast<uint64_t>(Seconds) * 1000 : 0; };
  // The tables are called only with the scheduled events.
  const bool calls = FScenario.ScheduledEvents;
  uint64_t first = 0;
  for (const uint64_t due : {at(h.Mahjong, FMahjongSent > 0 || FMahjongNextMs != 0), at(h.Chess, FChessSent > 0 || FChessAt != 0),
                             calls ? at(h.Chips, FChips.Called || FChips.Joined) : 0,
                             calls ? at(h.Cards, FCards.Called || FCards.Joined) : 0})
    if (due != 0 && (first == 0 || due < first)) first = due;
  return first;
}

// One step every two seconds; a step of the player's waits for the player's request,
// or for the turn's seconds to run out.
void TDevGameHall::TickMahjong(uint64_t elapsedMs) {
  FMahjongNowMs = elapsedMs;
  const int startS = FScenario.Hall.Mahjong;
  if (startS <= 0 || elapsedMs < static_cast<uint64_t>(startS) * 1000) return;
  if (FMahjongSent == 0 && FMahjongNextMs == 0) {
    if (TakeoverWaits(elapsedMs) || EarlierTakeoverWaits(static_cast<uint64_t>(startS) * 1000)) return;
    FMahjongNextMs = elapsedMs;
  }
  const std::vector<TMjStep> all = MahjongHand();
  while (FMahjongSent < all.size()) {
    const TMjStep& s = all[FMahjongSent];
    const uint64_t due = FMahjongNextMs + (s.Wait != 0 ? kMahjongTurnMs : 0);
    if (elapsedMs < due) return;
    if (FMahjongSent == 0) Log("   the game hall: a mahjong hand at table 7");
    if (s.Wait != 0) Log("   the player's time runs out: the server plays for the player");
    Send(184, s.Message);
    ++FMahjongSent;
    FMahjongNextMs = due + kHallStepMs;
  }
}

std::vector<std::string> TDevGameHall::ChessGame() const {
  const std::string seats = IntToBytes(OwnId()) + IntToBytes(HallPlayer(0));
  return {
      devbytes::Byte(41) + devbytes::Byte(kChessType) + seats,                              // the people of the chess hall
      devbytes::Byte(76) + IntToBytes(OwnId()) + IntToBytes(1) + IntToBytes(2),                    // the player moves first
      devbytes::Byte(70) + ByteString({28, 28, 37}),                                 // the opponent's soldier advances
      devbytes::Byte(75) + WordToBytes(12) + devbytes::Byte(1) + WordToBytes(3) + devbytes::Byte(0),
      devbytes::Byte(70) + ByteString({10, 71, 37, 28}),                             // the player's cannon takes it
      devbytes::Byte(75) + WordToBytes(20) + devbytes::Byte(0) + WordToBytes(9) + devbytes::Byte(1),
      devbytes::Byte(74) + IntToBytes(OwnId()) + devbytes::Byte(1),                                 // the player wins
      devbytes::Byte(38) + WordToBytes(kChessTable) + IntToBytes(HallPlayer(0)),              // the opponent leaves
  };
}

void TDevGameHall::TickGameHall(uint64_t elapsedMs) {
  TickMahjong(elapsedMs);
  FHallScriptRuns = FMahjongSent > 0 && FMahjongSent < MahjongHand().size();
  // The chess game, one message every two seconds from when the player is free.
  const int chessS = FScenario.Hall.Chess;
  if (chessS <= 0 || elapsedMs < static_cast<uint64_t>(chessS) * 1000) return;
  if (FChessSent == 0 && FChessAt == 0) {
    if (TakeoverWaits(elapsedMs) || EarlierTakeoverWaits(static_cast<uint64_t>(chessS) * 1000)) return;
    FChessAt = elapsedMs == 0 ? 1 : elapsedMs;
  }
  const std::vector<std::string> all = ChessGame();
  const uint64_t due = (elapsedMs - FChessAt) / kHallStepMs + 1;
  while (FChessSent < all.size() && FChessSent < due) {
    if (FChessSent == 0) Log("   the game hall: a chess game at table 3");
    Send(184, all[FChessSent++]);
  }
  FHallScriptRuns = FHallScriptRuns || FChessSent < all.size();
}

void TDevGameHall::OnMahjongRequest(const std::string& m) {
  if (m.size() < 4) return;
  const auto code = static_cast<uint8_t>(m[1]);
  if (code == ')') {
    Log("   the player starts the mahjong table");
    return;
  }
  if (m.size() < 5) return;
  // The player's move the hand waits for goes on with the player's tile.
  if (const std::vector<TMjStep> all = MahjongHand(); FMahjongSent < all.size() && all[FMahjongSent].Wait == m[1]) {
    std::string reply = all[FMahjongSent].Message;
    reply.back() = m[4];
    Log(std::string("   the player ") + (m[1] == '/' ? "pungs " : "discards ") + std::to_string(static_cast<uint8_t>(m[4])));
    Send(184, reply);
    ++FMahjongSent;
    FMahjongNextMs = FMahjongNowMs + kHallStepMs;
    return;
  }
  const auto seat = static_cast<uint8_t>(m[4]);
  switch (code) {
    case '+': {
      // Each reported flower is set aside and replaced from the wall.
      const std::string flowers = m.substr(5);
      if (flowers.empty()) return;
      for (char f : flowers) Log("   the player reports the flower " + std::to_string(static_cast<uint8_t>(f)));
      const std::string replacements(flowers.size(), static_cast<char>(kFlowerReplacement));
      Send(184, devbytes::Byte(53) + ByteString({seat, static_cast<uint8_t>(flowers.size())}) + replacements + flowers);
      return;
    }
    case '3':
      if (m.size() >= 6 && m[5] == 1) Log("   the player is ready for the next hand");
      else Log("   the player leaves the mahjong table");
      return;
    case '4': Log("   the player passes"); return;
    default: Log("   the player's mahjong request " + std::string(1, static_cast<char>(code))); return;
  }
}

namespace {

constexpr uint8_t kHallWalkerTable = 2;
// The scripted tables of the halls of chips mahjong and of the card game.
constexpr uint8_t kChipsHallType = 5, kChipsHallTable = 7, kCardsHallType = 6, kCardsHallTable = 8;
uint8_t HallSeatsOf(uint8_t type) { return type == 3 || type == 5 || type == 6 ? 4 : (type >= 1 && type <= 6 ? 2 : 0); }

}  // namespace

// One table record of the hall's page (every seat) or of an opened table (the owner's
// seat only): table, state, move-time value, the type's stake part, the note, the ids.
std::string TDevGameHall::HallTableRecord(uint8_t type, uint8_t table, uint8_t state, uint8_t moveTime,
                                         const std::string& note, const std::vector<uint32_t>& seats) const {
  std::string r = ByteString({table, state, moveTime});
  if (type == 1 || type == 2 || type == 4) r += devbytes::Byte(FHallCoin) + IntToBytes(FHallStake);
  if (type == 5 || type == 6) r += ByteString({FHallCoin, FHallLevel});
  r += devbytes::Byte(static_cast<uint8_t>(note.size())) + note;
  for (uint32_t id : seats) r += IntToBytes(id);
  return r;
}

bool TDevGameHall::OnHallTableRequest(const std::string& m) {
  if (!FScenario.Hall.Tables || m.size() < 3) return false;
  const auto sub = static_cast<uint8_t>(m[1]);
  const auto at = [&](size_t i) { return i < m.size() ? static_cast<uint8_t>(m[i]) : uint8_t{0}; };
  const uint8_t type = at(2), table = at(3);
  switch (sub) {
    case 0x16: {
      FAtTable = 0;
      if (table == 0) {
        Log("   the player leaves the game hall");
        FInHall = false;
        return true;
      }
      FInHall = true;
      // Page 1 holds the first walker's public table and, in the halls of chips mahjong
      // and of the card game, the scripted table that waits for a fourth player; the
      // other pages are empty.
      Log("   the game hall of type " + std::to_string(type) + " sends page " + std::to_string(table));
      std::string page;
      if (table == 1) {
        std::vector<uint32_t> seats(HallSeatsOf(type), 0);
        if (!seats.empty()) seats[0] = HallPlayer(0);
        page = HallTableRecord(type, kHallWalkerTable, 2, 10, Utf8ToGbk("欢迎来玩"), seats);
        if (type == kChipsHallType && FScenario.Hall.Chips > 0 && !FChips.Joined)
          page += ScriptedTableRecord(ChipsTableSteps());
        if (type == kCardsHallType && FScenario.Hall.Cards > 0 && !FCards.Joined)
          page += ScriptedTableRecord(CardTableSteps());
      }
      Send(184, devbytes::Byte(32) + page);
      Send(184, devbytes::Byte(41) + devbytes::Byte(type) + IntToBytes(HallPlayer(0)) + IntToBytes(HallPlayer(1)));
      Send(184, devbytes::Byte(42) + devbytes::Byte(type) + IntToBytes(HallPlayer(2)) + devbytes::Byte(1));
      return true;
    }
    case 0xB6:
    case 0xBC:
      FHallLevel = at(3);
      FHallCoin = at(4);
      return true;
    case 0xC1:
      FHallCoin = at(4);
      FHallStake = m.size() >= 9 ? devbytes::U32At(m, 5) : 0;
      Log("   table " + std::to_string(table) + " stakes " + std::to_string(FHallStake));
      return true;
    case 0x19: {
      if (m.size() < 11) return true;
      const std::string password = m.substr(4, 6);
      const uint8_t moveTime = at(10);
      const std::string note = m.substr(11);
      const uint8_t state = password == std::string(6, ' ') ? 2 : 3;
      Log("   the player opens table " + std::to_string(table) + (state == 3 ? ", private" : ", public"));
      Send(184, ByteString({35, 1, type}) + HallTableRecord(type, table, state, moveTime, note, {OwnId()}));
      // Walkers take the other seats, so that the owner may start.
      for (uint8_t seat = 1; seat < HallSeatsOf(type); ++seat)
        Send(184, ByteString({37, type, table}) + IntToBytes(HallPlayer(seat - 1)));
      return true;
    }
    case 0x1A:
      Log("   the player joins table " + std::to_string(table));
      Send(184, ByteString({36, 1}));
      Send(184, ByteString({37, type, table}) + IntToBytes(OwnId()));
      // At a scripted table the game starts by itself once the fourth seat is taken.
      if (type == kChipsHallType && FScenario.Hall.Chips > 0) JoinScriptedTable(FChips, table, kChipsHallTable);
      if (type == kCardsHallType && FScenario.Hall.Cards > 0) JoinScriptedTable(FCards, table, kCardsHallTable);
      return true;
    case 0x1B:
      FInHall = false;
      FAtTable = table;
      Log("   table " + std::to_string(table) + " starts its game");
      Send(184, ByteString({39, type, table}));
      if (FScenario.Hall.Stones && (type == 1 || type == 4)) StartStoneGame(type, table);
      if (FScenario.Hall.ChessBoard && type == kChessType) StartChessTable(table, false);
      return true;
    case 0x1C:
      if (table == FAtTable) FAtTable = 0;
      Log("   table " + std::to_string(table) + " closes");
      Send(184, ByteString({40, type, table}));
      return true;
    case 0x18:
      if (table == FAtTable) FAtTable = 0;
      Log("   the player leaves table " + std::to_string(table));
      return true;
    default:
      return false;
  }
}

bool TDevGameHall::OnHallRequest(const std::string& m) {
  if (RequestName(m) == "SendMahjongMsg") {
    OnMahjongRequest(m);
    return true;
  }
  if (OnStoneGameRequest(m) || OnChessTableRequest(m)) return true;
  if (RequestName(m) != "SendGameHallMsg" || m.size() < 2) return false;
  return OnChipsTableRequest(m) || OnHallTableRequest(m);
}

bool TDevGameHall::HallBusy(uint64_t) const {
  const auto runs = [](const TScriptedTable& t) { return t.Joined && !t.Over; };
  return FInHall || FAtTable != 0 || FHallScriptRuns || runs(FChips) || runs(FCards);
}
