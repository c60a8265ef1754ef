// The contest message's single-purpose services on the game stage: the notices, the
// requests they send, the windows they open and the values they keep; the gift kinds
// of the values sub-code; the remaining time; and every service cut anywhere.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "battle/DZ_Fight.h"
#include "engine/tables/ItemTable.h"
#include "engine/util/NotBuilt.h"
#include "features/contests/ContestServices.h"
#include "features/contests/PrizeHunter.h"
#include "features/contests/qor_Pop_5.h"
#include "features/orgs/Ozm_NpcTalk.h"
#include "features/orgs/PrologueScenes.h"
#include "hud/NoteForm.h"
#include "net/Commute.h"
#include "shell/CutPayloads.h"
#include "shell/WorldStageFixture.h"
#include "support/FakeKeys.h"
#include "support/OwnSender.h"
#include "ui/MenuHandler.h"
#include "ui/Editor.h"
#include "ui/TextInputForm.h"
#include "ui/kits/Tol_Helpers.h"
#include "world/Player.h"
#include "world/PlayerManager.h"
#include "world/Role.h"
#include "world/session/GameEvents.h"
#include "features/orgs/OrgsState.h"
#include "features/contests/ContestsState.h"

namespace {

using worldstage::U16;
using worldstage::U32;

std::string SB(std::initializer_list<int> bytes) {
  std::string s;
  for (int b : bytes) s.push_back(static_cast<char>(b));
  return s;
}
// Text with a 16-bit length in front, as the ranking message carries it. The one-byte length of
// other name fields would not fit here.
std::string Counted16(const std::string& t) { return U16(static_cast<uint16_t>(t.size())) + t; }

struct ContestServicesTest : WorldStage {
  bool ownSender = false;
  void SetUp() override {
    WorldStage::SetUp();
    ownSender = wb_MsgSender == nullptr;
    if (ownSender) MakeLiveSender();
    // Empties the send queue after the stage is up, so that a test comparing the whole of Sent()
    // sees its own requests and nothing from the start.
    Sent();
  }
  void TearDown() override {
    // The base teardown runs while the sender still exists. Freeing happens afterwards, and just
    // for a sender that SetUp made.
    WorldStage::TearDown();
    if (ownSender) FreeLiveSender();
  }
  // Looks the state up on each call instead of keeping a reference. It is dereferenced unchecked,
  // so the services must exist while a test uses it.
  TContestServicesState& S() { return *ContestServices(); }
  std::vector<std::string> Notices() const {
    std::vector<std::string> out;
    for (const auto& m : wb_NoteForm->FMessages) out.push_back(m.Text);
    return out;
  }
  std::string LastNotice() const { return wb_NoteForm->FMessages.empty() ? "" : wb_NoteForm->FMessages.back().Text; }
  size_t NoticeCount() const { return wb_NoteForm->FMessages.size(); }
};

TEST_F(ContestServicesTest, TheRewardNamesMoneyTheBankOnlyWhenGivenAndEachItem) {
  const std::string food = KnownItemName(54101);
  const size_t before = NoticeCount();
  // Money 800, bank 0, then items of three bytes each: a 16-bit number and a count. The zero bank
  // amount gives no line, and the same item sent twice stays two lines instead of being added up
  // to four.
  Handle(169, SB({44}) + U32(800) + U32(0) + U16(54101) + SB({3}) + U16(54101) + SB({1}));
  std::vector<std::string> got = Notices();
  // Notices from before the message are cut off, so the comparison covers the full set of new
  // lines and would also catch an extra one.
  got.erase(got.begin(), got.begin() + static_cast<std::ptrdiff_t>(before));
  EXPECT_EQ(got, (std::vector<std::string>{"获得奖励金: 800", "获得: " + food + "X3个", "获得: " + food + "X1个"}));
  Handle(169, SB({44}) + U32(1) + U32(2));
  EXPECT_EQ(LastNotice(), "钱庄获得奖励金: 2");
}

TEST_F(ContestServicesTest, ARewardLineIsCutOnACharacterBoundary) {
  // An unknown item has no name; the line still reads whole.
  EXPECT_EQ(RewardItemLine(1, 2), "获得: X2个");
  const std::string line = RewardItemLine(54101, 9);
  EXPECT_EQ(line.substr(line.size() - 4), "X9个");
}

TEST_F(ContestServicesTest, NoticesOfRefusalsAndCardTrade) {
  struct TCase {
    std::string Payload;
    const char* Notice;
  };
  // The second byte is an index into the sub-code's own list of texts, counted from 1. 10 is the
  // last for 52 and 5 the last for 106, and the loop further down sends the values just outside.
  const TCase cases[] = {
      {SB({52, 3}), "『裁缝』技能师,条件或所携物品不符"},
      {SB({52, 10}), "『厨师』技能师,条件或所携物品不符"},
      {SB({106, 1}), "储值卡贩卖成功"},
      {SB({106, 5}), "卖卡数量超过1张"},
      {SB({107, 2}), "取消贩卖储值卡失败"},
      {SB({108, 1}), "购买储值卡成功"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Notice);
    Handle(169, c.Payload);
    EXPECT_EQ(LastNotice(), c.Notice);
  }
  EXPECT_EQ(wb_NoteForm->FMessages.front().Text.empty(), false);
  // Indexes outside their lists are faults: nothing is shown.
  const size_t before = NoticeCount();
  // All five payloads are well formed but their index has no text. The notice count has to stay,
  // since the last text alone could not show that nothing was added.
  for (const std::string& p : {SB({52, 11}), SB({106, 0}), SB({106, 6}), SB({107, 3}), SB({108, 0})}) Handle(169, p);
  EXPECT_EQ(NoticeCount(), before);
}

TEST_F(ContestServicesTest, TheServerAsksForAnEmptyDropAndAFightOnlyBeforeABattle) {
  // Dispatched without a frame, so the requests wait in the send queue.
  Ctrl().DispatchServerMessage(169, SB({56}));
  EXPECT_EQ(Sent(), std::vector<std::string>{SB({0x0D, 0, 0, 0, 0, 0, 0, 0, 0, 0})});
  // The fight carries a serial and a check byte: a builder with keys sends it.
  sender_test::TFakeKeys keys;
  // Declared after the keys because it keeps a pointer to them: locals are destroyed in reverse
  // order, so the builder goes first.
  TOwnSender keyed;
  keyed.SetCheckKeys(&keys);
  Twb_MsgSender* const live = wb_MsgSender;
  wb_MsgSender = keyed.get();
  Ctrl().DispatchServerMessage(169, SB({115}));
  // The global goes back right after the dispatch and before the ASSERT below, which may leave the
  // test. Otherwise it would still point at the local builder once that is destroyed.
  wb_MsgSender = live;
  const std::vector<std::string> fight = Sent();
  ASSERT_EQ(fight.size(), 1u);
  // 30, target 0, the six set-up bytes, 17503 and 0, two zero words, serial, check.
  EXPECT_EQ(fight[0].substr(0, 23), SB({0x30}) + U32(0) + SB({1, 1, 0, 3, 0, 1}) + U32(17503) + U32(0) + U16(0) + U16(0));
}

TEST_F(ContestServicesTest, RemainingTimeRoundsHalvesToTheEvenSecondInIntegers) {
  // The rows follow a factor of 5.1 seconds per unit: 10 gives 51 and 12 gives 61.2. The largest
  // 32-bit input gives a result beyond 32 bits, so the calculation has to be done in 64.
  EXPECT_EQ(RemainingSeconds(5), 26);   // 25.5 goes to the even 26
  EXPECT_EQ(RemainingSeconds(15), 76);  // 76.5 goes to the even 76
  EXPECT_EQ(RemainingSeconds(10), 51);
  EXPECT_EQ(RemainingSeconds(12), 61);  // 61.2
  EXPECT_EQ(RemainingSeconds(0xFFFFFFFFu), 21'904'333'204);  // 21,904,333,204.5: even below
  Handle(169, SB({206}) + U32(10));
  EXPECT_EQ(LastNotice(), "剩余有效时间 " + FormatDuration(51));
}

TEST_F(ContestServicesTest, GiftKindsKeepTheirValuesAndOpenThePopUpAsTheirRowSays) {
  std::vector<std::string> waiting;
  const TNotBuiltSink saved = SetNotBuiltSink([&](const std::string& what) { waiting.push_back(what); });
  // Kind 45 numbers its values from 1, so value 3 is kept at index 2 and value 7 at index 6, the
  // last one.
  Handle(169, SB({151, 45, 3}) + U16(700));
  EXPECT_EQ(S().GiftValues[2], 700);
  Handle(169, SB({151, 45, 7}) + U16(9));
  EXPECT_EQ(S().GiftValues[6], 9);
  Handle(169, SB({151, 45, 8}) + U16(1));  // outside 1..7: a fault
  EXPECT_EQ(S().GiftValues, (std::array<uint16_t, 7>{0, 0, 700, 0, 0, 0, 9}));
  // Kind 46 replaces all five flag bytes at once. Setting every bit here lets the next kind show
  // exactly which flags it clears.
  Handle(169, SB({151, 46, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
  EXPECT_TRUE(S().TestGiftFlag(40));
  Handle(169, SB({151, 51}));
  // Flags 1..32 counted from the first byte's lowest bit go; bit 0 and 33.. stay.
  EXPECT_EQ(S().GiftFlags, (std::array<uint8_t, 5>{0x01, 0, 0, 0, 0xFE}));
  Handle(169, SB({151, 47}) + U16(9) + SB({1}));
  EXPECT_TRUE(S().TestGiftFlag(9));
  Handle(169, SB({151, 47}) + U16(9) + SB({0}));
  EXPECT_FALSE(S().TestGiftFlag(9));
  Handle(169, SB({151, 47}) + U16(41) + SB({1}));  // above 40: ignored
  EXPECT_EQ(S().GiftFlags, (std::array<uint8_t, 5>{0x01, 0, 0, 0, 0xFE}));
  // Five entries of three bytes: a key and a 16-bit value, low byte first. The fourth is 7, 8, 0,
  // so key 7 finds 8.
  Handle(169, SB({151, 48, 1, 2, 0, 3, 4, 0, 5, 6, 0, 7, 8, 0, 9, 10, 0}));
  EXPECT_EQ(S().FindKeyed(7).Value, 8);
  // Kind 49 writes a single entry: its place, the key, then the value. Place 2 is taken over by
  // key 42.
  Handle(169, SB({151, 49, 2, 42}) + U16(1234));
  EXPECT_EQ(S().FindKeyed(42).Value, 1234);
  // There are five places, so 6 is refused. Looking up a key that is not there gives an entry with
  // value 0, which callers can read without a check.
  Handle(169, SB({151, 49, 6, 43}) + U16(1));
  EXPECT_EQ(S().FindKeyed(43).Value, 0);
  Handle(169, SB({151, 57, 1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(S().ValueBlock, (std::array<uint8_t, 7>{1, 2, 3, 4, 5, 6, 7}));
  Handle(169, SB({151, 50, 1}));
  EXPECT_EQ(LastNotice(), "你已经拿过了!!");
  Handle(169, SB({151, 59, 0}));
  EXPECT_EQ(LastNotice(), "使用成功");
  // The two kinds speak on opposite values, 50 on 1 and 59 on 0. The other value of each is
  // accepted silently.
  const size_t before = NoticeCount();
  Handle(169, SB({151, 50, 2}));
  Handle(169, SB({151, 59, 1}));
  EXPECT_EQ(NoticeCount(), before);
  // The slot machine's kind goes to its machine: no kind waits any more.
  Handle(169, SB({151, 58}) + U16(1));
  int valueKinds = 0;
  // rfind with position 0 matches at the very start only, so this is a prefix test. Entries that
  // do not begin with this text are not counted.
  for (const std::string& w : waiting) valueKinds += w.rfind("contest values of kind", 0) == 0 ? 1 : 0;
  EXPECT_EQ(valueKinds, 0);
  SetNotBuiltSink(saved);
}

TEST_F(ContestServicesTest, KeptValuesGoToTheirPlaces) {
  const auto own = static_cast<int32_t>(wb_Role1->FId);
  // The first event value only once the look table knows the own character.
  Handle(169, SB({38}) + U16(77));
  EXPECT_EQ(S().EventValues[0], 0);
  // Two records of seven bytes: a 32-bit id and three bytes. The kinds 41 and 42 are kept as 22
  // and 23, which is 19 less, while the 7 sent next is kept as it came.
  Handle(169, SB({37}) + U32(555) + SB({41, 1, 2}) + U32(static_cast<uint32_t>(own)) + SB({42, 3, 4}));
  EXPECT_EQ(S().Looks[0].Kind, 22u);
  EXPECT_EQ(S().Looks[1].Kind, 23u);
  // The known id reuses its entry. The third entry's id staying 0 shows that no new one was added.
  Handle(169, SB({37}) + U32(555) + SB({7, 9, 9}));  // the same id is updated in place
  EXPECT_EQ(S().Looks[0].Kind, 7u);
  EXPECT_EQ(S().Looks[2].Id, 0);
  Handle(169, SB({38}) + U16(77));
  Handle(169, SB({59}) + U16(78));
  Handle(169, SB({192}) + U16(79));
  Handle(169, SB({204}) + U16(80));
  // Sub-codes 38, 59, 192 and 204 fill the four places in that order. Different numbers are sent
  // so that a mix-up between them would show.
  EXPECT_EQ(S().EventValues, (std::array<uint16_t, 4>{77, 78, 79, 80}));
  Handle(169, SB({47, 1}));
  Handle(169, SB({47, 3}));
  // Sent last on purpose: it must leave FlagA at 0 without undoing FlagB, which is still 1
  // afterwards.
  Handle(169, SB({47, 2}));
  EXPECT_EQ(S().FlagA, 0);
  EXPECT_EQ(S().FlagB, 1);
  Handle(169, SB({94}) + U16(1) + U16(2) + SB({3}));
  EXPECT_EQ(S().Value94B, 2);
  Handle(169, SB({150}) + U32(10) + SB({20}) + U32(30));
  EXPECT_EQ(S().Value150C, 30u);
  Handle(169, SB({116}) + U16(4) + U16(5) + U16(6));
  EXPECT_EQ(S().CommandValues, (std::array<uint16_t, 3>{4, 5, 6}));
  Handle(169, SB({117, 9}));
  EXPECT_EQ(S().PanelByte, 9);
  // Sub-code 109 takes several records of an id and a byte, and sets the first display byte.
  // Sub-code 188 sets the third one of the same id, and the second stays 0.
  Handle(169, SB({109}) + U32(555) + SB({1}) + U32(556) + SB({2}));
  Handle(169, SB({188}) + U32(555) + SB({3}));
  EXPECT_EQ(S().DisplayBytes[555], (std::array<uint8_t, 3>{1, 0, 3}));
  EXPECT_EQ(S().DisplayBytes[556][0], 2);
  // Without a battle the mode is kept, the label and the pair tables are not.
  Handle(169, SB({189, 1}));
  EXPECT_EQ(S().AttackMode, 1);
  EXPECT_EQ(S().ModeLabel, "");
  Handle(169, SB({190, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}));
  EXPECT_EQ(S().PairTables[0][0][0], 0);
  Handle(169, SB({195}));
  EXPECT_EQ(wb_Commute->FCrossServerMode, 1);
  for (uint32_t v = 0; v < 200; ++v) Handle(169, SB({208}) + U32(v));
  Handle(169, SB({208}) + U32(999));  // the 201st is a fault
  EXPECT_EQ(S().Listed.size(), 200u);
  // Two entries follow, each starting with its place counted from 1: Tom goes to index 0 and Ann,
  // at place 5, to index 4. 65535 is the highest value accepted.
  Handle(169, SB({214, 2, 1}) + U32(300) + Counted16("Tom") + SB({5}) + U32(65535) + Counted16("Ann"));
  EXPECT_EQ(TContestServicesState::RankingLine(1, S().Ranking[0]), "1. Tom: 300");
  EXPECT_EQ(S().Ranking[4].Value, 65535);
  Handle(169, SB({214, 1, 2}) + U32(65536) + Counted16("Big"));  // above 65,535: a fault
  EXPECT_EQ(S().Ranking[1].Text, "");
}

TEST_F(ContestServicesTest, ANameIsTakenForAKnownPlayerOnly) {
  const int32_t id = 30301;
  // Just this id is made known. The second record below names 30302, which has no player.
  wb_PlayerManager->FindOrAddPlayer(id);
  std::string field(15, '\0');
  field.replace(0, 3, "Bob");
  // Each record has a fixed size of 4 + 1 + 15 = 20 bytes. The name field is 15 bytes wide even
  // for a name of three, and the length byte says how much of it counts.
  Handle(169, SB({193}) + U32(id) + SB({3}) + field + U32(30302) + SB({3}) + field);
  EXPECT_EQ(KnownPlayerName(id), "Bob");
  EXPECT_EQ(S().LastName, "Bob");
  // A length past the field takes the field only.
  std::string wide = "ABCDEFGHIJKLMNO";
  // The length 200 is limited to the field, so all 15 letters are taken and nothing is read past
  // them. The field is full and has no zero at its end, so the reader must not rely on one.
  Handle(169, SB({193}) + U32(id) + SB({200}) + wide);
  EXPECT_EQ(KnownPlayerName(id), wide);
}

TEST_F(ContestServicesTest, EquipmentStonesReplaceTheirItemsRecordAndAppendNewOnes) {
  // The stone table is global and may already hold entries, so the checks compare with the count
  // at the start instead of a fixed number.
  const uint16_t count = EquipStoneCount;
  std::string rec(47, '\0');
  // A record is 47 bytes and starts with the item number, low byte first: 0x39 and 0x30 make
  // 0x3039, which is 12345. Byte 5 ends up as the hole count.
  rec[0] = static_cast<char>(0x39), rec[1] = static_cast<char>(0x30);  // item 12345
  rec[5] = 2;
  Handle(169, SB({209}) + rec);
  ASSERT_EQ(EquipStoneCount, count + 1);
  const int at = FindEquipStoneEntry(12345);
  ASSERT_GT(at, 0);
  // The same item with another hole count has to overwrite the entry found above, so its index
  // stays valid and the count does not grow.
  rec[5] = 3;
  Handle(169, SB({209}) + rec + "xx");  // the two bytes of no whole record are left
  EXPECT_EQ(EquipStoneCount, count + 1);
  EXPECT_EQ(EquipStoneTable[static_cast<size_t>(at)].HoleCount, 3);
}

TEST_F(ContestServicesTest, AHeadquartersTalkOpensOnlyWhenNoneIsOpen) {
  Handle(169, SB({46, 0, 11}));  // no such choice
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_NpcTalk), nullptr);
  Handle(169, SB({46, 1, 2}));
  ASSERT_NE(SessionSlot(&TOrgsState::wb_NpcTalk), nullptr);
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_NpcTalk)->FKind, 18);
  TOzm_NpcTalk* first = SessionSlot(&TOrgsState::wb_NpcTalk);
  // A valid choice this time, but a talk is already open. It is ignored, and the open talk keeps
  // both its window and its kind.
  Handle(169, SB({46, 1, 3}));
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_NpcTalk), first);
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_NpcTalk)->FKind, 18);
  SessionSlot(&TOrgsState::wb_NpcTalk)->Close();
  TickAt(wb_NowTime + 20);
  TickAt(wb_NowTime + 20);
}

// A prologue read to its end hands over to the conference's task prompt, which counts
// from the talk's start; kind 27 answers the server instead.
TEST_F(ContestServicesTest, APrologueReadToItsEndOpensTheTaskPromptOrAnswers) {
  struct TCase {
    uint8_t Base, Choice;
    int32_t Kind, Mode;
    std::string Sent;  // what the last page sends; empty: the prompt opens
  };
  const TCase cases[] = {{15, 1, 30, 19, ""}, {2, 2, 19, 5, ""}, {1, 6, 27, 0, std::string{'\x9B', '\x1C', 2, 5}}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Kind);
    Handle(169, SB({46, c.Base, c.Choice}));
    ASSERT_NE(SessionSlot(&TOrgsState::wb_NpcTalk), nullptr);
    ASSERT_EQ(SessionSlot(&TOrgsState::wb_NpcTalk)->FKind, c.Kind);
    // The talk is left open for 42 seconds of stage time. The prompt counts from the talk's start,
    // so the 138 it shows below is 180 less those 42.
    TickAt(wb_NowTime + 42'000);
    // The number of clicks comes from the prologue itself, so the click on the last page is the
    // one that ends the talk.
    for (int page = 0; page < Prologue(c.Kind)->Pages; ++page) SessionSlot(&TOrgsState::wb_NpcTalk)->NextClick();
    // Taken before the tick sends it on; the connection's own keep-alive aside.
    std::vector<std::string> sent;
    // The cast matters where char is signed: 0x9B would be negative there and would not equal the
    // int 0x9B.
    for (const std::string& m : Sent())
      if (!m.empty() && static_cast<uint8_t>(m[0]) == 0x9B) sent.push_back(m);
    TickAt(wb_NowTime + 20);
    EXPECT_EQ(SessionSlot(&TOrgsState::wb_NpcTalk), nullptr);
    if (!c.Sent.empty()) {
      EXPECT_EQ(sent, std::vector<std::string>{c.Sent});
      EXPECT_EQ(SessionSlot(&TContestsState::wb_Pop5), nullptr);
      continue;
    }
    EXPECT_TRUE(sent.empty());
    ASSERT_NE(SessionSlot(&TContestsState::wb_Pop5), nullptr);
    EXPECT_EQ(SessionSlot(&TContestsState::wb_Pop5)->FSub, c.Mode);
    EXPECT_EQ(SessionSlot(&TContestsState::wb_Pop5)->FRemaining, 138);
    // The next row expects the task prompt's slot to hold its own prompt or none at all, so this
    // one is closed and a tick run before going on.
    SessionSlot(&TContestsState::wb_Pop5)->Close();
    TickAt(wb_NowTime + 20);
  }
}

// A hero-board page waits while the conference pop-up is up; the headquarters war's
// token pages take its place.
TEST_F(ContestServicesTest, TheWarTokenPagesReplaceAConferencePageTheBoardWaits) {
  ASSERT_TRUE(RaiseGameEvent(TConferenceAsked{2, 5}));
  ASSERT_NE(SessionSlot(&TContestsState::wb_Pop5), nullptr);
  ASSERT_EQ(std::make_pair(SessionSlot(&TContestsState::wb_Pop5)->FPage, SessionSlot(&TContestsState::wb_Pop5)->FSub), std::make_pair(2, 5));
  RaiseGameEvent(TConferenceAsked{3, 7});
  EXPECT_EQ(std::make_pair(SessionSlot(&TContestsState::wb_Pop5)->FPage, SessionSlot(&TContestsState::wb_Pop5)->FSub), std::make_pair(2, 5));
  // The third member marks a page that may replace the one shown. Without it the request for page
  // 3 just above was dropped while the pop-up was up.
  RaiseGameEvent(TConferenceAsked{3, 11, true});
  EXPECT_EQ(std::make_pair(SessionSlot(&TContestsState::wb_Pop5)->FPage, SessionSlot(&TContestsState::wb_Pop5)->FSub), std::make_pair(3, 11));
  SessionSlot(&TContestsState::wb_Pop5)->Close();
  TickAt(wb_NowTime + 20);
}

TEST_F(ContestServicesTest, EveryServiceCutShortIsRefusedWithALogLineOrTakenWhole) {
  std::string stone(47, '\x01');
  // One complete payload per service, from which the helper makes the shortened ones. Sub-code 151
  // appears once for each of several kinds, because the kind decides the fields that follow.
  const std::vector<std::string> whole = {
      SB({37}) + U32(1) + SB({41, 1, 2}),
      SB({38}) + U16(1),
      SB({44}) + U32(1) + U32(2) + U16(54101) + SB({3}),
      SB({46, 1, 1}),
      SB({47, 1}),
      SB({52, 1}),
      SB({59}) + U16(1),
      SB({94}) + U16(1) + U16(2) + SB({3}),
      SB({106, 1}),
      SB({107, 1}),
      SB({108, 1}),
      SB({109}) + U32(5) + SB({1}),
      SB({116}) + U16(1) + U16(2) + U16(3),
      SB({117, 1}),
      SB({150}) + U32(1) + SB({2}) + U32(3),
      SB({151, 45, 1}) + U16(1),
      SB({151, 46, 1, 2, 3, 4, 5}),
      SB({151, 47}) + U16(1) + SB({1}),
      SB({151, 48}) + std::string(15, '\x02'),
      SB({151, 49, 1, 2}) + U16(3),
      SB({151, 50, 1}),
      SB({151, 57, 1, 2, 3, 4, 5, 6, 7}),
      SB({151, 59, 0}),
      SB({187}) + U32(5) + SB({1}),
      SB({188}) + U32(5) + SB({1}),
      SB({189, 2}),
      SB({190, 1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}),
      SB({192}) + U16(1),
      SB({193}) + U32(7) + SB({3}) + std::string(15, 'a'),
      SB({194}) + U32(1201) + U16(1) + U32(2),
      SB({204}) + U16(1),
      SB({206}) + U32(10),
      SB({208}) + U32(1),
      SB({209}) + stone,
      SB({214, 1, 1}) + U32(3) + Counted16("abc"),
  };
  EXPECT_GT(ExpectCutsRefusedOrWhole(169, whole, [&](const std::string& Payload) { Handle(169, Payload); }), 0);
  // The payload of sub-code 46 can leave a talk open. It is closed here and the stage ticked, so
  // the talk is not left to the teardown.
  if (SessionSlot(&TOrgsState::wb_NpcTalk)) SessionSlot(&TOrgsState::wb_NpcTalk)->Close();
  TickAt(wb_NowTime + 20);
  TickAt(wb_NowTime + 20);
}

TEST_F(ContestServicesTest, TheArtTableKeepsThreeAndDropsAFourth) {
  // The first three arts fill the table in the order they came, and 9999 finds no place.
  for (uint32_t art : {1201u, 1203u, 8013u, 9999u}) Handle(169, SB({194}) + U32(art) + U16(1) + U32(2));
  EXPECT_EQ(S().Arts[0].Art, 1201u);
  EXPECT_EQ(S().Arts[2].Art, 8013u);
  // A full table still updates an art it knows: 1203 keeps its place at index 1 and takes the new
  // values.
  Handle(169, SB({194}) + U32(1203) + U16(7) + U32(8));
  EXPECT_EQ(S().Arts[1].Value, 7);
  EXPECT_EQ(S().Arts[1].Value2, 8u);
}

struct BountyCounter : ContestServicesTest {
  void TearDown() override {
    // The controller is created by the service and not by the stage, so it is freed here, before
    // the base takes the stage down.
    FreePrizeHunter();
    ContestServicesTest::TearDown();
  }
  static void AddPermit() {
    TRoleBagSection& bag = wb_Role1->Bag(3);
    // The entry is written at the index UsedOf gives, which is the first free one, and the
    // counters go up after that. Raising them first would move the index one too far.
    bag.Entries[static_cast<size_t>(UsedOf(bag))].Item = TSC_PrizeHunterHandle::kPermit;
    ++bag.Used;
    ++bag.Count;
  }
  static void Answer(Twb_TextInputForm* Form, const std::string& Typed) {
    // Sets the text and calls OK directly, without keys or frames, so the form's handler has run
    // by the time this returns.
    Form->Editor->SetText(Typed);
    Form->OK();
  }
};

TEST_F(BountyCounter, APermitWantsACleanRecordAndNoPermitYet) {
  // A PK value other than zero is refused on the client, before anything is sent. The permit check
  // at the end of the test is made there too.
  wb_Role1->FPKValue = 1;
  RunPrizeHunterService(16);
  EXPECT_EQ(LastNotice(), "您的PK值需为零");
  EXPECT_TRUE(Sent().empty());
  wb_Role1->FPKValue = 0;
  RunPrizeHunterService(16);
  EXPECT_EQ(Sent(), std::vector<std::string>{SB({0x65})});
  // The answer frees the controller, whatever it says.
  ASSERT_NE(PrizeHunter(), nullptr);
  // Message 116 is the server's answer to the permit request. Even this refusal ends the
  // controller, so a pointer to it must not be used after the answer.
  Handle(116, SB({3}));
  EXPECT_EQ(PrizeHunter(), nullptr);
  EXPECT_EQ(LastNotice(), "无法领取");
  AddPermit();
  RunPrizeHunterService(16);
  EXPECT_EQ(LastNotice(), "您身上已经有赏金猎人执照了");
  EXPECT_TRUE(Sent().empty());
}

TEST_F(BountyCounter, APostingSendsNameAndAmountWhenTheMoneyCoversIt) {
  wb_Role1->FMoney = 500;
  RunPrizeHunterService(15);
  ASSERT_NE(PrizeHunter(), nullptr);
  TSC_PrizeHunterHandle* hunter = PrizeHunter();
  Twb_TextInputForm* own = hunter->AmountPrompt();
  // The amount has a prompt of its own, apart from the shared one that asks the name. Answering
  // the name leads straight to the second prompt.
  ASSERT_NE(own, wb_TextInputForm);
  EXPECT_EQ(wb_TextInputForm->Prompt, "请输入悬赏对象姓名");
  Answer(wb_TextInputForm, "Tom");
  EXPECT_EQ(own->Prompt, "请输入悬赏金额");
  // One more than the 500 carried is refused without a request. The controller and its prompt
  // stay, and the next posting uses the same two objects.
  Answer(own, "501");
  EXPECT_EQ(LastNotice(), "您的钱不够喔");
  EXPECT_TRUE(Sent().empty());
  RunPrizeHunterService(15);
  EXPECT_EQ(PrizeHunter(), hunter);
  EXPECT_EQ(hunter->AmountPrompt(), own);
  Answer(wb_TextInputForm, "Tom");
  Answer(own, "500");
  // The name has a one-byte length and the amount is 32 bits, low byte first: 500 is 0x1F4, so F4
  // 01 00 00. An amount equal to all the money carried is accepted.
  EXPECT_EQ(Sent(), std::vector<std::string>{SB({0x64, 3, 'T', 'o', 'm', 0xF4, 1, 0, 0})});
  // Cancel at either prompt, or an entry that is no number, sends nothing.
  RunPrizeHunterService(15);
  wb_TextInputForm->Cancel();
  RunPrizeHunterService(15);
  Answer(wb_TextInputForm, "Ann");
  Answer(own, "");
  EXPECT_TRUE(Sent().empty());
}

TEST_F(BountyCounter, ANameAnsweredAfterThePermitsAnswerFindsNoController) {
  RunPrizeHunterService(15);
  // The handler is copied while the controller exists and called once the controller has been
  // freed, like a late answer. It has to look the controller up when it runs, since a pointer kept
  // from before would dangle.
  const Twb_TextInputForm::TOnText answer = wb_TextInputForm->OnText;
  Handle(116, SB({2}));
  ASSERT_EQ(PrizeHunter(), nullptr);
  answer(true, "Tom");
  EXPECT_EQ(PrizeHunter(), nullptr);
  EXPECT_TRUE(Sent().empty());
}

}  // namespace

namespace {

// In an eminent duel (battle kind 13) the looks message gives the named player unit
// the own first event value; units past the player count and other battles keep theirs.
TEST_F(ContestServicesTest, AnEminentDuelsLooksGiveTheUnitTheFirstEventValue) {
  const auto own = static_cast<uint32_t>(wb_Role1->FId);
  // The own character has to be in the look table first; otherwise the first event value sent next
  // would be dropped and there would be nothing to hand on.
  Handle(169, SB({37}) + U32(own) + SB({1, 0, 0}));
  Handle(169, SB({38}) + U16(321));
  ASSERT_EQ(S().EventValues[0], 321);
  auto fight = std::make_unique<TDZ_Fight>();
  fight->FBattleKind = 13;
  // With a count of 2, units 0 and 1 take part. Unit 2 has a matching id all the same, which shows
  // that the search stops at the count and does not run over the whole array.
  fight->FPlayerCount = 2;
  fight->FPlayers[0].Id = 700;
  fight->FPlayers[1].Id = 701;
  fight->FPlayers[2].Id = 702;  // past the player count
  wb_DZ_Fight = fight.get();
  Handle(169, SB({37}) + U32(701) + SB({3, 0, 0}) + U32(702) + SB({3, 0, 0}));
  EXPECT_EQ(fight->FPlayers[1].LookValue, 321);
  EXPECT_EQ(fight->FPlayers[0].LookValue, 0);
  EXPECT_EQ(fight->FPlayers[2].LookValue, 0);
  fight->FBattleKind = 12;
  Handle(169, SB({37}) + U32(700) + SB({3, 0, 0}));
  EXPECT_EQ(fight->FPlayers[0].LookValue, 0);
  // The global just borrows the fight that the unique_ptr owns. It is cleared before the fight is
  // destroyed, so the teardown finds no battle.
  wb_DZ_Fight = nullptr;
}

}  // namespace
