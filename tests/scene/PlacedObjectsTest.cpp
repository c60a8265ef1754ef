// The table of objects placed on the map: its slots, the footprints other code asks
// about, the blocked walk cells, the stalls' goods and advertisements, the castles'
// organisation rule, the wish tree, and the server's messages that fill it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Folders.h"
#include "engine/pictures/ScreenPics.h"
#include "engine/util/FrameClock.h"
#include "engine/util/GameNotice.h"
#include "net/PayloadReader.h"
#include "engine/pictures/Mem8bit.h"
#include "fixtures/DemoMarks.h"
#include "fixtures/MrgWriter.h"
#include "fixtures/PictureWriter.h"
#include "platform/Paths.h"
#include "platform/Random.h"
#include "scene/SceneCtrl.h"
#include "support/HostileBytes.h"
#include "support/TempFolder.h"
#include "engine/pictures/PlainPic.h"
#include "ui/Cursor.h"
#include "world/GdItemManager.h"
#include "world/OrgManager.h"
#include "world/Ozm_ItemNpcManager.h"
#include "world/Player.h"
#include "world/PlayerManager.h"
#include "world/Role.h"
#include "support/ModuleSession.h"

namespace {

using TNpc = TOzm_ItemNpc;

// Low byte first, the order the message bodies in these tests are built in: 300 (0x012C) becomes
// the bytes 2C 01.
std::string Le16(uint16_t v) { return {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)}; }
// The low half goes first, and each half is itself low byte first, so 7 becomes 07 00 00 00. The
// casts drop the upper bits on purpose; the shift brings them back for the second half.
std::string Le32(uint32_t v) { return Le16(static_cast<uint16_t>(v)) + Le16(static_cast<uint16_t>(v >> 16)); }
// Built by length, not from a C string, so B(0) is a string of one zero byte and not an empty one.
// Many records below depend on that.
std::string B(uint8_t v) { return std::string(1, static_cast<char>(v)); }

// Lends one table to the world for each test. The message handlers reach it through the world's
// slot while the tests also call FTable directly, so both routes must show the same objects.
class PlacedObjects : public ::testing::Test {
  // The world the fixture lends its tables to.
  TModuleSession FWorldSession;
 protected:
  // A fixed seed and a fixed clock make random picks and step times repeatable. Time moves only
  // where a test adds to wb_NowTime, in milliseconds, so a Tick without such an addition sees no
  // time pass.
  void SetUp() override {
    GlobalRandom().SetSeed(1234);
    wb_NowTime = 100'000;
    // The sinks write into this fixture's own vectors through the captured pointer, so the
    // previous sink is kept in FSaved and must be back in place before the fixture is destroyed.
    FSaved = SetNoticeSink(TNoticeSink{[this](const std::string& t, int) { FNotices.push_back(t); },
                                       [this](const std::string& t, int ch, bool, int) { FChat.push_back({t, ch}); }});
    SessionValue(&TWorldState::wb_ItemNpcManager) = &FTable;  // the world's table
  }
  void TearDown() override {
    // The test body's locals (ground list, players, organisations, role, scene) are already
    // destroyed when this runs, so the world's pointers to them are just overwritten here, not
    // followed. Without this the next test would start with pointers to dead objects.
    SessionValue(&TWorldState::wb_ItemNpcManager) = nullptr;
    SetNoticeSink(FSaved);
    SessionValue(&TWorldState::wb_GdItemManager) = nullptr;
    wb_PlayerManager = nullptr;
    SessionValue(&TWorldState::wb_OrgManager) = nullptr;
    wb_Role1 = nullptr;
    wb_SceneCtrl = nullptr;
  }
  // One message of 184 or 189 through the bounded reader; false when it was cut short.
  static bool Game(uint8_t Sub, const std::string& Body) {
    // The sub code is the first byte of the payload, followed by the body, and the handler
    // receives it through r.SubCode().
    const std::string payload = B(Sub) + Body;
    TPayloadReader r(payload, 184);
    try {
      HandlePlacedGameMessage(r.SubCode(), r);
    } catch (const TPayloadError&) {
      // A cut message is an ordinary result here, not a test failure. Records handled before the
      // cut stay in the table.
      return false;
    }
    return true;
  }
  // The same route for the other message family. True means just that no read ran past the end; it
  // does not say that something was placed, as the test without a world shows.
  static bool Service(uint8_t Sub, const std::string& Body) {
    const std::string payload = B(Sub) + Body;
    TPayloadReader r(payload, 189);
    try {
      HandlePlacedServiceMessage(r.SubCode(), r);
    } catch (const TPayloadError&) {
      return false;
    }
    return true;
  }

  // Declared after FWorldSession, so it is destroyed before the session that it is lent to.
  TOzm_ItemNpcManager FTable;
  TNoticeSink FSaved;
  std::vector<std::string> FNotices;
  std::vector<std::pair<std::string, int>> FChat;
};

// Top is one past the highest used slot, not the number of objects: freeing slot 4 of 0 to 9
// leaves it at 10, while freeing slots 9 and 8 brings it down to 8.
TEST_F(PlacedObjects, FreedSlotBelowTopIsReusedAndTopFollowsRemovals) {
  for (int32_t i = 0; i < 10; ++i) EXPECT_EQ(FTable.Add(100 + i, TNpc::kCampfire, 500, 500, 255, 0), i);
  FTable.Remove(104, TNpc::kCampfire);
  EXPECT_EQ(FTable.Top(), 10);
  // The lowest free slot is taken before the table grows, so the new object lands in the gap at 4
  // and Top does not move.
  EXPECT_EQ(FTable.Add(200, TNpc::kCampfire, 500, 500, 255, 0), 4);
  EXPECT_EQ(FTable.Top(), 10);
  FTable.Remove(109, TNpc::kCampfire);
  FTable.Remove(108, TNpc::kCampfire);
  EXPECT_EQ(FTable.Top(), 8);
  // A campfire and a castle of one owner are two objects.
  FTable.Add(100, TNpc::kSandCastle, 900, 900, 1, 10);
  // An object is known by its id together with its kind. Looking up id 100 alone could not tell
  // the campfire in slot 0 from the castle in slot 8.
  EXPECT_EQ(FTable.IndexOfId(100, TNpc::kCampfire), 0);
  EXPECT_EQ(FTable.IndexOfId(100, TNpc::kSandCastle), 8);
  // Valid indexes run from 0 to 2499. Both neighbours of that range give a null pointer, which
  // lets callers pass a failed lookup's -1 straight on.
  EXPECT_EQ(FTable.GetByIndex(-1), nullptr);
  EXPECT_EQ(FTable.GetByIndex(2500), nullptr);
}

// With no object left Top must fall back to 0, and a removal that finds nothing must leave it
// there.
TEST_F(PlacedObjects, RemovingTheOnlyObjectEmptiesTheTable) {
  FTable.Add(5, TNpc::kCampfire, 10, 10, 255, 0);
  FTable.Remove(5, TNpc::kCampfire);
  FTable.Remove(77, TNpc::kCampfire);  // unknown: ignored
  EXPECT_EQ(FTable.Top(), 0);
  EXPECT_EQ(FTable.IndexOfId(5, TNpc::kCampfire), -1);
}

TEST_F(PlacedObjects, TheTableHoldsTwoThousandFiveHundredObjects) {
  for (int32_t i = 0; i < TOzm_ItemNpcManager::kSlots; ++i) ASSERT_EQ(FTable.Add(i, TNpc::kCampfire, 0, 0, 255, 0), i);
  // A full table refuses the newcomer with -1, overwrites no slot and shows the player no notice.
  EXPECT_EQ(FTable.Add(9999, TNpc::kCampfire, 0, 0, 255, 0), -1);
  EXPECT_EQ(FTable.IndexOfId(9999, TNpc::kCampfire), -1);
  EXPECT_TRUE(FNotices.empty());
}

// The asked point is measured from a centre 65 pixels in from the picture's corner, here (1025,
// 919). The range is half open: x from 925 to 1124 hits, while 924 and 1125 miss.
TEST_F(PlacedObjects, CastleFootprintIncludesLeftAndTopEdgesOnly) {
  FTable.Add(1, TNpc::kSandCastle, 1000, 1000, 1, 10);
  const TOzm_ItemNpc* c = FTable.GetByIndex(0);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->FLeft, 960);
  EXPECT_EQ(c->FTop, 854);
  const int32_t cx = c->FLeft + 65, cy = c->FTop + 65;
  struct {
    int32_t X, Y;
    bool Hit;
  } cases[] = {{cx - 100, cy, true}, {cx, cy - 100, true},  {cx + 99, cy + 99, true},
               {cx + 100, cy, false}, {cx, cy + 100, false}, {cx - 101, cy, false}};
  for (const auto& k : cases) EXPECT_EQ(FTable.HasObjectAt(k.X, k.Y), k.Hit) << k.X << "," << k.Y;
}

// Both objects stand inside the scanned area, which is sampled each 7 pixels to keep the test
// quick. An object of these kinds must not answer anywhere, not even on its own point.
TEST_F(PlacedObjects, CampfiresAndTheWishTreeNeverBlock) {
  FTable.Add(1, TNpc::kCampfire, 500, 500, 255, 0);
  FTable.Add(2, TNpc::kWishTree, 400, 300, 255, 46);
  for (int32_t y = 200; y < 800; y += 7)
    for (int32_t x = 300; x < 700; x += 7) ASSERT_FALSE(FTable.HasObjectAt(x, y));
}

TEST_F(PlacedObjects, OreFootprintAndStallOverlap) {
  FTable.AddResourceArea(59001, 9, 1, 1000, 1000);  // ore: left 975, top 968
  // The ore's centre is (1005, 1008), with a reach of 90 across and 40 up and down. So (915, 968)
  // on the left and top edges hits, while x 1095 and y 1048 are just outside.
  const int32_t cx = 975 + 30, cy = 968 + 40;
  EXPECT_TRUE(FTable.HasObjectAt(cx - 90, cy - 40));
  EXPECT_FALSE(FTable.HasObjectAt(cx + 90, cy));
  EXPECT_FALSE(FTable.HasObjectAt(cx, cy + 40));
  TOzm_ItemNpcManager stalls;
  stalls.Add(3, TNpc::kStall, 2000, 2000, 1, 0);  // left 1860, top 1930: ground 1875..2125 x 1940..2070
  // A stall is compared as an area, not as a point: the asked place reaches 125 pixels to its
  // right. From x 1751 it ends at 1876 and overlaps the ground by one pixel; from 1750 it ends at
  // 1875 and merely touches, which does not count.
  EXPECT_TRUE(stalls.HasObjectAt(1875 - 124, 1940 - 149));
  EXPECT_FALSE(stalls.HasObjectAt(1875 - 125, 1940));  // touching on the left
  EXPECT_FALSE(stalls.HasObjectAt(2000, 2070));         // touching below
}

// The item number alone selects the kind, kept in FValue, and the variant. Timber is checked
// against a range of two variants, so the test does not rest on which of them comes out.
TEST_F(PlacedObjects, ResourceAreaKindsFromTheItemNumber) {
  struct {
    uint16_t Item;
    uint8_t Type, VariantLow, VariantHigh;
  } cases[] = {{59001, TNpc::kOre, 1, 1},    {59040, TNpc::kOre, 2, 2},    {59096, TNpc::kOre, 3, 3},
               {59301, TNpc::kTimber, 1, 2}, {59367, TNpc::kTimber, 5, 6}, {59515, TNpc::kFish, 10, 10},
               {59634, TNpc::kCrops, 2, 2}};
  int32_t id = 1;
  for (const auto& k : cases) {
    // AddResourceArea answers with a slot index. A refusal would be -1, which GetByIndex turns
    // into null and the assertion below catches. Each case takes a new id so that it is a separate
    // object.
    const TOzm_ItemNpc* o = FTable.GetByIndex(FTable.AddResourceArea(k.Item, 9, static_cast<uint16_t>(id), 800, 800));
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->FValue, k.Type) << k.Item;
    EXPECT_GE(o->FVariant, k.VariantLow) << k.Item;
    EXPECT_LE(o->FVariant, k.VariantHigh) << k.Item;
    ++id;
  }
}

// The picture's name follows from FFrame, which runs through three colours and starts again:
// yellow, red, blue by their first letters, then yellow once more at the fourth look.
TEST_F(PlacedObjects, FishAreaChangesColourEveryStep) {
  const TOzm_ItemNpc* o = FTable.GetByIndex(FTable.AddResourceArea(59501, 9, 1, 800, 800));
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(o->FStepInterval, 250);
  std::vector<std::string> shown;
  for (int32_t i = 0; i < 5; ++i) {
    // Recorded before the clock moves, so the first entry is the frame the area was created with.
    shown.push_back(FishPictureOfFrame(o->FFrame));
    // One millisecond past the 250 ms interval, so each Tick makes exactly one step.
    wb_NowTime += 251;
    FTable.Tick();
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"yfish", "rfish", "bfish", "yfish", "rfish"}));
}

// A spot names its top-left cell and blocks five columns and two rows from there. FSpots holds
// column and row in turn, in cells of 16 pixels.
TEST_F(PlacedObjects, SpotCellsBlockFiveByTwo) {
  const TOzm_ItemNpc* ore = FTable.GetByIndex(FTable.AddResourceArea(59001, 9, 1, 1600, 1600));
  ASSERT_NE(ore, nullptr);
  // Ore spots: the area's point, then 40 and 25 (row 2) pixels off.
  EXPECT_EQ(ore->FSpots[0], 100);
  // 1560 / 16 gives column 97 and 1625 / 16 gives row 101, the fractions being cut off. This
  // second spot therefore blocks columns 97 to 101 in rows 101 and 102.
  EXPECT_EQ(ore->FSpots[2], (1600 - 40) / 16);
  EXPECT_EQ(ore->FSpots[3], (1600 + 25) / 16);
  // Spot s sits at indexes 2s and 2s + 1. Testing the far corner of each, four right and one down,
  // proves the full extent and not just the first cell.
  for (int32_t s = 0; s < 3; ++s) EXPECT_TRUE(FTable.IsCellBlocked(ore->FSpots[2 * s] + 4, ore->FSpots[2 * s + 1] + 1));
  // A timber area has one spot: its edges alone.
  TOzm_ItemNpcManager timber;
  const TOzm_ItemNpc* t = timber.GetByIndex(timber.AddResourceArea(59301, 9, 1, 1600, 1600));
  ASSERT_NE(t, nullptr);
  const int32_t cx = t->FSpots[0], cy = t->FSpots[1];
  // 1584 / 16 = 99, so columns 99 to 103 are blocked. The checks below take the last blocked cell
  // and then the first free one to the right, below and to the left.
  EXPECT_EQ(cx, (1600 - 96 + 80) / 16);
  EXPECT_TRUE(timber.IsCellBlocked(cx + 4, cy + 1));
  EXPECT_FALSE(timber.IsCellBlocked(cx + 5, cy));
  EXPECT_FALSE(timber.IsCellBlocked(cx, cy + 2));
  EXPECT_FALSE(timber.IsCellBlocked(cx - 1, cy));
  TOzm_ItemNpcManager fish;
  // Fish areas leave the ground free: the cells around their point, (100, 100), are scanned and
  // none may be blocked.
  fish.AddResourceArea(59501, 9, 1, 1600, 1600);
  for (int32_t y = 90; y < 110; ++y)
    for (int32_t x = 90; x < 110; ++x) ASSERT_FALSE(fish.IsCellBlocked(x, y));
}

// Goods live in the ground list, not in the stall, tied to it by owner. Placing and removing a
// stall must therefore change both tables together.
TEST_F(PlacedObjects, StallLaysTenGoodsAndTheyLeaveWithIt) {
  Twb_GdItemManager ground;
  SessionValue(&TWorldState::wb_GdItemManager) = &ground;
  std::string goods;
  // Each record is a slot byte and a two-byte item number, three bytes in all. Twelve are offered
  // so that the limit of ten is really reached.
  for (int32_t i = 1; i <= 12; ++i) goods += B(static_cast<uint8_t>(i)) + Le16(static_cast<uint16_t>(700 + i));
  FTable.PlaceStall(42, 1000, 1000, 3, 0, goods, nullptr);
  EXPECT_EQ(ground.Count(), 10);
  const Twb_GroundItem* first = ground.GetItem(0);
  ASSERT_NE(first, nullptr);
  // The goods' place comes from the stall's point and the layout of its kind: for kind 3 the first
  // lies at (906, 1059).
  EXPECT_EQ(first->FX, 1000 - 115 + 21);
  EXPECT_EQ(first->FY, 1000 + 25 + 34);
  EXPECT_EQ(first->FOwner, 42);
  const TOzm_ItemNpc* stall = FTable.GetByIndex(FTable.IndexOfId(42, TNpc::kStall));
  ASSERT_NE(stall, nullptr);
  EXPECT_EQ(stall->FLeft, 860);
  EXPECT_EQ(stall->FTop, 990);
  EXPECT_EQ(stall->FBannerX, 860 + 151);
  FTable.RemoveStall(42);
  EXPECT_EQ(ground.Count(), 0);
  EXPECT_EQ(FTable.IndexOfId(42, TNpc::kStall), -1);
  // Kinds without a layout lay nothing.
  FTable.PlaceStall(43, 1000, 1000, 11, 0, goods, nullptr);
  EXPECT_EQ(ground.Count(), 0);
}

// Zero is a real stall slot, yet a thing lying on the ground also carries zeros. The owner has to
// tell them apart, or removing a stall would leave its first good behind or take someone else's.
TEST_F(PlacedObjects, GoodsInStallSlotZeroBelongToTheirStall) {
  Twb_GdItemManager ground;
  SessionValue(&TWorldState::wb_GdItemManager) = &ground;
  TOzm_ItemNpcManager& table = *SessionSlot(&TWorldState::wb_ItemNpcManager);
  table.PlaceStall(42, 1000, 1000, 3, 0, B(0) + Le16(701) + B(1) + Le16(702), nullptr);
  table.PlaceStall(43, 2000, 2000, 3, 0, B(0) + Le16(801), nullptr);
  ground.AddItem(5, 0, 10, 10, 0);  // lying, nobody's
  // Two goods of stall 42, one of stall 43 and the loose item.
  ASSERT_EQ(ground.Count(), 4);
  const Twb_GroundItem* slot0 = ground.GetItem(ground.IndexOfStallSlot(42, 0));
  ASSERT_NE(slot0, nullptr);
  EXPECT_EQ(slot0->FItem, 701);
  EXPECT_TRUE(slot0->IsStallGoods());
  // A full ground list while the stall pictures are loaded keeps every stall's goods.
  table.FStallPicturesLoaded = 1;
  // The full list drops the loose item and keeps the three stall goods. Removing stall 42 then
  // takes its two, slot 0 included, and must leave 801, which lies in the same slot number of the
  // other stall.
  ground.ReplaceAll();
  EXPECT_EQ(ground.Count(), 3);
  table.RemoveStall(42);
  EXPECT_EQ(ground.Count(), 1);
  const Twb_GroundItem* other = ground.GetItem(ground.IndexOfStallSlot(43, 0));
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(other->FItem, 801);
  table.RemoveStall(43);
  EXPECT_EQ(ground.Count(), 0);
}

TEST_F(PlacedObjects, AdvertisementSkipsEmptyLinesEveryThreeSeconds) {
  TStallAdStage ad;
  ad.Lines[0] = "first";
  ad.Lines[3] = "fourth";
  ad.LineCount = 4;
  FTable.PlaceStall(42, 1000, 1000, 1, 0, std::string(), &ad);
  TOzm_ItemNpc* stall = FTable.GetByIndex(FTable.IndexOfId(42, TNpc::kStall));
  ASSERT_NE(stall, nullptr);
  // Starts the interval at a known moment, so that the exact 3000 ms limit can be tested.
  stall->FLineSwitchTime = wb_NowTime;
  std::vector<int> shown;
  for (int32_t s = 0; s < 4; ++s) {
    shown.push_back(stall->FCurrentLine);
    wb_NowTime += 3000;
    FTable.Tick();  // exactly 3 s: not yet
    EXPECT_EQ(stall->FCurrentLine, shown.back());
    // The limit has to be exceeded: 3000 ms keeps the line, 3001 ms changes it, and the next
    // interval counts from that change.
    wb_NowTime += 1;
    FTable.Tick();
  }
  EXPECT_EQ(shown, (std::vector<int>{0, 3, 0, 3}));
}

// The own role is player 7 of organisation 1, and player 8 belongs to organisation 2. These must
// be known before the castles arrive, because FName already holds the owner's organisation right
// after the message.
TEST_F(PlacedObjects, CastleOfAnotherOrganisationFinishesAtTheThreshold) {
  Twb_Role role;
  role.SetId(7);
  wb_Role1 = &role;
  Twb_PlayerManager players;
  Twb_OrgManager orgs;
  wb_PlayerManager = &players;
  SessionValue(&TWorldState::wb_OrgManager) = &orgs;
  players.GetByIndex(players.FindOrAddPlayer(7))->FOrgId = 1;
  players.GetByIndex(players.FindOrAddPlayer(8))->FOrgId = 2;
  orgs.GetByIndex(orgs.Add(1))->Name = "own";
  orgs.GetByIndex(orgs.Add(2))->Name = "other";
  SessionValue(&TWorldState::wb_ItemNpcManager) = &FTable;
  // Two records of ten bytes each: owner, x, y, a kind byte and the starting value 30.
  ASSERT_TRUE(Game(90, Le32(7) + Le16(500) + Le16(500) + B(1) + B(30) + Le32(8) + Le16(900) + Le16(500) + B(2) + B(30)));
  SessionValue(&TWorldState::wb_ItemNpcManager) = nullptr;
  TOzm_ItemNpc* own = FTable.GetByIndex(FTable.IndexOfId(7, TNpc::kSandCastle));
  TOzm_ItemNpc* other = FTable.GetByIndex(FTable.IndexOfId(8, TNpc::kSandCastle));
  ASSERT_TRUE(own && other);
  EXPECT_EQ(other->FName, "other");
  // FShownNumber is the change, not the new value: 25 - 30 = -5.
  FTable.UpdateValue(TNpc::kSandCastle, 8, 25, 100);
  EXPECT_EQ(other->FShownNumber, -5);
  // 91 of 100 is still short; the castle finishes when the value reaches the last argument. The
  // own organisation's castle does not finish even at 100 of 100.
  FTable.UpdateValue(TNpc::kSandCastle, 8, 91, 100);
  EXPECT_EQ(other->FFinished, 0);
  FTable.UpdateValue(TNpc::kSandCastle, 8, 100, 100);
  EXPECT_EQ(other->FFinished, 1);
  FTable.UpdateValue(TNpc::kSandCastle, 7, 100, 100);
  EXPECT_EQ(own->FFinished, 0);
  // A finished castle stays through a removal until its show ends.
  FTable.Remove(8, TNpc::kSandCastle);
  ASSERT_NE(FTable.IndexOfId(8, TNpc::kSandCastle), -1);
  // No second Remove is made: Tick itself has to drop the castle once its show is over, within
  // these 20 steps of 81 ms.
  for (int32_t i = 0; i < 20; ++i) {
    wb_NowTime += 81;
    FTable.Tick();
  }
  EXPECT_EQ(FTable.IndexOfId(8, TNpc::kSandCastle), -1);
}

// 55 - 30 = 25 floats up, and the number keeps a value other than zero until its rise is over.
// Zero means that nothing is shown.
TEST_F(PlacedObjects, FloatingValueRisesFortyOneSteps) {
  FTable.Add(8, TNpc::kSandCastle, 500, 500, 1, 30);
  FTable.UpdateValue(TNpc::kSandCastle, 8, 55, 100);
  TOzm_ItemNpc* c = FTable.GetByIndex(0);
  EXPECT_EQ(c->FShownNumber, 25);
  int32_t steps = 0;
  // The cap of 100 ends the loop if the number never clears, so a broken rise fails the count
  // below and does not hang the run.
  while (c->FShownNumber != 0 && steps < 100) {
    wb_NowTime += 81;
    FTable.Tick();
    ++steps;
  }
  EXPECT_EQ(steps, 41);
}

// FShownNumber counts the lit seconds after a wish. From 300 on the tree is dark and the count
// stands still.
TEST_F(PlacedObjects, WishTreeLightsAndWishLine) {
  Twb_SceneCtrl scene;
  scene.FMapNo = 300;
  wb_SceneCtrl = &scene;
  Twb_Role role;
  role.SetId(7);
  wb_Role1 = &role;
  // A tree whose last wish is 70,000 s old stays dark instead of wrapping around.
  ASSERT_TRUE(Game(162, Le16(301) + Le16(400) + Le16(400) + Le16(60000)));
  ASSERT_TRUE(Game(162, Le16(300) + Le16(400) + Le16(400) + Le16(0)));
  TOzm_ItemNpc* old = SessionSlot(&TWorldState::wb_ItemNpcManager)->GetByIndex(0);
  TOzm_ItemNpc* tree = SessionSlot(&TWorldState::wb_ItemNpcManager)->GetByIndex(1);
  EXPECT_EQ(old->FShownNumber, 300);
  EXPECT_EQ(tree->FShownNumber, 301);
  EXPECT_EQ(tree->FLeft, 290);
  // A wish carries a number and its text but no map. It lights the tree that was placed for map
  // 300, the one in scene.FMapNo, restarts its count at 1 and puts the text into the chat.
  ASSERT_TRUE(Game(163, Le32(8) + "peace"));
  EXPECT_EQ(tree->FShownNumber, 1);
  ASSERT_EQ(FChat.size(), 1u);
  EXPECT_EQ(FChat[0].first, "<圣诞心愿>:peace");
  EXPECT_EQ(FChat[0].second, 14);
  // The count starts at 1, so 298 steps of just over a second bring it to 299, the last lit value.
  for (int32_t s = 0; s < 298; ++s) {
    wb_NowTime += 1001;
    SessionSlot(&TWorldState::wb_ItemNpcManager)->Tick();
  }
  EXPECT_EQ(tree->FShownNumber, 299);  // lit through second 299
  wb_NowTime += 1001;
  SessionSlot(&TWorldState::wb_ItemNpcManager)->Tick();
  EXPECT_EQ(tree->FShownNumber, 300);
  wb_NowTime += 5000;
  SessionSlot(&TWorldState::wb_ItemNpcManager)->Tick();
  EXPECT_EQ(tree->FShownNumber, 300);  // dark until the next wish
}

// Follows one campfire through its messages: 20 places it, 23 changes its stage, 22 its variant
// and 25 removes it. The pointer to it is valid only up to that removal.
TEST_F(PlacedObjects, CampfireMessagesAndMapChange) {
  ASSERT_TRUE(Game(20, Le32(5) + Le16(300) + Le16(400) + B(0) + B(1) + Le32(5) + Le16(1) + Le16(1) + B(2) + B(0)));
  ASSERT_NE(SessionSlot(&TWorldState::wb_ItemNpcManager), nullptr);
  EXPECT_EQ(SessionSlot(&TWorldState::wb_ItemNpcManager)->Count(), 1);  // the second record names the same owner
  TOzm_ItemNpc* fire = SessionSlot(&TWorldState::wb_ItemNpcManager)->GetByIndex(0);
  EXPECT_EQ(fire->FVariant, 255);
  EXPECT_EQ(fire->FStage, 3);
  ASSERT_TRUE(Game(23, Le32(5) + B(0)));
  EXPECT_EQ(fire->FStage, 1);
  ASSERT_TRUE(Game(24, Le32(5) + B(0)));
  EXPECT_EQ(fire->FVariant, 255);
  ASSERT_TRUE(Game(22, Le32(5)));
  EXPECT_EQ(fire->FVariant, 1);
  ASSERT_TRUE(Game(21, Le32(6) + Le16(10) + Le16(10)));
  ASSERT_TRUE(Game(25, Le32(5)));
  EXPECT_EQ(SessionSlot(&TWorldState::wb_ItemNpcManager)->IndexOfId(5, TNpc::kCampfire), -1);
  // The map change empties the world's table, pictures and all.
  ClearPlacedObjects();
  // The table itself stays the same object and is just emptied, so a pointer to the table survives
  // a map change while pointers to its objects must not be kept.
  EXPECT_EQ(SessionSlot(&TWorldState::wb_ItemNpcManager), &FTable);
  EXPECT_EQ(FTable.Count(), 0);
  EXPECT_EQ(FTable.Top(), 0);
  EXPECT_FALSE(FTable.PicturesLoaded(TNpc::kCampfire));
}

// Having nowhere to put the objects must not stop the reading, or a cut message would go
// unnoticed.
TEST_F(PlacedObjects, WithoutAWorldTheMessagesAreReadAndDropped) {
  SessionValue(&TWorldState::wb_ItemNpcManager) = nullptr;
  const std::string twoFires = Le32(5) + Le16(300) + Le16(400) + B(0) + B(1) + Le32(6) + Le16(1) + Le16(1) + B(2) + B(0);
  EXPECT_TRUE(Game(20, twoFires));
  // Two records make 20 bytes; 14 leave the first whole and four bytes of the second, just its
  // owner.
  EXPECT_FALSE(Game(20, twoFires.substr(0, 14)));  // still read: the cut record is found
  const std::string stall = Le32(42) + Le16(1000) + Le16(1000) + B(1) + B(0) + B(1) + B(1) + Le16(700);
  EXPECT_TRUE(Service(26, stall));
  // The handlers do not create a table of their own when the world has none.
  EXPECT_EQ(SessionSlot(&TWorldState::wb_ItemNpcManager), nullptr);
  EXPECT_EQ(FTable.Count(), 0);
}

TEST_F(PlacedObjects, ServiceMessagesAddAndRemoveAreasAndStalls) {
  Twb_GdItemManager ground;
  SessionValue(&TWorldState::wb_GdItemManager) = &ground;
  // Item, a four-byte number, the area's id 77 and its point. The byte added behind them decides
  // what happens: 1 places the area, 2 takes it away.
  const std::string area = Le16(59001) + Le32(9) + Le16(77) + Le16(800) + Le16(800);
  ASSERT_TRUE(Service(2, area + B(1)));
  EXPECT_NE(SessionSlot(&TWorldState::wb_ItemNpcManager)->IndexOfId(77, TNpc::kResourceArea), -1);
  ASSERT_TRUE(Service(2, area + B(2)));
  EXPECT_EQ(SessionSlot(&TWorldState::wb_ItemNpcManager)->IndexOfId(77, TNpc::kResourceArea), -1);
  // Owner 42, the point, kind 1, a zero byte, then a count of one good: slot 1 with item 700.
  const std::string stall = Le32(42) + Le16(1000) + Le16(1000) + B(1) + B(0) + B(1) + B(1) + Le16(700);
  // Message 46 goes on after the goods: a count of two lines, each with its length in front
  // (\"hi\" and an empty one), and then the owner's name in the same form.
  ASSERT_TRUE(Service(46, stall + B(2) + B(2) + "hi" + B(0) + B(3) + "bob"));
  const TOzm_ItemNpc* s = SessionSlot(&TWorldState::wb_ItemNpcManager)->GetByIndex(SessionSlot(&TWorldState::wb_ItemNpcManager)->IndexOfId(42, TNpc::kStall));
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->FOwnerName, "bob");
  EXPECT_EQ(s->FAdLines[0], "hi");
  EXPECT_EQ(ground.Count(), 1);
  ASSERT_TRUE(Service(47, Le32(42)));
  EXPECT_EQ(SessionSlot(&TWorldState::wb_ItemNpcManager)->IndexOfId(42, TNpc::kStall), -1);
  EXPECT_EQ(ground.Count(), 0);
  // A plain stall (26) and its removal (27).
  ASSERT_TRUE(Service(26, stall));
  EXPECT_NE(SessionSlot(&TWorldState::wb_ItemNpcManager)->IndexOfId(42, TNpc::kStall), -1);
  EXPECT_EQ(ground.Count(), 1);
  ASSERT_TRUE(Service(27, Le32(42)));
  EXPECT_EQ(SessionSlot(&TWorldState::wb_ItemNpcManager)->IndexOfId(42, TNpc::kStall), -1);
  EXPECT_EQ(ground.Count(), 0);
}

// Either result of a message is accepted. What counts is that arbitrary bytes neither crash the
// handlers nor the Tick that follows, and that the table stays within its slots.
TEST_F(PlacedObjects, HostileMessagesNeverCrash) {
  Twb_GdItemManager ground;
  SessionValue(&TWorldState::wb_GdItemManager) = &ground;
  Twb_SceneCtrl scene;
  wb_SceneCtrl = &scene;
  THostileBytes h(58);
  const uint8_t game[] = {20, 21, 22, 23, 24, 25, 90, 91, 92, 93, 94, 95, 162, 163};
  const uint8_t service[] = {2, 26, 27, 46, 47};
  for (int32_t round = 0; round < 400; ++round) {
    // One body is given to both families, so the same bytes are read under two different record
    // forms.
    const std::string body = h.Bytes(h.Below(80));
    Game(game[h.Below(sizeof game)], body);
    Service(service[h.Below(sizeof service)], body);
    if (SessionSlot(&TWorldState::wb_ItemNpcManager)) {
      wb_NowTime += static_cast<uint32_t>(h.Below(500));
      SessionSlot(&TWorldState::wb_ItemNpcManager)->Tick();
      ASSERT_LE(SessionSlot(&TWorldState::wb_ItemNpcManager)->Count(), TOzm_ItemNpcManager::kSlots);
    }
  }
  // A cut record ends the message: what came before it stays.
  ClearPlacedObjects();
  // The first record's ten bytes are whole; the second stops after six, behind its x.
  EXPECT_FALSE(Game(20, Le32(1) + Le16(1) + Le16(1) + B(0) + B(0) + Le32(2) + Le16(3)));
  EXPECT_EQ(SessionSlot(&TWorldState::wb_ItemNpcManager)->Count(), 1);
}

}  // namespace

namespace {

// The glowing periods run over the end of the cycle of twelve: 10 and 11, then 0 to 2.
TEST(PlacedObjectGlow, OnlyInTheNightPeriods) {
  std::vector<int> on;
  for (uint8_t p = 0; p < 12; ++p)
    if (GlowPeriod(p)) on.push_back(p);
  EXPECT_EQ(on, (std::vector<int>{0, 1, 2, 10, 11}));
}

TEST(PlacedObjectGlow, MaskKeepsTheBrighterLightAndIsClipped) {
  Twb_PlainPic plane, mask;
  ASSERT_TRUE(plane.SetSize(8, 6));
  ASSERT_TRUE(mask.SetSize(4, 4));
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 8; ++x) plane.At(x, y) = 10;
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) mask.At(x, y) = static_cast<uint16_t>(x == 0 ? 5 : 20);
  // The point given is the mask's centre, so the 4 x 4 mask starts at (-2, -2). Plane (0, 0) meets
  // mask (2, 2), which is 20; plane (2, 0) lies beyond the mask and keeps its 10.
  MaxIntoPlane(plane, mask, 0, 0);  // left and top halves fall off the plane
  EXPECT_EQ(plane.At(0, 0), 20);
  EXPECT_EQ(plane.At(1, 1), 20);
  EXPECT_EQ(plane.At(2, 0), 10);
  EXPECT_EQ(plane.At(0, 2), 10);
  // Now the mask starts at (6, 4). There its value 5 loses against 10, while plane (7, 5) meets
  // mask (1, 1) and takes 20.
  MaxIntoPlane(plane, mask, 8, 6);  // only the top-left quarter lands, in the corner
  EXPECT_EQ(plane.At(6, 4), 10);    // the mask's dim first column keeps the plane's light
  EXPECT_EQ(plane.At(7, 5), 20);
}

// One Tick with no placed object under the pointer changes kind 52 back to 51. This test has no
// fixture, so it clears wb_Cursor itself before the local cursor goes.
TEST(PlacedObjectCursor, FoodPointerReturnsWhenNothingPlacedIsHovered) {
  Twb_Cursor cursor;
  wb_Cursor = &cursor;
  cursor.SetKind(52);
  TOzm_ItemNpcManager t;
  t.Add(1, TOzm_ItemNpc::kCampfire, 100, 100, 255, 0);
  t.Tick();
  EXPECT_EQ(cursor.Kind, 51);
  wb_Cursor = nullptr;
}

}  // namespace

namespace {

// The blocked cells follow additions and removals, overlapping spots included.
TEST(PlacedObjectCells, OverlappingSpotsStayBlockedUntilTheLastGoes) {
  // The first spot covers columns 99 to 103, the second 100 to 104. Column 104 belongs to the
  // second alone and is freed with it; column 100 is shared and must stay blocked until the first
  // goes too.
  TOzm_ItemNpcManager t;
  t.AddResourceArea(59301, 9, 1, 1600, 1600);
  t.AddResourceArea(59301, 9, 2, 1616, 1600);  // one cell to the right
  const TOzm_ItemNpc* a = t.GetByIndex(0);
  const int32_t cx = a->FSpots[0], cy = a->FSpots[1];
  EXPECT_TRUE(t.IsCellBlocked(cx + 5, cy));
  t.Remove(2, TOzm_ItemNpc::kResourceArea);
  EXPECT_FALSE(t.IsCellBlocked(cx + 5, cy));
  EXPECT_TRUE(t.IsCellBlocked(cx + 1, cy));
  t.Remove(1, TOzm_ItemNpc::kResourceArea);
  EXPECT_FALSE(t.IsCellBlocked(cx + 1, cy));
  // A cell far outside the map is answered as free.
  EXPECT_FALSE(t.IsCellBlocked(70000, 5));
}

}  // namespace

namespace {

// The stall's pictures by its kind, from a small "pic\ItemNpc2.mrg" of solid pictures
// in colours of their own: the body at the stall's corner, the banner (kinds 1 to 10
// only) at its place.
class StallPictures : public ::testing::Test {
  // The world the fixture lends its tables to.
  TModuleSession FWorldSession;
 protected:
  void SetUp() override {
    FSavedFolder = wb_DataFolder;
    wb_DataFolder = FTmp.Client();
    // The screen may already exist from elsewhere. FOwnScreen remembers whether this fixture made
    // it, so that TearDown frees no one else's.
    if (!wb_ScreenPic) {
      CreateScreenPictures();
      FOwnScreen = true;
    }
    // Each pixel has index 1, which the two-entry palette turns into the given colour, so one
    // sampled pixel is enough to tell which picture was drawn.
    const auto solid = [](int W, int H, uint16_t Colour) {
      return fixtures::BuildRle8Picture(W, H, 0, 0, {0, Colour}, std::vector<uint8_t>(static_cast<size_t>(W) * H, 1));
    };
    ASSERT_TRUE(fixtures::WriteMrg(FTmp.Real("pic/ItemNpc2.mrg"),
                                   {{"Vendor01", solid(20, 10, kVendor01)},
                                    {"goods11", solid(20, 10, kGoods11)},
                                    {"goods20", solid(20, 10, kGoods20)},
                                    {"Vendor22", solid(6, 6, kBanner)}}));
    // Earlier path lookups must be forgotten after the folder has changed and the archive is
    // written, and before LoadPictures searches for it.
    ClearPathCache();
    SessionValue(&TWorldState::wb_ItemNpcManager) = &FTable;
    FTable.LoadPictures(TNpc::kStall);
  }
  void TearDown() override {
    SessionValue(&TWorldState::wb_ItemNpcManager) = nullptr;
    if (FOwnScreen) FreeScreenPictures();
    wb_DataFolder = FSavedFolder;
    ClearPathCache();
  }
  // Four different colours, none of them 0, because 0 is what the cleared screen holds.
  static constexpr uint16_t kVendor01 = 0x1111, kGoods11 = 0x2222, kGoods20 = 0x3333, kBanner = 0x4444;

  TTempFolder FTmp;
  TOzm_ItemNpcManager FTable;
  std::string FSavedFolder;
  bool FOwnScreen = false;
};

TEST_F(StallPictures, BodyByKindAndTheBannerOnlyWhereItHasAPlace) {
  const struct {
    uint8_t Kind;
    uint16_t Body;  // 0: nothing drawn
    bool Banner;
  } cases[] = {{1, kVendor01, true}, {11, kGoods11, false}, {20, kGoods20, false},
               {21, kBanner, false}, {0, 0, false},        {22, 0, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.Kind));
    // Leaves just one stall on each pass, and the pictures are loaded again after the clearing so
    // that drawing does not depend on their surviving it.
    FTable.Clear();
    FTable.LoadPictures(TNpc::kStall);
    TOzm_ItemNpc& stall = *FTable.GetByIndex(FTable.Add(42, TNpc::kStall, 400, 300, c.Kind, 0));
    for (int y = 0; y < 600; ++y)
      for (int x = 0; x < 800; ++x) wb_ScreenPic->At(x, y) = 0;
    // With no offset the stall's own corner is also its place on the screen.
    stall.Draw(0, 0);
    EXPECT_EQ(wb_ScreenPic->At(stall.FLeft + 2, stall.FTop + 2), c.Body);
    // Kind 1's banner stands 140 right of and 42 above the corner.
    EXPECT_EQ(wb_ScreenPic->At(stall.FLeft + 142, stall.FTop - 40), c.Banner ? kBanner : 0);
    int coloured = 0;
    for (int y = 0; y < 600; ++y)
      for (int x = 0; x < 800; ++x) coloured += wb_ScreenPic->At(x, y) != 0;
    // Counting the coloured pixels catches stray drawing that the two samples miss. A body has 20
    // x 10 = 200 pixels and a banner 6 x 6 = 36, so kind 1 gives 236, kind 21 with the small
    // picture as its body 36, and kind 0 none.
    EXPECT_EQ(coloured, (c.Body == 0 ? 0 : c.Body == kBanner ? 36 : 200) + (c.Banner ? 36 : 0));
  }
}

}  // namespace

namespace {

// The demo folder holds every picture the wish tree and the finished castle draw: the
// tree's snowmen, star and lights, and the three fireworks.
TEST(DemoPlacedPictures, TheTreeAndTheCastleFindAllTheirPictures) {
  TTempFolder tmp;
  const std::string saved = wb_DataFolder;
  wb_DataFolder = tmp.Client();
  std::string why;
  ASSERT_TRUE(fixtures::WriteDemoMarkArchives(tmp.Real(), why)) << why;
  ClearPathCache();
  TOzm_ItemNpcManager t;
  t.LoadPictures(TNpc::kWishTree);
  t.LoadPictures(TNpc::kSandCastle);
  std::vector<std::string> names = {"XMasTree", "snowpm4", "snowpm5", "012", "014", "374"};
  // The lights are numbered with two digits, TL01 to TL39, so numbers below ten need the extra
  // zero.
  for (int n = 1; n <= 39; ++n) names.push_back((n < 10 ? "TL0" : "TL") + std::to_string(n));
  for (const std::string& n : names) EXPECT_NE(t.Picture(n), nullptr) << n;
  // The fireworks run thirteen frames of 150 stacked.
  for (const char* n : {"012", "014", "374"}) {
    const Twb_Mem8bit* p = t.Picture(n);
    // The check above does not stop the test, so the pointer may still be null here; height 0 then
    // fails the comparison without a crash. The expected height is 13 x 150 = 1950.
    EXPECT_EQ(p ? p->Height : 0, 13 * 150) << n;
  }
  t.Clear();
  // The temporary folder ends with this test, so both the data folder and the remembered paths
  // must stop pointing into it.
  wb_DataFolder = saved;
  ClearPathCache();
}

}  // namespace
