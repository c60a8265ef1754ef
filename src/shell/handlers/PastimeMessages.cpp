// Pastimes the server drives: the dice tables (154 opens one, 155 gives the single
// table's dice, 171 drives the party table) and the word lottery (164 a ticket
// bought, 165 the draw, 166 its chat channel).
#include <memory>
#include <string>

#include "engine/util/GameNotice.h"
#include "features/gm/GMResultForms.h"
#include "features/minigames/DiceTables.h"
#include "hud/NoteForm.h"
#include "net/PayloadReader.h"
#include "world/GameSet.h"
#include "shell/stage/Dispatch.h"
#include "shell/handlers/Pastimes.h"
#include "shell/stage/StageContext.h"
#include "world/Role.h"

namespace {

// Passes the server's dice and word-lottery messages on to the open dice tables, the own character
// and the chat. The dice handlers hold no game state: they look up the open table, do nothing
// without one, and hand it the values read. The lottery handlers take the server's money figure as
// the new balance and tell the player the outcome.
constexpr uint16_t kWordLotteryTicket = 40322;
constexpr int kWordLotteryChannelSwitch = 25;

// Without an own character the balance counts as 0. The 64-bit type lets a caller subtract without
// wrapping.
int64_t OwnMoney() { return wb_Role1 ? wb_Role1->FMoney : 0; }
void SetOwnMoney(uint32_t money) {
  if (wb_Role1) wb_Role1->FMoney = money;
}

void OnDiceGame(TStageContext&, TPayloadReader& r) {
  const uint8_t kind = r.U8("the kind");
  // Kinds 1 and 3 open tables 0 and 1; kind 2 and other values do nothing.
  if (kind == 1) {
    OpenDiceTable(0);
  } else if (kind == 3) {
    OpenDiceTable(1);
  } else if (kind == 4) {
    // The game master's lock list with the server's own reason texts.
    ShowLockList(ReadLockReasonList(r));
  }
}

void OnDiceResult(TStageContext&, TPayloadReader& r) {
  TSC_DiceHandle* t = SingleDiceTable();
  if (!t) return;
  // The dice go into locals first because the order in which call arguments are evaluated is not
  // fixed; reading inside the call could swap them.
  const uint8_t d1 = r.U8("die 1"), d2 = r.U8("die 2"), d3 = r.U8("die 3");
  const uint32_t money = r.U32("the money");
  t->Result(d1, d2, d3, money);
}

void OnGambleTable(TStageContext&, TPayloadReader& r) {
  TSC_MultiDiceHandle* t = PartyDiceTable();
  if (!t) return;
  switch (r.U8("the sub-code")) {
    case 1: t->PlayerConfirmed(r.I32("the id")); break;
    case 2:
      // PlayerLeft decides whether this departure ends the game; only then is the table closed,
      // with the leader's message.
      if (t->PlayerLeft(r.I32("the id"))) EndPartyDiceTable("队长结束赌局");
      break;
    case 3: {
      const int32_t id = r.I32("the id");
      const uint8_t a = r.U8("die 1"), b = r.U8("die 2");
      t->Thrown(id, a, b);
      break;
    }
    case 4: t->StakeSet(r.NonNegative32("the stake")); break;
    case 5: t->ResultMoney(r.U32("the money")); break;
    case 6: t->OwnTurn(); break;
    case 7: EndPartyDiceTable("赌局取消"); break;
    case 8: t->FState = 4; break;
    case 9: t->ShowResult(); break;
    case 10: {
      const uint8_t ok = r.U8("the answer");
      // The answer is read above, before the stake, to keep the payload's order. Anything but 1
      // counts as a refusal, and the stake is passed on in both cases.
      t->StakeChanged(ok == 1, r.NonNegative32("the stake"));
      break;
    }
    default: break;
  }
}

void OnWordLotteryBought(TStageContext&, TPayloadReader& r) {
  const uint16_t item = r.U16("the ticket");
  const uint16_t value = r.U16("the value");
  const uint8_t tag = r.U8("the tag");
  const uint32_t money = static_cast<uint32_t>(r.NonNegative32("the money"));
  const uint32_t ticketValue = static_cast<uint32_t>(r.NonNegative32("the ticket value"));
  // The server sends the new balance, not the price, so nothing is subtracted here.
  SetOwnMoney(money);
  AddNotice("您已经成功购得字花");
  if (!wb_Role1) return;
  wb_Role1->AddBagItem(item, value, 0, tag);
  wb_Role1->FWordLotteryValue = ticketValue;
}

void OnWordLotteryDraw(TStageContext&, TPayloadReader& r) {
  const uint32_t money = static_cast<uint32_t>(r.NonNegative32("the money"));
  // Has to be worked out before SetOwnMoney overwrites the old balance. Holding 1000 and receiving
  // 1500 means 500 won; an equal or lower figure means no win.
  const int64_t win = static_cast<int64_t>(money) - OwnMoney();
  SetOwnMoney(money);
  if (win <= 0)
    AddNotice("您未中奖");
  else
    AddNotice("本期字花开奖您共赢得" + std::to_string(win) + "元");
  if (!wb_Role1) return;
  TRoleBagSection& s = wb_Role1->FBag3;
  for (int32_t i = 0; i < s.Used && i < TRoleBagSection::kEntries; ++i)
    if (s.Entries[i].Item == kWordLotteryTicket) wb_Role1->DeleteBagEntry(3, i);
}

void OnWordLotteryChat(TStageContext&, TPayloadReader& r) {
  const std::string text = r.Rest();
  // The text is shown only while the player's option for this channel is on.
  if (!wb_GameSet || wb_GameSet->FOptions[kWordLotteryChannelSwitch] == 0) return;
  if (wb_NoteForm) wb_NoteForm->AddChatLine("<字花>: " + text, 8, true, -1);
}

}  // namespace

// The tables end with the stage; the game keeps no table across a new world.
void ResetDiceTables() { FreeDiceTables(); }

// Declared here so that RegisterPastimeHandlers can register the lottery's handlers along with its
// own.
void RegisterLotteryHandlers(TDispatch& d);

void RegisterPastimeHandlers(TDispatch& d) {
  RegisterLotteryHandlers(d);
  d.Add(154, "OnDiceGame", OnDiceGame);
  d.Add(155, "OnDiceResult", OnDiceResult);
  d.Add(171, "OnGambleTable", OnGambleTable);
  d.Add(164, "OnWordLotteryBought", OnWordLotteryBought);
  d.Add(165, "OnWordLotteryDraw", OnWordLotteryDraw);
  d.Add(166, "OnWordLotteryChat", OnWordLotteryChat);
}
