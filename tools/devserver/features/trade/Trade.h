#pragma once
// Trade on the local server: the shopkeeper's shop (09, 0A, 32, 2B) and the letter
// that follows the first purchase; the mailbox (38, 37, 3A, 42, 54, 55); the money
// house and the collection bag (21, 22, 23, 71; C1 01); the auction house's four
// channels (34, 35, 36, 24 02, the ranks 94 13) and the stored-value card market (9B 3B
// .. 9B 43); the stores of an account with "stores = yes" (31 78, 31 AB); the strong
// box (99 24 .. 99 2C, its keeper's replies) with the repair of an advanced item
// (A0 0B .. 11); and the secure trade with a walker (1C 01).
#include <cstdint>
#include <string>
#include <vector>

#include "devserver/DevFeature.h"

class TDevTrade final : public TDevFeature {
 public:
  using TDevFeature::TDevFeature;
  static constexpr uint32_t kStrongBoxFee = 10;

  // The shop (Shop.cpp).
  void OnOpenShop(const std::string& m);
  void OnShopRefresh(const std::string& m);
  void OnShopPurchase(const std::string& m);
  void OnShopSale(const std::string& m);
  // The mailbox (Mail.cpp): listed for 0x38 (62), a mail opened for 0x3A (70), mails
  // deleted by 0x42; a letter (0x37) is acknowledged, and one to the shopkeeper
  // answered into the mailbox (63); the organisation letter's cost (0x54, 152/1) and
  // reach (0x55, 152/3).
  void OnMailCall(const std::string& m);
  void OnMailRequest(const std::string& m);
  // The money house and the collection bag (Bank.cpp): the account (23 asks, 40
  // answers), money in, out and sent on (21, answered by 38), items stored and taken
  // (22, answered by 39), the storage fee (71, answered by 136); the bag's list
  // refilled (C1 01 03, answered by 93/1/1) and an entry taken (C1 01 02, 93/1/3).
  void OnMoneyHouseRequest(const std::string& m);
  void OnCollectionBagRequest(const std::string& m);
  // The auction house's four channels and the stored-value card market (Auction.cpp):
  // the channels (55) after the entry (34), a bid answered as the new highest (58), a
  // batch answered sold (56/4) or, on channel 4, refused as full (56/2), the waist
  // pouch queued (56/8) and ten seconds later unsold (56/5, SendDueAuctionEnd), the rank query
  // (94 13) with the own batches' ranks (181/32); the market's offers (169/105) after
  // the world for an account with "cards = yes" and again after each offer, withdrawal
  // or purchase (9B 3B .. 9B 43).
  void OnAuctionRequest(const std::string& m);
  bool OnAuctionCall(const std::string& m);
  void SendDueAuctionEnd(uint64_t NowMs);
  void OnAuctionRanks(const std::string& m);
  void SendCardMarket(const TScenarioAccount& a);
  bool OnCardMarketRequest(const std::string& m);
  // The stores of an account with "stores = yes" (Storage.cpp): the strong box's list
  // (185/36), the storage box (169/177) and a pass-code challenge (189/64) after the
  // world; a storage withdrawal (0x31 0x78) and the typed pass code (0x31 0xAB) are
  // answered. True when the command was one of them.
  void SendStores(const TScenarioAccount& a);
  bool OnStoreCommand(const std::string& m);
  // The strong box (StrongBox.cpp): the keeper's replies (event checks) open the code
  // window (185/34) and the storage window (185/40); renting (99 24), the fee (99 27,
  // 185/37), storing (99 25, 185/35), taking (99 26, 185/38) and ending the rent
  // (99 2C). The repair of an advanced item: the tool's invitation (A0 0B) opens the
  // window (189/11), its changes are logged and a confirm is agreed to (189/17).
  void AddStrongBoxItems(const TScenarioAccount& a, TEnterWorldSpec& spec);
  // The organisation's funds message sets every account's money; the strong-box
  // account's comes back after it (185/35 without stored units), with the third-tier
  // sword casting its repair tool asks for (189/37).
  void SendStrongBoxMoney(const TScenarioAccount& a);
  bool OnStrongBoxKeeper(int event);
  bool OnStrongBoxRequest(const std::string& m);
  bool OnRepairDeal(const std::string& m);
  // The secure trade with a walker (1C 01, PlayerTrade.cpp); the house probe's reply,
  // which has its form, is not one.
  bool OnPlayerTradeRequest(const std::string& m);

 private:
  void SendShopPrices();
  void SendMailWaiting();
  void SendAuctionRanks();

  bool FLetterSent = false;
  struct TDevMail {
    std::string Sender, Title, Body;
    bool Read = false;
  };
  std::vector<TDevMail> FMailbox;
  struct TDevBankItem {
    uint16_t Item = 0, Value = 0;
    uint8_t Tag = 0;
    uint16_t Count = 0;
  };
  uint32_t FBankDeposit = 2000;
  std::vector<TDevBankItem> FBankItems{{10008, 0, 1, 3}, {10009, 0, 1, 1}};
  struct TDevBagEntry {
    uint32_t Key = 0;
    uint16_t Item = 0;
    uint32_t Count = 0;
  };
  std::vector<TDevBagEntry> FCollectionBag;
  uint32_t FCollectionBagKeys = 100;
  struct TDevCardOffer {
    uint32_t Seller = 0;
    uint16_t Points = 0, Days = 0;
    int32_t Money = 0;
    uint16_t Count = 0, Item = 0;
    std::string Name;
    uint8_t Kind = 0;
  };
  std::vector<TDevCardOffer> FCardOffers;
  // The batch whose auction is to end unsold; its time is set at the first clock step.
  struct TDevUnsoldLot {
    bool Active = false;
    uint64_t DueMs = 0;
    uint8_t Channel = 0;
    uint16_t Item = 0, Value = 0;
    uint8_t Tag = 0, Count = 0;
  };
  TDevUnsoldLot FUnsoldLot;
  bool FCardOffersMade = false;
  struct TStrongBoxUnit {
    uint16_t Item = 0, Value = 0;
    uint8_t Tag = 0;
    uint32_t Count = 0;
  };
  std::vector<TStrongBoxUnit> FStrongBoxUnits;
  std::string FStrongBoxCode;
  struct TPlayerTrade {
    bool Open = false;
    uint32_t Partner = 0;
    uint32_t Money = 0;  // the player's money acknowledged on the table
  } FPlayerTrade;
};
