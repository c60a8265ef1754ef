/*
 * Decides from plain standing values whether a sect command or a founding is refused, and decodes
 * the fixed status block. Both checks return the notice of the first rule that fails, or an empty
 * text when none does, so the order of the tests decides which message the player sees. The block
 * reader checks the size once up front because the Block helpers index without checking.
 */
#include "features/sects/SectRules.h"

#include <algorithm>

namespace {

bool CodeWithin(int32_t Code, int32_t Low, int32_t High) { return Code >= Low && Code <= High; }

uint16_t BlockU16(const std::string& b, size_t at) {
  // Low byte first; the uint8_t casts stop a signed char from sign-extending, so bytes 34 12 hex
  // give 0x1234.
  return static_cast<uint16_t>(static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8);
}
uint32_t BlockU32(const std::string& b, size_t at) { return BlockU16(b, at) | static_cast<uint32_t>(BlockU16(b, at + 2)) << 16; }

// A length byte and up to Limit bytes; the length is cut to the field.
std::string BlockName(const std::string& b, size_t at, size_t Limit) {
  const size_t length = std::min<size_t>(static_cast<uint8_t>(b[at]), Limit);
  return b.substr(at + 1, length);
}

}  // namespace

std::string SectCommandRefusal(const TSectStanding& s, int32_t Code) {
  // A master in jail may still hand the sect over.
  if (s.InJail && !(Code == 104 && s.Master)) return "在狱中无法执行指令";
  if (Code != 101 && s.SectId < kFirstFoundedSect) return "你不是任何自创门派的弟子";
  if (CodeWithin(Code, 102, 113) && !s.Master) return "你不是掌门人";
  // Code 203 reads Duties[3]; the range test runs first, so other codes never index.
  if (CodeWithin(Code, 201, 204) && !s.Master && !s.Duties[static_cast<size_t>(Code - 200)]) return "无权使用此指令";
  if (s.Trainee && (Code == 305 || Code == 306 || Code == 308)) return "见习生无法使用此指令";
  return {};
}

std::string FoundingRefusal(const TFoundingStanding& s) {
  // 500 hours are 24,000 units; 23,999 units divide down to 499 and are refused.
  constexpr uint64_t kSecondsPerUnit = 75, kHours = 500;
  constexpr uint32_t kFame = 3000, kJianghu = 3000, kCombat = 8'000'000, kMoney = 5'000'000;
  constexpr uint16_t kLevel = 80;
  constexpr int32_t kApprentices = 10;
  constexpr uint8_t kSupport = 150;
  if (s.FoundedBefore) return "你已经开创过门派了喔";
  // In 64 bits: the count times 75 does not fit 32 bits from 57 million units on.
  if (uint64_t{s.OnlineUnits} * kSecondsPerUnit / 3600 < kHours) return "你在线时间还不够喔！";
  // Any non-zero id refuses here, not only a founded sect's.
  if (s.SectId != 0) return "你已经有门派或师承了！";
  if (s.Fame < kFame) return "名声不足";
  if (s.JianghuExp < kJianghu) return "江湖历练不足";
  if (s.CombatExp < kCombat) return "实战经验不足";
  if (s.InnerForce < kLevel) return "基本内功等级不足";
  if (s.Dodge < kLevel) return "闪躲踪跃等级不足";
  if (s.Parry < kLevel) return "拆招卸力等级不足";
  if (s.SelfMadeArts == 0) return "创立门派至少需自创一套武功";
  if (s.Money < kMoney) return "门派设立金需500万";
  if (s.Apprentices < kApprentices) return "徒弟人数不足";
  if (s.Support < kSupport) return "徒弟支持度不足";
  return {};
}

TSectStatusBlock ReadSectStatusBlock(const std::string& b) {
  TSectStatusBlock s;
  // A short block gives the default values, never a partly filled result.
  if (b.size() < TSectStatusBlock::kSize) return s;
  s.MasterName = BlockName(b, 4, 16);
  s.FounderName = BlockName(b, 21, 18);
  s.SectName = BlockName(b, 40, 8);
  s.Money = BlockU32(b, 49);
  s.Expenses = BlockU32(b, 53);
  s.PaymentDay = BlockU32(b, 57);
  s.FoundingDate = BlockU32(b, 61);
  s.Members = BlockU16(b, 65);
  s.Points = static_cast<uint8_t>(b[67]);
  s.SkillValue = static_cast<uint8_t>(b[68]);
  s.SkillCount = BlockU32(b, 69);
  // Signed values: FFFF hex reads as -1; entry 3 starts at byte 79.
  for (size_t i = 0; i < s.Features.size(); ++i) s.Features[i] = static_cast<int16_t>(BlockU16(b, 73 + 2 * i));
  s.DeposeVotes = BlockU16(b, 94);
  s.MergeVotes = BlockU16(b, 96);
  s.MergeState = BlockU16(b, 100);
  return s;
}
