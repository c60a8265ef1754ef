#pragma once
// What the server puts into the lottery windows: the colour-ball prize list, the word
// trade with another player, the number-lottery purchase (picks, issue, drawn flag),
// the results texts and the lotto exchange values. A window the server opened is one
// that is present here; the windows that draw this are not built yet.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct TWordTrade {
  int32_t Partner = 0;
  // The partner's offer: word index and count.
  std::vector<std::pair<uint8_t, uint16_t>> PartnerOffer;
  uint32_t PartnerAmount = 0;
  // First confirmations of side 0 (own) and side 1 (partner); the partner's second.
  std::array<bool, 2> Confirmed{};
  bool PartnerConfirmedAgain = false;
};

struct TNumberPurchase {
  uint16_t PlayerPicks = 0, ComputerPicks = 0, Issue = 0;
  bool Drawn = false;
  // Let go of its modal lock and queued for hiding once its issue was drawn.
  bool Released = false;
  std::vector<std::array<uint8_t, 6>> Groups;
};

struct TLotteryResults {
  // Prize texts and records in the order they came.
  std::vector<std::string> Texts;
};

struct TLotteryWindows {
  // The prize window and the list it shows; the prize marked (-1 none).
  std::optional<std::string> PrizeList;
  int32_t MarkedPrize = -1;
  std::optional<std::string> WordList;
  bool WordChoiceOpen = false;
  std::optional<TWordTrade> WordTrade;
  std::optional<TNumberPurchase> Purchase;
  std::optional<TLotteryResults> Results;
  // The draw animation: the issue and the seven numbers it plays.
  bool AnimationOpen = false;
  uint16_t AnimationIssue = 0;
  std::array<uint8_t, 7> AnimationNumbers{};
  // The purchase-records panel beside the animation.
  std::vector<std::string> PurchaseRecords;
  std::optional<std::array<uint32_t, 4>> LottoValues;

  TNumberPurchase& EnsurePurchase();
  TLotteryResults& EnsureResults();
  TWordTrade& EnsureWordTrade();
};

extern TLotteryWindows wb_Lotteries;
// The windows go with the stage that showed them.
void ResetLotteries();
