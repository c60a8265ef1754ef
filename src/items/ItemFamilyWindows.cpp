// The items that open windows, dialogs and prompts; the use, if any, follows from the
// player's answer there.
#include <algorithm>
#include <functional>
#include <iterator>
#include <string>

#include "engine/util/GameNotice.h"
#include "engine/util/NotBuilt.h"
#include "engine/util/StrUtils.h"
#include "items/ItemFamilyKit.h"
#include "items/ItemForm.h"
#include "items/ItemUse.h"
#include "items/ItemsState.h"
#include "items/ListPopKit.h"
#include "ui/MenuHandler.h"
#include "ui/OKCancelForm.h"
#include "ui/TextInputForm.h"
#include "world/CommandState.h"
#include "world/FeatureWindowLink.h"
#include "world/FightState.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Role.h"
#include "world/session/GameEvents.h"

namespace itemkit {

void Notice(const char* Text) { AddNotice(Text, 0); }
// Item, value and tag are stored together because they describe one entry between them. Without a
// command state nothing is kept, and the caller is not told.
void RememberItem(const TItemUse& u) {
  if (!wb_CommandState) return;
  wb_CommandState->FPendingItemNo = u.Item;
  wb_CommandState->FPendingItemValue = u.Value;
  wb_CommandState->FPendingItemTag = u.Tag;
}
// The fight state exists only during a fight for this test: a non-null pointer is the whole
// answer, and no field of it is read.
bool InBattle() { return wb_FightState != nullptr; }
uint16_t OwnMap() {
  // With no own figure the map number is 0, so a caller comparing it with particular map numbers
  // simply finds no match.
  const Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
  return own ? own->GetMapNo() : 0;
}
void Hide(const TItemUse& u) {
  if (wb_MenuHandler && u.Form) wb_MenuHandler->HideLater(u.Form);
}

int32_t ServerSecondOfDay() {
  // The question travels as an event whose handler writes its answer into ask.Second. Callers must
  // test for -1, the answer when no handler took the event, before working out an hour from it.
  TServerSecondAsked ask;
  if (RaiseGameEvent(ask)) return ask.Second;
  NotBuilt("shell", "the server's time of day for the items");
  return -1;
}

bool JadeEffectLasts() { return SessionValue(&TItemsState::FJadeEffect) != 0; }

void CallMerchant(uint8_t Slot) {
  if (!RaiseGameEvent(TMerchantCalled{Slot})) NotBuilt("features/orgs", "the travelling merchant's dialogue");
}

void OpenHeadquartersItemForm(uint8_t Mode) {
  if (!RaiseGameEvent(THeadquartersItemFormAsked{Mode})) NotBuilt("features/orgs", "the headquarters item window");
}

}  // namespace itemkit

// The travel items go through the role's refusals; the two that carry the player to a
// named place ask for it, the one that remembers places asks for the confirmation.
TFamilyResult UseTravelItem(const TItemUse& Use) {
  const uint16_t item = Use.Item;
  // A missing role ends the use just as a refusal does, so everything below may use wb_Role1
  // unchecked until the callbacks.
  if (!wb_Role1 || !wb_Role1->CanUseTravelItem()) return TFamilyResult::Done;
  if (item == 58118) {
    const Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
    // The place is checked before the question is put, so the player is not asked to confirm a map
    // that cannot be remembered. Having no own figure gives the same notice.
    if (!own || !Twb_Role::CanRememberPlace(static_cast<uint16_t>(own->GetMapNo()))) {
      AddNotice("无法记忆这个地点", 0);
      return TFamilyResult::Done;
    }
    wb_Role1->FTeleportPending = 1;
    if (wb_OKCancelForm)
      wb_OKCancelForm->Confirm(1, "您想记忆这个地点吗？", [](bool ok, int32_t tag) {
        if (wb_Role1) wb_Role1->OnRememberPlaceAnswer(ok, tag);
      });
    return TFamilyResult::Done;
  }
  // The answer arrives after this function has returned, so the callback holds its own copy of the
  // item number and not the reference Use. Item 58117 goes to the first handler, any other number
  // that gets this far to the other one.
  if (wb_TextInputForm)
    wb_TextInputForm->AskText("请选择欲到达之地点", [item](bool ok, const std::string& name) {
      // The role is looked up again because it may be gone by the time the player answers.
      if (!wb_Role1) return;
      if (item == 58117) wb_Role1->OnTeleportPlaceChosen1(ok, name);
      else wb_Role1->OnTeleportPlaceChosen3(ok, name);
    });
  return TFamilyResult::Done;
}

namespace {

// The treasure chests open in a picture window, in a mode by the key.
void OpenChest(bool Ok, int32_t Mode) {
  if (Ok) OpenBoxPictureWindow(Mode);
}
// One handler serves two keys and tells them apart by the tag: 37158 passes 0 and opens mode 0,
// 37257 passes 1 and opens mode 2.
void OnOpenClassicChest(bool Ok, int32_t Tag) { OpenChest(Ok, Tag == 1 ? 2 : 0); }
void OnOpenUltimateChest(bool Ok, int32_t) { OpenChest(Ok, 1); }
void OnOpenGoldenChest(bool Ok, int32_t) { OpenChest(Ok, 3); }

struct TChestKey {
  // Key is the item used, Chest the item that must be carried with it.
  uint16_t Key, Chest;
  const char* Prompt;  // nullptr: used at once
  int32_t Tag;
  void (*Handler)(bool, int32_t);
  const char* Refusal;
};
// The search takes the first row whose Key matches, so a key may stand here only once. A row
// without a prompt needs no handler, since the entry is then used without a question.
constexpr TChestKey kChestKeys[] = {
  {37158, 37156, "确定使用「经典秘钥」开启宝箱吗？", 0, OnOpenClassicChest, "需有「经典秘宝」才能开启"},
  {37257, 37156, "确定使用「经典金钥」开启宝箱吗？", 1, OnOpenClassicChest, "需有「经典秘宝」才能开启"},
  {37198, 37197, "确定使用「究极金钥」开启宝箱吗？", 0, OnOpenUltimateChest, "需有「究极宝盒」才能开启"},
  {37199, 37197, "确定使用「究极银钥」开启宝箱吗？", 0, OnOpenUltimateChest, "需有「究极宝盒」才能开启"},
  {37333, 37197, "确定使用「黄金钥匙」开启宝箱吗？", 0, OnOpenGoldenChest, "需有「究极宝盒」才能开启"},
  {37254, 37255, nullptr, 0, nullptr, "需有「武学宝盒」才能开启"},
};

void HideBag(const TItemUse& u) { itemkit::Hide(u); }

bool IsSectManualCopy(uint16_t Item) {
  return Item == 33542 || Item == 33617 || Item == 33781 || (Item >= 58184 && Item <= 58194) || Item == 64806 ||
         Item == 64807;
}

// Manuals 57001-57499 among the entries of section 3.
int32_t ManualsCarried() {
  if (!wb_Role1) return 0;
  const TRoleBagSection& bag = wb_Role1->Bag(3);
  int32_t n = 0;
  // Counts entries, not pieces: an entry's Value is not looked at. The loop stops at kEntries as
  // well, so a Used beyond the array cannot read past it.
  for (int32_t i = 0; i < bag.Used && i < TRoleBagSection::kEntries; ++i) {
    const uint16_t item = bag.Entries[static_cast<size_t>(i)].Item;
    if (item >= 57001 && item <= 57499) ++n;
  }
  return n;
}

}  // namespace

TFamilyResult UseFirstGroupKeys(const TItemUse& Use) {
  const auto* key = std::find_if(std::begin(kChestKeys), std::end(kChestKeys),
                                 [&Use](const TChestKey& k) { return k.Key == Use.Item; });
  // Numbers that are not chest keys are passed on here, so a caller need not sort them out first.
  if (key == std::end(kChestKeys)) return UseWindowItem(Use);
  // The bag is hidden before the chest is looked for, so it closes on a refusal too.
  HideBag(Use);
  if (!wb_Role1 || !wb_Role1->CheckItemCount(key->Chest, 0, 1)) {
    AddNotice(key->Refusal, 0);
    return TFamilyResult::Done;
  }
  if (!key->Prompt) {
    UseEntry(Use, true);
    return TFamilyResult::Done;
  }
  // The row's tag comes back as the handler's second argument; only the classic chest's handler
  // reads it.
  if (wb_OKCancelForm) wb_OKCancelForm->Confirm(key->Tag, key->Prompt, key->Handler);
  return TFamilyResult::Done;
}

TFamilyResult UseWindowItem(const TItemUse& Use) {
  const uint16_t item = Use.Item;
  if (IsSectManualCopy(item)) {
    if (Use.Form) Use.Form->UseSectManualCopy(item);
    HideBag(Use);
    return TFamilyResult::Done;
  }
  // This is only a gate: with 19 manuals the notice ends the use, with 20 the item falls through
  // to the parts below like any other.
  if (item == 58520) {
    if (wb_FightState) {
      AddNotice("战斗中不能使用此物品", 0);
      return TFamilyResult::Done;
    }
    if (ManualsCarried() < 20) {
      AddNotice("你身上要有20本以上的秘本才能换宝典", 0);
      return TFamilyResult::Done;
    }
  }
  // The parts are asked in this order and the first one that answers ends the search, whatever its
  // answer is. An empty result means the number is not that part's, so a number known to two parts
  // belongs to the earlier one.
  for (const auto part : {UseFeatureWindowItem, UseConfirmationItem, UsePromptItem, UseChoiceListItem, UseListPopItem,
                          UseManualItem})
    if (const itemkit::TPartResult r = part(Use)) return *r;
  NotBuilt("items", "item family: items that open windows, dialogs and lists");
  return TFamilyResult::Done;
}
