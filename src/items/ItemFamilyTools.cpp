// Tools, seeds, crafting items and the items aimed with the cursor: the entry is
// taken up (state 4) or marked sent (0x11) and the cursor or a crafting window waits
// for the player; the real use follows the click on the map or the recipe chosen.
#include <string>

#include "engine/util/FrameClock.h"
#include "items/GroundPlacement.h"
#include "items/ItemFamilyKit.h"
#include "items/ItemForm.h"
#include "items/ItemUse.h"
#include "items/ItemWorkRules.h"
#include "net/requests/ItemsRequests.h"
#include "scene/SceneCtrl.h"
#include "ui/Cursor.h"
#include "ui/Ozm_Grid.h"
#include "world/CommandState.h"
#include "world/FeatureWindowLink.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Role.h"
#include "world/Wix_HighLevelSkill.h"

namespace {

using itemkit::Hide;
using itemkit::InBattle;
using itemkit::kDone;
using itemkit::kNext;
using itemkit::Notice;
using itemkit::TSpan;

TRoleBagEntry* EntryOf(const TItemUse& u) {
  if (!wb_Role1 || u.Index < 0 || u.Index >= TRoleBagSection::kEntries) return nullptr;
  return &wb_Role1->Bag(u.Page).Entries[static_cast<size_t>(u.Index)];
}

// The low seven bits of the entry's state; bit 7 stays.
void MarkEntry(const TItemUse& u, uint8_t State) {
  if (TRoleBagEntry* e = EntryOf(u)) e->State = static_cast<uint8_t>((e->State & 0x80) | State);
  if (u.Form && u.Form->Grid) u.Form->Grid->LoadBag();
}

void ClearEntryState(const TItemUse& u) {
  if (TRoleBagEntry* e = EntryOf(u)) e->State = 0;
}

void SetActionKind(uint8_t Kind) {
  if (SessionSlot(&TWorldState::wb_HighLevelSkill)) SessionSlot(&TWorldState::wb_HighLevelSkill)->SetActionKind(Kind);
}

bool OnFerry() { return wb_Role1 && wb_Role1->FRidingCart != 0; }

void SendItemCommand(const TItemUse& u) {
  if (wb_MsgSender) SendItemCommand(*wb_MsgSender, u.Item, u.Value, u.Tag);
}

// A seed or gathering item waits, marked sent, for its click on a work area.
void TakeUpSent(const TItemUse& u) {
  MarkEntry(u, 0x11);
  if (wb_Role1) wb_Role1->BeginWorkTargeting(u.Item, u.Value, u.Tag);
  Hide(u);
}

// A tool is taken up and waits for its click on a work area.
void TakeUpTool(const TItemUse& u) {
  MarkEntry(u, 4);
  if (wb_Role1) wb_Role1->BeginWorkTargeting(u.Item, u.Value, u.Tag);
  Hide(u);
}

enum class TChooser : uint8_t { Class, Recipe };

// Craft with a chooser: the item taken up and pending, the chooser shown, the bag
// hidden, the item command sent where the row says so, and the entry free again so
// that a second click opens the chooser again.
void CraftWith(const TItemUse& u, TChooser Chooser, int32_t Code, bool Send) {
  MarkEntry(u, 4);
  workrules::SetPendingCraftItem(u.Item, u.Value, u.Tag);
  if (Chooser == TChooser::Class) OpenCraftClassWindow(Code);
  else OpenCraftRecipeWindow(Code);
  Hide(u);
  if (Send) SendItemCommand(u);
  ClearEntryState(u);
}

bool IsPracticeBook(uint16_t I) { return I >= 58679 && I <= 58900; }
bool IsSecondPracticeBook(uint16_t I) { return (I >= 58901 && I <= 58922) || (I >= 63182 && I <= 63511); }

TFamilyResult UsePracticeBook(const TItemUse& u) {
  if (InBattle()) {
    Notice("战斗中不能使用此物品");
    return kDone;
  }
  if (IsSecondPracticeBook(u.Item)) {
    const Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
    if (OnFerry()) {
      Notice("目前状态不能修练");
      return kDone;
    }
    if (own && own->FRiding != 0) {
      Notice("骑马中不能使用修练书");
      return kDone;
    }
  }
  workrules::RememberPanelItem(u.Item, u.Value, u.Tag);
  if (Twix_HighLevelSkill* skill = SessionSlot(&TWorldState::wb_HighLevelSkill)) {
    skill->FPracticeTime = wb_NowTime;
    if (IsPracticeBook(u.Item)) {
      skill->FPracticeBook = u.Item;
      skill->PracticeWithBook(u.Item);
    } else {
      skill->PracticeWithItem(u.Item);
    }
  }
  Hide(u);
  return kDone;
}

// Tools and seeds: the work area, the workbench, the crafting windows, prospecting and
// the tools used on a target. Answers nothing for other numbers.
itemkit::TPartResult UseWorkTool(const TItemUse& u) {
  const uint16_t I = u.Item;
  if (workrules::IsGatheringTool(I) && !workrules::IsFarmSeed(I)) {
    TakeUpSent(u);
    SetActionKind(1);
    return kDone;
  }
  if (workrules::IsSeed(I)) {
    if (const char* refusal = workrules::SeedRefusal(I)) {
      Notice(refusal);
      return kDone;
    }
    TakeUpSent(u);
    SetActionKind(2);
    return kDone;
  }
  if (I == 45002 || I == 45405 || I == 45425) {
    const bool skilled = I == 45002 ? wb_Role1 && wb_Role1->FLifeSkills[2].Level > 30 : workrules::SkillEntryLearned(9);
    if (!skilled) {
      Notice("捕鱼技能等级不足");
      return kDone;
    }
    TakeUpTool(u);
    return kDone;
  }
  if (workrules::IsWorkAreaTool(I)) {
    if (!workrules::WorkIslandAllows(itemkit::OwnMap(), I)) return kDone;
    TakeUpTool(u);
    // The gathering tools 45018, 45021, 45023 and 45026 announce nothing here, unlike
    // the workbench tools.
    return kDone;
  }
  if (workrules::IsWorkbenchTool(I)) {
    MarkEntry(u, 4);
    SendItemCommand(u);
    if (wb_Role1) {
      wb_Role1->RetakeTool(I);
      wb_Role1->BeginCraftTargeting(I, u.Value, u.Tag);
    }
    Hide(u);
    return kDone;
  }
  if (I == 45006 || I == 45020) {
    CraftWith(u, TChooser::Class, 45006, true);
    return kDone;
  }
  if (workrules::IsClassChooserTool(I)) {
    CraftWith(u, TChooser::Class, I, true);
    return kDone;
  }
  switch (I) {
    case 45011: case 45024: CraftWith(u, TChooser::Recipe, I, true); return kDone;
    case 45017: case 40145: CraftWith(u, TChooser::Recipe, I, false); return kDone;
    case 45031:
      if (const char* refusal = workrules::PoisonBowlRefusal()) {
        Notice(refusal);
        return kDone;
      }
      CraftWith(u, TChooser::Recipe, I, false);
      return kDone;
    case 58098:
      if (const char* refusal = workrules::SectBowlRefusal()) {
        Notice(refusal);
        Hide(u);
        ClearEntryState(u);
        return kDone;
      }
      CraftWith(u, TChooser::Recipe, I, false);
      return kDone;
    default: break;
  }
  if (workrules::IsRecipeChooserTool(I)) {
    const int entry = workrules::RecipeToolEntry(I, false);
    if (entry >= 0 && !workrules::SkillEntryLearned(entry)) {
      Notice("技能等级不足..");
      return kDone;
    }
    CraftWith(u, TChooser::Recipe, I, true);
    return kDone;
  }
  if (workrules::IsProspecting(I)) {
    if (OnFerry()) {
      Notice("在渡轮上无法探勘");
      return kDone;
    }
    workrules::RememberPanelItem(I, u.Value, u.Tag);
    uint8_t kind = 0, grade = 0;
    workrules::ProspectingKind(I, false, kind, grade);
    if (SessionSlot(&TWorldState::wb_HighLevelSkill)) SessionSlot(&TWorldState::wb_HighLevelSkill)->StartProspecting(kind, grade);
    Hide(u);
    return kDone;
  }
  if (const char* file = workrules::TargetToolCursor(I, false)) {
    if (wb_Role1) {
      wb_Role1->FPendingToolItem = I;
      wb_Role1->FPendingToolValue = u.Value;
      wb_Role1->FPendingToolTag = u.Tag;
    }
    if (wb_Cursor) wb_Cursor->UseCursorFile(1, 63, file);
    Hide(u);
    return kDone;
  }
  if (workrules::IsRestoreTool(I)) {
    workrules::RememberPanelItem(I, u.Value, u.Tag);
    if (SessionSlot(&TWorldState::wb_HighLevelSkill)) SessionSlot(&TWorldState::wb_HighLevelSkill)->OpenRestoreList(I, u.Value, u.Tag);
    Hide(u);
    return kNext;
  }
  if (workrules::IsTargetTool(I)) {
    workrules::RememberPanelItem(I, u.Value, u.Tag);
    if ((I == 45416 || I == 45436) && wb_CommandState) wb_CommandState->FSecondTarget = 1;
    workrules::ArmRepairPartnerClick();
    Hide(u);
    return kNext;
  }
  if (IsPracticeBook(I) || IsSecondPracticeBook(I)) return UsePracticeBook(u);
  return std::nullopt;
}

// The click on the map that follows belongs to the cursor's kind (the landed clicks
// of the castle, the campfire, the throws); only an empty action is armed.
void ArmKindClick() {
  if (wb_Cursor) wb_Cursor->SetClickAction(nullptr);
}


// Items aimed with the cursor, the fireworks and the small game.
itemkit::TPartResult UseAimedItem(const TItemUse& u) {
  const uint16_t I = u.Item;
  if (const workrules::TThrowItem* t = workrules::ThrowItem(I)) {
    if (const char* refusal = workrules::ThrowRefusal(*t)) {
      Notice(refusal);
      return kDone;
    }
    workrules::ArmCursor(t->File, 57);
    ArmKindClick();
    Hide(u);
    return kDone;
  }
  if (itemkit::In(I, {TSpan{37007, 37011}, TSpan{37013, 37015}})) {
    if (InBattle()) return kDone;
    workrules::ArmItemTargetCursor(I, u.Value, u.Tag);
    Hide(u);
    return kDone;
  }
  if (I == 37380 || I == 58590) {
    workrules::ArmCursor(I == 58590 ? "cursor\\cur62_02.ani" : "cursor\\cur24_02.ani", I == 58590 ? 70 : 71);
    if (wb_Cursor) wb_Cursor->ItemNo = I;
    ArmKindClick();
    Hide(u);
    return kDone;
  }
  if (I == 40992 || I == 58215) {
    workrules::ArmCursor("cursor\\Cur59_02.ani", 56);
    if (wb_Cursor) wb_Cursor->SetActionMode(1);
    Hide(u);
    return kDone;
  }
  if (I == 44232 || I == 44234) {
    if (const char* refusal = workrules::PlantRefusal(I)) {
      Notice(refusal);
    } else {
      workrules::ArmCursor("cursor\\Cur44_01.ani", 54);
      ArmPlacement(I == 44232 ? placement::TPlaced::Pumpkin : placement::TPlaced::Tree, false);
      if (wb_CommandState) wb_CommandState->FPendingItemNo = I;
    }
    Hide(u);
    return kDone;
  }
  if (I == 45028 || I == 45029) {
    if (const char* refusal = workrules::FireRefusal()) {
      Notice(refusal);
      return kDone;
    }
    if (I == 45028) {
      if (workrules::OwnObjectStands(1)) {
        Notice("你已经有一个营火堆");
        return kDone;
      }
      Notice("找个好地方，起个火烤肉去罗");
      workrules::ArmCursor("cursor\\Cur56_02.ani", 51);
      ArmPlacement(placement::TPlaced::Campfire, false);
    } else {
      Notice("放置营火堆上即可烤肉");
      // Over a campfire the pointer turns to cursor 52, whose click roasts.
      Twb_Cursor::LoadCursorFile(51, "cursor\\Cur57_02.ani");
      Twb_Cursor::LoadCursorFile(52, "cursor\\Cur58_02.ani");
      if (wb_Cursor) wb_Cursor->SetKind(51);
      ArmKindClick();
    }
    Hide(u);
    return kDone;
  }
  if (I == 58106 || I == 63012) {
    if (const char* refusal = workrules::BuildRefusal(I)) {
      Notice(refusal);
      return kDone;
    }
    workrules::ArmCursor("cursor\\Cur61_02.ani", I == 58106 ? 59 : 102);
    ArmKindClick();
    Hide(u);
    return kDone;
  }
  if (workrules::IsFireworks(I)) {
    workrules::StartFireworks();
    UseEntry(u, true);
    return kDone;
  }
  if (I == 58464) {
    Hide(u);
    if (wb_CommandState) wb_CommandState->FItemGameStarted = true;
    if (wb_SceneCtrl) wb_SceneCtrl->StartSmallGame(50);
    return kDone;
  }
  return std::nullopt;
}

}  // namespace

TFamilyResult CheckSkillTool(const TItemUse& u) {
  if (const char* refusal = workrules::SkillToolRefusal(u.Item)) {
    Notice(refusal);
    return kDone;
  }
  return kNext;
}

TFamilyResult UseToolItem(const TItemUse& u) {
  if (const itemkit::TPartResult r = UseWorkTool(u)) return *r;
  if (const itemkit::TPartResult r = UseAimedItem(u)) return *r;
  return kNext;
}

void UseFarmSeed(const TItemUse& u) {
  if (!workrules::IsFarmSeed(u.Item)) return;
  if (!workrules::SkillEntryLearned(8)) {
    Notice("技能等级不足..");
    return;
  }
  SetActionKind(3);
  TakeUpSent(u);
  SetActionKind(1);
}

void UseType30Fireworks(const TItemUse& u) {
  if (u.Item != 58424) return;
  workrules::StartFireworks();
  Hide(u);
}
