// The recipe window's craft and auto-craft: the checks of CraftChecks.cpp, then the
// requests. The client never takes materials out of the bag itself; the server's
// answers change the bag, and each auto step checks again against what they left.
#include <string>

#include "engine/tables/ItemTable.h"
#include "engine/util/FrameClock.h"
#include "engine/util/GameNotice.h"
#include "engine/util/WireBytes.h"
#include "features/crafting/CraftChecks.h"
#include "features/crafting/CraftingState.h"
#include "features/crafting/Fep_ComChooseForm2.h"
#include "features/crafting/RecipeListBuilder.h"
#include "items/ListPopKit.h"
#include "items/Ozm_Form.h"
#include "net/requests/ItemsRequests.h"
#include "net/requests/OrgRequests.h"
#include "net/requests/OtherRequests.h"
#include "net/requests/ServiceRequests.h"
#include "ui/Cursor.h"
#include "ui/ListBox.h"
#include "ui/MenuHandler.h"
#include "ui/OKCancelForm.h"
#include "world/Role.h"
#include "world/Wix_HighLevelSkill.h"
#include "world/session/SessionContext.h"

namespace {

// The crafting flag, which the advanced life skills read when a craft's result comes:
// set for a practice recipe, clear for any other.
void SetCraftPracticeFlag(uint16_t Result) {
  if (SessionSlot(&TWorldState::wb_HighLevelSkill)) SessionSlot(&TWorldState::wb_HighLevelSkill)->FPracticeEntry = crafting::IsPracticeResult(Result) ? 1 : 0;
}
bool CraftPracticeFlag() { return SessionSlot(&TWorldState::wb_HighLevelSkill) && SessionSlot(&TWorldState::wb_HighLevelSkill)->FPracticeEntry != 0; }

// Single crafts are at most one per this many ms of the frame clock.
constexpr uint32_t kCraftInterval = 1'500;
constexpr const char* kCraftTalismanQuestion = "你身上有鬼首明符要使用它吗?";

int32_t CraftBagCount(uint16_t Item) { return GameContext().Role() ? GameContext().Role()->CountBagItem(Item) : 0; }

void CraftClearPendingChoiceItem() {
  if (TOzm_Form* f = wb_OzmForm) f->FPendingItem = 0;
}

void CraftSend(uint16_t Recipe, uint16_t Item, uint16_t Value, uint8_t Tag) {
  GameContext().Send(SendCompose, Recipe, Item, Value, Tag);
}

// A window that the answer of a question outlives may be gone by then.
bool CraftWindowStill(const TFep_ComChooseForm2* Form) { return Form && SessionSlot(&TCraftingState::wb_ComChooseForm2) == Form; }

}  // namespace

// Copies the members as they stand, so FRecipe must already be loaded for FSelectedRecipe. The
// material box is counted on each call, so a box gained or lost between auto steps is noticed.
crafting::TCraftOrder TFep_ComChooseForm2::Order() const {
  crafting::TCraftOrder o;
  o.Result = static_cast<uint16_t>(FSelectedItem);
  o.RecipeNo = FSelectedRecipe;
  o.Recipe = FRecipe;
  o.OpeningCode = FOpeningCode;
  o.MaterialsWaived = FMaterialsWaived;
  o.HoldsMaterialBox = CraftBagCount(crafting::kMaterialBox) > 0;
  return o;
}

// Sends at most one request, by a route chosen from the result: a piece to choose, the
// headquarters, a plain recipe, then a graded one. The order matters: the advanced upgrades are
// looked up only once the recipe has proved graded, and a piece choice leaves the request to
// OnEquipmentChosen.
void TFep_ComChooseForm2::Craft() {
  // A row without a recipe (number 0) is nothing the server could craft.
  if (FSelectedItem == 0 || FSelectedRecipe == 0) return;
  TCraftingState* state = CraftingState();
  // After a stamp at 10,000 a try at 11,499 is dropped without a notice and one at 11,500 goes on.
  // CloseAfterCraft writes the stamp.
  if (state && state->FLastCraftTime && wb_NowTime - *state->FLastCraftTime < kCraftInterval) return;
  FRecipe = EnsureComPos().Record(FSelectedRecipe);
  const crafting::TCraftOrder order = Order();
  // Not a pure test: its spirit check may use up items. With insight plus fortune at 160, t is 20,
  // so items are used below 80 spirit and the craft is refused below 10.
  if (const crafting::TCraftRefusal r = crafting::CheckSingleCraft(order)) {
    if (r.StopsAuto) FAutoCraftOn = false;
    AddNotice(r.Text);
    return;
  }
  const uint16_t result = order.Result;
  // Result 11201 takes piece 11521 and 11215 takes 11205, both from section 1; the fixed upgrade
  // 20533 takes 20532 from section 2.
  if (const auto source = crafting::UpgradeSource(result)) return ChooseUpgradePiece(*source);
  if (crafting::IsHeadquartersResult(result)) {
    GameContext().Send(SendHQRequest, 3, FSelectedRecipe, std::string(), false);
    return CloseAfterCraft(true);
  }
  SetCraftPracticeFlag(result);
  if (!crafting::IsGradedRecipe(FRecipe)) {
    CraftSend(FSelectedRecipe, 0, 0, 0);
    return CloseAfterCraft(true);
  }
  // Here 11551 takes piece 11291 and 11565 takes 11555, both from section 1.
  if (const auto source = crafting::AdvancedUpgradeSource(result)) return ChooseUpgradePiece(*source);
  // The graded recipes keep the window: the player crafts the next grade from it.
  if (CraftBagCount(crafting::kGhostTalisman) > 0 && !CraftPracticeFlag() && FRecipe.NoTalisman == 0) {
    // The answer comes later, so the lambda keeps a plain pointer, which CraftWindowStill compares
    // with the session's current window before it is dereferenced.
    TFep_ComChooseForm2* self = this;
    AskConfirm(0, kCraftTalismanQuestion, [self](bool yes, int32_t) {
      if (CraftWindowStill(self)) self->OnTalismanAnswer(yes);
    });
  } else {
    CraftSend(FSelectedRecipe, 0, 0, 0);
  }
  CraftClearPendingChoiceItem();
}

void TFep_ComChooseForm2::OnTalismanAnswer(bool Yes) {
  // The service message has to go out ahead of the craft request; CraftNextAuto keeps the same
  // order.
  if (Yes) GameContext().Send(SendServiceCode39);
  CraftSend(FSelectedRecipe, 0, 0, 0);
  CloseAfterCraft(false);
}

void TFep_ComChooseForm2::CloseAfterCraft(bool ClearPending) {
  if (TCraftingState* state = CraftingState()) state->FLastCraftTime = wb_NowTime;
  FreeComPos();
  // The slot is copied before Leave() and bound again after it; 255 stands for no slot. From
  // Leave() on, only locals and globals are used, none of the form's members.
  const uint8_t slot = wb_Cursor ? wb_Cursor->ShortcutSlot : 255;
  Leave();
  if (GameContext().Role() && slot != 255) GameContext().Role()->BindShortcutItem(slot);
  if (ClearPending) CraftClearPendingChoiceItem();
}

void TFep_ComChooseForm2::ChooseUpgradePiece(const crafting::TUpgradeSource& Source) {
  SetVisible(false);
  CollectFromSection(Source.Section, Source.Item);
  ShowEquipmentChoice();
}

void TFep_ComChooseForm2::CollectFromSection(int Section, uint16_t Item) {
  // Cleared before the role test, so a missing role leaves no old candidates behind. Each matching
  // entry gets its own row, which keeps two pieces of one item with different values apart.
  FCandidates.clear();
  if (!GameContext().Role()) return;
  const TRoleBagSection& bag = GameContext().Role()->Bag(Section);
  for (int32_t i = 0; i < UsedOf(bag); ++i) {
    const TRoleBagEntry& e = bag.Entries[static_cast<size_t>(i)];
    if (e.Item == Item) FCandidates.push_back({e.Item, e.Value, e.Wear, KnownItemName(e.Item)});
  }
}

void TFep_ComChooseForm2::ShowEquipmentChoice() {
  TOzm_Form* f = wb_OzmForm;
  if (!f) return;
  listpop::Begin(*f, {"add005", 280, 120, 238, 210}, "选择装备", false, 0, listpop::kDark, listpop::kBlue);
  f->FTitleTop = 25;
  TFep_ComChooseForm2* self = this;
  f->FOnChoose = [self](int32_t index) {
    if (CraftWindowStill(self)) self->OnEquipmentChosen(index);
  };
  for (const TCandidate& c : FCandidates) f->AddOption(c.Name);
  f->ShowList(2);
}

void TFep_ComChooseForm2::OnEquipmentChosen(int32_t Index) {
  // Answers count from 1 in the order the rows were added, so answer 2 is FCandidates[1]. The
  // candidates must therefore stay unchanged while the list is open.
  if (Index < 1 || Index > static_cast<int32_t>(FCandidates.size())) return;
  const TCandidate& c = FCandidates[static_cast<size_t>(Index - 1)];
  if (crafting::IsAdvancedUpgrade(static_cast<uint16_t>(FSelectedItem))) {
    std::string m{'\x96', '\xC9'};
    m += WordToBytes(c.Item) + WordToBytes(c.Value);
    m.push_back(static_cast<char>(c.Tag));
    GameContext().Send(SendRawMsg, m);
    return;
  }
  CraftSend(FSelectedRecipe, c.Item, c.Value, c.Tag);
}

// ---- Auto-craft ----

void TFep_ComChooseForm2::AutoCraft() {
  if (crafting::IsNotAutoCraftable(static_cast<uint16_t>(FSelectedItem)) && FSelectedItem != 0) {
    AddNotice("此装备无法自动合成");
    return;
  }
  if (FSelectedItem == 0 || FSelectedRecipe == 0) return;
  FRecipe = EnsureComPos().Record(FSelectedRecipe);
  int32_t times = 0;
  // The count is the smallest number of whole portions: 10 of a material needing 3 and 4 of one
  // needing 2 give 2. It only feeds the question; the steps do not count it down but check the
  // materials afresh.
  if (const crafting::TCraftRefusal r = crafting::CheckAutoCraft(Order(), times)) {
    if (r.StopsAuto) FAutoCraftOn = false;
    AddNotice(r.Text);
    return;
  }
  const auto result = static_cast<uint16_t>(FSelectedItem);
  SetCraftPracticeFlag(result);
  // Selected counts within the page, so the rows of the earlier pages are added to index Items.
  // With nothing selected, or a row past the end, the item's known name is used.
  const int32_t row = FPage * kRowsPerPage + FRecipeList->Selected;
  const std::string name = FRecipeList->Selected >= 0 && row < static_cast<int32_t>(FRecipeList->Items.size())
                               ? FRecipeList->Items[static_cast<size_t>(row)]
                               : KnownItemName(result);
  std::string question;
  if (FMaterialsWaived)
    question = "你是否要系统自动帮你逐一合成？";
  else if (crafting::IsFirstPracticeResult(result))
    question = "目前身上有" + std::to_string(times) + "份原料可以练习「" + name + "」，你是否要自动逐一练习？";
  else
    question = "目前身上有" + std::to_string(times) + "份原料可以合成「" + name + "」，你是否要系统自动帮你逐一合成？";
  TFep_ComChooseForm2* self = this;
  AskConfirm(0, question, [self](bool ok, int32_t) {
    if (CraftWindowStill(self)) self->OnAutoCraftAnswer(ok);
  });
}

void TFep_ComChooseForm2::OnAutoCraftAnswer(bool Ok) {
  if (!Ok) return;
  // Asked once for the whole run, a yes being kept in FUseTalisman. The practice flag read here is
  // the one AutoCraft set before its own question.
  if (crafting::IsGradedRecipe(FRecipe) && CraftBagCount(crafting::kGhostTalisman) > 0 && !CraftPracticeFlag()) {
    TFep_ComChooseForm2* self = this;
    AskConfirm(0, kCraftTalismanQuestion, [self](bool yes, int32_t) {
      if (CraftWindowStill(self)) self->OnAutoTalismanAnswer(yes);
    });
    return;
  }
  StartAutoCraft();
}

void TFep_ComChooseForm2::OnAutoTalismanAnswer(bool Yes) {
  if (Yes) FUseTalisman = true;
  StartAutoCraft();
}

void TFep_ComChooseForm2::StartAutoCraft() {
  // On before the first step, so that a refusal of that step leaves it off.
  FAutoCraftOn = true;
  if (wb_MenuHandler) wb_MenuHandler->SetModal(1, this);
  CraftNextAuto();
}

// One step of the run, sending at most one craft; FinishAutoStep takes the next. A refusal clears
// FAutoCraftOn, which is how FinishAutoStep learns that the run has ended.
void TFep_ComChooseForm2::CraftNextAuto() {
  if (FSelectedItem == 0 || FSelectedRecipe == 0) {
    FAutoCraftOn = false;
    return;
  }
  const auto result = static_cast<uint16_t>(FSelectedItem);
  uint8_t grade = 0, skill = 0;
  uint8_t practiceSlot = 255;
  if (crafting::IsPracticeResult(result)) {
    if (crafting::PracticeBookOf(result, grade, skill) && GameContext().Role()) practiceSlot = GameContext().Role()->FindPracticeSetting(grade, skill);
    // Stays 0 if the step is refused; only after the request does it become the slot plus 100, so
    // slot 3 gives 103.
    if (GameContext().Role()) GameContext().Role()->FToolKind = 0;
  }
  FRecipe = EnsureComPos().Record(FSelectedRecipe);
  if (const crafting::TCraftRefusal r = crafting::CheckAutoStep(Order())) {
    FAutoCraftOn = false;
    AddNotice(r.Text);
    return;
  }
  SetCraftPracticeFlag(result);
  if (crafting::IsHeadquartersResult(result)) {
    GameContext().Send(SendHQRequest, 3, FSelectedRecipe, std::string(), false);
  } else {
    // Counted again at each step, so once the last talisman is gone the run goes on without one.
    if (FUseTalisman && CraftBagCount(crafting::kGhostTalisman) > 0) GameContext().Send(SendServiceCode39);
    CraftSend(FSelectedRecipe, 0, 0, 0);
  }
  if (wb_Cursor) wb_Cursor->UseCursorFile(2, 48, FWorkCursorFile);
  if (practiceSlot != 255 && GameContext().Role()) GameContext().Role()->FToolKind = static_cast<uint8_t>(practiceSlot + 100);
}

bool TFep_ComChooseForm2::FinishAutoStep() {
  if (!FAutoCraftOn) return false;
  TOzm_Form* f = wb_OzmForm;
  if (f && f->FPendingItem != 0 && GameContext().Role()) {
    // The pending item is used from its first entry in bag section 3.
    const TRoleBagSection& bag = GameContext().Role()->Bag(3);
    for (int32_t i = 0; i < UsedOf(bag); ++i)
      if (bag.Entries[static_cast<size_t>(i)].Item == f->FPendingItem) {
        // One use per step: leaving the loop at once also avoids reading the live bag section
        // again after the use.
        GameContext().Role()->UseBagItem(3, i, 0);
        break;
      }
  }
  CraftNextAuto();
  return FAutoCraftOn;
}
