#pragma once
// What the world's rules read of the battle that runs (the own role's equipment and
// items, the children's bags, the teleport): its kind, the attribute weapons' and
// the clay figure's effects, and the command list that follows a weapon change. The
// battle (battle/DZ_Fight.h) is such a state, and setting its global points
// wb_FightState at it as well. Null while no battle runs.
#include <array>
#include <cstdint>

class TFightState {
 public:
  // Freed while the world still sees it: the world no longer does.
  virtual ~TFightState();
  // The command list after a weapon change.
  virtual void RebuildCommandList() = 0;

  uint8_t FBattleKind = 0;
  // While an attribute weapon's effect lasts (one flag per effect) the weapon stays in
  // the hand; while the clay figure works no equipment changes.
  std::array<uint8_t, 4> FAttrWeaponEffects{};
  int32_t FClayFigureCount = 0;
};

inline TFightState* wb_FightState = nullptr;
inline TFightState::~TFightState() {
  if (wb_FightState == this) wb_FightState = nullptr;
}
