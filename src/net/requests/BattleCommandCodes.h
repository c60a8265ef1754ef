#pragma once
// The battle commands (codes 210..249) as the client and the local game server both
// know them: the name of each code, the fixed offset each code adds to the sum its
// check byte is taken of, and the fixed offsets of the keyed values. The server
// that reads the commands must use the same offsets, so both sides take them from
// here.
#include <cstdint>
#include <string_view>

namespace battle_codes {

struct TBattleCommand {
  uint8_t Code;
  const char* Name;
  int32_t CheckOffset;  // 0: the body carries no check byte
};

inline constexpr TBattleCommand kCommands[] = {
    {210, "battle command 210 (battle number and grid size)", 3517},
    {211, "battle command 211 (own unit moves)", 2113},
    {212, "battle command 212 (run unit moves)", 2129},
    {214, "battle command 214 (side change)", 2141},
    {215, "battle command 215 (action)", 2153},
    {216, "battle command 216 (hit list)", 2167},
    {217, "battle command 217 (deployment cells)", 2171},
    {218, "battle command 218 (NPC report)", 2183},
    {219, "battle command 219 (fight object byte)", 2197},
    {220, "battle command 220 (empty signal)", 0},
    {222, "battle command 222 (queued command)", 2221},
    {223, "battle command 223 (units hit)", 2237},
    {226, "battle command 226 (guard idle)", 0},
    {227, "battle command 227 (position and facing)", 2273},
    {228, "battle command 228 (pick up)", 2281},
    {229, "battle command 229 (end request)", 2293},
    {230, "battle command 230 (end request, second form)", 2309},
    {231, "battle command 231 (facing)", 2311},
    {232, "battle command 232 (formation request)", 2323},
    {233, "battle command 233 (add the prepared NPC)", 0},
    {234, "battle command 234 (watcher flag)", 0},
    {235, "battle command 235 (host flag)", 0},
    {236, "battle command 236 (formation art)", 2363},
    {237, "battle command 237 (frame lag)", 2371},
    {238, "battle command 238 (ready)", 2381},
    {241, "battle command 241 (units hit by a module or run unit)", 2411},
    {242, "battle command 242 (modules hit)", 2423},
    {243, "battle command 243 (tower shot)", 2437},
    {245, "battle command 245 (sect-skill charge)", 0},
    {246, "battle command 246 (objects hit)", 2467},
    {249, "battle command 249 (escape)", 0},
};

// The command of a code; null for a code without a body.
constexpr const TBattleCommand* Find(uint8_t code) {
  for (const TBattleCommand& c : kCommands)
    if (c.Code == code) return &c;
  return nullptr;
}

// The fixed offsets of the keyed values: K is the own character's id plus the
// battle's random index.
inline constexpr int32_t kKeyHitIds = 7919;        // (K + this) mod 1,000,000
inline constexpr int32_t kKeyHitCount = 613;       // (K + this) mod 80
inline constexpr int32_t kKeyEndRequest = 271;     // (K + this) mod 30
inline constexpr int32_t kKeyTargetX = 37;         // (K + this) mod 100
inline constexpr int32_t kKeyTargetY = 59;         // (K + this) mod 100
inline constexpr int32_t kKeyStepX = 17;           // (K + this) mod 50
inline constexpr int32_t kKeyStepY = 31;           // (K + this) mod 50

}  // namespace battle_codes
