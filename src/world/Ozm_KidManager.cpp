/*
 * Keeps the child records in a fixed array and moves them between the server's messages and the
 * child objects on the map. Both kinds of message go through one shared store step, which finds or
 * takes a slot and writes the common fields, before each adds its own. Lookups, removal and reuse
 * all rest on id 0 meaning an empty record below the mark.
 */
#include "world/Ozm_KidManager.h"

#include "engine/util/FrameClock.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Ozm_ChildManager.h"
#include "world/Player.h"
#include "world/PlayerManager.h"

// Id 0 is refused first, since a search for it would match an emptied record.
int32_t TOzm_KidManager::IndexOfId(int32_t Id) const {
  if (Id == 0) return -1;
  for (int32_t i = 0; i < FCount; ++i)
    if (FRecords[static_cast<size_t>(i)].Id == Id) return i;
  return -1;
}

const TOzm_KidRecord* TOzm_KidManager::GetByIndex(int32_t Index) const {
  if (Index < 0 || Index >= FCount) return nullptr;
  const TOzm_KidRecord& r = FRecords[static_cast<size_t>(Index)];
  return r.Id != 0 ? &r : nullptr;
}

// The search for the id comes before the search for a gap; otherwise a child stored behind a gap
// would get a second record.
int32_t TOzm_KidManager::TakeSlot(int32_t Id) {
  if (Id == 0) return -1;  // 0 marks an empty record: such a child cannot be kept
  const int32_t found = IndexOfId(Id);
  if (found >= 0) return found;
  for (int32_t i = 0; i < FCount; ++i)
    if (FRecords[static_cast<size_t>(i)].Id == 0) return i;
  if (FCount >= kSlots) return -1;
  return FCount++;
}

TOzm_KidRecord* TOzm_KidManager::Store(const TChildCommon& From, int32_t& Index) {
  Index = TakeSlot(From.Id);
  if (Index < 0) return nullptr;
  TOzm_KidRecord& k = FRecords[static_cast<size_t>(Index)];
  k.Id = From.Id;
  k.Figure = From.Figure;
  k.Face = From.Face;
  k.Equip = From.Equip;
  k.Name = From.Name.substr(0, 16);
  k.State = From.State;
  return &k;
}

int32_t TOzm_KidManager::SetTravelRecord(const TChildTravelRecord& R) {
  int32_t i = -1;
  if (TOzm_KidRecord* k = Store(R, i)) {
    k->Line = R.Line;
    k->WalkedSeconds = R.WalkedSeconds;
    k->DisguiseSprite = R.DisguiseSprite;
    // Only a travel record sets this time; a map record leaves the line and its age untouched.
    k->StoredAt = wb_NowTime;
  }
  return i;
}

int32_t TOzm_KidManager::SetMapRecord(const TChildMapRecord& R) {
  int32_t i = -1;
  if (TOzm_KidRecord* k = Store(R, i)) {
    k->CropItem = R.CropItem;
    k->Plot = R.Plot;
    k->X = R.X;
    k->Y = R.Y;
  }
  return i;
}

int32_t TOzm_KidManager::GetMapRecord(int32_t Id, TChildMapRecord& Out) const {
  const int32_t i = IndexOfId(Id);
  if (i < 0) return -1;
  const TOzm_KidRecord& k = FRecords[static_cast<size_t>(i)];
  // Out is reset so that nothing from an earlier use remains in the fields not filled here. When
  // the child is absent, Out is not touched at all.
  Out = TChildMapRecord{};
  Out.Id = k.Id;
  Out.Figure = k.Figure;
  Out.Face = k.Face;
  Out.Equip = k.Equip;
  Out.Name = k.Name;
  Out.State = k.State;
  Out.CropItem = k.CropItem;
  Out.X = k.X;
  Out.Y = k.Y;
  return i;
}

// With FCount 5 and record 3 already empty, removing record 4 lowers the mark to 3. Other records
// never move, so their indices stay valid.
void TOzm_KidManager::Remove(int32_t Id) {
  const int32_t i = IndexOfId(Id);
  if (i < 0) return;
  FRecords[static_cast<size_t>(i)] = TOzm_KidRecord{};
  while (FCount > 0 && FRecords[static_cast<size_t>(FCount - 1)].Id == 0) --FCount;
}

void TOzm_KidManager::SetState(int32_t Id, uint8_t State) {
  const int32_t i = IndexOfId(Id);
  if (i >= 0) FRecords[static_cast<size_t>(i)].State = State;
}

void TOzm_KidManager::ShowWithParent(int32_t ParentId, int32_t CharacterIndex) {
  if (!wb_PlayerManager || !SessionSlot(&TWorldState::wb_ChildManager)) return;
  const Twb_Player* player = wb_PlayerManager->GetByIndex(wb_PlayerManager->IndexOfId(ParentId));
  if (!player || !player->FHasChild) return;
  const int32_t k = IndexOfId(ChildIdOf(ParentId));
  if (k < 0 || FRecords[static_cast<size_t>(k)].State != 0) return;
  if (!wb_ManManager) return;
  if (CharacterIndex == -1) CharacterIndex = wb_ManManager->IndexOfId(ParentId);
  const Twb_Man* parent = wb_ManManager->GetByIndex(CharacterIndex);
  if (!parent) return;
  TOzm_KidRecord& rec = FRecords[static_cast<size_t>(k)];
  // The parent's position is written to the roster before the map record is built from it, so the
  // child appears beside the parent and not at its last known spot. Cart or ship follows after the
  // record is applied.
  rec.X = static_cast<int16_t>(parent->GetX());
  rec.Y = static_cast<int16_t>(parent->GetY());
  TChildMapRecord m;
  GetMapRecord(rec.Id, m);
  SessionSlot(&TWorldState::wb_ChildManager)->ApplyMapRecord(m);
  if (parent->FOnCartId != 0) {
    SessionSlot(&TWorldState::wb_ChildManager)->RideCartWithParent(CharacterIndex, parent->FOnCartId);
  } else if (parent->FOnShip != 0) {
    SessionSlot(&TWorldState::wb_ChildManager)->SetAboardShip(ParentId, 1);
    SessionSlot(&TWorldState::wb_ChildManager)->SetDeckPosition(ParentId, parent->FSeaX, parent->FSeaY);
  }
}
