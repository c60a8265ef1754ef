// The house services of the estate messages (188): the purchase-order and selling
// stalls' reports, the fees of the game board and the bed, resting in a house, the
// strong box, the players' development marks, the wish lanterns, the jewel box, the
// timed effects of pills, hearts and tokens, the exchange points and the refining
// cursor.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

#include "engine/tables/ItemTable.h"
#include "engine/util/EngineLog.h"
#include "engine/util/FileLog.h"
#include "engine/util/FrameClock.h"
#include "features/contests/GuessLight.h"
#include "features/houses/HouseFurnishing.h"
#include "features/houses/HousesState.h"
#include "features/houses/HouseListForms.h"
#include "features/houses/JewelBox.h"
#include "features/houses/StoneMaker.h"
#include "features/houses/StallWindows.h"
#include "hud/NoteForm.h"
#include "world/session/SessionSlots.h"
#include "features/houses/Wix_homeHandle.h"
#include "features/trade/SC_PlayerTradeHandle.h"
#include "net/requests/GuardedRequests.h"
#include "net/requests/ServiceRequests.h"
#include "world/WishLights.h"
#include "hud/ControlForm.h"
#include "items/LogisticsLists.h"
#include "net/PayloadReader.h"
#include "platform/Clock.h"
#include "scene/SceneCtrl.h"
#include "world/session/HandlerKit.h"
#include "shell/stage/Dispatch.h"
#include "shell/stage/StageContext.h"
#include "text/LocaleText.h"
#include "ui/Cursor.h"
#include "ui/Editor.h"
#include "ui/MenuHandler.h"
#include "ui/OKCancelForm.h"
#include "world/Man.h"
#include "world/Role.h"
#include "world/Wix_HighLevelSkill.h"
#include "features/minigames/MinigamesState.h"
#include "items/ItemsState.h"

using handlers::KnownName;
using handlers::KnownPlayer;
using note_form::Notice;
using handlers::Num;
using handlers::kMostDays;

namespace {

// The item's name, or false when the item table holds no record of it.
bool ItemName(uint16_t Item, std::string& Name) {
  // Record index 0 means the table has no such item. Name is left untouched then, and NameOrEmpty
  // relies on that by starting from an empty string.
  if (GetItemRecordIndex(Item) == 0) return false;
  Name = GetItemRecord(Item).NameText();
  return true;
}

// For texts that can do without the name: an unknown item gives an empty string instead of
// stopping the caller.
std::string NameOrEmpty(uint16_t Item) {
  std::string name;
  ItemName(Item, name);
  return name;
}

// ---- The purchase-order stall ----

void OnRegraterWindow(TStageContext&, TPayloadReader& r) {
  // Orders are added to the window one by one, and it opens after the last has been taken. An
  // empty payload opens it with no order added.
  Twix_RegraterForm& w = RegraterForm();
  while (!r.AtEnd()) {
    const uint8_t rowId = r.U8("the order");
    const uint16_t item = r.U16("the item");
    const uint16_t count = r.U16("the count");
    const int32_t price = r.NonNegative32("the price");
    // A false return means the window has no room for the order; the message ends there, before
    // Open.
    if (!w.AddListedRow(rowId, item, count, static_cast<uint32_t>(price))) {
      WriteErrorLog("OnRegraterWindow: more than 12 orders");
      return;
    }
  }
  w.Open();
}

void OnPurchaseOrderPlaced(TStageContext&, TPayloadReader& r) {
  const uint8_t result = r.U8("the result");
  const uint8_t rowId = r.U8("the order");
  const uint16_t item = r.U16("the item");
  const uint16_t count = r.U16("the count");
  const auto money = static_cast<uint32_t>(r.NonNegative32("the money"));
  Twix_RegraterForm& w = RegraterForm();
  // The old balance has to be taken before SetOwnMoney replaces it, because the message carries
  // the new balance and not the cost. With 5000 before and 4200 now, OrderPlaced is told 800.
  const uint32_t before = wb_Role1 ? wb_Role1->FMoney : 0;
  if (result == 1) {
    if (!w.OrderPlaced(rowId, item, count, before - money)) return;
  } else {
    // A refused order still names its row, which must lie in 1 to kRows before the window is asked
    // to undo it. A row outside that range ends the message with the own money unchanged.
    if (rowId < 1 || rowId > Twix_RegraterForm::kRows) return;
    w.OrderRefused(rowId);
  }
  SetOwnMoney(money);
}

void OnPurchaseOrderWithdrawn(TStageContext&, TPayloadReader& r) {
  const uint8_t rowId = r.U8("the order");
  const auto money = static_cast<uint32_t>(r.NonNegative32("the money"));
  // The message does not say which item was withdrawn; it comes from FWithdrawItem in the home
  // handle, or is 0 when there is no handle.
  RegraterForm().OrderWithdrawn(rowId, wb_HomeHandle ? wb_HomeHandle->FWithdrawItem : 0);
  SetOwnMoney(money);
}

// ---- The selling stall ----

void OnChandleryWindow(TStageContext&, TPayloadReader& r) {
  Twix_homeHandle* home = wb_HomeHandle;
  if (!home) return;
  const uint32_t own = OwnRoleFId();
  // Whoever runs the stall gets the owner's window: the owner while there is no tenant, otherwise
  // the tenant. With owner 10 and tenant 20, player 20 gets it and player 10 sees the buyer's. The
  // test for own != 0 keeps a missing own id from matching a tenant of 0.
  const bool owner = (home->FOwnerId == own && home->FTenantId == 0) || (own != 0 && home->FTenantId == own);
  // Both windows share the row base, so one loop can fill either of them.
  TChandleryRows& w = owner ? static_cast<TChandleryRows&>(ChandleryForm()) : ChandleryBuyerForm();
  // The count doubles as the row index while the list is read: it starts at 0 and rises after a
  // row has been accepted, so it equals the number of rows held.
  home->FStallCount = 0;
  while (!r.AtEnd()) {
    const uint16_t item = r.U16("the item");
    const uint16_t value2 = r.U16("the second value");
    const uint8_t byte = r.U8("the byte");
    const int32_t price = r.NonNegative32("the price");
    if (!w.AddListedRow(home->FStallCount, item, value2, byte, static_cast<uint32_t>(price))) {
      WriteErrorLog("OnChandleryWindow: more than 30 rows");
      return;
    }
    ++home->FStallCount;
  }
  // The geometry depends on the final count, so it is set after the last row and before the window
  // opens.
  w.SetGeometry(home->FStallCount);
  if (owner)
    ChandleryForm().Open();
  else
    ChandleryBuyerForm().Open();
}

void OnChandlerySetItem(TStageContext&, TPayloadReader& r) {
  const uint8_t result = r.U8("the result");
  r.Skip(1, "a byte");
  const uint16_t item = r.U16("the item");
  const uint16_t value2 = r.U16("the second value");
  const uint8_t byte = r.U8("the byte");
  const int32_t price = r.NonNegative32("the price");
  // The result is judged after the fields are read. Anything but 1 shows the failure notice and
  // leaves the stall as it was.
  if (result != 1) return Notice("设置贩卖物品失败");
  Twix_homeHandle* home = wb_HomeHandle;
  // A full stall takes no further item, which keeps FStallCount within kRows.
  if (!home || home->FStallCount >= static_cast<int32_t>(TChandleryRows::kRows)) return;
  Twix_ChandleryForm& w = ChandleryForm();
  // AddItem is given the count plus one, where AddListedRow got the bare count: with four rows
  // held, the new item goes in as 5. The count follows once the window has accepted it.
  if (!w.AddItem(home->FStallCount + 1, item, value2, byte, static_cast<uint32_t>(price))) return;
  ++home->FStallCount;
  w.SetGeometry(home->FStallCount);
}

void OnChandleryItemRemoved(TStageContext&, TPayloadReader& r) {
  // The six bytes describing the item are passed over; the row to remove is the one kept in
  // FRemoveSlot.
  r.Skip(6, "the removed item");
  Twix_homeHandle* home = wb_HomeHandle;
  if (!home) return;
  // A slot outside the stall names no row: nothing leaves and the counts stay.
  const int32_t slot = home->FRemoveSlot;
  if (slot < 1 || slot > static_cast<int32_t>(TChandleryRows::kRows) || home->FStallCount < 1) {
    WriteErrorLog("OnChandleryItemRemoved: no row in slot " + Num(slot));
    return;
  }
  // The count is lowered first because RemoveSlot is given the number of rows that remain.
  --home->FStallCount;
  ChandleryForm().RemoveSlot(slot, home->FStallCount);
}

void OnChandleryBought(TStageContext&, TPayloadReader&) {
  // Without a buyer's window there is nothing to close, and the notice and the closing request are
  // left out too.
  if (!SessionSlot(&THousesState::wb_ChandleryBuyerForm)) return;
  Notice("你已成功买入点选物品");
  // The buyer's window goes, and the owner's window object it keeps with it.
  DismissForm(std::exchange(SessionSlotRef(&THousesState::wb_ChandleryBuyerForm), nullptr));
  // std::exchange empties the session slot before DismissForm gets the form, so the slot no longer
  // points to a form that is going away.
  if (Twix_ChandleryForm* owner = std::exchange(SessionSlotRef(&THousesState::wb_ChandleryForm), nullptr))
    DismissForm(owner);
  if (wb_MsgSender) SendServiceCode1C(*wb_MsgSender);
}

void OnChandleryPurchaseFailed(TStageContext&, TPayloadReader& r) {
  const uint8_t result = r.U8("the result");
  while (!r.AtEnd()) {
    const uint8_t slot = r.U8("the slot");
    r.Skip(5, "the item");
    // The window is looked up inside the loop so that the slots are still read to the end when
    // there is none.
    if (Twix_Chandlery_BuyerForm* buyer = SessionSlot(&THousesState::wb_ChandleryBuyerForm)) buyer->ClearSelection(slot);
  }
  if (result == 1) Notice("你的金钱不足, 购买失败");
  if (result == 2) Notice("你的物品太多放不下 交易失败");
  // Beyond the slots the message named, the whole selection is zeroed, so after a failed purchase
  // the buyer has to pick again.
  if (Twix_Chandlery_BuyerForm* buyer = SessionSlot(&THousesState::wb_ChandleryBuyerForm)) buyer->FSelection.fill(0);
}

void OnPickUpWindow(TStageContext&, TPayloadReader& r) {
  Twix_homeHandle* home = wb_HomeHandle;
  if (!home) return;
  // The list is built locally and copied to the home handle after the last entry, so a message
  // with a seventh house leaves the earlier list in place. The {} zeroes unused entries, which the
  // two counts below rely on.
  std::array<Twix_homeHandle::THouseEntry, Twix_homeHandle::kHouseListSize> list{};
  size_t n = 0;
  while (!r.AtEnd()) {
    if (n == list.size()) {
      WriteErrorLog("OnPickUpWindow: more than 6 houses");
      return;
    }
    Twix_homeHandle::THouseEntry& e = list[n++];
    e.Map = r.U16("the estate map");
    e.PlotNo = r.U8("the plot");
    e.HouseKind = r.U8("the house style");
    e.HouseMaps[0] = Twix_homeHandle::HouseMapOf(e.Map, e.PlotNo);
    // The second house map is the number after the first. When HouseMapOf gives 0 the second stays
    // 0 as well, instead of becoming map 1.
    e.HouseMaps[1] = static_cast<uint16_t>(e.HouseMaps[0] != 0 ? e.HouseMaps[0] + 1 : 0);
  }
  home->FHouseList = list;
  home->FListKind = 4;
  // The menu made now shows the own houses.
  home->FMenuMode = 4;
  // A menu made for another mode cannot be reused, so it is freed and PickUpForm makes a new one.
  // FMenuMode has to be set before that call.
  if (const Twix_PickUpForm* made = SessionSlot(&THousesState::wb_PickUpForm); made && made->FMode != 4)
    FreePickUpForm();
  Twix_PickUpForm* menu = PickUpForm();
  if (!menu) return;
  Twix_PickUpForm& w = *menu;
  // A plot counts by its number and a house by its style, so a plot without a house raises the
  // first count and not the second.
  w.FPlotCount = static_cast<int32_t>(std::count_if(list.begin(), list.end(), [](const auto& e) { return e.PlotNo != 0; }));
  w.FHouseCount =
      static_cast<int32_t>(std::count_if(list.begin(), list.end(), [](const auto& e) { return e.HouseKind != 0; }));
  // FHouseListAsked tells a list the player asked for from one that just arrives. An unasked list
  // updates the stored data and the menu's counts but shows neither notice nor window.
  const bool asked = home->FHouseListAsked != 0;
  if (w.FHouseCount == 0) {
    if (asked) {
      Notice("目前你没有任何房子 无法使用此指令");
      home->FHouseListAsked = 0;
    }
    // With no house the menu is freed whether or not it was asked for; the request flag has
    // already been cleared if it was set.
    FreePickUpForm();
    return;
  }
  if (!asked) return;
  if (wb_MenuHandler) wb_MenuHandler->AddForm(&w);
  w.Open();
  // The request is answered now; left set, the flag would make the next unasked list open the
  // menu.
  home->FHouseListAsked = 0;
}

// ---- The stalls' reports ----

void OnStallBusy(TStageContext&, TPayloadReader& r) {
  // Serves both sorts of stall: sub-codes 20 and 25 are registered to it.
  const int32_t id = r.NonNegative32("the player");
  Notice(KnownName(id) + "正在使用此摊位, 其他人不能使用");
}

void OnPurchaseDone(TStageContext&, TPayloadReader& r) {
  // The amount is the whole new balance, which replaces the own money and is not added to it.
  SetOwnMoney(static_cast<uint32_t>(r.NonNegative32("the money")));
  Notice("被收购成功 收购总额已付款给你");
}

void OnPurchaseFailed(TStageContext&, TPayloadReader& r) {
  const uint8_t reason = r.U8("the reason");
  if (reason == 1) Notice("你的物品数量不足 交易失败");
  if (reason == 2) Notice("主人身上物品超过负重 交易失败");
}

void OnPurchaseMade(TStageContext&, TPayloadReader& r) {
  const int32_t seller = r.NonNegative32("the seller");
  const uint16_t item = r.U16("the item");
  const uint16_t count = r.U16("the count");
  const int32_t price = r.NonNegative32("the price");
  std::string name;
  // An item the table does not know suppresses the notice. The own money is not touched by this
  // message.
  if (!ItemName(item, name)) return;
  Notice("你要收购数量" + Num(count) + "金额" + Num(price) + "两的" + name + "已成功向" + KnownName(seller) + "收购");
}

void OnChandlerySold(TStageContext&, TPayloadReader& r) {
  const int32_t buyer = r.NonNegative32("the buyer");
  const uint32_t money = static_cast<uint32_t>(r.NonNegative32("the money"));
  std::string items;
  for (int k = 0; !r.AtEnd(); ++k) {
    // The thirteenth item ends the message before the notice and the balance below are reached.
    if (k == 12) {
      WriteErrorLog("OnChandlerySold: more than 12 items sold");
      return;
    }
    const uint16_t item = r.U16("the item");
    r.Skip(3, "the item's value and byte");
    // An unknown item adds just the blank, so the other names in the notice are still shown.
    items += NameOrEmpty(item) + " ";
  }
  Notice(KnownName(buyer) + "已成功向你买入" + items);
  SetOwnMoney(money);
}

// ---- Fees, rest and the game board ----

void OnGameFeeAsk(TStageContext&, TPayloadReader& r) {
  const int32_t fee = r.NonNegative32("the fee");
  if (!wb_OKCancelForm) return;
  // The fee is shown and not charged here; the player's yes or no goes to OnGameFeeConfirmed.
  wb_OKCancelForm->Confirm(0, "小游戏,需要要花银两 " + Num(fee) + " 两" + "是否要使用？", [](bool ok, int32_t) { OnGameFeeConfirmed(ok); });
}

void OnHomeRestFeeAsk(TStageContext&, TPayloadReader& r) {
  const int32_t fee = r.NonNegative32("the fee");
  if (!wb_OKCancelForm) return;
  wb_OKCancelForm->Confirm(0, "休息要花银两 " + Num(fee) + " 两" + "是否要休息？", [](bool ok, int32_t) { OnRestFeeConfirmed(ok); });
}

void PriceSet(TPayloadReader& r, const char* Thing) {
  // The price stands before the result, so it is read even when setting it failed. Price 50 with
  // result 1 for 棋盘 gives \"设定棋盘价格成功 一次50 两\".
  const int32_t price = r.NonNegative32("the price");
  const uint8_t result = r.U8("the result");
  if (result == 1) return Notice(std::string("设定") + Thing + "价格成功 一次" + Num(price) + " 两");
  if (result == 2) return Notice(std::string("设定") + Thing + "价格失败");
  Notice("");
}

void OnFeeText40(TStageContext&, TPayloadReader& r) { PriceSet(r, "棋盘"); }
void OnFeeText41(TStageContext&, TPayloadReader& r) { PriceSet(r, "床的"); }

void OnHomeRest(TStageContext&, TPayloadReader& r) {
  const uint8_t result = r.U8("the result");
  const uint32_t money = static_cast<uint32_t>(r.NonNegative32("the money"));
  // A refusal for lack of money still carries the balance, which is taken over before the notice.
  // Results other than 1 and 2 change nothing.
  if (result == 2) {
    SetOwnMoney(money);
    return Notice("钱不够休息失败");
  }
  if (result != 1) return;
  SetOwnMoney(money);
  Notice("过夜休息...");
  if (wb_MsgSender) SendSerialRequest4(*wb_MsgSender);
  // The start time needs the scene object, while the two flags below are static and are set even
  // without it.
  if (wb_SceneCtrl) wb_SceneCtrl->FRestStart = wb_NowTime;
  Twb_SceneCtrl::RestActive = 1;
  Twb_SceneCtrl::RestFilling = 1;
  if (wb_Cursor) wb_Cursor->UseCursorFile(1, 15, "cursor\\cur40_02.ani");
  // The keyboard focus goes to the chat line while the player rests, provided the control form,
  // its editor and the menu handler exist.
  if (wb_ControlForm && wb_ControlForm->FChatEditor && wb_MenuHandler)
    wb_MenuHandler->SetFocus(wb_ControlForm->FChatEditor);
}

void OnHomeGameBoard(TStageContext&, TPayloadReader& r) {
  const uint8_t result = r.U8("the result");
  const uint32_t money = static_cast<uint32_t>(r.NonNegative32("the money"));
  if (result == 2) {
    SetOwnMoney(money);
    return Notice("钱不够,不能使用");
  }
  // The board opens for result 1 alone, after the new balance has been taken over.
  if (result != 1) return;
  SetOwnMoney(money);
  OpenGameBoard();
}

void OnStrongBoxFlag(TStageContext&, TPayloadReader&) {
  if (SessionSlot(&TWorldState::wb_HighLevelSkill)) SessionSlot(&TWorldState::wb_HighLevelSkill)->FHasStrongBox = true;
}

// ---- The logistics centre ----

void OnLogisticsList(TStageContext&, TPayloadReader& r) {
  const auto list = ReadLogisticsEntries(r, TLogisticsLists::kCentreEntries);
  // A list that could not be read ends the message silently; a list that was read but is empty
  // gets its own notice.
  if (!list) return;
  if (list->empty()) return Notice("物流中心没有任何物品");
  ShowLogisticsDialog("物流中心所有物品", *list, TLogisticsKept::None);
}

void OnBankItemList(TStageContext&, TPayloadReader& r) {
  // The kept list is cleared before reading, so a message that cannot be read leaves it empty and
  // not filled with the previous answer.
  SessionValue(&TItemsState::wb_LogisticsLists).Bank.clear();
  const auto list = ReadLogisticsEntries(r, TLogisticsLists::kBankEntries);
  if (!list) return;
  // The list is kept as well as shown, because OnLogisticsStored later takes the moved item out of
  // it.
  SessionValue(&TItemsState::wb_LogisticsLists).Bank = *list;
  if (list->empty()) return Notice("钱庄没有任何物品");
  ShowLogisticsDialog("请选择欲存放物品", *list, TLogisticsKept::Bank);
}

void OnLogisticsOtherList(TStageContext&, TPayloadReader& r) {
  TLogisticsLists& l = SessionValue(&TItemsState::wb_LogisticsLists);
  l.Other.clear();
  // The owner is kept beside the list. The name after it is read just to reach the entries.
  l.OtherOwner = r.U32("the owner");
  r.Text8("the owner's name");
  const auto list = ReadLogisticsEntries(r, TLogisticsLists::kOtherEntries);
  if (!list) return;
  l.Other = *list;
  if (list->empty()) return Notice("此人的物流中心没有任何物品");
  ShowLogisticsDialog("请选择欲提领物品", *list, TLogisticsKept::Other);
}

// List must be the one the item came from. Success takes the item out of it so that it matches the
// server; a failure leaves it whole.
void MoveResult(TPayloadReader& r, std::vector<TLogisticsEntry>& List, const char* Done, const char* Failed) {
  if (r.U8("the result") != 1) return Notice(Failed);
  Notice(Done);
  TakeFromLogisticsList(List);
}

void OnLogisticsStored(TStageContext&, TPayloadReader& r) {
  // Goods going into the logistics centre come from the bank, so the bank list shrinks.
  MoveResult(r, SessionValue(&TItemsState::wb_LogisticsLists).Bank, "已成功把指定的物品放入物流中心", "把指定的物品放入物流中心失败");
}

void OnBankItemStored(TStageContext&, TPayloadReader& r) {
  // The opposite way: goods put into the bank come out of the other player's centre, so that list
  // shrinks.
  MoveResult(r, SessionValue(&TItemsState::wb_LogisticsLists).Other, "已成功把物品放入钱庄", "把指定的物品放入钱庄失败");
}

void OnLogisticsPermit(TStageContext&, TPayloadReader& r) {
  if (r.U8("the result") != 1) return Notice("设定失败");
  // The answer does not say whether a permission was given or withdrawn; LastSent, kept from the
  // request, decides the wording, with 1 for giving.
  Notice(SessionValue(&TItemsState::wb_LogisticsLists).LastSent == 1 ? "已成功授权物流中心使用人员" : "已成功取消授权物流中心使用人员");
}

void OnLogisticsGrantors(TStageContext&, TPayloadReader& r) {
  TLogisticsLists& l = SessionValue(&TItemsState::wb_LogisticsLists);
  l.Grantors.clear();
  const uint16_t n = r.U16("the name count");
  // Too large a count is refused before a name is read, and since the old names are already
  // cleared the list stays empty.
  if (n > TLogisticsLists::kGrantors) {
    WriteErrorLog("OnLogisticsGrantors: " + Num(n) + " names refused");
    return;
  }
  for (uint16_t k = 0; k < n; ++k) l.Grantors.push_back(r.ShortText(16, "a name"));
  if (n == 0) return Notice("没有任何人授权给你");
  ShowGrantorsDialog();
}

void OnLogisticsPermitList(TStageContext&, TPayloadReader& r) {
  TLogisticsLists& l = SessionValue(&TItemsState::wb_LogisticsLists);
  l.Permits.clear();
  while (!r.AtEnd()) {
    if (l.Permits.size() == TLogisticsLists::kPermits) {
      WriteErrorLog("OnLogisticsPermitList: more than 5 names");
      return;
    }
    l.Permits.push_back(r.Text8("a name"));
  }
  // Action 1 with a full list has no room for another name, so the player is told and not asked.
  // With one name fewer, or another action, AskLogisticsPermit goes ahead.
  if (l.Action == 1 && l.Permits.size() == TLogisticsLists::kPermits) return Notice("授权人数已达上限");
  AskLogisticsPermit();
}

// ---- Marks, the important-message bar and the jewel box ----

// Ids to the end (a short tail is left); Step 0 the meridian step, 1 the third
// transformation, each the own character's flag of its step when its id comes.
void MarkPlayers(TPayloadReader& r, int Step) {
  // Fewer than four bytes cannot hold an id, so the loop tests for a whole one and not for the end
  // of the payload.
  while (r.Left() >= 4) {
    const auto id = static_cast<int32_t>(r.U32("a player"));
    Twb_Player* p = KnownPlayer(id);
    // An id missing from the player list is passed over entirely, before the own character's flag
    // is looked at.
    if (!p) continue;
    (Step == 0 ? p->FStepMarkA : p->FStepMarkB) = 1;
    if (wb_Role1 && static_cast<uint32_t>(id) == wb_Role1->FId)
      (Step == 0 ? wb_Role1->FMeridiansOpen : wb_Role1->FThirdRebirth) = 1;
  }
}

void OnEstateValue63(TStageContext&, TPayloadReader& r) { MarkPlayers(r, 0); }
void OnEstateValue96(TStageContext&, TPayloadReader& r) { MarkPlayers(r, 1); }

void OnJewelBox(TStageContext&, TPayloadReader& r) { OpenJewelBox(r.Rest()); }

// The box closes after either result, even when it was never opened.
void JewelBoxResult(TPayloadReader& r, const char* Done) {
  // Sub-codes 80 and 81 share this and differ in the lead text. An item without a record leaves
  // the count standing without a name.
  const uint16_t item = r.U16("the item");
  const uint8_t count = r.U8("the count");
  Notice(std::string(Done) + Num(count) + "颗" + NameOrEmpty(item));
  FreeJewelBox();
}

// ---- A character's practice effect, the wish lanterns and the lottery period ----

// The practice effect: the figure's three pictures and their clock start; a character
// off the map has none.
void OnEstateRoleValue(TStageContext&, TPayloadReader& r) {
  const auto id = static_cast<int32_t>(r.U32("the character"));
  Twb_Man* man = handlers::ManOnMap(id);
  if (!man) return;
  // The pictures are loaded before the effect is switched on, so it does not become active without
  // them.
  man->LoadBurstPictures();
  man->FBurst.Active = 1;
}

// One wish onto its lantern; false for a lantern outside 1..36.
bool HangWish(Twix_WhishLightHandler& h, uint32_t Id, uint8_t Lantern, const std::string& Text) {
  const Twb_Player* p = KnownPlayer(static_cast<int32_t>(Id));
  // A wisher who is not in the player list still gets a lantern, with \"不在线上\" in place of the
  // name. SetWish judges the lantern number.
  if (!h.SetWish(Lantern, p ? p->GetName() : std::string("不在线上"), Text)) {
    WriteErrorLog("OnWishLantern: lantern " + Num(Lantern) + " out of range");
    return false;
  }
  // Noted after the lantern has taken the wish, so an own wish on a lantern out of range does not
  // count as made.
  if (Id == OwnRoleFId()) h.FOwnWished = true;
  return true;
}

void OnWishLantern(TStageContext&, TPayloadReader& r) {
  Twix_WhishLightHandler* lanterns = WishLanterns();
  if (!lanterns) return;
  const uint32_t id = r.U32("the wisher");
  const uint8_t lantern = r.U8("the lantern");
  // A single wish runs to the end of the payload, whereas in the list below each wish has its own
  // length because others follow.
  HangWish(*lanterns, id, lantern, r.Rest());
}

void OnWishLanternList(TStageContext&, TPayloadReader& r) {
  Twix_WhishLightHandler* lanterns = WishLanterns();
  if (!lanterns) return;
  while (!r.AtEnd()) {
    const uint32_t id = r.U32("the wisher");
    const uint8_t lantern = r.U8("the lantern");
    const std::string text = r.Text8("the wish");
    // A lantern out of range ends the list; the wishes hung before it stay.
    if (!HangWish(*lanterns, id, lantern, text)) return;
  }
}

void OnWishLight(TStageContext&, TPayloadReader& r) {
  // Mode 1 makes the lanterns, 2 frees the guessing lights, and any other value frees the lanterns
  // and makes them anew.
  const uint8_t mode = r.U8("the mode");
  if (mode == 1) {
    MakeWishLanterns();
  } else if (mode == 2) {
    FreeGuessLights();
  } else {
    FreeWishLanterns();
    MakeWishLanterns();
  }
}

void OnEstateValue78(TStageContext&, TPayloadReader& r) {
  const uint16_t period = r.U16("the period");
  if (TMinigamesState* state = MinigamesState()) state->wb_LotteryPeriod = period;
}

void OnItemPlaced(TStageContext&, TPayloadReader& r) { JewelBoxResult(r, "已成功放置"); }
void OnItemWithdrawn(TStageContext&, TPayloadReader& r) { JewelBoxResult(r, "已成功提领"); }

// ---- Timed effects ----

void OnElementPill(TStageContext&, TPayloadReader& r) {
  static const char* const kStart[] = {"烈日丹药效开始 日防加200", "月痕丹药效开始 月防加200",
                                       "星梦丹药效开始 星防加200", "寒冰丹药效开始 冰防加200"};
  static const char* const kEnd[] = {"烈日丹药效结束", "月痕丹药效结束", "星梦丹药效结束", "寒冰丹药效结束"};
  const uint8_t kind = r.U8("the pill");
  // The pill number indexes both text tables and the skill's array, so it is checked before use.
  // Pill 2 becomes k = 1, the 月痕 texts.
  if (kind < 1 || kind > 4) {
    WriteErrorLog("OnEstateMove91: pill " + Num(kind) + " out of range");
    return;
  }
  const uint8_t state = r.U8("the state");
  Twix_HighLevelSkill* h = SessionSlot(&TWorldState::wb_HighLevelSkill);
  const size_t k = kind - 1u;
  // A state other than 1 counts as the end of the effect.
  const bool start = state == 1;
  if (h) {
    // The start time doubles as the running mark, with 0 for a pill that is not running. The sums
    // below read it, so it must be set first.
    h->FElementPills[k] = start ? static_cast<int32_t>(wb_NowTime) : 0;
    // The sums add 200 for each pill that runs, so a repeated start counts once.
    h->SumEquipElementAttrs(0);
    h->SumEquipSpecialAttrs();
  }
  // The notice does not depend on the skill object: without one the player still reads that the
  // pill began or ended.
  Notice(start ? kStart[k] : kEnd[k]);
}

void OnTimedEffect(TStageContext&, TPayloadReader& r) {
  static const char* const kNames[] = {"自修加倍丹", "海洋之心", "圣洁之心", "热血之心", "涌泉之心",
                                       "正露丸", "战斗狼烟", "朝阳无极丹", "烈阳乾坤丹", "炽阳扭转丹",
                                       "幸运之星", "无敌幸运之星", "自修加倍丹(大)"};
  const uint8_t kind = r.U8("the effect");
  // The bound is the number of effect entries, since kind - 1 indexes them below. The name table
  // is shorter and has its own test at 13.
  if (kind < 1 || kind > Twix_HighLevelSkill::kEffectCount) {
    WriteErrorLog("OnEstateMove95: effect " + Num(kind) + " out of range");
    return;
  }
  const uint8_t state = r.U8("the state");
  const bool start = state == 1;
  std::string text;
  // The first 13 kinds put a name before a common ending. The two scrolls, 14 and 15, are worded
  // as being used and have whole sentences instead.
  if (kind <= 13) text = std::string(kNames[kind - 1]) + (start ? "药效开始" : "药效结束");
  if (kind == 14) text = start ? "无极武卷开始使用" : "无极武卷结束使用";
  if (kind == 15) text = start ? "无极铠卷开始使用" : "无极铠卷结束使用";
  if (Twix_HighLevelSkill* h = SessionSlot(&TWorldState::wb_HighLevelSkill)) {
    auto& fx = h->FEffects;
    if (start) {
      // One heart at a time.
      if (kind >= 2 && kind <= 5)
        for (size_t k = 1; k <= 4; ++k) fx[k].Active = 0;
      // Kinds count from 1 and entries from 0: kind 3 clears entries 1 to 4 and then starts entry
      // 2, so the start has to come after the clearing.
      fx[kind - 1u].Active = static_cast<int32_t>(wb_NowTime);
    } else {
      // The end resets the whole entry, where the switch between hearts above clears just its
      // Active value.
      fx[kind - 1u] = {};
    }
  }
  Notice(text);
}

void OnEstateValue92(TStageContext&, TPayloadReader& r) {
  const uint16_t points = r.U16("the exchange points");
  // The points replace the old figure; they are a total, not a gain.
  if (wb_Role1) wb_Role1->FPlayCoins = points;
}

// Training points someone put on the secure trade's table.
void OnEstateValue93(TStageContext&, TPayloadReader& r) {
  const int32_t id = r.NonNegative32("the trader");
  const uint16_t points = r.U16("the points");
  SetTradePoints(id, points);
}

void OnCrystalRefiningStart(TStageContext&, TPayloadReader&) {
  StoneMakerStarted();
  if (wb_Cursor) wb_Cursor->UseCursorFile(1, 15, "cursor\\cur40_02.ani");
}

void OnDoublePillDate(TStageContext&, TPayloadReader& r) {
  const double days = r.F64("the days left");
  // The test for a finite number is needed because NaN compares false with both bounds and would
  // pass them. 0 days is accepted and gives an expiry of now.
  if (!std::isfinite(days) || days < 0 || days > kMostDays) {
    WriteErrorLog("OnDoublePillDate: " + std::to_string(days) + " days refused");
    return;
  }
  // A TDateTime counts in days, so the days left are added as they are: 1.5 moves the expiry 36
  // hours on.
  const TDateTime expiry = Now() + days;
  if (Twix_HighLevelSkill* h = SessionSlot(&TWorldState::wb_HighLevelSkill)) {
    h->FDoublePillExpiry = expiry;
    // The frame time of the answer is kept beside the expiry.
    h->FDoublePillSetAt = wb_NowTime;
  }
  Notice("自修加倍丹(大)期限至" + LocalDateTimeToStr(expiry));
}

void OnEffectRemaining(TStageContext&, TPayloadReader& r) {
  // An empty payload is accepted and shows nothing; so is a token other than 1 or 2.
  if (r.AtEnd()) return;
  const uint8_t kind = r.U8("the token");
  if (kind < 1 || kind > 2) return;
  const uint16_t minutes = r.U16("the minutes");
  // Whole hours first, then the minutes left over: 135 minutes read as 2小时15分.
  Notice(std::string(kind == 1 ? "根骨令牌" : "胆识令牌") + "效果剩余约" + Num(minutes / 60) + "小时" +
         Num(minutes % 60) + "分");
}

}  // namespace

void RegisterHouseServiceHandlers(TDispatch& d) {
  d.AddSub(188, 17, "OnRegraterWindow", OnRegraterWindow);
  d.AddSub(188, 18, "OnPurchaseOrderPlaced", OnPurchaseOrderPlaced);
  d.AddSub(188, 19, "OnPurchaseOrderWithdrawn", OnPurchaseOrderWithdrawn);
  d.AddSub(188, 20, "OnStallBusy", OnStallBusy);
  d.AddSub(188, 21, "OnPurchaseDone", OnPurchaseDone);
  d.AddSub(188, 22, "OnPurchaseFailed", OnPurchaseFailed);
  d.AddSub(188, 23, "OnPurchaseMade", OnPurchaseMade);
  d.AddSub(188, 24, "OnChandleryWindow", OnChandleryWindow);
  // The selling stall's busy report has the same payload and text as the purchase stall's, so both
  // use one handler under different names.
  d.AddSub(188, 25, "OnChandleryBusy", OnStallBusy);
  d.AddSub(188, 26, "OnChandlerySetItem", OnChandlerySetItem);
  d.AddSub(188, 27, "OnChandleryItemRemoved", OnChandleryItemRemoved);
  d.AddSub(188, 28, "OnChandleryBought", OnChandleryBought);
  d.AddSub(188, 29, "OnChandleryPurchaseFailed", OnChandleryPurchaseFailed);
  d.AddSub(188, 30, "OnChandlerySold", OnChandlerySold);
  d.AddSub(188, 31, "OnPickUpWindow", OnPickUpWindow);
  d.AddSub(188, 38, "OnGameFeeAsk", OnGameFeeAsk);
  d.AddSub(188, 39, "OnHomeRestFeeAsk", OnHomeRestFeeAsk);
  d.AddSub(188, 40, "OnFeeText40", OnFeeText40);
  d.AddSub(188, 41, "OnFeeText41", OnFeeText41);
  d.AddSub(188, 42, "OnHomeRest", OnHomeRest);
  d.AddSub(188, 43, "OnHomeGameBoard", OnHomeGameBoard);
  d.AddSub(188, 44, "OnStrongBoxFlag", OnStrongBoxFlag);
  d.AddSub(188, 46, "OnLogisticsList", OnLogisticsList);
  d.AddSub(188, 47, "OnLogisticsStored", OnLogisticsStored);
  d.AddSub(188, 48, "OnBankItemList", OnBankItemList);
  d.AddSub(188, 49, "OnLogisticsPermit", OnLogisticsPermit);
  d.AddSub(188, 50, "OnLogisticsGrantors", OnLogisticsGrantors);
  d.AddSub(188, 51, "OnLogisticsOtherList", OnLogisticsOtherList);
  d.AddSub(188, 52, "OnBankItemStored", OnBankItemStored);
  d.AddSub(188, 53, "OnLogisticsPermitList", OnLogisticsPermitList);
  d.AddSub(188, 63, "OnEstateValue63", OnEstateValue63);
  d.AddSub(188, 80, "OnItemPlaced", OnItemPlaced);
  d.AddSub(188, 81, "OnItemWithdrawn", OnItemWithdrawn);
  // Sub-codes 91 and 95 are registered under names other than their functions', and the log lines
  // of those two handlers use the registered names. Keep the two in step when renaming.
  d.AddSub(188, 91, "OnEstateMove91", OnElementPill);
  d.AddSub(188, 95, "OnEstateMove95", OnTimedEffect);
  d.AddSub(188, 96, "OnEstateValue96", OnEstateValue96);
  d.AddSub(188, 98, "OnDoublePillDate", OnDoublePillDate);
  d.AddSub(188, 99, "OnEffectRemaining", OnEffectRemaining);
  d.AddSub(188, 65, "OnEstateRoleValue", OnEstateRoleValue);
  d.AddSub(188, 74, "OnWishLantern", OnWishLantern);
  d.AddSub(188, 75, "OnWishLanternList", OnWishLanternList);
  d.AddSub(188, 77, "OnWishLight", OnWishLight);
  d.AddSub(188, 78, "OnEstateValue78", OnEstateValue78);
  d.AddSub(188, 79, "OnJewelBox", OnJewelBox);
  d.AddSub(188, 92, "OnEstateValue92", OnEstateValue92);
  d.AddSub(188, 93, "OnEstateValue93", OnEstateValue93);
  d.AddSub(188, 94, "OnCrystalRefiningStart", OnCrystalRefiningStart);
}
