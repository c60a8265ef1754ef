/*
 * Decides what a master may teach and what an apprentice may learn, using constant tables and
 * functions that keep no state, so calls need no order. The level bounds from UpperWithoutSect and
 * LowerBound feed both the check of a typed level and the correction of a stored one. Refusal
 * functions return the notice to show, and an empty string means the value is accepted. The
 * strength bands (from 21, above 25, from 31) recur in the offer, preset and refusal functions and
 * have to change together. The last three functions pack accepted values into request bodies.
 */
#include "features/martial/TeachRules.h"

#include <algorithm>
#include <limits>

#include "engine/util/WireBytes.h"

namespace teach {

const std::array<TBasicArt, 15> kBasicArts = {{
    {"基本刀法", 8001}, {"基本枪法", 8002}, {"基本剑法", 8003}, {"基本鞭法", 8004}, {"基本棍法", 8005},
    {"基本内功", 8006}, {"基本刺术", 8007}, {"基本身法", 8008}, {"基本毒术", 8009}, {"基本医术", 8010},
    {"基本阵法", 8011}, {"搏击格斗", 8012}, {"闪躲纵跃", 8013}, {"拆招卸力", 8015}, {"基本暗器", 8014},
}};

// A search rather than Art - 8001, because the last two rows are swapped: 8015 gives row 13 and
// 8014 gives row 14.
int BasicRowOfArt(uint32_t Art) {
  for (size_t i = 0; i < kBasicArts.size(); ++i)
    if (kBasicArts[i].Id == Art) return static_cast<int>(i);
  return -1;
}

// The match is exact, so a name spelled with one different character counts as no basic art.
int BasicRowOfName(const std::string& Name) {
  for (size_t i = 0; i < kBasicArts.size(); ++i)
    if (Name == kBasicArts[i].Name) return static_cast<int>(i);
  return -1;
}

int32_t UpperWithoutSect(int32_t L) {
  // Exactly, in integers: 17 L / 20 with its remainder decides the rounding.
  const int64_t p = 17 * static_cast<int64_t>(L);
  int64_t q = p / 20;
  const int64_t r = p % 20;
  // Level 30 gives 510 / 20 = 25 remainder 10, a half on an odd quotient, so 26; level 10 gives 8
  // remainder 10 and stays at the even 8.
  if (r > 10 || (r == 10 && (q & 1) != 0)) ++q;
  return static_cast<int32_t>(q);
}

namespace {

const char* const kAboveOwn = "要传授的武功等级大于此武功的等级 请重新输入";

std::string UpperNotice(int32_t H) {
  return "设定此武功等级不能超过" + std::to_string(H) + "级" + "  无门派只能要传授武功等级的80% 请重新输入";
}

std::string LowerNotice(int32_t D) {
  return "设定此武功等级至少要超过" + std::to_string(D) + "级" +
         "  基本武功传授等级至少要传授此基本武功等级的一半 请重新输入";
}

}  // namespace

// The first failing rule decides the notice, so the fixed caps of 120 and 140 speak before the
// master's own level does. For a basic art at level 100 without a sect the bounds are 85 and 50:
// 86 gets the upper notice, 49 the lower one.
std::string LevelRefusal(const TLevelAsk& a) {
  // A level is stored in 16 bits: a larger one would come back as another level.
  if (a.N > kHighestLevel) return kAboveOwn;
  const int32_t H = UpperWithoutSect(a.L), D = LowerBound(a.L);
  if (IsBasicArt(a.Art)) {
    if ((a.Art == 8009 || a.Art == 8010) && a.N > 120) return "此基本武功传授不能超过120级";
    if (a.N > 140) return "此基本武功传授不能超过140级";
    if (a.Sect && a.L < a.N) return kAboveOwn;
    if (!a.Sect && H < a.N) return UpperNotice(H);
    if (a.N < D) return LowerNotice(D);
    return {};
  }
  // Other arts have no lower bound, and one not marked Learned is limited by the 16-bit check
  // alone.
  if (a.Learned && a.Sect && a.L < a.N) return kAboveOwn;
  if (a.Learned && !a.Sect && H < a.N) return UpperNotice(H);
  return {};
}

// For a basic art at level 60 without a sect the range is 30 to 51: a stored 55 becomes 51, 20
// becomes 30 and 40 stays.
int32_t CorrectedLevel(bool Sect, uint32_t Art, bool Learned, int32_t L, int32_t T) {
  const int32_t H = UpperWithoutSect(L), D = LowerBound(L);
  const int32_t top = Sect ? L : H;
  if (IsBasicArt(Art)) {
    if (top < T) return top;
    if (T < D) return D;
    return T;
  }
  // An art that is not among the master's learned arts has no level of his to bound it.
  if (!Learned) return T;
  return top < T ? top : T;
}

std::vector<std::pair<int, int32_t>> DefaultList(const std::array<uint16_t, 15>& BasicLevels) {
  std::vector<std::pair<int, int32_t>> list;
  for (size_t row = 0; row < BasicLevels.size(); ++row)
    if (BasicLevels[row] > 2) list.emplace_back(static_cast<int>(row), LowerBound(BasicLevels[row]));
  return list;
}

// The experience must exceed the threshold: at strength 25 exactly 2,000,000 is not enough.
// Strengths below 21 ignore experience.
bool OfferedAtStrength(double S, uint32_t E) {
  if (S < 21) return true;
  if (S >= 31) return E > 8'000'000;
  if (S > 25) return E > 4'000'000;
  return E > 2'000'000;
}

std::vector<TLearnable> LearnableList(const std::vector<TMasterEntry>& Master,
                                      const std::function<std::optional<uint16_t>(uint16_t)>& LevelOfLearned,
                                      const std::array<uint16_t, 15>& BasicLevels,
                                      const std::function<double(uint16_t)>& Strength, uint32_t E) {
  std::vector<TLearnable> list;
  for (const TMasterEntry& m : Master) {
    // Art 0 ends the master's list; entries behind it are not read.
    if (m.Art == 0) break;
    // Counts accepted arts, so entries skipped for their strength use up no slot.
    if (list.size() >= static_cast<size_t>(kWindowSlots)) break;
    if (const std::optional<uint16_t> own = LevelOfLearned(m.Art)) {
      if (OfferedAtStrength(Strength(m.Art), E)) list.push_back({m.Name, *own});
      // A learned art that fails the strength test is dropped here and must not fall through to be
      // listed as unknown with level 0.
      continue;
    }
    if (const int row = BasicRowOfName(m.Name); row >= 0) {
      list.push_back({kBasicArts[static_cast<size_t>(row)].Name, BasicLevels[static_cast<size_t>(row)]});
      continue;
    }
    if (OfferedAtStrength(Strength(m.Art), E)) list.push_back({m.Name, 0});
  }
  return list;
}

const std::array<const char*, kConditions> kConditionLabels = {
    "基本刀法", "基本枪法", "基本剑法", "基本鞭法", "基本棍法", "基本内功", "基本刺术", "基本身法", "基本毒术",
    "基本医术", "基本阵法", "搏击格斗", "闪躲踪跃", "拆招卸力", "基本暗器", "读书识字", "臂力",     "胆识",
    "悟性",     "福缘",     "定力",     "机敏",     "根骨",     "名声",     "江湖历练", "实战经验",
};

// Parallel to kConditionLabels: the same index must name the same condition in both, and the first
// 15 follow the row order of kBasicArts.
const std::array<const char*, kConditions> kConditionRefusals = {
    "你设定基本刀法的级数不能大于自己的级数", "你设定基本枪法的级数不能大于自己的级数",
    "你设定基本剑法的级数不能大于自己的级数", "你设定基本鞭法的级数不能大于自己的级数",
    "你设定基本棍法的级数不能大于自己的级数", "你设定基本内功的级数不能大于自己的级数",
    "你设定基本刺术的级数不能大于自己的级数", "你设定基本身法的级数不能大于自己的级数",
    "你设定基本毒术的级数不能大于自己的级数", "你设定基本医术的级数不能大于自己的级数",
    "你设定基本阵法的级数不能大于自己的级数", "你设定搏击格斗的级数不能大于自己的级数",
    "你设定闪躲跳跃的级数不能大于自己的级数", "你设定拆招卸力的级数不能大于自己的级数",
    "你设定基本暗器的级数不能大于自己的级数", "你设定读书识字的级数不能大于自己的级数",
    "你设定臂力的级数不能大于自己的级数",     "你设定胆识的级数不能大于自己的级数",
    "你设定悟性的级数不能大于自己的级数",     "你设定福缘的级数不能大于自己的级数",
    "你设定定力的级数不能大于自己的级数",     "你设定机敏的级数不能大于自己的级数",
    "你设定根骨的级数不能大于自己的级数",     "你设定名声的级数不能大于自己的级数",
    "你设定江湖历练的级数不能大于自己的级数", "你设定实战经验不能大于自己的实战经验",
};

bool IsSpecialMove(uint32_t Art) {
  static constexpr uint16_t kMoves[] = {1005, 1026, 1040, 1104, 1107, 1209, 1210, 1301, 1302, 1304, 1512, 1521, 2301,
                                        2309, 2504, 2605, 2618, 2620, 2708, 3108, 3205, 3301, 3601, 3602, 3603, 3607,
                                        3616, 3800, 3812, 3830, 3845, 3859, 3862, 3869, 3874, 3879, 3898};
  return std::find(std::begin(kMoves), std::end(kMoves), Art) != std::end(kMoves);
}

// The values returned just pass StrengthRefusal, which refuses only experience below them.
uint32_t PresetExperience(double S) {
  if (S >= 31) return 8'000'000;
  if (S > 25) return 4'000'000;
  if (S >= 21) return 2'000'000;
  return 0;
}

std::string StrengthRefusal(double S, bool Special, int64_t E, int64_t B) {
  if (S >= 31 && (E < 8'000'000 || B < 80))
    return "依据此武功的强度系数 实战经验条件设定需大于8000000,相对应的基本武功条件设定需大于80级";
  if (S > 25 && S < 31 && E < 4'000'000) return "依据此武功的强度系数 实战经验条件设定需大于4000000";
  if (S >= 21 && S <= 25 && E < 2'000'000) return "依据此武功的强度系数 实战经验条件设定需大于2000000";
  // Reached only when the strength rules pass: a special move of strength 22 with 3,000,000
  // experience and basic level 90 clears them and is refused by the experience test below.
  if (Special && B < 80) return "必杀技 相对应基本武功条件设定需大于80级";
  if (Special && E < 8'000'000) return "必杀技 实战经验条件设定需大于8000000";
  return {};
}

std::optional<int32_t> ConditionValue(const std::string& Text) {
  if (Text.empty()) return std::nullopt;
  int64_t v = 0;
  for (const char c : Text) {
    if (c < '0' || c > '9') return std::nullopt;
    v = v * 10 + (c - '0');
    // Checked after every digit, so v stays far inside 64 bits however long the text is;
    // 2147483648 is refused, while leading zeros are accepted.
    if (v > std::numeric_limits<int32_t>::max()) return std::nullopt;
  }
  return static_cast<int32_t>(v);
}

// Four bytes a pair with no count in front, so an empty list gives an empty body.
std::string TeachLevelsBody(const std::vector<std::pair<uint16_t, uint16_t>>& Pairs) {
  std::string body;
  for (const auto& [art, level] : Pairs) body += WordToBytes(art) + WordToBytes(level);
  return body;
}

// Four bytes for the art and five per condition, 14 for two conditions. The index is added with an
// explicit length of 1, which keeps index 0 as a real byte.
std::string LearnConditionsBody(uint16_t Art, const std::vector<std::pair<uint8_t, int32_t>>& Conditions) {
  std::string body = IntToBytes(Art);
  for (const auto& [index, value] : Conditions)
    body += std::string(1, static_cast<char>(index)) + IntToBytes(static_cast<uint32_t>(value));
  return body;
}

std::string ApprenticeAnswerBody(int32_t MasterId, uint8_t Answer) {
  return IntToBytes(static_cast<uint32_t>(MasterId)) + std::string(1, static_cast<char>(Answer));
}

}  // namespace teach
