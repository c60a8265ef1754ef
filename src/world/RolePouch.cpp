// The waist pouch (seven slots outside the carried weight, moved to and from the bag
// with the server's confirmation) and the medicine chest (counts of up to 65 kinds).
#include <algorithm>
#include <string>

#include "engine/tables/ItemTable.h"
#include "engine/util/FileLog.h"
#include "engine/util/FrameClock.h"
#include "engine/util/GameNotice.h"
#include "net/requests/GameHallRequests.h"
#include "platform/SysUtils.h"
#include "world/Role.h"
#include "world/RoleBagLink.h"
#include "world/SceneState.h"

namespace {

// Lets the player move pieces between bag and pouch, and keeps the pouch slots, bag entries and
// chest counts behind that. A move changes the local copy at once and sends a request; the moved
// piece carries a waiting state until a Confirm method matches it by item, value and wear and sets
// the state to 0. Pieces still waiting are refused for another move. The chest methods share only
// FChest and send nothing.
constexpr uint8_t kPutInPending = 22;
// This one number serves both as the argument that goes with a piece to AddBagItem and as the
// entry state that ConfirmBagEntryFromPouch looks for, so the two uses must stay equal.
constexpr uint8_t kFromPouch = 5;

bool ValidPouchSlot(int slot) { return slot >= 0 && slot < 7; }

bool IsUniform(uint16_t item) { return item >= 58404 && item <= 58406; }

bool IsSceneMedicine(uint16_t item) {
  switch (item) {
    case 28055: case 28056: case 28168: case 28170: case 28171: case 28172: case 28173: case 28202:
      return true;
    default:
      return false;
  }
}

// Record index 0 means the item has no record; it then weighs 0, so it can fail the load test only
// when the load is already over the maximum.
uint8_t WeightByte(uint16_t item) { return GetItemRecordIndex(item) != 0 ? GetItemRecord(item).Weight : 0; }

// The pouch requests: 98 with sub-code 15 (take out) or 14 (put in), then the piece.
void SendPouchMove(int sub, uint16_t item, uint16_t value, uint8_t wear) {
  // The five bytes carry item and value low byte first, then wear: item 28055 (0x6D97) starts the
  // data with 97 6D.
  if (!wb_MsgSender) return;
  std::string data;
  data += static_cast<char>(item & 0xFF);
  data += static_cast<char>(item >> 8);
  data += static_cast<char>(value & 0xFF);
  data += static_cast<char>(value >> 8);
  data += static_cast<char>(wear);
  SendGameHallMsg(*wb_MsgSender, sub, data);
}

constexpr int kTakeOut = 15, kPutIn = 14;

}  // namespace

void Twb_Role::TakeFromPouch(int Slot) {
  if (!ValidPouchSlot(Slot)) return;
  TRolePouchSlot& slot = FPouch[static_cast<size_t>(Slot)];
  // Only the low seven bits of a state are compared, so the top bit never hides a waiting piece. A
  // piece put in stays locked here until ConfirmPouchSlot clears its state.
  if (slot.Item == 0 || (slot.State & 0x7F) == kPutInPending) return;
  const uint16_t map = CurrentMapNo();
  const uint16_t item = slot.Item;
  // All refusals come before anything changes, so a return up to this point or below leaves both
  // slot and bag as they were.
  if ((map == 1744 || map == 1755) && IsUniform(item)) {
    AddNotice("特殊场景,请装备统一装备", 0);
    return;
  }
  if (map >= 1706 && map <= 1721 && IsUniform(item)) {
    AddNotice("特殊场景,不能取出此物品", 0);
    return;
  }
  if ((map == 1750 || map == 1751) &&
      ((GetItemRecordIndex(item) != 0 && GetItemRecord(item).Kind == 18) || IsSceneMedicine(item))) {
    AddNotice("特殊场景不能使用此物品", 0);
    return;
  }
  // A load that exactly reaches the maximum still passes: with a maximum of 500 and a load of 490,
  // weight 10 is taken and weight 11 is refused.
  if (GetLoad() + WeightByte(item) > GetMaxLoad()) {
    AddNotice("负重超载，无法拿霹雳腰包上的东西", 0);
    return;
  }
  if (CountHeldItems(false) >= 300) {
    AddNotice("空间不足，无法拿霹雳腰包上的东西", 0);
    return;
  }
  // The bag takes the piece first: one it refuses would vanish from the client's copy.
  if (!AddBagItem(item, slot.Value, kFromPouch, slot.Wear)) {
    WriteLog(Format("pouch: the bag cannot take item %d; it stays in the pouch", item));
    return;
  }
  SendPouchMove(kTakeOut, item, slot.Value, slot.Wear);
  // Item 0 alone marks the slot as free. It is cleared last because the message above still reads
  // value and wear from the slot.
  slot.Item = 0;
}

void Twb_Role::PutIntoPouch(int Slot, int Section, int32_t Pos) {
  if (wb_NowTime - FEquipTime < kChangeSpacing) return;
  // The time is stored before the checks below, so even an attempt they refuse delays the next
  // one.
  FEquipTime = wb_NowTime;
  if (!ValidPouchSlot(Slot) || Section < 1 || Section > 4) return;
  if (Pos < 0 || Pos >= TRoleBagSection::kEntries) {
    WriteErrorLog(Format("pouch: no bag entry %d", Pos));
    return;
  }
  TRoleBagEntry& e = Bag(Section).Entries[static_cast<size_t>(Pos)];
  // A piece just taken out has state 5 until ConfirmBagEntryFromPouch resets it, so it cannot go
  // straight back into the pouch.
  if (e.Item == 0 || (e.State & 0x7F) != 0) return;
  if (RoleBagItemActivated(e.Item, e.Value, e.Wear)) return;
  const uint8_t cls = GetItemRecordIndex(e.Item) != 0 ? GetItemRecord(e.Item).HandlingClass : 0;
  // The uniforms 58404 to 58406 are exempt, whatever their handling class. An item without a
  // record counts as class 0 and passes.
  if ((cls == 4 || cls == 8 || cls == 12 || e.Item == 40943) && !IsUniform(e.Item)) {
    AddNotice("此物品不可存放", 0);
    return;
  }
  TRolePouchSlot& slot = FPouch[static_cast<size_t>(Slot)];
  // A copy is kept because the slot is overwritten at the end, while the old piece is still needed
  // for the bag and for its take-out message.
  const TRolePouchSlot old = slot;
  if (old.Item != 0) {
    if ((old.State & 0x7F) == kPutInPending) return;
    if (GetLoad() + WeightByte(old.Item) > GetMaxLoad()) {
      AddNotice("负重超载，无法拿霹雳腰包上的东西", 0);
      return;
    }
  }
  // The reference e points into the entry that is about to be emptied, so the piece is copied
  // first. The copy also preserves its state for the way back.
  const TRoleBagEntry in = e;
  // The entry is freed before the old piece comes back, so the old piece may take it.
  SetBagEntry(Section, 0, Pos, in.Wear, in.Value);
  if (old.Item != 0 && !AddBagItem(old.Item, old.Value, kFromPouch, old.Wear)) {
    // The bag cannot take the piece the pouch gives back: nothing moves.
    TRoleBagSection& bag = Bag(Section);
    // The entry is written directly and the counters are raised by hand, undoing what SetBagEntry
    // lowered. Going through SetBagEntry would give the piece state 5 instead of the state it had.
    bag.Entries[static_cast<size_t>(Pos)] = in;
    ++bag.Count;
    ++FBagCount;
    WriteLog(Format("pouch: the bag cannot take item %d back; nothing moves", old.Item));
    return;
  }
  // In an exchange the take-out request goes first, then the put-in request. Both are sent only
  // once the bag has accepted the old piece.
  if (old.Item != 0) SendPouchMove(kTakeOut, old.Item, old.Value, old.Wear);
  SendPouchMove(kPutIn, in.Item, in.Value, in.Wear);
  // The section the piece came from is recorded with it. SetPouchSlot fills the same field from
  // FLastAddedSection.
  slot = TRolePouchSlot{in.Item, in.Value, in.Wear, kPutInPending, static_cast<uint8_t>(Section)};
}

// Writes one entry and keeps bag.Count and FBagCount in step with it. The counters move only when
// an entry changes between empty and filled; replacing one piece by another leaves them alone.
// Item 0 empties the entry.
void Twb_Role::SetBagEntry(int Section, uint16_t Item, int32_t Pos, uint8_t Wear, uint16_t Value) {
  if (Section < 1 || Section > 4 || Pos < 0 || Pos >= TRoleBagSection::kEntries) {
    WriteErrorLog(Format("bag: no entry %d of section %d to write", Pos, Section));
    return;
  }
  TRoleBagSection& bag = Bag(Section);
  TRoleBagEntry& e = bag.Entries[static_cast<size_t>(Pos)];
  const bool wasFilled = e.Item != 0;
  e.Item = Item;
  e.Value = Value;
  e.Wear = Wear;
  e.Filled = 1;
  if (Item == 0) {
    e.State = 0;
    // Only an entry that held a piece lowers the counters.
    if (wasFilled) {
      --bag.Count;
      --FBagCount;
    }
    return;
  }
  e.State = kFromPouch;
  if (!wasFilled) {
    ++bag.Count;
    ++FBagCount;
  }
  // Used is one past the highest position ever filled here: writing position 7 when Used is 5
  // makes it 8. Emptying an entry does not lower it, so scans up to Used must expect gaps.
  if (Pos >= bag.Used) bag.Used = Pos + 1;
}

void Twb_Role::SetPouchSlot(uint16_t Item, uint16_t Value, int Slot, uint8_t State, uint8_t Wear) {
  if (!ValidPouchSlot(Slot)) {
    WriteErrorLog(Format("pouch: no slot %d", Slot));
    return;
  }
  FPouch[static_cast<size_t>(Slot)] = TRolePouchSlot{Item, Value, Wear, State, FLastAddedSection};
}

// Settles one slot per call, the first that matches. Two identical waiting pieces therefore need
// two confirmations, and a confirmation without a match changes nothing.
void Twb_Role::ConfirmPouchSlot(uint16_t Item, uint16_t Value, uint8_t Wear) {
  for (TRolePouchSlot& slot : FPouch)
    if (slot.Item == Item && slot.Value == Value && slot.Wear == Wear && (slot.State & 0x7F) == kPutInPending) {
      slot.State = 0;
      return;
    }
}

void Twb_Role::ConfirmBagEntryFromPouch(uint16_t Item, uint16_t Value, uint8_t Wear) {
  const int section = SectionOfItem(Item);
  if (section < 1 || section > 4) return;
  TRoleBagSection& bag = Bag(section);
  // Used is limited to the size of the array, so the scan stays inside Entries whatever value it
  // holds.
  const int32_t used = std::clamp(bag.Used, 0, TRoleBagSection::kEntries);
  for (int32_t i = 0; i < used; ++i) {
    TRoleBagEntry& e = bag.Entries[static_cast<size_t>(i)];
    if (e.Item != Item || e.Value != Value || e.Wear != Wear || (e.State & 0x7F) != kFromPouch) continue;
    e.State = 0;
    return;
  }
}

bool Twb_Role::PouchHasItems() const {
  return std::any_of(FPouch.begin(), FPouch.end(), [](const TRolePouchSlot& s) { return s.Item != 0; });
}

int Twb_Role::FindChestItem(uint16_t Item) const {
  // Free places hold item 0, so without this test a search for 0 would return one of them as a
  // find.
  if (Item == 0) return -1;
  for (size_t i = 0; i < FChest.size(); ++i)
    if (FChest[i].Item == Item) return static_cast<int>(i);
  return -1;
}

void Twb_Role::AddChestItem(uint16_t Item, uint16_t Count) {
  if (Item == 0) return;
  int place = FindChestItem(Item);
  if (place < 0) {
    const auto free = std::find_if(FChest.begin(), FChest.end(), [](const TRoleChestSlot& c) { return c.Item == 0; });
    // When all places are taken by other kinds, the new kind is dropped without a notice.
    if (free == FChest.end()) return;
    free->Item = Item;
    free->Count = 0;
    place = static_cast<int>(free - FChest.begin());
  }
  TRoleChestSlot& c = FChest[static_cast<size_t>(place)];
  // The sum is formed in 32 bits and stops at 65535 instead of wrapping: 65000 + 1000 gives 65535,
  // not 464.
  c.Count = static_cast<uint16_t>(std::min<int32_t>(int32_t{c.Count} + Count, 65535));
}

void Twb_Role::TakeChestItem(uint16_t Item, uint16_t Count) {
  const int place = FindChestItem(Item);
  if (place < 0) return;
  TRoleChestSlot& c = FChest[static_cast<size_t>(place)];
  // Taking as many as there are, or more, frees the whole place, so a count never drops below
  // zero.
  if (Count >= c.Count)
    c = TRoleChestSlot{};
  else
    c.Count = static_cast<uint16_t>(c.Count - Count);
}

int32_t Twb_Role::GetChestItemCount(uint16_t Item) const {
  const int place = FindChestItem(Item);
  // The answer is -1 for a kind the chest does not hold, which callers can tell apart from a count
  // of 0.
  return place < 0 ? -1 : FChest[static_cast<size_t>(place)].Count;
}

bool Twb_Role::ChestIsEmpty() const {
  return std::all_of(FChest.begin(), FChest.end(), [](const TRoleChestSlot& c) { return c.Item == 0; });
}

void Twb_Role::ClearChest() { FChest.fill(TRoleChestSlot{}); }
