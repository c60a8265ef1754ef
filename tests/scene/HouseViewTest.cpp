// The house view: the house table by series, floor, style and grade with the walk mask
// it leaves, the editor's fixed cells and scrolling, the decoration, the two pack
// files, the picture cache, the depth-sorted draw lists, and the drawing of a picture
// at a cell (position, animation, the editor's tints, see-through and pick).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/Folders.h"
#include "engine/pictures/PlainPic.h"
#include "engine/pictures/ScreenPics.h"
#include "fixtures/HousePackWriter.h"
#include "fixtures/MrgWriter.h"
#include "fixtures/PictureWriter.h"
#include "scene/KQOR_CachePic.h"
#include "scene/QOR_KBuildingNPC.h"
#include "scene/QOR_KDraw.h"
#include "support/TempFolder.h"
#include "world/Zaumem8bit.h"
#include "WorldFixture.h"
#include "support/EventAnswer.h"
#include "support/ModuleSession.h"
#include "world/session/GameEvents.h"

namespace {

using fixtures::THouseModel;
using fixtures::THousePicture;
using TCell = std::pair<int32_t, int32_t>;

// The plot of every house map: the kind and grade a test sets.
struct TViewHouseLinks {
  // Read at the moment the question is asked, so a test has to set both before it calls LoadHouse.
  uint8_t Kind = 0, Grade = 0;
  TModuleSession Session;
  const TEventAnswer<THouseOfMapAsked> House{Session.Modules, [this](THouseOfMapAsked& e) {
                                               e.Kind = Kind;
                                               e.Grade = Grade;
                                             }};
};

// Draws into a picture of its own that stands in for the screen, so results can be read pixel by
// pixel. A test that needs packs calls Write before Make, as the view reads its files while it is
// built.
class HouseView : public WorldFixture {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    FSavedData = wb_DataFolder;
    FSavedProgram = wb_ProgramFolder;
    wb_DataFolder = wb_ProgramFolder = FTmp.Client();
    // The size is fixed at 800 x 600 because the expected positions and scroll limits are worked
    // out for it.
    ASSERT_TRUE(FScreen.SetSize(800, 600));
    Clear(FScreen);
    FSavedScreen = wb_ScreenPic;
    wb_ScreenPic = &FScreen;
  }
  void TearDown() override {
    // The view is released before the screen and folder globals get their old values back.
    FView.reset();
    wb_ScreenPic = FSavedScreen;
    wb_DataFolder = FSavedData;
    wb_ProgramFolder = FSavedProgram;
    WorldFixture::TearDown();
  }
  // Sets every pixel to 0, the value Drawn takes as untouched, so test pictures need colours other
  // than 0.
  static void Clear(Twb_PlainPic& pic) {
    for (int y = 0; y < pic.Height; ++y)
      for (int x = 0; x < pic.Width; ++x) pic.At(x, y) = 0;
  }
  // The three house files; Pictures are (number, width, height, colour).
  struct TPic {
    int32_t Number, Width, Height;
    uint16_t Colour;
  };
  // Replaces the three files together; an empty list still writes its file. A view built earlier
  // has already read its packs and is not changed by this.
  void Write(const std::vector<THousePicture>& records, const std::vector<THouseModel>& models,
             const std::vector<TPic>& pictures, int32_t declaredModels = -1) {
    FTmp.Put("pic/Qor_Kbjs.pkb", fixtures::BuildPictureProperties(records));
    FTmp.Put("pic/Qor_Kcbs.pkb", fixtures::BuildModelDefinitions(models, declaredModels));
    std::vector<fixtures::TMrgEntry> entries;
    for (const TPic& p : pictures)
      entries.push_back({fixtures::HousePictureName(p.Number), fixtures::BuildHousePicture(p.Width, p.Height, p.Colour)});
    ASSERT_TRUE(fixtures::WriteMrg(FTmp.Real("pic/HomeObj.mrg"), entries));
  }
  // Replaces the view of an earlier call, so a reference returned before is no longer valid.
  TQOR_KDraw& Make() {
    FView = std::make_unique<TQOR_KDraw>();
    return *FView;
  }
  // The walkable cells of the whole grid.
  static std::set<TCell> Walkable(const TQOR_KDraw& v) {
    // Collects the open cells of the full grid, so a comparison also finds a cell opened far
    // outside the room.
    std::set<TCell> cells;
    for (int32_t c = 0; c < TQOR_KDraw::kGrid; ++c)
      for (int32_t r = 0; r < TQOR_KDraw::kGrid; ++r)
        if (!v.IsBlockedCell(c, r)) cells.insert({c, r});
    return cells;
  }
  // Both ends belong to the rectangle: Rect(19, 20, 20, 22) holds two columns by three rows, six
  // cells.
  static std::set<TCell> Rect(int32_t l, int32_t t, int32_t r, int32_t b) {
    std::set<TCell> cells;
    for (int32_t c = l; c <= r; ++c)
      for (int32_t w = t; w <= b; ++w) cells.insert({c, w});
    return cells;
  }
  // The bounding box of the pixels that differ from 0.
  static std::pair<TCell, TCell> Drawn(const Twb_PlainPic& pic) {
    // The start values leave an untouched picture with left and top 9999 and right and bottom -1,
    // which no real box can equal. The edges returned are themselves drawn pixels.
    int32_t l = 9999, t = 9999, r = -1, b = -1;
    for (int y = 0; y < pic.Height; ++y)
      for (int x = 0; x < pic.Width; ++x)
        if (pic.At(x, y) != 0) {
          l = std::min(l, x), t = std::min(t, y), r = std::max(r, x), b = std::max(b, y);
        }
    return {{l, t}, {r, b}};
  }

  TTempFolder FTmp;
  TViewHouseLinks FLinks;
  Twb_PlainPic FScreen;
  std::unique_ptr<TQOR_KDraw> FView;
  std::string FSavedData, FSavedProgram;
  Twb_PlainPic* FSavedScreen = nullptr;
};

// ---- The house table and the walk mask ----

TEST_F(HouseView, HouseTableGivesRectangleSceneAndWalkableCells) {
  // Cells inside the floor that the fixed furnishings of a style shut; the high list belongs to
  // the 24 maps numbered from 25 up.
  const std::vector<TCell> lowBlocked = {{18, 25}, {18, 26}, {19, 26}, {19, 27}, {20, 27},
                                         {18, 28}, {18, 29}, {19, 29}, {20, 29}};
  // The order matters, because grade 2 opens just the front part of a list: the first 10 of these
  // 12, leaving (11, 20) and (11, 19) shut, and the first 8 of the 11 high ones.
  const std::vector<TCell> lowStairs = {{17, 26}, {16, 25}, {15, 25}, {14, 25}, {13, 25}, {13, 24},
                                        {14, 24}, {13, 23}, {12, 22}, {12, 21}, {11, 20}, {11, 19}};
  const std::vector<TCell> highBlocked = {{23, 19}, {24, 19}, {24, 20}, {24, 21}, {25, 21},
                                          {26, 19}, {26, 20}, {27, 19}, {27, 20}, {27, 21}};
  const std::vector<TCell> highStairs = {{24, 18}, {23, 17}, {23, 16}, {22, 16}, {22, 15}, {22, 14},
                                         {21, 14}, {20, 14}, {19, 13}, {18, 12}, {17, 12}};
  auto first = [](const std::vector<TCell>& v, size_t n) { return std::vector<TCell>(v.begin(), v.begin() + n); };
  // Opened holds the doors and, in the 23 series, the stair cell of grade 1, such as (16, 24) for
  // 23005. Kind 0 has no style of its own, so the last row expects the 0 of a new view.
  const struct {
    uint16_t Map;
    uint8_t Kind, Grade;
    TQOR_KDraw::TCellRect Rect;
    const char* Scene;
    uint8_t Style;
    std::vector<TCell> Opened, Blocked;
  } cases[] = {
      {23005, 3, 0, {17, 18, 23, 25}, "23004", 4, {{24, 22}}, {}},
      {23005, 7, 1, {17, 18, 23, 25}, "23001", 1, {{24, 22}, {16, 24}}, {}},
      {23006, 3, 1, {17, 18, 23, 25}, "23002", 4, {{24, 25}}, {}},
      {23037, 1, 0, {16, 18, 23, 24}, "24001", 1, {{21, 25}}, {}},
      {23037, 1, 1, {16, 18, 23, 24}, "24001", 1, {{21, 25}, {22, 17}}, {}},
      {23037, 9, 1, {17, 19, 24, 25}, "24004", 4, {{21, 26}}, {}},
      {23038, 9, 0, {17, 19, 24, 25}, "24002", 4, {{23, 25}}, {}},
      {24025, 14, 1, {17, 19, 27, 28}, "24007", 7, {{21, 29}, {22, 29}}, {}},
      {24025, 12, 0, {17, 19, 27, 28}, "24005", 5, {{21, 29}, {22, 29}}, highBlocked},
      {24099, 12, 2, {17, 19, 27, 28}, "24005", 5, {{21, 29}, {22, 29}}, highBlocked},
      {24026, 12, 1, {18, 21, 28, 28}, "24006", 5, {}, {}},
      {24003, 1, 1, {18, 19, 27, 29}, "23005", 1, {{28, 23}, {28, 24}}, lowBlocked},
      {24003, 19, 2, {18, 19, 27, 29}, "23007", 7, {{28, 23}, {28, 24}}, {}},
      {24024, 0, 0, {19, 19, 26, 29}, "23006", 0, {}, {}},
  };
  // The stairs the grades open on the first floors of the 24 series (unless style 7).
  auto stairs = [&](uint16_t map, uint8_t grade) {
    // The last two digits choose the list: 24003 gives 3 and the low stairs, 24025 gives 25 and
    // the high ones. Grade 0 opens none.
    const bool low = map % 100 <= 24;
    const std::vector<TCell>& all = low ? lowStairs : highStairs;
    return grade == 1 ? all : grade == 2 ? first(all, low ? 10 : 8) : std::vector<TCell>{};
  };
  for (const auto& c : cases) {
    FLinks.Kind = c.Kind;
    FLinks.Grade = c.Grade;
    // A new view for each row, so nothing from the house before can make a row pass.
    TQOR_KDraw& v = Make();
    v.LoadHouse(c.Map);
    SCOPED_TRACE(c.Map);
    EXPECT_EQ(v.FStyle, c.Style);
    EXPECT_EQ(v.FSceneName, c.Scene);
    EXPECT_EQ(std::make_pair(v.FWalkRect.Left, v.FWalkRect.Top), std::make_pair(c.Rect.Left, c.Rect.Top));
    EXPECT_EQ(std::make_pair(v.FWalkRect.Right, v.FWalkRect.Bottom), std::make_pair(c.Rect.Right, c.Rect.Bottom));
    EXPECT_EQ(v.FPlaceRect.Right, c.Rect.Right);
    // Builds the expected set as the floor rectangle without the blocked cells, with the doors and
    // then the stairs added; many of those lie outside the rectangle.
    std::set<TCell> want = Rect(c.Rect.Left, c.Rect.Top, c.Rect.Right, c.Rect.Bottom);
    for (const TCell& b : c.Blocked) want.erase(b);
    for (const TCell& o : c.Opened) want.insert(o);
    // Stairs are expected on odd maps of the 24 series unless the style is 7, so 24025 with kind
    // 14 and grade 1 gets its doors and nothing more.
    if (c.Map / 1000 == 24 && c.Map % 2 == 1 && c.Style != 7)
      for (const TCell& o : stairs(c.Map, c.Grade)) want.insert(o);
    EXPECT_EQ(Walkable(v), want);
  }
}

TEST_F(HouseView, AMapOfNeitherSeriesKeepsTheLastHouse) {
  FLinks.Kind = 1;
  TQOR_KDraw& v = Make();
  v.LoadHouse(23037);
  // 12345 is in neither series, so the scene, the rectangle and the style of 23037 must all stay.
  v.LoadHouse(12'345);
  EXPECT_EQ(v.FSceneName, "24001");
  EXPECT_EQ(v.FWalkRect.Left, 16);
  EXPECT_EQ(v.FStyle, 1);
}

TEST_F(HouseView, StyleOfEachHouseKind) {
  const std::pair<uint8_t, uint8_t> cases[] = {{1, 1},  {2, 1},  {3, 4},  {6, 4},  {7, 1},  {8, 1},  {9, 4},
                                               {11, 4}, {12, 5}, {13, 5}, {14, 7}, {16, 7}, {17, 5}, {18, 5},
                                               {19, 7}, {20, 7}, {0, 99}, {21, 99}, {255, 99}};
  // The second argument comes back for a kind without a style; 99 is no real style, so 0, 21 and
  // 255 show that path clearly.
  for (const auto& [kind, style] : cases) EXPECT_EQ(TQOR_KDraw::StyleOfKind(kind, 99), style) << int(kind);
}

TEST_F(HouseView, CellsOffTheGridAreAlwaysBlocked) {
  TQOR_KDraw& v = Make();
  EXPECT_TRUE(v.IsBlockedCell(20, 20)) << "a new view blocks everything";
  // 0 means open, so after this the whole grid can be walked and only the check of the range can
  // refuse a cell.
  v.FWalkMask.fill(0);
  for (const TCell& c : std::vector<TCell>{{-1, 5}, {5, -1}, {300, 0}, {0, 300}})
    EXPECT_TRUE(v.IsBlockedCell(c.first, c.second)) << c.first << "," << c.second;
  EXPECT_FALSE(v.IsBlockedCell(299, 299));
  EXPECT_FALSE(v.IsBlockedCell(0, 0));
}

TEST_F(HouseView, AStandingPieceBlocksItsFootprintBehindTheAnchor) {
  TQOR_KDraw& v = Make();
  v.FWalkRect = {0, 0, 40, 40};
  // A piece is given as anchor column, anchor row, width, depth and whether it stands. Width 2 and
  // depth 3 on (20, 22) cover columns 19 to 20 and rows 20 to 22.
  v.RebuildWalkMask({{20, 22, 2, 3, true}, {30, 30, 3, 3, false}});
  std::set<TCell> blocked;
  for (int32_t c = 0; c <= 40; ++c)
    for (int32_t r = 0; r <= 40; ++r)
      if (v.IsBlockedCell(c, r)) blocked.insert({c, r});
  EXPECT_EQ(blocked, Rect(19, 20, 20, 22)) << "a floor covering blocks nothing";
}

TEST_F(HouseView, TheEditorBlocksTheBuiltInPiecesOfItsStyle) {
  // The style and the map's series and floor choose the blocked block; 23005 with kind 3 and 24003
  // with kind 1 have none.
  const struct {
    uint16_t Map;
    uint8_t Kind;
    std::set<TCell> Blocked;
  } cases[] = {
      {23005, 1, Rect(17, 24, 18, 25)}, {23037, 2, Rect(22, 18, 23, 19)}, {24003, 12, Rect(18, 26, 20, 29)},
      {24004, 13, Rect(19, 27, 19, 29)}, {24025, 17, Rect(24, 19, 27, 21)}, {24026, 18, Rect(26, 21, 28, 21)},
      {23005, 3, {}}, {24003, 1, {}},
  };
  for (const auto& c : cases) {
    FLinks.Kind = c.Kind;
    TQOR_KDraw& v = Make();
    v.LoadHouse(c.Map);
    // Replaces the mask that LoadHouse built. Doors and stairs are shut in this one, so the
    // expected set starts from the bare rectangle.
    v.RebuildWalkMaskWorking();
    std::set<TCell> want = Rect(v.FWalkRect.Left, v.FWalkRect.Top, v.FWalkRect.Right, v.FWalkRect.Bottom);
    for (const TCell& b : c.Blocked) want.erase(b);
    EXPECT_EQ(Walkable(v), want) << c.Map;
  }
}

TEST_F(HouseView, TheEditorScrollsWithinTheScene) {
  TQOR_KDraw& v = Make();
  v.FWidth = 1000;
  v.FHeight = 640;
  // A step is 96 pixels sideways: 96, 192, and then the limit of 1000 - 800 = 200 holds it.
  for (int i = 0; i < 5; ++i) v.ScrollView(4);
  EXPECT_EQ(v.FViewX, 200);
  for (int i = 0; i < 5; ++i) v.ScrollView(2);
  // A step down is 32 pixels, so five would make 160; the view stops at 128, which leaves 512 of
  // the 640 rows showing.
  EXPECT_EQ(v.FViewY, 128);
  v.ScrollView(3);
  EXPECT_EQ(v.FViewX, 104);
  v.FWidth = 700;
  // A step up also applies the sideways limits again, so X changes although the step was vertical.
  v.ScrollView(1);
  EXPECT_EQ(v.FViewX, -100) << "raised to 0, then lowered to W - 800";
  EXPECT_EQ(v.FViewY, 96);
  // The edge scroll by the mouse, shown from the next frame on.
  v.FWidth = 1000;
  v.FViewX = 0;
  v.SetMousePos(795, 300);
  // 795 is close enough to the right edge to scroll one step of 96.
  v.DrawEditor(0, 0);
  EXPECT_EQ(v.FViewX, 96);
  v.SetMousePos(5, 507);
  v.DrawEditor(v.FViewX, v.FViewY);
  // The mouse near the left and lower edges moves both ways at once: 96 back to 0, and Y to 32.
  // That is one step down from the 0 passed to the first DrawEditor, not from the 96 that the
  // scrolling left.
  EXPECT_EQ(std::make_pair(v.FViewX, v.FViewY), std::make_pair(0, 32));
}

TEST_F(HouseView, DecorationOnlyOnOddMapsOfGradeTwo) {
  // Kinds 1 and 2, 7 and 8, 12 and 13, 17 and 18 share a decoration; 3 and 14 have none. Index and
  // position are compared in shown rows only, so the zeros in the others are fillers.
  const struct {
    uint16_t Map;
    uint8_t Grade, Kind;
    bool Shown;
    int32_t Index, X, Y;
  } cases[] = {
      {23001, 2, 1, true, 0, 685, 210},   {23001, 2, 2, true, 0, 685, 210},  {24025, 2, 7, true, 2, 64, 198},
      {23001, 2, 8, true, 2, 64, 198},    {23001, 2, 12, true, 3, 847, 61}, {23001, 2, 13, true, 3, 847, 61},
      {23001, 2, 17, true, 1, 180, 47},   {23001, 2, 18, true, 1, 180, 47}, {23001, 2, 3, false, 0, 0, 0},
      {23001, 2, 14, false, 0, 0, 0},     {23002, 2, 1, false, 0, 0, 0},    {23001, 1, 1, false, 0, 0, 0},
      {23001, 0, 7, false, 0, 0, 0},
  };
  for (const auto& c : cases) {
    int32_t index = -1, x = -1, y = -1;
    ASSERT_EQ(TQOR_KDraw::DecorationOf(c.Map, c.Grade, c.Kind, index, x, y), c.Shown) << c.Map << " " << int(c.Kind);
    if (c.Shown) {
      EXPECT_EQ(std::make_tuple(index, x, y), std::make_tuple(c.Index, c.X, c.Y));
    }
  }
}

// ---- Packs ----

TEST_F(HouseView, PropertyRecordsAndThePictureIndex) {
  // The property file written here is replaced at once below; with the record of picture 7 gone,
  // asking for 7 must fall back to record 0.
  Write({{5, 0, 0, 10}, {113, 1, 0, 20}, {7, 2, 3, 30}}, {}, {});
  // 19 bytes: two records and a stray byte.
  FTmp.Put("pic/Qor_Kbjs.pkb", fixtures::BuildPictureProperties({{5, 0, 0, 10}, {113, 1, 0, 20}}) + "x");
  TQOR_KDraw& v = Make();
  EXPECT_EQ(v.RecordCount(), 2);
  // 20 + 16 = 36. The raise belongs to picture 113; picture 5 keeps the height from its record.
  EXPECT_EQ(v.RecordOf(113).BaseHeight, 36) << "raised by 16";
  EXPECT_EQ(v.RecordOf(113).Anchor, 1);
  EXPECT_EQ(v.RecordOf(5).BaseHeight, 10);
  EXPECT_EQ(v.RecordOf(7).BaseHeight, 10) << "no record: record 0";
  // Records beyond 2001 are not read.
  std::vector<THousePicture> many(2'100);
  // Numbers the pictures from 1, so the last record read, index 2000, is picture 2001, and 2002 is
  // the first one missing.
  for (size_t i = 0; i < many.size(); ++i) many[i].Picture = static_cast<uint16_t>(i + 1);
  v.LoadPictureProperties(fixtures::BuildPictureProperties(many));
  EXPECT_EQ(v.RecordCount(), 2'001);
  EXPECT_EQ(v.RecordOf(2'001).Picture, 2'001);
  EXPECT_EQ(v.RecordOf(2'002).Picture, 1) << "record 0";
}

TEST_F(HouseView, ModelsAreReadUnmaskedWithTheDoublePieceSwapped) {
  // The pair 443 and 444 changes places when read, but only the picture numbers do: the second
  // part still has its offset (-1, 2), now with picture 443.
  THouseModel chair{7, 2, 3, {{443, 0, 0}, {444, -1, 2}, {12, 1, -1}}};
  THouseModel empty{3, 4, 1, {}};
  Write({{1, 1, 0, 0}}, {THouseModel{}, chair, empty}, {});
  TQOR_KDraw& v = Make();
  EXPECT_EQ(v.ModelCount(), 3);
  v.ReadModel(1);
  EXPECT_EQ(std::make_tuple(v.FModel.Placement, v.FModel.Width, v.FModel.Depth, v.FModel.PartCount),
            std::make_tuple(uint8_t{7}, uint8_t{2}, uint8_t{3}, uint8_t{3}));
  EXPECT_EQ(v.FModel.Parts[0].Picture, 444);
  EXPECT_EQ(v.FModel.Parts[1].Picture, 443);
  EXPECT_EQ(std::make_pair(v.FModel.Parts[1].Column, v.FModel.Parts[1].Row), std::make_pair(-1, 2));
  EXPECT_EQ(v.FModel.Parts[2].Picture, 12);
  v.ReadModel(2);
  EXPECT_EQ(std::make_tuple(v.FModel.Placement, v.FModel.Width, v.FModel.PartCount),
            std::make_tuple(uint8_t{3}, uint8_t{4}, uint8_t{0})) << "no parts, the footprint stays";
  // Model 1 is read first so that the fields are filled, and the zeros after reading id 3 must
  // come from that second read.
  v.ReadModel(1);
  v.ReadModel(3);
  EXPECT_EQ(std::make_tuple(v.FModel.Placement, v.FModel.Width, v.FModel.PartCount),
            std::make_tuple(uint8_t{0}, uint8_t{0}, uint8_t{0})) << "an id without a definition reads empty";
}

TEST_F(HouseView, ModelLimitsAndDefinitionsCutShort) {
  THouseModel big;
  // A model holds at most 51 parts, so of these 60 the last one kept is index 50, picture 100 + 50
  // = 150.
  for (int i = 0; i < 60; ++i) big.Parts.push_back({static_cast<uint16_t>(100 + i), i, 0});
  // The entry claims nine parts but has the data of two; reading must end with the entry and not
  // run into what follows.
  THouseModel claims{0, 1, 1, {{5, 0, 0}, {6, 0, 0}}, 9};
  Write({{1, 1, 0, 0}}, {big, claims}, {});
  TQOR_KDraw& v = Make();
  v.ReadModel(0);
  EXPECT_EQ(v.FModel.PartCount, 51);
  EXPECT_EQ(v.FModel.Parts[50].Picture, 150);
  v.ReadModel(1);
  EXPECT_EQ(v.FModel.PartCount, 2) << "the entry ends after two parts";
  // A count past the offset table reads the first 1001 definitions only.
  std::vector<THouseModel> many(1'005, THouseModel{0, 1, 1, {{9, 0, 0}}});
  // A picture of its own marks index 1000, the last of the 1001 definitions read, to prove that
  // this one is really reached.
  many[1'000].Parts[0].Picture = 77;
  v.LoadModelDefinitions(fixtures::BuildModelDefinitions(many));
  EXPECT_EQ(v.ModelCount(), 1'001);
  v.ReadModel(1'000);
  EXPECT_EQ(v.FModel.Parts[0].Picture, 77);
  // No pack at all: every model is empty.
  v.LoadModelDefinitions("");
  v.ReadModel(0);
  EXPECT_EQ(v.FModel.PartCount, 0);
}

// ---- Picture cache ----

TEST_F(HouseView, EntryNamesAndTheCacheRotation) {
  EXPECT_EQ(TKQOR_CachePic::EntryName(7), "t00007");
  EXPECT_EQ(TKQOR_CachePic::EntryName(443), "t00443");
  EXPECT_EQ(TKQOR_CachePic::EntryName(12'345), "t12345");
  // Only pictures 1 and 2 have entries. The other numbers still take a slot each, which the count
  // of 50 slots relies on.
  Write({}, {}, {{1, 10, 10, 0x1111}, {2, 12, 12, 0x2222}});
  TKQOR_CachePic& cache = Make().Cache();
  for (int16_t p = 1; p <= 50; ++p) EXPECT_EQ(cache.GetSlot(p), p - 1);
  // Finding a picture does not protect it: slots are reused in turn, so picture 1 is the one
  // thrown out by number 51 right after this hit.
  EXPECT_EQ(cache.GetSlot(1), 0) << "a hit";
  EXPECT_EQ(cache.SlotPicture(0).Width, 10);
  EXPECT_EQ(cache.GetSlot(51), 0) << "the 51st picture replaces slot 0";
  EXPECT_EQ(cache.SlotNumber(0), 51);
  // The slot now carries number 51 while its bitmap is still the 10 pixel wide one of picture 1.
  EXPECT_EQ(cache.SlotPicture(0).Width, 10) << "no entry t00051: the slot keeps its picture";
  EXPECT_EQ(cache.GetSlot(2), 1);
  // The turn has moved on to slot 1, so picture 1 comes back there and pushes out picture 2,
  // although that was just found.
  EXPECT_EQ(cache.GetSlot(1), 1) << "picture 1 left the cache and comes back in the next slot in turn";
  EXPECT_EQ(cache.SlotNumber(1), 1);
}

// ---- Draw lists ----

TEST_F(HouseView, LayersSortByDepthThenXWithTiesInTheOrderAdded) {
  // Anchor 0, 1 and 2; picture 4 stands 8 pixels higher (base height).
  Write({{1, 0, 0, 0}, {2, 1, 0, 0}, {3, 2, 0, 0}, {4, 1, 0, 8}}, {}, {{1, 40, 20, 1}, {2, 40, 20, 1}, {3, 40, 20, 1}, {4, 40, 20, 1}});
  TQOR_KDraw& v = Make();
  // Cells on one row of equal depth (C + R = 40): x = 48 (R - C) - 48 with W = H = 0.
  v.AddDrawItem(2, 20, 20, 1, 0);  // depth 656, x key 0 - 48 + 48 = 0 ... anchor 1
  // Anchor 0 keeps the plain x of its cell, 48 * (21 - 19) - 48 = 48, without the 48 that anchor 1
  // adds.
  v.AddDrawItem(1, 19, 21, 1, 1);  // depth 656, x key 48
  v.AddDrawItem(3, 22, 18, 1, 2);  // depth 656, anchor 2: x key 0
  v.AddDrawItem(2, 18, 20, 1, 3);  // depth 624
  v.AddDrawItem(4, 21, 20, 1, 4);  // depth 672 - 8 = 664
  v.AddDrawItem(3, 10, 30, 1, 5);  // depth 656, x key 0: after piece 2 and piece 0
  v.AddDrawItem(1, 20, 20, 5, 6);  // no such layer
  const TQOR_KDraw::TLayer& l = v.Layer(1);
  // Collects the piece numbers in drawing order: piece 3 at depth 624; then depth 656 with x key 0
  // for pieces 0, 2 and 5 as added, and x key 48 for piece 1; last piece 4 at 664.
  std::vector<int16_t> order;
  for (int32_t i = 0; i < l.Count; ++i) order.push_back(l.Items[static_cast<size_t>(i)].Piece);
  EXPECT_EQ(order, (std::vector<int16_t>{3, 0, 2, 5, 1, 4}));
  EXPECT_EQ(l.Items[1].XKey, 0);
  EXPECT_EQ(l.Items[4].XKey, 48);
  // 16 * (21 + 20) + 16 gives 672, and the base height of 8 brings it to 664: a raised picture
  // sorts further back than its cell.
  EXPECT_EQ(l.Items[5].DepthKey, 16 * 41 + 16 - 8);
}

TEST_F(HouseView, AFullLayerTakesNoMore) {
  Write({{1, 1, 0, 0}}, {}, {{1, 40, 20, 1}});
  TQOR_KDraw& v = Make();
  // 2500 entries fill the layer exactly, one for each cell of 50 columns by 50 rows.
  for (int i = 0; i < 2'500; ++i) v.AddDrawItem(1, i % 50, i / 50, 0, static_cast<int16_t>(i % 120));
  // A copy, not a reference, so that it keeps the list as it was before the refused entry.
  const TQOR_KDraw::TLayer before = v.Layer(0);
  v.AddDrawItem(1, 0, 0, 0, 7);
  EXPECT_EQ(v.Layer(0).Count, 2'500);
  EXPECT_TRUE(std::equal(before.Items.begin(), before.Items.end(), v.Layer(0).Items.begin(),
                         [](const auto& a, const auto& b) { return a.Piece == b.Piece && a.Row == b.Row; }));
  v.ClearDrawLists();
  EXPECT_EQ(v.Layer(0).Count, 0);
  // Clearing also empties the entries themselves and does not merely set the count to 0.
  EXPECT_EQ(v.Layer(0).Items[0].Picture, 0);
}

// ---- Drawing a picture at a cell ----

TEST_F(HouseView, PicturesStandOnTheirCellByAnchorWidthAndNudge) {
  // W = H = 0: cell (0, 0) has its centre at (-48, 16); the view origin (-400, -300)
  // puts it at screen (352, 316). Pictures have a transparent first column.
  const struct {
    uint16_t Picture;
    uint8_t Anchor;
    // The lower edge comes out at 332 whatever the height, 16 below the centre: 332 - 20 = 312 and
    // 332 - 30 = 302. A cell is 96 wide, so the 120 wide picture is moved left by half its width,
    // 60, and anchor 0 takes off 48 more.
    int32_t Width, Height, Left, Top;
  } cases[] = {
      {50, 1, 40, 20, 352, 312},             // anchor 1: no shift
      {51, 0, 40, 20, 352 - 48, 312},        // anchor 0: half a cell left
      {52, 2, 40, 20, 352, 312},             // other anchors: as placed
      {53, 1, 120, 30, 352 - 60, 302},       // wider than a cell: centred
      {54, 0, 120, 30, 352 - 60 - 48, 302},  //
      {443, 1, 40, 20, 352 - 25, 312},       // nudged (-25, 0)
      {31, 1, 40, 20, 352 - 30, 312 - 5},    // nudged (-30, -5)
      {107, 1, 40, 20, 352 + 8, 312 + 10},   // nudged (+8, +10)
  };
  std::vector<THousePicture> records;
  std::vector<TPic> pics;
  for (const auto& c : cases) {
    // The two zeros are the frame count and the base height, so neither animation nor height can
    // move the result.
    records.push_back({c.Picture, c.Anchor, 0, 0});
    pics.push_back({c.Picture, c.Width, c.Height, 0x1234});
  }
  Write(records, {}, pics);
  TQOR_KDraw& v = Make();
  for (const auto& c : cases) {
    Clear(FScreen);
    // The arguments are the view origin, the piece, tint family and shade, the picture, the layer
    // and last the cell.
    v.DrawPicture(-400, -300, 0, 0, 0, c.Picture, 0, 0, 0);
    const auto box = Drawn(FScreen);
    // One column right of the picture's own left edge, because its first column is transparent and
    // leaves the screen at 0.
    EXPECT_EQ(box.first, TCell(c.Left + 1, c.Top)) << c.Picture;
    EXPECT_EQ(box.second, TCell(c.Left + c.Width - 1, c.Top + c.Height - 1)) << c.Picture;
  }
}

TEST_F(HouseView, AnimationsStepOnEvenFramesOnly) {
  // Picture 60 has three frames 60, 61, 62 of distinct widths.
  Write({{60, 1, 3, 0}, {70, 1, 0, 0}}, {}, {{60, 10, 10, 1}, {61, 20, 10, 1}, {62, 30, 10, 1}, {70, 5, 5, 1}});
  TQOR_KDraw& v = Make();
  // Sets every phase to 0, so that the widths below count from the first frame.
  v.FRing.fill(0);
  auto width = [&](uint16_t picture) {
    Clear(FScreen);
    v.DrawPicture(-400, -300, 0, 0, 0, picture, 0, 0, 0);
    const auto box = Drawn(FScreen);
    // The 2 is one for the inclusive edges and one for the transparent first column: a 10 pixel
    // picture is drawn in columns 1 to 9, and 9 - 1 + 2 = 10.
    return box.second.first - box.first.first + 2;
  };
  v.FFrame = 1;  // odd: no phase advances
  v.FRingCursor = 0;
  EXPECT_EQ(width(60), 10);
  EXPECT_EQ(width(70), 5) << "not animated: no ring entry";
  EXPECT_EQ(width(60), 10);
  // Two draws of picture 60 took two entries, and the still picture 70 between them took none.
  EXPECT_EQ(v.FRingCursor, 2) << "each animated picture still takes its ring entry";
  EXPECT_EQ(std::make_pair(v.FRing[0], v.FRing[1]), std::make_pair(uint8_t{0}, uint8_t{0}));
  v.FFrame = 2;
  v.FRingCursor = 0;
  // The frame number is even, so each draw first moves its own ring entry from 0 to 1 and then
  // shows picture 61. The second draw uses the next entry and gets the same width.
  EXPECT_EQ(width(60), 20);
  EXPECT_EQ(width(60), 20);
  // Going back to the first entry steps the same animation on again, from phase 1 to 2, which
  // shows picture 62.
  v.FRingCursor = 0;
  EXPECT_EQ(width(60), 30);
  v.FRingCursor = 0;
  EXPECT_EQ(width(60), 10) << "the phase wraps at the frame count";
  // A house frame steps the counter once: two frames advance one phase.
  v.FRingCursor = 0;
  v.FRing.fill(0);
  v.FFrame = 0;
  v.AddDrawItem(60, 0, 0, 0, 0);
  std::vector<int32_t> items;
  v.DrawHouse(-400, -300, items);  // frame 1: stays
  v.DrawHouse(-400, -300, items);  // frame 2: steps
  EXPECT_EQ(v.FRing[0], 1);
  // Two frames with one animated picture leave the cursor at 1 and not 2, so DrawHouse starts it
  // from 0 each time.
  EXPECT_EQ(v.FRingCursor, 1);
}

TEST_F(HouseView, TheEditorTintsByFamilyAndShade) {
  Write({{80, 1, 0, 0}}, {}, {{80, 20, 10, 0x0841}});
  TQOR_KDraw& v = Make();
  // Scene kind 9 is the one set while furnishing, in which the tint family and shade are used.
  FScene->FSceneKind = 9;
  const TKQOR_CachePic& cache = v.Cache();
  const Twb_Mem8bit* pic = nullptr;
  // The first draw loads picture 80 into the cache and shows where it lands; the loop below then
  // finds its slot for the reference drawings.
  v.DrawPicture(-400, -300, 0, 0, 0, 80, 2, 0, 0);
  const auto plain = Drawn(FScreen);
  for (int32_t s = 0; s < TKQOR_CachePic::kSlots; ++s)
    if (cache.SlotNumber(s) == 80) pic = &cache.SlotPicture(s);
  ASSERT_NE(pic, nullptr);
  // Takes one column off again, since the box starts after the transparent first column.
  const int x = plain.first.first - 1, y = plain.first.second;
  const struct {
    int32_t Family, Shade;
    int Reference;  // 0 copy, 1 tint, 2 chequer, 3 chequer tint, 4 nothing
    // Family 0 draws solid, 1 chequered and 2 not at all, while the shade picks the colour and 0
    // leaves the picture untinted. The colour here is what the matching reference drawing gets.
    uint16_t Colour;
  } cases[] = {{0, 0, 0, 0}, {0, 1, 1, 0x5000}, {0, 2, 1, 0x0640}, {0, 9, 1, 0x0C80}, {1, 0, 2, 0},
               {1, 1, 3, 0x5000}, {1, 7, 3, 0x5294}, {2, 0, 4, 0}};
  for (const auto& c : cases) {
    Twb_PlainPic want;
    ASSERT_TRUE(want.SetSize(800, 600));
    Clear(want);
    // The reference uses the picture class's own drawing calls, so the test proves the choice of
    // call, colour and place, not how the colours are mixed.
    switch (c.Reference) {
      case 0: want.Draw(x, y, *pic, 1); break;
      case 1: want.DrawTinted(x, y, *pic, c.Colour); break;
      case 2: want.DrawDither(x, y, *pic); break;
      case 3: want.DrawDitherTinted(x, y, *pic, c.Colour); break;
      default: break;
    }
    Clear(FScreen);
    EXPECT_EQ(v.DrawPicture(-400, -300, 0, c.Family, c.Shade, 80, 2, 0, 0), -1);
    bool same = true;
    // Both loops stop at the first pixel that differs, since one is enough to fail the row.
    for (int yy = 0; yy < 600 && same; ++yy)
      for (int xx = 0; xx < 800 && same; ++xx) same = FScreen.At(xx, yy) == want.At(xx, yy);
    EXPECT_TRUE(same) << c.Family << "/" << c.Shade;
  }
}

TEST_F(HouseView, APieceInFrontOfTheOwnFigureIsDrawnChequeredAndStillPicked) {
  Write({{90, 1, 0, 4}}, {}, {{90, 40, 40, 0x07E0}});
  TQOR_KDraw& v = Make();
  FScene->FSceneKind = 8;
  // Piece 7 of the layouts answers the mouse pick.
  TQOR_NPCModule& piece = v.Layouts().Module(7);
  piece.FClickable = true;
  TObject* picked = nullptr;
  // The sink writes to a local variable, so it is taken out again at the end of the test.
  SetPickHoverSink([&](TObject* o) { picked = o; });
  // Cell (0, 0) at view origin (-400, -300): the picture covers (352..391, 292..331);
  // the see-through box ends 4 + 10 pixels above its bottom.
  const struct {
    // The figure's position is in scene pixels; screen 370 is 370 - 400 = -30. The box ends at 332
    // - 14 = 318, so a figure at 300 is behind the piece and one at 320 is not. The last rows fail
    // by layer and by column.
    int32_t OwnX, OwnY, Layer;
    bool SeeThrough;
  } cases[] = {{370 - 400, 300 - 300, 1, true}, {370 - 400, 320 - 300, 1, false},
               {370 - 400, 300 - 300, 0, false}, {300 - 400, 300 - 300, 1, false}};
  Twb_Man* own = AddOwn(1);
  ASSERT_NE(own, nullptr);
  for (const auto& c : cases) {
    own->SetX(c.OwnX);
    own->SetY(c.OwnY);
    // The cache remembers the piece last drawn see-through, which would make the next row
    // see-through wherever the figure stands.
    v.Cache().FSeeThroughPiece = -1;
    Clear(FScreen);
    // On a pixel of the picture that the chequer keeps (odd in the picture's own
    // coordinates).
    wb_PickX = 371;
    wb_PickY = 302;
    picked = nullptr;
    const int32_t r = v.DrawPicture(-400, -300, 7, 0, 0, 90, c.Layer, 0, 0);
    EXPECT_EQ(r, c.SeeThrough ? 7 : -1) << c.OwnX << "," << c.OwnY;
    // The chequer leaves every other pixel of the picture untouched.
    const bool gaps = FScreen.At(370, 300) == 0 || FScreen.At(371, 300) == 0;
    EXPECT_EQ(gaps, c.SeeThrough);
    // The pick must work in every row, so neither the chequer nor the layer may keep the mouse
    // from finding the piece.
    EXPECT_EQ(picked, &piece) << "the mouse stands on the piece";
  }
  // Once drawn see-through, the same piece's other pictures follow at once.
  own->SetX(370 - 400);
  own->SetY(300 - 300);
  v.Cache().FSeeThroughPiece = -1;
  v.DrawPicture(-400, -300, 7, 0, 0, 90, 1, 0, 0);
  // The figure is now far from the picture, so a result of 7 can come only from the remembered
  // piece.
  own->SetX(-1000);
  EXPECT_EQ(v.DrawPicture(-400, -300, 7, 0, 0, 90, 1, 0, 0), 7);
  EXPECT_EQ(v.DrawPicture(-400, -300, 8, 0, 0, 90, 1, 0, 0), -1) << "another piece clears it";
  SetPickHoverSink(nullptr);
}

}  // namespace

namespace {

TEST_F(HouseView, TheOverlayMarksTheBlockedCells) {
  // The marker sheet: rows 33..65 hold the blocked-cell marker.
  std::vector<uint8_t> px(96 * 132, 0);
  // Fills columns 40 to 55 of the second band of 33 rows, around the sheet's middle column 48, so
  // the centre of a marked cell gets this colour.
  for (int y = 33; y < 66; ++y)
    for (int x = 40; x < 56; ++x) px[static_cast<size_t>(y) * 96 + x] = 1;
  FTmp.Put("pic/Qor_Kbjs.pkb", "");
  ASSERT_TRUE(fixtures::WriteMrg(FTmp.Real("pic/HomeObj.mrg"),
                                 {{"Mark12", fixtures::BuildRle8Picture(96, 132, 0, 0, {0, 0xF800}, px)}}));
  TQOR_KDraw& v = Make();
  v.FWidth = 960;
  v.FHeight = 640;
  // Leaves columns and rows 18 to 22 open and everything else blocked once the mask is rebuilt
  // without pieces.
  v.FWalkRect = {18, 18, 22, 22};
  v.RebuildWalkMask();
  v.FShowOverlay = true;
  v.DrawEditor(0, 0);
  // Cell (20, 20) is open, (17, 20) and (20, 23) are not; each centre on the screen.
  auto marked = [&](int32_t c, int32_t r) {
    int32_t x = 0, y = 0;
    // The view origin is (0, 0), so the scene pixel of a cell is its screen pixel as well.
    v.CellToPixel(c, r, x, y);
    return FScreen.At(x, y) == 0xF800;
  };
  EXPECT_FALSE(marked(20, 20));
  // The corner (22, 18) still belongs to the open rectangle, which checks that its edges are
  // included.
  EXPECT_FALSE(marked(22, 18));
  EXPECT_TRUE(marked(17, 20));
  EXPECT_TRUE(marked(20, 23));
  EXPECT_TRUE(marked(10, 10));
  v.FShowOverlay = false;
  // Removes the markers of the first drawing, which could otherwise still be read after the
  // overlay is switched off.
  Clear(FScreen);
  v.DrawEditor(0, 0);
  EXPECT_FALSE(marked(17, 20));
}

TEST_F(HouseView, LabelsOfTheModelsThatHaveThem) {
  // 0 and 78 lie just outside the numbers with a label, 1 to 77, and must be refused.
  const struct {
    uint16_t Model;
    bool Has;
    int32_t DX, DY;
  } cases[] = {{0, false, 0, 0},   {1, true, 80, 100},  {4, true, 0, 100},   {12, true, -10, 110},
               {16, true, -30, 130}, {22, true, 20, 110}, {35, true, 70, 150}, {72, true, 0, 100},
               {75, true, 32, 100}, {76, true, 30, 110}, {77, true, 24, 58},   {78, false, 0, 0}};
  for (const auto& c : cases) {
    // -99 is no valid offset, so a call that reports a label without writing its offsets fails the
    // comparison.
    int32_t dx = -99, dy = -99;
    ASSERT_EQ(TQOR_KDraw::LabelOffset(c.Model, dx, dy), c.Has) << c.Model;
    if (c.Has) {
      EXPECT_EQ(std::make_pair(dx, dy), std::make_pair(c.DX, c.DY)) << c.Model;
    }
  }
  // Every model with a label has offsets of the listed kind.
  for (uint16_t m = 1; m <= 77; ++m) {
    int32_t dx = 0, dy = 0;
    ASSERT_TRUE(TQOR_KDraw::LabelOffset(m, dx, dy));
    // The limits are the extremes of the table above: -30 from model 16, 80 from model 1, 58 from
    // model 77 and 150 from model 35.
    EXPECT_TRUE(dx >= -30 && dx <= 80 && dy >= 58 && dy <= 150) << m;
  }
}

}  // namespace
