// The own child's bag and equipment. The server owns the truth: these operations only
// keep the client's copy in step with what it said, and send nothing except the
// restoring items the child hands its parent in battle.
#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/tables/ItemTable.h"
#include "engine/util/FileLog.h"
#include "net/PayloadReader.h"
#include "net/requests/RequestBytes.h"
#include "net/requests/SeaRequests.h"
#include "platform/SysUtils.h"
#include "world/FightState.h"
#include "world/ManProcs.h"
#include "world/Ozm_ChildManager.h"

namespace {

// Values for an entry's Mark; 0 is an unmarked entry. RemoveItem's kinds 2 and 3 look for these
// two.
constexpr uint8_t kMarkLeaving = 16, kMarkEquipping = 18;
constexpr uint8_t kUseItemSubCode = 27;
constexpr size_t kBagRecordEntries = 308;

// Tools and seeds always leave by their lowest tag: the server spends the most worn
// piece first and names the item only.
bool LeavesByLowestTag(uint16_t Item) {
  switch (Item) {
    case 45001: case 45002: case 45007: case 45010: case 45014: case 45018: case 45021: case 45023: case 45026:
      return true;
    default:
      return Item >= 45033 && Item <= 45040;
  }
}

// Record index 0 stands for an item the table does not have, so this test comes before
// GetItemRecord is used.
bool Known(uint16_t Item) { return Item != 0 && GetItemRecordIndex(Item) != 0; }

}  // namespace

// Sections are numbered from 1 and stored from 0, so callers use section - 1. 0 means the item is
// unknown or of a kind that the bag does not hold, and callers leave the bag alone then.
int TOzm_ChildManager::SectionOfItem(uint16_t Item) {
  if (!Known(Item)) return 0;
  const uint8_t kind = GetItemRecord(Item).Kind;
  if (IsBagSection1Kind(kind)) return 1;
  if (IsBagSection2Kind(kind)) return 2;
  if (IsBagSection3Kind(kind)) return 3;
  if (IsBagSection4Kind(kind)) return 4;
  return 0;
}

// Replaces the whole bag, marks included. Each entry is five bytes, low byte first: 39 30 05 00 07
// is item 12345, value 5, tag 7. An incomplete entry at the end is ignored.
void TOzm_ChildManager::LoadBag(std::string_view Entries) {
  ClearBag();
  const size_t n = std::min(Entries.size() / 5, kBagRecordEntries);
  for (size_t i = 0; i < n; ++i) {
    const auto* p = reinterpret_cast<const uint8_t*>(Entries.data() + i * 5);
    const uint16_t item = static_cast<uint16_t>(p[0] | (p[1] << 8));
    const uint16_t value = static_cast<uint16_t>(p[2] | (p[3] << 8));
    if (item != 0) AddItem(item, value, p[4]);
  }
}

// Takes the first empty slot of the item's section, so holes left by removals are filled before
// the end of the bag. The new entry starts unmarked.
void TOzm_ChildManager::AddItem(uint16_t Item, uint16_t Value, uint8_t Tag) {
  const int section = SectionOfItem(Item);
  if (section == 0) return;
  for (TChildStorageSlot& e : FStorage[static_cast<size_t>(section - 1)]) {
    if (e.ItemNo != 0) continue;
    e = TChildStorageSlot{Item, Value, Tag, 0};
    return;
  }
  WriteErrorLog(Format("The child's bag section %d is full: item %d is not stored", section, Item));
}

void TOzm_ChildManager::AddItemCounts(TPayloadReader& R) {
  while (R.Has(4)) {
    // Read in a statement of its own, so the item is certain to be taken from the message before
    // its count.
    const uint16_t item = R.U16("an item");
    AddGrantedItem(item, R.U16("its count"));
  }
}

// Copies do not stack: each takes one slot, with value 0 and the tag the item table gives for a
// full piece.
void TOzm_ChildManager::AddGrantedItem(uint16_t Item, uint16_t Count) {
  if (!Known(Item)) return;
  const uint8_t tag = GetItemRecord(Item).FullValue;
  // A section holds 310 entries: more copies than that cannot all be stored.
  const int32_t n = std::min<int32_t>(Count, kStorageSlots);
  for (int32_t i = 0; i < n; ++i) AddItem(Item, 0, tag);
}

// On equal tags the earliest slot wins, because only a strictly lower tag replaces the best so
// far. -1 means no such item or a section out of range.
int32_t TOzm_ChildManager::IndexOfLowestTag(int Section, uint16_t Item) const {
  if (Section < 1 || Section > kStorageSections) return -1;
  const auto& bag = FStorage[static_cast<size_t>(Section - 1)];
  int32_t best = -1;
  for (int32_t i = 0; i < kStorageSlots; ++i) {
    const TChildStorageSlot& e = bag[static_cast<size_t>(i)];
    if (e.ItemNo != Item) continue;
    if (best < 0 || e.Tag < bag[static_cast<size_t>(best)].Tag) best = i;
  }
  return best;
}

// Clears at most one entry, the first that fits. Kind 1 wants the same value and tag, kind 2 only
// the leaving mark, kind 3 the same value and tag plus the equipping mark; any other kind fits
// nothing. Items that leave by lowest tag skip all of this, so for them kind, value, tag and mark
// play no part.
void TOzm_ChildManager::RemoveItem(int Kind, uint16_t Item, uint8_t Tag, uint16_t Value) {
  const int section = SectionOfItem(Item);
  if (section == 0) return;
  auto& bag = FStorage[static_cast<size_t>(section - 1)];
  if (LeavesByLowestTag(Item)) {
    const int32_t i = IndexOfLowestTag(section, Item);
    if (i >= 0) bag[static_cast<size_t>(i)] = TChildStorageSlot{};
    return;
  }
  for (TChildStorageSlot& e : bag) {
    if (e.ItemNo != Item) continue;
    const bool same = e.Value == Value && e.Tag == Tag;
    const bool match = (Kind == 1 && same) || (Kind == 2 && e.Mark == kMarkLeaving) ||
                       (Kind == 3 && same && e.Mark == kMarkEquipping);
    if (!match) continue;
    e = TChildStorageSlot{};
    return;
  }
}

void TOzm_ChildManager::RemoveItems(TPayloadReader& R) {
  while (R.Has(5)) {
    const uint16_t item = R.U16("an item");
    // Value and tag must be read to reach the next entry, though kind 2 does not compare them: the
    // piece to go is found by its leaving mark.
    const uint16_t value = R.U16("its value");
    const uint8_t tag = R.U8("its tag");
    RemoveItem(2, item, tag, value);
  }
}

// Closes the gaps in each section and keeps the order of the items. Slot indexes and references
// taken before the call no longer point to the same entries.
void TOzm_ChildManager::CompactBag() {
  for (auto& bag : FStorage) {
    auto used = std::stable_partition(bag.begin(), bag.end(), [](const TChildStorageSlot& e) { return e.ItemNo != 0; });
    std::fill(used, bag.end(), TChildStorageSlot{});
  }
}

void TOzm_ChildManager::MarkItem(uint16_t Item, uint16_t Value, uint8_t State, uint8_t Tag) {
  const int section = SectionOfItem(Item);
  if (section == 0) return;
  for (TChildStorageSlot& e : FStorage[static_cast<size_t>(section - 1)]) {
    // Requiring Mark == 0 lets identical pieces be marked one by one: a second call passes over
    // the first copy and marks the next.
    if (e.ItemNo == Item && e.Value == Value && e.Tag == Tag && e.Mark == 0) {
      e.Mark = State;
      return;
    }
  }
}

void TOzm_ChildManager::ChangeItemTag(uint16_t Item, uint16_t Value, uint8_t NewTag, uint8_t OldTag) {
  const int section = SectionOfItem(Item);
  if (section == 0) return;
  for (TChildStorageSlot& e : FStorage[static_cast<size_t>(section - 1)]) {
    if (e.ItemNo == Item && e.Value == Value && e.Tag == OldTag) {
      e.Tag = NewTag;
      return;
    }
  }
}

// Kind 1 counts every entry of the item, kind 2 only those with the same value and tag. Marked
// entries count as well, since they are still in the bag.
int32_t TOzm_ChildManager::CountEntries(int Kind, uint16_t Item, uint8_t Tag, uint16_t Value) const {
  const int section = SectionOfItem(Item);
  if (section == 0) return 0;
  const auto& bag = FStorage[static_cast<size_t>(section - 1)];
  return static_cast<int32_t>(std::count_if(bag.begin(), bag.end(), [&](const TChildStorageSlot& e) {
    if (e.ItemNo != Item) return false;
    return Kind == 1 || (Kind == 2 && e.Value == Value && e.Tag == Tag);
  }));
}

int32_t TOzm_ChildManager::CountItem(uint16_t Item, uint8_t Tag) const {
  int32_t n = 0;
  // The test for item 0 is needed because empty slots hold item 0 and tag 0 and would otherwise be
  // counted.
  for (const auto& bag : FStorage)
    for (const TChildStorageSlot& e : bag) n += (Item != 0 && e.ItemNo == Item && e.Tag == Tag) ? 1 : 0;
  return n;
}

int32_t TOzm_ChildManager::CountItems() const {
  int32_t n = 0;
  for (const auto& bag : FStorage)
    for (const TChildStorageSlot& e : bag) n += e.ItemNo != 0 ? 1 : 0;
  // The ninth slot is not counted.
  for (size_t i = 0; i < 8; ++i) n += FOwn.Equipment[i].Item != 0 ? 1 : 0;
  return n;
}

// Weighs the bag alone; equipped pieces are not included.
int32_t TOzm_ChildManager::GetBagWeight() const {
  int32_t w = 0;
  for (const auto& bag : FStorage)
    for (const TChildStorageSlot& e : bag)
      if (Known(e.ItemNo)) w += GetItemRecord(e.ItemNo).Weight;
  return w;
}

namespace {

// Visible slot 0..2 of an equipment slot; -1 for the slots the figure does not show.
int VisibleSlotOf(int32_t Slot) {
  switch (Slot) {
    case 1: return 0;
    case 3: return 1;
    case 6: return 2;
    default: return -1;
  }
}

}  // namespace

// Works for any child on the map, found by id, and changes only what its figure shows. Equipment
// slots 1, 3 and 6 are visible; for other slots or an unknown child nothing happens.
void TOzm_ChildManager::SetVisibleEquipment(int32_t ChildId, uint16_t Item, int32_t Slot, uint8_t Tag, uint16_t Value) {
  const int v = VisibleSlotOf(Slot);
  TOzm_ChildMan* c = FindById(ChildId);
  if (v < 0 || !c) return;
  c->FEquip[static_cast<size_t>(v)] = {Item, static_cast<int16_t>(Value), Tag};
}

void TOzm_ChildManager::EquipOwnChild(int32_t ChildId, uint16_t Item, int32_t Slot, uint8_t Tag, uint16_t Value) {
  SetVisibleEquipment(ChildId, Item, Slot, Tag, Value);
  if (Slot < 1 || Slot > 9) {
    WriteErrorLog(Format("The child's equipment: slot %d names no slot", Slot));
    return;
  }
  TOwnChildDetails::TSlot& s = FOwn.Equipment[static_cast<size_t>(Slot - 1)];
  // The piece worn so far goes back to the bag before its slot is overwritten. It returns
  // unmarked, so the removal below, which looks for the equipping mark, does not pick it even if
  // it equals the new piece.
  if (s.Item != 0) AddItem(s.Item, s.Value, s.Tag);
  s = {Item, Value, Tag};
  RemoveItem(3, Item, Tag, Value);
}

void TOzm_ChildManager::UnequipOwnChild(int32_t ChildId, uint16_t Item, int32_t Slot, uint8_t Tag, uint16_t Value) {
  SetVisibleEquipment(ChildId, 0, Slot, 0, 0);
  // Any child's figure can lose a visible piece, but the bag and equipment kept here belong to the
  // own child only.
  if (!FOwnChild || FOwnChild->FId != ChildId) return;
  AddItem(Item, Value, Tag);
  if (Slot >= 1 && Slot <= 9) FOwn.Equipment[static_cast<size_t>(Slot - 1)] = {};
}

void TOzm_ChildManager::SetSettingsBlock(std::string_view Data) {
  // Filled with zeros to the full size first, so shorter data leaves a zero tail and longer data
  // is cut by the min below.
  FOwn.Settings.assign(TOwnChildDetails::kSettingsSize, '\0');
  std::memcpy(FOwn.Settings.data(), Data.data(), std::min(Data.size(), TOwnChildDetails::kSettingsSize));
}

// Picks items from section 3 in bag order until the next would pass the limit, then sends one
// message per piece. From 80 with limit 100 and two items of 15, the first gives 95 and is taken;
// the second would give 110 and stays. The result is true when at least one was taken.
bool TOzm_ChildManager::UseRestoreItems(uint16_t Attribute, int32_t Current, int32_t Limit) {
  struct TGroup {
    uint16_t Item, Value;
    uint8_t Tag;
    int32_t Count;
  };
  std::vector<TGroup> groups;
  int64_t sum = 0;
  int32_t used = 0;
  for (TChildStorageSlot& e : FStorage[2]) {
    if (!Known(e.ItemNo)) continue;
    const ItemRecord& r = GetItemRecord(e.ItemNo);
    int32_t amount = 0;
    // An item counts by one effect only: if both effects carry the attribute, the first one's
    // value is used.
    if (static_cast<uint16_t>(r.Effects[0].Code) == Attribute)
      amount = r.Effects[0].Value;
    else if (static_cast<uint16_t>(r.Effects[1].Code) == Attribute)
      amount = r.Effects[1].Value;
    else
      continue;
    sum += amount;
    const bool over = int64_t{Current} + sum > Limit;
    // One item is taken even when it alone overshoots; after others it stays.
    if (over && used > 0) break;
    auto g = std::find_if(groups.begin(), groups.end(), [&](const TGroup& x) { return x.Item == e.ItemNo; });
    if (g != groups.end() && g->Tag == e.Tag)
      ++g->Count;
    else
      groups.push_back({e.ItemNo, e.Value, e.Tag, 1});
    e = TChildStorageSlot{};
    // Reached with over set only for a first item that overshoots alone: from 80 with limit 100,
    // an item of 50 is taken and the search ends.
    if (over) break;
    ++used;
  }
  for (const TGroup& g : groups)
    for (int32_t i = 0; i < g.Count; ++i)
      if (wb_MsgSender)
        SendChildMsg(*wb_MsgSender, kUseItemSubCode, wb_req::U16(g.Item) + wb_req::U16(g.Value) +
                                                         wb_req::U8(g.Tag));
  return !groups.empty();
}

// Does nothing without an own child or a fight, or in the battle kinds listed. The 27 passed on is
// the effect code to look for in the item table; kUseItemSubCode merely has the same value.
void TOzm_ChildManager::OnParentAttribute27(int32_t Current) {
  if (!FOwnChild || !wb_FightState) return;
  switch (wb_FightState->FBattleKind) {
    case 6: case 10: case 11: case 13: case 15: case 18: case 19: case 32:
      return;
    default:
      break;
  }
  // A value equal to the limit still goes on: any item with a positive amount then overshoots, so
  // the first one is taken and the search stops.
  if (Current > FOwn.RestoreLimit) return;
  UseRestoreItems(27, Current, FOwn.RestoreLimit);
}
