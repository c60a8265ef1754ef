/*
 * Answers the stall, storage and game-table questions from the values passed in, keeping no state
 * beyond constant tables and the list of game names. The checks return the first reason that
 * applies, so the order of their tests decides which answer the caller gets. Name shortening walks
 * the text by GBK characters through two local helpers, and then cuts to the byte limit.
 * GameOfEntry and GameNames describe the same 30 lines and have to be changed together.
 */
#include "features/houses/HouseStallRules.h"

#include <algorithm>
#include <utility>

#include "engine/util/StrUtils.h"

namespace house_stalls {

namespace {

// The item ranges a purchase order may name, both ends included, ascending.
constexpr std::pair<uint16_t, uint16_t> kStallOrderRanges[] = {
    {11001, 11126}, {12001, 12121}, {13001, 13033}, {13035, 13058}, {13061, 13061}, {14001, 14049}, {15001, 15072},
    {16001, 16033}, {18001, 18022}, {18024, 18047}, {18049, 18055}, {20001, 20028}, {20030, 20044}, {20046, 20046},
    {22001, 22019}, {22021, 22028}, {22030, 22031}, {22033, 22051}, {22053, 22053}, {23001, 23030}, {24001, 24017},
    {24019, 24024}, {25001, 25026}, {25028, 25041}, {25043, 25043}, {26001, 26034}, {26036, 26059}, {26061, 26061},
    {27001, 27058}, {27068, 27078}, {27080, 27122}, {28001, 28041}, {28043, 28051}, {28053, 28143}, {29001, 29016},
    {30001, 34006}, {35052, 35053}, {37001, 37012}, {38001, 38004}, {38101, 38105}, {40295, 40306}, {40331, 40333},
    {40478, 40481}, {40497, 40499}, {40515, 40515}, {40788, 40797}, {40805, 40813}, {40822, 40826}, {40917, 40917},
    {42001, 42020}, {43001, 43020}, {44001, 44356}, {45001, 45017}, {46001, 46012}, {48004, 48009}, {52001, 52019},
    {54001, 54010}, {54012, 54012}, {54014, 54017}, {55001, 55048}, {55601, 55605}, {55701, 55717},
};

// The byte length of the GBK character starting at Pos.
size_t StallCharLength(std::string_view Text, size_t Pos) {
  // A lead byte needs a byte after it to count as two; a lone one at the end counts as one, so a
  // walk cannot step past the text. Pos must lie inside the text.
  const auto b = static_cast<uint8_t>(Text[Pos]);
  return b >= 0x81 && b <= 0xFE && Pos + 1 < Text.size() ? 2 : 1;
}

// The position of the first single-byte character C, or npos.
size_t StallFindChar(std::string_view Text, char C) {
  // Stepping by character matters because the second byte of a GBK character can be 0x5F, the code
  // of the underscore.
  for (size_t i = 0; i < Text.size(); i += StallCharLength(Text, i))
    if (Text[i] == C) return i;
  return std::string_view::npos;
}

}  // namespace

// Gaps between the ranges count: 13033 and 13035 are accepted, 13034 is not.
bool IsOrderable(uint16_t Item) {
  for (const auto& [first, last] : kStallOrderRanges)
    if (Item >= first && Item <= last) return true;
  return false;
}

// The bracket wins over the underscore: "(A)Sword" gives "Sword", and a name ending in its first
// ")" stays whole up to the byte limit even if it also has an underscore.
std::string CandidateName(std::string_view Name) {
  std::string_view kept = Name;
  if (const size_t close = StallFindChar(Name, ')'); close != std::string_view::npos) {
    if (close + 1 < Name.size()) kept = Name.substr(close + 1);
  } else if (const size_t mark = StallFindChar(Name, '_'); mark != std::string_view::npos) {
    // What follows the character after the mark, never from inside a character.
    if (mark + 1 < Name.size()) {
      // Skips the mark and one whole character: in "A_1Sword" the mark is at 1, so the kept part
      // starts at 3. "A_1" would leave nothing and stays as it is.
      const size_t from = mark + 1 + StallCharLength(Name, mark + 1);
      if (from < Name.size()) kept = Name.substr(from);
    }
  }
  return CutAtCharacter(kept, kCandidateNameBytes);
}

bool IsCandidateKind(uint8_t Kind) { return Kind == 1 || Kind == 2; }

TOrderCheck CheckOrder(const std::string& CountText, const std::string& MoneyText, uint32_t Purse, uint32_t& Count,
                       uint32_t& Money) {
  if (!IsDigitsOnly(CountText) || !IsDigitsOnly(MoneyText)) return TOrderCheck::BadNumber;
  // Texts of up to 16 digits: anything past ten digits is past every limit anyway.
  const auto value = [](const std::string& Text) {
    uint64_t v = 0;
    // Capping at each step keeps the sum from overflowing for a text of any length. The cap lies
    // above the largest 32-bit purse and both limits, so a capped value is still refused.
    for (char c : Text) v = std::min<uint64_t>(v * 10 + static_cast<uint64_t>(c - '0'), 1'000'000'000'000ULL);
    return v;
  };
  const uint64_t count = value(CountText), money = value(MoneyText);
  if (money > Purse || count > kMostOrdered || money > kMostMoney) return TOrderCheck::Refused;
  // Count and Money are written on Send alone, and the limits just checked make the narrowing
  // lossless.
  Count = static_cast<uint32_t>(count);
  Money = static_cast<uint32_t>(money);
  return TOrderCheck::Send;
}

bool BasketFits(int64_t Total, uint32_t Price, uint32_t Purse) {
  // The sum is made in 64 bits so it cannot wrap at 32. Both limits are inclusive: 5,900,000 plus
  // 100,000 still fits if the purse covers it.
  const int64_t total = Total + Price;
  return total <= static_cast<int64_t>(Purse) && total <= static_cast<int64_t>(kMostMoney);
}

bool IsCabinet(int32_t Kind) { return Kind >= 1 && Kind <= 8; }
bool IsBookcase(int32_t Kind) { return Kind >= 9 && Kind <= 16; }
// Kinds outside 1 to 16 also get 1, so the result does not show that a kind is storage furniture.
uint8_t CapacityOf(int32_t Kind) { return (Kind >= 1 && Kind <= 4) || (Kind >= 9 && Kind <= 12) ? 2 : 1; }

bool IsBookItem(uint16_t Item) {
  // 57000 and 57700 fall between the ranges and are not books.
  return (Item >= 33553 && Item <= 33557) || (Item >= 33624 && Item <= 33635) || (Item >= 56001 && Item <= 56999) ||
         (Item >= 57001 && Item <= 57699) || (Item >= 57701 && Item <= 57999);
}

TStoreCheck CheckCabinetStore(uint16_t Item, int Section, const TStoreFacts& Facts) {
  if (!Facts.Transferable) return TStoreCheck::NotStorable;
  if (Section == 3) {
    if (Item == 48012 || Item == 48013 || Item == 48015) return TStoreCheck::NotStorable;
    if (Item == 40943 && Facts.PouchHasItems) return TStoreCheck::EmptyPouchFirst;
  }
  // Fullness is asked last, so a book offered to a cabinet holding 40 entries is answered with
  // BooksOnly, not Full.
  if (IsBookItem(Item)) return TStoreCheck::BooksOnly;
  if (Facts.Activated) return TStoreCheck::Activated;
  if (Facts.Count >= 40) return TStoreCheck::Full;
  return TStoreCheck::Store;
}

int32_t GameOfEntry(int32_t Entry) {
  if (Entry >= 1 && Entry <= 9) return Entry;
  // The shifts step over the two absent games: entry 9 is game 9, 10 is 11, 15 is 16, 16 is 18 and
  // 30 is 32.
  if (Entry >= 10 && Entry <= 15) return Entry + 1;
  if (Entry >= 16 && Entry <= kGameEntries) return Entry + 2;
  return 0;
}

// The line at index Entry - 1 must carry the number GameOfEntry(Entry) returns, as index 15 does
// with 18. The list is built on the first call and the reference stays valid afterwards.
const std::vector<std::string>& GameNames() {
  // Games 8, 9 and 22 have no names of their own yet: their lines say only their numbers.
  static const std::vector<std::string> names = {
      " 1. 喝酒",       " 2. 点穴",       " 3. 闪身",     " 4. 下楼梯",     " 5. 抓麻雀",   " 6. 切纸",
      " 7. 抓毒物",     " 8. 小游戏",     " 9. 小游戏",   "11. 气功打鱼",   "12. 采水果",   "13. 捉蜜蜂",
      "14. 接人",       "15. 游标逃跑",   "16. 医病人",   "18. 打穴",       "19. 电流急急棒", "20. 对战方块",
      "21. 赌单双",     "22. 小游戏",     "23. 找小泥偶", "24. 拼图",       "25. 抓麻雀2代", "26. 切纸2代",
      "27. 刺苍蝇",     "28. 比快刀",     "29. 比内力",   "30. 杀刺客",     "31. 过河",     "32. 找错误",
  };
  return names;
}

}  // namespace house_stalls
