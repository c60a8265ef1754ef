/*
 * Keeps the table of known players by slot and changes the sect, organisation and aura data in
 * their records. An id is turned into a slot by a linear search from the bottom, and GetByIndex
 * turns the slot into a record; since it answers null for -1 as well, the two calls are chained
 * without a test between them. AddPlayer and RemovePlayer share FCount and FTop, which must stay
 * in step with the slots because the searches stop at FTop. Removal also lets go of the record on
 * the map's character and drops the player's child.
 */
#include "world/PlayerManager.h"

#include "engine/util/GameNotice.h"
#include "net/PayloadReader.h"
#include "platform/SysUtils.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Ozm_ChildManager.h"
#include "world/Player.h"
#include "world/RoleSettings.h"

int32_t Twb_PlayerManager::AddPlayer(int32_t Id) {
  int32_t slot = -1;
  // Equal counts mean that no slot below the top is free, so the table can only grow at its end. A
  // smaller FCount proves there is a hole: with slots 0 to 2 used and slot 1 removed, FCount is 2
  // and FTop 3, and the loop finds slot 1.
  if (FCount == FTop) {
    if (FTop < kSlots) slot = FTop++;
  } else {
    for (int32_t i = 0; i < FTop; ++i)
      if (!FSlots[static_cast<size_t>(i)]) {
        slot = i;
        break;
      }
  }
  if (slot < 0) return -1;
  FSlots[static_cast<size_t>(slot)] = std::make_unique<Twb_Player>(Id);
  ++FCount;
  return slot;
}

int32_t Twb_PlayerManager::FindOrAddPlayer(int32_t Id) {
  const int32_t i = IndexOfId(Id);
  return i >= 0 ? i : AddPlayer(Id);
}

void Twb_PlayerManager::LoadPlayerAt(int32_t Index, TPayloadReader& R) {
  if (Twb_Player* p = GetByIndex(Index)) p->LoadFromMessage(R);
}

int32_t Twb_PlayerManager::IndexOfId(int32_t Id) const {
  for (int32_t i = 0; i < FTop; ++i) {
    const Twb_Player* p = FSlots[static_cast<size_t>(i)].get();
    if (p && p->FId == Id) return i;
  }
  return -1;
}

int32_t Twb_PlayerManager::IndexOfName(const std::string& Name) const {
  for (int32_t i = 0; i < FTop; ++i) {
    const Twb_Player* p = FSlots[static_cast<size_t>(i)].get();
    if (p && SameText(p->FName, Name)) return i;
  }
  return -1;
}

Twb_Player* Twb_PlayerManager::GetByIndex(int32_t Index) const {
  if (Index < 0 || Index >= FTop) return nullptr;
  return FSlots[static_cast<size_t>(Index)].get();
}

void Twb_PlayerManager::NotifyFriendOnline(int32_t Id, int State) const {
  if (Id >= 100 && Id <= 300) return;
  // An unknown id gives index -1, which GetByIndex answers with null.
  const Twb_Player* p = GetByIndex(IndexOfId(Id));
  if (!p) return;
  for (const std::string& name : RoleFriendNames())
    if (name == p->GetName()) {
      AddNotice("好友：" + p->GetName() + (State == 1 ? "  上线罗！" : "  下线罗！"), 0);
      return;
    }
}

void Twb_PlayerManager::RemovePlayer(int32_t Id) {
  const int32_t i = IndexOfId(Id);
  if (i < 0) return;
  // The notice takes the friend's name from the record, so it has to come before the record is
  // freed.
  NotifyFriendOnline(Id, 2);
  // Kept for comparison only: a character of the same id that shows a different record keeps its
  // pointer.
  Twb_Player* record = FSlots[static_cast<size_t>(i)].get();
  // A character still on the map would otherwise keep reading the freed record.
  if (wb_ManManager)
    if (Twb_Man* man = wb_ManManager->GetByIndex(wb_ManManager->IndexOfId(Id)); man && man->FPlayer == record)
      man->FPlayer = nullptr;
  FSlots[static_cast<size_t>(i)].reset();
  // FCount must fall with each freed slot, because AddPlayer compares it with FTop to learn
  // whether there is a hole.
  --FCount;
  // The top comes down over the free slots at its end, so that a full run of
  // removals leaves the directory as new.
  while (FTop > 0 && !FSlots[static_cast<size_t>(FTop - 1)]) --FTop;
  if (SessionSlot(&TWorldState::wb_ChildManager)) {
    // The child's id is the player's id plus a fixed offset. The sum is made unsigned so that a
    // large id wraps round instead of overflowing a signed integer, which is undefined.
    const uint32_t child = static_cast<uint32_t>(Id) + static_cast<uint32_t>(TOzm_ChildManager::kChildIdOffset);
    SessionSlot(&TWorldState::wb_ChildManager)->RemoveChild(static_cast<int32_t>(child));
  }
}

void Twb_PlayerManager::ClearOrg(uint16_t OrgId) {
  for (int32_t i = 0; i < FTop; ++i)
    if (Twb_Player* p = GetByIndex(i); p && p->FOrgId == OrgId) p->FOrgId = 0;
}

void Twb_PlayerManager::RenumberOrg(uint16_t OldId, uint16_t NewId) {
  for (int32_t i = 0; i < FTop; ++i)
    if (Twb_Player* p = GetByIndex(i); p && p->FOrgId == OldId) p->FOrgId = NewId;
}

namespace {
void LeaveSectOf(Twb_Player& p) {
  p.FSectId = 0;
  p.SetSectName("");
  p.SetSectRankTitle("");
}
}  // namespace

// The two parts are independent, and one call with both values set runs both. The sect part visits
// every slot, as a sect can have many members, while the id part touches one record.
void Twb_PlayerManager::LeaveSect(int32_t Id, uint16_t SectId) {
  if (Id != 0)
    if (Twb_Player* p = GetByIndex(IndexOfId(Id))) LeaveSectOf(*p);
  if (SectId != 0)
    for (int32_t i = 0; i < FTop; ++i)
      if (Twb_Player* p = GetByIndex(i); p && p->FSectId == SectId) LeaveSectOf(*p);
}

void Twb_PlayerManager::SetSectRankTitles(const std::string& Message) {
  constexpr size_t kEntry = 13;
  constexpr size_t kTitleField = 8;
  // The first test guards the subtraction, which is unsigned and would wrap to a huge value for a
  // message shorter than two bytes. A message of 30 bytes has entries at 2 and 15; at 28 only two
  // bytes are left and the loop ends.
  for (size_t at = 2; at <= Message.size() && Message.size() - at >= kEntry; at += kEntry) {
    // Each entry gets a reader over its own 13 bytes, so the next entry starts at the fixed step
    // however short the title is.
    TPayloadReader r(std::string_view(Message).substr(at, kEntry), 0);
    const int32_t id = r.I32("the member id");
    const std::string title = r.ShortText(kTitleField, "the rank title");
    if (Twb_Player* p = GetByIndex(IndexOfId(id))) p->SetSectRankTitle(title);
  }
}

// The flag stays in the record, so it outlasts the character on the map and RestoreAura can use it
// when the character comes back.
void Twb_PlayerManager::MarkAura(const std::vector<int32_t>& Ids) {
  for (const int32_t id : Ids)
    if (Twb_Player* p = GetByIndex(IndexOfId(id))) p->FAura = 1;
}

void Twb_PlayerManager::UnmarkAura(const std::vector<int32_t>& Ids) {
  for (const int32_t id : Ids)
    if (Twb_Player* p = GetByIndex(IndexOfId(id))) p->FAura = 0;
}

const Twb_PlayerManager::TNpcPlacement* Twb_PlayerManager::PlacementOf(int32_t Code) const {
  if (Code >= 59000 && Code <= 59004) return &FNpcPlacements[static_cast<size_t>(Code - 59000)];
  // Subtracting 59006 closes the gap left by codes 59005..59010, which have no placement record
  // and fall through to null: 59011 gives record 5 and 59024 gives record 18.
  if (Code >= 59011 && Code <= 59024) return &FNpcPlacements[static_cast<size_t>(Code - 59006)];
  if (Code == 60234 || Code == 60235) return &FNpcPlacements2[static_cast<size_t>(Code - 60234)];
  return nullptr;
}

void Twb_PlayerManager::RestoreAura(int32_t Id) const {
  const Twb_Player* p = GetByIndex(IndexOfId(Id));
  if (p && p->FAura && wb_ManManager) wb_ManManager->StartAuraEffect(Id);
}
