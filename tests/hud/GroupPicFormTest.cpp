// The party portraits: the row of portraits, the life bars and token marks that only a
// battle draws, and the hover areas with the gaps between them.
#include "hud/GroupPicForm.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/DZ_Fight.h"
#include "ui/UiDriver.h"
#include "world/SceneState.h"
#include "FakeScene.h"

namespace {

struct TFakeParty final : IPartyPortraitSource {
  // Kept apart from Row, because the form must draw nothing when Read answers false even though
  // the list is still filled.
  bool InGroup = true;
  std::vector<TPartyPortrait> Row;
  bool Read(std::vector<TPartyPortrait>& Out) const override {
    Out = Row;
    return InGroup;
  }
};

class GroupPicFormTest : public TUiDriverTest {
 protected:
  void SetUp() override {
    TUiDriverTest::SetUp();
    SetPartyPortraitSource(&Party);
    wb_SceneState = &Scene;
    Party.Row = {{11, 201, "leader"}, {12, 202, "first"}, {13, 203, "second"}};
    // Owned keeps the form alive for the test; Pics is only a borrowed pointer to it.
    Pics = new TFep_GroupPicForm();
    Owned.push_back(Pics);
    H->AddForm(Pics);
  }
  void TearDown() override {
    wb_DZ_Fight = nullptr;
    wb_SceneState = nullptr;
    SetPartyPortraitSource(nullptr);
    TUiDriverTest::TearDown();
  }
  // Each call replaces the previous fight, so a reference from an earlier call is no longer valid.
  TDZ_Fight& Fight() {
    fight = std::make_unique<TDZ_Fight>();
    wb_DZ_Fight = fight.get();
    return *fight;
  }
  static void Unit(TDZ_Fight& f, int i, int32_t id, int32_t life, int32_t max) {
    Human& u = f.FPlayers[static_cast<size_t>(i)];
    u.Used = 1;
    u.Id = id;
    u.Life = life;
    u.LifeMax = max;
    // The count only grows: it covers the highest index written so far, and writing a low slot
    // again does not shorten it.
    f.FPlayerCount = static_cast<uint8_t>(std::max<int>(f.FPlayerCount, i + 1));
  }

  TFakeParty Party;
  TFakeScene Scene;
  TFep_GroupPicForm* Pics = nullptr;
  std::unique_ptr<TDZ_Fight> fight;
};

TEST_F(GroupPicFormTest, PortraitsStandInSlotsThirtyEightApartAndNoMemberWithoutAFigure) {
  Paint.Clear();
  Frame();
  ASSERT_EQ(Paint.Pictures.size(), 3u);
  const int xs[] = {2, 40, 78};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Paint.Pictures[static_cast<size_t>(i)].X, xs[i]);
    EXPECT_EQ(Paint.Pictures[static_cast<size_t>(i)].Y, 2);
    EXPECT_FALSE(Paint.Pictures[static_cast<size_t>(i)].Transparent);
  }
  // A member without a figure keeps the slot, so the others do not move up.
  Party.Row[1].Picture = -1;  // no player record
  // Nine entries, of which seven have slots; less the one without a figure that makes six
  // portraits. The last stands in slot 6, at 6 x 38 + 2 = 230.
  Party.Row.resize(9, TPartyPortrait{20, 300, "more"});
  Paint.Clear();
  Frame();
  // Leader and six members at most; the one without a figure has no portrait.
  EXPECT_EQ(Paint.Pictures.size(), 6u);
  EXPECT_EQ(Paint.Pictures.back().X, 6 * 38 + 2);
  Party.InGroup = false;
  Paint.Clear();
  Frame();
  EXPECT_TRUE(Paint.Pictures.empty());
}

TEST_F(GroupPicFormTest, LifeBarsAndTokenMarksOnlyInBattle) {
  TDZ_Fight& f = Fight();
  Unit(f, 0, 11, 0, 99);
  // Id 11 appears twice, with life 0 and then 100. The full bar of 36 below shows that the later
  // unit is used.
  Unit(f, 1, 11, 100, 99);  // the last unit with the id counts
  Unit(f, 2, 12, 74, 99);
  Unit(f, 3, 13, 27, 99);
  f.FBattleKind = 14;
  f.FMapId = 1739700;
  // Only the first four values mark token holders. Id 12 is among them and gets the mark in its
  // slot, at 38 + 20; id 11 stands fifth and gets none.
  f.FMapObjectValues = {5, 12, 6, 7, 11};  // 11 is the fifth: no token
  Paint.Clear();
  Frame();
  EXPECT_TRUE(Paint.Fills.empty()) << "outside battle no bars";
  EXPECT_TRUE(Paint.Texts.empty());
  // The fight existed in the first frame too; it is the scene kind that switches the bars and
  // marks on.
  Scene.FSceneKind = 2;
  Paint.Clear();
  Frame();
  ASSERT_EQ(Paint.Fills.size(), 3u);
  EXPECT_EQ(Paint.Fills[0].Left, 2);
  EXPECT_EQ(Paint.Fills[0].Right, 2 + 36);
  EXPECT_EQ(Paint.Fills[0].Top, 40);
  EXPECT_EQ(Paint.Fills[0].Bottom, 44);
  EXPECT_EQ(Paint.Fills[1].Right, 40 + 26);
  EXPECT_EQ(Paint.Fills[2].Right, 78 + 9);
  ASSERT_EQ(Paint.Texts.size(), 1u);
  EXPECT_EQ(Paint.Texts[0].Text, "令");
  EXPECT_EQ(Paint.Texts[0].X, 38 + 20);
  EXPECT_EQ(Paint.Texts[0].Y, 21);
  EXPECT_EQ(Paint.Texts[0].Color, 0xF800);
  // Another battle kind or field: no tokens.
  for (auto [kind, field] : {std::pair{13, 1739700}, std::pair{14, 1739701}}) {
    f.FBattleKind = static_cast<uint8_t>(kind);
    f.FMapId = field;
    Paint.Clear();
    Frame();
    EXPECT_TRUE(Paint.Texts.empty()) << kind << " " << field;
  }
}

TEST_F(GroupPicFormTest, BarLengthsAndColours) {
  // The lengths fit Life x 36 / (Max + 1), rounded down: 74 of 99 gives 26.64, so 26. That is why
  // 2,000,000,000 of the same gives 35 and not 36, and why a Max of -1, which makes the divisor
  // zero, has to give 0. The product passes 32 bits in that large case. Colours go by length: red
  // up to 9, yellow from 10 to 26, green from 27.
  struct TCase {
    int32_t Life, Max, Length;
    uint16_t Colour;
  } const kCases[] = {
      {100, 99, 36, 0x07E0}, {74, 99, 26, 0xFFE0}, {27, 99, 9, 0xF800}, {28, 99, 10, 0xFFE0},
      {75, 99, 27, 0x07E0},  {5, -1, 0, 0xF800},   {2'000'000'000, 2'000'000'000, 35, 0x07E0},
  };
  TDZ_Fight& f = Fight();
  for (const TCase& c : kCases) {
    Unit(f, 0, 11, c.Life, c.Max);
    const int32_t length = TFep_GroupPicForm::GetLifeBarLength(11);
    EXPECT_EQ(length, c.Length) << c.Life << "/" << c.Max;
    EXPECT_EQ(TFep_GroupPicForm::LifeBarColour(length), c.Colour) << c.Life << "/" << c.Max;
  }
  // An id that no unit carries gives an empty bar.
  EXPECT_EQ(TFep_GroupPicForm::GetLifeBarLength(99), 0);
  // A unit count past the table reads only the table.
  Unit(f, 249, 77, 50, 99);
  // The count now claims more than the table holds. The unit at index 249 must still be found: 50
  // x 36 / 100 = 18.
  f.FPlayerCount = 255;
  EXPECT_EQ(TFep_GroupPicForm::GetLifeBarLength(77), 18);
}

TEST_F(GroupPicFormTest, HoverAreasLeaveGapsBetweenSlots) {
  struct TCase {
    int X, Y;
    // Slots start every 38 pixels but react on only 36, so the first covers 2 to 37 and x = 39
    // falls in the gap before 40. The same holds downwards, where y = 38 is already outside.
    const char* Name;  // null: no hover
  } const kCases[] = {
      {39, 20, nullptr}, {2, 2, "leader"}, {37, 37, "leader"}, {1, 20, nullptr}, {40, 20, "first"},
      {77, 20, nullptr}, {78, 2, "second"}, {78, 38, nullptr}, {120, 20, nullptr},
  };
  for (const TCase& c : kCases) {
    // Emptied first, so a name left by the previous point cannot pass for this one.
    Pics->Hint.clear();
    MoveTo(c.X, c.Y);
    if (c.Name) {
      EXPECT_EQ(H->Hover, Pics) << c.X << "," << c.Y;
      EXPECT_EQ(Pics->Hint, c.Name) << c.X << "," << c.Y;
    } else {
      EXPECT_NE(H->Hover, Pics) << c.X << "," << c.Y;
      EXPECT_EQ(Pics->Hint, "") << c.X << "," << c.Y;
    }
  }
  // Resting on a portrait past the hint delay shows the name in yellow beside the mouse.
  MoveTo(50, 10);
  Paint.Clear();
  // The name appears 10 to the right of the mouse and 20 below it.
  Advance(401);
  ASSERT_FALSE(Paint.Texts.empty());
  EXPECT_EQ(Paint.Texts.back().Text, "first");
  EXPECT_EQ(Paint.Texts.back().X, 60);
  EXPECT_EQ(Paint.Texts.back().Y, 30);
  EXPECT_EQ(Paint.Texts.back().Color, 0xFFE0);
}

TEST(GroupPicPortrait, FiguresFromOneTwentyEightAreTheSecondSex) {
  struct TCase {
    uint8_t Figure;
    int32_t Sex, Look;
  } const kCases[] = {{1, 0, 1}, {127, 0, 127}, {128, 1, 1}, {135, 1, 8}};
  for (const TCase& c : kCases) {
    // Preset to -1, a value no case expects, so an output left unwritten would fail. From 128 on
    // the look is the figure less 127: 135 gives 8.
    int32_t sex = -1, look = -1;
    TFep_GroupPicForm::PortraitKey(c.Figure, sex, look);
    EXPECT_EQ(sex, c.Sex) << int(c.Figure);
    EXPECT_EQ(look, c.Look) << int(c.Figure);
  }
}

}  // namespace
