#include <string>

#include "common/FuzzTarget.h"
#include "common/Seeds.h"
#include "engine/util/WireBytes.h"

namespace {

// One message: the sub-code's index among 23, 24, 25, 26, 27, 29, 30, 34, 35, 14, 22,
// 38, then the payload.
std::string LobbyMessage(uint8_t index, const std::string& payload) { return fuzz::U8(index) + fuzz::Part(payload); }

std::string Table(uint16_t number, uint32_t owner, uint8_t players, uint8_t limit, uint8_t kind, uint32_t stake) {
  return WordToBytes(number) + fuzz::U8(0) + fuzz::U32(owner) + fuzz::U8(players) + fuzz::U8(limit) + fuzz::U8(kind) +
         fuzz::U32(stake);
}

std::string Seat(uint32_t id, uint8_t textLength, uint8_t ready) {
  return fuzz::U32(id) + fuzz::U8(textLength) + std::string(16, 'a') + WordToBytes(3) + WordToBytes(1) + fuzz::U8(ready);
}

}  // namespace

FUZZ_SEEDS(shark_lobby) {
  // A list of two tables, one updated and one gone, the own table, its notice and close.
  std::string lobby = LobbyMessage(0, WordToBytes(2) + Table(1, 20001, 1, 3, 1, 100) + Table(2, 10001, 2, 2, 2, 50));
  lobby += LobbyMessage(2, Table(1, 20001, 2, 3, 1, 100));
  lobby += LobbyMessage(2, Table(2, 0, 0, 0, 0, 0));
  std::string record = Table(3, 10001, 2, 3, 1, 500) + Seat(10001, 4, 1) + Seat(20001, 40, 0);
  record += std::string(26 * 3, '\0');
  lobby += LobbyMessage(5, record);
  lobby += LobbyMessage(7, WordToBytes(3));
  lobby += LobbyMessage(8, WordToBytes(3));
  lobby += LobbyMessage(1, "");
  seeds.Add("lobby_and_table", lobby);
  // The shark's record, its values and an item's answers.
  std::string shark = LobbyMessage(9, std::string(74, '\x05'));
  shark += LobbyMessage(10, std::string{10, 20, 30, 40, 3});
  shark += LobbyMessage(11, fuzz::U8(0));
  shark += LobbyMessage(11, fuzz::U8(4));
  seeds.Add("shark_window", shark);
}
