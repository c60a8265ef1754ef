// The NPC counters: admission, refusals in their order, the bytes each service sends
// and whether its effect leaves the queue, over every service number.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <string>
#include <vector>

#include "engine/util/FrameClock.h"
#include "engine/util/NotBuilt.h"
#include "net/Commute.h"
#include "net/requests/SeaRequests.h"
#include "platform/Random.h"
#include "scene/Fep_Effect.h"
#include "scene/SceneCtrl.h"
#include "scene/SceneLinks.h"
#include "EffectWorld.h"
#include "shell/stage/GameSeams.h"
#include "support/EventAnswer.h"
#include "support/ModuleSession.h"
#include "support/SentBytes.h"
#include "support/LentItemRecords.h"
#include "support/SenderWorld.h"
#include "hud/CommandForm.h"
#include "items/ItemUseChecks.h"
#include "items/ListPopAsks.h"
#include "items/Ozm_Form.h"
#include "text/ChineseType.h"
#include "ui/Cursor.h"
#include "ui/Editor.h"
#include "ui/MenuHandler.h"
#include "ui/OKCancelForm.h"
#include "ui/TextInputForm.h"
#include "features/pets/cs_MercenaryForm.h"
#include "world/CommandState.h"
#include "world/Group.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/NPC.h"
#include "world/OrgManager.h"
#include "world/Player.h"
#include "world/FeatureWindowLink.h"
#include "world/Role.h"
#include "world/cs_Pet.h"
#include "world/session/GameEvents.h"
#include "features/pets/PetsState.h"

// Runs NPC counter services through the scene's effect queue and compares three outcomes: what the
// player was shown, which bytes were queued for the server, and whether the effect stays at the
// head. The fixture answers the events that the services raise, from values in Links, and collects
// opened windows, prompts and cursors as text. A typical case sets the character up, drains what
// was shown so far, runs one service and then reads both outputs, which empties them again.
// Character, globals and links are shared by the cases of a test, so each loop restores what it
// changed.
void RegisterPets(TGameModule& m);
// Both register functions are declared outside the unnamed namespace. Inside it they would be new
// functions with internal linkage and would not link to the modules' own.
void RegisterItems(TGameModule& m);

namespace {

// One counter case: the service, what sets the character up for it, the notice the
// player sees and the request that goes out (empty: none).
struct TCounterCase {
  // Goes to SCOPED_TRACE, so a failure inside the loop names its case.
  const char* what;
  int service;
  // Runs after the loop has restored the standard character, so it changes only what the case is
  // about.
  std::function<void()> setup;
  // Compared with the first thing shown; empty means that nothing may be shown.
  std::string shown;
  std::string sent;
};

using sender_test::ToHex;

// What the stage, the hud and the feature families answer the counters, as a test sets
// it (the fixture answers the events with it).
struct TServiceLinks {
  // The online time in the units of the event, not in hours. The campaign and slot checks below
  // refuse 1199 and accept 1200.
  uint32_t Online = 0;
  bool SeaWar = false;
  // Collects one answer for each divorce question, in order. Nothing empties it between two
  // questions of a test.
  std::vector<bool> Divorces;
  // The windows opened through the events, as the player sees them.
  std::vector<std::string> Windows;
  // The way out of the house the character stands in; the scene changes asked for.
  std::vector<std::string> HomeAsked, Changes;
};

// The fixture owns the windows, the cursor and the answers that the services reach through globals
// and events. Whatever it hangs into a global in SetUp it takes out again in TearDown, before its
// members die.
class NpcService : public TEffectWorld<TServiceLinks> {
 protected:
  // The base world comes first. The sink and the answers then write into Opened, in the order in
  // which the services call them.
  void SetUp() override {
    TEffectWorld::SetUp();
    // The sink holds this fixture's address, so TearDown has to replace it before the fixture goes
    // away.
    SetNotBuiltSink([this](const std::string& call) { Opened.push_back(call); });
    // The bank's services are the trade module's: the counter names the one it asks for.
    BankAnswer = std::make_unique<TEventAnswer<TBankServiceAsked>>(
        World.Modules, [this](TBankServiceAsked& e) { Opened.push_back("bank service " + std::to_string(e.Service)); });
    StrongBoxAnswer = std::make_unique<TEventAnswer<TStrongBoxAsked>>(
        World.Modules, [this](TStrongBoxAsked& e) { Opened.push_back("strong box window " + std::to_string(e.Mode)); });
    // The services look up prompt, cursor and confirmation box through these globals. Pointing
    // them at members lets a test read the question and press OK itself.
    wb_TextInputForm = &Prompt;
    Prompt.SetVisible(true);  // as the window stack shows it while modal
    wb_Cursor = &Cursor;
    wb_OKCancelForm = &Box;
  }
  // Undoes SetUp in reverse: first the globals that point at members, then the answers and the
  // sink, and the base world last.
  void TearDown() override {
    wb_OKCancelForm = nullptr;
    wb_Cursor = nullptr;
    wb_TextInputForm = nullptr;
    StrongBoxAnswer.reset();
    BankAnswer.reset();
    SetNotBuiltSink({});
    TEffectWorld::TearDown();
    // One test switches to the traditional client and does not switch back. Without this line the
    // tests after it would run with its setting.
    wb_ChineseType = 0;
  }
  // What the player saw since the last call: the windows opened, the prompt asked,
  // the click cursor armed, then the notices.
  std::vector<std::string> Shown() {
    // The order in which the parts are appended is fixed, because tests compare the whole list: a
    // proposal gives the cursor first and its notice second.
    std::vector<std::string> out = Opened;
    Opened.clear();
    out.insert(out.end(), Links.Windows.begin(), Links.Windows.end());
    Links.Windows.clear();
    // An empty prompt means that none was asked, so the text is cleared after reading and an old
    // question is not reported twice.
    if (!Prompt.Prompt.empty()) out.push_back("prompt: " + Prompt.Prompt);
    Prompt.Prompt.clear();
    if (!Box.Prompt.empty()) out.push_back("confirmation: " + Box.Prompt);
    Box.Prompt.clear();
    if (Cursor.OneShot && Cursor.ClickAction) out.push_back("cursor " + std::to_string(Cursor.Kind));
    // Only the one-shot mark is cleared. The click action stays, so a test can call Shown() first
    // and click afterwards.
    Cursor.OneShot = 0;
    for (const std::string& n : Notices()) out.push_back(n);
    return out;
  }
  // Runs service P1 and tells whether its effect stayed at the head.
  bool Run(int32_t service) {
    // A service that waits would leave its effect at the head, and the next run would meet that
    // one instead. The queue is therefore emptied first.
    Scene->ClearEffects();
    TFep_Effect& e = Scene->PushEffect(nullptr);
    // Effect kind 19 with the service number in FP1 is a counter call. The effect has no source,
    // so services that need an NPC do nothing here.
    e.FKind = 19, e.FP1 = service;
    Scene->RunEffect();
    // One run is made. Any effect left after it means that the service holds the queue.
    return Scene->FEffectCount != 0;
  }
  // Takes the messages out of the queue, so each call gives only what was sent since the last one,
  // each as hex pairs with blanks between.
  std::vector<std::string> Sent() {
    std::vector<std::string> out;
    for (const std::string& m : sender_test::TakeQueued(Commute)) out.push_back(ToHex(m));
    return out;
  }
  Twb_Role& Role() { return *wb_Role1; }
  Twb_Man& Own() { return *wb_ManManager->FOwnMan; }

  std::vector<std::string> Opened;
  // The test's own answers, with the land plots the world is made with.
  TModuleSession World{{RegisterHomeHandle}};
  // The value is read from Links when the event arrives, so a test can change it between two runs
  // without registering again.
  const TEventAnswer<TOnlineUnitsAsked> OnlineAnswer{World.Modules,
                                                     [this](TOnlineUnitsAsked& e) { e.Units = Links.Online; }};
  const TEventAnswer<TWarFlagsAsked> WarAnswer{World.Modules, [this](TWarFlagsAsked& e) { e.SeaWar = Links.SeaWar; }};
  const TEventAnswer<TDivorceAnswered> DivorceAnswer{World.Modules,
                                                     [this](TDivorceAnswered& e) { Links.Divorces.push_back(e.Ok); }};
  const TEventAnswer<TBoardChooserAsked> BoardAnswer{World.Modules, [this](TBoardChooserAsked& e) {
                                                       Links.Windows.push_back("board chooser " + std::to_string(e.Type));
                                                     }};
  const TEventAnswer<TAppearanceChooserAsked> AppearanceAnswer{
      World.Modules,
      [this](TAppearanceChooserAsked& e) { Links.Windows.push_back("appearance chooser " + std::to_string(e.Mode)); }};
  // A scene change is kept as one string, map, x,y and direction, for example "21002 1436,443 2".
  const TEventAnswer<TFarChangeAsked> ChangeAnswer{World.Modules, [this](TFarChangeAsked& e) {
                                                     Links.Changes.push_back(std::to_string(e.Map) + " " +
                                                                             std::to_string(e.X) + "," +
                                                                             std::to_string(e.Y) + " " +
                                                                             std::to_string(e.Dir));
                                                   }};
  // These two are made in SetUp and released in TearDown, unlike the answers above, which live as
  // long as the fixture.
  std::unique_ptr<TEventAnswer<TBankServiceAsked>> BankAnswer;
  std::unique_ptr<TEventAnswer<TStrongBoxAsked>> StrongBoxAnswer;
  Twb_TextInputForm Prompt;
  Twb_OKCancelForm Box;
  Twb_Cursor Cursor;
};

// Goes over every service number with each flag alone and with neither. The first flag admits only
// the listed services, the second bars only five, and without a flag all are admitted.
TEST_F(NpcService, AdmissionOverEveryService) {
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
  // The numbers next to the table on either side are refused even without a flag. With every
  // number below kServiceCount admitted and 237 not, the last valid service is 236.
  EXPECT_FALSE(Twb_SceneCtrl::ServiceAdmitted(-1, false, false));
  EXPECT_FALSE(Twb_SceneCtrl::ServiceAdmitted(237, false, false));
}

TEST_F(NpcService, EveryServiceEndsWithoutACrashAndOnlyTheServerWaitHolds) {
  // Money and online time are high, so more services get past their first refusal and run their
  // later steps. The loop also tries three numbers below 0 and three past the end, which have to
  // leave the queue as well.
  Role().FMoney = 10'000'000;
  Links.Online = 5000;
  // The resource store and the number lottery's purchase and results windows hold it
  // too, until their windows close.
  for (int s = -3; s < Twb_SceneCtrl::kServiceCount + 3; ++s)
    EXPECT_EQ(Run(s), s == 0 || s == 37 || s == 99 || s == 100) << s;
}

TEST_F(NpcService, ARestrictedCharacterLosesTheBankDepositUnopened) {
  // The old world is freed before another is made. 200 makes the restricted character; the second
  // half repeats the call with 70,001, so that the character is the only difference.
  Scene->FreeWorld();
  Scene->CreateWorld(200);
  // The refused service still leaves the queue. If it stayed, it would block the effects behind
  // it.
  EXPECT_FALSE(Run(7));
  EXPECT_TRUE(Opened.empty());
  EXPECT_TRUE(Sent().empty());
  Scene->FreeWorld();
  Scene->CreateWorld(70'001);
  EXPECT_FALSE(Run(7));
  EXPECT_EQ(Opened, std::vector<std::string>{"bank service 0"});
}

TEST_F(NpcService, TeamRaceSignUpOnTheTraditionalClient) {
  // The group lives on this test's stack while the figure points at it, so the pointer is cleared
  // before the test ends.
  Twb_Group group;
  Twb_Man& own = *wb_ManManager->FOwnMan;
  Run(86);  // the simplified client: nothing
  EXPECT_TRUE(Notices().empty());
  // From here on the same service speaks. It was silent before only because of the client's
  // language.
  wb_ChineseType = 1;
  Run(86);
  EXPECT_EQ(Notices(), std::vector<std::string>{"你尚未组队无法报名"});
  Run(87);
  EXPECT_EQ(Notices(), std::vector<std::string>{"你尚未组队无法取消报名"});
  own.FGroup = &group;
  // Being in a group is not enough, and being its leader is checked after that. The notice changes
  // from having no group to not being the leader.
  own.FGroupLead = 0;
  Run(86);
  EXPECT_EQ(Notices(), std::vector<std::string>{"你不是队长"});
  EXPECT_TRUE(Sent().empty());
  own.FGroupLead = 1;
  // The leader passes: no notice, one message. No message came from any of the refusals before.
  Run(86);
  EXPECT_TRUE(Notices().empty());
  EXPECT_EQ(Sent().size(), 1u);
  own.FGroup = nullptr;
}

// Going home (service 58) leaves the house for the plot it stands on: the talk is
// closed, the change waits for the server and the character stops; in a group, or
// where the house controller knows no way out, nothing happens.
TEST_F(NpcService, GoingHomeLeavesTheHouseForItsPlot) {
  // The house controller knows the way out of a house map (23xxx) only.
  const TEventAnswer<THouseExitAsked> home(World.Modules, [this](THouseExitAsked& e) {
    Links.HomeAsked.push_back(std::to_string(e.HouseMap));
    // Leaving without setting Known tells the service that there is no way out. 23206 / 1000 is 23
    // and passes, 1305 / 1000 is 1 and does not.
    if (e.HouseMap / 1000 != 23) return;
    e.Known = true;
    e.Map = 21002, e.X = 1436, e.Y = 443, e.Facing = 2;
  });
  Own().SetMapNo(23206);
  Own().FGroup = nullptr;
  Run(58);
  EXPECT_EQ(Links.HomeAsked, std::vector<std::string>{"23206"});
  EXPECT_EQ(Links.Changes, std::vector<std::string>{"21002 1436,443 2"});
  EXPECT_EQ(Sent(), std::vector<std::string>{"24 05 02"});
  // The target is only stored as pending and the scene is marked as waiting; the change itself
  // depends on the server's answer.
  EXPECT_EQ(Scene->FSceneWaiting, 1);
  EXPECT_EQ(Scene->FPendingMap, 21002);
  EXPECT_EQ(Scene->FPendingX, 1436);
  EXPECT_EQ(Scene->FPendingY, 443);
  EXPECT_EQ(Scene->FPendingDir, 2);

  // No server answers in the test, so the waiting mark is taken back by hand. Left at 1, it would
  // also spoil the last check, which expects 0.
  Scene->FSceneWaiting = 0;
  Links.Changes.clear();
  Own().SetMapNo(1305);
  Run(58);
  EXPECT_TRUE(Links.Changes.empty());
  EXPECT_TRUE(Sent().empty());

  Twb_Group group;
  // The group is checked before the house is asked about: HomeAsked stays empty although 23206
  // would have a way out.
  Own().FGroup = &group;
  Own().SetMapNo(23206);
  Links.HomeAsked.clear();
  Run(58);
  EXPECT_TRUE(Links.HomeAsked.empty());
  EXPECT_TRUE(Links.Changes.empty());
  EXPECT_EQ(Scene->FSceneWaiting, 0);
  Own().FGroup = nullptr;
}

TEST_F(NpcService, CampaignCooldownsAndTheFightRequest) {
  struct Case {
    int service;
    // Items put into the bag with their tag. The tag is the number of five-minute steps left.
    std::vector<std::pair<uint16_t, uint8_t>> tags;
    uint32_t online;
    std::vector<std::string> notices;
    bool fights;
  };
  // Tag 1 gives 5 minutes and tag 3 gives 15. With both items of service 124 in the bag, 51869
  // decides, so 5 is shown. For service 153, item 64012 ends the call without a word, while 64011
  // names its 10 minutes.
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
    // Without any money, the passing case of service 124 shows that this fight is not paid for,
    // and service 226 shows the opposite.
    Role().FMoney = 0;
    for (auto [item, tag] : c.tags) ASSERT_TRUE(Role().AddBagItem(item, 0, 0, tag));
    Links.Online = c.online;
    Run(c.service);
    EXPECT_EQ(Notices(), c.notices) << c.service;
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), c.fights ? 1u : 0u) << c.service;
    // Only the first byte, 30, is compared, because a fight request also contains a random draw.
    if (c.fights) {
      EXPECT_EQ(sent[0].substr(0, 2), "30");
    }
    // Items are taken out with the tag they were put in with, so no cooldown is carried into the
    // next case.
    for (auto [item, tag] : c.tags) Role().RemoveBagItem(item, 0, 0, tag);
  }
}

TEST_F(NpcService, ArtRecordingFees) {
  // The fee depends on the level and falls from 50,000 at level 0 to 20,000 at 35 and 5,000 at
  // 105. Levels past the end of the table, up to the 60,000 tried here, keep the last fee.
  EXPECT_EQ(Twb_SceneCtrl::RecordArtFee(0), 50'000);
  EXPECT_EQ(Twb_SceneCtrl::RecordArtFee(35), 20'000);
  EXPECT_EQ(Twb_SceneCtrl::RecordArtFee(105), 5'000);
  EXPECT_EQ(Twb_SceneCtrl::RecordArtFee(110), 5'000);
  EXPECT_EQ(Twb_SceneCtrl::RecordArtFee(60000), 5'000);
  // The notebook is checked before the fee, so this character hears about the notebook.
  Run(57);
  EXPECT_EQ(Notices(), std::vector<std::string>{"身上无武功手札"});
}

// Only the married are asked about a divorce; the answer goes to the command panel.
TEST_F(NpcService, DivorceAsksTheMarriedOnly) {
  Run(21);
  EXPECT_EQ(Shown(), std::vector<std::string>{"你不是已婚者"});
  // A spouse's name is what makes the character count as married for service 21.
  Role().FSpouseName = "AB";
  Run(21);
  EXPECT_EQ(Shown(), std::vector<std::string>{"confirmation: 你确定要离婚吗？"});
  // OK runs what the service left in the box. The answer goes out as an event and not as a message
  // to the server.
  Box.OK();
  EXPECT_EQ(Links.Divorces, std::vector<bool>{true});
  EXPECT_TRUE(Sent().empty());
  // The paid divorce asks whoever pays more than 2,999,999, and answers the same way.
  Shown();  // what the answer's box reported of itself
  // The name is cleared to show that service 83 looks at the money alone and asks an unmarried
  // character too.
  Role().FSpouseName.clear();
  Role().FMoney = 2'999'999;
  Run(83);
  EXPECT_EQ(Shown(), std::vector<std::string>{"身上钱不够"});
  Role().FMoney = 3'000'000;
  Run(83);
  EXPECT_EQ(Shown(), std::vector<std::string>{"confirmation: 你确定要离婚吗？"});
  Box.OK();
  EXPECT_EQ(Links.Divorces, (std::vector<bool>{true, true}));
}

// The proposal (20) and the wedding booking (28): the married, the monks of sects 10
// and 19 without their lay token and the poor are refused in order; sect 23 without
// its token is asked first, and only its yes goes on. The proposal's cursor hands its
// click to the command panel.
TEST_F(NpcService, MarriageCountersRefuseInOrderAndAskTheDeserter) {
  TLentItemRecords lent(7000);
  for (uint16_t item : {50060, 50521, 50606}) lent.Define(item, 42);
  // Counts the clicks that reach the command panel's event, not the cursors armed.
  int clicks = 0;
  TEventAnswer<TProposalClicked> answer(World.Modules, [&clicks](TProposalClicked&) { ++clicks; });
  struct Case {
    const char* what;
    int service;
    uint16_t sect;
    uint16_t token;  // carried once; 0 none
    bool married;
    uint32_t money;
    std::vector<std::string> shown;
    // For a case without a question this is simply what the run itself sent.
    const char* sentAfterYes;  // the booking's message once everything is agreed
  };
  // Each refusal is shown to come before the next check. The sect 19 monk has no money and still
  // hears about his sect. At 1999 the booking fails, at 2000 it passes. Token 50060 helps sect 10
  // but not sect 19.
  const Case cases[] = {
      {"20 married", 20, 0, 0, true, 10'000, {"你已婚"}, ""},
      {"20 sect 10 monk", 20, 10, 0, false, 10'000, {"俗家弟子才能结婚"}, ""},
      {"20 sect 10 lay disciple", 20, 10, 50060, false, 10'000, {"cursor 6", "请慎重点选你的结婚对象"}, ""},
      {"20 sect 19 with the other sect's token", 20, 19, 50060, false, 10'000, {"俗家弟子才能结婚"}, ""},
      {"20 sect 23 without its token", 20, 23, 0, false, 10'000,
       {"confirmation: 贵门派结婚会触发叛派，确定要结婚吗？"}, ""},
      {"20 sect 23 with its token", 20, 23, 50606, false, 10'000, {"cursor 6", "请慎重点选你的结婚对象"}, ""},
      {"28 sect 19 monk before the money", 28, 19, 0, false, 0, {"俗家弟子才能结婚"}, ""},
      {"28 at 1999", 28, 0, 0, false, 1999, {"钱不够"}, ""},
      {"28 married", 28, 0, 0, true, 2000, {"已婚者不能预约婚礼"}, ""},
      {"28 booked", 28, 0, 0, false, 2000, {}, "8A 01"},
      {"28 sect 23 without its token", 28, 23, 0, false, 2000,
       {"confirmation: 贵门派结婚会触发叛派，确定要结婚吗？"}, "8A 01"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Own().FPlayer->FSectId = c.sect;
    if (c.token) {
      ASSERT_TRUE(Role().AddBagItem(c.token, 0, 0, 0));
    }
    Role().FMarried = c.married ? 1 : 0;
    Role().FMoney = c.money;
    // Drops whatever the set-up caused to be shown, so the next call holds the service's own
    // output only.
    Shown();
    EXPECT_FALSE(Run(c.service));
    EXPECT_EQ(Shown(), c.shown);
    // Taken from the expected text, so a question that fails to come is reported by the comparison
    // above and then by what is missing after OK.
    const bool asked = !c.shown.empty() && c.shown[0].starts_with("confirmation");
    if (asked) {
      EXPECT_TRUE(Sent().empty()) << "nothing before the answer";
      Box.OK();
    }
    std::vector<std::string> after = Shown();
    std::erase(after, "scene kind");  // the answer's box asks the scene once a run
    const auto sent = Sent();
    EXPECT_EQ(sent.empty() ? std::string() : sent[0], c.sentAfterYes);
    // After the yes, the proposal goes on exactly like one that needed no question: the cursor is
    // armed and the same notice follows.
    if (asked && c.service == 20) {
      EXPECT_EQ(after, (std::vector<std::string>{"cursor 6", "请慎重点选你的结婚对象"}));
    }
    if (c.token) Role().RemoveItemEntries(c.token, -1, 5);
  }
  // The action of the last armed cursor is still there after the loop. A single click must raise a
  // single event.
  Cursor.ClickAction(TMouseButton::mbLeft, 0);
  EXPECT_EQ(clicks, 1);
  // Sect and marriage belong to the shared character, so both go back to their plain values.
  Own().FPlayer->FSectId = 0;
  Role().FMarried = 0;
}

// The event's end takes every token 40544..40718 and every prize piece 50805..50999 and
// 53001..53047 from the bag, and nothing beside those ranges.
TEST_F(NpcService, TheEventCounterTakesTheEventItemsOnly) {
  TLentItemRecords lent(7000);
  // Both ends of each range, so a limit that is off by one leaves an item in the bag.
  const uint16_t taken[] = {40544, 40718, 50805, 50999, 53001, 53047};
  // The direct neighbours of the ranges. 53000 lies in the gap between the two prize ranges and
  // shows that they are not treated as one.
  const uint16_t kept[] = {40543, 40719, 50804, 53000, 53048};
  for (uint16_t item : taken) lent.Define(item, 42);
  for (uint16_t item : kept) lent.Define(item, 42);
  // Two of each are put in, because the counter has to take every copy and not just the first it
  // finds.
  for (uint16_t item : taken)
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(Role().AddBagItem(item, 0, 0, 0));
  for (uint16_t item : kept) ASSERT_TRUE(Role().AddBagItem(item, 0, 0, 0));
  EXPECT_FALSE(Run(41));
  for (uint16_t item : taken) EXPECT_EQ(Role().CountBagItem(item), 0) << item;
  for (uint16_t item : kept) EXPECT_EQ(Role().CountBagItem(item), 1) << item;
  EXPECT_TRUE(Sent().empty());
}

// Opening the meridians: each requirement in its order speaks alone; a character
// meeting them all asks the server.
TEST_F(NpcService, MeridianTreatmentNamesTheFirstMissingRequirement) {
  // Each change is applied to a character who meets everything, so the text shown belongs to the
  // condition just broken.
  struct Case {
    const char* what;
    std::function<void(Twb_Role&)> change;  // from a character who meets everything
    const char* shown;
  };
  // Most cases also break the condition checked next. With the combat experience one short and the
  // fame at 0, only the experience may speak, which proves the order. Inner art 4032 is refused
  // and 4033 passes.
  const Case cases[] = {
      {"already open", [](Twb_Role& r) { r.FMeridiansOpen = 1; r.FCombatExp = 0; }, "你已经是舒精活脉状态 还来找我做什么"},
      {"combat experience", [](Twb_Role& r) { r.FCombatExp = 19'999'999; r.FFame = 0; }, "实战经验不足 无法舒精活脉"},
      {"fame", [](Twb_Role& r) { r.FFame = 499; r.FJianghuExp = 0; }, "名声不足 无法舒精活脉"},
      {"jianghu", [](Twb_Role& r) { r.FJianghuExp = 499; r.FBasicSkills[5].Level = 0; }, "江湖历练不足 无法舒精活脉"},
      {"inner force", [](Twb_Role& r) { r.FBasicSkills[5].Level = 119; r.FBasicSkills[7].Level = 0; },
       "基本内功等级不足 无法舒精活脉"},
      {"body skill", [](Twb_Role& r) { r.FBasicSkills[7].Level = 119; }, "基本身法等级不足 无法舒精活脉"},
      {"the last skill", [](Twb_Role& r) { r.FBasicSkills[12].Level = 119; }, "基本内功等级不足 无法舒精活脉"},
      {"inner art 3843", [](Twb_Role& r) { r.FChosenInnerArt = 3843; }, "勾选影响精气神的内功,无法舒精活脉"},
      {"inner art 4032", [](Twb_Role& r) { r.FChosenInnerArt = 4032; }, "勾选影响精气神的内功,无法舒精活脉"},
      {"inner art 4033", [](Twb_Role& r) { r.FChosenInnerArt = 4033; }, ""},
      {"everything met", [](Twb_Role&) {}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Twb_Role& r = Role();
    // Sets each value exactly to its limit: 20,000,000 combat experience, 500 fame and jianghu,
    // and level 120 in four basic skills. One less in any case above is a refusal.
    r.FMeridiansOpen = 0;
    r.FCombatExp = 20'000'000;
    r.FFame = r.FJianghuExp = 500;
    for (size_t skill : {5, 7, 11, 12}) r.FBasicSkills[skill].Level = 120;
    r.FChosenInnerArt = 0;
    // Has to follow the lines above, which would otherwise undo it.
    c.change(r);
    Shown();
    EXPECT_FALSE(Run(118));
    const std::vector<std::string> shown = Shown();
    EXPECT_EQ(shown.empty() ? std::string() : shown[0], c.shown);
    const auto sent = Sent();
    // A request is expected only where no text is: an empty shown means 9E 38, anything else means
    // silence.
    EXPECT_EQ(sent.empty() ? std::string() : sent[0], *c.shown ? "" : "9E 38");
  }
}

TEST_F(NpcService, RefusalsInOrderAndPlainRequests) {
  // The values build up through the test and are not reset, so each step fixes what the step
  // before complained about and meets the next check.
  Role().FMoney = 300'000;
  Role().FCombatExp = 6'000'000;
  Role().FFame = 60'000;
  Role().FJianghuExp = 100;
  Links.Online = 2000;
  Run(176);
  EXPECT_EQ(Notices(), std::vector<std::string>{"江湖历练不足5万"});
  // 60,000 is above the 50,000 named in the refusal, so the same service now sends its request.
  Role().FJianghuExp = 60'000;
  Run(176);
  EXPECT_EQ(Sent(), std::vector<std::string>{"31 5F"});
  Run(232);
  EXPECT_EQ(Notices(), std::vector<std::string>{"实战经验不足"});
  // The experience was the first complaint of service 232. Once it is met, the missing
  // organisation is the next.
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

// Every service number for a well-off character alone on the simplified client: the
// messages it sends (a fight request by its fixed head, up to the fight number), the
// window it opens or the notice it shows, and whether it holds the queue. The numbers
// not listed do nothing and leave the queue (the race services need the traditional
// client, the NPC-code services an NPC, 199 its maps).
TEST_F(NpcService, EveryServiceOfTheTable) {
  struct Row {
    int service;
    const char* sent;   // the messages in hex, " | " between them
    const char* shown;  // the windows opened and notices shown, " | " between them
    // Three windows and the serial request set this; every other row leaves the queue.
    bool waits = false;
  };
  // The rows must stay in rising order of service. The loop below walks numbers and rows side by
  // side, and a row out of order would never be matched and would hold up every row after it.
  const Row rows[] = {
      {0, "57 03 01 00 00 00 67", "", true},
      {1, "56 01", ""},
      {3, "3B", "post office"},
      {4, "", "escort consignment"},
      {5, "", "escort receipt"},
      {6, "", "escort jobs"},
      {7, "", "bank service 0"},
      {8, "", "bank service 1"},
      {9, "", "bank service 2"},
      {10, "", "bank service 3"},
      {11, "", "escort jobs"},
      {12, "", "post office jobs"},
      {13, "56 09", ""},
      {14, "", "board chooser 1"},
      {15, "", "the bounty hunter's counter"},
      {16, "", "the bounty hunter's counter"},
      {17, "", "forget-skill window"},
      {18, "", "board chooser 2"},
      {19, "", "board chooser 3"},
      {20, "", "cursor 6 | 请慎重点选你的结婚对象"},
      {21, "", "你不是已婚者"},
      {23, "", "目前无佣兵跟随,无法使用此指令"},
      {24, "97 03", "mercenary window"},
      {25, "", "您的身上没有字花"},
      {26, "", "escort collection"},
      {27, "", "the three-number ticket window"},
      {28, "8A 01", ""},
      {29, "8A 09", ""},
      {32, "", "jail list"},
      {34, "", "jail list"},
      {35, "", "appearance chooser 0"},
      {36, "", "cursor 6"},
      {37, "", "organisation resource store", true},
      {38, "", "pet shop window"},
      {39, "8A 0D", ""},
      {40, "", "bank service 4"},
            {42, "", "目前无Q宝跟随,无法使用此指令"},
      {43, "", "目前无Q宝可供领取"},
      {44, "97 07 02", ""},
      {45, "", "目前无Q宝跟随,无法使用此指令"},
      {46, "", "目前无Q宝跟随,无法使用此指令"},
      {47, "", "siege dialogue"},
      {48, "94 08", ""},
      {49, "9B 01 01", ""},
      {50, "9B 02 01", ""},
      {51, "", "the martial-arts conference window"},
      {52, "", "the martial-arts conference window"},
      {53, "", "the martial-arts conference window"},
      {57, "", "身上无武功手札"},
      {58, "", "going home"},
      {59, "9C 32 01", ""},
      {60, "9C 32 02", ""},
      // Outside a world no module hears the way out.
      {62, "", "the voyage's end asked"},
      {63, "", "board-game hall open | shipyard menu"},
      {64, "", "board-game hall open | shipyard menu"},
      {67, "9F 03", ""},
      {68, "", "无马匹跟随"},
      {69, "", "shipyard menu"},
      {78, "", "prompt: 请输入船名"},
      {79, "", "目前无Q宝跟随,无法使用此指令"},
      {80, "", "目前无Q宝跟随,无法使用此指令"},
      {81, "97 21", ""},
      {83, "", "confirmation: 你确定要离婚吗？"},
      {84, "", "你不是组织成员"},
      {85, "98 5C", ""},
      {99, "", "number lottery purchase", true},
      {100, "", "number lottery results", true},
      {101, "", "身上无拉霸卷"},
      {102, "", "role deletion window"},
      {104, "", "身上无拉霸卷"},
      {110, "98 B1", ""},
      {112, "31 08", ""},
      {114, "", "不是商人 无法购买枭"},
      {115, "9B 10 01", ""},
      {117, "31 15", ""},
      {118, "", "基本内功等级不足 无法舒精活脉"},
      {121, "9B 08 65 00 00 00", ""},
      {122, "", "the sect contest window"},
      {123, "", "the staged duel's character choice"},
      {124, "30 00 00 00 00 01 00 00 0E 00 00 9C 7F 0C 00 ...", ""},
      {125, "30 00 00 00 00 01 00 00 0F 00 00 E7 41 0F 00 ...", ""},
      {127, "9B 29", ""},
      {129, "98 B3", ""},
      {130, "", "the unique-skill window"},
      {132, "", "你不是海上总坛组织人员"},
      {133, "", "confirmation: 要买爆炸船吗?(一艘2万)"},
      {134, "30 00 00 00 00 01 00 00 0E 00 00 28 CD 05 00 ...", ""},
      {135, "30 00 00 00 00 01 00 00 0E 00 00 11 F2 01 00 ...", ""},
      {136, "31 58", ""},
      {137, "31 30", ""},
      {138, "31 30", ""},
      {139, "31 30", ""},
      {140, "31 30", ""},
      {141, "31 31", ""},
      // Outside a world with the items' module the weapon counters name themselves.
      {142, "", "the weapon and guardian counters"},
      {143, "", "the weapon and guardian counters"},
      {144, "", "the weapon and guardian counters"},
      {145, "9E 56", ""},
      {146, "9F 08", ""},
      {147, "", "你没有鲨鱼了！"},
      {148, "", "你没有鲨鱼了！"},
      {149, "", "the point mall window"},
      {150, "", "the inlay and strengthening window, mode 1"},
      {152, "", "strong box window 3"},
      {153, "30 00 00 00 00 01 00 00 0E 00 00 24 7F 07 00 ...", ""},
      {154, "D1 01 01", ""},
      {155, "", "身上无游乐卷"},
      {156, "", ""},
      {157, "D1 0F", ""},
      {158, "D1 01 02", ""},
      {159, "", "the slot-machine prize chooser"},
      {160, "", "the slot-machine prize chooser"},
      {174, "30 00 00 00 00 01 00 00 0E 00 00 00 39 03 00 ...", ""},
      {175, "30 00 00 00 00 01 00 00 0E 00 00 CC 23 1A 00 ...", ""},
      {176, "31 5F", ""},
      {177, "D1 01 03", ""},
      {178, "31 60", ""},
      {179, "31 61", ""},
      {180, "30 00 00 00 00 01 00 00 0E 00 00 40 D5 03 00 ...", ""},
      {181, "31 65", ""},
      {182, "31 6B", ""},
      {183, "", "the weapon and guardian counters"},
      {192, "D1 01 04", ""},
      {193, "31 62", ""},
      {194, "31 86", ""},
      {195, "31 87", ""},
      {196, "", "the event slot machine"},
      {197, "31 89", ""},
      {200, "31 63", ""},
      {201, "", "条件不足"},
      {202, "", "the weapon and guardian counters"},
      {203, "31 96", ""},
      {204, "31 A5", ""},
      {205, "31 A6", ""},
      {206, "", "the offline self-study window"},
      {207, "31 A9", "the event slot machine"},
      {208, "", "service choice list"},
      {209, "", "board game"},
      {210, "30 00 00 00 00 01 00 00 0E 00 00 D4 7E 1A 00 ...", ""},
      {211, "", "身上无拉霸卷"},
      {212, "31 AD", ""},
      {213, "", "身上无天神币"},
      {214, "", "special-weapon forge choice"},
      {215, "", "service choice list"},
      {216, "", "service choice list"},
      {217, "", "你尚未组队无法报名"},
      {218, "31 B2", ""},
      {219, "", "cursor 6"},
      {220, "31 B4 01", ""},
      {221, "31 B4 02", ""},
      {222, "31 B6 01", ""},
      {224, "", "条件不足"},
      {225, "31 BC", ""},
      {226, "30 00 00 00 00 01 00 00 0E 00 00 B4 8B 1A 00 ...", ""},
      {227, "", "service choice list"},
      {228, "31 BE", ""},
      {229, "31 C2 01", ""},
      {230, "31 C2 02", ""},
      {232, "", "没有组织不能使用"},
      {233, "31 C9", ""},
      {234, "94 15", ""},
      {235, "31 CA", ""},
      {236, "31 CC", ""},
  };
  // One character is used for all numbers without a reset, so a service that changed it would be
  // seen in the rows after it.
  Role().FMoney = 10'000'000;
  Role().FCombatExp = 60'000'000;
  Role().FFame = 60'000;
  Role().FJianghuExp = 60'000;
  Links.Online = 5000;
  // A fixed seed makes the random draws of the services the same on every run.
  SetRandSeed(7);
  // Joins parts with the separator used in the table, so an empty list becomes an empty string and
  // matches a row without output.
  auto joined = [](const std::vector<std::string>& parts) {
    std::string out;
    for (const std::string& p : parts) out += (out.empty() ? "" : " | ") + p;
    return out;
  };
  // Index of the next row not yet used. It moves only when its service comes up.
  size_t next = 0;
  for (int s = 0; s < Twb_SceneCtrl::kServiceCount; ++s) {
    SCOPED_TRACE(s);
    // Anything still shown from the previous number is dropped here, so it can't be charged to
    // this one.
    Shown();
    const bool waits = Run(s);
    const std::vector<std::string> shown = Shown();
    std::string sent = joined(Sent());
    const bool listed = next < std::size(rows) && rows[next].service == s;
    // Stands in for a number without a row and expects nothing sent, nothing shown and no waiting,
    // so unlisted services are checked as strictly as listed ones.
    const Row none{s, "", ""};
    const Row& row = listed ? rows[next++] : none;
    std::string expected = row.sent;
    // A fight request ends in a draw, a serial and a check byte: its head is compared.
    if (expected.ends_with(" ...")) {
      // Cuts off the four characters " ..." and then the sent text to the same length. For service
      // 124 the head ends with 9C 7F 0C 00, the fight number 819,100 with its low byte first; the
      // draw after it is not compared.
      expected.resize(expected.size() - 4);
      sent = sent.substr(0, expected.size());
    }
    EXPECT_EQ(sent, expected);
    EXPECT_EQ(joined(shown), row.shown);
    EXPECT_EQ(waits, row.waits);
  }
  // All rows must have been used. Without this check a misplaced row could go unnoticed if its
  // service happened to do nothing.
  EXPECT_EQ(next, std::size(rows));
}

// Refusals of the services with rules of their own, each table row from a fresh
// character: the first failing condition speaks, and only a passing one sends.
TEST_F(NpcService, RefusalsOfTheRuledServices) {
  // Cases point the figure at this group; the end of each round clears the pointer again.
  Twb_Group group;
  TLentItemRecords lent(7000);
  for (uint16_t item : {40787, 64637, 64019, 64020, 58384}) lent.Define(item, 42);
  struct Case {
    const char* what;
    int service;
    std::function<void()> setup;
    std::vector<std::string> shown;
    std::string sent;
  };
  // Gives back a step that puts the item into the bag. A failing ASSERT_TRUE leaves only that
  // step, not the test, so the case goes on and fails in its comparisons as well.
  auto item = [this](uint16_t no, int count, uint8_t tag = 0) {
    return [this, no, count, tag] {
      for (int i = 0; i < count; ++i) ASSERT_TRUE(Role().AddBagItem(no, 0, 0, tag));
    };
  };
  // Runs two steps in order. Both are copied into the result, because it is called long after the
  // arguments are gone.
  auto both = [](std::function<void()> a, std::function<void()> b) {
    return [a, b] {
      a();
      b();
    };
  };
  auto money = [this](uint32_t m) { return [this, m] { Role().FMoney = m; }; };
  auto level = [this](int32_t l) { return [this, l] { Role().FLevel = l; }; };
  // The count is only written into the group, no members are added, so the services judge the size
  // by FCount alone.
  auto grouped = [this, &group](bool leads, int32_t count) {
    return [this, &group, leads, count] {
      Own().FGroup = &group;
      Own().FGroupLead = leads ? 1 : 0;
      group.FCount = count;
    };
  };
  auto merchant = [this] { Own().SetFigure(11); };
  // Sets the player's organisation, the owner in honour slot 8 and the sea war together, since the
  // service weighs all three.
  auto seaBase = [this](uint16_t org, uint16_t owner, bool war) {
    return [this, org, owner, war] {
      Own().FPlayer->FOrgId = org;
      SessionSlot(&TWorldState::wb_OrgManager)->FHonourSlots[8].OrgId = owner;
      Links.SeaWar = war;
    };
  };
  // The rest notices of service 154 begin with the character's own name, so the expected text is
  // built from it.
  const std::string name = Own().GetName();
  // Exactly one notebook is wanted: none and two give the same refusal. Level 75 is too low for
  // the owl and 76 is enough. Organisation 0 does not count as owner of a base owned by 0. With
  // both rest items in the bag, the longer rest speaks.
  const Case cases[] = {
      {"57 without the notebook", 57, money(1'000'000), {"身上无武功手札"}, ""},
      {"57 with two notebooks", 57, both(item(40787, 2), money(1'000'000)), {"身上无武功手札"}, ""},
      {"57 at level 0", 57, both(item(40787, 1), money(50'000)), {"confirmation: 记录武功要花银两50000，要记录吗？"}, ""},
      {"57 at level 0, short", 57, both(item(40787, 1), money(49'999)), {"钱不够，纪录费用：50000"}, ""},
      {"57 at level 35", 57, both(both(item(40787, 1), money(20'000)), level(35)),
       {"confirmation: 记录武功要花银两20000，要记录吗？"}, ""},
      {"57 at level 35, short", 57, both(both(item(40787, 1), money(19'999)), level(35)), {"钱不够，纪录费用：20000"}, ""},
      {"57 past the fee table", 57, both(both(item(40787, 1), money(5'000)), level(250)),
       {"confirmation: 记录武功要花银两5000，要记录吗？"}, ""},
      {"222 signed up, even in a group", 222, both(item(64637, 1, 1), grouped(false, 2)), {}, "31 B6 01"},
      {"222 in a group", 222, grouped(true, 2), {"不可组队"}, ""},
      {"217 short online time", 217, [this] { Links.Online = 575; }, {"上线时数不足"}, ""},
      {"217 in another's group", 217, grouped(false, 7), {"你不是队长"}, ""},
      {"217 six in the group", 217, grouped(true, 6), {"组队人数未满七人"}, ""},
      {"114 not a merchant", 114, level(100), {"不是商人 无法购买枭"}, ""},
      {"114 with an owl", 114, both(merchant, item(58384, 1)), {"已经有一支枭了"}, ""},
      {"114 at level 75", 114, both(merchant, level(75)), {"等级过低 无法购买枭"}, ""},
      {"114 bought", 114, both(merchant, level(76)), {}, "9E 32"},
      {"132 without organisation, base unowned", 132, seaBase(0, 0, false), {"你不是海上总坛组织人员"}, ""},
      {"132 another organisation's base", 132, seaBase(7, 8, false), {"你不是海上总坛组织人员"}, ""},
      {"132 during the sea war", 132, seaBase(7, 7, true), {"你码帮帮忙!外面打得火热,您跑来里面乘凉..."}, ""},
      {"132 the owners' menu", 132, seaBase(7, 7, false), {"the sea headquarters menu"}, ""},
      {"154 after the long rest", 154, both(item(64019, 1, 1), item(64020, 1, 1)),
       {name + " 休息是为了走更长远的路，请等现实时间3小时再来打吧！毕竟哪来那么多辽国兵让你杀！"}, ""},
      {"154 after the short rest", 154, item(64020, 1, 1),
       {name + " 休息是为了走更长远的路，请等现实时间10分钟再来打吧！被人打那么惨还不检讨一下"}, ""},
      {"154 short online time", 154, [this] { Links.Online = 1199; }, {"上线时数,需大于25小时才能开启此战役"}, ""},
      {"196 short of 60,000", 196, money(59'999), {"钱不够"}, ""},
      {"196 at 60,000", 196, money(60'000), {"the event slot machine"}, ""},
      {"228 merchant", 228, merchant, {}, ""},
      {"228 short online time", 228, [this] { Links.Online = 1199; }, {"上线时数,需大于25小时才能开启此战役"}, ""},
      {"63 in a group", 63, grouped(true, 2), {}, ""},
      {"123 in a group", 123, grouped(true, 2), {"请解散队伍"}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A well-off character alone, long online, without organisation.
    Role().FMoney = 10'000'000;
    Role().FLevel = 0;
    Links.Online = 5000;
    // Runs last, after the standard values, since some cases change the money, the level or the
    // online time set just above.
    c.setup();
    Shown();
    EXPECT_FALSE(Run(c.service));
    // The whole list is compared here, so a second notice after the right one fails too.
    EXPECT_EQ(Shown(), c.shown);
    const auto sent = Sent();
    EXPECT_EQ(sent.empty() ? std::string() : sent[0], c.sent);
    // Takes out all items of the cases. Some carry a tag, so removal is tried with the tag found
    // and then with 0; if neither works the loop breaks off and does not run forever.
    for (uint16_t no : {40787, 64637, 64019, 64020, 58384})
      while (Role().CountBagItem(no) > 0)
        if (!Role().RemoveBagItem(no, 0, 0, Role().GetBagSection5Tag(no)) && !Role().RemoveBagItem(no, 0, 0, 0)) break;
    // Everything the steps can change and the top of the loop does not set goes back here: group,
    // leadership, figure, organisation, base owner and sea war.
    Own().FGroup = nullptr;
    Own().FGroupLead = 0;
    Own().SetFigure(1);
    Own().FPlayer->FOrgId = 0;
    SessionSlot(&TWorldState::wb_OrgManager)->FHonourSlots[8].OrgId = 0;
    Links.SeaWar = false;
  }
}

// The counters of the head NPC's code: the four gates send their number, the other
// masters of 59000..59024 fight in code order with a draw below 99,999.
TEST_F(NpcService, CountersByTheNpcCode) {
  struct Case {
    int service;
    uint16_t code;
    std::string sent;  // hex; a fight request as "fight <number>"
  };
  // The gates 59005, 59009, 59010 and 59013 answer service 126 only. Service 128 numbers the
  // others without gaps: 59011 has eleven codes before it, three of them gates, so it is 57001 + 8
  // = 57009. 59024 has four gates before it and gives 57001 + 20 = 57021.
  const Case cases[] = {
      {126, 59005, "31 0C 01"}, {126, 59009, "31 0C 02"}, {126, 59010, "31 0C 03"}, {126, 59013, "31 0C 04"},
      {126, 59000, ""},         {128, 59000, "fight 57001"}, {128, 59011, "fight 57009"}, {128, 59024, "fight 57021"},
      {128, 59005, ""},         {128, 59025, ""},          {128, 58999, ""},
  };
  SetRandSeed(3);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    Twb_NPC npc;
    npc.FCode = c.code;
    Scene->ClearEffects();
    // The NPC is the effect's source and lives for this round only. The effect must be gone at the
    // end of the round, which the count of 0 checks.
    TFep_Effect& e = Scene->PushEffect(&npc);
    e.FKind = 19, e.FP1 = c.service;
    Scene->RunEffect();
    EXPECT_EQ(Scene->FEffectCount, 0);
    const auto sent = sender_test::TakeQueued(Commute);
    std::string got;
    // A first byte of 30 marks a fight request, which is taken apart. Other messages are compared
    // whole, and no message leaves got empty.
    if (!sent.empty() && static_cast<uint8_t>(sent[0][0]) == 0x30) {
      const std::string& m = sent[0];
      // The checks below read up to byte 22: ten bytes of head from 1, the number from 11, the
      // draw from 15 and four more from 19.
      ASSERT_GE(m.size(), 23u);
      auto u32 = [&m](size_t at) {
        // Puts four bytes together from the last to the first, since the message holds the low
        // byte first.
        uint32_t v = 0;
        for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<uint8_t>(m[at + static_cast<size_t>(i)]);
        return v;
      };
      EXPECT_EQ(ToHex(m.substr(1, 10)), "00 00 00 00 01 00 00 03 00 00");  // no target, flag 1, kind 3
      // The draw is random, so only its bound is checked, not its value.
      EXPECT_LE(u32(15), 99'998u);
      EXPECT_EQ(ToHex(m.substr(19, 4)), "00 00 01 00");
      got = "fight " + std::to_string(u32(11));
    } else if (!sent.empty()) {
      got = ToHex(sent[0]);
    }
    EXPECT_EQ(got, c.sent);
  }
}

// The pet counters, each case from a well-off character alone whose pet (when it has
// one) follows, is at home and is fit: the first failing condition speaks, a passing
// one sends its request or opens its window.
TEST_F(NpcService, PetCountersRefuseInTheirOrder) {
  using Case = TCounterCase;
  // A pet is known in two places, as a record of the role and as a companion of the figure. Both
  // are set, because the services look at both.
  auto follows = [this] {
    Role().FPets[0].InUse = 1;
    Role().FPets[0].Species = 52001;
    Role().FPetOut = 1;
    Own().SetPet(52001, "小白");
  };
  // The pet has to follow before the change runs: the change gets the figure's pet by reference,
  // and that pet exists only after SetPet.
  auto pet = [this, follows](std::function<void(TRolePetRecord&, Tcs_Pet&)> change) {
    return [this, follows, change] {
      follows();
      change(Role().FPets[0], *Own().FPet);
    };
  };
  auto money = [this](uint32_t m) { return [this, m] { Role().FMoney = m; }; };
  // A record in use while no pet is out is a fostered pet.
  auto fostered = [this] { Role().FPets[2].InUse = 1; };
  // Fills every pet record without letting one follow, so the limit is met on its own.
  auto full = [this] {
    for (TRolePetRecord& r : Role().FPets) r.InUse = 1;
  };
  // Being out and being in training are separate flags, and the counters refuse both alike.
  auto outing = pet([](TRolePetRecord&, Tcs_Pet& p) { p.FOuting = 1; });
  auto training = pet([](TRolePetRecord&, Tcs_Pet& p) { p.FTraining = 1; });
  const std::string noPet = "目前无Q宝跟随,无法使用此指令";
  const std::string silver = "银两不足,无法使用此功能";
  const std::string notReady = "Q宝成长值不足或修行学费不足也有可能太疲劳或情绪不好 无法修行";
  // Pairs mark the fees: 999 and 1,000 for fostering, 499 and 500 for healing, 99 and 100 for
  // resting. Developing passes with exactly 30,000 growth and mood 50. Practice accepts fatigue
  // 199 and refuses 200.
  const Case cases[] = {
      {"38 five pets", 38, full, "你目前拥有的Q宝已达最大数量,无法再雇用!", ""},
      {"38 with a pet", 38, follows, "身上已有一只Q宝,无法再购买,请先寄养", ""},
      {"38 the shop", 38, [] {}, "pet shop window", ""},
      {"44 five pets", 44, full, "你目前拥有的Q宝已达最大数量,无法再雇用!", ""},
      {"44 with a pet", 44, follows, "身上已有一只Q宝,无法再购买,请先寄养", ""},
      {"44 bought", 44, fostered, "", "97 07 02"},
      {"42 the pet carries money", 42, pet([](TRolePetRecord& r, Tcs_Pet&) { r.Money = 1; }),
       "目前Q宝还有金钱或物品,无法寄养", ""},
      {"42 no pet", 42, [] {}, noPet, ""},
      {"42 out", 42, outing, "目前Q宝外出,无法寄放Q宝", ""},
      {"42 in training", 42, training, "目前Q宝外出,无法寄放Q宝", ""},
      {"42 999 silver", 42, [follows, money] { follows(), money(999)(); }, silver, ""},
      {"42 fostered", 42, [follows, money] { follows(), money(1000)(); }, "", "97 0A"},
      {"43 nothing fostered", 43, [] {}, "目前无Q宝可供领取", ""},
      {"43 a pet follows", 43, follows, "身上已有一只Q宝,无法再领取,请先寄养", ""},
      {"43 collected", 43, fostered, "", "97 09"},
      {"45 no pet", 45, [] {}, noPet, ""},
      {"45 out", 45, outing, "目前Q宝外出,无法治疗", ""},
      {"45 499 silver", 45, [follows, money] { follows(), money(499)(); }, silver, ""},
      {"45 healed", 45, [follows, money] { follows(), money(500)(); }, "", "97 13"},
      {"46 out", 46, training, "目前Q宝外出,无法休息", ""},
      {"46 99 silver", 46, [follows, money] { follows(), money(99)(); }, silver, ""},
      {"46 rests", 46, [follows, money] { follows(), money(100)(); }, "", "97 14"},
      {"79 no pet", 79, [] {}, noPet, ""},
      {"79 out", 79, outing, "Q宝外出或修行去,无法使用此指令", ""},
      {"79 an owl", 79, pet([](TRolePetRecord& r, Tcs_Pet&) { r.Species = 52009; }), "猫头鹰和蝙蝠不能开发职业技能", ""},
      {"79 developed", 79, pet([](TRolePetRecord& r, Tcs_Pet&) { r.Exp = 1; }), "你的Q宝已开发过职业技能", ""},
      {"79 growth 29,999", 79, pet([](TRolePetRecord& r, Tcs_Pet&) { r.Growth = 29'999; }), notReady, ""},
      {"79 fee short", 79, [follows, money] { follows(), money(29'999)(); }, notReady, ""},
      {"79 mood 49", 79, pet([](TRolePetRecord& r, Tcs_Pet&) { r.Mood = 49; }), notReady, ""},
      {"79 fatigue 200", 79, pet([](TRolePetRecord& r, Tcs_Pet&) { r.Fatigue = 200; }), notReady, ""},
      {"79 developing", 79, follows, "", "97 1B"},
      {"80 no pet", 80, [] {}, noPet, ""},
      {"80 in training", 80, training, "Q宝外出或修行去,无法使用此指令", ""},
      {"80 growth 4,999", 80, pet([](TRolePetRecord& r, Tcs_Pet&) { r.Growth = 4999; }), notReady, ""},
      {"80 fee 2,999", 80, [follows, money] { follows(), money(2999)(); }, notReady, ""},
      {"80 fatigue 200", 80, pet([](TRolePetRecord& r, Tcs_Pet&) { r.Fatigue = 200; }), notReady, ""},
      {"80 practice", 80, pet([](TRolePetRecord& r, Tcs_Pet&) { r.Fatigue = 199; }), "pet practice", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Role().FMoney = 10'000'000;
    // The records are emptied first and then given growth, mood and fatigue that pass every check,
    // so a case has to spoil one value only.
    Role().FPets = {};
    Role().FPets[0].Growth = 30'000;
    Role().FPets[0].Mood = 50;
    Role().FPets[0].Fatigue = 0;
    Role().FPetOut = 0;
    // Removes the figure's pet as well; clearing the records alone would leave the companion of
    // the previous case standing.
    Own().RemovePet();
    c.setup();
    Shown();
    EXPECT_FALSE(Run(c.service));
    const auto shown = Shown();
    EXPECT_EQ(shown.empty() ? std::string() : shown[0], c.shown);
    // A second notice would mean that the service went on after its first refusal.
    EXPECT_LE(shown.size(), 1u);
    const auto sent = Sent();
    EXPECT_EQ(sent.empty() ? std::string() : sent[0], c.sent);
  }
  Own().RemovePet();
}

// The shipyard asks the name: a cancelled box or blanks send nothing, a name goes as
// it was typed.
TEST_F(NpcService, TheShipNameIsSentAsTyped) {
  Run(78);
  EXPECT_EQ(Shown(), std::vector<std::string>{"prompt: 请输入船名"});
  // Two blanks count as no name, yet the blank in front of a real name below is kept.
  Prompt.Editor->SetText("  ");
  Prompt.OK();
  // The callback is also called directly, once cancelled with a good name and once accepted with
  // an empty one, so both reasons for silence are covered.
  Scene->OnShipNameEntered(false, "海龙号");
  Scene->OnShipNameEntered(true, "");
  EXPECT_TRUE(Sent().empty());
  Run(78);
  Prompt.Editor->SetText(" 海龙号");
  Prompt.OK();
  // Sends the same text by the plain sender for comparison: the two messages must be equal byte
  // for byte.
  SendExtraMsg(Sender, 12, " 海龙号");
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0], sent[1]);
  // Eight characters are three bytes in hex: 0C is the 12 passed above, and 20 is the blank in
  // front of the name.
  EXPECT_EQ(sent[0].substr(0, 8), "A3 0C 20") << "the name with its blank";
}

// The pick cursor names another character of the table by its id; the own figure, a
// character the table does not know or nothing under the mouse send nothing.
TEST_F(NpcService, ThePickCursorNamesAnotherPlayer) {
  Twb_MenuHandler menu;
  // The click asks this handler what is under the mouse, so the test chooses the target by setting
  // Hover.
  wb_MenuHandler = &menu;
  Role().FMoney = 9'999;
  Links.Online = 1200;
  Run(219);
  EXPECT_EQ(Shown(), std::vector<std::string>{"cursor 6"});
  // AddMan gives an index, not a figure, so the figure is fetched through it. This one is in the
  // table, unlike the stranger below.
  Twb_Man* other = wb_ManManager->GetByIndex(wb_ManManager->AddMan(6000));
  ASSERT_NE(other, nullptr);
  Twb_Man stranger;
  stranger.FId = 6001;
  // The same click action is used for all three targets. It reads Hover when it is called, not
  // when the cursor was armed.
  for (TObject* hover : std::initializer_list<TObject*>{nullptr, &Own(), &stranger}) {
    menu.Hover = hover;
    Cursor.ClickAction(TMouseButton::mbLeft, 0);
    EXPECT_TRUE(Sent().empty());
  }
  menu.Hover = other;
  Cursor.ClickAction(TMouseButton::mbLeft, 0);
  // The last four bytes are the id with its low byte first: 6000 is 1770 in hex, sent as 70 17 00
  // 00.
  EXPECT_EQ(Sent(), std::vector<std::string>{"31 B3 01 70 17 00 00"});
  menu.Hover = nullptr;
  wb_MenuHandler = nullptr;
}

// The special services of the mercenary agent and the headquarters: the mercenary
// limit, the leader's bid through the number box, the member's zone request
// remembering the guard.
TEST_F(NpcService, MercenaryHireAndTheHeadquartersBid) {
  Twb_CommandForm panel;
  wb_CommandForm = &panel;
  // The mercenary agent's hire page is the pets module's.
  TModuleSession pets{{RegisterPets}};
  // Special services are effects of kind 27 with the service in FP1 and its argument in FP2. Each
  // must leave the queue, whatever it opened or refused.
  auto special = [this](int32_t p1, int32_t p2, TObject* source = nullptr) {
    Scene->ClearEffects();
    TFep_Effect& e = Scene->PushEffect(source);
    e.FKind = 27, e.FP1 = p1, e.FP2 = p2;
    Scene->RunEffect();
    EXPECT_EQ(Scene->FEffectCount, 0);
  };
  special(1, 0);
  EXPECT_TRUE(Shown().empty());
  ASSERT_NE(SessionSlot(&TPetsState::wb_MercenaryForm), nullptr);
  EXPECT_TRUE(SessionSlot(&TPetsState::wb_MercenaryForm)->Visible) << "the hire page";
  EXPECT_EQ(SessionSlot(&TPetsState::wb_MercenaryForm)->FMode, Tcs_MercenaryForm::kHire);
  // The page opened by the first call is removed by hand, before the same service is tried with
  // full records.
  delete SessionSlot(&TPetsState::wb_MercenaryForm);
  // With every record in use there is no place for another mercenary, and the service has to say
  // so without opening the page.
  for (TRoleMercenaryRecord& m : Role().FMercenaries) m.InUse = 1;
  special(1, 0);
  EXPECT_EQ(Shown(), std::vector<std::string>{"你目前拥有的佣兵人数已达最大数量,无法再雇用佣兵!"});

  special(3, 4);
  EXPECT_EQ(Shown(), std::vector<std::string>{"非帮主"});
  Own().FPlayer->FOrgId = 7;
  Twb_Organization* org = SessionSlot(&TWorldState::wb_OrgManager)->GetByIndex(SessionSlot(&TWorldState::wb_OrgManager)->Add(7));
  ASSERT_NE(org, nullptr);
  // Rank 1 makes the character the leader. The organisation must also be known to the manager;
  // before that, the same call was refused.
  org->Members[0] = {Own().FId, 1};
  special(3, 4);
  EXPECT_EQ(Shown(), std::vector<std::string>{"prompt: 请输入要竞标的价钱"});
  // The zone is remembered when the question is asked, because the number box later gives back
  // only the price.
  EXPECT_EQ(SessionSlot(&TWorldState::wb_OrgManager)->BidZone, 4);
  Prompt.Editor->SetText("250000");
  Prompt.OK();
  // 04 is the zone, and the bid follows with its low byte first: 250,000 is 3D090 in hex, sent as
  // 90 D0 03 00 and zeros.
  EXPECT_EQ(Sent(), std::vector<std::string>{"92 02 04 90 D0 03 00 00 00 00 00"}) << "the bid for zone 4";

  Twb_NPC guard;
  guard.FCode = 41250;
  special(4, 6, &guard);
  // The guard's code is kept in the command panel when the member's request goes out, and the
  // remembered zone changes from 4 to 6.
  EXPECT_EQ(panel.FPendingNpcCode, 41250);
  EXPECT_EQ(SessionSlot(&TWorldState::wb_OrgManager)->BidZone, 6);
  EXPECT_EQ(Sent().size(), 1u);
  // The manager belongs to the shared world, so the organisation and the player's link to it are
  // taken back.
  SessionSlot(&TWorldState::wb_OrgManager)->Remove(7);
  Own().FPlayer->FOrgId = 0;
  wb_CommandForm = nullptr;
}

// Special service 50 opens the event slot machine: variant 8 for a carrier of its
// ticket, variant 9 for a long-online player with the money; refusals otherwise.
TEST_F(NpcService, TheSlotServiceOpensVariantEightOrNine) {
  // Collects the variant of each opening; a refusal adds nothing, so the list also shows which
  // calls failed.
  std::vector<int32_t> opened;
  const TEventAnswer<TEventSlotMachineAsked> machine(World.Modules,
                                                     [&opened](TEventSlotMachineAsked& e) { opened.push_back(e.VariantOrItem); });
  auto special = [this](int32_t p2) {
    Scene->ClearEffects();
    TFep_Effect& e = Scene->PushEffect(nullptr);
    e.FKind = 27, e.FP1 = 50, e.FP2 = p2;
    Scene->RunEffect();
  };
  special(1);
  EXPECT_EQ(Shown(), std::vector<std::string>{"身上无拉霸卷"});
  TLentItemRecords lent(7000);
  lent.Define(58988, 42);
  ASSERT_TRUE(Role().AddBagItem(58988, 0, 0, 0));
  // Opens with the ticket although the online time is still 0, so variant 8 does not depend on it.
  special(1);
  // The money is already enough here, so this refusal is about the time alone. Next the time is
  // enough and the money one short, and at last both just suffice.
  Links.Online = 1199;
  Role().FMoney = 88'888;
  special(2);
  EXPECT_EQ(Shown(), std::vector<std::string>{"上线时数不足"});
  Links.Online = 1200;
  Role().FMoney = 88'887;
  special(2);
  EXPECT_EQ(Shown(), std::vector<std::string>{"金钱不足"});
  Role().FMoney = 88'888;
  special(2);
  EXPECT_TRUE(Shown().empty());
  EXPECT_EQ(opened, (std::vector<int32_t>{8, 9}));
}

// The event NPCs' counters tell the server their state byte: a maze marker (56660..
// 56665) when lit, the maze keeper (60918) below stage 3, by another request on the
// second maze's floors; any other NPC, or none, sends nothing.
TEST_F(NpcService, EventNpcCountersSendTheirStateByte) {
  struct Case {
    int service;
    uint16_t code;
    uint8_t state;
    int32_t map;
    std::string sent;
  };
  // A marker sends any state but 0, and the codes next to its range send nothing. The keeper sends
  // 0 too but stops at 3. Maps 15935 and 15949 still use request 31 8A, while 15950 falls back to
  // 31 B4 03.
  const Case cases[] = {
      {131, 56660, 3, 2885, "31 0D 03"},   {131, 56665, 1, 2885, "31 0D 01"}, {131, 56663, 0, 2885, ""},
      {131, 56666, 3, 2885, ""},           {131, 56659, 3, 2885, ""},         {198, 60918, 2, 1000, "31 B4 03 02"},
      {198, 60918, 0, 15935, "31 8A 00"}, {198, 60918, 2, 15949, "31 8A 02"}, {198, 60918, 2, 15950, "31 B4 03 02"},
      {198, 60918, 3, 15940, ""},          {198, 60917, 1, 1000, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.service) + " " + std::to_string(c.code) + " state " + std::to_string(c.state));
    Twb_NPC npc;
    npc.FCode = c.code;
    npc.FEventState = c.state;
    // The map is set for every case, since the keeper's request depends on it and the number would
    // otherwise carry over.
    Own().SetMapNo(c.map);
    Scene->ClearEffects();
    TFep_Effect& e = Scene->PushEffect(&npc);
    e.FKind = 19, e.FP1 = c.service;
    Scene->RunEffect();
    EXPECT_EQ(Scene->FEffectCount, 0);
    const auto sent = Sent();
    EXPECT_EQ(sent.empty() ? std::string() : sent[0], c.sent);
    EXPECT_LE(sent.size(), 1u);
  }
}

// The marriage office's pick cursor hands its click to the command panel; the
// reputation counter wants 2; the pending text goes out as it is, and nothing while
// there is none.
TEST_F(NpcService, MarriagePickReputationAndThePendingText) {
  // Counts the picks that reach the event; arming the cursor alone must not raise it.
  int picks = 0;
  TEventAnswer<TMarriagePickClicked> answer(World.Modules, [&picks](TMarriagePickClicked&) { ++picks; });
  EXPECT_FALSE(Run(36));
  EXPECT_EQ(Shown(), std::vector<std::string>{"cursor 6"});
  Cursor.ClickAction(TMouseButton::mbLeft, 0);
  EXPECT_EQ(picks, 1);
  EXPECT_TRUE(Sent().empty());

  Role().FFame = 1;
  Run(203);
  EXPECT_EQ(Shown(), std::vector<std::string>{"声望值太低.."});
  EXPECT_TRUE(Sent().empty());
  Role().FFame = 2;
  Run(203);
  EXPECT_EQ(Sent(), std::vector<std::string>{"31 96"});

  TCommandState panel;
  // A panel of the test's own takes the place of the global one, which is kept and put back at the
  // end, before the local panel goes away.
  TCommandState* savedPanel = std::exchange(wb_CommandState, &panel);
  Run(223);
  EXPECT_TRUE(Sent().empty());
  // Given with its length, so the text is taken as eight raw bytes. They must go out unchanged,
  // with no head added.
  panel.FPendingText = std::string("\x31\xBA\xB9\xD6\x40\x01\x90\x01", 8);
  Run(223);
  EXPECT_EQ(Sent(), std::vector<std::string>{"31 BA B9 D6 40 01 90 01"});
  wb_CommandState = savedPanel;
}

// The weapon and guardian counters through the items' module, from a well-off player
// long on line who is no merchant: each case breaks one condition and sees the first
// refusal in the counter's order, or the list or request that follows.
TEST_F(NpcService, WeaponAndGuardianCountersRefuseInOrder) {
  // Holds the two guardian slots that the answer below hands out; cases write to them directly.
  struct {
    TUiGuardianSlot Slots[2];
  } guardians;
  TOzm_Form list;
  wb_OzmForm = &list;
  // The items' module gets a session of its own. The answers it needs are registered there too,
  // since those of the fixture listen in another session.
  TModuleSession items{{RegisterItems}};
  // The stage's guardian slots, answered in this world.
  const TEventAnswer<TGuardianSlotAsked> slots(items.Modules, [&guardians](TGuardianSlotAsked& e) {
    // Slots are counted from 1. For any other number Found is left alone, so the asker learns that
    // there is none.
    if (e.Slot < 1 || e.Slot > 2) return;
    e.Record = guardians.Slots[e.Slot - 1];
    e.Found = true;
  });
  // The stage's online time, answered in this world too.
  const TEventAnswer<TOnlineUnitsAsked> online(items.Modules, [this](TOnlineUnitsAsked& e) { e.Units = Links.Online; });
  TLentItemRecords lent(7000);
  for (uint16_t item : {44025, 44015, 44170}) lent.Define(item, 42);

  auto carry = [this](uint16_t item, int count) {
    return [this, item, count] {
      for (int i = 0; i < count; ++i) ASSERT_TRUE(Role().AddBagItem(item, 0, 0, 0));
    };
  };
  // Service 142 passes with two, three and five of these items; one ore or one gem fewer is a
  // refusal.
  auto materials = [carry](int raising, int gems, int ores) {
    return [=] { carry(44025, raising)(), carry(44015, gems)(), carry(44170, ores)(); };
  };
  // Puts a weapon with its key into the hand. The key is what links it to an entry in the weapon
  // tables.
  auto wield = [this](uint16_t item, uint16_t key) {
    return [this, item, key] { Role().FEquip[5] = {item, key, 0, 0}; };
  };
  // The values are copied into a vector, because an initializer list does not own them and the
  // step runs later. Places past the given values keep what they held.
  auto keys = [](std::initializer_list<uint16_t> list) {
    return [values = std::vector<uint16_t>(list)] {
      size_t i = 0;
      for (uint16_t v : values) AttrWeaponTables().Values[i++] = v;
    };
  };
  // Records are counted from 1 as in the case names, so record 20 is index 19.
  auto ancient = [](size_t record, uint16_t item, uint16_t key) {
    return [=] { AttrWeaponTables().Weapons[record - 1] = {item, key, 0, 0, 0, 0}; };
  };
  // Runs the steps in the order given, so a later one can overwrite an earlier one. The steps are
  // copied for the same reason as the keys above.
  auto all = [](std::initializer_list<std::function<void()>> list) {
    return [steps = std::vector<std::function<void()>>(list)] {
      for (const auto& step : steps) step();
    };
  };
  // Meets all that 143 and 144 want, with the key in the third place. Cases add one step to break
  // it or to move the key.
  const auto upgradable = all({wield(15901, 0x0456), keys({0, 0, 0x0456}), carry(44015, 1)});
  using Case = TCounterCase;
  // Keys go out with the low byte first, 0x0456 as 56 04. The fourth-record case clears the third
  // place, so only the fourth can match. A key found nowhere ends in silence. Records 1 to 20
  // count as the player's own, 21 does not. A guardian needs both a date and a deity.
  const Case cases[] = {
      {"142 short online time", 142, all({materials(2, 3, 5), [this] { Links.Online = 1199; }}), "上线时数不足", ""},
      {"142 merchant", 142, all({materials(2, 3, 5), [this] { Own().SetFigure(11); }}), "商人不能拥有此武器", ""},
      {"142 both slots raised", 142, all({materials(2, 3, 5), keys({7, 8})}), "养成武器数量上限已满", ""},
      {"142 one ore short", 142, materials(2, 3, 4), "所需原料不足", ""},
      {"142 one gem short", 142, materials(2, 2, 5), "所需原料不足", ""},
      {"142 the second slot free", 142, all({materials(2, 3, 5), keys({7, 0})}), "list: 请选择武器类别", ""},
      {"143 bare hands", 143, carry(44015, 1), "请先装备属性武器", ""},
      {"143 another weapon", 143, all({wield(15907, 0x0456), keys({0x0456})}), "请先装备属性武器", ""},
      {"143 without its gem", 143, all({wield(15901, 0x0456), keys({0x0456})}), "所需原料不足", ""},
      {"143 at 299,999", 143, all({upgradable, [this] { Role().FMoney = 299'999; }}), "金钱不足", ""},
      {"143 the fourth record", 143, all({upgradable, keys({0, 0, 0, 0x0456})}), "", "31 39 56 04"},
      {"143 no record of it", 143, all({upgradable, keys({0x0457, 0, 0, 0})}), "", ""},
      {"144 at 499,999", 144, all({upgradable, [this] { Role().FMoney = 499'999; }}), "金钱不足", ""},
      {"144 vitality below a third", 144, all({upgradable, [this] { Role().FVitality = 299; }}), "精气神不足", ""},
      {"144 spirit below a third", 144, all({upgradable, [this] { Role().FSpirit = 33; }}), "精气神不足", ""},
      {"144 at a third", 144, upgradable, "", "31 3A 56 04"},
      {"183 bare hands", 183, ancient(1, 37001, 9), "请先装备上古武器", ""},
      {"183 another key", 183, all({wield(37001, 10), ancient(1, 37001, 9)}), "请先装备上古武器", ""},
      {"183 another's record", 183, all({wield(37001, 9), ancient(21, 37001, 9)}), "请先装备上古武器", ""},
      {"183 the twentieth record", 183, all({wield(37001, 0x0109), ancient(20, 37001, 0x0109)}), "", "31 75 09 01"},
      {"202 none enshrined", 202, [&guardians] { guardians.Slots[0] = {0.0, 3, 0}; }, "没有寄祀的守护神", ""},
      {"202 a date without a deity", 202, [&guardians] { guardians.Slots[1] = {45000.5, 0, 0}; }, "没有寄祀的守护神", ""},
      {"202 enshrined in the second slot", 202, [&guardians] { guardians.Slots[1] = {45000.5, 6, 0}; },
       "list: 确定要请回守护神？", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Role().FMoney = 10'000'000;
    Role().FEssence = Role().FEssenceMax = 300;
    // Vitality sits exactly at a third, 300 of 900. Spirit can't: 3 * 33 is 99 and too little for
    // 100, 3 * 34 is 102 and enough.
    Role().FVitalityMax = 900, Role().FVitality = 300;
    Role().FSpiritMax = 100, Role().FSpirit = 34;
    Role().FEquip[5] = {};
    // The weapon tables are global, so keys written by one case would be found by the next without
    // this.
    AttrWeaponTables() = {};
    guardians.Slots[0] = guardians.Slots[1] = {};
    Links.Online = 1200;
    c.setup();
    Shown();
    EXPECT_FALSE(Run(c.service));
    std::vector<std::string> shown = Shown();
    // The list is a form of its own that Shown() does not know, so its title is added here and
    // compared like a notice.
    if (list.FShown) shown.push_back("list: " + list.FTitle);
    EXPECT_EQ(shown.empty() ? std::string() : shown[0], c.shown);
    EXPECT_LE(shown.size(), 1u);
    const auto sent = Sent();
    EXPECT_EQ(sent.empty() ? std::string() : sent[0], c.sent);
    // Closes the list after each case; left open, it would be reported again for the next one.
    list.CloseList();
    for (uint16_t no : {44025, 44015, 44170}) Role().RemoveItemEntries(no, -1, 5);
    Own().SetFigure(1);
  }
  // The tables and the equipment outlive the loop, so they are emptied once more after the last
  // case.
  AttrWeaponTables() = {};
  Role().FEquip[5] = {};
  // The form is a local of this test, so the global must let go of it before the test returns.
  wb_OzmForm = nullptr;
}

}  // namespace
