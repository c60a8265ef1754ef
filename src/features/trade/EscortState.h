#pragma once
// What the escort agency and the post office keep for one stay in the world: their
// controllers, lent to wb_BodyGaurdHandle and wb_PostOfficeHandle while they live.
#include <memory>

#include "features/trade/EscortHandle.h"
#include "world/session/GameSession.h"

struct TEscortState : TFeatureState {
  ~TEscortState() override {
    if (wb_BodyGaurdHandle == FAgency.get()) wb_BodyGaurdHandle = nullptr;
    if (wb_PostOfficeHandle == FPostOffice.get()) wb_PostOfficeHandle = nullptr;
  }
  std::unique_ptr<TSC_BodyGaurdHandle> FAgency;
  std::unique_ptr<TSC_PostOfficeHandle> FPostOffice;
};

inline TEscortState* EscortState() { return SessionState<TEscortState>(); }
