#pragma once
// The battle commands that tell the server whom an action struck: 216 and 223 (the
// units hit by the own unit or by a unit this client runs), 241 (units taken by a
// siege module's flag capture or tower shot, or struck by a run unit), 242 (siege
// modules hit), 243 (a tower announces its shot) and 246 (multi-cell objects hit).
// The body builders take what they send as arguments; the scans read the battle.
#include <cstdint>
#include <string>
#include <vector>

class TDZ_Fight;
struct ModuleRd;

// ---- Keyed values of the hit lists (K: the own character's id plus FRandIndex) ----
// Id xor ((K + the ids' offset) mod 1,000,000).
int32_t KeyHitId(int32_t Key, int32_t Id);
// Count xor ((K + the count's offset) mod 80).
uint8_t KeyHitCount(int32_t Key, uint8_t Count);
// The battle's K.
int32_t HitListKey(const TDZ_Fight& Fight);

// ---- Bodies (after the code byte) ----
// 216 and 223: keyed striker, keyed count, the keyed ids, serial, check.
std::string HitListBody(int32_t StrikerKeyed, uint8_t CountKeyed, const std::vector<int32_t>& IdsKeyed,
                        int32_t Serial, uint8_t Check);
// The sum the check of 216 (Code 216) or 223 is taken of: the plain striker id, the
// support item's extra (0 or 1) and the serial, with the code's offset.
int64_t HitListCheckSum(uint8_t Code, int32_t Striker, int32_t Extra, int32_t Serial);
// 241, 242 and 246: striker value, serial, check, then the ids.
std::string StrikeListBody(int32_t Striker, int32_t Serial, uint8_t Check, const std::vector<int32_t>& Ids);
int64_t StrikeListCheckSum(uint8_t Code, int32_t Striker, int32_t Serial);
// 242 of the siege kinds: own id, serial, check, the aim cell widened to words.
std::string SiegeAimBody(int32_t Id, int32_t Serial, uint8_t Check, uint8_t AimY, uint8_t AimX);
// 243: the tower's unit id, shot state and target cell.
std::string TowerShotBody(const ModuleRd& Module);

// ---- The scans (what the bodies list, before keying) ----
struct THitList {
  bool Send = false;     // false: nothing goes out
  int32_t Striker = 0;   // the id sent (keyed on the wire)
  int32_t CheckId = 0;   // the id the check sum is taken of
  int32_t Extra = 0;     // 1 for the support item's list
  uint8_t Count = 0;     // the count sent (the support item always sends 1)
  std::vector<int32_t> Ids;
};
// 216 (Code 216) or 223 of the own unit (Mode 0) or of FNpcs[Slot] (Mode 1), with the
// side effects the send has on the battle (the action marks, the stance, the firearm
// marks, the support item). A slot outside 0..249 raises std::out_of_range.
THitList ScanHitList(TDZ_Fight& Fight, uint8_t Code, uint8_t Mode, int32_t Slot);
// The units of 241: Mode 3 flag capture and 5 tower shot of FModules[Param], 4 the
// strike of FNpcs[Param]. Send is false in the kinds that send nothing.
THitList ScanUnitsStruck(TDZ_Fight& Fight, uint8_t Mode, int32_t Param);
// The modules of 242 outside the siege variant: Mode 0 the own attack, 1 FNpcs[Slot].
THitList ScanModulesHit(TDZ_Fight& Fight, uint8_t Mode, int32_t Slot);
// The objects of 246 (at most 6).
THitList ScanObjectsHit(TDZ_Fight& Fight, uint8_t Mode, int32_t Slot);

// The siege kinds: 11, 13, 15, and 12 on the maps 9601..9603. Their strikes report
// their hits at both phases, and 242 sends the aimed module.
bool IsSiegeHitKind(const TDZ_Fight& Fight);

// Runs codes 216, 223, 241, 242, 243 and 246 whole (rules, body and send); false for
// any other code. A slot out of range sends nothing (logged).
bool RunHitListCommand(TDZ_Fight& Fight, uint8_t Code, uint8_t Mode, int32_t Param);
