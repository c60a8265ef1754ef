// The short-cut slot's work items: gathering tools and seeds wait for a click on a
// work area, prospecting tools list what can be found, crafting tools open the
// crafting choosers.
#include <initializer_list>

#include "engine/util/GameNotice.h"
#include "hud/CommandForm.h"
#include "hud/ShortCutUseSteps.h"
#include "items/ItemWorkRules.h"
#include "net/requests/ItemsRequests.h"
#include "ui/Cursor.h"
#include "world/FeatureWindowLink.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Role.h"
#include "world/Wix_HighLevelSkill.h"

namespace shortcut_use {

namespace {



// The slot number is narrowed to 8 bits for the cursor. Without a cursor nothing is marked.
void MarkPending(const TUse& U) {
  if (wb_Cursor) wb_Cursor->ShortcutSlot = static_cast<uint8_t>(U.Slot);
}

void PendingCommandItem(const TUse& U) { workrules::RememberPanelItem(U.Item, U.Value, U.Tag); }


// The slot's entry: its recorded bag index while the slot is bound to one (an index
// past the section's 515 entries is not trusted), else the entry just found.
int32_t SlotEntry(const TUse& U, int32_t Found) {
  // With Bound 1 and BagPos 20 the answer is 20, whatever Found says; with BagPos 600 it is Found.
  // U.Slot must be a valid index of the bar, as it is not checked here.
  const TRoleItemBarSlot& slot = wb_Role1->FItemBar[static_cast<size_t>(U.Slot)];
  return slot.Bound == 1 && slot.BagPos < TRoleBagSection::kEntries ? slot.BagPos : Found;
}

// Null stands for a position outside the section, so callers test the pointer before they write a
// state. Section is not checked; the calls here pass 3 or 4.
TRoleBagEntry* Entry(int Section, int32_t Pos) {
  if (Pos < 0 || Pos >= TRoleBagSection::kEntries) return nullptr;
  return &wb_Role1->Bag(Section).Entries[static_cast<size_t>(Pos)];
}

// Keeps the top bit and replaces the rest with 4: a state of 0x91 becomes 0x84, and 0x11 becomes
// 0x04.
void MarkWorking(TRoleBagEntry& E) { E.State = static_cast<uint8_t>((E.State & 0x80) | 4); }

void MakeWorkItem(const TRoleBagEntry& E) { workrules::SetPendingCraftItem(E.Item, E.Value, E.Wear); }

// Picks which of the two windows CraftWithChooser opens for its code.
enum class TChooser { Class, Recipe };

// Empty the slot; the entry found is worked with the chooser for Code; Send sends the
// item command; Pending marks the slot pending.
void CraftWithChooser(const TUse& U, TChooser Chooser, int32_t Code, bool Pending, bool Send) {
  // Emptied before the lookups, so the slot is empty also when no entry is found and the function
  // returns early.
  EmptySlot(U);
  int32_t section = 0, pos = 0;
  if (!FindEntry(U, section, pos)) return;
  TRoleBagEntry* e = Entry(3, pos);
  if (!e) return;
  // The entry is marked and handed over as the pending craft item before the window opens, so the
  // window can already find both in place.
  MarkWorking(*e);
  MakeWorkItem(*e);
  if (Chooser == TChooser::Class) OpenCraftClassWindow(Code);
  else OpenCraftRecipeWindow(Code);
  if (Pending) MarkPending(U);
  if (Send && wb_MsgSender) SendItemCommand(*wb_MsgSender, U.Item, U.Value, U.Tag);
  // The working mark lasts only for the calls above. Setting 0 also clears the top bit that
  // MarkWorking kept.
  e->State = 0;
}

using workrules::IsClassChooserTool;
using workrules::IsGatheringTool;
using workrules::IsProspecting;
using workrules::IsRecipeChooserTool;
using workrules::IsRestoreTool;
using workrules::IsSeed;
using workrules::IsTargetTool;
using workrules::IsWorkAreaTool;
using workrules::IsWorkbenchTool;

// ---- Rules ----

// A tool that waits for a click on a work area: section 3's entry working, targeting
// started; the slot emptied and pending in any case.
void UseWorkAreaTool(const TUse& U) {
  const uint16_t I = U.Item;
  // A map that does not allow the tool ends the use here, with the slot neither emptied nor marked
  // pending.
  if (!workrules::WorkIslandAllows(OwnMapNo(), I)) return;
  int32_t section = 0, pos = 0;
  if (FindEntry(U, section, pos)) {
    // SlotEntry reads the slot's Bound and BagPos, so this has to come before EmptySlot below. The
    // entry marked may therefore be another one than FindEntry returned.
    if (TRoleBagEntry* e = Entry(3, SlotEntry(U, pos))) MarkWorking(*e);
    wb_Role1->BeginWorkTargeting(I, U.Value, U.Tag);
  }
  EmptySlot(U);
  MarkPending(U);
}

// Works like UseWorkAreaTool but has no map check, sends the item command at once and starts craft
// targeting instead of work targeting. Without an entry only the slot changes.
void UseWorkbenchTool(const TUse& U) {
  int32_t section = 0, pos = 0;
  if (FindEntry(U, section, pos)) {
    if (TRoleBagEntry* e = Entry(3, SlotEntry(U, pos))) MarkWorking(*e);
    if (wb_MsgSender) SendItemCommand(*wb_MsgSender, U.Item, U.Value, U.Tag);
    if (SessionSlot(&TWorldState::wb_HighLevelSkill)) SessionSlot(&TWorldState::wb_HighLevelSkill)->FPracticeEntry = 1;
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
    // 17 is 0x11, so a state of 0x80 becomes 0x91: the top bit stays and the lower seven are
    // replaced.
    if (TRoleBagEntry* e = Entry(4, pos)) e->State = static_cast<uint8_t>((e->State & 0x80) | 17);
    wb_Role1->BeginWorkTargeting(U.Item, U.Value, U.Tag);
  }
  EmptySlot(U);
}

void UseSeed(const TUse& U) {
  // Asked before anything is changed, so a refused seed stays in its slot. An accepted one sets
  // action kind 2 before targeting begins.
  if (const char* refusal = workrules::SeedRefusal(U.Item)) {
    Notice(refusal);
    return;
  }
  if (SessionSlot(&TWorldState::wb_HighLevelSkill)) SessionSlot(&TWorldState::wb_HighLevelSkill)->SetActionKind(2);
  TakeUpFromSection4(U);
}

void UseGatheringTool(const TUse& U) {
  const uint16_t I = U.Item;
  if (workrules::IsFarmSeed(I)) {
    // Only farm seeds need skill entry 8; other gathering tools pass straight on. The test comes
    // before the slot is emptied, so a refusal costs nothing.
    if (!workrules::SkillEntryLearned(8)) {
      Notice("技能等级不足..");
      return;
    }
    if (SessionSlot(&TWorldState::wb_HighLevelSkill)) SessionSlot(&TWorldState::wb_HighLevelSkill)->SetActionKind(3);
  }
  TakeUpFromSection4(U);
  if (SessionSlot(&TWorldState::wb_HighLevelSkill)) SessionSlot(&TWorldState::wb_HighLevelSkill)->SetActionKind(1);
}

void UseProspecting(const TUse& U) {
  if (wb_Role1->FRidingCart != 0) {
    Notice("在渡轮上无法探勘");
    return;
  }
  // The item is remembered before the slot is released or emptied. The ferry check above has
  // already returned by then, so a refused use does not replace the item remembered earlier.
  PendingCommandItem(U);
  int32_t pos = 0;
  FindReleaseOrEmpty(U, pos);
  // ProspectingKind fills both values for the item; they start at 0 so that StartProspecting never
  // gets unset ones.
  uint8_t kind = 0, grade = 0;
  workrules::ProspectingKind(U.Item, true, kind, grade);
  if (SessionSlot(&TWorldState::wb_HighLevelSkill)) SessionSlot(&TWorldState::wb_HighLevelSkill)->StartProspecting(kind, grade);
}

// The click comes after this call has ended, so item, value and tag are kept on the role before
// the slot is touched. The cursor file is chosen by the caller.
void UseWorkCursor(const TUse& U, const char* File) {
  wb_Role1->FPendingToolItem = U.Item;
  wb_Role1->FPendingToolValue = U.Value;
  wb_Role1->FPendingToolTag = U.Tag;
  int32_t pos = 0;
  FindReleaseOrEmpty(U, pos);
  if (wb_Cursor) wb_Cursor->UseCursorFile(1, 63, File);
}

}  // namespace

// The first rule that matches wins, so the order matters: the predicates at the top go before the
// switch, and the switch before the general tool groups. False leaves the item to other rules.
bool UseWorkOrCraftItem(const TUse& U) {
  const uint16_t I = U.Item;
  int32_t pos = 0;
  if (IsProspecting(I)) {
    UseProspecting(U);
    return true;
  }
  // The picture's name doubles as the test: null means that the item has no such cursor and the
  // search goes on.
  if (const char* file = workrules::TargetToolCursor(I, true)) {
    UseWorkCursor(U, file);
    return true;
  }
  if (IsRestoreTool(I)) {
    PendingCommandItem(U);
    FindReleaseOrEmpty(U, pos);
    if (SessionSlot(&TWorldState::wb_HighLevelSkill)) SessionSlot(&TWorldState::wb_HighLevelSkill)->OpenRestoreList(I, U.Value, U.Tag);
    UseByKind(U);
    return true;
  }
  if (IsTargetTool(I)) {
    PendingCommandItem(U);
    FindReleaseOrEmpty(U, pos);
    workrules::ArmRepairPartnerClick();
    // Set only for these two items, after the partner click has been armed for the whole group.
    if ((I == 45416 || I == 45436) && wb_CommandForm) wb_CommandForm->FSecondTarget = 1;
    UseByKind(U);
    return true;
  }
  if (IsClassChooserTool(I)) {
    CraftWithChooser(U, TChooser::Class, I, true, true);
    return true;
  }
  if (IsRecipeChooserTool(I)) {
    // A negative entry means the tool needs no learned skill. Otherwise the skill is tested before
    // CraftWithChooser, which would empty the slot.
    const int entry = workrules::RecipeToolEntry(I, true);
    if (entry >= 0 && !workrules::SkillEntryLearned(entry)) {
      Notice("技能等级不足..");
      return true;
    }
    CraftWithChooser(U, TChooser::Recipe, I, true, true);
    return true;
  }
  switch (I) {
    case 45006:
    // 45020 opens the class window of 45006, but the item command still names 45020, because it is
    // built from U and not from the window's code.
    case 45020: CraftWithChooser(U, TChooser::Class, 45006, true, true); return true;
    case 45011:
    case 45024: CraftWithChooser(U, TChooser::Recipe, I, true, true); return true;
    case 45017: CraftWithChooser(U, TChooser::Recipe, 45017, true, false); return true;
    // The two flags differ from the cases above: 40145 is neither marked pending nor sent as a
    // command, while 45017 is marked pending but not sent.
    case 40145: CraftWithChooser(U, TChooser::Recipe, 40145, false, false); return true;
    case 58098: {
      if (const char* refusal = workrules::SectBowlRefusal()) {
        Notice(refusal);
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
      OpenCraftRecipeWindow(58098);
      // The slot was emptied above and is now bound again to the entry found, so this has to
      // follow EmptySlot. SlotEntry would then answer with this position.
      TRoleItemBarSlot& slot = wb_Role1->FItemBar[static_cast<size_t>(U.Slot)];
      slot.BagPos = static_cast<uint16_t>(pos);
      slot.Bound = 1;
      MarkPending(U);
      e->State = 0;
      return true;
    }
    // Unlike the bowl above, this one leaves the slot and the entry's state alone; it only sets
    // the pending craft item and opens the window.
    case 45031: {
      if (const char* refusal = workrules::PoisonBowlRefusal()) {
        Notice(refusal);
        return true;
      }
      int32_t section = 0;
      if (!FindEntry(U, section, pos)) return true;
      if (const TRoleBagEntry* e = Entry(3, pos)) MakeWorkItem(*e);
      OpenCraftRecipeWindow(45031);
      return true;
    }
    case 45002:
      // Level 31 is the first that may fish. The test stands before IsWorkAreaTool is asked, so
      // these tools cannot reach UseWorkAreaTool without it.
      if (wb_Role1->FLifeSkills[2].Level <= 30) {
        Notice("捕鱼技能等级不足");
        return true;
      }
      UseWorkAreaTool(U);
      return true;
    case 45405:
    case 45425:
      // The same limit of 30 as for 45002, but read from the fishing grade of skill entry 9
      // instead of the life skill.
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
