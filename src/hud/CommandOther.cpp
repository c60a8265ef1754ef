// The player's own affairs on the command panel's last tab (8000-8037): leaving the
// sect, the nickname, auctions, trade and pick-up grants, top-up and points, the
// character-set switch, and the lists that open in the choice dialog.
#include <string>

#include "engine/tables/Role_SyncInfo.h"
#include "engine/util/GameNotice.h"
#include "engine/util/NotBuilt.h"
#include "engine/util/Ranges.h"
#include "hud/CommandCommon.h"
#include "hud/CommandForm.h"
#include "items/CommandAsks.h"
#include "items/Item_Exchange.h"
#include "items/ListPops.h"
#include "items/NameAnswers.h"
#include "net/requests/AccountRequests.h"
#include "net/requests/MallRequests.h"
#include "net/requests/OtherRequests.h"
#include "net/requests/PartyRequests.h"
#include "net/requests/TradeRequests.h"
#include "platform/SysUtils.h"
#include "text/ChineseType.h"
#include "ui/Cursor.h"
#include "ui/MenuHandler.h"
#include "ui/TextInputForm.h"
#include "world/FactionManager.h"
#include "world/FeatureWindowLink.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Player.h"
#include "world/PlayerManager.h"
#include "world/Role.h"
#include "world/SceneState.h"

namespace {

// The system channel of the message log.
void SystemLine(const std::string& text) { AddNoticeChatLine(text, 12, true, -1); }

// Only checks and opens the password dialog; leaving itself depends on what is entered there. The
// argument 2 marks this purpose, while command 8003 opens the same dialog with 1.
void LeaveSect() {
  if (command_common::ReservedCommandId() || !wb_Role1) return;
  const uint16_t sect = wb_Role1->GetSectId();
  if (sect == 0) return AddNotice("你不属于任何门派");
  // A leader may not leave his own sect, so he is stopped before the password is asked for.
  if (SessionSlot(&TWorldState::wb_FactionManager) && SessionSlot(&TWorldState::wb_FactionManager)->IsLeader(sect, static_cast<int32_t>(wb_Role1->FId)))
    return AddNotice("掌门人不能叛派");
  command_asks::OpenPasswordConfirm(2);
}

// Three places or states rule the auction out: a running contest, map 7110 and the own ship at
// sea. The first that applies gives the notice, and only then is the window asked for.
void Auction() {
  if (command_asks::ContestRunning()) return AddNotice("比赛中无法使用本指令");
  if (CurrentMapNo() == 7110) return AddNotice("此地无法拍卖");
  if (command_asks::OwnShipAtSea()) return AddNotice("出海无法使用此指令");
  command_asks::Ask(TAuctionAsked{}, "features/trade", "the auction house");
}

// The first half of a trade: it arms the cursor, and the click that follows picks the partner in
// SafeTradeClick. The player's own switch must be on, and without a cursor the command ends
// silently.
void SafeTrade() {
  if (command_asks::ContestRunning()) return AddNotice("比赛中无法使用本指令");
  if (!command_asks::CharacterSwitches().SafeTrade) return AddNotice("请先打开安全交易开关");
  if (command_common::ActionBlocked(3) || !wb_Cursor) return;
  wb_Cursor->SetKind(6);
  // The panel is looked up when the click comes, not captured now, so the action does not hold a
  // pointer to a form that may be gone by then.
  wb_Cursor->SetClickAction([](TMouseButton, TShiftState) {
    if (wb_CommandForm) wb_CommandForm->SafeTradeClick();
  });
}

void TopUp() {
  // The server number decides which opener is asked: the range 301 to 400 has a top-up menu of its
  // own, the others get the choice of method.
  const int32_t server = command_asks::ServerNumber();
  if (Within(server, 301, 400)) {
    // Tests a single bit of the flags: 12 (8 + 4) lets the menu open, 7 (4 + 2 + 1) gives the
    // notice.
    if ((command_asks::FeatureFlags() & 8) == 0) return AddNotice("充值功能暂时未开放");
    command_asks::Ask(TTopUpMenuAsked{}, "shell", "top-up menu opener");
    return;
  }
  command_asks::Ask(TRechargeChoiceAsked{}, "shell", "top-up method choice opener");
}

void SwitchCharacterSet() {
  // Traditional (1) turns to simplified (0), anything else to traditional.
  if (wb_ChineseType == 1) {
    wb_ChineseType = 0;
    SystemLine("系统讯息: 已转化为简体汉字,部分功能需要重启后游戏后才能生效！");
  } else {
    wb_ChineseType = 1;
    SystemLine("系统讯息: 已转化为繁体汉字,部分功能需要重启后游戏后才能生效！");
  }
  // Both branches meet here, so the new value is handed on whichever way the switch went.
  SetChineseType(wb_ChineseType);
}

// Shows the exchange list only when its data has arrived. Otherwise the click just sends the
// request and ends without a window; a missing role or sync record counts as not received.
void CoinExchange() {
  if (command_asks::GuestServer()) return;
  const TRole_SyncInfo* sync = wb_Role1 ? wb_Role1->FSyncInfo.get() : nullptr;
  if (sync && sync->ExchangeReceived)
    Twb_CommandForm::ShowPointExchangeList();
  else if (wb_MsgSender)
    SendRawMsg(*wb_MsgSender, TRole_SyncInfo::BuildExchangeRequest());
}

// The same pattern as CoinExchange, with the catalogue's own flag and request: the window opens
// only over a catalogue that has been received.
void PointMall() {
  if (command_asks::GuestServer()) return;
  const TRole_SyncInfo* sync = wb_Role1 ? wb_Role1->FSyncInfo.get() : nullptr;
  if (sync && sync->CatalogueReceived)
    OpenPointMallWindow();
  else if (wb_MsgSender)
    SendRawMsg(*wb_MsgSender, TRole_SyncInfo::BuildMallCatalogueRequest());
}

}  // namespace

// The codes are the base of tab 6 plus the place in the grid. The panel's last place there is 29,
// so its grid gives 8000 to 8029 at most. Numbers without a case, such as 8007, fall to the
// default and do nothing.
void Twb_CommandForm::RunOtherCommand(int32_t code) {
  using command_asks::Ask;
  switch (code) {
    case 8000: return LeaveSect();
    // The answer goes to NicknameEntered; nothing is changed before the player confirms the text.
    case 8001: return command_common::AskCommandText("请输入新的外号", &NicknameEntered);
    case 8002: return Auction();
    case 8003: return command_asks::OpenPasswordConfirm(1);
    case 8004: return SafeTrade();
    case 8005: return command_common::AskCommandText("请输入授权捡自己遗物的人姓名(取消授权请输入自己名字)", &PickupGrantEntered);
    case 8006: Ask(TNewcomerGuideAsked{}, "shell", "newcomer guide viewer"); return;
    case 8008: return TopUp();
    case 8011:
      // Both pointers are needed: the points are read from the role, and the sender is passed by
      // reference.
      if (wb_MsgSender && wb_Role1) ShowRemainingPoints(*wb_MsgSender, wb_Role1->FRemainingPoints);
      return;
    case 8014:
      // Without a card in the bag the sender window would have nothing to send, so the player gets
      // a notice instead.
      if (!HasInvitationCard()) return AddNotice("身上没有喜帖");
      Ask(TInvitationSenderAsked{}, "features/weddings", "the wedding card sender");
      return;
    case 8016: return BuildOzmListPop(255, 100, std::string());
    case 8017: return AskLookUpItem();
    // The lottery words' prize window: the counts reply opens it.
    case 8018:
      // Cleared before the request goes out, so the flag is already 0 when the counts reply comes
      // in.
      Twb_Role::FCardExchange = 0;
      if (wb_MsgSender) SendLotteryCode1(*wb_MsgSender);
      return;
    case 8019: Ask(TServiceMailAsked{}, "features/trade", "the letter to the customer service"); return;
    case 8020: Ask(TMusicChooserAsked{}, "features/boards", "the background music chooser"); return;
    case 8021:
      if (command_asks::GuestServer()) return;
      Ask(TQuizScoreAsked{}, "features/contests", "the quiz score window");
      return;
    case 8022: return CoinExchange();
    case 8023: return PointMall();
    case 8029: return OpenItemExchange();
    case 8024: return command_asks::OpenBonusForm(1);
    case 8030: Ask(TDayLoginAsked{}, "features/contests", "the daily login gift window"); return;
    case 8031: return command_asks::OpenCardCollection();
    case 8032:
      if (wb_CommandForm) wb_CommandForm->ShowTipsList();
      return;
    case 8033: return SwitchCharacterSet();
    case 8034:
      if (wb_CommandForm) wb_CommandForm->FillLightList();
      return;
    case 8035: return OpenCollectionBagWindow();
    case 8036: Ask(TAssistantToggled{}, "features/mall", "the play assistant"); return;
    case 8037: return FillEffectList();
    // The sect menu, after the sect help pages.
    case 8038:
      // The number is the command that resumes after the help pages: 3 opens the sect menu, 1 the
      // master menu, 2 starts the choice of a master. OpenSectHelp stores it and
      // ResumePendingCommand reads it and clears it.
      if (wb_CommandForm) wb_CommandForm->OpenSectHelp(3);
      return;
    // The master menu and choosing a master by a click, each after the sect help
    // pages; the master query and learning from the master (a click) at once.
    case 8039:
      // Roles with ids 71 to 400 skip the pages for commands 1 and 2, so for them this goes on at
      // once. Command 3 shows the pages to everybody.
      if (wb_CommandForm) wb_CommandForm->OpenSectHelp(1);
      return;
    case 8040:
      if (wb_CommandForm) wb_CommandForm->OpenSectHelp(2);
      return;
    case 8041: return ShowMasterQuery();
    case 8042: return StartLearnFromMaster();
    default: return;
  }
}

// The second half of SafeTrade, run by the armed cursor. The partner is whatever lies under the
// mouse at the click; the cast gives null for anything that is not a figure, and the click then
// has no effect.
void Twb_CommandForm::SafeTradeClick() {
  const auto* man = wb_MenuHandler ? dynamic_cast<const Twb_Man*>(wb_MenuHandler->Hover) : nullptr;
  if (!man || !wb_MsgSender) return;
  // The own figure, a busy or grouped one, and one without id cannot trade.
  const int32_t id = man->GetIdleTargetId();
  if (id == -1) return;
  SendTradeRequest(*wb_MsgSender, id, wb_Role1 ? static_cast<int32_t>(wb_Role1->FId) : 0);
}

// The typed name must belong to a player the manager knows at this moment, because the request
// carries an id and not a name.
void Twb_CommandForm::PickupGrantEntered(bool ok, const std::string& text) {
  if (!ok) return;
  const std::string name = Trim(text);
  if (name.empty()) return AddNotice("姓名不能空白");
  // The name is turned into an index and the index into a player. A missing manager gives null as
  // well and ends in the same notice as an unknown name.
  const Twb_Player* player =
      wb_PlayerManager ? wb_PlayerManager->GetByIndex(wb_PlayerManager->IndexOfName(name)) : nullptr;
  if (!player) return AddNotice("此人目前不在线上");
  // Naming oneself withdraws the grant.
  const bool self = wb_Role1 && static_cast<uint32_t>(player->FId) == wb_Role1->FId;
  // Id 0 is the withdrawal: if the role's id is 1234 and the name leads to player 1234, 0 is sent,
  // while a player with id 5678 is sent as 5678.
  if (wb_MsgSender) SendRelicPermission(*wb_MsgSender, self ? 0 : player->FId);
}
