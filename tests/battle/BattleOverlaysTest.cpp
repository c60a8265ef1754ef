// Over the battle: the combatant overlays, the hit numbers, the information layer,
// the command panel and the talk window, recorded as the texts and cells they draw.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "battle/DZ.h"
#include "battle/DZ_Fight.h"
#include "engine/tables/NpcTable.h"
#include "engine/tables/ShortString.h"
#include "engine/util/FrameClock.h"
#include "engine/util/NotBuilt.h"
#include "engine/util/StrUtils.h"
#include "platform/Clock.h"
#include "text/ChineseType.h"

namespace {

// One recorded draw, compared field by field. What holds a drawn text or a name such as "cell 0 0
// 0" for a picture. Colour is the fourth number of the sink: a 16-bit colour for texts, but the
// drawn length for the gauge and life bar cells.
struct TCall {
  std::string What;
  int32_t X, Y, Colour;
  bool operator==(const TCall&) const = default;
};
// Lets a failed comparison print its calls readably. It stands in the namespace of TCall, where
// argument-dependent lookup from the test library finds it.
std::ostream& operator<<(std::ostream& os, const TCall& c) {
  return os << "{" << c.What << " @" << c.X << "," << c.Y << " c" << c.Colour << "}";
}

// Ids built on this base mark a unit as an NPC. The player units here use small ids such as 5.
constexpr int32_t kNpc = 100'000'000;

class BattleOverlays : public ::testing::Test {
 protected:
  // The manual clock goes in before the fight is built, so whatever reads the time from then on
  // sees test time. The frame time starts at 1000, which the cheer and power-up tests use as their
  // start moment.
  void SetUp() override {
    SetClock(&clock);
    savedNow = wb_NowTime;
    wb_NowTime = 1000;
    fight = std::make_unique<TDZ_Fight>();
    fight->FBattleKind = 3;
    fight->FMapId = 1000;
    wb_DZ_Fight = fight.get();
    // The sink replaces looking at pixels: each draw lands in calls in drawing order, so a test
    // can check both order and position.
    scene.FOverlaySink = [this](const std::string& What, int32_t X, int32_t Y, int32_t Colour) {
      calls.push_back({What, X, Y, Colour});
    };
  }
  // Runs before the members are destroyed, so the globals stop pointing at the fight and the clock
  // while both still exist. The Chinese type is reset because one test switches it.
  void TearDown() override {
    wb_DZ_Fight = nullptr;
    wb_NowTime = savedNow;
    wb_ChineseType = 0;
    SetClock(nullptr);
  }
  // A player unit in the combined list at pixel (X, Y); its anchor is (X + 130, Y + 100).
  Human& Unit(int32_t Id, const char* Name, int32_t X = 100, int32_t Y = 200) {
    // Appends to the combined list, so the first unit of a test is slot 0, the slot that
    // DrawUnitNumbers and OwnerSlot refer to. Fields not set here keep what the slot held before.
    Human& u = fight->FUnits[fight->FUnitCount++];
    u.Used = 1;
    u.Id = Id;
    u.CharId = Id;
    u.Name = Name;
    u.Side = 1;
    u.PixelX = X;
    u.PixelY = Y;
    u.Life = 50;
    u.LifeMax = 100;
    // -1 means no owner; 0 would already name the first unit of the list.
    u.OwnerSlot = -1;
    return u;
  }
  // Compares the whole text, so "Pet" does not match a call that drew an owner's name in front of
  // it.
  bool Drew(const std::string& What) const {
    return std::any_of(calls.begin(), calls.end(), [&](const TCall& c) { return c.What == What; });
  }
  // Returns the first match or null. The pointer leads into calls, so it must not be used after
  // the next draw or clear.
  const TCall* Find(const std::string& What) const {
    for (const TCall& c : calls)
      if (c.What == What) return &c;
    return nullptr;
  }

  TManualClock clock;
  uint32_t savedNow = 0;
  TDZ scene;
  std::unique_ptr<TDZ_Fight> fight;
  std::vector<TCall> calls;
};

// ---- The overlay pass ----

TEST_F(BattleOverlays, APlayerShowsItsNameGaugeAndLifeBarInThatOrder) {
  // The anchor is (230, 300). Names are centred at 4 pixels per byte, so the 4 bytes of "Hero"
  // start 16 pixels to the left.
  Human& u = Unit(5, "Hero");
  u.Gauge = 20;
  scene.DrawCombatantOverlays();
  const std::vector<TCall> golden = {
      {"Hero", 230 - 16, 300 - 131, 0xFFE0},
      {"cell 0 0 0", 212, 300 - 116, 20},  // the gauge: 20 of 35
      {"cell 0 0 0", 212, 300 - 112, 16},  // life 50 of 100: 50 div 3
  };
  EXPECT_EQ(calls, golden);
}

TEST_F(BattleOverlays, CtrlShowsStatusLinesAndLifeAndAWoundOutOfRangeStillCounts) {
  Human& u = Unit(5, "Hero");
  for (int s = 1; s <= 27; ++s) scene.FTexts.Statuses.push_back("S" + std::to_string(s));
  scene.FTexts.Wounds = {"W1", "W2", "W3"};
  fight->FCtrlHeld = 1;
  // Lines are 17 pixels apart from Y 262. Status 1 takes row 0, status 23 row 1, and statuses 24
  // to 26 rows 2 to 4, so S26 stands at 262 + 68 = 330. S27 would be a sixth line and is not
  // drawn.
  u.Status[1] = 1;
  // There are three wound texts, so 300 finds none. If its row were dropped, S24 would move up to
  // row 1 and the check of its Y would fail.
  u.Status[23] = 300;  // no wound text, yet a line
  for (int s = 24; s <= 27; ++s) u.Status[s] = 1;
  scene.DrawCombatantOverlays();
  ASSERT_NE(Find("S1"), nullptr);
  EXPECT_EQ(Find("S1")->Y, 300 - 38);
  EXPECT_EQ(Find("S24")->Y, 300 - 38 + 2 * 17);
  EXPECT_EQ(Find("S26")->Y, 300 - 38 + 4 * 17);
  EXPECT_FALSE(Drew("S27"));
  EXPECT_FALSE(Drew("W3"));
  const TCall* life = Find("50/100");
  ASSERT_NE(life, nullptr);
  EXPECT_EQ(*life, (TCall{"50/100", 230 - 24, 300 - 55, 0xF800}));
}

TEST_F(BattleOverlays, OnlyUnitsOnScreenAndNothingWhileResyncing) {
  // The test goes by the unit's pixel position, not its anchor: X may be -200 to 999 and Y -200 to
  // 799, with both ends still drawn.
  const struct {
    int32_t x, y;
    bool drawn;
  } cases[] = {{-200, 0, true}, {999, 0, true}, {1000, 0, false}, {0, -200, true}, {0, 799, true}, {0, 800, false}};
  for (const auto& c : cases) {
    // Emptying the list makes the next Unit call reuse slot 0, so each case has exactly one unit.
    fight->FUnitCount = 0;
    Unit(5, "Hero", c.x, c.y);
    calls.clear();
    scene.DrawCombatantOverlays();
    EXPECT_EQ(Drew("Hero"), c.drawn) << c.x << "," << c.y;
  }
  fight->FResyncCounter = 1;
  calls.clear();
  scene.DrawCombatantOverlays();
  EXPECT_TRUE(calls.empty());
}

TEST_F(BattleOverlays, WithAFocusIdOnlyThatUnitGetsItsBlockAndBars) {
  Unit(7, "Seven").Gauge = 10;
  Unit(8, "Eight", 300).Gauge = 10;
  fight->FFocusId = 7;
  scene.DrawCombatantOverlays();
  EXPECT_TRUE(Drew("Seven"));
  EXPECT_FALSE(Drew("Eight"));
  // Two bar cells are the gauge and the life bar of unit 7. Unit 8 also has a gauge, so bars that
  // ignored the focus would bring the count to 4.
  EXPECT_EQ(std::count_if(calls.begin(), calls.end(), [](const TCall& c) { return c.What == "cell 0 0 0"; }), 2);
}

TEST_F(BattleOverlays, OwnedNpcsShowTheirOwnersNameAndMaskedPlayersTheirMask) {
  // Must be added first: the OwnerSlot of 0 given to both NPCs below is an index into the combined
  // list.
  Unit(5, "Owner");
  Human& pet = Unit(kNpc + 1, "Pet", 300);
  pet.CharId = 44001;
  pet.OwnerSlot = 0;
  Human& imp = Unit(kNpc + 2, "Imp", 500);
  // This character number is shown under the fixed name 小鬼 instead of the unit's own name "Imp".
  imp.CharId = 45030;
  imp.OwnerSlot = 0;
  scene.DrawCombatantOverlays();
  EXPECT_TRUE(Drew("Owner的Pet"));
  EXPECT_TRUE(Drew("Owner的小鬼"));
  EXPECT_FALSE(Drew("Pet"));

  calls.clear();
  // In kind 26 the mask stands in for the player's name. It has 6 bytes in GBK, hence the 24
  // pixels to the left.
  fight->FBattleKind = 26;
  scene.DrawCombatantOverlays();
  const TCall* mask = Find("蒙面人");
  ASSERT_NE(mask, nullptr);
  EXPECT_EQ(mask->X, 230 - 24);
  EXPECT_EQ(mask->Y, 300 - 131);
  EXPECT_FALSE(Drew("Owner"));
}

TEST_F(BattleOverlays, TheCheerRisesAStepAFrameAfter200MsUntilStep25) {
  Unit(5, "Hero");
  scene.FCheer = {"Go", 5, 1000, 0, 1};
  std::vector<int32_t> ys;
  // The limit of 40 frames ends the loop even if the cheer never becomes inactive.
  for (int frame = 0; frame < 40 && scene.FCheer.Active; ++frame) {
    // Frames come at 1100, 1200, 1300 and so on. The one at 1300 is the first past 200 ms, but the
    // step rises after drawing, so ys[2] is still 250 and ys[3] is 245. The last draw uses step 24
    // at Y 130; the step then becomes 25 and the cheer ends, after 27 draws.
    wb_NowTime = 1100 + 100 * frame;
    calls.clear();
    scene.DrawCombatantOverlays();
    if (const TCall* c = Find("+Go")) ys.push_back(c->Y);
  }
  // 100 and 200 ms after the start it stays; from then on it rises after each frame.
  ASSERT_EQ(ys.size(), 27u);
  EXPECT_EQ(ys[1], 300 - 50);
  EXPECT_EQ(ys[2], 300 - 50);
  EXPECT_EQ(ys[3], 300 - 55);
  EXPECT_EQ(ys.back(), 300 - 50 - 5 * 24);
  EXPECT_EQ(scene.FCheer.Step, 25);
}

TEST_F(BattleOverlays, KindTwentyEightPowerUpsEndAfterThirtySeconds) {
  Unit(5, "Hero");
  fight->FBattleKind = 28;
  scene.FPowerUpStarts[2] = 1000;
  // Exactly 30000 ms after the start the power-up still runs. One millisecond more ends it, and
  // its start goes back to 0.
  wb_NowTime = 31'000;
  scene.DrawCombatantOverlays();
  EXPECT_EQ(scene.FPowerUpStarts[2], 1000u);
  wb_NowTime = 31'001;
  scene.DrawCombatantOverlays();
  EXPECT_EQ(scene.FPowerUpStarts[2], 0u);
}

TEST_F(BattleOverlays, SideColoursChargeBarsAndTheLoseMark) {
  fight->FBattleKind = 5;
  const struct {
    int32_t cycle;
    // Each colour lasts two steps of the cycle. The pattern also continues below zero, so -1 gives
    // the second colour, which a division rounding toward zero would not.
    uint16_t colour;
  } blink[] = {{0, 0xF800}, {1, 0xF800}, {2, 0xFC00}, {3, 0xFC00}, {4, 0xF800}, {-1, 0xFC00}};
  for (const auto& b : blink) {
    fight->FColourCycle = b.cycle;
    EXPECT_EQ(scene.SideColour(2), b.colour) << b.cycle;
  }
  fight->FBattleKind = 3;
  EXPECT_EQ(scene.SideColour(0), 0x07FF);
  EXPECT_EQ(scene.SideColour(7), 0x001F);
  // Side 7 changes from 0x001F to 0x07FF once the first player belongs to it, so the colour
  // depends on the own side and not on the number alone.
  fight->FPlayers[0].Side = 7;
  EXPECT_EQ(scene.SideColour(7), 0x07FF);

  EXPECT_EQ(TDZ::ChargeBarWidth(0), 5);
  EXPECT_EQ(TDZ::ChargeBarWidth(5), 40);
  // A charge of 6 gives the same width as 5: the bar stops growing at 40 pixels.
  EXPECT_EQ(TDZ::ChargeBarWidth(6), 40);
  // The length is the life percentage divided by 3 and rounded down, so full life gives 33 and
  // half life 16.
  EXPECT_EQ(TDZ::LifeBarLength(100, 100), 33);

  Human& u = Unit(5, "Hero");
  u.Life = 1;
  fight->FResultFlag = 1;
  fight->FEndCode = 0;
  fight->FColourCycle = 5;  // the mark blinks off at 5 and 6 of 7
  scene.DrawCombatantOverlays();
  EXPECT_FALSE(Drew("负"));
  fight->FColourCycle = 4;
  scene.DrawCombatantOverlays();
  // The pass at cycle 5 drew no mark, so this call comes from the pass at cycle 4 although calls
  // was not cleared in between.
  const TCall* lose = Find("负");
  ASSERT_NE(lose, nullptr);
  EXPECT_EQ(lose->X, 230 - 8);
  EXPECT_EQ(lose->Y, 300 - 115);
}

TEST(BattleOverlayText, CutsEndOnCharacterBoundaries) {
  // The limit is in bytes and a Chinese character takes two. With "a的的" and a limit of 4, the
  // second character would be split after its first byte, so the cut falls back to 3 bytes; a
  // limit of 5 fits the whole text.
  const struct {
    std::string text;
    size_t bytes;
    std::string cut;
  } cases[] = {
      {"abc", 2, "ab"},
      {"的的", 3, "的"},
      {"a的的", 4, "a的"},
      {"a的的", 5, "a的的"},
      {std::string("ab\xB5", 3), 3, std::string("ab\xB5", 3)},  // a lone lead byte at the end stays
      {"", 4, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(CutGbk(c.text, c.bytes), c.cut) << c.bytes;
}

// ---- Hit numbers ----

TEST_F(BattleOverlays, ASplitHitShowsBothHalvesTwentyFivePixelsApart) {
  // With EffectD at 20, the damage of 7 is shown as 7 div 2 = 3 and the remaining 4. The halves
  // differ in height: Y 235 and Y 260.
  Human& u = Unit(5, "Hero");
  u.DeltaTicks = 1;
  u.Trail[0] = 7;
  u.EffectD = 20;
  scene.DrawUnitNumbers(0, 230, 300);
  const TCall* a = Find("3");
  const TCall* b = Find("4");
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->X, 230 - 27 + 13 + 10);
  EXPECT_EQ(a->Y, 300 - 65);
  EXPECT_EQ(b->Y, 300 - 40);
  EXPECT_EQ(a->Colour, 0xF800);
}

// An event battle's head title stands where it was put, moved with the view; a fallen
// unit shows none.
TEST_F(BattleOverlays, AHeadTitleStandsAtItsPlaceWhileTheUnitIsUp) {
  Human& u = Unit(5, "Hero");
  u.TitleShown = 1;
  u.TitleText = "铁甲";
  u.TitleX = 220;
  u.TitleY = 230;
  // The title's place is shifted by the view: 220 - 40 = 180 and 230 + 10 = 240. The anchor passed
  // to DrawUnitNumbers plays no part in it.
  fight->FViewX = -40;
  fight->FViewY = 10;
  scene.DrawUnitNumbers(0, 230, 300);
  const TCall* title = Find("铁甲");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(*title, (TCall{"铁甲", 180, 240, 0xFFFF}));
  calls.clear();
  u.Down = 1;
  scene.DrawUnitNumbers(0, 230, 300);
  EXPECT_FALSE(Drew("铁甲"));
}

TEST_F(BattleOverlays, HealingPutsThePlusLeftOfTheDigits) {
  Human& u = Unit(5, "Hero");
  u.DeltaTicks = 1;
  // A negative trail value is healing: it is drawn green with a plus in front of its absolute
  // value, while damage is red.
  u.Trail[0] = -120;
  scene.DrawUnitNumbers(0, 230, 300);
  const TCall* plus = Find("+");
  const TCall* one = Find("1");
  ASSERT_TRUE(plus && one);
  EXPECT_EQ(plus->Colour, 0x07E0);
  EXPECT_LT(plus->X, one->X);
  EXPECT_EQ(plus->X, 230 - 16 - 30 + 26);
  EXPECT_EQ(one->X, 230 - 30 + 21 - 12 + 10);

  calls.clear();
  // With picture digits, the plus is picture 0 and a digit d is picture d + 2, so +120 becomes 0,
  // 3, 4, 2. Four pictures of 15 pixels are centred on 230, so the first starts at 200.
  scene.FPictureDigitSwitch = 1;
  scene.DrawUnitNumbers(0, 230, 300);
  const std::vector<TCall> digits = {{"digit 3 0", 200, 235, 0x07E0},
                                     {"digit 3 3", 215, 235, 0x07E0},
                                     {"digit 3 4", 230, 235, 0x07E0},
                                     {"digit 3 2", 245, 235, 0x07E0}};
  EXPECT_EQ(calls, digits);
}

TEST_F(BattleOverlays, TheSwitchOffHidesNumbersAndMissesButNotCounterAttacks) {
  Human& u = Unit(5, "Hero");
  u.DeltaTicks = 1;
  u.Trail[0] = 9;
  u.MissOn = 1;
  u.MissText = "未命中";
  u.RepeatFrame = 5;
  u.RepeatNumber = 0;
  u.ArtOn = 3;
  u.ArtText = "Float";
  // Only the damage number and the miss text obey this switch. The counter-attack caption and the
  // floating art text are still drawn.
  scene.FHitNumberSwitch = 0;
  scene.DrawUnitNumbers(0, 230, 300);
  EXPECT_FALSE(Drew("9"));
  EXPECT_FALSE(Drew("未命中"));
  EXPECT_TRUE(Drew("反击"));
  ASSERT_TRUE(Drew("Float"));
  EXPECT_EQ(Find("Float")->Colour, 0);  // phase 3: black
}

TEST_F(BattleOverlays, SlotTwentyNineIsNeverDrawn) {
  Human& u = Unit(5, "Hero");
  u.DeltaTicks = 1;
  // Different values in the last two slots show which one was drawn: 28 is still read, 29 is not.
  u.Trail[29] = 9;
  u.Trail[28] = 8;
  scene.DrawUnitNumbers(0, 230, 300);
  EXPECT_FALSE(Drew("9"));
  EXPECT_TRUE(Drew("8"));
}

TEST_F(BattleOverlays, ACounterDisplayAtStep28ClearsForEveryPlayer) {
  Human& u = Unit(5, "Hero");
  u.ListTag = 1;
  u.ListSlot = 0;
  // Three players carry the same display, so the test can tell clearing it for all from clearing
  // it only for the unit drawn.
  for (int p = 0; p < 3; ++p) {
    fight->FPlayers[p].Used = 1;
    fight->FPlayers[p].FEffectNumbers[1] = {28, 0, 0, 5, 0};
  }
  u.FEffectNumbers[1] = {28, 0, 0, 5, 0};
  scene.DrawUnitNumbers(0, 230, 300);
  // The value is still drawn in the pass that clears it.
  EXPECT_TRUE(Drew("5"));
  EXPECT_EQ(u.FEffectNumbers[1].Counter, 0);
  for (int p = 0; p < 3; ++p) {
    EXPECT_EQ(fight->FPlayers[p].FEffectNumbers[1].Counter, 0) << p;
    EXPECT_EQ(fight->FPlayers[p].FEffectNumbers[1].Value, 0) << p;
  }
}

// ---- The information layer ----

TEST_F(BattleOverlays, AResultEndingInElevenCountsDownAndLeavesAtSixteenSeconds) {
  std::vector<std::string> unbuilt;
  // The sink writes into the local vector above, so the saved one must be put back before the test
  // returns.
  const TNotBuiltSink saved = SetNotBuiltSink([&](const std::string& What) { unbuilt.push_back(What); });
  // Only the last two digits count: 111 mod 100 = 11.
  fight->FEndCode = 111;
  fight->FTimers[0]->Restart();
  // One millisecond before the limit the text already says 0 seconds, but no end is requested. At
  // exactly 16000 ms the text still says 0 and the request is made.
  clock.Advance(15'999);
  scene.DrawBattleInfo();
  EXPECT_TRUE(Drew("按键盘任何键离开战场 0 秒"));
  EXPECT_EQ(fight->FCheckEnd, 0);
  EXPECT_TRUE(unbuilt.empty());
  clock.Advance(1);
  calls.clear();
  scene.DrawBattleInfo();
  EXPECT_TRUE(Drew("按键盘任何键离开战场 0 秒"));
  EXPECT_EQ(fight->FCheckEnd, 1) << "the end request runs";
  SetNotBuiltSink(saved);
}

TEST_F(BattleOverlays, TheResultBoardShowsOnlyForTwentyTwoAfterASecondOutsideTheRaceKinds) {
  const struct {
    uint16_t code;
    uint8_t kind;
    uint32_t ms;
    // Code 122 counts as 22 through its last two digits, and the board needs more than 1000 ms, so
    // exactly 1000 is too early.
    bool board;
  } cases[] = {{22, 3, 1001, true},  {22, 3, 1000, false}, {122, 3, 2000, true}, {11, 3, 2000, false},
               {22, 11, 2000, false}, {22, 13, 2000, false}, {22, 15, 2000, false}, {22, 17, 2000, false}};
  for (const auto& c : cases) {
    fight->FEndCode = c.code;
    fight->FBattleKind = c.kind;
    fight->FTimers[0]->Restart();
    clock.Advance(c.ms);
    calls.clear();
    scene.DrawBattleInfo();
    EXPECT_EQ(Drew("得到学点: 0"), c.board) << c.code << " kind " << int(c.kind) << " " << c.ms;
  }
  fight->FEndCode = 22;
  // Kind 14 goes further than the kinds above: with this code the layer draws nothing at all, so
  // the check is on the whole list.
  fight->FBattleKind = 14;
  calls.clear();
  scene.DrawBattleInfo();
  EXPECT_TRUE(calls.empty());
}

TEST_F(BattleOverlays, TheLeavePromptFollowsTheMouseAndSpectatorsGetTheirHint) {
  fight->FEndCode = 5;
  fight->FTimers[0]->Restart();
  clock.Advance(2000);
  // The mouse must be past X 300 and above Y 22 to count as on the prompt: (301, 6) and (499, 21)
  // are inside, (300, 6) and (301, 22) are not. The text and colour change, but the place stays
  // (300, 5).
  const struct {
    int32_t x, y;
    const char* text;
    int32_t colour;
  } cases[] = {{301, 6, "   点选滑鼠左键离开战场 ", 31}, {499, 21, "   点选滑鼠左键离开战场 ", 31},
               {300, 6, "   按键盘任何键离开战场 ", 0xFFFF}, {301, 22, "   按键盘任何键离开战场 ", 0xFFFF}};
  for (const auto& c : cases) {
    fight->FMouseX = c.x;
    fight->FMouseY = c.y;
    calls.clear();
    scene.DrawBattleInfo();
    const TCall* t = Find(c.text);
    ASSERT_NE(t, nullptr) << c.x << "," << c.y;
    EXPECT_EQ(t->Colour, c.colour);
    EXPECT_EQ(t->X, 300);
    EXPECT_EQ(t->Y, 5);
  }
  // Without an end code no leave prompt is due, so the hints for spectators and for the war's end
  // can be checked.
  fight->FEndCode = 0;
  fight->FStage = 6;
  calls.clear();
  scene.DrawBattleInfo();
  EXPECT_TRUE(Drew("  按<F11> 键结束观战 "));
  fight->FStage = 0;
  fight->FWarEnd = 1;
  fight->FWarType = 1;
  calls.clear();
  scene.DrawBattleInfo();
  EXPECT_TRUE(Drew("总坛攻防战再过 10 秒即将结束"));
}

TEST_F(BattleOverlays, EffectCodesOutsideTheSheetsShowNoIndicator) {
  fight->FOwnEffectMode = 1;
  // The number just below the first sheet draws nothing. The next one, 412500, is the first with a
  // cell.
  fight->FOwnEffectCode = 412499;
  scene.DrawBattleInfo();
  EXPECT_TRUE(calls.empty());
  fight->FOwnEffectCode = 412500;
  scene.DrawBattleInfo();
  EXPECT_TRUE(Drew("cell 55 0 0"));
}

// ---- The command panel and the talk window ----

TEST_F(BattleOverlays, SubMenusMoveLeftAndUpNearTheEdges) {
  const struct {
    // dx and dy are the expected shifts. X above 630 moves the menu 150 left and Y above 260 moves
    // it 200 up, each independent of the other. The third case also shows that ListX returns to 0
    // after the -150 of the second.
    int32_t x, y, dx, dy;
  } cases[] = {{630, 260, 0, 0}, {631, 260, -150, 0}, {630, 261, 0, -200}, {700, 400, -150, -200}};
  for (const auto& c : cases) {
    fight->FCmdState.Level = 2;
    fight->FCmdState.Selection[0] = 3;
    fight->FCommands[3].ButtonX = c.x;
    fight->FCommands[3].ButtonY = c.y;
    calls.clear();
    scene.DrawSubMenu();
    EXPECT_EQ(fight->FCmdState.ListX, c.dx) << c.x;
    EXPECT_EQ(fight->FCmdState.ListY, c.dy) << c.y;
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls[0], (TCall{"cell 5 0 0", c.x + c.dx, c.y + c.dy, 178}));
  }
}

TEST_F(BattleOverlays, InnerArtCaptionsArePaddedToFourteenBytes) {
  fight->FCmdState.Level = 2;
  // Entry 17 has seven captions, so the eight calls are the background followed by the captions in
  // calls[1] to calls[7].
  fight->FCmdState.Selection[0] = 17;
  fight->FCommands[17].EntryCount = 7;
  fight->FCommands[17].ButtonX = 100;
  fight->FCommands[17].ButtonY = 100;
  scene.DrawSubMenu();
  ASSERT_EQ(calls.size(), 8u);
  // The padding is split evenly: 8 bytes of text get 3 spaces on each side, 6 bytes get 4, and 4
  // bytes get 5. Equal lengths let all captions start at the same X, 185 - 56 = 129.
  EXPECT_EQ(calls[1].What, "   内力逼毒   ");
  EXPECT_EQ(calls[3].What, "    传内力    ");
  EXPECT_EQ(calls[7].What, "     取消     ");
  for (size_t i = 1; i < calls.size(); ++i) EXPECT_EQ(calls[i].What.size(), 14u);
  EXPECT_EQ(calls[1].X, 100 + 85 - 4 * 14);
  EXPECT_EQ(calls[7].Y, 100 + 15 + 20 * 6);
}

TEST_F(BattleOverlays, CommandSixUsesItsTraditionalCellAt240) {
  wb_ChineseType = 0;
  EXPECT_EQ(TDZ::CommandButtonCell(6).OriginX, 720);
  wb_ChineseType = 1;
  EXPECT_EQ(TDZ::CommandButtonCell(6).OriginX, 240);
  // Cells are 40 pixels apart and the sheet wraps after 1200, so 31 * 40 = 1240 becomes 40.
  EXPECT_EQ(TDZ::CommandButtonCell(31).OriginX, 31 * 40 - 1200);
  EXPECT_EQ(TDZ::CommandButtonCell(31).Width, 42);
}

TEST_F(BattleOverlays, TheTalkWindowShowsTheOwnNameForANonNpcAndNothingPastTheTable) {
  scene.FTalkShown = 1;
  fight->FPlayers[0].Name = "Me";
  // Speaker 12 is not an NPC, so the window uses the name of the first player.
  fight->FTalkTable[0] = {12, 0};
  scene.DrawTalkWindow();
  EXPECT_TRUE(Drew("TalkWin1"));
  EXPECT_TRUE(Drew("portrait"));
  EXPECT_TRUE(Drew("Me:"));
  calls.clear();
  // Index 64 lies past the talk table, so the window draws nothing, not even its frame.
  fight->FTalkIndex = 64;
  scene.DrawTalkWindow();
  EXPECT_TRUE(calls.empty());
  fight->FTalkIndex = 0;
  fight->FBattleKind = 4;
  scene.DrawTalkWindow();
  EXPECT_TRUE(calls.empty());
}

// The speaker's figure in the portrait square: the summoned guard shows the own figure
// under the own name, an NPC without a portrait its sprite, one with a portrait that.
TEST_F(BattleOverlays, TheTalkWindowDrawsTheGuardAsTheOwnFigureAndAnNpcWithoutPortraitAsItsSprite) {
  const uint16_t savedCount = NpcCount;
  // The table is global and the test overwrites entries 1 to 3, so the first four records are kept
  // and put back at the end.
  const std::array<NpcRecord, 4> saved{NpcTable[0], NpcTable[1], NpcTable[2], NpcTable[3]};
  const auto define = [](size_t Index, uint16_t Id, const char* Name, uint16_t Portrait, uint16_t Figure) {
    NpcRecord& r = NpcTable[Index];
    r = NpcRecord{};
    r.Id = Id;
    SetShortStr(r.Name, Name);
    r.PortraitNo = Portrait;
    r.Word25 = Figure;
  };
  define(1, 20000, "Snake", 0, 777);
  // The guard has a figure of its own, 888, so drawing "own figure" shows that its id decides
  // before the sprite is considered.
  define(2, 38520, "Guard", 0, 888);
  // Has both a portrait and a figure. The expected "f9" shows that the portrait wins over the
  // sprite.
  define(3, 40000, "Elder", 9, 999);
  NpcCount = 3;
  scene.FTalkShown = 1;
  fight->FPlayers[0].Name = "Me";
  struct TCase {
    int32_t Speaker;
    std::vector<TCall> Expected;
  };
  const TCase cases[] = {
      {38520, {{"TalkWin1", 0, 460, 0}, {"own figure", 60, 570, 0}, {"Me:", 220, 500, 0xFFE0}}},
      {20000, {{"TalkWin1", 0, 460, 0}, {"sprite 777", 60, 570, 0}, {"Snake:", 220, 500, 0xFFE0}}},
      {40000, {{"TalkWin1", 0, 460, 0}, {"f9", 0, 400, 0}, {"Elder:", 220, 500, 0xFFE0}}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Speaker);
    calls.clear();
    fight->FTalkTable[0] = {c.Speaker, 0};
    scene.DrawTalkWindow();
    // The spoken text follows the name; the event pack is not loaded here.
    ASSERT_GE(calls.size(), c.Expected.size());
    // Only the leading calls are compared: frame, figure or portrait, then name. Whatever is drawn
    // for the spoken text may follow.
    EXPECT_EQ(std::vector<TCall>(calls.begin(), calls.begin() + static_cast<long>(c.Expected.size())), c.Expected);
  }
  for (size_t i = 0; i < saved.size(); ++i) NpcTable[i] = saved[i];
  NpcCount = savedCount;
}

}  // namespace
