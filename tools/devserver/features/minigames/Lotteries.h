#pragma once
// The dice tables, the number lottery, the lottery words and the pastimes on the local
// server.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "devserver/DevFeature.h"

class TDevLotteries final : public TDevFeature {
 public:
  using TDevFeature::TDevFeature;

  // The dice tables (Dice.cpp). The dice effect (7D 01) opens the single table
  // (154/1); its bets (7E) are always thrown 3, 4, 5, which pays area 24 at 1:1 (155
  // with the money after). The dice dealer's party event (an event check) forms a
  // party of the player and the account's two walkers and opens the party table
  // (154/3), as the command panel's party pastime (7D 02) does for a party so formed.
  // At the party table the player leads: a stake (87 01) is set (171/4) and both
  // partners confirm it (171/1); the start (87 03) brings the partners' throws (171/3)
  // and the player's turn (171/6); the player's throw (87 03) is a 5 and a 6 (171/3);
  // once it is shown (87 04) the server pays the pot (171/5) and ends the game
  // (171/9). A second stake calls the table off (171/7). Leaving (7D 00) is noted.
  bool OnDiceRequest(const std::string& message);
  bool OnDiceDealer(int event);
  // The number lottery (NumberLottery.cpp): the issue on sale at the entry, with the
  // pastimes, and the purchases (A2 15-19) answered with 151/31-35 and the money left;
  // the results queries answered: the draws of a range of issues (A2 1A, 151/36), the
  // player's picks of an issue by kind with the first-prize winners (A2 1B, 151/38)
  // and its prize pools (A2 1D, 151/41). True when the request was the lottery's.
  bool OnNumberLotteryRequest(const std::string& message);
  void SendLotteryIssue(const TScenarioAccount& a);
  // The account's draw of an issue, once, its seconds after the entry.
  void TickLotteryDraw(uint64_t elapsedMs);
  // The lottery words (LotteryWords.cpp): the balls (A2 01, 151/11), prize exchanges
  // (A2 02, 151/14), the king card (A2 03) and the words account's trade with its word
  // trader (151/15-22). True when the request was the words'.
  bool OnLotteryWordsRequest(const std::string& message);
  // The colour-ball keeper's replies: the balls, a top-up, the trader's ask.
  bool OnLotteryWordsEvent(int event);
  // The pastimes after the entry when the scenario has them (Pastimes.cpp): a party
  // dice table, the word lottery, a number-lottery draw, the starving horse, a quiz and
  // a player record sheet.
  void TickPastimes(uint64_t elapsedMs);
  // The party dice table stands open between the pastimes' first two steps, or the
  // lottery draw's show holds the screen.
  bool PastimeBusy(uint64_t elapsedMs) const;
  // The pastimes' due time while they have not begun, else 0.
  uint64_t PastimesPending() const;

 private:
  void SendDiceMoney();
  std::vector<uint32_t> FDicePartners;
  bool FDiceOwnTurnGiven = false, FDicePlayed = false;
  uint32_t FDiceStake = 0;
  // A draw of an issue (151/37 kind 4); the draw of the issue on sale puts the next
  // one on sale (kinds 1 and 5).
  void DrawLotteryIssue(uint16_t issue, const std::string& numbers);
  bool OnLotteryResultsRequest(uint8_t sub, const std::string& message);
  bool PayForPicks(uint64_t Picks);
  uint16_t FLotteryIssue = 12;
  uint16_t FOwnPickGroups = 0, FComputerPickGroups = 0;
  bool FLotteryDrawn = false;
  void SendWordBalls();
  std::array<uint16_t, 22>& WordBalls();
  std::array<uint16_t, 22> FWordBalls{}, FWordOffer{};
  bool FWordBallsSet = false;
  int FWordTopUps = 0;
  enum class TWordTradeStep : uint8_t { None, Asked, Accepted, Open } FWordTrade = TWordTradeStep::None;
  int FPastimeSteps = 0;
  uint64_t FPastimeAt = 0;   // when the last pastime went
  uint64_t FShowUntil = 0;   // the draw's show holds the screen until then
};
