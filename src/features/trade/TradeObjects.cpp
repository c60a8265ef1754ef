/*
 * Makes the two mail lists and publishes each through a global pointer that owns nothing. On
 * destruction it frees the trade handles and resets the bank state before dropping the lists.
 */
#include "features/trade/TradeObjects.h"

#include "features/trade/Fep_Mail.h"
#include "features/trade/Fep_Store.h"
#include "features/trade/SC_BankHandle.h"
#include "features/trade/SC_PlayerTradeHandle.h"
#include "features/trade/SC_SellsHandle.h"
#include "features/trade/TradeState.h"

namespace {
template <class T>
void Make(std::unique_ptr<T>& slot, T*& global) {
  slot = std::make_unique<T>();
  global = slot.get();
}

template <class T>
void Drop(std::unique_ptr<T>& slot, T*& global) {
  // Cleared before the object dies, and only if it still points to this one.
  if (global == slot.get()) global = nullptr;
  slot.reset();
}
}  // namespace

TTradeObjects::TTradeObjects() {
  Make(MailList, wb_MailList);
  Make(MailRead, wb_MailRead);
}

TTradeObjects::~TTradeObjects() {
  FreeBankHandle();
  BankState() = TBankState{};
  FreePlayerTradeHandle();
  FreeSellsHandle();
  Drop(MailRead, wb_MailRead);
  Drop(MailList, wb_MailList);
}

TTradeState::TTradeState() = default;
TTradeState::~TTradeState() = default;
