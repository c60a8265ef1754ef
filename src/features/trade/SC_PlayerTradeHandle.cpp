/*
 * Keeps the player's record of one secure trade and moves items and money between it and the role.
 * StartPlayerTradeHandle makes the controller, which the trade state owns through FSecureTrade
 * while wb_PlayerTradeHandle only points at it. Own goods leave the role while the trade runs;
 * ClosePlayerTrade returns them, and CompletePlayerTrade adds the partner's goods instead. Both
 * free the controller at the end, so a second call finds no trade and pays nothing twice.
 */
#include "features/trade/SC_PlayerTradeHandle.h"

#include <memory>

#include "features/martial/DrillWugon.h"
#include "features/trade/Fep_Store_Form.h"
#include "features/trade/SC_PlayerTradeItemForm.h"
#include "features/trade/TradeState.h"
#include "net/requests/TradeRequests.h"
#include "ui/MenuHandler.h"
#include "ui/OKCancelForm.h"
#include "world/PlayerManager.h"
#include "world/Role.h"
#include "world/RoleSettings.h"
#include "world/session/SessionContext.h"
#include "features/martial/MartialState.h"

namespace {

using TTradeTable = std::array<TTradePlace, TSC_PlayerTradeHandle::kPlaces>;

// Item 0 marks an empty place, so a withdrawn offer leaves a hole that is filled first: with
// places 0 to 2 taken and 1 emptied, the next offer goes to 1. Null means the table is full.
TTradePlace* TradeFreePlace(TTradeTable& Places) {
  for (TTradePlace& p : Places)
    if (p.Item == 0) return &p;
  return nullptr;
}

TTradePlace* TradePlaceOf(TTradeTable& Places, uint16_t Item, uint16_t Value, uint8_t Tag) {
  for (TTradePlace& p : Places)
    if (p.Item != 0 && p.Item == Item && p.Value == Value && p.Tag == Tag) return &p;
  return nullptr;
}

// Adds in 64 bits and stops at the 32-bit maximum instead of wrapping: 4294967290 + 10 gives
// 4294967295.
uint32_t TradeSaturatedAdd(uint32_t A, uint32_t B) {
  const uint64_t sum = uint64_t{A} + B;
  return sum > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(sum);
}

constexpr int kTradeSwitchOption = 67;

}  // namespace

// The game master range is tested first, so it wins even for the player's own id: 355 gives
// "GM355".
std::string TSC_PlayerTradeHandle::TraderName(int32_t Id) {
  if (IsGameMaster(Id)) return "GM" + std::to_string(Id);
  if (GameContext().Role() && Id == OwnRoleId()) return GameContext().Role()->GetName();
  return KnownPlayerName(Id);
}

void TSC_PlayerTradeHandle::SetPartners(int32_t Asker, int32_t Asked) {
  FAsker = Asker;
  FAsked = Asked;
  const std::string asker = TraderName(Asker), asked = TraderName(Asked);
  FOwnName = GameContext().Role() ? GameContext().Role()->GetName() : std::string();
  FPartnerName = asker != FOwnName ? asker : asked;
}

bool TSC_PlayerTradeHandle::AddOwnOffer(Twb_Role& Role, uint16_t Item, uint16_t Value, uint8_t Tag) {
  TTradePlace* place = TradeFreePlace(FOwn);
  if (!place) return false;
  // The place is found first, so a full table leaves the bag untouched. If the bag lacks the item
  // the offer is still recorded, but FromBag stays false and no item is created when it is given
  // back.
  const bool taken = Role.RemoveBagItem(Item, Value, 0, Tag);
  *place = TTradePlace{Item, Value, Tag, 0, taken};
  ++FOwnCount;
  return true;
}

bool TSC_PlayerTradeHandle::RemoveOwnOffer(Twb_Role& Role, uint16_t Item, uint16_t Value, uint8_t Tag) {
  TTradePlace* place = TradePlaceOf(FOwn, Item, Value, Tag);
  if (!place) return false;
  // Must come before the place is cleared, since clearing also resets FromBag.
  if (place->FromBag) Role.AddBagItem(Item, Value, 0, Tag);
  *place = TTradePlace{};
  --FOwnCount;
  return true;
}

bool TSC_PlayerTradeHandle::AddPartnerOffer(uint16_t Item, uint16_t Value, uint8_t Tag) {
  TTradePlace* place = TradeFreePlace(FPartner);
  if (!place) return false;
  *place = TTradePlace{Item, Value, Tag, 0, false};
  ++FPartnerCount;
  return true;
}

bool TSC_PlayerTradeHandle::RemovePartnerOffer(uint16_t Item, uint16_t Value, uint8_t Tag) {
  TTradePlace* place = TradePlaceOf(FPartner, Item, Value, Tag);
  if (!place) return false;
  *place = TTradePlace{};
  --FPartnerCount;
  return true;
}

void TSC_PlayerTradeHandle::ReturnOwnOffers(Twb_Role& Role) {
  for (TTradePlace& p : FOwn) {
    if (p.Item != 0 && p.FromBag) Role.AddBagItem(p.Item, p.Value, p.State, p.Tag);
    // Emptying each place as it is returned keeps a repeated call from adding the same items
    // again.
    p = TTradePlace{};
  }
  FOwnCount = 0;
}

bool TSC_PlayerTradeHandle::AcknowledgeOwnMoney(Twb_Role& Role, uint32_t Amount) {
  // Only the change since the last acknowledgement leaves (or returns to) the purse.
  const int64_t change = int64_t{Amount} - FOwnMoneyAcknowledged;
  if (change > int64_t{Role.FMoney}) return false;
  Role.FMoney = static_cast<uint32_t>(int64_t{Role.FMoney} - change);
  FOwnMoneyAcknowledged = Amount;
  return true;
}

// The own side needs no step here: its items and acknowledged money left the role while the trade
// was running.
void TSC_PlayerTradeHandle::ApplyTradeResult(Twb_Role& Role) {
  Role.FMoney = TradeSaturatedAdd(Role.FMoney, FPartnerMoney);
  for (const TTradePlace& p : FPartner)
    if (p.Item != 0) Role.AddBagItem(p.Item, p.Value, p.State, p.Tag);
}

void TSC_PlayerTradeHandle::AskFinalConfirm() {
  AskConfirm(kConfirmTag, "你确认要完成此交易吗？", [](bool yes, int32_t) { AnswerFinalConfirm(yes); });
}

TSC_PlayerTradeHandle* StartPlayerTradeHandle() {
  TTradeState* state = TradeState();
  if (!state) return nullptr;
  // The old trade has to be closed through its own controller; replacing FSecureTrade directly
  // would destroy the record of what must be given back.
  if (state->wb_PlayerTradeHandle) ClosePlayerTrade();
  state->FSecureTrade = std::make_unique<TSC_PlayerTradeHandle>();
  state->wb_PlayerTradeHandle = state->FSecureTrade.get();
  TSC_PlayerTradeItemForm::OpenForTrade();
  return state->wb_PlayerTradeHandle;
}

void FreePlayerTradeHandle() {
  if (TTradeState* state = TradeState()) {
    state->wb_PlayerTradeHandle = nullptr;
    state->FSecureTrade.reset();
  }
}

void ClosePlayerTrade() {
  TSC_PlayerTradeHandle* trade = SessionSlot(&TTradeState::wb_PlayerTradeHandle);
  if (!trade) return;
  if (Twb_Role* role = GameContext().Role()) {
    role->FMoney = TradeSaturatedAdd(role->FMoney, trade->FOwnMoneyAcknowledged);
    // Set to 0 once repaid, so the controller no longer claims money that is back in the purse.
    trade->FOwnMoneyAcknowledged = 0;
    trade->ReturnOwnOffers(*role);
  }
  trade->FOwnMoney = 0;
  trade->FPartnerConfirmed = false;
  TSC_PlayerTradeItemForm::CloseForTrade();
  FreePlayerTradeHandle();
}

void CompletePlayerTrade() {
  TSC_PlayerTradeHandle* trade = SessionSlot(&TTradeState::wb_PlayerTradeHandle);
  if (!trade) return;
  if (GameContext().Role()) trade->ApplyTradeResult(*GameContext().Role());
  FreePlayerTradeHandle();
  TSC_PlayerTradeItemForm::CloseForTrade();
}

void AnswerFinalConfirm(bool Yes) {
  if (!SessionSlot(&TTradeState::wb_PlayerTradeHandle)) return;
  // Step 3 is the final yes and 4 the final no; the no is sent before the trade is closed here.
  GameContext().Send(SendTradeStep, Yes ? 3 : 4);
  if (!Yes) return ClosePlayerTrade();
  // After a yes the trade stays under way, so its window is made modal again.
  if (SessionSlot(&TTradeState::wb_PlayerTradeItemForm) && wb_MenuHandler) wb_MenuHandler->SetModal(1, SessionSlot(&TTradeState::wb_PlayerTradeItemForm));
}

// Asked anew for each message: points or coins that arrive while a busy window is open are
// dropped, not kept for later.
bool SecureTradeMessagesAccepted() { return RoleOption(kTradeSwitchOption) != 0 && !BusyWindowOpen() && !SessionSlot(&TMartialState::wb_DrillWugon); }

// Any id other than the player's own counts as the partner.
void SetTradePoints(int32_t Id, uint16_t Points) {
  TSC_PlayerTradeHandle* trade = SessionSlot(&TTradeState::wb_PlayerTradeHandle);
  if (!trade || !SecureTradeMessagesAccepted()) return;
  (Id == OwnRoleId() ? trade->FOwnPoints : trade->FPartnerPoints) = Points;
}

void SetTradeCoins(int32_t Id, uint32_t Coins) {
  TSC_PlayerTradeHandle* trade = SessionSlot(&TTradeState::wb_PlayerTradeHandle);
  if (!trade || !SecureTradeMessagesAccepted()) return;
  (Id == OwnRoleId() ? trade->FOwnCoins : trade->FPartnerCoins) = Coins;
}
