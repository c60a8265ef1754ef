// The fixed land-plot tables against their transcription, the house maps of every
// plot both ways, the plot clicks at the edges of their rectangles, the way out of a
// house, and the labels and signboards drawn over a village.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/util/BackBuffer.h"
#include "features/houses/HomePlots.h"
#include "features/houses/Wix_homeHandle.h"
#include "features/pets/cs_MercenaryForm.h"
#include "engine/util/NotBuilt.h"
#include "fixtures/FontWriter.h"
#include "platform/Surface.h"
#include "support/TempFolder.h"
#include "text/Chinese.h"
#include "text/ChineseOrder.h"
#include "text/Fonts.h"
#include "text/TextFolders.h"
#include "world/PlayerManager.h"
#include "world/PlotTable.h"
#include "world/SceneState.h"
#include "support/ModuleSession.h"
#include "features/pets/PetsState.h"
#include "world/WorldState.h"

void RegisterPets(TGameModule& m);

namespace plot_tables_test {

Rwix_PlotData PlotRecord(uint32_t Owner, uint8_t Plot, uint8_t Kind, uint8_t Door2 = 1, const std::string& Sign = "") {
  std::string b(30, '\0');
  for (int i = 0; i < 4; ++i) b[static_cast<size_t>(i)] = static_cast<char>(Owner >> (8 * i));
  b[8] = static_cast<char>(Plot);
  b[9] = static_cast<char>(Kind);
  b[10] = 1;
  b[11] = static_cast<char>(Door2);
  b[13] = static_cast<char>(Sign.size());
  b.replace(14, Sign.size(), Sign);
  Rwix_PlotData r;
  EXPECT_TRUE(Rwix_PlotData::Parse(b, r));
  return r;
}

// The plot layout as the estate office publishes it: click rectangle and anchor of
// each plot of a village, then of a town.
struct TLayoutRow {
  int VL, VT, VR, VB, VX, VY;
  int TL, TT, TR, TB, TX, TY;
};
const TLayoutRow kLayout[23] = {
    {2900, 120, 3060, 180, 3058, 311, 2115, 199, 2315, 259, 2274, 385},
    {870, 120, 1030, 180, 960, 311, 2565, 327, 2743, 407, 2716, 525},
    {1300, 260, 1460, 320, 1436, 443, 2993, 481, 3170, 560, 3156, 645},
    {1740, 400, 1900, 460, 1876, 585, 1570, 717, 1732, 777, 1736, 885},
    {2180, 545, 2340, 605, 2280, 731, 2000, 860, 2180, 920, 2176, 1025},
    {2905, 793, 3065, 853, 3056, 985, 2448, 990, 2608, 1070, 2596, 1165},
    {440, 640, 600, 700, 214, 689, 2867, 1144, 3030, 1205, 3036, 1325},
    {890, 783, 1050, 843, 656, 843, 300, 1000, 480, 1060, 116, 1047},
    {2190, 1210, 2350, 1290, 1974, 1269, 747, 1148, 947, 1208, 536, 1185},
    {2595, 1355, 2755, 1415, 2374, 1409, 1172, 1280, 1332, 1355, 934, 1325},
    {3020, 1500, 3180, 1560, 2806, 1561, 1330, 1995, 1510, 2067, 1516, 2185},
    {1110, 1570, 1290, 1630, 910, 1619, 1750, 2135, 1930, 2210, 1936, 2320},
    {1545, 1705, 1705, 1785, 1336, 1765, 898, 212, 1078, 280, 1256, 287},
    {1980, 1855, 2140, 1920, 1776, 1905, 460, 350, 640, 430, 836, 447},
    {2400, 2000, 2565, 2060, 2202, 2061, 20, 500, 220, 580, 396, 567},
    {2840, 2140, 3020, 2205, 2624, 2207, 1960, 1252, 2140, 1333, 2356, 1347},
    {530, 2010, 710, 2070, 316, 2085, 1515, 1405, 1710, 1485, 1896, 1485},
    {985, 2165, 1170, 2230, 756, 2225, 860, 1640, 1040, 1700, 1256, 1705},
    {2565, 440, 2725, 520, 2894, 521, 440, 1780, 600, 1858, 856, 1827},
    {1560, 770, 1780, 825, 1960, 813, 20, 1928, 180, 2007, 396, 1985},
    {1150, 885, 1330, 970, 1540, 965, 2488, 1852, 2668, 1933, 2876, 1925},
    {560, 1090, 760, 1170, 936, 1185, 2065, 2000, 2245, 2080, 2456, 2069},
    {140, 1250, 340, 1310, 496, 1325, 0, 0, 0, 0, 0, 0},
};

TEST(PlotTable, ThePlotsInTheServersOrderWithTheirNamesPricesAndRectangles) {
  const std::pair<int, const char*> maps[] = {
      {21000, "百花村"}, {21001, "雁阳村"},   {21002, "绿柳村"}, {21003, "剑芫村"},   {21004, "怀湘村"},
      {21005, "天禄村"}, {21006, "梅村"},     {21007, "欣合村"}, {22000, "大理镇"},   {22001, "京城小镇"},
      {22002, "西夏镇"}, {22003, "扬州小镇"}, {21008, "沁扬村"}, {21009, "青郎村"},   {22004, "艋\xA1\xF5小镇"},
      {22005, "打狗小镇"}, {22006, "莞香镇"},
  };
  uint32_t index = 0;
  for (const auto& [map, name] : maps) {
    const bool town = map >= 22000;
    for (int p = 1; p <= (town ? 22 : 23); ++p) {
      const TPlotRecord* r = plot_table::PlotAt(++index);
      ASSERT_NE(r, nullptr) << index;
      SCOPED_TRACE(testing::Message() << "index " << index);
      EXPECT_EQ(r->Map, map);
      EXPECT_EQ(r->PlotNo, p);
      EXPECT_EQ(r->PlaceName, std::string(name) + std::to_string(p) + "号");
      EXPECT_EQ(r->LandPrice, town ? 3000000u : 1000000u);
      EXPECT_EQ(r->LandTax, town ? 1600000u : 800000u);
      const TLayoutRow& l = kLayout[p - 1];
      const TRect want = town ? TRect{l.TL, l.TT, l.TR, l.TB} : TRect{l.VL, l.VT, l.VR, l.VB};
      EXPECT_EQ(r->ClickRect.Left, want.Left);
      EXPECT_EQ(r->ClickRect.Top, want.Top);
      EXPECT_EQ(r->ClickRect.Right, want.Right);
      EXPECT_EQ(r->ClickRect.Bottom, want.Bottom);
      const TPoint* anchor = plot_table::AnchorOf(town, p);
      ASSERT_NE(anchor, nullptr);
      EXPECT_EQ(*anchor, (town ? TPoint{l.TX, l.TY} : TPoint{l.VX, l.VY}));
      EXPECT_EQ(plot_table::IndexOf(map, p), index);
    }
  }
  EXPECT_EQ(index, plot_table::kPlots);
  EXPECT_EQ(plot_table::PlotAt(0), nullptr);
  EXPECT_EQ(plot_table::PlotAt(385), nullptr);
  EXPECT_EQ(plot_table::Find(22000, 23), nullptr);
  EXPECT_EQ(plot_table::Find(21010, 1), nullptr);
  EXPECT_EQ(plot_table::AnchorOf(true, 23), nullptr);
  EXPECT_EQ(plot_table::AnchorOf(false, 0), nullptr);
  // The anchor table: the towns' 22 first, then the villages' 23.
  EXPECT_EQ(plot_table::Anchors()[21], (TPoint{2456, 2069}));
  EXPECT_EQ(plot_table::Anchors()[22], (TPoint{3058, 311}));
  EXPECT_EQ(plot_table::Anchors()[44], (TPoint{496, 1325}));
}

TEST(PlotTable, TheHouseStyles) {
  struct TStyleRow {
    std::vector<int> Kinds;
    const char* Name;
    uint8_t Size;
    uint32_t Down, Total, Tax, Loan;
  };
  const TStyleRow rows[] = {
      {{1, 2, 7, 8}, "村庄大房子", 2, 4000000, 9000000, 20000, 1000000},
      {{3, 4, 5, 6, 9, 10, 11}, "村庄小房子", 1, 3600000, 6000000, 12500, 500000},
      {{12, 13, 17, 18}, "城镇大房子", 2, 6000000, 20000000, 40000, 2600000},
      {{14, 15, 16, 19, 20}, "城镇小房子", 1, 5000000, 12000000, 25000, 1400000},
  };
  size_t seen = 0;
  for (const TStyleRow& row : rows)
    for (int kind : row.Kinds) {
      const THomeStyle* s = plot_table::StyleOf(kind);
      ASSERT_NE(s, nullptr) << kind;
      EXPECT_EQ(s->Kind, kind);
      EXPECT_EQ(s->Name, row.Name) << kind;
      EXPECT_EQ(s->Size, row.Size) << kind;
      EXPECT_EQ(s->DownPayment, row.Down) << kind;
      EXPECT_EQ(s->TotalPrice, row.Total) << kind;
      EXPECT_EQ(s->HouseTax, row.Tax) << kind;
      EXPECT_EQ(s->LoanPayment, row.Loan) << kind;
      ++seen;
    }
  EXPECT_EQ(seen, plot_table::kStyles);
  EXPECT_EQ(plot_table::StyleOf(0), nullptr);
  EXPECT_EQ(plot_table::StyleOf(21), nullptr);
}

TEST(HomeHandle, EveryPlotsHouseMapsLeadBackToIt) {
  for (const TPlotRecord& p : plot_table::Plots()) {
    const uint16_t ground = Twix_homeHandle::HouseMapOf(p.Map, p.PlotNo);
    SCOPED_TRACE(testing::Message() << p.Map << " plot " << int(p.PlotNo) << " -> " << ground);
    EXPECT_EQ(ground % 2, 1);
    EXPECT_EQ(ground / 1000, p.Map >= 22000 ? 24 : 23);
    for (int floor = 0; floor < 2; ++floor) {
      uint16_t map = 0;
      uint8_t plot = 0;
      ASSERT_TRUE(Twix_homeHandle::PlotOfHouseMap(ground + floor, map, plot));
      EXPECT_EQ(map, p.Map);
      EXPECT_EQ(plot, p.PlotNo);
    }
  }
  EXPECT_EQ(Twix_homeHandle::HouseMapOf(21002, 3), 23205);
  EXPECT_EQ(Twix_homeHandle::HouseMapOf(22006, 22), 24643);
  for (int outside : {0, 24, 255}) EXPECT_EQ(Twix_homeHandle::HouseMapOf(21001, outside), 23101) << outside;
  uint16_t map = 0;
  uint8_t plot = 0;
  EXPECT_FALSE(Twix_homeHandle::PlotOfHouseMap(22999, map, plot));
  EXPECT_FALSE(Twix_homeHandle::PlotOfHouseMap(25000, map, plot));
}

TEST(HomeHandle, APlotClickHitsOnlyItsMapsRectangleRightAndBottomExclusive) {
  Twix_homeHandle h;
  ASSERT_TRUE(h.SetPlotList(21001, {PlotRecord(7, 1, 0), PlotRecord(9, 2, 0), PlotRecord(8, 3, 4)}));
  using C = Twix_homeHandle::TPlotClick;
  struct TCase {
    int32_t X, Y, Map;
    C Result;
    uint32_t Index;
  };
  const TCase cases[] = {
      {2180, 545, 21001, C::Free, 23 + 5},   {2339, 604, 21001, C::Free, 23 + 5},
      {2340, 545, 21001, C::Miss, 0},        {2180, 605, 21001, C::Miss, 0},
      {2179, 560, 21001, C::Miss, 0},        {2200, 544, 21001, C::Miss, 0},
      {2180, 545, 21000, C::Free, 5},        {2180, 545, 21009, C::Free, 8 * 23 + 4 * 22 + 23 + 5},
      {2000, 860, 22000, C::Free, 8 * 23 + 5}, {2900, 120, 21001, C::OwnPlot, 23 + 1},
      {870, 120, 21001, C::OthersPlot, 23 + 2}, {1300, 260, 21001, C::House, 23 + 3},
      {2180, 545, 1305, C::Miss, 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Map << " (" << c.X << ", " << c.Y << ")");
    h.FPlotClicked = false;
    EXPECT_EQ(h.ClickPlot(c.X, c.Y, c.Map, 7), c.Result);
    EXPECT_EQ(h.FClickIndex, c.Index);
    EXPECT_EQ(h.FPlotClicked, c.Result != C::Miss);
    if (c.Result == C::Miss) continue;
    const TPlotRecord* p = plot_table::PlotAt(c.Index);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Map, c.Map);
    EXPECT_EQ(h.FClickMap, c.Map);
    EXPECT_EQ(h.FClickPlotNo, p->PlotNo);
    EXPECT_EQ(h.FClickHasHouse, c.Result == C::House);
    EXPECT_EQ(h.FClickOwnerId, c.Result == C::Free ? 0u : c.Result == C::OwnPlot ? 7u : c.Result == C::House ? 8u : 9u);
  }
  h.Reset();
  EXPECT_EQ(h.FClickIndex, 0u);
  EXPECT_EQ(h.FClickOwnerId, 0u);
}

TEST(HomeHandle, HouseMapsAndDoorsAnswerOnlyForSoldPlotsWithAHouse) {
  Twix_homeHandle h;
  ASSERT_TRUE(h.SetPlotList(21002, {PlotRecord(5, 3, 1, 2), PlotRecord(6, 9, 0, 1)}));
  EXPECT_TRUE(h.IsHouseMap(23205));
  EXPECT_FALSE(h.IsHouseMap(23206));  // the upper floor is no door's target
  EXPECT_FALSE(h.IsHouseMap(23217));  // plot 9 has no house
  EXPECT_FALSE(h.IsHouseMap(23207));
  EXPECT_EQ(h.UpperDoorOf(23205), 2);
  EXPECT_EQ(h.UpperDoorOf(23217), 1);
  EXPECT_EQ(h.UpperDoorOf(23301), 0);

  // Selecting the house brings its style's and place's values.
  h.FLoanLeft = 4;
  h.SelectPlotOfMap(23206);
  EXPECT_EQ(h.FStyleName, "村庄大房子");
  EXPECT_EQ(h.FHouseSize, 2);
  EXPECT_EQ(h.FTotalPrice, 9000000u);
  EXPECT_EQ(h.FHouseTax, 20000u);
  EXPECT_EQ(h.FLoanPayment, 1000000u);
  EXPECT_EQ(h.FPlaceName, "绿柳村3号");
  EXPECT_EQ(h.FPlots[0].LoanLeft, 4);
  // A house map no record has leaves everything.
  h.SelectPlotOfMap(23301);
  EXPECT_EQ(h.FPlaceName, "绿柳村3号");
  EXPECT_EQ(h.FCurrentIndex, 0);

  // Three taken own plots of the six are the most a player may hold.
  EXPECT_FALSE(h.HasMaxPlots());
  h.FHouseList[0].PlotNo = 1;
  h.FHouseList[4].PlotNo = 2;
  EXPECT_FALSE(h.HasMaxPlots());
  h.FHouseList[5].PlotNo = 3;
  EXPECT_TRUE(h.HasMaxPlots());

  for (auto [map, plot] : {std::pair{21000, true}, {22006, true}, {23205, false}, {1305, false}}) {
    h.EnterMap(map);
    EXPECT_EQ(h.FOnPlotMap, plot) << map;
  }
}

TEST(HomeHandle, TheWayOutOfAHouseByItsStyleAtItsPlotsAnchor) {
  struct TCase {
    uint8_t Kind;
    uint8_t Class, Facing;
  };
  const TCase cases[] = {{1, 1, 1}, {2, 1, 1}, {3, 4, 1},  {6, 4, 1},  {7, 1, 2},  {8, 1, 2},  {9, 4, 2},
                         {11, 4, 2}, {12, 5, 1}, {13, 5, 1}, {14, 7, 1}, {16, 7, 1}, {17, 5, 2}, {18, 5, 2},
                         {19, 7, 2}, {20, 7, 2}};
  for (const TCase& c : cases) {
    for (const bool town : {false, true}) {
      SCOPED_TRACE(testing::Message() << "kind " << int(c.Kind) << (town ? " town" : " village"));
      Twix_homeHandle h;
      const uint16_t map = town ? 22006 : 21002;
      const uint8_t plot = town ? 22 : 3;
      ASSERT_TRUE(h.SetPlotList(map, {PlotRecord(5, plot, c.Kind)}));
      h.SetExitOfHouseMap(Twix_homeHandle::HouseMapOf(map, plot));
      EXPECT_EQ(h.FExitClass, c.Class);
      EXPECT_EQ(h.FExitFacing, c.Facing);
      const TPoint want = town ? TPoint{2456, 2069} : TPoint{1436, 443};
      EXPECT_EQ(h.FExitX, static_cast<uint32_t>(want.X));
      EXPECT_EQ(h.FExitY, static_cast<uint32_t>(want.Y));
    }
  }
  Twix_homeHandle h;
  h.FExitClass = 9;
  h.FExitFacing = 9;
  // An upper floor is ignored; a plot without a record keeps class and facing but
  // still comes out at its anchor.
  h.SetExitOfHouseMap(23206);
  EXPECT_EQ(h.FExitX, 0u);
  h.SetExitOfHouseMap(23205);
  EXPECT_EQ(h.FExitClass, 9);
  EXPECT_EQ(h.FExitFacing, 9);
  EXPECT_EQ(h.FExitX, 1436u);
  h.SetPlotOfHouseMap(24644);
  EXPECT_EQ(h.FPlotMap, 22006);
  EXPECT_EQ(h.FPlotNo, 22);
}

TEST(HomeHandle, FurnitureKindsAndTheHouseTypeWindowsFirstStyle) {
  using F = Twix_homeHandle::TFurnitureClick;
  struct TCase {
    int32_t Model;
    uint32_t Kind;
    F Opens;
  };
  const TCase cases[] = {{1, 1, F::Authorisation}, {5, 2, F::Authorisation}, {16, 4, F::Authorisation},
                         {17, 5, F::Nothing},      {25, 7, F::UsagePrice},    {32, 8, F::UsagePrice},
                         {72, 18, F::Nothing},     {73, 19, F::Nothing},      {74, 19, F::Nothing},
                         {75, 20, F::Nothing},     {76, 21, F::Nothing},      {77, 22, F::UsagePrice}};
  for (const TCase& c : cases) {
    Twix_homeHandle h;
    EXPECT_EQ(h.ClickFurniture(9, c.Model), c.Opens) << c.Model;
    EXPECT_EQ(h.FFurnitureKind, c.Kind) << c.Model;
    EXPECT_EQ(h.FFurnitureInUse, 10);
    EXPECT_EQ(h.FMenuMode, c.Opens == F::Authorisation ? 3 : 0) << c.Model;
    EXPECT_EQ(h.FInputMode, c.Opens == F::UsagePrice ? 6 : 0) << c.Model;
  }
  // Model 0 and models past 77 leave the kind as it was.
  Twix_homeHandle h;
  h.ClickFurniture(0, 5);
  EXPECT_EQ(h.ClickFurniture(1, 0), F::Authorisation);
  EXPECT_EQ(h.ClickFurniture(1, 78), F::Authorisation);
  EXPECT_EQ(h.FFurnitureKind, 2u);

  struct TBuild {
    int16_t Map, Plot;
    uint8_t Kind;
  };
  for (const TBuild& b : {TBuild{21001, 1, 1}, {21001, 18, 1}, {21009, 19, 7}, {21000, 23, 7}, {22000, 1, 12},
                          {22006, 12, 12}, {22003, 13, 17}, {22004, 22, 17}}) {
    h.FClickMap = b.Map;
    h.FClickPlotNo = b.Plot;
    EXPECT_EQ(h.FirstStyleOfClickedPlot(), b.Kind) << b.Map << " plot " << b.Plot;
  }
  for (auto [kind, cell] : {std::pair{1, TPoint{0, 0}}, {7, TPoint{1020, 0}}, {8, TPoint{0, 113}},
                            {14, TPoint{1020, 113}}, {15, TPoint{0, 226}}, {20, TPoint{850, 226}}})
    EXPECT_EQ(Twix_homeHandle::StyleCell(kind), cell) << kind;
}

TEST(HomePlots, DoorsIntoHousesAndTheWayHomeFromEitherFloor) {
  Twix_homeHandle h;
  ASSERT_TRUE(h.SetPlotList(21002, {PlotRecord(5, 3, 19), PlotRecord(6, 9, 0)}));
  wb_HomeHandle = &h;
  struct TCase {
    int32_t Target;
    bool Usable;
  };
  // Maps outside the houses and the round hundreds always lead somewhere.
  for (const TCase& c : {TCase{1305, true}, {23000, true}, {24100, true}, {25001, true}, {23205, true},
                         {23206, false}, {23217, false}, {24643, false}})
    EXPECT_EQ(HomeDoorUsable(c.Target), c.Usable) << c.Target;

  for (const int32_t from : {23205, 23206}) {
    int32_t map = 0, x = 0, y = 0, facing = 0;
    ASSERT_TRUE(HomeExitOf(from, map, x, y, facing)) << from;
    EXPECT_EQ(map, 21002);
    EXPECT_EQ(x, 1436);
    EXPECT_EQ(y, 443);
    EXPECT_EQ(facing, 2);
    EXPECT_EQ(h.FExitClass, 7);
  }
  int32_t map = 0, x = 0, y = 0, facing = 0;
  EXPECT_FALSE(HomeExitOf(1305, map, x, y, facing));
  wb_HomeHandle = nullptr;
  EXPECT_FALSE(HomeDoorUsable(23205));
  EXPECT_FALSE(HomeExitOf(23205, map, x, y, facing));
}

// The house-type window for the clicked plot: its first style and picture cell, in the
// window's house-type mode.
TEST(HomePlots, TheHouseTypeWindowStartsAtThePlotsFirstStyle) {
  // The window is the game session's, made by the pets' module on demand.
  TModuleSession world{{RegisterPets}};
  std::vector<std::string> notBuilt;
  const TNotBuiltSink saved = SetNotBuiltSink([&](const std::string& what) { notBuilt.push_back(what); });
  Twix_homeHandle h;
  wb_HomeHandle = &h;
  for (auto [plot, kind, cell] : {std::tuple{int16_t{19}, 7, TPoint{1020, 0}}, {int16_t{3}, 1, TPoint{0, 0}}}) {
    h.FClickMap = 21001;
    h.FClickPlotNo = plot;
    HomeOpenHouseBuild();
    ASSERT_NE(SessionSlot(&TPetsState::wb_MercenaryForm), nullptr);
    EXPECT_EQ(SessionSlot(&TPetsState::wb_MercenaryForm)->FMode, Tcs_MercenaryForm::kHouseType);
    EXPECT_EQ(SessionSlot(&TPetsState::wb_MercenaryForm)->FStyleKind, kind);
    EXPECT_EQ(SessionSlot(&TPetsState::wb_MercenaryForm)->FHouseCell, cell);
  }
  h.FClickMap = 22003;
  h.FClickPlotNo = 13;
  HomeOpenHouseBuild();
  EXPECT_EQ(SessionSlot(&TPetsState::wb_MercenaryForm)->FStyleKind, 17);
  EXPECT_EQ(SessionSlot(&TPetsState::wb_MercenaryForm)->FHouseCell, (TPoint{340, 226}));
  delete SessionSlot(&TPetsState::wb_MercenaryForm);
  wb_HomeHandle = nullptr;
  SetNotBuiltSink(saved);
  // The page is built now: it reports nothing as missing.
  for (const std::string& what : notBuilt) EXPECT_EQ(what.find("house-type window"), std::string::npos) << what;
}

// The labels over a village: sold plots without a house, signboards standing one
// character below the other, and the owner label of a hovered door.
class PlotLabelsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FillChineseOrder();
    const std::string folder = Folder.Client();
    SetTextFolderSources([folder] { return folder; }, [folder] { return folder; });
    ASSERT_TRUE(fixtures::WriteSyntheticFonts(Folder.Real(), 0, 0));
    wb_TraditionalFonts = 0;
    ASSERT_TRUE(LoadFonts());
    Chinese = std::make_unique<Twb_Chinese>(0);
    SavedChinese = std::exchange(wb_Chinese, Chinese.get());
    SetGameBackBuffer(&Back);
    wb_HomeHandle = &Home;
    wb_PlayerManager = &Players;
  }
  void TearDown() override {
    wb_PlayerManager = nullptr;
    wb_HomeHandle = nullptr;
    SessionValue(&TWorldState::wb_GMFlag) = 0;
    SetGameBackBuffer(nullptr);
    wb_Chinese = SavedChinese;
    Chinese.reset();
    FreeFonts();
    SetTextFolderSources(nullptr, nullptr);
    FillChineseOrder();
  }
  uint32_t Drawn(int32_t ViewX, int32_t ViewY) {
    Back.Fill(0);
    HomeDrawPlotLabels(ViewX, ViewY);
    uint32_t hash = 2166136261u;
    for (int y = 0; y < 600; ++y)
      for (int x = 0; x < 800; ++x) hash = (hash ^ Back.Pixel(x, y)) * 16777619u;
    return hash;
  }
  // Where the drawn (not black) pixels outside every one of the boxes lie: "" when
  // there are none, else their count and bounding box.
  std::string DrawnOutside(const std::vector<TRect>& Boxes) const {
    int n = 0, left = 800, top = 600, right = -1, bottom = -1;
    for (int y = 0; y < 600; ++y)
      for (int x = 0; x < 800; ++x) {
        bool inside = false;
        for (const TRect& b : Boxes) inside = inside || (x >= b.Left && x < b.Right && y >= b.Top && y < b.Bottom);
        if (inside || Back.Pixel(x, y) == 0) continue;
        ++n;
        left = std::min(left, x), top = std::min(top, y), right = std::max(right, x), bottom = std::max(bottom, y);
      }
    if (n == 0) return "";
    return std::to_string(n) + " in " + std::to_string(left) + "," + std::to_string(top) + ".." + std::to_string(right) +
           "," + std::to_string(bottom);
  }
  int Count(uint16_t Colour, TRect Area) const {
    int n = 0;
    for (int y = Area.Top; y < Area.Bottom; ++y)
      for (int x = Area.Left; x < Area.Right; ++x) n += Back.Pixel(x, y) == Colour;
    return n;
  }

  TTempFolder Folder;
  std::unique_ptr<Twb_Chinese> Chinese;
  Twb_Chinese* SavedChinese = nullptr;
  TDirectDrawSurface Back{800, 600};
  Twix_homeHandle Home;
  Twb_PlayerManager Players;
};

TEST_F(PlotLabelsTest, SoldPlotsSignsAndTheHoveredDoorAndNothingElse) {
  TModuleSession world;  // the world the game-master flag belongs to
  // Village 21001: plot 5 sold without a house, plot 4 with a house and a two-character
  // signboard; the view shows map x 1700.., y 200...
  ASSERT_TRUE(Home.SetPlotList(21001, {PlotRecord(7, 5, 0), PlotRecord(8, 4, 3, 1, "武馆")}));
  Home.EnterMap(21001);
  const int32_t vx = 1700, vy = 200;
  Drawn(vx, vy);
  // "此空地已售出" in white at plot 5's label + (30, 20): (510, 365) on screen; nothing
  // for plot 4's house.
  EXPECT_GT(Count(0xFFFF, {510, 365, 510 + 168, 365 + 40}), 20);
  EXPECT_EQ(Count(0xFFFF, {0, 0, 800, 360}), 0);
  // The signboard in yellow at plot 4's anchor + (25, -218): (201, 167), one character
  // a line.
  EXPECT_GT(Count(0xFFE0, {201, 167, 201 + 16, 167 + 20}), 5);
  EXPECT_GT(Count(0xFFE0, {201, 187, 201 + 16, 187 + 20}), 5);
  EXPECT_EQ(Count(0xFFE0, {217, 0, 800, 600}), 0);
  // Nothing is drawn but the sold label and the signboard's two lines.
  const TRect sold{510, 365, 510 + 168, 365 + 40}, sign{201, 167, 201 + 16, 167 + 40};
  EXPECT_EQ(DrawnOutside({sold, sign}), "");

  // Hovering plot 4's door: the owner is not known, so "主人不在家" and the place name.
  Home.FHoverHouse = true;
  Home.FHoverMap = Twix_homeHandle::HouseMapOf(21001, 4);
  Drawn(vx, vy);
  EXPECT_EQ(Home.FPlots[1].OwnerName, "主人不在家");
  EXPECT_GT(Count(0xFFE0, {70, 170, 300, 190}), 10);  // the line at label + (30, -30)
  EXPECT_GT(Count(0xFFE0, {70, 200, 300, 222}), 10);  // the place name at label + (30, 0)
  // The hover's two lines join the sold label and the signboard, and nothing else.
  // (Each line is 30 pixels high: the glyphs stand below the point the text is drawn at.)
  const TRect owner{70, 170, 300, 200}, place{70, 200, 300, 230};
  EXPECT_GT(Count(0xFFFF, sold), 20);
  EXPECT_EQ(DrawnOutside({sold, sign, owner, place}), "");

  // A known owner: name + "的家"; the game master also sees the owner's id.
  const int32_t at = Players.AddPlayer(8);
  ASSERT_GE(at, 0);
  Players.GetByIndex(at)->SetName("阿福");
  SessionValue(&TWorldState::wb_GMFlag) = 1;
  Drawn(vx, vy);
  EXPECT_EQ(Home.FPlots[1].OwnerName, "阿福");
  EXPECT_GT(Count(0xFFE0, {70, 140, 300, 160}), 3);  // the id at label + (30, -60)
  // The id's line above the owner's, and nothing else.
  EXPECT_EQ(DrawnOutside({sold, sign, owner, place, TRect{70, 140, 300, 170}}), "");

  // Off the plot map nothing but the hover label is drawn; without a hover nothing.
  Home.EnterMap(23107);
  Home.FHoverHouse = false;
  EXPECT_EQ(Drawn(vx, vy), Drawn(0, 0));
  EXPECT_EQ(Count(0xFFFF, {0, 0, 800, 600}) + Count(0xFFE0, {0, 0, 800, 600}), 0);
}

}  // namespace plot_tables_test
