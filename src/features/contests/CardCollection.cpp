/*
 * Parses the card set and effect files, works out which cards and sets are complete, and builds
 * the requests to claim a set or put in a card. LoadCardFiles fills the two lists, and the
 * functions in cards combine them with the collection state's bits. Each set has a block of 16 bit
 * numbers, counted from 1. CheckClaim and CheckPutIn decide whether a request may go, and
 * CheckPutIn also finds the position that PutInRequest sends.
 */
#include "features/contests/CardCollection.h"

#include <algorithm>

#include "engine/Folders.h"
#include "engine/util/FileLog.h"
#include "platform/SysUtils.h"
#include "engine/util/WireBytes.h"
#include "platform/Files.h"

namespace {

// The record count is the 16-bit value at offset 2; the two bytes before it are not read.
constexpr size_t kCardHeader = 4;
constexpr const char* kCardSetsFile = "dat\\Qvcard1.dat";
constexpr const char* kCardEffectsFile = "dat\\Qvcard2.dat";

// The length-prefixed text of a field Width bytes wide at At: never more than the
// field holds, whatever its length byte says.
std::string CardField(const std::string& Bytes, size_t At, size_t Width) {
  // The cast keeps length bytes above 127 from turning negative. At must lie inside Bytes, which
  // the readers ensure by parsing whole records only.
  const size_t n = std::min<size_t>(static_cast<uint8_t>(Bytes[At]), Width - 1);
  return Bytes.substr(At + 1, n);
}

// Decimal text as the files write it; anything that is not a whole number is 0.
int64_t CardNumber(const std::string& Text) {
  size_t i = Text.find_first_not_of(' ');
  if (i == std::string::npos) return 0;
  bool negative = false;
  // The sign is consumed by the increment inside the comparison. A sign with no digit after it
  // gives 0.
  if (Text[i] == '-' || Text[i] == '+') negative = Text[i++] == '-';
  if (i >= Text.size()) return 0;
  int64_t v = 0;
  for (; i < Text.size(); ++i) {
    if (Text[i] < '0' || Text[i] > '9') return 0;
    v = v * 10 + (Text[i] - '0');
    // Checked after each digit, so v cannot overflow 64 bits however long the text is.
    if (v > 0xFFFFFFFFLL) return 0;  // past 32 bits: not a number of the files
  }
  return negative ? -v : v;
}

// A numeric field within [Low, High]; false (a data error) outside.
bool CardRanged(const std::string& Bytes, size_t At, size_t Width, int64_t High, int64_t& Value) {
  // Value is written even when the result is false. The lower bound is always 0, and High is
  // chosen to fit the field the caller casts to.
  Value = CardNumber(CardField(Bytes, At, Width));
  return Value >= 0 && Value <= High;
}

uint16_t CardU16(const std::string& Bytes, size_t At) { return LeU16At(Bytes, At); }

}  // namespace

// The two kinds of damage end differently. A short header or an excessive count sets Problem but
// still returns true with the whole records that exist; a field out of range clears Sets and
// returns false.
bool ReadCardSets(const std::string& Bytes, std::vector<TCardSetInfo>& Sets, std::string& Problem) {
  Sets.clear();
  Problem.clear();
  // Also keeps the unsigned subtraction below from wrapping round.
  if (Bytes.size() < kCardHeader) {
    Problem = "no record count";
    return true;
  }
  size_t count = CardU16(Bytes, 2);
  const size_t whole = (Bytes.size() - kCardHeader) / TCardSetInfo::kRecordSize;
  if (count > whole) {
    Problem = "the count promises " + std::to_string(count) + " sets, " + std::to_string(whole) + " follow";
    count = whole;
  }
  for (size_t r = 0; r < count; ++r) {
    const size_t base = kCardHeader + r * TCardSetInfo::kRecordSize;
    TCardSetInfo s;
    int64_t v = 0;
    // Empties Sets so that no half-read list survives, and names the record counting from 1. It
    // returns false so that callers can return its result directly.
    const auto fail = [&](const char* what) {
      Problem = "set record " + std::to_string(r + 1) + ": " + what + " out of range";
      Sets.clear();
      return false;
    };
    if (!CardRanged(Bytes, base, 6, 0xFFFF, v)) return fail("the set number");
    s.Number = static_cast<uint16_t>(v);
    s.Name = CardField(Bytes, base + 6, 21);
    // Card fields are 11 bytes each from offset 27; fourteen of them end at 181, where the rewards
    // start. A card of 0 is an empty place.
    for (size_t k = 0; k < s.Cards.size(); ++k) {
      if (!CardRanged(Bytes, base + 27 + 11 * k, 11, 0xFFFF, v)) return fail("a card");
      s.Cards[k] = static_cast<uint16_t>(v);
    }
    if (!CardRanged(Bytes, base + 181, 11, 0xFFFF, v)) return fail("reward item 1");
    s.RewardItem1 = static_cast<uint16_t>(v);
    if (!CardRanged(Bytes, base + 192, 11, 0xFF, v)) return fail("reward count 1");
    s.RewardCount1 = static_cast<uint8_t>(v);
    if (!CardRanged(Bytes, base + 203, 11, 0xFFFF, v)) return fail("reward item 2");
    s.RewardItem2 = static_cast<uint16_t>(v);
    if (!CardRanged(Bytes, base + 214, 11, 0xFF, v)) return fail("reward count 2");
    s.RewardCount2 = static_cast<uint8_t>(v);
    if (!CardRanged(Bytes, base + 225, 21, 0x7FFFFFFF, v)) return fail("the reward money");
    s.RewardMoney = static_cast<int32_t>(v);
    s.Description = CardField(Bytes, base + 246, 161);
    Sets.push_back(std::move(s));
  }
  return true;
}

// Unlike the sets, these records are binary, with fields packed without padding: Value1 starts at
// the odd offset 5. No value is range-checked, so a bad count is the only problem reported besides
// a missing header.
std::vector<TCardEffectInfo> ReadCardEffects(const std::string& Bytes, std::string& Problem) {
  Problem.clear();
  std::vector<TCardEffectInfo> effects;
  if (Bytes.size() < kCardHeader) {
    Problem = "no record count";
    return effects;
  }
  size_t count = CardU16(Bytes, 2);
  const size_t whole = (Bytes.size() - kCardHeader) / TCardEffectInfo::kRecordSize;
  if (count > whole) {
    Problem = "the count promises " + std::to_string(count) + " effects, " + std::to_string(whole) + " follow";
    count = whole;
  }
  for (size_t r = 0; r < count; ++r) {
    const size_t b = kCardHeader + r * TCardEffectInfo::kRecordSize;
    TCardEffectInfo e;
    e.Unused = CardU16(Bytes, b);
    e.Required = CardU16(Bytes, b + 2);
    e.Attribute1 = static_cast<uint8_t>(Bytes[b + 4]);
    e.Value1 = CardU16(Bytes, b + 5);
    e.Attribute2 = static_cast<uint8_t>(Bytes[b + 7]);
    e.Value2 = CardU16(Bytes, b + 8);
    effects.push_back(e);
  }
  return effects;
}

// The sets are required and the effects optional: without a readable effects file the result is
// still true and Effects stays empty. A problem is logged even when the records that could be read
// are kept.
bool LoadCardFiles(std::vector<TCardSetInfo>& Sets, std::vector<TCardEffectInfo>& Effects) {
  Sets.clear();
  Effects.clear();
  std::string bytes, problem;
  const std::string setsFile = wb_DataFolder + kCardSetsFile;
  if (!FileExists(setsFile) || !ReadWholeFile(setsFile, bytes)) return false;
  const bool ok = ReadCardSets(bytes, Sets, problem);
  if (!problem.empty()) WriteErrorLog(std::string(kCardSetsFile) + ": " + problem);
  if (!ok) return false;
  const std::string effectsFile = wb_DataFolder + kCardEffectsFile;
  if (FileExists(effectsFile) && ReadWholeFile(effectsFile, bytes)) {
    Effects = ReadCardEffects(bytes, problem);
    if (!problem.empty()) WriteErrorLog(std::string(kCardEffectsFile) + ": " + problem);
  }
  return true;
}

std::string CardAttributeName(uint8_t Attribute) {
  static constexpr const char* kNames[23] = {"最大精", "最大气", "最大神", "最大内", "最大负重", "臂力",
                                             "胆识",   "悟性",   "福缘",   "定力",   "机敏",     "根骨",
                                             "名声",   "江湖历练", "物理攻击", "物理防御", "爆击", "闪避",
                                             "抗流血", "抗混乱", "抗麻痹", "抗内伤", "抗一般毒"};
  // Attributes count from 1; 0 and numbers above 23 have no name.
  return Attribute >= 1 && Attribute <= 23 ? kNames[Attribute - 1] : std::string();
}

std::string CardEffectRow(const TCardEffectInfo& Effect) {
  std::string row = "完成";
  // Pads the number to three columns so the rows line up: 5 gets two spaces, 12 one and 120 none.
  if (Effect.Required < 10) row += ' ';
  if (Effect.Required < 100) row += ' ';
  row += std::to_string(Effect.Required) + "套　" + CardAttributeName(Effect.Attribute1) + "+" +
         std::to_string(Effect.Value1);
  // Attribute 0 means the effect has no second half.
  if (Effect.Attribute2 != 0)
    row += "、" + CardAttributeName(Effect.Attribute2) + "+" + std::to_string(Effect.Value2);
  return row;
}

// N counts from 1, but the bit within the byte is N % 8, so 1..7 use bits 1..7 of byte 0 and 8
// uses bit 0 of that same byte; 9 is bit 1 of byte 1. SetCardBit must keep the same mapping.
bool TestCardBit(const uint8_t* Bits, size_t Size, int32_t N) {
  if (N < 1 || static_cast<size_t>(N) > Size * 8) return false;
  return (Bits[(N - 1) / 8] & (1u << (N % 8))) != 0;
}

void SetCardBit(uint8_t* Bits, size_t Size, int32_t N, bool On) {
  // A number outside the field is ignored, so nothing is written beyond Size bytes.
  if (N < 1 || static_cast<size_t>(N) > Size * 8) return;
  const auto mask = static_cast<uint8_t>(1u << (N % 8));
  uint8_t& b = Bits[(N - 1) / 8];
  b = static_cast<uint8_t>(On ? b | mask : b & ~mask);
}

namespace cards {

int32_t CardCount(const TCardSetInfo& Set) {
  return static_cast<int32_t>(std::count_if(Set.Cards.begin(), Set.Cards.end(), [](uint16_t c) { return c != 0; }));
}

// Position is the set's index in the list, from 0, while CheckClaim goes by the set's Number. Both
// reach the same bits when Number is Position + 1.
int32_t CollectedCount(const TCardCollectionState& State, const TCardSetInfo& Set, size_t Position) {
  int32_t n = 0;
  for (int32_t j = 1; j <= TCardSetInfo::kCards; ++j)
    if (Set.Cards[static_cast<size_t>(j - 1)] != 0 && State.IsCardCollected(static_cast<int32_t>(16 * Position) + j)) ++n;
  return n;
}

// A set without cards counts as complete, as 0 equals 0.
int32_t CompletedSets(const TCardCollectionState& State, const std::vector<TCardSetInfo>& Sets) {
  int32_t n = 0;
  for (size_t p = 0; p < Sets.size(); ++p)
    if (CollectedCount(State, Sets[p], p) == CardCount(Sets[p])) ++n;
  return n;
}

std::string SetRowText(const TCardCollectionState& State, const TCardSetInfo& Set, size_t Position) {
  const int32_t have = CollectedCount(State, Set, Position), all = CardCount(Set);
  if (have == all) return Set.Name;
  return Format("%-24s%d/%d", Set.Name.c_str(), have, all);
}

// Counts only the leading rows and stops at the first one not reached, so it depends on Effects
// being in ascending order of Required. With 5, 10 and 20 required and 12 completed, the result is
// 2.
size_t GoldEffectRows(const std::vector<TCardEffectInfo>& Effects, int32_t Completed) {
  size_t n = 0;
  while (n < Effects.size() && Effects[n].Required <= Completed) ++n;
  return n;
}

// Card 2 of set 3 is 16 * 2 + 2 = 34. The result 0 marks a set number out of range, and is no
// valid bit because bits count from 1.
int32_t SetNumberBit(uint16_t N, int32_t J) {
  if (N < 1 || N > TCardCollectionState::kSetBits) return 0;
  return 16 * (N - 1) + J;
}

// Searches from the back, so a card listed twice gives its later place. Card 0 never matches, as
// it stands for an empty place.
int32_t LastPositionOf(const TCardSetInfo& Set, uint16_t Card) {
  for (int32_t j = TCardSetInfo::kCards; j >= 1; --j)
    if (Card != 0 && Set.Cards[static_cast<size_t>(j - 1)] == Card) return j;
  return 0;
}

TCardCheck CheckClaim(const TCardCollectionState& State, const TCardSetInfo& Set) {
  // Position 1 serves only to test the set number, which must be in range before its bits are
  // looked up.
  if (SetNumberBit(Set.Number, 1) == 0) return TCardCheck::BadSetNumber;
  if (State.IsCardSetClaimed(Set.Number)) return TCardCheck::AlreadyClaimed;
  for (int32_t j = 1; j <= TCardSetInfo::kCards; ++j)
    if (Set.Cards[static_cast<size_t>(j - 1)] != 0 && !State.IsCardCollected(SetNumberBit(Set.Number, j)))
      return TCardCheck::NotComplete;
  return TCardCheck::Send;
}

// Position is set even when the answer is a refusal, and is 0 for a card the set lacks. For a card
// listed twice only the later place is checked.
TCardCheck CheckPutIn(const TCardCollectionState& State, const TCardSetInfo& Set, uint16_t Card, int32_t& Position) {
  Position = LastPositionOf(Set, Card);
  if (Position == 0) return TCardCheck::NotInSet;
  if (SetNumberBit(Set.Number, Position) == 0) return TCardCheck::BadSetNumber;
  if (State.IsCardCollected(SetNumberBit(Set.Number, Position))) return TCardCheck::AlreadyIn;
  return TCardCheck::Send;
}

std::string ClaimRequest(uint16_t Set) { return ByteString({0x0C, 0x04}) + WordToBytes(Set); }

// Performs no checks of its own; Position counts from 1, as CheckPutIn returns it.
std::string PutInRequest(uint16_t Set, uint8_t Position) {
  return ByteString({0x0C, 0x05}) + WordToBytes(Set) + std::string(1, static_cast<char>(Position));
}

}  // namespace cards
