#include "features/mall/shop/PointMallModule.h"

#include "engine/tables/Role_SyncInfo.h"
#include "engine/util/NotBuilt.h"
#include "features/mall/shop/Tol_store.h"
#include "net/requests/MallRequests.h"
#include "net/requests/OtherRequests.h"
#include "world/Role.h"
#include "world/session/GameModule.h"
#include "world/session/GameSession.h"

void RegisterPointMall(TGameModule& m) { m.Window(wb_TolStore); }

void OpenPointMall(const std::array<uint16_t, 3>& Recommended) {
  const TRole_SyncInfo* sync = wb_Role1 ? wb_Role1->FSyncInfo.get() : nullptr;
  if (!sync || !sync->CatalogueReceived) {
    if (wb_MsgSender) SendRawMsg(*wb_MsgSender, TRole_SyncInfo::BuildMallCatalogueRequest());
    return;
  }
  if (!wb_GameSession) return NotBuilt("features/mall", "the point mall outside the world");
  wb_GameSession->Open(wb_TolStore).Open(Recommended);
}

void PointMallCatalogueArrived(const std::array<uint16_t, 3>& Recommended) {
  if (!wb_GameSession) return NotBuilt("features/mall", "the point mall outside the world");
  TTol_store& store = wb_GameSession->Open(wb_TolStore);
  store.LoadCatalogue();
  store.Open(Recommended);
}

bool PointMallShown() { return wb_TolStore && wb_TolStore->Visible; }
