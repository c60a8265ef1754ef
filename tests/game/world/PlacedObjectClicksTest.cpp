// Clicks on placed objects and the requests they send; the food pointer on a
// campfire; the wish tree's light chases; the castle's floating values; the
// messages that finish castles, take back work areas and carry wishes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "EquipWorld.h"
#include "engine/pictures/LightMasks.h"
#include "engine/pictures/PlainPic.h"
#include "engine/pictures/RowBlit.h"
#include "engine/pictures/ScreenPics.h"
#include "world/Wix_HighLevelSkill.h"
#include "features/outdoor/Ozm_Barbecue.h"
#include "net/PayloadReader.h"
#include "platform/Random.h"
#include "scene/MapCtrl.h"
#include "support/ModuleSession.h"
#include "support/SentBytes.h"
#include "ui/Cursor.h"
#include "ui/MenuHandler.h"
#include "world/OrgManager.h"
#include "world/Ozm_ItemNpcManager.h"
#include "world/PlayerManager.h"
#include "features/outdoor/OutdoorState.h"

void RegisterOutdoor(TGameModule& m);

namespace {

using K = TOzm_ItemNpc;

std::string Le16(uint16_t v) { return {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)}; }
std::string Le32(uint32_t v) { return Le16(static_cast<uint16_t>(v)) + Le16(static_cast<uint16_t>(v >> 16)); }
std::string B1(uint8_t v) { return std::string(1, static_cast<char>(v)); }


class PlacedClicks : public EquipWorld {
 protected:
  void SetUp() override {
    EquipWorld::SetUp();
    GlobalRandom().SetSeed(58);
    role.SetId(7);
    wb_Cursor = &FCursor;
    wb_MenuHandler = &FMenu;
    wb_CommandForm = &FCommandPanel;
    SessionValue(&TWorldState::wb_HighLevelSkill) = &FSkill;
    SessionValue(&TWorldState::wb_ItemNpcManager) = &FTable;
    FSavedChat = SetNoticeSink(TNoticeSink{[this](const std::string& t, int) { FNotices.push_back(t); },
                                           [this](const std::string& t, int ch, bool, int) { FChat.push_back({t, ch}); }});
  }
  void TearDown() override {
    SetNoticeSink(FSavedChat);
    SessionState<TOutdoorState>()->wb_Barbecue = nullptr;
    SessionValue(&TWorldState::wb_ItemNpcManager) = nullptr;
    SessionValue(&TWorldState::wb_HighLevelSkill) = nullptr;
    wb_MenuHandler = nullptr;
    wb_Cursor = nullptr;
    wb_PlayerManager = nullptr;
    SessionValue(&TWorldState::wb_OrgManager) = nullptr;
    EquipWorld::TearDown();
  }
  void Mouse(int32_t X, int32_t Y) { FMenu.MouseX = X, FMenu.MouseY = Y; }
  TOzm_ItemNpc& Placed(int32_t Slot) { return *FTable.GetByIndex(Slot); }
  std::vector<std::string> SentHex() {
    std::vector<std::string> out;
    for (const std::string& m : Sent()) out.push_back(sender_test::ToHex(m));
    return out;
  }
  static std::string Hex(const std::string& Text) { return sender_test::ToHex(sender_test::Hex(Text)); }
  static void Game(uint8_t Sub, const std::string& Body) {
    const std::string payload = B1(Sub) + Body;
    TPayloadReader r(payload, 184);
    HandlePlacedGameMessage(r.SubCode(), r);
  }
  static void Service(uint8_t Sub, const std::string& Body) {
    const std::string payload = B1(Sub) + Body;
    TPayloadReader r(payload, 189);
    HandlePlacedServiceMessage(r.SubCode(), r);
  }

  // A known player in an organisation of that name.
  Twb_Player* Member(int32_t Player, int32_t Org, const char* Name) {
    wb_PlayerManager = &FPlayers;
    SessionValue(&TWorldState::wb_OrgManager) = &FOrgs;
    Twb_Player* p = FPlayers.GetByIndex(FPlayers.FindOrAddPlayer(Player));
    p->FOrgId = Org;
    FOrgs.GetByIndex(FOrgs.Add(Org))->Name = Name;
    return p;
  }

  TOzm_ItemNpcManager FTable;
  Twb_PlayerManager FPlayers;
  Twb_OrgManager FOrgs;
  Twb_Cursor FCursor;
  Twb_MenuHandler FMenu;
  Twix_HighLevelSkill FSkill;
  TNoticeSink FSavedChat;
  // The world entered: the campfire asks the outdoor module whether its barbecue is up.
  TModuleSession FSession{{RegisterOutdoor}};
  std::vector<std::pair<std::string, int>> FChat;
};

// A campfire at (500, 500): its picture at (448, 424), its fire on (448..543,
// 424..519) of the screen while the view stands at the map's corner.
TEST_F(PlacedClicks, CampfireAsksForItsBarbecueOnlyWithFoodWithinReach) {
  struct {
    const char* Name;
    uint8_t Food;
    int32_t OwnY;
    int32_t MouseX;
    bool Open;
    bool Sends;
    const char* Notice;
  } cases[] = {
      {"food, 60 away", 4, 560, 460, false, true, nullptr},
      {"food, exactly 100 away", 2, 600, 460, false, true, nullptr},
      {"food, 101 away", 4, 601, 460, false, false, "距离太远"},
      {"nothing on the fire", 255, 560, 460, false, false, nullptr},
      {"a message's 0 stands for nothing", 0, 560, 460, false, false, nullptr},
      {"beside the fire", 4, 560, 544, false, false, nullptr},
      {"the barbecue is open", 4, 560, 460, true, false, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    FTable.Clear();
    const int32_t slot = FTable.Add(7, K::kCampfire, 500, 500, 255, 0);
    Placed(slot).FVariant = c.Food;
    FOwn->SetX(500);
    FOwn->SetY(c.OwnY);
    Mouse(c.MouseX, 500);
    std::unique_ptr<TOzm_Barbecue> window;
    if (c.Open) window = std::make_unique<TOzm_Barbecue>();
    SessionState<TOutdoorState>()->wb_Barbecue = window.get();
    FCommandPanel.FPendingTarget = 0;
    Placed(slot).Click();
    EXPECT_EQ(SentHex(), c.Sends ? std::vector<std::string>{Hex("98 12 07 00 00 00")} : std::vector<std::string>{});
    EXPECT_EQ(FCommandPanel.FPendingTarget, c.Sends ? 7 : 0);
    EXPECT_EQ(Notices(), c.Notice ? std::vector<std::string>{c.Notice} : std::vector<std::string>{});
    SessionState<TOutdoorState>()->wb_Barbecue = nullptr;
  }
}

TEST_F(PlacedClicks, FoodPointerAsksForFoodOnlyAtTheOwnEmptyCampfire) {
  TOzm_ItemNpc& own = Placed(FTable.Add(7, K::kCampfire, 500, 500, 255, 0));
  TOzm_ItemNpc& other = Placed(FTable.Add(8, K::kCampfire, 900, 500, 255, 0));
  own.RequestPutFood();
  EXPECT_EQ(SentHex(), std::vector<std::string>{Hex("98 11 07 00 00 00")});
  other.RequestPutFood();
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(Notices(), std::vector<std::string>{"不是自个儿的营火堆"});
  own.FVariant = 3;  // food already lies on it
  own.RequestPutFood();
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(Notices().empty());
}

TEST_F(PlacedClicks, WishTreeAndCastleAnswerOnlyTheirPointers) {
  TOzm_ItemNpc& tree = Placed(FTable.Add(300, K::kWishTree, 400, 100, 255, 46));
  TOzm_ItemNpc& castle = Placed(FTable.Add(0x01020304, K::kSandCastle, 900, 900, 1, 30));
  FCommandPanel.FPendingText = "peace";
  tree.Click();
  castle.Click();
  EXPECT_TRUE(Sent().empty());  // the plain pointer
  FCursor.SetKind(58);
  tree.Click();
  castle.Click();
  EXPECT_EQ(SentHex(), std::vector<std::string>{Hex("98 A2 'peace")});
  FCursor.SetKind(102);
  castle.Click();
  EXPECT_EQ(SentHex(), std::vector<std::string>{Hex("98 5B 04 03 02 01")});
}

TEST_F(PlacedClicks, StallsTakeNoClicks) {
  FTable.PlaceStall(8, 1000, 1000, 1, 0, std::string(), nullptr);
  for (int kind : {0, 58, 102}) {
    FCursor.SetKind(kind);
    Placed(0).Click();
  }
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(Notices().empty());
}

// Areas at (600, 600) with the own character beside them; the view at the corner.
TEST_F(PlacedClicks, ResourceAreaClicks) {
  // The automatic work starts on ore and timber with its notice; crops start quietly.
  static const char* const kWorkStarts = "工作中... 自动做进阶技能启动";
  FOwn->SetX(600);
  FOwn->SetY(600);
  struct {
    const char* Name;
    uint16_t Item;
    int32_t Owner;
    int32_t MouseX, MouseY;
    uint8_t Energy;
    std::vector<std::string> Sent;
    const char* Notice;
    bool Runs;
  } cases[] = {
      // Ore: left 575, top 568, ground (515..694, 568..647).
      {"owner's ore asks for its workers", 59001, 7, 600, 600, 0, {Hex("A0 07 05 00")}, kWorkStarts, true},
      {"ore outside its ground does nothing at all", 59001, 7, 600, 560, 0, {}, nullptr, false},
      {"another's ore is refused", 59001, 8, 600, 600, 0, {}, "你无法在此资源区工作", false},
      {"out of reach (182 pixels)", 59601, 7, 782, 600, 0, {}, "距离太远，无法工作或授权", false},
      {"just within reach (181 pixels)", 59601, 7, 781, 600, 0, {}, nullptr, true},
      {"without energy", 59001, 7, 600, 600, 1, {}, "(精力不足)无法工作", false},
      {"owner's fish start nothing", 59501, 7, 600, 600, 0, {}, nullptr, false},
      {"owner's crops start at once", 59601, 7, 600, 600, 0, {}, nullptr, true},
      {"owner's timber asks for its workers", 59301, 7, 600, 600, 0, {Hex("A0 07 05 00")}, kWorkStarts, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    FTable.Clear();
    FSkill = Twix_HighLevelSkill();
    // A tool that fits no area reaches 32,800 squared pixels.
    role.FPendingToolItem = 45201;
    role.FEssence = c.Energy ? 0 : 100;
    FCursor.SetKind(0);
    FCommandPanel.FPendingTarget = 0;
    FTable.AddResourceArea(c.Item, c.Owner, 5, 600, 600);
    Mouse(c.MouseX, c.MouseY);
    Placed(0).Click();
    EXPECT_EQ(SentHex(), c.Sent);
    EXPECT_EQ(FCommandPanel.FPendingTarget, c.Sent.empty() ? 0 : 5);
    EXPECT_EQ(Notices(), c.Notice ? std::vector<std::string>{c.Notice} : std::vector<std::string>{});
    EXPECT_EQ(FSkill.FRunning != 0, c.Runs);
    EXPECT_EQ(FSkill.FAreaId, c.Runs ? 5 : 0);
  }
}

TEST_F(PlacedClicks, TakingBackTheWorkedAreaEndsTheWork) {
  FSkill.FRunning = 1;
  FSkill.FAreaId = 5;
  FCursor.SetKind(22);
  const std::string area = Le16(59001) + Le32(7) + Le16(5) + Le16(800) + Le16(800);
  Service(2, area + B1(1));
  Service(2, area + B1(2));
  EXPECT_EQ(FTable.Count(), 0);
  EXPECT_EQ(FSkill.FRunning, 0);
  EXPECT_EQ(FSkill.FActionKind, 1);
  EXPECT_EQ(FCursor.Kind, 0);
  EXPECT_EQ(Notices(), std::vector<std::string>{"你的工作区已被回收了"});
  // Another area going leaves the work alone.
  FSkill.FRunning = 1;
  Service(2, Le16(59001) + Le32(8) + Le16(6) + Le16(800) + Le16(800) + B1(2));
  EXPECT_EQ(FSkill.FRunning, 1);
  EXPECT_TRUE(Notices().empty());
}

// Only the own wish used up a wish item of the own bag; anyone's wish shows.
TEST_F(PlacedClicks, WishesShowForAllButTakeTheItemOnlyForTheOwn) {
  Define(58108, kKind1);
  Put(1, 0, 58108, 200, 0, 0);
  Put(1, 1, 58108, 200, 0, 0);
  SetMap(300);
  wb_PlayerManager = &FPlayers;
  FPlayers.GetByIndex(FPlayers.FindOrAddPlayer(8))->SetName("lin");
  Game(162, Le16(300) + Le16(400) + Le16(400) + Le16(0));
  Game(163, Le32(8) + "snow");
  EXPECT_EQ(role.Bag(1).Count, 2);
  Game(163, Le32(7) + "rain");
  EXPECT_EQ(role.Bag(1).Count, 1);
  EXPECT_EQ(FChat, (std::vector<std::pair<std::string, int>>{{"<圣诞心愿>lin:snow", 14}, {"<圣诞心愿>:rain", 14}}));
  // Without a tree on this map the wish is dropped.
  SetMap(301);
  Game(163, Le32(7) + "gone");
  EXPECT_EQ(FChat.size(), 2u);
  EXPECT_EQ(role.Bag(1).Count, 1);
}

TEST_F(PlacedClicks, CastleMessagesFinishAndReport) {
  Member(7, 1, "own");
  Member(8, 2, "other")->SetName("lin");
  Game(92, Le32(8) + Le16(500) + Le16(500) + B1(2));
  Game(90, Le32(7) + Le16(900) + Le16(500) + B1(1) + B1(90));
  TOzm_ItemNpc& other = Placed(FTable.IndexOfId(8, K::kSandCastle));
  TOzm_ItemNpc& own = Placed(FTable.IndexOfId(7, K::kSandCastle));
  EXPECT_EQ(other.FValue, 15);
  EXPECT_EQ(other.FName, "other");
  // Another organisation's castle reaching 100 fires at once; the own waits.
  Game(91, Le32(8) + B1(91));
  EXPECT_EQ(other.FFinished, 0);
  Game(91, Le32(8) + B1(100));
  EXPECT_EQ(other.FFinished, 1);
  Game(91, Le32(7) + B1(100));
  EXPECT_EQ(own.FFinished, 0);
  Game(95, Le32(8) + Le32(350));
  EXPECT_EQ(FChat, (std::vector<std::pair<std::string, int>>{{"<沙堡讯息>lin堆好沙堡，目前组织累计沙堡数为3个", 14}}));
  Game(95, Le32(7) + Le32(100));
  EXPECT_EQ(own.FFinished, 1);
  // The building item: used up, or the failure.
  Define(63012, kKind1);
  Put(1, 0, 63012, 200, 0, 0);
  Game(94, B1(1));
  EXPECT_EQ(role.Bag(1).Count, 0);
  Game(94, B1(0));
  EXPECT_EQ(Notices(), std::vector<std::string>{"堆沙堡失败"});
  // Sub-code 93 leaves a finished castle to its show.
  Game(93, Le32(8));
  EXPECT_NE(FTable.IndexOfId(8, K::kSandCastle), -1);
}

// With the own character in no organisation, no castle finishes by its value.
TEST_F(PlacedClicks, WithoutAnOrganisationNoCastleFinishesByItsValue) {
  Member(8, 2, "other");
  Game(90, Le32(8) + Le16(500) + Le16(500) + B1(1) + B1(90));
  Game(91, Le32(8) + B1(120));
  EXPECT_EQ(Placed(0).FFinished, 0);
}

}  // namespace

namespace {

TEST(CastleValues, GainsAndLossesAreWrittenByTheirSize) {
  struct {
    int16_t Change;
    const char* Text;
    bool Large;
    uint16_t Colour;
  } cases[] = {{-5, "-5", false, 0xF800}, {25, "+25", true, 0x07FF}, {20, "+20", true, 0x07FF},
               {19, "+19", false, 0x07E0}, {1, "+1", false, 0x07E0}};
  for (const auto& c : cases) {
    const TCastleValueText t = CastleValueText(c.Change);
    EXPECT_EQ(t.Text, c.Text);
    EXPECT_EQ(t.Large, c.Large) << c.Change;
    EXPECT_EQ(t.Colour, c.Colour) << c.Change;
  }
}

// A chase runs three lights along the tree and ends after the step that finds it
// past the end.
TEST(WishTreeLights, ChasesRunToTheEndAndStop) {
  struct {
    int32_t Start;
    uint8_t Direction;
    int32_t Steps;  // the steps that move it, before the one that ends it
    std::vector<int32_t> Last;
  } cases[] = {{1, 1, 39, {40, 41, 42}}, {39, 2, 38, {1, 2, 3}}};
  for (const auto& c : cases) {
    TOzm_ItemNpcManager t;
    t.FLights = {c.Start};
    t.FChase = 1;
    t.FChaseDirection = c.Direction;
    for (int32_t i = 0; i < c.Steps; ++i) {
      t.LightsChaseStep();
      ASSERT_EQ(t.FChase, 1) << c.Start << " step " << i;
    }
    EXPECT_EQ(t.FLights, c.Last);
    t.LightsChaseStep();
    EXPECT_EQ(t.FChase, 0);
    EXPECT_EQ(t.FLights, c.Last);  // the last lights stay
  }
  TOzm_ItemNpcManager t;
  t.FLights = {40, 41, 42};
  EXPECT_FALSE(t.LightLit(1));
  EXPECT_TRUE(t.LightLit(40));  // numbers past 39 hang nowhere: drawing stops at 39
}

// Random steps light a handful, or start a chase from one end; the tree steps the
// lights each time its animation comes round, faster while a chase runs.
TEST(WishTreeLights, TheTreeStepsThemAsItsFramesComeRound) {
  GlobalRandom().SetSeed(4);
  wb_NowTime = 1'000;
  TOzm_ItemNpcManager t;
  TOzm_ItemNpc& tree = *t.GetByIndex(t.Add(300, TOzm_ItemNpc::kWishTree, 0, 0, 10, 0));
  int32_t chases = 0, handfuls = 0;
  for (int32_t i = 0; i < 4000; ++i) {
    const uint8_t chase = t.FChase;
    const std::vector<int32_t> before = t.FLights;
    wb_NowTime += 151;
    tree.FShownNumber = 10;  // keep the lights on
    t.Tick();
    if (t.FLights == before && t.FChase == chase) continue;
    if (!chase && t.FChase) {
      ++chases;
      EXPECT_TRUE(t.FLights == std::vector<int32_t>{1} || t.FLights == std::vector<int32_t>{39});
    } else if (!chase) {
      ++handfuls;
      EXPECT_GE(t.FLights.size(), 1u);
      EXPECT_LE(t.FLights.size(), 39u);
    }
    EXPECT_EQ(tree.FStepInterval, chase ? 40 : 150);
  }
  EXPECT_GT(chases, 0);
  EXPECT_GT(handfuls, chases);
}

}  // namespace

namespace {

// The night's light plane after a campfire is drawn: the glow's mask lands centred on
// the fire, brightening the dark plane where it is brighter, and nowhere else.
class CampfireGlow : public WorldFixture {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    FSavedPlane = wb_LightPic;
    FSavedMask = wb_LightMasks[1][0];
    ASSERT_TRUE(FPlane.SetSize(800, 600));
    ASSERT_TRUE(FMask.SetSize(64, 48));
    for (int y = 0; y < 48; ++y)
      for (int x = 0; x < 64; ++x) FMask.At(x, y) = static_cast<uint16_t>(255 - 3 * (std::abs(x - 32) + std::abs(y - 24)));
    wb_LightPic = &FPlane;
    wb_LightMasks[1][0] = &FMask;
    AddOwn(7, 480, 520)->SetMapNo(300);
    FScene->FMapNo = 300;
  }
  void TearDown() override {
    wb_LightPic = FSavedPlane;
    wb_LightMasks[1][0] = FSavedMask;
    WorldFixture::TearDown();
  }
  // The plane after one frame of the night: dark, then the fire drawn.
  std::vector<uint16_t> Night(uint8_t Period, uint8_t FireSize) {
    FillLightPic(64);
    FScene->FHour = Period;
    TOzm_ItemNpcManager t;
    TOzm_ItemNpc& fire = *t.GetByIndex(t.Add(7, TOzm_ItemNpc::kCampfire, 500, 500, 255, 2));  // small: glow 1
    fire.FValue = FireSize;
    fire.Draw(0, 0);
    // Every row the present takes on trust holds its mark throughout.
    const int32_t* marks = LightRowMarks();
    EXPECT_NE(marks, nullptr);
    int untrue = 0;
    for (int y = 0; marks && y < 600; ++y) {
      if (marks[y] == kLightRowMixed) continue;
      for (int x = 0; x < 800; ++x) untrue += FPlane.At(x, y) != marks[y];
    }
    EXPECT_EQ(untrue, 0);
    // And every step the present does not read holds the word of its row.
    const TLightRowKnown* known = LightRowsKnown();
    EXPECT_NE(known, nullptr);
    int unread = 0, read = 0;
    for (int y = 0; known && y < 600; ++y) {
      const TLightRowKnown& k = known[y];
      if (k.Word == kLightRowMixed) continue;
      for (int x = 0; x < 800; ++x) {
        if ((k.Read >> (x / kLightRowStep)) & 1) ++read;
        else unread += FPlane.At(x, y) != k.Word;
      }
    }
    EXPECT_EQ(unread, 0);
    EXPECT_LT(read, 800 * 600 / 4);  // the glow's steps, not whole rows
    std::vector<uint16_t> plane;
    for (int y = 0; y < 600; ++y)
      for (int x = 0; x < 800; ++x) plane.push_back(FPlane.At(x, y));
    return plane;
  }
  // The dark plane, with the mask written in as the brighter of both where its
  // rectangle lies centred on (X, Y).
  std::vector<uint16_t> DarkWithGlowAt(int X, int Y) const {
    std::vector<uint16_t> plane(800 * 600, 64);
    const int left = X - 64 / 2, top = Y - 48 / 2;
    for (int y = 0; y < 48; ++y)
      for (int x = 0; x < 64; ++x) {
        uint16_t& p = plane[static_cast<size_t>(top + y) * 800 + static_cast<size_t>(left + x)];
        p = std::max(p, FMask.At(x, y));
      }
    return plane;
  }

  Twb_PlainPic FPlane, FMask;
  Twb_PlainPic* FSavedPlane = nullptr;
  Twb_PlainPic* FSavedMask = nullptr;
};

TEST_F(CampfireGlow, TheGlowBrightensTheNightPlaneAroundTheFireOnly) {
  const std::vector<uint16_t> dark(800 * 600, 64);
  EXPECT_TRUE(Night(5, 2) == dark);  // daytime: no glow
  // The fire's picture corner at (448, 424), the glow centred 45 right of and 60 below it.
  const std::vector<uint16_t> glow = DarkWithGlowAt(448 + 45, 424 + 60);
  EXPECT_TRUE(Night(0, 2) == glow);
  EXPECT_TRUE(Night(11, 2) == glow);
  EXPECT_EQ(FPlane.At(448 + 45, 424 + 60), 255);  // the mask's brightest point on the fire
  EXPECT_TRUE(Night(0, 255) == dark);              // no fire, no glow
  FScene->FMapNo = 301;                            // the own character elsewhere
  EXPECT_TRUE(Night(0, 2) == dark);
}

}  // namespace
