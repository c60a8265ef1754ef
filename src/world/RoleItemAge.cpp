// Carried items age: perishables spoil, worn equipment wears out and escort or
// delivery cargo is lost when its time runs out. The server drives it; these apply it.
#include <algorithm>
#include <initializer_list>
#include <string>

#include "engine/tables/ItemTable.h"
#include "engine/util/GameNotice.h"
#include "world/FightState.h"
#include "world/GdItemManager.h"
#include "world/Horse.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/NumberRanges.h"
#include "world/Role.h"

namespace {

constexpr uint8_t kNeverAges = 200;

bool IsEmployerItem(uint16_t Item) {
  return InRanges(Item, {{51019, 51054}, {51204, 51209}, {51283, 51320}, {51501, 51501}});
}

// The failure notice of a section-3 delivery; null for other items.
const char* DeliveryFailure(uint16_t Item) {
  if (InRanges(Item, {{47001, 47036}, {47091, 47114}, {47163, 47163}})) return "代送镖局包裹失败！";
  if (InRanges(Item, {{47037, 47072}, {47085, 47090}, {47115, 47138}, {47147, 47161}})) return "保镖失败！";
  if (InRanges(Item, {{47073, 47084}, {47139, 47146}, {47162, 47162}})) return "代送驿站信件失败！";
  return nullptr;
}

const ItemRecord* RecordOf(uint16_t Item) { return GetItemRecordIndex(Item) != 0 ? &GetItemRecord(Item) : nullptr; }

std::string NameOf(uint16_t Item) {
  const ItemRecord* r = RecordOf(Item);
  return r ? r->NameText() : std::string();
}

// Section-3 items that never age, under both kinds of ageing.
bool ExemptAlways(uint16_t Item) {
  if (InRanges(Item, {{35053, 35053}, {40781, 40781}, {40840, 40840}, {58134, 58134}, {58204, 58204},
                      {58527, 58527}, {33788, 33813}, {57001, 57999}, {63031, 63036}}))
    return true;
  const ItemRecord* r = RecordOf(Item);
  if (!r) return false;
  const uint8_t k = r->Kind;
  return k == 18 || k == 19 || k == 20 || k == 28 || k == 35 || k == 38;
}

// Further section-3 items the periodic step leaves alone.
bool ExemptFromSteps(uint16_t Item) {
  return InRanges(Item, {{11179, 11179}, {12180, 12180}, {13104, 13104}, {14094, 14094}, {15118, 15118},
                         {18119, 18119}, {33550, 33557}, {33618, 33622}, {33624, 33635}, {33727, 33728},
                         {33742, 33742}, {33782, 33787}, {48040, 48040}, {48042, 48043}, {58514, 58517},
                         {58522, 58525}, {58536, 58538}, {63531, 63531}});
}

// The expiry text of a section-5 item, by the mode its record keeps after the weight.
void ShowExpiryText(uint16_t Item) {
  const ItemRecord* r = RecordOf(Item);
  if (!r) return;
  const uint16_t mode = r->PictureNo;  // the record's 16-bit field after the weight byte
  if (mode == 1) AddNotice(r->DescriptionText(), 0);
  else if (mode == 2) AddNoticeChatLine(r->DescriptionText(), 11, false, -1);
}

}  // namespace

namespace {

// Frees the entry: item 0, the counters fall; the other bytes stay.
void RemoveEntry(Twb_Role& R, TRoleBagSection& Bag, TRoleBagEntry& E) {
  E.Item = 0;
  Bag.Count = std::max(0, Bag.Count - 1);
  R.FBagCount = std::max(0, R.FBagCount - 1);
}

// The state step of sections 3 and 4 before ageing; false leaves the entry as it is.
bool PrepareForAgeing(Twb_Role& R, TRoleBagEntry& E) {
  const uint8_t state = E.State & 0x7F;
  switch (state) {
    case 0:
    case 21: return true;
    case 16:
    case 17: E.State &= 0x80; return true;
    case 19:
      if (SessionSlot(&TWorldState::wb_GdItemManager)) SessionSlot(&TWorldState::wb_GdItemManager)->RemoveOwnDrop(E.Item, E.Value, E.Wear);
      E.State &= 0x80;
      return true;
    case 20: R.ConsumeItemBarUse(E.Item, E.Value, E.Wear); return true;
    default: return false;
  }
}

}  // namespace

void Twb_Role::AgeCarriedItems() {
  for (int section : {3, 4}) {
    TRoleBagSection& bag = Bag(section);
    for (int32_t i = 0; i < UsedOf(bag); ++i) {
      TRoleBagEntry& e = bag.Entries[static_cast<size_t>(i)];
      // A wear byte of 0 has nothing left to lose: it stays as it is.
      if (e.Item == 0 || e.Wear == kNeverAges || e.Wear == 0) continue;
      if (section == 3 && (ExemptAlways(e.Item) || ExemptFromSteps(e.Item))) continue;
      if (!PrepareForAgeing(*this, e)) continue;
      if (e.Wear > 1) {
        --e.Wear;
        continue;
      }
      const uint16_t item = e.Item;
      RemoveEntry(*this, bag, e);
      const char* failure = section == 3 ? DeliveryFailure(item) : nullptr;
      AddNotice(failure ? std::string(failure) : NameOf(item) + "损坏", 2);
    }
  }
  TRoleBagSection& bag5 = Bag(5);
  for (int32_t i = 0; i < UsedOf(bag5); ++i) {
    TRoleBagEntry& e = bag5.Entries[static_cast<size_t>(i)];
    if (e.Item == 0 || e.Wear == kNeverAges) continue;
    if (e.Wear > 1) {
      --e.Wear;
      continue;
    }
    const uint16_t item = e.Item;
    RemoveEntry(*this, bag5, e);
    if (IsEmployerItem(item)) AddNotice("保护雇主失败！", 2);
    ShowExpiryText(item);
  }
}

void Twb_Role::RotItems(uint32_t N) {
  for (int section : {3, 4, 5}) {
    TRoleBagSection& bag = Bag(section);
    for (int32_t i = 0; i < UsedOf(bag); ++i) {
      TRoleBagEntry& e = bag.Entries[static_cast<size_t>(i)];
      if (e.Item == 0 || e.Wear == kNeverAges) continue;
      if (section == 3 && ExemptAlways(e.Item)) continue;
      if (e.Wear > N) {
        e.Wear = static_cast<uint8_t>(e.Wear - N);  // N is below the wear here
        continue;
      }
      const uint16_t item = e.Item;
      RemoveEntry(*this, bag, e);
      if (section != 5) {
        AddNotice(NameOf(item) + "腐坏", 2);
        continue;
      }
      if (IsEmployerItem(item)) AddNotice("保护雇主失败！", 2);
      ShowExpiryText(item);
    }
  }
  CompactBag();
  if (Twb_Man* own = OwnMan(); own && own->FHorse && FHorseValue >= 5 && FHorseValue <= 9999999) FHorseValue -= 4;
}

void Twb_Role::ApplyEquipmentWear(uint16_t Item, uint16_t Value, uint8_t NewWear, uint8_t OldWear) {
  const std::string name = NameOf(Item);
  if (NewWear >= 1 && NewWear <= 5) {
    AddNotice(name + " 快要损坏", 1);
    AddNoticeChatLine(name + " 快要损坏", 11, false, -1);
  }
  int slot = 0;
  for (size_t i = 0; i < FEquip.size(); ++i) {
    TRoleEquipSlot& s = FEquip[i];
    if (s.State == 18 || s.Item != Item || s.Value != Value || s.Wear != OldWear) continue;
    if (NewWear > 0) s.Wear = NewWear;
    else s.Item = 0;
    slot = static_cast<int>(i) + 1;
    break;
  }
  bool matched = slot != 0;
  const int section = SectionOfItem(Item);
  if (!matched && (section == 1 || section == 2)) {
    TRoleBagSection& bag = Bag(section);
    for (int32_t i = 0; i < UsedOf(bag); ++i) {
      TRoleBagEntry& e = bag.Entries[static_cast<size_t>(i)];
      if (e.Item != Item || e.Value != Value || e.Wear != OldWear || (e.State & 0x7F) != 2) continue;
      matched = true;
      if (NewWear > 0) {
        e.Wear = NewWear;
      } else {
        e.Item = 0;
        e.Value = 0;
        e.Wear = 0;
        e.State = 0;
        bag.Count = std::max(0, bag.Count - 1);
        FBagCount = std::max(0, FBagCount - 1);
      }
      break;
    }
  }
  if (!matched || NewWear != 0) return;
  AddNotice("!$*!" + name + "损坏", 2);
  AddNoticeChatLine(name + (wb_FightState ? " 在战斗中损坏" : "损坏"), 11, false, -1);
  const int lookSlot = slot != 0 ? slot : std::max(0, GetItemEquipSlot(Item));
  if (Twb_Man* own = OwnMan(); own && lookSlot > 0) own->ClearEquipLook(static_cast<uint8_t>(lookSlot));
  if (wb_FightState && lookSlot == 6) wb_FightState->RebuildCommandList();
}
