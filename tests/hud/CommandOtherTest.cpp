// The command panel's own-affairs commands (8000-8037): their refusals in order, the
// questions and the bytes of their answers, the character-set switch, and the tips,
// light, effect and prize lists they show in the choice dialog.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Folders.h"
#include "engine/tables/Role_SyncInfo.h"
#include "engine/util/GameNotice.h"
#include "engine/util/NotBuilt.h"
#include "features/mall/Tol_NormalForm.h"
#include "fixtures/TipFileWriter.h"
#include "hud/CommandForm.h"
#include "FakeScene.h"
#include "net/Commute.h"
#include "support/EventAnswer.h"
#include "world/session/GameEvents.h"
#include "hud/NoteForm.h"
#include "hud/TipFile.h"
#include "items/NameAnswers.h"
#include "items/Ozm_Form.h"
#include "items/Ozm_TextInputForm.h"
#include "platform/Clock.h"
#include "support/LentItemRecords.h"
#include "support/TempFolder.h"
#include "text/ChineseType.h"
#include "ui/Cursor.h"
#include "ui/DialogDriver.h"
#include "ui/OKCancelForm.h"
#include "ui/TextInputForm.h"
#include "world/FactionManager.h"
#include "world/KTime.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Player.h"
#include "world/PlayerManager.h"
#include "world/Role.h"
#include "world/SceneState.h"
#include "support/ModuleSession.h"
#include "features/mall/MallState.h"

// Declared outside the unnamed namespace on purpose: inside it, the name would mean a separate
// function local to this file and would not link to the mall's own.
void RegisterMall(TGameModule& m);

namespace {

// What the shell answers and keeps for these commands.
struct TOwnAffairs {
  // The defaults are the state in which nothing stands in a command's way, so a case names only
  // what it changes. The numbers and flags are answers given to the commands; the lists and the
  // auction count record what the commands asked for.
  bool Contest = false, SafeTrade = true, Dirty = false, AtSea = false;
  int Auctions = 0;
  int32_t Server = 1;
  uint32_t Flags = 0;
  std::vector<uint32_t> PasswordKinds;
  std::vector<std::string> Nicknames;
  std::vector<std::string> TopUps;  // the top-up windows asked for
};

// Stands in for the shell around the command panel. Questions the commands raise as events are
// answered from Link, while notices, chat lines, reports of unbuilt parts and sent messages are
// collected for the tests to compare.
class CommandOther : public TDialogDriverTest {
 protected:
  // The windows the commands ask for answer through the families' modules.
  TModuleSession World{{RegisterMall}};
  // The answers below hold no copies: they read Link at the moment of the question, so a test may
  // assign a whole new TOwnAffairs to it at any time.
  TOwnAffairs Link;
  // The shell's answers, after the mall's own.
  TEventAnswer<TContestRunningAsked> ContestAnswer{World.Modules, [this](TContestRunningAsked& e) { e.Running = Link.Contest; }};
  TEventAnswer<TCharacterSwitchesAsked> SwitchAnswer{World.Modules,
                                                     [this](TCharacterSwitchesAsked& e) { e.SafeTrade = Link.SafeTrade; }};
  TEventAnswer<TServerNumberAsked> ServerAnswer{World.Modules, [this](TServerNumberAsked& e) { e.Number = Link.Server; }};
  TEventAnswer<TFeatureFlagsAsked> FlagsAnswer{World.Modules, [this](TFeatureFlagsAsked& e) { e.Flags = Link.Flags; }};
  TEventAnswer<TDirtyWordAsked> DirtyAnswer{World.Modules, [this](TDirtyWordAsked& e) { e.Dirty = Link.Dirty; }};
  TEventAnswer<TNicknameTyped> NicknameAnswer{World.Modules, [this](TNicknameTyped& e) { Link.Nicknames.push_back(e.Text); }};
  // Only the kind of the password question is kept, since that tells the commands apart: 1 for
  // deleting the character, 2 for leaving the sect.
  TEventAnswer<TPasswordConfirmAsked> PasswordAnswer{World.Modules,
                                                     [this](TPasswordConfirmAsked& e) { Link.PasswordKinds.push_back(e.Kind); }};
  TEventAnswer<TOwnShipAtSeaAsked> SeaAnswer{World.Modules, [this](TOwnShipAtSeaAsked& e) { e.AtSea = Link.AtSea; }};
  TEventAnswer<TAuctionAsked> AuctionAnswer{World.Modules, [this](TAuctionAsked&) { ++Link.Auctions; }};
  TEventAnswer<TTopUpMenuAsked> TopUpAnswer{World.Modules, [this](TTopUpMenuAsked&) { Link.TopUps.push_back("top-up menu opener"); }};
  TEventAnswer<TRechargeChoiceAsked> RechargeAnswer{
      World.Modules, [this](TRechargeChoiceAsked&) { Link.TopUps.push_back("top-up method choice opener"); }};
  void SetUp() override {
    TDialogDriverTest::SetUp();
    Requests.Sender.SetCheckKeys(&Keys);
    wb_OzmForm = &Choice;
    wb_NoteForm = &Log;
    wb_Role1 = &Role;
    wb_SceneState = &Scene;
    wb_PlayerManager = &Players;
    wb_ManManager = &Mans;
    SessionValue(&TWorldState::wb_FactionManager) = &Sects;
    Scene.FMapNo = 1000;
    // The figure in the scene and the role below share the id 5000, but the tests change them
    // separately: leaving a sect looks at the figure's id, the safe trade at the role's.
    Own = Mans.GetByIndex(Mans.AddMan(5000));
    Own->SetMapNo(1000);
    // The pick-up grant compares the typed name with this one: entering it withdraws the grant.
    Own->SetName("自己");
    Mans.FOwnMan = Own;
    Role.FId = 5000;
    Commands = Window<Twb_CommandForm>(150, 30, 523, 458);
    Commands->SetVisible(false);
    wb_CommandForm = Commands;
    // Both sinks are global, so the former ones are kept and put back in TearDown; the lambdas
    // hold this fixture and must not outlive it.
    SavedSink = SetNotBuiltSink([this](const std::string& what) { Unbuilt.push_back(what); });
    SavedNotices = SetNoticeSink({[this](const std::string& t, int) { Notices.push_back(t); },
                                  [this](const std::string& t, int channel, bool, int) {
                                    // Channel and text are joined into one string, so a single
                                    // comparison checks both, as in \"12:系统讯息: ...\".
                                    ChatLines.push_back(std::to_string(channel) + ":" + t);
                                  }});
  }
  void TearDown() override {
    // The windows a test left open are closed, and a frame is run, while the objects they may use
    // are still in place; only after that are the pointers below cleared.
    if (SessionSlot(&TMallState::wb_TolNormalForm)) SessionSlot(&TMallState::wb_TolNormalForm)->Close();
    if (wb_OzmTextInputForm) wb_OzmTextInputForm->Close();
    Frame();
    SetNoticeSink(SavedNotices);
    SetNotBuiltSink(SavedSink);
    wb_CommandForm = nullptr;
    SessionValue(&TWorldState::wb_FactionManager) = nullptr;
    wb_ManManager = nullptr;
    wb_PlayerManager = nullptr;
    wb_SceneState = nullptr;
    wb_Role1 = nullptr;
    wb_NoteForm = nullptr;
    wb_OzmForm = nullptr;
    TDialogDriverTest::TearDown();
  }
  // One string of hex bytes for each message, in the order sent. Reading takes the messages away,
  // so a second call returns only what was sent since.
  std::vector<std::string> SentHex() {
    std::vector<std::string> out;
    for (const std::string& m : Requests.Sent()) out.push_back(sender_test::ToHex(m));
    return out;
  }
  // The notices through the game's sink and those the panel puts in the log itself.
  std::string LastNotice() const {
    // A notice in the sink hides whatever the log holds, so a test that compares notices in a row
    // has to clear both places where both may be used.
    if (!Notices.empty()) return Notices.back();
    return Log.FMessages.empty() ? std::string() : Log.FMessages.back().Text;
  }
  // The connection's guest-server flag (the request bench's connection).
  static void Guest(bool On) {
    // Without a connection there is no flag to set, and the call does nothing.
    if (wb_Commute) wb_Commute->FGuestServer = On ? 1 : 0;
  }
  // An unbuilt part matches on a piece of its report, a top-up window only on its full name. An
  // empty part would match any report at all, so callers pass a real one.
  bool Unbuilt_(const std::string& part) const {
    for (const std::string& u : Unbuilt)
      if (u.find(part) != std::string::npos) return true;
    for (const std::string& u : Link.TopUps)
      if (u == part) return true;
    return false;
  }
  // Looks the sect up afresh by its id 3. The result is used unchecked, so AddFaction must have
  // created that sect first.
  Twb_Faction& Sect() { return *Sects.GetByIndex(Sects.IndexOfId(3)); }
  std::vector<std::string> Rows() const {
    std::vector<std::string> out;
    for (const TOzm_Form::TRow& r : Choice.FRows) out.push_back(r.Text);
    return out;
  }

  sender_test::TFakeKeys Keys;
  TRequestBench Requests;
  TOzm_Form Choice;
  Twb_NoteForm Log;
  Twb_Role Role;
  TFakeScene Scene;
  Twb_PlayerManager Players;
  Twb_ManManager Mans;
  Twb_FactionManager Sects;
  Twb_Man* Own = nullptr;
  Twb_CommandForm* Commands = nullptr;
  std::vector<std::string> Unbuilt, Notices, ChatLines;

 private:
  TNotBuiltSink SavedSink;
  TNoticeSink SavedNotices;
};

// Each case ends in at most one notice and one outcome. The outcome is a short text whose opening
// words choose the check made after the command.
TEST_F(CommandOther, RefusalsInOrderThenTheWindowTheQuestionOrTheRequest) {
  struct TCase {
    const char* Name;
    int32_t Code;
    std::function<void()> Set;
    std::string Notice;    // empty: none
    std::string Outcome;   // a NotBuilt part, "ask:" + the question, "sent:" + hex, "cursor 6", "kinds 2"
  };
  // The top-up rows mark out a range. Servers 301 to 400 need bit 8 of the flags: 0xF7 has every
  // lower bit but that one and is refused, while 8 alone opens the menu. Servers 300 and 401, just
  // outside, go to the method choice without any flags. The trade in a contest also has safe
  // trading switched off, and its notice shows that the contest is checked first.
  const std::vector<TCase> cases = {
      {"look-up with 10,000", 8017, [&] { Role.FMoney = 10'000; }, "", "look-up question"},
      {"look-up with 9,999", 8017, [&] { Role.FMoney = 9'999; }, "钱不够", ""},
      {"leave, reserved id", 8000, [&] { Own->FId = 71; Own->FPlayer->FSectId = 3; }, "", ""},
      {"leave without a sect", 8000, [] {}, "你不属于任何门派", ""},
      {"leave as the leader", 8000, [&] { Own->FPlayer->FSectId = 3; Sect().LeaderId = 5000; }, "掌门人不能叛派", ""},
      {"leave as a member", 8000, [&] { Own->FPlayer->FSectId = 3; }, "", "kinds 2"},
      {"delete the character", 8003, [] {}, "", "kinds 1"},
      {"top-up, server 350 without bit 8", 8008, [&] { Link.Server = 350; Link.Flags = 0xF7; }, "充值功能暂时未开放",
       ""},
      {"top-up, server 301 with bit 8", 8008, [&] { Link.Server = 301; Link.Flags = 8; }, "", "top-up menu opener"},
      {"top-up, server 400 without flags", 8008, [&] { Link.Server = 400; }, "充值功能暂时未开放", ""},
      {"top-up, server 401", 8008, [&] { Link.Server = 401; }, "", "top-up method choice opener"},
      {"top-up, server 300", 8008, [&] { Link.Server = 300; }, "", "top-up method choice opener"},
      {"trade in a contest", 8004, [&] { Link.Contest = true; Link.SafeTrade = false; }, "比赛中无法使用本指令", ""},
      {"trade switched off", 8004, [&] { Link.SafeTrade = false; }, "请先打开安全交易开关", ""},
      {"trade", 8004, [] {}, "", "cursor 6"},
      {"auction in a contest", 8002, [&] { Link.Contest = true; }, "比赛中无法使用本指令", ""},
      {"auction on map 7110", 8002, [&] { Scene.FMapNo = 7110; }, "此地无法拍卖", ""},
      {"auction at sea", 8002, [&] { Link.AtSea = true; }, "出海无法使用此指令", ""},
      {"auction", 8002, [] {}, "", "auction opened"},
      {"invitation without a card", 8014, [] {}, "身上没有喜帖", ""},
      {"coin exchange on a guest server", 8022, [&] { Guest(true); }, "", ""},
      {"coin exchange before the list", 8022, [] {}, "", "sent:C1 06 01"},
      {"mall before the catalogue", 8023, [] {}, "", "sent:C1 06 02"},
      {"lottery words, after a trade", 8018, [] { Twb_Role::FCardExchange = 1; }, "", "sent:A2 01"},
      {"remaining points", 8011, [&] { Role.FRemainingPoints = 345; }, "", "chat:12:系统讯息: 剩下点数:345    可玩期限：永久免费"},
      {"quiz score on a guest server", 8021, [&] { Guest(true); }, "", ""},
      {"nickname", 8001, [] {}, "", "ask:请输入新的外号"},
      {"pick-up grant", 8005, [] {}, "", "ask:请输入授权捡自己遗物的人姓名(取消授权请输入自己名字)"},
  };
  // The leader is 6000, someone other than the own character; only the case of the leader who
  // wants to leave puts 5000 in his place.
  Sects.AddFaction(6000, 3, "青城派");
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // Assigned in place and not replaced by another object, because the event answers go on
    // reading this one.
    Link = TOwnAffairs{};
    Guest(false);
    Sect().LeaderId = 6000;
    Own->FId = 5000;
    Own->FPlayer->FSectId = 0;
    Scene.FMapNo = 1000;
    Role.FMoney = 0;
    // The check for an empty outcome expects cursor kind 0, so the cursor that the trade case
    // leaves at 6 has to be put back.
    wb_Cursor->Reset();
    wb_TextInputForm->Prompt.clear();
    Notices.clear();
    Log.FMessages.clear();
    ChatLines.clear();
    Unbuilt.clear();
    // Comes last so that the case's own values survive the resets above.
    c.Set();
    Twb_CommandForm::RunOtherCommand(c.Code);
    // The lottery words' counts go to the prize window again.
    if (c.Code == 8018) {
      // The case sets this static value to 1, as after a trade, and the command has to bring it
      // back to 0.
      EXPECT_EQ(Twb_Role::FCardExchange, 0);
    }
    EXPECT_EQ(LastNotice(), c.Notice);
    // Read once into a local, because a second reading would come back empty and the check for no
    // messages would pass for the wrong reason.
    const std::vector<std::string> sent = SentHex();
    const std::string& o = c.Outcome;
    if (o == "look-up question") {
      ASSERT_NE(wb_OzmTextInputForm, nullptr);
      // The question is a window of its own; it is closed and a frame run before the next case
      // starts.
      wb_OzmTextInputForm->Close();
      Frame();
    } else if (o.starts_with("ask:")) {
      EXPECT_EQ(wb_TextInputForm->Prompt, o.substr(4));
      // A prompt left waiting would hold back the question of the next case that asks one.
      wb_TextInputForm->Cancel();
    } else if (o.starts_with("sent:")) {
      EXPECT_EQ(sent, std::vector<std::string>{o.substr(5)});
    } else if (o.starts_with("chat:")) {
      EXPECT_EQ(ChatLines, std::vector<std::string>{o.substr(5)});
    } else if (o == "cursor 6") {
      EXPECT_EQ(wb_Cursor->Kind, 6);
    } else if (o == "auction opened") {
      EXPECT_EQ(Link.Auctions, 1);
    } else if (o.starts_with("kinds ")) {
      // The number after \"kinds \" is the expected kind, so \"kinds 2\" wants exactly one
      // password question, of kind 2.
      EXPECT_EQ(Link.PasswordKinds, std::vector<uint32_t>{static_cast<uint32_t>(std::stoi(o.substr(6)))});
    } else if (!o.empty()) {
      // Whatever matched no form above is taken as the name of a part or window, which is how the
      // two top-up openers are checked.
      EXPECT_TRUE(Unbuilt_(o)) << o;
    }
    // An empty outcome means that the command stopped at its refusal or did nothing at all: no
    // auction, no message, no password question and an untouched cursor.
    if (o.empty()) {
      EXPECT_EQ(Link.Auctions, 0);
      EXPECT_TRUE(sent.empty());
      EXPECT_TRUE(Link.PasswordKinds.empty());
      EXPECT_EQ(wb_Cursor->Kind, 0);
    }
  }
}

TEST_F(CommandOther, CharacterSetSwitchTwiceReturnsToTheStartWithBothLines) {
  // The character set is a global that other tests see too. The checks in between are of the kind
  // that carries on after a failure, so the line that restores it is reached.
  const int32_t saved = wb_ChineseType;
  wb_ChineseType = 1;
  Twb_CommandForm::RunOtherCommand(8033);
  EXPECT_EQ(wb_ChineseType, 0);
  Twb_CommandForm::RunOtherCommand(8033);
  EXPECT_EQ(wb_ChineseType, 1);
  // The first line reports the switch from 1 to 0, simplified characters, and the second the way
  // back to traditional ones.
  EXPECT_EQ(ChatLines, (std::vector<std::string>{"12:系统讯息: 已转化为简体汉字,部分功能需要重启后游戏后才能生效！",
                                                 "12:系统讯息: 已转化为繁体汉字,部分功能需要重启后游戏后才能生效！"}));
  wb_ChineseType = saved;
}

TEST_F(CommandOther, SafeTradeClickAsksOnlyAFreeCharacter) {
  // 0x1B59 is 7001. Its two low bytes differ, so the expected 59 1B 00 00 would show a wrong byte
  // order.
  Twb_Man* other = Mans.GetByIndex(Mans.AddMan(0x1B59));
  struct TCase {
    const char* Name;
    std::function<void()> Set;
    std::vector<std::string> Sent;
  };
  // The first case is the one that sends; the others change a single thing from it, so each
  // silence has one cause. There is no notice to compare here, only the absence of a message.
  const std::vector<TCase> cases = {
      {"a free character", [] {}, {"1C 01 01 59 1B 00 00"}},
      {"the own figure", [&] { H->Hover = Own; }, {}},
      {"nothing under the mouse", [&] { H->Hover = nullptr; }, {}},
      {"a character in a state", [&] { other->FKindByte = 2; }, {}},
      {"a barred own id", [&] { Role.FId = 200; }, {}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    other->FKindByte = 0;
    Role.FId = 5000;
    H->Hover = other;
    // Set follows the resets: the hovered figure, its state byte and the own id are back to the
    // sending case before one of them is changed.
    c.Set();
    Commands->SafeTradeClick();
    EXPECT_EQ(SentHex(), c.Sent);
  }
}

TEST_F(CommandOther, PickupGrantAndNicknameAnswers) {
  // The grant looks names up among the players and not among the figures of the scene, so the
  // friend is added there.
  Twb_Player* friendly = Players.GetByIndex(Players.AddPlayer(0x1B59));
  friendly->SetName("Alice");
  struct TCase {
    const char* Text;
    bool Ok;
    std::string Notice;
    std::vector<std::string> Sent;
  };
  // The name is trimmed before the search, so \" Alice \" finds id 0x1B59. The own name sends id
  // 0, which withdraws the grant. The last case names someone who is online, so only the cancelled
  // prompt can explain that nothing is sent.
  const std::vector<TCase> grants = {
      {" Alice ", true, "", {"25 59 1B 00 00"}},
      {"自己", true, "", {"25 00 00 00 00"}},
      {"   ", true, "姓名不能空白", {}},
      {"Bob", true, "此人目前不在线上", {}},
      {"Alice", false, "", {}},
  };
  for (const TCase& c : grants) {
    SCOPED_TRACE(c.Text);
    Notices.clear();
    Twb_CommandForm::PickupGrantEntered(c.Ok, c.Text);
    EXPECT_EQ(LastNotice(), c.Notice);
    EXPECT_EQ(SentHex(), c.Sent);
  }
  struct TNick {
    const char* Text;
    bool Ok, Dirty;
    bool Sent;
  };
  // With the prompt confirmed, a blank inside, an empty text and a dirty word all lead to the same
  // notice. A cancelled prompt gives none, even for a good name.
  const std::vector<TNick> nicks = {
      {"侠客\xB0", true, false, true},  // ends on a lead byte: no blank in it
      {"a b", true, false, false},
      {"", true, false, false},
      {"好人", true, true, false},
      {"好人", false, false, false},
  };
  for (const TNick& c : nicks) {
    SCOPED_TRACE(c.Text);
    Link.Nicknames.clear();
    Link.Dirty = c.Dirty;
    Notices.clear();
    NicknameEntered(c.Ok, c.Text);
    // An accepted name is handed on as an event and not sent from here, so the recorded names are
    // counted and not the messages.
    EXPECT_EQ(Link.Nicknames.size(), c.Sent ? 1u : 0u);
    EXPECT_EQ(LastNotice(), c.Ok && !c.Sent ? "不正确的新外号" : "");
  }
}

// ---- The lists ----

TEST_F(CommandOther, DeletingALightSendsItsIdAndClosesTheList) {
  // The list opens even when it has no rows, which gives the steps below something to keep open or
  // to close.
  Twb_CommandForm::RunOtherCommand(8034);
  EXPECT_TRUE(Choice.FShown);
  EXPECT_TRUE(Rows().empty());  // no light on the own figure
  EXPECT_EQ(Choice.FTitle, "显示光影信息");
  // An option without a light behind it asks nothing.
  Commands->LightListChosen(1);
  EXPECT_FALSE(wb_OKCancelForm->Visible);
  // Declining sends nothing and leaves the list open for another choice.
  Twb_CommandForm::LightDeleteConfirmed(false, 7);
  EXPECT_TRUE(SentHex().empty());
  EXPECT_TRUE(Choice.FShown);
  Twb_CommandForm::LightDeleteConfirmed(true, 7);
  // The light's id ends the message as two bytes, low byte first: 7 becomes 07 00.
  EXPECT_EQ(SentHex(), std::vector<std::string>{"9F 3A 03 07 00"});
  EXPECT_FALSE(Choice.FShown);
}

TEST_F(CommandOther, TimedLinesDropLongNamesAndPadShortOnes) {
  const struct {
    size_t NameBytes;
    int64_t Ms;
    std::string Line;  // empty: not listed
  } cases[] = {
      {21, 1000, ""},
      {20, 1000, std::string(20, 'n') + "1秒"},
      {15, 61'000, std::string(15, 'n') + "1分1秒"},
      {14, 3'600'000, std::string(14, 'n') + "  1时"},
      {0, 90'061'000, std::string(16, ' ') + "1天1时1分1秒"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.NameBytes);
    EXPECT_EQ(Twb_CommandForm::TimedLine(std::string(c.NameBytes, 'n'), c.Ms), c.Line);
  }
}

TEST_F(CommandOther, EffectListShowsEachRunningPillWithItsOwnTimeLeft) {
  // Pill timers 1..3 on the manual clock: started 100 s ago.
  const TDateTime now = Now();
  struct TTimer {
    int32_t Duration;
    uint8_t Running;
  };
  // Of the three only the second is listed. The first is marked as running, but its 60 seconds
  // ended 40 seconds ago; the third has time left but is not running. The second has 3600 - 100 =
  // 3500 seconds left, which is 58 minutes 20 seconds.
  const TTimer timers[] = {{60, 1}, {3600, 1}, {7200, 0}};
  for (size_t i = 0; i < 3; ++i) {
    // The pills count from 1, so the first timer filled is the one at index 1.
    KTime& t = *Role.FEffectTimers[i + 1];
    // TDateTime counts in days, hence the division by the 86,400 seconds of a day.
    t.FEffectStart = now - 100.0 / 86'400.0;
    t.FDuration = timers[i].Duration;
    t.FRunning = timers[i].Running;
  }
  Twb_CommandForm::RunOtherCommand(8037);
  EXPECT_EQ(Rows(), std::vector<std::string>{"练功丹" + std::string(10, ' ') + "58分20秒"});
  EXPECT_EQ(Choice.FTitle, "效果");
  EXPECT_EQ(Choice.FSubTitle, "效果名称");
  EXPECT_EQ(Choice.FFootTitle, "剩余时间");
}

TEST_F(CommandOther, PrizeLinesAreAsLongAsTheHeader) {
  // At two bytes a character this is 4 + 12 + 8 = 24 bytes, the length the prize lines are filled
  // up to.
  const std::string header = "奖品" + std::string(12, ' ') + "所需点数";
  const struct {
    std::string Name;
    int32_t Points;
    std::string Line;
  } cases[] = {
      {"金创药", 50, "金创药" + std::string(16, ' ') + "50"},
      {std::string(22, 'x'), 100, std::string(22, 'x') + "100"},
      {std::string(21, 'x'), 100, std::string(21, 'x') + "100"},
      {std::string(20, 'x'), 100, std::string(20, 'x') + " 100"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(Twb_CommandForm::PrizeLine(c.Name, c.Points), c.Line);
  }
  // The list as the server's answer leaves it.
  TLentItemRecords items(9100);
  SetShortStr(items.Define(40001, 20).Name, "金创药");
  // The length 6 has to be given, because the data contains zero bytes that would otherwise end
  // the string. The item number 40001 is 0x9C41, low byte first, and 0x32 is the price of 50 shown
  // in the row.
  Role.FSyncInfo->ParseExchangeList(std::string("\x01\x00\x41\x9C\x32\x00", 6));
  Twb_CommandForm::RunOtherCommand(8022);
  // With a list already at hand the command shows it at once; without one it sends C1 06 01 to ask
  // for it, as in the table of refusals.
  EXPECT_TRUE(SentHex().empty());
  EXPECT_EQ(Choice.FTitle, "娱乐币兑换");
  EXPECT_EQ(Choice.FSubTitle, header);
  EXPECT_EQ(Rows(), std::vector<std::string>{"金创药" + std::string(16, ' ') + "50"});
  EXPECT_EQ(Choice.FLineHeight, 21);
  // A prize chosen goes to the exchange: without the points a notice, with them the
  // amount prompt.
  ASSERT_TRUE(Choice.FOnChoose);
  Role.FPlayCoins = 10;
  // Options count from 1, so this is the only row. Its 50 points are more than the 10 the
  // character has.
  Choice.FOnChoose(1);
  EXPECT_EQ(Notices.back(), "兑换点数不足");
  Role.FPlayCoins = 120;
  if (wb_TextInputForm) wb_TextInputForm->Prompt.clear();
  Choice.FOnChoose(1);
  ASSERT_NE(wb_TextInputForm, nullptr);
  // The upper limit is the number of whole prizes the points pay for: 120 / 50 gives 2.
  EXPECT_EQ(wb_TextInputForm->Prompt, "请输入要兑换的数量1..2");
  EXPECT_TRUE(Unbuilt.empty());
  // The list is kept outside the fixture. Left filled, it would make a later coin exchange open
  // the dialog where the test expects the request.
  ExchangeList.clear();
}

// ---- Tips ----

TEST(TipFile, EveryCutOfTheFileHoldsOnlyItsWholeRecords) {
  const std::vector<fixtures::TTipSpec> tips = fixtures::DemoTips();
  const std::string file = fixtures::BuildTipFile(tips);
  // Four bytes at the head, then 559 for each record; three tips make 1681 bytes.
  ASSERT_EQ(file.size(), 4 + 3 * 559u);
  for (size_t cut = 0; cut <= file.size(); ++cut) {
    std::string problem;
    const std::vector<TTipRecord> read = tipfile::Parse(std::string_view(file).substr(0, cut), &problem);
    // Below four bytes the subtraction would wrap round, as size_t has no negative values. A cut
    // at 562 bytes still holds no whole record, at 563 it holds one.
    const size_t whole = cut < 4 ? 0 : (cut - 4) / 559;
    // Has to stop the test on a mismatch, because the loop below indexes the records up to this
    // number.
    ASSERT_EQ(read.size(), whole) << cut;
    // Even a cut exactly between two records is reported, since the head then announces more than
    // the file holds. Only the full file is without a problem.
    EXPECT_EQ(problem.empty(), cut == file.size()) << cut;
    for (size_t i = 0; i < whole; ++i) {
      EXPECT_EQ(read[i].Number, tips[i].Number);
      EXPECT_EQ(read[i].Title, tips[i].Title);
      EXPECT_EQ(read[i].Text, tips[i].Text);
    }
  }
}

TEST(TipFile, LengthBytesAreClampedToTheirFields) {
  const struct {
    const char* Name;
    fixtures::TTipSpec Spec;
    size_t Number, Title, Text;
  } cases[] = {
      {"all at their limits", {std::string(5, '1'), std::string(40, 't'), std::string(255, 'x'), -1, -1, -1}, 5, 40, 255},
      {"lengths past the fields", {"12", "title", "text", 255, 255, 255}, 5, 40, 255},
      {"zero lengths", {"12", "title", "text", 0, 0, 0}, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const std::vector<TTipRecord> read = tipfile::Parse(fixtures::BuildTipFile({c.Spec}));
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].Number.size(), c.Number);
    EXPECT_EQ(read[0].Title.size(), c.Title);
    EXPECT_EQ(read[0].Text.size(), c.Text);
  }
  // More announced than held: only the whole records.
  EXPECT_EQ(tipfile::Parse(fixtures::BuildTipFile(fixtures::DemoTips(), 60000)).size(), 3u);
  // The announced number is a limit too: with two announced, the third record in the file is left
  // out.
  EXPECT_EQ(tipfile::Parse(fixtures::BuildTipFile(fixtures::DemoTips(), 2)).size(), 2u);
}

// Adds a client folder with a tip file of three tips to the panel's fixture; the folder is
// temporary and the global path to it is put back afterwards.
class CommandTips : public CommandOther {
 protected:
  void SetUp() override {
    CommandOther::SetUp();
    SavedFolder = wb_ProgramFolder;
    wb_ProgramFolder = Tmp.Client();
    // Has to be in place before the first command or LoadTips call, since that is when the file is
    // read.
    Tmp.Put("dat/tip.dat", fixtures::BuildTipFile(fixtures::DemoTips()));
  }
  void TearDown() override {
    wb_ProgramFolder = SavedFolder;
    CommandOther::TearDown();
  }
  TTempFolder Tmp;
  std::string SavedFolder;
};

TEST_F(CommandTips, ListedOnceWithTitlesPaddedButWhole) {
  Twb_CommandForm::RunOtherCommand(8032);
  const std::vector<fixtures::TTipSpec> tips = fixtures::DemoTips();
  // The short titles are filled up with blanks, while the third, 40 bytes long, follows its number
  // whole and without any.
  EXPECT_EQ(Rows(), (std::vector<std::string>{"1.如何移动" + std::string(27, ' '), "2.空白提醒" + std::string(27, ' '),
                                              "3." + tips[2].Title}));
  EXPECT_EQ(tips[2].Title.size(), 40u);
  EXPECT_EQ(Choice.FTitle, "岚老师的小提醒");
  // The list stays open after a choice, so one tip after another can be read from it.
  EXPECT_FALSE(Choice.FCloseOnChoose);
  // Read once: a changed file is not read again while the panel holds tips.
  Tmp.Put("dat/tip.dat", fixtures::BuildTipFile({}));
  // The file now holds no tips at all, so the 3 can only come from those already in memory.
  EXPECT_EQ(Commands->LoadTips(), 3);
}

TEST_F(CommandTips, ReadingWindowDrawsTheTipAndAnEmptyTipOnlyClosesIt) {
  // Loaded directly here, without the list: ShowTip picks from the tips the panel holds and does
  // not need the choice dialog to be open.
  Commands->LoadTips();
  Commands->ShowTip(1);
  ASSERT_NE(SessionSlot(&TMallState::wb_TolNormalForm), nullptr);
  // Good only until the next ShowTip, which puts another window in its place; the checks further
  // down therefore go through the session slot again.
  TTol_NormalForm* first = SessionSlot(&TMallState::wb_TolNormalForm);
  EXPECT_EQ(first->Picture, Paint.Numbers["add014"]);
  // The text is recorded only when a frame is drawn, so this must come before TextsOf.
  Frame();
  const auto drawn = TextsOf(fixtures::DemoTips()[0].Text);
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].X, 290);
  EXPECT_EQ(drawn[0].Y, 122);
  EXPECT_EQ(drawn[0].LineHeight, 25);
  EXPECT_EQ(drawn[0].Wrap, 282);
  EXPECT_EQ(drawn[0].Color, 0xFFE0);
  // A second tip replaces the window.
  Commands->ShowTip(3);
  ASSERT_NE(SessionSlot(&TMallState::wb_TolNormalForm), nullptr);
  EXPECT_EQ(SessionSlot(&TMallState::wb_TolNormalForm)->FText, fixtures::DemoTips()[2].Text);
  Frame();
  // Options outside the list do nothing; the empty tip only closes the window.
  for (int32_t option : {0, 4, -1}) {
    Commands->ShowTip(option);
    EXPECT_NE(SessionSlot(&TMallState::wb_TolNormalForm), nullptr) << option;
  }
  Commands->ShowTip(2);
  // The slot is already empty before the next frame runs, so closing does not wait for the
  // drawing.
  EXPECT_EQ(SessionSlot(&TMallState::wb_TolNormalForm), nullptr);
  Frame();
}

}  // namespace
