/*
 * Decides whether the own role may learn from a martial-art item by holding its attributes,
 * skills, learned arts and online time against constant tables keyed by item or art id. The text
 * checks answer through a string that ends empty for yes and carries the refusal for no; the grant
 * level comes back as a number, 0 for no. A secret manual's grade passes two sieves: the
 * attributes of a grade row, then the prerequisite arts, where a sect gate is combined with lists
 * of learned arts. Questions about one learned art end in RoleHasArtLevel, which reads the global
 * own role and not a role handed in.
 */
#include "items/LearningRules.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <initializer_list>
#include <vector>

#include "scene/SceneLinks.h"
#include "world/ControlState.h"
#include "world/FightState.h"
#include "items/ItemFamilyKit.h"
#include "items/ItemUseChecks.h"
#include "world/Role.h"

namespace {

// The refusals left in Text. An empty Text means allowed, both to the caller and to the later
// steps of the same check, so none of these may become an empty string.
constexpr const char* kNotMet = "『条件不合，无法使用』！";
constexpr const char* kTooFew = "条件不足";
constexpr const char* kHasArt = "身上已有此套武学";
constexpr const char* kFull = "身上武功已满,不能习得";
// Online time in 75-second units: 4000 and 4500 hours.
constexpr uint32_t k4000Hours = 192000;
// One hour is 3600 / 75 = 48 units, so 4500 hours give 4500 * 48 = 216000.
constexpr uint32_t k4500Hours = 216000;

// What a condition reads of the role. The basic skills follow from kSkill on, in the
// role's order (刀, 枪, 剑, 鞭, 棍, 内功, 刺术, 身法, 毒术, 医术, 阵法, 搏击格斗, 闪躲踪跃,
// 拆招卸力, 暗器).
enum TStat : uint8_t {
  // The default of TReq::Stat, so the unfilled tail of a requirement array names this and Holds
  // passes over it.
  kNone,
  kStr,      // 臂力
  kCour,     // 胆识
  kIns,      // 悟性
  kFort,     // 福缘
  kComp,     // 定力
  kAgi,      // 机敏
  kCon,      // 根骨
  kCombat,   // 实战经验
  kJianghu,  // 江湖历练
  kCastrated,
  // Has to stay last: the codes from here on are offsets into the role's basic skills, and a stat
  // added after it would collide with them.
  kSkill,
};
// Turns a basic-skill index into a stat code. kSkill is 11, so Skill(11) is 22, and StatOf gets
// index 11 back by subtracting kSkill again.
constexpr uint8_t Skill(int Index) { return static_cast<uint8_t>(kSkill + Index); }
constexpr uint8_t kBlade = Skill(0), kSpear = Skill(1), kSword = Skill(2), kWhip = Skill(3), kStaff = Skill(4),
                  kInner = Skill(5), kStab = Skill(6), kFist = Skill(11), kParry = Skill(13);

// Stat at least Value; with AtMost, at most Value.
struct TReq {
  uint8_t Stat = kNone;
  uint32_t Value = 0;
  bool AtMost = false;
};
// An upper bound that includes its value: Max(kIns, 25) accepts an insight of 25 and refuses 26.
constexpr TReq Max(uint8_t Stat, uint32_t Value) { return {Stat, Value, true}; }
constexpr TReq kIsCastrated{kCastrated, 1, false};

// Reads one stat by its code, widened to 64 bits so that attributes, skill levels and experience
// totals can share one comparison in Holds.
uint64_t StatOf(const Twb_Role& r, uint8_t Stat) {
  switch (Stat) {
    case kStr: return r.FArmStrength;
    case kCour: return r.FCourage;
    case kIns: return r.FInsight;
    case kFort: return r.FFortune;
    case kComp: return r.FComposure;
    case kAgi: return r.FAgility;
    case kCon: return r.FConstitution;
    case kCombat: return r.GetCombatExperience();
    case kJianghu: return r.FJianghuExp;
    // Folded to 0 or 1, so kIsCastrated, which asks for at least 1, holds for a flag of exactly 1
    // and for no other value.
    case kCastrated: return r.FCastrated == 1 ? 1 : 0;
    default: {
      // A code below kSkill without a case of its own wraps to a huge index here, fails the size
      // test and reads as 0, as does a skill index past the end of the role's list.
      const size_t skill = static_cast<size_t>(Stat - kSkill);
      return skill < r.FBasicSkills.size() ? r.FBasicSkills[skill].Level : 0;
    }
  }
}

// True when no requirement fails. Unused entries pass, so an array with nothing filled in holds
// for anybody.
template <size_t N>
bool Holds(const Twb_Role& r, const std::array<TReq, N>& Reqs) {
  return std::all_of(Reqs.begin(), Reqs.end(), [&r](const TReq& q) {
    if (q.Stat == kNone) return true;
    const uint64_t v = StatOf(r, q.Stat);
    return q.AtMost ? v <= q.Value : v >= q.Value;
  });
}

// An art with the lowest level that counts. Art 0 marks an unused entry in the manual table.
struct TArtLevel {
  uint16_t Art = 0;
  uint16_t Level = 0;
};

// True when at least one of the pairs is met; an empty list gives false.
bool HasAny(std::initializer_list<TArtLevel> Arts) {
  return std::any_of(Arts.begin(), Arts.end(), [](const TArtLevel& a) { return RoleHasArtLevel(a.Art, a.Level); });
}

// ---- Inner-art manuals ----

struct TInnerManualRule {
  uint16_t Item;
  uint32_t Combat;
  uint32_t Jianghu;
  bool RefuseCastrated;
  std::array<TArtLevel, 3> Needs;  // all of them; {0, 0} unused
  TArtLevel OrNeed;                // 58661: either Needs[0] or this
  // Tested at level 0, so having the art at whatever level already refuses the manual.
  uint16_t NotYet;                 // must not be learned yet
  std::array<TReq, 3> Attributes;
  uint16_t Alternative;            // carried, it stands in for the attributes
};

// The first columns belong to FirstStageHolds, the last two to the second stage of CheckManualUse.
// Item 58652, for example, wants an insight of at most 20, fortune of at least 45 and constitution
// of at least 50, or item 28206 carried instead. Item 58998 is settled by the first stage alone,
// so its empty attributes and alternative 0 are not consulted.
constexpr std::array<TInnerManualRule, 11> kManuals = {{
    {58652, 50000000, 48000, true, {{{3805, 100}, {3931, 60}, {3504, 60}}}, {}, 4023,
     {{Max(kIns, 20), {kFort, 45}, {kCon, 50}}}, 28206},
    {58653, 48000000, 45000, true, {}, {}, 4024, {{{kIns, 70}, {kFort, 50}, {kCon, 48}}}, 28207},
    {58654, 44000000, 35000, true, {}, {}, 4025, {{{kIns, 65}, {kCon, 50}}}, 28208},
    {58655, 44000000, 43000, true, {{{3809, 100}}}, {}, 4026, {{{kCour, 35}, {kCon, 50}}}, 28209},
    {58656, 45000000, 40000, true, {}, {}, 4027, {{{kIns, 60}, {kFort, 50}}}, 28210},
    {58657, 45000000, 36000, true, {{{2708, 150}}}, {}, 4028, {{{kStr, 45}, {kFort, 40}, {kComp, 40}}}, 28211},
    {58658, 38000000, 33000, false, {}, {}, 4029, {{{kCour, 30}, {kFort, 40}, {kAgi, 40}}}, 28212},
    {58659, 45000000, 38000, false, {}, {}, 4030, {{{kCour, 28}, {kComp, 40}}}, 28213},
    {58660, 40000000, 34000, true, {}, {}, 4031, {{{kStr, 45}, {kIns, 60}, {kCon, 45}}}, 28214},
    {58661, 43000000, 36000, false, {{{3803, 60}}}, {3843, 70}, 4032, {{{kCour, 28}, {kIns, 50}, {kCon, 45}}}, 28215},
    {58998, 100000000, 0, false, {}, {}, 3801, {}, 0},
}};

// The part of a manual's conditions that the alternative item cannot replace: experience, the
// castration bar, prerequisite arts and the art not yet learned. The art tests read wb_Role1
// themselves, so r has to be that same role.
bool FirstStageHolds(const Twb_Role& r, const TInnerManualRule& m) {
  if (r.GetCombatExperience() < m.Combat || r.FJianghuExp < m.Jianghu) return false;
  if (m.RefuseCastrated && r.FCastrated == 1) return false;
  // Entries with art 0 are skipped by hand because RoleHasArtLevel answers false for art 0;
  // without this, a manual with fewer than three prerequisites could not be used.
  const bool needs = std::all_of(m.Needs.begin(), m.Needs.end(),
                                 [](const TArtLevel& a) { return a.Art == 0 || RoleHasArtLevel(a.Art, a.Level); });
  // OrNeed stands in for the whole Needs list. For 58661, art 3843 at 70 is enough when art 3803
  // is below 60; rows without an OrNeed fail here as soon as one need is missing.
  if (!needs && !(m.OrNeed.Art != 0 && RoleHasArtLevel(m.OrNeed.Art, m.OrNeed.Level))) return false;
  return !RoleHasArtLevel(m.NotYet, 0);
}

// ---- Secret manuals ----

struct TGradeRow {
  uint16_t Item;
  uint16_t Art;
  uint16_t Grade;
  // Joined by "and". Entries left out stay kNone and ask nothing: the rows of 58670 fill six of
  // the nine.
  std::array<TReq, 9> Reqs;
};

// Rows of one item in the order the grades are tried.
constexpr std::array<TGradeRow, 39> kGrades = {{
    {58668, 5508, 200, {{{kStr, 40}, {kCour, 30}, {kFort, 60}, {kAgi, 45}, {kCon, 30}, {kCombat, 80000000}, {kJianghu, 100000}, {kFist, 130}}}},
    {58668, 5508, 180, {{{kStr, 40}, {kCour, 33}, {kFort, 60}, {kAgi, 45}, {kCon, 33}, {kCombat, 80000000}, {kJianghu, 100000}, {kFist, 130}}}},
    {58668, 5508, 150, {{{kStr, 40}, {kCour, 30}, {kFort, 50}, {kAgi, 45}, {kCon, 30}, {kCombat, 80000000}, {kJianghu, 100000}, {kFist, 130}}}},
    {58669, 5500, 200, {{{kStr, 60}, Max(kIns, 25), {kFort, 50}, {kCon, 55}, {kCombat, 50000000}, {kJianghu, 50000}, {kFist, 130}}}},
    {58669, 5500, 150, {{{kStr, 50}, Max(kIns, 28), {kFort, 40}, {kCon, 45}, {kCombat, 50000000}, {kJianghu, 50000}, {kFist, 130}}}},
    {58670, 5501, 200, {{{kCour, 35}, {kIns, 65}, {kFort, 45}, {kComp, 35}, {kJianghu, 50000}, {kSword, 130}}}},
    {58670, 5501, 150, {{{kCour, 30}, {kIns, 60}, {kFort, 40}, {kComp, 30}, {kJianghu, 50000}, {kSword, 130}}}},
    {58671, 5502, 200, {{{kIns, 60}, {kFort, 55}, {kComp, 35}, {kAgi, 50}, {kJianghu, 50000}, {kStab, 130}}}},
    {58671, 5502, 150, {{{kIns, 55}, {kFort, 45}, {kComp, 30}, {kAgi, 50}, {kJianghu, 50000}, {kStab, 130}}}},
    {58672, 5510, 200, {{{kCour, 28}, {kIns, 60}, {kFort, 40}, {kAgi, 50}, {kCombat, 45000000}, {kJianghu, 50000}, {kStaff, 130}}}},
    {58672, 5510, 150, {{{kCour, 28}, {kIns, 50}, {kFort, 30}, {kAgi, 45}, {kCombat, 45000000}, {kJianghu, 50000}, {kStaff, 130}}}},
    {58673, 5507, 200, {{{kStr, 60}, {kIns, 50}, {kFort, 35}, {kAgi, 40}, {kCombat, 45000000}, {kJianghu, 50000}, {kBlade, 130}}}},
    {58673, 5507, 150, {{{kStr, 50}, {kIns, 40}, {kFort, 30}, {kAgi, 40}, {kCombat, 45000000}, {kJianghu, 50000}, {kBlade, 130}}}},
    {58674, 5509, 200, {{{kStr, 55}, {kCour, 25}, {kComp, 35}, {kAgi, 55}, {kCombat, 45000000}, {kJianghu, 50000}, {kWhip, 130}}}},
    {58674, 5509, 150, {{{kStr, 45}, {kCour, 20}, {kComp, 30}, {kAgi, 40}, {kCombat, 45000000}, {kJianghu, 50000}, {kWhip, 130}}}},
    {58675, 5504, 200, {{{kStr, 60}, {kFort, 40}, {kCon, 50}, {kJianghu, 48000}, {kFist, 125}}}},
    {58675, 5504, 150, {{{kStr, 50}, {kFort, 40}, {kCon, 45}, {kJianghu, 48000}, {kFist, 130}}}},
    {58676, 5503, 200, {{{kCour, 30}, {kIns, 40}, {kAgi, 50}, {kJianghu, 48000}, {kSword, 130}, kIsCastrated}}},
    {58676, 5503, 150, {{{kCour, 25}, {kIns, 30}, {kAgi, 45}, {kJianghu, 48000}, {kSword, 130}, kIsCastrated}}},
    {58677, 5521, 200, {{{kStr, 55}, {kCour, 25}, {kIns, 50}, {kFort, 35}, {kAgi, 45}, {kCombat, 45000000}, {kJianghu, 50000}, {kStaff, 130}}}},
    {58677, 5521, 150, {{{kStr, 45}, {kCour, 25}, {kIns, 50}, {kFort, 35}, {kAgi, 45}, {kCombat, 45000000}, {kJianghu, 50000}, {kStaff, 130}}}},
    {58678, 5505, 200, {{{kStr, 60}, {kFort, 50}, {kAgi, 45}, {kJianghu, 45000}, {kSword, 130}}}},
    {58678, 5505, 150, {{{kStr, 55}, {kFort, 40}, {kAgi, 40}, {kJianghu, 45000}, {kSword, 130}}}},
    {57978, 5522, 200, {{{kStr, 60}, {kIns, 55}, {kComp, 35}, {kCon, 50}, {kJianghu, 50000}, {kSpear, 130}}}},
    {57978, 5522, 150, {{{kStr, 55}, {kIns, 45}, {kComp, 30}, {kCon, 50}, {kJianghu, 50000}, {kSpear, 130}}}},
    {57980, 5523, 200, {{{kStr, 60}, {kFort, 50}, {kCon, 40}, {kJianghu, 60000}, {kFist, 130}}}},
    {57980, 5523, 150, {{{kStr, 50}, {kFort, 40}, {kCon, 35}, {kJianghu, 60000}, {kFist, 130}}}},
    {33613, 5524, 200, {{{kStr, 60}, {kFort, 55}, {kCon, 55}, {kJianghu, 60000}, {kFist, 130}}}},
    {33613, 5524, 150, {{{kStr, 50}, {kFort, 50}, {kCon, 45}, {kJianghu, 60000}, {kFist, 130}}}},
    {33615, 5525, 200, {{{kStr, 60}, {kIns, 50}, {kFort, 35}, {kCon, 40}, {kJianghu, 60000}, {kFist, 130}}}},
    {33615, 5525, 150, {{{kStr, 50}, {kIns, 40}, {kFort, 30}, {kCon, 40}, {kJianghu, 60000}, {kFist, 130}}}},
    {33705, 5526, 200, {{{kStr, 60}, {kFort, 50}, {kAgi, 45}, {kJianghu, 45000}, {kSword, 130}}}},
    {33705, 5526, 150, {{{kStr, 55}, {kFort, 40}, {kAgi, 40}, {kJianghu, 45000}, {kSword, 130}}}},
    {33707, 5527, 200, {{{kStr, 60}, {kIns, 50}, {kComp, 40}, {kCon, 50}, {kJianghu, 60000}, {kFist, 130}}}},
    {33707, 5527, 150, {{{kStr, 55}, {kIns, 45}, {kComp, 30}, {kCon, 45}, {kJianghu, 60000}, {kFist, 130}}}},
    {33709, 5528, 200, {{{kStr, 55}, {kCour, 30}, {kFort, 35}, {kAgi, 60}, {kJianghu, 60000}, {kWhip, 130}}}},
    {33709, 5528, 150, {{{kStr, 45}, {kCour, 20}, {kFort, 30}, {kAgi, 45}, {kJianghu, 60000}, {kWhip, 130}}}},
    {33819, 5529, 200, {{{kStr, 55}, {kIns, 30}, {kFort, 35}, {kAgi, 60}, {kJianghu, 60000}, {kFist, 130}}}},
    {33819, 5529, 150, {{{kStr, 45}, {kIns, 20}, {kFort, 30}, {kAgi, 50}, {kJianghu, 60000}, {kFist, 130}}}},
}};

// ---- Prerequisite arts of the firearm grades ----

// Holds when every art of AllOf is learned at its level and, unless AnyOf is empty,
// one art of AnyOf too.
struct TPrereq {
  std::vector<TArtLevel> AllOf;
  // One of these is enough, but it comes on top of AllOf and does not replace it.
  std::vector<TArtLevel> AnyOf;
};
using TTier = std::vector<TPrereq>;  // any of them

// Who a firearm row applies to: anybody, members of the listed sects, such members with a sect
// skill of 100 or more, or the special case of sect 33, which GatePasses resolves.
enum class TGate : uint8_t { None, Sects, SectsSkilled, Sect33Skilled };

// One way to meet an art's prerequisites. An art may have several rows for different sects, and a
// row whose gate fails is passed over without refusing the art.
struct TFirearmRow {
  uint16_t Art;
  TGate Gate;
  std::vector<uint16_t> Sects;
  TTier Tier1;
  TTier Tier3;  // empty: as tier 1
};

// Pairs each of the arts with the same level, so that the table can be written in groups by level.
std::vector<TArtLevel> At(uint16_t Level, std::initializer_list<uint16_t> Arts) {
  std::vector<TArtLevel> v;
  for (uint16_t a : Arts) v.push_back({a, Level});
  return v;
}
// Concatenates the groups made by At into one list, keeping their order.
std::vector<TArtLevel> Join(std::initializer_list<std::vector<TArtLevel>> Parts) {
  std::vector<TArtLevel> v;
  for (const auto& p : Parts) v.insert(v.end(), p.begin(), p.end());
  return v;
}
// A tier with a single prerequisite whose AllOf is empty, so one art of the list satisfies it. An
// empty list would ask for nothing, as PrereqHolds accepts an empty AnyOf.
TTier AnyOf(std::vector<TArtLevel> Arts) { return {TPrereq{{}, std::move(Arts)}}; }

const std::vector<TFirearmRow>& FirearmRows() {
  // Built once, on the first call, because the rows hold vectors; later calls return the same
  // table, which nothing may change.
  static const std::vector<TFirearmRow> rows = [] {
    std::vector<TFirearmRow> r;
    const auto sects = [](std::initializer_list<uint16_t> s) { return std::vector<uint16_t>(s); };
    r.push_back({5500, TGate::SectsSkilled, sects({26}), AnyOf({{2618, 180}, {2626, 200}}), {}});
    r.push_back({5501, TGate::SectsSkilled, sects({15, 19}), AnyOf({{3869, 180}, {1526, 200}}),
                 AnyOf(Join({At(180, {1521, 1909, 3869}), At(200, {1526, 1527, 1914}), At(170, {1523})}))});
    r.push_back({5502, TGate::None, {}, AnyOf(Join({At(180, {2708, 2724}), At(200, {2725, 2726})})), {}});
    // The two tiers differ in kind. Tier 1 wants art 3810 at 200 and nothing else; tier 3 lowers
    // that to 150 but asks for one art of the joined list as well.
    r.push_back({5503, TGate::None, {}, AnyOf({{3810, 200}}),
                 {TPrereq{{{3810, 150}},
                          Join({At(180, {1521, 2309, 3869, 3874}), At(200, {1526, 1527, 1914, 2314, 2518}),
                                At(170, {1523, 2311})})}}});
    r.push_back({5504, TGate::Sects, sects({25}), AnyOf({{3898, 180}, {2517, 200}}),
                 AnyOf({{3898, 180}, {2517, 200}, {2514, 170}})});
    r.push_back({5505, TGate::None, {},
                 AnyOf(Join({At(180, {1420, 1421, 1521, 2126, 2309, 2724, 3869, 3874}),
                             At(200, {1422, 1423, 1526, 1527, 1914, 2128, 2314, 2518, 2726, 4018}),
                             At(170, {1424, 1523, 2311})})),
                 {}});
    const std::vector<TArtLevel> blades = {{3205, 180}, {3207, 170}, {3210, 200}};
    // Tier 1 has two alternatives: one of the blades, or both 3883 and 3887 at 200. Tier 3 is a
    // single prerequisite joining the two sides: both arts at 100 and one of the blades.
    r.push_back({5507, TGate::None, {}, {TPrereq{{}, blades}, TPrereq{{{3883, 200}, {3887, 200}}, {}}},
                 {TPrereq{{{3883, 100}, {3887, 100}}, blades}}});
    r.push_back({5508, TGate::None, {},
                 AnyOf(Join({At(180, {1040, 1107, 1209, 1210, 2605, 2618, 3607, 3800, 3898}),
                             At(200, {1054, 1129, 1217, 1218, 2315, 2517, 2626, 2628, 3313, 3616}),
                             At(170, {1050, 1125, 1214, 2514, 3613})})),
                 {}});
    r.push_back({5509, TGate::SectsSkilled, sects({10}), AnyOf({{1019, 200}}), {}});
    // Art 5510 has a second row for sect 26 with arts of its own; a role matches at most one of
    // the two, since their sect lists do not overlap.
    r.push_back({5510, TGate::SectsSkilled, sects({21, 36}),
                 AnyOf(Join({At(180, {2125, 2126, 3607}), At(200, {2128, 2129, 3616, 4020})})), {}});
    r.push_back({5510, TGate::SectsSkilled, sects({26}), AnyOf({{2621, 80}}),
                 {TPrereq{{{2621, 80}}, {{2620, 180}, {2627, 200}, {2623, 170}}}}});
    r.push_back({5521, TGate::Sect33Skilled, {}, AnyOf({{3305, 200}}), {}});
    r.push_back({5522, TGate::SectsSkilled, sects({23}), AnyOf(Join({At(180, {2309, 3800}), At(200, {2314, 2315, 4247})})), {}});
    r.push_back({5523, TGate::SectsSkilled, sects({22}), AnyOf(Join({At(180, {2224, 2234}), At(200, {2235, 2236})})), {}});
    r.push_back({5524, TGate::SectsSkilled, sects({10}), AnyOf({{1040, 180}, {1054, 200}, {1050, 170}}), {}});
    r.push_back({5525, TGate::SectsSkilled, sects({32}),
                 AnyOf(Join({At(180, {3205}), At(200, {3210, 4019}), At(170, {3207, 3314})})), {}});
    r.push_back({5525, TGate::SectsSkilled, sects({33}),
                 AnyOf(Join({At(180, {3308}), At(200, {3313, 4019}), At(170, {3314})})), {}});
    r.push_back({5526, TGate::SectsSkilled, sects({14}), AnyOf(Join({At(180, {1420, 1421}), At(200, {1422, 1423})})), {}});
    r.push_back({5527, TGate::SectsSkilled, sects({11}), AnyOf({{1107, 180}, {1129, 200}, {1125, 170}}), {}});
    r.push_back({5528, TGate::SectsSkilled, sects({12}),
                 AnyOf(Join({At(180, {1209, 1210}), At(200, {1217, 1218, 3827})})), {}});
    r.push_back({5529, TGate::SectsSkilled, sects({13}),
                 AnyOf(Join({At(180, {1331, 1332, 1333}), At(200, {1337, 1338, 1339}), At(170, {1334})})), {}});
    return r;
  }();
  return rows;
}

bool GatePasses(const Twb_Role& r, const TFirearmRow& row) {
  const uint16_t sect = r.GetSectId();
  const bool member = std::find(row.Sects.begin(), row.Sects.end(), sect) != row.Sects.end();
  switch (row.Gate) {
    case TGate::None: return true;
    case TGate::Sects: return member;
    case TGate::SectsSkilled: return member && r.FSectSkill >= 100;
    // Only members of sect 33 need the sect skill. A role of another sect passes with whatever
    // skill it has, while a member with 99 is stopped.
    case TGate::Sect33Skilled: return sect != 33 || r.FSectSkill >= 100;
  }
  return false;
}

// Both halves must hold, and an empty half counts as met.
bool PrereqHolds(const TPrereq& p) {
  const bool all = std::all_of(p.AllOf.begin(), p.AllOf.end(), [](const TArtLevel& a) { return RoleHasArtLevel(a.Art, a.Level); });
  const bool any = p.AnyOf.empty() || std::any_of(p.AnyOf.begin(), p.AnyOf.end(),
                                                  [](const TArtLevel& a) { return RoleHasArtLevel(a.Art, a.Level); });
  return all && any;
}

// Online-time manuals of the 200 grade.
bool IsTimedManual(int Item) {
  // Item 57974 lies in the gap between the two ranges on purpose of the rule: GetManualGrantLevel
  // handles it apart, because it asks for the castration flag besides the online time.
  static constexpr std::array<int, 7> kSingles = {33612, 33614, 33704, 33706, 33708, 33818, 57979};
  return std::find(kSingles.begin(), kSingles.end(), Item) != kSingles.end() || (Item >= 57967 && Item <= 57973) ||
         (Item >= 57975 && Item <= 57977);
}

// Entries with art number 0 are free, so this counts the occupied ones wherever they stand in the
// list.
int LearnedArtCount(const Twb_Role& r) {
  return static_cast<int>(std::count_if(r.FArts.begin(), r.FArts.end(), [](const TRoleArtRecord& a) { return a.ArtNo != 0; }));
}

// The limit comes from the control state; 16 is used while there is none.
int ArtSlotLimit() { return wb_ControlState ? wb_ControlState->FSlotValue : 16; }

}  // namespace

bool RoleHasArtLevel(int Art, int Level) {
  // Art 0 has to be refused before the search, because a free entry carries art number 0 and would
  // otherwise match it.
  if (!wb_Role1 || Art == 0) return false;
  return std::any_of(wb_Role1->FArts.begin(), wb_Role1->FArts.end(),
                     [&](const TRoleArtRecord& a) { return a.ArtNo == Art && a.Level >= Level; });
}

void CheckManualUse(uint16_t Item, std::string& Text) {
  if (itemkit::InBattle()) {
    Text = "战斗中不能使用此物品";
    return;
  }
  // Starts from the refusal, so a missing role or an item outside the table leaves by the plain
  // returns below with the use refused.
  Text = kNotMet;
  if (!wb_Role1) return;
  const Twb_Role& r = *wb_Role1;
  const auto row = std::find_if(kManuals.begin(), kManuals.end(), [Item](const TInnerManualRule& m) { return m.Item == Item; });
  if (row == kManuals.end()) return;
  // The first stage lifts the refusal. If it fails, Text keeps it and the emptiness test further
  // down ends the check.
  if (FirstStageHolds(r, *row)) {
    Text.clear();
    if (Item == 58998) return;
  }
  // The inner skill, index 5 of the basic skills, must reach 130. This comes after the return for
  // 58998, which is therefore free of it.
  if (r.FBasicSkills[5].Level < 130) Text = kNotMet;
  if (!Text.empty()) return;
  // Refused once more until the second stage decides: the row's attributes, or the alternative
  // item in their place. A role short of an attribute for 58653 can still pass with item 28207.
  Text = kNotMet;
  if (Holds(r, row->Attributes) || r.CheckItemCount(row->Alternative, 0, 1)) Text.clear();
}

void CheckArtLearning(std::string& Text) {
  int art = 0;
  // Text is input and output at once, so the id has to be read before the clear below. Text that
  // does not begin with a number leaves art at 0.
  std::from_chars(Text.data(), Text.data() + Text.size(), art);
  Text.clear();
  if (!wb_Role1) return;
  const Twb_Role& r = *wb_Role1;
  if (RoleHasArtLevel(art, 0)) Text = kHasArt;
  // Comes second and overwrites the message before it: a role that has the art already and is also
  // at its limit is told that it is full.
  if (LearnedArtCount(r) >= ArtSlotLimit()) Text = kFull;
  if (!Text.empty()) return;
  // Writes the refusal when its condition fails and hands the result back, so a chain joined with
  // || stops at the first failure.
  const auto refuse = [&Text](bool Fails) {
    if (Fails) Text = kTooFew;
    return Fails;
  };
  const uint32_t online = scene_links::OnlineUnits();
  // These two arts follow a list of their own and leave before the general one: fortune and a
  // sword skill of 100 count here, the 江湖历练 total and the inner skill do not.
  if (art == 3809 || art == 3879) {
    if (refuse(r.GetCombatExperience() < 40000000) || refuse(online < k4000Hours) || refuse(r.FFortune < 30) ||
        refuse(r.FBasicSkills[2].Level < 100) || refuse(r.FCastrated == 1))
      return;
    // Art 3879 builds on 3809, which must have reached level 100. The result is dropped because
    // Text already carries it.
    if (art == 3879) refuse(!RoleHasArtLevel(3809, 100));
    return;
  }
  // The general conditions for the other arts; indexes 5 and 13 are the inner and the 拆招卸力 skill.
  // An art without a row in kScrolls has nothing more to meet.
  if (refuse(r.GetCombatExperience() < 40000000) || refuse(r.FJianghuExp < 30000) || refuse(online < k4000Hours) ||
      refuse(r.FBasicSkills[5].Level < 130) || refuse(r.FBasicSkills[13].Level < 130))
    return;
  struct TScrollRule {
    int Art;
    uint8_t Skill;
    bool RefuseCastrated;
  };
  static constexpr std::array<TScrollRule, 7> kScrolls = {{{3827, kWhip, true},
                                                           {4010, kFist, false},
                                                           {4018, kSword, true},
                                                           {4019, kBlade, true},
                                                           {4020, kStaff, true},
                                                           {4021, kFist, true},
                                                           {4247, kSpear, false}}};
  for (const TScrollRule& s : kScrolls)
    if (s.Art == art) {
      // The weapon skill that belongs to the scroll: art 4018 needs a sword skill of 130, and its
      // row also bars a castrated role.
      if (refuse(StatOf(r, s.Skill) < 130)) return;
      refuse(s.RefuseCastrated && r.FCastrated == 1);
      return;
    }
}

void CheckArtSlotFree(std::string& Text) {
  Text.clear();
  // Compares with the number of entries the role has room for, not with the control state's limit
  // that CheckArtLearning applies.
  if (wb_Role1 && LearnedArtCount(*wb_Role1) >= Twb_Role::kArtCount) Text = kFull;
}

uint16_t GetManualGrantLevel(int Item) {
  if (!wb_Role1) return 0;
  const Twb_Role& r = *wb_Role1;
  // Time alone decides for these: 216000 units give grade 200, 215999 give 0.
  if (IsTimedManual(Item)) return scene_links::OnlineUnits() >= k4500Hours ? 200 : 0;
  if (Item == 57974) return scene_links::OnlineUnits() >= k4500Hours && r.FCastrated == 1 ? 200 : 0;
  if (Item == 33852) return r.GetCombatExperience() >= 2000000000ull && r.FThirdRebirth != 0 ? 1 : 0;
  // The first row that passes wins, so a stricter grade has to stand above a looser one. For
  // 58668, a role with courage and constitution of 33, fortune 60 and the other values met, but no
  // prerequisite art, falls through the 200 row and gets 180. With fortune 50 and a prerequisite
  // art it ends at 150.
  for (const TGradeRow& g : kGrades) {
    if (g.Item != Item || !Holds(r, g.Reqs)) continue;
    // The 180 grade asks no prerequisite art.
    if (g.Grade == 200 && !CheckFirearmPrerequisites(g.Art, 1)) continue;
    // A missing prerequisite moves on to the next row instead of ending the search, so lower
    // grades still get their turn.
    if (g.Grade == 150 && !CheckFirearmPrerequisites(g.Art, 3)) continue;
    return g.Grade;
  }
  return 0;
}

bool CheckFirearmPrerequisites(int Art, uint8_t Tier) {
  if (!wb_Role1) return false;
  for (const TFirearmRow& row : FirearmRows()) {
    // A failed gate only skips this row. For art 5510 a role of sect 26 is passed over by the
    // first row and judged by the second.
    if (row.Art != Art || !GatePasses(*wb_Role1, row)) continue;
    // Falls back to tier 1 when the row has no tier 3 list. For art 5504, a sect 25 role whose
    // only listed art is 2514 at 170 passes tier 3 and fails tier 1.
    const TTier& tier = Tier == 3 && !row.Tier3.empty() ? row.Tier3 : row.Tier1;
    if (std::any_of(tier.begin(), tier.end(), PrereqHolds)) return true;
  }
  // Also the answer for an art without a row, so a new 200 or 150 grade in kGrades needs a firearm
  // row to be granted.
  return false;
}

// Wants one art from each of three groups, with a level bar per group: 138 for the inner arts, 342
// or 350 by art for the firearm arts, 270 for the scroll arts. Arts 3843 at 138, 5500 at 342 and
// 3827 at 270 together are enough; two arts of one group do not make up for an empty one.
bool HasTransmigrationArts() {
  const bool inner = HasAny({{2202, 138}, {3843, 138}, {4023, 138}, {4024, 138}, {4025, 138}, {4026, 138}, {4027, 138},
                             {4028, 138}, {4029, 138}, {4030, 138}, {4031, 138}});
  const bool firearm = HasAny({{5500, 342}, {5501, 342}, {5502, 342}, {5504, 342}, {5507, 342}, {5510, 342}, {5522, 342},
                               {5524, 342}, {5525, 342}, {5526, 342}, {5527, 342}, {5529, 342}, {5503, 350}, {5505, 350},
                               {5509, 350}, {5516, 350}, {5521, 350}, {5523, 350}, {5528, 350}});
  const bool scroll = HasAny({{3827, 270}, {4010, 270}, {4018, 270}, {4019, 270}, {4020, 270}, {4021, 270}, {4247, 270}});
  return inner && firearm && scroll;
}
