#pragma once
// What the server puts into the lottery windows: the number-lottery sale (issue, closed
// flag, groups held), the lotto exchange values and who asked for a word trade. A
// window the server opened is one that is present here: the purchase window
// (TB_SelectNumForm) reads the sale and the lotto exchange menu (TQor_Lotto2) the
// values. The number lottery's results and its draw, the word prize window and the
// word trade have windows of their own (TB_Num_Gift_Form, TB_LotteryAnim,
// TB_ChangeGiftForm, TB_ChangeWordForm).
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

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
  // The partner of the lottery-word trade (the asker, or the one who accepted); his
  // name heads the partner's half of the trade window when it opens.
  int32_t WordTradePartner = 0;
  std::optional<TNumberPurchase> Purchase;
  std::optional<std::array<uint32_t, 4>> LottoValues;

  // The sale's state, with the purchase window made (hidden) in the world.
  TNumberPurchase& EnsurePurchase();
};

// What the server put into the lottery windows of the current stay; outside the world a
// blank record of its own, which keeps nothing.
TLotteryWindows& Lotteries();
// The windows go with the stage that showed them.
void ResetLotteries();
