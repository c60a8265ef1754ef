/*
 * Fills the champion record from the server's message, looks up the organisation's name and then
 * has the NPC manager bring the statue into line.
 */
#include "world/RankUnion.h"

#include "engine/util/FileLog.h"
#include "net/NetCommon.h"
#include "world/NPCManager.h"
#include "world/OrgManager.h"

namespace {
// Organisations live in table slots 1..699.
constexpr int32_t kFirstOrgSlot = 1, kLastOrgSlot = 699;

std::string OrgNameOf(int32_t orgId) {
  // The table is searched by a 16-bit id. Without this test 65537 would be cut to 1 and give the
  // name of another organisation.
  if (orgId > 0xFFFF) {
    WriteErrorLog("champion: organisation " + std::to_string(orgId) + " is no organisation id");
    return std::string();
  }
  if (!SessionSlot(&TWorldState::wb_OrgManager)) return std::string();
  const int32_t index = SessionSlot(&TWorldState::wb_OrgManager)->IndexOfId(static_cast<uint16_t>(orgId));
  // An index outside the organisation slots counts as not found and gives an empty name.
  if (index < kFirstOrgSlot || index > kLastOrgSlot) return std::string();
  const Twb_Organization* org = SessionSlot(&TWorldState::wb_OrgManager)->GetByIndex(index);
  return org ? org->Name : std::string();
}
}  // namespace

void Twb_RankUnion::Parse(const std::string& payload) {
  TNetCommon_Read r;
  r.SetData(payload, 1);
  FOrgId = r.ReadInteger();
  if (FOrgId <= 0) {
    FChampionId = 0;
    FStatueKind = 0;
    FReserved = 0;
    FChampionName.clear();
    FOrgName.clear();
  } else {
    FChampionId = r.ReadInteger();
    FStatueKind = r.ReadByte();
    FChampionName = r.ReadString().substr(0, kNameLimit);
    // Without a champion character the organisation's name stays empty, even though its id is
    // kept.
    FOrgName = FChampionId != 0 ? OrgNameOf(FOrgId) : std::string();
  }
  // Runs for both outcomes, as a cleared kind has to reach the map just like a new one.
  if (wb_NPCManager) wb_NPCManager->ShowRankUnionFlag();
}
