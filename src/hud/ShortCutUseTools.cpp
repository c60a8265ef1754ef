// The short-cut slot's work items: gathering tools and seeds wait for a click on a
// work area, prospecting tools list what can be found, crafting tools open the
// crafting choosers.
#include <initializer_list>

#include "engine/util/GameNotice.h"
#include "engine/util/NotBuilt.h"
#include "features/trade/Fep_ComChooseForm1.h"
#include "features/trade/Fep_ComChooseForm2.h"
#include "hud/CommandForm.h"
#include "hud/ShortCutUseSteps.h"
#include "net/requests/MsgSender.h"
#include "ui/Cursor.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Role.h"
#include "world/Wix_HighLevelSkill.h"

namespace shortcut_use {

namespace {




bool InParty() {
  const Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
  return own && own->FGroup != nullptr;
}

// An advanced-skill entry 0..10 the character has learned.
bool EntryLearned(size_t Entry) { return Entry < wb_Role1->FSkillEntries.size() && wb_Role1->FSkillEntries[Entry].Learned != 0; }

void MarkPending(const TUse& U) {
  if (wb_Cursor) wb_Cursor->ShortcutSlot = static_cast<uint8_t>(U.Slot);
}

void PendingCommandItem(const TUse& U) {
  if (!wb_CommandForm) return;
  wb_CommandForm->FPendingItemNo = U.Item;
  wb_CommandForm->FPendingItemValue = U.Value;
  wb_CommandForm->FPendingItemTag = U.Tag;
}


// The slot's entry: its recorded bag index while the slot is bound to one (an index
// past the section's 515 entries is not trusted), else the entry just found.
int32_t SlotEntry(const TUse& U, int32_t Found) {
  const TRoleItemBarSlot& slot = wb_Role1->FItemBar[static_cast<size_t>(U.Slot)];
  return slot.Bound == 1 && slot.BagPos < TRoleBagSection::kEntries ? slot.BagPos : Found;
}

TRoleBagEntry* Entry(int Section, int32_t Pos) {
  if (Pos < 0 || Pos >= TRoleBagSection::kEntries) return nullptr;
  return &wb_Role1->Bag(Section).Entries[static_cast<size_t>(Pos)];
}

void MarkWorking(TRoleBagEntry& E) { E.State = static_cast<uint8_t>((E.State & 0x80) | 4); }

void MakeWorkItem(const TRoleBagEntry& E) {
  wb_Role1->FWorkTool = E.Item;
  wb_Role1->FWorkToolValue = E.Value;
  wb_Role1->FWorkToolWear = E.Wear;
}

enum class TChooser { Class, Recipe };

// Empty the slot; the entry found is worked with the chooser for Code; Send sends the
// item command; Pending marks the slot pending.
void CraftWithChooser(const TUse& U, TChooser Chooser, int32_t Code, bool Pending, bool Send) {
  EmptySlot(U);
  int32_t section = 0, pos = 0;
  if (!FindEntry(U, section, pos)) return;
  TRoleBagEntry* e = Entry(3, pos);
  if (!e) return;
  MarkWorking(*e);
  MakeWorkItem(*e);
  if (Chooser == TChooser::Class) OpenComChooseForm1(Code);
  else OpenComChooseForm2(Code);
  if (Pending) MarkPending(U);
  if (Send && wb_MsgSender) wb_MsgSender->SendItemCommand(U.Item, U.Value, U.Tag);
  e->State = 0;
}

// ---- Item groups ----

bool IsProspecting(uint16_t I) {
  return In(I, 45201, 45203) || In(I, 45206, 45208) || I == 45210 || In(I, 45221, 45223) || In(I, 45256, 45258) ||
         In(I, 45261, 45263) || I == 45265 || In(I, 45276, 45278) || In(I, 45308, 45310) || In(I, 45313, 45315) ||
         I == 45317 || In(I, 45328, 45330);
}

// Resource kind and grade of a prospecting tool: the three tiers repeat one pattern
// at 45201, 45256 and 45308.
void ProspectingKind(uint16_t I, uint8_t& Kind, uint8_t& Grade) {
  const int n = I >= 45308 ? I - 45308 : I >= 45256 ? I - 45256 : I - 45201;
  if (n <= 2) Kind = 6, Grade = static_cast<uint8_t>(n + 1);
  else if (n <= 7) Kind = 1, Grade = static_cast<uint8_t>(n - 4);
  else if (n == 9) Kind = 10, Grade = 1;
  else Kind = 9, Grade = static_cast<uint8_t>(n - 19);
}

const char* WorkCursorFile(uint16_t I) {
  if (OneOf(I, {45204, 45259, 45311})) return "cursor\\cur08_03.ani";
  if (OneOf(I, {45211, 45266, 45318})) return "cursor\\cur14_03.ani";
  if (OneOf(I, {45251, 45302, 45354})) return "cursor\\cur01_04.ani";
  return nullptr;
}

bool IsRestoreTool(uint16_t I) { return In(I, 45227, 45229) || In(I, 45282, 45284) || In(I, 45334, 45336); }

bool IsTargetTool(uint16_t I) {
  return In(I, 45233, 45235) || In(I, 45288, 45290) || In(I, 45340, 45342) || I == 45416 || I == 45436;
}

bool IsClassChooserTool(uint16_t I) {
  return In(I, 45230, 45232) || In(I, 45236, 45238) || In(I, 45245, 45247) || In(I, 45285, 45287) ||
         In(I, 45291, 45293) || In(I, 45299, 45301) || In(I, 45337, 45339) || In(I, 45343, 45345) ||
         In(I, 45351, 45353) || OneOf(I, {45415, 45417, 45420, 45435, 45437, 45440});
}

bool IsRecipeChooserTool(uint16_t I) {
  return OneOf(I, {45205, 45209, 45212, 45213, 45260, 45264, 45267, 45268, 45312, 45316, 45319, 45320, 45402, 45404,
                   45406, 45407, 45418, 45419, 45422, 45424, 45426, 45427, 45438, 45439}) ||
         In(I, 45215, 45220) || In(I, 45224, 45226) || In(I, 45239, 45244) || In(I, 45252, 45255) ||
         In(I, 45270, 45275) || In(I, 45279, 45281) || In(I, 45294, 45298) || In(I, 45303, 45306) ||
         In(I, 45322, 45327) || In(I, 45331, 45333) || In(I, 45346, 45350) || In(I, 45355, 45358) ||
         In(I, 45409, 45414) || In(I, 45429, 45434);
}

// The advanced-skill entry a recipe tool needs learned; -1 none.
int RecipeToolEntry(uint16_t I) {
  if (OneOf(I, {45404, 45424})) return 0;
  if (OneOf(I, {45419, 45439})) return 1;
  if (OneOf(I, {45412, 45413, 45432, 45433})) return 2;
  if (OneOf(I, {45409, 45410, 45429, 45430})) return 4;
  if (OneOf(I, {45402, 45422})) return 5;
  if (OneOf(I, {45414, 45434})) return 6;
  if (OneOf(I, {45406, 45407, 45411, 45426, 45427, 45431})) return 9;
  if (OneOf(I, {45418, 45438})) return 10;
  return -1;
}

bool IsWorkAreaTool(uint16_t I) {
  return OneOf(I, {45001, 45007, 45010, 45014, 45018, 45021, 45023, 45026, 45214, 45269, 45321, 45401, 45403, 45408,
                   45421, 45423, 45428}) ||
         In(I, 45033, 45040);
}

bool IsWorkbenchTool(uint16_t I) { return OneOf(I, {45003, 45004, 45009, 45012, 45013, 45019, 45022, 45025}); }

bool IsSeed(uint16_t I) { return In(I, 59601, 59630) || In(I, 59634, 59663) || In(I, 59667, 59696); }

bool IsGatheringTool(uint16_t I) {
  return In(I, 16121, 16125) || In(I, 44201, 44205) || I == 44211 || In(I, 44218, 44222) || In(I, 44226, 44229) ||
         I == 44231 || In(I, 55001, 55003) || In(I, 55028, 55048);
}

// ---- Rules ----

// A tool that waits for a click on a work area: section 3's entry working, targeting
// started; the slot emptied and pending in any case.
void UseWorkAreaTool(const TUse& U) {
  const uint16_t I = U.Item;
  const uint16_t map = OwnMapNo();
  // The two work islands take only their own tools.
  if (map == 9122 && !OneOf(I, {45403, 45423, 45007, 45021, 45034, 45038})) return;
  if (map == 9123 && !OneOf(I, {45401, 45421, 45010, 45023, 45035, 45039})) return;
  if (OneOf(I, {45214, 45269, 45321})) NotBuilt("world", "farm tool work value");
  int32_t section = 0, pos = 0;
  if (FindEntry(U, section, pos)) {
    if (TRoleBagEntry* e = Entry(3, SlotEntry(U, pos))) MarkWorking(*e);
    wb_Role1->BeginWorkTargeting(I, U.Value, U.Tag);
  }
  EmptySlot(U);
  MarkPending(U);
}

void UseWorkbenchTool(const TUse& U) {
  int32_t section = 0, pos = 0;
  if (FindEntry(U, section, pos)) {
    if (TRoleBagEntry* e = Entry(3, SlotEntry(U, pos))) MarkWorking(*e);
    if (wb_MsgSender) wb_MsgSender->SendItemCommand(U.Item, U.Value, U.Tag);
    NotBuilt("features/trade", "crafting flag");
    wb_Role1->BeginCraftTargeting(U.Item, U.Value, U.Tag);
  }
  EmptySlot(U);
  MarkPending(U);
}

// A seed or gathering tool (bag section 4): the entry found is chosen (state 17) and
// waits for its click; the slot is emptied in any case.
void TakeUpFromSection4(const TUse& U) {
  int32_t section = 0, pos = 0;
  if (FindEntry(U, section, pos)) {
    if (TRoleBagEntry* e = Entry(4, pos)) e->State = static_cast<uint8_t>((e->State & 0x80) | 17);
    wb_Role1->BeginWorkTargeting(U.Item, U.Value, U.Tag);
  }
  EmptySlot(U);
}

void UseSeed(const TUse& U) {
  const uint16_t I = U.Item;
  if (InParty()) {
    Notice("组队中 不能工作");
    return;
  }
  const bool graded = I <= 59630   ? Twix_HighLevelSkill::HasSkillGrade(I - 59600, 9, 1)
                      : I <= 59663 ? Twix_HighLevelSkill::HasSkillGrade(I - 59633, 9, 2)
                                   : Twix_HighLevelSkill::HasSkillGrade(I - 59666, 9, 3);
  if (!graded) {
    Notice("此进阶技能等级不足 无法种植");
    return;
  }
  if (wb_HighLevelSkill) wb_HighLevelSkill->SetActionKind(2);
  TakeUpFromSection4(U);
}

void UseGatheringTool(const TUse& U) {
  const uint16_t I = U.Item;
  if (In(I, 16121, 16125)) {
    if (!EntryLearned(8)) {
      Notice("技能等级不足..");
      return;
    }
    if (wb_HighLevelSkill) wb_HighLevelSkill->SetActionKind(3);
  }
  TakeUpFromSection4(U);
  if (wb_HighLevelSkill) wb_HighLevelSkill->SetActionKind(1);
}

void UseProspecting(const TUse& U) {
  if (wb_Role1->FRidingCart != 0) {
    Notice("在渡轮上无法探勘");
    return;
  }
  PendingCommandItem(U);
  int32_t pos = 0;
  FindReleaseOrEmpty(U, pos);
  uint8_t kind = 0, grade = 0;
  ProspectingKind(U.Item, kind, grade);
  if (wb_HighLevelSkill) wb_HighLevelSkill->StartProspecting(kind, grade);
}

void UseWorkCursor(const TUse& U, const char* File) {
  wb_Role1->FPendingToolItem = U.Item;
  wb_Role1->FPendingToolValue = U.Value;
  wb_Role1->FPendingToolTag = U.Tag;
  int32_t pos = 0;
  FindReleaseOrEmpty(U, pos);
  if (wb_Cursor) wb_Cursor->UseCursorFile(1, 63, File);
}

}  // namespace

bool UseWorkOrCraftItem(const TUse& U) {
  const uint16_t I = U.Item;
  int32_t pos = 0;
  if (IsProspecting(I)) {
    UseProspecting(U);
    return true;
  }
  if (const char* file = WorkCursorFile(I)) {
    UseWorkCursor(U, file);
    return true;
  }
  if (IsRestoreTool(I)) {
    PendingCommandItem(U);
    FindReleaseOrEmpty(U, pos);
    if (wb_HighLevelSkill) wb_HighLevelSkill->OpenRestoreList(I, U.Value, U.Tag);
    UseByKind(U);
    return true;
  }
  if (IsTargetTool(I)) {
    PendingCommandItem(U);
    FindReleaseOrEmpty(U, pos);
    if (wb_Cursor) {
      wb_Cursor->SetKind(6);
      wb_Cursor->SetClickAction([](TMouseButton, TShiftState) { NotBuilt("features/skills", "advanced-skill target"); });
    }
    if ((I == 45416 || I == 45436) && wb_CommandForm) wb_CommandForm->FSecondTarget = 1;
    UseByKind(U);
    return true;
  }
  if (IsClassChooserTool(I)) {
    CraftWithChooser(U, TChooser::Class, I, true, true);
    return true;
  }
  if (IsRecipeChooserTool(I)) {
    const int entry = RecipeToolEntry(I);
    if (entry >= 0 && !EntryLearned(static_cast<size_t>(entry))) {
      Notice("技能等级不足..");
      return true;
    }
    CraftWithChooser(U, TChooser::Recipe, I, true, true);
    return true;
  }
  switch (I) {
    case 45006:
    case 45020: CraftWithChooser(U, TChooser::Class, 45006, true, true); return true;
    case 45011:
    case 45024: CraftWithChooser(U, TChooser::Recipe, I, true, true); return true;
    case 45017: CraftWithChooser(U, TChooser::Recipe, 45017, true, false); return true;
    case 40145: CraftWithChooser(U, TChooser::Recipe, 40145, false, false); return true;
    case 58098: {
      const uint16_t sect = wb_Role1->GetSectId();
      if (sect != 19 && sect != 0 && sect < 100) {
        Notice("你不是恒山派");
        UseByKind(U);
        return true;
      }
      EmptySlot(U);
      int32_t section = 0;
      if (!FindEntry(U, section, pos)) return true;
      TRoleBagEntry* e = Entry(3, pos);
      if (!e) return true;
      MarkWorking(*e);
      MakeWorkItem(*e);
      OpenComChooseForm2(58098);
      TRoleItemBarSlot& slot = wb_Role1->FItemBar[static_cast<size_t>(U.Slot)];
      slot.BagPos = static_cast<uint16_t>(pos);
      slot.Bound = 1;
      MarkPending(U);
      e->State = 0;
      return true;
    }
    case 45031: {
      if (wb_Role1->FBasicSkills[8].Level < 60) {
        Notice("基毒等级未达六十级，不能使用蛊毒钵");
        return true;
      }
      int32_t section = 0;
      if (!FindEntry(U, section, pos)) return true;
      if (const TRoleBagEntry* e = Entry(3, pos)) MakeWorkItem(*e);
      OpenComChooseForm2(45031);
      return true;
    }
    case 45002:
      if (wb_Role1->FLifeSkills[2].Level <= 30) {
        Notice("捕鱼技能等级不足");
        return true;
      }
      UseWorkAreaTool(U);
      return true;
    case 45405:
    case 45425:
      if (wb_Role1->FSkillEntries[9].FishingGrade <= 30) {
        Notice("捕鱼技能等级不足");
        return true;
      }
      UseWorkAreaTool(U);
      return true;
    default: break;
  }
  if (IsWorkAreaTool(I)) {
    UseWorkAreaTool(U);
    return true;
  }
  if (IsWorkbenchTool(I)) {
    UseWorkbenchTool(U);
    return true;
  }
  if (IsSeed(I)) {
    UseSeed(U);
    return true;
  }
  if (IsGatheringTool(I)) {
    UseGatheringTool(U);
    return true;
  }
  return false;
}

}  // namespace shortcut_use
