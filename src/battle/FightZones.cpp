// The safe and buffer zones of the headquarters battles: the band of the map beyond a
// row threshold where the defenders' camp lies (nobody moves in, area attacks do
// nothing there) and the buffer two rows in front of it (closed to side 1 and to the
// tally's carrier). The move marks lose the cells the own unit may not enter, and the
// player is told why once per arming of the note flags.
#include <string>

#include "battle/DZ_Fight.h"
#include "engine/util/GameNotice.h"

namespace {

void Note(const char* Text) {
  AddNotice(Text, 0);
}

// The safe-zone threshold of the battle's map and kind (a row above it is in the
// zone); the buffer's lies two rows lower. False where the battle has no zones.
bool SafeThreshold(uint8_t Kind, int32_t Map, int32_t& Threshold) {
  if (Map >= 9606 && Map <= 9613) {
    if (Kind != 5) return false;
    switch (Map) {
      case 9606: Threshold = 148; break;
      case 9607: Threshold = 152; break;
      case 9608: case 9612: Threshold = 150; break;
      case 9609: case 9613: Threshold = 151; break;
      default: Threshold = 146; break;  // 9610, 9611
    }
    return true;
  }
  if (Kind != 5 && Kind != 11 && Kind != 13 && Kind != 15) return false;
  Threshold = 89;
  return true;
}

bool IsMoveCommand(uint8_t Command) { return Command == 1 || Command == 18; }

}  // namespace

bool TDZ_Fight::IsInSafeZone(int32_t Y) const {
  int32_t threshold = 0;
  return SafeThreshold(FBattleKind, FMapId, threshold) && Y > threshold;
}

int32_t TDZ_Fight::SafeZoneAfter() const {
  int32_t threshold = 0;
  return SafeThreshold(FBattleKind, FMapId, threshold) ? threshold : INT32_MAX;
}

bool TDZ_Fight::IsInBufferZone(int32_t Y) const {
  int32_t threshold = 0;
  return SafeThreshold(FBattleKind, FMapId, threshold) && Y > threshold - 2;
}

void TDZ_Fight::NoteZoneMove(int32_t Y, int32_t X) {
  if (FBattleKind != 5 && FBattleKind != 15) return;
  const Human& o = FPlayers[0];
  const uint8_t command = FCmdState.Selection[0];
  const CellRd* cell = Cell(Y, X);
  if (IsMoveCommand(command) && cell && cell->RangeMark != 0 && IsInSafeZone(o.Y) && !IsInSafeZone(Y))
    Note("你已离开安全区域,将不再受到保护");
  const bool carrier = o.HoldsTally != 0;
  if (FBattleKind == 5 && (o.Side == 1 || carrier) && IsInBufferZone(Y) && command == 1 && FZoneMoveNote != 0) {
    FZoneMoveNote = 0;
    Note(o.Side != 1 && carrier && !IsInSafeZone(Y) ? "持有虎符者无法进入缓冲区域" : "无法进入安全区域");
  }
  if (o.Side != 1 && IsInSafeZone(Y) && command == 1 && FZoneMoveNote != 0) {
    FZoneMoveNote = 0;
    Note("无法进入安全区域");
  }
}

void TDZ_Fight::NoteZoneAttack(int32_t Y) {
  if (FBattleKind != 5 && FBattleKind != 11 && FBattleKind != 13 && FBattleKind != 15) return;
  const uint8_t command = FCmdState.Selection[0];
  const bool attack = (command >= 2 && command <= 6) || command == 27;
  if (IsInSafeZone(Y) && attack && FZoneAttackNote != 0) {
    FZoneAttackNote = 0;
    Note("安全区域范围攻击无效");
  }
}

void TDZ_Fight::ClearForbiddenZoneMark(int32_t Y, int32_t X) {
  if (FBattleKind != 5 && FBattleKind != 11 && FBattleKind != 13) return;
  CellRd* cell = Cell(Y, X);
  if (!cell || cell->RangeMark == 0) return;
  const Human& o = FPlayers[0];
  const bool barredFromBuffer = (o.Side == 1 || o.HoldsTally != 0) && !IsInBufferZone(o.Y) && IsInBufferZone(Y);
  const bool barredFromSafe = o.Side != 1 && !IsInSafeZone(o.Y) && IsInSafeZone(Y);
  if (barredFromBuffer || barredFromSafe) {
    cell->RangeMark = 0;
    FZoneMoveNote = 1;
  }
}
