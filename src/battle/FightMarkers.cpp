// The small map's marker lists, the horses that a capture sends fleeing or refuses,
// and the turn of a unit toward the one whose effect struck it.
#include <algorithm>
#include <cstring>

#include "battle/BattleCommand.h"
#include "battle/BattleWire.h"
#include "battle/DZ_Fight.h"
#include "engine/util/GameNotice.h"
#include "net/requests/BattleCommandCodes.h"
#include "net/requests/FightRequests.h"

namespace {

constexpr int32_t kMarkers = 100;

// Any number other than 1 or 2 yields the third list, so the caller must check the range first, as
// UpdateMapMarker does.
uint8_t (*MarkerList(TDZ_Fight& F, int32_t List))[13] {
  return List == 1 ? F.FMarkList1 : List == 2 ? F.FMarkList2 : F.FMarkList3;
}

}  // namespace

// An entry is 13 bytes: a used flag, then Value, X and Y as 4-byte integers at offsets 1, 5 and 9.
// Removal looks the entry up by its cell alone and ignores Value.
void TDZ_Fight::UpdateMapMarker(uint8_t X, uint8_t Y, int32_t List, uint16_t Value, bool Remove) {
  if (List < 1 || List > 3) return;
  uint8_t(*entries)[13] = MarkerList(*this, List);
  int32_t& count = FMarkCounts[List - 1];
  count = std::clamp(count, 0, kMarkers);
  if (!Remove) {
    // A full list keeps what it holds: the next entry would lie past the array.
    if (count >= kMarkers) return;
    uint8_t* e = entries[count];
    const int32_t value = Value, x = X, y = Y;
    e[0] = 1;
    // Copied bytewise because offsets 1, 5 and 9 are not aligned for a 4-byte integer.
    std::memcpy(e + 1, &value, 4);
    std::memcpy(e + 5, &x, 4);
    std::memcpy(e + 9, &y, 4);
    ++count;
    return;
  }
  const int32_t k = FindMapMarker(List, X, Y);
  if (k < 0 || count == 0) return;
  // The last entry fills the gap, so the list stays dense but changes its order: removing entry 1
  // of five moves entry 4 into its place and clears the old one.
  std::memcpy(entries[k], entries[count - 1], 13);
  std::memset(entries[count - 1], 0, 13);
  --count;
}

void TDZ_Fight::CaptureHorse(uint8_t Code, int32_t Slot) {
  if (Slot < 0 || Slot >= kUnits) return;
  Human& u = FNpcs[Slot];
  if (u.CharId < 40116 || u.CharId > 40122) return;
  if (Code == 14) {
    AddNotice("拥有马的数量己达上限,无法再捕捉", 0);
    return;
  }
  if (Code != 13) return;
  u.Escaping = 1;
  u.Escaped = 0;
  // Only exits nearer than 99 are taken; with none, ExitY and ExitX keep their old values. Among
  // equally near exits the first one in row order wins.
  int32_t best = 99;
  for (int32_t row = 0; row <= FGridLast; ++row)
    for (int32_t column = 0; column <= FGridLast; ++column) {
      const TerrainRd& t = FTerrain[row][column];
      if (t.Open == 0 || t.EscapeCell != 1) continue;
      const int32_t d = GridDistance(u.Y, u.X, row, column);
      if (d < best) {
        best = d;
        u.ExitY = row;
        u.ExitX = column;
      }
    }
}

// List is 0 for players and 1 for FNpcs here, unlike the 1 and 2 of SetUnitDown.
void TDZ_Fight::TurnByMessage(uint8_t List, uint8_t Code, int32_t Slot, std::string_view Message) {
  if (Code != 11 || List > 1 || Slot < 0 || Slot >= kUnits) return;
  Human* units = List == 0 ? FPlayers : FNpcs;
  // The id sits in bytes 5 to 8, so a shorter message turns nobody; the sends below go out all the
  // same.
  if (Message.size() >= 9) {
    int32_t id = 0;
    std::memcpy(&id, Message.data() + 5, 4);
    const int32_t count = std::min<int32_t>(List == 0 ? FPlayerCount : FNpcCount, kUnits);
    for (int32_t i = 0; i < count; ++i) {
      const Human& s = units[i];
      if (s.Used == 0 || s.Id != id) continue;
      Human& u = units[Slot];
      u.Facing = static_cast<uint8_t>(DirectionTo(s.PixelX, s.PixelY, u.PixelX, u.PixelY, u.Facing));
      break;
    }
  }
  if (List == 0 && Slot == 0) SendBattleAction(231, 0, 0);
  if (List == 1 && FNpcHost != 0) SendBattleAction(231, 0, 1);
}

std::string TDZ_Fight::NpcReportBody(int32_t M) const {
  // The check index is offset as the command table gives it for this code.
  const battle_codes::TBattleCommand* command = battle_codes::Find(218);
  const int32_t offset = command ? command->CheckOffset : 0;
  std::string entries;
  int32_t n = 0;
  const int32_t count = std::min<int32_t>(FNpcCount, kUnits);
  // The count travels in one byte, hence the limit of 255.
  for (int32_t i = 0; i < count && n < 255; ++i) {
    const Human& u = FNpcs[i];
    if (u.Used == 0) continue;
    ++n;
    entries += IntToWire(u.Id);
    entries.push_back(static_cast<char>(u.Side));
    entries.push_back(static_cast<char>(u.YKeyed));
    entries.push_back(static_cast<char>(u.XKeyed));
    entries.push_back('\0');  // the marker byte
    entries += WordToWire(static_cast<uint16_t>(u.ObjectIndex));
  }
  // The check index runs from 1 to M: with 7 units, an offset of 5 and M = 10 it is 12 % 10 + 1 =
  // 3. An M of 0 or less gives check 0 and avoids the division.
  const uint8_t check = M > 0 ? GetCheckByte((n + offset) % M + 1) : 0;
  const std::string tail = std::string(1, static_cast<char>(n)) + std::string(1, static_cast<char>(check)) + entries;
  uint32_t sum = 0;
  // The sum covers the count, the check and the entries, so the check must be in place first. The
  // cast keeps bytes above 127 from being added as negative numbers where char is signed.
  for (char c : tail) sum += static_cast<uint8_t>(c);
  return IntToWire(static_cast<int32_t>(sum)) + tail;
}

void TDZ_Fight::SendNpcReport(uint8_t Code, int32_t M) {
  if (wb_MsgSender) SendBattleCommand(*wb_MsgSender, Code, NpcReportBody(M));
}
