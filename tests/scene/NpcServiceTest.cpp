// The NPC counters: admission, refusals in their order, the bytes each service sends
// and whether its effect leaves the queue, over every service number.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/util/FrameClock.h"
#include "net/Commute.h"
#include "net/requests/MsgSender.h"
#include "scene/Fep_Effect.h"
#include "scene/SceneCtrl.h"
#include "scene/SceneLinks.h"
#include "scene/EffectWorld.h"
#include "scene/SceneNotBuilt.h"
#include "support/SenderFixture.h"
#include "support/LentItemRecords.h"
#include "support/SenderWorld.h"
#include "text/ChineseType.h"
#include "world/Group.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Role.h"

namespace {

using sender_test::ToHex;

// Runs NPC services as effects of the scene controller and compares what comes out: packets queued
// for the server, notices to the player and windows asked for. Run() puts a single effect into an
// empty queue, runs it and tells whether it is still there. The links class lets a test choose the
// online time and the sea war, while the role's money and experience are set directly. Sent() and
// Notices() hand over what has gathered and leave nothing behind, so they are read right after the
// run they belong to; Opened keeps growing until it is cleared.
class TServiceLinks final : public ISceneLinks {
 public:
  uint32_t Online = 0;
  bool SeaWar = false;
  uint32_t OnlineUnits() const override { return Online; }
  bool SeaWarRunning() const override { return SeaWar; }
};

class NpcService : public TEffectWorld<TServiceLinks> {
 protected:
  void SetUp() override {
    TEffectWorld::SetUp();
    SetNotBuiltSink([this](const std::string& call) { Opened.push_back(call); });
  }
  void TearDown() override {
    // The sink captures this fixture, so it is taken out before the fixture goes; a later report
    // would otherwise write into a dead Opened.
    SetNotBuiltSink({});
    TEffectWorld::TearDown();
    // The team race test switches this to 1, and later tests expect 0.
    wb_ChineseType = 0;
  }
  // Runs service P1 and tells whether its effect stayed at the head.
  bool Run(int32_t service) {
    // A waiting service leaves its effect behind. Clearing first makes the count below speak for
    // this run alone.
    Scene->ClearEffects();
    TFep_Effect& e = Scene->PushEffect(nullptr);
    e.FKind = 19, e.FP1 = service;
    Scene->RunEffect();
    return Scene->FEffectCount != 0;
  }
  std::vector<std::string> Sent() {
    std::vector<std::string> out;
    for (const std::string& m : sender_test::TakeQueued(Commute)) out.push_back(ToHex(m));
    return out;
  }
  Twb_Role& Role() { return *wb_Role1; }

  std::vector<std::string> Opened;
};

TEST_F(NpcService, AdmissionOverEveryService) {
  // An allow list for the second argument, while the five numbers below form a deny list for the
  // third. A service in neither list is refused in the first state and admitted in the second.
  const std::vector<int> restricted = {13, 14, 18, 19, 37, 39, 48, 51, 52, 58, 84, 86, 87, 88, 89};
  for (int s = 0; s < Twb_SceneCtrl::kServiceCount; ++s) {
    const bool listed = std::find(restricted.begin(), restricted.end(), s) != restricted.end();
    EXPECT_EQ(Twb_SceneCtrl::ServiceAdmitted(s, true, false), listed) << s;
    const bool barred = s == 20 || s == 28 || s == 128 || s == 130 || s == 131;
    EXPECT_EQ(Twb_SceneCtrl::ServiceAdmitted(s, false, true), !barred) << s;
    EXPECT_TRUE(Twb_SceneCtrl::ServiceAdmitted(s, false, false)) << s;
    // The serial request, the resource store and the lottery windows hold the queue;
    // 231 leaves it.
    EXPECT_EQ(Twb_SceneCtrl::ServiceWaits(s), s == 0 || s == 37 || s == 99 || s == 100) << s;
  }
  EXPECT_FALSE(Twb_SceneCtrl::ServiceAdmitted(-1, false, false));
  EXPECT_FALSE(Twb_SceneCtrl::ServiceAdmitted(237, false, false));
}

TEST_F(NpcService, EveryServiceEndsWithoutACrashAndOnlyTheServerWaitHolds) {
  Role().FMoney = 10'000'000;
  Links.Online = 5000;
  // The range runs three numbers past either end, so unknown services must end quietly too.
  // Services 37, 99 and 100 count as waiting in ServiceWaits, yet here their effects are gone
  // after the run.
  for (int s = -3; s < Twb_SceneCtrl::kServiceCount + 3; ++s) EXPECT_EQ(Run(s), s == 0) << s;
}

TEST_F(NpcService, ARestrictedCharacterLosesTheBankDepositUnopened) {
  // World 200 has a restricted character, 70001 an ordinary one. Service 7 is not on the
  // restricted list, so the first run drops the effect without a window or a packet.
  Scene->FreeWorld();
  Scene->CreateWorld(200);
  EXPECT_FALSE(Run(7));
  EXPECT_TRUE(Opened.empty());
  EXPECT_TRUE(Sent().empty());
  Scene->FreeWorld();
  Scene->CreateWorld(70'001);
  EXPECT_FALSE(Run(7));
  EXPECT_EQ(Opened, std::vector<std::string>{"bank deposit"});
}

TEST_F(NpcService, TeamRaceSignUpOnTheTraditionalClient) {
  Twb_Group group;
  Twb_Man& own = *wb_ManManager->FOwnMan;
  Run(86);  // the simplified client: nothing
  EXPECT_TRUE(Notices().empty());
  // Each step removes the reason for the previous refusal, which shows the order of the checks:
  // client type, group, leadership, then the request.
  wb_ChineseType = 1;
  Run(86);
  EXPECT_EQ(Notices(), std::vector<std::string>{"你尚未组队无法报名"});
  Run(87);
  EXPECT_EQ(Notices(), std::vector<std::string>{"你尚未组队无法取消报名"});
  own.FGroup = &group;
  own.FGroupLead = 0;
  Run(86);
  EXPECT_EQ(Notices(), std::vector<std::string>{"你不是队长"});
  EXPECT_TRUE(Sent().empty());
  own.FGroupLead = 1;
  Run(86);
  EXPECT_TRUE(Notices().empty());
  EXPECT_EQ(Sent().size(), 1u);
  // The group is a local of this test, so the man must let go of it first.
  own.FGroup = nullptr;
}

TEST_F(NpcService, CampaignCooldownsAndTheFightRequest) {
  struct Case {
    int service;
    std::vector<std::pair<uint16_t, uint8_t>> tags;
    uint32_t online;
    std::vector<std::string> notices;
    bool fights;
  };
  // The minutes in a notice are five times the tag: 1 gives 5, 2 gives 10, 3 gives 15. With both
  // 51869 and 51870 in the bag, the first one decides. Item 64012 refuses service 153 with neither
  // notice nor packet.
  const Case cases[] = {
      {124, {{51869, 1}, {51870, 3}}, 5000, {"已开启过此战役,尚需等待 5分,方可在启动"}, false},
      {124, {{51870, 3}}, 5000, {"已开启过此战役,尚需等待 15分,方可在启动"}, false},
      {124, {}, 10, {"上线时数,需大于25小时才能开启此战役"}, false},
      {124, {}, 1200, {}, true},
      {153, {{64012, 2}}, 5000, {}, false},
      {153, {{64011, 2}}, 5000, {"已开启过此战役,尚需等待 10分,方可在启动"}, false},
      {210, {{64598, 1}}, 5000, {"玩家条件不符。"}, false},
      {226, {}, 5000, {"钱不够"}, false},
  };
  TLentItemRecords lent(7000);
  for (uint16_t item : {51869, 51870, 64012, 64011, 64597, 64598}) lent.Define(item, 42);
  for (const Case& c : cases) {
    // No money at all: service 124 still starts its fight, while 226 is refused for it.
    Role().FMoney = 0;
    for (auto [item, tag] : c.tags) ASSERT_TRUE(Role().AddBagItem(item, 0, 0, tag));
    Links.Online = c.online;
    Run(c.service);
    EXPECT_EQ(Notices(), c.notices) << c.service;
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), c.fights ? 1u : 0u) << c.service;
    if (c.fights) {
      EXPECT_EQ(sent[0].substr(0, 2), "30");
    }
    // Each row must start without the last one's tags; a leftover 51869 would turn the 15 minutes
    // of the second row into 5.
    for (auto [item, tag] : c.tags) Role().RemoveBagItem(item, 0, 0, tag);
  }
}

TEST_F(NpcService, ArtRecordingFees) {
  // The fee falls as the argument grows and stops at 5000, however large the argument gets.
  EXPECT_EQ(Twb_SceneCtrl::RecordArtFee(0), 50'000);
  EXPECT_EQ(Twb_SceneCtrl::RecordArtFee(35), 20'000);
  EXPECT_EQ(Twb_SceneCtrl::RecordArtFee(105), 5'000);
  EXPECT_EQ(Twb_SceneCtrl::RecordArtFee(110), 5'000);
  EXPECT_EQ(Twb_SceneCtrl::RecordArtFee(60000), 5'000);
  Run(57);
  EXPECT_EQ(Notices(), std::vector<std::string>{"身上无武功手札"});
}

TEST_F(NpcService, RefusalsInOrderAndPlainRequests) {
  // Everything but FJianghuExp is high enough for service 176, so its refusal can only be about
  // that value.
  Role().FMoney = 300'000;
  Role().FCombatExp = 6'000'000;
  Role().FFame = 60'000;
  Role().FJianghuExp = 100;
  Links.Online = 2000;
  Run(176);
  EXPECT_EQ(Notices(), std::vector<std::string>{"江湖历练不足5万"});
  Role().FJianghuExp = 60'000;
  Run(176);
  EXPECT_EQ(Sent(), std::vector<std::string>{"31 5F"});
  Run(232);
  EXPECT_EQ(Notices(), std::vector<std::string>{"实战经验不足"});
  // Ten times the experience passes the first check of service 232 and uncovers the next one, the
  // organisation.
  Role().FCombatExp = 60'000'000;
  Run(232);
  EXPECT_EQ(Notices(), std::vector<std::string>{"没有组织不能使用"});
  Run(229);
  EXPECT_EQ(Sent(), std::vector<std::string>{"31 C2 01"});
  Run(67);
  EXPECT_EQ(Sent(), std::vector<std::string>{"9F 03"});
  Run(68);
  EXPECT_EQ(Notices(), std::vector<std::string>{"无马匹跟随"});
}

// Prints a table row per service, with packets in the first string and windows and notices in the
// second. It holds no expectations.
TEST_F(NpcService, DumpAll) {
  Role().FMoney = 10'000'000;
  Role().FCombatExp = 60'000'000;
  Role().FFame = 60'000;
  Role().FJianghuExp = 60'000;
  Links.Online = 5000;
  for (int s = 0; s < Twb_SceneCtrl::kServiceCount; ++s) {
    Opened.clear();
    const bool waits = Run(s);
    std::string line = "{" + std::to_string(s) + ", \"";
    bool first = true;
    for (const std::string& m : Sent()) { line += (first ? "" : " | ") + m; first = false; }
    line += "\", \"";
    first = true;
    for (const std::string& m : Opened) { line += (first ? "" : " | ") + m; first = false; }
    // The flag is not reset here, because notices continue the string the windows began.
    for (const std::string& m : Notices()) { line += (first ? "" : " | ") + m; first = false; }
    line += "\"" + std::string(waits ? ", kWaits" : "") + "},";
    // A service that did nothing ends in two empty strings and a brace and is skipped. A waiting
    // one has kWaits before the brace, so it is printed even when both strings are empty.
    if (line.find("\"\", \"\"}") == std::string::npos) printf("%s\n", line.c_str());
  }
}

}  // namespace
