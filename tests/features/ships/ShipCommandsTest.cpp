// The ship commands as a player meets them aboard: who may give which command and
// what refuses it, the one-shot map clicks the commands arm (reach and ground), the
// sail keys that need the window's focus, the gun's cycle from loading to aiming on
// the test clock, and the crew pop-up's lines.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "ShipsFixture.h"
#include "features/ships/Ozm_WorkerPop.h"
#include "features/ships/ShipCommands.h"
#include "ui/Button.h"
#include "ui/Cursor.h"
#include "ui/Editor.h"
#include "ui/OKCancelForm.h"
#include "features/ships/ShipsState.h"

namespace {

// Both coordinates also show up as bytes in the requests, low byte first: landing at x 1200, y
// 1000 is expected as B0 04 E8 03.
constexpr int32_t kShipX = 1000, kShipY = 1000;
// 4000 is 0x0FA0, hence the A0 0F 00 00 of kOtherIdHex. It must differ from kOwnId, because
// Boarded makes the player a crew member by giving the ship this id.
constexpr uint32_t kOtherCaptain = 4000;
// The own ship's id 5000 as the requests carry it.
const std::string kOwnIdHex = "88 13 00 00";
const std::string kOtherIdHex = "A0 0F 00 00";

// Holds the player's ship and its control window in one known state, so that a test changes just
// the condition it is about. Boarded swaps the captain for a crew member, and Fresh undoes that
// and the marks of earlier commands within one test.
class ShipCommands : public TShipsTest {
 protected:
  void SetUp() override {
    TShipsTest::SetUp();
    Own = &Captain(3, kShipX, kShipY);
    Ctrl = &EnsureShipControl();
    Ctrl->FShipId = kOwnId;
    Ctrl->FShipKind = 3;
    Ctrl->Crew(1) = {static_cast<int32_t>(kOwnId), "me", 1};
    Ctrl->ShowInPlaceOfPanel();
    // The frame clock follows the test's manual clock from here.
    Frame();
    (void)Requests.Sent();
  }
  // The player is no captain: he boarded another captain's ship and holds Post.
  void Boarded(uint8_t Post) {
    // Both the manager and the window have to name the other captain's ship. The player's own id
    // then no longer matches the ship's, which is what the captain's commands refuse.
    Boats->FOwnShipId = static_cast<int32_t>(kOtherCaptain);
    Ctrl->FShipId = static_cast<int32_t>(kOtherCaptain);
    Ctrl->Crew(1) = {static_cast<int32_t>(kOtherCaptain), "captain", 1};
    Ctrl->Crew(2) = {static_cast<int32_t>(kOwnId), "me", Post};
    // Filling the crew slots does not by itself tell the window which post the player holds. This
    // call derives it: after it post 2 has set FOnMast and post 10 has set FOnGun.
    Ctrl->DistributePosts();
  }
  // Back to the captain at anchor with nothing armed, as the set-up leaves him.
  void Fresh() {
    Scene.FMapNo = 9804;
    Commands->FSeaBattleFlag = 0;
    Boats->FOwnShipId = static_cast<int32_t>(kOwnId);
    // A target of 0 on both axes means no course, and a velocity of 0 on both means the ship lies
    // still. The anchor command reads the first, the aid command the second.
    Own->FTargetX = Own->FTargetY = Own->FVelocityX = Own->FVelocityY = 0;
    Ctrl->FShipId = static_cast<int32_t>(kOwnId);
    Ctrl->FShipKind = 3;
    Ctrl->FAnchorFlag = 1;
    Ctrl->FSailsFurled = 1;
    Ctrl->FRowing = 0;
    // Boarded leaves the captain in slot 1 and the player in slot 2. Without emptying the slots,
    // the case of a captain without a crew would still find somebody there.
    Ctrl->FCrew.fill({});
    Ctrl->Crew(1) = {static_cast<int32_t>(kOwnId), "me", 1};
    Ctrl->FOnMast = Ctrl->FOnGun = Ctrl->FOnRepair = false;
    Ctrl->FMastNo = Ctrl->FGunPost = Ctrl->FRepairPost = 0;
    wb_Cursor->Reset();
    (void)Notices();
    (void)Requests.Sent();
  }
  TOzm_Boat& OtherShip(uint32_t Id, uint8_t Type, int32_t X, int32_t Y) {
    return *Boats->GetBoat(Boats->AddBoat(Id, Type, 100, 100, X, Y, "other"));
  }
  // The game's key router hands every key to the shown window first (the road test
  // goes through it).
  void PressKey(uint16_t Key) { Ctrl->KeyDown(Key, 0); }
  // Hands over the messages logged since the last call and empties the log, so two comparisons in
  // a row never see the same notice twice. A test that skips a call finds the older notices in its
  // next one.
  std::vector<std::string> Notices() {
    std::vector<std::string> out;
    for (const auto& m : Log.FMessages) out.push_back(m.Text);
    Log.FMessages.clear();
    return out;
  }
  // Without a cursor the answer is -1, which cannot be taken for kind 0, the cursor with nothing
  // armed.
  int32_t CursorKind() const { return wb_Cursor ? wb_Cursor->Kind : -1; }

  TOzm_Boat* Own = nullptr;
  TOzm_CtrlBoat* Ctrl = nullptr;
};

// One press of a command button and all it may cause. Empty Notices or Sent are expectations too:
// the command must then stay silent or send nothing.
struct TShipCommandCase {
  const char* What;
  std::function<void()> Setup;
  // Counted from 1, while FCmdButtons counts from 0: command 3 is FCmdButtons[2].
  int32_t Button;
  std::vector<std::string> Notices;
  std::vector<std::string> Sent;
  int32_t Cursor;  // the cursor kind after the command
};

// The table shows three outcomes. A refusal gives a notice and sends nothing; the anchor, sails
// and rowing send at once; the boarding fight, aid and landing send nothing yet but arm the cursor
// (kinds 1, 6 and 49), since they still need a click on the map.
TEST_F(ShipCommands, EachCommandChecksTheRoleAndTheShipBeforeItSends) {
  const auto captain = [] {};
  // The inner lambda runs long after the outer one has returned, so it takes Post by value; a
  // reference would dangle by then.
  const auto boarded = [this](uint8_t Post) { return [this, Post] { Boarded(Post); }; };
  const std::string notCaptain = "你不是船长，无法使用";
  const TShipCommandCase cases[] = {
      {"a crew member's boarding fight", boarded(10), 1, {notCaptain}, {}, 0},
      {"a crew member's anchor", boarded(10), 2, {notCaptain}, {}, 0},
      {"a crew member's sails", boarded(1), 3, {notCaptain}, {}, 0},
      {"a crew member's aid", boarded(10), 4, {notCaptain}, {}, 0},
      {"a crew member's crew posts", boarded(10), 5, {notCaptain}, {}, 0},
      {"a crew member's rowing", boarded(20), 6, {notCaptain}, {}, 0},
      {"a crew member's landing", boarded(20), 8, {notCaptain}, {}, 0},
      {"a gunner's repair", boarded(10), 7, {"你担任的工作不是修复师"}, {}, 0},
      {"the captain's repair without a room", captain, 7, {"船内没有修复室或修复室已满"}, {}, 0},
      {"the boarding fight at the sea headquarters at war",
       [this] {
         Scene.FMapNo = 9857;
         Commands->FSeaBattleFlag = 1;
       },
       1, {"海上总坛无法战斗"}, {}, 0},
      {"the boarding fight of a ghost ship", [this] { Ctrl->FShipKind = 7; }, 1,
       {"幽灵船不能肉搏"}, {}, 0},
      {"the boarding fight", captain, 1, {}, {}, 1},
      {"the anchor without a course", captain, 2, {"请先点画面，启动行驶方向"}, {}, 0},
      {"the anchor under way drops", [this] { Own->FTargetX = 1500; }, 2, {},
       {"9C 28 02"}, 0},
      {"the anchor dropped weighs",
       [this] {
         // A course along Y alone is enough here, as one along X alone was in the case before.
         // With FAnchorFlag at 0 the request ends in 01, with 1 it ends in 02.
         Own->FTargetY = 1500;
         Ctrl->FAnchorFlag = 0;
       },
       2, {}, {"9C 28 01"}, 0},
      {"the sails set are furled", [this] { Ctrl->FSailsFurled = 0; }, 3, {},
       {"9C 29 02"}, 0},
      {"the sails furled are set", captain, 3, {}, {"9C 29 01"}, 0},
      {"the rowing starts", captain, 6, {}, {"9C 2A 01"}, 0},
      {"the rowing stops", [this] { Ctrl->FRowing = 1; }, 6, {}, {"9C 2A 02"}, 0},
      {"the aid under way along one axis", [this] { Own->FVelocityX = 100; }, 4,
       {"请先把船停泊"}, {}, 0},
      {"the aid at anchor", captain, 4, {}, {}, 6},
      {"the crew posts without a crew", captain, 5, {"没有船员可以分配工作"}, {}, 0},
      {"the landing at the sea headquarters", [this] { Scene.FMapNo = 9857; },
       8, {"特殊场景不能使用此指令"}, {}, 0},
      {"the landing", captain, 8, {}, {}, 49},
  };
  for (const TShipCommandCase& c : cases) {
    // The cases share one fixture, and a command can leave a flag flipped or a cursor armed.
    // Resetting has to come before Setup, or it would wipe out the condition under test.
    Fresh();
    c.Setup();
    Ctrl->CommandClick(c.Button);
    EXPECT_EQ(Notices(), c.Notices) << c.What;
    EXPECT_EQ(SentHex(), c.Sent) << c.What;
    EXPECT_EQ(CursorKind(), c.Cursor) << c.What;
  }
}

// The hint names what the next press will do, not the present state: once the sails are furled it
// offers to set them, and a second press turns it back.
TEST_F(ShipCommands, TheHintsOfSailsAndRowingFollowThePress) {
  Ctrl->FSailsFurled = 0;
  Ctrl->CommandClick(3);
  EXPECT_EQ(Ctrl->FCmdButtons[2]->Hint, "扬帆");
  Ctrl->CommandClick(3);
  EXPECT_EQ(Ctrl->FCmdButtons[2]->Hint, "收帆");
  Ctrl->CommandClick(6);
  EXPECT_EQ(Ctrl->FCmdButtons[5]->Hint, "无水手划");
  Ctrl->CommandClick(6);
  EXPECT_EQ(Ctrl->FCmdButtons[5]->Hint, "用水手划");
  const std::string anchorHint = Ctrl->FCmdButtons[1]->Hint;
  // Without a course the anchor command is refused, and the hint would stay the same for that
  // reason alone. The target makes the command go through, so the unchanged hint means something.
  Own->FTargetX = 1500;
  Ctrl->CommandClick(2);
  EXPECT_EQ(Ctrl->FCmdButtons[1]->Hint, anchorHint) << "the anchor's hint waits for the server";
}

TEST_F(ShipCommands, FunctionKeysGiveTheCommandsAndRepairIsAnyRepairersQuestion) {
  // Post 21 is the second repair room. It passes the repair command's check, which refused the
  // gunner's post 10, but it gives no right to the captain's commands.
  Boarded(21);
  // 112 to 117 are the virtual key codes of F1 to F6, so six refusals are expected in a row.
  for (uint16_t key = 112; key <= 117; ++key) PressKey(key);
  EXPECT_EQ(Notices(), std::vector<std::string>(6, "你不是船长，无法使用"));
  Ctrl->CommandClick(7);
  ASSERT_TRUE(wb_OKCancelForm->Visible);
  EXPECT_EQ(wb_OKCancelForm->Prompt, "你现在要修复船只吗？");
  // The question remembers which room is meant until it is answered: post 21 gives 2, and the
  // request sent on OK ends in 02. Cancel drops it without sending.
  EXPECT_EQ(wb_OKCancelForm->IntTag, 2);
  wb_OKCancelForm->OK();
  EXPECT_EQ(SentHex(), std::vector<std::string>{"9C 17 " + kOtherIdHex + " 02"});
  Ctrl->CommandClick(7);
  wb_OKCancelForm->Cancel();
  EXPECT_TRUE(SentHex().empty());
}

// The reach is measured on each axis apart. The ship at +100, -100 is about 141 pixels away in a
// straight line and is still accepted, while 101 pixels along X alone are refused.
TEST_F(ShipCommands, TheBoardingFightReachesAHundredPixelsEachWay) {
  OtherShip(7001, 1, kShipX + 100, kShipY - 100);
  OtherShip(7002, 1, kShipX + 101, kShipY);
  // This ship is well within reach, so the silence expected for it comes from its type 8 and not
  // from the distance. The own ship is passed over just as silently.
  OtherShip(7003, 8, kShipX, kShipY + 10);
  struct TCase {
    uint32_t Id;
    std::vector<std::string> Notices, Sent;
  } cases[] = {{7001, {}, {"9C 21 59 1B 00 00"}},
               {7002, {"船只太远，无法肉搏"}, {}},
               {7003, {}, {}},
               {kOwnId, {}, {}}};
  for (const TCase& c : cases) {
    const TOzm_Boat* target = Boats->GetBoat(Boats->FindBoatIndex(c.Id));
    TShipCommands::MeleeClick(target);
    EXPECT_EQ(Notices(), c.Notices) << c.Id;
    EXPECT_EQ(SentHex(), c.Sent) << c.Id;
  }
}

TEST_F(ShipCommands, AnAidClickTakesAShipAtAnchorAndLeavesItForTheSupplies) {
  TOzm_Boat& moving = OtherShip(7001, 3, kShipX + 50, kShipY);
  moving.FVelocityX = 100;
  OtherShip(7002, 3, kShipX - 50, kShipY);
  TShipCommands::AidClick(&moving);
  EXPECT_EQ(Notices(), std::vector<std::string>{"对方船要在停泊状态"});
  EXPECT_TRUE(SentHex().empty());
  // A refused click must not leave a target behind. FPendingArg takes the ship's id with the
  // request that goes out, here 7002, which is 0x1B5A and travels as 5A 1B 00 00.
  EXPECT_EQ(Commands->FPendingArg, 0);
  TShipCommands::AidClick(Boats->GetBoat(Boats->FindBoatIndex(7002)));
  EXPECT_EQ(SentHex(), std::vector<std::string>{"9C 2B 5A 1B 00 00"});
  EXPECT_EQ(Commands->FPendingArg, 7002);
  TShipCommands::AidClick(Own);
  EXPECT_TRUE(SentHex().empty()) << "never the own ship";
}

TEST_F(ShipCommands, LandingTakesWalkableLandWithinTwoHundredPixels) {
  // Land (the ships' mask set) right of the ship; open water elsewhere.
  for (int32_t tx = (kShipX + 150) / 48; tx <= (kShipX + 260) / 48; ++tx) Mask.Tiles.insert({tx, kShipY / 48});
  // The land covers tile columns 23 to 26, x 1104 to 1295. The point 201 pixels away is therefore
  // still on land, and its refusal can come from the distance alone.
  struct TCase {
    const char* What;
    int32_t X, Y;
    std::vector<std::string> Notices, Sent;
  } cases[] = {
      {"land 200 pixels away", kShipX + 200, kShipY, {"登岸后，可利用〔指令〕->〔行动〕->〔出海〕按钮出海"}, {"9C 34 B0 04 E8 03"}},
      {"land 201 pixels away", kShipX + 201, kShipY, {"距离太远，无法登陆"}, {}},
      {"open water", kShipX - 100, kShipY, {}, {}},
  };
  for (const TCase& c : cases) {
    TShipCommands::LandClick(c.X, c.Y);
    EXPECT_EQ(Notices(), c.Notices) << c.What;
    EXPECT_EQ(SentHex(), c.Sent) << c.What;
  }
}

// The set-sail cursor takes open water (figures cannot walk it, ships do not run
// aground there) within 300 pixels of the own figure; any other point leaves it
// waiting, and only the point taken is kept for the boarding.
TEST_F(ShipCommands, SettingSailTakesOpenWaterWithinThreeHundredPixelsOfTheFigure) {
  // The accepted request carries BC 02 2C 01, which is x 700 and y 300. With the click 300 pixels
  // to the right, this relies on the fixture placing the figure at (400, 300).
  const Twb_Man& me = *wb_ManManager->FOwnMan;
  const int32_t x0 = me.GetX(), y0 = me.GetY();
  // A lake east of the figure, whose far end is shallow (the ships' mask set).
  for (int32_t cx = (x0 + 100) / 16; cx <= (x0 + 340) / 16; ++cx) Mask.Walls.insert({cx, y0 / 16});
  // With the figure at (400, 300) the lake spans x 496 to 751 and this shallow tile x 624 to 671.
  // The click at 650 meets the shallows, 700 is deep water, and 701 is still lake, so that one
  // fails by distance.
  Mask.Tiles.insert({(x0 + 250) / 48, y0 / 48});
  struct TCase {
    const char* What;
    int32_t X, Y;
    std::vector<std::string> Notices, Sent;
  } cases[] = {
      {"water 301 pixels away", x0 + 301, y0, {"距离太远，无法出海"}, {}},
      {"land near by", x0 + 40, y0, {}, {}},
      {"shallow water", x0 + 250, y0, {}, {}},
      {"open water 300 pixels away", x0 + 300, y0, {}, {"9C 36 BC 02 2C 01"}},
  };
  for (const TCase& c : cases) {
    // Cleared for each case, so a point found here afterwards can only have been stored by this
    // click.
    wb_Cursor->LaunchX = wb_Cursor->LaunchY = 0;
    TShipCommands::ArmSetSail();
    // As the router runs an armed action: the one shot is spent first.
    wb_Cursor->OneShot = 0;
    TShipCommands::SetSailClick(c.X, c.Y);
    EXPECT_EQ(Notices(), c.Notices) << c.What;
    EXPECT_EQ(SentHex(), c.Sent) << c.What;
    // The case that expects a request is the one that takes the point; the launch point and the
    // one shot must agree with it. A refused click has to arm the cursor again, since the shot was
    // already spent.
    const bool taken = !c.Sent.empty();
    EXPECT_EQ(wb_Cursor->LaunchX, taken ? c.X : 0) << c.What;
    EXPECT_EQ(wb_Cursor->LaunchY, taken ? c.Y : 0) << c.What;
    // Refused, the cursor still waits for its water.
    EXPECT_EQ(wb_Cursor->OneShot, taken ? 0 : 1) << c.What;
    wb_Cursor->Reset();
  }
}

// The sea's way out asks to end the voyage once: again only after the captain has
// steered since.
TEST_F(ShipCommands, TheLeaveRequestGoesOutOnceUntilTheCaptainSteers) {
  Ctrl->FLeaveRequested = false;
  EXPECT_TRUE(Boats->TakeLeaveRequest());
  EXPECT_FALSE(Boats->TakeLeaveRequest());
  // A click on the map is how the captain steers. It makes the next leave request possible again
  // without the test touching FLeaveRequested.
  Boats->OnMapClick(kShipX + 300, kShipY);
  EXPECT_TRUE(Boats->TakeLeaveRequest());
}

TEST_F(ShipCommands, TheSailKeysTurnOnlyWhileTheWindowHasTheFocus) {
  // The set-up has to leave the focus on the window itself; otherwise the first key would not
  // reach the sails, and the checks below would fail for a reason of their own.
  ASSERT_EQ(H->Focus, Ctrl);
  PressKey('A');
  EXPECT_EQ(Ctrl->FSailDir, 4);
  EXPECT_TRUE(Ctrl->FSailPending);
  PressKey('D');
  PressKey('D');
  EXPECT_EQ(Ctrl->FSailDir, 6);
  // Sail directions run from 1 to 16 in a ring. Setting the last one directly saves ten presses
  // before the step over the end.
  Ctrl->FSailDir = 16;
  PressKey('D');
  EXPECT_EQ(Ctrl->FSailDir, 1) << "16 wraps to 1";
  PressKey('A');
  EXPECT_EQ(Ctrl->FSailDir, 16) << "1 wraps to 16";

  H->SetFocus(Ctrl->FChatEdit);
  PressKey('A');
  PressKey('D');
  EXPECT_EQ(Ctrl->FSailDir, 16) << "typing in the chat line turns nothing";

  // Another key while the window has the focus moves it to the chat line.
  H->SetFocus(Ctrl);
  // Q is no sail key, so it is taken as the start of typing.
  PressKey('Q');
  EXPECT_EQ(H->Focus, Ctrl->FChatEdit);
}

TEST_F(ShipCommands, TheMastCrewConfirmsTheSailWithEnterAndFurledSailsRefuse) {
  Boarded(2);
  ASSERT_TRUE(Ctrl->FOnMast);
  Ctrl->FSailsFurled = 0;
  H->SetFocus(Ctrl);
  // Both directions start equal, so a change of FCurrentDir after Enter can only come from the
  // turn confirmed there.
  Ctrl->FSailDir = Ctrl->FCurrentDir = 5;
  Ctrl->FSailButtons[3]->OnPress(0, 0);  // turn right
  ASSERT_TRUE(Ctrl->FSailPending);
  // Turning only proposes a direction, and Enter makes it the current one. The proposal is read
  // before the key so that the check does not depend on what Enter leaves in the field.
  const uint8_t proposed = Ctrl->FProposedDir;
  PressKey(13);
  EXPECT_FALSE(Ctrl->FSailPending);
  EXPECT_EQ(Ctrl->FCurrentDir, proposed);
  // Directions count from 1 and the table from 0. The angle then goes into the request as two
  // bytes, low byte first.
  const uint16_t angle = TOzm_CtrlBoat::kSailAngles[proposed - 1];
  char tail[16];
  std::snprintf(tail, sizeof tail, " 02 %02X %02X", angle & 0xFF, angle >> 8);
  EXPECT_EQ(SentHex(), std::vector<std::string>{"9C 11 " + kOtherIdHex + tail});

  Ctrl->FSailsFurled = 1;
  Ctrl->FSailButtons[2]->OnPress(0, 0);
  EXPECT_EQ(Notices(), std::vector<std::string>{"现在是收帆状态"});
  EXPECT_FALSE(Ctrl->FSailPending);
}

TEST_F(ShipCommands, TheGunLoadsOnCUntilTheBarRunsThenAimsOnSpaceWithAFullBar) {
  Boarded(10);
  ASSERT_TRUE(Ctrl->FOnGun);
  // Shells of kind k lie at FSupplies[k + 2], so this is five of kind 1. The totals are not kept
  // up by the assignment, hence the recount before a kind is chosen.
  Ctrl->FSupplies[3] = 5;
  Ctrl->RecountSupplies();
  Ctrl->SelectFirstShellKind();
  ASSERT_TRUE(Ctrl->FHasShells);
  H->SetFocus(Ctrl);

  // Two presses before the server's answer ask twice.
  PressKey('C');
  PressKey('C');
  const std::string load = "9C 1E " + kOtherIdHex + " 01 01";
  EXPECT_EQ(SentHex(), (std::vector<std::string>{load, load}));
  // The answer starts the reload bar of three seconds (what the loading message does).
  Ctrl->StartReload(wb_NowTime, 3000);
  // No server answers in this test, so the flag is set by hand along with the bar. From here C is
  // refused by FLoading and the aim by the bar, two separate conditions.
  Ctrl->FLoading = true;
  PressKey('C');
  EXPECT_TRUE(SentHex().empty()) << "nothing while loading";
  PressKey(32);
  EXPECT_NE(CursorKind(), 46) << "the bar is not full";
  Advance(2999);
  PressKey(32);
  EXPECT_NE(CursorKind(), 46);
  // The bar is full at exactly 3000 ms: 2999 still refuses to aim, one more allows it.
  Advance(1);
  Ctrl->FFiringEdit->SetText("60");
  PressKey(32);
  EXPECT_EQ(CursorKind(), 46);
  EXPECT_EQ(Ctrl->FFiringValue, 60);
  EXPECT_EQ(Ctrl->FReloadMs, 0u) << "the bar is freed";
  EXPECT_TRUE(Ctrl->FLoading) << "until the shot";
  PressKey('C');
  EXPECT_TRUE(SentHex().empty());
}

// A value out of range is not moved to the nearer limit but replaced by 45, and the edit line is
// rewritten to match: both 5 and 90 become 45, while 15 and 85 stand.
TEST_F(ShipCommands, AFiringValueOutsideFifteenToEightyFiveAimsAtFortyFive) {
  Boarded(10);
  Ctrl->FSupplies[3] = 5;
  Ctrl->RecountSupplies();
  const std::pair<const char*, int32_t> cases[] = {{"5", 45}, {"90", 45}, {"0", 45}, {"", 45},
                                                   {"15", 15}, {"85", 85}, {"44", 44}};
  for (const auto& [text, value] : cases) {
    wb_Cursor->SetKind(0);
    // A bar of 1000 ms begun 5000 ms ago is already full, so the clock need not move. It is
    // started anew for each case because aiming uses it up.
    Ctrl->StartReload(wb_NowTime - 5000, 1000);
    Ctrl->FFiringEdit->SetText(text);
    Ctrl->FGunButtons[0]->OnPress(0, 0);
    EXPECT_EQ(Ctrl->FFiringValue, value) << '"' << text << '"';
    EXPECT_EQ(Ctrl->FFiringEdit->Text, std::to_string(value)) << '"' << text << '"';
  }
}

// Unlike aiming, stepping stops at the limits: 83 goes to 84, 85 and stays there on the third W.
// An empty line has no number to step from and remains empty.
TEST_F(ShipCommands, WAndSStepTheFiringValueWithinFifteenToEightyFive) {
  const struct {
    const char* Start;
    uint16_t Key;
    int Presses;
    const char* End;
  } cases[] = {{"83", 'W', 3, "85"}, {"17", 'S', 3, "15"}, {"50", 'W', 1, "51"}, {"", 'W', 1, ""}};
  for (const auto& c : cases) {
    Ctrl->FFiringEdit->SetText(c.Start);
    for (int i = 0; i < c.Presses; ++i) PressKey(c.Key);
    EXPECT_EQ(Ctrl->FFiringEdit->Text, c.End) << c.Start << " " << char(c.Key);
  }
}

TEST_F(ShipCommands, TheGunRefusesWithoutShellsAndInTheSafeHarbour) {
  Boarded(10);
  PressKey('C');
  EXPECT_EQ(Notices(), std::vector<std::string>{"弹药用尽了"});
  // The first refusal came from the missing shells. With some aboard, the position set next is the
  // one thing left that can refuse the gun.
  Ctrl->FSupplies[4] = 5;
  Ctrl->RecountSupplies();
  Own->FX = 1300;
  Own->FY = 4800;
  PressKey('C');
  EXPECT_EQ(Notices(), std::vector<std::string>{"船只在安全区域不能发炮"});
  EXPECT_TRUE(SentHex().empty());
}

TEST_F(ShipCommands, TheCrewPopUpShowsAfterFourHundredMillisecondsOnAPostIcon) {
  MoveTo(245 + 5, 442 + 35 + 5);
  Advance(400);
  // Both a pop-up not yet created and a hidden one count as not shown; at exactly 400 ms the wait
  // is not over.
  EXPECT_TRUE(SessionSlot(&TShipsState::wb_WorkerPop) == nullptr || !SessionSlot(&TShipsState::wb_WorkerPop)->Visible);
  Advance(1);
  Frame();
  ASSERT_NE(SessionSlot(&TShipsState::wb_WorkerPop), nullptr);
  EXPECT_TRUE(SessionSlot(&TShipsState::wb_WorkerPop)->Visible);
  EXPECT_EQ(SessionSlot(&TShipsState::wb_WorkerPop)->FKind, 1);
  // No time passes and no frame runs between this move and the check: once the pop-up is open,
  // changing icons needs no second wait.
  MoveTo(502 + 5, 442 + 35 + 5);
  EXPECT_EQ(SessionSlot(&TShipsState::wb_WorkerPop)->FKind, 5) << "the pop-up follows the icon under the mouse";
}

TEST_F(ShipCommands, ThePopUpListsThePostsAtTheirPlacesWithTheirMarks) {
  TOzm_WorkerPop pop;
  Ctrl->FMasts[0] = {6001, "阿飞", 9};
  // Mast 2 is left empty. It gives no line, yet the third mast keeps its own name and its own
  // height, so a gap does not move the lines after it.
  Ctrl->FMasts[2] = {6003, "小马", 0};
  pop.FKind = 1;
  const auto masts = pop.Lines(*Ctrl);
  ASSERT_EQ(masts.size(), 2u);
  EXPECT_EQ(masts[0].Text, "第一桅杆：阿飞");
  EXPECT_EQ(masts[1].Text, "第三桅杆：小马");
  EXPECT_EQ(masts[1].Y, 80);
  // Sail frames count from 1, with eight cells to a row of 23 pixels: frame 8 ends the first row
  // and 9 opens the second.
  EXPECT_EQ(TOzm_WorkerPop::SailCell(masts[0].SailFrame), (TRect{0, 23, 22, 46})) << "frame 9: row 2, first cell";
  EXPECT_EQ(TOzm_WorkerPop::SailCell(0), TRect{}) << "frame 0 draws no sail";

  // Three manned gun decks, two of them past the ship's part list.
  Ctrl->FGunParts = {20};
  Ctrl->FGuns[0] = {6001, "甲", 10};
  Ctrl->FGuns[2] = {6002, "乙", 12};
  Ctrl->FGuns[5] = {6003, "丙", 15};
  pop.FKind = 2;
  const auto guns = pop.Lines(*Ctrl);
  ASSERT_EQ(guns.size(), 3u);
  EXPECT_EQ((std::pair{guns[0].X, guns[0].Y}), (std::pair{25, 15}));
  EXPECT_EQ((std::pair{guns[1].X, guns[1].Y}), (std::pair{25, 55}));
  EXPECT_EQ((std::pair{guns[2].X, guns[2].Y}), (std::pair{230, 35}));
  EXPECT_EQ(guns[1].Text, ":乙");
  EXPECT_EQ(guns[2].Hit, (TRect{230, 35, 414, 51}));

  Ctrl->FRepairs[1] = {6004, "丁", 21};
  pop.FKind = 3;
  EXPECT_EQ(pop.Lines(*Ctrl).at(0).Text, "修复室二:丁");
}

TEST_F(ShipCommands, TheShipLinesNameCaptainShipZonePlaceAndTime) {
  Boats->FCaptainName = "船王";
  Boats->FSeaZoneName = "第四海域";
  Own->FName = "海鸥";
  Own->FX = 1318;
  Own->FY = 4869;
  // Month and day are kept from 0 and shown from 1, so 10 and 1 read as 11 and 2. Hour 2 picks the
  // third of the twelve double hours, and the quarter is shown as stored.
  Scene.FMonth = 10;
  Scene.FDay = 1;
  Scene.FHour = 2;
  Scene.FQuarter = 3;
  TOzm_WorkerPop pop;
  pop.FKind = 5;
  std::vector<std::string> texts;
  for (const auto& l : pop.Lines(*Ctrl)) texts.push_back(l.Text);
  EXPECT_EQ(texts, (std::vector<std::string>{"船长：船王", "船号：海鸥", "海域：第四海域", "座标：1318，4869",
                                             "时辰：11月  2日 寅时 3刻"}));
  EXPECT_EQ(TOzm_WorkerPop::GameTimeText(8, 9, 0, 0), " 9月 10日 子时 0刻");
}

}  // namespace
