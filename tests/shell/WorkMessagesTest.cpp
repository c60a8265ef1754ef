// Automatic work as the server drives it: a click with a rod on a fishing spot arms
// it, each progress report sends the next request, a failure books the values only,
// the end of an item use starts the next step or ends the work when the rod is gone,
// and sowing and the farm plots' states land in the work zones.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/LogCapture.h"
#include "engine/util/FrameClock.h"
#include "engine/util/GameNotice.h"
#include "scene/SceneLinks.h"
#include "world/Wix_HighLevelSkill.h"
#include "features/crafting/Fep_ComChooseForm1.h"
#include "features/crafting/Fep_ComChooseForm2.h"
#include "net/requests/MsgSender.h"
#include "scene/Fep_Draw.h"
#include "world/Fep_Work.h"
#include "scene/MapCtrl.h"
#include "scene/SceneCtrl.h"
#include "world/GameSet.h"
#include "support/LentItemRecords.h"
#include "support/FakeKeys.h"
#include "ui/Cursor.h"
#include "world/NPC.h"
#include "world/RoleSettings.h"
#include "WorldStageFixture.h"
#include "features/crafting/CraftingState.h"

namespace {

using namespace worldstage;

constexpr uint16_t kRod = 45001, kHoe = 45026, kSeed = 44211, kFish = 20101, kCraftTool = 45013, kTongs = 45009;

struct WorkMessages : WorldStage {
  std::unique_ptr<TLentItemRecords> records;
  sender_test::TFakeKeys keys;
  TNoticeSink savedSink;
  std::vector<std::string> notices;
  Twb_MsgSender sender;
  Twb_MsgSender* savedSender = nullptr;

  void SetUp() override {
    WorldStage::SetUp();
    records = std::make_unique<TLentItemRecords>(200);
    records->Define(kRod, 20);
    records->Define(kHoe, 20);
    records->Define(kSeed, 34);
    records->Define(kFish, 20);
    records->Define(kCraftTool, 20);
    records->Define(kTongs, 20);
    savedSender = std::exchange(wb_MsgSender, wb_MsgSender ? wb_MsgSender : &sender);
    wb_MsgSender->SetCheckKeys(&keys);
    savedSink = SetNoticeSink(TNoticeSink{[this](const std::string& t, int) { notices.push_back(t); }, {}});
    wb_Role1->ClearBag();
    wb_Role1->FEssence = 100;
    // The own figure stands in fishing zone 1 of map 1000.
    Own()->SetX(6400);
    Own()->SetY(4300);
    Sent();
  }
  void TearDown() override {
    SetNoticeSink(savedSink);
    wb_MsgSender->SetCheckKeys(nullptr);
    wb_MsgSender = savedSender;
    records.reset();
    WorldStage::TearDown();
  }
  // The player chooses the rod from the bag and clicks the water beside the figure,
  // the tile map having found the fishing spot under the mouse.
  void ClickWater() {
    wb_Role1->AddBagItem(kRod, 3, 0, 50);
    ASSERT_TRUE(wb_Role1->ChooseWorkItem(3, 0));
    wb_MenuHandler->MouseX = Own()->GetX() - wb_MapCtrl->FViewX + 20;
    wb_MenuHandler->MouseY = Own()->GetY() - wb_MapCtrl->FViewY + 10;
    wb_Draw->FHoverWorkKind = 2;
    wb_Cursor->SetKind(21);
    wb_Role1->OnWorkTargetClick();
  }
  // The work requests (5A) among the sent messages: kind, class, tag, value, item, zone.
  std::vector<std::string> WorkRequests() {
    std::vector<std::string> out;
    for (const std::string& m : Sent())
      if (!m.empty() && static_cast<uint8_t>(m[0]) == 0x5A) out.push_back(m.substr(5, 8));
    return out;
  }
  static std::string Request(uint8_t kind, uint8_t cls, uint8_t tag, uint16_t value, uint16_t item, uint8_t zone) {
    return std::string{static_cast<char>(kind), static_cast<char>(cls), static_cast<char>(tag)} + U16(value) +
           U16(item) + std::string(1, static_cast<char>(zone));
  }
  // The answer handled at once, so that the requests it sends are still queued.
  void Answer(uint8_t code, const std::string& payload) { Ctrl().DispatchServerMessage(code, payload); }
  static std::string Progress(uint8_t kind, uint8_t spot, uint32_t amount) {
    return std::string{static_cast<char>(kind), static_cast<char>(spot)} + U32(amount);
  }
};

// The porter's rations go onto the item bar from the page on show onwards, the player
// keeps that page, and while the character fishes a low essence eats the first one; a
// delivered tool only enters the bag.
TEST_F(WorkMessages, ThePortersRationsGoOntoTheItemBarAndFeedTheFishing) {
  constexpr uint16_t kRations = 28007, kBun = 10004;
  ItemRecord& rations = records->Define(kRations, 20);
  rations.FullValue = 1;
  rations.Effects[1] = {22, 100};  // the second effect slot gives essence
  records->Define(kBun, 20);
  Twb_GameSet settings;
  Twb_GameSet* const savedSettings = std::exchange(wb_GameSet, &settings);
  wb_Role1->FEssence = 100;
  wb_Role1->FEssenceMax = 100;
  // Fishing (the rod takes the bag's first place); page 2 on show, seven of its slots
  // taken by buns.
  ASSERT_NO_FATAL_FAILURE(ClickWater());
  settings.FItemBarPage = 2;
  for (int i = 0; i < 7; ++i) {
    wb_Role1->AddBagItem(kBun, 0, 0, 1);
    wb_Role1->SetShortcutItem(i, 3, i + 1);
  }

  Answer(188, std::string{45} + U16(kRations));
  EXPECT_EQ(notices.back().rfind("脚夫帮你送来5个", 0), 0u) << notices.back();
  EXPECT_EQ(wb_Role1->CountBagItem(kRations), 5);
  EXPECT_EQ(wb_Role1->CountReservedBagItem(kRations), 5);
  EXPECT_EQ(settings.FItemBarPage, 2);
  const auto onPage = [&](int page) {
    const TItemBarPage& p = settings.FItemBarPages[static_cast<size_t>(page - 1)];
    return std::count_if(p.begin(), p.end(), [](const TRoleItemBarSlot& s) { return s.Item == kRations; });
  };
  EXPECT_EQ(onPage(2), 1);  // the last free slot of the page on show
  EXPECT_EQ(onPage(3), 4);
  EXPECT_EQ(wb_Role1->FItemBar[7].Item, kRations);
  // Three rods: into the bag, not onto the bar.
  Answer(188, std::string{45} + U16(kRod));
  EXPECT_EQ(wb_Role1->CountBagItem(kRod), 4);
  EXPECT_EQ(wb_Role1->CountReservedBagItem(kRod), 0);

  // Essence low while fishing: the first ration (page 2, slot 7) goes alone, as it
  // fills the essence by itself.
  Sent();
  Answer(123, std::string{22, 1} + U32(20));
  std::vector<std::string> uses;
  for (const std::string& m : Sent())
    if (!m.empty() && static_cast<uint8_t>(m[0]) == 0x0B) uses.push_back(m);
  ASSERT_EQ(uses.size(), 1u);
  // Value 0, wear 1, one piece.
  EXPECT_EQ(uses[0].substr(1, 6), (U16(kRations) + U16(0) + std::string{1, 1}));
  EXPECT_EQ(onPage(2), 0);
  EXPECT_EQ(onPage(3), 4);
  EXPECT_EQ(wb_Role1->CountReservedBagItem(kRations), 4);
  EXPECT_EQ(wb_Role1->FEssenceSkip, 1);
  wb_GameSet = savedSettings;
}

TEST_F(WorkMessages, ProgressRepeatsFailureOnlyBooksAndTheLastRodEndsSilently) {
  ClickWater();
  EXPECT_EQ(WorkRequests(), std::vector<std::string>{Request(1, 2, 50, 3, kRod, 1)});
  EXPECT_EQ(notices, (std::vector<std::string>{"钓鱼...", "自动做技能启动"}));
  EXPECT_EQ(wb_Role1->FAutoWorkMode, 2);
  EXPECT_EQ(wb_Cursor->Kind, 22);
  EXPECT_EQ(wb_Role1->FWorkBusy, 5);

  // A second click while the request is under way sends nothing.
  wb_Cursor->SetKind(21);
  wb_Role1->OnWorkTargetClick();
  EXPECT_TRUE(WorkRequests().empty());
  wb_Cursor->SetKind(22);

  // A catch, then the spot's report: the next cast goes out at the saved point.
  notices.clear();
  Answer(100, U16(kFish) + std::string{1, 2, 9} + U32(1234));
  EXPECT_EQ(wb_Role1->CountBagItem(kFish), 1);
  Answer(101, Progress(2, 1, 40));
  EXPECT_EQ(WorkRequests(), std::vector<std::string>{Request(1, 2, 50, 3, kRod, 1)});
  EXPECT_EQ(wb_Cursor->Kind, 22);

  // Nothing bit: the values are booked and no request goes out until the next report.
  notices.clear();
  Answer(100, U16(0) + std::string{0, 2, 9} + U32(1300));
  EXPECT_EQ(notices, std::vector<std::string>{"鱼都不吃饵,等到快睡着..."});
  EXPECT_TRUE(WorkRequests().empty());
  Answer(101, Progress(2, 1, 39));
  EXPECT_EQ(WorkRequests().size(), 1u);

  // The rod was used up: the next report finds none and the work stops without a word.
  wb_Role1->ClearBag();
  notices.clear();
  Answer(101, Progress(2, 1, 38));
  EXPECT_TRUE(WorkRequests().empty());
  EXPECT_TRUE(notices.empty());
  EXPECT_EQ(wb_Role1->FAutoWorkMode, 0);
}

TEST_F(WorkMessages, TheEndOfAnItemUseStartsTheNextStepOrCancels) {
  ClickWater();
  WorkRequests();
  // The own figure's work state back to 0: the next cast.
  Answer(130, U32(10001) + std::string{0, 0});
  EXPECT_EQ(WorkRequests(), std::vector<std::string>{Request(1, 2, 50, 3, kRod, 1)});
  // Another character's state changes nothing here.
  Answer(130, U32(20002) + std::string{0, 0});
  EXPECT_TRUE(WorkRequests().empty());
  // No rod left: automatic work ends with its notice.
  wb_Role1->ClearBag();
  notices.clear();
  Answer(130, U32(10001) + std::string{0, 0});
  EXPECT_EQ(notices, std::vector<std::string>{"取消自动"});
  EXPECT_EQ(wb_Role1->FAutoWorkMode, 0);
  EXPECT_EQ(wb_Cursor->Kind, 0);
}

TEST_F(WorkMessages, AnExhaustedSpotEndsTheWorkThere) {
  ClickWater();
  WorkRequests();
  Answer(109, std::string{2, 2, 1, 0, 3, 5});
  EXPECT_FALSE(wb_Work->ZoneAvailable(2, 1));
  EXPECT_TRUE(wb_Work->ZoneAvailable(2, 3));
  EXPECT_EQ(wb_Cursor->Kind, 0);
  EXPECT_EQ(wb_Role1->FWorkBusy, 0);
  // An amount beyond 16 bits is a damaged report: it is dropped whole.
  Answer(101, Progress(2, 3, 0) + Progress(2, 4, 0x10000));
  EXPECT_TRUE(wb_Work->ZoneAvailable(2, 3));
}

TEST_F(WorkMessages, SowingAndPlotStatesLandInTheWorkZones) {
  wb_Role1->AddBagItem(kSeed, 1, 0, 1);
  Answer(102, U32(10001) + std::string(1, 3) + U16(kSeed) + std::string(1, 1));
  const TFep_Work::TPlot* plot = wb_Work->Plot(3);
  ASSERT_NE(plot, nullptr);
  EXPECT_EQ(plot->Crop, kSeed);
  EXPECT_EQ(plot->Stage, 1);
  // The seed went into the ground.
  EXPECT_EQ(wb_Role1->CountBagItem(kSeed), 0);
  Answer(103, std::string{3, 4});
  EXPECT_EQ(plot->Stage, 4);
  Answer(103, std::string{3, 0, 21, 2});
  EXPECT_EQ(plot->Crop, 0);
  notices.clear();
  Answer(102, U32(10001) + std::string(1, 3) + U16(kSeed) + std::string(1, 2));
  EXPECT_EQ(notices, std::vector<std::string>{"播种失败!"});
}

// A click that cannot start work gives the tool back and asks the server nothing:
// the tool not over a work spot (cursor 20), or any click off the tile map.
TEST_F(WorkMessages, ClicksThatOnlyReleaseTheTool) {
  struct TCase {
    const char* Name;
    uint8_t SceneKind;
    int32_t Cursor;
  };
  const TCase cases[] = {{"no work spot under the tool", 0, 20}, {"an element scene", 1, 21}, {"a battle", 2, 21}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    wb_Role1->ClearBag();
    wb_Role1->AddBagItem(kRod, 3, 0, 50);
    ASSERT_TRUE(wb_Role1->ChooseWorkItem(3, 0));
    ASSERT_EQ(wb_Role1->Bag(3).Entries[0].State & 0x7F, 4);
    wb_MenuHandler->MouseX = Own()->GetX() - wb_MapCtrl->FViewX + 20;
    wb_MenuHandler->MouseY = Own()->GetY() - wb_MapCtrl->FViewY + 10;
    wb_Draw->FHoverWorkKind = 2;
    wb_SceneCtrl->FSceneKind = c.SceneKind;
    wb_Cursor->SetKind(c.Cursor);
    wb_Role1->OnWorkTargetClick();
    wb_SceneCtrl->FSceneKind = 0;
    EXPECT_TRUE(WorkRequests().empty());
    EXPECT_EQ(wb_Role1->Bag(3).Entries[0].State & 0x7F, 0);
    EXPECT_EQ(wb_Role1->FAutoWorkMode, 0);
  }
}

// A hoe on a plot that bears a crop must suit the pending advanced farming action:
// the wrong hoe is refused and keeps its place in the hand; the advanced hoe turns
// action 3 into action 1. An empty plot or no pending action lets the hoe work.
TEST_F(WorkMessages, AHoeOnACroppedPlotMustSuitTheAdvancedAction) {
  struct TCase {
    uint16_t Hoe;
    uint8_t ActionKind;
    bool Cropped;
    bool Refused;
    uint8_t KindAfter;
  };
  const TCase cases[] = {
      {kHoe, 3, true, true, 3},     {45214, 3, true, true, 3},   {45408, 3, true, true, 1},
      {45428, 3, true, true, 1},    {kHoe, 2, true, true, 2},    {45408, 2, true, true, 2},
      {45321, 2, true, false, 2},   {kHoe, 0, true, false, 0},   {kHoe, 3, false, false, 3},
      {45408, 3, false, false, 3},  {45036, 3, true, false, 3},  // a farm tool that is no hoe
  };
  ASSERT_NE(SessionSlot(&TWorldState::wb_HighLevelSkill), nullptr);
  for (uint16_t item : {45214, 45321, 45408, 45428, 45036}) records->Define(item, 20);
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Hoe << " kind " << int(c.ActionKind) << (c.Cropped ? " cropped" : " empty"));
    wb_Role1->ClearBag();
    wb_Role1->FAutoWorkMode = 0;
    wb_Role1->FWorkBusy = 0;
    wb_Role1->AddBagItem(c.Hoe, 0, 0, 20);
    ASSERT_TRUE(wb_Role1->ChooseWorkItem(3, 0));
    wb_Work->SetFieldState(3, 0);
    if (c.Cropped) wb_Work->SetFieldOccupant(20002, 3, kSeed);
    wb_Draw->FHoverEntry = 3;
    wb_Draw->FHoverWorkKind = 4;
    SessionSlot(&TWorldState::wb_HighLevelSkill)->SetActionKind(c.ActionKind);
    wb_MenuHandler->MouseX = Own()->GetX() - wb_MapCtrl->FViewX + 10;
    wb_MenuHandler->MouseY = Own()->GetY() - wb_MapCtrl->FViewY + 10;
    wb_Cursor->SetKind(21);
    notices.clear();
    Sent();
    wb_Role1->OnWorkTargetClick();
    const bool refused = std::find(notices.begin(), notices.end(), "锄头工具不符") != notices.end();
    EXPECT_EQ(refused, c.Refused);
    EXPECT_EQ(SessionSlot(&TWorldState::wb_HighLevelSkill)->FActionKind, c.KindAfter);
    if (c.Refused) {
      EXPECT_EQ(notices.size(), 1u);
      EXPECT_TRUE(WorkRequests().empty());
      EXPECT_EQ(wb_Role1->Bag(3).Entries[0].State & 0x7F, 4) << "the hoe stays in the hand";
    }
  }
  SessionSlot(&TWorldState::wb_HighLevelSkill)->SetActionKind(0);
  wb_Work->SetFieldState(3, 0);
}

// Automatic farming goes on while both the seed and the hoe are left; seeds without a
// hoe end it with a word, no seeds end it silently.
TEST_F(WorkMessages, FarmingGoesOnOnlyWithSeedAndHoe) {
  struct TCase {
    int Seeds, Hoes;
    std::vector<std::string> Notices;
    bool Goes;
  };
  const TCase cases[] = {{1, 1, {"播种..."}, true}, {1, 0, {"取消自动"}, false}, {0, 1, {}, false}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.Seeds) + " seeds, " + std::to_string(c.Hoes) + " hoes");
    wb_Role1->ClearBag();
    if (c.Seeds) wb_Role1->AddBagItem(kSeed, 0, 0, 1);
    if (c.Hoes) wb_Role1->AddBagItem(kHoe, 0, 0, 20);
    wb_Role1->FAutoWorkMode = 1;
    wb_Role1->FSeedItem = kSeed;
    wb_Role1->FAutoWorkTool = kHoe;
    wb_Role1->FAutoWorkZoneKind = 4;
    wb_Role1->FAutoWorkPlot = 3;
    wb_Role1->FWorkBusy = 0;
    wb_Cursor->SetKind(0);
    Sent();
    notices.clear();
    wb_Role1->ContinueAutoWork(true);
    EXPECT_EQ(notices, c.Notices);
    EXPECT_EQ(wb_Role1->FAutoWorkMode, c.Goes ? 1 : 0);
    // The next seed goes into the saved plot (5B: plot, seed).
    std::vector<std::string> sows;
    for (const std::string& m : Sent())
      if (!m.empty() && static_cast<uint8_t>(m[0]) == 0x5B) sows.push_back(m.substr(1));
    EXPECT_EQ(sows, c.Goes ? std::vector<std::string>{std::string(1, 3) + U16(kSeed)} : std::vector<std::string>{});
  }
}

// A craft tool clicked on a workbench opens its craft window from the next frame:
// the sword-making tools at the first workbenches the class window (filled for
// 41002, the weapon classes), every other craft tool the recipe window of its skill.
TEST_F(WorkMessages, ACraftToolAtAWorkbenchChoosesItsWindow) {
  struct TCase {
    uint16_t Tool, Bench;
    int Window;
    uint16_t Skill;
  };
  const TCase cases[] = {{kCraftTool, 41002, 1, 0},
                         {45025, 41026, 1, 0},
                         {kCraftTool, 41005, 2, 41001},
                         {kTongs, 41002, 2, 41011}};
  records->Define(45025, 20);
  Twb_NPC bench;
  TObject* savedHover = wb_MenuHandler->Hover;
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Tool << " at " << c.Bench);
    wb_Role1->ClearBag();
    wb_Role1->AddBagItem(c.Tool, 0, 0, 10);
    ASSERT_TRUE(wb_Role1->ChooseWorkItem(3, 0));
    bench.FCode = c.Bench;
    wb_MenuHandler->Hover = &bench;
    wb_MenuHandler->MouseX = Own()->GetX() - wb_MapCtrl->FViewX + 10;
    wb_MenuHandler->MouseY = Own()->GetY() - wb_MapCtrl->FViewY + 10;
    wb_Cursor->SetKind(24);
    wb_Role1->OnCraftTargetClick();
    Twb_Form* window = c.Window == 1 ? static_cast<Twb_Form*>(SessionSlot(&TCraftingState::wb_ComChooseForm1)) : SessionSlot(&TCraftingState::wb_ComChooseForm2);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(c.Window == 1 ? static_cast<Twb_Form*>(SessionSlot(&TCraftingState::wb_ComChooseForm2)) : SessionSlot(&TCraftingState::wb_ComChooseForm1), nullptr);
    EXPECT_TRUE(wb_MenuHandler->OnStack(window));
    EXPECT_FALSE(window->Visible) << "shown from the next frame";
    wb_MenuHandler->ProcessQueues();
    EXPECT_TRUE(window->Visible);
    if (c.Window == 1) {
      EXPECT_EQ(SessionSlot(&TCraftingState::wb_ComChooseForm1)->FClass, 11);
      EXPECT_EQ(SessionSlot(&TCraftingState::wb_ComChooseForm1)->FRows.size(), 6u);
      EXPECT_EQ(SessionSlot(&TCraftingState::wb_ComChooseForm1)->FClassName, "刀");
      SessionSlot(&TCraftingState::wb_ComChooseForm1)->Cancel();
    } else {
      EXPECT_EQ(SessionSlot(&TCraftingState::wb_ComChooseForm2)->FOpeningCode, c.Skill);
      SessionSlot(&TCraftingState::wb_ComChooseForm2)->Cancel();
    }
    EXPECT_EQ(SessionSlot(&TCraftingState::wb_ComChooseForm1), nullptr);
    EXPECT_EQ(SessionSlot(&TCraftingState::wb_ComChooseForm2), nullptr);
    // The window leaves the stack once the frame is over.
    wb_MenuHandler->ProcessQueues();
    EXPECT_FALSE(wb_MenuHandler->OnStack(window));
    // The tool stays chosen while the window was open.
    EXPECT_EQ(wb_Role1->Bag(3).Entries[0].State & 0x7F, 4);
  }
  wb_MenuHandler->Hover = savedHover;
}

// The class window's OK goes on to the recipe window for the chosen class; a tool
// outside the class table leaves the list empty and OK passes the default class.
TEST_F(WorkMessages, TheClassWindowLeadsToTheRecipeWindow) {
  struct TCase {
    int32_t Tool;
    size_t Rows;
    uint16_t Class;
  };
  const TCase cases[] = {{45417, 6, 101}, {45415, 5, 107}, {45245, 2, 23}, {45420, 2, 112}, {45006, 5, 25},
                         {45999, 0, 25}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Tool);
    OpenComChooseForm1(c.Tool);
    ASSERT_NE(SessionSlot(&TCraftingState::wb_ComChooseForm1), nullptr);
    EXPECT_EQ(SessionSlot(&TCraftingState::wb_ComChooseForm1)->FRows.size(), c.Rows);
    SessionSlot(&TCraftingState::wb_ComChooseForm1)->Confirm();
    EXPECT_EQ(SessionSlot(&TCraftingState::wb_ComChooseForm1), nullptr);
    ASSERT_NE(SessionSlot(&TCraftingState::wb_ComChooseForm2), nullptr);
    EXPECT_EQ(SessionSlot(&TCraftingState::wb_ComChooseForm2)->FOpeningCode, c.Class);
    wb_MenuHandler->ProcessQueues();
    EXPECT_TRUE(SessionSlot(&TCraftingState::wb_ComChooseForm2)->Visible);
    SessionSlot(&TCraftingState::wb_ComChooseForm2)->Cancel();
    wb_MenuHandler->ProcessQueues();
  }
}

// A tool clicked on a work spot that lies in no zone of the map still asks the
// server: the zone byte is 0xFF, the byte of "none".
TEST_F(WorkMessages, AWorkSpotOutsideEveryZoneAsksWithTheNoZoneByte) {
  Own()->SetX(1200);
  Own()->SetY(900);
  ClickWater();
  EXPECT_EQ(WorkRequests(), std::vector<std::string>{Request(1, 2, 50, 3, kRod, 0xFF)});
  EXPECT_EQ(wb_Role1->FAutoWorkMode, 2);
}

// The frame's work step as the scene controller runs it on map Map at tick Now.
void WorkFrame(uint16_t Map, uint32_t Now) {
  wb_NowTime = Now;
  Twb_SceneCtrl::StepOwnWork(Map);
}

// The farm requests (5C) among the sent messages: plot, action, value, tool, tag.
std::vector<std::string> FarmRequests(const std::vector<std::string>& sent) {
  std::vector<std::string> out;
  for (const std::string& m : sent)
    if (!m.empty() && static_cast<uint8_t>(m[0]) == 0x5C) out.push_back(m.substr(5, 7));
  return out;
}

// While the rod is held in the water the frame reports every 8,000 ms of work: 8,000
// sends nothing, 8,001 one report with a carry of 1; a long frame carries at most
// 2,000 ms; without energy the work ends and the rod goes back to its slot.
TEST_F(WorkMessages, TheWorkFrameReportsEveryEightSecondsAndCapsTheCarry) {
  ClickWater();
  WorkRequests();
  ASSERT_EQ(wb_Cursor->Kind, 22);
  ASSERT_EQ(wb_Role1->FWorkBusy, 5);
  WorkFrame(1000, 100'000);
  WorkFrame(1000, 108'000);
  EXPECT_TRUE(WorkRequests().empty());
  EXPECT_EQ(wb_Work->FMarker, 2);
  WorkFrame(1000, 108'001);
  EXPECT_EQ(WorkRequests(), std::vector<std::string>{Request(2, 2, 50, 3, kRod, 1)});
  EXPECT_EQ(wb_Work->FCarry, 1u);
  WorkFrame(1000, 120'002);  // 12,002 ms: one report, 4,002 carried, cut to 2,000
  EXPECT_EQ(WorkRequests().size(), 1u);
  EXPECT_EQ(wb_Work->FCarry, 2000u);
  WorkFrame(1000, 126'002);  // 6,000 + 2,000: not past 8,000
  EXPECT_TRUE(WorkRequests().empty());
  WorkFrame(1000, 126'003);
  EXPECT_EQ(WorkRequests().size(), 1u);

  wb_Role1->FEssence = 0;
  wb_Cursor->ShortcutSlot = 2;
  notices.clear();
  WorkFrame(1000, 127'000);
  EXPECT_EQ(notices.front(), "(精力不足)好..累..喔....");
  EXPECT_EQ(WorkRequests(), std::vector<std::string>{Request(3, 0, 0, 0, 0, 0)});
  EXPECT_EQ(wb_Work->FStartTime, 0u);
  EXPECT_EQ(wb_Work->FMarker, 0);
  EXPECT_NE(wb_Cursor->Kind, 22);
}

// Tending the own plot steps a stage every 4,000 ms; a ripe plot (stage 5) whose
// growth passed 1,000 ms is harvested on the next step and left bare.
TEST_F(WorkMessages, TendingStepsTheOwnPlotAndHarvestsItWhenRipe) {
  wb_Role1->AddBagItem(kSeed, 1, 0, 1);
  Answer(102, U32(wb_Role1->FId) + std::string(1, 3) + U16(kSeed) + std::string(1, 1));
  ASSERT_EQ(wb_Work->FCurrentZone, 3);
  wb_Role1->FAutoWorkMode = 0;
  wb_Role1->SetWorkTool(kHoe, 7, 2);
  wb_Work->FCurrentKind = 4;
  wb_Cursor->SetKind(22);
  wb_Role1->FWorkBusy = 5;
  const TFep_Work::TPlot* plot = wb_Work->Plot(3);
  struct TStep {
    uint32_t Now;
    uint8_t Stage;
  };
  for (const TStep& s : {TStep{200'000, 1}, {203'999, 1}, {204'000, 2}, {208'000, 3}, {216'500, 5}}) {
    WorkFrame(9501, s.Now);
    EXPECT_EQ(plot->Stage, s.Stage) << s.Now;
  }
  EXPECT_EQ(plot->GrowthTime, 500);
  WorkFrame(9501, 217'000);  // growth 1,000: still tended
  EXPECT_EQ(plot->Stage, 5);
  EXPECT_TRUE(FarmRequests(Sent()).empty());
  WorkFrame(9501, 217'001);  // 1,001: the harvest
  const std::string harvest = std::string{3, 2} + U16(7) + U16(kHoe) + std::string(1, 2);
  EXPECT_EQ(FarmRequests(Sent()), std::vector<std::string>{harvest});
  EXPECT_EQ(plot->Crop, 0);
  EXPECT_EQ(plot->Stage, 0);
  EXPECT_EQ(wb_Work->FCurrentZone, -1);
  EXPECT_EQ(wb_Role1->FWorkBusy, 0);
}

// On the farm maps the other players' plots grow a stage every 4,000 ms of frames and
// are bare once past ripe; a plot sown but not yet growing waits; off the farm maps
// nothing grows. A child's plot keeps its crop against the server's plot information.
TEST_F(WorkMessages, TheFarmFrameGrowsTheOtherPlayersPlots) {
  wb_Work->SetFieldOccupant(777, 5, kSeed);
  wb_Work->SetFieldFlag(777, 5);
  wb_Work->SetFieldOccupant(778, 6, kSeed);  // sown, not growing
  const TFep_Work::TPlot* p5 = wb_Work->Plot(5);
  const TFep_Work::TPlot* p6 = wb_Work->Plot(6);
  WorkFrame(1000, 300'000);
  WorkFrame(1000, 340'000);
  EXPECT_EQ(p5->Stage, 1);
  WorkFrame(9501, 400'000);
  struct TStep {
    uint32_t Now;
    uint8_t Stage;
  };
  for (const TStep& s : {TStep{403'999, 1}, {404'000, 2}, {412'000, 4}, {417'000, 5}}) {
    WorkFrame(9501, s.Now);
    EXPECT_EQ(p5->Stage, s.Stage) << s.Now;
  }
  EXPECT_EQ(p5->GrowthTime, 1000);
  WorkFrame(9501, 417'001);
  EXPECT_EQ(p5->Stage, 0);
  EXPECT_EQ(p6->Stage, 1);

  wb_Work->SetFieldOccupant(30'000'001, 7, kSeed);
  wb_Work->SetFieldInfo(7, 4, 44201, 9);
  EXPECT_EQ(wb_Work->Plot(7)->Crop, kSeed);
  EXPECT_EQ(wb_Work->Plot(7)->Stage, 1);
  wb_Work->SetFieldInfo(8, 4, 44201, 9);
  EXPECT_EQ(wb_Work->Plot(8)->Crop, 44201);
  EXPECT_EQ(wb_Work->Plot(8)->Stage, 4);
  EXPECT_EQ(wb_Work->Plot(8)->GrowthTime, 9000);
}

// Plot numbers 0 and 21 from the server and zones past a kind's count change nothing
// and leave a log line.
TEST_F(WorkMessages, ServerPlotsAndZonesOutsideTheTablesAreLoggedAndIgnored) {
  TLogCapture log;
  Answer(103, std::string{0, 4, 21, 4});
  wb_Work->SetFieldInfo(21, 3, kSeed, 1);
  wb_Work->SetZoneAvailable(1, 58, false);
  EXPECT_EQ(log.Lines.size(), 4u);
  EXPECT_TRUE(log.Contains("farm plot 21"));
  EXPECT_TRUE(log.Contains("zone 58"));
  for (int32_t n = 1; n <= TFep_Work::kPlots; ++n) EXPECT_EQ(wb_Work->Plot(n)->Stage, 0);
}

// A gathered item the settings discard goes to the cart during automatic work instead
// of the bag; outside automatic work, or not on the list, it enters the bag.
TEST_F(WorkMessages, DiscardedResourcesGoToTheCartDuringAutomaticWork) {
  Twb_GameSet settings;
  Twb_GameSet* savedSettings = std::exchange(wb_GameSet, &settings);
  settings.FOptions[86] = 1;
  settings.FDiscardList = {kFish};
  records->Define(kFish, 20).FullValue = 5;
  wb_Role1->FAutoWorkMode = 1;
  Sent();
  Answer(100, U16(kFish) + std::string{3, 2, 9} + U32(1234));
  std::vector<std::string> cart;
  for (const std::string& m : Sent())
    if (!m.empty() && static_cast<uint8_t>(m[0]) == 0x99) cart.push_back(m.substr(1));
  EXPECT_EQ(cart, std::vector<std::string>{"#" + U16(kFish) + U16(0) + std::string(1, 5) + U16(3)});
  EXPECT_EQ(wb_Role1->CountBagItem(kFish), 0);
  wb_Role1->FAutoWorkMode = 0;
  Answer(100, U16(kFish) + std::string{3, 2, 9} + U32(1234));
  EXPECT_EQ(wb_Role1->CountBagItem(kFish), 3);
  wb_GameSet = savedSettings;
}

// Tool wear: uses left only rewrite the tag byte of the bag entry, the work tool and
// the item-bar slot the cursor took it from; the last use breaks the tool.
TEST_F(WorkMessages, ToolWearRewritesTheTagsAndTheLastUseBreaksTheTool) {
  ItemRecord& rod = records->Define(kRod, 20);
  const std::string name = "Rod";
  rod.Name[0] = static_cast<uint8_t>(name.size());
  std::copy(name.begin(), name.end(), rod.Name + 1);
  wb_Role1->AddBagItem(kRod, 3, 0, 5);
  wb_Role1->FWorkTool = kRod;
  wb_Role1->FWorkToolValue = 3;
  wb_Role1->FWorkToolWear = 5;
  wb_Role1->FItemBar[2] = {kRod, 3, 5, 1, 0, 1, 1};
  wb_Cursor->ShortcutSlot = 2;
  wb_Cursor->SetKind(22);
  wb_Role1->FWorkBusy = 5;

  Answer(105, U16(kRod) + U16(3) + std::string{5, 1});
  EXPECT_EQ(wb_Role1->Bag(3).Entries[0].Wear, 1);
  EXPECT_EQ(wb_Role1->Bag(3).Entries[0].State, 0);
  EXPECT_EQ(wb_Role1->FWorkToolWear, 1);
  EXPECT_EQ(wb_Role1->FItemBar[2].Wear, 1);
  EXPECT_TRUE(notices.empty());
  EXPECT_EQ(wb_Cursor->Kind, 22);
  EXPECT_EQ(wb_Role1->FWorkBusy, 5);

  // Broken: the notice, the piece gone, the work over.
  Answer(105, U16(kRod) + U16(3) + std::string{1, 0});
  EXPECT_EQ(notices, std::vector<std::string>{"Rod 坏掉了!"});
  EXPECT_EQ(wb_Role1->CountBagItem(kRod), 0);
  EXPECT_EQ(wb_Role1->FWorkBusy, 0);
  EXPECT_EQ(wb_Cursor->Kind, 0);

  // Cut anywhere: nothing changes.
  wb_Role1->AddBagItem(kRod, 3, 0, 5);
  const std::string full = U16(kRod) + U16(3) + std::string{5, 2};
  for (size_t n = 0; n < full.size(); ++n) Answer(105, full.substr(0, n));
  EXPECT_EQ(wb_Role1->Bag(3).Entries[0].Wear, 5);
}

// Growth records fill plots 1, 2, 3 ... in order; a 21st record is not read.
TEST_F(WorkMessages, PlotGrowthFillsThePlotsInOrderAndStopsAfterTwenty) {
  std::string growth;
  for (int n = 1; n <= 21; ++n) growth += std::string{static_cast<char>(n % 5)} + U16(kSeed) + std::string{static_cast<char>(n)};
  Answer(108, growth);
  for (int32_t n = 1; n <= 20; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(wb_Work->Plot(n)->Stage, n % 5);
    EXPECT_EQ(wb_Work->Plot(n)->Crop, kSeed);
    EXPECT_EQ(wb_Work->Plot(n)->GrowthTime, n * 1000);
  }
  // A record cut short ends the message: the plots before it keep what they got.
  Answer(108, std::string{3} + U16(kRod) + std::string{7} + std::string{4});
  EXPECT_EQ(wb_Work->Plot(1)->Stage, 3);
  EXPECT_EQ(wb_Work->Plot(2)->Stage, 2);
}

// The last piece of an advanced tool ends the advanced work and clears its switch;
// with another piece in the bag the work goes on with it under the work cursor.
TEST_F(WorkMessages, ABrokenAdvancedToolHandsTheWorkToTheNextPiece) {
  constexpr uint16_t kAxe = 45251;
  records->Define(kAxe, 20);
  Twix_HighLevelSkill& skill = *SessionSlot(&TWorldState::wb_HighLevelSkill);
  wb_Role1->AddBagItem(kAxe, 7, 0, 1);
  wb_Role1->AddBagItem(kAxe, 8, 0, 30);
  wb_Role1->FPendingToolItem = kAxe;
  skill.FRunning = 1;
  skill.FWorkKind = 1;
  skill.FAreaId = 77;
  skill.SetActionKind(0);
  wb_SceneCtrl->FTimedAction = 0;
  Sent();

  Answer(105, U16(kAxe) + U16(7) + std::string{1, 0});
  EXPECT_EQ(wb_Role1->CountBagItem(kAxe), 1);
  EXPECT_EQ(wb_Cursor->Kind, 63);
  EXPECT_EQ(wb_SceneCtrl->FTimedAction, 1);
  EXPECT_EQ(wb_SceneCtrl->FTimedActionStart, wb_NowTime);
  EXPECT_EQ(skill.FRunning, 1);
  EXPECT_EQ(wb_Role1->FPendingToolValue, 8);
  EXPECT_EQ(wb_Role1->FPendingToolTag, 30);
  EXPECT_EQ(Sent().size(), 1u) << "the work starts again with the next piece";

  wb_Role1->FWorkBusy = 5;
  Answer(105, U16(kAxe) + U16(8) + std::string{30, 0});
  EXPECT_EQ(wb_Role1->CountBagItem(kAxe), 0);
  EXPECT_EQ(wb_Cursor->Kind, 0);
  EXPECT_EQ(skill.FRunning, 0);
  EXPECT_EQ(skill.FActionKind, 1);
  EXPECT_EQ(wb_Role1->FWorkBusy, 0);
  EXPECT_FALSE(wb_Draw->FWorkMode);
  EXPECT_TRUE(Sent().empty());
}

// While the own figure works (states 3 to 5, from the work-state message) with
// automatic work on, the pieces that leave the bag are checked: the work's tool and
// the rations must last two more, else the server hears why the work ends; rations
// that last go onto the item bar.
TEST_F(WorkMessages, AutomaticWorkEndsWhenItsToolOrRationsRunLow) {
  constexpr uint16_t kRations = 28007, kNet = 45010, kSaw = 45007;
  for (const uint16_t item : {kRations, kNet, kSaw}) records->Define(item, 20);
  Twb_GameSet settings;
  Twb_GameSet* const savedSettings = std::exchange(wb_GameSet, &settings);
  const auto end = [](char kind) { return std::string{'\x27', kind}; };
  const auto used = [](uint16_t item) { return U16(item) + U16(0) + std::string{1, 1}; };
  const struct {
    const char* Name;
    uint8_t AutoMode, State;
    int Rations, Rods;
    uint16_t Used;
    std::vector<std::string> Sent;
  } kCases[] = {
      {"the rod runs low", 2, 4, 0, 2, kRod, {end(3)}},
      {"rods enough", 2, 4, 0, 3, kRod, {}},
      {"no automatic work", 0, 4, 0, 2, kRod, {}},
      {"not working", 2, 2, 0, 2, kRod, {}},
      {"state 3 wants the net", 2, 3, 0, 5, kRod, {end(2)}},
      {"the rations run low", 2, 4, 2, 5, kRations, {end(4)}},
      {"rations enough", 2, 4, 3, 5, kRations, {}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Name);
    wb_Role1->ClearBag();
    for (int i = 0; i < c.Rations; ++i) wb_Role1->AddBagItem(kRations, 0, 0, 1);
    for (int i = 0; i < c.Rods; ++i) wb_Role1->AddBagItem(kRod, 0, 0, 1);
    wb_Role1->FAutoWorkMode = c.AutoMode;
    Own()->FWorkState = c.State;
    Sent();
    Answer(11, used(c.Used) + std::string{1});
    EXPECT_EQ(Sent(), c.Sent);
  }
  // Rations that last went onto the item bar.
  EXPECT_EQ(wb_Role1->CountReservedBagItem(kRations), 2);

  // The work-state message keeps the state and checks both at once.
  wb_Role1->ClearBag();
  wb_Role1->FAutoWorkMode = 2;
  Answer(130, U32(kOwn) + std::string{5, 0});
  EXPECT_EQ(Own()->FWorkState, 5);
  EXPECT_EQ(Sent(), (std::vector<std::string>{end(4), end(1)}));
  wb_Role1->FAutoWorkMode = 0;
  wb_GameSet = savedSettings;
}

}  // namespace
