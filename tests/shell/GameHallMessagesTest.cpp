// The mixed game message's notices and the Chinese chess table, in the game stage.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ByteString.h"
#include "support/LentItemRecords.h"
#include "WorldStageFixture.h"
#include "battle/DZ.h"
#include "features/minigames/Ozm_Casino.h"
#include "features/minigames/Wix_ChessMan.h"
#include "hud/CommandForm.h"
#include "hud/ControlForm.h"
#include "hud/NoteForm.h"
#include "scene/Fep_EventPack.h"
#include "scene/SceneCtrl.h"
#include "shell/stage/Dispatch.h"
#include "ui/Cursor.h"
#include "ui/MessageForm.h"
#include "world/Role.h"
#include "features/minigames/MinigamesState.h"

namespace {

using worldstage::U16;
using worldstage::U32;

// Each test sends message 184 through Handle with a payload whose first byte is the sub-code, then
// reads the effect from the stage's globals: the notice list, the message box, the role, the
// cursor, the scene control or a table game. SetUp empties the notices and the box so that a test
// sees just its own texts, and TearDown removes a chess game a test may have started. State
// carries over from one Handle to the next within a test, so the order of the messages matters in
// the tests that build up a bag, a table or a cursor.
struct GameHallMessages : WorldStage {
  void SetUp() override {
    // The base goes first, so that texts its own set-up leaves in the two forms are cleared as
    // well.
    WorldStage::SetUp();
    if (wb_NoteForm) wb_NoteForm->FMessages.clear();
    if (wb_MessageForm) wb_MessageForm->Caption.clear();
  }
  void TearDown() override {
    // The game goes before the stage it was started in. In tests that start none the pointer is
    // null, and deleting null does nothing.
    delete ChessManGame();
    WorldStage::TearDown();
  }
  // Joins the texts with "|", so one comparison checks wording, number and order: notices "a" and
  // "b" give "a|b". A missing form and an empty list both give "".
  std::string Notices() const {
    std::string all;
    if (wb_NoteForm)
      for (const auto& m : wb_NoteForm->FMessages) all += (all.empty() ? "" : "|") + m.Text;
    return all;
  }
};

TEST_F(GameHallMessages, NoticesByResultAndLastItem) {
  // Fatal checks, since the loop below uses both forms without testing them again.
  ASSERT_NE(wb_CommandForm, nullptr);
  ASSERT_NE(wb_MessageForm, nullptr);
  // LastItem is the item number the command form holds when the message comes. Notice and Box are
  // both compared in every row, so an empty one states that nothing may appear there.
  struct Case {
    uint16_t LastItem;
    std::string Payload;
    std::string Notice;
    std::string Box;
  } const kCases[] = {
      {0, OneByte(2) + OneByte(1), "抹施毒成功", ""},
      {0, OneByte(2) + OneByte(0), "抹施毒失败", ""},
      {0, OneByte(6) + OneByte(3), "武功记录失败", ""},
      {0, OneByte(97) + OneByte(1), "答对了", ""},
      {0, OneByte(98) + U32(12), "目前组织沙堡总数量：12个", ""},
      {58106, OneByte(99) + OneByte(1), "只能同时堆一雪人", ""},
      {12345, OneByte(99) + OneByte(1), "", ""},
      {12345, OneByte(99) + OneByte(0), "比赛未开始", ""},
      {0, OneByte(175) + OneByte(3), "有默契喔", ""},
      {0, OneByte(183) + OneByte(3), "", ""},
      {0, OneByte(185) + OneByte(2), "答错了", ""},
      {0, OneByte(16), "自宫成功", ""},
      {0, OneByte(170), "你的快速消点状态 已经结束了", ""},
      {28201, OneByte(172) + U32(40), "", "你的神佑丹消了40学点"},
      {44232, OneByte(172) + U32(40), "", ""},
      {0, OneByte(5), "目前没有任何武功记录", ""},
      {0, OneByte(31) + OneByte(1) + OneByte(0), "造营火数量客满，请稍待...", ""},
      {0, OneByte(31) + OneByte(2) + OneByte(0), "放置烤肉架失败", ""},
      {0, OneByte(31) + OneByte(2) + OneByte(1), "", ""},
      {0, OneByte(33) + U16(4) + U32(20002) + OneByte(0), "此桌已经有人开局", ""},
      {0, OneByte(33) + U16(4) + U32(10001) + OneByte(1), "", ""},
      {0, OneByte(35) + OneByte(0), "开桌失败", ""},
      {0, OneByte(36) + OneByte(3), "加入成功", ""},
      {0, OneByte(36) + OneByte(0), "加入失败", ""},
      // A cut field ends the case.
      {0, OneByte(98) + U16(12), "", ""},
  };
  for (const Case& c : kCases) {
    // The payload's size helps to tell apart the rows that expect no notice; the cut one at the
    // end is traced as "/3".
    SCOPED_TRACE(c.Notice + "/" + std::to_string(c.Payload.size()));
    wb_NoteForm->FMessages.clear();
    wb_MessageForm->Caption.clear();
    // Must be set before Handle, as the same payload can end differently by item: sub-code 99 with
    // 1 gives a notice after item 58106 and none after 12345.
    wb_CommandForm->FUseItemNo = c.LastItem;
    Handle(184, c.Payload);
    EXPECT_EQ(Notices(), c.Notice);
    EXPECT_EQ(wb_MessageForm->Caption, c.Box);
  }
  // Left by the row of sub-code 16; the rows after it must not take it back.
  EXPECT_EQ(wb_Role1->FCastrated, 1);
}

// Every sub-code of the mixed game message reaches its handler; the rest, under the
// dispatcher's name, has no effect.
TEST_F(GameHallMessages, RoutingOfEverySubCode) {
  // First and Last both belong to the range. The ranges don't overlap, which matters because the
  // search below runs on after a hit and would let the last one win.
  struct Range {
    int First, Last;
    const char* Name;
  } const kRoutes[] = {
      {1, 1, "OnSkyLantern"},        {2, 2, "OnPoisonResult"},      {3, 3, "OnItemValue"},
      {4, 4, "OnCashGift"},          {5, 5, "OnArtRecords"},        {6, 6, "OnArtRecordResult"},
      {7, 7, "OnPracticeCursor"},    {8, 8, "OnPracticeBroken"},    {9, 9, "OnArtPractice"},
      {10, 10, "ShowCompositeTalk"}, {11, 11, "OnTreasureMap"},     {13, 13, "OnBonusCheckIn"},
      {16, 16, "OnSelfCastration"},
      {17, 19, "OnPouchAndChest"},   {20, 25, "OnPlacedObjectMessage"}, {26, 28, "OnBarbecueMessage"},
      {29, 30, "OnGrillItem"},       {31, 31, "OnFirePlaced"},      {32, 32, "OnTableList"},
      {33, 33, "OnTableTaken"},      {35, 35, "OnTableOpened"},     {36, 36, "OnTableJoined"},
      {37, 37, "OnHallMessage37"},   {38, 38, "OnPlayerLeft"},      {39, 39, "OnHallMessage39"},
      {40, 40, "OnHallMessage40"},   {41, 41, "OnSeatList"},        {42, 42, "OnSeatState"},
      {43, 43, "OnHorseRest"},
      {51, 51, "OnMjDice"},          {52, 52, "OnMjDeal"},          {53, 53, "OnMjFlowers"},
      {54, 54, "OnMjHandOver"},      {55, 55, "OnMjExposedKong"},   {56, 56, "OnMjConcealedKong"},
      {57, 57, "OnMjPung"},          {58, 58, "OnMjDraw"},          {59, 59, "OnMjDiscard"},
      {60, 60, "OnMjChow"},          {61, 61, "OnMjTurn"},          {62, 62, "OnMjDecision"},
      {63, 63, "OnMjAddedKong"},     {64, 64, "OnMjResults"},       {65, 65, "OnMjClaimTimeUp"},
      {70, 78, "OnChessGame"},       {90, 95, "OnPlacedObjectMessage"}, {97, 97, "OnQuizResult"},
      {98, 98, "OnSandCastleCount"}, {99, 99, "OnPlaceRefused"},    {100, 109, "OnGoGameMessage"},
      {110, 119, "OnGoBangMessage"}, {150, 150, "OnStateMarkAndGuess"}, {151, 154, "OnPouchAndChest"},
      {160, 160, "OnThrow"}, {161, 161, "OnThrowHit"}, {162, 163, "OnPlacedObjectMessage"}, {164, 164, "OnWeatherSwitch"}, {170, 170, "OnQuickPointEnded"},
      {171, 171, "OnPillTimer171"},  {172, 172, "OnPillEnded"},     {173, 173, "OnPillValue"},
      {175, 175, "OnQuizAnswer"},    {176, 176, "OnRandomWaitEnded"},
      {177, 177, "OnPouchList"},     {178, 178, "OnPouchStored"},   {179, 179, "OnPouchTakenOut"},
      {180, 180, "OnPouchFlag"},     {181, 181, "OnChildInfo"},     {183, 183, "OnQuizAnswer"},
      {185, 185, "OnQuizAnswer"},    {186, 197, "OnChipsMahjong"},  {198, 198, "OnPlayerCannotGoOn"},
      {199, 206, "OnPokerGame"},
      {210, 210, "OnItemUseRefused"},
  };
  // Walks every value a sub-code byte can have. A value in no range, such as 0, 12 or 255, keeps
  // the dispatcher's own name.
  for (int sub = 0; sub < 256; ++sub) {
    const char* want = "DispatchGameMessage";
    for (const Range& r : kRoutes)
      if (sub >= r.First && sub <= r.Last) want = r.Name;
    // Compares the characters of the two names, not their addresses.
    EXPECT_STREQ(ServerDispatch().EntryName(184, OneByte(sub)), want) << sub;
  }
  std::vector<std::string> waiting;
  // rfind from position 0 can match at the very start alone, so this picks the entries whose text
  // begins with the prefix.
  for (const TDispatch::TNotBuiltEntry& e : ServerDispatch().NotBuiltEntries())
    if (e.What.rfind("server message 184/", 0) == 0) waiting.push_back(e.What);
  // The quizzes 96, 174, 182 and 184 open the quiz window, 13 the bonus window: none waits.
  EXPECT_TRUE(waiting.empty()) << waiting.front();
}

// Item changes of the grill and the value word; art practice keeps unknown arts out.
TEST_F(GameHallMessages, GrillItemsValuesAndArtPractice) {
  Twb_Role& role = *wb_Role1;
  constexpr uint16_t kMeat = 45030;
  TLentItemRecords records(100);
  records.Define(kMeat, 20);
  // The counts below are relative to this one, so the test holds whatever the stage's bag starts
  // with.
  const int32_t before = role.CountBagItem(kMeat);
  // Zeroed so that the later check proves the message wrote the item number.
  wb_CommandForm->FUseItemNo = 0;
  // The same message twice: each adds a piece, but the words about eating it hot may come just
  // once, as the count of hot checks.
  for (int i = 0; i < 2; ++i) Handle(184, OneByte(30) + U16(kMeat) + U16(0) + OneByte(200));
  EXPECT_EQ(role.CountBagItem(kMeat), before + 2);
  EXPECT_EQ(wb_CommandForm->FUseItemNo, kMeat);
  size_t hot = 0;
  for (const auto& m : wb_NoteForm->FMessages) hot += m.Text.find("趁热吃吧") != std::string::npos;
  EXPECT_EQ(hot, 1u);
  // Takes one of the two pieces back out of the bag, from before + 2 to before + 1.
  Handle(184, OneByte(29) + U16(kMeat) + U16(0) + OneByte(200));
  EXPECT_EQ(role.CountBagItem(kMeat), before + 1);
  EXPECT_NE(Notices().find("已经置入烤肉架"), std::string::npos);
  // Sub-code 3 gives the remaining piece the value 9 in place of 0. The removal after it therefore
  // names the piece with 9, and the count returns to before.
  Handle(184, OneByte(3) + U16(kMeat) + U16(0) + OneByte(200) + U16(0) + U16(9));
  Handle(184, OneByte(29) + U16(kMeat) + U16(9) + OneByte(200));
  EXPECT_EQ(role.CountBagItem(kMeat), before);
  // Practice of an art the player does not have changes no record.
  const auto arts = role.FArts;
  // Art 9999 at level 3 with 40 points: the notice still comes, while the records must equal the
  // copy taken before.
  Handle(184, OneByte(9) + U16(9999) + U16(3) + U32(40));
  for (size_t i = 0; i < arts.size(); ++i) {
    EXPECT_EQ(role.FArts[i].ArtNo, arts[i].ArtNo);
    EXPECT_EQ(role.FArts[i].Level, arts[i].Level);
  }
  // The searched text starts at the closing bracket, which leaves the art's name out of the check.
  EXPECT_NE(Notices().find("」，等级：3，熟练度：40"), std::string::npos);
}

// Another player leaving the own table ends its game; the own leaving does not. The
// game starts as the hall starts it: the player's chess table 3 is opened, a second
// player sits down and the server starts the table.
TEST_F(GameHallMessages, TheOtherPlayerLeavingEndsTheTableGame) {
  // Chosen before the hall is opened; the table messages below carry the same type 2.
  CasinoChosenType() = 2;
  Handle(184, OneByte(32));
  ASSERT_NE(SessionSlot(&TMinigamesState::wb_Casino), nullptr);
  // The table's record names the table first and the type second, 3 then 2, while the messages
  // around it give the type first. It ends with the player's own number.
  const std::string ownTable = OneByte(3) + OneByte(2) + OneByte(10) + OneByte(1) + U32(0) + OneByte(0) + U32(10001);
  Handle(184, OneByte(35) + OneByte(1) + OneByte(2) + ownTable);
  // The second player has to be seated before sub-code 39 starts the table, since the list checked
  // below holds both numbers in this order.
  Handle(184, OneByte(37) + OneByte(2) + OneByte(3) + U32(20002));
  Handle(184, OneByte(39) + OneByte(2) + OneByte(3));
  ASSERT_NE(ChessManGame(), nullptr);
  EXPECT_EQ(wb_SceneCtrl->FSmallGame, 37u);
  EXPECT_EQ(wb_SceneCtrl->FTablePlayers, (std::vector<int32_t>{10001, 20002}));
  // The own number comes first: once the other player's leaving has ended the game, there would be
  // nothing left to show that this message spares it.
  Handle(184, OneByte(38) + OneByte(2) + OneByte(3) + U32(10001));
  EXPECT_NE(ChessManGame(), nullptr);
  Handle(184, OneByte(38) + OneByte(2) + OneByte(3) + U32(20002));
  EXPECT_EQ(ChessManGame(), nullptr);
  EXPECT_NE(wb_SceneCtrl->FSceneKind, 3);
  EXPECT_NE(Notices().find("对方已离开此局"), std::string::npos);
}

// 60000 is the lower edge and gives 0; 60123 gives 123.
TEST_F(GameHallMessages, HorseRestIsOffsetBy60000) {
  for (uint32_t v : {60000u, 60123u}) {
    Handle(184, OneByte(43) + U32(v));
    EXPECT_EQ(wb_Role1->FHorseRest, v - 60000u);
  }
}

// Chess messages that arrive with no game running must be dropped, neither using the null game nor
// creating one.
TEST_F(GameHallMessages, ChessWaitsForItsGame) {
  Handle(184, OneByte(75) + U16(10) + OneByte(1) + U16(20) + OneByte(2));
  Handle(184, OneByte(70) + OneByte(1) + OneByte(10) + OneByte(20));
  EXPECT_EQ(ChessManGame(), nullptr);
}

// State marks map their values; code 0 hides the mark except on the ride map.
TEST_F(GameHallMessages, StateMarksOverCharacters) {
  Twb_Man* other = AddOther(20002);
  ASSERT_NE(other, nullptr);
  struct Case {
    uint16_t Map;
    uint16_t Value;
    uint8_t Shown;
    uint16_t Code;
  } const kCases[] = {{1000, 5, 1, 6}, {1000, 14, 1, 14}, {1000, 9, 1, 129}, {1000, 0, 0, 0}, {3345, 0, 1, 10102}};
  // All rows use the same character, so each must overwrite the last: value 0 clears the 129 left
  // by value 9, and the ride map's row shows the mark again.
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.Value);
    // Set before the message, as the map decides what value 0 means.
    wb_SceneCtrl->FMapNo = c.Map;
    Handle(184, OneByte(150) + U32(20002) + U16(c.Value));
    EXPECT_EQ(other->FStateMarkShown, c.Shown);
    EXPECT_EQ(other->FStateMarkCode, c.Code);
  }
  // Back to the ordinary map, so the ride map's exception has no part in the checks below.
  wb_SceneCtrl->FMapNo = 1000;
  // Two records; the own one sets the panel's code.
  Handle(184, OneByte(150) + U32(20002) + U16(2) + U32(10001) + U16(3));
  // Values 2 and 3 pass through unchanged, unlike 5, which becomes 6.
  EXPECT_EQ(other->FStateMarkCode, 2);
  EXPECT_EQ(Own()->FStateMarkCode, 3);
  EXPECT_EQ(wb_ControlForm->FMarkCode, 3);
  EXPECT_EQ(wb_ControlForm->FMarkChanged, 1);
}

// The own guess: nothing shows until 5000 ms have passed, then the mark and the words.
TEST_F(GameHallMessages, TheOwnGuessShowsAfterFiveSeconds) {
  Own()->FStateMarkShown = 0;
  wb_NoteForm->FMessages.clear();
  // The extra byte after the number and the value makes this a guess; the plain records above end
  // with the value.
  Handle(184, OneByte(150) + U32(10001) + U16(6) + OneByte(1));
  ASSERT_NE(wb_Cursor, nullptr);
  // Both ticks count from the time of the message: 4990 falls just short of the 5000 ms, 5020 just
  // past them.
  const uint32_t start = wb_NowTime;
  // The cursor's timed action runs with every drawn frame.
  TickAt(start + 4990);
  wb_Cursor->Update();
  EXPECT_EQ(Own()->FStateMarkShown, 0);
  EXPECT_EQ(Notices(), "");
  TickAt(start + 5020);
  wb_Cursor->Update();
  EXPECT_EQ(Own()->FStateMarkShown, 1);
  // Value 6 shows as code 7, one higher, as 5 shows as 6.
  EXPECT_EQ(Own()->FStateMarkCode, 7);
  EXPECT_EQ(Notices(), "猜错了");
}

// The practice cursor changes only for its kinds; the time stamp is taken in every case.
TEST_F(GameHallMessages, PracticeCursorAndPillTimer) {
  ASSERT_NE(wb_Cursor, nullptr);
  wb_Cursor->SetKind(20);
  // Zeroed so that the new time stamp can be seen even though kind 20 gets no other change.
  wb_Cursor->StartTime = 0;
  Handle(184, OneByte(7));
  EXPECT_EQ(wb_Cursor->Kind, 20);
  EXPECT_EQ(wb_Cursor->ActionMode, 0);
  EXPECT_EQ(wb_Cursor->StartTime, wb_NowTime);
  wb_Cursor->SetKind(65);
  Handle(184, OneByte(7));
  EXPECT_EQ(wb_Cursor->CursorMode, 2);
  EXPECT_EQ(wb_Cursor->ActionMode, 1);
  Handle(184, OneByte(8));
  // An exact match, so the two messages of sub-code 7 before it must have added no notice.
  EXPECT_EQ(Notices(), "修练武学秘笈时，被PK走火入魔");
  EXPECT_EQ(wb_SceneCtrl->FTimedAction, 0);
  Handle(184, OneByte(171));
  EXPECT_EQ(wb_CommandForm->FPillTime, wb_NowTime);
  // The cursor still had kind 65 from above; the pill message switches it to 11 and starts its
  // action.
  EXPECT_EQ(wb_Cursor->Kind, 11);
  EXPECT_EQ(wb_Cursor->ActionMode, 1);
}

// The pill display of the battle scene takes the value and the number; nothing
// without a battle scene.
TEST_F(GameHallMessages, ThePillValueGoesToTheBattleScene) {
  TDZ* const saved = wb_DZ;
  // With no scene the message must return without touching the null pointer; the same payload is
  // sent again once a scene exists.
  wb_DZ = nullptr;
  Handle(184, OneByte(173) + U32(123'456) + U16(42));
  TDZ scene;
  wb_DZ = &scene;
  Handle(184, OneByte(173) + U32(123'456) + U16(42));
  EXPECT_EQ(scene.FPill.Value, 123'456u);
  // The number is kept as text, the value as an integer.
  EXPECT_EQ(scene.FPill.Number, "42");
  EXPECT_EQ(scene.FPill.Shown, 1);
  EXPECT_EQ(scene.FPill.Start, wb_NowTime);
  // A number cut short loses the message.
  scene.FPill = {};
  // The value is complete, but one byte stands where the number needs two, so nothing may be
  // shown.
  Handle(184, OneByte(173) + U32(7) + OneByte(1));
  EXPECT_EQ(scene.FPill.Shown, 0);
  // The scene is a local that ends with the test's body, before TearDown runs, so the pointer must
  // not keep its address.
  wb_DZ = saved;
}

TEST_F(GameHallMessages, OnlyTheSwitchOneEndsTheEventsRandomWait) {
  ASSERT_NE(wb_EventPack, nullptr);
  wb_EventPack->FWaitRandom = 1;
  // The switch 2 is tried first, while the wait is still on; after 1 it could no longer show that
  // it leaves the wait alone.
  Handle(184, OneByte(176) + OneByte(2));
  EXPECT_EQ(wb_EventPack->FWaitRandom, 1);
  Handle(184, OneByte(176) + OneByte(1));
  EXPECT_EQ(wb_EventPack->FWaitRandom, 0);
}

// The refused item use: the golden PK time speaks only for the study cursors, and the
// cursor's action ends unless it keeps its work or is the composing cursor.
TEST_F(GameHallMessages, ARefusedItemUseTellsWhyAndEndsTheCursorsAction) {
  ASSERT_NE(wb_Cursor, nullptr);
  // ActionModeAfter also serves as the expected timed action, since both start at 1 and must end
  // or stay together. Reason 1 on kind 20 and reason 3 give no words but still end the action.
  const struct {
    int32_t Kind;
    uint8_t SkillState;
    uint8_t Reason;
    std::string Notice;
    uint8_t ActionModeAfter;
  } kCases[] = {
      {47, 0, 1, "黄金PK时间不能使用", 0},
      {65, 0, 1, "黄金PK时间不能使用", 0},
      {20, 0, 1, "", 0},
      {20, 0, 2, "条件不符，使用失败", 0},
      {48, 0, 2, "条件不符，使用失败", 1},
      {20, 1, 2, "条件不符，使用失败", 1},
      {20, 0, 3, "", 0},
  };
  for (const auto& c : kCases) {
    // The casts print the bytes as numbers; streamed as they are, they would come out as
    // characters.
    SCOPED_TRACE(testing::Message() << c.Kind << "/" << int(c.SkillState) << "/" << int(c.Reason));
    wb_NoteForm->FMessages.clear();
    // Each row starts from a reset cursor, so the kind and state of the row before have no effect
    // on it.
    wb_Cursor->Reset();
    wb_Cursor->SetKind(c.Kind);
    wb_Cursor->SetActionMode(1);
    wb_Cursor->SkillState = c.SkillState;
    // Any value but 0 would do: the check at the end of the row tells a dropped use, 0, from an
    // untouched one, 5.
    wb_Cursor->Counter = 5;
    wb_SceneCtrl->FTimedAction = 1;
    Handle(184, OneByte(210) + OneByte(c.Reason));
    EXPECT_EQ(Notices(), c.Notice);
    EXPECT_EQ(wb_Cursor->ActionMode, c.ActionModeAfter);
    EXPECT_EQ(wb_SceneCtrl->FTimedAction, c.ActionModeAfter);
    // The study's pending use is dropped only when the golden PK time refused it.
    EXPECT_EQ(wb_Cursor->Counter, c.Notice == "黄金PK时间不能使用" ? 0 : 5);
  }
  // The rows set the skill state by hand, so it is cleared by hand before the cursor is reset.
  wb_Cursor->SkillState = 0;
  wb_Cursor->Reset();
}

}  // namespace
