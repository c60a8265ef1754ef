#pragma once
// The rules of master teaching that the teaching windows apply, kept apart from the
// windows so that they can be checked on plain values: the 15 basic arts with their
// row order and ids, the bounds of a teaching level, the corrections of a stored
// level, which of a master's arts an apprentice could learn now, and the strength
// thresholds of the learning conditions.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace teach {

struct TBasicArt {
  const char* Name;
  uint16_t Id;
};
// Row order of the role's basic-art levels; rows 13 and 14 carry 8015 and 8014.
extern const std::array<TBasicArt, 15> kBasicArts;
constexpr uint16_t kFirstBasicArt = 8001, kLastBasicArt = 8015;
inline bool IsBasicArt(uint32_t Art) { return Art >= kFirstBasicArt && Art <= kLastBasicArt; }
// The row of a basic art, -1 for any other art.
int BasicRowOfArt(uint32_t Art);
// The row whose name is Name, -1 when none.
int BasicRowOfName(const std::string& Name);

// The teaching slots the window saves, undoes and adds to.
constexpr int kWindowSlots = 31;
// Teaching levels travel as 16 bits.
constexpr int64_t kHighestLevel = 65535;

// Without a sect a master teaches up to 85 % of his level: 17 L / 20 rounded to the
// nearest integer, halves to the even neighbour.
int32_t UpperWithoutSect(int32_t L);
// A basic art is taught at least at half the master's level (rounded down).
inline int32_t LowerBound(int32_t L) { return L / 2; }

// A level the master typed for one teaching entry.
struct TLevelAsk {
  bool Sect = false;     // the master has a sect
  uint32_t Art = 0;
  bool Learned = false;  // a learned (not basic) art that is among the master's learned arts
  int32_t L = 0;         // the master's own level of the art
  int64_t N = 0;         // the level typed
};
// The notice that refuses the level, empty when it is taken.
std::string LevelRefusal(const TLevelAsk& Ask);

// The teaching level T of an entry after the master's own level L changed; the same
// T when nothing needs correcting.
int32_t CorrectedLevel(bool Sect, uint32_t Art, bool Learned, int32_t L, int32_t T);

// The default teaching list: the basic arts above level 2, in row order, each taught
// at half the master's level. Pairs of row and level.
std::vector<std::pair<int, int32_t>> DefaultList(const std::array<uint16_t, 15>& BasicLevels);

// Whether an art of strength S is offered to an apprentice with combat experience E.
bool OfferedAtStrength(double S, uint32_t E);

// One entry of a master's teaching list as the apprentice sees it.
struct TMasterEntry {
  uint16_t Art = 0;
  std::string Name;
};
struct TLearnable {
  std::string Name;
  uint16_t Level = 0;  // the viewer's own level of the art
};
// The arts of the master's list that the viewer could learn now, at most 31: his own
// learned arts (with his level), then basic arts by name (always, with his level),
// then arts he does not know (level 0). LevelOfLearned answers the viewer's level of
// a learned art, nothing when he has not learned it; Strength the art's strength.
std::vector<TLearnable> LearnableList(const std::vector<TMasterEntry>& Master,
                                      const std::function<std::optional<uint16_t>(uint16_t)>& LevelOfLearned,
                                      const std::array<uint16_t, 15>& BasicLevels,
                                      const std::function<double(uint16_t)>& Strength, uint32_t E);

// ---- The learning conditions ----
constexpr int kConditions = 26;
constexpr int kCombatExpCondition = 25;
extern const std::array<const char*, kConditions> kConditionLabels;
extern const std::array<const char*, kConditions> kConditionRefusals;
// The special moves: they ask for 8,000,000 combat experience and level 80 of their
// basic art, whatever their strength.
bool IsSpecialMove(uint32_t Art);
// The combat experience the strength presets (0: none) and whether it presets level
// 80 of the matching basic art.
uint32_t PresetExperience(double S);
inline bool PresetsBasicLevel(double S) { return S >= 31; }
// The notice of the first strength or special-move condition that E (combat
// experience) and B (the matching basic art's level) fail, empty when none.
std::string StrengthRefusal(double S, bool Special, int64_t E, int64_t B);
// A condition text as the save reads it: a non-negative decimal number that fits 32
// signed bits; nothing for any other text.
std::optional<int32_t> ConditionValue(const std::string& Text);

// ---- The requests' bodies ----
// Pairs of art id and level, each as two little-endian 16-bit words.
std::string TeachLevelsBody(const std::vector<std::pair<uint16_t, uint16_t>>& Pairs);
// The art as 32 bits, then per condition its index byte and its value as 32 bits.
std::string LearnConditionsBody(uint16_t Art, const std::vector<std::pair<uint8_t, int32_t>>& Conditions);
// The master's id as 32 bits and the answer: 1 willing, 2 unwilling.
std::string ApprenticeAnswerBody(int32_t MasterId, uint8_t Answer);

}  // namespace teach
