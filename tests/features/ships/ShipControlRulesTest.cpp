// The ship control window's rules, worked by hand: the power out of masts, sails,
// wind, oars and parts; the sail direction of an angle and the wind sectors; the part
// list read twice; the default post plan; the shells and the gauges.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "shell/ErrorLogCapture.h"
#include "hud/Ozm_CtrlBoat.h"

namespace {

struct TPowerCase {
  const char* What;
  uint8_t Kind;
  std::array<uint16_t, 3> Masts;
  std::vector<uint8_t> Posts;  // of crew slots 2, 3, ...
  uint8_t SailDir;
  uint16_t Wind;
  uint8_t Furled, Rowing;
  uint16_t Sailors;
  int16_t Bonus;
  int32_t Power, MaxPower;
};

TEST(ShipControlRules, ThePowerOfTwoShipKindsWorkedByHand) {
  const TPowerCase cases[] = {
      // Kind 3 (base 60): masts 1 and 2 give 20 and 30; 25 sailors give 2 (2.5 to the
      // even number); the sails face south (180), the wind blows from 90: full force.
      {"kind 3, across the wind, rowing", 3, {20, 30, 0}, {1, 2}, 5, 90, 0, 1, 25, -3, 50 + 2 + 60 - 3, 109},
      {"kind 3, wind from behind the sail", 3, {20, 30, 0}, {1, 2}, 5, 0, 0, 1, 25, -3, 0 + 2 + 60 - 3, 109},
      {"kind 3, sails furled", 3, {20, 30, 0}, {1, 2}, 5, 90, 1, 0, 25, -3, 57, 109},
      {"kind 3, no wind known", 3, {20, 30, 0}, {1, 2}, 5, 0xFFFF, 0, 0, 25, -3, 57, 109},
      // Kind 4 (base 70): mast 1 uses the first mast power, the others the third; the
      // sails face west (270) with the wind from 0: 270 degrees off, the sails brake.
      {"kind 4, 270 degrees off", 4, {20, 30, 40}, {1, 2}, 9, 0, 0, 0, 10, 0, -20 - 40 + 70, 20 + 40 + 1 + 70},
      {"kind 4, 270 off, no sailors", 4, {20, 30, 40}, {1, 2}, 9, 0, 0, 0, 0, 0, 0, 20 + 40 + 70},
      // Kind 2 (base 55): every mast uses the second power; two crew at mast 1 both add
      // their force to the mast power; no sailors: half the base, 27.5 to 28.
      {"kind 2, two at one mast, no sailors", 2, {0, 25, 0}, {1, 1}, 5, 0, 0, 0, 0, 0, 28, 25 + 55},
  };
  for (const TPowerCase& c : cases) {
    TOzm_CtrlBoat b;
    b.FShipKind = c.Kind;
    b.FMastPower = c.Masts;
    for (size_t i = 0; i < c.Posts.size(); ++i) b.Crew(static_cast<int32_t>(i + 2)) = {int32_t(100 + i), "x", c.Posts[i]};
    b.FSailDir = c.SailDir;
    b.FWindAngle = c.Wind;
    b.FSailsFurled = c.Furled;
    b.FRowing = c.Rowing;
    b.FSupplies[2] = c.Sailors;
    b.FPartBonus = c.Bonus;
    b.CalcMastPower();
    EXPECT_EQ(b.FMaxPower, c.MaxPower) << c.What;
    b.CalcPower();
    EXPECT_EQ(b.FPower, c.Power) << c.What;
  }
}

TEST(ShipControlRules, SailDirectionsOfAnglesAndTheWindsSectors) {
  const TOzm_CtrlBoat b;
  const std::map<int32_t, uint8_t> directions = {{90, 1},  {112, 1},  {113, 2},  {315, 11}, {337, 11}, {338, 12},
                                                 {359, 12}, {0, 13},  {22, 13},  {23, 14},  {44, 14},  {45, 15},
                                                 {67, 15}, {68, 16},  {89, 16},  {360, 16}, {361, 13}, {450, 1}};
  for (const auto& [angle, dir] : directions) EXPECT_EQ(b.AngleToSailDir(angle), dir) << angle;
  const std::map<uint16_t, uint8_t> sectors = {{0, 0},   {23, 0},  {24, 7},  {68, 7},  {69, 6},  {113, 6},
                                               {158, 5}, {203, 4}, {248, 3}, {293, 2}, {294, 1}, {338, 1},
                                               {339, 0}, {360, 0}, {361, 8}, {0xFFFF, 8}};
  for (const auto& [angle, sector] : sectors) EXPECT_EQ(TOzm_CtrlBoat::WindSectorOf(angle), sector) << angle;
}

TEST(ShipControlRules, ASailIntoTheWindTurnsHalfARound) {
  struct TCase {
    uint16_t Wind;
    uint8_t Dir, Proposed;
  };
  const TCase cases[] = {{0, 6, 14},   {0, 13, 5},  {0, 5, 5},   {0, 14, 14}, {300, 16, 16}, {210, 16, 8},
                         {210, 8, 8},  {100, 9, 1}, {100, 8, 8}, {0xFFFF, 9, 9}};
  for (const TCase& c : cases) {
    TOzm_CtrlBoat b;
    b.FSailDir = c.Dir;
    b.FWindAngle = c.Wind;
    b.SetWindSector();
    EXPECT_EQ(b.FProposedDir, c.Proposed) << c.Wind << " " << int(c.Dir);
  }
}

TEST(ShipControlRules, APartListReadTwiceDescribesTheShipOnce) {
  TErrorLogCapture logs;
  const std::map<uint8_t, std::pair<int8_t, uint8_t>> table = {  // power, capacity
      {60, {5, 0}},  {10, {20, 0}}, {11, {22, 0}}, {30, {1, 50}}, {80, {0, 40}},
      {90, {0, 60}}, {20, {-2, 0}}, {21, {-3, 0}}, {50, {1, 0}}};
  TOzm_CtrlBoat::TPartValues values;
  for (const auto& [code, part] : table) {
    values.Power[code] = part.first;
    values.Capacity[code] = part.second;
  }
  const auto rec = [](uint8_t slot, uint8_t code, uint8_t dur) {
    return std::string{static_cast<char>(slot), static_cast<char>(code), static_cast<char>(dur)};
  };
  const std::string parts = rec(1, 60, 10) + rec(4, 10, 30) + rec(5, 11, 30) + rec(0, 30, 20) + rec(0, 80, 10) +
                            rec(0, 90, 10) + rec(0, 21, 25) + rec(0, 20, 25) + rec(0, 50, 20) + "\x07";
  TOzm_CtrlBoat b;
  for (int round = 1; round <= 2; ++round) {
    EXPECT_EQ(b.LoadShipParts(parts, values), 180) << round;
    EXPECT_EQ(b.FPartCodes, (std::vector<uint8_t>{10, 11, 20, 21, 50})) << round;
    EXPECT_EQ(b.FGunParts, (std::vector<uint8_t>{20, 21})) << round;
    EXPECT_EQ(b.FFoodCapacity, 50) << round;
    EXPECT_EQ(b.FSailorCapacity, 40) << round;
    EXPECT_EQ(b.FShellCapacity, 60) << round;
    EXPECT_EQ(b.FMastPower, (std::array<uint16_t, 3>{25, 22, 0})) << "the sail of slot 1 adds to mast 1";
    EXPECT_EQ(b.FMastCount, 2) << round;
    EXPECT_EQ(b.FPartBonus, 1 - 3 - 2 + 1) << round;
    EXPECT_EQ(b.FDurability, 180) << round;
    EXPECT_EQ(b.FMaxDurability, 180) << round;
  }
  EXPECT_EQ(TErrorLogCapture::Text(), "");
  // A mast outside slots 4 to 6 and a sail outside 1 to 3 are reported, not stored.
  b.LoadShipParts(rec(2, 10, 1) + rec(9, 60, 1) + rec(6, 11, 1), values);
  EXPECT_EQ(b.FMastPower, (std::array<uint16_t, 3>{0, 0, 22}));
  EXPECT_NE(TErrorLogCapture::Text().find("a mast in slot 2"), std::string::npos);
  EXPECT_NE(TErrorLogCapture::Text().find("a sail in slot 9"), std::string::npos);
}

TEST(ShipControlRules, TheDefaultPostPlanTakesTheFirstMastGunDeckAndRepairRoom) {
  struct TCase {
    std::vector<uint8_t> Codes;
    std::string Plan;
  };
  const std::string id("\x39\x30\x00\x00", 4);  // 12345
  const TCase cases[] = {
      {{}, ""},
      {{30, 60, 80}, ""},
      {{11}, id + "\x01"},
      {{11, 12, 21}, id + "\x01" + id + "\x0A"},
      {{11, 12, 21, 22, 50, 51}, id + "\x01" + id + "\x0A" + id + "\x14"},
  };
  for (const TCase& c : cases) {
    TOzm_CtrlBoat b;
    b.FShipId = 12345;
    b.FPartCodes = c.Codes;
    EXPECT_EQ(b.BuildDefaultPosts(), c.Plan) << c.Codes.size();
  }
}

TEST(ShipControlRules, ShellsUsedUpPassToTheNextKind) {
  TOzm_CtrlBoat b;
  b.FSupplies = {0, 10, 5, 0, 1, 0, 0, 0, 3};
  b.RecountSupplies();
  EXPECT_EQ(b.FShownShells, 4);
  EXPECT_EQ(b.FShellKind, 2);
  EXPECT_TRUE(b.FHasShells);
  b.UseShell(2);
  EXPECT_EQ(b.FShellKind, 6) << "kind 2 ran out";
  EXPECT_EQ(b.FShellIconRect.Left, 143);
  b.UseShell(2);
  EXPECT_EQ(b.FShownShells, 3) << "nothing left of kind 2: nothing changes";
  for (int i = 0; i < 3; ++i) b.UseShell(6);
  EXPECT_FALSE(b.FHasShells);
  EXPECT_EQ(b.FShellKind, 6);
}

TEST(ShipControlRules, GaugesOf69Pixels) {
  EXPECT_EQ(TOzm_CtrlBoat::GaugeWidth(50, 100), 34);
  EXPECT_EQ(TOzm_CtrlBoat::GaugeWidth(100, 100), 69);
  EXPECT_EQ(TOzm_CtrlBoat::GaugeWidth(5, 0), 0) << "no maximum, no gauge";
}

}  // namespace
