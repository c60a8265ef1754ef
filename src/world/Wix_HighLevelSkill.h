#pragma once
// The advanced life skills of the player. Created and freed with the game stage's
// world.
#include <array>
#include <cstdint>
#include <string>

class Twix_HighLevelSkill {
 public:
  // The work permits of the permit-list message: mode 1 lets the friends work, else
  // the names in the five slots may (empty slots are free).
  uint8_t FPermitMode = 0;
  std::array<std::string, 5> FPermitNames;
  // The work bonus of the four bonus tools (items 58396, 58397, 58398, 37147, in that
  // order): 100 lower while none of that tool is carried.
  std::array<int32_t, 4> FToolBonus{};
  // The index of a bonus tool in FToolBonus; -1 for another item.
  static int ToolBonusIndex(uint16_t Item) {
    switch (Item) {
      case 58396: return 0;
      case 58397: return 1;
      case 58398: return 2;
      case 37147: return 3;
      default: return -1;
    }
  }
  void AddToolBonus(uint16_t Item, int32_t Delta) {
    if (const int i = ToolBonusIndex(Item); i >= 0) FToolBonus[static_cast<size_t>(i)] += Delta;
  }
  // While not 0 a hunt runs: hunters rest and re-engage faster.
  int32_t FActiveHunt = 0;
  // The needs locks of the advanced skills: while set, the recovery step leaves
  // satiety (first) or hydration (second) as they are.
  uint8_t FNeedLock1 = 0;
  uint8_t FNeedLock2 = 0;
  // The owl's last order (1 .. 4), the porter's storage (1 bank, 2 strong box) and
  // whether the role has a strong box.
  uint8_t FOwlOrder = 0;
  uint8_t FStorageMode = 0;
  bool FHasStrongBox = false;

  // ---- Work on resource areas (HighLevelSkillArea.cpp) ----
  // True when the screen point lies within the held tool's reach of the own
  // character: 12,800 squared pixels with a timber or ore tool, 32,400 with a fishing
  // tool, 32,800 otherwise.
  bool WithinWorkReach(int32_t MouseX, int32_t MouseY) const;
  bool HasEnoughEnergy() const { return FEnergyShort == 0; }
  // The held advanced tool works areas of this type (1 timber, 2 fish, 3 ore, 4 crops).
  bool ToolFitsAreaType(uint8_t AreaType) const { return FToolAreaType != 0 && FToolAreaType == AreaType; }
  void SetActionKind(uint8_t Kind) { FActionKind = Kind; }
  // The skill runs on the area; the work steps themselves follow the server.
  void StartAutoWork(uint8_t AreaType, uint16_t AreaId, int32_t Value1, int32_t Value2, int32_t Value3);
  // The area type the held advanced tool works (0 none), and set while the character
  // lacks the energy to work.
  uint8_t FToolAreaType = 0;
  uint8_t FEnergyShort = 0;
  // The role's work area, and the area the skill is working while it runs.
  uint16_t FWorkArea = 0;
  uint8_t FRunning = 0;
  uint8_t FAreaType = 0;
  uint16_t FAreaId = 0;
  uint8_t FActionKind = 0;
  // Set while a request about an area waits for its answer.
  uint8_t FRequestPending = 0;

  // ---- Pills whose effect runs on the server (HighLevelSkillPills.cpp) ----
  // One record per timed effect: the pill that started it, and its mark (0 while the
  // effect does not run). The server's messages set and clear the marks; a second pill
  // of a running effect is refused on the client.
  struct TEffectRecord {
    uint16_t Item = 0;
    int16_t Value = 0;
    uint8_t Tag = 0;
    int32_t Active = 0;
  };
  static constexpr int kEffectCount = 17;
  std::array<TEffectRecord, kEffectCount> FEffects{};
  bool EffectRunning(int Index) const {
    return Index >= 0 && Index < kEffectCount && FEffects[static_cast<size_t>(Index)].Active != 0;
  }
  // What the refusal of a second pill says, for effects 0..16; empty for others.
  static const char* EffectNotice(int Index);
  // The sun, moon, star and ice pills (0 while not running), and their notices.
  enum : int { kSunPill, kMoonPill, kStarPill, kIcePill };
  std::array<int32_t, 4> FElementPills{};
  // The sun, moon and star defences the pills raise (the equipment sums add to them).
  std::array<int32_t, 3> FElementDefences{};
  // The large self-study pill: when it runs out (a date and time) and the wb_NowTime
  // its time was set.
  double FDoublePillExpiry = 0;
  uint32_t FDoublePillSetAt = 0;
  static const char* ElementPillNotice(int Index);
  // How many of each of the three sea pills were eaten.
  std::array<uint8_t, 3> FSeaPillCounts{};
  // The proficiency boost in force (0 none, 1..4 by pill), the bread and the water
  // eaten today, and the item whose effect runs (with its name).
  uint8_t FProficiencyMode = 0;
  uint8_t FBread = 0;
  uint8_t FWater = 0;
  uint8_t FRunningItem = 0;
  std::string FRunningItemName;

  // ---- The advanced skill a tool needs (HighLevelSkillTools.cpp) ----
  // Work tools 45201..45358: the own character has an advanced skill that fits the
  // tool. Special tools 45401..45440: the third-tier skill of the tool has a level.
  // Other items: false.
  static bool HasSkillForToolItem(uint16_t Item);
  static bool HasSkillForSpecialTool(uint16_t Item);
  // The grade 1..30 a slot's level reaches (0 for level 0), and whether the slot of
  // skill Kind in series Series reaches Required.
  static int32_t GradeOfLevel(int32_t Level);
  static bool HasSkillGrade(int32_t Required, uint8_t Kind, uint8_t Series);
  // Prospecting for resources of Kind with a tool of series Grade: refused without
  // that skill ("此进阶技能等级不足 无法探勘"), else the list of what can be found.
  void StartProspecting(uint8_t Kind, uint8_t Grade);
  // The bag items a restoring tool may mend.
  void OpenRestoreList(uint16_t Item, uint16_t Value, uint8_t Tag);

  // ---- Life-skill training ----
  // The automatic training switches (both cleared to stop training) and the
  // extended-training flag, which raises the level a skill may train to.
  uint8_t FTrainSwitch1 = 0;
  uint8_t FTrainSwitch2 = 0;
  uint8_t FExtendedTraining = 0;
  void StopTraining() { FTrainSwitch1 = FTrainSwitch2 = 0; }
  // The life-skill item in use: its name and wb_NowTime when it began (0 none).
  std::string FLifeItemName;
  uint32_t FLifeItemStart = 0;
  // Set while a servant tends the alchemy furnace.
  uint8_t FServant = 0;
};

// Present from the world's creation to its release.
inline Twix_HighLevelSkill* wb_HighLevelSkill = nullptr;
