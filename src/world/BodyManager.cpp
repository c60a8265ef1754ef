/*
 * Keeps the map's relics in a fixed slot table and applies the server's additions, removals and
 * refusals to it. The table owns the relics, so pointers handed out by GetByIndex end with
 * RemoveAt or Clear. Scans stop at FTop, which therefore has to stay above every occupied slot,
 * while FCount follows the number of relics. A relic's state moves from lying to pending when its
 * pick-up is asked for and back when the server refuses.
 */
#include "world/BodyManager.h"

#include "engine/util/FileLog.h"
#include "engine/util/GameNotice.h"
#include "platform/SysUtils.h"
#include "ui/Cursor.h"
#include "world/MapView.h"
#include "world/Role.h"
#include "world/SceneState.h"
#include "world/SlotTable.h"

void Twb_BodyManager::Clear() {
  for (int32_t i = 0; i < FTop; ++i) FSlots[static_cast<size_t>(i)].reset();
  FCount = FTop = 0;
}

int32_t Twb_BodyManager::AddRelic(int32_t Owner, uint16_t ItemNumber, uint16_t RelicValue, uint16_t X, uint16_t Y) {
  const int32_t at = FreeTableSlot(FSlots, FCount, FTop);
  if (at < 0) {
    WriteErrorLog(Format("relic %u of %d not added: the table holds %d", ItemNumber, Owner, kSlots));
    return -1;
  }
  auto relic = std::make_unique<Twb_Body>();
  relic->Init(Owner, ItemNumber, RelicValue, X, Y);
  FSlots[static_cast<size_t>(at)] = std::move(relic);
  // Reusing a gap below the top leaves FTop as it is; appending raises it by one.
  if (at == FTop) ++FTop;
  ++FCount;
  return at;
}

void Twb_BodyManager::RemoveAt(int32_t Index) {
  Twb_Body* relic = GetByIndex(Index);
  if (!relic) return;
  // This has to come before the reset, while the cursor can still be compared with a living relic.
  if (wb_Cursor && wb_Cursor->HeldObject == relic) AddNotice("物品已被别人捡走", 0);
  FSlots[static_cast<size_t>(Index)].reset();  // leaves every reference to the relic
  --FCount;
  // With slots 0, 1, 2 and 4 in use, removing 4 lowers the top from 5 to 3, past the gap at slot
  // 3.
  FTop = LowerTableTop(FSlots, FTop);
}

bool Twb_BodyManager::RemoveTaken(uint16_t ItemNumber, uint16_t RelicValue, uint16_t X, uint16_t Y) {
  // Of two equal relics on one spot, the lying one goes first and the player's pending request
  // keeps its relic.
  int32_t i = FindMatching(ItemNumber, RelicValue, Twb_Body::kLying, X, Y);
  if (i < 0) i = FindMatching(ItemNumber, RelicValue, Twb_Body::kPickPending, X, Y);
  if (i < 0) return false;
  RemoveAt(i);
  return true;
}

bool Twb_BodyManager::RefusePickUp(uint16_t ItemNumber, uint16_t RelicValue) {
  for (int32_t i = 0; i < FTop; ++i) {
    Twb_Body* relic = GetByIndex(i);
    if (!relic || relic->FItem != ItemNumber || relic->FValue != RelicValue) continue;
    // Lying again, the relic is drawn and can be dragged once more.
    relic->FState = Twb_Body::kLying;
    const bool own = wb_Role1 && relic->FOwner == static_cast<int32_t>(wb_Role1->FId);
    AddNotice(own ? "负重不足无法捡取" : "你无权捡取此遗物", 0);
    return true;
  }
  return false;
}

void Twb_BodyManager::MarkPickPending(Twb_Body& Relic) {
  if (Relic.FState == Twb_Body::kLying) Relic.FState = Twb_Body::kPickPending;
}

int32_t Twb_BodyManager::FindMatching(uint16_t ItemNumber, uint16_t RelicValue, uint8_t State, uint16_t X,
                                      uint16_t Y) const {
  for (int32_t i = 0; i < FTop; ++i) {
    const Twb_Body* r = GetByIndex(i);
    if (r && r->FState == State && r->FItem == ItemNumber && r->FValue == RelicValue && r->FX == X && r->FY == Y)
      return i;
  }
  return -1;
}

int32_t Twb_BodyManager::IndexOf(const Twb_Body* Relic) const {
  if (!Relic) return -1;
  for (int32_t i = 0; i < FTop; ++i)
    if (FSlots[static_cast<size_t>(i)].get() == Relic) return i;
  return -1;
}

// Accepts the same scene kinds as the relic's own Draw. The margins let relics just off the edge
// in: in kind 0 with ViewX 1000, FX from 961 to 1839 is entered, in the other kinds 947 to 1853.
void Twb_BodyManager::CollectDrawOrders(int32_t ViewX, int32_t ViewY) const {
  const uint8_t kind = wb_SceneState ? wb_SceneState->FSceneKind : 0;
  if (!wb_MapView || (kind != 0 && kind != 1 && kind != 6 && kind != 8)) return;
  const bool tile = kind == 0;
  const int32_t left = ViewX - (tile ? 39 : 53), right = ViewX + (tile ? 839 : 853);
  const int32_t top = ViewY - (tile ? 15 : 20), bottom = ViewY + (tile ? 555 : 560);
  for (int32_t i = 0; i < FTop; ++i) {
    Twb_Body* r = GetByIndex(i);
    if (!r || r->FState == Twb_Body::kPickPending) continue;
    if (r->FX < left || r->FX > right || r->FY < top || r->FY > bottom) continue;
    wb_MapView->AddDrawOrder(r, 0, r->FX, r->FY);
  }
}

Twb_Body* Twb_BodyManager::GetByIndex(int32_t Index) const {
  // Checked against the table size, not FTop; slots above the top are empty and give null anyway.
  if (Index < 0 || Index >= kSlots) return nullptr;
  return FSlots[static_cast<size_t>(Index)].get();
}
