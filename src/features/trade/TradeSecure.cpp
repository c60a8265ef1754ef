// Secure trade between two players: the start (31), an item put on or taken off the
// table (32), the money offered (33), the completion (34) and the state changes (35).
// An item leaves the bag when the server echoes the offer and money leaves the purse
// when the server acknowledges it; a cancelled trade gives both back.
#include <cstdint>
#include <string>

#include "features/mall/Tol_Inlay.h"
#include "features/trade/SC_PlayerTradeHandle.h"
#include "hud/NoteForm.h"
#include "net/PayloadReader.h"
#include "ui/OKCancelForm.h"
#include "world/Player.h"
#include "world/PlayerManager.h"
#include "world/Role.h"
#include "world/session/SessionContext.h"
#include "features/trade/TradeState.h"
#include "features/mall/MallState.h"

namespace {

int32_t ReadId(TPayloadReader& r, const char* field) { return r.NonNegative32(field); }

}  // namespace

void TTradeState::OnSecureTradeRequest(TSessionContext& stage, TPayloadReader& r) {
  const int32_t asker = ReadId(r, "the asking player");
  const int32_t asked = ReadId(r, "the asked player");
  // A player busy inlaying a gem cannot start a trade either: its cells hold bag items.
  if (SecureTradeMessagesAccepted() && !SessionSlot(&TMallState::wb_TolInlay)) {
    // A trade still open is closed first: its offers come back before the new one.
    if (TSC_PlayerTradeHandle* trade = StartPlayerTradeHandle()) trade->SetPartners(asker, asked);
    return;
  }
  const int32_t own = stage.OwnId();
  if (asked == own) {
    if (const Twb_Player* p = KnownPlayer(asker)) note_form::Notice(p->GetName() + "要求进行安全交易");
  }
  if (asker == own) note_form::Notice("对方没空进行安全交易");
}

void TTradeState::OnSecureTradeItems(TSessionContext& stage, TPayloadReader& r) {
  const uint8_t first = r.U8("the first mark");
  const uint8_t second = r.U8("the second mark");
  if (first != 1 || second != 1) return;
  const int32_t id = ReadId(r, "the player");
  const uint8_t kind = r.U8("the kind");
  const std::string text = r.Text16("the item");
  const uint8_t tag = r.U8("the tag");
  TSC_PlayerTradeHandle* trade = SessionSlot(&TTradeState::wb_PlayerTradeHandle);
  if (!SecureTradeMessagesAccepted() || !trade || text.size() < 4) return;
  const auto word = [&text](size_t at) {
    return static_cast<uint16_t>(static_cast<uint8_t>(text[at]) | static_cast<uint8_t>(text[at + 1]) << 8);
  };
  const uint16_t item = word(0), value = word(2);
  if (id == stage.OwnId()) {
    if (!stage.Role()) return;
    if (kind == 1) trade->AddOwnOffer(*stage.Role(), item, value, tag);
    if (kind == 2) trade->RemoveOwnOffer(*stage.Role(), item, value, tag);
    return;
  }
  if (kind == 1) trade->AddPartnerOffer(item, value, tag);
  if (kind == 2) trade->RemovePartnerOffer(item, value, tag);
}

void TTradeState::OnSecureTradeMoney(TSessionContext& stage, TPayloadReader& r) {
  const int32_t id = ReadId(r, "the player");
  const uint32_t amount = r.U32("the amount");
  TSC_PlayerTradeHandle* trade = SessionSlot(&TTradeState::wb_PlayerTradeHandle);
  if (!SecureTradeMessagesAccepted() || !trade) return;
  if (id != stage.OwnId()) {
    trade->FPartnerMoney = amount;
    return;
  }
  if (stage.Role() && !trade->AcknowledgeOwnMoney(*stage.Role(), amount))
    r.Fail("the amount", "more than the purse holds");
}

void TTradeState::OnSecureTradeDone(TSessionContext&, TPayloadReader&) {
  if (!SecureTradeMessagesAccepted() || !SessionSlot(&TTradeState::wb_PlayerTradeHandle)) return;
  CompletePlayerTrade();
  note_form::Notice("交易完成");
}

namespace {

// The final question still open when the trade ends goes away; its answer finds no
// trade and sends nothing.
void DismissFinalQuestion() {
  Twb_OKCancelForm* box = wb_OKCancelForm;
  if (box && box->Visible && box->TagMode == 1 && box->IntTag == TSC_PlayerTradeHandle::kConfirmTag) box->Cancel();
}

}  // namespace

void TTradeState::OnSecureTradeState(TSessionContext& stage, TPayloadReader& r) {
  const uint8_t kind = r.U8("the kind");
  if (!SecureTradeMessagesAccepted()) return;
  TSC_PlayerTradeHandle* trade = SessionSlot(&TTradeState::wb_PlayerTradeHandle);
  switch (kind) {
    case 0:
      (void)ReadId(r, "the player");
      note_form::Notice("交易取消");
      ClosePlayerTrade();
      DismissFinalQuestion();
      return;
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
      ClosePlayerTrade();
      DismissFinalQuestion();
      note_form::Notice("Server取消交易");
      return;
    case 3: {
      const int32_t id = ReadId(r, "the player");
      if (id != stage.OwnId()) note_form::Notice("对方已经取消确认交易");
      if (trade) trade->FPartnerConfirmed = false;
      return;
    }
    case 4:
      if (trade) trade->AskFinalConfirm();
      return;
    case 5:
      if (trade) trade->FStatus = "对方已经再度确认了";
      return;
    default: return;
  }
}
