// The world map window on the headless toolkit: the scroll buttons and their limits,
// the page that follows the player until a scroll, what a frame draws (sheets, labels,
// markers in every second frame, the tracked player on even times for one minute),
// nothing in battle, and the server's list of positions.
#include "hud/MapForm.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "scene/Ozm_CartManager.h"
#include "ui/Button.h"
#include "ui/UiDriver.h"
#include "world/Role.h"

namespace {

struct TFakeMapSource final : IWorldMapSource {
  TWorldMapInputs In;
  int Ended = 0;
  TWorldMapInputs Read() const override { return In; }
  void EndTracking() override {
    ++Ended;
    In.TrackTime = 0;
  }
};

class MapFormTest : public TUiDriverTest {
 protected:
  void SetUp() override {
    const char* keys[] = {"inf005", "inf006", "fpoint", "Map018", "map011", "map012", "map013", "map014",
                          "Map024", "Map025", "Map026", "Map027", "Map028", "Map029", "Map030", "Map031", "Map032"};
    int n = 100;
    for (const char* k : keys) {
      Paint.Numbers[k] = n;
      Paint.Opaque[n] = {TRect{0, 0, 50, 25}};
      ++n;
    }
    TUiDriverTest::SetUp();
    SetWorldMapSource(&Source);
    Source.In.OwnMap = 1000;
    Map = new TFep_MapForm();
    Owned.push_back(Map);
    H->AddForm(Map);
    H->ShowForm(Map, true);
  }
  void TearDown() override {
    SetWorldMapSource(nullptr);
    TUiDriverTest::TearDown();
  }
  int Pic(const char* key) { return Paint.Numbers[key]; }
  int CountPics(const char* key) const {
    const int no = Paint.Numbers.at(key);
    return static_cast<int>(std::count_if(Paint.Pictures.begin(), Paint.Pictures.end(),
                                          [&](const TRecordingPaint::TPicture& p) { return p.PicNo == no; }));
  }
  // Frames until one draws the markers (FBlink turns 1), with the clock at an even time.
  void MarkerFrame() {
    for (int i = 0; i < 2; ++i) {
      Paint.Clear();
      Frame();
      if (Map->FBlink == 1) return;
    }
  }
  void Page(int32_t col, int32_t row) {
    Map->FPageCol = col;
    Map->FPageRow = row;
  }

  TFakeMapSource Source;
  TFep_MapForm* Map = nullptr;
};

TEST_F(MapFormTest, ScrollButtonsKeepToTheGridOfPages) {
  enum TDir { L, R, U, D };
  struct TCase {
    int32_t Col, Row;
    TDir Dir;
    int32_t ToCol, ToRow;
    bool Scrolls;
  } const kCases[] = {
      {2, 1, L, 2, 1, false},   {2, -2, L, 2, -2, false}, {2, -1, L, 2, -1, false}, {0, 1, R, 0, 1, false},
      {2, -2, R, 2, -2, false}, {2, 1, R, 3, 1, true},    {1, 0, R, 2, 0, true},    {3, 1, R, 3, 1, true},
      {-1, 0, L, -1, 0, true},  {-1, 0, R, 0, 0, true},   {2, 0, L, 1, 0, true},    {0, 0, U, 0, -1, true},
      {0, -1, U, 0, -1, true},  {2, -1, U, 2, -2, true},  {2, -2, U, 2, -2, true},  {3, 0, U, 3, 0, true},
      {1, 0, U, 1, 0, true},    {3, 1, D, 3, 1, true},    {0, -1, D, 0, 0, true},   {2, 0, D, 2, 1, true},
  };
  for (const TCase& c : kCases) {
    Page(c.Col, c.Row);
    Map->FScrolled = false;
    switch (c.Dir) {
      case L: Map->ScrollLeftClick(); break;
      case R: Map->ScrollRightClick(); break;
      case U: Map->ScrollUpClick(); break;
      case D: Map->ScrollDownClick(); break;
    }
    EXPECT_EQ(Map->FPageCol, c.ToCol) << c.Col << "," << c.Row << " " << c.Dir;
    EXPECT_EQ(Map->FPageRow, c.ToRow) << c.Col << "," << c.Row << " " << c.Dir;
    EXPECT_EQ(Map->FScrolled, c.Scrolls) << c.Col << "," << c.Row << " " << c.Dir;
  }
}

TEST_F(MapFormTest, APressOnAButtonScrollsAndThePageNoLongerFollowsThePlayer) {
  Frame();
  EXPECT_EQ(Map->FPageCol, 1);  // map 1000
  Press(762, 282);                // the right button
  Release(762, 282);
  EXPECT_EQ(Map->FPageCol, 2);
  EXPECT_TRUE(Map->FScrolled);
  Advance(300);
  EXPECT_EQ(Map->FPageCol, 2);
  // Up and down work in columns 0, 2 and 3 only.
  EXPECT_TRUE(Map->FBtnUp->Enabled);
  Map->FPageCol = 1;
  Frame();
  EXPECT_FALSE(Map->FBtnUp->Enabled);
  EXPECT_FALSE(Map->FBtnDown->Enabled);
  Map->FPageCol = -1;
  Frame();
  EXPECT_FALSE(Map->FBtnDown->Enabled);
  // Hidden and shown again, the page follows the player once more.
  H->ShowForm(Map, false);
  Frame();
  EXPECT_FALSE(Map->FScrolled);
  H->ShowForm(Map, true);
  Frame();
  EXPECT_EQ(Map->FPageCol, 1);
}

TEST_F(MapFormTest, PageThreeOneDrawsItsSheetsThenLabelsInTheirColours) {
  Source.In.OwnMap = 9804;  // a tile map on page (3, 1)
  Paint.Clear();
  Frame();
  ASSERT_EQ(Map->FPageCol, 3);
  ASSERT_EQ(Map->FPageRow, 1);
  std::vector<int> sheets;
  for (const auto& p : Paint.Pictures)
    if (p.Whole && !p.Transparent) sheets.push_back(p.PicNo);
  EXPECT_EQ(sheets, (std::vector<int>{Pic("Map030"), Pic("Map032"), Pic("Map024")}));
  // Map024 lies at world (1600, 0): on this page, offset (1200, 300).
  const auto last = std::find_if(Paint.Pictures.begin(), Paint.Pictures.end(),
                                 [&](const TRecordingPaint::TPicture& p) { return p.PicNo == Pic("Map024"); });
  EXPECT_EQ(last->X, 400);
  EXPECT_EQ(last->Y, -300);
  ASSERT_EQ(Paint.Texts.size(), 76u);
  for (size_t i = 0; i < Paint.Texts.size(); ++i) {
    const size_t no = i + 1;
    const uint16_t colour = (no >= 58 && no <= 60)                             ? 0x001F
                            : ((no >= 63 && no <= 73) || no == 75)             ? 0xFFE0
                            : no == 74                                         ? 0xFC00
                                                                               : 0xFFFF;
    EXPECT_EQ(Paint.Texts[i].Color, colour) << no;
    EXPECT_EQ(Paint.Texts[i].Wrap, 100);
    EXPECT_EQ(Paint.Texts[i].LineHeight, 15);
  }
  EXPECT_EQ(Paint.Texts[75].Text, "娱乐市集");
  EXPECT_EQ(Paint.Texts[75].X, 1423 - 1200);
  EXPECT_EQ(CountPics("Map018"), 4);
}

TEST_F(MapFormTest, MarkersBlinkAndTheTrackedPlayerShowsOnEvenTimesForOneMinute) {
  Source.In.OwnMap = 1000;
  Source.In.TrackMap = 13100;  // tracked: (286, 275)
  Source.In.TrackX = 10;
  Source.In.TrackY = 10;
  Source.In.TrackTime = GetNowTime();
  int ownFrames = 0;
  for (int i = 0; i < 6; ++i) {
    Paint.Clear();
    Frame();
    ownFrames += CountPics("inf005");
  }
  EXPECT_EQ(ownFrames, 3);
  // The own marker: the right half of its strip at the own point less the page offset.
  MarkerFrame();
  const auto own = std::find_if(Paint.Pictures.begin(), Paint.Pictures.end(),
                                [&](const TRecordingPaint::TPicture& p) { return p.PicNo == Pic("inf005"); });
  ASSERT_NE(own, Paint.Pictures.end());
  EXPECT_EQ(own->X, 395 - 400);
  EXPECT_EQ(own->Src.Left, 12);
  // The tracked marker needs an even time as well: over frames 1 ms apart it shows
  // exactly when the markers do and the time is even.
  int tracked = 0;
  for (int i = 0; i < 8; ++i) {
    Paint.Clear();
    Advance(1);
    const bool expected = Map->FBlink == 1 && wb_NowTime % 2 == 0;
    EXPECT_EQ(CountPics("fpoint"), expected ? 1 : 0) << i;
    tracked += CountPics("fpoint");
  }
  EXPECT_GT(tracked, 0);
  for (int i = 0; i < 8 && CountPics("fpoint") == 0; ++i) {
    Paint.Clear();
    Advance(1);
  }
  const auto t = std::find_if(Paint.Pictures.begin(), Paint.Pictures.end(),
                              [&](const TRecordingPaint::TPicture& p) { return p.PicNo == Pic("fpoint"); });
  EXPECT_EQ(t->X, 286 - 400 + 5);
  EXPECT_EQ(t->Src.Right, 12);
  // A minute after the result it is gone, and its time cleared.
  Source.In.TrackTime = wb_NowTime - 60'000;
  MarkerFrame();
  EXPECT_EQ(CountPics("fpoint"), 0);
  EXPECT_EQ(Source.Ended, 1);
  EXPECT_EQ(Source.In.TrackTime, 0u);
}

TEST_F(MapFormTest, InBattleNothingIsDrawnNotEvenTheButtons) {
  Source.In.SceneKind = 2;
  Map->FScrolled = true;
  Paint.Clear();
  Frame();
  EXPECT_TRUE(Paint.Pictures.empty());
  EXPECT_TRUE(Paint.Texts.empty());
  EXPECT_FALSE(Map->FScrolled);
  EXPECT_NE(H->Hover, Map);
}

TEST_F(MapFormTest, TheServerListKeepsTenRecordsAndAllAreMarked) {
  std::string data;
  for (int i = 0; i < 11; ++i) data += std::string{static_cast<char>(0xB8), 0x0B, 0, 0, 0, 0};  // map 3000
  data.resize(65);
  Map->SetMarks(reinterpret_cast<const uint8_t*>(data.data()), data.size());
  EXPECT_EQ(Map->FMarkCount, 10);
  EXPECT_EQ(Map->FMarks[9].Map, 3000);
  MarkerFrame();
  EXPECT_EQ(CountPics("inf006"), 10);
  Map->SetMarks(reinterpret_cast<const uint8_t*>(data.data()), 5);
  EXPECT_EQ(Map->FMarkCount, 0);
  MarkerFrame();
  EXPECT_EQ(CountPics("inf006"), 0);
}

}  // namespace

namespace {

TEST(WorldMapGameSource, WhileRidingTheVehiclesPositionIsTheOwnPosition) {
  Twb_Role role;
  TOzm_CartManager carts;
  wb_Role1 = &role;
  wb_CartManager = &carts;
  TOzm_Cart* cart = carts.CartAt(carts.AddCart(103));
  ASSERT_NE(cart, nullptr);
  cart->FX = 1234;
  cart->FY = 567;
  const TWorldMapInputs walking = WorldMapSource().Read();
  role.FRidingCart = 103;
  const TWorldMapInputs riding = WorldMapSource().Read();
  wb_CartManager = nullptr;
  wb_Role1 = nullptr;
  EXPECT_EQ(walking.OwnX, 0);
  EXPECT_EQ(riding.OwnX, 1234);
  EXPECT_EQ(riding.OwnY, 567);
}

}  // namespace
