#pragma once
// What the shops and trade keep for one stay in the world: the secure trade under way
// (lent to wb_PlayerTradeHandle). Made at world entry by the game session; a trade
// still open at leave goes with it.
#include <memory>

#include "features/trade/SC_PlayerTradeHandle.h"
#include "world/session/GameSession.h"

struct TTradeState : TFeatureState {
  TTradeState() = default;
  ~TTradeState() override {
    if (wb_PlayerTradeHandle == FSecureTrade.get()) wb_PlayerTradeHandle = nullptr;
  }
  std::unique_ptr<TSC_PlayerTradeHandle> FSecureTrade;
};

// The trade state of the current session; null outside the world.
inline TTradeState* TradeState() { return SessionState<TTradeState>(); }
