/*
 * Decides whether the point mall's window can open now or must first wait for its catalogue.
 * Asking for the mall too early only sends the catalogue request and drops the three recommended
 * numbers. The catalogue's arrival brings three of its own, and there LoadCatalogue has to run
 * before Open, since opening selects a page from the index it builds.
 */
#include "features/mall/shop/PointMallModule.h"

#include "engine/tables/Role_SyncInfo.h"
#include "engine/util/NotBuilt.h"
#include "features/mall/shop/Tol_store.h"
#include "net/requests/MallRequests.h"
#include "net/requests/OtherRequests.h"
#include "world/Role.h"
#include "world/session/GameModule.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "features/mall/MallState.h"

void RegisterPointMall(TGameModule& m) { m.Window(&TMallState::wb_TolStore); }

void OpenPointMall(const std::array<uint16_t, 3>& Recommended) {
  const TRole_SyncInfo* sync = GameContext().Role() ? GameContext().Role()->FSyncInfo.get() : nullptr;
  if (!sync || !sync->CatalogueReceived) {
    if (Twb_MsgSender* rq = GameContext().Requests()) SendRawMsg(*rq, TRole_SyncInfo::BuildMallCatalogueRequest());
    return;
  }
  if (!wb_GameSession) return NotBuilt("features/mall", "the point mall outside the world");
  wb_GameSession->Open(&TMallState::wb_TolStore).Open(Recommended);
}

void PointMallCatalogueArrived(const std::array<uint16_t, 3>& Recommended) {
  if (!wb_GameSession) return NotBuilt("features/mall", "the point mall outside the world");
  TTol_store& store = wb_GameSession->Open(&TMallState::wb_TolStore);
  store.LoadCatalogue();
  store.Open(Recommended);
}

// The slot is tested before Visible is read, as there may be no window yet.
bool PointMallShown() { return SessionSlot(&TMallState::wb_TolStore) && SessionSlot(&TMallState::wb_TolStore)->Visible; }
