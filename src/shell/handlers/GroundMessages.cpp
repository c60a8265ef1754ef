// The messages that keep the map's ground items and relics and the own bag in step with
// the server, and the hunters' messages. Item entries on the wire are five bytes
// (item, value, slot byte); ground items carry two position values after them, which
// are passed on in payload order.
#include <string>

#include "engine/tables/ItemTable.h"
#include "hud/NoteForm.h"
#include "world/Wix_HighLevelSkill.h"
#include "items/ItemForm.h"
#include "items/ItemsState.h"
#include "net/Commute.h"
#include "net/PayloadReader.h"
#include "net/requests/GamesRequests.h"
#include "net/ServerProbes.h"
#include "scene/Tol_GushItemMrg.h"
#include "shell/handlers/AutoWorkTools.h"
#include "world/session/HandlerKit.h"
#include "shell/stage/Dispatch.h"
#include "shell/stage/StageContext.h"
#include "ui/Ozm_Grid.h"
#include "world/BodyManager.h"
#include "world/GdItemManager.h"
#include "world/HunterManager.h"
#include "world/Role.h"

namespace {

using handlers::KnownPlayer;
using note_form::Notice;

// An item entry with its two position values.
struct TGroundEntry {
  // An Item of 0 marks an empty entry, which the looping ground handlers skip after reading it.
  uint16_t Item = 0, Value = 0;
  uint8_t Slot = 0;
  uint16_t X = 0, Y = 0;
};

// Takes nine bytes: three words with the slot byte before the last two. The reads are separate
// statements because their order is the wire layout; as arguments of one function call they could
// run in any order.
TGroundEntry ReadGroundEntry(TPayloadReader& r) {
  TGroundEntry e;
  e.Item = r.U16("the item");
  e.Value = r.U16("the value");
  e.Slot = r.U8("the slot byte");
  e.X = r.U16("position value 1");
  e.Y = r.U16("position value 2");
  return e;
}

// Record index 0 counts as no record, so an unknown item gets kind 0 and fails the test for kind
// 18 in OnItemBagChange.
uint8_t ItemKind(uint16_t Item) { return GetItemRecordIndex(Item) != 0 ? GetItemRecord(Item).Kind : 0; }

// The bag window shows the bag as it is now.
void ReloadBagWindow() {
  if (SessionSlot(&TItemsState::wb_ItemForm) && SessionSlot(&TItemsState::wb_ItemForm)->Grid) SessionSlot(&TItemsState::wb_ItemForm)->Grid->LoadBag();
}

// The items whose last piece carries a work-tool bonus.
bool IsBonusTool(uint16_t item) { return Twix_HighLevelSkill::ToolBonusIndex(item) >= 0; }

// Low byte first: 28007 is 0x6D67 and becomes the bytes 0x67, 0x6D. The brace form builds the
// string from exactly two characters, so a zero byte is kept.
std::string WordBytes(uint16_t v) { return std::string{static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)}; }

// Relic records of codes 66 and 131: the owner and four values, the first of which
// (0: no relic) is the item number.
void AddRelics(TPayloadReader& r) {
  // Each record takes twelve bytes, and all of it is read before the test below, so a skipped
  // record still leaves the reader at the start of the next one.
  while (!r.AtEnd()) {
    const int32_t owner = r.I32("the owner");
    const uint16_t v1 = r.U16("relic value 1");
    const uint16_t v2 = r.U16("relic value 2");
    const uint16_t v3 = r.U16("relic value 3");
    const uint16_t v4 = r.U16("relic value 4");
    if (v1 != 0 && SessionSlot(&TWorldState::wb_BodyManager)) SessionSlot(&TWorldState::wb_BodyManager)->AddRelic(owner, v1, v2, v3, v4);
  }
}

constexpr uint16_t kAutoWorkRations = 28007;

// The count picks the direction: zero can put a piece back, anything else asks for that many
// removals. The tool check and the window reload follow in both cases.
void OnItemBagChange(TStageContext&, TPayloadReader& r) {
  const uint16_t item = r.U16("the item");
  const uint16_t value = r.U16("the value");
  const uint8_t slot = r.U8("the slot byte");
  const uint8_t count = r.U8("the count");
  if (!wb_Role1) return;
  if (count == 0) {
    // A piece of kind 18 that the server kept comes back.
    if (ItemKind(item) == 18) wb_Role1->AddBagItem(item, value, 0, slot);
  } else {
    // Each pass tries 17 as the third argument and then 0, and the loop ends early only when both
    // removals fail. With a count of 3 and two successful passes, the third finds nothing and
    // breaks.
    for (uint8_t i = 0; i < count; ++i)
      if (!wb_Role1->RemoveBagItem(item, value, 17, slot) && !wb_Role1->RemoveBagItem(item, value, 0, slot)) break;
  }
  const bool tool = item == 45001 || item == 45007 || item == 45010 || item == 45401 || item == 45403 ||
                    item == 45421 || item == 45423;
  // Runs after the bag has changed, so the counts taken in CheckAutoWorkTools include this
  // message. One item number cannot be both rations and a tool, so at most one flag is true.
  if (item == kAutoWorkRations || tool) CheckAutoWorkTools(item == kAutoWorkRations, tool);
  ReloadBagWindow();
}

void OnBagItemsAdded(TStageContext&, TPayloadReader& r) {
  // The entries start after nine bytes that are not used here; from there on each takes five
  // bytes.
  r.Skip(9, "the leading block");
  while (!r.AtEnd()) {
    const uint16_t item = r.U16("the item");
    const uint16_t value = r.U16("the value");
    const uint8_t slot = r.U8("the slot byte");
    if (wb_Role1) wb_Role1->AddBagItem(item, value, 0, slot);
  }
}

// Records are thirteen bytes: the owner, then a ground entry. Every player's items are shown on
// the map, but only the own ones settle a pending drop and touch the bag.
void OnGroundItemsPlaced(TStageContext& Stage, TPayloadReader& r) {
  const int32_t own = Stage.OwnId();
  while (!r.AtEnd()) {
    const int32_t owner = r.I32("the owner");
    const TGroundEntry e = ReadGroundEntry(r);
    if (e.Item == 0) continue;
    // Value 1 sends the entry to the relics, and the continue keeps it out of the drop handling
    // below, even when the owner is the own player.
    if (e.Value == 1) {
      if (SessionSlot(&TWorldState::wb_BodyManager)) SessionSlot(&TWorldState::wb_BodyManager)->AddRelic(owner, e.Item, e.Value, e.X, e.Y);
      continue;
    }
    // The value goes last here, while AddItem in OnGroundItemList takes it second. The arguments
    // are all integers, so the compiler would not report a swap.
    if (SessionSlot(&TWorldState::wb_GdItemManager)) SessionSlot(&TWorldState::wb_GdItemManager)->AddDropped(owner, e.Item, e.Slot, e.X, e.Y, e.Value);
    if (owner != own || !wb_Role1) continue;
    // The true flag accepts the drop, where OnDropRefused passes false. It has to come before the
    // count check below, which asks what is left in the bag.
    wb_Role1->ResolveDropRequest(e.Item, e.Value, true, e.Slot);
    // The last piece of a bonus tool left the bag.
    if (SessionSlot(&TWorldState::wb_HighLevelSkill) && IsBonusTool(e.Item) && !wb_Role1->CheckItemCount(e.Item, 0, 1))
      SessionSlot(&TWorldState::wb_HighLevelSkill)->AddToolBonus(e.Item, -100);
  }
  ReloadBagWindow();
}

void OnDropRefused(TStageContext&, TPayloadReader& r) {
  const TGroundEntry e = ReadGroundEntry(r);
  // The positions are read but not passed on; the own drop is looked up by item, value and slot
  // byte alone.
  if (SessionSlot(&TWorldState::wb_GdItemManager)) SessionSlot(&TWorldState::wb_GdItemManager)->RemoveOwnDrop(e.Item, e.Value, e.Slot);
  // The refused drop stays in the bag.
  if (wb_Role1) wb_Role1->ResolveDropRequest(e.Item, e.Value, false, e.Slot);
  // The refused drop brings back the only piece of a bonus tool.
  if (wb_Role1 && SessionSlot(&TWorldState::wb_HighLevelSkill) && IsBonusTool(e.Item) && !wb_Role1->CheckItemCount(e.Item, 0, 2))
    SessionSlot(&TWorldState::wb_HighLevelSkill)->AddToolBonus(e.Item, 100);
  ReloadBagWindow();
}

void OnDropConfirmed(TStageContext&, TPayloadReader& r) {
  const TGroundEntry e = ReadGroundEntry(r);
  // The lookup asks for an entry in state kOwnDrop with the same item, value, slot byte and
  // position. Without a match no state changes, but the bag call below still runs.
  if (Twb_GdItemManager* ground = SessionSlot(&TWorldState::wb_GdItemManager)) {
    if (Twb_GroundItem* g = ground->GetItem(ground->FindMatching(e.Item, e.Value, Twb_GroundItem::kOwnDrop, e.Slot, e.X, e.Y)))
      g->FState = Twb_GroundItem::kLying;
  }
  if (wb_Role1) wb_Role1->RemovePickedUpItem(e.Item, e.Value, e.Slot);
}

void OnGroundItemRemoved(TStageContext&, TPayloadReader& r) {
  // The read must stay although its result is dropped: without it the item and value would be
  // taken from the owner's four bytes.
  r.I32("the owner");  // who took it does not matter here
  const TGroundEntry e = ReadGroundEntry(r);
  if (e.Value == 1) {
    if (SessionSlot(&TWorldState::wb_BodyManager)) SessionSlot(&TWorldState::wb_BodyManager)->RemoveTaken(e.Item, e.Value, e.X, e.Y);
  } else if (SessionSlot(&TWorldState::wb_GdItemManager)) {
    SessionSlot(&TWorldState::wb_GdItemManager)->RemoveAny(e.Item, e.Value, e.Slot, e.X, e.Y);
  }
}

void OnGroundItemsTaken(TStageContext&, TPayloadReader& r) {
  while (!r.AtEnd()) {
    const TGroundEntry e = ReadGroundEntry(r);
    if (e.Item == 0) continue;
    // Parity decides here: values 1 and 3 go to the relics, 0 and 2 to the ground items.
    if (e.Value % 2 != 0) {
      if (SessionSlot(&TWorldState::wb_BodyManager)) SessionSlot(&TWorldState::wb_BodyManager)->RemoveTaken(e.Item, e.Value, e.X, e.Y);
    } else if (SessionSlot(&TWorldState::wb_GdItemManager) && !SessionSlot(&TWorldState::wb_GdItemManager)->RemoveTaken(e.Item, e.Value, e.Slot, e.X, e.Y)) {
      // Not on the ground yet: a reward item still in the air to that point.
      if (wb_GushItemMrg) wb_GushItemMrg->CancelFlight(e.Item, e.Value, e.X, e.Y, e.Slot);
    }
  }
}

void OnGroundItemList(TStageContext&, TPayloadReader& r) {
  // Called once, before any entry is added, and also for an empty payload. Inside the loop it
  // would act on entries just added from the same list.
  if (SessionSlot(&TWorldState::wb_GdItemManager)) SessionSlot(&TWorldState::wb_GdItemManager)->ReplaceAll();
  while (!r.AtEnd()) {
    const TGroundEntry e = ReadGroundEntry(r);
    // The position alone identifies a probe, and it is tested before the item, so one with item 0
    // is answered too. The reply is nine bytes: the code, the two positions echoed, and two fixed
    // words. Even without a connection the entry is skipped and does not become a ground item.
    if (e.X == wb_probe::kGroundProbeX && e.Y == wb_probe::kGroundProbeY) {
      if (wb_Commute)
        wb_Commute->SendMsg(std::string(1, static_cast<char>(wb_probe::kProbeReplyCode)) + WordBytes(e.X) +
                            WordBytes(e.Y) + WordBytes(wb_probe::kGroundProbeReply1) +
                            WordBytes(wb_probe::kGroundProbeReply2));
      continue;
    }
    if (e.Item != 0 && SessionSlot(&TWorldState::wb_GdItemManager)) SessionSlot(&TWorldState::wb_GdItemManager)->AddItem(e.Item, e.Value, e.X, e.Y, e.Slot);
  }
}

void OnRelicAppear(TStageContext&, TPayloadReader& r) {
  // Clearing first makes this payload the full set of relics, while OnRelicItems adds to those
  // already there.
  if (SessionSlot(&TWorldState::wb_BodyManager)) SessionSlot(&TWorldState::wb_BodyManager)->Clear();
  AddRelics(r);
}

void OnRelicItems(TStageContext&, TPayloadReader& r) {
  AddRelics(r);
}

void OnRelicPickRefused(TStageContext&, TPayloadReader& r) {
  const uint16_t key1 = r.U16("key 1");
  const uint16_t key2 = r.U16("key 2");
  if (SessionSlot(&TWorldState::wb_BodyManager)) SessionSlot(&TWorldState::wb_BodyManager)->RefusePickUp(key1, key2);
}

void OnRelicPickupGrant(TStageContext&, TPayloadReader& r) {
  const int32_t id = r.I32("the player");
  const uint8_t grant = r.U8("the grant");
  const Twb_Player* player = KnownPlayer(id);
  // A player who is not known gives no name for the notice, so the message is dropped. Grant
  // values other than 1 and 2 show nothing either.
  if (!player) return;
  if (grant == 1) Notice(player->GetName() + "授权你捡取他遗物上的物品");
  else if (grant == 2) Notice(player->GetName() + "取消授权你捡取他遗物上的物品");
}

void OnHunterInfo(TStageContext&, TPayloadReader& r) {
  // Seven bytes a record, read whole even when there is no hunter manager.
  while (!r.AtEnd()) {
    const uint16_t id = r.U16("the hunter");
    const uint8_t type = r.U8("the type");
    // The whole 32-bit field: character ids run past 65,535.
    const int32_t character = r.I32("the character");
    if (SessionSlot(&TWorldState::wb_HunterManager)) SessionSlot(&TWorldState::wb_HunterManager)->OnHunterMessage(id, type, character);
  }
}

void OnHunterChase(TStageContext& Stage, TPayloadReader& r) {
  while (!r.AtEnd()) {
    const uint16_t id = r.U16("the hunter");
    // The record holds only the hunter's number. Type 1 and the own id are filled in, so it takes
    // the same path as an OnHunterInfo record with those values.
    if (SessionSlot(&TWorldState::wb_HunterManager)) SessionSlot(&TWorldState::wb_HunterManager)->OnHunterMessage(id, 1, Stage.OwnId());
  }
}

}  // namespace

// The flags say which supplies have just changed, and only those are checked. Nothing happens
// unless auto work is on and the own figure exists.
void CheckAutoWorkTools(bool Rations, bool Tool) {
  const Twb_Role* role = wb_Role1;
  const Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
  if (!role || !own || role->FAutoWorkMode == 0) return;
  // The tool each work state needs, and the end kind that names it to the server.
  uint16_t need = 0;
  int endKind = 0;
  // In work state 4, for example, item 45001 is needed and its end kind is 3. Any other state
  // returns at once, which skips the rations check as well.
  switch (own->FWorkState) {
    case 3: need = 45010, endKind = 2; break;
    case 4: need = 45001, endKind = 3; break;
    case 5: need = 45007, endKind = 1; break;
    default: return;
  }
  // Acts only when no reserved rations are left: if the bag check passes, more are put on the
  // shortcut bar, otherwise the work is ended with kind 4.
  if (Rations && role->CountReservedBagItem(kAutoWorkRations) == 0) {
    if (role->CheckItemCount(kAutoWorkRations, 0, 2))
      PutItemsOnShortcutBar(kAutoWorkRations, 400);
    else if (wb_MsgSender)
      SendAutoWorkEnd(*wb_MsgSender, 4);
  }
  // Only the tool of the current work state counts, so losing a different one does not end the
  // work.
  if (Tool && !role->CheckItemCount(need, 0, 2) && wb_MsgSender) SendAutoWorkEnd(*wb_MsgSender, endKind);
}

// The number is the message code. Each handler reads its own payload layout, so a code bound to
// the wrong handler would have its bytes misread.
void RegisterGroundHandlers(TDispatch& d) {
  d.Add(11, "OnItemBagChange", OnItemBagChange);
  d.Add(13, "OnGroundItemsPlaced", OnGroundItemsPlaced);
  d.Add(16, "OnDropRefused", OnDropRefused);
  d.Add(17, "OnGroundItemRemoved", OnGroundItemRemoved);
  d.Add(36, "OnBagItemsAdded", OnBagItemsAdded);
  d.Add(41, "OnRelicPickupGrant", OnRelicPickupGrant);
  d.Add(53, "OnGroundItemsTaken", OnGroundItemsTaken);
  d.Add(61, "OnGroundItemList", OnGroundItemList);
  d.Add(66, "OnRelicAppear", OnRelicAppear);
  d.Add(131, "OnRelicItems", OnRelicItems);
  d.Add(132, "OnRelicPickRefused", OnRelicPickRefused);
  d.Add(161, "OnHunterInfo", OnHunterInfo);
  d.Add(162, "OnHunterChase", OnHunterChase);
  d.Add(168, "OnDropConfirmed", OnDropConfirmed);
}
