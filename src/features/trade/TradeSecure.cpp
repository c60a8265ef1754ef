// Secure trade between two players: the start (31), an item put on or taken off the
// table (32), the money offered (33), the completion (34) and the state changes (35).
// Items offered leave the bag at once and money offered leaves the money carried;
// both come back when the trade is cancelled.
#include <cstdint>
#include <string>

#include "engine/util/NotBuilt.h"
#include "features/martial/DrillWugon.h"
#include "features/trade/Fep_Store_Form.h"
#include "features/trade/SC_PlayerTradeHandle.h"
#include "hud/NoteForm.h"
#include "net/PayloadReader.h"
#include "ui/OKCancelForm.h"
#include "world/Player.h"
#include "world/PlayerManager.h"
#include "world/Role.h"
#include "world/RoleSettings.h"
#include "world/session/Dispatch.h"

namespace {

constexpr int kTradeSwitch = 67;

// The player takes trades: the switch is on and no window that keeps the player busy
// is open.
bool TradeAccepted() {
  const bool on = RoleOption(kTradeSwitch) != 0;
  return on && !BusyWindowOpen() && !wb_DrillWugon;
}

int32_t ReadId(TPayloadReader& r, const char* field) { return r.NonNegative32(field); }

void CloseTradeWindow() { NotBuilt("features/trade", "secure trade window"); }

// The own offer goes back: the money into the money carried, the items into the bag.
void EndTrade(Twb_Role* role) {
  TSC_PlayerTradeHandle* trade = wb_PlayerTradeHandle;
  if (role) {
    const uint64_t money = uint64_t{role->FMoney} + trade->FOwnMoney;
    role->FMoney = money > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(money);
    trade->FOwnMoney = 0;
    trade->FPartnerConfirmed = false;
    trade->ReturnOwnItems(*role);
  }
  FreePlayerTradeHandle();
  CloseTradeWindow();
}

void OnSecureTradeRequest(TSessionContext& stage, TPayloadReader& r) {
  const int32_t asker = ReadId(r, "the asking player");
  const int32_t asked = ReadId(r, "the asked player");
  if (TradeAccepted()) {
    StartPlayerTradeHandle().Start(asker, asked, KnownPlayerName(asker), KnownPlayerName(asked));
    CloseTradeWindow();
    return;
  }
  const int32_t own = stage.OwnId();
  if (asked == own) {
    if (const Twb_Player* p = KnownPlayer(asker)) note_form::Notice(p->GetName() + "要求进行安全交易");
  }
  if (asker == own) note_form::Notice("对方没空进行安全交易");
}

void OnSecureTradeItems(TSessionContext& stage, TPayloadReader& r) {
  const uint8_t first = r.U8("the first mark");
  const uint8_t second = r.U8("the second mark");
  if (first != 1 || second != 1) return;
  const int32_t id = ReadId(r, "the player");
  const uint8_t kind = r.U8("the kind");
  const std::string text = r.Text16("the item");
  const uint8_t tag = r.U8("the tag");
  TSC_PlayerTradeHandle* trade = wb_PlayerTradeHandle;
  if (!TradeAccepted() || !trade || text.size() < 4) return;
  const auto word = [&text](size_t at) {
    return static_cast<uint16_t>(static_cast<uint8_t>(text[at]) | static_cast<uint8_t>(text[at + 1]) << 8);
  };
  const uint16_t item = word(0), value = word(2);
  if (id == stage.OwnId()) {
    if (!wb_Role1) return;
    if (kind == 1) trade->AddOwnItem(*wb_Role1, item, value, tag);
    if (kind == 2) trade->RemoveOwnItem(*wb_Role1, item, value, tag);
    return;
  }
  if (kind == 1) trade->AddPartnerItem(item, value, tag);
  if (kind == 2) trade->RemovePartnerItem(item, value, tag);
}

void OnSecureTradeMoney(TSessionContext& stage, TPayloadReader& r) {
  const int32_t id = ReadId(r, "the player");
  const uint32_t amount = r.U32("the amount");
  TSC_PlayerTradeHandle* trade = wb_PlayerTradeHandle;
  if (!TradeAccepted() || !trade) return;
  if (id != stage.OwnId()) {
    trade->FPartnerMoney = amount;
    return;
  }
  Twb_Role* role = wb_Role1;
  if (!role) return;
  // A new offer replaces the last: only the difference leaves (or comes back to) the
  // money carried.
  const int64_t change = int64_t{amount} - trade->FOwnMoney;
  if (change > int64_t{role->FMoney}) return;
  role->FMoney = static_cast<uint32_t>(int64_t{role->FMoney} - change);
  trade->FOwnMoney = amount;
}

void OnSecureTradeDone(TSessionContext&, TPayloadReader&) {
  TSC_PlayerTradeHandle* trade = wb_PlayerTradeHandle;
  if (!TradeAccepted() || !trade) return;
  if (wb_Role1) trade->Complete(*wb_Role1);
  FreePlayerTradeHandle();
  note_form::Notice("交易完成");
  CloseTradeWindow();
}

void OnSecureTradeState(TSessionContext& stage, TPayloadReader& r) {
  const uint8_t kind = r.U8("the kind");
  if (!TradeAccepted()) return;
  TSC_PlayerTradeHandle* trade = wb_PlayerTradeHandle;
  switch (kind) {
    case 0: {
      (void)ReadId(r, "the player");
      note_form::Notice("交易取消");
      if (trade) EndTrade(wb_Role1);
      Twb_OKCancelForm* box = wb_OKCancelForm;
      if (box && box->Visible && box->TagMode == 1 && box->IntTag == TSC_PlayerTradeHandle::kConfirmTag) box->Cancel();
      return;
    }
    case 1: {
      const int32_t id = ReadId(r, "the player");
      if (!trade || id == stage.OwnId()) return;
      note_form::Notice("对方已经确认交易");
      trade->FPartnerConfirmed = true;
      return;
    }
    case 2:
      (void)ReadId(r, "the player");
      if (!trade) return;
      EndTrade(wb_Role1);
      note_form::Notice("Server取消交易");
      return;
    case 3: {
      const int32_t id = ReadId(r, "the player");
      if (id != stage.OwnId()) note_form::Notice("对方已经取消确认交易");
      if (trade) trade->FPartnerConfirmed = false;
      return;
    }
    case 4:
      if (trade) trade->AskConfirm();
      return;
    case 5:
      if (trade) trade->FStatus = "对方已经再度确认了";
      return;
    default: return;
  }
}

}  // namespace

void RegisterTradeSecureHandlers(TDispatch& d) {
  d.Add(31, "OnSecureTradeRequest", OnSecureTradeRequest);
  d.Add(32, "OnSecureTradeItems", OnSecureTradeItems);
  d.Add(33, "OnSecureTradeMoney", OnSecureTradeMoney);
  d.Add(34, "OnSecureTradeDone", OnSecureTradeDone);
  d.Add(35, "OnSecureTradeState", OnSecureTradeState);
}
