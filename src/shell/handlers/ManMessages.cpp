// The other characters on the map: their state records (2, 48), walk lists (6),
// placements (7), deaths (29), carts (134) and the small state changes (135, 167). The own figure walks by itself; the server's
// walk lists skip it, its placements and deaths concern it too.
#include <exception>
#include <string>
#include <string_view>

#include "engine/util/FileLog.h"
#include "engine/util/NotBuilt.h"
#include "features/ships/Ozm_BoatManager.h"
#include "net/Commute.h"
#include "net/PayloadReader.h"
#include "net/ServerProbes.h"
#include "scene/MapCtrl.h"
#include "scene/SceneCtrl.h"
#include "world/session/HandlerKit.h"
#include "shell/stage/Dispatch.h"
#include "shell/stage/StageContext.h"
#include "ui/MenuHandler.h"
#include "world/BodyManager.h"
#include "world/Car.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Role.h"

namespace {

using handlers::ManOnMap;

// The map whose ships sail with the placements of their captains.
constexpr int32_t kShipMap = 9857;

void SendProbeReply(uint8_t which) {
  if (wb_Commute) wb_Commute->SendMsg(wb_probe::ProbeReply(which));
}

}  // namespace

void TStageContext::LoadManStates(const std::string& payload, bool mapFirst) {
  TPayloadReader r(payload, FDispatchCode);
  while (!r.AtEnd()) {
    // A record is taken whole or not at all: a list cut inside its last record leaves
    // the characters as the whole records made them.
    TPayloadReader rec = r.Sub(6 + Twb_Man::kLookSize, "a character record");
    const int32_t id = rec.I32("the character");
    const uint16_t map = rec.U16("the map");
    Twb_Man* man = wb_ManManager ? wb_ManManager->GetByIndex(wb_ManManager->AddMan(id)) : nullptr;
    // A full table skips this record only; the next may be a character already here.
    if (!man) continue;
    if (mapFirst) man->SetMapNo(map);
    man->LoadLook(rec);
    if (!mapFirst) man->SetMapNo(map);
    if (mapFirst) handlers::MarkRiderOnRideMap(*man, map);
  }
}

namespace {

void OnManStatusList(TStageContext& Stage, TPayloadReader& r) { Stage.LoadManStates(std::string(r.Whole()), true); }

void OnManStatusValue(TStageContext& Stage, TPayloadReader& r) { Stage.LoadManStates(std::string(r.Whole()), false); }

void OnManWalkList(TStageContext& Stage, TPayloadReader& r) {
  const int32_t own = Stage.OwnId();
  while (!r.AtEnd()) {
    TPayloadReader e = r.Sub(12, "a walk entry");
    const int32_t id = e.I32("the character");
    const uint16_t x1 = e.U16("x1");
    const uint16_t y1 = e.U16("y1");
    const uint16_t x2 = e.U16("x2");
    const uint16_t y2 = e.U16("y2");
    if (x1 == wb_probe::kWalkProbeX && y1 == wb_probe::kWalkProbeY) {
      SendProbeReply(wb_probe::kWalkProbeReply);
      continue;
    }
    if (id == own) continue;
    Twb_Man* man = ManOnMap(id);
    if (!man) continue;
    try {
      man->WalkFromReported(x1, y1, x2, y2);
    } catch (const std::exception& ex) {
      // One character's fault does not stop the others of the list.
      WriteErrorLog(std::string("walk of character ") + std::to_string(id) + ": " + ex.what());
    }
  }
}

void OnManPlace(TStageContext& Stage, TPayloadReader& r) {
  const int32_t id = r.I32("the character");
  const uint16_t x = r.U16("x");
  const uint16_t y = r.U16("y");
  const uint8_t dir = r.U8("the direction");
  if (dir == wb_probe::kPlaceProbeDirection) {
    SendProbeReply(wb_probe::kPlaceProbeReply);
    return;
  }
  if (Twb_Man* man = ManOnMap(id)) man->PlaceAt(x, y, dir);
  // On the two-sided battle map the ship of the character goes with it.
  if (wb_SceneCtrl && wb_SceneCtrl->FMapNo == kShipMap && wb_BoatManager)
    if (TOzm_Boat* boat = wb_BoatManager->GetBoat(wb_BoatManager->FindBoatIndex(static_cast<uint32_t>(id)))) {
      boat->FX = boat->FFineX = x;
      boat->FY = boat->FFineY = y;
    }
  if (id == Stage.OwnId()) {
    if (wb_ManManager) wb_ManManager->FWalkTarget = -1;
    if (wb_MapCtrl) wb_MapCtrl->SetFollowPoint(x, y);
  }
}

void OnManDeath(TStageContext& Stage, TPayloadReader& r) {
  const int32_t id = r.I32("the character");
  const uint16_t relic1 = r.U16("relic value 1");
  const uint16_t relic2 = r.U16("relic value 2");
  const uint16_t relic3 = r.U16("relic value 3");
  const uint16_t relic4 = r.U16("relic value 4");
  // The role block carries a 50-byte summary after its list; it is cut out unread.
  const std::string_view block = r.Whole().substr(r.Offset());
  TPayloadReader count(block, Stage.FDispatchCode);
  const size_t n = count.U16("the list count");
  const size_t summaryAt = 2 + 5 * n;
  constexpr size_t kSummarySize = 50;
  if (block.size() < summaryAt + kSummarySize) r.Fail("the summary", "the role block ends before it");
  if (relic1 != 0 && SessionSlot(&TWorldState::wb_BodyManager)) SessionSlot(&TWorldState::wb_BodyManager)->AddRelic(id, relic1, relic2, relic3, relic4);
  if (id != Stage.OwnId()) {
    if (wb_ManManager) wb_ManManager->RemoveMan(id);
    return;
  }
  std::string rest(block.substr(0, summaryAt));
  rest.append(block.substr(summaryAt + kSummarySize));
  if (wb_Role1) {
    // The own character's death carries the bag list and the role block only: what
    // was worn is gone, and there is no enter-world tail.
    TPayloadReader roleReader(rest, Stage.FDispatchCode);
    wb_Role1->ClearBag();
    wb_Role1->LoadRoleData(roleReader);
  }
  if (Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr) own->StopMoving();
  if (wb_MenuHandler) wb_MenuHandler->Hover = nullptr;
}

void OnCartAttach(TStageContext&, TPayloadReader& r) {
  const int32_t id = r.I32("the character");
  const uint16_t kind = r.U16("the cart kind");
  Twb_Man* man = ManOnMap(id);
  if (!man) return;
  if (kind != 0)
    man->SetCart(kind);
  else
    man->FCart.reset();
}

void OnManStateClear(TStageContext&, TPayloadReader& r) {
  const int32_t id = r.I32("the character");
  const uint8_t kind = r.U8("the mark kind");
  Twb_Man* man = ManOnMap(id);
  if (!man) return;
  if (kind != 0)
    man->SetTrainingAura(kind);
  else
    man->FTrainLevel = 0;
}

void OnManValue167(TStageContext&, TPayloadReader& r) {
  const int32_t id = r.I32("the character");
  const uint8_t which = r.U8("which");
  const uint8_t value = r.U8("the value");
  Twb_Man* man = ManOnMap(id);
  if (!man) return;
  if (which == 1) man->FStateByte1 = value;
  if (which == 2) man->FStateByte2 = value;
}

}  // namespace

void RegisterManHandlers(TDispatch& d) {
  d.Add(2, "OnManStatusList", OnManStatusList);
  d.Add(6, "OnManWalkList", OnManWalkList);
  d.Add(7, "OnManPlace", OnManPlace);
  d.Add(29, "OnManDeath", OnManDeath);
  d.Add(48, "OnManStatusValue", OnManStatusValue);
  d.Add(134, "OnCartAttach", OnCartAttach);
  d.Add(135, "OnManStateClear", OnManStateClear);
  d.Add(167, "OnManValue167", OnManValue167);
}
