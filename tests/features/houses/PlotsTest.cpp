// The plot records: the list the land-plot controller keeps, the house maps of a
// plot, and the element values each plot writes into the village and town scenes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/houses/PlotElements.h"
#include "features/houses/Wix_homeHandle.h"

namespace {

// Lays out the 30 bytes by hand: the owner little-endian in bytes 0 to 3, single-byte fields from
// 8 on, the label's length in 13 and its text from 14. That leaves 16 bytes for a label; a longer
// one would stretch the record.
Rwix_PlotData Record(uint32_t Owner, uint8_t Plot, uint8_t Style, uint8_t Door1, uint8_t Sign,
                     const std::string& Label = "") {
  std::string b(30, '\0');
  for (int i = 0; i < 4; ++i) b[static_cast<size_t>(i)] = static_cast<char>(Owner >> (8 * i));
  b[8] = static_cast<char>(Plot);
  b[9] = static_cast<char>(Style);
  b[10] = static_cast<char>(Door1);
  b[11] = 1;
  b[12] = static_cast<char>(Sign);
  b[13] = static_cast<char>(Label.size());
  b.replace(14, Label.size(), Label);
  Rwix_PlotData r;
  // EXPECT rather than ASSERT, because a fatal assertion needs a function returning void.
  EXPECT_TRUE(Rwix_PlotData::Parse(b, r));
  return r;
}

TEST(PlotElements, TheSlotsAndValuesOfAPlot) {
  struct TCase {
    int32_t Map;
    uint8_t Plot, Style, Door1, Sign;
    uint8_t HouseSlot, DoorSlot, SignSlot;
    int32_t House, Door, SignValue;
  };
  // An open door keeps the house's last two digits and puts 6 in the hundreds: 2100309 gives
  // 2100609. A sign shows 21030 plus its number, and 5 stands where door or sign shows nothing.
  // Town plot 13 with style 0 gets its door value even with Door1 at 1.
  const TCase cases[] = {
      {21000, 7, 7, 2, 3, 25, 26, 22, 2100007, 2100607, 21033},
      {21003, 1, 4, 1, 0, 0, 3, 8, 2100204, 5, 5},
      {21009, 3, 9, 2, 6, 7, 11, 12, 2100309, 2100609, 21036},
      {21000, 23, 1, 2, 1, 54, 55, 52, 2100301, 2100601, 21031},
      {21000, 19, 0, 2, 0, 17, 18, 15, 5100000, 5100600, 5},
      {22000, 2, 20, 1, 0, 7, 10, 13, 2200009, 5, 5},
      {22006, 15, 14, 2, 2, 15, 17, 16, 2200703, 2200603, 21032},
      {22001, 20, 19, 2, 0, 67, 70, 69, 2200708, 2200608, 5},
      {22000, 13, 12, 2, 0, 1, 4, 2, 2200806, 2200606, 5},
      {22000, 13, 0, 1, 0, 1, 4, 2, 5200806, 5200606, 5},
      {22000, 22, 0, 1, 4, 73, 75, 74, 5199989, 5, 21034},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Map << " plot " << int(c.Plot));
    const auto slots = plot_elements::SlotsOf(c.Map, c.Plot);
    ASSERT_TRUE(slots.has_value());
    EXPECT_EQ(slots->House, c.HouseSlot);
    EXPECT_EQ(slots->Door, c.DoorSlot);
    EXPECT_EQ(slots->Sign, c.SignSlot);
    const auto v = plot_elements::ValuesOf(c.Map, Record(1, c.Plot, c.Style, c.Door1, c.Sign));
    EXPECT_EQ(v[0], c.House);
    EXPECT_EQ(v[1], c.Door);
    EXPECT_EQ(v[2], c.SignValue);
  }
  // The town ends at plot 22 while the village has a plot 23; zero is no plot, and 1305 is neither
  // kind of map.
  EXPECT_FALSE(plot_elements::SlotsOf(22000, 23).has_value());
  EXPECT_FALSE(plot_elements::SlotsOf(21000, 0).has_value());
  EXPECT_FALSE(plot_elements::SlotsOf(1305, 1).has_value());
}

TEST(PlotElements, EverySlotBelongsToOnePlotOrTheFixedScenery) {
  for (int32_t map : {21000, 22000}) {
    std::vector<int> owners(plot_elements::SlotCount(map), 0);
    const std::vector<int32_t> base = plot_elements::BaseValues(map);
    ASSERT_EQ(base.size(), owners.size());
    // Fixed scenery, the slots whose base value is 2, counts as one owner, so a plot that writes
    // over it fails just like two plots sharing a slot.
    for (size_t i = 0; i < base.size(); ++i) owners[i] += base[i] == 2;
    // Runs to the village's 23 plots for both maps; the optional skips the number the town lacks.
    // at() throws if a slot lies past the scene's count.
    for (uint8_t p = 1; p <= 23; ++p)
      if (const auto s = plot_elements::SlotsOf(map, p))
        for (uint8_t at : {s->House, s->Door, s->Sign}) ++owners.at(at);
    for (size_t i = 0; i < owners.size(); ++i) EXPECT_LE(owners[i], 1) << map << " slot " << i;
  }
  EXPECT_EQ(plot_elements::SlotCount(21000), 100u);
  EXPECT_EQ(plot_elements::SlotCount(22006), 87u);
  EXPECT_TRUE(plot_elements::BaseValues(1305).empty());
}

TEST(PlotElements, WritingStopsAtTheEndOfTheValues) {
  std::vector<int32_t> values(85, 5);
  // Village plot 15: house 84 fits, door 87 does not, sign 81 is never reached.
  EXPECT_FALSE(plot_elements::WritePlot(values, 21000, Record(1, 15, 3, 2, 1)));
  EXPECT_EQ(values[84], 2100003);
  EXPECT_EQ(values[81], 5);
  EXPECT_EQ(values.size(), 85u);
  // Plot 40 lies beyond the 23 tried above and still gives true with the same short list, so false
  // is not the answer to an unknown plot number.
  EXPECT_TRUE(plot_elements::WritePlot(values, 21000, Record(1, 40, 3, 2, 1)));
}

// Each plot has two consecutive house maps and this gives the first: 23000 for villages or 24000
// for towns, plus 100 per map, plus 2 * plot - 1. Map 21003 plot 7 is 23000 + 300 + 13. Plot 30
// falls back to plot 1's house, and a map without plots gives 0.
TEST(HomeHandle, HouseMapsOfPlots) {
  EXPECT_EQ(Twix_homeHandle::HouseMapOf(21000, 1), 23001);
  EXPECT_EQ(Twix_homeHandle::HouseMapOf(21003, 7), 23313);
  EXPECT_EQ(Twix_homeHandle::HouseMapOf(22006, 22), 24643);
  EXPECT_EQ(Twix_homeHandle::HouseMapOf(21000, 30), 23001);
  EXPECT_EQ(Twix_homeHandle::HouseMapOf(1000, 3), 0);
}

TEST(HomeHandle, ThePlotListAndOneChangedPlot) {
  Twix_homeHandle h;
  ASSERT_TRUE(h.SetPlotList(21002, {Record(5, 3, 1, 1, 0, "甲"), Record(6, 9, 0, 1, 0)}));
  ASSERT_EQ(h.FPlots.size(), 2u);
  EXPECT_EQ(h.FRawPlots.size(), 2u);
  EXPECT_EQ(h.FPlots[0].HouseMaps[0], 23205);
  EXPECT_EQ(h.FPlots[0].HouseMaps[1], 23206);
  // Label and signboard places come from the village layout of plot 3.
  EXPECT_EQ(h.FPlots[0].LabelX, 1300);
  EXPECT_EQ(h.FPlots[0].LabelY, 260);
  EXPECT_EQ(h.FPlots[0].SignX, 1436 + 25);
  EXPECT_EQ(h.FPlots[0].SignY, 443 - 218);

  // 23206 is the second house map of plot 3, so either of the two must find the entry.
  h.SelectPlotOfMap(23206);
  EXPECT_EQ(h.FCurrentIndex, 0);
  EXPECT_EQ(h.FOwnerId, 5u);
  EXPECT_EQ(h.FPlotNo, 3);
  // A plot nobody owns and that is not listed changes nothing.
  h.SetPlot(21002, Record(0, 12, 0, 0, 0));
  EXPECT_EQ(h.FPlots.size(), 2u);
  // The raw list holds just the latest message's records, so it drops from two to one even when
  // the kept list stays as it was.
  EXPECT_EQ(h.FRawPlots.size(), 1u);
  // A new plot is appended with its whole label.
  h.SetPlot(21002, Record(7, 12, 2, 1, 0, "新家"));
  ASSERT_EQ(h.FPlots.size(), 3u);
  EXPECT_EQ(h.FPlots[2].SignText, "新家");
  // The current house's entry leaves the list: no house stays selected.
  h.SetPlot(21002, Record(0, 3, 0, 0, 0));
  ASSERT_EQ(h.FPlots.size(), 2u);
  // Plot 9 has moved up to index 0, where the removed house stood. A selection left at 0 would now
  // silently mean someone else's plot.
  EXPECT_EQ(h.FPlots[0].PlotNo, 9);
  EXPECT_EQ(h.CurrentPlot(), nullptr);
  // An empty list takes the first record whole too.
  Twix_homeHandle fresh;
  fresh.SetPlot(22000, Record(8, 4, 12, 1, 0, "ab"));
  ASSERT_EQ(fresh.FPlots.size(), 1u);
  EXPECT_EQ(fresh.FPlots[0].SignText, "ab");
  // Too many records change nothing.
  EXPECT_FALSE(h.SetPlotList(21002, std::vector<Rwix_PlotData>(256, Record(1, 1, 1, 1, 0))));
  EXPECT_EQ(h.FPlots.size(), 2u);
}

}  // namespace
