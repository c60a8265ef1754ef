#pragma once
// The auction house's and the stored-value card market's own checks and texts, kept
// apart from their windows: the bid floor and the price bounds of a batch, the rank
// lines of the player's own batches and their rewrite when a channel's batch changes,
// the card market's offer record and the sell dialog's checks. The server decides
// every trade again; these only keep the client from sending what it must refuse.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TPayloadReader;

namespace auction {

inline constexpr int kChannels = 4;
// A bid is refused unless it beats the current price by more than this.
inline constexpr int64_t kBidStep = 100;
// A batch's starting price lies in 1 .. kLotPriceLimit - 1.
inline constexpr int64_t kLotPriceLimit = 12'000'000;
// The rank query is sent at most once in this many milliseconds.
inline constexpr uint32_t kRankQueryGapMs = 3'000;
inline constexpr int kRankNameBytes = 22;

// A bid of Amount (negative counts as 0) on a batch now at Price may be sent.
bool BidAccepted(uint32_t Price, int64_t Amount);
// The starting price the batch is sent with, or none: "数目不能太大或零".
std::optional<uint32_t> LotPrice(int64_t Price);

// "第" + the channel's numeral + "频道" padded to 21 bytes, then "顺位" (Channel 1..4).
std::string RankHeader(int Channel);
// The item's name cut to 22 bytes without splitting a character, padded to 22, then
// the rank right-aligned in 3.
std::string RankLine(std::string_view Name, int Rank);
// The rank of a line (its bytes 22..24 as a number); none when they are no number.
std::optional<int> RankOf(const std::string& Line);
// The line's name: its first 22 bytes, trimmed.
std::string RankName(const std::string& Line);

// The combined pop-up list: for each channel with lines its header, then its lines;
// Headers gets each channel's header index, -1 for a channel without lines.
std::vector<std::string> BuildRankList(const std::array<std::vector<std::string>, kChannels>& Lines,
                                       std::array<int16_t, kChannels>& Headers);
// A batch of the player's named Name will be sold next in this channel: the first line
// of that name with a rank above 0 becomes rank 1. True when a line changed.
bool RankNamedNext(std::vector<std::string>& Lines, std::string_view Name);
// The channel's current batch changed: every line moves up one place, to the queue
// place of its item where that item stands exactly once in the queue (at a place
// above 0) and the line ranked 2..6; lines that ranked 0 go. A line whose rank does
// not read keeps its place and text (Unreadable counts them). True when the channel
// had lines.
bool RankShift(std::vector<std::string>& Lines, const std::array<std::string, 5>& QueueNames, int* Unreadable = nullptr);

// One offer of the card market: the 37-byte record of message 169/105.
struct TCardOffer {
  int32_t Seller = 0;
  uint16_t Points = 0;
  uint16_t Days = 0;
  int32_t Money = 0;  // below 0: no money asked
  uint16_t ItemCount = 0;
  uint16_t Item = 0;  // 0: no item asked
  uint16_t ItemValue = 0;
  uint8_t ItemTag = 0;
  std::string Name;  // GBK
  uint8_t CardKind = 0;  // 0 short number format, 1 sixteen characters
};
inline constexpr size_t kCardOfferBytes = 37;
// The offers of the payload, one a whole record; a name length past its 16-byte field
// is cut to the field (NameCut counts them); bytes after the last whole record are
// left in the reader.
std::vector<TCardOffer> ReadCardOffers(TPayloadReader& r, int* NameCut = nullptr);

// The sell dialog's fields as typed.
struct TCardForm {
  std::string Number, Password, ItemName, ItemCount, Money;
};
enum class TCardField : int { Number = 0, Password = 1, ItemName = 2, ItemCount = 3, Money = 4 };
// The dialog's verdict: a refusal (the notice, empty for a silent one, with its colour
// byte, the field to focus and whether that field is emptied) or the offer to send.
struct TCardVerdict {
  bool Ok = false;
  std::string Notice;
  uint8_t NoticeColour = 2;
  TCardField Focus = TCardField::Number;
  bool EmptyField = false;
  // When Ok: the card number as sent (a short one rewritten) and its format.
  std::string Number;
  bool Long = false;
  uint32_t Money = 0;
  uint16_t ItemCount = 0;
  uint16_t Item = 0;
  uint8_t StackByte = 0;
};
// Every byte is "0".."9" (an empty text passes).
bool IsDigits(std::string_view Text);
// The item name's notice when it names no tradable item ("无此样物品,请输入正确的物
// 品名称", "此样物品不能交易"); empty when it may be asked for, with its number.
std::string CheckItemName(const std::string& Name, uint16_t* Item);
// The checks of the OK button in their order.
TCardVerdict CheckCardForm(const TCardForm& Form);
// A short card number (2 to 10 bytes) as sent: its first two bytes, then the rest
// (trimmed) as a decimal number in eight zero-padded digits; none when the rest is no
// plain number or too large for eight digits.
std::optional<std::string> ShortCardNumber(std::string_view Number);

}  // namespace auction
