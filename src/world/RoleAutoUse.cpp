// Automatic use of the items stored on the item bar's pages (essence and spirit
// items, the two training pills), the bag entries the bar reserves, the bag sort and
// the play assistant's use of the first piece of an item.
#include <algorithm>
#include <numeric>
#include <vector>

#include "engine/tables/ItemTable.h"
#include "engine/util/GameNotice.h"
#include "net/requests/ItemsRequests.h"
#include "platform/Clock.h"
#include "world/KTime.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Role.h"
#include "world/RoleSettings.h"

namespace {

constexpr int kAutoUseSlots = 8;
constexpr uint32_t kEssenceCode = 22;
constexpr uint32_t kSpiritCode = 26;
constexpr int kMostEssenceUses = 13;
constexpr int32_t kPillSeconds = 7200;
constexpr uint8_t kReserved = 20;
constexpr uint8_t kInUse = 17;

// What an item gives of the attribute: the value of the first of its first Slots
// effect slots with the code; false for an item without record or without such a slot.
bool EffectGain(uint16_t Item, uint32_t Code, int Slots, int64_t& Gain) {
  if (GetItemRecordIndex(Item) == 0) return false;
  const ItemRecord& r = GetItemRecord(Item);
  for (int k = 0; k < Slots; ++k)
    if (r.Effects[k].Code == Code) {
      Gain = r.Effects[k].Value;
      return true;
    }
  return false;
}

struct TPendingUse {
  uint16_t Item, Value;
  uint8_t Wear;
  int32_t Count;
};

// Pieces of one item, value and wear go in one request with their count: merging a
// piece of another value would ask the server to use pieces the bag does not hold.
void Record(std::vector<TPendingUse>& Uses, const TRoleItemBarSlot& Slot) {
  for (TPendingUse& u : Uses)
    if (u.Item == Slot.Item && u.Value == Slot.Value && u.Wear == Slot.Wear) {
      ++u.Count;
      return;
    }
  Uses.push_back({Slot.Item, Slot.Value, Slot.Wear, Slot.Set});
}

// The scan both automatic uses share. Code and Slots choose the items; Current and Max
// the pool they fill; Limited applies the essence's limit of uses and its count of
// updates to skip.
bool AutoUsePoolItems(Twb_Role& Role, uint32_t Code, int Slots, int64_t Current, int64_t Max, bool Limited) {
  TItemBarPages* pages = RoleItemBarPages();
  if (!pages) return false;
  std::vector<TPendingUse> uses;
  int64_t total = 0;
  int taken = 0;
  bool stop = false;
  for (int p = 1; p <= kItemBarPages && !stop; ++p)
    for (int i = 0; i < kAutoUseSlots && !stop; ++i) {
      const TRoleItemBarSlot slot = (*pages)[static_cast<size_t>(p - 1)][static_cast<size_t>(i)];
      int64_t gain = 0;
      if (slot.Item == 0 || !EffectGain(slot.Item, Code, Slots, gain)) continue;
      total += gain;
      if (Current + total > Max || (Limited && Role.FValue51 + taken > kMostEssenceUses)) {
        // The first item goes even when it overfills on its own.
        if (taken == 0) {
          uses.push_back({slot.Item, slot.Value, slot.Wear, 1});
          Role.ClearItemBarPageSlot(p, i);
          if (Limited) Role.FEssenceSkip = 1;
        }
        stop = true;
        break;
      }
      ++taken;
      if (Limited) ++Role.FEssenceSkip;
      Record(uses, slot);
      Role.ClearItemBarPageSlot(p, i);
    }
  for (const TPendingUse& u : uses)
    if (wb_MsgSender) SendUseItem(*wb_MsgSender, u.Item, u.Value, u.Wear, u.Count, 0);
  if (uses.empty()) return false;
  Role.ShowItemBarPage(Role.FLastClearedBarPage);
  Role.LoadItemBarPage();
  if (Role.ShortcutItemsEmpty()) Role.NextItemBarPage();
  return true;
}

void AutoUsePill(Twb_Role& Role, uint16_t Pill, KTime* Timer, uint8_t& Auto, const char* Stop, const char* Started) {
  int found = -1;
  for (int scan = 0; scan <= kItemBarPages + 1; ++scan) {
    for (int i = 0; i < kAutoUseSlots && found < 0; ++i)
      if (Role.FItemBar[static_cast<size_t>(i)].Item == Pill) found = i;
    if (found >= 0 || scan == kItemBarPages + 1) break;
    Role.NextItemBarPage();
  }
  if (found < 0) {
    Auto = 0;
    AddNotice(Stop, 0);
    return;
  }
  const TRoleItemBarSlot& slot = Role.FItemBar[static_cast<size_t>(found)];
  if (wb_MsgSender) SendUseItem(*wb_MsgSender, Pill, slot.Value, slot.Wear, 1, 0);
  if (Timer) {
    Timer->StartInterval();
    Timer->FEffectStart = Now();
    Timer->FDuration = kPillSeconds;
    Timer->FRunning = 1;
  }
  AddNotice(Started, 0);
  Role.ClearShortcutItem(found);
}

// Sections 1..4 of the item's kind; 0 for the others.
int ReservableSection(uint16_t Item) {
  const int s = Twb_Role::SectionOfItem(Item);
  return s >= 1 && s <= 4 ? s : 0;
}

}  // namespace

void Twb_Role::ClearItemBarSlot(int Slot) {
  if (Slot < 0 || Slot >= kAutoUseSlots) return;
  FItemBar[static_cast<size_t>(Slot)] = TRoleItemBarSlot{};
}

void Twb_Role::ClearItemBarPageSlot(int Page, int Slot) {
  TItemBarPages* pages = RoleItemBarPages();
  if (!pages || Page < 1 || Page > kItemBarPages || Slot < 0 || Slot >= kAutoUseSlots) return;
  TRoleItemBarSlot& stored = (*pages)[static_cast<size_t>(Page - 1)][static_cast<size_t>(Slot)];
  const TRoleItemBarSlot was = stored;
  FLastClearedBarPage = was.Page;
  // The bound flag goes too: left on an empty slot it would later release whatever
  // entry stands at its old position.
  stored = TRoleItemBarSlot{};
  if (Page == RoleShownItemBarPage()) ClearShortcutItem(Slot);
  else ClearBagItemState(was.Item, was.Value, kReserved, was.Wear);
}

bool Twb_Role::ShouldAutoUseEssence(uint16_t Essence) const {
  if (FEssenceMax >= 1 && FEssenceMax <= 600) return Essence < 80;
  if (FEssenceMax >= 601 && FEssenceMax <= 1200) return Essence < 300;
  return Essence < 600;
}

bool Twb_Role::AutoUseEssenceItems() {
  if (FValue51 > kMostEssenceUses + 1) return false;
  return AutoUsePoolItems(*this, kEssenceCode, 2, FEssence, FEssenceMax, true);
}

bool Twb_Role::AutoUseSpiritItems() { return AutoUsePoolItems(*this, kSpiritCode, 3, FSpirit, FSpiritMax, false); }

void Twb_Role::AutoUseTrainingPill() {
  AutoUsePill(*this, 28203, FEffectTimers[2].get(), FAutoTrainPill, "停止,自动使用「练功丹」", "「练功丹」药效开始");
}

void Twb_Role::AutoUseInnerForcePill() {
  AutoUsePill(*this, 28204, FEffectTimers[3].get(), FAutoInnerPill, "停止,自动使用「内力练功丹」",
              "「内力练功丹」药效开始");
}

uint16_t Twb_Role::CountReservedBagItem(uint16_t Item) const {
  const int s = ReservableSection(Item);
  if (s == 0) return 0;
  const TRoleBagSection& bag = Bag(s);
  const int32_t used = std::clamp(bag.Used, 0, TRoleBagSection::kEntries);
  return static_cast<uint16_t>(std::count_if(bag.Entries.begin(), bag.Entries.begin() + used, [&](const TRoleBagEntry& e) {
    return e.Item == Item && (e.State & 0x7F) == kReserved;
  }));
}

uint16_t Twb_Role::CountReservedBagEntry(uint16_t Item, uint16_t Value, uint8_t Wear) const {
  const int s = ReservableSection(Item);
  if (s == 0) return 0;
  const TRoleBagSection& bag = Bag(s);
  const int32_t used = std::clamp(bag.Used, 0, TRoleBagSection::kEntries);
  return static_cast<uint16_t>(std::count_if(bag.Entries.begin(), bag.Entries.begin() + used, [&](const TRoleBagEntry& e) {
    return e.Item == Item && e.Value == Value && e.Wear == Wear && (e.State & 0x7F) == kReserved;
  }));
}

void Twb_Role::SortBagSections() {
  // Where each entry came from, so that what names an entry by its position (the
  // bar's slots, the portable bank) can follow it.
  std::array<std::vector<int32_t>, 5> moved{};  // moved[s][new position] = old position
  for (int s = 1; s <= 4; ++s) {
    TRoleBagSection& bag = Bag(s);
    auto& e = bag.Entries;
    const int32_t used = std::clamp(bag.Used, 0, TRoleBagSection::kEntries);
    std::vector<int32_t>& from = moved[static_cast<size_t>(s)];
    from.resize(static_cast<size_t>(used));
    std::iota(from.begin(), from.end(), 0);
    for (int32_t i = 0; i < used; ++i)
      for (int32_t j = i + 1; j < used; ++j) {
        const TRoleBagEntry& a = e[static_cast<size_t>(i)];
        const TRoleBagEntry& b = e[static_cast<size_t>(j)];
        if (a.Item == 0 || a.State == kInUse || (b.Item != 0 && b.Item < a.Item)) {
          std::swap(e[static_cast<size_t>(i)], e[static_cast<size_t>(j)]);
          std::swap(from[static_cast<size_t>(i)], from[static_cast<size_t>(j)]);
        }
      }
  }
  // The new position of the entry that stood at Old in the item's section, when that
  // entry still holds the slot's piece; -1 otherwise.
  const auto newPosition = [&](const TRoleItemBarSlot& slot) -> int32_t {
    const int s = ReservableSection(slot.Item);
    if (s == 0) return -1;
    const std::vector<int32_t>& from = moved[static_cast<size_t>(s)];
    const auto at = std::find(from.begin(), from.end(), static_cast<int32_t>(slot.BagPos));
    if (at == from.end()) return -1;
    const int32_t pos = static_cast<int32_t>(at - from.begin());
    const TRoleBagEntry& e = Bag(s).Entries[static_cast<size_t>(pos)];
    if (e.Item != slot.Item || e.Value != slot.Value || e.Wear != slot.Wear || (e.State & 0x7F) != kReserved) return -1;
    return pos;
  };
  const auto follow = [&](TRoleItemBarSlot& slot) {
    if (slot.Item == 0) return;
    if (const int32_t pos = newPosition(slot); pos >= 0) slot.BagPos = static_cast<uint16_t>(pos);
  };
  if (TItemBarPages* pages = RoleItemBarPages())
    for (TItemBarPage& page : *pages)
      for (TRoleItemBarSlot& slot : page) follow(slot);
  for (TRoleItemBarSlot& slot : FItemBar) follow(slot);
  if (wb_ManManager && wb_ManManager->FOwnMan) {
    uint16_t& bank = wb_ManManager->FOwnMan->FBankItemBagPos;
    const std::vector<int32_t>& from = moved[3];
    const auto at = std::find(from.begin(), from.end(), static_cast<int32_t>(bank));
    if (at != from.end()) {
      const uint16_t item = FBag3.Entries[static_cast<size_t>(at - from.begin())].Item;
      if (item == 48012 || item == 48015) bank = static_cast<uint16_t>(at - from.begin());
    }
  }
}

bool Twb_Role::UseFirstBagItem(int Kind, uint16_t Item) {
  if (Kind < 1 || Kind > 3 || Item == 0) return false;
  for (int s : {3, 4}) {
    if ((Kind == 1 && s == 4) || (Kind == 2 && s == 3)) continue;
    const TRoleBagSection& bag = Bag(s);
    for (int32_t i = 0; i < TRoleBagSection::kEntries; ++i)
      if (bag.Entries[static_cast<size_t>(i)].Item == Item) {
        UseBagItem(s, i, 0);
        return true;
      }
  }
  return false;
}
