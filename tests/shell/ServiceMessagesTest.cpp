// Message 189, the services: the routing of its sub-codes, the small services answered
// at once, the confession board's tables, the pass-code challenge and the alchemy
// furnace's money stops.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "features/mall/InnerPill.h"
#include "features/mall/Tol_NormalForm.h"
#include "features/mall/Tol_PassForm.h"
#include "OthersFixture.h"
#include "engine/util/NotBuilt.h"
#include "features/martial/StudyWugon.h"
#include "items/ValentNotePop.h"
#include "engine/tables/ConstTexts.h"
#include "shell/handlers/ServiceState.h"
#include "shell/stage/Dispatch.h"
#include "ui/MenuHandler.h"
#include "ui/OKCancelForm.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/NPC.h"
#include "world/NPCManager.h"
#include "world/Role.h"
#include "world/Wix_HighLevelSkill.h"
#include "world/Ozm_ItemNpc.h"
#include "world/Ozm_ItemNpcManager.h"
#include "features/martial/MartialState.h"
#include "features/mall/MallState.h"
#include "shell/ShellState.h"
#include "items/ItemsState.h"
#include "support/ModuleSession.h"

namespace {

// Service state and confession board are cleared on both sides of a test, so neither earlier nor
// later tests see leftovers. In the tests below, Sent() hands over the packets since its last call
// and empties the record, while Notices() keeps growing until FMessages is cleared.
struct Service : OthersFixture {
  std::vector<std::string> notBuilt;
  TNotBuiltSink savedSink;
  void SetUp() override {
    OthersFixture::SetUp();
    SessionValue(&TShellState::wb_ServiceState).Clear();
    SessionValue(&TItemsState::wb_ConfessionBoard) = {};
    // The sink captures this fixture, so it must be replaced by the saved one before the fixture
    // is destroyed.
    savedSink = SetNotBuiltSink([this](const std::string& what) { notBuilt.push_back(what); });
  }
  void TearDown() override {
    SetNotBuiltSink(savedSink);
    SessionValue(&TShellState::wb_ServiceState).Clear();
    SessionValue(&TItemsState::wb_ConfessionBoard) = {};
    OthersFixture::TearDown();
  }
  // The sub-code is the first payload byte, and everything after it belongs to the service.
  void Send189(uint8_t sub, const std::string& rest = "") { Dispatch(189, U8(sub) + rest); }
};

// The sub-codes without effect (59 and 60 among the portable stalls' second range)
// are registered as such: none waits for a feature any more.
TEST_F(Service, IgnoredSubCodesDoNothingAndNoneWaitsForAFeature) {
  for (const uint8_t sub : {0, 18, 39, 40, 59, 60, 70, 75, 200}) {
    // Eight filler bytes follow the sub-code, so a handler that did read a payload would have
    // something to act on.
    Send189(sub, std::string(8, '\x01'));
    EXPECT_TRUE(notBuilt.empty()) << int{sub};
    EXPECT_TRUE(Sent().empty()) << int{sub};
    // A name here means the sub-code is registered; silence alone would not tell an ignored code
    // from an unknown one.
    EXPECT_NE(ServerDispatch().EntryName(189, U8(sub)), nullptr) << int{sub};
  }
  EXPECT_STREQ(ServerDispatch().EntryName(189, U8(59)), "OnPortableStall2");
  EXPECT_TRUE(Notices().empty());
  for (const TDispatch::TNotBuiltEntry& e : ServerDispatch().NotBuiltEntries())
    EXPECT_EQ(e.What.find("server message 189"), std::string::npos) << e.What;
}

// The ranking records (189/67): an empty place reads "从缺", and on the ranking map the
// three ranking NPCs (keys 38, 39, 36) take the figure of their record's state.
TEST_F(Service, TheRankingRecordsNameTheVacantPlacesAndDressTheRankingNpcs) {
  ASSERT_NE(wb_NPCManager, nullptr);
  Twb_NPC* npcs[3] = {};
  const uint16_t keys[3] = {38, 39, 36};
  for (int i = 0; i < 3; ++i) {
    npcs[i] = wb_NPCManager->GetByIndex(wb_NPCManager->AddNpc(keys[i], 41288, "statue"));
    ASSERT_NE(npcs[i], nullptr);
    // 41378 is the base figure. State 1 gives base + 7 + place and state 2 gives base + 10 +
    // place, with places 0 to 2: place 1 in state 1 is 41386, place 2 in state 2 is 41390. State 0
    // keeps the base.
    npcs[i]->FRecord.Word25 = 41378;
  }
  const auto records = [](uint8_t a, uint8_t b, uint8_t c) {
    std::string out;
    for (uint8_t state : {a, b, c}) {
      // The record is filled with 07 so that whatever the handler writes into a vacant place
      // stands out; byte 28 carries the state.
      std::string rec(TServiceState::kRankBytes, '\x07');
      rec[28] = static_cast<char>(state);
      out += rec;
    }
    return out;
  };
  const uint16_t away = Own().GetMapNo();
  Send189(67, records(2, 1, 2));
  EXPECT_EQ(npcs[0]->GetFigure(), 41378) << "off the ranking map nothing changes";
  // The figures are set when the message arrives, so the records have to be sent again after the
  // map changes.
  Own().SetMapNo(2800);
  Send189(67, records(2, 1, 0));
  EXPECT_EQ(npcs[0]->GetFigure(), 41388);
  EXPECT_EQ(npcs[1]->GetFigure(), 41386);
  EXPECT_EQ(npcs[2]->GetFigure(), 41378);
  // Bytes 29 and 8 both came in as 07, so the 4 and the 0 were written by the handler for state 0.
  EXPECT_EQ(SessionValue(&TShellState::wb_ServiceState).RankRecords[2][29], 4) << "the vacant place is named";
  EXPECT_EQ(SessionValue(&TShellState::wb_ServiceState).RankRecords[2][8], 0);
  Send189(67, records(1, 2, 2));
  EXPECT_EQ(npcs[0]->GetFigure(), 41385);
  EXPECT_EQ(npcs[1]->GetFigure(), 41389);
  EXPECT_EQ(npcs[2]->GetFigure(), 41390);
  // The map number belongs to the player's own figure and is put back for whatever runs next.
  Own().SetMapNo(away);
}

TEST_F(Service, SmallServices) {
  Send189(38);
  // The six zero bytes are appended as a sized string, since a plain literal would end at the
  // first of them.
  EXPECT_EQ(Sent(), std::vector<std::string>{std::string("\x3D\x07Vq2%Lr8") + std::string(6, '\0')});
  Send189(61, U8(1));
  Send189(61, U8(2));
  Send189(61, U8(3));
  Send189(71, U8(1));
  // Four messages give three notices: one of the answers is silent.
  EXPECT_EQ(Notices(), (std::vector<std::string>{"离线练功设定成功", "离线练功设定失败", "钱庄已上锁"}));
  EXPECT_EQ(wb_NoteForm->FMessages.back().Colour, 3);
  EXPECT_EQ(wb_Role1->FMoneyLock, 1);
  // There is no count byte. Each record takes 8 bytes, a kind, a second byte, a 16-bit and a
  // 32-bit value, so the first is 2, 3, 7, 900 and the second is 4, 1, 2, 50.
  Send189(4, U8(2) + U8(3) + U16(7) + U32(900) + U8(4) + U8(1) + U16(2) + U32(50));
  EXPECT_EQ(wb_Role1->FPracticeRecords[1].Kind, 4);
  EXPECT_EQ(wb_Role1->FPracticeRecords[0].Value32, 900u);
  std::string records;
  // Eleven records of 5 bytes each; the last one, 11 with value 110, lands at index 10.
  for (uint8_t k = 1; k <= 11; ++k) records += U8(k) + U32(k * 10u);
  Send189(37, records);
  EXPECT_EQ(wb_Role1->FServiceRecords[10].Value, 110u);
}

TEST_F(Service, InnerPillFieldsChangeOneAtATime) {
  // A strengthening of 242 is the highest taken, and 243 leaves the field at 0. For kind 3 the
  // 16-bit value is turned into a derived byte: 250 gives 17 and 4100 gives 251. Each row also
  // expects the other field to stay 0.
  struct {
    uint8_t kind;
    std::string payload;
    uint8_t strengthen, derived;
  } const cases[] = {
      {8, U8(1) + U8(243), 0, 0},
      {8, U8(1) + U8(242), 242, 0},
      {3, U16(250), 0, 17},
      {3, U16(4100), 0, 251},
      {3, U16(4200), 0, 0},  // a derived byte above 254 ends the message
  };
  for (const auto& c : cases) {
    // Clearing first means a refused value shows as 0 and not as the result of the case before.
    SessionState<TMallState>()->wb_InnerPill.Clear();
    Send189(69, U8(c.kind) + c.payload);
    EXPECT_EQ(SessionState<TMallState>()->wb_InnerPill.Strengthening(), c.strengthen) << int{c.kind};
    EXPECT_EQ(SessionState<TMallState>()->wb_InnerPill.Effect(), c.derived) << int{c.kind};
  }
}

TEST_F(Service, ConfessionRequestWantsTwentyMinutesOnline) {
  OnMap(20002, "Amy");
  // One second short of the 1200 that make twenty minutes.
  Ctrl().FServerPlayTime = 1199;
  Send189(73, U32(20002));
  // The refusal goes out at once with answer byte 2 and the asker's id, and no question is opened.
  EXPECT_EQ(Sent(), std::vector<std::string>{"\x31\xB3\x02\x02" + U32(20002)});
  EXPECT_EQ(Notices(), std::vector<std::string>{"上线时数不足"});
  EXPECT_FALSE(wb_OKCancelForm->Visible);

  // Exactly 1200 is enough. Now nothing is sent until the player presses OK, and then the answer
  // byte is 1.
  Ctrl().FServerPlayTime = 1200;
  Send189(73, U32(20002));
  EXPECT_TRUE(Sent().empty());
  ASSERT_TRUE(wb_OKCancelForm->Visible);
  wb_OKCancelForm->OK();
  EXPECT_EQ(Sent(), std::vector<std::string>{"\x31\xB3\x02\x01" + U32(20002)});

  Send189(73, U32(30003));  // not on the map
  EXPECT_TRUE(Sent().empty());
  // This is still the notice from the first request; the unknown person added none.
  EXPECT_EQ(Notices(), std::vector<std::string>{"上线时数不足"});
}

TEST_F(Service, ConfessionListIsStoredLastFirst) {
  // Builds a 28-byte record: a 4-byte id, a length byte, the name padded with zeros up to byte 26,
  // then the popularity, which here repeats the id.
  auto record = [](int32_t id, const std::string& name) {
    std::string r = U32(static_cast<uint32_t>(id)) + U8(static_cast<uint8_t>(name.size())) + name;
    r.resize(26, '\0');
    return r + U16(static_cast<uint16_t>(id));
  };
  // The leading 2 selects the list. The third record is cut to 20 bytes, which keeps the id and
  // name but loses the popularity at bytes 26 and 27, so that reads as 0.
  Send189(63, U8(2) + record(1, "A") + record(2, "B") + record(3, "C").substr(0, 20));
  const auto& list = SessionValue(&TItemsState::wb_ConfessionBoard).List;
  ASSERT_EQ(list.size(), 3u);
  // The last record received stands first in the list, so index 0 is C.
  EXPECT_EQ(list[0].Confessor, "C");
  EXPECT_EQ(list[0].Popularity, 0) << "the short last record is padded";
  EXPECT_EQ(list[1].Confessor, "B");
  EXPECT_EQ(list[2].Confessor, "A");
  EXPECT_EQ(SessionValue(&TItemsState::wb_ConfessionBoard).Count, 3);
  // Of the results 2 and 1 only one produces a notice, so the pair leaves a single line.
  Send189(63, U8(4) + U8(2));
  Send189(63, U8(4) + U8(1));
  EXPECT_EQ(Notices(), std::vector<std::string>{"加油成功"});
}

TEST_F(Service, PassCodeChallenge) {
  // The low byte is the column: 0x0100 has column 0 and 0x6465 has column 0x65, or 101. Either one
  // leaves the challenge closed.
  Send189(64, U8(1) + U16(0x0100));
  EXPECT_FALSE(SessionValue(&TShellState::wb_ServiceState).PassCodeOpen) << "column 0 is outside the table";
  Send189(64, U8(1) + U16(0x6465));
  EXPECT_FALSE(SessionValue(&TShellState::wb_ServiceState).PassCodeOpen) << "column 101 is outside the table";
  Send189(64, U8(1) + U16(0x0101));
  EXPECT_TRUE(SessionValue(&TShellState::wb_ServiceState).PassCodeOpen);
  EXPECT_EQ(SessionValue(&TShellState::wb_ServiceState).PassCodeIndex, 0x0101);

  // The expected code is looked up in the table itself, so the test holds whatever text is stored
  // there.
  const std::string code = PassCodeAt(1, 1);
  ASSERT_EQ(code.size(), 4u);
  std::string otherCase = code;
  // Flips the case of the first letter only, 32 being the distance between the cases in ASCII. A
  // code without letters stays as it is, and the check on otherCase is then skipped.
  for (char& c : otherCase) {
    if (c >= 'a' && c <= 'z') { c = static_cast<char>(c - 32); break; }
    if (c >= 'A' && c <= 'Z') { c = static_cast<char>(c + 32); break; }
  }
  // One character too many and one too few both fail and send nothing. The right code comes last,
  // which shows that wrong tries leave the challenge open to a correct answer.
  struct {
    std::string typed;
    bool passes;
  } const cases[] = {{code + "x", false}, {code.substr(0, 3), false}, {code, true}};
  for (const auto& c : cases) {
    // The first argument tells OK from cancel and the second marks the last try.
    EXPECT_EQ(OnPassCodeEntered(true, false, c.typed), c.passes) << c.typed;
    EXPECT_EQ(Sent(), c.passes ? std::vector<std::string>{"\x31\xAB\x02" + code} : std::vector<std::string>{})
        << c.typed;
  }
  if (otherCase != code) {
    EXPECT_FALSE(OnPassCodeEntered(true, false, otherCase));
  }
  EXPECT_FALSE(OnPassCodeEntered(false, false, code)) << "cancel";
  // Covers both the flipped code and the cancel: neither sends a packet, although the cancel came
  // with the right code.
  EXPECT_TRUE(Sent().empty());
  Send189(64, U8(3));
  EXPECT_EQ(Sent(), std::vector<std::string>{"\x31\xAB\x01"});
  // Sub-code 2 carries the server's verdict: 1 is a pass, 2 a failure with a notice.
  Send189(64, U8(2) + U8(2));
  EXPECT_EQ(Notices().back(), "密码错误");
}

// A failed challenge, or the last wrong try, ends the study with the master: the
// window goes with its modal hold, even with a learning request outstanding; a pass
// clears the window's challenge.
TEST_F(Service, AFailedChallengeClosesTheStudyWindow) {
  // Opens the study window in the state that is hardest to close, with a request still unanswered.
  // It may return null, so callers assert on it first.
  const auto open = [] {
    TOzm_StudyWugon* w = TOzm_StudyWugon::Open(2, 0, "", {{8001, 100}});
    if (w) w->FAnswerReceived = false;  // a learning step waits for its answer
    return w;
  };
  ASSERT_NE(open(), nullptr);
  ASSERT_EQ(wb_MenuHandler->ModalOwner, SessionSlot(&TMartialState::wb_StudyWugon));
  // Set by hand so that the pass below has a challenge to clear.
  SessionSlot(&TMartialState::wb_StudyWugon)->FChallenge = 1;
  Send189(64, U8(2) + U8(1));
  ASSERT_NE(SessionSlot(&TMartialState::wb_StudyWugon), nullptr) << "a pass keeps the study";
  EXPECT_EQ(SessionSlot(&TMartialState::wb_StudyWugon)->FChallenge, 0);
  // Drops what was sent so far, so that the later check sees only the packet from closing.
  Sent();

  Send189(64, U8(2) + U8(2));
  EXPECT_EQ(Notices().back(), "密码错误");
  EXPECT_EQ(SessionSlot(&TMartialState::wb_StudyWugon), nullptr);
  EXPECT_EQ(wb_MenuHandler->ModalOwner, nullptr);
  // Closing must send this packet as well as free the window and the modal hold.
  EXPECT_EQ(Sent(), std::vector<std::string>{"\x24\x05\x01"}) << "the teacher hears the study end";

  // The last wrong try of an open challenge.
  ASSERT_NE(open(), nullptr);
  Send189(64, U8(1) + U16(0x0101));
  // A wrong code with tries left keeps the study window; the same text on the last try closes it
  // with no verdict from the server.
  EXPECT_FALSE(OnPassCodeEntered(true, false, "????"));
  EXPECT_NE(SessionSlot(&TMartialState::wb_StudyWugon), nullptr);
  EXPECT_FALSE(OnPassCodeEntered(true, true, "????"));
  EXPECT_EQ(SessionSlot(&TMartialState::wb_StudyWugon), nullptr);
  // Only the challenge's own window holds the modal hold, until its last try closes it.
  EXPECT_EQ(wb_MenuHandler->ModalOwner, SessionSlot(&TMallState::wb_TolPassForm));
}

TEST_F(Service, ServantAlchemyStopsForMoney) {
  // Mode and servant kind decide the price. Mode 2 with kind 2 costs 370: exactly 370 goes on and
  // 369 stops. Mode 3 with kind 0 goes on even with no money.
  struct {
    uint8_t mode, kind;
    uint32_t money;
    bool stops;
  } const cases[] = {
      {2, 2, 370, false}, {2, 2, 369, true}, {1, 1, 219, true}, {4, 2, 470, false}, {3, 0, 0, false},
  };
  for (const auto& c : cases) {
    // Notices pile up across the loop, so each case starts from an empty list.
    wb_NoteForm->FMessages.clear();
    TServiceState& s = SessionValue(&TShellState::wb_ServiceState);
    s.ServantAlchemy = true;
    s.ServantMode = c.mode;
    SessionSlot(&TWorldState::wb_HighLevelSkill)->FRefineCount = 4;
    // Reset in each pass, so a true afterwards was set by this message.
    s.FurnaceResult = false;
    wb_Role1->FServant.Kind = c.kind;
    wb_Role1->FMoney = c.money;
    // An all-zero answer means the alchemy failed, so with enough money the player reads 合成失败;
    // when the money stops it, only the money notice appears and FurnaceResult stays false.
    Send189(36, U16(0) + U16(0) + U8(0) + U8(0));
    EXPECT_EQ(SessionSlot(&TWorldState::wb_HighLevelSkill)->FRefineCount, 4) << "a servant keeps the count";
    EXPECT_EQ(Notices(), c.stops ? std::vector<std::string>{"雇用仆人状态下 金钱不足"}
                                 : std::vector<std::string>{"合成失败"})
        << int{c.mode} << "/" << int{c.kind} << "/" << c.money;
    EXPECT_EQ(s.FurnaceResult, !c.stops);
  }
  // Without a servant each answer takes one from the count: the first brings 1 to 0, and the
  // second must not take it below.
  SessionValue(&TShellState::wb_ServiceState).ServantAlchemy = false;
  SessionSlot(&TWorldState::wb_HighLevelSkill)->FRefineCount = 1;
  for (int i = 0; i < 2; ++i) Send189(36, U16(0) + U16(0) + U8(0) + U8(0));
  EXPECT_EQ(SessionSlot(&TWorldState::wb_HighLevelSkill)->FRefineCount, 0) << "the count stops at 0";
}

TEST_F(Service, RepairAnswers) {
  // Answer 3 means the other side lost the connection, 2 that the repair was cancelled and 1 that
  // it was agreed to. The first and third cases carry the player's own id and show no notice.
  struct {
    int32_t id;
    uint8_t answer;
    bool repairer;
    std::vector<std::string> notices;
  } const cases[] = {
      {kOwn, 3, false, {}},
      {20002, 3, false, {"对方断线 停止修复"}},
      {kOwn, 2, true, {}},
      {20002, 2, false, {"对方已取消要修复"}},
      {20002, 1, true, {"对方已同意要你修复"}},
  };
  for (const auto& c : cases) {
    wb_NoteForm->FMessages.clear();
    SessionValue(&TShellState::wb_ServiceState).Repairer = c.repairer;
    // Set before each message so that a false afterwards comes from the answer; 2 and 3 end the
    // repair.
    SessionValue(&TShellState::wb_ServiceState).RepairActive = true;
    Send189(17, U32(static_cast<uint32_t>(c.id)) + U8(c.answer));
    EXPECT_EQ(Notices(), c.notices) << c.id << "/" << int{c.answer};
    if (c.answer != 1) {
      EXPECT_FALSE(SessionValue(&TShellState::wb_ServiceState).RepairActive);
    }
  }
}

TEST_F(Service, ServantRecordAndTrainingStep) {
  // The payload is the servant's kind in one byte, a 16-bit value and a 32-bit value.
  Send189(34, U8(2) + U16(7) + U32(99));
  EXPECT_EQ(wb_Role1->FServant.Kind, 2);
  EXPECT_EQ(wb_Role1->FServant.Value, 7);
  EXPECT_EQ(wb_Role1->FServant.Value32, 99u);
  // The record sits at index 3, and the message does not name that index: it is found by its first
  // two fields, 5 and 6. Its values then change from 1 and 10 to 3 and 777.
  wb_Role1->FPracticeRecords[3] = {5, 6, 1, 10};
  // A nonzero work code shows that the step clears it.
  SessionValue(&TShellState::wb_ServiceState).WorkCode = 9;
  // The last 16-bit value becomes the player's essence. At 39 it is too low to go on, so the
  // notice appears and the work ends.
  Send189(8, U8(5) + U8(6) + U8(3) + U32(777) + U16(39));
  EXPECT_EQ(wb_Role1->FPracticeRecords[3].Value16, 3);
  EXPECT_EQ(wb_Role1->FPracticeRecords[3].Value32, 777u);
  EXPECT_EQ(wb_Role1->FEssence, 39);
  EXPECT_EQ(SessionValue(&TShellState::wb_ServiceState).WorkCode, 0u);
  EXPECT_EQ(Notices().front(), "精不足 无法修炼");
}

}  // namespace

// Declared outside the unnamed namespace on purpose: inside it, this would name a different
// function with internal linkage, and the link would fail.
void RegisterHouseServiceWindows(TGameModule& m);

namespace {

// The worker list of a resource area replaces its four permit slots; a fifth id is
// not read, an area the table does not hold takes nothing.
TEST_F(Service, TheWorkerListFillsTheAreasPermitSlots) {
  // The world the test lends its table to, with the window the list opens.
  TModuleSession tables{{RegisterHouseServiceWindows}};
  TOzm_ItemNpcManager local;
  // The session may have no manager yet. Then the local one is lent to it, and the saved pointer,
  // possibly null, must go back before the local one is destroyed at the end of the test.
  TOzm_ItemNpcManager* saved = SessionSlot(&TWorldState::wb_ItemNpcManager);
  if (!SessionSlot(&TWorldState::wb_ItemNpcManager)) SessionValue(&TWorldState::wb_ItemNpcManager) = &local;
  // Add returns the slot of the new area, which GetByIndex turns into the object; a negative slot
  // would mean there is no area to look at.
  const int32_t slot = SessionSlot(&TWorldState::wb_ItemNpcManager)->Add(300, TOzm_ItemNpc::kResourceArea, 1000, 1000, 1, 1);
  ASSERT_GE(slot, 0);
  TOzm_ItemNpc& area = *SessionSlot(&TWorldState::wb_ItemNpcManager)->GetByIndex(slot);
  // Nines in all four slots show that the list replaces them: with two ids sent, the other two
  // slots become 0 and do not keep their 9.
  area.FWorkers = {9, 9, 9, 9};
  Send189(9, U16(300) + U32(20001) + U32(20002));
  EXPECT_EQ(area.FWorkers, (std::array<int32_t, 4>{20001, 20002, 0, 0}));
  Send189(9, U16(300) + U32(1) + U32(2) + U32(3) + U32(4) + U32(5));
  EXPECT_EQ(area.FWorkers, (std::array<int32_t, 4>{1, 2, 3, 4}));
  // Area 301 was not added by this test, and its worker must not end up in area 300.
  Send189(9, U16(301) + U32(7));
  EXPECT_EQ(area.FWorkers, (std::array<int32_t, 4>{1, 2, 3, 4}));
  // The manager may be the session's own, so the area is taken out again before the pointer is
  // restored.
  SessionSlot(&TWorldState::wb_ItemNpcManager)->Remove(300, TOzm_ItemNpc::kResourceArea);
  SessionValue(&TWorldState::wb_ItemNpcManager) = saved;
}

}  // namespace
