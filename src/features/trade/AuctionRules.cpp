/*
 * These functions check auction and card-market input and build the texts for both, without
 * drawing or sending anything. A rank line is a fixed-width byte string, and its digits are the
 * sole record of the rank: RankLine writes that layout, while RankOf, RankName, RankNamedNext and
 * RankShift take it apart by byte offset. CheckCardForm runs the sell dialog's checks in order,
 * using CheckItemName for the item and ShortCardNumber for the number, and stops at the first
 * refusal. ReadCardOffers decodes the offers the market lists.
 */
#include "features/trade/AuctionRules.h"

#include <algorithm>

#include "engine/tables/ItemTable.h"
#include "engine/util/StrUtils.h"
#include "net/PayloadReader.h"
#include "platform/SysUtils.h"

namespace auction {

namespace {

constexpr std::array<const char*, kChannels> kAuctionNumerals = {"一", "二", "三", "四"};
constexpr size_t kCardNameField = 16;
constexpr int64_t kCardCountLimit = 65'000, kCardMoneyLimit = 6'000'000;
constexpr size_t kLongCardBytes = 16, kMinCardPassword = 9;

// The nine-byte cap keeps the result at 999,999,999 or less, so callers can cast it to int without
// overflow. A sign, a blank inside the text or an empty text gives none.
std::optional<int64_t> AuctionPlainNumber(std::string_view Text) {
  if (Text.empty() || Text.size() > 9 || !IsDigits(Text)) return std::nullopt;
  int64_t n = 0;
  for (const char c : Text) n = n * 10 + (c - '0');
  return n;
}

}  // namespace

// The sum is taken in 64 bits, so a price near the top of uint32_t does not wrap. At price 1,000 a
// bid of 1,100 is refused and 1,101 passes.
bool BidAccepted(uint32_t Price, int64_t Amount) { return std::max<int64_t>(Amount, 0) > int64_t{Price} + kBidStep; }

std::optional<uint32_t> LotPrice(int64_t Price) {
  const int64_t p = std::max<int64_t>(Price, 0);
  // Negative prices were raised to 0 above and fail here as zero. 11,999,999 passes and 12,000,000
  // does not, so the cast below loses nothing.
  if (p == 0 || p >= kLotPriceLimit) return std::nullopt;
  return static_cast<uint32_t>(p);
}

std::string RankHeader(int Channel) {
  if (Channel < 1 || Channel > kChannels) return std::string();
  return Format("%-21s", (std::string("第") + kAuctionNumerals[static_cast<size_t>(Channel - 1)] + "频道").c_str()) +
         "顺位";
}

std::string RankLine(std::string_view Name, int Rank) {
  // The cut may end before the limit when a character straddles it. The padding below fills the
  // gap, so the rank still starts at byte 22.
  const std::string cut = CutAtCharacter(Name, kRankNameBytes);
  return Format("%-22s", cut.c_str()) + Format("%3s", std::to_string(Rank).c_str());
}

std::optional<int> RankOf(const std::string& Line) {
  if (Line.size() <= static_cast<size_t>(kRankNameBytes)) return std::nullopt;
  // Trim drops the blanks of the right alignment: "  7" reads as 7.
  const std::string digits = Trim(std::string_view(Line).substr(kRankNameBytes, 3));
  const std::optional<int64_t> n = AuctionPlainNumber(digits);
  if (!n) return std::nullopt;
  return static_cast<int>(*n);
}

std::string RankName(const std::string& Line) { return Trim(std::string_view(Line).substr(0, kRankNameBytes)); }

std::vector<std::string> BuildRankList(const std::array<std::vector<std::string>, kChannels>& Lines,
                                       std::array<int16_t, kChannels>& Headers) {
  std::vector<std::string> out;
  Headers.fill(-1);
  for (int c = 0; c < kChannels; ++c) {
    const std::vector<std::string>& lines = Lines[static_cast<size_t>(c)];
    if (lines.empty()) continue;
    // The header's index is the list's size before the header is added. With two lines in channel
    // 1 and one in channel 3, Headers becomes 0, -1, 3, -1.
    Headers[static_cast<size_t>(c)] = static_cast<int16_t>(out.size());
    out.push_back(RankHeader(c + 1));
    out.insert(out.end(), lines.begin(), lines.end());
  }
  return out;
}

bool RankNamedNext(std::vector<std::string>& Lines, std::string_view Name) {
  for (std::string& line : Lines) {
    if (RankName(line) != Name) continue;
    // Only the first line of the name counts, whatever its rank.
    const std::optional<int> rank = RankOf(line);
    if (!rank || *rank == 0) return false;
    // Keeping the padded name field whole leaves the new rank at byte 22, where RankOf looks for
    // it.
    line = line.substr(0, kRankNameBytes) + Format("%3s", "1");
    return true;
  }
  return false;
}

bool RankShift(std::vector<std::string>& Lines, const std::array<std::string, 5>& QueueNames, int* Unreadable) {
  if (Lines.empty()) return false;
  std::vector<std::string> kept;
  for (const std::string& line : Lines) {
    const std::optional<int> rank = RankOf(line);
    if (!rank) {
      if (Unreadable) ++*Unreadable;
      kept.push_back(line);
      continue;
    }
    if (*rank == 0) continue;
    // One place up is the fallback whenever the queue gives no clear place for the item.
    int next = *rank - 1;
    if (*rank >= 2 && *rank <= 6) {
      const std::string name = RankName(line);
      int found = -1, seen = 0;
      for (int j = 0; j < 5; ++j)
        if (!QueueNames[static_cast<size_t>(j)].empty() && Trim(QueueNames[static_cast<size_t>(j)]) == name) {
          found = j;
          ++seen;
        }
      // A rank 4 line whose name stands only at queue index 2 becomes rank 2. If the name stands
      // twice, or only at index 0, the line takes the fallback, 3.
      if (seen == 1 && found > 0) next = found;
    }
    kept.push_back(line.substr(0, kRankNameBytes) + Format("%3s", std::to_string(next).c_str()));
  }
  // The list may end up empty here, when its lines all ranked 0, and the result is still true.
  Lines = std::move(kept);
  return true;
}

std::vector<TCardOffer> ReadCardOffers(TPayloadReader& r, int* NameCut) {
  std::vector<TCardOffer> out;
  // The reads in the loop add up to exactly kCardOfferBytes; a field added or resized here needs
  // that constant changed too, or later records are read out of step.
  while (r.Has(kCardOfferBytes)) {
    TCardOffer o;
    o.Seller = r.I32("the seller");
    o.Points = r.U16("the points");
    o.Days = r.U16("the days");
    o.Money = r.I32("the money");
    o.ItemCount = r.U16("the item count");
    o.Item = r.U16("the item");
    o.ItemValue = r.U16("the item value");
    o.ItemTag = r.U8("the item tag");
    size_t length = r.U8("the name length");
    // The full 16 bytes are consumed even for a shorter name, because the card kind follows the
    // field and not the name.
    const std::string field = r.Bytes(kCardNameField, "the seller name");
    if (length > kCardNameField) {
      length = kCardNameField;
      if (NameCut) ++*NameCut;
    }
    o.Name = field.substr(0, length);
    o.CardKind = r.U8("the card kind");
    out.push_back(std::move(o));
  }
  return out;
}

bool IsDigits(std::string_view Text) {
  return std::all_of(Text.begin(), Text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string CheckItemName(const std::string& Name, uint16_t* Item) {
  const int index = FindItemIndexByName(Name);
  // Index 0 counts as not found, like a negative one.
  if (index <= 0) return "无此样物品,请输入正确的物品名称";
  const ItemRecord& rec = ItemTable[static_cast<size_t>(index)];
  // The handling class, the same byte the transfer rules read.
  switch (rec.HandlingClass) {
    case 1: case 2: case 10: case 11: break;
    default: return "此样物品不能交易";
  }
  if (Item) *Item = rec.Number;
  return std::string();
}

std::optional<std::string> ShortCardNumber(std::string_view Number) {
  // The first two bytes are copied unchecked and the rest is renumbered: "AB123" becomes
  // "AB00000123". Two bytes alone are refused, since the remaining number is empty.
  if (Number.size() < 2 || Number.size() > 10) return std::nullopt;
  const std::optional<int64_t> tail = AuctionPlainNumber(Trim(Number.substr(2)));
  if (!tail || *tail > 99'999'999) return std::nullopt;
  return std::string(Number.substr(0, 2)) + Format("%.8d", static_cast<int>(*tail));
}

TCardVerdict CheckCardForm(const TCardForm& Form) {
  TCardVerdict v;
  // Fills the shared verdict and returns a copy of it; Ok stays false because it is set only after
  // the last check.
  const auto refuse = [&v](std::string Notice, TCardField Field, bool Empty = false, uint8_t Colour = 2) {
    v.Notice = std::move(Notice);
    v.Focus = Field;
    v.EmptyField = Empty;
    v.NoticeColour = Colour;
    return v;
  };
  if (Form.Number.empty()) return refuse("请输入正确数字", TCardField::Number);
  if (Form.Password.size() < kMinCardPassword) return refuse("请输入正确数字", TCardField::Password);
  uint16_t item = 0;
  if (!Form.ItemName.empty()) {
    std::string why = CheckItemName(Form.ItemName, &item);
    if (!why.empty()) return refuse(std::move(why), TCardField::ItemName, false, 0);
  }
  // After this check and the next two, item name and count are either both filled or both empty,
  // and in the second case a money amount is present. The last block relies on this pairing.
  if (!Form.ItemCount.empty() && Form.ItemName.empty()) return refuse("请输入物品名称", TCardField::ItemName);
  if (!Form.ItemName.empty() && Form.ItemCount.empty()) return refuse("请输入正确数字", TCardField::ItemCount);
  if (Form.ItemCount.empty() && Form.Money.empty()) return refuse("请输入正确数字", TCardField::Money);
  // An empty count passes, as an offer may ask for money alone. Anything else that is not digits
  // is refused without a notice and the field is emptied.
  if (!IsDigits(Form.ItemCount)) return refuse(std::string(), TCardField::ItemCount, true);
  const int64_t count = Form.ItemCount.empty() ? 0 : AuctionPlainNumber(Form.ItemCount).value_or(0);
  if (count > kCardCountLimit) return refuse("交易数量不能超过 65000", TCardField::ItemCount, true);
  if (!IsDigits(Form.Money)) return refuse(std::string(), TCardField::Money, true);
  const int64_t money = Form.Money.empty() ? 0 : AuctionPlainNumber(Form.Money).value_or(0);
  if (money > kCardMoneyLimit) return refuse("交易金额不能超过 6000000", TCardField::Money, true);
  if (Form.Number.size() >= 2 && Form.Number.size() <= 10) {
    // A tail that is no plain number would come out of "%.8d" longer than the
    // number's ten bytes (a sign), so it is refused like any other mistyped number.
    const std::optional<std::string> rewritten = ShortCardNumber(Form.Number);
    if (!rewritten) return refuse("请输入正确数字", TCardField::Number);
    v.Number = *rewritten;
  } else {
    // Numbers of 11 to 15 bytes end here as well: outside the short format, number and password
    // must both be exactly 16 bytes.
    if (Form.Number.size() != kLongCardBytes || Form.Password.size() != kLongCardBytes)
      return refuse("请输入正确数字", TCardField::Number);
    v.Number = Form.Number;
    v.Long = true;
  }
  v.Ok = true;
  v.Money = static_cast<uint32_t>(money);
  // An offer for money alone leaves count, item and stack byte at 0.
  if (!Form.ItemName.empty() && !Form.ItemCount.empty()) {
    v.ItemCount = static_cast<uint16_t>(count);
    v.Item = item;
    v.StackByte = ItemStackByte(item);
  }
  return v;
}

}  // namespace auction
