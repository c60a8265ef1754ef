/*
 * Turns grades, kinds, carried items and typed text into levels, fees, treasures and counts,
 * working from the arguments alone with no state kept between calls.
 */
#include "features/houses/AlchemyRules.h"

#include <array>
#include <limits>

#include "engine/tables/Fep_ComPos.h"

namespace alchemy {

int32_t RequiredLevel(int Grade) {
  static constexpr std::array<int32_t, kGrades> kLevels{1, 6, 26, 51, 76, 100};
  return Grade >= 1 && Grade <= kGrades ? kLevels[static_cast<size_t>(Grade - 1)] : 0;
}

uint32_t ServantFee(uint8_t Kind, int Grade) {
  static constexpr uint32_t kFees[2][4] = {{220, 220, 320, 320}, {340, 370, 420, 470}};
  if (Kind < 1 || Kind > 2 || Grade < 1 || Grade > 4) return 0;
  return kFees[Kind - 1][Grade - 1];
}

uint16_t TreasureOf(uint8_t Kind, int Grade) {
  if (Grade < 1 || Grade > kGrades) return 0;
  // Kind 1 takes 61538 to 61543, kind 2 the six numbers just below, 61532 to 61537.
  if (Kind == 1) return static_cast<uint16_t>(61537 + Grade);
  if (Kind == 2) return static_cast<uint16_t>(61531 + Grade);
  return 0;
}

const char* GradeRefusal(int Grade, int32_t Level, bool Servant, uint8_t Kind, uint32_t Money) {
  if (Level < RequiredLevel(Grade)) return "等级不足";
  if (Servant) {
    // Must come before the fee test: ServantFee gives 0 for these grades, which any money would
    // cover.
    if (Grade >= 5) return "请先取消雇用仆人才能练制5级以上虚拟宝物";
    if (Money < ServantFee(Kind, Grade)) return "雇用仆人状态下 金钱不足";
  }
  return nullptr;
}

TMaterialLimit MaterialLimit(const CraftRecipe& Recipe, const std::function<int32_t(uint16_t)>& Carried,
                             bool OnlyFirst) {
  TMaterialLimit limit;
  for (size_t k = 0; k < 5; ++k) {
    const TCraftMaterial& m = Recipe.Materials[k];
    if (m.Count <= 0) break;
    // Whole products only: 10 carried at 3 each and 5 at 2 each allow 3 and 2, so Most ends as 2.
    const int32_t allows = Carried(m.Item) / m.Count;
    if (k == 0) {
      limit.Most = allows;
      if (OnlyFirst) break;
    }
    if (allows == 0) {
      limit.Short = true;
      return limit;
    }
    if (allows < limit.Most) limit.Most = allows;
  }
  return limit;
}

bool ParseCount(const std::string& Text, int32_t& Count) {
  if (Text.empty()) return false;
  int64_t n = 0;
  for (const char c : Text) {
    if (c < '0' || c > '9') return false;
    // Growth stops past the 32-bit range so n cannot overflow, while later characters are still
    // checked: ten 9s read as 2147483647, but with a letter after them the text is refused.
    if (n <= std::numeric_limits<int32_t>::max()) n = n * 10 + (c - '0');
  }
  Count = n > std::numeric_limits<int32_t>::max() ? std::numeric_limits<int32_t>::max() : static_cast<int32_t>(n);
  return true;
}

}  // namespace alchemy
