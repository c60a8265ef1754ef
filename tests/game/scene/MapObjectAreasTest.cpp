// The map objects on the map: their hit borders, the area scan of the frame, running
// an object's events in order, a hunter's approach test, the NPC and hunter tables
// derived with the events, and entries cut short at every length.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "EventWorld.h"
#include "fixtures/EventObjectWriter.h"
#include "fixtures/EventTableWriter.h"
#include "scene/Fep_Draw.h"
#include "scene/Fep_EventPack.h"
#include "scene/SceneCtrl.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Role.h"

namespace {

using namespace fixtures;

// Writes map entries from object and event specs, has an event pack read them back, and compares
// hits, scans, queued effects and derived tables with worked values. Objects are loaded first and
// events after them, since the dialogue ids of the NPC records are filled while the events are
// read. Most tests share one fixture world and change its role, figure, map number and blocked
// cells, so later expectations in a test depend on the state left by earlier steps. The last test
// uses a pack of its own and feeds it every prefix of an entry.
TEventObjectSpec Area(uint16_t slot, uint8_t type, int32_t x, int32_t y, int32_t w, int32_t h,
                      std::vector<int32_t> events = {}) {
  TEventObjectSpec o;
  // The code follows from the slot, so a mixed-up entry shows: slot 6 must read back with Number
  // 106.
  o.Slot = slot, o.Type = type, o.Code = static_cast<uint16_t>(100 + slot), o.X = x, o.Y = y;
  o.Width = w, o.Height = h, o.Events = std::move(events);
  return o;
}

class MapObjectAreas : public TEventWorld {
 protected:
  // The base set-up comes first because it makes wb_Draw and Scene. Map 1000 lies outside the 98xx
  // maps, so the ship exception of the scan stays off until a test changes the number.
  void SetUp() override {
    TEventWorld::SetUp();
    wb_Draw->FWidth = wb_Draw->FHeight = 40;
    Scene->FMapNo = 1000;
  }
  Twb_Man& Own() { return *wb_ManManager->FOwnMan; }
  // Tests call this repeatedly, and each call has to replace the objects of the one before. The
  // dialogue test relies on that: it expects exactly one NPC record after every load.
  void Load(const std::string& title, const std::vector<TEventObjectSpec>& objects) {
    Pack().ReadMapObjects(BuildEventObjectData(title, objects));
  }
};

TEST_F(MapObjectAreas, HitBordersOfAreasAndFigures) {
  // Column 2 on a tile map starts at x 96; an event area spans its width from there,
  // an NPC half its width either way; rows likewise.
  Load("meadow map", {Area(1, 0, 2, 0, 96, 48), Area(2, 2, 2, 2, 96, 96), Area(3, 0, -1, 0, 500, 500),
                      Area(4, 1, 2, 2, 97, 97)});
  // Slot picks the object and X, Y is a map point in pixels, while the objects themselves are
  // placed in columns and rows.
  struct TCase {
    int32_t Slot, X, Y;
    bool Hit;
  };
  // Pairs sit on both sides of a border. Slot 1 covers x 96 to 191 and y 0 to 47, so 192 and 48
  // miss. Slot 2 reaches 47 pixels either way from its centre at 96; a distance of 48 misses on
  // both sides.
  const TCase cases[] = {
      {1, 96, 0, true},       {1, 191, 47, true},     {1, 192, 0, false},     {1, 95, 0, false},
      {1, 100, 48, false},    {1, 100, -1, false},    {2, 96 + 47, 96, true}, {2, 96 + 48, 96, false},
      {2, 96 - 47, 96, true}, {2, 96 - 48, 96, false}, {2, 96, 96 + 47, true}, {2, 96, 96 - 48, false},
      {3, 0, 0, false},  // X -1 is never hit
      {4, 96 + 47, 96, true}, {4, 96 + 48, 96, false},  // 97 div 2 is 48
      {5, 0, 0, false},                                 // a free slot
  };
  for (const TCase& c : cases)
    EXPECT_EQ(Pack().ContainsPoint(c.Slot, c.X, c.Y), c.Hit) << "slot " << c.Slot << " at " << c.X << "," << c.Y;

  // Element scenes count 20-pixel cells.
  Load("village MAP", {Area(1, 0, 2, 0, 96, 48)});
  // The title alone changes the cell size here. Column 2 now starts at 2 * 20 = 40, and the width
  // stays in pixels, so the first x past the area is 40 + 96 = 136.
  EXPECT_TRUE(Pack().ContainsPoint(1, 40, 0));
  EXPECT_FALSE(Pack().ContainsPoint(1, 136, 0));
}

TEST_F(MapObjectAreas, AHiddenCharacterPassesFiguresButNotEventAreas) {
  // All four objects hold the point 100,100: the area spans 96 to 191, and the figures of types 1,
  // 2 and 3 are centred 4 pixels away. Only hiding can therefore change a result.
  Load("meadow map", {Area(1, 0, 2, 2, 96, 96), Area(2, 1, 2, 2, 96, 96), Area(3, 2, 2, 2, 96, 96),
                      Area(4, 3, 2, 2, 96, 96)});
  // The hits are worked out anew on each call, so the same lambda shows the effect of every change
  // to the equipment or the figure.
  const auto hits = [&] {
    std::vector<bool> h;
    for (int32_t slot = 1; slot <= 4; ++slot) h.push_back(Pack().ContainsPoint(slot, 100, 100));
    return h;
  };
  EXPECT_EQ(hits(), (std::vector<bool>{true, true, true, true}));
  for (uint16_t ring : {23045, 23046}) {
    wb_Role1->FEquip[7].Item = ring;
    EXPECT_EQ(hits(), (std::vector<bool>{true, false, false, false})) << ring;
  }
  // 23047 is the first number past the two hiding rings, so wearing something in this place is not
  // enough.
  wb_Role1->FEquip[7].Item = 23047;
  EXPECT_EQ(hits(), (std::vector<bool>{true, true, true, true}));
  // Equipment indices start at 0: index 6 is slot 7, and the rings count only at index 7. That
  // index still holds 23047 here.
  wb_Role1->FEquip[6].Item = 23045;  // slot 7 does not hide
  EXPECT_EQ(hits(), (std::vector<bool>{true, true, true, true}));
  // The figure's own flag hides it without a hiding ring at index 7.
  Own().FHideFigure = 1;
  EXPECT_EQ(hits(), (std::vector<bool>{true, false, false, false}));
}

TEST_F(MapObjectAreas, TheScanFindsAreasUnderTheMouseAndListsTheObjectsUnderTheFigure) {
  // At 48 pixels a cell, objects 7 and 3 stand at 480 and both hold the figure at 490, while area
  // 9 covers 960 to 1007 and holds the mouse at 980. Slot 7 is written before slot 3 so that the
  // slot order of the result can't come from the entry's order.
  Load("meadow map", {Area(7, 2, 10, 10, 96, 96), Area(3, 0, 10, 10, 96, 96), Area(5, 1, 0, 0, 96, 96),
                      Area(9, 0, 20, 20, 48, 48)});
  // The 42 shows that the scan appends to the caller's list and does not clear it; the caller has
  // to do that between scans.
  std::vector<int32_t> slots{42};
  EXPECT_EQ(Pack().ScanAreas(490, 490, 980, 980, slots), 1);
  EXPECT_EQ(slots, (std::vector<int32_t>{42, 3, 7})) << "appended in slot order";
  slots.clear();
  // The mouse at 440 is inside NPC 7, which reaches from 433 to 527, but left of area 3, which
  // starts at 480. The figure at 0,0 stands on NPC 5.
  EXPECT_EQ(Pack().ScanAreas(0, 0, 440, 440, slots), -1) << "an NPC under the mouse is no event area";
  EXPECT_EQ(slots, (std::vector<int32_t>{5}));

  // A blocked 16-pixel cell under the mouse hides the area, except aboard a ship off
  // the sea on the 98xx maps.
  wb_Draw->SetBlocked(980, 980, true);
  slots.clear();
  EXPECT_EQ(Pack().ScanAreas(490, 490, 980, 980, slots), -1);
  EXPECT_EQ(slots, (std::vector<int32_t>{3, 7})) << "the figure's objects are listed all the same";
  // The cell stays blocked through the remaining scans, so the map number and the ship flag alone
  // decide them.
  Scene->FMapNo = 9801;
  EXPECT_EQ(Pack().ScanAreas(0, 0, 980, 980, slots), -1) << "not aboard";
  Own().FOnShip = 1;
  EXPECT_EQ(Pack().ScanAreas(0, 0, 980, 980, slots), 1);
  // Still aboard, but 9901 is no 98xx map, so the blocked cell hides the area again.
  Scene->FMapNo = 9901;
  EXPECT_EQ(Pack().ScanAreas(0, 0, 980, 980, slots), -1);
}

TEST_F(MapObjectAreas, AnObjectsEventsRunUpToTheFirstThatRuns) {
  // Event 0 is off, 1 and 2 would run: 1 runs, 2 waits for a refusal of 1.
  const std::vector<TEventSpec> events = {{"off", 0, {}, {0}}, {"first", 1, {}, {1}}, {"second", 1, {}, {2}}};
  // The effects carry 10, 11 and 12 at indices 0 to 2, so the value found in the queue tells which
  // event ran.
  const std::vector<TEventEffectSpec> effects = {OneValueEffect(14, 10), OneValueEffect(14, 11),
                                                 OneValueEffect(14, 12)};
  Load("meadow map", {Area(4, 0, 1, 1, 48, 48, {0, 1, 2}), Area(6, 1, 1, 1, 48, 48, {1})});
  Pack().ReadMapEvents(BuildEventData(events, {}, effects));

  // Event 0 is refused and event 1 queues its effect. The list keeps all three events and the
  // position stays at 1, where the run stopped.
  EXPECT_TRUE(Pack().Happen(nullptr, 4));
  EXPECT_EQ(Pack().FEventList, (std::vector<int32_t>{0, 1, 2}));
  EXPECT_EQ(Pack().FEventPos, 1);
  ASSERT_EQ(Scene->FEffectCount, 1);
  EXPECT_EQ(Scene->FEffects[0]->FP1, 11);
  // The effect of the first call is still queued, and that alone makes the second call fail.
  EXPECT_FALSE(Pack().Happen(nullptr, 4)) << "an event area waits for the queued effects";
  EXPECT_FALSE(Pack().Happen(nullptr, 5)) << "a free slot";
}

TEST_F(MapObjectAreas, AHunterApproachesOnlyWhenItsRequirementsHold) {
  // The requirements below all read attribute 23, so storing its value has to succeed before a
  // case means anything.
  ASSERT_TRUE(wb_Role1->StoreAttribute(23, 50));
  TEventObjectSpec hunter = Area(8, 3, 1, 1, 48, 48);
  struct TCase {
    const char* Name;
    // A requirement is code, comparison and value. An empty one asks for nothing.
    TEventObjectSpec::TRequirement A, B;
    uint32_t OwnId;
    bool May;
  };
  // Against the stored 50, comparison 0 holds for 50 and fails for 51, comparison 1 fails for 50
  // and holds for 51, and comparison 2 holds for 50. Both requirements must hold. Own ids 90 and
  // 400 are refused without any requirement, 401 is not.
  const TCase cases[] = {
      {"no requirements", {}, {}, 70'001, true},
      {"A holds", {23, 0, 50}, {}, 70'001, true},
      {"A fails", {23, 0, 51}, {}, 70'001, false},
      {"A fails, B holds", {23, 1, 50}, {23, 2, 50}, 70'001, false},
      {"B fails", {}, {23, 1, 50}, 70'001, false},
      {"both hold", {23, 2, 50}, {23, 1, 51}, 70'001, true},
      {"own id 90", {}, {}, 90, false},
      {"own id 400", {}, {}, 400, false},
      {"own id 401", {}, {}, 401, true},
  };
  for (const TCase& c : cases) {
    hunter.RequirementA = c.A, hunter.RequirementB = c.B;
    Load("meadow map", {hunter});
    wb_Role1->SetId(c.OwnId);
    EXPECT_EQ(Pack().HunterMayApproach(8), c.May) << c.Name;
  }
  // The own id goes back to an accepted one first, and the hunter last loaded has no requirements,
  // so the refusal can only come from hiding.
  wb_Role1->SetId(70'001);
  Own().FHideFigure = 1;
  EXPECT_FALSE(Pack().HunterMayApproach(8)) << "hidden";
}

// An NPC's idle lines come from a first event that is off, has no conditions and one
// dialogue effect; anything else leaves its ids 0.
TEST_F(MapObjectAreas, DialogueIdsComeOnlyFromAQuietFirstEvent) {
  // Eleven lines for ten ids: the first nine are taken, the negative one becomes 0, and the tenth
  // id stays 0 although a tenth line, 14, is there.
  const std::vector<int32_t> lines = {5, -3, 7, 8, 9, 10, 11, 12, 13, 14, 15};
  const std::vector<TEventEffectSpec> effects = {TextLinesEffect(1, lines), TextLinesEffect(21, lines),
                                                 OneValueEffect(14, 3)};
  const std::vector<std::string> conditions = {ValuesCondition(10, {1})};
  struct TCase {
    const char* Name;
    TEventSpec First;
    bool Filled;
  };
  // The last list of each event indexes the effects above: 0 is the plain dialogue, 1 the list
  // dialogue, 2 no dialogue at all.
  const TCase cases[] = {
      {"off, one dialogue", {"e", 0, {}, {0}}, true},
      {"status 2 is off too", {"e", 2, {}, {0}}, true},
      {"on", {"e", 1, {}, {0}}, false},
      {"with a condition", {"e", 0, {0}, {0}}, false},
      {"two effects", {"e", 0, {}, {0, 2}}, false},
      {"a list dialogue", {"e", 0, {}, {1}}, false},
      {"no effect", {"e", 0, {}, {}}, false},
  };
  for (const TCase& c : cases) {
    // The object is loaded again for each case, so ids filled by an earlier case can't pass for
    // this one's. Its first event is number 0, the one the case describes.
    Load("meadow map", {Area(2, 2, 1, 1, 0, 0, {0, 1})});
    Pack().ReadMapEvents(BuildEventData({c.First, {"next", 1, {}, {2}}}, conditions, effects));
    ASSERT_EQ(Pack().FNpcRecords.size(), 1u) << c.Name;
    const std::array<int32_t, 10> filled{5, 0, 7, 8, 9, 10, 11, 12, 13, 0}, none{};
    EXPECT_EQ(Pack().FNpcRecords[0].TextIds, c.Filled ? filled : none) << c.Name;
  }

  // A hunter whose first event is such a dialogue has no ids and leaves the NPC's
  // record as it was.
  Load("meadow map", {Area(2, 2, 1, 1, 0, 0, {1}), Area(3, 3, 4, 4, 0, 0, {0})});
  // The events are swapped against the objects: the NPC's first event is the talk that is on, the
  // hunter's is the quiet dialogue. Ids in the NPC record would mean the hunter's were written
  // there.
  Pack().ReadMapEvents(BuildEventData({{"quiet", 0, {}, {0}}, {"talk", 1, {}, {2}}}, {}, effects));
  ASSERT_EQ(Pack().FNpcRecords.size(), 1u);
  EXPECT_EQ(Pack().FNpcRecords[0].TextIds, (std::array<int32_t, 10>{}));
  EXPECT_EQ(Pack().FNpcRecords[0].Slot, 2);
  ASSERT_EQ(Pack().FHunterRecords.size(), 1u);
  EXPECT_EQ(Pack().FHunterRecords[0].TextIds, (std::array<int32_t, 10>{}));
}

TEST_F(MapObjectAreas, TheTableWalkStopsOnceEitherTableIsFull) {
  // 801 NPCs fill the NPC table: the hunter after them is never reached.
  std::vector<TEventObjectSpec> objects;
  // Slots 0 to 800 make exactly 801 records, so the last one kept is slot 800.
  for (uint16_t s = 0; s < 801; ++s) objects.push_back(Area(s, 2, 1, 1, 0, 0));
  objects.push_back(Area(900, 3, 1, 1, 0, 0));
  Load("meadow map", objects);
  EXPECT_EQ(Pack().FNpcRecords.size(), 801u);
  EXPECT_EQ(Pack().FNpcRecords.back().Slot, 800);
  EXPECT_TRUE(Pack().FHunterRecords.empty());

  // 501 hunters fill the hunter table: the NPC after them is never reached.
  objects.clear();
  // This NPC comes before the hunters and is kept. The one in slot 600 comes after slots 10 to 510
  // have filled the hunter table and is dropped, although the NPC table has room.
  objects.push_back(Area(3, 2, 1, 1, 0, 0));
  for (uint16_t s = 10; s < 511; ++s) objects.push_back(Area(s, 3, 1, 1, 0, 0));
  objects.push_back(Area(600, 2, 1, 1, 0, 0));
  Load("meadow map", objects);
  EXPECT_EQ(Pack().FHunterRecords.size(), 501u);
  ASSERT_EQ(Pack().FNpcRecords.size(), 1u);
  EXPECT_EQ(Pack().FNpcRecords[0].Slot, 3);
}

TEST_F(MapObjectAreas, ObjectsAreKeptWholeAndSlotsCanBeFreedAndFilled) {
  // Nearly every field gets a value of its own, so two fields read in the wrong order or width
  // show up in the comparisons.
  TEventObjectSpec o = Area(6, 3, 7, 8, 96, 72, {4, 5});
  o.Name = "山贼", o.Extra = 12, o.AttrA = 2, o.AttrB = 3, o.X2 = 9, o.Y2 = 10, o.Rate = 40, o.ExtraValue = 77;
  o.BlockA[1] = 5, o.BlockB[4] = 6, o.Flag = 1, o.RequirementA = {3, 1, -20}, o.RequirementB = {4, 2, 1'000'000};
  Load("meadow map", {Area(0, 0, 0, 0, 1, 1), o});
  const TFep_Object* got = Pack().Object(6);
  ASSERT_NE(got, nullptr);
  EXPECT_EQ(got->Slot, 6);
  EXPECT_EQ(got->Number, 106);
  EXPECT_EQ(got->Name, "山贼");
  EXPECT_EQ(got->Extra, 12);
  EXPECT_EQ(got->Type, 3);
  EXPECT_EQ(got->Width, 96);
  EXPECT_EQ(got->Height, 72);
  EXPECT_EQ(got->Rate, 40);
  EXPECT_EQ(got->ExtraValue, 77);
  EXPECT_EQ(got->BlockA[1], 5);
  EXPECT_EQ(got->BlockB[4], 6);
  EXPECT_EQ(got->Events, (std::vector<int32_t>{4, 5}));
  EXPECT_EQ(got->RequirementA.Code, 3);
  EXPECT_EQ(got->RequirementA.Comparison, 1);
  EXPECT_EQ(got->RequirementA.Value, -20);
  EXPECT_EQ(got->RequirementB.Value, 1'000'000);
  // Slots 0 and 6 are taken, so the count is 2 and not the highest slot plus one.
  EXPECT_EQ(Pack().FObjArray.FCount, 2);

  TFep_objArray& table = Pack().FObjArray;
  EXPECT_EQ(table.FindFreeSlot(), 1);
  // An object moves between slots through the table's spare one. Both steps must carry the name
  // and the requirements along, and the filled slot then moves the first free one from 1 to 2.
  table.FSpare.Assign(*got);
  table.Slot(1).Assign(table.FSpare);
  EXPECT_EQ(table.Slot(1).RequirementB.Value, 1'000'000);
  EXPECT_EQ(table.Slot(1).Name, "山贼");
  EXPECT_EQ(table.FindFreeSlot(), 2);
  // Clearing empties the slots themselves, not just the count: slot 6 can still be reached through
  // the table, but its events and requirement are gone.
  table.ClearAll();
  EXPECT_EQ(table.FCount, 0);
  EXPECT_EQ(table.FindFreeSlot(), 0);
  EXPECT_EQ(Pack().Object(6), nullptr);
  EXPECT_TRUE(table.Slot(6).Events.empty());
  EXPECT_EQ(table.Slot(6).RequirementA.Code, 0);
}

// Whatever length an entry is cut to, what is read is a beginning of what the whole
// entry gives: never more records, never a record the whole entry lacks.
TEST(MapEntriesCut, EveryLengthKeepsABeginningOfTheRecords) {
  std::vector<TEventObjectSpec> objects = {Area(2, 2, 1, 1, 0, 0, {0}), Area(5, 3, 2, 2, 0, 0, {1}),
                                           Area(7, 0, 3, 3, 96, 96, {2, 1}), Area(9, 2, 4, 4, 0, 0)};
  objects[1].RequirementA = {1, 0, 5};
  const std::string data = BuildEventObjectData("meadow map", objects);
  // One pack serves all lengths without a world around it, so every read must also clear what the
  // previous one left.
  TFep_EventPack pack;
  size_t lastNpcs = 0, lastHunters = 0;
  // The lengths grow byte by byte from 0 to the whole entry. A longer beginning may never give
  // fewer records than a shorter one, and the last round, which reads everything, must give them
  // all.
  for (size_t n = 0; n <= data.size(); ++n) {
    pack.ReadMapObjects(std::string_view(data).substr(0, n));
    ASSERT_GE(pack.FNpcRecords.size(), lastNpcs) << n;
    ASSERT_GE(pack.FHunterRecords.size(), lastHunters) << n;
    lastNpcs = pack.FNpcRecords.size(), lastHunters = pack.FHunterRecords.size();
    ASSERT_LE(lastNpcs, 2u);
    ASSERT_LE(lastHunters, 1u);
  }
  EXPECT_EQ(lastNpcs, 2u);
  EXPECT_EQ(lastHunters, 1u);
  EXPECT_EQ(pack.Object(5)->RequirementA.Value, 5);

  // The entry mixes nested condition blocks, text lines and an effect given as raw bytes, so the
  // cuts also fall inside records of varying length.
  const std::string events = BuildEventData(
      {{"a", 1, {0, 1}, {0}}, {"b", 0, {}, {1, 2}}},
      {TaggedCondition(1, 3, {ConditionBlock(2, {{4, 5}}), ConditionBlock(1, {{6, 7, 8}})}), ValuesCondition(22, {1, 2, 3})},
      {TextLinesEffect(1, {1, 2}), {3, I32Bytes(1000) + I32Bytes(1) + I32Bytes(2) + "\x03"}, OneValueEffect(14, 4)});
  size_t lastEvents = 0, lastConditions = 0, lastEffects = 0;
  for (size_t n = 0; n <= events.size(); ++n) {
    pack.ReadMapEvents(std::string_view(events).substr(0, n));
    ASSERT_GE(pack.FEvents.size(), lastEvents) << n;
    ASSERT_GE(pack.FConditions.size(), lastConditions) << n;
    ASSERT_GE(pack.FEffectTable.size(), lastEffects) << n;
    lastEvents = pack.FEvents.size(), lastConditions = pack.FConditions.size(), lastEffects = pack.FEffectTable.size();
  }
  EXPECT_EQ(lastEvents, 2u);
  EXPECT_EQ(lastConditions, 2u);
  EXPECT_EQ(lastEffects, 3u);
}

}  // namespace
