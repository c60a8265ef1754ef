#pragma once
// What the server puts into the lottery windows: the colour-ball prize list, the word
// trade with another player, the number-lottery sale (issue, closed flag, groups held)
// and the lotto exchange values. A window the server opened is one that is present
// here; the windows that draw the rest are not built yet. The number lottery's results
// and its draw have windows of their own (TB_Num_Gift_Form, TB_LotteryAnim).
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

// The number lottery's sale as the server reports it; the purchase window
// (TB_SelectNumForm) reads it and lists the picks bought.
struct TNumberPurchase {
  uint16_t PlayerPicks = 0, ComputerPicks = 0, Issue = 0;
  // Buying is closed: the issue on sale was drawn, or the server closed the sale.
  bool Drawn = false;
  // The window was hidden by the draw of its issue.
  bool Released = false;
};

struct TLotteryWindows {
  // The prize window and the list it shows; the prize marked (-1 none).
  std::optional<std::string> PrizeList;
  int32_t MarkedPrize = -1;
  std::optional<std::string> WordList;
  bool WordChoiceOpen = false;
  std::optional<TWordTrade> WordTrade;
  std::optional<TNumberPurchase> Purchase;
  std::optional<std::array<uint32_t, 4>> LottoValues;

  // The sale's state, with the purchase window made (hidden) in the world.
  TNumberPurchase& EnsurePurchase();
  TWordTrade& EnsureWordTrade();
};

extern TLotteryWindows wb_Lotteries;
// The windows go with the stage that showed them.
void ResetLotteries();
