#pragma once
// The alchemy furnace's rules, apart from its window: which level and money a grade
// asks, which treasure a grade of a kind makes, how many products the carried
// materials allow and what the count prompt takes as a number.
#include <cstdint>
#include <functional>
#include <string>

struct CraftRecipe;

namespace alchemy {

constexpr int kGrades = 6;
// The count an order takes at once for the privileged or a servant.
constexpr int32_t kWholeOrder = 144;
// The item that, worn, counts as the privilege.
constexpr uint16_t kPrivilegeRing = 23062;

// The alchemy level grade 1..6 asks; 0 for another grade.
int32_t RequiredLevel(int Grade);
// The money a servant asks for a product of grade 1..4 of kind 1 (tools) or 2 (pills);
// 0 outside.
uint32_t ServantFee(uint8_t Kind, int Grade);
// The treasure (result item) grade 1..6 of a kind makes; 0 for another kind or grade.
uint16_t TreasureOf(uint8_t Kind, int Grade);

// The first reason a grade is refused, or null: the level, then with a servant the
// grades above 4 and the servant's fee.
const char* GradeRefusal(int Grade, int32_t Level, bool Servant, uint8_t Kind, uint32_t Money);

// How many products the carried materials allow. Materials end at the first count of
// 0 (at most five). OnlyFirst counts the first material alone (the practice switch or
// a servant skips the rest); otherwise a material that allows none makes Short.
struct TMaterialLimit {
  int32_t Most = 0;
  bool Short = false;
};
TMaterialLimit MaterialLimit(const CraftRecipe& Recipe, const std::function<int32_t(uint16_t)>& Carried,
                             bool OnlyFirst);

// The count typed into the prompt: digits 0..9 only, at least one; false otherwise. A
// number past the 32-bit range reads as the largest.
bool ParseCount(const std::string& Text, int32_t& Count);

// How long a running product waits before the furnace is asked to keep going.
constexpr uint32_t KeepGoingInterval(bool GameMaster) { return GameMaster ? 1'000 : 300'000; }

}  // namespace alchemy
