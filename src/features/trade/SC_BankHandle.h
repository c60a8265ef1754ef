#pragma once
// The money house: the controller of one visit (money or items mode, the item being
// stored, the account's item list) and the values kept beside it between messages.
// A visit deposits, withdraws and remits money, stores bag items for a fee per unit
// and takes stored items back; through the bank pouch each request costs the pouch
// one use.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/util/StopWatch.h"

struct TBankItem {
  uint16_t Item = 0;
  uint16_t Count = 0;
  uint16_t Value = 0;
  uint8_t Tag = 0;
};

// One bag unit waiting to be stored.
struct TBankDepositUnit {
  uint16_t Item = 0;
  uint16_t Value = 0;
  uint8_t Tag = 0;
  bool operator==(const TBankDepositUnit&) const = default;
};

// Consecutive waiting units of one tag go to the server as one deposit of Count.
struct TBankDepositRun {
  TBankDepositUnit Unit;
  int32_t Count = 0;
  bool operator==(const TBankDepositRun&) const = default;
};

class TSC_BankHandle {
 public:
  static constexpr int32_t kItemLimit = 1001;
  // Left clicks in the stored list take one unit at most this often.
  static constexpr uint32_t kTakeClickMs = 1000;

  // Starts the take-click stop-watch and the visit without a mode.
  TSC_BankHandle();

  // Forgets the item being stored and the requests waiting on it.
  void ClearPending();
  // The prompt for the amount to withdraw (1..Deposit); the caller hides the NPC
  // dialogue.
  void AskWithdrawAmount(int32_t Deposit);
  // The withdrawal list of the items window.
  void ShowItems();

  // The pending deposit list stays in ascending order of tag; equal tags keep their
  // arrival order.
  void AddPendingDeposit(uint16_t Item, uint16_t Value, uint8_t Tag);
  void ClearPendingDeposit();
  // The first Count waiting units cut into runs of one tag.
  std::vector<TBankDepositRun> DepositRuns(int32_t Count) const;

  // The answers of the money prompts.
  void OnDepositAmount(bool Ok, const std::string& Text);
  void OnWithdrawAmount(bool Ok, const std::string& Text);
  void OnRemitName(bool Ok, const std::string& Name);
  void OnRemitAmount(bool Ok, int32_t Amount);

  // A left click in the stored list counts when 1,000 ms have passed since the visit
  // began or since the last click that counted (that one restarts the wait).
  bool AcceptTakeClick();
  // One unit of stored record Row.
  void TakeOne(int32_t Row);
  // A right click chose record Row (-1: none) and asks how many to take.
  void ChooseRecord(int32_t Row);
  void OnTakeCount(bool Ok, int32_t Count);

  int32_t FMode = -1;  // -1 none, 0 money, 1 items
  uint16_t FPendingItem = 0;
  uint16_t FPendingValue = 0;
  uint8_t FPendingTag = 0;
  std::vector<int32_t> FPendingCounts, FPendingPlaces, FPendingPrices;
  std::array<TBankItem, kItemLimit> FItems{};
  int32_t FItemCount = 0;
  std::vector<TBankDepositUnit> FDeposits;
  std::string FRemitName;
  int32_t FChosen = -1;
  TscTime_New FTakeWatch;
};

// The controller of the visit; the first step of a visit begins one.
TSC_BankHandle& GetBankHandle();
// Ends the visit: its windows leave the screen and the controller goes.
void FreeBankHandle();

// Kept between the money house's messages.
struct TBankState {
  int32_t Deposit = 0;
  int32_t StoreFee = 0;     // per piece
  int32_t LargestCount = 0; // the most the player can store of the pending item
  std::vector<TBankItem> Expanded;  // the withdrawal list, one place a piece
  int32_t ExpandedCount = 0;
  bool FromStrongBox = false;  // storing from the strong-box window
  std::string ItemName;        // of the last storage fee
  // A left click on a bag slot stores one unit; a right click asks how many.
  bool SingleDeposit = false;
  // The entries of the clicked item and value in its bag section (at most 255).
  int32_t IdenticalCount = 0;
  // Opened through the bank pouch: the section-3 place of the pouch that opened it.
  bool Portable = false;
  int32_t PouchPlace = -1;
};

// The bank pouches that open the bank away from its counter.
inline constexpr uint16_t kBankPouchItems[2] = {48012, 48015};

// The services of the bank's counter and its pouch menu.
void PromptBankDeposit();
void PromptBankWithdraw(int32_t Deposit);
void ShowBankStoredItems();
void OpenBankItemForm();
void PromptBankRemitName();
// The withdraw-money (mode 0) and take-items (mode 1) services: the account first.
void RequestBankList(int32_t Mode);
// Both windows off the screen, the visit ended, the NPC dialogue hidden; a battle's
// start closes the bank this way too.
void CloseBank();
// Bag section 3 holds a bank pouch.
bool HasBankPouch();
// With the pouch mark set: one use of the pouch, found by item (the place it was
// used from first) since the bag may have moved it.
void UseBankPouch();
// Each frame of a bank window: a pouch that left the bag ends the visit.
void CheckBankPouch();
// Storing one unit (the fee question) or several (the count prompt first) of a bag
// entry: refused for what may not be stored, else the fee is asked of the server.
void RequestBankStore(uint16_t Item, uint16_t Value, uint8_t Tag);
// The fee question's answer: the waiting units go to the server in runs.
void ConfirmBankDeposit(bool Ok, int32_t Count);
// The services by number: 0 deposit, 1 withdraw, 2 store items, 3 take items,
// 4 remittance.
void RunBankService(int32_t Service);
