/*
 * Turns the raw bytes of lottery replies into display lines, appended to the caller's list.
 * ListPicks walks fixed-size records, whose length RecordBytes gives per kind, and passes the
 * whole ones to ListRecord; the winning counts behind them go through ReadWinCounts. Winners and
 * prize pools are decoded into structs, which IssueResultLines and PrizeSummaryLines then format.
 * ByteAt and LittleEndian carry the number decoding, so bytes beyond the end of a reply read as
 * zero. No state is kept between calls.
 */
#include "features/minigames/LotteryListing.h"

#include <algorithm>

namespace number_lottery {

namespace {

constexpr const char* kKindNames[5] = {"玩家选号", "电脑选号", "连碰包牌", "聪明包牌", "组合包牌"};
constexpr size_t kGroupPackField = 48;

// The cast to uint8_t keeps a byte such as 0xF0 at 240; a signed char would widen to a negative
// number.
uint8_t ByteAt(std::string_view Data, size_t At) { return At < Data.size() ? static_cast<uint8_t>(Data[At]) : 0; }

// Builds the value from the highest byte down, so the bytes 10 27 (hex) give 0x2710, which is
// 10000. Width is at most 8, or the upper bytes are shifted out.
uint64_t LittleEndian(std::string_view Data, size_t At, size_t Width) {
  uint64_t v = 0;
  for (size_t i = Width; i-- > 0;) v = v << 8 | ByteAt(Data, At + i);
  return v;
}

// A number of a pick: two digits at least.
std::string Two(uint8_t n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// The numbers of a field, up to its first zero.
std::vector<uint8_t> FieldNumbers(std::string_view Field) {
  std::vector<uint8_t> out;
  for (const char c : Field) {
    if (c == 0) break;
    out.push_back(static_cast<uint8_t>(c));
  }
  return out;
}

// Numbers each followed by ",", First on the first line and Then on each further one;
// the remainder line loses its last comma and is written when it holds a number or
// EmptyRemainder says so.
void NumberLines(const std::vector<uint8_t>& Numbers, size_t First, size_t Then, bool EmptyRemainder, TLines& Out) {
  std::string line;
  size_t inLine = 0, limit = First;
  for (const uint8_t n : Numbers) {
    line += Two(n) + ",";
    // Full lines keep their trailing comma. With First 9 and Then 8, twenty numbers make lines of
    // 9, 8 and 3. A limit of 0 never equals the count, which is at least 1 here, so everything
    // stays on one line.
    if (++inLine == limit) {
      Out.push_back(line);
      line.clear();
      inLine = 0;
      limit = Then;
    }
  }
  if (!line.empty()) line.pop_back();
  if (!line.empty() || EmptyRemainder) Out.push_back(line);
}

// R must be one whole record of RecordBytes(Kind) bytes, as ListPicks cuts it: the substr calls
// below throw when their start lies beyond the end of the view.
void ListRecord(uint8_t Kind, size_t P, std::string_view R, TLines& Out) {
  const std::string pack = std::to_string(P);
  switch (Kind) {
    case 1:
    case 2: {
      std::string line;
      // Six numbers are written whatever they hold; a zero byte does not end this list as it does
      // in FieldNumbers, and shows as 00.
      for (size_t i = 0; i < 6; ++i) line += (i ? "," : "") + Two(ByteAt(R, i));
      Out.push_back(line);
      break;
    }
    case 3: {
      const std::vector<uint8_t> numbers = FieldNumbers(R);
      Out.push_back("第" + pack + "组有" + std::to_string(numbers.size()) + "个数字：");
      if (!numbers.empty()) NumberLines(numbers, 8, 8, true, Out);
      break;
    }
    case 4: {
      Out.push_back("第" + pack + "组号码：");
      const std::vector<uint8_t> preferred = FieldNumbers(R.substr(0, 5));
      const std::vector<uint8_t> others = FieldNumbers(R.substr(5));
      Out.push_back("优先使用的号码数：" + std::to_string(preferred.size()));
      if (!preferred.empty()) NumberLines(preferred, 0, 0, false, Out);
      Out.push_back("其他可使用的号码数：" + std::to_string(others.size()));
      if (!others.empty()) NumberLines(others, 9, 8, true, Out);
      Out.emplace_back();
      break;
    }
    case 5: {
      Out.push_back("第" + pack + "组号码：");
      // Two single bytes come first, then two fields of 48, which adds up to the 98 of
      // RecordBytes. Byte 0 is shown below as how many numbers of the first group are used.
      const std::vector<uint8_t> first = FieldNumbers(R.substr(2, kGroupPackField));
      const std::vector<uint8_t> second = FieldNumbers(R.substr(2 + kGroupPackField, kGroupPackField));
      Out.push_back("第一组数字数:" + std::to_string(first.size()) + "个:");
      Out.push_back("第一组数字使用数:" + std::to_string(ByteAt(R, 0)));
      NumberLines(first, 9, 8, false, Out);
      Out.push_back("第二组数字数:" + std::to_string(second.size()) + "个:");
      NumberLines(second, 9, 8, false, Out);
      Out.emplace_back();
      break;
    }
    default: break;
  }
}

}  // namespace

TWinCounts ReadWinCounts(std::string_view Bytes) {
  TWinCounts c{};
  for (size_t i = 0; i < c.size(); ++i)
    if (Bytes.size() >= 4 * i + 4) c[i] = static_cast<uint32_t>(LittleEndian(Bytes, 4 * i, 4));
  return c;
}

size_t RecordBytes(uint8_t Kind) {
  switch (Kind) {
    case 1:
    case 2: return 6;
    case 3: return 49;
    case 4: return 53;
    case 5: return 98;
    default: return 0;
  }
}

void ListPicks(uint8_t Kind, std::string_view Data, uint16_t Count, TWinCounts* Totals, TLines& Out) {
  const size_t size = RecordBytes(Kind);
  // Unknown kinds leave here, before Kind - 1 is used as an index into the five names.
  if (size == 0) return;
  const std::string name = kKindNames[Kind - 1];
  Out.push_back("您所购买的" + name + "共有" + std::to_string(Count) + "组：");
  size_t at = 0;
  // The offset advances by size after a whole record was found there, so it never passes
  // Data.size(): the subtraction below cannot wrap and neither substr starts past the end.
  for (size_t p = 1; p <= Count; ++p, at += size) {
    // A reply cut inside its records: the whole ones are listed, nothing more.
    if (Data.size() - at < size) return;
    ListRecord(Kind, p, Data.substr(at, size), Out);
  }
  if (Totals) {
    const TWinCounts won = ReadWinCounts(Data.substr(at, kWinCountBytes));
    Out.push_back("您所购买的" + name + "中奖情形：");
    Out.push_back("头奖 x" + std::to_string(won[kFirstTier]));
    Out.push_back("二奖 x" + std::to_string(won[kSecondTier]));
    Out.push_back("三奖 x" + std::to_string(won[kThirdTier]));
    Out.push_back("四奖 x" + std::to_string(won[kFourthTier]));
    Out.push_back("普奖 x" + std::to_string(won[kLowestTier]));
    // The counts are added, not stored, so one Totals can gather several kinds; the caller has to
    // start it at zero.
    for (size_t i = 0; i < won.size(); ++i) (*Totals)[i] += won[i];
  }
  Out.emplace_back();
}

TPrizeWinners ReadPrizeWinners(std::string_view Data) {
  TPrizeWinners winners{};
  for (size_t i = 0; i < winners.size(); ++i) {
    const size_t at = i * kWinnerBytes;
    // A cut reply leaves the entries it does not hold empty.
    if (Data.size() < at + kWinnerBytes) break;
    // An entry is a length byte, 16 bytes of name and a two-byte group count at offset 17. The cap
    // at 16 keeps a wrong length from pulling the count or the next entry into the name.
    const size_t length = std::min<size_t>(ByteAt(Data, at), 16);
    winners[i].Name = std::string(Data.substr(at + 1, length));
    winners[i].Groups = static_cast<uint16_t>(LittleEndian(Data, at + 17, 2));
  }
  return winners;
}

void IssueResultLines(const std::string& Issue, const TDraw& Draw, const TWinCounts& Counts,
                      const TPrizeWinners& Winners, TLines& Out) {
  std::string drawn;
  for (size_t i = 0; i < 6; ++i) drawn += Two(Draw[i]) + ",";
  Out.push_back("第" + Issue + "期的开奖号码：");
  Out.push_back(drawn + "特别号:" + Two(Draw[6]));
  Out.emplace_back();
  Out.push_back("第" + Issue + "期所有玩家中奖总组数：");
  Out.push_back("头奖：共" + std::to_string(Counts[kFirstTier]) + "组。");
  for (const TPrizeWinner& w : Winners)
    if (!w.Name.empty()) Out.push_back("由" + w.Name + "获得" + std::to_string(w.Groups) + "组。");
  Out.push_back("二奖：共" + std::to_string(Counts[kSecondTier]) + "组。");
  Out.push_back("三奖：共" + std::to_string(Counts[kThirdTier]) + "组。");
  Out.push_back("四奖：共" + std::to_string(Counts[kFourthTier]) + "组。");
  Out.push_back("普奖：共" + std::to_string(Counts[kLowestTier]) + "组。");
  Out.emplace_back();
}

bool ReadPrizePools(std::string_view Data, TPrizePools& Pools) {
  if (Data.size() < kPrizePoolBytes) return false;
  Pools.Total = static_cast<int64_t>(LittleEndian(Data, 0, 8));
  // The total takes bytes 0 to 7 and a tier takes 12, the pool before the groups. The fourth tier
  // has its pool at 44 and its groups at 52, ending at 56.
  for (size_t t = 0; t < 4; ++t) {
    Pools.Pools[t] = static_cast<int64_t>(LittleEndian(Data, 8 + 12 * t, 8));
    Pools.Groups[t] = static_cast<uint32_t>(LittleEndian(Data, 16 + 12 * t, 4));
  }
  return true;
}

int64_t TierMoney(int64_t Pool, uint32_t Groups, uint32_t Own) {
  // The share per group is rounded down before multiplying: a pool of 1000 for 3 groups gives 333,
  // and a player with 2 of them gets 666. The test for 0 also guards the division.
  if (Groups == 0) return 0;
  // The product is taken modulo 2^64, as a 64-bit product is: a pool the server
  // never sends may wrap but is never undefined.
  return static_cast<int64_t>(static_cast<uint64_t>(Pool / static_cast<int64_t>(Groups)) * Own);
}

void PrizeSummaryLines(const TPrizePools& Pools, const TWinCounts& Own, bool SchemeA, TLines& Out) {
  static constexpr const char* kTiers[4] = {"头奖", "二奖", "三奖", "四奖"};
  if (Pools.Total > 0) {
    Out.push_back("总奖金：" + std::to_string(Pools.Total));
    Out.push_back("上期累积奖金如下：");
    for (size_t t = 0; t < 4; ++t) Out.push_back(std::string(kTiers[t]) + "：共：" + std::to_string(Pools.Pools[t]));
    return;
  }
  Out.push_back("本期乐透总彩金分布:");
  for (size_t t = 0; t < 4; ++t) Out.push_back(std::string(kTiers[t]) + ":" + std::to_string(Pools.Pools[t]) + "元");
  Out.emplace_back();
  Out.push_back("您各奖所中的数量：");
  // The player's groups of 头奖 to 四奖, then 普奖.
  const uint64_t n[5] = {Own[kFirstTier], Own[kSecondTier], Own[kThirdTier], Own[kFourthTier], Own[kLowestTier]};
  std::string m[5];
  for (size_t t = 0; t < 4; ++t) m[t] = std::to_string(TierMoney(Pools.Pools[t], Pools.Groups[t], static_cast<uint32_t>(n[t]))) + "元";
  // The fifth tier has no pool in TPrizePools; its money is a fixed 2000 per group, so 3 groups
  // show 6000.
  m[4] = std::to_string(n[4] * 2000) + "元";
  const auto times = [](uint64_t v) { return std::to_string(v) + " 个"; };
  if (n[0] > 0) {
    Out.push_back("头奖：");
    if (SchemeA) {
      Out.push_back("易经洗髓丹,脱胎换骨丹X" + times(n[0]));
      Out.push_back(m[0]);
    } else {
      Out.push_back("晶化钻X" + times(n[0]) + m[0]);
    }
    Out.emplace_back();
  }
  if (n[1] > 0) {
    Out.push_back("二奖：");
    if (SchemeA) {
      Out.push_back("乾坤丹X" + std::to_string(4 * n[1]) + "或小孩书包");
      Out.push_back("+乾坤丹X" + times(2 * n[1]) + m[1]);
    } else {
      Out.push_back("神威钻X" + times(2 * n[1]) + m[1]);
    }
    Out.emplace_back();
  }
  if (n[2] > 0) {
    Out.push_back("三奖：");
    if (SchemeA) {
      Out.push_back("替身娃娃X" + times(6 * n[2]));
      Out.push_back(m[2]);
    } else {
      Out.push_back("替身娃娃X" + times(3 * n[2]) + m[2]);
    }
    Out.emplace_back();
  }
  if (n[3] > 0) {
    Out.push_back("四奖：");
    Out.push_back(m[3]);
    Out.emplace_back();
  }
  if (n[4] > 0) {
    // The lowest tier's heading keeps its traditional character.
    Out.push_back("普獎：");
    Out.push_back(m[4]);
    Out.emplace_back();
  }
}

std::string DrawChatLine(const TDraw& Draw) {
  std::string line;
  for (size_t i = 0; i < 6; ++i) line += std::to_string(Draw[i]) + ",";
  return line + "特别号:" + std::to_string(Draw[6]);
}

}  // namespace number_lottery
