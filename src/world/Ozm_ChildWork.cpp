// The own child working for its parent: choosing a work place on the map, the checks
// before the server is asked (tool, seed, distance, zone), and the farm plot a farming
// child animates on every client.
#include <array>
#include <initializer_list>

#include "engine/util/FrameClock.h"
#include "engine/util/GameNotice.h"
#include "net/requests/SeaRequests.h"
#include "ui/Cursor.h"
#include "ui/MenuHandler.h"
#include "world/Fep_Work.h"
#include "world/MapView.h"
#include "world/Ozm_ChildManager.h"
#include "world/WalkGrounds.h"

namespace {

constexpr uint8_t kChildWorkSubCode = 16;
// The farm tool every farming request names, whatever hoe the child carries.
constexpr uint16_t kFarmRequestTool = 45014;
constexpr uint32_t kFarmStepMs = 3200;

// The seeds a farming child sows, in the order it looks for them.
constexpr std::array<uint16_t, 40> kSeedItems = [] {
  std::array<uint16_t, 40> a{44201, 44202, 44203, 44204, 44205, 44211, 44218, 44219, 44220, 44221,
                             44222, 44226, 44227, 44228, 44229, 44231, 55001, 55002, 55003};
  // The 19 numbers above fill indices 0 to 18; this run adds 55028 to 55048 at 19 to 39, which
  // makes exactly 40. Another number in the list needs a new start index and array size.
  for (uint16_t i = 0; i < 21; ++i) a[19 + i] = static_cast<uint16_t>(55028 + i);
  return a;
}();

std::initializer_list<uint16_t> ToolsOfSkill(uint8_t Skill) {
  // The lists are static because an initializer_list only points at its array; a local one would
  // dangle after the return.
  static constexpr std::initializer_list<uint16_t> kWood = {45010, 45023}, kFish = {45001, 45002, 45018},
                                                   kMine = {45007, 45021}, kFarm = {45014, 45026};
  switch (Skill) {
    case 1: return kWood;
    case 2: return kFish;
    case 3: return kMine;
    case 4: return kFarm;
    default: return {};
  }
}

// The squared screen distance within which the child works with the item; -1 never.
int64_t ChildReachSquared(int32_t Item) {
  // Has to come before the cast, which would turn 109737 into the seed 44201. It also catches the
  // negative results of FindWorkTool. The limits below are squares: 110, 130, 200 and 230 pixels.
  if (Item < 0 || Item > 0xFFFF) return -1;
  const auto item = static_cast<uint16_t>(Item);
  for (uint16_t s : kSeedItems)
    if (s == item) return 12'100;
  switch (item) {
    case 45040: case 45214: case 45014: case 45026: case 45036: return 12'100;
    case 45007: case 45010: case 45021: case 45023: case 45034: case 45035: case 45038: case 45039: return 16'900;
    case 45001: case 45018: case 45033: case 45037: return 40'000;
    case 45002: return 52'900;
    default: return -1;
  }
}

std::string U16(uint16_t v) { return std::string{static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)}; }

}  // namespace

void TOzm_ChildManager::BeginWork(uint8_t Skill) {
  FWorkSkill = Skill;
  if (wb_TileGround) {
    wb_TileGround->FChildWorkMode = true;
    wb_TileGround->FChildTargetChosen = false;
    wb_TileGround->FChildWorkKind = -1;
  }
  if (!wb_Cursor) return;
  wb_Cursor->SetKind(64);
  // The action keeps a pointer to this manager, so the manager must outlive it.
  wb_Cursor->SetClickAction([this](TMouseButton, TShiftState) { StartWork(); });
}

void TOzm_ChildManager::CancelWork() {
  FWorkSkill = 0;
  if (!wb_TileGround) return;
  wb_TileGround->FChildWorkMode = false;
  wb_TileGround->FChildTargetChosen = false;
}

// Gives the item to work with: for skills 1 to 3 the first tool held, or -1. For farming it is the
// first seed held, -1 when there is a tool but no seed, and -2 without a farm tool, even if seeds
// are there. StartWork picks its notice by this difference.
int32_t TOzm_ChildManager::FindWorkTool() const {
  const auto holds = [this](uint16_t item) { return CountEntries(1, item, 0, 0) != 0; };
  if (FWorkSkill >= 1 && FWorkSkill <= 3) {
    for (uint16_t tool : ToolsOfSkill(FWorkSkill))
      if (holds(tool)) return tool;
    return -1;
  }
  if (FWorkSkill != 4) return -1;
  int32_t seed = -1;
  for (uint16_t s : kSeedItems)
    if (seed < 0 && holds(s)) seed = s;
  for (uint16_t tool : ToolsOfSkill(4))
    if (holds(tool)) return seed;
  return -2;
}

bool TOzm_ChildManager::InWorkRange(int32_t ScreenX, int32_t ScreenY, int32_t Item) const {
  const int64_t reach = ChildReachSquared(Item);
  if (reach < 0 || !FOwnChild) return false;
  const int64_t viewX = wb_MapView ? wb_MapView->FViewX : 0;
  const int64_t viewY = wb_MapView ? wb_MapView->FViewY : 0;
  // The view offset turns the child's map position into a screen position to match the mouse. With
  // a reach of 12,100, offsets of 66 and 88 give 4,356 + 7,744 = 12,100 and are just in range.
  const int64_t dx = FOwnChild->GetX() - viewX - ScreenX;
  const int64_t dy = FOwnChild->GetY() - viewY - ScreenY;
  return dx * dx + dy * dy <= reach;
}

void TOzm_ChildManager::StartWork() {
  if (!wb_TileGround || !wb_TileGround->FChildTargetChosen) return;
  if (wb_Cursor) wb_Cursor->Reset();
  // Choosing a target ends here whatever the checks below decide, so a new try must choose again.
  wb_TileGround->FChildWorkMode = false;
  wb_TileGround->FChildTargetChosen = false;
  const int32_t item = FindWorkTool();
  if (item < 0) {
    AddNotice(FWorkSkill == 4 && item == -1 ? "没有种子" : "小孩身上没有此技能的工具", 0);
    FWorkSkill = 0;
    return;
  }
  const int32_t mouseX = wb_MenuHandler ? wb_MenuHandler->MouseX : 0;
  const int32_t mouseY = wb_MenuHandler ? wb_MenuHandler->MouseY : 0;
  if (!InWorkRange(mouseX, mouseY, item)) {
    AddNotice("距离太远，无法工作", 0);
    FWorkSkill = 0;
    return;
  }
  const int32_t mapX = mouseX + (wb_MapView ? wb_MapView->FViewX : 0);
  const int32_t mapY = mouseY + (wb_MapView ? wb_MapView->FViewY : 0);
  const int32_t zone = wb_Work ? wb_Work->FindWorkZoneAt(mapX, mapY, FWorkSkill) : -1;
  // Outside every zone the skill stays chosen for another try.
  if (zone < 0 || zone > 0xFF) return;
  // The data is skill, zone and item, 4 bytes, with numbers low byte first. Farming puts the tool
  // before the seed for 6 bytes: 45014 goes out as D6 AF. The zone has one byte, hence the limit
  // of 255 above.
  std::string data{static_cast<char>(FWorkSkill), static_cast<char>(zone)};
  data += FWorkSkill == 4 ? U16(kFarmRequestTool) + U16(static_cast<uint16_t>(item)) : U16(static_cast<uint16_t>(item));
  if (wb_MsgSender) SendChildMsg(*wb_MsgSender, kChildWorkSubCode, data);
  if (FOwnChild) {
    // StartFarmWork and the later farm steps take the plot and item from here.
    FOwnChild->FWorkPlot = static_cast<uint8_t>(zone);
    FOwnChild->FWorkItem = static_cast<uint16_t>(item);
  }
}

void TOzm_ChildMan::StartFarmWork() {
  FWorking = 1;
  FWorkTime = wb_NowTime;
  FWorkCount = 0;
  if (!wb_Work) return;
  wb_Work->SetFieldOccupant(FId, FWorkPlot, FWorkItem);
  wb_Work->SetFieldState(FWorkPlot, 1);
}

// Moves the plot on one step each time more than 3,200 ms have passed. Counts 1 to 6 run through
// the growth, and the seventh step returns to 0 and sows again with state 1.
void TOzm_ChildMan::UpdateFarmWork() {
  if (!FWorking || wb_NowTime - FWorkTime <= kFarmStepMs) return;
  ++FWorkCount;
  TFep_Work* work = wb_Work;
  if (FWorkCount > 6) {
    // The crop is in: the plot is sown again.
    FWorkCount = 0;
    if (work) {
      work->SetFieldOccupant(FId, FWorkPlot, FWorkItem);
      work->SetFieldState(FWorkPlot, 1);
    }
  }
  if (work) {
    if (FWorkCount == 1) work->SetFieldFlag(FId, FWorkPlot);
    if (!IsOwn() && FWorkCount >= 2) work->SetFieldState(FWorkPlot, FWorkCount);
    // At count 6 another player's child first sets state 6 and then 0 in the same step, so the
    // plot ends empty for every child.
    if (FWorkCount >= 6) work->SetFieldState(FWorkPlot, 0);
  }
  FWorkTime = wb_NowTime;
}

void TOzm_ChildMan::EndFarmWork() {
  // The working check keeps a child that is not farming from clearing a plot.
  if (FWorking && wb_Work) wb_Work->SetFieldState(FWorkPlot, 0);
  FWorking = 0;
}
