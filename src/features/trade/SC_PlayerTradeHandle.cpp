#include "features/trade/SC_PlayerTradeHandle.h"

#include <memory>
#include <stdexcept>

#include "engine/util/NotBuilt.h"
#include "features/trade/TradeState.h"
#include "ui/OKCancelForm.h"
#include "world/Role.h"

namespace {

bool Put(std::array<TTradePlace, TSC_PlayerTradeHandle::kPlaces>& Places, int32_t& Count, uint16_t Item,
         uint16_t Value, uint8_t Tag) {
  for (TTradePlace& p : Places) {
    if (p.Item != 0) continue;
    p = TTradePlace{Item, Value, Tag, 0};
    ++Count;
    return true;
  }
  return false;
}

bool Take(std::array<TTradePlace, TSC_PlayerTradeHandle::kPlaces>& Places, int32_t& Count, uint16_t Item,
          uint16_t Value, uint8_t Tag) {
  for (TTradePlace& p : Places) {
    if (p.Item != Item || p.Value != Value || p.Tag != Tag) continue;
    p = TTradePlace{};
    --Count;
    return true;
  }
  return false;
}

}  // namespace

std::string TSC_PlayerTradeHandle::TraderName(int32_t Id, const std::string& Known) {
  if (Id >= 351 && Id <= 360) return "GM" + std::to_string(Id);
  return Known;
}

void TSC_PlayerTradeHandle::Start(int32_t Asker, int32_t Asked, const std::string& AskerName,
                                  const std::string& AskedName) {
  *this = TSC_PlayerTradeHandle{};
  FAsker = Asker;
  FAsked = Asked;
  FAskerName = TraderName(Asker, AskerName);
  FAskedName = TraderName(Asked, AskedName);
}

bool TSC_PlayerTradeHandle::AddOwnItem(Twb_Role& Role, uint16_t Item, uint16_t Value, uint8_t Tag) {
  if (!Put(FOwn, FOwnCount, Item, Value, Tag)) return false;
  Role.RemoveBagItem(Item, Value, 0, Tag);
  return true;
}

bool TSC_PlayerTradeHandle::RemoveOwnItem(Twb_Role& Role, uint16_t Item, uint16_t Value, uint8_t Tag) {
  if (!Take(FOwn, FOwnCount, Item, Value, Tag)) return false;
  Role.AddBagItem(Item, Value, 0, Tag);
  return true;
}

bool TSC_PlayerTradeHandle::AddPartnerItem(uint16_t Item, uint16_t Value, uint8_t Tag) {
  return Put(FPartner, FPartnerCount, Item, Value, Tag);
}

bool TSC_PlayerTradeHandle::RemovePartnerItem(uint16_t Item, uint16_t Value, uint8_t Tag) {
  return Take(FPartner, FPartnerCount, Item, Value, Tag);
}

void TSC_PlayerTradeHandle::ReturnOwnItems(Twb_Role& Role) {
  for (TTradePlace& p : FOwn) {
    if (p.Item == 0) continue;
    Role.AddBagItem(p.Item, p.Value, 0, p.Tag);
    p = TTradePlace{};
  }
  FOwnCount = 0;
}

void TSC_PlayerTradeHandle::Complete(Twb_Role& Role) {
  const uint64_t money = uint64_t{Role.FMoney} + FPartnerMoney;
  Role.FMoney = money > 0xFFFFFFFFu ? 0xFFFFFFFFu : static_cast<uint32_t>(money);
  for (const TTradePlace& p : FPartner)
    if (p.Item != 0) Role.AddBagItem(p.Item, p.Value, 0, p.Tag);
}

void TSC_PlayerTradeHandle::AskConfirm() {
  if (!wb_OKCancelForm) return;
  wb_OKCancelForm->Confirm(kConfirmTag, "你确认要完成此交易吗？",
                           [](bool, int32_t) { NotBuilt("features/trade", "secure trade completion answer"); });
}

TSC_PlayerTradeHandle& StartPlayerTradeHandle() {
  TTradeState* state = TradeState();
  if (!state) throw std::logic_error("a secure trade outside the world");
  FreePlayerTradeHandle();
  state->FSecureTrade = std::make_unique<TSC_PlayerTradeHandle>();
  wb_PlayerTradeHandle = state->FSecureTrade.get();
  return *state->FSecureTrade;
}

void FreePlayerTradeHandle() {
  wb_PlayerTradeHandle = nullptr;
  if (TTradeState* state = TradeState()) state->FSecureTrade.reset();
}
