/*
 * Answers small questions for the item description pop-up and keeps no state of its own.
 * Own-character reads go straight to the role and fall back to 0 or false when there is none.
 * Reads owned by other modules fill an event, raise it and take the answer out of the same object;
 * when nobody answers, the gap goes to NotBuilt and the default stands. Functions with an output
 * reference write it only when they return true, so callers must test the result first.
 */
#include "items/ItemInfoReads.h"

#include <cmath>

#include "engine/util/NotBuilt.h"
#include "scene/Ozm_CartData.h"
#include "ui/MenuHandler.h"
#include "world/Player.h"
#include "world/PlayerManager.h"
#include "world/Role.h"
#include "world/SceneState.h"
#include "world/StallControl.h"
#include "world/session/GameEvents.h"
#include "world/WorldState.h"

namespace item_info {

namespace {
// Two failures look alike to the caller: no module answered, which is also registered, and a
// module answered without finding the record. Out keeps its old content in both.
bool WeaponRecord(bool Strengthened, int Index, TItemInfoWeapon& Out) {
  TWeaponRecordAsked e;
  e.Strengthened = Strengthened;
  e.Index = Index;
  if (!RaiseGameEvent(e)) {
    NotBuilt("shell", Strengthened ? "strengthened weapon records" : "named weapon records");
    return false;
  }
  if (e.Found) Out = e.Weapon;
  return e.Found;
}
}  // namespace

bool GameMasterView() { return SessionValue(&TWorldState::wb_GMFlag) != 0; }

// Art 0 is refused before the search, so a blank art record can't count as a known art.
bool KnownArtLevel(uint16_t Art, uint16_t& Level) {
  if (!wb_Role1 || Art == 0) return false;
  for (const TRoleArtRecord& a : wb_Role1->FArts)
    if (a.ArtNo == Art) {
      Level = a.Level;
      return true;
    }
  return false;
}

std::string ArtName(uint16_t Art) {
  TFighterArtNameAsked e;
  e.Art = Art;
  if (!RaiseGameEvent(e)) NotBuilt("features/martial", "art name");
  return e.Name;
}

int32_t BasicSkillLevel(int Skill) {
  // The range test must come before the cast: -1 turned into size_t would become a huge index.
  return wb_Role1 && Skill >= 0 && Skill < 15 ? wb_Role1->FBasicSkills[static_cast<size_t>(Skill)].Level : 0;
}
int32_t BasicSkillPoints(int Skill) {
  return wb_Role1 && Skill >= 0 && Skill < 15
             ? static_cast<int32_t>(wb_Role1->FBasicSkills[static_cast<size_t>(Skill)].Exp)
             : 0;
}
int32_t ReadingLevel() { return wb_Role1 ? wb_Role1->FReadingLevel : 0; }
int32_t TradingLevel() { return wb_Role1 ? wb_Role1->FTradingLevel : 0; }
uint8_t OwnSex() { return wb_Role1 ? wb_Role1->FSex : 0; }

bool KnownPlayerName(int32_t Id, std::string& Name) {
  const Twb_Player* p = wb_PlayerManager ? wb_PlayerManager->GetByIndex(wb_PlayerManager->IndexOfId(Id)) : nullptr;
  if (!p) return false;
  Name = p->GetName();
  return true;
}

bool SlotMachineOpen() {
  TSlotMachineOpenAsked e;
  if (!RaiseGameEvent(e)) NotBuilt("features/mall", "treasure-box slot machine");
  return e.Open;
}
bool PointMallShown() {
  TPointMallShownAsked e;
  if (!RaiseGameEvent(e)) NotBuilt("features/mall", "point mall window");
  return e.Shown;
}

// The two rented stall times the stall messages keep: the first for countdown 1, the
// second for 2; state 1 holds a time frozen.
TItemInfoCountdown Countdown(int N) {
  const TStallControl& c = SessionValue(&TWorldState::wb_StallControl);
  // Any N other than 2 gets the first countdown.
  if (N == 2) return {c.StartB, static_cast<int32_t>(c.DurationB), c.StateB == 1};
  return {c.StartA, static_cast<int32_t>(c.DurationA), c.StateA == 1};
}

bool MousePosition(int32_t& X, int32_t& Y) {
  if (!wb_MenuHandler) return false;
  X = wb_MenuHandler->MouseX;
  Y = wb_MenuHandler->MouseY;
  return true;
}

bool HostingEnd(uint8_t Deity, double& End) {
  // The last day a date text can name (9999-12-31).
  constexpr double kLastDay = 2'958'465.0;
  for (int32_t slot = 1; slot <= 2; ++slot) {
    TGuardianSlotAsked e;
    e.Slot = slot;
    // An unanswered event ends the search at once instead of trying slot 2.
    if (!RaiseGameEvent(e)) {
      NotBuilt("shell", "guardian slots of the stage");
      return false;
    }
    const double end = e.Record.Date;
    // Slot 1 wins when both slots host the same deity with a usable date. If its date is zero,
    // negative, not finite or past the last day, slot 2 is still tried.
    if (e.Found && e.Record.Deity == Deity && std::isfinite(end) && end > 0 && end <= kLastDay) {
      End = end;
      return true;
    }
  }
  return false;
}

std::vector<std::string> StationNames(int Line) {
  std::vector<std::string> names;
  // Stations are numbered from 1, so the count itself is the last valid number.
  for (int32_t n = 1; n <= CartStationNameCount(Line); ++n) names.push_back(CartStationName(Line, n));
  return names;
}

bool NamedWeapon(int Index, TItemInfoWeapon& Out) { return WeaponRecord(false, Index, Out); }
bool StrengthenedWeapon(int Index, TItemInfoWeapon& Out) { return WeaponRecord(true, Index, Out); }

}  // namespace item_info
