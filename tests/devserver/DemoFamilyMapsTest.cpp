// A family's own maps join the core's in the demo's object and event archives, each
// with its objects and its events under the map's number; a map that the core or another
// family already writes stops the writer with a message naming the family, instead of
// one of the two silently winning in the archive.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures/demo/DemoFamily.h"

namespace {

using fixtures::TDemoFamily;
using fixtures::TMrgEntry;

std::string SeaObjects() { return "sea objects"; }
std::string SeaEvents() { return "sea events"; }
std::string HallObjects() { return "hall objects"; }
std::string HallEvents() { return "hall events"; }

struct TMapCase {
  const char* Name;
  int HallMap;          // the second family's map
  const char* Refusal;  // a part of the message, or null when the maps fit
};

TEST(DemoFamilyMaps, FamilyMapsJoinTheCoresOrTheWriterStops) {
  const TMapCase cases[] = {
      {"maps of their own", 2885, nullptr},
      {"the core's start map", 1000, "map 1000 is written twice (the halls family's"},
      {"the first family's map", 9804, "map 9804 is written twice (the halls family's"},
  };
  for (const TMapCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TDemoFamily seas, halls;
    seas.Name = "seas", seas.Maps = {{9804, &SeaObjects, &SeaEvents}};
    halls.Name = "halls", halls.Maps = {{c.HallMap, &HallObjects, &HallEvents}};
    const std::vector<TDemoFamily> families = {seas, halls};
    std::vector<TMrgEntry> objects = {{"1000", "start objects"}}, events = {{"1000", "start events"}};
    std::string why;
    const bool placed = fixtures::PlaceMaps(families, objects, events, why);
    if (c.Refusal) {
      EXPECT_FALSE(placed);
      EXPECT_NE(why.find(c.Refusal), std::string::npos) << why;
      continue;
    }
    ASSERT_TRUE(placed) << why;
    const auto pairs = [](const std::vector<TMrgEntry>& entries) {
      std::vector<std::string> out;
      for (const TMrgEntry& e : entries) out.push_back(e.Name + "=" + e.Data);
      return out;
    };
    EXPECT_EQ(pairs(objects), (std::vector<std::string>{"1000=start objects", "9804=sea objects", "2885=hall objects"}));
    EXPECT_EQ(pairs(events), (std::vector<std::string>{"1000=start events", "9804=sea events", "2885=hall events"}));
  }
}

}  // namespace
