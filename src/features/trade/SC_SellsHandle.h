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

// A place of the batch under composition: the bag entry's item, value and tag.
struct TAuctionPlace {
  uint16_t Item = 0;  // 0: free
  uint16_t Value = 0;
  uint8_t Tag = 0;
  uint8_t Spare1 = 0, Spare2 = 0;
  std::string Name;
};

class TSC_SellsHandle {
 public:
  static constexpr int kChannels = 4;
  static constexpr int kPlaces = 24;
  TSC_SellsHandle() = default;
  // Gives back every set-aside entry of the batch still under composition.
  ~TSC_SellsHandle();
  TSC_SellsHandle(const TSC_SellsHandle&) = delete;
  TSC_SellsHandle& operator=(const TSC_SellsHandle&) = delete;

  // The command panel's auction: the controller with empty channels, the enter
  // request and the main window shown, modal and focused. Nothing while one is open
  // or outside the world.
  static void Create();

  // The shared bag rules under the auction's names, over the own character; callers
  // outside the auction reach them with no auction open (ItemTransfer.h).
  static bool IsBagEntryAvailable(int Section, int32_t Index);
  static void ClearBagSlotMark(uint16_t Item, uint16_t Value, uint8_t Tag);
  // Channel 1..4.
  TAuctionChannel& Channel(int N) { return FChannels[static_cast<size_t>(N - 1)]; }

  // A channel's bid button: it becomes the current channel and, while it sells a
  // batch, the amount is asked ("请输入金额").
  void AskBid(int ChannelNo);
  // The amount: sent when it beats the current price by more than 100, else "您的喊价太低了".
  void OnBidAmount(bool Ok, int64_t Amount);
  // The batch's starting price (OK of the selection window): sent for the current
  // channel with the selected places taken out, or the selection given back.
  void OnLotPrice(bool Ok, int64_t Price);
  // True when nothing is selected or the item equals the selected ones.
  bool MatchesSelection(uint16_t Item, uint16_t Value, uint8_t Tag) const;
  // Into the first free place (nothing when all 24 are taken).
  bool AddToSelection(uint16_t Item, uint16_t Value, uint8_t Tag);
  // The place's entry goes back to the bag.
  void TakeOut(int Place);
  // Every selected place goes back to the bag.
  void ClearSelection();

  std::array<TAuctionChannel, kChannels> FChannels{};
  uint8_t FCurrent = 0;  // the current channel, 0..3
  std::array<TAuctionPlace, kPlaces> FPlaces{};
  uint16_t FLastItem = 0, FLastValue = 0;
  uint8_t FLastTag = 0, FLastCount = 0;
  int32_t FSelected = 0;
};

void FreeSellsHandle();
// The auction window shows the channel again (Name: the item just listed, or empty).
void ShowAuctionChannel(int Channel, const std::string& Name);
// The auction window is open with its list page on show.
bool AuctionListPageVisible();
