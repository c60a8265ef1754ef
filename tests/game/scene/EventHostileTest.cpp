// Damaged event entries and text tables: the tables keep what fits and never more than
// their sizes, every id they hand out lies inside them, and starting every event of a
// damaged table reads nothing outside it (the sanitizers watch).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/util/FrameClock.h"
#include "fixtures/EventTableWriter.h"
#include "scene/Fep_Effect.h"
#include "scene/Fep_EventPack.h"
#include "scene/SceneCtrl.h"
#include "EventWorld.h"
#include "support/Mutations.h"

namespace {

using namespace fixtures;

using EventHostile = TEventWorld;

// One event naming a condition and two effects; a condition with an attribute list; a
// battle with a combatant and an entry in each list; a dialogue.
std::string GoodEntry() {
  const std::string condition = std::string("\x08\x01", 2) + I32Bytes(1) + std::string(6, '\x02');
  return BuildEventData({{"e", 1, {0}, {0, 1}}}, {condition},
                        {BattleEffect(5601, 0, -1, 1, 1, {{7, "名", 1, 2}}, 3, 4, {{1, 2, 3, 4, 5}}, {{2, 1, 9, 0, 0}}),
                         TextLinesEffect(21, {1, -1, 2})});
}

TEST_F(EventHostile, DamagedEventEntriesKeepTheirTablesInsideTheirBounds) {
  // The counts: events, the event's conditions and effects, conditions, the
  // condition's attributes, effects, the combatants and the two battle lists.
  const std::vector<mutations::TField> fields = mutations::U32Fields({0, 25, 33, 45, 51, 61, 80, 115, 134});
  TFep_EventPack& pack = *wb_EventPack;
  mutations::ForEachMutant(GoodEntry(), fields, {}, [&](const std::string& bytes, const std::string& what) {
    pack.ReadMapEvents(bytes);
    ASSERT_LE(pack.FEvents.size(), static_cast<size_t>(TFep_EventPack::kEventLimit)) << what;
    ASSERT_LE(pack.FEffectTable.size(), static_cast<size_t>(TFep_EventPack::kEffectLimit)) << what;
    for (size_t i = 0; i < pack.FEffectTable.size(); ++i) {
      const TFep_Effect& e = pack.FEffectTable[i];
      ASSERT_EQ(e.FId, static_cast<int32_t>(i)) << what;
      ASSERT_LE(e.FLines.size() * 4, bytes.size()) << what;
      for (const TFep_Combatant& c : e.FWar.Npcs) ASSERT_LE(c.Name.size(), 20u) << what;
    }
    // Every event starts without reading outside the tables; its follow-ups too.
    Scene->ClearEffects();
    for (size_t i = 0; i < pack.FEvents.size() && i < 4; ++i) pack.StartEvent(static_cast<int32_t>(i), nullptr);
    std::vector<int32_t> queued;
    for (const auto& e : Scene->FEffects) queued.push_back(e->FId);
    for (int32_t id : queued) {
      ASSERT_NE(pack.Effect(id), nullptr) << what;
      pack.ContinueEvent(1, id);
      pack.ContinueEvent(0, id);
    }
  });
}

TEST_F(EventHostile, TablesStopAtTheirSizes) {
  TFep_EventPack& pack = *wb_EventPack;
  std::vector<TEventSpec> events(2049);
  std::vector<TEventEffectSpec> effects(3201, TEventEffectSpec{17, ""});
  pack.ReadMapEvents(BuildEventData(events, {}, {}));
  EXPECT_EQ(pack.FEvents.size(), 2048u);
  EXPECT_TRUE(pack.FEffectTable.empty()) << "the reading ends at the first event too many";
  pack.ReadMapEvents(BuildEventData({}, {}, effects));
  EXPECT_EQ(pack.FEffectTable.size(), 3200u);
  EXPECT_EQ(pack.Effect(3200), nullptr);
  EXPECT_NE(pack.Effect(3199), nullptr);
  // A list count far beyond the entry reads no list.
  std::string data = BuildEventData({{"e", 1, {}, {0}}}, {}, {OneValueEffect(14, 1)});
  data[29] = '\xFF', data[30] = '\xFF', data[31] = '\xFF', data[32] = '\x7F';  // the effect ids' count
  pack.ReadMapEvents(data);
  EXPECT_TRUE(pack.FEvents.empty());
  EXPECT_FALSE(pack.StartEvent(0, nullptr));
}

TEST_F(EventHostile, DamagedTextTablesGiveTextsOnlyFromInsideTheirBlock) {
  const std::string good = BuildTextTable({{1, "甲乙丙"}, {2, "text"}, {3, ""}});
  // The sizes, the index count and the first entry's length and offset.
  const std::vector<mutations::TField> fields = {{0, 4}, {4, 4}, {8, 4}, {16, 2}, {18, 4}, {26, 2}, {28, 4}};
  TFep_EventPack& pack = *wb_EventPack;
  mutations::ForEachMutant(good, fields, {}, [&](const std::string& bytes, const std::string& what) {
    const bool read = pack.ReadTexts(0, bytes);
    for (int32_t id : {1, 2, 3, 0, -1}) {
      const std::string text = pack.GetText(id);
      if (!read) {
        ASSERT_TRUE(text.empty()) << what;
      }
      ASSERT_LE(text.size(), 10u) << what << ": the block holds 10 bytes";
    }
  });
  ASSERT_TRUE(pack.ReadTexts(0, good));
  EXPECT_EQ(pack.GetText(1), "甲乙丙");
  EXPECT_FALSE(pack.ReadTexts(2, good));
}

}  // namespace
