#pragma once
// The battle commands that say where the units this client controls stand and go
// (211 the own move, 212 a run unit's step, 227 position, 231 facing, 228 pick-up,
// 226 the guard's idle signal) and what they do (215, the action of the own unit or
// of a run unit), with the rules that belong to sending them. The body builders take
// what they send as arguments; the branches read the battle and hand the bodies on.
#include <cstdint>
#include <string>

class TDZ_Fight;

// ---- Bodies (after the code byte) and the raw messages of the war field and the
// bomb siege ----
// 211: Y, X, check, tick, and the leap byte only when Leap is not 0 (7 or 8 bytes).
std::string BattleMoveBody(uint8_t Y, uint8_t X, uint8_t Check, uint32_t Tick, uint8_t Leap);
// 212: id, keyed Y and X, check, tick, and the leap byte only when Leap is not 0.
std::string BattleStepBody(int32_t Id, uint8_t YKeyed, uint8_t XKeyed, uint8_t Check, uint32_t Tick, uint8_t Leap);
// 227: id, Y, X (keyed for a run unit), facing, check.
std::string BattlePositionBody(int32_t Id, uint8_t Y, uint8_t X, uint8_t Facing, uint8_t Check);
// 231: id and facing.
std::string BattleFacingBody(int32_t Id, uint8_t Facing);
// 228: the own cell.
std::string BattlePickUpBody(uint8_t Y, uint8_t X);
// The fields of one 215, in body order; AimY and AimX are bytes 13 and 14 (the own
// unit's keyed target, a guard's keyed aim, another run unit's plain aim).
struct TBattleActionFields {
  int32_t Id = 0;
  uint8_t Action = 0, AttackMode = 0;
  int32_t EffectId = 0;
  uint8_t RangeShape = 0, TargetY = 0, TargetX = 0, AimY = 0, AimX = 0, Facing = 0;
  uint16_t ItemId = 0, ItemValue = 0;
  uint8_t ItemTag = 0;
  int32_t Serial = 0;
  uint16_t ActionLevel = 0;
};
// 215: 28 bytes, the check byte last.
std::string BattleActionBody(const TBattleActionFields& F, uint8_t Check);
// The sums the check bytes of 211, 212, 215 and 227 are taken of (offsets included).
int64_t MoveCheckSum(int32_t Y, int32_t X);
int64_t StepCheckSum(int32_t Y, int32_t X, int32_t Id);
int64_t ActionCheckSum(const TBattleActionFields& F);
int64_t PositionCheckSum(int32_t Id, int32_t Y, int32_t X, int32_t Facing);
// Whole messages: 209/9 a unit's cell, 209/10 a strike, 209/7 an art of the war field;
// 155/38 a bomb placed. An id below 0 raises std::out_of_range.
std::string WarFieldCellMessage(int32_t Id, uint16_t Y, uint16_t X, uint8_t Facing);
std::string WarFieldStrikeMessage(int32_t Id, uint16_t AimY, uint16_t AimX, uint8_t Facing);
std::string WarFieldArtMessage(int32_t Id, uint16_t Art, uint16_t TargetY, uint16_t TargetX, uint16_t AimY,
                               uint16_t AimX);
std::string BombPlaceMessage(uint8_t TargetY, uint8_t TargetX);
// The own unit's aim cell in the keyed form the actions carry (Row: the Y key).
uint8_t KeyAimCell(const TDZ_Fight& Fight, uint8_t Value, bool Row);

// The pace and firearm values the action command keeps for the whole run of the
// program (the hit lists read them too). The pace measures the monotonic clock, so a
// wall clock set back does not hold every action until it catches up.
struct TActionPace {
  uint64_t LastAttemptMs = 0;
  uint64_t LastSentMs = 0;
  bool AnySent = false;  // the first action of a run always goes
  uint8_t TooEarly = 0;
  uint8_t GunMarks = 0;
};
inline TActionPace wb_ActionPace;

// Runs codes 211, 212, 215, 226, 227, 228 and 231 whole (rules, body, gate and send);
// false for any other code. A value the wire cannot carry sends nothing (logged).
bool RunPlacementOrActionCommand(TDZ_Fight& Fight, uint8_t Code, uint8_t Mode, int32_t Param);
