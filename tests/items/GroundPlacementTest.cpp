// The placement clicks: the ground around the point, the objects already there, the
// distance to the own figure, the request and what becomes of the cursor.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/util/GameNotice.h"
#include "items/GroundPlacement.h"
#include "scene/MapCtrl.h"
#include "ui/Cursor.h"
#include "ui/MenuHandler.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Ozm_ItemNpcManager.h"
#include "world/RequestCapture.h"
#include "world/Role.h"
#include "world/WalkGrounds.h"
#include "support/ModuleSession.h"

namespace {

using placement::TPlaced;

struct TGround final : TTileGround {
  std::set<std::pair<int32_t, int32_t>> Blocked;
  bool IsBlocked(int32_t cx, int32_t cy) const override { return Blocked.count({cx, cy}) != 0; }
  bool IsSea(int32_t, int32_t) const override { return false; }
};

// Encodes a point as the requests carry it, two bytes per coordinate with the low byte first: 1300
// is 0x0514 and becomes 0x14 0x05.
std::string At(int x, int y) {
  return std::string{static_cast<char>(x & 0xFF), static_cast<char>(x >> 8), static_cast<char>(y & 0xFF),
                     static_cast<char>(y >> 8)};
}

// The session is declared before the other members, so it is built first and destroyed last, after
// everything lent to it.
class GroundPlacementTest : public ::testing::Test {
  // The world the fixture lends its tables to.
  TModuleSession FWorldSession;
 protected:
  void SetUp() override {
    wb_TileGround = &Ground;
    Map = std::make_unique<Twb_MapCtrl>();
    wb_MapCtrl = Map.get();
    // An origin away from 0 makes a mix-up of map and mouse coordinates show in the requests.
    Map->FViewX = 1000;
    Map->FViewY = 2000;
    wb_MenuHandler = &Menu;
    wb_ManManager = &Mans;
    // The own figure is a pointer into the manager's list, obtained from the index that adding
    // returns. Own() moves it, and the distance rule measures from it.
    Mans.FOwnMan = Mans.GetByIndex(Mans.AddMan(5000));
    Own(1000 + 300, 2000 + 200);
    SessionValue(&TWorldState::wb_ItemNpcManager) = &Objects;
    wb_Role1 = Role.get();
    Cursor = std::make_unique<Twb_Cursor>();
    // The former cursor is kept and put back in TearDown, while most of the other globals are
    // simply cleared.
    SavedCursor = wb_Cursor;
    wb_Cursor = Cursor.get();
    SavedSink = SetNoticeSink(TNoticeSink{[this](const std::string& t, int) { Notices.push_back(t); }, nullptr});
  }
  void TearDown() override {
    SetNoticeSink(SavedSink);
    wb_Cursor = SavedCursor;
    wb_Role1 = nullptr;
    SessionValue(&TWorldState::wb_ItemNpcManager) = nullptr;
    wb_ManManager = nullptr;
    wb_MenuHandler = nullptr;
    wb_MapCtrl = nullptr;
    // Cleared only while it still points at this fixture's ground, so a ground set by something
    // else is left alone.
    if (wb_TileGround == &Ground) wb_TileGround = nullptr;
  }
  void Own(int x, int y) {
    Mans.FOwnMan->SetX(x);
    Mans.FOwnMan->SetY(y);
  }
  // A click at a map point (the view origin plus the mouse).
  bool Click(TPlaced what, int mapX, int mapY) {
    Menu.MouseX = mapX - Map->FViewX;
    Menu.MouseY = mapY - Map->FViewY;
    return placement::Place(what);
  }
  std::string LastNotice() const { return Notices.empty() ? std::string() : Notices.back(); }

  TGround Ground;
  std::unique_ptr<Twb_MapCtrl> Map;
  Twb_MenuHandler Menu;
  Twb_ManManager Mans;
  TOzm_ItemNpcManager Objects;
  std::unique_ptr<Twb_Role> Role = std::make_unique<Twb_Role>();
  std::unique_ptr<Twb_Cursor> Cursor;
  Twb_Cursor* SavedCursor = nullptr;
  TRequestCapture Requests;
  std::vector<std::string> Notices;
  TNoticeSink SavedSink;
};

TEST_F(GroundPlacementTest, EveryRowFromTwoAboveToThreeBelowMustBeFree) {
  const int x = 1300, y = 2200;  // cell (81, 137)
  struct TCase {
    int Row;  // blocked row against the clicked one
    bool Refused;
  };
  // Rows -3 and 4 lie just outside the checked span and do not refuse. The figure stands on the
  // clicked point from SetUp, so distance plays no part.
  for (const TCase c : {TCase{-3, false}, {-2, true}, {-1, true}, {0, true}, {1, true}, {3, true}, {4, false}}) {
    SCOPED_TRACE(c.Row);
    // Cells are 16 units wide: 1300 / 16 gives column 81 and 2200 / 16 gives row 137, to which the
    // case adds its offset.
    Ground.Blocked = {{x / 16, y / 16 + c.Row}};
    Notices.clear();
    EXPECT_EQ(Click(TPlaced::Pumpkin, x, y), !c.Refused);
    EXPECT_EQ(LastNotice(), c.Refused ? "此地不能种南瓜" : "");
    EXPECT_EQ(Requests.Take().size(), c.Refused ? 0u : 1u);
  }
  // A neighbouring column does not count.
  Ground.Blocked = {{x / 16 + 1, y / 16}};
  EXPECT_TRUE(Click(TPlaced::Campfire, x, y));
}

TEST_F(GroundPlacementTest, DistanceRulesAndRequestsCarryOnlyThePoint) {
  struct TCase {
    TPlaced What;
    int Dx, Dy;
    std::string Request;  // empty: refused as too far
  };
  const int ox = 1300, oy = 2200;
  // The length is given explicitly, so exactly the two command bytes are taken.
  const std::string hall16 = std::string("\x98\x10", 2), hall5a = std::string("\x98\x5A", 2);
  // All but the campfire allow up to 100 on each axis: (100, 100) passes although it is about 141
  // away in a straight line, while 101 on one axis is refused. The campfire still passes at (150,
  // 0) but not at (150, 150). Pumpkin, tree, snowman and sandcastle send the same command, so the
  // request does not tell them apart.
  const TCase cases[] = {
      {TPlaced::Campfire, 150, 0, hall16 + At(ox + 150, oy)},
      {TPlaced::Campfire, 150, 150, ""},
      {TPlaced::Pumpkin, 150, 0, ""},
      {TPlaced::Tree, 0, -101, ""},
      {TPlaced::Campfire, 100, 100, hall16 + At(ox + 100, oy + 100)},
      {TPlaced::Pumpkin, 100, 100, hall5a + At(ox + 100, oy + 100)},
      {TPlaced::Tree, -100, -100, hall5a + At(ox - 100, oy - 100)},
      {TPlaced::Snowman, 100, -100, hall5a + At(ox + 100, oy - 100)},
      {TPlaced::Sandcastle, -100, 100, hall5a + At(ox - 100, oy + 100)},
  };
  Own(ox, oy);
  for (const TCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.What) * 1000 + c.Dx + c.Dy);
    Notices.clear();
    EXPECT_EQ(Click(c.What, ox + c.Dx, oy + c.Dy), !c.Request.empty());
    const std::vector<std::string> sent = Requests.Take();
    if (c.Request.empty()) {
      EXPECT_TRUE(sent.empty());
      EXPECT_EQ(LastNotice(), "距离太远");
    } else {
      ASSERT_EQ(sent.size(), 1u);
      EXPECT_EQ(sent[0], c.Request);
    }
  }
}

TEST_F(GroundPlacementTest, ObjectOfTheSameKindRefusesOnlyItsOwnKind) {
  const int x = 1300, y = 2200;
  Own(x, y);
  TOzm_ItemNpc* castle = Objects.GetByIndex(Objects.Add(77, TOzm_ItemNpc::kSandCastle, x, y, 0, 0));
  ASSERT_NE(castle, nullptr);
  // The castle's corner is set by hand 65 up and left of the point. The assertion that follows
  // makes sure the point really hits it before a refusal is expected.
  castle->FLeft = x - 65;
  castle->FTop = y - 65;
  ASSERT_TRUE(Objects.HasObjectAt(x, y, TOzm_ItemNpc::kSandCastle));
  EXPECT_FALSE(Click(TPlaced::Sandcastle, x, y));
  EXPECT_EQ(LastNotice(), "沙堡之间不能太靠近");
  EXPECT_TRUE(Requests.Take().empty());
  // The same spot still takes a pumpkin, since the castle only stands in the way of another
  // castle.
  EXPECT_TRUE(Click(TPlaced::Pumpkin, x, y));
}

TEST_F(GroundPlacementTest, CursorAfterThePlacement) {
  const int x = 1300, y = 2200;
  Own(x, y);
  // Prepares the cursor as using the item would. Slot 255 stands for the bag; any other value is a
  // place on the short-cut bar, and the placement is armed accordingly.
  const auto arm = [this](TPlaced what, uint8_t slot) {
    Twb_Cursor::LoadCursorFile(54, "cursor\\Cur44_01.ani");
    Cursor->SetKind(54);
    Cursor->ShortcutSlot = slot;
    ArmPlacement(what, slot != 255);
  };
  // From the bag: sent, and the cursor stays armed for the next one.
  arm(TPlaced::Pumpkin, 255);
  EXPECT_TRUE(Click(TPlaced::Pumpkin, x, y));
  EXPECT_EQ(Cursor->Kind, 54);
  EXPECT_TRUE(static_cast<bool>(Cursor->ClickAction));
  // From the short-cut bar: the slot empties and the cursor is reset.
  Role->FItemBar[2].Item = 44232;
  arm(TPlaced::Pumpkin, 2);
  // Runs the armed action itself. The menu still holds the mouse position of the click before, so
  // the same point is used.
  Cursor->ClickAction(TMouseButton::mbLeft, 0);
  // Two, because the request of the bag placement above has not been taken yet.
  EXPECT_EQ(Requests.Take().size(), 2u);
  EXPECT_EQ(Role->FItemBar[2].Item, 0);
  EXPECT_EQ(Cursor->Kind, 0);
  EXPECT_FALSE(static_cast<bool>(Cursor->ClickAction));
  // A refusal resets the cursor, from the bag as well; the campfire resets after a send.
  arm(TPlaced::Tree, 255);
  // Blocks the clicked cell itself, so the tree is refused for its ground.
  Ground.Blocked = {{x / 16, y / 16}};
  EXPECT_FALSE(Click(TPlaced::Tree, x, y));
  EXPECT_EQ(Cursor->Kind, 0);
  Ground.Blocked.clear();
  // Unlike the pumpkin, a campfire sent from the bag does not leave the cursor armed.
  arm(TPlaced::Campfire, 255);
  EXPECT_TRUE(Click(TPlaced::Campfire, x, y));
  EXPECT_EQ(Cursor->Kind, 0);
}

}  // namespace
