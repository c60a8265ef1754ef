#pragma once
// The auction house: four channels, each selling one player's goods at a time (a
// main item and up to five more). One controller while the auction window is open.
#include <array>
#include <cstdint>
#include <string>

struct TAuctionExtra {
  uint16_t Item = 0;
  uint16_t Value = 0;
  uint8_t Tag = 0;
  uint8_t Byte = 0;
  uint8_t Spare = 0;
  std::string Name;
};

struct TAuctionChannel {
  uint16_t Item = 0;
  uint16_t Value = 0;
  uint8_t Tag = 0;
  uint8_t Sold = 0;  // 0 while on sale
  uint8_t Spare = 0;
  std::string Name;
  std::string Seller;
  uint8_t State = 0;
  uint32_t Price = 0;
  std::array<TAuctionExtra, 5> Extras{};
};

class TSC_SellsHandle {
 public:
  static constexpr int kChannels = 4;
  // The shared bag rules under the auction's names, over the own character; callers
  // outside the auction reach them with no auction open (ItemTransfer.h).
  static bool IsBagEntryAvailable(int Section, int32_t Index);
  static void ClearBagSlotMark(uint16_t Item, uint16_t Value, uint8_t Tag);
  // Channel 1..4.
  TAuctionChannel& Channel(int N) { return FChannels[static_cast<size_t>(N - 1)]; }
  std::array<TAuctionChannel, kChannels> FChannels{};
};


// Set when the auction window was closed because a fight or duel began: the next
// final result of the own listing ends the auction.
inline bool wb_AuctionClosedByForce = false;

// The controller of the open auction, or null.
inline TSC_SellsHandle* wb_SellsHandle = nullptr;
void FreeSellsHandle();
// The auction window shows the channel again (Name: the item just listed, or empty).
void ShowAuctionChannel(int Channel, const std::string& Name);
// The auction window is open with its list page on show.
bool AuctionListPageVisible();
