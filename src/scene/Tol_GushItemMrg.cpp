/*
 * Throws items in an arc from one source point to their landing places and, outside a battle,
 * hands each to the ground items on arrival. AddGushItems makes the manager when needed and fills
 * its slots from a message. RunGushItems then steps the flights and frees the manager once all
 * slots are idle, while AddToDrawList passes the items in view to the map for drawing. Landed
 * items leave their slot allocated for reuse by a later message.
 */
#include "scene/Tol_GushItemMrg.h"

#include <cmath>
#include <numbers>

#include "engine/pictures/DXSurItemDB.h"
#include "engine/util/FileLog.h"
#include "engine/util/LentObject.h"
#include "engine/util/FrameClock.h"
#include "engine/util/Ranges.h"
#include "engine/util/Rounding.h"
#include "engine/util/WireBytes.h"
#include "platform/Random.h"
#include "scene/MapCtrl.h"
#include "scene/SceneCtrl.h"
#include "world/FightState.h"
#include "world/GdItemManager.h"
#include "world/NPC.h"
#include "world/NPCManager.h"
#include "world/Zaumem8bit.h"

namespace {

constexpr double kPi = std::numbers::pi;

}  // namespace

// ---- TTol_GushItem ----

void TTol_GushItem::StartFlight() {
  // Expects X, Y and the target to be set already, since the whole flight is derived from them
  // here.
  Height = 0;
  PrevX = StartX;
  PrevY = StartY;
  StartX = X;
  StartY = Y;
  StartTime = StepTime = wb_NowTime;
  const int64_t dx = static_cast<int64_t>(TargetX) - StartX, dy = static_cast<int64_t>(TargetY) - StartY;
  // Differences of 16-bit coordinates: their squares need 64 bits.
  Distance = static_cast<int32_t>(std::sqrt(static_cast<double>(dx * dx + dy * dy)));
  // A very short throw lands at once. This also keeps a zero distance out of the divisions here
  // and in Step.
  if (Distance < 5) {
    Arrived = true;
    return;
  }
  Speed = 50 + Random(Distance);
  Half = RoundHalfEven(Distance / 2.0);
  Peak = -50 - Random(100);
  // Chosen so that the parabola in Step is 0 at both ends. For distance 500, Half is 250, and with
  // Peak -100 the factor is 62,500 / 100 = 625. At the start the height is 62,500 / 625 - 100 = 0,
  // and halfway it is -100.
  ArcFactor = -(static_cast<double>(Half) * Half) / Peak;
  SignX = dx < 0 ? -1 : 1;
  // Screen y grows downward, so 1 stands for a target above or level with the start.
  SignY = dy > 0 ? -1 : 1;
  if (dx != 0) {
    Slope = static_cast<double>(-dy) / static_cast<double>(dx < 0 ? -dx : dx);
    Angle = std::atan(static_cast<double>(-dy) / static_cast<double>(dx));
  } else {
    Slope = 0;
    Angle = kPi / 2;
  }
}

void TTol_GushItem::Step() {
  const uint32_t now = wb_NowTime;
  if (now - StepTime < kStepTime) return;
  StepTime = now;
  if (Arrived) return;
  if (X == TargetX && Y == TargetY) {
    Arrived = true;
    return;
  }
  // The way is measured from the start time and not added up per step, so a late frame loses
  // nothing: speed 200 after 250 ms gives 50 pixels.
  const double d = std::trunc(static_cast<double>(Speed) * (now - StartTime) / 1000.0);
  const double c = std::cos(Angle);
  const int32_t xOffset = RoundHalfEven(c * SignX * d);
  int32_t yOffset;
  // The cosine rounds to 0 from about 60 degrees upward. A vertical throw has Slope 0, so the
  // other branch would never move it.
  if (RoundHalfEven(c) == 0) {
    // Steep or vertical: straight on along y.
    yOffset = RoundHalfEven(SignY * d);
  } else {
    // c * Slope * d is the straight rise; the outer cosine bends it slightly, from about 0.92 at
    // both ends to 1 in the middle.
    yOffset = RoundHalfEven(std::cos(((2 * d / Distance) - 1) * kPi / 8) * c * Slope * d);
  }
  const double h = (d - Half) * (d - Half) / ArcFactor + Peak;
  PrevX = X;
  PrevY = Y;
  PrevHeight = Height;
  X = StartX + xOffset;
  Y = StartY - yOffset;
  Height = static_cast<int32_t>(std::trunc(h));
  // Passing the target on either axis ends the flight and snaps the item onto it. Flying right to
  // 300, an X of 304 gives 1 * (300 - 304) < 0. Being merely level with it on one axis does not
  // count.
  if (SignX * (static_cast<int64_t>(TargetX) - X) < 0 || SignY * (static_cast<int64_t>(Y) - TargetY) < 0) {
    X = TargetX;
    Y = TargetY;
    Height = 0;
    Arrived = true;
  }
}

// Height is negative in the air, so it lifts the picture while the shadow stays on the ground
// point. In a battle the view offset is added; on the map it is subtracted.
void TTol_GushItem::Draw(int32_t ViewX, int32_t ViewY) {
  if (!InUse || Arrived || !wb_ItemPicDB) return;
  if (wb_FightState) {
    wb_ItemPicDB->DrawEquipShadow(X + ViewX, Y + ViewY, ItemNo, 1);
    wb_ItemPicDB->DrawEquipPicturePick(-1, -1, X + ViewX, Y + Height + ViewY, ItemNo);
    return;
  }
  wb_ItemPicDB->DrawEquipShadow(X - ViewX - 18, Y - ViewY - 18, ItemNo, 1);
  wb_ItemPicDB->DrawEquipPicturePick(wb_PickX, wb_PickY, X - ViewX - 18, Y + Height - ViewY - 18, ItemNo);
}

// ---- TTol_GushItemMrg ----

TTol_GushItemMrg::~TTol_GushItemMrg() { FreeAll(); }

void TTol_GushItemMrg::AddFromMessage(std::string_view Payload) {
  if (Payload.size() < 5) {
    WriteErrorLog("flying items: a payload of " + std::to_string(Payload.size()) + " bytes is too short");
    return;
  }
  // Kept beyond this call, because Update needs it to hide the source NPC again.
  Mode = static_cast<uint8_t>(Payload[0]);
  const int32_t startX = LeU16At(Payload, 1), startY = LeU16At(Payload, 3);
  if (Mode == 1) ShowSourceNpc(true, startX, startY);
  if (wb_FightState) return;
  // The division drops an incomplete record at the end of the payload.
  const size_t records = (Payload.size() - 5) / kRecordBytes;
  // The first free slot of each record: the slots before the last one taken are all
  // in use, so the search goes on from there.
  int32_t slot = 0;
  for (size_t r = 0; r < records; ++r) {
    const size_t at = 5 + r * kRecordBytes;
    while (slot < SlotCount && Slots[static_cast<size_t>(slot)]->InUse) ++slot;
    if (slot == SlotCount) {
      if (SlotCount >= kMaxItems) return;  // the rest are dropped
      Slots[static_cast<size_t>(slot)] = std::make_unique<TTol_GushItem>();
      ++SlotCount;
    }
    TTol_GushItem& item = *Slots[static_cast<size_t>(slot)];
    item.ItemNo = LeU16At(Payload, at);
    item.Value = LeU16At(Payload, at + 2);
    item.Tag = static_cast<uint8_t>(Payload[at + 4]);
    item.TargetX = LeU16At(Payload, at + 5);
    item.TargetY = LeU16At(Payload, at + 7);
    item.X = startX;
    item.Y = startY;
    item.Arrived = false;
    item.InUse = true;
    item.StartFlight();
  }
}

void TTol_GushItemMrg::AddToDrawList(int32_t ViewX, int32_t ViewY) {
  if (!wb_SceneCtrl || !wb_MapCtrl) return;
  int32_t margin, bottom;
  switch (wb_SceneCtrl->FSceneKind) {
    case 0: margin = 14, bottom = 554; break;
    case 1:
    case 6:
    case 8: margin = 18, bottom = 558; break;
    default: return;
  }
  for (int32_t i = 0; i < SlotCount; ++i) {
    // Slots below SlotCount always hold an object, in use or not, so no null test is needed.
    TTol_GushItem* item = Slots[static_cast<size_t>(i)].get();
    if (!item->InUse) continue;
    if (item->X >= ViewX - margin && item->X <= ViewX + 800 + margin && item->Y >= ViewY - margin &&
        item->Y <= ViewY + bottom)
      wb_MapCtrl->AddDrawOrder(item, 0, item->X, item->Y);
  }
}

bool TTol_GushItemMrg::Update() {
  // Counts only the slots already free when the pass reaches them. An item landing in this pass
  // still makes the result false, so the manager is freed one call later.
  int32_t idle = 0;
  for (int32_t i = 0; i < SlotCount; ++i) {
    TTol_GushItem& item = *Slots[static_cast<size_t>(i)];
    if (!item.InUse) {
      ++idle;
      continue;
    }
    item.Step();
    if (!item.Arrived) continue;
    // During a battle, or without a ground item manager, the landed item simply disappears.
    if (!wb_FightState && SessionSlot(&TWorldState::wb_GdItemManager))
      SessionSlot(&TWorldState::wb_GdItemManager)->AddItem(item.ItemNo, item.Value, ClampU16(item.TargetX), ClampU16(item.TargetY), item.Tag);
    item.InUse = false;
  }
  if (idle < SlotCount) return false;
  if (Mode == 1) ShowSourceNpc(false, 0, 0);
  return true;
}

void TTol_GushItemMrg::CancelFlight(uint16_t ItemNo, uint16_t Value, int32_t TargetX, int32_t TargetY, uint8_t Tag) {
  for (int32_t i = 0; i < SlotCount; ++i) {
    TTol_GushItem& item = *Slots[static_cast<size_t>(i)];
    // All five values must match, and only the first match is cancelled, so an identical second
    // item flies on. A cancelled item never reaches the ground items.
    if (item.InUse && item.ItemNo == ItemNo && item.Value == Value && item.TargetX == TargetX &&
        item.TargetY == TargetY && item.Tag == Tag) {
      item.InUse = false;
      return;
    }
  }
}

void TTol_GushItemMrg::FreeAll() {
  for (int32_t i = 0; i < SlotCount; ++i) Slots[static_cast<size_t>(i)].reset();
  // Must go back to 0 with the slots, since the other methods dereference each slot below it.
  SlotCount = 0;
}

namespace {
// The items in the air: made by the first message that throws some, freed when the
// last has landed or the map or world ends; owned here, lent to wb_GushItemMrg.
TLentObject<TTol_GushItemMrg>& ItemsInTheAir() {
  static TLentObject<TTol_GushItemMrg> gush(wb_GushItemMrg);
  return gush;
}
}  // namespace

void TTol_GushItemMrg::Release() { ItemsInTheAir().Free(); }

void TTol_GushItemMrg::ShowSourceNpc(bool Shown, int32_t X, int32_t Y) const {
  if (!wb_NPCManager) return;
  Twb_NPC* npc = wb_NPCManager->GetByIndex(wb_NPCManager->FindByCode(kSourceNpc));
  if (!npc) return;
  npc->FShown = Shown ? 1 : 0;
  // Hiding leaves the NPC's position alone, so the zeros Update passes are never written.
  if (!Shown) return;
  npc->FX = X;
  npc->FY = Y;
}

void AddGushItems(std::string_view Payload) {
  ItemsInTheAir().Make().AddFromMessage(Payload);
}

void RunGushItems() {
  // Released here, after its own update has returned.
  if (wb_GushItemMrg && wb_GushItemMrg->Update()) TTol_GushItemMrg::Release();
}
