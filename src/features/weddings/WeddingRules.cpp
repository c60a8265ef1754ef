/*
 * Decodes wedding bytes and answers the rule questions of the wedding windows without touching a
 * window. Booking data runs through ReadBookingPayload, ReadWeddingRecord, then NameLines and
 * GiftLine, so a filled cell comes out ready to draw. The readers below count bytes past the end
 * as zero, so short data still decodes. Dates come from one count of quarters by modulo and
 * division. No state is kept between calls.
 */
#include "features/weddings/WeddingRules.h"

#include <algorithm>
#include <tuple>

#include "engine/tables/ItemTable.h"

namespace weddings {

namespace {

constexpr uint32_t kQuartersPerMonth = 2880, kQuartersPerYear = 34560;
constexpr std::array<const char*, 12> kPeriodNames{"子", "丑", "寅", "卯", "辰", "巳",
                                                   "午", "未", "申", "酉", "戌", "亥"};
constexpr std::array<const char*, 4> kSlotPeriods{"子、丑、寅", "卯、辰、巳", "午、未、申", "酉、戌、亥"};

// Low byte first: the bytes 10 0E 00 00 (hex) read as 3600. The cast through uint8_t keeps a byte
// of 0x80 or above from being sign-extended over the higher bytes.
uint32_t ReadU32(std::string_view b, size_t at) {
  uint32_t v = 0;
  for (size_t i = 0; i < 4; ++i) v |= static_cast<uint32_t>(at + i < b.size() ? static_cast<uint8_t>(b[at + i]) : 0) << (8 * i);
  return v;
}
uint16_t ReadU16(std::string_view b, size_t at) {
  const auto byte = [&](size_t i) { return static_cast<uint16_t>(i < b.size() ? static_cast<uint8_t>(b[i]) : 0); };
  return static_cast<uint16_t>(byte(at) | byte(at + 1) << 8);
}

// The first piece of a name that fits a cell line: bytes are walked from the first,
// a byte of 0x80 or above starting a two-byte character; the walk stops once seven
// columns are taken, so a line holds seven letters or four Chinese characters.
size_t LineCut(const std::string& Name) {
  size_t i = 0;
  int columns = 0;
  while (i < Name.size() && columns < 7) {
    const bool wide = static_cast<uint8_t>(Name[i]) >= 0x80;
    columns += wide ? 2 : 1;
    i += wide ? 2 : 1;
  }
  // A name that ends in the middle of a two-byte character pushes i one past the end, hence the
  // clamp.
  return std::min(i, Name.size());
}

// The names of the gifts that are set, joined as the cell's hint shows them.
std::string GiftLine(const TWeddingRecord& r) {
  std::string line;
  for (const TWeddingGiftWire& g : r.Gifts) {
    if (g.Item == 0) continue;
    const std::string name = KnownItemName(g.Item);
    // Skipped before the separator is added, so an item without a known name leaves no stray mark
    // in the line.
    if (name.empty()) continue;
    if (!line.empty()) line += "、";
    line += name;
  }
  return line;
}

}  // namespace

bool Blank(const std::string& Text) {
  // Control characters count as blank and so does an empty text. The unsigned cast keeps the bytes
  // of Chinese characters, negative as signed char, from passing as blanks.
  return std::all_of(Text.begin(), Text.end(), [](char c) { return static_cast<uint8_t>(c) <= ' '; });
}

TWeddingRecord ReadWeddingRecord(std::string_view Bytes) {
  TWeddingRecord r;
  r.Time = ReadU32(Bytes, 0);
  // Capped at the 16-byte name field, so a larger length byte cannot pull gift bytes into the host
  // name.
  const size_t length = std::min<size_t>(Bytes.size() > 4 ? static_cast<uint8_t>(Bytes[4]) : 0, kNameBytes);
  if (Bytes.size() > 5) r.Host = std::string(Bytes.substr(5, std::min(length, Bytes.size() - 5)));
  for (size_t g = 0; g < 3; ++g) {
    // The gifts follow the fixed name field (4 + 1 + 16 = 21) whatever the name's real length,
    // five bytes each, at 21, 26 and 31.
    const size_t at = 21 + 5 * g;
    r.Gifts[g].Item = ReadU16(Bytes, at);
    r.Gifts[g].Value = ReadU16(Bytes, at + 2);
    r.Gifts[g].Tag = at + 4 < Bytes.size() ? static_cast<uint8_t>(Bytes[at + 4]) : 0;
  }
  return r;
}

bool ReadBookingPayload(std::string_view Payload, uint32_t& Base, std::array<TBookingCell, 32>& Cells,
                        std::string& Why) {
  Cells = {};
  Base = 0;
  if (Payload.size() < 4) {
    Why = "the base time is missing";
    return false;
  }
  Base = ReadU32(Payload, 0);
  // The top bit marks a negative time; refusing it here keeps the unsigned date arithmetic away
  // from huge values.
  if (static_cast<int32_t>(Base) < 0) {
    Why = "the base time is negative";
    return false;
  }
  std::string_view rest = Payload.substr(4);
  while (!rest.empty()) {
    const uint8_t cell = static_cast<uint8_t>(rest[0]);
    if (cell == 0 || cell > 32) {
      Why = "cell byte " + std::to_string(cell) + " outside 1..32";
      return false;
    }
    const std::string_view bytes = rest.substr(1, kRecordBytes);
    // The step is limited to what is left, so a cut-off last entry is still read, its missing
    // bytes as zero, and the loop ends.
    rest = rest.substr(std::min(rest.size(), 1 + kRecordBytes));
    const TWeddingRecord r = ReadWeddingRecord(bytes);
    // Cell bytes count from 1, the array from 0. A cell sent twice keeps the later entry.
    TBookingCell& c = Cells[cell - 1];
    c.Name = r.Host;
    std::tie(c.Line1, c.Line2) = NameLines(c.Name);
    c.GiftLine = GiftLine(r);
  }
  return true;
}

std::string TwoChars(uint32_t n) { return n < 10 ? " " + std::to_string(n) : std::to_string(n); }

std::array<std::pair<std::string, std::string>, kDays> DateLabels(uint32_t Base) {
  const uint32_t m = Base % kQuartersPerYear / kQuartersPerMonth;
  const uint32_t d = Base % kQuartersPerMonth / kQuartersPerDay + 1;
  std::array<std::pair<std::string, std::string>, kDays> labels;
  for (uint32_t i = 0; i < kDays; ++i) {
    const uint32_t n = d + i;
    // The base day is 1..30 and at most 7 is added, so one month change is the most that can
    // occur. From day 28 of month 12 the labels run 28, 29, 30 and then 1 to 5 of month 1.
    if (n <= 30)
      labels[i] = {TwoChars(m + 1), TwoChars(n)};
    else
      labels[i] = {TwoChars(m == 11 ? 1 : m + 2), TwoChars(n - 30)};
  }
  return labels;
}

std::pair<std::string, std::string> NameLines(const std::string& Name) {
  // Eight bytes fit as they are; only longer names are cut, and then at seven columns. Sixteen
  // letters give two lines of seven and lose the last two, while eight Chinese characters give
  // four and four.
  if (Name.size() <= 8) return {Name, {}};
  const size_t first = LineCut(Name);
  std::string rest = Name.substr(first);
  if (rest.size() > 8) rest = rest.substr(0, LineCut(rest));
  return {Name.substr(0, first), rest};
}

// Slot s starts at period 3 * s, and the next day's first slot at 12. Slot 2 starts at 6, so
// period 2 is the last one four periods ahead. Slot 1 of the next day starts at 15, four past the
// last period 11, so from there on no test is needed.
bool CanBook(int Day, int Slot, int Period) {
  if (Day == 0) {
    if (Slot <= 1) return false;
    return Slot == 2 ? Period <= 2 : Period <= 5;
  }
  if (Day == 1 && Slot == 0) return Period <= 8;
  return true;
}

// The same starts with a distance of two: slot 1 starts at 3, so period 1 is the last that passes,
// and the next day's first slot at 12 allows up to period 10.
bool CanTakeBack(int Day, int Slot, int Period) {
  if (Day == 0) {
    if (Slot == 0) return false;
    return Period < (Slot == 1 ? 2 : Slot == 2 ? 5 : 8);
  }
  if (Day == 1 && Slot == 0) return Period < 11;
  return true;
}

const char* SlotPeriodsText(int Slot) { return kSlotPeriods[static_cast<size_t>(std::clamp(Slot, 0, 3))]; }

std::pair<std::string, std::string> SlotPeriodsOf(uint32_t Time) {
  // Time 50 gives slot 2, whose periods are entries 6 to 8, so the pair is 午 and 申.
  const size_t slot = Time % kQuartersPerDay / kQuartersPerSlot;
  return {kPeriodNames[slot * 3], kPeriodNames[slot * 3 + 2]};
}

uint32_t MonthOf(uint32_t Time) { return Time % kQuartersPerYear / kQuartersPerMonth + 1; }
uint32_t DayOf(uint32_t Time) { return Time % kQuartersPerMonth / kQuartersPerDay + 1; }

bool IsGiftTab1Kind(uint8_t Kind) { return Kind < 10; }
bool IsGiftTab2Kind(uint8_t Kind) { return Kind >= 10 && Kind <= 17; }
// Kind 34 is left out of this range because it has a tab of its own.
bool IsGiftTab3Kind(uint8_t Kind) { return (Kind >= 18 && Kind <= 33) || (Kind >= 35 && Kind <= 39); }
bool IsGiftTab4Kind(uint8_t Kind) { return Kind == 34; }

int GiftTabOfKind(uint8_t Kind) {
  if (IsGiftTab1Kind(Kind)) return 1;
  if (IsGiftTab2Kind(Kind)) return 2;
  if (IsGiftTab3Kind(Kind)) return 3;
  if (IsGiftTab4Kind(Kind)) return 4;
  return 0;
}

bool RefusedAsGift(uint16_t Item, uint8_t Kind) {
  // Keep the size equal to the list: a larger one would add zero entries, and item number 0 would
  // then be refused too.
  static constexpr std::array<uint16_t, 60> kNoGift = {
      12020, 11025, 12021, 14013, 15016, 12044, 11024, 12023, 27003, 18031, 13061, 11197, 11198, 18136, 18137,
      12170, 11173, 12172, 14090, 15114, 12174, 11175, 12176, 27172, 18111, 13100, 11195, 11196, 18134, 18135,
      12169, 11172, 12171, 14089, 15113, 12173, 11174, 12175, 27171, 18110, 13099, 11193, 11194, 18132, 18133,
      14830, 15830, 12844, 18836, 12845, 12846, 11835, 27845, 13830, 11836, 11837, 11838, 18837, 18838, 12847};
  if (Kind == 4 || Kind == 5 || Kind == 8 || Kind == 9 || Kind == 12) return true;
  if (std::find(kNoGift.begin(), kNoGift.end(), Item) != kNoGift.end()) return true;
  const auto in = [Item](uint16_t lo, uint16_t hi) { return Item >= lo && Item <= hi; };
  return Item == 13017 || Item == 18070 || Item == 18071 || in(18112, 18115) || in(24060, 24070) ||
         in(58404, 58406) || Item == kInvitationCard;
}

// The index of the last row that holds an entry: 21 entries fill five rows and give 4, so that row
// can scroll up to the top. No entries would give -1, hence the floor of 0.
int32_t LastRowOf(int32_t Count) { return std::max<int32_t>(0, (Count + 4) / 5 - 1); }

bool SameGiftItems(const std::array<TWeddingGiftWire, 3>& A, const std::array<TWeddingGiftWire, 3>& B) {
  // Sorted copies make slot order irrelevant while repeats still count: 5, 0, 7 equals 0, 7, 5,
  // but 5, 5, 7 differs from 5, 7, 7. Value and Tag are not compared.
  std::array<uint16_t, 3> a{}, b{};
  for (size_t i = 0; i < 3; ++i) {
    a[i] = A[i].Item;
    b[i] = B[i].Item;
  }
  std::sort(a.begin(), a.end());
  std::sort(b.begin(), b.end());
  return a == b;
}

std::vector<std::string> ReadNameList(std::string_view Data) {
  std::vector<std::string> names;
  while (!Data.empty()) {
    const size_t n = static_cast<uint8_t>(Data[0]);
    Data.remove_prefix(1);
    // A zero length byte adds an empty name, and the loop still advances because the length byte
    // is already removed.
    const size_t take = std::min(n, Data.size());
    names.emplace_back(Data.substr(0, take));
    Data.remove_prefix(take);
  }
  return names;
}

std::vector<std::string> FriendInvitations(const std::vector<std::string>& Friends, int32_t Cards) {
  constexpr size_t kMostAtOnce = 50;
  std::vector<std::string> names;
  for (const std::string& f : Friends) {
    if (!Blank(f) && f.size() <= kNameBytes) names.push_back(f);
    // Tested after the name is added, so the result can hold one name more than Cards, or 51. With
    // 3 cards and 5 valid friends it returns 4 names. The signed cast keeps a negative Cards from
    // comparing as a huge number.
    if (static_cast<int64_t>(names.size()) > Cards || names.size() > kMostAtOnce) break;
  }
  return names;
}

}  // namespace weddings
