/*
 * Owns the characters in a slot array and finds them by id through a hash index that maps each id
 * to its slot. A character keeps its slot until it is removed, so slots below FCount can be empty
 * and loops over them check for null; FLiveCount counts the characters themselves. AddMan and
 * RemoveMan keep slots, ids, index and both counts in step. On top of this the code refreshes sect
 * and organisation names in the player records, cleans names, and picks the characters near the
 * own one or in view for drawing.
 */
#include "world/ManManager.h"

#include <algorithm>

#include "engine/pictures/Mem8bit.h"
#include "world/MapView.h"
#include "world/Role.h"
#include "world/SceneState.h"
#include "text/ChineseOrder.h"
#include "world/FactionManager.h"
#include "world/Car.h"
#include "world/Horse.h"
#include "world/Man.h"
#include "world/ManProcs.h"
#include "world/OrgManager.h"
#include "world/PlayerManager.h"
#include "world/cs_Pet.h"
#include "world/WorldState.h"

namespace {

// The game master's helpers walk at 1000.
bool IsGameMasterHelper(int32_t id) {
  switch (id) {
    case 341: case 342: case 345: case 347: case 1020: case 1050: case 1051: case 1066: case 1069:
      return true;
    default:
      return false;
  }
}

// Serves the sect and organisation tables alike. A missing table or record gives an empty name.
template <class Table>
std::string NameInTable(const Table* table, uint16_t id) {
  if (!table) return std::string();
  const auto* record = table->GetByIndex(table->IndexOfId(id));
  return record ? record->Name : std::string();
}

}  // namespace

Twb_ManManager::Twb_ManManager() = default;
Twb_ManManager::~Twb_ManManager() = default;

// Probes onward from the id's home until it meets the id or an empty entry. Entries hold the slot
// plus one so that 0 can mean empty. The index must keep at least one empty entry, or a search for
// an absent id would not end.
int32_t Twb_ManManager::IndexOfId(int32_t Id) const {
  for (size_t h = Home(Id);; h = (h + 1) % kIndexSize) {
    const uint16_t entry = FIdIndex[h];
    if (entry == 0) return -1;
    if (FSlotIds[entry - 1u] == Id) return entry - 1;
  }
}

// The slot's id must already be in FSlotIds, and the id must not be indexed yet; AddMan sees to
// both.
void Twb_ManManager::IndexAdd(int32_t Slot) {
  size_t h = Home(FSlotIds[static_cast<size_t>(Slot)]);
  while (FIdIndex[h] != 0) h = (h + 1) % kIndexSize;
  FIdIndex[h] = static_cast<uint16_t>(Slot + 1);
}

// The slot must be in the index and its id still in FSlotIds, because the search for the entry has
// no other end.
void Twb_ManManager::IndexRemove(int32_t Slot) {
  size_t hole = Home(FSlotIds[static_cast<size_t>(Slot)]);
  while (FIdIndex[hole] != Slot + 1) hole = (hole + 1) % kIndexSize;
  // Entries after the hole that could not sit at their home move back into it, so
  // that no probe stops short of them.
  for (size_t j = (hole + 1) % kIndexSize; FIdIndex[j] != 0; j = (j + 1) % kIndexSize) {
    const size_t home = Home(FSlotIds[FIdIndex[j] - 1u]);
    // An entry may stay if its home lies after the hole and not beyond its own position. With the
    // hole at 5 and an entry at 7, home 6 stays and home 5 moves. The second form covers a run
    // that wraps past the end of the index.
    const bool stays = hole <= j ? (hole < home && home <= j) : (hole < home || home <= j);
    if (stays) continue;
    FIdIndex[hole] = FIdIndex[j];
    // The place the entry left is the new hole, and the scan goes on from there.
    hole = j;
  }
  FIdIndex[hole] = 0;
}

// Gives null both for an index outside the used range, such as the -1 of IndexOfId, and for an
// empty slot.
Twb_Man* Twb_ManManager::GetByIndex(int32_t Index) const {
  if (Index < 0 || Index >= FCount) return nullptr;
  return FSlots[static_cast<size_t>(Index)].get();
}

// Three outcomes: false with the slot of a character already present, true with the lowest free
// slot, or false with -1 when every slot is taken.
std::pair<bool, int32_t> Twb_ManManager::FindSlot(int32_t Id) const {
  const int32_t present = IndexOfId(Id);
  if (present >= 0) return {false, present};
  // Includes the slot just past the used range: with FCount 3, slots 0 to 3 are tried.
  const int32_t last = std::min(FCount, kSlots - 1);
  for (int32_t i = 0; i <= last; ++i)
    if (!FSlots[static_cast<size_t>(i)]) return {true, i};
  return {false, -1};
}

// An id already present returns its slot and keeps its character. The result is -1 when there is
// no room, so callers check it before use.
int32_t Twb_ManManager::AddMan(int32_t Id) {
  const auto [free, slot] = FindSlot(Id);
  if (!free) return slot;
  ++FLiveCount;
  // Filling a gap leaves FCount alone; only a slot at the end extends the range.
  if (slot == FCount) ++FCount;
  auto man = std::make_unique<Twb_Man>();
  man->SetId(Id);
  if (SessionValue(&TWorldState::wb_GMFlag) != 0 && IsGameMasterHelper(Id)) man->FSpeed = 1000;
  FSlots[static_cast<size_t>(slot)] = std::move(man);
  FSlotIds[static_cast<size_t>(slot)] = Id;
  // Comes after the id is stored, since IndexAdd reads it from FSlotIds. From here on IndexOfId
  // finds the character, which the aura step below may rely on.
  IndexAdd(slot);
  if (wb_PlayerManager) wb_PlayerManager->RestoreAura(Id);
  return slot;
}

void Twb_ManManager::RemoveMan(int32_t Id) {
  const int32_t slot = IndexOfId(Id);
  if (slot < 0) return;
  --FLiveCount;
  auto& entry = FSlots[static_cast<size_t>(slot)];
  entry->RemoveChildOfMan();
  // Cleared before the object is destroyed, so that FOwnMan does not point to freed memory.
  if (FOwnMan == entry.get()) FOwnMan = nullptr;
  IndexRemove(slot);
  entry.reset();
  // Removing the last slot also drops the gaps before it: with slots 0 and 4 in use, removing 4
  // takes FCount from 5 to 1.
  if (slot + 1 == FCount) {
    --FCount;
    while (FCount > 0 && !FSlots[static_cast<size_t>(FCount - 1)]) --FCount;
  }
}

// Gives -1 when there is no own character or its action is not 1.
int32_t Twb_ManManager::GetOwnWalkDirection() const {
  return FOwnMan && FOwnMan->FAction == 1 ? FOwnMan->FDir : -1;
}

std::string Twb_ManManager::GetSectName(uint16_t SectId) const { return NameInTable(SessionSlot(&TWorldState::wb_FactionManager), SectId); }

std::string Twb_ManManager::GetOrgName(uint16_t OrgId) const { return NameInTable(SessionSlot(&TWorldState::wb_OrgManager), OrgId); }

// Visits the records held by the characters first, then those in the player manager, so that a
// name refresh reaches both.
void Twb_ManManager::ForEachPlayerRecord(const std::function<void(Twb_Player&)>& Visit) const {
  for (int32_t i = 0; i < FCount; ++i)
    if (Twb_Man* man = GetByIndex(i); man && man->FPlayer) Visit(*man->FPlayer);
  if (!wb_PlayerManager) return;
  for (int32_t i = 0; i < wb_PlayerManager->FTop; ++i)
    if (Twb_Player* p = wb_PlayerManager->GetByIndex(i)) Visit(*p);
}

void Twb_ManManager::RefreshSectNames() {
  ForEachPlayerRecord([this](Twb_Player& p) { p.SetSectName(GetSectName(p.FSectId)); });
}

void Twb_ManManager::RefreshOrgNames() {
  ForEachPlayerRecord([this](Twb_Player& p) { p.SetOrgName(GetOrgName(p.FOrgId)); });
}

// Works through the name byte by byte or pair by pair and replaces what may not appear.
// Replacements have the same width, so the length stays the same, except that a name cut off in
// the middle of a pair comes back empty.
std::string Twb_ManManager::NormaliseName(std::string_view Name) {
  std::string out(Name);
  size_t i = 0;
  while (i < out.size()) {
    const uint8_t b = static_cast<uint8_t>(out[i]);
    if (b >= 0x80) {
      if (i + 1 >= out.size()) return std::string();  // a lead byte without its trail
      const uint8_t trail = static_cast<uint8_t>(out[i + 1]);
      if (IsForbiddenNameCode(2, b, trail) || !IsBig5Pair(std::string_view(out).substr(i, 2)) ||
          (b == 0xFA && trail >= 0x1E)) {
        const auto symbols = MapDoubleBytePair(b, trail);
        out[i] = symbols[0];
        out[i + 1] = symbols[1];
      }
      // Steps over the whole pair; otherwise its trail byte would be read as a character of its
      // own.
      i += 2;
    } else {
      // A single byte takes only the second byte of the mapped pair, so it stays one byte wide.
      if (IsForbiddenNameCode(1, b, 0)) out[i] = MapDoubleBytePair(0, b)[1];
      i += 1;
    }
  }
  return out;
}

// Fills Ids from the front and returns how many are valid; the rest of the array is not touched.
// The own character and those on a cart are left out.
uint8_t Twb_ManManager::CollectNearbyIds(std::array<int32_t, kNearbyRoom>& Ids) const {
  const uint8_t kind = wb_SceneState ? wb_SceneState->FSceneKind : 0;
  size_t n = 0;
  if (kind == 2 || kind == 3 || kind == 5) {
    // No draw list in these scenes: the characters within a screen around the own one.
    constexpr size_t kLimit = 250;
    const Twb_Man* own = FOwnMan;
    if (!own) return 0;
    for (int32_t i = 0; i < FCount && n < kLimit; ++i) {
      const Twb_Man* m = GetByIndex(i);
      if (!m || m == own || m->FMapNo != own->FMapNo || m->FOnCartId != 0) continue;
      // The window is half open: with the own character at x 1000, x 600 is inside and x 1400 is
      // not.
      if (m->FX < own->FX - 400 || m->FX >= own->FX + 400 || m->FY < own->FY - 300 || m->FY >= own->FY + 300)
        continue;
      Ids[n++] = m->FId;
    }
  } else if (wb_MapView) {
    constexpr size_t kLimit = 251;
    const int32_t count = std::clamp(wb_MapView->FDrawCount, 0, TMapView::kDrawLimit);
    for (int32_t i = 0; i < count && n < kLimit; ++i) {
      // The draw list also holds horses, carts and pets; the cast gives null for them.
      const auto* m = dynamic_cast<const Twb_Man*>(wb_MapView->FDrawEntries[static_cast<size_t>(i)].Object);
      if (!m || m == FOwnMan || m->FOnCartId != 0) continue;
      Ids[n++] = m->FId;
    }
  }
  // Both limits lie below 256, so the count fits in the byte.
  return static_cast<uint8_t>(n);
}

void Twb_ManManager::AddVisibleToDrawList(int32_t ViewX, int32_t ViewY) const {
  if (!wb_MapView || !FOwnMan) return;
  // Without a scene state the scene counts as a tile map.
  const bool tileMap = !wb_SceneState || wb_SceneState->FSceneKind == 0;
  // The margins let in figures whose foot lies just outside the screen but whose picture may reach
  // into it.
  const int32_t side = tileMap ? 45 : 60, below = tileMap ? 30 : 60;
  const int32_t left = ViewX - side, right = ViewX + TMapView::kScreenWidth + side;
  const int32_t top = ViewY, bottom = ViewY + TMapView::kScreenHeight + below;
  // At sea a ship carries its passengers: only its captain stands on the map with it.
  const bool atSea = OwnSideAtSea();
  for (int32_t i = 0; i < FCount; ++i) {
    Twb_Man* m = GetByIndex(i);
    if (!m || m->FMapNo != FOwnMan->FMapNo || !m->FVisible) continue;
    if (m->FX < left || m->FX >= right || m->FY < top || m->FY >= bottom) continue;
    // A captain is recognised by a ship id equal to the character's own id.
    if ((m->FOnShip || (atSea && m->FOnShipId != 0)) && m->FOnShipId != m->FId) continue;
    int32_t sortY = m->FY;
    // A floating couple sorts by its ring: lifted less than 10 pixels, a little above
    // the foot, else by its height.
    if (m->FMarks & 2) sortY = m->FRingDrawn == 1 && m->FFloatHeight < 10 ? m->FY - 30 : m->FY + m->FFloatHeight;
    wb_MapView->AddDrawOrder(m, 0, m->FX, sortY);
    // A ridden horse is listed one pixel left of its rider, so that it is drawn first.
    if (Twb_Horse* horse = m->FHorse.get()) {
      if (m->FRiding == 1) wb_MapView->AddDrawOrder(horse, 0, m->FX - 1, m->FY);
      else wb_MapView->AddDrawOrder(horse, 0, horse->FX, horse->FY);
    }
    // Carts and pets are listed at their own positions, but only when their owner passed the tests
    // above.
    for (Twb_Car* car : {m->FCart.get(), m->FNamedCart.get(), m->FThirdCart.get(), m->FFourthCart.get()})
      if (car) wb_MapView->AddDrawOrder(car, 0, car->FX, car->FY);
    if (Tcs_Pet* pet = m->FPet.get(); pet && pet->FKind > 0) wb_MapView->AddDrawOrder(pet, 0, pet->FX, pet->FY);
  }
}

// Returns 0 when there is no own character, as OwnManMapNo does.
int32_t OwnManId() { return OwnMan() ? OwnMan()->FId : 0; }

// Falls back on the role's id while the own character does not exist, and on 0 when there is no
// role either.
int32_t OwnFigureOrRoleId() {
  if (const Twb_Man* own = OwnMan()) return own->FId;
  return wb_Role1 ? static_cast<int32_t>(wb_Role1->FId) : 0;
}

bool OwnInGroup() { return OwnMan() && OwnMan()->FGroup; }

int32_t OwnManMapNo() { return OwnMan() ? OwnMan()->GetMapNo() : 0; }

bool OwnInParty() { return OwnMan() && OwnMan()->FGroupId != 0; }

// The character keeps ownership; the pointer is good only until the pet or its owner is removed.
Tcs_Pet* OwnPet() { return OwnMan() ? OwnMan()->FPet.get() : nullptr; }
