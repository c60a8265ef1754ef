// The other characters on the map: walk lists (6), placements (7), deaths (29) and
// the small state changes (135, 167). The own figure walks by itself; the server's
// walk lists skip it, its placements and deaths concern it too.
#include <exception>
#include <string>
#include <string_view>

#include "engine/util/FileLog.h"
#include "net/Commute.h"
#include "net/PayloadReader.h"
#include "net/ServerProbes.h"
#include "scene/MapCtrl.h"
#include "scene/SceneCtrl.h"
#include "shell/stage/NotHandled.h"
#include "shell/stage/StageCtrl.h"
#include "ui/MenuHandler.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Role.h"

namespace {

// The map whose ships sail with the placements of their captains.
constexpr int32_t kShipMap = 9857;

Twb_Man* ManOnMap(int32_t id) {
  return wb_ManManager ? wb_ManManager->GetByIndex(wb_ManManager->IndexOfId(id)) : nullptr;
}

void SendProbeReply(uint8_t which) {
  if (wb_Commute) wb_Commute->SendMsg(wb_probe::ProbeReply(which));
}

}  // namespace

void Twb_StageCtrl::OnManWalkList(const std::string& payload) {
  TPayloadReader r(payload, FDispatchCode);
  const int32_t own = OwnId();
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

void Twb_StageCtrl::OnManPlace(const std::string& payload) {
  TPayloadReader r(payload, FDispatchCode);
  const int32_t id = r.I32("the character");
  const uint16_t x = r.U16("x");
  const uint16_t y = r.U16("y");
  const uint8_t dir = r.U8("the direction");
  if (dir == wb_probe::kPlaceProbeDirection) {
    SendProbeReply(wb_probe::kPlaceProbeReply);
    return;
  }
  if (Twb_Man* man = ManOnMap(id)) man->PlaceAt(x, y, dir);
  if (wb_SceneCtrl && wb_SceneCtrl->FMapNo == kShipMap) LogNotBuilt("The ships of the sea map (TOzm_BoatManager)");
  if (id == OwnId()) {
    if (wb_ManManager) wb_ManManager->FWalkTarget = -1;
    if (wb_MapCtrl) wb_MapCtrl->SetFollowPoint(x, y);
  }
}

void Twb_StageCtrl::OnManDeath(const std::string& payload) {
  TPayloadReader r(payload, FDispatchCode);
  const int32_t id = r.I32("the character");
  const uint16_t relic1 = r.U16("relic value 1");
  r.U16("relic value 2");
  r.U16("relic value 3");
  r.U16("relic value 4");
  // The role block carries a 50-byte summary after its list; it is cut out unread.
  const std::string_view block = std::string_view(payload).substr(r.Offset());
  TPayloadReader count(block, FDispatchCode);
  const size_t n = count.U16("the list count");
  const size_t summaryAt = 2 + 5 * n;
  constexpr size_t kSummarySize = 50;
  if (block.size() < summaryAt + kSummarySize) r.Fail("the summary", "the role block ends before it");
  if (relic1 != 0) LogNotBuilt("The relics left on the map (Twb_BodyManager.AddBody)");
  if (id != OwnId()) {
    if (wb_ManManager) wb_ManManager->RemoveMan(id);
    return;
  }
  std::string rest(block.substr(0, summaryAt));
  rest.append(block.substr(summaryAt + kSummarySize));
  if (wb_Role1) {
    TPayloadReader roleReader(rest, FDispatchCode);
    wb_Role1->LoadEnterWorldData(roleReader);
  }
  if (Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr) own->StopMoving();
  if (wb_MenuHandler) wb_MenuHandler->Hover = nullptr;
}

void Twb_StageCtrl::OnManStateClear(const std::string& payload) {
  TPayloadReader r(payload, FDispatchCode);
  const int32_t id = r.I32("the character");
  r.U8("the mark kind");
  if (ManOnMap(id)) LogNotBuilt("The state marks of the characters (Twb_Man.SetTrainingAura)");
}

void Twb_StageCtrl::OnManValue167(const std::string& payload) {
  TPayloadReader r(payload, FDispatchCode);
  const int32_t id = r.I32("the character");
  const uint8_t which = r.U8("which");
  const uint8_t value = r.U8("the value");
  Twb_Man* man = ManOnMap(id);
  if (!man) return;
  if (which == 1) man->FStateByte1 = value;
  if (which == 2) man->FStateByte2 = value;
}
