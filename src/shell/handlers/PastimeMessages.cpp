// Pastimes the server drives: the dice tables (154 opens one, 155 gives the single
// table's dice, 171 drives the party table) and the word lottery (164 a ticket
// bought, 165 the draw, 166 its chat channel).
#include <memory>
#include <string>

#include "engine/util/GameNotice.h"
#include "engine/util/NotBuilt.h"
#include "features/gm/GMResultForms.h"
#include "features/minigames/DiceTables.h"
#include "features/orgs/ImportantMes.h"
#include "hud/NoteForm.h"
#include "hud/SysButton.h"
#include "net/PayloadReader.h"
#include "scene/SceneCtrl.h"
#include "shell/login/GameSet.h"
#include "shell/stage/Dispatch.h"
#include "shell/handlers/Pastimes.h"
#include "shell/stage/StageContext.h"
#include "ui/MenuHandler.h"
#include "world/Role.h"

namespace {

constexpr uint8_t kDiceSceneKind = 4;
constexpr uint16_t kWordLotteryTicket = 40322;
constexpr int kWordLotteryChannelSwitch = 25;

// The tables own the screen: the HUD strip's six windows leave it while one runs.
void ShowTableHud(bool shown) {
  for (Twb_SysButton* b : wb_SysButtons) {
    if (!b || !wb_MenuHandler) continue;
    if (shown)
      wb_MenuHandler->ShowLater(b);
    else
      wb_MenuHandler->HideLater(b);
  }
  if (Twix_ImportantMes* bar = wb_ImportantMes; bar && wb_MenuHandler) {
    if (shown)
      wb_MenuHandler->ShowLater(bar);
    else
      wb_MenuHandler->HideLater(bar);
  }
}

std::unique_ptr<TSC_DiceHandle> gSingle;
std::unique_ptr<TSC_MultiDiceHandle> gParty;

uint8_t CtrlSceneKind() { return wb_SceneCtrl ? wb_SceneCtrl->FSceneKind : 0; }

void EnterTable(int32_t diceKind) {
  if (wb_SceneCtrl) {
    wb_SceneCtrl->FSceneKind = kDiceSceneKind;
    wb_SceneCtrl->FDiceKind = diceKind;
  }
  ShowTableHud(false);
}

void EndPartyTable(const char* notice) {
  AddNotice(notice);
  if (wb_SceneCtrl && gParty) wb_SceneCtrl->FSceneKind = gParty->FSavedSceneKind;
  ShowTableHud(true);
  wb_MultiDiceHandle = nullptr;
  gParty.reset();
}

int64_t OwnMoney() { return wb_Role1 ? wb_Role1->FMoney : 0; }
void SetOwnMoney(uint32_t money) {
  if (wb_Role1) wb_Role1->FMoney = money;
}

void OnDiceGame(TStageContext&, TPayloadReader& r) {
  const uint8_t kind = r.U8("the kind");
  if (kind == 1) {
    if (gSingle) return;
    gSingle = std::make_unique<TSC_DiceHandle>(CtrlSceneKind());
    wb_DiceHandle = gSingle.get();
    EnterTable(0);
  } else if (kind == 3) {
    if (gParty) return;
    gParty = std::make_unique<TSC_MultiDiceHandle>(CtrlSceneKind());
    wb_MultiDiceHandle = gParty.get();
    EnterTable(1);
  } else if (kind == 4) {
    // The game master's lock list with the server's own reason texts.
    ShowLockList(ReadLockReasonList(r));
  }
}

void OnDiceResult(TStageContext&, TPayloadReader& r) {
  if (!gSingle) return;
  const uint8_t d1 = r.U8("die 1"), d2 = r.U8("die 2"), d3 = r.U8("die 3");
  const uint32_t money = static_cast<uint32_t>(r.NonNegative32("the money"));
  gSingle->Result(d1, d2, d3, OwnMoney(), money);
  SetOwnMoney(money);
}

void OnGambleTable(TStageContext& Stage, TPayloadReader& r) {
  if (!gParty) return;
  TSC_MultiDiceHandle& t = *gParty;
  const int32_t own = Stage.FRoleId;
  switch (r.U8("the sub-code")) {
    case 1: {
      const int32_t id = r.NonNegative32("the id");
      if (id == own && t.FState == 2) t.FState = 3;
      t.Confirm(id);
      t.FPot += t.FBet;
      break;
    }
    case 2: {
      const int32_t id = r.NonNegative32("the id");
      if (id == t.FSeats[0].Id) {
        EndPartyTable("队长结束赌局");
        return;
      }
      t.RemoveSeat(id);
      break;
    }
    case 3: {
      const int32_t id = r.NonNegative32("the id");
      const uint8_t a = r.U8("die 1"), b = r.U8("die 2");
      t.FState = id == own ? 7 : 6;
      t.FDice = {a, b};
      if (const int seat = t.SeatOf(id); seat >= 0) t.FSeats[seat].Value = a + b;
      break;
    }
    case 4: {
      t.FBet = r.NonNegative32("the bet");
      if (t.FState == 1)
        t.FState = 2;
      else if (t.FState == 0)
        t.FState = 3;
      t.FPot = t.FBet;
      t.FSeats[0].Confirmed = true;
      break;
    }
    case 5: {
      const uint32_t money = static_cast<uint32_t>(r.NonNegative32("the money"));
      t.FMoney = money;
      SetOwnMoney(money);
      break;
    }
    case 6:
      t.FState = 5;
      t.FTimerRunning = true;
      break;
    case 7: EndPartyTable("赌局取消"); break;
    case 8: t.FState = 4; break;
    case 9: t.FState = 8; break;
    case 10: {
      const uint8_t flag = r.U8("the flag");
      const int32_t bet = r.NonNegative32("the bet");
      if (flag == 1) {
        t.FBet = t.FPot = bet;
        t.FSeats[0].Confirmed = true;
      } else {
        AddNotice("已有人确认赌注不可变更赌注");
      }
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
  SetOwnMoney(money);
  AddNotice("您已经成功购得字花");
  if (!wb_Role1) return;
  wb_Role1->AddBagItem(item, value, 0, tag);
  wb_Role1->FWordLotteryValue = ticketValue;
}

void OnWordLotteryDraw(TStageContext&, TPayloadReader& r) {
  const uint32_t money = static_cast<uint32_t>(r.NonNegative32("the money"));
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
  if (!wb_GameSet || wb_GameSet->FOptions[kWordLotteryChannelSwitch] == 0) return;
  if (wb_NoteForm) wb_NoteForm->AddChatLine("<字花>: " + text, 8, true, -1);
}

}  // namespace

// The tables end with the stage; the game keeps no table across a new world.
void ResetDiceTables() {
  wb_DiceHandle = nullptr;
  wb_MultiDiceHandle = nullptr;
  gSingle.reset();
  gParty.reset();
}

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
