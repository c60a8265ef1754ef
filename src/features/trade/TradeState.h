#pragma once
// What the shops and trade keep for one stay in the world: the shop's data, the secure
// trade, the auction and the money-house visit under way (each lent to its slot while it
// lives) and the windows of the family. Made at world entry by the game session; what is
// still open at leave goes with it, the windows first.
#include <memory>

#include "features/trade/Fep_Store.h"
#include "features/trade/SC_BankHandle.h"
#include "features/trade/SC_PlayerTradeHandle.h"
#include "world/session/GameSession.h"
#include "world/session/SessionSlots.h"

class TB_InputPriceForm;
class TB_SetHawkString;
class TB_SetItemPriceForm;
class TB_StallInOutItemForm;
class TB_StallTradeForm;
class TFep_EditMailForm;
class TFep_ListMailForm;
class TFep_ReadMailForm;
class TFep_Store;
class TFep_Store_Form;
class TFep_ZoneStoreResForm;
class TK_InputPriceForm;
class TK_SetHawkString;
class TK_SetItemPriceForm;
class TK_StallInOutItemForm;
class TK_StallTradeForm;
class TOzm_MySellPop;
class TPayloadReader;
class TQor_DotaStore;
class TSC_BackFormReciveObj;
class TSC_BankHandle;
class TSC_BankItemForm;
class TSC_BankReciveObjForm;
class TSC_PlayerTradeHandle;
class TSC_PlayerTradeItemForm;
class TSC_SellsHandle;
class TSC_SellsMainForm;
class TSC_SellsSelectObjForm;
class TSessionContext;
class Tqor_InputEditForm_Money;
class Tqor_InputPriceForm;
class Tqor_MonthCard_info_type;
class Twix_ApplyStrongBox;
class Twix_FriListForm;
class Twix_HighLevelSkillRepair;
class Twix_MailListForm;
class Twix_SaveStuffForm;
class Twix_VIBank;

struct TTradeState : TFeatureState {
  // Out of line: the controllers' types are complete only there.
  TTradeState();
  ~TTradeState() override;
  std::unique_ptr<TSC_PlayerTradeHandle> FSecureTrade;
  std::unique_ptr<TSC_SellsHandle> FSells;
  std::unique_ptr<TSC_BankHandle> FBank;
  // Set when the auction window was closed because a fight or duel began: the next
  // final result of the own listing ends the auction.
  bool wb_AuctionClosedByForce = false;
  // The NPC shop: each visit starts it afresh (Reset).
  TFep_Store FShop;
  TFep_Store* wb_Store = &FShop;

  // The windows of the shops, the trade, the auction, the bank, the mail and the strong
  // box, lent by the session while they live, and the controllers of the visit under way.
  TSC_SellsMainForm* wb_SellsMainForm = nullptr;
  TSC_SellsSelectObjForm* wb_SellsSelectObjForm = nullptr;
  TOzm_MySellPop* wb_MySellPop = nullptr;
  // The open compose window of each kind; null while none is open.
  TFep_EditMailForm* wb_EditMailForm = nullptr;
  TFep_EditMailForm* wb_OrgMailForm = nullptr;
  TFep_EditMailForm* wb_SectMailForm = nullptr;
  TFep_EditMailForm* wb_ConfessMailForm = nullptr;
  TB_StallInOutItemForm* wb_StallInOutItemForm = nullptr;
  TK_StallInOutItemForm* wb_KStallInOutItemForm = nullptr;
  TB_SetItemPriceForm* wb_SetItemPriceForm = nullptr;
  TK_SetItemPriceForm* wb_KSetItemPriceForm = nullptr;
  TB_InputPriceForm* wb_InputPriceForm = nullptr;
  TK_InputPriceForm* wb_KInputPriceForm = nullptr;
  TB_SetHawkString* wb_SetHawkString = nullptr;
  TK_SetHawkString* wb_KSetHawkString = nullptr;
  TB_StallTradeForm* wb_StallTradeForm = nullptr;
  TK_StallTradeForm* wb_KStallTradeForm = nullptr;
  Tqor_InputEditForm_Money* wb_InputEditForm_Money = nullptr;
  // The open window, or null.
  TFep_ZoneStoreResForm* wb_ZoneStoreResForm = nullptr;
  Twix_HighLevelSkillRepair* wb_HighLevelSkillRepair = nullptr;
  // The live window, or null.
  TSC_PlayerTradeItemForm* wb_PlayerTradeItemForm = nullptr;
  // The controller of the open auction, or null.
  TSC_SellsHandle* wb_SellsHandle = nullptr;
  Twix_VIBank* wb_VIBank = nullptr;
  // The open window, or null.
  TQor_DotaStore* wb_DotaStore = nullptr;
  TFep_ReadMailForm* wb_ReadMailForm = nullptr;
  // The open window, or null.
  TFep_Store_Form* wb_StoreForm = nullptr;
  Tqor_MonthCard_info_type* wb_MonthCardInfo = nullptr;
  Tqor_InputPriceForm* wb_CardPriceForm = nullptr;
  Twix_FriListForm* wb_FriListForm = nullptr;
  Twix_MailListForm* wb_MailListForm = nullptr;
  TSC_BankReciveObjForm* wb_BankReciveObjForm = nullptr;
  TSC_BankItemForm* wb_BankItemForm = nullptr;
  TSC_BackFormReciveObj* wb_BackFormReciveObj = nullptr;
  // The controller of the open visit, or null.
  TSC_BankHandle* wb_BankHandle = nullptr;
  // The trade under way, or null; the trade state of the session owns it.
  TSC_PlayerTradeHandle* wb_PlayerTradeHandle = nullptr;
  TFep_ListMailForm* wb_ListMailForm = nullptr;
  Twix_ApplyStrongBox* wb_ApplyStrongBox = nullptr;
  Twix_SaveStuffForm* wb_SaveStuffForm = nullptr;
  // What the money house's messages of the stay leave for the next ones.
  TBankState wb_BankState;

  // The NPC shop's and the secure trade's messages (9, 10, 27, 52, 31-35), registered by the module.
  void OnShopTradeRefused(TSessionContext& c, TPayloadReader& r);
  void OnStorePrice(TSessionContext& c, TPayloadReader& r);
  void OnShopBuyResult(TSessionContext& c, TPayloadReader& r);
  void OnShopSellResult(TSessionContext& c, TPayloadReader& r);
  void OnSecureTradeRequest(TSessionContext& c, TPayloadReader& r);
  void OnSecureTradeItems(TSessionContext& c, TPayloadReader& r);
  void OnSecureTradeMoney(TSessionContext& c, TPayloadReader& r);
  void OnSecureTradeDone(TSessionContext& c, TPayloadReader& r);
  void OnSecureTradeState(TSessionContext& c, TPayloadReader& r);

  // The auction's and the card market's messages (55, 56, 58, 60, 169/105), registered by the auction's part of the module.
  void OnAuctionList(TSessionContext& c, TPayloadReader& r);
  void OnAuctionResult(TSessionContext& c, TPayloadReader& r);
  void OnAuctionSeller(TSessionContext& c, TPayloadReader& r);
  void OnAuctionChannelState(TSessionContext& c, TPayloadReader& r);
  void OnCardOffers(TSessionContext& c, TPayloadReader& r);

  // The money house's messages (38-40, 136), registered by the bank's part of the module.
  void OnMoneyHouseResult(TSessionContext& c, TPayloadReader& r);
  void OnMoneyHouseList(TSessionContext& c, TPayloadReader& r);
  void OnMoneyHouseItemStored(TSessionContext& c, TPayloadReader& r);
  void OnBankStoreFee(TSessionContext& c, TPayloadReader& r);
};

// The trade state of the current session; null outside the world.
inline TTradeState* TradeState() { return SessionState<TTradeState>(); }

// The money house's kept values of the current stay; outside the world a blank record
// of its own, which keeps nothing.
inline TBankState& BankState() { return SessionValue(&TTradeState::wb_BankState); }
