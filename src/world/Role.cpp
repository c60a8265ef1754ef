/*
 * Works on the own character's state: who it is, its bag and art records, its values and its
 * status effects. The name and the sect, organisation and party ids are not held here; they are
 * reached through OwnMan and, for the ids, its player record. When either is missing, the getters
 * give 0 or an empty name and the setters do nothing. Status effects live in FStatus, and
 * SyncStatusDisplay carries them over to the figure on the map; RestoreAll changes them without
 * calling it.
 */
#include "world/Role.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>

#include "engine/pictures/Mem8bit.h"
#include "engine/tables/Role_SyncInfo.h"
#include "platform/Random.h"
#include "world/KTime.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Player.h"

namespace {

// The position is compared as well, because two bag entries can agree in item, value and wear.
bool SameItem(const TRoleItemBarSlot& slot, const TRoleBagEntry& e, int32_t pos) {
  return slot.Item == e.Item && slot.Value == e.Value && slot.Wear == e.Wear && slot.BagPos == pos;
}

}  // namespace

Twb_Role::Twb_Role() : FSyncInfo(std::make_unique<TRole_SyncInfo>()) {
  for (auto& timer : FEffectTimers) timer = std::make_unique<KTime>();
  FSectBoostTimer = std::make_unique<KTime>();
  FSyncInfo->Reset();
}

Twb_Role::~Twb_Role() { FreeEffectTimers(); }

// Leaves null pointers in the array, so no effect timer may be used afterwards. A second call does
// no harm, since resetting an empty pointer does nothing.
void Twb_Role::FreeEffectTimers() {
  for (auto& timer : FEffectTimers) timer.reset();
}

Twb_Man* Twb_Role::OwnMan() const { return wb_ManManager ? wb_ManManager->FOwnMan : nullptr; }

std::string Twb_Role::GetName() const {
  const Twb_Man* own = OwnMan();
  return own ? own->GetName() : std::string();
}

uint16_t Twb_Role::GetSectId() const {
  const Twb_Man* own = OwnMan();
  return own && own->FPlayer ? own->FPlayer->FSectId : 0;
}

uint16_t Twb_Role::GetOrgId() const {
  const Twb_Man* own = OwnMan();
  return own && own->FPlayer ? own->FPlayer->FOrgId : 0;
}

uint16_t Twb_Role::GetPartyId() const {
  const Twb_Man* own = OwnMan();
  return own && own->FPlayer ? static_cast<uint16_t>(own->FPlayer->FPartyId) : 0;
}

void Twb_Role::SetSectId(uint16_t Id) {
  if (Twb_Man* own = OwnMan(); own && own->FPlayer) own->FPlayer->FSectId = Id;
}

void Twb_Role::SetOrgId(uint16_t Id) {
  if (Twb_Man* own = OwnMan(); own && own->FPlayer) own->FPlayer->FOrgId = Id;
}

// The record keeps the party id as a signed number. The cast here and the one in GetPartyId cancel
// out: 65535 is stored as -1 and read back as 65535.
void Twb_Role::SetPartyId(uint16_t Id) {
  if (Twb_Man* own = OwnMan(); own && own->FPlayer) own->FPlayer->FPartyId = static_cast<int16_t>(Id);
}

// Uses the const version so that the section numbers are mapped in one place. Casting const away
// is allowed because this object is itself not const. A section outside 1..5 throws.
TRoleBagSection& Twb_Role::Bag(int Section) {
  return const_cast<TRoleBagSection&>(static_cast<const Twb_Role*>(this)->Bag(Section));
}

const TRoleBagSection& Twb_Role::Bag(int Section) const {
  switch (Section) {
    case 1: return FBag1;
    case 2: return FBag2;
    case 3: return FBag3;
    case 4: return FBag4;
    case 5: return FBag5;
    default: throw std::out_of_range("bag section " + std::to_string(Section));
  }
}

void Twb_Role::ClearBag() {
  for (int s = 1; s <= 5; ++s) Bag(s) = TRoleBagSection{};
  FBagCount = 0;
  FItemBar = {};
  FEquip = {};
}

void Twb_Role::ClearPriceMarks() {
  for (int s = 1; s <= 5; ++s) {
    TRoleBagSection& sec = Bag(s);
    // The count is forced into the array's range before it is used as a loop limit, so a bad value
    // cannot lead outside the entries.
    const int32_t used = std::clamp(sec.Used, 0, TRoleBagSection::kEntries);
    // Clears bit 7 and keeps the rest of the state: 0x94 becomes 0x14, which is the state 20 that
    // CompactBag looks for.
    for (int32_t i = 0; i < used; ++i) sec.Entries[static_cast<size_t>(i)].State &= 0x7F;
  }
}

void Twb_Role::CompactBag() {
  // An item-bar slot names its bag entry by position: when a reserved entry moves,
  // the slots of the stored pages that stand for it move with it, and the bar on show
  // when the page they were found on is the one shown.
  const auto follow = [this](const TRoleBagEntry& e, int32_t from, int32_t to) {
    // Remembers the last page on which a slot was changed; 0 means that none was, and then the bar
    // on show is left alone.
    int lastPage = 0;
    if (TItemBarPages* pages = RoleItemBarPages()) {
      for (int page = 1; page <= kItemBarPages; ++page)
        for (TRoleItemBarSlot& slot : (*pages)[static_cast<size_t>(page - 1)])
          if (SameItem(slot, e, from)) {
            slot.BagPos = static_cast<uint16_t>(to);
            lastPage = page;
          }
    }
    if (lastPage == 0 || lastPage != RoleShownItemBarPage()) return;
    for (TRoleItemBarSlot& slot : FItemBar)
      if (SameItem(slot, e, from)) {
        slot.BagPos = static_cast<uint16_t>(to);
        break;
      }
  };
  for (int s = 1; s <= 5; ++s) {
    TRoleBagSection& sec = Bag(s);
    const int32_t used = std::clamp(sec.Used, 0, TRoleBagSection::kEntries);
    auto& entries = sec.Entries;
    // First free place. From here on every entry from p up to the one being looked at is empty, so
    // the next item found can go straight to p and the items keep their order.
    int32_t p = 0;
    while (p < used && entries[static_cast<size_t>(p)].Item != 0) ++p;
    // No gap among the used entries: nothing moves and the count stays as it is.
    if (p == used) continue;
    for (int32_t j = p + 1; j < used; ++j) {
      TRoleBagEntry& from = entries[static_cast<size_t>(j)];
      if (from.Item == 0) continue;
      TRoleBagEntry& to = entries[static_cast<size_t>(p)];
      to = from;
      // An Item of 0 is what marks a place as free; the other fields keep their old values and
      // mean nothing until the place is filled again.
      from.Item = 0;
      // Compares with the copy at the new place, because the old one has just lost its item
      // number. The slots still name the old position j and are changed to p.
      if ((s == 1 || s == 3) && to.State == 20) follow(to, j, p);
      ++p;
    }
    // Everything from p on is free now. Used 5 with items A, 0, B, 0, C ends as A, B, C and Used
    // 3.
    sec.Used = p;
  }
}

// Fills each empty record with the next filled one behind it, which keeps the order: art numbers
// 5, 0, 0, 7, 9 become 5, 7, 9, 0, 0. Unlike a bag entry, the place left behind is reset whole.
void Twb_Role::CompactArtRecords() {
  for (size_t i = 0; i + 1 < FArts.size(); ++i) {
    if (FArts[i].ArtNo != 0) continue;
    for (size_t j = i + 1; j < FArts.size(); ++j)
      if (FArts[j].ArtNo != 0) {
        FArts[i] = FArts[j];
        FArts[j] = TRoleArtRecord{};
        break;
      }
  }
}

// Raises the four values to their maxima and ends all status effects but number 17, which stays as
// it was.
void Twb_Role::RestoreAll() {
  FEssence = FEssenceMax;
  FSpirit = FSpiritMax;
  FVitality = FVitalityMax;
  FInnerForce = FInnerForceMax;
  for (size_t i = 0; i < FStatus.size(); ++i)
    if (i != 17) FStatus[i] = 0;
}

void Twb_Role::SyncStatusDisplay() {
  Twb_Man* own = OwnMan();
  if (!own) return;
  const auto on = [this](size_t e) { return FStatus[e] != 0; };
  // The figure's own status messages set these flags; only their end shows here.
  for (size_t e : {15u, 19u, 21u, 22u, 23u, 24u, 25u, 26u, 27u})
    if (!on(e)) own->FStatusShown[e] = 0;
  // Effects 11 to 20 without 15, 17 and 19 share one bit, so one or several of them look the same
  // on the figure.
  bool poisoned = false;
  for (size_t e = 11; e <= 20; ++e)
    if (e != 15 && e != 17 && e != 19 && on(e)) poisoned = true;
  // Built from zero each time, so an effect that has ended drops out by itself. Effects 5 and 9
  // together give 0x03; effects 3, 6 and 9 share the bit 0x02.
  uint8_t first = 0;
  if (on(5)) first |= 0x01;
  if (on(9) || on(3) || on(6)) first |= 0x02;
  if (on(7)) first |= 0x04;
  if (on(4)) first |= 0x08;
  if (on(1)) first |= 0x10;
  if (on(8)) first |= 0x20;
  if (FGuardianSmoke != 0) first |= 0x40;
  if (poisoned) first |= 0x80;
  own->FStateByte1 = first;
  // Only the top two bits belong to this method; the lower six are kept. With 0xC5 before and only
  // effect 2 running, the result is 0x45.
  uint8_t second = static_cast<uint8_t>(own->FStateByte2 & 0x3F);
  if (on(2)) second |= 0x40;
  if (on(10)) second |= 0x80;
  own->FStateByte2 = second;
}

// Moves each coordinate by its own random amount. Without an own character it returns false and
// leaves X and Y untouched, so the result has to be checked before they are used.
bool Twb_Role::GetSpotNearSelf(uint16_t& X, uint16_t& Y) const {
  const Twb_Man* own = OwnMan();
  if (!own) return false;
  X = static_cast<uint16_t>(own->GetX() + Random(20) - 10);
  Y = static_cast<uint16_t>(own->GetY() + Random(20) - 10);
  return true;
}

void Twb_Role::AddClampedInt(int32_t* Value, int32_t Amount) {
  if (!Value) return;
  // Added in 64 bits, as the 32-bit sum could overflow before it is limited. 2147483000 + 1000
  // ends at 2147483647, and a sum below 0 ends at 0.
  const int64_t sum = static_cast<int64_t>(*Value) + Amount;
  *Value = static_cast<int32_t>(std::clamp<int64_t>(sum, 0, std::numeric_limits<int32_t>::max()));
}

void Twb_Role::AddClampedWord(uint16_t* Value, int32_t Amount) {
  if (!Value) return;
  const int64_t sum = static_cast<int64_t>(*Value) + Amount;
  // The upper end differs from AddClampedInt: a sum that does not fit leaves the value unchanged,
  // so 65000 + 600 stays 65000. At the lower end 100 - 300 gives 0.
  if (sum > 65'535) return;
  *Value = static_cast<uint16_t>(std::max<int64_t>(sum, 0));
}
