// Organisations founded and dissolved, positions, leaders, members joining and
// leaving: the table, the players' ids and the notices; the bidding for the
// headquarters zones.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sound/SoundForm.h"
#include "engine/util/NotBuilt.h"
#include "features/ships/Ozm_AmmuManager.h"
#include "features/ships/Ozm_BoatManager.h"
#include "features/ships/ShipEffects.h"
#include "features/trade/BankForms.h"
#include "features/trade/SC_BankHandle.h"
#include "support/AnswerBoxes.h"
#include "support/ByteString.h"
#include "ui/MessageForm.h"
#include "features/orgs/HeadquartersLists.h"
#include "features/orgs/OrgRuleLines.h"
#include "hud/CommandForm.h"
#include "scene/Fep_KDraw.h"
#include "world/SceneState.h"
#include "items/Ozm_Form.h"
#include "ui/OKCancelForm.h"
#include "ui/Editor.h"
#include "ui/TextInputForm.h"
#include "world/OrgManager.h"
#include "world/Role.h"
#include "world/Wix_HighLevelSkill.h"

#include "platform/DXSound.h"
#include "support/TempFolder.h"

#include "OthersFixture.h"
#include "features/trade/TradeState.h"
#include "features/orgs/OrgsState.h"
#include "features/ships/ShipsState.h"

namespace {

using OrgMessages = OthersFixture;

TEST_F(OrgMessages, FoundingStoresTheFounderInSeatOneAndDissolvingClearsTheMembers) {
  // Known makes the player one the notices can name; the founding message itself brings only the
  // id, the organisation's number and its name.
  Known(501, "Lin");
  Dispatch(79, U32(501) + U16(40) + "Order");
  const Twb_Organization* org = SessionSlot(&TWorldState::wb_OrgManager)->Find(40);
  ASSERT_NE(org, nullptr);
  EXPECT_EQ(org->Name, "Order");
  EXPECT_EQ(org->Members[0].Id, 501);
  EXPECT_EQ(org->GetPosition(501), 1);
  EXPECT_EQ(Player(501)->FOrgId, 40);
  EXPECT_EQ(Notices(), std::vector<std::string>{"Lin创立Order组织"});

  // The own character founds one: its organisation id follows, recommendations reset.
  wb_Role1->FOrgRecommends = 9;
  Dispatch(79, U32(kOwn) + U16(41) + "Mine");
  EXPECT_EQ(wb_Role1->GetOrgId(), 41);
  EXPECT_EQ(wb_Role1->FOrgRecommends, 0);

  // Wu gets the organisation's id but no seat, so his cleared id below shows that dissolving goes
  // through the players and not just through the seats.
  Known(502, "Wu").FOrgId = 40;
  wb_NoteForm->FMessages.clear();
  Dispatch(133, U32(999) + U16(40) + "Order");  // an unknown leader: no effect
  EXPECT_NE(SessionSlot(&TWorldState::wb_OrgManager)->Find(40), nullptr);
  EXPECT_TRUE(Notices().empty());
  Dispatch(133, U32(501) + U16(40) + "Order");
  EXPECT_EQ(SessionSlot(&TWorldState::wb_OrgManager)->Find(40), nullptr);
  EXPECT_EQ(Player(501)->FOrgId, 0);
  EXPECT_EQ(Player(502)->FOrgId, 0);
  EXPECT_EQ(Notices(), std::vector<std::string>{"Lin解散了Order组织"});
}

TEST_F(OrgMessages, AFullTableStoresNoRecordButTheFounderStillJoins) {
  Known(501, "Lin");
  // Every free slot is filled with organisation 1, so the founding finds no room and a search for
  // 40 cannot meet a record by chance.
  for (int32_t i = SessionSlot(&TWorldState::wb_OrgManager)->Top; i < Twb_OrgManager::kSlots; ++i) SessionSlot(&TWorldState::wb_OrgManager)->Add(1);
  Dispatch(79, U32(501) + U16(40) + "Order");
  EXPECT_EQ(SessionSlot(&TWorldState::wb_OrgManager)->Find(40), nullptr);
  EXPECT_EQ(Player(501)->FOrgId, 40);
  // The whole payload is 4 + 2 + 5 = 11 bytes, so lengths 0 to 10 are all its proper beginnings.
  // From 7 bytes on the name is there but shortened: 8 bytes leave "Or".
  for (size_t n = 0; n <= 10; ++n) Dispatch(79, (U32(501) + U16(40) + "Order").substr(0, n));
  for (size_t n = 0; n <= 10; ++n) Dispatch(133, (U32(501) + U16(40) + "Order").substr(0, n));
  EXPECT_EQ(Ctrl().FStage, 3);
}

TEST_F(OrgMessages, TheBiddingMessagesWaitForNothingAndUnknownSubCodesAreDropped) {
  std::vector<std::string> waiting;
  // The sink captures a local vector by reference, so the former one has to be put back before the
  // test returns; a later report would otherwise write into a dead object.
  const TNotBuiltSink saved = SetNotBuiltSink([&](const std::string& what) { waiting.push_back(what); });
  // 4 is the headquarters stock of the item window; the others are no sub-code of
  // the family.
  for (const uint8_t sub : {0, 4, 13, 14, 255}) {
    SCOPED_TRACE(sub);
    waiting.clear();
    Dispatch(180, std::string(1, static_cast<char>(sub)) + U8(0) + U8(1) + U16(40));
    EXPECT_EQ(waiting, std::vector<std::string>{});
  }
  SetNotBuiltSink(saved);
  for (const TNotBuiltSite& site : NotBuiltSites()) {
    // A find from the back limited to position 0 is a test for the beginning of the text. The loop
    // also passes when no such site is listed.
    if (site.What.rfind("server message 180/", 0) == 0) {
      EXPECT_EQ(site.Area, "features/orgs") << site.What;
    }
  }
}

TEST_F(OrgMessages, TheLayoutMessageFillsTheSlotOfTheCharactersMap) {
  ASSERT_NE(wb_KDraw, nullptr);
  ASSERT_NE(wb_SceneState, nullptr);
  // Counts the modules of one model in a slot; each comparison adds 0 or 1.
  const auto count = [](int32_t Slot, int16_t Model) {
    int32_t n = 0;
    for (const TFep_Module& m : wb_KDraw->Layouts().Slot(Slot)) n += m.Model == Model;
    return n;
  };
  wb_SceneState->FMapNo = 9603;
  // Two objects, a record cut short; the defaults follow.
  Dispatch(180, U8(8) + U8(5) + U8(40) + U8(50) + U8(5) + U8(41) + U8(51) + U8(5) + U8(42));
  // A record takes three bytes, the model first. The third one, 5 and 42, lacks its last byte, so
  // two modules of model 5 are stored and not three.
  EXPECT_EQ(count(6, 5), 2);
  // No record of the message has model 95 or 42, so these modules come from the defaults added
  // after the records.
  EXPECT_EQ(count(6, 95), 1);
  EXPECT_EQ(count(6, 42), 8);
  // A map without a slot keeps nothing, and the slots stay as they were.
  wb_SceneState->FMapNo = 9614;
  Dispatch(180, U8(8) + U8(5) + U8(40) + U8(50));
  EXPECT_EQ(count(6, 5), 2);
  // Slot 0 is looked at as well, to catch a map without a slot being written into the first one.
  EXPECT_EQ(count(0, 5), 2);
}

// An organisation 40 that the own character belongs to, led by Lin (501).
struct OrgMembership : OthersFixture {
  // Points at the table's own record, so the seats that a message changes are seen through it
  // without another search.
  Twb_Organization* org = nullptr;
  void SetUp() override {
    OthersFixture::SetUp();
    Known(501, "Lin").FOrgId = 40;
    Known(502, "Wu");
    wb_Role1->SetOrgId(40);
    // Add returns the index of the new record, which GetByIndex turns into the pointer.
    org = SessionSlot(&TWorldState::wb_OrgManager)->GetByIndex(SessionSlot(&TWorldState::wb_OrgManager)->Add(40));
    org->Name = "Order";
    // A seat is an id and a position. With Lin in seat 0 and the own character in seat 1, index 2
    // is the first free seat, which the tests below count on.
    org->Members[0] = {501, 1};
    org->Members[1] = {kOwn, 2};
  }
  // Builds the payload of message 81: the member's id, the new position and the organisation, 7
  // bytes in all.
  static std::string Rank(int32_t id, uint8_t position, uint16_t orgId = 40) {
    return U32(static_cast<uint32_t>(id)) + U8(position) + U16(orgId);
  }
  // Counts the seats instead of answering yes or no, so that a member seated twice shows as 2.
  int32_t Holding(int32_t id) const {
    int32_t n = 0;
    for (const auto& seat : org->Members) n += seat.Id == id;
    return n;
  }
};

TEST_F(OrgMembership, ANewOfficerTakesOneFreeSeatAndAPlainMemberEmptiesItsSeat) {
  // Wu is known but belongs to no organisation yet, so this one message has to seat him and set
  // his organisation id.
  Dispatch(81, Rank(502, 3));
  EXPECT_EQ(Holding(502), 1);
  EXPECT_EQ(org->Members[2].Id, 502);
  EXPECT_EQ(org->Members[2].Position, 3);
  EXPECT_EQ(Player(502)->FOrgId, 40);
  EXPECT_EQ(Notices(), std::vector<std::string>{"Wu在帮里的位阶改变"});

  // Promoted again: the seat it holds changes, no second one is taken.
  Dispatch(81, Rank(502, 2));
  EXPECT_EQ(Holding(502), 1);
  EXPECT_EQ(org->Members[2].Position, 2);

  // Position 5 empties the seat but leaves its position.
  Dispatch(81, Rank(502, 5));
  // A seat is free when its id is 0; the position left behind does not keep it taken.
  EXPECT_EQ(Holding(502), 0);
  EXPECT_EQ(org->Members[2].Position, 2);

  // All fifteen seats taken: nothing is stored. Not listed: the expel name stands in.
  for (int32_t i = 2; i < Twb_Organization::kSeats; ++i) org->Members[static_cast<size_t>(i)] = {600 + i, 4};
  SessionSlot(&TWorldState::wb_OrgManager)->FExpelName = "Zhao";
  wb_NoteForm->FMessages.clear();
  // Id 700 belongs to no known player and all seats are held, so the message can only lead to the
  // notice.
  Dispatch(81, Rank(700, 4));
  EXPECT_EQ(Holding(700), 0);
  EXPECT_EQ(Notices(), std::vector<std::string>{"Zhao在帮里的位阶改变"});

  // Another organisation's change shows nothing; the own character's follows its id.
  wb_NoteForm->FMessages.clear();
  Dispatch(81, Rank(502, 4, 41));
  EXPECT_TRUE(Notices().empty());
  // The own character's organisation id is taken from the message even though 41 is not the
  // organisation it belonged to.
  Dispatch(81, Rank(kOwn, 5, 41));
  EXPECT_EQ(wb_Role1->GetOrgId(), 41);
}

TEST_F(OrgMembership, LeadersChangeHands) {
  // The successor already holds seat 3, so the handover has both to fill seat 0 and to free seat
  // 3; otherwise Wu would sit twice.
  org->Members[3] = {502, 3};
  // The payload names the old leader first, then the new one, then the organisation.
  Dispatch(80, U32(501) + U32(502) + U16(40));
  EXPECT_EQ(org->Members[0].Id, 502);
  EXPECT_EQ(org->Members[3].Id, 0);
  EXPECT_EQ(org->Members[3].Position, 3);
  // Recalled: the successor leaves its seat, the old leader's seat is the successor's.
  Dispatch(91, U32(502) + U32(kOwn) + U16(40));
  EXPECT_EQ(org->Members[0].Id, kOwn);
  EXPECT_EQ(org->Members[0].Position, 1);
  EXPECT_EQ(org->Members[1].Id, 0);
  // After this message the seat left behind loses its position as well, while after message 80
  // above the 3 stayed.
  EXPECT_EQ(org->Members[1].Position, 0);
  EXPECT_EQ(Notices(), (std::vector<std::string>{"「Order」的Lin将帮主的位置让给Wu", "Wu的帮主位置被罢免，由Hero来继任"}));
  // An organisation not in the table: no change.
  Dispatch(80, U32(501) + U32(kOwn) + U16(77));
  EXPECT_EQ(org->Members[0].Id, kOwn);
}

TEST_F(OrgMembership, NoticesOfJoiningLeavingAndExpulsion) {
  struct TCase {
    uint8_t Code;
    std::string Payload;
    std::vector<std::string> Shown;
  };
  // The rows run in this order on one state: Wu refuses, then joins, and is expelled two rows
  // later. In the row of message 82 the first number is unsigned and shows as 3000000000, while
  // 0xFFFFFFFB is read as signed and shows as -5; the third number is not shown.
  const std::vector<TCase> cases = {
      {78, U32(kOwn) + U32(502), {"推举成功"}},
      {78, U32(502) + U32(kOwn), {"有人推举你，目前举荐值是8"}},
      {82, U32(3000000000U) + U32(0xFFFFFFFB) + U32(0xFFFFFFFF), {"目前尚余：3000000000 组织尚余：-5"}},
      {83, U32(501) + U32(502) + "Sage", {"Lin赠与Wu'Sage'封号"}},
      {83, U32(501) + U32(999) + "Sage", {}},
      {85, U32(502) + U8(0) + U16(40), {"Wu拒绝加入组织"}},
      {85, U32(502) + U8(1) + U16(40), {"Wu同意加入组织"}},
      {85, U32(502) + U8(2) + U16(40), {}},
      {86, U32(501) + U32(502), {"Lin将Wu逐出组织"}},
      {86, U32(501) + U32(999), {}},  // not listed, not expelled by the own character
      {86, U32(kOwn) + U32(999), {"Hero将Zhao逐出组织"}},
      {87, U32(501), {"Lin已经脱离组织"}},
      {87, U32(999), {}},
  };
  // The name stands in for id 999, which no known player has, but only where the own character is
  // the one who expels; with Lin as the expeller the same id gives no notice.
  SessionSlot(&TWorldState::wb_OrgManager)->FExpelName = "Zhao";
  Known(kOwn, "Hero").FOrgId = 40;
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.Code) << " " << c.Payload.size());
    // Set anew for each row, so that the recommendation of the own character always counts from 7
    // to 8, wherever its row stands.
    wb_Role1->FOrgRecommends = 7;
    wb_NoteForm->FMessages.clear();
    Dispatch(c.Code, c.Payload);
    EXPECT_EQ(Notices(), c.Shown);
  }
  // The amount is above the largest signed 32-bit number, so it has to be kept unsigned.
  EXPECT_EQ(wb_Role1->FMoney, 3000000000U);
  EXPECT_EQ(Player(502)->FOrgId, 0);  // joined, then expelled
  EXPECT_EQ(Player(501)->FOrgId, 0);  // left
  // Lin held seat 0 from SetUp on; leaving has to empty the seat besides clearing the player's own
  // id.
  EXPECT_EQ(Holding(501), 0);

  // A value at 255 cannot rise: nothing changes.
  wb_Role1->FOrgRecommends = 255;
  wb_NoteForm->FMessages.clear();
  // One more would make 256, which does not fit into a byte and would come out as 0; the message
  // is dropped whole, without a notice.
  Dispatch(78, U32(502) + U32(kOwn));
  EXPECT_EQ(wb_Role1->FOrgRecommends, 255);
  EXPECT_TRUE(Notices().empty());
  // The own character expelled or leaving loses its organisation.
  Dispatch(86, U32(501) + U32(kOwn));
  EXPECT_EQ(wb_Role1->GetOrgId(), 0);
}

TEST_F(OrgMembership, EveryMessageCutAtEveryLengthIsDroppedSafely) {
  const std::vector<std::pair<uint8_t, std::string>> messages = {
      {78, U32(kOwn) + U32(502)},          {80, U32(501) + U32(502) + U16(40)},
      {81, Rank(502, 3)},                  {82, U32(5) + U32(1) + U32(0)},
      {83, U32(501) + U32(502) + "Sage"},  {85, U32(502) + U8(1) + U16(40)},
      {86, U32(501) + U32(502)},           {87, U32(502)},
      {91, U32(501) + U32(502) + U16(40)},
      {81, U32(0x80000001) + U8(3) + U16(40)},
  };
  std::vector<std::string> waiting;
  const TNotBuiltSink saved = SetNotBuiltSink([&](const std::string& what) { waiting.push_back(what); });
  // The last length is the whole payload, so each message is also carried out once, and the next
  // one meets the seats and ids it left.
  for (const auto& [code, payload] : messages)
    for (size_t n = 0; n <= payload.size(); ++n) Dispatch(code, payload.substr(0, n));
  SetNotBuiltSink(saved);
  EXPECT_EQ(Ctrl().FStage, 3);
  // A top-bit id drops the message: no seat for it.
  EXPECT_EQ(Holding(static_cast<int32_t>(0x80000001)), 0);
}

TEST_F(OrgMembership, DiplomacyAnswersNameWhoAskedAndQuestionsGoToTheAnswerBox) {
  ASSERT_NE(wb_CommandForm, nullptr);
  struct TCase {
    bool OwnRequest;
    uint8_t Sub;
    uint8_t Answer;
    std::string Shown;
  };
  // OwnRequest decides who is said to accept: East when the request was ours, our side when it was
  // theirs. Sub-codes 4 to 7 stand for war, aid, peace and alliance. Answer 1 accepts; 0 and 2
  // both refuse.
  const std::vector<TCase> cases = {
      {true, 4, 2, "East不接受我方宣战"},  {true, 5, 1, "East接受我方求援"},
      {true, 6, 0, "East不接受我方谈和"},  {true, 7, 1, "East接受和我方结盟"},
      {false, 4, 1, "我方接受East宣战"},   {false, 7, 1, "我方接受East结盟"},
      {false, 6, 2, "我方不接受East谈和"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Shown);
    // Set for each row, because the answer itself clears the flag, and a row with an own request
    // would otherwise be worded as a foreign one.
    wb_CommandForm->FFightDeclared = c.OwnRequest;
    wb_NoteForm->FMessages.clear();
    Dispatch(173, OneByte(c.Sub) + U8(c.Answer) + "East");
    EXPECT_EQ(Notices(), std::vector<std::string>{c.Shown});
    EXPECT_EQ(wb_CommandForm->FWarOrgName, "East");
    EXPECT_FALSE(wb_CommandForm->FFightDeclared);  // the answer arrived
  }

  // A question: the box asks, and its answer goes back with the kind and the name.
  ASSERT_NE(wb_OKCancelForm, nullptr);
  Dispatch(173, OneByte(8) + "West");
  EXPECT_EQ(wb_OKCancelForm->Prompt, "West向我方要求结盟，是否接受？");
  // The tag is the kind that goes back with the answer and is not the sub-code: the alliance
  // question is sub-code 8 with tag 4, the war question sub-code 1 with tag 1.
  EXPECT_EQ(wb_OKCancelForm->IntTag, 4);
  // The second question waits until the player has answered the first.
  Dispatch(173, OneByte(1) + "North");
  EXPECT_EQ(wb_OKCancelForm->Prompt, "West向我方要求结盟，是否接受？");
  // Empties the record, so that the comparison below sees the answer alone.
  Sent();
  AnswerQuestion(*wb_OKCancelForm, false);
  // The answer is the byte 0x89, the tag, 2 for a refusal, and the name of the organisation that
  // asked.
  EXPECT_EQ(Sent(), std::vector<std::string>{std::string("\x89\x04\x02") + "West"});
  // The waiting question does not appear with the answer to the first; it is brought up when the
  // queues are next run.
  wb_MenuHandler->ProcessQueues();
  EXPECT_EQ(wb_OKCancelForm->Prompt, "North向我方宣战，是否接受？");
  EXPECT_EQ(wb_OKCancelForm->IntTag, 1);
  AnswerQuestion(*wb_OKCancelForm, false);
  EXPECT_EQ(Sent(), std::vector<std::string>{std::string("\x89\x01\x02") + "North"});

  // Ending an alliance names the own organisation; other sub-codes keep the name only.
  wb_NoteForm->FMessages.clear();
  Dispatch(173, OneByte(9) + "East");
  Dispatch(173, OneByte(0) + "South");
  // The byte between the sub-code and the name does not become part of the name, which is kept as
  // Far.
  Dispatch(173, OneByte(40) + U8(1) + "Far");
  EXPECT_EQ(Notices(), std::vector<std::string>{"East与Order解除同盟"});
  EXPECT_EQ(wb_CommandForm->FWarOrgName, "Far");
}

TEST_F(OrgMembership, MergingAsksOnlyWithTheSwitchOnAndMovesTheMembers) {
  ASSERT_NE(wb_OKCancelForm, nullptr);
  // Cleared so that an empty prompt afterwards proves that no question was put.
  wb_OKCancelForm->Prompt.clear();
  // After the sub-code come the number of members, the asking leader's id and the organisation's
  // name. The leader's name in the prompt is looked up by the id: 501 is Lin.
  const std::string question = OneByte(11) + U16(12) + U32(501) + "East";
  settings.FOptions[73] = 0;
  Dispatch(173, question);  // the switch is off
  EXPECT_TRUE(wb_OKCancelForm->Prompt.empty());
  settings.FOptions[73] = 1;
  Dispatch(173, question);
  EXPECT_EQ(wb_OKCancelForm->Prompt, "East组织(人数:12人)的帮主Lin询问你是否愿意合并组织?(合并后你的组织会消失!!!)");
  Sent();
  wb_OKCancelForm->Cancel();
  // A refusal is 0x4F, 6 and the id of the leader who asked, taken from the question.
  EXPECT_EQ(Sent(), std::vector<std::string>{std::string("\x4F\x06") + U32(501)});
  // A second question while the first is open waits its turn; each refusal goes to
  // its own leader.
  Dispatch(173, question);
  Dispatch(173, OneByte(11) + U16(12) + U32(502) + "West");
  // Nothing may go out here: an answer sent for the first question merely because a second arrived
  // would refuse Lin without the player.
  EXPECT_TRUE(Sent().empty());
  EXPECT_NE(wb_OKCancelForm->Prompt.find("East"), std::string::npos);
  AnswerQuestion(*wb_OKCancelForm, false);
  EXPECT_EQ(Sent(), std::vector<std::string>{std::string("\x4F\x06") + U32(501)});
  wb_MenuHandler->ProcessQueues();
  EXPECT_NE(wb_OKCancelForm->Prompt.find("West"), std::string::npos);
  AnswerQuestion(*wb_OKCancelForm, false);
  EXPECT_EQ(Sent(), std::vector<std::string>{std::string("\x4F\x06") + U32(502)});

  // OK asks for the merge password: its OK sends it with the asking leader, its Cancel
  // refuses.
  ASSERT_NE(wb_TextInputForm, nullptr);
  for (const bool typed : {true, false}) {
    SCOPED_TRACE(typed);
    wb_TextInputForm->Prompt.clear();
    Dispatch(173, OneByte(11) + U16(12) + U32(502) + "East");
    wb_OKCancelForm->OK();
    EXPECT_TRUE(Sent().empty()) << "nothing before the password";
    EXPECT_EQ(wb_TextInputForm->Prompt, "欲合并组织请输入密码");
    // The text is filled in on both rounds, so the Cancel round also shows that a typed password
    // is not sent with a refusal.
    wb_TextInputForm->Editor->SetText("pw12");
    if (typed) {
      wb_TextInputForm->OK();
      EXPECT_EQ(Sent(), std::vector<std::string>{std::string("\x4F\x05") + U32(502) + "pw12"});
    } else {
      wb_TextInputForm->Cancel();
      EXPECT_EQ(Sent(), std::vector<std::string>{std::string("\x4F\x06") + U32(502)});
    }
  }

  Twb_Organization* east = SessionSlot(&TWorldState::wb_OrgManager)->GetByIndex(SessionSlot(&TWorldState::wb_OrgManager)->Add(41));
  east->Name = "East";
  // Qin belongs to East by the player's id alone and has no seat there, so the merge has to find
  // its members among the players too.
  Known(503, "Qin").FOrgId = 41;
  wb_NoteForm->FMessages.clear();
  Dispatch(173, OneByte(17) + U16(40) + U16(77));  // one organisation unknown: dropped
  // The first organisation takes in the second: 41 leaves the table and its members get 40. With
  // the numbers swapped, Order would be the one to go.
  Dispatch(173, OneByte(17) + U16(40) + U16(41));
  // The sub-codes from here give one notice each: 12 the merge done with 30 people, 13 too many
  // members together, 14 the other leader not on line, 15 the other side's refusal.
  Dispatch(173, OneByte(12) + U16(30) + "East");
  Dispatch(173, OneByte(13));
  Dispatch(173, OneByte(14));
  Dispatch(173, OneByte(15) + "East");
  EXPECT_EQ(SessionSlot(&TWorldState::wb_OrgManager)->Find(41), nullptr);
  EXPECT_EQ(Player(503)->FOrgId, 40);
  EXPECT_EQ(Notices(), (std::vector<std::string>{"Order组织合并了East组织", "你的组织与East(人数:30人)组织合并",
                                                 "双方组织合并后的人数超过最大上限,合并失败!",
                                                 "对方帮主不在线上,无法合并组织", "East组织拒绝与你们合并"}));
}

TEST(OrgRankTitles, OrderByTheFirstDigitOfTheRankOnly) {
  // The 12 counts by its first digit, 1, the same as the plain 1, so these two keep the order they
  // came in and go before the 3. Ordered by the whole number, the 12 would be last.
  std::vector<std::string> lines = {"第3位阶  c", "第12位阶  l", "第1位阶  a"};
  SortRankTitleLines(lines);
  EXPECT_EQ(lines, (std::vector<std::string>{"第12位阶  l", "第1位阶  a", "第3位阶  c"}));
}

TEST_F(OrgMembership, AnAwaitedMemberListOpensAsTheExpelListOnce) {
  ASSERT_NE(wb_OzmForm, nullptr);
  // Closed first, so that FShown can only become true through the messages of this test.
  wb_OzmForm->CloseList();
  // Each record is one byte, the length of the name and the name; there is no count of records in
  // front.
  const std::string list = OneByte(16) + U8(2) + U8(3) + "bob" + U8(4) + U8(3) + "cyd";
  const TNotBuiltSink saved = SetNotBuiltSink([](const std::string&) {});
  Dispatch(173, list);
  EXPECT_FALSE(wb_OzmForm->FShown) << "not awaited: the member list window";
  // The flag serves one list only: the next list takes it and clears it, so a later one would
  // again go to the member window.
  SessionSlot(&TWorldState::wb_OrgManager)->FExpelListAwaited = true;
  Dispatch(173, list);
  SetNotBuiltSink(saved);
  EXPECT_TRUE(wb_OzmForm->FShown);
  EXPECT_EQ(wb_OzmForm->FRowTexts, (std::vector<std::string>{"bob", "cyd"}));
  EXPECT_FALSE(SessionSlot(&TWorldState::wb_OrgManager)->FExpelListAwaited);
  wb_OzmForm->CloseList();
}

TEST_F(OrgMembership, DiplomacyMessagesCutAtEveryLengthAreDroppedSafely) {
  // With the switch off the merge question would be dropped before its contents matter, and its
  // cut forms would test nothing.
  settings.FOptions[73] = 1;
  // The last message names organisation 40 twice, so that a merge of an organisation with itself
  // is met as well.
  const std::vector<std::string> messages = {
      OneByte(1) + "East", OneByte(4) + U8(1) + "East", OneByte(9) + "East", OneByte(10) + std::string(703, 'n'),
      OneByte(11) + U16(12) + U32(501) + "East", OneByte(12) + U16(3) + "E", OneByte(16) + U8(3) + U8(2) + "ab" + U8(1),
      OneByte(17) + U16(40) + U16(40),
  };
  // Reports from the sink are of no interest here and are swallowed; the lambda captures nothing,
  // but the former sink still has to come back for other tests.
  const TNotBuiltSink saved = SetNotBuiltSink([](const std::string&) {});
  for (const std::string& payload : messages)
    for (size_t n = 0; n <= payload.size(); ++n) Dispatch(173, payload.substr(0, n));
  SetNotBuiltSink(saved);
  EXPECT_EQ(Ctrl().FStage, 3);
}

TEST_F(OrgMessages, BidResultsNameTheZoneAndOtherZoneNumbersDropTheMessage) {
  // Sub-code 2 carries the zone, 1 for success or 0 for failure, and the highest price; sub-code 3
  // has no such flag. Of the six messages here, the ones for zones 9 and 0 give no notice, which
  // leaves four.
  Dispatch(180, OneByte(2) + U8(1) + U8(1) + U32(500) + U32(0));
  Dispatch(180, OneByte(2) + U8(8) + U8(0) + U32(70) + U32(0));
  Dispatch(180, OneByte(3) + U8(2) + U32(1234) + U32(0));
  Dispatch(180, OneByte(3) + U8(9) + U32(1234) + U32(0));
  Dispatch(180, OneByte(2) + U8(0) + U8(1) + U32(1) + U32(0));
  Dispatch(180, OneByte(12));
  EXPECT_EQ(Notices(), (std::vector<std::string>{"竞标「青龙城」成功，目前最高标价：500", "竞标「金鹰城」失败，目前最高标价：70",
                                                 "组织竞标「白虎城」被取代，退回标价钱：1234", "您已经成功提出"}));
  // The bidding list: zone 9 drops it before the window; zone 4 opens it.
  Dispatch(180, OneByte(1) + U8(9) + U8(2) + "Or" + U32(5) + U32(0));
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_OrgCompetePrice), nullptr);
  // The name goes with its length in front, 2 for "Or", and the price 5 follows. The window
  // numbers its rows from 1.
  Dispatch(180, OneByte(1) + U8(4) + U8(2) + "Or" + U32(5) + U32(0));
  ASSERT_NE(SessionSlot(&TOrgsState::wb_OrgCompetePrice), nullptr);
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_OrgCompetePrice)->FNames, std::vector<std::string>{"1．Or"});
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_OrgCompetePrice)->FPrices, std::vector<std::string>{"5"});
}

TEST_F(OrgMessages, TheCabinetListGivesOneLinePerPieceAndStopsAtACountOfZero) {
  // One cabinet record is the item, a value, one more byte and the number of pieces, 6 bytes in
  // all.
  const auto record = [](uint16_t item, uint8_t count) { return U16(item) + U16(7) + U8(1) + U8(count); };
  const TNotBuiltSink saved = SetNotBuiltSink([](const std::string&) {});
  Dispatch(180, OneByte(10) + U8(0) + U8(0) + record(1001, 3) + record(1002, 1));
  // Three pieces of 1001 and one of 1002 make four lines, so index 2 is still 1001 and index 3 is
  // 1002. The item count below counts records instead and is 2.
  EXPECT_EQ(BankState().ExpandedCount, 4);
  EXPECT_EQ(BankState().Expanded[2].Item, 1001);
  EXPECT_EQ(BankState().Expanded[3].Item, 1002);
  EXPECT_EQ(GetBankHandle().FItemCount, 2);
  EXPECT_TRUE(Notices().empty());
  // The receive window shows the cabinet's records, one row each.
  ASSERT_NE(SessionSlot(&TTradeState::wb_BankReciveObjForm), nullptr);
  EXPECT_TRUE(SessionSlot(&TTradeState::wb_BankReciveObjForm)->Visible);
  EXPECT_EQ(SessionSlot(&TTradeState::wb_BankReciveObjForm)->FList->LineCount(), 2);

  // A count of 0 ends the lines; the cabinet list keeps every record.
  Dispatch(180, OneByte(10) + U8(0) + U8(0) + record(1001, 2) + record(1002, 0) + record(1003, 5));
  // Only the two pieces of 1001 are expanded: the record with 0 pieces ends the lines, and the
  // five pieces of 1003 behind it are not reached. All three records still count in FItemCount.
  EXPECT_EQ(BankState().Expanded.size(), 2U);
  EXPECT_EQ(GetBankHandle().FItemCount, 3);

  // No records: the notice, refused first when refused.
  Dispatch(180, OneByte(10) + U8(0) + U8(1));
  EXPECT_EQ(Notices(), (std::vector<std::string>{"你无权使用此柜", "您没有任何物品"}));
  EXPECT_TRUE(BankState().Expanded.empty());
  // The window is put away through the queues, so they have to run before its visibility is read.
  wb_MenuHandler->ProcessQueues();
  EXPECT_FALSE(SessionSlot(&TTradeState::wb_BankReciveObjForm)->Visible) << "an empty cabinet puts its window away";
  EXPECT_EQ(SessionSlot(&TTradeState::wb_BankReciveObjForm)->FList->LineCount(), 0);

  // A deposit done removes the pending item from the bag.
  wb_Role1->AddBagItem(1001, 7, 0, 2);
  // The message of a finished deposit carries nothing but its sub-code. What leaves the bag is
  // known from these three pending values alone, which match the item, value and tag of the entry
  // just added.
  GetBankHandle().FPendingItem = 1001;
  GetBankHandle().FPendingValue = 7;
  GetBankHandle().FPendingTag = 2;
  Dispatch(180, OneByte(11));
  EXPECT_EQ(wb_Role1->CountBagItem(1001), 0);

  // The last round of each payload is the whole message, so the first one fills the bank state
  // again; that is why the state is reset after the loop.
  for (const std::string& payload : {OneByte(10) + U8(0) + U8(0) + record(1001, 3), OneByte(2) + U8(1) + U8(1) + U32(5) + U32(0),
                                     OneByte(3) + U8(1) + U32(5) + U32(0)})
    for (size_t n = 0; n <= payload.size(); ++n) Dispatch(180, payload.substr(0, n));
  SetNotBuiltSink(saved);
  FreeBankHandle();
  BankState() = {};
  EXPECT_EQ(Ctrl().FStage, 3);
}

TEST_F(OrgMessages, TheSeaHeadquartersLayoutBuildsTheInstallationsAndTheEditorAnswersInABox) {
  TOzm_BoatManager boats;
  boats.FOwnSide = 2;
  TOzm_BoatManager* const saved = wb_BoatManager;
  // The global now points at a local object, so the former manager has to be back before this test
  // returns.
  wb_BoatManager = &boats;
  ASSERT_NE(wb_CommandForm, nullptr);
  wb_CommandForm->FSeaZoneLoaded = false;
  // Kept only to compare addresses. The object behind it is replaced by the layout message, so it
  // must not be read afterwards.
  const Twix_SeaZoneMark* const firstMark = boats.FMark.get();
  // An installation is its kind, its position as two 16-bit numbers and its durability: a fort of
  // kind 20 at 5344, 300 with 9000.
  const std::string fort = U8(20) + U16(5344) + U16(300) + U32(9000);
  Dispatch(194, OneByte(1) + U16(1) + fort);
  EXPECT_EQ(boats.FInstallationCount, 1);
  EXPECT_EQ(boats.FFortZoneSide[0], 1);
  // A layout read brings a new headquarters mark and tells the command panel.
  EXPECT_NE(boats.FMark.get(), firstMark);
  EXPECT_EQ(boats.FMark->FCorners, Twix_SeaZoneMark::kCorners);
  EXPECT_TRUE(wb_CommandForm->FSeaZoneLoaded);
  // A count of 0: the layout text is kept, the table, the mark and the flag stay.
  wb_CommandForm->FSeaZoneLoaded = false;
  const Twix_SeaZoneMark* const mark = boats.FMark.get();
  Dispatch(194, OneByte(1) + U16(0));
  // The stored text begins with the count; the sub-code in front of it is not part of it.
  EXPECT_EQ(SeaZoneLayout(), U16(0));
  EXPECT_EQ(boats.FInstallationCount, 1);
  EXPECT_EQ(boats.FMark.get(), mark);
  EXPECT_FALSE(wb_CommandForm->FSeaZoneLoaded);
  wb_BoatManager = saved;
  // The layout belongs to the session and not to the local manager, so it has to be cleared
  // separately.
  ShipsState()->wb_SeaZoneLayout.clear();

  ASSERT_NE(wb_MessageForm, nullptr);
  struct TCase {
    std::string Payload;
    std::string Box;
  };
  for (const TCase& c : {TCase{OneByte(3) + U8(2) + U16(5), "5正在布置中!"}, TCase{OneByte(3) + U8(3), "布置总坛失败"},
                         TCase{OneByte(3) + U8(4), "布置总坛成功"}}) {
    SCOPED_TRACE(c.Box);
    wb_MessageForm->Caption.clear();
    // The message boxes are opened and closed one by one, since each row compares the caption of
    // the one shared form.
    Dispatch(194, c.Payload);
    EXPECT_EQ(wb_MessageForm->Caption, c.Box);
    CloseMessage();
  }
  Dispatch(194, OneByte(5) + U32(12));
  // A value with the top bit set gives no notice, so the list below holds the one for 12 alone.
  Dispatch(194, OneByte(5) + U32(0x80000000));
  EXPECT_EQ(Notices(), std::vector<std::string>{"此次贡献喂养值:12"});
  EXPECT_EQ(wb_NoteForm->FMessages.back().Colour, 2);
  // The headquarters' bonuses reach the advanced skills' elemental sums: sun 3, ice 2.
  ASSERT_NE(SessionSlot(&TWorldState::wb_HighLevelSkill), nullptr);
  Dispatch(194, OneByte(6) + U8(1) + U8(3) + U8(4) + U8(2));
  // The message brings pairs of an element counted from 1 and its bonus: 1 with 3 goes to index 0,
  // 4 with 2 to index 3. The elements not named stay 0.
  EXPECT_EQ(SessionSlot(&TWorldState::wb_HighLevelSkill)->FHeadquartersBonus, (std::array<uint8_t, 4>{3, 0, 0, 2}));
  SessionSlot(&TWorldState::wb_HighLevelSkill)->FHeadquartersBonus = {};

  const TNotBuiltSink quiet = SetNotBuiltSink([](const std::string&) {});
  for (const std::string& payload : {OneByte(1) + U16(1) + fort, OneByte(3) + U8(2) + U16(5), OneByte(5) + U32(12), OneByte(2) + U16(1)})
    for (size_t n = 0; n <= payload.size(); ++n) Dispatch(194, payload.substr(0, n));
  SetNotBuiltSink(quiet);
  EXPECT_EQ(Ctrl().FStage, 3);
}

TEST_F(OrgMessages, FortMessagesKeepDurabilitySidesAndShotPoints) {
  TOzm_BoatManager boats;
  boats.FOwnSide = 2;
  TOzm_BoatManager* const saved = wb_BoatManager;
  wb_BoatManager = &boats;
  // A fort of kind 20 and a cannon of kind 40. Messages count installations from 1, so number 2 is
  // index 1 in the manager.
  const std::string layout = U16(2) + U8(20) + U16(5344) + U16(300) + U32(9000) + U8(40) + U16(100) + U16(200) + U32(50);
  Dispatch(194, OneByte(1) + layout);
  ASSERT_EQ(boats.FInstallationCount, 2);
  EXPECT_EQ(boats.FFortZoneSide[0], 1) << "the own side 2 colours the fort's zone with side 1";
  const TNotBuiltSink quiet = SetNotBuiltSink([](const std::string&) {});
  // Only the cannon shoots and keeps its shot's point; installation 1001 stops the rest.
  Dispatch(188, OneByte(82) + U16(1) + U16(7) + U16(8) + U16(2) + U16(70) + U16(80) + U16(1001) + U16(1) + U16(1));
  EXPECT_EQ(boats.FInstallations[0]->FShotP, 0);
  EXPECT_EQ(boats.FInstallations[1]->FShotP, 70);
  EXPECT_EQ(boats.FInstallations[1]->FShotQ, 80);
  // A fort without durability returns its zone to no side.
  Dispatch(188, OneByte(84) + U16(2) + U32(12) + U16(1) + U32(0));
  EXPECT_EQ(boats.FInstallations[1]->FDurability, 12u);
  EXPECT_EQ(boats.FInstallations[0]->FDurability, 0u);
  EXPECT_EQ(boats.FFortZoneSide[0], 0);
  // The own ship's new side lays the installations out again for that side.
  Dispatch(188, OneByte(86) + U32(wb_Role1->FId) + U8(1));
  EXPECT_EQ(boats.FOwnSide, 1);
  // The zone takes the other one of the two sides, so it was 1 while the own side was 2 and is 2
  // now.
  EXPECT_EQ(boats.FFortZoneSide[0], 2);
  // Laying out again builds the installations from the stored layout, which also undoes the
  // damage: the fort goes from 0 back to 9000.
  EXPECT_EQ(boats.FInstallations[0]->FDurability, 9000u);
  // Destroyed: the cannon is no longer drawn.
  EXPECT_EQ(boats.FInstallations[1]->FSprite, 41200u);
  Dispatch(188, OneByte(85) + U16(2));
  EXPECT_EQ(boats.FInstallations[1]->FSprite, 0u);
  // Only the value 2 brings the notice; 1 gives none, so the list below has a single entry.
  Dispatch(188, OneByte(87) + U8(1));
  Dispatch(188, OneByte(87) + U8(2));
  EXPECT_EQ(Notices(), std::vector<std::string>{"距离太远或碉堡空间已满无法进入"});
  for (const std::string& payload :
       {OneByte(82) + U16(2) + U16(1) + U16(1), OneByte(83) + U16(10000) + U16(1) + U16(1) + U8(0), OneByte(84) + U16(1) + U32(5),
        OneByte(85) + U16(1), OneByte(86) + U32(5) + U8(1), OneByte(87) + U8(2), OneByte(88) + U32(5) + U8(1), OneByte(89) + U16(1) + U16(2),
        OneByte(90) + U32(7)})
    for (size_t n = 0; n <= payload.size(); ++n) Dispatch(188, payload.substr(0, n));
  // Without a manager the same kinds of message have to pass without reading through the null
  // pointer.
  wb_BoatManager = nullptr;
  for (const std::string& payload : {OneByte(82) + U16(2) + U16(1) + U16(1), OneByte(84) + U16(1) + U32(5), OneByte(86) + U32(5) + U8(1)})
    Dispatch(188, payload);
  SetNotBuiltSink(quiet);
  wb_BoatManager = saved;
  ShipsState()->wb_SeaZoneLayout.clear();
  EXPECT_EQ(Ctrl().FStage, 3);
}

// Damage values jump over the installation that took them and over the headquarters
// mark; a fort at 0 shows 0 and its broken picture. The blasts sound by their size.
TEST_F(OrgMessages, FortNumbersJumpAndTheBlastsSoundBySize) {
  TOzm_BoatManager boats;
  boats.FOwnSide = 2;
  TOzm_BoatManager* const saved = wb_BoatManager;
  wb_BoatManager = &boats;
  TTempFolder dir;
  TDXSound sound(22050);
  TsoundForm player(sound, SoundArchivePaths(dir.Client()));
  player.ToggleSound();
  // Like the boat manager, the sound player is a local object behind a global pointer, so the
  // pointer has to be cleared before the object goes.
  wb_SoundPlayer = &player;
  const TNotBuiltSink quiet = SetNotBuiltSink([](const std::string&) {});

  Dispatch(194, OneByte(1) + U16(2) + U8(20) + U16(5344) + U16(300) + U32(9000) + U8(50) + U16(9) + U16(9) + U32(1));
  ASSERT_EQ(boats.FInstallationCount, 2);
  const Twix_SeaZoneEqu& fort = *boats.FInstallations[0];
  ASSERT_NE(fort.FNumberDisplay, nullptr);
  EXPECT_EQ(boats.FInstallations[1]->FNumberDisplay, nullptr) << "a mine shows no number";
  Dispatch(188, OneByte(84) + U16(1) + U32(0));
  EXPECT_EQ(boats.FFortZoneSide[0], 0);
  EXPECT_EQ(fort.FNumberDisplay->FValue, 0u);
  EXPECT_FALSE(fort.FNumberDisplay->FHidden);
  EXPECT_EQ(fort.FNumberDisplay->FDigitCount, 1);
  // The first digit of the damage value stands 60 pixels to the right of the fort's own x and
  // level with its y.
  EXPECT_EQ(fort.FNumberDisplay->FDigits[0].X, 5344 + 60);
  EXPECT_EQ(fort.FNumberDisplay->FDigits[0].Y, 300);
  // The fort is not taken off the map at durability 0 but changes to another picture.
  EXPECT_EQ(fort.FSprite, 41199u);
  Dispatch(188, OneByte(90) + U32(307));
  EXPECT_EQ(boats.FMark->FNumberDisplay.FValue, 307u);
  // The value 307 needs three digits; this is the last of them.
  EXPECT_EQ(boats.FMark->FNumberDisplay.FDigits[2].X, 7312 + 30);

  struct TCase {
    std::string Payload;
    std::string Sound;
  };
  // Number 10000 is the headquarters mark, 1 the fort. For the mark, the last byte of message 83
  // picks the sound: 0 gives AMMU02 and 2 gives AMMU01. Number 3 has no installation, because the
  // layout holds two.
  const TCase cases[] = {
      {OneByte(83) + U16(10000) + U16(5) + U16(6) + U8(0), "AMMU02"},
      {OneByte(83) + U16(10000) + U16(5) + U16(6) + U8(2), "AMMU01"},
      {OneByte(83) + U16(1) + U16(5) + U16(6) + U8(7), "AMMU02"},
      {OneByte(82) + U16(10000) + U16(5) + U16(6), "AMMU09"},
      {OneByte(85) + U16(1), "AMMU02"},
      {OneByte(83) + U16(3) + U16(5) + U16(6) + U8(1), ""},  // a slot never filled: nothing
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Sound);
    // Emptied first, or the last row would find the sound of the row before it instead of none.
    LastEffectName.clear();
    Dispatch(188, c.Payload);
    EXPECT_EQ(LastEffectName, c.Sound);
  }
  SetNotBuiltSink(quiet);
  wb_SoundPlayer = nullptr;
  wb_BoatManager = saved;
  ShipsState()->wb_SeaZoneLayout.clear();
}

// The battle's bursts land where each battery aimed, whatever the record says; the
// server's sides and blockhouse flags reach every known ship; a refused entry drops
// the own ship's request.
TEST_F(OrgMessages, BattleBurstsSidesAndBlockhousesReachTheShips) {
  TOzm_BoatManager boats;
  TOzm_BoatManager* const saved = wb_BoatManager;
  wb_BoatManager = &boats;
  boats.FOwnShipId = static_cast<int32_t>(wb_Role1->FId);
  TOzm_Boat& own = *boats.GetBoat(boats.AddBoat(wb_Role1->FId, 2, 100, 100, 5000, 5000, "own"));
  TOzm_Boat& other = *boats.GetBoat(boats.AddBoat(77, 3, 100, 100, 5100, 5000, "other"));
  // Number 2 is the battery, at 7800, 4600; the positions expected below are measured either from
  // there or from the point it aims at.
  Dispatch(194, OneByte(1) + U16(2) + U8(30) + U16(6600) + U16(4000) + U32(5000) + U8(40) + U16(7800) + U16(4600) + U32(2000));
  Twix_SeaZoneEqu& battery = *boats.FInstallations[1];

  // The battery aims at 7000, 4400 and remembers that point for the bursts that follow.
  Dispatch(188, OneByte(82) + U16(2) + U16(7000) + U16(4400));
  ASSERT_NE(battery.FEffects[0], nullptr);
  EXPECT_EQ(battery.FEffects[0]->FX, 7800 - 15);
  EXPECT_EQ(battery.FEffects[0]->FY, 4600 - 110) << "the flash 110 pixels above the battery";
  Dispatch(188, OneByte(83) + U16(2) + U16(1) + U16(1) + U8(1));
  ASSERT_NE(battery.FEffects[1], nullptr);
  // The message gives 1, 1 as the place, but the burst is put at the remembered aim, less 130 and
  // 155 for this kind of blast: 6870, 4245.
  EXPECT_EQ(std::make_pair(battery.FEffects[1]->FX, battery.FEffects[1]->FY), std::make_pair(7000 - 130, 4400 - 155));
  Dispatch(188, OneByte(83) + U16(2) + U16(1) + U16(1) + U8(0));
  EXPECT_EQ(battery.FEffects[1]->FType, 15);
  // The last byte 0 brings another blast with its own offset, 30 and 65, in the same effect slot:
  // 6970, 4335.
  EXPECT_EQ(std::make_pair(battery.FEffects[1]->FX, battery.FEffects[1]->FY), std::make_pair(7000 - 30, 4400 - 65));
  // The shared projectiles outlive a single test, so they are cleared before the mark's shot is
  // counted and again afterwards.
  TOzm_AmmuManager::Clear();
  Dispatch(188, OneByte(82) + U16(10000) + U16(7000) + U16(4400));
  EXPECT_EQ(boats.Effects().FShotCount, 0) << "the mark fires through the shared projectile manager";
  EXPECT_EQ(TOzm_AmmuManager::Shared()->FShotCount, 1);
  TOzm_AmmuManager::Clear();

  // One message carries several ships, each with its id and side. The own ship's record also
  // changes the manager's own side, which the installations go by.
  Dispatch(188, OneByte(86) + U32(77) + U8(2) + U32(wb_Role1->FId) + U8(1));
  EXPECT_EQ(other.FSide, 2);
  EXPECT_EQ(own.FSide, 1);
  EXPECT_EQ(boats.FOwnSide, 1);
  Dispatch(188, OneByte(88) + U32(77) + U8(1) + U32(wb_Role1->FId) + U8(1));
  EXPECT_EQ(other.FInBlockhouse, 1);
  // For the blockhouse flag 1 means inside and 2 outside. The own ship was set to 1 by the message
  // before, and the 5 leaves it there.
  Dispatch(188, OneByte(88) + U32(77) + U8(2) + U32(wb_Role1->FId) + U8(5));
  EXPECT_EQ(other.FInBlockhouse, 0);
  EXPECT_EQ(own.FInBlockhouse, 1) << "another value changes nothing";
  own.FRequestedBlockhouse = 1;
  Dispatch(188, OneByte(87) + U8(2));
  EXPECT_EQ(own.FRequestedBlockhouse, 0);
  EXPECT_EQ(Notices(), std::vector<std::string>{"距离太远或碉堡空间已满无法进入"});
  wb_BoatManager = saved;
  ShipsState()->wb_SeaZoneLayout.clear();
}

}  // namespace
