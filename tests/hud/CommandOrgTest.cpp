// The organisation commands of the command panel: their refusals in order, the shared
// stamp of the list requests, the declaration answers and the bytes they send.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/util/FrameClock.h"
#include "engine/util/NotBuilt.h"
#include "hud/CommandFixture.h"
#include "hud/CommandForm.h"
#include "hud/NoteForm.h"
#include "support/EventAnswer.h"
#include "support/ModuleSession.h"
#include "ui/DialogDriver.h"
#include "ui/Editor.h"
#include "ui/OKCancelForm.h"
#include "ui/TextInputForm.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/OrgManager.h"
#include "world/FeatureWindowLink.h"
#include "world/Player.h"
#include "world/Role.h"
#include "world/SceneState.h"
#include "world/session/GameEvents.h"

namespace {

// Both the player and the one registered organisation get this id in SetUp. The tests write 0 to
// the player's FOrgId for a character without an organisation.
constexpr uint16_t kOwnOrg = 12;

// The own character stands as the leader of organisation 12 with fame and recommendations to
// spare, so a test only has to spoil the one condition it is about. Position 1 is the leader;
// higher numbers are lower ranks with fewer rights.
class CommandOrg : public TCommandTest {
 protected:
  void SetUp() override {
    TCommandTest::SetUp();
    SetNotBuiltSink([](const std::string&) {});
    // The session holds only a pointer to the fixture's own manager, which is why TearDown clears
    // it again.
    SessionValue(&TWorldState::wb_OrgManager) = &Orgs;
    Own->FPlayer = &Player;
    Player.FOrgId = kOwnOrg;
    Twb_Organization* org = Orgs.GetByIndex(Orgs.Add(kOwnOrg));
    org->Name = "青龙帮";
    // Seat points into the organisation's member list, so SetPosition changes the very record the
    // commands read. The seat carries the character id 5000, the same as Player's.
    Seat = &org->Members[0];
    *Seat = {5000, 1};
    // Well above the limits the table below probes: 150 fame and 30 recommendations for founding,
    // 20 fame for a nomination.
    Role.FFame = 1000;
    Role.FOrgRecommends = 100;
    // The clock stands still unless a test moves it, which makes the waiting times exact to the
    // millisecond.
    wb_NowTime = 1'000'000;
  }
  void TearDown() override {
    // Player and Orgs are members of this fixture, so both pointers to them go before the base
    // class takes down the rest.
    Own->FPlayer = nullptr;
    SessionValue(&TWorldState::wb_OrgManager) = nullptr;
    TCommandTest::TearDown();
  }
  void SetPosition(int32_t position) { Seat->Position = position; }

  Twb_OrgManager Orgs;
  Twb_Player Player{5000};
  uint32_t Online = 20'000;  // the stage's online units
  // The answer reads Online when the command asks, so a case may change the number after the
  // fixture is built.
  const TEventAnswer<TOnlineUnitsAsked> OnlineAnswer{World.Modules, [this](TOnlineUnitsAsked& e) { e.Units = Online; }};
  Twb_Organization::TSeat* Seat = nullptr;
};

// One fixture serves the whole table. Where a case breaks two conditions, its expected notice
// shows which check comes first.
TEST_F(CommandOrg, RefusalsComeInOrderAndTheRestAsksOrSends) {
  struct TCase {
    const char* Name;
    int32_t Code;
    std::function<void()> Set;
    std::string Notice;  // empty: no notice
    std::string Asked;   // the prompt asked afterwards, empty none
    std::vector<std::string> Sent;
  };
  // The numbers sit at the edges. Fame 149 misses 150 by one, and 27 recommendations give a notice
  // that 3 are lacking, so 30 are needed. Id 71 ends founding without a word, yet the recall with
  // that id still gets the notice about its hours, so the hours are checked before the id. In the
  // goods query the map number follows low byte first: 9650 is 0x25B2, sent as B2 25.
  const std::vector<TCase> cases = {
      {"found as leader", 5001, [] {}, "你已经创立过", "", {}},
      {"found with fame 149", 5001, [&] { SetPosition(2), Role.FFame = 149; }, "名声要150以上", "", {}},
      {"found with 27 recommendations", 5001, [&] { SetPosition(2), Role.FOrgRecommends = 27; }, "举荐值尚少3", "", {}},
      {"found", 5001, [&] { SetPosition(2); }, "", "请输入组织的名称", {}},
      {"found, reserved id", 5001, [&] { SetPosition(2), Own->FId = 71; }, "", "", {}},
      {"nominate with fame 19", 5000, [&] { Role.FFame = 19; }, "名声要20以上才能推举", "", {}},
      {"hand over as officer", 5003, [&] { SetPosition(2); }, "组织位阶是帮主才能让位", "", {}},
      {"recruit as position 5", 5013, [&] { SetPosition(5); }, "无权招收帮众", "", {}},
      {"recruit as position 4", 5013, [&] { SetPosition(4); }, "", "请输入要招收的帮众名字", {}},
      {"donate without organisation", 5015, [&] { Player.FOrgId = 0; }, "你不是组织成员", "", {}},
      {"leave as leader", 5016, [] {}, "帮主不能脱离组织", "", {}},
      {"leave", 5016, [&] { SetPosition(3); }, "", "", {"51 01"}},
      {"leave without organisation", 5016, [&] { Player.FOrgId = 0; }, "你未加入组织", "", {}},
      {"recall with 9,599 units, reserved id", 5017, [&] { Online = 9599, Own->FId = 71; },
       "上线时间未满200小时...", "", {}},
      {"recall as leader", 5017, [] {}, "帮主无罢免权", "", {}},
      {"cancel recall", 5018, [&] { SetPosition(2); }, "", "", {"52 02"}},
      {"all members as position 5", 5020, [&] { SetPosition(5); }, "你在组织里的位阶不够,无法使用此指令", "", {}},
      {"all members", 5020, [] {}, "", "", {"4F 07"}},
      {"donate goods", 5023, [] {}, "", "", {"93 01"}},
      {"lay out as position 3", 5024, [&] { SetPosition(3); }, "二阶以上才能布置", "", {}},
      {"lay out outside", 5024, [&] { SetPosition(2); }, "必须在总坛内才可布置", "", {}},
      {"goods outside", 5025, [] {}, "在总坛内才能查询", "", {}},
      {"goods on map 9650", 5025, [&] { Scene.FMapNo = 9650; }, "", "", {"93 06 B2 25"}},
      {"merge as officer", 5026, [&] { SetPosition(2); }, "非帮主无法使用此指令", "", {}},
      {"dissolve without organisation", 5027, [&] { Player.FOrgId = 0; }, "你不属于任何组织,无法使用此功能", "", {}},
      {"dissolve as officer", 5027, [&] { SetPosition(2); }, "非帮主无法使用此指令", "", {}},
      {"dissolve", 5027, [] {}, "", "欲解散组织请输入密码", {}},
      {"war as officer", 5004, [&] { SetPosition(2); }, "非帮主", "", {}},
      {"war", 5004, [] {}, "", "请输入欲宣战的组织名字(对方若接战，会扣掉组织金钱20万元，不接战则扣一万元)", {}},
      {"withdraw as officer", 5010, [&] { SetPosition(2); }, "第一位阶才能领钱", "", {}},
  };
  // The cases write to shared objects, so everything a Set may touch goes back to the passing
  // state first. A new case that changes another field needs its reset here too.
  for (const TCase& c : cases) {
    SetPosition(1);
    Player.FOrgId = kOwnOrg;
    Own->FId = 5000;
    Role.FFame = 1000;
    Role.FOrgRecommends = 100;
    Online = 20'000;
    Scene.FMapNo = 1000;
    // The prompt's text outlives its dialog. Without this a case that asks nothing would still
    // show the question of the one before.
    wb_TextInputForm->Prompt.clear();
    Log.FMessages.clear();
    // Ten seconds is more than the longest wait between requests, the five seconds of the rules,
    // so no case is held back by an earlier one.
    wb_NowTime += 10'000;
    // Runs after the resets, or they would undo what the case sets up.
    c.Set();
    Twb_CommandForm::RunOrgCommand(c.Code);
    EXPECT_EQ(LastNotice(), c.Notice) << c.Name;
    EXPECT_EQ(wb_TextInputForm->Prompt, c.Asked) << c.Name;
    // The whole list is compared, so an unexpected extra message fails the case as well. Reading
    // it also empties it for the next case.
    EXPECT_EQ(SentHex(), c.Sent) << c.Name;
    // The player cancels a prompt he was asked before he gives the next command: a
    // prompt still waiting would keep the next one in its turn.
    EXPECT_EQ(wb_TextInputForm->WaitsForAnswer(), !c.Asked.empty()) << c.Name;
    // Goes through the real cancel button, so the dialog's own closing path is used and not just
    // its state reset.
    if (wb_TextInputForm->WaitsForAnswer()) wb_TextInputForm->CancelButton->MouseDown(0, 0, 0);
    // Gives the closed dialog time to go; after it no window may still hold the modal place.
    Advance(300);
    EXPECT_EQ(H->ModalOwner, nullptr) << c.Name;
  }
}

// On the sea headquarters' map the depot query opens the depot window for the
// server's stock.
TEST_F(CommandOrg, TheSeaHeadquartersDepotOpensItsWindowAndAsksTheStock) {
  int opened = 0;
  TModuleSession world;
  // The answer hangs on the session made just above and not on the fixture's World; the count of 1
  // shows that the command reaches this newer one.
  const TEventAnswer<TSeaDepotAsked> depot(world.Modules, [&opened](TSeaDepotAsked&) { ++opened; });
  // Three kinds of map differ for 5025: map 1000 is refused, 9650 sends 93 06 with the map number,
  // and 2885 sends A6 06 without one.
  Scene.FMapNo = 2885;
  Twb_CommandForm::RunOrgCommand(5025);
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(SentHex(), std::vector<std::string>{"A6 06"});
  EXPECT_EQ(LastNotice(), "");
}

TEST_F(CommandOrg, TheDissolutionSendsTheTypedPassword) {
  Twb_CommandForm::RunOrgCommand(5027);
  wb_TextInputForm->Editor->SetText("pw 12");
  wb_TextInputForm->OK();
  // After 4F 02 come the typed bytes as they are, the blank (20) included, with neither a length
  // nor an end mark.
  EXPECT_EQ(SentHex(), std::vector<std::string>{"4F 02 70 77 20 31 32"});
  Twb_CommandForm::RunOrgCommand(5027);
  wb_TextInputForm->Cancel();
  // Cancelling goes through the same prompt and must send nothing, not even an empty password.
  EXPECT_TRUE(SentHex().empty());
}

TEST_F(CommandOrg, TheListRequestsShareOneStamp) {
  Twb_CommandForm::RunOrgCommand(5019);
  EXPECT_EQ(SentHex(), std::vector<std::string>{"51 04"});
  // One millisecond short of a second after 5019, a different request is still held back, which
  // proves that the two share the stamp.
  wb_NowTime += 999;
  Twb_CommandForm::RunOrgCommand(5021);
  EXPECT_TRUE(SentHex().empty());
  // Exactly 1000 ms is enough. It also shows that the request held back at 999 ms did not renew
  // the stamp, or this one would have to wait too.
  wb_NowTime += 1;
  Twb_CommandForm::RunOrgCommand(5021);
  EXPECT_EQ(SentHex().size(), 2u);  // the talk code, then 51 02 ...
  // ... and 5022 a second later.
  wb_NowTime += 1000;
  Twb_CommandForm::RunOrgCommand(5022);
  EXPECT_EQ(SentHex(), std::vector<std::string>{"8C"});
  // The rules need five seconds after any of them.
  wb_NowTime += 4999;
  // Measured from 5022, the last request sent: 4999 ms is too early for the rules and 5000 ms is
  // enough, though a list request would have gone after 1000.
  Twb_CommandForm::RunOrgCommand(5002);
  EXPECT_TRUE(SentHex().empty());
  wb_NowTime += 1;
  Twb_CommandForm::RunOrgCommand(5002);
  EXPECT_FALSE(SentHex().empty());
  // A refused request leaves the stamp: 5019 without an organisation sends nothing, and
  // another a second after the rules still goes.
  Player.FOrgId = 0;
  wb_NowTime += 1000;
  Twb_CommandForm::RunOrgCommand(5019);
  EXPECT_EQ(LastNotice(), "你未加入组织");
  Player.FOrgId = kOwnOrg;
  // The clock has not moved since the refusal, so this goes only because the refusal left the
  // stamp alone.
  Twb_CommandForm::RunOrgCommand(5019);
  EXPECT_EQ(SentHex(), std::vector<std::string>{"51 04"});
}

// The three declarations share one handler and differ by its first argument, which becomes the
// second byte sent. The alliance answers have handlers of their own, with slightly different
// rules.
TEST_F(CommandOrg, DeclarationsCheckTheTrimmedNameAndSendItAsTyped) {
  struct TCase {
    const char* Name;
    std::function<void(const std::string&)> Answer;
    std::string Text;
    std::string Notice;
    std::vector<std::string> Sent;
  };
  using F = Twb_CommandForm;
  const auto war = [](const std::string& t) { F::DeclarationEntered(1, true, t); };
  const auto help = [](const std::string& t) { F::DeclarationEntered(2, true, t); };
  const auto peace = [](const std::string& t) { F::DeclarationEntered(3, true, t); };
  const auto ally = [](const std::string& t) { F::AllianceEntered(true, t); };
  const auto endAlly = [](const std::string& t) { F::EndAllianceEntered(true, t); };
  // Trimming serves the checks only: \" 青龙帮 \" counts as the own name from SetUp, but \" AB \"
  // goes out with both blanks, 20 41 42 20. An alliance offer skips the blank check, so a lone
  // blank is sent, and ending an alliance with oneself stops without a notice.
  const std::vector<TCase> cases = {
      {"war on blanks", war, "   ", "组织名字不能空白", {}},
      {"war on oneself, blanks around", war, " 青龙帮 ", "不能跟自己宣战", {}},
      {"help from oneself", help, "青龙帮", "不能跟自己求援", {}},
      {"peace with oneself", peace, "青龙帮", "不能跟自己谈和", {}},
      {"war, blanks kept", war, " AB ", "", {"88 01 20 41 42 20"}},
      {"ally with oneself", ally, "青龙帮", "不能跟自己结盟", {}},
      {"ally on a blank is sent", ally, " ", "", {"88 04 20"}},
      {"end alliance with oneself", endAlly, "青龙帮", "", {}},
      {"end alliance on blanks", endAlly, "  ", "组织名字不能空白", {}},
      {"end alliance", endAlly, "AB", "", {"88 05 41 42"}},
  };
  for (const TCase& c : cases) {
    Log.FMessages.clear();
    c.Answer(c.Text);
    EXPECT_EQ(LastNotice(), c.Notice) << c.Name;
    EXPECT_EQ(SentHex(), c.Sent) << c.Name;
  }
  EXPECT_TRUE(Commands->FFightDeclared);
  // The answers above have set the flag. It is cleared by hand so that the cancelled declaration,
  // which comes with a valid name, can be seen to leave it alone.
  Commands->FFightDeclared = false;
  F::DeclarationEntered(1, false, "AB");
  EXPECT_TRUE(SentHex().empty());
  EXPECT_FALSE(Commands->FFightDeclared);
}

TEST_F(CommandOrg, PurchasePriceNeedsAnOwnedHeadquartersAndTheLeader) {
  Twb_CommandForm::RunOrgCommand(5028);
  EXPECT_EQ(LastNotice(), "未拥有总坛,或未升级,不能使用此指令");
  // An honour slot bearing the organisation's id is what counts as owning a headquarters. The
  // first call was refused without it although the character was the leader, so this check comes
  // before the rank.
  Orgs.FHonourSlots[2].OrgId = kOwnOrg;
  SetPosition(2);
  Twb_CommandForm::RunOrgCommand(5028);
  EXPECT_EQ(LastNotice(), "您不是帮主,无法使用此指令");
  Log.FMessages.clear();
  SetPosition(1);
  Twb_CommandForm::RunOrgCommand(5028);
  EXPECT_EQ(LastNotice(), "");
}

TEST_F(CommandOrg, RecallAndMailAllAskFirst) {
  SetPosition(2);
  Twb_CommandForm::RunOrgCommand(5017);
  // The answer is given directly to the handler. The single 52 01 shows that running 5017 before
  // it sent nothing by itself.
  Twb_CommandForm::ConfirmRecall(true);
  EXPECT_EQ(SentHex(), std::vector<std::string>{"52 01"});
  Twb_CommandForm::ConfirmRecall(false);
  Twb_CommandForm::ConfirmMailAll(false);
  EXPECT_TRUE(SentHex().empty());
  Twb_CommandForm::ConfirmMailAll(true);
  EXPECT_EQ(SentHex().size(), 1u);
}

// The appointment (5009) and the title (5012) open the rank editor through the table's
// openers, for the first rank only.
TEST_F(CommandOrg, RanksAndTitlesOpenTheRankEditorForTheFirstRank) {
  std::vector<std::string> opened;
  // Both commands raise the same event and differ only in its mode, 2 for the appointment; the
  // order of the recorded words shows which command asked for which.
  const TEventAnswer<TOrgRankEditorAsked> editor(
      World.Modules, [&](TOrgRankEditorAsked& e) { opened.push_back(e.Mode == 2 ? "rank" : "title"); });
  Twb_CommandForm::RunOrgCommand(5009);
  Twb_CommandForm::RunOrgCommand(5012);
  EXPECT_EQ(opened, (std::vector<std::string>{"rank", "title"}));
  SetPosition(2);
  Twb_CommandForm::RunOrgCommand(5009);
  EXPECT_EQ(LastNotice(), "第一位阶才能指定");
  Twb_CommandForm::RunOrgCommand(5012);
  EXPECT_EQ(LastNotice(), "第一位阶才能赠与封号");
  // Still the two from before: the refused commands raised no event.
  EXPECT_EQ(opened.size(), 2u);
  EXPECT_TRUE(SentHex().empty());
}

}  // namespace
