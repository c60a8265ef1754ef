#pragma once
// The money house: the controller of one visit (money or items mode, the item being
// stored, the account's item list) and the values kept beside it between messages.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct TBankItem {
  uint16_t Item = 0;
  uint16_t Count = 0;
  uint16_t Value = 0;
  uint8_t Tag = 0;
};

class TSC_BankHandle {
 public:
  static constexpr int32_t kItemLimit = 1001;

  // Forgets the item being stored and the requests waiting on it.
  void ClearPending();
  // The prompt for the amount to withdraw (1..Deposit); the caller hides the NPC
  // dialogue.
  void AskWithdrawAmount(int32_t Deposit);
  // The withdrawal list of the items window.
  void ShowItems();

  uint8_t FMode = 0;  // 0 money, 1 items
  uint16_t FPendingItem = 0;
  uint16_t FPendingValue = 0;
  uint8_t FPendingTag = 0;
  std::vector<int32_t> FPendingCounts, FPendingPlaces, FPendingPrices;
  std::array<TBankItem, kItemLimit> FItems{};
  int32_t FItemCount = 0;
};

// The controller of the open visit, or null.
inline TSC_BankHandle* wb_BankHandle = nullptr;
// The controller of the visit; the first step of a visit begins one.
TSC_BankHandle& GetBankHandle();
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
};
inline TBankState wb_BankState;
