/*
 * Works out how long a move lasts and whether a firearm move may be used. For durations, the frame
 * rate last noted gives the time of one frame, and the move code gives the frame count, either
 * from the table, the firearm rule or the steps of a self-made art. The firearm check compares
 * level, power and aura with a cost row, or with flat needs at high level. Both parts read the
 * global manager, role and fight, and each null case has its own answer.
 */
#include "battle/MoveTiming.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "battle/DZ_Fight.h"
#include "battle/KFManager.h"
#include "world/Role.h"

namespace {

// Stays 0 until the first NoteFrameRate, which also raises negative counts to 0; GetMoveDuration
// relies on that for its divisor.
int32_t gFrameRate = 0;

struct TMoveRow {
  int32_t Code;
  int32_t Frames, Pace, SlowFrames;
};

// The moves whose frames differ from what the skill's rule gives, sorted by code.
constexpr std::array<TMoveRow, 11> kMoves = {{
    {100601, 19, 25, 9},
    {100605, 13, 66, 9},
    {100702, 39, 100, 33},
    {110807, 0, 40, 0},
    {150501, 18, 50, 12},
    {330306, 19, 15, 9},
    {800101, 7, 15, 0},
    {900001, 14, 142, 0},
    {900004, 13, 200, 0},
    {900005, 13, 200, 0},
    {0x7FFFFFFF, 0, 0, 0},
}};

// The firearm skills whose every move runs 20 frames at pace 15 with 10 slow ones.
bool IsFramedFirearmSkill(int32_t Skill) {
  return (Skill >= 5500 && Skill <= 5505) || (Skill >= 5507 && Skill <= 5510) || Skill == 5521 || Skill == 5522;
}

// Skills whose moves last 300 ms whatever their frames.
bool IsFixedLengthSkill(int32_t Skill) {
  static constexpr std::array<int32_t, 14> kSingles = {1124, 2209, 2403, 2509, 2613, 3009, 3306,
                                                       3833, 3926, 3930, 3941, 3957, 3969, 8014};
  return std::find(kSingles.begin(), kSingles.end(), Skill) != kSingles.end() || (Skill >= 3974 && Skill <= 3981) ||
         (Skill >= 4013 && Skill <= 4015);
}

constexpr int32_t kUnlisted = 300;
constexpr int32_t kLongest = 65500;

// The needs above level 250 of a role whose meridians are opened: power, aura; false
// for the arts without them.
bool HighLevelNeeds(int32_t ArtId, int32_t& Power, int32_t& Aura) {
  // A false return leaves Power and Aura untouched. The default case answers for ids outside the
  // firearms too, so the caller has to check 5500..5529 first.
  switch (ArtId) {
    case 5508: Power = 75, Aura = 11000; return true;
    case 5503: case 5504: case 5521: case 5527: Power = 125, Aura = 5000; return true;
    case 5505: Power = 150, Aura = 2500; return true;
    case 5506: return false;
    default:
      if (ArtId >= 5511 && ArtId <= 5520) return false;
      Power = 100, Aura = 10000;
      return true;
  }
}

// The role's status value raises the power a firearm needs by 5 %.
int32_t WithStatusRise(int32_t Power) {
  // Whole-number arithmetic drops the fraction: 75 becomes 78 and 150 becomes 157. Without a role
  // the power is unchanged.
  return wb_Role1 && wb_Role1->FStatus[0] > 0 ? Power + Power * 5 / 100 : Power;
}

}  // namespace

void NoteFrameRate(int32_t FramesLastSecond) { gFrameRate = std::max(FramesLastSecond, 0); }
int32_t CurrentFrameRate() { return gFrameRate; }

void GetMoveFrames(int32_t Code, int32_t& Frames, int32_t& Pace, int32_t& SlowFrames) {
  Frames = Pace = SlowFrames = 0;
  // The binary search needs kMoves in ascending code order; a row added out of place may not be
  // found.
  const auto row = std::lower_bound(kMoves.begin(), kMoves.end(), Code,
                                    [](const TMoveRow& r, int32_t c) { return r.Code < c; });
  if (row != kMoves.end() && row->Code == Code) {
    Frames = row->Frames, Pace = row->Pace, SlowFrames = row->SlowFrames;
    return;
  }
  const int32_t move = Code % 100;
  // Reached only by codes without a row. 550001 is skill 5500, move 1, and gets 20, 15, 10; moves
  // 0 and 92 to 99 keep the zeros, which GetMoveDuration reads as unlisted.
  if (Code > 0 && IsFramedFirearmSkill(Code / 100) && move >= 1 && move <= 91) Frames = 20, Pace = 15, SlowFrames = 10;
}

int32_t GetSelfMadeArtFrames(uint16_t ArtId) {
  if (!wb_KFManager) return 0;
  for (const TSC_KFManager::TSelfMadeArt& a : wb_KFManager->SelfMadeArts) {
    if (a.Id != ArtId) continue;
    int32_t n = 0;
    // A step of 80 still counts 6 frames and 81 counts 12, so steps 90, 40, 81, 80 give 36.
    for (uint8_t step : a.Steps) n += step > 80 ? 12 : 6;
    return n;
  }
  return 0;
}

// Ordinary moves split into normal frames and slow closing frames. At rate 49 a frame takes 1000 /
// 50 = 20 ms, so code 100601 with Slow 10 lasts 10 x (20 + 5) + 9 x (20 + 30) = 700 ms.
int32_t GetMoveDuration(int32_t Code, int32_t Slow) {
  const int32_t skill = Code / 100;
  // The added 1 keeps the division valid at rate 0, where a frame counts as 1000 ms.
  const int32_t t = 1000 / (CurrentFrameRate() + 1);
  int64_t duration = 0;
  if (skill > 10000) {
    // Ids above 0xFFFF are turned away before the cast, which would otherwise wrap them onto
    // another art's id.
    const int32_t n = skill <= 0xFFFF ? GetSelfMadeArtFrames(static_cast<uint16_t>(skill)) : 0;
    // Only arts shorter than 25 frames are slowed: at 20 ms a frame and Slow 10, 24 frames last
    // 1200 ms but 30 frames last 600 ms.
    const int64_t extra = n >= 25 ? 0 : int64_t{Slow} * 30 / 10;
    duration = (t + extra) * n;
  } else {
    int32_t frames = 0, pace = 0, slowFrames = 0;
    GetMoveFrames(Code, frames, pace, slowFrames);
    // Both must be 0 to count as unlisted. Code 110807 has no frames but pace 40, so it lasts 0 ms
    // and not 300.
    if (frames == 0 && pace == 0) {
      duration = kUnlisted;
    } else {
      const int64_t step = int64_t{std::abs(pace - 20)} * Slow / 10;
      const int64_t closing = int64_t{Slow} * 30 / 10;
      duration = (frames - slowFrames) * (t + step) + slowFrames * (t + closing);
    }
    if (IsFixedLengthSkill(skill)) duration = kUnlisted;
  }
  // The sums are 64-bit, so a large Slow is cut to the limit here before the narrowing cast.
  return static_cast<int32_t>(std::min<int64_t>(duration, kLongest));
}

int32_t GetLightStepFactor(uint16_t Value) {
  if (Value >= 20 && Value <= 39) return 9;
  if (Value >= 40 && Value <= 59) return 8;
  if (Value >= 60 && Value <= 79) return 6;
  if (Value >= 80 && Value <= 99) return 4;
  if (Value >= 100 && Value <= 299) return 2;
  if (Value >= 300 && Value <= 600) return 0;
  return 10;
}

bool RoleKnowsArt3004() {
  return wb_Role1 && std::any_of(wb_Role1->FArts.begin(), wb_Role1->FArts.end(),
                                 [](const TRoleArtRecord& a) { return a.ArtNo == 3004; });
}

bool IsUnscaledMove(int32_t Code) {
  static constexpr std::array<int32_t, 35> kSkills = {
      1050, 1054, 1125, 1129, 1214, 1217, 1218, 1335, 1422, 1423, 1424, 1523, 1526, 1527, 1914, 1915, 2130, 2225,
      2311, 2314, 2315, 2514, 2517, 2518, 2623, 2626, 2627, 2628, 2727, 3207, 3210, 3313, 3314, 3613, 3616};
  // The move number is dropped, so one entry covers a skill's whole range of moves: 105401 and
  // 105412 both test skill 1054.
  const int32_t skill = Code / 100;
  if (skill >= 5500 && skill <= 5529) return true;
  return std::find(kSkills.begin(), kSkills.end(), skill) != kSkills.end();
}

bool IsRoleBattleFlagSet() {
  const TDZ_Fight* fight = wb_DZ_Fight;
  return fight && wb_Role1 && wb_Role1->FBattleEntryMark1 != 0 && fight->FBattleKind != 11;
}

TFirearmCosts GetFirearmCosts(int32_t ArtId) {
  switch (ArtId) {
    case 5503: case 5504: case 5521: case 5527: return {150, 225, 1, 1000, 40};
    case 5505: return {150, 250, 1, 500, 20};
    case 5508: return {150, 175, 1, 3000, 80};
    case 5500: case 5501: case 5502: case 5507: case 5509: case 5510:
    case 5522: case 5523: case 5524: case 5525: case 5526: case 5528: case 5529:
      return {150, 200, 1, 2000, 80};
    default: return {};
  }
}

// Without a fight or a role Text stays empty, which reads the same as permission, so callers
// should ask during a battle.
void CheckFirearmMove(int32_t ArtId, int32_t Level, std::string& Text) {
  Text.clear();
  const TDZ_Fight* fight = wb_DZ_Fight;
  if (!fight || !wb_Role1) return;
  const Twb_Role& role = *wb_Role1;
  const TFirearmCosts c = GetFirearmCosts(ArtId);
  // Levels 1 to 150 are charged as level 150, the minimum of the listed cost rows; level 0 is not
  // raised and fails the level test below.
  if (Level >= 1 && Level <= 150) Level = 150;
  if (Level >= 251 && role.FMeridiansOpen != 0) {
    int32_t power = 0, aura = 0;
    if (ArtId < 5500 || ArtId > 5529 || !HighLevelNeeds(ArtId, power, aura)) return;
    if (WithStatusRise(power) > fight->FPlayers[0].InnerPower) Text = "内力不足";
    // The aura test comes last and overwrites the power message, so a role short of both is told
    // of the aura only.
    if (role.FEvilAura < aura) Text = "煞气不足";
    return;
  }
  if (Level < c.MinLevel) {
    Text = "等级不符";
    return;
  }
  // Art 5503 at level 200 needs 50 x 1 + 225 = 275 power, or 288 with the status rise, and 50 x 40
  // + 1000 = 3000 aura.
  const int64_t power = WithStatusRise((Level - c.MinLevel) * c.PowerPerLevel + c.BasePower);
  if (power > fight->FPlayers[0].InnerPower) Text = "内力不足";
  const int64_t aura = int64_t{Level - c.MinLevel} * c.AuraPerLevel + c.BaseAura;
  if (role.FEvilAura < aura) Text = "煞气不足";
}
