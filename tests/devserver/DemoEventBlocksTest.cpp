// The demo folder's start-map event blocks land at the numbers their families give
// them, whatever the order the families are listed in, and a block whose numbers are
// taken, skipped or overlapped stops the writer with a message instead of shifting every
// event after it (the client's NPCs and the local server name the events by number).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures/demo/DemoFamily.h"

namespace {

using fixtures::TDemoEventBlock;
using fixtures::TDemoFamily;
using fixtures::TEventEffectSpec;
using fixtures::TEventSpec;

// Two events and one effect, told apart by their names.
TDemoEventBlock BlockA() { return {{{"a1", 1, {}, {}}, {"a2", 1, {}, {}}}, {{19, "A"}}}; }
TDemoEventBlock BlockB() { return {{{"b1", 1, {}, {}}, {"b2", 1, {}, {}}}, {{19, "B"}}}; }

struct TCase {
  const char* Name;
  int32_t EventB, EffectB;
  const char* Refusal;  // a part of the message, or null when the blocks fit
};

TEST(DemoEventBlocks, BlocksLandAtTheirNumbersOrTheWriterStops) {
  // The core holds event 0 and effect 0; family A's block takes events 1 and 2 and effect 1.
  const TCase cases[] = {
      {"fits after A", 3, 2, nullptr},
      {"clashes with A", 1, 1, "event 1 is claimed by B (second) and A (first)"},
      {"leaves a gap", 4, 2, "numbered from event 4 and effect 2, but the blocks before it end at event 3"},
      {"overlaps A", 2, 2, "numbered from event 2"},
      {"misplaces its effects", 3, 3, "and effect 3, but the blocks before it end at event 3 and effect 2"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // B is listed first: the numbers order the blocks, not the list.
    TDemoFamily second, first;
    second.Name = "second", second.Events = {{c.EventB, c.EffectB, &BlockB, "B"}};
    first.Name = "first", first.Events = {{1, 1, &BlockA, "A"}};
    const std::vector<TDemoFamily> families = {second, first};
    std::vector<TEventSpec> events = {{"core", 1, {}, {}}};
    std::vector<TEventEffectSpec> effects = {{19, "core"}};
    std::string why;
    const bool placed = fixtures::PlaceEventBlocks(families, events, effects, why);
    if (!c.Refusal) {
      ASSERT_TRUE(placed) << why;
      std::vector<std::string> names, payloads;
      for (const TEventSpec& e : events) names.push_back(e.Name);
      for (const TEventEffectSpec& e : effects) payloads.push_back(e.Payload);
      EXPECT_EQ(names, (std::vector<std::string>{"core", "a1", "a2", "b1", "b2"}));
      EXPECT_EQ(payloads, (std::vector<std::string>{"core", "A", "B"}));
      continue;
    }
    EXPECT_FALSE(placed);
    EXPECT_NE(why.find(c.Refusal), std::string::npos) << why;
  }
}

}  // namespace
