#pragma once
// What the escort agency and the post office keep for one stay in the world: their
// controllers, lent to wb_BodyGaurdHandle and wb_PostOfficeHandle while they live, and
// their windows.
#include <memory>

#include "features/trade/EscortHandle.h"
#include "world/session/GameSession.h"

class TSC_BodyGaurdHandle;
class TSC_BodyGaurdItemForm;
class TSC_BodyGaurdListCanSendForm;
class TSC_BodyGaurdReciveObjForm;
class TSC_PostOfficeHandle;
class TSC_PostOfficeWorkForm;

struct TEscortState : TFeatureState {
  std::unique_ptr<TSC_BodyGaurdHandle> FAgency;
  std::unique_ptr<TSC_PostOfficeHandle> FPostOffice;

  // The windows of the agency and the post office, lent by the session while they live.
  TSC_BodyGaurdItemForm* wb_BodyGaurdItemForm = nullptr;
  TSC_BodyGaurdReciveObjForm* wb_BodyGaurdReciveObjForm = nullptr;
  TSC_BodyGaurdListCanSendForm* wb_BodyGaurdListCanSendForm = nullptr;
  TSC_PostOfficeWorkForm* wb_PostOfficeWorkForm = nullptr;
  TSC_BodyGaurdHandle* wb_BodyGaurdHandle = nullptr;
  TSC_PostOfficeHandle* wb_PostOfficeHandle = nullptr;
};

inline TEscortState* EscortState() { return SessionState<TEscortState>(); }
