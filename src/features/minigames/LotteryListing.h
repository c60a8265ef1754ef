#pragma once
// The number lottery's text lines about one drawn issue, as the results window and the
// panel beside the draw animation list them: the player's picks and packs of each pick
// kind (with, in the results window, how many of them won each prize tier), the drawn
// numbers with the winning counts of all players and the first-prize winners, and the
// prize summary with the player's own money per tier. Everything here reads the
// server's bytes with their lengths checked: a record cut short is not listed.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace number_lottery {

using TLines = std::vector<std::string>;

// The six drawn numbers, then the special number.
using TDraw = std::array<uint8_t, 7>;
inline constexpr size_t kDrawBytes = 7;

// The eight u32 of a winning-count record in record order: three the client does not
// show, then the groups of 普奖, 四奖, 三奖, 头奖 and 二奖.
using TWinCounts = std::array<uint32_t, 8>;
inline constexpr size_t kWinCountBytes = 32;
enum : size_t { kLowestTier = 3, kFourthTier = 4, kThirdTier = 5, kFirstTier = 6, kSecondTier = 7 };

// The record read from Bytes; fields it does not reach count as 0.
TWinCounts ReadWinCounts(std::string_view Bytes);

// Pick kinds 1 to 5 (own pick, computer pick, linked, smart and group pack): the bytes
// of one record of each.
size_t RecordBytes(uint8_t Kind);

// Lists Count records of Kind (1..5) from Data. With Totals (the results window) the
// kind's winning-count record after the records is listed as well and its eight
// counts added to Totals; a reply cut inside its records lists the whole ones and
// stops there. Other kinds list nothing.
void ListPicks(uint8_t Kind, std::string_view Data, uint16_t Count, TWinCounts* Totals, TLines& Out);

// The first-prize winners of a results reply of kind 6: ten entries of a counted name
// of at most 16 bytes and the groups won; an empty name is no winner.
struct TPrizeWinner {
  std::string Name;
  uint16_t Groups = 0;
};
using TPrizeWinners = std::array<TPrizeWinner, 10>;
inline constexpr size_t kWinnerBytes = 19;
TPrizeWinners ReadPrizeWinners(std::string_view Data);

// The drawn numbers of an issue with the winning counts of all players and the
// first-prize winners; Issue as the issue drop-down shows it.
void IssueResultLines(const std::string& Issue, const TDraw& Draw, const TWinCounts& Counts,
                      const TPrizeWinners& Winners, TLines& Out);

// The prize pools of an issue (151/41 after the issue): the total prize sum and, for
// 头奖 to 四奖, the pool and the groups of all players that won it.
struct TPrizePools {
  int64_t Total = 0;
  std::array<int64_t, 4> Pools{};
  std::array<uint32_t, 4> Groups{};
};
inline constexpr size_t kPrizePoolBytes = 56;
// False when Data is shorter than the record.
bool ReadPrizePools(std::string_view Data, TPrizePools& Pools);
// The player's money of a tier: the pool shared by all its groups, times the player's
// groups, in 64 bits; 0 when nobody won the tier.
int64_t TierMoney(int64_t Pool, uint32_t Groups, uint32_t Own);
// The summary: with a total prize sum the pools; otherwise the pools and, for each
// tier the player won, its prizes (scheme A for the special prize issue) and money.
void PrizeSummaryLines(const TPrizePools& Pools, const TWinCounts& Own, bool SchemeA, TLines& Out);

// The draw as the chat announces it: plain numbers, "3,15,22,31,40,45,特别号:7".
std::string DrawChatLine(const TDraw& Draw);

}  // namespace number_lottery
