#pragma once
// The advanced life skills of the player. Created and freed with the game stage's
// world.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "world/WorldState.h"

class TObject;
class TPayloadReader;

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
  // The owl's last order (1 .. 4) and whether the role has a strong box (the porter's
  // destination is FPorterMode, with his trips).
  uint8_t FOwlOrder = 0;
  bool FHasStrongBox = false;

  // ---- Work on resource areas (HighLevelSkillArea.cpp) ----
  // True when the screen point lies within the reach of the tool in hand (the role's
  // pending work tool): 12,800 squared pixels for the ore and short tools, 32,400 for
  // the fishing rods, 32,800 for any other; always true without a tool.
  bool WithinWorkReach(int32_t MouseX, int32_t MouseY) const;
  static int32_t WorkReach(uint16_t ToolItem);
  // Energy of at least 30 less an eighth of the arm strength and constitution summed.
  bool HasEnoughEnergy() const;
  // The tool in hand works areas of this kind (1 timber, 2 fish, 3 ore).
  bool ToolFitsAreaType(uint8_t AreaType) const;
  static bool ToolFitsArea(uint16_t ToolItem, uint8_t AreaType);
  void SetActionKind(uint8_t Kind) { FActionKind = Kind; }
  // The three work steps (1 start, 2 continue, 3 end) with the tool's number, value
  // and tag. Kind 4 works without a tool: no notice, the work state stays.
  void StartAutoWork(uint8_t AreaType, uint16_t AreaId, uint8_t ToolTag, uint16_t ToolValue, uint16_t ToolItem);
  void ContinueWork(uint8_t AreaType, uint16_t AreaId, uint8_t ToolTag, uint16_t ToolValue, uint16_t ToolItem);
  void EndAutoWork(uint8_t AreaType, uint16_t AreaId, uint8_t ToolTag, uint16_t ToolValue, uint16_t ToolItem);
  // The continuation of the running work with the tool in hand, and its end.
  void ContinueRunningWork();
  void EndRunningWork();
  // The first bag-3 entry of the item becomes the tool in hand; false when none.
  bool FindWorkTool(uint16_t Item, uint16_t& Value, uint8_t& Tag);
  // The role's work area (the area it may work in) and whether the automatic work runs.
  uint16_t FWorkArea = 0;
  uint8_t FRunning = 0;
  // The kind and id of the area being worked.
  uint8_t FWorkKind = 0;
  uint16_t FAreaId = 0;
  // What the next map click means for advanced work: 1 nothing armed, 0 work.
  uint8_t FActionKind = 1;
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
  // The cursor slot of the practice cursor.
  static constexpr int32_t kPracticeCursor = 88;
  std::array<TEffectRecord, kEffectCount> FEffects{};
  bool EffectRunning(int Index) const {
    return Index >= 0 && Index < kEffectCount && FEffects[static_cast<size_t>(Index)].Active != 0;
  }
  // What the refusal of a second pill says, for effects 0..16; empty for others.
  static const char* EffectNotice(int Index);
  // The sun, moon, star and ice pills (0 while not running), and their notices.
  enum : int { kSunPill, kMoonPill, kStarPill, kIcePill };
  std::array<int32_t, 4> FElementPills{};
  // The large self-study pill (effect 12): when it runs out on the wall clock (a date
  // and time) and the wb_NowTime its time was set.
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
  // The alchemy furnace's order: products still to make, the grade (1..6) and the
  // treasure (result item) chosen. Closing the furnace window leaves them.
  int32_t FRefineCount = 0;
  uint8_t FRefineGrade = 0;
  uint16_t FRefineTreasure = 0;

  // ---- Results of work, crafting and practice (HighLevelSkillResults.cpp) ----
  // The slot (index + 1, 0 none) a result last changed and when; the slot a book
  // was last matched to.
  uint8_t FLastSlot = 0;
  uint32_t FLastResultTime = 0;
  uint8_t FPracticeSlot = 0;
  // The work result: item, count, series, kind, level, experience.
  void ApplyWorkResult(TPayloadReader& R);
  // The craft or practice result. FPracticeEntry: the crafting chooser's current
  // entry is a practice recipe; the practice answer clears it.
  void ApplyCraftResult(TPayloadReader& R);
  uint8_t FPracticeEntry = 0;
  // (code, count) pairs: 1 sun, 2 moon, 3 star, 4 ice.
  void SetHeadquartersBonuses(TPayloadReader& R);
  std::array<uint8_t, 4> FHeadquartersBonus{};
  // The advanced-skill slot of (Kind, Series); -1 none.
  static int FindSlot(uint8_t Kind, uint8_t Series);
  // A result's new level and experience into the slot (none: nothing), which the
  // message window then shows.
  void StoreResult(int Slot, uint16_t Level, uint32_t Exp);

  // ---- Practice (HighLevelSkillPractice.cpp) ----
  // The wb_NowTime of the last practice request (0: no practice repeats); how it
  // repeats (0 book, 1 plain, 2 practice item); the book last used; the basic skill,
  // bracket and item of item practice.
  uint32_t FPracticeTime = 0;
  uint8_t FPracticeMode = 0;
  uint16_t FPracticeBook = 0;
  uint8_t FPracticeSkillIndex = 0;
  uint8_t FPracticeBracket = 0;
  uint16_t FPracticeItem = 0;
  void PracticeWithBook(uint16_t Item);
  void PracticeWithItem(uint16_t Item);
  bool SelectBasicPractice(uint16_t Item);
  void PracticeThirdTier(uint16_t Item);
  bool CanRepeatThirdTier(uint16_t Item);
  void PracticePlain();
  // The kind, series and step (decade of levels) of a training book; false when the
  // number is no book.
  static bool BookSkill(uint16_t Item, uint8_t& Kind, uint8_t& Series, uint8_t& Step);
  // The third-tier skill a practice item trains and the item's position 1..10 in its
  // run; false outside the three ranges. The range's repeat interval in ms.
  static bool ThirdTierItem(uint16_t Item, uint8_t& Skill, uint8_t& Position);
  static uint32_t ThirdTierInterval(uint16_t Item);
  static bool ThirdTierFits(uint8_t Position, uint8_t Level);
  void EndPractice() { FPracticeTime = 0; }

  // ---- The frame timers (HighLevelSkillTick.cpp) ----
  struct TPorterItem {
    uint16_t Item = 0;
    uint16_t Value = 0;
    uint8_t Tag = 0;
  };
  std::array<TPorterItem, 3> FPorterItems{};
  // Where the porter carries (0 no porter, 1 the bank, 2 the strong box) and the
  // frame clock of his last trip (0 none).
  uint8_t FPorterMode = 0;
  uint32_t FPorterTime = 0;
  // A map that bars porters lets the hired one go on the client's side (the caller
  // tells the server); true when there was one.
  bool DismissPorterHere() {
    if (FPorterMode == 0) return false;
    FPorterMode = 0;
    FPorterTime = 0;
    FPorterItems = {};
    return true;
  }
  // When the end of each expired pill was last asked for (0 not yet).
  std::array<uint32_t, 4> FPillEndSent{};
  void Tick();

  // ---- Skill checks and elemental values (HighLevelSkillElements.cpp) ----
  // SeriesCode 21..23 series 1..3, 20 and 24 any series.
  static bool HasSkillLevel(uint8_t SeriesCode, uint8_t Kind, uint16_t MinLevel);
  int32_t FSunAttack = 0, FSunDefence = 0, FMoonAttack = 0, FMoonDefence = 0, FStarAttack = 0, FStarDefence = 0;
  int32_t FEffect47Sum = 0, FEffect48Sum = 0;
  int32_t FIceAttack = 0, FIceDefence = 0;
  void SumEquipElementAttrs(uint8_t Remove);
  void SumEquipSpecialAttrs();
  // The gem word of a worn item of kind 11 (Sign +1 adds, -1 subtracts).
  void ApplyGemWord(uint8_t ItemType, uint16_t Word, int Sign);
  void AddDefenceBonuses();
  static uint16_t ArtLevelBonus(int16_t Art);

  // ---- Prospecting, restoring, repair partners, permits, bag counts (HighLevelSkillLists.cpp) ----
  // The first Grade names of the resources of Kind (1 timber, 6 ore, 9 seeds, 10 fish,
  // any series) in Series 1..3; empty for another kind or series.
  static std::vector<std::string> ProspectNames(uint8_t Kind, uint8_t Series, int32_t Grade);
  // One line of the restore list: the bag entry, its recipe and the level it asks for.
  struct TRestoreRow {
    uint16_t Item = 0;
    uint16_t Value = 0;
    uint16_t Recipe = 0;
    uint8_t Tag = 0;
    uint8_t Level = 0;
    std::string Name;
  };
  static constexpr size_t kRestoreRows = 501;
  std::vector<TRestoreRow> FRestoreList;
  // The line of the restore list last asked for (0-based); -1 before any.
  int32_t FRestorePicked = -1;
  // The restore tier 1..3 of a restoring tool; 0 for another item.
  static uint8_t RestoreTier(uint16_t Item);
  // Set by a repair invitation; the second when it targets the own character. The
  // repair window reads and clears them.
  uint8_t FRepairInvited = 0;
  uint8_t FRepairSelf = 0;
  // The click armed by a repair item: Target the object under the mouse; the stored
  // tool goes with the invitation.
  void InviteRepairPartner(TObject* Target, uint16_t Item, uint16_t Value, uint8_t Tag);
  // The click armed by the worker window of resource area AreaId.
  void PermitWorker(TObject* Target, uint16_t AreaId);
  // The name prompts of the worker window; true when the request went out, whose
  // answer then reads the pending kind (1 grant, 2 revoke).
  bool OnPermitName(bool Ok, const std::string& Name);
  bool OnRevokeName(bool Ok, const std::string& Name);
  // Bag section 3: at least 15 (Need 1) or 20 (Need 2) pieces numbered 56000..56999;
  // how many entries hold Item; at least 20 entries of 57001..57499.
  static bool HasBookStacks(uint8_t Need);
  static int32_t CountBagItem3(uint16_t Item);
  static bool HasCompendiumPages();
};
