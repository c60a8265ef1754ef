// Actions of the own character that a window arms and a click on the map completes
// (healing, choosing a marriage partner, working with a tool, crafting at a
// workbench), the work request of a work step, and the horse beside the own figure.
#include <algorithm>
#include <array>
#include <initializer_list>

#include "engine/util/FileLog.h"
#include "engine/util/GameNotice.h"
#include "engine/util/NotBuilt.h"
#include "net/requests/HomeRequests.h"
#include "net/requests/MartialRequests.h"
#include "net/requests/StallRequests.h"
#include "platform/SysUtils.h"
#include "ui/Cursor.h"
#include "ui/MenuHandler.h"
#include "ui/UiGame.h"
#include "world/Fep_Work.h"
#include "world/Horse.h"
#include "world/Man.h"
#include "world/NPC.h"
#include "world/Role.h"
#include "world/SceneState.h"
#include "world/session/GameEvents.h"

namespace {

// Arms the cursor for an action and finishes it when the player clicks, using the object under the
// pointer at that moment. The Begin methods store the tool in the role, set the cursor kind and
// install the click action; the work request then combines the stored tool with the skill fields
// of the cursor. The tool table sorts item numbers into kinds, and the horse methods bring the own
// figure in line with the role's horse fields.
struct TToolKind {
  uint8_t Kind;
  std::initializer_list<uint16_t> Items;
};

const std::array<TToolKind, 14> kToolKinds = {{
    {1, {45010, 45023, 45035, 45039}},
    {2, {45011, 45012, 45024}},
    {3, {45009, 45022}},
    {4, {45006, 45020}},
    {5, {45008}},
    {6, {45007, 45021, 45034, 45038}},
    {7, {45013, 45025}},
    {9, {45014, 45015, 45026, 45027, 45036, 45040}},
    {10, {45001, 45002, 45018, 45033, 45037}},
    {11, {45003, 45004, 45019}},
    {201, {45403, 45423}},
    {206, {45401, 45421}},
    {209, {45408, 45428}},
    {210, {45405, 45425}},
}};

bool OneOf(uint32_t v, std::initializer_list<uint32_t> list) { return std::find(list.begin(), list.end(), v) != list.end(); }

// Null without a menu handler. A dynamic_cast of null is null again, so callers only need to test
// the result of their cast.
TObject* HoverObject() { return wb_MenuHandler ? wb_MenuHandler->Hover : nullptr; }

}  // namespace

void Twb_Role::BeginHealTargeting() {
  // One of the two arts in any slot is enough. The checks run before the cursor changes, so a
  // refusal leaves the pointer as it was.
  if (std::none_of(FArtSlots.begin(), FArtSlots.end(), [](uint16_t a) { return a == 1906 || a == 1322; })) {
    AddNotice("需装备恒山慈悲疗法或者逍遥仙鹤术", 0);
    return;
  }
  if (FSpirit == 0) return AddNotice("神不足", 0);
  if (FEssence == 0) return AddNotice("精不足", 0);
  if (!wb_Cursor) return;
  wb_Cursor->SetKind(6);
  // The action keeps a pointer to this role, so the role has to outlive it.
  wb_Cursor->SetClickAction([this](TMouseButton, TShiftState) { OnHealTargetClick(); });
}

void Twb_Role::OnHealTargetClick() {
  const auto* man = dynamic_cast<const Twb_Man*>(HoverObject());
  if (!man) return;
  const int32_t id = man->GetIdIfNotFighting();
  // An id of -1 means there is nobody to heal, and nothing is sent. The cursor is not reset here,
  // so another click can follow.
  if (id != -1 && wb_MsgSender) SendUseForce(*wb_MsgSender, 9, id);
}

void Twb_Role::OnMarriageConfirm(bool Ok, int Choice) {
  if (!Ok) return;
  if (Choice == 0) {
    if (wb_MsgSender) SendWeddingMsg(*wb_MsgSender, std::string(1, '\x01'));
  } else if (Choice == 1) {
    // The pick cursor's click names the partner through the command panel.
    if (wb_Cursor) {
      wb_Cursor->SetKind(6);
      wb_Cursor->SetClickAction([](TMouseButton, TShiftState) {
        // A false result means that no one handled the event, which is then reported through
        // NotBuilt.
        if (!RaiseGameEvent(TProposalClicked{})) NotBuilt("hud", "the command panel's proposal click");
      });
    }
    AddNotice("请慎重点选你的结婚对象", 0);
  }
}

// Both fields are cleared first, so an item outside the table leaves kind 0 and item 0. Item 45012
// gives kind 2. The cast loses nothing, because a match equals a 16-bit table entry.
void Twb_Role::SetToolKind(uint32_t Item) {
  FToolKind = 0;
  FToolItem = 0;
  for (const TToolKind& k : kToolKinds)
    if (std::find(k.Items.begin(), k.Items.end(), Item) != k.Items.end()) {
      FToolKind = k.Kind;
      FToolItem = static_cast<uint16_t>(Item);
      return;
    }
}

void Twb_Role::SetWorkTool(uint32_t Item, uint16_t Value, uint8_t Wear) {
  SetToolKind(Item);
  // Kept in 32 bits as given. SendWorkAction and ReleaseWorkItem turn away numbers above 65535
  // instead of cutting them down to another item.
  FWorkTool = Item;
  FWorkToolValue = Value;
  FWorkToolWear = Wear;
  if (wb_Cursor) wb_Cursor->SetKind(20);
  UiGame().SetDrawWorkFlag();
}

void Twb_Role::BeginWorkTargeting(uint32_t Item, uint16_t Value, uint8_t Wear) {
  // The cursor pictures for the tool are loaded before SetWorkTool switches to the kind that
  // belongs to working.
  if (Item <= 0xFFFF) Twb_Cursor::LoadToolCursors(static_cast<uint16_t>(Item));
  SetWorkTool(Item, Value, Wear);
  if (wb_Cursor) wb_Cursor->SetClickAction([this](TMouseButton, TShiftState) { OnWorkTargetClick(); });
}

void Twb_Role::BeginCraftTargeting(uint32_t Item, uint16_t Value, uint8_t Wear) {
  // Stored before the cursor test, so CraftToolFitsWorkbench knows the tool even when there is no
  // cursor to arm.
  FCraftTool = Item;
  FCraftToolValue = Value;
  FCraftToolWear = Wear;
  if (!wb_Cursor) return;
  if (Item <= 0xFFFF) Twb_Cursor::LoadGatherCursors(static_cast<uint16_t>(Item));
  wb_Cursor->SetKind(23);
  wb_Cursor->SetClickAction([this](TMouseButton, TShiftState) { OnCraftTargetClick(); });
}

void Twb_Role::SendWorkAction(uint8_t Action) {
  Twb_Cursor* cursor = wb_Cursor;
  const uint8_t kind = cursor ? cursor->SkillKind : 0;
  const uint8_t target = cursor ? cursor->SkillArg : 0;
  // Skill kind 4 works without a tool: item, value and wear go out as 0, and a leftover FWorkTool
  // plays no part.
  if (kind == 4) {
    if (wb_MsgSender) SendWorkRequest(*wb_MsgSender, Action, 4, 0, 0, 0, target, 32);
  } else if (FWorkTool > 0xFFFF) {
    WriteErrorLog(Format("work action: work item %u does not fit a request", FWorkTool));
  } else if (wb_MsgSender) {
    SendWorkRequest(*wb_MsgSender, Action, kind, FWorkToolWear, FWorkToolValue, static_cast<int>(FWorkTool), target,
                    32);
  }
  // Action 3 ends the cursor's part in the work. Its skill fields are cleared whether or not a
  // request went out, so a later action starts from kind 0.
  if (Action == 3 && cursor) {
    cursor->SkillKind = 0;
    cursor->SkillArg = 0;
  }
}

bool Twb_Role::ReleaseWorkItem() {
  // Without a work tool, or with a number no bag item can have, there is nothing to release.
  if (FWorkTool == 0 || FWorkTool > 0xFFFF) return false;
  const uint16_t item = static_cast<uint16_t>(FWorkTool);
  // A plantable item waits in state 17, a tool in state 4.
  return ClearBagItemState(item, FWorkToolValue, IsPlantableItem(item) ? 17 : 4, FWorkToolWear);
}

// The first three groups repeat the items of kinds 7, 11 and 3 in kToolKinds, so a tool added to
// that table does not fit a workbench until it is added here too. Bench 41037 accepts 45012 alone,
// not the other tools of kind 2.
bool Twb_Role::CraftToolFitsWorkbench() const {
  const auto* npc = dynamic_cast<const Twb_NPC*>(HoverObject());
  if (!npc) return false;
  const uint32_t tool = FCraftTool;
  switch (npc->FCode) {
    case 41001: case 41002: case 41007: case 41008: case 41025: case 41026: return OneOf(tool, {45013, 45025});
    case 41010: case 41055: return OneOf(tool, {45003, 45004, 45019});
    case 41011: case 41029: return OneOf(tool, {45009, 45022});
    case 41037: return tool == 45012;
    default: return false;
  }
}

void Twb_Role::SyncHorseDisplay() {
  Twb_Man* own = OwnMan();
  if (!own) return;
  if (FHorseKind == 0) return own->RemoveHorse();
  // FHorseKind is one higher than the number the figure uses, because 0 stands for no horse: kind
  // 3 sets horse 2.
  own->SetHorse(static_cast<uint16_t>(FHorseKind - 1));
  if (!own->FHorse) return;
  own->FHorse->SetName(FHorseName);
  own->FHorse->FStamina = FHorseValue2;
  own->FHorse->FStaminaMax = FHorseValue3;
  own->FHorse->FKindValue = static_cast<int32_t>(FHorseValue);
}

bool Twb_Role::HorseMustBeStabled(uint16_t Map) const {
  const Twb_Man* own = OwnMan();
  if (!own || !own->FHorse) return false;
  // The round thousands up to 9000 admit a horse, so map 3000 does and 10000 does not. The ranges
  // below add a few more; 9352 is in, 9353 is not.
  if (Map % 1000 == 0 && Map <= 9000) return false;
  if (Map == 9151 || (Map >= 9350 && Map <= 9352) || (Map >= 9801 && Map <= 9825) || (Map >= 9851 && Map <= 9854))
    return false;
  return true;
}
