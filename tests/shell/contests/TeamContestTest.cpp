// The team contests on the game stage: the team query window's answers (169/14-20)
// and requests, the role table of 169/21, 22 and 24, the taken-role notice (23), the
// role choice screen's clicks, bytes and countdown on the hand-set clock, and the
// staged duel's two modes with their openers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "battle/BattleRoster.h"
#include "features/contests/EminentFightSelect.h"
#include "features/contests/NpcRaceForm.h"
#include "features/contests/SelectNpcRole.h"
#include "hud/NoteForm.h"
#include "scene/Fep_Effect.h"
#include "scene/SceneCtrl.h"
#include "shell/CutPayloads.h"
#include "shell/WorldStageFixture.h"
#include "support/OwnSender.h"
#include "support/PaintSpy.h"
#include "ui/MenuHandler.h"
#include "ui/TextInputForm.h"
#include "world/Group.h"
#include "world/Man.h"
#include "world/session/GameSession.h"
#include "features/contests/ContestsState.h"

// Named, not anonymous: the contest message tests share this unity batch and their
// byte helpers' names.
namespace team_contest_test {

using worldstage::U16;

std::string B(std::initializer_list<int> bytes) {
  std::string s;
  for (int b : bytes) s.push_back(static_cast<char>(b));
  return s;
}
std::string Named(const std::string& Name) { return B({static_cast<int>(Name.size())}) + Name; }
std::string Id(int32_t Value) {
  return B({Value & 0xFF, (Value >> 8) & 0xFF, (Value >> 16) & 0xFF, (Value >> 24) & 0xFF});
}
std::string Time(double Days) {
  std::string s(8, '\0');
  std::memcpy(s.data(), &Days, 8);
  return s;
}

struct TeamContest : WorldStage {
  bool ownSender = false;
  TTextPaintSpy spy;
  void SetUp() override {
    WorldStage::SetUp();
    ownSender = wb_MsgSender == nullptr;
    if (ownSender) MakeLiveSender();
    Sent();
  }
  void TearDown() override {
    SetWidgetPaint(nullptr);
    WorldStage::TearDown();
    if (ownSender) FreeLiveSender();
  }
  std::string LastNotice() const {
    return wb_NoteForm && !wb_NoteForm->FMessages.empty() ? wb_NoteForm->FMessages.back().Text : std::string();
  }
  uint8_t LastNoticeColour() const {
    return wb_NoteForm && !wb_NoteForm->FMessages.empty() ? wb_NoteForm->FMessages.back().Colour : 255;
  }
  size_t NoticeCount() const { return wb_NoteForm ? wb_NoteForm->FMessages.size() : 0; }
  Tqor_NpcRaceForm& QueryWindow() {
    Tqor_NpcRaceForm& w = wb_GameSession->Open(&TContestsState::wb_NpcRaceForm);
    w.Open();
    return w;
  }
  // The texts one drawing of the window shows.
  template <class W>
  std::vector<TTextPaintSpy::TText> Drawn(W& Window) {
    spy.Texts.clear();
    SetWidgetPaint(&spy);
    Window.Draw(*wb_MenuHandler);
    SetWidgetPaint(nullptr);
    return spy.Texts;
  }
  template <class W>
  bool Shows(W& Window, const std::string& Text) {
    const auto texts = Drawn(Window);
    return std::any_of(texts.begin(), texts.end(), [&](const auto& t) { return t.Text == Text; });
  }
  void ClickAt(Twb_GrBasic& w, int X, int Y) { w.MouseDown(TShiftState{}, X, Y); }
  // The screen point inside role Role's name on the page shown.
  static TPoint RolePoint(const Tqor_SelectNpcRole& s, int32_t Role) {
    const int32_t row = Role - 9 * (s.FPage - 1);
    return {s.Left + 84, s.Top + 80 + 25 * row + 6};
  }
  const auto& Roles() const { return wb_SceneCtrl->FTeamRoles; }
};

// ---- The team query window ----

TEST_F(TeamContest, AnswersFillTheQueryWindowOnlyWhileItExists) {
  Handle(169, B({14}) + Named("Dragons"));
  Handle(169, B({20}) + U16(3) + U16(2));
  EXPECT_EQ(SessionSlot(&TContestsState::wb_NpcRaceForm), nullptr);
  Tqor_NpcRaceForm& w = QueryWindow();
  EXPECT_EQ(wb_MenuHandler->ModalOwner, &w);
  EXPECT_TRUE(w.Visible);
  struct TCase {
    std::string Payload;
    std::vector<std::string> Lines;
  };
  const TCase cases[] = {
      // A team's name alone gives two lines.
      {B({14}) + Named("Dragons"), {"个人预定赛程", "比赛队伍Dragons"}},
      {B({14}) + Named("Dragons") + Time(0) + Named("Mu") + Named("Yan"),
       {"个人预定赛程", "比赛队伍Dragons", "已无赛程", "队员: Mu", "队员: Yan"}},
      {B({15}) + Named("Tigers") + Time(0) + Named("Hua"), {"其他玩家赛程", "比赛队伍Tigers", "已无赛程", "队员: Hua"}},
      {B({16}) + Named("A") + Named("B"), {"前八强名单", "  A", "  B"}},
      {B({17}) + Named("T") + B({3, 1}), {"比赛成绩", "队伍名称T", "初赛", "  3 胜 1 负"}},
      {B({17}) + Named("T") + B({3, 1, 2, 0}), {"比赛成绩", "队伍名称T", "初赛", "  3 胜 1 负", "决赛", "  2 胜 0 负"}},
      {B({18}) + Named("Mu"), {"团队的成员", "队员: Mu"}},
      {B({19}) + Named("Mu"), {"队伍名称", "队员: Mu"}},
      // The history: the two counts alone give two lines, names add the heading.
      {B({20}) + U16(3) + U16(2), {"已经办 3几届", "  第2几届"}},
      {B({20}) + U16(3) + U16(1) + Named("Mu") + Named("Yan"),
       {"已经办 3几届", "  第1几届", "前八强名单", "队员: Mu", "队员: Yan"}},
      // A cut answer keeps the lines made before the missing byte.
      {B({17}) + Named("T") + B({3}), {"比赛成绩", "队伍名称T", "初赛"}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.Payload[0]));
    Handle(169, c.Payload);
    EXPECT_EQ(w.FLines, c.Lines);
  }
  // Another team's schedule with a match: its time and a line of one space.
  Handle(169, B({15}) + Named("Tigers") + Time(46376.5) + Named("Hua"));
  ASSERT_EQ(w.FLines.size(), 6u);
  EXPECT_EQ(w.FLines[2], "预计比赛时间");
  EXPECT_EQ(w.FLines[4], " ");
}

TEST_F(TeamContest, TheQueriesAskTheOwnTeamAndAnotherByName) {
  Tqor_NpcRaceForm& w = QueryWindow();
  ClickAt(w, w.Left + 64, w.Top + 80 + 8);
  EXPECT_EQ(Sent(), std::vector<std::string>{B({0x9B, 0x0D, 0x05})});
  ClickAt(w, w.Left + 64, w.Top + 100 + 8);
  ASSERT_TRUE(wb_TextInputForm->Visible);
  EXPECT_EQ(wb_TextInputForm->Prompt, "请输入玩家姓名");
  w.RequestOtherTeam(false, "Mu");
  w.RequestOtherTeam(true, "");
  EXPECT_TRUE(Sent().empty());
  w.RequestOtherTeam(true, "Mu");
  EXPECT_EQ(Sent(), std::vector<std::string>{B({0x9B, 0x0D, 0x06}) + "Mu"});
}

// ---- The role table ----

TEST_F(TeamContest, TheRoleTableFillsUpdatesAndClears) {
  // 21 with one member opens the screen of an individual contest.
  Handle(169, B({21}) + Id(10001) + B({0}));
  ASSERT_NE(SessionSlot(&TContestsState::wb_SelectNpcRole), nullptr);
  Tqor_SelectNpcRole* screen = SessionSlot(&TContestsState::wb_SelectNpcRole);
  EXPECT_EQ(screen->FIndividual, 1);
  EXPECT_EQ(wb_MenuHandler->ModalOwner, screen);
  // While it is open only the table changes.
  Handle(169, B({21}) + Id(7) + B({3}) + Id(8) + B({4}));
  EXPECT_EQ(SessionSlot(&TContestsState::wb_SelectNpcRole), screen);
  EXPECT_EQ(Roles()[0].CharId, 7);
  EXPECT_EQ(Roles()[1].Role, 4);
  // 22 sets the roles of known ids; an unknown one is skipped with its byte.
  Handle(169, B({22}) + Id(99) + B({9}) + Id(8) + B({12}));
  EXPECT_EQ(Roles()[0].Role, 3);
  EXPECT_EQ(Roles()[1].Role, 12);
  // 24 clears the whole table and fills it again, opening nothing.
  Handle(169, B({21}) + Id(1) + B({1}) + Id(2) + B({2}) + Id(3) + B({3}));
  Handle(169, B({24, 0}) + Id(5) + B({6}));
  EXPECT_EQ(Roles()[0].CharId, 5);
  EXPECT_EQ(Roles()[1].CharId, 0);
  EXPECT_EQ(Roles()[2].CharId, 0);
  // An eleventh entry is a fault there: the ten before stay.
  std::string eleven = B({24, 0});
  for (int i = 1; i <= 11; ++i) eleven += Id(100 + i) + B({i});
  Handle(169, eleven);
  EXPECT_EQ(Roles()[9].CharId, 110);
}

TEST_F(TeamContest, TheScreenOpensForATeamWithTwoMembersOrNone) {
  for (const std::string& entries : {Id(7) + B({0}) + Id(8) + B({0}), Id(0) + B({0}), std::string()}) {
    Handle(169, B({21}) + entries);
    ASSERT_NE(SessionSlot(&TContestsState::wb_SelectNpcRole), nullptr);
    EXPECT_EQ(SessionSlot(&TContestsState::wb_SelectNpcRole)->FIndividual, 0);
    SessionSlot(&TContestsState::wb_SelectNpcRole)->Close();
    TickAt(wb_NowTime + 20);
    EXPECT_EQ(SessionSlot(&TContestsState::wb_SelectNpcRole), nullptr);
  }
}

TEST_F(TeamContest, ATakenRoleIsNoticedByItsName) {
  Handle(169, B({23, 12}));
  EXPECT_EQ(LastNotice(), std::string("选择 ") + TeamHero(12).Name + "失败,已有人使用");
  EXPECT_EQ(LastNoticeColour(), 2);
  const size_t notices = NoticeCount();
  for (int role : {0, 37}) Handle(169, B({23, role}));
  EXPECT_EQ(NoticeCount(), notices);
}

TEST_F(TeamContest, EveryTeamSubCodeCutShortIsRefusedWithALogLineOrTakenWhole) {
  QueryWindow();
  const std::vector<std::string> whole = {
      B({14}) + Named("Dragons") + Time(46376.5) + Named("Mu"),
      B({15}) + Named("Tigers") + Time(0) + Named("Hua"),
      B({16}) + Named("A") + Named("B"),
      B({17}) + Named("T") + B({3, 1, 2, 0}),
      B({18}) + Named("Mu"),
      B({19}) + Named("Mu"),
      B({20}) + U16(3) + U16(1) + Named("Mu"),
      B({21}) + Id(10001) + B({2}) + Id(8) + B({3}),
      B({22}) + Id(8) + B({5}),
      B({23, 12}),
      B({24, 0}) + Id(8) + B({5}),
  };
  EXPECT_GT(ExpectCutsRefusedOrWhole(169, whole, [&](const std::string& Payload) { Handle(169, Payload); }), 0);
}

// ---- The role choice screen ----

TEST_F(TeamContest, EveryClickReportsTheChoiceAndTheArrowsTurnThePages) {
  Handle(169, B({21}) + Id(10001) + B({0}) + Id(8) + B({0}));
  Tqor_SelectNpcRole& s = *SessionSlot(&TContestsState::wb_SelectNpcRole);
  Sent();
  // Before any choice a click sends 0.
  ClickAt(s, 400, 100);
  EXPECT_EQ(Sent(), std::vector<std::string>{B({0x9B, 0x0F, 0x00})});
  const TPoint third = RolePoint(s, 3);
  ClickAt(s, third.X, third.Y);
  EXPECT_EQ(s.FChosen, 3);
  EXPECT_EQ(Sent(), std::vector<std::string>{B({0x9B, 0x0F, 0x03})});
  // The next-page arrow sends the choice again.
  ClickAt(s, 650, 390);
  EXPECT_EQ(s.FPage, 2);
  EXPECT_EQ(Sent(), std::vector<std::string>{B({0x9B, 0x0F, 0x03})});
  // The pages wrap both ways.
  for (int i = 0; i < 3; ++i) ClickAt(s, 650, 390);
  EXPECT_EQ(s.FPage, 1);
  ClickAt(s, 650, 150);
  EXPECT_EQ(s.FPage, 4);
  // The chosen role shows its name, special art and figure's text.
  const auto texts = Drawn(s);
  EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const auto& t) { return t.Text == TeamHero(3).Art; }));
  EXPECT_TRUE(std::any_of(texts.begin(), texts.end(),
                          [](const auto& t) { return t.Text == TeamHero(3).Name && t.X == 390 && t.Y == 170; }));
}

TEST_F(TeamContest, AnIndividualContestRefusesTheLastThreeRolesYetShowsThem) {
  Handle(169, B({21}) + Id(10001) + B({0}));
  Tqor_SelectNpcRole& s = *SessionSlot(&TContestsState::wb_SelectNpcRole);
  s.FPage = 4;
  Sent();
  const TPoint p = RolePoint(s, 35);
  ClickAt(s, p.X, p.Y);
  EXPECT_EQ(LastNotice(), "个人赛不能使用此角色");
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(s.FChosen, 35);
  EXPECT_TRUE(Shows(s, TeamHero(35).Art));
  // A role a team may use goes out.
  const TPoint q = RolePoint(s, 33);
  ClickAt(s, q.X, q.Y);
  EXPECT_EQ(Sent(), std::vector<std::string>{B({0x9B, 0x0F, 33})});
}

TEST_F(TeamContest, ATeamMateOnTheMapShowsByHisRoleAndBlocksIt) {
  Twb_Man* mate = AddOther(20002);
  ASSERT_NE(mate, nullptr);
  mate->SetName("Yan");
  // The own figure and a member away from the map neither block.
  Handle(169, B({21}) + Id(10001) + B({11}) + Id(20002) + B({12}) + Id(30003) + B({13}));
  Tqor_SelectNpcRole& s = *SessionSlot(&TContestsState::wb_SelectNpcRole);
  ClickAt(s, 650, 390);
  ASSERT_EQ(s.FPage, 2);
  const auto texts = Drawn(s);
  const auto yan = std::find_if(texts.begin(), texts.end(), [](const auto& t) { return t.Text == "Yan"; });
  ASSERT_NE(yan, texts.end());
  EXPECT_EQ(yan->X, 250);
  EXPECT_EQ(yan->Y, s.Top + 80 + 25 * 3);
  EXPECT_EQ(s.FTaken, std::vector<int32_t>{12});
  Sent();
  const TPoint p = RolePoint(s, 12);
  ClickAt(s, p.X, p.Y);
  EXPECT_EQ(Sent(), std::vector<std::string>{B({0x9B, 0x0F, 12})});
  EXPECT_EQ(LastNotice(), "此角色已有人使用");
  const TPoint q = RolePoint(s, 13);
  ClickAt(s, q.X, q.Y);
  EXPECT_EQ(LastNotice(), "此角色已有人使用");  // no second notice for the absent member's role
  EXPECT_EQ(Sent(), std::vector<std::string>{B({0x9B, 0x0F, 13})});
}

TEST_F(TeamContest, TheCountdownEndsTheChoiceAtFortySixSeconds) {
  Handle(169, B({21}) + Id(10001) + B({0}));
  Tqor_SelectNpcRole* s = SessionSlot(&TContestsState::wb_SelectNpcRole);
  const uint32_t opened = s->FOpenTime;
  Sent();
  wb_NowTime = opened + 44'999;
  EXPECT_TRUE(Shows(*s, "剩余: 01秒"));
  wb_NowTime = opened + 45'000;
  EXPECT_TRUE(Shows(*s, "剩余: 00秒"));
  EXPECT_TRUE(Sent().empty());
  // The screen's drawing at 46 seconds closes it; the next frame frees it.
  wb_NowTime = opened + 46'000;
  Drawn(*s);
  EXPECT_EQ(SessionSlot(&TContestsState::wb_SelectNpcRole), nullptr);
  EXPECT_EQ(Sent(), std::vector<std::string>{B({0x9B, 0x13})});
  EXPECT_EQ(wb_MenuHandler->ModalOwner, nullptr);
  TickAt(wb_NowTime + 20);
  EXPECT_TRUE(Sent().empty());
  // A later 21 opens a fresh screen.
  Handle(169, B({21}) + Id(10001) + B({0}));
  ASSERT_NE(SessionSlot(&TContestsState::wb_SelectNpcRole), nullptr);
  EXPECT_EQ(SessionSlot(&TContestsState::wb_SelectNpcRole)->SecondsLeft(), 45u);
}

// ---- The staged duel ----

TEST_F(TeamContest, TheTwoSidesChoiceStartsOnTheFirstRowAndSendsItsSide) {
  TFep_Effect e;
  e.FP1 = 38, e.FP2 = 2;
  wb_SceneCtrl->RunSpecialService(e, false);
  ASSERT_NE(SessionSlot(&TContestsState::wb_EminentFightSelect), nullptr);
  TEminentFight_SelectNpc& w = *SessionSlot(&TContestsState::wb_EminentFightSelect);
  EXPECT_EQ(w.FChosen, 1);
  EXPECT_EQ(w.FSide, 2);
  EXPECT_EQ(wb_MenuHandler->ModalOwner, &w);
  EXPECT_TRUE(Shows(w, "攻距:" + std::to_string(EminentHero(1).Range) + "速度:" + std::to_string(EminentHero(1).MoveRadius)));
  EXPECT_TRUE(Shows(w, "HP:30000"));
  // Page 3 holds rows 19 to 21; the arrows wrap both ways.
  w.MouseDown(TShiftState{}, 650, 150);
  EXPECT_EQ(w.FPage, 3);
  EXPECT_EQ(w.RowAt(1), 19);
  EXPECT_EQ(w.RowAt(3), 21);
  EXPECT_EQ(w.RowAt(4), 0);
  w.MouseDown(TShiftState{}, 650, 390);
  EXPECT_EQ(w.FPage, 1);
  Sent();
  w.ConfirmClick();
  EXPECT_EQ(Sent(), std::vector<std::string>{B({0x9B, 0x1A, 0x01, 0x02, 0x01})});
  EXPECT_EQ(LastNotice(), "加入了《" + TEminentFight_SelectNpc::SideName(2) + "》");
  EXPECT_EQ(SessionSlot(&TContestsState::wb_EminentFightSelect), nullptr);
  EXPECT_EQ(wb_MenuHandler->ModalOwner, nullptr);
}

TEST_F(TeamContest, TheDuelForABrideStartsOnItsFirstRoleAndTheCloseButtonSendsNothing) {
  TFep_Effect e;
  e.FP1 = 123;
  wb_SceneCtrl->RunService(e, false);
  ASSERT_NE(SessionSlot(&TContestsState::wb_EminentFightSelect), nullptr);
  TEminentFight_SelectNpc& w = *SessionSlot(&TContestsState::wb_EminentFightSelect);
  EXPECT_EQ(w.FMode, 1);
  EXPECT_EQ(w.FChosen, 22);
  EXPECT_TRUE(Shows(w, "1/1"));
  // The arrows do nothing here.
  w.MouseDown(TShiftState{}, 650, 390);
  EXPECT_EQ(w.FPage, 1);
  Sent();
  w.ConfirmClick();
  EXPECT_EQ(Sent(), std::vector<std::string>{B({0x9B, 0x1A, 0x29, 0x01, 0x02})});
  EXPECT_EQ(LastNotice(), std::string("您扮演 ") + EminentHero(22).Name);
  // Again, closed by its close button: nothing goes out.
  wb_SceneCtrl->RunService(e, false);
  ASSERT_NE(SessionSlot(&TContestsState::wb_EminentFightSelect), nullptr);
  SessionSlot(&TContestsState::wb_EminentFightSelect)->Close();
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(SessionSlot(&TContestsState::wb_EminentFightSelect), nullptr);
  // In a party the opener refuses.
  Twb_Group party;
  party.FId = Own()->FId;
  Own()->FGroup = &party;
  wb_SceneCtrl->RunService(e, false);
  Own()->FGroup = nullptr;
  EXPECT_EQ(SessionSlot(&TContestsState::wb_EminentFightSelect), nullptr);
  EXPECT_EQ(LastNotice(), "请解散队伍");
}

TEST_F(TeamContest, TheStagedDuelsCharactersKeepTheirColumns) {
  struct TRow {
    int32_t Row;
    uint16_t Sprite, Art;
    uint8_t Type, Speed;
    int32_t Life, Second;
    uint8_t Range;
  };
  const TRow rows[] = {{1, 10023, 2316, 1, 4, 30000, 2000, 5},  {10, 10416, 2107, 5, 6, 15000, 2000, 4},
                       {12, 10254, 3925, 6, 3, 30000, 2000, 5}, {21, 10217, 3833, 4, 6, 15000, 2000, 4},
                       {22, 10369, 3858, 1, 6, 90000, 1500, 7}, {23, 10368, 3862, 1, 6, 90000, 1500, 7}};
  for (const TRow& r : rows) {
    SCOPED_TRACE(r.Row);
    const TEminentHero& h = EminentHero(r.Row);
    EXPECT_EQ(h.Sprite, r.Sprite);
    EXPECT_EQ(h.ArtNumber, r.Art);
    EXPECT_EQ(h.Type, r.Type);
    EXPECT_EQ(h.MoveRadius, r.Speed);
    EXPECT_EQ(h.Life, r.Life);
    EXPECT_EQ(h.Power, r.Second);
    EXPECT_EQ(h.Range, r.Range);
  }
  EXPECT_STREQ(EminentRoleTypeName(3), "暗器攻击型");
  EXPECT_EQ(TeamHero(24).Sprite, 10066);
  EXPECT_EQ(TeamHero(36).Sprite, 10358);
  EXPECT_EQ(TeamHeroLife(28), 12'000);
  EXPECT_EQ(TeamHeroRadius(34), 2);
}

}  // namespace team_contest_test
