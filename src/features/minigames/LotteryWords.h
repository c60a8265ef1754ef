#pragma once
// The lottery words: the 22 words the colour-ball card gives (numbered 1 to 22 on the
// wire), the 19 prizes of the prize window with their hints, and the rules that
// decide which allotted balls a prize takes. The prize window, the king card and the
// word trade share these texts.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lottery_words {

constexpr uint8_t kWords = 22;
// Words 1 to 14 read as a verse of two lines; the prizes count balls among them.
constexpr uint8_t kVerseWords = 14;
// The word a king card stands for; the king card itself is word 18's ball.
constexpr uint8_t kKingCardWord = 18;
constexpr uint8_t kPrizes = 19;
// The golden tool set: prize 3, the tool chosen carrying 100 to 105.
constexpr int32_t kToolSetPrize = 3;
constexpr int32_t kFirstTool = 100;
constexpr int32_t kTools = 6;

// Counts per word, index = word number - 1.
using TCounts = std::array<int32_t, kWords>;

struct TEntry {
  uint8_t Word = 0;
  uint16_t Count = 0;
  bool operator==(const TEntry&) const = default;
};

// The word's text; empty outside 1 to 22.
const std::string& WordText(int32_t Word);
// The word number of a text, 0 when it is none of the words.
uint8_t WordOfText(const std::string& Text);
// Prize 0 to 18's text and hint; empty outside.
const std::string& PrizeText(int32_t Prize);
const std::string& PrizeHint(int32_t Prize);
// Tool 0 to 5 of the golden set; empty outside.
const std::string& ToolText(int32_t Tool);

// Whether the allotment qualifies for the prize (0 to 18); the golden tools (100 to
// 105) follow the set's rule; any other number qualifies.
bool CanExchange(int32_t Prize, const TCounts& Allotted);
// The balls the prize takes, in request order; none when the allotment does not
// qualify (or the number is no prize).
std::optional<std::vector<TEntry>> PickBalls(int32_t Prize, const TCounts& Allotted);
// The prize code the exchange request carries: 0 for a number that is no prize.
uint8_t PrizeCode(int32_t Prize);
// The request body: the prize code, then word u8 and count u16 per entry.
std::string ExchangeBody(uint8_t Code, const std::vector<TEntry>& Entries);
// The counts of a counts reply: word u8 and count u16 per whole entry, words 0 and
// above 22 skipped; words not listed have none.
TCounts ReadCounts(std::string_view Data);
// The word entries of an offer: the non-zero counts in word order.
std::string OfferBody(const TCounts& Offer);

}  // namespace lottery_words
