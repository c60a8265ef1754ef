// The contest message's event families on the game stage: the duel, ring and summon
// invitations with their boxes and answers, the horse race, the feeding reports and
// the opening times, the event battles' unit values and the grid's markers, traps,
// boss contributions and siege buildings.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <deque>
#include <initializer_list>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "battle/DZ.h"
#include "battle/DZ_Fight.h"
#include "features/contests/ContestEventRules.h"
#include "features/contests/ContestEventState.h"
#include "features/orgs/HolyBeast.h"
#include "hud/NoteForm.h"
#include "items/ItemsState.h"
#include "platform/Clock.h"
#include "shell/WorldStageFixture.h"
#include "support/AnswerBoxes.h"
#include "support/OwnSender.h"
#include "ui/Button.h"
#include "ui/Cursor.h"
#include "ui/OKCancelForm.h"
#include "ui/Ozm_OKCancelForm.h"
#include "world/BeastRecords.h"
#include "world/Group.h"
#include "world/Man.h"
#include "world/Player.h"
#include "world/PlayerManager.h"

// Named, not anonymous: the contest message tests share this unity batch.
namespace event_contest_test {

using worldstage::U16;
using worldstage::U32;

// Each int is cut to its low byte, so 0x9B and other values above 127 can be written plainly. Zero
// bytes are kept, because the string grows by push_back and is not read as a C string.
std::string B(std::initializer_list<int> bytes) {
  std::string s;
  for (int b : bytes) s.push_back(static_cast<char>(b));
  return s;
}
// The eight bytes are copied in the host's own order. The argument is a day count with the time of
// day as its fraction, the form EncodeDateTime gives for the opening times.
std::string F64(double Days) {
  std::string s(8, '\0');
  std::memcpy(s.data(), &Days, 8);
  return s;
}

// SetUp registers this id as a known player but does not put it on the map; a test that needs the
// figure there calls AddOther. The ids 20'999 and 30'001 are used below for players nobody knows.
constexpr int32_t kRival = 20'007;

struct EventContest : WorldStage {
  // Remembers whether SetUp made the message sender, so that TearDown frees it just in that case
  // and leaves one it found already there.
  bool ownSender = false;
  void SetUp() override {
    WorldStage::SetUp();
    ownSender = wb_MsgSender == nullptr;
    if (ownSender) MakeLiveSender();
    Twb_Player* p = wb_PlayerManager->GetByIndex(wb_PlayerManager->AddPlayer(kRival));
    ASSERT_NE(p, nullptr);
    p->FName = "阿明";
    // Reading Sent() also empties it. Dropping what the setup sent, and its notices on the next
    // line, lets a test compare the whole list with its own messages.
    Sent();
    Notes().clear();
  }
  void TearDown() override {
    // The fixture owns the battle and destroys it after TearDown, so the global pointer is dropped
    // first and the stage's own teardown does not reach the battle through it. The sender goes
    // last, once the stage is down.
    wb_DZ_Fight = nullptr;
    WorldStage::TearDown();
    if (ownSender) FreeLiveSender();
  }
  static std::deque<Twb_NoteForm::TNotice>& Notes() { return wb_NoteForm->FMessages; }
  std::vector<std::string> NoteTexts() const {
    std::vector<std::string> t;
    for (const auto& m : wb_NoteForm->FMessages) t.push_back(m.Text);
    return t;
  }
  TContestEventState& Events() {
    TContestEventState* s = ContestEvents();
    EXPECT_NE(s, nullptr);
    return *s;
  }
  // The battle is made at the first call, not in SetUp, because several tests first send a message
  // with no battle running and expect it to change nothing. The first call, direct or through
  // PlayerUnit, ends that state for the rest of the test.
  TDZ_Fight& Battle() {
    if (!fight) {
      fight = std::make_unique<TDZ_Fight>();
      wb_DZ_Fight = fight.get();
    }
    return *fight;
  }
  // Player unit Slot in play with Id and Life.
  Human& PlayerUnit(int32_t Slot, int32_t Id, int32_t Life, const char* Name = "阿明") {
    TDZ_Fight& F = Battle();
    Human& u = F.FPlayers[Slot];
    u.Used = 1;
    u.Id = Id;
    u.Life = Life;
    u.LifeMax = Life;
    u.Name = Name;
    // The count covers the highest slot filled so far and is never lowered: slot 1 makes it 2, and
    // filling slot 0 afterwards leaves it at 2.
    if (F.FPlayerCount <= Slot) F.FPlayerCount = static_cast<uint16_t>(Slot + 1);
    return u;
  }
  // Owns the battle that wb_DZ_Fight points to; the global only borrows it.
  std::unique_ptr<TDZ_Fight> fight;
};

// ---- Duel, ring and summon invitations ----

TEST_F(EventContest, DuelInvitationsShowTheirTextByMapPartyAndFigure) {
  // The own man is given a pointer to this local group, so FGroup is set back to null before the
  // test ends.
  Twb_Group party;
  struct TCase {
    uint8_t Sub;
    uint16_t Map;
    int Party;  // -1 none, else the member count
    uint8_t Figure;
    const char* Text;  // null: no box
  };
  // Sub-code 33 adds the deduction to its text on map 2807 but not on map 1000. Sub-code 35 goes
  // by the party: 3 members give the group text, 0 members the single one, and no party the bare
  // name. With the own figure at 12, 140 or 18 no box is shown.
  const TCase cases[] = {
      {33, 2807, -1, 1, "阿明邀请你单人切磋，需扣除一张生死帖"},
      {33, 1000, -1, 1, "阿明邀请你单人切磋"},
      {33, 2807, -1, 12, nullptr},
      {33, 1000, -1, 140, nullptr},
      {35, 1000, 3, 1, "阿明邀请你团体切磋"},
      {35, 1000, 0, 1, "阿明邀请你单人切磋"},
      {35, 1000, -1, 1, "阿明"},
      {35, 1000, 3, 18, nullptr},
  };
  TOzm_OKCancelForm& box = *wb_OzmOKCancelForm;
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string(c.Text ? c.Text : "no box") + " on " + std::to_string(c.Map));
    DeclineEveryBox();  // the invitation before, refused
    // A case that expects no box compares the prompt with an empty text, so the text of the case
    // before must be gone.
    box.Prompt.clear();
    box.Seconds = 0;
    wb_SceneCtrl->FMapNo = c.Map;
    party.FCount = c.Party;
    Own()->FGroup = c.Party >= 0 ? &party : nullptr;
    Own()->SetFigure(c.Figure);
    Handle(169, B({c.Sub}) + U32(kRival));
    EXPECT_EQ(box.Prompt, c.Text ? c.Text : "");
    if (c.Text) {
      EXPECT_EQ(box.Seconds, 60);
    }
  }
  Own()->FGroup = nullptr;
  Own()->SetFigure(1);
  // An unknown inviter and an id with the top bit set show nothing.
  box.Prompt.clear();
  Handle(169, B({33}) + U32(20'999));
  // The low bits are still the known rival's id, so it is the top bit alone that stops this
  // invitation.
  Handle(169, B({33}) + U32(0x8000'0000u | kRival));
  EXPECT_EQ(box.Prompt, "");
}

// The answer is 0x9B, then 0x15 for an invitation by 33 or 0x18 for one by 35, the inviter's id,
// and 1 for yes or 2 for no. On maps 3102 and 17108 the OK button sends 2 as well.
TEST_F(EventContest, DuelAnswersSendTheKindTheInvitationGaveAndRefuseOnSparlessMaps) {
  TOzm_OKCancelForm& box = *wb_OzmOKCancelForm;
  struct TCase {
    uint8_t Sub;
    uint16_t Map;
    bool Ok;
    std::string Bytes;
  };
  const TCase cases[] = {
      {33, 1000, true, B({0x9B, 0x15}) + U32(kRival) + B({1})},
      {33, 1000, false, B({0x9B, 0x15}) + U32(kRival) + B({2})},
      {33, 3102, true, B({0x9B, 0x15}) + U32(kRival) + B({2})},
      {35, 1000, true, B({0x9B, 0x18}) + U32(kRival) + B({1})},
      {35, 17108, true, B({0x9B, 0x18}) + U32(kRival) + B({2})},
  };
  for (const TCase& c : cases) {
    wb_SceneCtrl->FMapNo = c.Map;
    Handle(169, B({c.Sub}) + U32(kRival));
    ASSERT_TRUE(box.Visible);
    (c.Ok ? box.OKButton : box.CancelButton)->MouseDown(0, 0, 0);
    // Comparing the whole list also proves that one press sends exactly one message, since the
    // read for the case before emptied it.
    EXPECT_EQ(Sent(), std::vector<std::string>{c.Bytes}) << int(c.Sub) << " on " << c.Map;
  }
}

TEST_F(EventContest, DuelOutcomesNameTheResultAndCloseTheOwnWaitingBoxWhateverItIs) {
  // Results 1 to 9 have a notice. 0 and 10 lie just outside that range: they write nothing, yet
  // the waiting box is still answered and the flag cleared.
  const std::pair<uint8_t, const char*> cases[] = {
      {1, "阿明不同意切磋"}, {2, "阿明不在线上"}, {3, "阿明切磋叫战开关关闭"}, {4, "阿明取消切磋"},
      {5, "对方状态忙碌中,稍后再试"}, {6, "开战"}, {7, "阿明没有生死帖，不能进行生死擂台"},
      {8, "阿明取消比武"}, {9, "阿明不同意比武"}, {0, nullptr}, {10, nullptr}};
  TOzm_OKCancelForm& box = *wb_OzmOKCancelForm;
  for (const auto& [result, text] : cases) {
    for (const uint8_t sub : {34, 36}) {
      Notes().clear();
      bool answered = false;
      box.ConfirmWithCountdown(kRival, "等待对方回应中", 70, [&](bool, int32_t) { answered = true; });
      // The flag marks the open box as the one waiting for the rival's reply. An outcome closes
      // the box by it and sets it back to 0, so it must be set anew on each pass.
      SessionValue(&TItemsState::FDuelPending) = 1;
      Handle(169, B({sub}) + U32(kRival) + B({result}));
      EXPECT_EQ(NoteTexts(), text ? std::vector<std::string>{text} : std::vector<std::string>{}) << int(result);
      EXPECT_TRUE(answered);
      EXPECT_EQ(SessionValue(&TItemsState::FDuelPending), 0);
    }
  }
  // Without the waiting flag the box stays.
  bool answered = false;
  box.ConfirmWithCountdown(kRival, "x", 70, [&](bool, int32_t) { answered = true; });
  // The flag is 0 here, left so by the last pass of the loop. Result 6 has a notice of its own,
  // but the box on screen is not answered for it.
  Handle(169, B({34}) + U32(kRival) + B({6}));
  EXPECT_FALSE(answered);
}

// Sub-code 90 carries the suitor's id and the ring's item number. OK on 23045 sends 1 and the same
// item number back; OK on 23047 sends nothing.
TEST_F(EventContest, RingOfferAnswersOnlyWithAWeddingRingOnTheCursor) {
  Twb_OKCancelForm& box = *wb_OKCancelForm;
  Handle(169, B({90}) + U32(kRival) + U16(23045));
  ASSERT_TRUE(box.Visible);
  EXPECT_EQ(box.Prompt, "『阿明』询问你是否愿意接受他的对戒");
  box.OKButton->MouseDown(0, 0, 0);
  EXPECT_EQ(Sent(), std::vector<std::string>{B({0x9B, 0x34}) + U32(kRival) + B({1}) + U16(23045)});
  Handle(169, B({90}) + U32(kRival) + U16(23047));
  box.OKButton->MouseDown(0, 0, 0);
  EXPECT_TRUE(Sent().empty());
  // The outcomes of the own offer and summons, of a known player only.
  Handle(169, B({91}) + U32(kRival) + B({1}));
  Handle(169, B({91}) + U32(kRival) + B({2}));
  Handle(169, B({93}) + U32(kRival) + B({2}));
  Handle(169, B({93}) + U32(kRival) + B({3}));
  Handle(169, B({93}) + U32(kRival) + B({4}));
  // The text for result 4 names nobody, yet an unknown player's id still keeps it from being
  // written. That is why six messages give five notices.
  Handle(169, B({93}) + U32(20'999) + B({4}));
  EXPECT_EQ(NoteTexts(), (std::vector<std::string>{"『阿明』同意收下你的对戒", "『阿明』拒绝收下你的对戒",
                                                   "『阿明』不同意被召唤", "『阿明』忙碌中...", "场景位置不对"}));
}

TEST_F(EventContest, SummonIsRefusedAsBusyInAPartyOrBusyStateElseAsked) {
  Twb_OKCancelForm& box = *wb_OKCancelForm;
  Twb_Group party;
  // The busy answer goes out while the message is handled: dispatched here without
  // the frame's send pump.
  Own()->FGroup = &party;
  Ctrl().DispatchServerMessage(169, B({92}) + U32(kRival));
  // The party is taken away again before the next case, so that there the state byte alone must
  // cause the busy answer.
  Own()->FGroup = nullptr;
  EXPECT_FALSE(box.Visible);
  // The last byte is the answer: 3 for busy, sent without asking the player, and 2 when she
  // presses Cancel in the box further down.
  EXPECT_EQ(Sent(), std::vector<std::string>{B({0x9B, 0x36}) + U32(kRival) + B({3})});
  Own()->FStateByte1 = 8;
  Ctrl().DispatchServerMessage(169, B({92}) + U32(kRival));
  Own()->FStateByte1 = 0;
  EXPECT_EQ(Sent(), std::vector<std::string>{B({0x9B, 0x36}) + U32(kRival) + B({3})});
  Handle(169, B({92}) + U32(kRival));
  ASSERT_TRUE(box.Visible);
  EXPECT_EQ(box.Prompt, "是否愿意接受『阿明』的召唤");
  box.CancelButton->MouseDown(0, 0, 0);
  EXPECT_EQ(Sent(), std::vector<std::string>{B({0x9B, 0x36}) + U32(kRival) + B({2})});
}

// ---- Horse race, feeding and opening times ----

TEST_F(EventContest, OpeningTimesAreWrittenOutAndAnImpossibleDateGivesTheFirstLineOnly) {
  const double opens = EncodeDateTime(2026, 3, 7, 9, 5, 0);
  // Both sub-codes write the same first line, and 80 puts the resting horses before the time.
  // Month and day are written without leading zeros, hours, minutes and seconds with two digits:
  // 2026/3/7 , 09:05:00.
  Handle(169, B({80}) + F64(opens));
  Handle(169, B({39}) + F64(opens));
  EXPECT_EQ(NoteTexts(), (std::vector<std::string>{"启动与加入时间不对", "马匹正在休息中..下次开启时间为: 2026/3/7 , 09:05:00",
                                                   "启动与加入时间不对", "下次开启时间为: 2026/3/7 , 09:05:00"}));
  // Not a number, an infinity, and day counts beyond both ends of the calendar. None can be split
  // into a date, so the second line is left out.
  for (const double bad : {std::nan(""), std::numeric_limits<double>::infinity(), -700'000.0, 3'000'000.0}) {
    Notes().clear();
    Handle(169, B({71}) + F64(bad));
    EXPECT_EQ(NoteTexts(), std::vector<std::string>{"启动与加入时间不对"}) << bad;
  }
  // The last second of the year 9999 is still written out, which fixes the upper end of the range.
  EXPECT_EQ(OpeningTimeText(EncodeDateTime(9999, 12, 31, 23, 59, 59)), "9999/12/31 , 23:59:59");
}

TEST_F(EventContest, RaceFieldStoresTheHorsesByPositionAndTakesTheFeeOnce) {
  // A purse of 300 is emptied and one of 299 is left as it is; the race counts as running in both
  // cases.
  for (const uint32_t money : {300u, 299u}) {
    wb_Role1->FMoney = money;
    std::string field;
    // Seven entries of an id and two bytes. The ids run from 100'000'001 and are stored as
    // 100'020'708 and 100'020'709 in turn. The last byte runs from 1 to 7, but the lane kept is
    // the entry's position, 0 to 6.
    for (int i = 0; i < 7; ++i) field += U32(100'000'001u + static_cast<uint32_t>(i)) + B({5, i + 1});
    Handle(169, B({81}) + field);
    const TContestEventState& s = Events();
    for (size_t i = 0; i < 7; ++i) {
      EXPECT_EQ(s.Runners[i].Id, i % 2 == 0 ? 100'020'708 : 100'020'709);
      EXPECT_EQ(s.Runners[i].Lane, i);
    }
    EXPECT_EQ(s.RaceRunning, 1);
    EXPECT_EQ(wb_Role1->FMoney, money == 300 ? 0u : 299u);
  }
  // A player runner off the map leaves its entry; one on it takes its speed.
  Twb_Man* rival = AddOther(kRival);
  std::string field = U32(kRival) + B({20, 1}) + U32(20'999) + B({9, 2});
  for (int i = 2; i < 7; ++i) field += U32(100'000'000) + B({5, 1});
  Handle(169, B({81}) + field);
  EXPECT_EQ(Events().Runners[0].Id, kRival);
  // 20'999 is not on the map, so position 1 still holds the horse that the field before had put
  // there.
  EXPECT_EQ(Events().Runners[1].Id, 100'020'709);
  EXPECT_EQ(rival->FSpeed, 260);
}

TEST_F(EventContest, SpeedChangesAndLeadersTellTheOwnRunner) {
  // The own player runs at position 0 and horses fill the other six places, because the field
  // message is made of seven entries.
  std::string field = U32(worldstage::kOwn) + B({3, 1});
  for (int i = 1; i < 7; ++i) field += U32(100'000'000) + B({5, 1});
  Handle(169, B({81}) + field);
  Handle(169, B({84}) + U32(worldstage::kOwn) + B({3}));
  EXPECT_EQ(Events().Sprint, 0);
  Handle(169, B({84}) + U32(worldstage::kOwn) + B({4}));
  EXPECT_EQ(Events().Sprint, 1);
  // The three leaders' ids come first, then the own place. Place 3 adds a second notice after the
  // leaders; place 11 below adds none.
  Handle(169, B({85}) + U32(kRival) + U32(100'000'002) + U32(20'999) + B({3}));
  Handle(169, B({85}) + U32(kRival) + U32(kRival) + U32(kRival) + B({9}));
  const size_t before = Notes().size();
  Handle(169, B({85}) + U32(kRival) + U32(kRival) + U32(kRival) + B({11}));
  EXPECT_EQ(Notes().size(), before + 1);  // the leaders, then the place stops it
  const std::vector<std::string> texts = NoteTexts();
  ASSERT_GE(texts.size(), 5u);
  EXPECT_EQ(texts[0], "Hero恢复一般速度");
  EXPECT_EQ(texts[1], "Hero加速冲刺");
  // The comparison ends before the second leader's name, as the test does not fix what the horse
  // is called.
  EXPECT_EQ(texts[2].substr(0, std::string("赛马目前领先名次: 1.阿明 2.").size()), "赛马目前领先名次: 1.阿明 2.");
  // The third leader is an unknown player, so the line ends with the bare number.
  EXPECT_EQ(texts[2].substr(texts[2].size() - 3), " 3.");
  EXPECT_EQ(texts[3], "您目前排名第三");
  EXPECT_EQ(texts[4], "赛马目前领先名次: 1.阿明 2.阿明 3.阿明");
}

// On map 9607 the second number becomes the experience of the beast of headquarters 2. Sub-code 53
// on map 1000 leaves that beast alone and writes no notice, but its first number is still kept as
// the last contribution.
TEST_F(EventContest, FeedingReportsFeedTheBeastOfTheMapAndTell54) {
  Own()->FMapNo = 9607;
  Handle(169, B({54}) + U32(12) + U32(3400));
  EXPECT_EQ(BeastRecordOfHeadquarters(2)->Experience, 3400);
  EXPECT_EQ(Events().LastContribution, 12u);
  EXPECT_EQ(NoteTexts(), (std::vector<std::string>{"此次贡献喂养值:12", "圣兽累计喂养值:3400"}));
  Own()->FMapNo = 1000;
  Notes().clear();
  Handle(169, B({53}) + U32(5) + U32(9999));
  EXPECT_EQ(BeastRecordOfHeadquarters(2)->Experience, 3400);
  EXPECT_EQ(Events().LastContribution, 5u);
  EXPECT_TRUE(NoteTexts().empty());
}

// ---- Event battle units ----

TEST_F(EventContest, InnerForceLivesAndBossRules) {
  Handle(169, B({29}) + U16(1500));  // no battle: nothing
  Human& own = PlayerUnit(0, worldstage::kOwn, 500, "Hero");
  Handle(169, B({29}) + U16(1500));
  // Sub-code 29 holds the value to 1000, while 41 below takes the same 1500 whole.
  EXPECT_EQ(own.InnerPower, 1000);
  Handle(169, B({41}) + U16(1500));
  EXPECT_EQ(own.InnerPower, 1500);
  // A fallen unit takes its life without a flash and without falling again.
  Human& fallen = PlayerUnit(1, kRival, 0);
  Handle(169, B({30}) + U32(kRival) + U16(80));
  EXPECT_EQ(fallen.Life, 80);
  EXPECT_EQ(fallen.HurtTicks + fallen.HealTicks + fallen.DeltaTicks, 0);
  Handle(169, B({30}) + U32(worldstage::kOwn) + U16(200));
  EXPECT_EQ(own.Life, 200);
  EXPECT_EQ(own.HurtTicks, 1);
  // The life falls from 500 to 200. The difference is kept as a positive 300, and the hurt
  // counter, not the heal counter, shows the direction.
  EXPECT_EQ(own.LifeDelta, 300);
  // 42: NPC slot 5 holding NPC 123; the boss 58066 gets its maximum first.
  TDZ_Fight& F = Battle();
  Human& npc = F.FNpcs[5];
  npc.Used = 1;
  npc.CharId = 123;
  npc.Life = npc.LifeMax = 1000;
  Human& boss = F.FNpcs[7];
  boss.Used = 1;
  boss.CharId = 58066;
  boss.Life = boss.LifeMax = 1000;
  Human& plain = F.FNpcs[8];
  plain.Used = 1;
  plain.CharId = 58060;
  plain.Life = plain.LifeMax = 1000;
  // An NPC's id is 100'000'000 plus its slot times 100'000 plus its CharId, so 100'758'066 is slot
  // 7 holding 58066. The two bytes at the end are too few for another id and life and change
  // nothing.
  Handle(169, B({42}) + U32(100'500'123) + U32(900) + U32(100'758'066) + U32(2000) + U32(100'858'060) + U32(10) + B({1, 2}));
  EXPECT_EQ(npc.Life, 900);
  // 2000 is above the maximum of 1000 the boss started with. Its maximum is raised to 350'000
  // before the life is set, so the value stands.
  EXPECT_EQ(boss.Life, 2000);
  EXPECT_EQ(boss.LifeMax, 350'000);
  EXPECT_EQ(plain.Life, 10);
  EXPECT_EQ(plain.LifeMax, 1000);
  // A slot past the list stops the message.
  Handle(169, B({42}) + U32(125'000'123) + U32(5) + U32(100'500'123) + U32(1));
  EXPECT_EQ(npc.Life, 900);
}

TEST_F(EventContest, PoisonAndTitles) {
  Human& u = PlayerUnit(0, kRival, 500);
  // 30 is a value without a poison: no notice is written. The three notices counted below come
  // from 28, from 21 by sub-code 43, and from 0, which ends the poison and removes timer 7.
  Handle(169, B({31}) + U32(kRival) + B({30}));
  EXPECT_TRUE(NoteTexts().empty());
  Handle(169, B({31}) + U32(kRival) + B({28}));
  EXPECT_EQ(u.PoisonStrength, 200);
  EXPECT_EQ(u.PoisonDuration, 200u);
  ASSERT_NE(Battle().FTimers[7], nullptr);
  EXPECT_EQ(Battle().FTimers[7]->Caption, "4");
  Handle(169, B({43}) + U32(kRival) + B({21}));
  EXPECT_EQ(Battle().FTimers[7]->Caption, "3");
  Handle(169, B({31}) + U32(kRival) + B({0}));
  EXPECT_EQ(u.PoisonStrength, 0);
  EXPECT_EQ(Battle().FTimers[7], nullptr);
  const std::vector<std::string> texts = NoteTexts();
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0].substr(0, std::string("阿明中了").size()), "阿明中了");
  EXPECT_GT(texts[0].size(), std::string("阿明中了").size());
  EXPECT_EQ(texts[2], "阿明中毒状态已解除");
  u.PixelX = 100;
  u.PixelY = 50;
  Handle(169, B({191}) + U32(kRival) + B({3}));
  EXPECT_EQ(u.TitleShown, 1);
  EXPECT_EQ(u.TitleText.Str(), "铁甲");
  // The title stands 120 to the right of the unit and 30 below it: 100 + 120 and 50 + 30.
  EXPECT_EQ(u.TitleX, 220);
  EXPECT_EQ(u.TitleY, 80);
  // Kind 9 has no title, so the text shown before stays.
  Handle(169, B({191}) + U32(kRival) + B({9}));
  EXPECT_EQ(u.TitleText.Str(), "铁甲");
}

// 28 and 40 caption the item timers 1..3 with the user's name, only for a character on
// the map; the third item of 40 speeds the score battle's pace.
TEST_F(EventContest, ItemTimersTakeTheUsersNameAndTheThirdSpeedsTheScoreBattle) {
  TDZ_Fight& F = Battle();
  // Item n uses timer n + 3, so items 1 to 3 fill timers 4 to 6. Item 4 would land on 7, the
  // poison's timer, and is refused below.
  Handle(169, B({28}) + U32(kRival) + B({1}));
  EXPECT_EQ(F.FTimers[4], nullptr) << "the rival is not on the map";
  AddOther(kRival)->SetName("阿明");
  Handle(169, B({28}) + U32(kRival) + B({1}));
  ASSERT_NE(F.FTimers[4], nullptr);
  EXPECT_EQ(F.FTimers[4]->Caption, "阿明");
  Handle(169, B({28}) + U32(kRival) + B({4}));
  EXPECT_EQ(F.FTimers[7], nullptr) << "slot 4 is the poison's";
  // A value none of these items would set, so that any write to the pace shows. It changes to 7
  // just once all three conditions hold: battle kind 13, sub-code 40 and item 3.
  Events().PaceByte = 3;
  Handle(169, B({40}) + U32(kRival) + B({3}));
  ASSERT_NE(F.FTimers[6], nullptr);
  EXPECT_EQ(Events().PaceByte, 3) << "only in the score battle";
  F.FBattleKind = 13;
  Handle(169, B({28}) + U32(kRival) + B({3}));
  EXPECT_EQ(Events().PaceByte, 3) << "only the item of 40";
  Handle(169, B({40}) + U32(kRival) + B({3}));
  EXPECT_EQ(Events().PaceByte, 7);
  EXPECT_GE(Events().PaceValue, 7.0);
  EXPECT_LT(Events().PaceValue, 7.1);
  Handle(169, B({40}) + U32(kRival) + B({2}));
  EXPECT_EQ(Events().PaceByte, 7);
  EXPECT_NE(F.FTimers[5], nullptr);
}

// 45 starts an overlay animation on a player unit; 118 and 119 set its marker; 75 has
// the map's boss strike; 196 and 197 end the statuses of one side.
TEST_F(EventContest, OverlaysMarkersBossStrikeAndClearedStatuses) {
  Human& u = PlayerUnit(0, kRival, 500);
  Human& own = PlayerUnit(1, worldstage::kOwn, 500, "Hero");
  Handle(169, B({45}) + U32(kRival) + B({1}));
  EXPECT_EQ(u.EffectAOn, 1);
  EXPECT_EQ(u.EffectFrameA, 21);
  // The frames are moved off 0 so that the next check proves kind 2 starts both overlays again
  // from their first frame.
  u.EffectFrameB = u.EffectFrameC = 9;
  Handle(169, B({45}) + U32(kRival) + B({2}));
  EXPECT_EQ(u.EffectBCOn, 1);
  EXPECT_EQ(u.EffectFrameB + u.EffectFrameC, 0);

  Handle(169, B({118}) + U32(kRival) + B({1}));
  EXPECT_EQ(u.MarkerIndex, 6);
  EXPECT_NE(u.MarkerRise, 0);
  Handle(169, B({118}) + U32(kRival) + B({2}));
  EXPECT_EQ(u.MarkerIndex, 0);
  struct TCase {
    uint8_t Kind;
    uint8_t RivalMarker, OwnMarker;  // the rival is id 1, the own unit id 2
  };
  // The marker takes the number of the kind. Kind 3 goes to the first id, kinds 1 and 7 to the
  // second, and kind 6 to neither.
  for (const TCase& c : {TCase{3, 3, 0}, TCase{1, 0, 1}, TCase{7, 0, 7}, TCase{6, 0, 0}}) {
    SCOPED_TRACE(c.Kind);
    u.MarkerIndex = own.MarkerIndex = 0;
    Handle(169, B({119}) + U32(kRival) + U32(worldstage::kOwn) + B({c.Kind}));
    EXPECT_EQ(u.MarkerIndex, c.RivalMarker);
    EXPECT_EQ(own.MarkerIndex, c.OwnMarker);
  }

  TDZ_Fight& F = Battle();
  Human& boss = F.FNpcs[1];
  boss.Used = 1;
  // The boss strikes on this map. The two messages before the strike each break one condition, the
  // kind and then the known player, while the rest is in place.
  F.FMapId = 7;
  Handle(169, B({75}) + U32(kRival) + B({1}));
  EXPECT_EQ(boss.EffectFlag, 0) << "only kind 2";
  Handle(169, B({75}) + U32(30'001) + B({2}));
  EXPECT_EQ(boss.EffectFlag, 0) << "only a known player";
  Handle(169, B({75}) + U32(kRival) + B({2}));
  EXPECT_EQ(boss.EffectFlag, 1);
  EXPECT_EQ(boss.Action, 3);
  EXPECT_EQ(boss.EffectId, 424901);
  EXPECT_EQ(boss.AnimTicks, 1);

  Human& npc = F.FNpcs[2];
  npc.Used = 1;
  npc.Id = 100'200'050;
  // The merged list has to be built before the statuses are set, as its units are set and checked
  // apart from those in the player and NPC lists. 197 clears the NPC side; 196 clears the players,
  // their merged unit and the own role.
  F.MergeUnitLists();
  for (Human* h : {&u, &own, &npc, &F.FUnits[0], &F.FUnits[2]}) h->Status[9] = 40;
  wb_Role1->FStatus[9] = 40;
  Handle(169, B({197}));
  EXPECT_EQ(npc.Status[9], 0);
  EXPECT_EQ(u.Status[9], 40);
  Handle(169, B({196}));
  EXPECT_EQ(u.Status[9], 0);
  EXPECT_EQ(own.Status[9], 0);
  EXPECT_EQ(F.FUnits[0].Status[9], 0);
  EXPECT_EQ(wb_Role1->FStatus[9], 0);
}

// 207 kind 7 moves the trap battle's mark from one player to the next, whatever the
// battle; only a known player on the map carries it.
TEST_F(EventContest, TheMarkMovesToTheNewPlayerOnTheMap) {
  AddOther(kRival);
  Handle(169, B({207, 7}) + U32(kRival));
  EXPECT_EQ(Events().MarkedPlayer, kRival);
  EXPECT_EQ(Events().MarkedOnMap, kRival);
  Handle(169, B({207, 7}) + U32(30'001));
  EXPECT_EQ(Events().MarkedPlayer, 30'001);
  // The new id is kept even though nobody on the map has it, and the rival no longer carries the
  // mark.
  EXPECT_EQ(Events().MarkedOnMap, 0) << "not known: no one carries it";
}

// ---- Event battle grid ----

TEST_F(EventContest, BlockingMarkersSetTheChangedFlagFromTheSecondOn) {
  TDZ_Fight& F = Battle();
  // Two old markers on the grid, one near the start and one beyond row and column 150. A new
  // message wipes the near one before it sets its own and does not reach the far one.
  F.Cell(10, 10)->GroundItem = 0x9FED;
  F.Cell(200, 200)->GroundItem = 0x9FED;
  Handle(169, B({25}) + U16(3) + U16(4));
  EXPECT_EQ(F.Cell(10, 10)->GroundItem, 0);
  EXPECT_EQ(F.Cell(200, 200)->GroundItem, 0x9FED);  // past row and column 150
  // The message gives the column first and the row second, while Cell takes the row first: 3 and 4
  // become Cell(4, 3).
  EXPECT_EQ(F.Cell(4, 3)->GroundItem, 0x9FED);
  EXPECT_EQ(F.FGroundChanged, 0);
  Handle(169, B({25}) + U16(3) + U16(4) + U16(5) + U16(6));
  EXPECT_EQ(F.FGroundChanged, 1);
  EXPECT_EQ(Events().Markers[1].Column, 5);
  // A 13th pair and a column past the grid stop the message.
  F.FGroundChanged = 0;
  std::string thirteen;
  for (int i = 0; i < 13; ++i) thirteen += U16(static_cast<uint16_t>(i)) + U16(1);
  Handle(169, B({25}) + thirteen);
  // This is the cell of the twelfth pair, which is within the limit by itself. It stays empty
  // because the pair after it stops the message before the grid is marked.
  EXPECT_EQ(F.Cell(1, 11)->GroundItem, 0);
  Handle(169, B({26}) + B({1}) + U16(251) + U16(1));
  EXPECT_EQ(F.FGroundChanged, 0);
}

TEST_F(EventContest, TrapsPaceAndTrapBattleNotices) {
  // The message holds the owner's id, the cell and the kind. When 57 sets the trap off, the trap
  // leaves the grid, and in a battle its kind moves to a trigger at the same cell.
  Handle(169, B({55}) + U32(kRival) + B({7, 8, 3}));
  EXPECT_EQ(Events().Trap(7, 8).Kind, 3);
  Handle(169, B({57}) + B({7, 8}));  // no battle: only the trap goes
  EXPECT_EQ(Events().Trap(7, 8).Kind, 0);
  EXPECT_TRUE(Events().Triggers.empty());
  Handle(169, B({55}) + U32(kRival) + B({7, 8, 3}));
  Battle();
  Handle(169, B({57}) + B({7, 8}));
  EXPECT_EQ(Events().Trigger(7, 8).Kind, 3);
  EXPECT_EQ(Events().Trigger(7, 8).Triggered, 1);
  Handle(169, B({55}) + U32(kRival) + B({151, 8, 3}));
  // 151 is past the grid. The empty cell at 150 shows that the trap is dropped, not moved to the
  // edge.
  EXPECT_EQ(Events().Trap(150, 8).Kind, 0);
  Handle(169, B({70, 8}));
  // Value 8 is one of the own trap kinds and sets the pace to 7; value 13 sets the pace to 4 and
  // leaves no own trap.
  EXPECT_EQ(Events().PaceByte, 7);
  EXPECT_EQ(Events().OwnTrapKind, 8);
  Handle(169, B({70, 13}));
  EXPECT_EQ(Events().PaceByte, 4);
  EXPECT_EQ(Events().OwnTrapKind, 0);
  Battle().FBattleKind = 28;
  Handle(169, B({207, 4, 5}));
  Handle(169, B({207, 5, 19}));
  Handle(169, B({207, 5, 14}));
  EXPECT_EQ(NoteTexts(), (std::vector<std::string>{"效果:无敌", "大战神施展定身术"}));
}

TEST_F(EventContest, TheCellTableFillsTheFirstFreeEntryAndClearsTheFirstOfACell) {
  Handle(169, B({48, 3, 4}) + U16(9));  // no battle: nothing kept
  TDZ_Fight& f = Battle();
  // The table holds ten entries and each message takes the first free one, so value v ends at
  // index v - 1 and the eleventh is dropped. The first entry being 1 also shows that the message
  // sent before the battle left nothing.
  for (uint16_t v = 1; v <= 11; ++v) Handle(169, B({48, static_cast<uint8_t>(v), 2}) + U16(v));
  EXPECT_EQ(f.FCellValues[0].X, 1);
  EXPECT_EQ(f.FCellValues[9].Value, 10) << "the eleventh finds no free entry";
  Handle(169, B({49, 4, 2}));
  EXPECT_EQ(f.FCellValues[3].Value, 0);
  Handle(169, B({48, 7, 7}) + U16(70));
  EXPECT_EQ(f.FCellValues[3].X, 7) << "the freed entry is the first free one";
  EXPECT_EQ(f.FCellValues[3].Value, 70);
  Handle(169, B({49, 7, 7}));
  // The entry is already cleared. The second message must not fall back on index 6, which has the
  // same X of 7 but another Y.
  Handle(169, B({49, 7, 7}));
  EXPECT_EQ(f.FCellValues[6].Value, 7) << "another cell's entry stays";
  EXPECT_EQ(f.FCellValues[3].Value, 0);
}

// What the event battles keep belongs to one battle: the next battle's start clears it,
// all but the trap grid and the own trap state.
TEST_F(EventContest, ABattleStartClearsTheEventBattlesTablesButTheTraps) {
  TDZ_Fight& F = Battle();
  F.FBattleKind = 28;
  Handle(169, B({25}) + U16(3) + U16(4) + U16(5) + U16(6));
  Handle(169, B({132}) + U32(11) + U32(60721) + U32(10));
  Handle(169, B({55}) + U32(kRival) + B({7, 8, 3}));
  // There is no trap at 9, 9, yet a trigger is kept for it. The trap at 7, 8 is not set off and is
  // still there to be checked after the battle start.
  Handle(169, B({57}) + B({9, 9}));
  Handle(169, B({55}) + U32(kRival) + B({7, 8, 3}));
  Handle(169, B({70, 10}));
  Handle(169, B({27}) + U32(77) + B({1}));
  Handle(169, B({207, 1}) + U32(kRival) + U16(30));
  // These checks prove that the tables were filled, so that a zero after the battle start can come
  // only from the clearing.
  ASSERT_EQ(Events().Markers[1].Column, 5);
  ASSERT_EQ(Events().Bosses[1].Leader, 11);
  ASSERT_EQ(Events().EventValues[0], 77u);
  ASSERT_EQ(Events().TopThree[0].Id, kRival);
  ASSERT_FALSE(Events().Triggers.empty());
  ASSERT_EQ(Events().TrapPhase[0], 1);
  ASSERT_EQ(Events().OwnTrapKind, 10);

  TDZ scene;
  TDZ* const saved = wb_DZ;
  // A battle scene is needed for the call. A local one stands in if there is none, and the global
  // is put back before that local goes out of scope.
  if (!saved) wb_DZ = &scene;
  wb_DZ->CloseBattleWindows();  // the battle engine's entry step
  wb_DZ = saved;

  EXPECT_EQ(Events().Markers[1].Column, 0);
  EXPECT_EQ(Events().Bosses[1].Leader, 0);
  EXPECT_EQ(Events().Bosses[1].Entries[0].Amount, 0u);
  EXPECT_EQ(Events().EventValues[0], 0u);
  EXPECT_EQ(Events().TopThree[0].Id, 0);
  EXPECT_TRUE(Events().Triggers.empty());
  EXPECT_EQ(Events().TrapPhase[0], 0);
  EXPECT_EQ(Events().PaceByte, 0);
  EXPECT_EQ(Events().Trap(7, 8).Kind, 3) << "the trap grid stays";
  EXPECT_EQ(Events().OwnTrapKind, 10) << "the own trap state stays";
}

TEST_F(EventContest, BossContributionsAddUpAndTheLeaderIsTheFirstLargest) {
  Battle();
  const auto give = [&](int32_t id, uint32_t amount) { Handle(169, B({132}) + U32(id) + U32(60721) + U32(amount)); };
  give(11, 10);
  give(12, 5);
  give(13, 7);
  const TBossContributions& boss = Events().Bosses[1];
  EXPECT_EQ(boss.Leader, 11);
  // The second gift is added to the first: 5 + 5 = 10, level with player 11, who keeps the lead.
  // Player 13 then reaches 7 + 4 = 11 and takes it, as a new leader needs more than the old one.
  give(12, 5);
  EXPECT_EQ(boss.Entries[1].Amount, 10u);
  EXPECT_EQ(boss.Leader, 11);  // a tie keeps the first
  give(13, 4);
  EXPECT_EQ(boss.Leader, 13);
  TBossContributions zero;
  AddContribution(zero, 5, 0);
  // A gift of nothing makes no one the leader; 0 stands for no leader.
  EXPECT_EQ(zero.Leader, 0);
}

TEST_F(EventContest, ADestroyedBuildingOpensItsCellsAndAGateStands) {
  TDZ_Fight& F = Battle();
  ModuleRd& wall = F.FModules[3];
  wall.Present = 1;
  wall.Model = 45001;
  // The id is 200'000'000 plus the module's index times 100'000 plus a remainder, so this one is
  // found at index 3 and the gate's at index 4.
  wall.UnitId = 200'300'007;
  wall.AnchorY = 20;
  wall.AnchorX = 30;
  // The anchor is the building's last row and last column. Width counts rows back from it and
  // Height counts columns: rows 19 to 20 and columns 28 to 30 become passable at cost 1.
  wall.Width = 2;
  wall.Height = 3;
  // The area filled is larger than the building on all four sides, so that a cell opened outside
  // it is noticed.
  for (int y = 17; y <= 21; ++y)
    for (int x = 26; x <= 31; ++x) F.FTerrain[y][x].StepCost = 99;
  ModuleRd& gate = F.FModules[4];
  gate.Present = 1;
  gate.Model = 46002;
  gate.UnitId = 200'400'001;
  Handle(169, B({73}) + U32(200'300'007) + U32(0) + U32(200'400'001) + U32(0));
  EXPECT_EQ(wall.State, 2);
  for (int y = 17; y <= 21; ++y)
    for (int x = 26; x <= 31; ++x)
      EXPECT_EQ(F.FTerrain[y][x].StepCost, (y >= 19 && y <= 20 && x >= 28 && x <= 30) ? 1 : 99) << y << "," << x;
  // Life 0 does not destroy a gate: its state and hits stay at 0, where the wall went to state 2.
  EXPECT_EQ(gate.State, 0);
  EXPECT_EQ(gate.Hits, 0);
  Handle(169, B({73}) + U32(350'100'001) + U32(0));  // building 1,501: stops
}

// Every sub-code cut at every length, and its ids with the top bit set, changes
// nothing it should not and stops cleanly.
TEST_F(EventContest, EveryCutAndEveryTopBitIdStopsTheMessageCleanly) {
  // Battle kind 28 and a unit for the own player let the battle sub-codes get past their first
  // checks, so that the cuts reach the reading of their fields.
  Battle().FBattleKind = 28;
  PlayerUnit(0, worldstage::kOwn, 100, "Hero");
  std::string field;
  for (int i = 0; i < 7; ++i) field += U32(100'000'000) + B({5, 1});
  const std::string whole[] = {
      B({25}) + U16(3) + U16(4) + U16(5) + U16(6), B({26, 1}) + U16(3) + U16(4), B({27}) + U32(7) + B({1}),
      B({29}) + U16(5), B({30}) + U32(kRival) + U16(5), B({31}) + U32(kRival) + B({28}), B({32}) + U32(1) + U32(2),
      B({33}) + U32(kRival), B({34}) + U32(kRival) + B({1}), B({35}) + U32(kRival), B({36}) + U32(kRival) + B({1}),
      B({39}) + F64(46000), B({41}) + U16(5), B({42}) + U32(100'500'123) + U32(5), B({43}) + U32(kRival) + B({20}),
      B({53}) + U32(1) + U32(2), B({54}) + U32(1) + U32(2), B({55}) + U32(kRival) + B({1, 2, 3}), B({57, 1, 2}),
      B({58, 1, 2, 3}), B({60, 1, 2}), B({70, 10}), B({71}) + F64(46000), B({73}) + U32(200'000'001) + U32(0),
      B({80}) + F64(46000), B({81}) + field, B({82, 1}), B({83, 1}), B({84}) + U32(kRival) + B({2}),
      B({85}) + U32(kRival) + U32(kRival) + U32(kRival) + B({1}), B({86}) + U32(kRival) + U16(1) + U16(2) + U16(3) + U16(4),
      B({90}) + U32(kRival) + U16(23045), B({91}) + U32(kRival) + B({1}), B({92}) + U32(kRival),
      B({93}) + U32(kRival) + B({2}), B({130, 1, 2}), B({132}) + U32(1) + U32(60720) + U32(3), B({152}) + U16(3),
      B({191}) + U32(kRival) + B({2}), B({200}) + U16(3), B({201, 1, 2}), B({202, 0, 1, 2}),
      B({207, 1}) + U32(kRival) + U16(3), B({207, 2}) + U16(3), B({207, 3, 0, 1, 2}), B({207, 4, 5}),
      B({28}) + U32(kRival) + B({1}), B({40}) + U32(kRival) + B({3}), B({45}) + U32(kRival) + B({1}),
      B({75}) + U32(kRival) + B({2}), B({118}) + U32(kRival) + B({1}), B({119}) + U32(kRival) + U32(kRival) + B({3}),
      B({207, 7}) + U32(kRival), B({48, 1, 2}) + U16(3), B({49, 1, 2})};
  for (const std::string& m : whole)
    for (size_t n = 1; n <= m.size(); ++n) {
      SCOPED_TRACE(std::to_string(static_cast<uint8_t>(m[0])) + " cut at " + std::to_string(n));
      Handle(169, m.substr(0, n));
      // A cut long enough to hold a full invitation opens its box. It is refused at once, so that
      // the next message does not meet an open box.
      if (wb_OzmOKCancelForm->Visible) wb_OzmOKCancelForm->CancelButton->MouseDown(0, 0, 0);
      if (wb_OKCancelForm->Visible) wb_OKCancelForm->CancelButton->MouseDown(0, 0, 0);
    }
  // An id with the top bit set stops the invitation before any box.
  wb_OzmOKCancelForm->Prompt.clear();
  wb_OKCancelForm->Prompt.clear();
  for (const uint8_t sub : {33, 35, 90, 92}) {
    // The two bytes at the end are the ring's item number, which 90 needs to be complete. With
    // them, the id is the one thing that can stop the message.
    Ctrl().DispatchServerMessage(169, B({sub}) + U32(0x8000'0000u | kRival) + U16(23045));
    EXPECT_EQ(wb_OzmOKCancelForm->Prompt, "");
    EXPECT_EQ(wb_OKCancelForm->Prompt, "");
    EXPECT_TRUE(Sent().empty());
  }
  Sent();
}

}  // namespace event_contest_test
