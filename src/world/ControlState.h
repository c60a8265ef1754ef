#pragma once
// The control panel (hud) as the layers below it see it: a window that may be shown or
// hidden, and the values of the panel they read and set: the highlight switch, the
// contest stages' flags, the map's name, the bag slots' value, the king's banner of
// the camp battle, the mercenaries' life maxima, the cycle of an NPC of map 2496 and
// the vehicle's wounds. The panel derives from it, and its
// global points wb_ControlState at it as well (world/LinkedGlobal.h), so that both are
// null while no panel lives.
#include <array>
#include <cstdint>
#include <string>

#include "ui/Form.h"

class TControlState : public Twb_Form {
 public:
  // The highlight switch: ground items and NPC names are drawn again above
  // everything, and boats after the other figures.
  uint8_t FHighlight = 0;
  // The contest progress flags 1..22 (index 0 unused): the contest messages set a
  // stage's flag, every scene load clears them all, and a contest track's pieces of a
  // stage show while its flag is set.
  std::array<uint8_t, 23> FContestFlags{};
  // The name of the current map, set on every map entry.
  std::string FMapName;
  // Read by the bag's item slots; the server may replace it.
  uint16_t FSlotValue = 16;
  // The king's banner over NPC 60718 (state 1) or 60719 (state 2) on battle map
  // 1713300, shown for five seconds from its start (wb_NowTime); 0: none.
  uint8_t FKingBanner = 0;
  uint32_t FKingBannerTime = 0;
  // The mercenaries' life maxima in battle: ten pairs of owner id and life maximum.
  struct TMercenaryLife {
    int32_t OwnerId = 0;
    int32_t LifeMax = 0;
  };
  std::array<TMercenaryLife, 10> FMercenaryLives{};
  // The start of the 63-second cycle of NPC 60457 on map 2496: set when the own
  // character enters that map (0 elsewhere), moved on by the NPC table's draw list.
  uint32_t FMap2496Time = 0;
  // The vehicle's wound values (受创值 and its limit, 属性值) and its state byte 0..6
  // (无, 无力, 流血, 内伤, 封穴, 麻痹, 混乱), which the vehicle items' description shows;
  // no server message is known to set them.
  int32_t FWound = 0, FWoundLimit = 0, FWoundAttribute = 0;
  uint8_t FVehicleState = 0;

  // The flag of contest stage 1..22 (false outside).
  bool ContestFlag(int32_t Stage) const {
    return Stage >= 1 && Stage < static_cast<int32_t>(FContestFlags.size()) && FContestFlags[static_cast<size_t>(Stage)] != 0;
  }
};

// The live control panel, or null (set with the panel's global).
inline TControlState* wb_ControlState = nullptr;
