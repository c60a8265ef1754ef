// The own character's side of gathering work: choosing a tool or seed from the bag,
// the click on a work spot or a workbench, and automatic work, which repeats one
// step per server answer until the tool or the seeds run out or the player cancels.
// The role sets no timer of its own: every step waits for the server.
#include <algorithm>
#include <array>

#include "engine/tables/ItemTable.h"
#include "engine/util/FileLog.h"
#include "engine/util/GameNotice.h"
#include "net/requests/ItemsRequests.h"
#include "world/Wix_HighLevelSkill.h"
#include "platform/SysUtils.h"
#include "world/WalkGrounds.h"
#include "world/Fep_Work.h"
#include "world/MapView.h"
#include "world/SceneState.h"
#include "ui/Cursor.h"
#include "ui/MenuHandler.h"
#include "world/Man.h"
#include "world/NPC.h"
#include "world/Ozm_ItemNpc.h"
#include "world/Role.h"
#include "world/FeatureWindowLink.h"

namespace {

// The basic tools of each automatic-work mode (1 farming, 2 fishing, 3 mining, 4 wood).
constexpr std::array<std::array<uint16_t, 9>, 4> kModeTools = {{
    {45014, 45026, 45036, 45040, 45214, 45269, 45321, 45408, 45428},
    {45001, 45002, 45018, 45033, 45037, 45405, 45425, 0, 0},
    {45007, 45021, 45034, 45038, 45401, 45421, 0, 0, 0},
    {45010, 45023, 45035, 45039, 45403, 45423, 0, 0, 0},
}};

bool IsHoe(uint32_t Item) {
  switch (Item) {
    case 45014: case 45026: case 45214: case 45269: case 45321: case 45408: case 45428: return true;
    default: return false;
  }
}

// A hoe on a plot that already bears a crop serves the advanced farming action that
// is pending: kind 3 wants the two advanced hoes (and, given one, becomes kind 1),
// kind 2 the three middle ones. True when the click ends here.
bool HoeRefusedOnPlot(uint32_t Hoe, TPoint At) {
  if (!IsHoe(Hoe) || !wb_Work) return false;
  const TFep_Work::TPlot* plot = wb_Work->Plot(wb_Work->FindWorkZoneAt(At.X, At.Y, 4));
  if (!plot || plot->Crop == 0) return false;
  Twix_HighLevelSkill* skill = SessionSlot(&TWorldState::wb_HighLevelSkill);
  const uint8_t kind = skill ? skill->FActionKind : 0;
  const bool advanced = Hoe == 45408 || Hoe == 45428;
  const bool middle = Hoe == 45214 || Hoe == 45269 || Hoe == 45321;
  if (kind == 3 && advanced) skill->SetActionKind(1);
  else if (!(kind == 3 && !advanced) && !(kind == 2 && !middle)) return false;
  AddNotice("锄头工具不符", 0);
  return true;
}

bool IsCraftTool(uint32_t Item) {
  switch (Item) {
    case 45003: case 45004: case 45009: case 45012: case 45013: case 45019: case 45022: case 45025: return true;
    default: return false;
  }
}

// The craft skill a tool works with away from the three first workbenches; 0 none.
uint16_t CraftSkillOfTool(uint32_t Item) {
  switch (Item) {
    case 45013: case 45025: return 41001;
    case 45003: case 45004: case 45019: return 41010;
    case 45009: case 45022: return 41011;
    case 45012: return 41037;
    default: return 0;
  }
}

TPoint MousePoint() {
  return wb_MenuHandler ? TPoint{wb_MenuHandler->MouseX, wb_MenuHandler->MouseY} : TPoint{};
}

TPoint MapPointOf(TPoint Screen) {
  const TPoint origin = wb_MapView ? TPoint{wb_MapView->FViewX, wb_MapView->FViewY} : TPoint{};
  return TPoint{Screen.X + origin.X, Screen.Y + origin.Y};
}

}  // namespace

uint8_t Twb_Role::AutoWorkModeOfTool(uint32_t Item) {
  for (size_t m = 0; m < kModeTools.size(); ++m)
    if (Item != 0 && std::find(kModeTools[m].begin(), kModeTools[m].end(), Item) != kModeTools[m].end())
      return static_cast<uint8_t>(m + 1);
  return 0;
}

bool Twb_Role::ChooseWorkItem(int Section, int32_t Pos) {
  if ((Section != 3 && Section != 4) || Pos < 0 || Pos >= TRoleBagSection::kEntries) return false;
  TRoleBagEntry& e = Bag(Section).Entries[static_cast<size_t>(Pos)];
  const uint16_t item = e.Item;
  const uint8_t cls = TFep_Work::ToolClass(item);
  if (Section == 4 && cls == 4 && item < 59601 && (item < 16121 || item > 16125)) {
    // The seeds of the advanced skills wait for those skills.
    e.State = static_cast<uint8_t>((e.State & 0x80) | 17);
    BeginWorkTargeting(item, e.Value, e.Wear);
    return true;
  }
  if (Section != 3) return false;
  if (IsCraftTool(item)) {
    e.State = static_cast<uint8_t>((e.State & 0x80) | 4);
    if (wb_MsgSender) {
      SendItemCommand(*wb_MsgSender, item, e.Value, e.Wear);
      RetakeTool(item);  // the tool goes back into the hand with the command
    }
    BeginCraftTargeting(item, e.Value, e.Wear);
    return true;
  }
  if (cls == 0 || cls == 4) return false;
  // The two work islands allow only their own kind of work.
  const uint16_t map = OwnMan() ? OwnMan()->GetMapNo() : 0;
  if (map == 9122 && cls != 3 && item != 45403 && item != 45423) return true;
  if (map == 9123 && cls != 1 && item != 45401 && item != 45421) return true;
  e.State = static_cast<uint8_t>((e.State & 0x80) | 4);
  BeginWorkTargeting(item, e.Value, e.Wear);
  return true;
}

bool Twb_Role::CancelWorkTargeting() {
  const bool released = ReleaseWorkItem();
  FToolKind = 0;
  return released;
}

bool Twb_Role::CancelCraftTargeting() {
  if (FCraftTool == 0 || FCraftTool > 0xFFFF) return false;
  return ClearBagItemState(static_cast<uint16_t>(FCraftTool), FCraftToolValue, 4, FCraftToolWear);
}

void Twb_Role::OnWorkTargetClick() {
  if (wb_MenuHandler && dynamic_cast<const TOzm_ItemNpc*>(wb_MenuHandler->Hover)) return;
  if (HoeRefusedOnPlot(FWorkTool, MapPointOf(MousePoint()))) return;
  const auto release = [this] {
    ReleaseWorkItem();
    FWorkBusy = 0;
  };
  if (!wb_SceneState || wb_SceneState->FSceneKind != 0) {
    ReleaseWorkItem();
    return;
  }
  const int32_t kind = wb_Cursor ? wb_Cursor->Kind : 0;
  if (kind == 20) return release();
  if (kind != 21) return;
  const TPoint screen = MousePoint();
  const Twb_Man* own = OwnMan();
  if (!own || !own->IsPointNearForHeldItem(screen.X, screen.Y)) {
    AddNotice("距离太远，无法工作", 0);
    return release();
  }
  if (FWorkBusy == 5) return;
  // A work item that does not fit a request is refused rather than cut to 16 bits.
  if (FWorkTool > 0xFFFF) {
    WriteErrorLog(Format("work click: work item %u does not fit a request", FWorkTool));
    return release();
  }
  const TPoint at = MapPointOf(screen);
  if (!wb_Work || !wb_Work->StartWork(at.X, at.Y, FWorkToolWear, FWorkToolValue, FWorkTool)) return release();
  if (IsPlantableItem(FWorkTool)) {
    FSeedItem = static_cast<uint16_t>(FWorkTool);
    return;
  }
  FWorkBusy = 5;
  if (wb_Cursor) wb_Cursor->SetKind(22);
  if (const uint8_t mode = AutoWorkModeOfTool(FWorkTool)) FAutoWorkMode = mode;
  FWorkPointX = static_cast<uint16_t>(at.X);
  FWorkPointY = static_cast<uint16_t>(at.Y);
  FAutoWorkZoneKind = wb_TileGround ? static_cast<uint8_t>(wb_TileGround->FHoverWorkKind) : 0;
  FAutoWorkPlot = wb_TileGround ? wb_TileGround->FHoverEntry : 0;
  FAutoWorkPhase = 2;
  AddNotice("自动做技能启动", 0);
}

bool Twb_Role::FindWorkItem(uint16_t Item, uint16_t& Value, uint8_t& Wear) {
  for (int section : {3, 4}) {
    TRoleBagSection& bag = Bag(section);
    for (int32_t i = 0; i < bag.Used; ++i) {
      TRoleBagEntry& e = bag.Entries[static_cast<size_t>(i)];
      if (e.Item != Item || Item == 0) continue;
      Value = e.Value;
      Wear = e.Wear;
      if (section == 4) e.State = static_cast<uint8_t>((e.State & 0x80) | 17);
      return true;
    }
  }
  return false;
}

bool Twb_Role::GetToolWorkValues(uint16_t Item, uint16_t& Value, uint8_t& Wear) const {
  if (Item == 0) return false;
  for (int section : {3, 4}) {
    const TRoleBagSection& bag = Bag(section);
    for (int32_t i = 0; i < bag.Used; ++i) {
      const TRoleBagEntry& e = bag.Entries[static_cast<size_t>(i)];
      if (e.Item != Item) continue;
      Value = e.Value;
      Wear = e.Wear;
      return true;
    }
  }
  return false;
}

bool Twb_Role::StartAutoWork(int Kind) {
  if (FAutoWorkMode < 1 || FAutoWorkMode > 4 || (Kind != 1 && Kind != 2)) return false;
  if (Kind == 1 && FWorkTool <= 0xFFFF) FAutoWorkTool = static_cast<uint16_t>(FWorkTool);
  if (Kind == 2 && AutoWorkModeOfTool(FWorkTool) != 0) FAutoWorkTool = static_cast<uint16_t>(FWorkTool);
  // Kind 1 sows the next seed, kind 2 uses the tool again.
  const uint16_t item = Kind == 1 ? FSeedItem : FAutoWorkTool;
  uint16_t value = 0;
  uint8_t wear = 0;
  if (!FindWorkItem(item, value, wear)) {
    ContinueAutoWork(false);
    return false;
  }
  if (Kind == 2) FWorkBusy = 0;
  SetWorkTool(item, value, wear);
  if (wb_TileGround) wb_TileGround->FHoverWorkKind = FAutoWorkZoneKind;
  if (wb_Cursor) wb_Cursor->SetKind(21);
  RepeatWorkAtSavedPoint();
  return true;
}

void Twb_Role::RepeatWorkAtSavedPoint() {
  if (!wb_SceneState || (wb_SceneState->FSceneKind != 0 && wb_SceneState->FSceneKind != 3)) {
    ReleaseWorkItem();
    return;
  }
  const int32_t kind = wb_Cursor ? wb_Cursor->Kind : 0;
  if (kind == 20) {
    ReleaseWorkItem();
    FWorkBusy = 0;
    return;
  }
  if (kind != 21 || FWorkBusy == 5) return;
  if (FWorkTool <= 0xFFFF && wb_Work &&
      wb_Work->StartWork(FWorkPointX, FWorkPointY, FWorkToolWear, FWorkToolValue, FWorkTool)) {
    if (IsPlantableItem(FWorkTool)) return;
    if (wb_Cursor) wb_Cursor->SetKind(22);
    FWorkBusy = 5;
    return;
  }
  ReleaseWorkItem();
  FWorkBusy = 0;
}

void Twb_Role::ContinueAutoWork(bool Keep) {
  if (FAutoWorkMode == 0) return;
  if (!Keep) {
    AddNotice("取消自动", 0);
  } else if (FAutoWorkMode == 1) {
    if (FSeedItem != 0 && CountBagItem(FSeedItem) > 0) {
      if (FAutoWorkTool != 0 && CountBagItem(FAutoWorkTool) > 0) {
        StartAutoWork(1);
        return;
      }
      AddNotice("取消自动", 0);
    }
  } else if (FWorkTool != 0 && FWorkTool <= 0xFFFF && CountBagItem(static_cast<uint16_t>(FWorkTool)) > 0) {
    StartAutoWork(2);
    return;
  }
  FAutoWorkMode = 0;
  FWorkPointX = FWorkPointY = 0;
  FSeedItem = 0;
  FAutoWorkTool = 0;
  FAutoWorkPlot = 0;
  FAutoWorkPhase = 0;
  FToolKind = 0;
  if (Twb_Cursor* cursor = wb_Cursor; cursor && (cursor->SkillState == 1 || cursor->SkillState == 2)) {
    cursor->SkillState = 0;
    SendWorkAction(3);
  }
}

void Twb_Role::OnCraftTargetClick() {
  const auto release = [this] {
    if (FCraftTool <= 0xFFFF) ClearBagItemState(static_cast<uint16_t>(FCraftTool), FCraftToolValue, 4, FCraftToolWear);
  };
  if (!wb_Cursor || wb_Cursor->Kind != 24) return release();
  const TPoint screen = MousePoint();
  const Twb_Man* own = OwnMan();
  if (!own || !own->IsPointNearForSecondItem(screen.X, screen.Y)) {
    release();
    AddNotice("距离太远，无法合成物品", 0);
    return;
  }
  const auto* bench = wb_MenuHandler ? dynamic_cast<const Twb_NPC*>(wb_MenuHandler->Hover) : nullptr;
  const int32_t code = bench ? bench->FCode : 0;
  // The sword-making tools at the three first workbenches choose the weapon class
  // first; the tool stays chosen while the craft window is open.
  if ((FCraftTool == 45013 || FCraftTool == 45025) && (code == 41002 || code == 41008 || code == 41026)) {
    OpenCraftClassWindow(41002);
    return;
  }
  if (const uint16_t skill = CraftSkillOfTool(FCraftTool)) OpenCraftRecipeWindow(skill);
}
