/*
 * Ties a character on the map to its player record and answers what can be done with it: which id
 * to attack, watch or pick it by, how fast its group walks, how its name is shown. SetId has to
 * run first, since the name and figure accessors work through FPlayer and give empty or 0 without
 * it. The target rules look up the own character and its group afresh on each call. Group speed
 * and the child's removal go through the character table and the child manager, and skip that work
 * when these are null.
 */
#include "engine/pictures/Mem8bit.h"
#include "world/Man.h"

#include <algorithm>

#include "engine/pictures/CachePicDB.h"
#include "engine/pictures/ScreenPics.h"
#include "engine/util/FrameClock.h"
#include "net/Commute.h"
#include "world/Car.h"
#include "world/Group.h"
#include "world/Horse.h"
#include "world/ManManager.h"
#include "world/ManProcs.h"
#include "world/MapView.h"
#include "world/Ozm_ChildManager.h"
#include "world/PlayerManager.h"
#include "world/Role.h"
#include "world/ServerTag.h"
#include "world/SingleFlashPicDraw.h"
#include "world/cs_Pet.h"

namespace {

// The own character's id and its group's id (-1 without group); the role's id stands
// in while no own character is on the map.
int32_t OwnIdOrNone() {
  if (const Twb_Man* own = OwnMan()) return own->FId;
  return wb_Role1 ? static_cast<int32_t>(wb_Role1->FId) : -1;
}
int32_t OwnGroupId() {
  const Twb_Man* own = OwnMan();
  return own && own->FGroup ? own->FGroup->FId : -1;
}

bool CannotAct(uint8_t action) { return action == 2 || action == 3; }

// Items used on another character whose reach is 160 pixels.
bool ReachesOtherCharacter(uint16_t item) {
  return item == 41003 || item == 41006 || item == 41027 || (item >= 41262 && item <= 41268) ||
         (item >= 42001 && item <= 42003) || item == 42115 || item == 42116 || item == 45411 || item == 45431;
}

}  // namespace

Twb_Man::Twb_Man()
    : FFrameTime(wb_NowTime),
      FFlash1(std::make_unique<TSingleFlashPicDraw>()),
      FFlash2(std::make_unique<TSingleFlashPicDraw>()),
      FFlash3(std::make_unique<TSingleFlashPicDraw>()) {}

// Defined here, where the included headers make the follower types complete, because a unique_ptr
// cannot destroy a type that is merely declared.
Twb_Man::~Twb_Man() {
  FRiding = 0;
  FHorse.reset();
}

void Twb_Man::SetId(int32_t Id) {
  FId = Id;
  // Cleared first, so that without a directory the character does not keep the record of its
  // former id.
  FPlayer = nullptr;
  if (!wb_PlayerManager) return;
  int32_t index = wb_PlayerManager->IndexOfId(Id);
  if (index < 0) index = wb_PlayerManager->AddPlayer(Id);
  FPlayer = wb_PlayerManager->GetByIndex(index);
}

std::string Twb_Man::GetName() const { return FPlayer ? FPlayer->GetName() : std::string(); }

void Twb_Man::SetName(const std::string& Text) {
  if (FPlayer) FPlayer->SetName(Text);
}

std::string Twb_Man::GetNickname() const { return FPlayer ? FPlayer->FNickname : std::string(); }

uint8_t Twb_Man::GetFigure() const { return FPlayer ? FPlayer->FFigure : 0; }

void Twb_Man::SetFigure(uint8_t B) {
  if (FPlayer) FPlayer->FFigure = B;
}

uint8_t Twb_Man::GetBaseFigure() const { return FPlayer ? FPlayer->FBaseFigure : 0; }

void Twb_Man::SetBaseFigure(uint8_t B) {
  if (FPlayer) FPlayer->FBaseFigure = B;
}

int32_t Twb_Man::GetBattleValue() const {
  if (OwnMan() == this && wb_Role1) return static_cast<int32_t>(wb_Role1->FCombatExp);
  return FPlayer ? FPlayer->FBattleValue : 0;
}

int32_t Twb_Man::GetMaxLife() const {
  return OwnMan() == this && wb_Role1 ? wb_Role1->FVitalityMax : 0;
}

bool Twb_Man::CanActAlone() const {
  if (CannotAct(FAction)) return false;
  return !(FGroup && FGroupLead == 0);
}

int32_t Twb_Man::TargetIdAgainstOwnSide() const {
  if (CannotAct(FAction)) return -1;
  // A grouped character is addressed by its group. With the own character in group 650, another
  // member of it gives 650, which equals OwnGroupId, so the result is -1.
  const int32_t candidate = FGroup ? FGroupId : FId;
  if (candidate == OwnIdOrNone() || candidate == OwnGroupId()) return -1;
  return candidate;
}

int32_t Twb_Man::GetAttackTargetId() const {
  if (FId >= 100 && FId <= 300) return -1;
  if (OwnMan() == this || Kind() != 0) return -1;
  return TargetIdAgainstOwnSide();
}

int32_t Twb_Man::GetBattleTargetId() const {
  if (OwnMan() == this || Kind() != 2) return -1;
  return TargetIdAgainstOwnSide();
}

// Needs no comparison with the own group, since grouped characters are refused outright.
int32_t Twb_Man::GetIdleTargetId() const {
  if (OwnMan() == this || Kind() != 0 || FGroup) return -1;
  if (CannotAct(FAction) || FId == 0) return -1;
  return FId;
}

int32_t Twb_Man::GetGroupSpeed() {
  int32_t speed = FSpeed;
  if (FGroup && wb_ManManager) {
    // A group whose leader or members are not on the map is read as no group.
    const Twb_Group& g = *FGroup;
    const int32_t members = std::clamp(g.FCount, 0, Twb_Group::kMemberLimit);
    auto on = [](int32_t Id) { return wb_ManManager->GetByIndex(wb_ManManager->IndexOfId(Id)); };
    const Twb_Man* leader = on(g.FId);
    bool whole = leader != nullptr;
    // Every member is looked up before any speed is taken, so a half-present group cannot slow the
    // character down. With 260 here, a leader at 230 and a member at 246 the result is 230.
    for (int32_t i = 0; whole && i < members; ++i) whole = on(g.FMemberIds[static_cast<size_t>(i)]) != nullptr;
    if (whole) {
      speed = std::min(speed, leader->FSpeed);
      for (int32_t i = 0; i < members; ++i) speed = std::min(speed, on(g.FMemberIds[static_cast<size_t>(i)])->FSpeed);
    }
  }
  // FGroupSpeed holds the speed last passed on, so the child hears of changes and not of every
  // call.
  if (FHasChild && speed != FGroupSpeed) {
    if (SessionSlot(&TWorldState::wb_ChildManager)) SessionSlot(&TWorldState::wb_ChildManager)->SetChildSpeed(FId, speed);
    FGroupSpeed = speed;
  }
  return speed;
}

std::string Twb_Man::GetShownName() const {
  if (!FPlayer) return std::string();
  std::string name = FPlayer->GetName();
  const size_t length = name.size();
  // Positions count from 1. Only the two ends of the name are rewritten.
  size_t i = 1;
  // The walk starts at the front because the second byte of a pair can look like a first byte; its
  // role follows from the bytes before it.
  while (i <= length) {
    const uint8_t b = static_cast<uint8_t>(name[i - 1]);
    if (b >= 0x80) {
      // This exit also keeps the read of name[i] below inside the name.
      if (i == length) return std::string();  // the name ends inside a character
      if ((i == 1 || i == length - 1) && IsHiddenNameCode(b, static_cast<uint8_t>(name[i]))) {
        name[i - 1] = static_cast<char>(0xA1);
        name[i] = static_cast<char>(0xB7);
      }
      i += 2;
    } else {
      // For "Bob " the byte at position 4 becomes 0x0A; of two trailing blanks the outer one alone
      // changes.
      if ((i == 1 || i == length) && (b == 0x00 || b == 0x20)) name[i - 1] = 0x0A;
      i += 1;
    }
  }
  if (wb_Commute && wb_Commute->FUseSecondSocket) {
    return CutServerTag(FServerTag) + " " + name;
  }
  return name;
}

bool Twb_Man::IsPointNearForItem(uint16_t Item, int32_t Sx, int32_t Sy) const {
  if (!ReachesOtherCharacter(Item)) return false;
  const int64_t viewX = wb_MapView ? wb_MapView->FViewX : 0;
  const int64_t viewY = wb_MapView ? wb_MapView->FViewY : 0;
  // Subtracting the view origin turns the map point into a screen point; 64 bits hold squares that
  // would overflow 32. With dx = 96 and dy = 128 the sum is 9216 + 16384 = 25600, still within
  // reach.
  const int64_t dx = FX - viewX - Sx;
  const int64_t dy = FY - viewY - Sy;
  return dx * dx + dy * dy <= 25'600;
}

void Twb_Man::RemoveChildOfMan() {
  if (!FHasChild || OwnMan() == this || !SessionSlot(&TWorldState::wb_ChildManager)) return;
  // Wraps as the 32-bit id does for the largest ids instead of overflowing.
  const uint32_t child = static_cast<uint32_t>(FId) + static_cast<uint32_t>(TOzm_ChildManager::kChildIdOffset);
  SessionSlot(&TWorldState::wb_ChildManager)->RemoveChild(static_cast<int32_t>(child));
}

void Twb_Man::DrawFightMarker(int32_t ViewX, int32_t ViewY) {
  constexpr uint32_t kShownMs = 8000, kFrameMs = 120;
  constexpr int32_t kFrames = 6, kFrameW = 80, kFrameH = 40;
  if (!FFightMarker) return;
  // Unsigned subtraction stays right when the millisecond clock wraps.
  const uint32_t elapsed = wb_NowTime - FFightMarkerTime;
  // Comes before the test for kind 10 and the missing picture store or screen, so the marker runs
  // out even while it cannot be drawn.
  if (elapsed > kShownMs) {
    FFightMarker = 0;
    return;
  }
  if (Kind() == 10 || !wb_CachePicDB || !wb_ScreenPic) return;
  // After 1000 ms this is 1000 / 120 = 8 and 8 % 6 = 2, so the strip is read from x 160 to 240.
  const int32_t f = static_cast<int32_t>(elapsed / kFrameMs % kFrames);
  wb_CachePicDB->DrawToPlainPicRect(FFightMarkerPic, *wb_ScreenPic, FX - ViewX - 40, FY - ViewY - 140,
                                    TRect{f * kFrameW, 0, f * kFrameW + kFrameW, kFrameH}, true);
}
