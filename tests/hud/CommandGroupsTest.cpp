// The martial-art commands and the porter, book-boy, tax and refuse-list commands of
// the command panel: their refusals in order, the practice throttle on the frame
// clock, the cursors they arm and the bytes they send.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/util/FrameClock.h"
#include "engine/util/NotBuilt.h"
#include "features/martial/Ozm_UseForce.h"
#include "hud/CastrateInfo.h"
#include "hud/CommandFixture.h"
#include "hud/CommandForm.h"
#include "support/EventAnswer.h"
#include "world/session/GameEvents.h"
#include "hud/InpowerForm.h"
#include "hud/NoteForm.h"
#include "items/NameAnswers.h"
#include "items/Ozm_Form.h"
#include "scene/SceneCtrl.h"
#include "support/EventAnswer.h"
#include "world/session/GameEvents.h"
#include "text/ChineseType.h"
#include "ui/Cursor.h"
#include "ui/DialogDriver.h"
#include "ui/OKCancelForm.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Player.h"
#include "world/PlayerManager.h"
#include "world/Role.h"
#include "world/SceneState.h"
#include "features/martial/MartialState.h"
#include "hud/HudState.h"

namespace {

// Runs command codes and dialog answers through Twb_CommandForm, then reads back the three things
// they can leave behind: the last notice in Log, the bytes sent and the state of the cursor or an
// opened window. Most tests are tables whose loop first restores a passing state, then spoils one
// value, so a row fails for a single reason. Reading SentHex() also takes the messages away, which
// lets consecutive checks in one test count only what came since the last read. Global pointers
// and session slots are shared with the code under test, so whatever a test points at its own
// locals has to be put back before it returns.
class CommandGroups : public TCommandTest {
 protected:
  void SetUp() override {
    // The base fixture goes first; the list window is hooked on top of it and, in TearDown,
    // unhooked before the base is taken down.
    TCommandTest::SetUp();
    wb_OzmForm = &Choice;
  }
  void TearDown() override {
    wb_OzmForm = nullptr;
    TCommandTest::TearDown();
  }
  // A character able to practise internal power.
  void ReadyToPractise() {
    // These values pass the practice checks with little to spare: vitality 12 is one above the
    // refused 11, and a basic skill level of 1 is enough. A test can therefore lower one field and
    // know which check answers.
    Role.FChosenInnerArt = 1001;
    Role.FVitality = 12;
    Role.FEssence = Role.FEssenceMax = 100;
    Role.FSpirit = Role.FSpiritMax = 100;
    Role.FBasicSkills[5].Level = 1;
    Role.FInnerForce = 100;
  }

  // Stands in for the shared choice list that the porter command fills, so its title and rows can
  // be read without picking a line.
  TOzm_Form Choice;
};

// ---- Martial-art commands ----

TEST_F(CommandGroups, PractisingInternalPowerRefusesInOrderAndSends) {
  // Set spoils the ready state after it has been rebuilt. Notice and Sent are separate because a
  // command may stop silently: an empty Notice with Sent false is a silent refusal.
  struct TCase {
    const char* Name;
    std::function<void()> Set;
    std::string Notice;  // empty: silent
    bool Sent;
  };
  // Essence is compared with half its maximum: with a maximum of 100, 49 is refused and 50 passes.
  // The basic skill counts as present if either its level or its experience is above zero, so {0,
  // 7} still sends while {} is refused.
  const std::vector<TCase> cases = {
      {"reserved id", [&] { Own->FId = 71; }, "", false},
      {"cursor armed", [&] { wb_Cursor->Kind = 6; }, "", false},
      {"no art chosen", [&] { Role.FChosenInnerArt = 0; }, "请在武功灯笼先指定使用内功", false},
      {"in battle", [&] { Scene.FSceneKind = 3; }, "战斗中不得执行本指令", false},
      {"qi 11", [&] { Role.FVitality = 11; }, "气不足", false},
      {"essence just under half", [&] { Role.FEssence = 49; }, "精或神比例不足", false},
      {"spirit just under half", [&] { Role.FSpirit = 49; }, "精或神比例不足", false},
      {"essence exactly half", [&] { Role.FEssence = 50; }, "", true},
      {"no basic internal power", [&] { Role.FBasicSkills[5] = {}; }, "基本内功不足", false},
      {"basic experience only", [&] { Role.FBasicSkills[5] = {0, 7}; }, "", true},
      {"plain", [] {}, "", true},
  };
  for (const TCase& c : cases) {
    // Restores what the previous row changed. The id, scene and cursor lines that follow do the
    // same for the fields ReadyToPractise leaves alone.
    ReadyToPractise();
    Own->FId = 5000;
    Scene.FSceneKind = 0;
    wb_Cursor->Kind = 0;
    // Ten seconds is past the five-second throttle, so a row that sends cannot silence the next
    // one.
    wb_NowTime += 10'000;
    // LastNotice() reads the newest message, so a notice left from the previous row would be taken
    // for this one's.
    Log.FMessages.clear();
    c.Set();
    Twb_CommandForm::RunMartialCommand(3000);
    EXPECT_EQ(LastNotice(), c.Notice) << c.Name;
    // Kept in a variable because a second SentHex() call would come back empty.
    const std::vector<std::string> sent = SentHex();
    EXPECT_EQ(sent.size(), c.Sent ? 1u : 0u) << c.Name;
    // Five characters are the first two bytes with the blank between them; whatever follows in the
    // message is not checked here.
    if (c.Sent && !sent.empty()) { EXPECT_EQ(sent[0].substr(0, 5), "62 01") << c.Name; }
  }
}

TEST_F(CommandGroups, PractisingInternalPowerSendsAtMostOnceInFiveSeconds) {
  ReadyToPractise();
  // The clock is set by hand from here on: sent at 100,000, silent at 104,999, sent again at
  // 105,000. The limit is therefore inclusive, with exactly 5000 elapsed being enough.
  wb_NowTime = 100'000;
  Twb_CommandForm::RunMartialCommand(3000);
  EXPECT_EQ(SentHex().size(), 1u);
  wb_NowTime += 4999;
  Twb_CommandForm::RunMartialCommand(3000);
  EXPECT_TRUE(SentHex().empty());
  // The throttle is silent; it gives no notice, unlike the refusals for missing strength.
  EXPECT_EQ(LastNotice(), "");
  wb_NowTime += 1;
  Twb_CommandForm::RunMartialCommand(3000);
  EXPECT_EQ(SentHex().size(), 1u);
  // A refused practice leaves the stamp as it was.
  wb_NowTime += 5000;
  // The clock now stands at 110,000, just 5000 after the last send. The refused call and the good
  // one share that moment, so had the refusal renewed the stamp, the second call would be
  // throttled and nothing would be sent.
  Role.FVitality = 0;
  Twb_CommandForm::RunMartialCommand(3000);
  Role.FVitality = 12;
  Twb_CommandForm::RunMartialCommand(3000);
  // Counts both calls above together: none from the refused one, one from the other.
  EXPECT_EQ(SentHex().size(), 1u);
}

// The inner-force window opens once; the art lantern's kind-6 slot counts as the
// inner-force art chosen.
TEST_F(CommandGroups, UsingInnerForceOpensItsWindowOnce) {
  Own->FId = 5000;
  // The lowest force that is let through; 19 is refused in the thresholds test below.
  Role.FInnerForce = 20;
  Role.FChosenInnerArt = 0;
  // Slots are counted from zero, so kind 6 is index 5. With FChosenInnerArt at 0 this slot alone
  // satisfies the check.
  Role.FArtSlots[5] = 1002;
  Twb_CommandForm::RunMartialCommand(3003);
  ASSERT_NE(SessionSlot(&TMartialState::wb_UseForce), nullptr);
  // Remembered so that the repeated command can be shown to keep the same window rather than
  // replace it.
  TOzm_UseForce* first = SessionSlot(&TMartialState::wb_UseForce);
  Twb_CommandForm::RunMartialCommand(3003);
  EXPECT_EQ(SessionSlot(&TMartialState::wb_UseForce), first);
  EXPECT_EQ(LastNotice(), "");
  SessionSlot(&TMartialState::wb_UseForce)->Close();
  // With both sources of a chosen art empty the command must refuse. The slot being null
  // afterwards shows two things: Close() cleared it and the refusal opened no new window.
  Role.FArtSlots[5] = 0;
  Twb_CommandForm::RunMartialCommand(3003);
  EXPECT_EQ(SessionSlot(&TMartialState::wb_UseForce), nullptr);
  EXPECT_EQ(LastNotice(), "请在武功灯笼先指定使用内功");
}

// Codes 3007 and 3009 make, 3008 and 3010 dispel, and the two pairs have different limits: making
// passes at 30 force and dispelling is refused at 39.
TEST_F(CommandGroups, InternalPowerAndTalismanThresholds) {
  struct TCase {
    const char* Name;
    int32_t Code;
    int32_t Force;
    uint16_t Art;  // learned at level 60 (0 none)
    // Uses id 200 in place of 5000. Together with the 71 of the other tests it shows that more
    // than one id is treated as reserved.
    bool ReservedId;
    std::string Notice;
    int32_t CursorKind;  // armed afterwards (0 none)
  };
  // A reserved id affects the two pairs differently: making stops without a notice and arms
  // nothing, while dispelling still arms cursor kind 6. The rows also pair the art with the
  // command: 3616 and 3607 are accepted for 3007, 1337 for 3009, and knowing 3607 does not help
  // with 3010.
  const std::vector<TCase> cases = {
      {"use force 19", 3003, 19, 0, false, "内力需20点以上", 0},
      {"make without the art", 3007, 100, 0, false, "天山六阳掌等级不足", 0},
      {"make with 29 power", 3007, 29, 3616, false, "内力不足", 0},
      {"make with 30 power", 3007, 30, 3607, false, "", 40},
      {"make ice with 30 power", 3009, 30, 1337, false, "", 41},
      {"make, reserved id", 3007, 100, 3607, true, "", 0},
      {"make ice, reserved id", 3009, 100, 1331, true, "", 0},
      {"dispel with 39 power", 3008, 39, 3607, false, "内力不足", 0},
      {"dispel ice without the art", 3010, 100, 3607, false, "北冥逍遥掌等级不足", 0},
      {"dispel, reserved id", 3008, 40, 3607, true, "", 6},
      {"dispel ice, reserved id", 3010, 40, 1331, true, "", 6},
  };
  // The making runs as the scene's timed cursor action, from the moment it is armed.
  Twb_SceneCtrl scene;
  // The scene lives on this test's stack, so the previous pointer is kept and put back at the end;
  // otherwise the global would point at a destroyed object.
  Twb_SceneCtrl* savedScene = std::exchange(wb_SceneCtrl, &scene);
  for (const TCase& c : cases) {
    scene.FTimedAction = 0;
    scene.FTimedActionStart = 0;
    Role.FChosenInnerArt = 1001;
    Role.FInnerForce = c.Force;
    // Empties the arts of the previous row, so that a row with Art 0 really has none learned.
    Role.FArts = {};
    if (c.Art != 0) {
      Role.FArts[0].ArtNo = c.Art;
      Role.FArts[0].Level = 60;
    }
    Own->FId = c.ReservedId ? 200 : 5000;
    // An armed cursor would carry over, and its kind is one of the results compared below.
    wb_Cursor->Reset();
    Log.FMessages.clear();
    Twb_CommandForm::RunMartialCommand(c.Code);
    EXPECT_EQ(LastNotice(), c.Notice) << c.Name;
    EXPECT_EQ(wb_Cursor->Kind, c.CursorKind) << c.Name;
    // Only the making cursors, 40 and 41, start the timed action. Kind 6 for dispelling leaves
    // both scene fields at zero.
    const bool timed = c.CursorKind == 40 || c.CursorKind == 41;
    EXPECT_EQ(scene.FTimedAction, timed ? 1 : 0) << c.Name;
    EXPECT_EQ(scene.FTimedActionStart, timed ? wb_NowTime : 0u) << c.Name;
  }
  wb_SceneCtrl = savedScene;
}

TEST_F(CommandGroups, ArtPracticeRefusesTheDrillHallBeforeTheReservedIds) {
  // Id 71 and map 10718 would each stop the command. The notice appears, so the map is looked at
  // first; a reserved id alone would have been silent.
  Own->FId = 71;
  Own->SetMapNo(10718);
  Twb_CommandForm::RunMartialCommand(3001);
  EXPECT_EQ(LastNotice(), "此场景不得执行本指令！");
  Log.FMessages.clear();
  Own->SetMapNo(1802);
  Twb_CommandForm::RunMartialCommand(3001);  // a reserved id: silent
  EXPECT_EQ(LastNotice(), "");
  // Same map as before, with an ordinary id: now the notice about the place comes through, which
  // shows that the reserved id had been hiding it.
  Own->FId = 5000;
  Twb_CommandForm::RunMartialCommand(3001);
  EXPECT_EQ(LastNotice(), "此处无法修练武功");
  Own->SetMapNo(1000);
}

TEST_F(CommandGroups, RapportRequestsAndAnswers) {
  Twb_Man* other = Mans.GetByIndex(Mans.AddMan(7001));
  Twb_CommandForm::RunMartialCommand(3004);
  // The command itself only arms the cursor; the request goes out on the click that follows.
  ASSERT_EQ(wb_Cursor->Kind, 7);
  // Oneself is ignored. The cursor action stays usable, as the later clicks run it without a new
  // command.
  H->Hover = Own;
  wb_Cursor->ClickAction(TMouseButton::mbLeft, 0);
  EXPECT_TRUE(SentHex().empty());
  // A character busy with one of its activities is not asked.
  other->FKindByte = 0x41;
  H->Hover = other;
  wb_Cursor->ClickAction(TMouseButton::mbLeft, 0);
  EXPECT_TRUE(SentHex().empty());
  // Bit 0x01 is what made 0x41 busy; with only 0x40 left the request is sent. The id follows in
  // four bytes, lowest first: 7001 is 0x1B59, hence 59 1B 00 00.
  other->FKindByte = 0x40;  // an aura flag only
  wb_Cursor->ClickAction(TMouseButton::mbLeft, 0);
  EXPECT_EQ(SentHex(), std::vector<std::string>{"90 01 59 1B 00 00"});
  Twb_CommandForm::RunMartialCommand(3006);
  Twb_CommandForm::ConfirmCancelRapport(false);
  Twb_CommandForm::ConfirmCancelRapport(true);
  // Checked as one sequence over the three calls above: two messages come out of them, in this
  // order.
  EXPECT_EQ(SentHex(), (std::vector<std::string>{"90 03", "90 04"}));
}


TEST_F(CommandGroups, CastrationStepRefusesWomenAndTheCastratedElseWarns) {
  struct TCase {
    uint8_t Sex, Castrated;
    std::string Notice;
  };
  // The accepted row has to stay last. It leaves the warning window open, and the refused rows
  // expect the slot to be null.
  for (const TCase& c : std::vector<TCase>{{2, 0, "女生无法使用此功能"}, {1, 1, "你已自宫过了"}, {1, 0, ""}}) {
    Role.FSex = c.Sex;
    Role.FCastrated = c.Castrated;
    Log.FMessages.clear();
    Twb_CommandForm::RunMartialCommand(3011);
    EXPECT_EQ(LastNotice(), c.Notice);
    EXPECT_EQ(SessionSlot(&THudState::wb_CastrateInfo) != nullptr, c.Notice.empty());
  }
  // The short-cut bar's question: Cancel does nothing, OK runs the command (the open
  // warning is kept, not doubled).
  Twix_CastrateInfo* first = SessionSlot(&THudState::wb_CastrateInfo);
  Twb_CommandForm::ConfirmCastration(false);
  Twb_CommandForm::ConfirmCastration(true);
  EXPECT_EQ(SessionSlot(&THudState::wb_CastrateInfo), first);
}

TEST_F(CommandGroups, CastrationWarningCancelEndsItAndOkAsksForThePassword) {
  // The password confirmations the warning asks for.
  std::vector<uint32_t> kinds;
  // Takes the place of the password dialog: it only records the kind asked for. It answers for as
  // long as the object lives, so it is held until the end of the test.
  const TEventAnswer<TPasswordConfirmAsked> password(World.Modules, [&kinds](TPasswordConfirmAsked& e) { kinds.push_back(e.Kind); });
  Role.FSex = 1;
  Twb_CommandForm::RunMartialCommand(3011);
  ASSERT_NE(SessionSlot(&THudState::wb_CastrateInfo), nullptr);
  Twix_CastrateInfo* first = SessionSlot(&THudState::wb_CastrateInfo);
  EXPECT_TRUE(first->Visible);
  // Cancel empties the slot and asks for nothing, so the command can be run again from the start.
  first->FCancelButton->OnPress(TShiftState{}, 0);
  EXPECT_EQ(SessionSlot(&THudState::wb_CastrateInfo), nullptr);
  EXPECT_TRUE(kinds.empty());
  Twb_CommandForm::RunMartialCommand(3011);
  ASSERT_NE(SessionSlot(&THudState::wb_CastrateInfo), nullptr);
  SessionSlot(&THudState::wb_CastrateInfo)->FOkButton->OnPress(TShiftState{}, 0);
  EXPECT_EQ(SessionSlot(&THudState::wb_CastrateInfo), nullptr);
  // Exactly one request across both rounds, which can only come from OK, since kinds was still
  // empty after Cancel.
  EXPECT_EQ(kinds, std::vector<uint32_t>{4});
}

// With the traditional-character display the film plays first; the command goes on
// only when the film has ended.
struct TFilmLink {
  // Film numbers in the order asked; its size tells whether a later command asked again.
  std::vector<int32_t> Films;
  // What the asker wants run when the film is over. The test calls it by hand in place of the
  // film's end.
  void (*Then)() = nullptr;
};

// link is declared before the answer object because the handler writes to it by reference and must
// not outlive it.
TEST_F(CommandGroups, CastrationWaitsForTheFilmOnlyWithTheTraditionalDisplay) {
  TFilmLink link;
  const TEventAnswer<TFilmAsked> film(World.Modules, [&link](TFilmAsked& e) {
    link.Films.push_back(e.Film);
    link.Then = e.Then;
  });
  // The character type is a global setting that other tests read too, so it is restored on the
  // last line.
  const int savedType = wb_ChineseType;
  Role.FSex = 1;
  wb_ChineseType = 1;
  Twb_CommandForm::RunMartialCommand(3011);
  EXPECT_EQ(link.Films, std::vector<int32_t>{0});
  // While the film is pending no warning may be open; the command has only handed over its
  // continuation.
  EXPECT_EQ(SessionSlot(&THudState::wb_CastrateInfo), nullptr);
  ASSERT_TRUE(link.Then);
  link.Then();
  EXPECT_NE(SessionSlot(&THudState::wb_CastrateInfo), nullptr);
  // Closes the warning, so that finding one after the second command proves that command opened
  // it.
  SessionSlot(&THudState::wb_CastrateInfo)->FCancelButton->OnPress(TShiftState{}, 0);
  // Simplified characters: no film, the warning at once.
  wb_ChineseType = 0;
  Twb_CommandForm::RunMartialCommand(3011);
  EXPECT_EQ(link.Films.size(), 1u);
  EXPECT_NE(SessionSlot(&THudState::wb_CastrateInfo), nullptr);
  wb_ChineseType = savedType;
}

// The window works on its own FPowerRatio, copied from the role at opening; the role's ratio
// changes only when the choice is applied.
TEST_F(CommandGroups, InternalPowerWindowSendsOnlyAChangedRatio) {
  Role.FInnerForceRatio = 30;
  Twb_CommandForm::RunMartialCommand(3002);
  ASSERT_NE(SessionSlot(&THudState::wb_InpowerForm), nullptr);
  Twb_InpowerForm& form = *SessionSlot(&THudState::wb_InpowerForm);
  EXPECT_EQ(form.FPowerRatio, 30);
  // Step k's rectangle: 96 x 16 from (20 + 110 * ((k - 1) mod 2), 45 + 20 * ((k - 1) div 2)).
  struct TCase {
    int32_t Dx, Dy, Step;
  };
  // Both far edges belong to the rectangle. Step 5 starts at (20, 85) and ends at (115, 100), so
  // 116 is already outside and gives 0. Step 10 is column 1, row 4: it starts at (130, 125) and
  // ends at (225, 140).
  for (const TCase& c : std::vector<TCase>{{20, 85, 5}, {115, 100, 5}, {116, 85, 0}, {130, 45, 2},
                                           {225, 140, 10}, {226, 140, 0}, {20, 44, 0}}) {
    // StepAt takes screen positions, so the window's corner is added to the offsets.
    EXPECT_EQ(form.StepAt(form.Left + c.Dx, form.Top + c.Dy), c.Step) << c.Dx << "," << c.Dy;
  }
  H->MouseX = form.Left + 20;
  H->MouseY = form.Top + 85;
  // The coordinates passed are zero on purpose of showing nothing: the position that counts is
  // H->MouseX and H->MouseY, set just before. Step 5 becomes a ratio of 50, ten per step.
  form.MouseDown(TShiftState{}, 0, 0);
  EXPECT_EQ(form.FPowerRatio, 50);
  form.ApplyClick();
  // The second byte is the ratio itself: 0x32 is 50.
  EXPECT_EQ(SentHex(), std::vector<std::string>{"53 32"});
  EXPECT_EQ(LastNotice(), "设定内力为五成功力");
  EXPECT_EQ(Role.FInnerForceRatio, 50);
  // The role's own ratio again: nothing sent, nothing told.
  Log.FMessages.clear();
  // The role now holds 50 as well, so chosen and stored ratio are equal and the apply has nothing
  // to do.
  form.ApplyClick();
  EXPECT_TRUE(SentHex().empty());
  EXPECT_TRUE(Log.FMessages.empty());
  // A choice dropped by Cancel is forgotten at the next opening; the same window.
  H->MouseX = form.Left + 130;
  H->MouseY = form.Top + 125;
  form.MouseDown(TShiftState{}, 0, 0);
  EXPECT_EQ(form.FPowerRatio, 100);
  // The choice of 100 was never applied, so the role still has 50 and the new opening reads that
  // back.
  Twb_CommandForm::RunMartialCommand(3002);
  EXPECT_EQ(SessionSlot(&THudState::wb_InpowerForm), &form);
  EXPECT_EQ(form.FPowerRatio, 50);
}

// ---- Answers and clicks ----

TEST_F(CommandGroups, DuelAnswerIsTheConfirmationWithTheChallenger) {
  // The second byte is the answer, 01 for OK and 02 for Cancel; the challenger's id 7001 follows
  // in both cases.
  Twb_CommandForm::DuelAnswered(true, 7001);
  Twb_CommandForm::DuelAnswered(false, 7001);
  EXPECT_EQ(SentHex(), (std::vector<std::string>{"31 01 59 1B 00 00", "31 02 59 1B 00 00"}));
}

TEST_F(CommandGroups, RingQuestionReachesSquaredDistance12099) {
  Twb_Man* other = Mans.GetByIndex(Mans.AddMan(7001));
  other->SetMapNo(1000);
  struct TCase {
    int32_t Dx, Dy;
    uint16_t Ring;
    std::vector<std::string> Sent;
    std::string Notice;
  };
  // Reach is judged by dx * dx + dy * dy. The pair (99, 30) gives 9,801 + 900 = 10,701 and is
  // answered; (110, 0) gives 12,100 and is too far. The sign of an offset does not matter. The
  // message ends in the ring number, low byte first: 23045 is 0x5A05, hence 05 5A.
  const std::vector<TCase> cases = {
      {99, 30, 23045, {"9B 33 59 1B 00 00 05 5A"}, "询问讯息已送出，请耐心等候"},  // 12,099
      {-30, -99, 23046, {"9B 33 59 1B 00 00 06 5A"}, "询问讯息已送出，请耐心等候"},
      {110, 0, 23045, {}, "距离太远"},  // 12,100
      {10, 0, 0, {}, ""},                // no ring on the cursor
  };
  for (const TCase& c : cases) {
    other->PlaceAt(400 + c.Dx, 300 + c.Dy, 0);
    Log.FMessages.clear();
    // Needed for each row, because the click sets the cursor back to kind 0 whatever its outcome.
    wb_Cursor->SetKind(101);
    wb_Cursor->ItemNo = c.Ring;
    H->Hover = other;
    Commands->RingQuestionClick();
    EXPECT_EQ(SentHex(), c.Sent) << c.Dx << "," << c.Dy;
    EXPECT_EQ(LastNotice(), c.Notice) << c.Dx << "," << c.Dy;
    EXPECT_EQ(wb_Cursor->Kind, 0) << c.Dx << "," << c.Dy;
  }
  // Wearing a ring already: within reach only the reset; too far still says so.
  Role.FEquip[7].Item = 23046;
  // The far row still says too far with a ring worn, so distance is checked before the worn ring.
  // The hovered character is the one left from the loop above.
  for (const TCase& c : std::vector<TCase>{{10, 0, 23045, {}, ""}, {110, 0, 23045, {}, "距离太远"}}) {
    other->PlaceAt(400 + c.Dx, 300 + c.Dy, 0);
    Log.FMessages.clear();
    wb_Cursor->SetKind(101);
    wb_Cursor->ItemNo = c.Ring;
    Commands->RingQuestionClick();
    EXPECT_EQ(SentHex(), c.Sent) << c.Dx;
    EXPECT_EQ(LastNotice(), c.Notice) << c.Dx;
    EXPECT_EQ(wb_Cursor->Kind, 0) << c.Dx;
  }
  // Takes the ring off again; otherwise the last case could end early because of it and not
  // because the target is oneself.
  Role.FEquip[7].Item = 0;
  // Oneself: nothing but the reset.
  wb_Cursor->SetKind(101);
  wb_Cursor->ItemNo = 23045;
  H->Hover = Own;
  Commands->RingQuestionClick();
  EXPECT_TRUE(SentHex().empty());
  EXPECT_EQ(wb_Cursor->Kind, 0);
}

TEST_F(CommandGroups, LoveMessageGoesToTheSpouseInsideTheCircle) {
  Twb_Man* spouse = Mans.GetByIndex(Mans.AddMan(7001));
  spouse->SetMapNo(1000);
  Role.FSpouseId = 7001;
  Twb_Player ownRecord(5000), spouseRecord(7001);
  // Both figures borrow player records from this test's stack, so the pointers are cleared at the
  // end, before the records go away.
  Own->FPlayer = &ownRecord;
  spouse->FPlayer = &spouseRecord;
  Own->SetFigure(0x01);
  struct TCase {
    int32_t Dx, Dy;
    uint8_t Figure;
    std::vector<std::string> Sent;
    std::string Notice;
  };
  // The circle is tested as a box, 85 to either side and 40 up or down: the corner (85, 40)
  // passes, while 86 or 41 alone fails. The pair (110, 1) lies outside the box too but says too
  // far, so the distance check comes first. A refusal is not silent on the wire: it sends A3 0B in
  // place of A3 09 with the spouse's id.
  const std::vector<TCase> cases = {
      {85, 40, 0x81, {"A3 09 59 1B 00 00"}, "爱的讯息已送出，请耐心等候"},
      {-85, -40, 0x81, {"A3 09 59 1B 00 00"}, "爱的讯息已送出，请耐心等候"},
      {86, 0, 0x81, {"A3 0B"}, "对方要站在圈圈内"},
      {0, 41, 0x81, {"A3 0B"}, "对方要站在圈圈内"},
      {110, 1, 0x81, {"A3 0B"}, "距离太远"},  // 12,101
      {10, 0, 0x02, {"A3 0B"}, "请选择适当人选"},
  };
  for (const TCase& c : cases) {
    spouse->PlaceAt(400 + c.Dx, 300 + c.Dy, 0);
    spouse->SetFigure(c.Figure);
    Log.FMessages.clear();
    H->Hover = spouse;
    Commands->LoveMessageClick();
    EXPECT_EQ(SentHex(), c.Sent) << c.Dx << "," << c.Dy;
    EXPECT_EQ(LastNotice(), c.Notice) << c.Dx << "," << c.Dy;
  }
  // At sea the ships' points are measured: figures far apart on two ships side by side.
  auto ships = std::make_unique<TEventAnswer<TShipPositionAsked>>(World.Modules, [](TShipPositionAsked& e) {
    e.Known = true;
    e.X = e.ShipId == 1 ? 1000 : 1080;
    e.Y = 500;
  });
  spouse->SetFigure(0x81);
  // The figure stands at (2000, 2000), far out of reach of the places used above. The ships are at
  // 1000 and 1080 on the same height, so the measured offset is 80 and within the 85 allowed.
  spouse->PlaceAt(2000, 2000, 0);
  Own->FOnShipId = 1;
  spouse->FOnShipId = 2;
  Commands->LoveMessageClick();
  EXPECT_EQ(SentHex(), std::vector<std::string>{"A3 09 59 1B 00 00"});
  // Both leave their ships before the answer is withdrawn, so the last case measures the figures
  // again.
  spouse->FOnShipId = Own->FOnShipId = 0;
  ships.reset();
  // Not the spouse: refused, and the cursor action ends.
  Role.FSpouseId = 7002;
  // An offset of 10 is well inside the circle, which leaves the spouse's id as the only reason to
  // refuse.
  spouse->PlaceAt(410, 300, 0);
  wb_Cursor->SetKind(101);
  Commands->LoveMessageClick();
  EXPECT_EQ(LastNotice(), "对方必须是自己的配偶");
  EXPECT_EQ(SentHex(), std::vector<std::string>{"A3 0B"});
  EXPECT_EQ(wb_Cursor->Kind, 0);
  Own->FPlayer = nullptr;
  spouse->FPlayer = nullptr;
}

TEST_F(CommandGroups, AnswersCarryOneForOkAndTwoForCancel) {
  // These fields are set beforehand by the panel, and the answers read them. The name survives an
  // answer, as both the war and the alliance row send it.
  Commands->FWarOrgName = "AB";
  Commands->FPendingItemNo = 58526;
  Commands->FPendingItemValue = 3;
  Commands->FPendingItemTag = 7;
  struct TCase {
    const char* Name;
    std::function<void()> Run;
    std::vector<std::string> Sent;
  };
  using F = Twb_CommandForm;
  // Not all questions report a Cancel: war, alliance and wedding answers carry 02, whereas
  // marriage step 18 and the item target send nothing. The item message shows the pending fields:
  // 58526 is 0xE49E and goes as 9E E4, the value 3 as 03 00 and the tag 7 as 07.
  const std::vector<TCase> cases = {
      {"war accepted", [] { F::OrgWarAnswered(true, 1); }, {"89 01 01 41 42"}},
      {"alliance refused", [] { F::OrgWarAnswered(false, 4); }, {"89 04 02 41 42"}},
      {"kind 5", [] { F::OrgWarAnswered(true, 5); }, {}},
      {"wedding refused", [] { F::WeddingAnswered(false, 7001); }, {"8A 0C 59 1B 00 00 02"}},
      {"marriage step 18", [] { F::MarriageStep18Answered(true); }, {"8A 12"}},
      {"marriage step 18 cancelled", [] { F::MarriageStep18Answered(false); }, {}},
      {"item target", [] { F::ConfirmItemTarget(true); }, {"9E 52 9E E4 03 00 07"}},
      {"item target cancelled", [] { F::ConfirmItemTarget(false); }, {}},
      {"rename with a blank", [] { RenameAnswered(true, "A B"); }, {}},
      {"rename", [] { RenameAnswered(true, "AB"); }, {"31 3B 76 93 41 42"}},
  };
  for (const TCase& c : cases) {
    Log.FMessages.clear();
    c.Run();
    EXPECT_EQ(SentHex(), c.Sent) << c.Name;
  }
  // Run once more because the loop compares only the sent bytes; here the notice for a name with a
  // blank is checked.
  RenameAnswered(true, "A B");
  EXPECT_EQ(LastNotice(), "不正确的新名称");
}

// Refusing the free-PK notice and the deleted character's box both end the game.
TEST_F(CommandGroups, TheRefusedPkNoticeAndADeletedCharacterEndTheGame) {
  int ends = 0;
  // Counts the requests to end the game in place of ending it.
  const TEventAnswer<TGameExitAsked> ending(World.Modules, [&ends](TGameExitAsked&) { ++ends; });
  Twb_CommandForm::PkNoticeAnswered(true);
  EXPECT_EQ(ends, 0);
  Twb_CommandForm::PkNoticeAnswered(false);
  EXPECT_EQ(ends, 1);
  Twb_CommandForm::RoleDeleted();
  EXPECT_EQ(ends, 2);
  // Leaving is asked for inside the program; neither way out sends a message of its own.
  EXPECT_TRUE(SentHex().empty());
}

TEST_F(CommandGroups, SectMenuNamesAreCheckedAgainstTheOnlineMembers) {
  Twb_PlayerManager players;
  wb_PlayerManager = &players;
  Twb_Player ownRecord(5000);
  ownRecord.FSectId = 9;
  Own->FPlayer = &ownRecord;
  // AddPlayer gives back an index, which GetByIndex turns into the record to fill in.
  const auto add = [&](int32_t id, const char* name, uint16_t sect) {
    Twb_Player* p = players.GetByIndex(players.AddPlayer(id));
    p->SetName(name);
    p->FSectId = sect;
  };
  add(5000, "SELF", 9);
  add(7001, "AB", 9);
  add(7002, "OTHER", 3);
  add(7003, "MASTER", 9);
  // The master is in sect 9 like the player, so the sect check passes and the refusal can come
  // only from this id.
  Role.FMasterPlayerId = 7003;
  struct TCase {
    const char* Name;
    int32_t Action;  // the sect menu's pending name
    std::string Typed;
    std::string Notice;
    std::vector<std::string> Sent;
  };
  // A name that is not online cannot be checked here, so a warning for it is sent as typed. A
  // title needs the member to be online and refuses instead. The long name has 17 letters; the
  // message stops at 0x50, the letter P, which is the sixteenth.
  const std::vector<TCase> cases = {
      {"warn a member", 1, "AB", "", {"A1 1A 41 42"}},
      {"warn one not online", 1, "GONE", "", {"A1 1A 47 4F 4E 45"}},
      {"warn another sect's", 1, "OTHER", "此人非本门派", {}},
      {"warn oneself", 1, "SELF", "掌门不能警告自己", {}},
      {"warn the master", 1, "MASTER", "不能警告自己的师父", {}},
      {"forgive, cut to 16", 2, "ABCDEFGHIJKLMNOPQ", "", {"A1 1E 41 42 43 44 45 46 47 48 49 4A 4B 4C 4D 4E 4F 50"}},
      {"title one not online", 3, "GONE", "此人不在线上", {}},
      {"successor of another sect", 4, "OTHER", "此人非本门派", {}},
  };
  for (const TCase& c : cases) {
    Log.FMessages.clear();
    // SectNameAnswer picks the handler for the pending action, and the handler is then called with
    // OK and the typed text.
    Twb_CommandForm::SectNameAnswer(c.Action)(true, c.Typed);
    EXPECT_EQ(LastNotice(), c.Notice) << c.Name;
    EXPECT_EQ(SentHex(), c.Sent) << c.Name;
  }
  // Actions past the four known ones have no handler, so a caller has to expect null.
  EXPECT_EQ(Twb_CommandForm::SectNameAnswer(5), nullptr);
  // A title: the member first, then the title for the remembered id.
  Twb_CommandForm::SectTitleNameEntered(true, "AB");
  // The name is turned into an id here and kept, since the next dialog supplies only the title
  // text.
  EXPECT_EQ(Commands->FSectTargetId, 7001);
  Twb_CommandForm::SectTitleEntered(true, "X");
  EXPECT_EQ(SentHex(), std::vector<std::string>{"A1 0D 59 1B 00 00 58"});
  // The successor asks before the hand-over goes.
  Twb_CommandForm::SectHandOverEntered(true, "AB");
  // The name step only looks up the successor; the message waits for the confirmation.
  EXPECT_TRUE(SentHex().empty());
  Twb_CommandForm::SectHandOverConfirmed(true);
  EXPECT_EQ(SentHex(), std::vector<std::string>{"A1 06 59 1B 00 00"});
  Own->FPlayer = nullptr;
  // The manager is a local of this test, so the global pointer must not keep it.
  wb_PlayerManager = nullptr;
}

// ---- Companion commands ----

TEST_F(CommandGroups, BookBoyNeedsAThousandAndIsHiredOnce) {
  // One short of the price limit; 1000 exactly is enough.
  Role.FMoney = 999;
  Twb_CommandForm::RunCompanionCommand(2036);
  EXPECT_EQ(LastNotice(), "金钱不足 无法雇用书僮");
  EXPECT_TRUE(SentHex().empty());
  Role.FMoney = 1000;
  Twb_CommandForm::RunCompanionCommand(2036);
  EXPECT_EQ(Role.FBookBoy, 1);
  // Hiring again is stopped by FBookBoy and sends nothing, as the message list below shows.
  Twb_CommandForm::RunCompanionCommand(2036);
  EXPECT_EQ(LastNotice(), "已经有雇用书僮了");
  Twb_CommandForm::RunCompanionCommand(2037);
  Twb_CommandForm::RunCompanionCommand(2037);  // none hired: nothing
  // Four calls since the last read, two messages: the repeated hiring and the repeated dismissal
  // add none.
  EXPECT_EQ(SentHex(), (std::vector<std::string>{"9E 37 01", "9E 37 02"}));
  EXPECT_EQ(Role.FBookBoy, 0);
}

TEST_F(CommandGroups, PorterIsRefusedWhereNoneComesElseOffersTheChoiceAndCalls) {
  struct TCase {
    uint16_t Map;
    std::string Notice;
  };
  // Maps 9141 and 9142 are neighbours with opposite results. The allowed map comes last, so the
  // list examined after the loop is the one it opened.
  for (const TCase& c : std::vector<TCase>{{9141, "此处不可使用脚夫指令"}, {10404, "此处不可使用脚夫指令"},
                                           {2885, "此处不可使用脚夫指令"}, {9142, ""}}) {
    Own->SetMapNo(c.Map);
    Log.FMessages.clear();
    Twb_CommandForm::RunCompanionCommand(2033);
    EXPECT_EQ(LastNotice(), c.Notice) << c.Map;
    // An allowed map sends the call at once, along with showing the list; no line has to be picked
    // first.
    EXPECT_EQ(SentHex(), c.Notice.empty() ? std::vector<std::string>{"9E 25"} : std::vector<std::string>{}) << c.Map;
  }
  ASSERT_NE(wb_OzmForm, nullptr);
  EXPECT_EQ(wb_OzmForm->FTitle, "请选择要存放的方式");
  std::vector<std::string> rows;
  for (const auto& row : wb_OzmForm->FRows) rows.push_back(row.Text);
  EXPECT_EQ(rows, (std::vector<std::string>{"1.存放钱庄", "2.存放保险箱"}));
  EXPECT_TRUE(wb_OzmForm->FShown);
}

TEST_F(CommandGroups, TaxAndRefuseListSendTheirRequests) {
  Twb_CommandForm::RunCompanionCommand(2023);
  Twb_CommandForm::RunCompanionCommand(2025);
  // Neither command asks anything first: one call gives one two-byte request.
  EXPECT_EQ(SentHex(), (std::vector<std::string>{"9E 18", "A3 03"}));
}

}  // namespace
