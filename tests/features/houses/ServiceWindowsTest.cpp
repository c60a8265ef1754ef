// The houses module's service windows in a game session of their own, on the manual
// clock: the resource radar's sweep, blink and beeps by level and its two buttons;
// the worker list of a resource area and the worker pick it arms; the wish editor
// and reader; the portable logistics and escort menus with their hit boxes and the
// request rate limit.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "features/houses/PortableMenus.h"
#include "features/houses/Radar.h"
#include "features/houses/WishMessages.h"
#include "features/trade/EscortWindows.h"
#include "hud/CommandFixture.h"
#include "items/LogisticsLists.h"
#include "engine/util/GameNotice.h"
#include "support/LeBytes.h"
#include "ui/Cursor.h"
#include "ui/Ozm_Memo.h"
#include "world/Ozm_ItemNpc.h"
#include "world/Ozm_ItemNpcManager.h"
#include "world/Player.h"
#include "world/PlayerManager.h"
#include "world/Wix_HighLevelSkill.h"
#include "world/WishLights.h"
#include "world/session/Dispatch.h"
#include "world/session/GameModule.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "features/trade/EscortState.h"
#include "features/houses/HousesState.h"
#include "items/ItemsState.h"

// SetUp runs both registrations before it builds the session. The trade one is needed because a
// line of the escort menu opens a window whose slot is in TEscortState.
void RegisterHouseServiceWindows(TGameModule& m);
void RegisterTrade(TGameModule& m);

namespace {

// One call of the radar's sound sink, stamped with the manual clock, so that the gaps between
// beeps can be compared to the millisecond.
struct TBeep {
  std::string Name;
  bool Skip;
  uint32_t At;
};

// Members are destroyed in reverse order, and Modules holds on to Handlers while Session is built
// from Modules, so the declaration order has to stay. Tests feed the windows through Send, move
// time with Step, and read back pictures, beeps, notices and queued requests.
struct HouseServices : TCommandTest {
  TDispatch Handlers;
  TGameModule Modules{Handlers};
  TSessionContext Context;
  std::unique_ptr<TGameSession> Session;
  Twix_Radar::TSoundSink SavedSink;
  std::vector<TBeep> Beeps;
  Twb_PlayerManager Players;
  TOzm_ItemNpcManager Placed;
  Twix_HighLevelSkill Skills;
  std::vector<std::string> Notices;
  TNoticeSink SavedNotices;

  // Gives each picture key a number of its own from 300 up (radar is 300, radar01 is 301), so that
  // Drawn can tell from a recorded picture number which key was painted.
  HouseServices() {
    int no = 300;
    for (const char* key : {"radar", "radar01", "radarR", "radarY", "radarG", "UnApp", "UnCan", "AppRes_s", "CanSer_s",
                            "AppRes", "CanSer", "add003", "home03s", "home03", "org016s", "org016", "org007s",
                            "org007", "Beatify", "alf001", "wish1", "wish2", "wish3"})
      Paint.Numbers[key] = no++;
    // Buttons take the mouse where their picture is opaque, so these keys get a solid area of 200
    // by 40 for the clicks to land on.
    for (const char* key : {"AppRes_s", "CanSer_s", "AppRes", "CanSer", "home03s", "home03", "org007s", "org007"})
      Paint.Opaque[Paint.Numbers[key]] = {TRect{0, 0, 200, 40}};
  }

  void SetUp() override {
    TCommandTest::SetUp();
    RegisterHouseServiceWindows(Modules);
    RegisterTrade(Modules);
    // The items state has to be registered before the session is built, because the logistics test
    // reads and writes wb_LogisticsLists through the session.
    Modules.State<TItemsState>();
    // The former sink is kept and put back in TearDown, because the new one captures this fixture
    // and must not outlive it.
    SavedNotices = SetNoticeSink({[this](const std::string& Text, int) { Notices.push_back(Text); }, nullptr});
    SavedSink = Twix_Radar::SoundSink();
    Twix_Radar::SoundSink() = [this](const std::string& Name, bool Skip) { Beeps.push_back({Name, Skip, wb_NowTime}); };
    wb_PlayerManager = &Players;
    // Comes after the registrations and before the SessionValue lines below, which name a member
    // only and so find their state through the current session.
    Session = std::make_unique<TGameSession>(Modules);
    wb_GameSession = Session.get();
    SessionValue(&TWorldState::wb_ItemNpcManager) = &Placed;
    SessionValue(&TWorldState::wb_HighLevelSkill) = &Skills;
  }
  // Undoes SetUp from the end: the session's pointers to Placed and Skills are cleared while there
  // is still a session to reach them through, then the global is emptied, and the session itself
  // is destroyed after that.
  void TearDown() override {
    SessionValue(&TWorldState::wb_HighLevelSkill) = nullptr;
    SessionValue(&TWorldState::wb_ItemNpcManager) = nullptr;
    wb_GameSession = nullptr;
    Session.reset();
    wb_PlayerManager = nullptr;
    Twix_Radar::SoundSink() = SavedSink;
    SetNoticeSink(SavedNotices);
    TCommandTest::TearDown();
  }
  // The sub code travels as the first byte of the body, ahead of rest.
  void Send(uint8_t code, uint8_t sub, const std::string& rest) { Handlers.Dispatch(Context, code, U8(sub) + rest); }
  // The byte 1 after the sub code is the kind that carries a survey result. Survey(5, 3, 7) gives
  // the body 01 01 05 03 07 00, with the area in two bytes, low byte first.
  void Survey(uint8_t level, uint8_t direction, uint16_t area) { Send(189, 1, U8(1) + U8(level) + U8(direction) + U16(area)); }
  int Picture(const std::string& key) { return Paint.Numbers[key]; }
  // The pictures of Key drawn in the last frame.
  std::vector<TRecordingPaint::TPicture> Drawn(const std::string& key) {
    std::vector<TRecordingPaint::TPicture> out;
    for (const auto& p : Paint.Pictures)
      if (p.PicNo == Picture(key)) out.push_back(p);
    return out;
  }
  // The recorded pictures are dropped before the clock moves, so Drawn and TextsOf see what this
  // step painted and nothing older.
  void Step(uint32_t ms) {
    Paint.Clear();
    Advance(ms);
  }
  // Frames of 10 ms until the sweep is over.
  void SweepOut() {
    // The sweep takes twelve steps of 410 ms, about 4.9 s. The limit of 1000 frames, 10 s, ends
    // the loop if the sweep never finishes, and the slot test ends it if the radar is gone.
    for (int i = 0; i < 1000 && SessionSlot(&THousesState::wb_Radar) && SessionSlot(&THousesState::wb_Radar)->FSteps < Twix_Radar::kSweepSteps; ++i) Step(10);
  }
  // Matches the whole text against every notice since the test began. Notices is never emptied, so
  // a text seen earlier in the same test still counts.
  bool Noticed(const std::string& text) const {
    for (const std::string& n : Notices)
      if (n == text) return true;
    return false;
  }
  void Known(int32_t id, const std::string& name) { Players.GetByIndex(Players.AddPlayer(id))->SetName(name); }
};

// ---- The radar ----

TEST_F(HouseServices, TheRadarSweepsTwelveStepsOfJustOver400MsShowingItsDirection) {
  // Direction 3 selects the cell that starts at 3 * 41 = 123 in the radar01 strip, which is how
  // the loop below recognises it.
  Survey(5, 3, 7);
  ASSERT_NE(SessionSlot(&THousesState::wb_Radar), nullptr);
  EXPECT_TRUE(Session->Owns(SessionSlot(&THousesState::wb_Radar)));
  EXPECT_NE(H->ModalOwner, SessionSlot(&THousesState::wb_Radar)) << "no modal lock";
  EXPECT_EQ(SessionSlot(&THousesState::wb_Radar)->Left, 690);
  EXPECT_EQ(SessionSlot(&THousesState::wb_Radar)->Top, 344);
  std::vector<uint32_t> shown;
  // 600 frames of 10 ms are 6 s, more than the 4.92 s of the sweep, so a thirteenth showing would
  // be caught.
  for (int i = 0; i < 600; ++i) {
    Step(10);
    for (const auto& p : Drawn("radar01"))
      if (p.Src.Left == 3 * 41) {
        EXPECT_EQ(p.X, 690 + 55);
        EXPECT_EQ(p.Y, 344 + 29);
        EXPECT_EQ(p.Src.Right, 4 * 41);
        shown.push_back(wb_NowTime);
      }
  }
  ASSERT_EQ(shown.size(), 12u) << "twelve steps, then the blinking";
  // At exactly 400 ms a step is not yet due. With frames 10 ms apart the next one comes at 410.
  for (size_t i = 1; i < shown.size(); ++i) EXPECT_EQ(shown[i] - shown[i - 1], 410u) << "step " << i;
  EXPECT_TRUE(Beeps.empty() || Beeps.front().At > shown.back()) << "no beep while sweeping";
  // A second result changes the level, not the finished sweep.
  Survey(4, 1, 7);
  Step(500);
  EXPECT_TRUE(Drawn("radar01").empty());
  EXPECT_EQ(Drawn("radarG").size(), 1u);
}

// Goes through the six levels on one radar. Each pass sweeps first, then watches 5 s of blinking
// and beeping and compares every interval with the level's row.
TEST_F(HouseServices, EachLevelBlinksAndBeepsAtItsOwnPace) {
  // blink and gap are the limits in milliseconds for the picture change and for the beep. skip is
  // the flag expected to reach the sound sink with each beep.
  struct Case {
    uint8_t level;
    const char* picture;
    uint32_t blink;
    const char* sound;
    uint32_t gap;
    bool skip;
  };
  // Two neighbouring levels share a picture, so blink is what tells them apart on the screen.
  // Level 0 is the one row without the skip flag.
  const Case cases[] = {{0, "radarR", 50, "radars1", 80, false},   {1, "radarR", 80, "radars1", 400, true},
                        {2, "radarY", 160, "radars2", 800, true},  {3, "radarY", 200, "radars3", 1000, true},
                        {4, "radarG", 280, "radars4", 1500, true}, {5, "radarG", 330, "radars5", 2000, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    Survey(c.level, 2, 9);
    ASSERT_NE(SessionSlot(&THousesState::wb_Radar), nullptr);
    // A new survey leaves a finished sweep finished, so from the second case on the sweep has to
    // be wound back by hand for each level to start alike.
    SessionSlot(&THousesState::wb_Radar)->FSteps = 0;
    SweepOut();
    // Drops beeps left from the level before, which would spoil the names and the gaps checked
    // below.
    Beeps.clear();
    std::vector<uint32_t> frames;
    // -1 stands for no frame seen yet, so the first strip is noted without checking what came
    // before it.
    int lastFrame = -1;
    // 5 s hold at least two beeps even at the slowest level, whose gap comes to 2010 ms.
    for (int i = 0; i < 500; ++i) {
      Step(10);
      const auto strips = Drawn(c.picture);
      ASSERT_EQ(strips.size(), 1u);
      EXPECT_EQ(strips[0].X, 690 + 4);
      EXPECT_EQ(strips[0].Src.Right - strips[0].Src.Left, 93);
      EXPECT_EQ(strips[0].Src.Bottom, 94);
      if (strips[0].Src.Left != lastFrame) {
        if (lastFrame >= 0) {
          // The strip has six cells of 93 pixels. After the last one, at 465, comes (465 + 93) %
          // 558 = 0, the first again.
          EXPECT_EQ(strips[0].Src.Left, (lastFrame + 93) % (6 * 93));
        }
        lastFrame = strips[0].Src.Left;
        frames.push_back(wb_NowTime);
      }
    }
    // Frames of 10 ms: the first frame past the interval.
    const uint32_t blinkStep = (c.blink / 10 + 1) * 10, beepStep = (c.gap / 10 + 1) * 10;
    // A limit of 50 ms gives 50 / 10 + 1 = 6 frames, so 60 ms, and a gap of 80 gives 90. An
    // interval that is an exact multiple of the frame still needs one frame more.
    ASSERT_GE(frames.size(), 3u);
    // Starts at 2 because frames[0] is when watching began, not when the picture changed, which
    // makes the first difference a partial interval.
    for (size_t i = 2; i < frames.size(); ++i) EXPECT_EQ(frames[i] - frames[i - 1], blinkStep);
    ASSERT_GE(Beeps.size(), 2u);
    for (size_t i = 0; i < Beeps.size(); ++i) {
      EXPECT_EQ(Beeps[i].Name, c.sound);
      EXPECT_EQ(Beeps[i].Skip, c.skip) << "level 0 beeps even within 720 ms";
      if (i > 0) {
        EXPECT_EQ(Beeps[i].At - Beeps[i - 1].At, beepStep);
      }
    }
  }
}

TEST_F(HouseServices, TheButtonsWaitForTheAreaAndForFiveMinutesAfterTheSurvey) {
  // The locked faces and the buttons share this height, 102 below the radar's top, so it serves
  // both the picture checks and the clicks.
  const int face = 344 + 102;
  // On the area both buttons show at once.
  Survey(0, 1, 4);
  Step(10);
  EXPECT_TRUE(SessionSlot(&THousesState::wb_Radar)->FApply->Visible);
  EXPECT_TRUE(SessionSlot(&THousesState::wb_Radar)->FCancel->Visible);
  EXPECT_TRUE(Drawn("UnApp").empty());
  EXPECT_TRUE(Drawn("UnCan").empty());
  // Away from it both are locked faces until 300,000 ms have passed.
  Survey(3, 1, 4);
  Step(10);
  EXPECT_FALSE(SessionSlot(&THousesState::wb_Radar)->FApply->Visible);
  EXPECT_FALSE(SessionSlot(&THousesState::wb_Radar)->FCancel->Visible);
  ASSERT_EQ(Drawn("UnApp").size(), 1u);
  EXPECT_EQ(Drawn("UnApp")[0].Y, face);
  ASSERT_EQ(Drawn("UnCan").size(), 1u);
  EXPECT_EQ(Drawn("UnCan")[0].X, 690 + 60);
  Step(300'000 - 20);
  EXPECT_FALSE(SessionSlot(&THousesState::wb_Radar)->FCancel->Visible) << "300,000 ms exactly still locks";
  Step(20);
  EXPECT_TRUE(SessionSlot(&THousesState::wb_Radar)->FCancel->Visible);
  // Time unlocks cancelling alone. Applying depends on level 0, so its locked face is still drawn
  // after the wait.
  EXPECT_FALSE(SessionSlot(&THousesState::wb_Radar)->FApply->Visible);
  EXPECT_TRUE(Drawn("UnCan").empty());
  EXPECT_EQ(Drawn("UnApp").size(), 1u);

  // Cancelling and (on the area) applying name the area and the action.
  Requests.Sent();
  Click(690 + 80, face + 10);
  Survey(0, 1, 4);
  Step(10);
  Click(690 + 20, face + 10);
  // The area goes low byte first, 04 00, and the last byte is the action: 02 for cancelling, 01
  // for applying.
  EXPECT_EQ(SentHex(), (std::vector<std::string>{"A0 02 04 00 02", "A0 02 04 00 01"}));
}

// Levels run from 0 to 5 and directions from 1 to 8. The cases lie just outside each edge, with
// 255 as the largest byte, and none may leave a radar behind.
TEST_F(HouseServices, ASurveyOutsideTheRadarsLevelsOrDirectionsIsDropped) {
  struct Case {
    uint8_t level, direction;
  };
  for (const Case c : {Case{6, 1}, Case{3, 0}, Case{3, 9}, Case{255, 4}}) {
    SCOPED_TRACE(std::to_string(c.level) + "/" + std::to_string(c.direction));
    Survey(c.level, c.direction, 2);
    EXPECT_EQ(SessionSlot(&THousesState::wb_Radar), nullptr);
  }
  // Kinds 2 and 3 are notices only.
  Send(189, 1, U8(2));
  // The kind comes right after the sub code. Kinds 2 and 3 carry no level, direction or area, and
  // each leads to one of the two notices below.
  Send(189, 1, U8(3));
  EXPECT_EQ(SessionSlot(&THousesState::wb_Radar), nullptr);
  EXPECT_TRUE(Noticed("已经没有资源可探勘了"));
  EXPECT_TRUE(Noticed("你目前的资源区已经有3个了 不能在探勘了"));
  // A new level from the server is taken within 0..5 only.
  Survey(4, 8, 2);
  // Sub code 5 carries the level alone. 9 is dropped and the radar stays at 4, while 1 is taken.
  Send(189, 5, U8(9));
  EXPECT_EQ(SessionSlot(&THousesState::wb_Radar)->FLevel, 4);
  Send(189, 5, U8(1));
  EXPECT_EQ(SessionSlot(&THousesState::wb_Radar)->FLevel, 1);
  // The own claim on another area leaves it; on its own area it goes.
  CloseRadarForArea(3);
  ASSERT_NE(SessionSlot(&THousesState::wb_Radar), nullptr);
  // The slot is empty once the radar closes, so its address is kept here to ask the window stack
  // about it afterwards.
  Twix_Radar* radar = SessionSlot(&THousesState::wb_Radar);
  CloseRadarForArea(2);
  EXPECT_EQ(SessionSlot(&THousesState::wb_Radar), nullptr);
  Frame();
  EXPECT_FALSE(H->OnStack(radar));
}

// ---- The worker list ----

TEST_F(HouseServices, TheWorkerListFillsTheSlotsAndNamesTheKnownPlayers) {
  Placed.AddResourceArea(59001, 5000, 12, 600, 400);
  Known(901, "Ann");
  Known(903, "Bo");
  // The message has no count: the worker ids follow the area up to its end. 902 is left unknown on
  // purpose, so that stored ids and shown names differ.
  Send(189, 9, U16(12) + U32(901) + U32(902) + U32(903));
  ASSERT_NE(SessionSlot(&THousesState::wb_PermitWorkerForm), nullptr);
  EXPECT_EQ(H->ModalOwner, SessionSlot(&THousesState::wb_PermitWorkerForm));
  EXPECT_EQ(SessionSlot(&THousesState::wb_PermitWorkerForm)->FNames, (std::vector<std::string>{"Ann", "Bo"}));
  const TOzm_ItemNpc* area = Placed.GetByIndex(Placed.IndexOfId(12, TOzm_ItemNpc::kResourceArea));
  ASSERT_NE(area, nullptr);
  // The area has four places, and 0 marks a free one.
  EXPECT_EQ(area->FWorkers, (std::array<int32_t, 4>{901, 902, 903, 0})) << "the unknown id is kept";
  Step(10);
  EXPECT_EQ(TextsOf("资源区授权人员").size(), 1u);
  ASSERT_EQ(TextsOf("Bo").size(), 1u);
  // Bo stands in the second row, 33 below the first, so the unknown id between the two names
  // leaves no blank row.
  EXPECT_EQ(TextsOf("Bo")[0].Y, 200 + 50 + 33);

  // Five ids keep four; an area not placed opens nothing.
  Send(189, 9, U16(12) + U32(1) + U32(2) + U32(3) + U32(4) + U32(5));
  EXPECT_EQ(area->FWorkers, (std::array<int32_t, 4>{1, 2, 3, 4}));
  // The window must be gone before the next message, or the empty slot checked at the end would
  // prove nothing about area 13.
  SessionSlot(&THousesState::wb_PermitWorkerForm)->Close();
  Frame();
  Send(189, 9, U16(13) + U32(901));
  EXPECT_EQ(SessionSlot(&THousesState::wb_PermitWorkerForm), nullptr);
}

TEST_F(HouseServices, AuthorisingArmsTheWorkerPickUnlessInAParty) {
  Placed.AddResourceArea(59001, 5000, 12, 600, 400);
  // This character has the same id as the one worker in the list that open sends, which is what
  // the later refusal rests on.
  Twb_Man* worker = Mans.GetByIndex(Mans.AddMan(901));
  worker->PlaceAt(420, 300, 0);
  // A failed ASSERT inside this lambda leaves the lambda and not the test.
  const auto open = [&] {
    Send(189, 9, U16(12) + U32(901));
    ASSERT_NE(SessionSlot(&THousesState::wb_PermitWorkerForm), nullptr);
    Step(10);
  };
  // The window stands at 300, 200 and the button at 88, 158 within it. The last 10 and 5 move the
  // click off the button's edge.
  const int buttonX = 300 + 88 + 10, buttonY = 200 + 158 + 5;
  // In a party: refused, and the window goes all the same.
  Own->FGroupId = 7;
  open();
  Click(buttonX, buttonY);
  Frame();
  EXPECT_TRUE(Noticed("组队中 无法授权"));
  EXPECT_EQ(SessionSlot(&THousesState::wb_PermitWorkerForm), nullptr);
  // Cursor kind 6 is the armed worker pick, so a refusal must not leave it set.
  EXPECT_NE(wb_Cursor->Kind, 6);
  EXPECT_EQ(H->ModalOwner, nullptr);

  // Group 0 means no party, and the same click now arms the pick.
  Own->FGroupId = 0;
  open();
  Click(buttonX, buttonY);
  Frame();
  EXPECT_EQ(SessionSlot(&THousesState::wb_PermitWorkerForm), nullptr);
  EXPECT_EQ(wb_Cursor->Kind, 6);
  ASSERT_TRUE(wb_Cursor->ClickAction);
  // The pick refuses a player already authorised, and a fifth worker.
  H->Hover = worker;
  // The pick acts on whatever H->Hover holds, so the test sets that and calls the action itself
  // instead of moving the mouse.
  wb_Cursor->ClickAction(TMouseButton::mbLeft, 0);
  EXPECT_TRUE(Noticed("此人已被授权在此资源区工作"));
  // This list replaces the stored one: 901 is no longer in it and all four places are taken, so
  // the next pick meets the other refusal. It also opens the window again, hence the Close below.
  Send(189, 9, U16(12) + U32(1) + U32(2) + U32(3) + U32(4));
  SessionSlot(&THousesState::wb_PermitWorkerForm)->Close();
  Frame();
  Requests.Sent();
  H->Hover = worker;
  wb_Cursor->ClickAction(TMouseButton::mbLeft, 0);
  EXPECT_TRUE(Noticed("授权人数已满"));
  EXPECT_TRUE(Requests.Sent().empty());
}

// ---- The wishes ----

struct HouseWishes : HouseServices {
  void SetUp() override {
    HouseServices::SetUp();
    MakeWishLanterns();
  }
  void TearDown() override {
    FreeWishLanterns();
    HouseServices::TearDown();
  }
  // Text goes in byte by byte to whichever control has the focus, so the editor must be open and
  // hold it.
  void Type(const std::string& bytes) {
    for (char c : bytes) H->KeyPress(c);
  }
  // Enter comes as a key-down with code 13, not as a key press like the letters.
  void Enter() {
    uint16_t key = 13;
    H->KeyDown(key, 0);
  }
  void ClickOk() { Click(214 + 154 + 10, 209 + 169 + 5); }
};

TEST_F(HouseWishes, AWishOfThreeLinesGoesOutJoinedAfterItsLantern) {
  // Sub code 76 opens the editor for the lantern in the next byte, and that number is what goes
  // out in front of the wish.
  Send(188, 76, U8(9));
  ASSERT_NE(SessionSlot(&THousesState::wb_EditWishMsg), nullptr);
  EXPECT_EQ(H->ModalOwner, SessionSlot(&THousesState::wb_EditWishMsg));
  EXPECT_EQ(H->Focus, SessionSlot(&THousesState::wb_EditWishMsg)->FMemo);
  EXPECT_EQ(WishLanterns()->FChosen, 9);
  Type("peace");
  Enter();
  Type("and");
  Enter();
  Type("rice");
  Requests.Sent();
  ClickOk();
  Frame();
  // Three leading bytes, the last being lantern 9, then the lines with nothing between them:
  // peace, and, rice become peaceandrice.
  EXPECT_EQ(Requests.Sent(), (std::vector<std::string>{std::string("\x9E\x3E\x09", 3) + "peaceandrice"}));
  EXPECT_EQ(SessionSlot(&THousesState::wb_EditWishMsg), nullptr);
  EXPECT_EQ(H->ModalOwner, nullptr);
}

TEST_F(HouseWishes, AnEmptyWishIsRefusedAndTheEditorStays) {
  Send(188, 76, U8(36));
  // Leaves line breaks but no text in the memo, which must still count as an empty wish.
  Enter();
  Requests.Sent();
  ClickOk();
  Frame();
  EXPECT_TRUE(Noticed("你还没许愿啊"));
  EXPECT_TRUE(Requests.Sent().empty());
  ASSERT_NE(SessionSlot(&THousesState::wb_EditWishMsg), nullptr);
  EXPECT_TRUE(SessionSlot(&THousesState::wb_EditWishMsg)->Visible);
  EXPECT_EQ(H->ModalOwner, SessionSlot(&THousesState::wb_EditWishMsg));
}

TEST_F(HouseWishes, TheEditorHoldsSixLinesOfThirtyBytes) {
  Send(188, 76, U8(1));
  // 250 bytes are more than the 6 * 30 = 180 that fit, and the four Enters after them try to add
  // further lines.
  Type(std::string(250, 'w'));
  for (int i = 0; i < 4; ++i) Enter();
  const TOzm_Memo& memo = *SessionSlot(&THousesState::wb_EditWishMsg)->FMemo;
  EXPECT_LE(memo.Lines.size(), 6u);
  for (const std::string& line : memo.Lines) EXPECT_LE(line.size(), 30u);
  EXPECT_LE(SessionSlot(&THousesState::wb_EditWishMsg)->Joined().size(), 180u);
}

TEST_F(HouseWishes, AWishForALanternThatDoesNotStandOpensNothing) {
  // Lanterns are numbered 1 to 36. 0 and 37 lie just outside, 255 is the largest byte, and FChosen
  // must stay at 0 for all three.
  for (uint8_t lantern : {0, 37, 255}) {
    SCOPED_TRACE(static_cast<int>(lantern));
    Send(188, 76, U8(lantern));
    EXPECT_EQ(SessionSlot(&THousesState::wb_EditWishMsg), nullptr);
    EXPECT_EQ(WishLanterns()->FChosen, 0);
  }
}

TEST_F(HouseWishes, TheReaderShowsLantern36AndClosesOnTheFirstClick) {
  WishLanterns()->SetWish(36, "Ann", "moon");
  // Called directly, with no server message, for the last valid number.
  OpenReadWishMsg(36);
  ASSERT_NE(SessionSlot(&THousesState::wb_ReadWishMsg), nullptr);
  EXPECT_EQ(H->ModalOwner, SessionSlot(&THousesState::wb_ReadWishMsg));
  Step(10);
  ASSERT_EQ(TextsOf("moon").size(), 1u);
  EXPECT_EQ(TextsOf("moon")[0].X, 250 + 55);
  Click(400, 300);
  Frame();
  EXPECT_EQ(SessionSlot(&THousesState::wb_ReadWishMsg), nullptr);
  EXPECT_EQ(H->ModalOwner, nullptr);
}

// ---- The portable menus ----

TEST_F(HouseServices, AMenuLineIsHitOnItsTextAndNotInTheGapBelow) {
  OpenPortableServiceMenu(58519);
  ASSERT_NE(SessionSlot(&THousesState::wb_VIExpress), nullptr);
  const Twix_VIExpress& menu = *SessionSlot(&THousesState::wb_VIExpress);
  struct Case {
    int x, y, line;
  };
  // Line 1 "1. 存放物品." is 12 bytes: x 80..190; line 7 "7. 我想要离开" 13 bytes.
  for (const Case c : {Case{80, 100, 0}, Case{190, 113, 0}, Case{191, 105, -1}, Case{79, 105, -1},
                       Case{100, 114, -1}, Case{100, 127, -1}, Case{100, 128, 1}, Case{200, 268, 6},
                       Case{201, 268, -1}, Case{100, 282, -1}}) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    EXPECT_EQ(menu.LineAt(c.x, c.y), c.line);
  }
  // A click in the gap does nothing and keeps the menu.
  Requests.Sent();
  // The menu stands at 92, 12, so this is y 120 within it, between the first line and the second.
  Click(92 + 100, 12 + 120);
  Frame();
  EXPECT_EQ(SessionSlot(&THousesState::wb_VIExpress), &menu);
  EXPECT_EQ(H->ModalOwner, &menu);
  EXPECT_TRUE(Requests.Sent().empty());
}

TEST_F(HouseServices, TheLogisticsLinesSendTheirRequestsAndSetThePendingList) {
  struct Case {
    int line;
    std::string sent;
    uint8_t pending;
  };
  // Starts from a kind that no line sets, so the 3 expected first must come from the click.
  SessionValue(&TItemsState::wb_LogisticsLists).Action = 0;
  // Line 6 first, then line 2 replaces its pending kind.
  for (const Case& c : {Case{5, "9E 2F", 3}, Case{1, "9E 2F", 1}, Case{2, "9E 2F", 2}, Case{0, "9E 2A", 2},
                        Case{3, "9E 2C", 2}, Case{4, "9E 28", 2}}) {
    // Three lines send the same 9E 2F and differ only in the pending kind they leave. The other
    // three leave it alone, so they expect the 2 set by the third case, and the order of the cases
    // matters.
    SCOPED_TRACE(c.line);
    OpenPortableServiceMenu(58519);
    ASSERT_NE(SessionSlot(&THousesState::wb_VIExpress), nullptr);
    Requests.Sent();
    Click(92 + 90, 12 + 100 + 28 * c.line + 5);
    Frame();
    EXPECT_EQ(SentHex(), (std::vector<std::string>{c.sent}));
    EXPECT_EQ(SessionValue(&TItemsState::wb_LogisticsLists).Action, c.pending);
    EXPECT_EQ(SessionSlot(&THousesState::wb_VIExpress), nullptr);
    EXPECT_EQ(H->ModalOwner, nullptr);
  }
  OpenPortableServiceMenu(58519);
  Click(92 + 90, 12 + 100 + 28 * 6 + 5);
  Frame();
  EXPECT_TRUE(Requests.Sent().empty()) << "leaving sends nothing";
  EXPECT_EQ(SessionSlot(&THousesState::wb_VIExpress), nullptr);
}

TEST_F(HouseServices, EscortLinesWaitWhileRequestsComeTooFast) {
  OpenPortableServiceMenu(58518);
  ASSERT_NE(SessionSlot(&THousesState::wb_VIBodyGuard), nullptr);
  Twix_VIBodyGuard* menu = SessionSlot(&THousesState::wb_VIBodyGuard);
  Step(10);
  ASSERT_EQ(TextsOf("随 身 镖 局").size(), 1u);
  // Five requests already this second: the sixth is refused.
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(Role.CanSendRequest());
  // CanSendRequest counts each time it is asked, so the five calls above use up this second's
  // allowance without sending anything.
  Click(92 + 90, 12 + 100 + 5);
  Frame();
  EXPECT_EQ(SessionSlot(&THousesState::wb_VIBodyGuard), menu);
  EXPECT_EQ(H->ModalOwner, menu);
  EXPECT_EQ(SessionSlot(&TEscortState::wb_BodyGaurdItemForm), nullptr);
  // A second later the same line opens the consignment and the menu goes.
  Step(1010);
  Click(92 + 90, 12 + 100 + 5);
  Frame();
  EXPECT_EQ(SessionSlot(&THousesState::wb_VIBodyGuard), nullptr);
  // The menu closes only when its line was carried out. While refused, above, it kept both its
  // slot and the modal lock.
  ASSERT_NE(SessionSlot(&TEscortState::wb_BodyGaurdItemForm), nullptr);
  EXPECT_TRUE(SessionSlot(&TEscortState::wb_BodyGaurdItemForm)->Visible);
}

}  // namespace
