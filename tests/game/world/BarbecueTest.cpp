// The barbecue window of a campfire, by the bytes it sends: which bag entries its
// grid shows and how far it scrolls, drops on the grill places and the fire, taking
// grilled items back within the load, and closing once, also when its campfire goes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scene/BagItems.h"
#include "world/RequestCapture.h"
#include "engine/util/GameNotice.h"
#include "features/outdoor/Ozm_Barbecue.h"
#include "hud/CommandForm.h"
#include "world/Ozm_ItemNpcManager.h"
#include "features/outdoor/OutdoorState.h"
#include "support/ModuleSession.h"

namespace {

// As four bytes, lowest first, 777 is 09 03 00 00, the run seen in the expected messages below.
constexpr int32_t kFire = 777;
const std::string kClose("\x98\x13", 2);

// Lends the window a bag, a placed campfire, a command form and a notice sink, all owned by the
// fixture. The globals only point at them, so TearDown has to clear those pointers before the
// members are destroyed.
class Barbecue : public BagItems {
 protected:
  // The world the window lives in: its slot is the outdoor state's.
  TModuleSession FSession{[](TGameModule& m) { m.State<TOutdoorState>(); }};
  void SetUp() override {
    BagItems::SetUp();
    wb_Role1 = &role;
    SessionValue(&TWorldState::wb_ItemNpcManager) = &FPlaced;
    FPlaced.Add(kFire, TOzm_ItemNpc::kCampfire, 500, 500, 3, 0);
    wb_CommandForm = &FPanel;
    // Notices land in FNotices in the order they are shown; the previous sink is kept so TearDown
    // can restore it.
    FSavedSink = SetNoticeSink(TNoticeSink{[this](const std::string& t, int) { FNotices.push_back(t); }, nullptr});
    Define(44051, kKind4, 1);
    Define(44212, kKind4, 1);
    Define(10001, kKind4, 1);  // a food of the same page that no fire takes
    Define(10005, kKind3, 4);  // grilled: a food of the third page
    Define(10006, kKind2, 4);
  }
  void TearDown() override {
    // A window left open by a test is closed first, while the command form it resets and the
    // notice sink are still in place.
    if (SessionSlot(&TOutdoorState::wb_Barbecue)) SessionSlot(&TOutdoorState::wb_Barbecue)->Close();
    SetNoticeSink(FSavedSink);
    wb_CommandForm = nullptr;
    SessionValue(&TWorldState::wb_ItemNpcManager) = nullptr;
    wb_Role1 = nullptr;
    BagItems::TearDown();
  }
  // The window as the server's 184/26 opens it after a click on the campfire.
  TOzm_Barbecue& Open(const std::string& grill = std::string(), int32_t fire = kFire) {
    // The campfire's id reaches the window through the form's pending target, which Open clears.
    // The slot is filled before Open runs because Open may close the window again and empty the
    // slot, as happens for an unknown campfire.
    FPanel.FPendingTarget = fire;
    SessionState<TOutdoorState>()->wb_Barbecue = new TOzm_Barbecue();
    TOzm_Barbecue* w = SessionSlot(&TOutdoorState::wb_Barbecue);
    w->Open(grill);
    return *w;
  }
  // Expected grill request: two leading bytes, the campfire id, then item, value and tag, low
  // bytes first. Item 44051 is 0xAC13 and goes out as 13 AC; value 300 goes out as 2C 01. The
  // explicit length 6 keeps the zero bytes, which would otherwise end the literal.
  static std::string Grill(uint16_t item, uint16_t value, uint8_t tag) {
    return std::string("\x98\x14\x09\x03\x00\x00", 6) + std::string{static_cast<char>(item), static_cast<char>(item >> 8)} +
           std::string{static_cast<char>(value), static_cast<char>(value >> 8)} + std::string(1, static_cast<char>(tag));
  }

  TRequestCapture requests;
  TOzm_ItemNpcManager FPlaced;
  Twb_CommandForm FPanel;
  TNoticeSink FSavedSink;
  std::vector<std::string> FNotices;
};

// The last first row is the number of rows of five, less one, and not below 0: 5 entries make one
// row and give 0, 6 make two and give 1, 12 make three and give 2.
TEST_F(Barbecue, TheGridKeepsGrillableEntriesAndScrollsByRowsOfFive) {
  const struct {
    int Grillable;
    int32_t Max;
  } cases[] = {{0, 0}, {1, 0}, {5, 0}, {6, 1}, {12, 2}};
  for (const auto& c : cases) {
    TRoleBagSection& bag = role.Bag(4);
    bag = TRoleBagSection{};
    size_t at = 0;
    for (int i = 0; i < c.Grillable; ++i) {
      // The two items alternate, so the window must filter the whole section and cannot just take
      // its first entries.
      Put(4, at++, 44051, 1);
      Put(4, at++, 10001, 1);  // not grillable: left out
    }
    TOzm_Barbecue& w = Open();
    EXPECT_EQ(static_cast<int>(w.FEntries.size()), c.Grillable);
    EXPECT_EQ(w.FMaxFirstRow, c.Max) << c.Grillable;
    w.Close();
  }
}

// Busy entries stay in the list but are hidden. Bit 128 alone does not make an entry busy: 128 is
// shown, while 144, which is 128 + 16, is hidden just like 16.
TEST_F(Barbecue, AnEntryInStateFiveIsBusyAndOneInState128IsShown) {
  const struct {
    uint8_t State;
    uint8_t Mark;
    bool Shown;
  } cases[] = {{0, 1, true}, {128, 1, true}, {5, 3, false}, {16, 3, false}, {144, 3, false}};
  for (size_t i = 0; i < std::size(cases); ++i) Put(4, i, 44051, 1, cases[i].State);
  TOzm_Barbecue& w = Open();
  ASSERT_EQ(w.FEntries.size(), std::size(cases));
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(w.FEntries[i].Mark, cases[i].Mark) << int{cases[i].State};
    EXPECT_EQ(w.EntryShown(static_cast<int32_t>(i)), cases[i].Shown) << int{cases[i].State};
  }
}

// Positions are screen coordinates with the window at (110, 50). A place covers 44 pixels each
// way, so +43 is its last pixel. The fire runs from (241, 186) to (346, 328) inclusive; place 10's
// far corner, (240, 229), lies one pixel left of it and so really tests the place.
TEST_F(Barbecue, ADropOnAPlaceOrOnTheFireGrillsAndOneElsewhereDoesNothing) {
  const struct {
    int32_t X, Y;
    bool Grills;
  } cases[] = {
      {110 + 132, 50 + 92, true},        // place 1's corner
      {110 + 87 + 43, 50 + 136 + 43, true},  // place 10's far corner
      {300, 300, true},                  // the fire
      {241, 186, true},
      {346, 328, true},
      {347, 329, false},                 // just past the fire
      {700, 300, false},                 // the item grid
      {110 + 132 + 44, 50 + 92 - 1, false},
  };
  for (const auto& c : cases) {
    role.Bag(4) = TRoleBagSection{};
    Put(4, 0, 44051, 7, 0, 300);
    TOzm_Barbecue& w = Open();
    // Empties the capture, so that the messages taken after the drop are the drop's own.
    requests.Take();
    w.DropAt(0, c.X, c.Y);
    const std::vector<std::string> sent = requests.Take();
    SCOPED_TRACE(testing::Message() << c.X << "," << c.Y);
    if (c.Grills) {
      ASSERT_EQ(sent.size(), 1u);
      EXPECT_EQ(sent[0], Grill(44051, 300, 7));
      EXPECT_EQ(w.FEntries[0].Mark, TOzm_Barbecue::kOnGrill);
      EXPECT_FALSE(w.EntryShown(0));
    } else {
      EXPECT_TRUE(sent.empty());
      EXPECT_TRUE(w.EntryShown(0));
    }
    w.Close();
  }
}

// A drop changes only the window's mark; the bag still holds the entry. AddGrillItem scans the bag
// again, finds it unmarked and shows it, while removing an item that is not on the grill causes no
// scan.
TEST_F(Barbecue, AGrilledEntryComesBackOnlyWithTheNextScan) {
  Put(4, 0, 44051, 7);
  TOzm_Barbecue& w = Open();
  w.DropAt(0, 300, 300);
  EXPECT_FALSE(w.EntryShown(0));
  w.RemoveGrillItem(10005);  // not on the grill: nothing changes
  EXPECT_FALSE(w.EntryShown(0));
  w.AddGrillItem(10005);
  EXPECT_TRUE(w.EntryShown(0));
  EXPECT_EQ(w.FGrillItems, std::vector<uint16_t>{10005});
  w.RemoveGrillItem(10005);
  EXPECT_TRUE(w.FGrillItems.empty());
  EXPECT_TRUE(w.FGrillNames.empty());
}

TEST_F(Barbecue, AFullGrillTakesNoMoreDrops) {
  Put(4, 0, 44051, 7);
  std::string ten;
  // The bytes 15 27 are 0x2715, item 10005, so this fills all ten places.
  for (int i = 0; i < 10; ++i) ten += std::string("\x15\x27", 2);
  TOzm_Barbecue& w = Open(ten);
  ASSERT_EQ(w.FGrillItems.size(), 10u);
  requests.Take();
  w.DropAt(0, 300, 300);
  EXPECT_TRUE(requests.Take().empty());
  EXPECT_TRUE(w.EntryShown(0));
}

// The load is checked first, then the item's page. With no capacity the click gives a notice and
// no request; with strength 10 an empty place stays silent, and place 1 sends its item number.
TEST_F(Barbecue, TakingAGrilledItemBackNeedsRoomAndAThirdPageKind) {
  TOzm_Barbecue& w = Open(std::string("\x15\x27\x16\x27", 4));  // 10005, 10006
  requests.Take();
  role.FArmStrength = 0;
  role.FConstitution = 0;  // no capacity at all
  const int32_t x1 = 110 + 132 + 5, y1 = 50 + 92 + 5;   // place 1
  const int32_t x3 = 110 + 237 + 5, y3 = 50 + 136 + 5;  // place 3: empty
  w.MouseDown({}, x1, y1);
  EXPECT_EQ(FNotices, std::vector<std::string>{"负重不足"});
  EXPECT_TRUE(requests.Take().empty());
  role.FArmStrength = 10;
  w.MouseDown({}, x3, y3);
  EXPECT_TRUE(requests.Take().empty());
  w.MouseDown({}, x1, y1);
  EXPECT_EQ(requests.Take(), std::vector<std::string>{std::string("\x98\x15\x09\x03\x00\x00\x15\x27", 8)});
  // Places are kept from 0, so place 1 is stored as 0.
  EXPECT_EQ(w.FLastPlace, 0);
  // The second item is of another page: nothing is asked.
  w.MouseDown({}, 110 + 192 + 5, 50 + 92 + 5);
  EXPECT_TRUE(requests.Take().empty());
  EXPECT_EQ(FNotices.size(), 1u);
}

// Open has already used up the pending target; the pending item is cleared only by Close. Since
// Close also empties the slot, TearDown does not close the window a second time.
TEST_F(Barbecue, ClosingTellsTheServerOnce) {
  FPanel.FPendingItemNo = 44051;
  TOzm_Barbecue& w = Open();
  EXPECT_EQ(w.FCampfireSlot, 0);
  EXPECT_EQ(FPanel.FPendingTarget, 0);
  requests.Take();
  w.Close();
  EXPECT_EQ(SessionSlot(&TOutdoorState::wb_Barbecue), nullptr);
  EXPECT_EQ(FPanel.FPendingItemNo, 0);
  EXPECT_EQ(requests.Take(), std::vector<std::string>{kClose});
}

TEST_F(Barbecue, TheWindowClosesOnceItsCampfireIsGoneOrWasNeverThere) {
  // No campfire 12345 was placed, so Open closes the window itself and the returned reference is
  // left unused.
  Open(std::string(), 12345);
  EXPECT_EQ(SessionSlot(&TOutdoorState::wb_Barbecue), nullptr);
  EXPECT_EQ(requests.Take(), std::vector<std::string>{kClose});
  TOzm_Barbecue& w = Open();
  requests.Take();
  // KeepCampfire sends nothing while the campfire stands. Once it is gone the call closes the
  // window and returns false, after which w must not be used.
  EXPECT_TRUE(w.KeepCampfire());
  EXPECT_TRUE(requests.Take().empty());
  FPlaced.Remove(kFire, TOzm_ItemNpc::kCampfire);
  EXPECT_FALSE(w.KeepCampfire());
  EXPECT_EQ(SessionSlot(&TOutdoorState::wb_Barbecue), nullptr);
  EXPECT_EQ(requests.Take(), std::vector<std::string>{kClose});
}

// Item numbers on both sides of the range edges, such as 44050 and 44051, or 44270 and 44271.
// RequestGrill is static and needs no window; it makes the same check itself.
TEST_F(Barbecue, OnlyGrillableItemsAreAskedFor) {
  const struct {
    uint16_t Item;
    bool Grillable;
  } cases[] = {{44050, false}, {44051, true}, {44067, true}, {44068, false}, {44212, true}, {44251, false},
               {44252, true},  {44270, true}, {44271, false}, {44354, true}, {44355, true}, {44356, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(TOzm_ItemNpcManager::IsGrillable(c.Item), c.Grillable) << c.Item;
    TOzm_ItemNpcManager::RequestGrill(kFire, c.Item, 1, 2);
    EXPECT_EQ(requests.Take().size(), c.Grillable ? 1u : 0u) << c.Item;
  }
  // One notice for each of the five refused items; the accepted ones add none.
  EXPECT_EQ(FNotices, std::vector<std::string>(5, "此物品不能烤"));
}

}  // namespace
