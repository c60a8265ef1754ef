// The sect menu driven by the pointer in a game session of its own: the checks that
// refuse a command before it runs, what each command sends, the founding thresholds
// and the founder's wait, and the merge check's reading of the status block.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "features/sects/Ozm_MyFactionForm.h"
#include "support/EventAnswer.h"
#include "features/sects/SectLink.h"
#include "features/sects/SectRules.h"
#include "hud/CommandFixture.h"
#include "hud/SectEntryLink.h"
#include "items/Ozm_TextInputForm.h"
#include "ui/OKCancelForm.h"
#include "ui/Ozm_OKCancelForm.h"
#include "ui/TextInputForm.h"
#include "world/FactionManager.h"
#include "world/Player.h"
#include "world/PlayerManager.h"
#include "world/session/Dispatch.h"
#include "world/session/GameModule.h"
#include "world/session/GameSession.h"
#include "world/session/SceneEvents.h"
#include "features/sects/SectsState.h"

// Plays a member, trainee, master or founder of sect 120 by changing the role, the sect record and
// the manager's flags, then clicks an entry and compares three traces: the last notice, the bytes
// sent and the pending action. A command refused at once leaves a notice, while others send at
// once or first ask through an input or a question box. Reset brings the shared state back between
// the cases of the large table. The founding rules and the status block reader are also checked
// alone, as plain calls without a session.
void RegisterSects(TGameModule& m);

namespace {

// A number the menu accepts as a sect founded by a player; 0 and 98 are refused in the table
// below.
constexpr uint16_t kSect = 120;
// kMate appears again in the nomination bytes: 7001 is 1B59 in hexadecimal and goes out as 59 1B
// 00 00.
constexpr int32_t kMe = 5000, kMaster = 6000, kMate = 7001, kStranger = 7002;
constexpr int32_t kJailMap = 1802;

// The menu opens the mail through this link, so a counter is enough to show that a confirmed
// question opens it exactly once.
struct TSectMail final : TSectGameLink {
  int MailOpened = 0;
  void OpenSectMail() override { ++MailOpened; }
};

// Own and Mate belong to sect 120, Stranger to sect 7, and the sect starts under kMaster, who is
// not among the players. A test that needs the master's rights therefore has to call MakeMaster
// first.
struct SectMenu : TCommandTest {
  using TCommandTest::Own;
  using TCommandTest::Role;
  using TCommandTest::Scene;

  TDispatch Handlers;
  TGameModule Modules{Handlers};
  std::unique_ptr<TGameSession> Session;
  Twb_FactionManager Sects;
  Twb_PlayerManager Players;
  TSectMail Online;
  uint32_t OnlineTime = 0;  // in units of 75 seconds
  // Answers the question for the time on line with the value OnlineTime has when it is asked, so a
  // test may set it after SetUp. It uses Modules and OnlineTime and is therefore declared after
  // both.
  TEventAnswer<TOnlineUnitsAsked> OnlineAnswer{Modules, [this](TOnlineUnitsAsked& e) { e.Units = OnlineTime; }};

  void SetUp() override {
    TCommandTest::SetUp();
    RegisterSects(Modules);
    SetSectGameLink(&Online);
    wb_PlayerManager = &Players;
    // Own keeps this pointer while the two players below are added, so the manager must not move
    // players it already holds.
    Own->FPlayer = Player(kMe, "Me", kSect);
    Player(kMate, "Mate", kSect);
    Player(kStranger, "Stranger", 7);
    Sects.AddFaction(kMaster, kSect, "Cloud");
    Session = std::make_unique<TGameSession>(Modules);
    wb_GameSession = Session.get();
    // The session gets only the address; the manager belongs to the fixture, and TearDown takes
    // the address out again.
    SessionValue(&TWorldState::wb_FactionManager) = &Sects;
  }
  void TearDown() override {
    // The global pointer goes first, so it never refers to a session that is being destroyed.
    wb_GameSession = nullptr;
    Session.reset();
    wb_PlayerManager = nullptr;
    SessionValue(&TWorldState::wb_FactionManager) = nullptr;
    SetSectGameLink(nullptr);
    TCommandTest::TearDown();
  }
  // Adds a player who counts as on line, because the menu looks names up in this manager.
  // AddPlayer returns an index, which is turned into the pointer the caller gets.
  Twb_Player* Player(int32_t id, const std::string& name, uint16_t sect) {
    Twb_Player* p = Players.GetByIndex(Players.AddPlayer(id));
    p->SetName(name);
    p->FSectId = sect;
    return p;
  }
  // Dereferences the search result, so the sect has to be in the manager; SetUp adds it.
  Twb_Faction& Sect() { return *Sects.Find(kSect); }
  // Back to a formal member of the sect under its master, outside jail, nothing said.
  void Reset() {
    // A refused command leaves the menu open. It is closed here and a frame is run, so that the
    // next Choose starts from a new one.
    if (SessionSlot(&TSectsState::wb_MyFactionForm)) SessionSlot(&TSectsState::wb_MyFactionForm)->Close();
    Frame();
    // The player and the scene each carry a map number, and the jail cases change both, so both go
    // back.
    Own->SetMapNo(1000);
    Scene.FMapNo = 1000;
    Role.SetSectId(kSect);
    Sects.InOwnSect = 0;
    Sects.FoundedBefore = 0;
    Sect().LeaderId = kMaster;
    Sect().OfficerIds.fill(0);
    Commands->FPendingSectAction = 0;
    Log.FMessages.clear();
    // The result is dropped on purpose: reading it empties the record of what the last case sent.
    SentHex();
  }
  // Sends single bytes, so a character of more than one byte would arrive as several key presses.
  void Type(const std::string& bytes) {
    for (char c : bytes) H->KeyPress(c);
  }
  void MakeMaster() { Sect().LeaderId = kMe; }

  // Opens the menu as the help pages' end does and clicks the command's tab and entry.
  void Choose(int32_t code) {
    // An open menu is used again, so several commands can follow each other without a new opening.
    if (!SessionSlot(&TSectsState::wb_MyFactionForm)) SectEntryLink().OpenSectMenu();
    Frame();
    ASSERT_NE(SessionSlot(&TSectsState::wb_MyFactionForm), nullptr);
    // The hundreds of a code are the page and the rest counts entries from 1. Entries fill two
    // columns row by row: 305 is page 3, entry 4, so the left column at 70 and row 2 at 108 + 70 =
    // 178.
    const int32_t page = code / 100, entry = code % 100 - 1;
    // Pages count from 1, so the 0 in front only fills index 0.
    static constexpr int kTabX[] = {0, 50, 120, 200};
    Click(TOzm_MyFactionForm::kLeft + kTabX[page], TOzm_MyFactionForm::kTop + 70);
    Click(TOzm_MyFactionForm::kLeft + (entry % 2 == 0 ? 70 : 180),
          TOzm_MyFactionForm::kTop + 108 + 35 * (entry / 2));
    Frame();
  }
  // Calls the box's own handlers instead of clicking. A box that is not visible fails here and is
  // not pressed. The frame afterwards lets the closing of windows take effect before the test
  // looks.
  void PressBox(Twb_ConfirmForm& box, bool ok) {
    ASSERT_TRUE(box.Visible);
    if (ok) {
      box.OK();
    } else {
      box.Cancel();
    }
    Frame();
  }
};

// An empty Notice means that nothing may be said, and an empty Sent that nothing may go out.
// PendingAction defaults to 0 so that rows without one can leave it off.
struct TCommandCase {
  const char* Name;
  std::function<void(SectMenu&)> Setup;
  int32_t Code;
  std::string Notice;
  std::vector<std::string> Sent;
  int32_t PendingAction = 0;
};

TEST_F(SectMenu, EachStandingAndCommandGivesItsNoticeOrItsRequest) {
  const auto master = [](SectMenu& t) { t.MakeMaster(); };
  const auto jail = [](SectMenu& t) {
    t.Own->SetMapNo(kJailMap);
    t.Scene.FMapNo = kJailMap;
  };
  const auto trainee = [](SectMenu& t) { t.Sects.InOwnSect = 1; };
  // Several commands share one request and are told apart by the pending action: 108, 109, 201 and
  // 104 send A1 24 with 1, 2, 3 and 4, while 111 and 112 send 99 29 with their own code. The
  // duties sit in fixed places of OfficerIds: 1 allows titles, 2 mail and 5 pardons. Jail stops
  // even the master's rules, but not the abdication.
  const std::vector<TCommandCase> cases = {
      {"a member in jail", jail, 301, "在狱中无法执行指令", {}},
      {"the master in jail abdicates", [&](SectMenu& t) { master(t), jail(t); }, 104, "", {"A1 24"}, 4},
      {"the master in jail sees the rules", [&](SectMenu& t) { master(t), jail(t); }, 102, "在狱中无法执行指令", {}},
      {"no sect", [](SectMenu& t) { t.Role.SetSectId(0); }, 301, "你不是任何自创门派的弟子", {}},
      {"a built-in sect", [](SectMenu& t) { t.Role.SetSectId(98); }, 302, "你不是任何自创门派的弟子", {}},
      {"founding is open without a sect", [](SectMenu& t) { t.Role.SetSectId(0), t.Sects.FoundedBefore = 1; }, 101,
       "你已经开创过门派了喔", {}},
      {"a member at the master's rules", nullptr, 102, "你不是掌门人", {}},
      {"a member at the merge", nullptr, 113, "你不是掌门人", {}},
      {"a member without the mail duty", nullptr, 202, "无权使用此指令", {}},
      {"a member with the title duty", [](SectMenu& t) { t.Sect().OfficerIds[1] = kMe; }, 201, "", {"A1 24"}, 3},
      {"a trainee deposes", trainee, 305, "见习生无法使用此指令", {}},
      {"a trainee nominates", trainee, 306, "见习生无法使用此指令", {}},
      {"a trainee counts votes", trainee, 308, "见习生无法使用此指令", {}},
      {"a trainee sees the status", trainee, 301, "", {"A1 09"}},
      {"the master's rules", master, 102, "", {"A1 08"}},
      {"a member's rules", nullptr, 302, "", {"A1 08"}},
      {"the master expels", master, 103, "", {"A1 25"}},
      {"the master warns", master, 108, "", {"A1 24"}, 1},
      {"the master forgives", master, 109, "", {"A1 24"}, 2},
      {"the master's lineage", master, 111, "", {"99 29"}, 111},
      {"the master expels a trainee", master, 112, "", {"99 29"}, 112},
      {"the master's points", master, 106, "", {"A1 16"}},
      {"the master's members", master, 107, "", {"A1 0A"}},
      {"notes", nullptr, 307, "", {"A1 18"}},
      {"deposing", nullptr, 305, "", {"A1 15"}},
      {"counting votes with a master", nullptr, 308, "掌门尚在，勿轻举妄动", {}},
      {"counting votes without one", [](SectMenu& t) { t.Sect().LeaderId = 0; }, 308, "", {"A1 1C"}},
      {"a formal member joins", nullptr, 309, "你已经是正式门派人员了", {}},
      {"a vote with no merge", nullptr, 311, "无并派状态 无法投票", {}},
      {"the warning list", nullptr, 310, "", {"A1 22"}},
      {"a pardon with the duty", [](SectMenu& t) { t.Sect().OfficerIds[5] = kMe; }, 203, "", {"A1 17"}},
      {"nominating with a master", nullptr, 306, "掌门尚在，勿轻举妄动", {}},
  };
  for (const TCommandCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Reset();
    // Rows with nullptr hold an empty function, which would throw if it were called.
    if (c.Setup) c.Setup(*this);
    Choose(c.Code);
    // LastNotice needs at least one message, so an empty log is turned into an empty string first.
    EXPECT_EQ(Log.FMessages.empty() ? std::string() : LastNotice(), c.Notice);
    EXPECT_EQ(SentHex(), c.Sent);
    EXPECT_EQ(Commands->FPendingSectAction, c.PendingAction);
    // A command that went out closed the menu.
    if (!c.Sent.empty()) {
      EXPECT_EQ(SessionSlot(&TSectsState::wb_MyFactionForm), nullptr);
    }
  }
}

TEST_F(SectMenu, DonatingTakesUpToTheMoneyCarried) {
  Role.FMoney = 500;
  // The whole sum may be given but not one more: 500 is 1F4 in hexadecimal and goes out low byte
  // first as F4 01 00 00, while 501 is refused. An amount of 0 ends without a request and without
  // a notice.
  for (const auto& [amount, notice, sent] : std::vector<std::tuple<int32_t, std::string, std::vector<std::string>>>{
           {500, "", {"A1 10 F4 01 00 00"}}, {501, "金钱不足", {}}, {0, "", {}}}) {
    SCOPED_TRACE(amount);
    Log.FMessages.clear();
    Choose(303);
    ASSERT_NE(SessionSlot(&TSectsState::wb_MyFactionForm), nullptr);
    // The menu is only hidden while the amount is asked for, so the slot is still filled.
    EXPECT_FALSE(SessionSlot(&TSectsState::wb_MyFactionForm)->Visible);
    ASSERT_TRUE(wb_TextInputForm && wb_TextInputForm->Visible);
    Type(std::to_string(amount));
    wb_TextInputForm->OK();
    Frame();
    EXPECT_EQ(Log.FMessages.empty() ? std::string() : LastNotice(), notice);
    EXPECT_EQ(SentHex(), sent);
    // The menu closes after each of the three amounts, also the refused one, so each round opens a
    // new one.
    EXPECT_EQ(SessionSlot(&TSectsState::wb_MyFactionForm), nullptr);
  }
}

TEST_F(SectMenu, ANomineeMustBeOnLineAndOfTheSect) {
  // While the sect has a master, a nomination is refused before any name is asked.
  Sect().LeaderId = 0;
  // Nobody is not in the player manager, Stranger is in it but belongs to sect 7, and Mate passes
  // both checks. Mate's id 7001 is sent as four bytes, low byte first.
  for (const auto& [name, notice, sent] : std::vector<std::tuple<std::string, std::string, std::vector<std::string>>>{
           {"Nobody", "此人不在线上", {}}, {"Stranger", "此人非本门派", {}}, {"Mate", "", {"A1 1B 59 1B 00 00"}}}) {
    SCOPED_TRACE(name);
    Log.FMessages.clear();
    Choose(306);
    ASSERT_TRUE(wb_OzmTextInputForm);
    Type(name);
    wb_OzmTextInputForm->Confirm();
    Frame();
    EXPECT_EQ(Log.FMessages.empty() ? std::string() : LastNotice(), notice);
    EXPECT_EQ(SentHex(), sent);
    EXPECT_EQ(SessionSlot(&TSectsState::wb_MyFactionForm), nullptr);
  }
}

TEST_F(SectMenu, ANominationWithANameInputAlreadyOpenKeepsTheMenuShown) {
  Sect().LeaderId = 0;
  // Takes the place of the one name input before the menu asks for it.
  auto* other = new TOzm_TextInputForm(TOzm_TextInputForm::kNoList);
  wb_OzmTextInputForm = other;
  H->AddForm(other);
  Choose(306);
  ASSERT_NE(SessionSlot(&TSectsState::wb_MyFactionForm), nullptr);
  // The nomination cannot open its own input here. A hidden menu would wait for an answer that
  // never comes, so it has to stay visible.
  EXPECT_TRUE(SessionSlot(&TSectsState::wb_MyFactionForm)->Visible);
  other->Close();
  Frame();
}

TEST_F(SectMenu, MailAndMergeVotesAskFirst) {
  // The third duty place is the one that allows mail.
  Sect().OfficerIds[2] = kMe;
  Choose(202);
  // For the mail the menu is already gone while the question is up; it is not kept hidden.
  EXPECT_EQ(SessionSlot(&TSectsState::wb_MyFactionForm), nullptr);
  PressBox(*wb_OKCancelForm, true);
  EXPECT_EQ(Online.MailOpened, 1);

  // Without this flag the vote is refused with a notice, as in the table above.
  Role.FSectMergeVote = 1;
  // Cancel is an answer too: both buttons send a vote, 01 for yes and 02 for no.
  for (const auto& [ok, sent] : std::vector<std::pair<bool, std::string>>{{true, "9E 3C 01"}, {false, "9E 3C 02"}}) {
    Choose(311);
    PressBox(*wb_OKCancelForm, ok);
    EXPECT_EQ(SentHex(), std::vector<std::string>{sent});
    EXPECT_EQ(SessionSlot(&TSectsState::wb_MyFactionForm), nullptr);
  }
}

TEST_F(SectMenu, ATraineeJoinsFormallyAfterConfirming) {
  // The value 1 marks the player as a trainee; a formal member is refused this command.
  Sects.InOwnSect = 1;
  Choose(309);
  ASSERT_NE(SessionSlot(&TSectsState::wb_MyFactionForm), nullptr);
  // The menu is hidden and kept while the question is up, and closes once it is confirmed.
  EXPECT_FALSE(SessionSlot(&TSectsState::wb_MyFactionForm)->Visible);
  PressBox(*wb_OKCancelForm, true);
  EXPECT_EQ(SentHex(), std::vector<std::string>{"A1 1D"});
  EXPECT_EQ(SessionSlot(&TSectsState::wb_MyFactionForm), nullptr);
}

TEST_F(SectMenu, TheMenuReopensOnThePageItClosedOn) {
  Choose(302);  // page 3, then closes
  // The page is kept on the command panel and not in the menu, so it outlives the closed window.
  EXPECT_EQ(Commands->FSectMenuPage, 3);
  SectEntryLink().OpenSectMenu();
  ASSERT_NE(SessionSlot(&TSectsState::wb_MyFactionForm), nullptr);
  EXPECT_EQ(SessionSlot(&TSectsState::wb_MyFactionForm)->FPage, 3);
  // HitCommand takes positions inside the window and gives the code, or 0 off the entries. At 58,
  // 240 lies the left column of row 4, so 300 + 4 * 2 + 1 = 309; at 169, 205 the right column of
  // row 3, so 308.
  EXPECT_EQ(SessionSlot(&TSectsState::wb_MyFactionForm)->HitCommand(58, 240), 309);
  EXPECT_EQ(SessionSlot(&TSectsState::wb_MyFactionForm)->HitCommand(169, 205), 308);
  EXPECT_EQ(SessionSlot(&TSectsState::wb_MyFactionForm)->HitCommand(169, 275), 0);  // page 3 has 11 entries
  // This point hits no entry and gives 0.
  EXPECT_EQ(SessionSlot(&TSectsState::wb_MyFactionForm)->HitCommand(123, 100), 0);
}

// ---- Founding ----

TFoundingStanding Founder() {
  // Each number here is the smallest that still passes, so lowering any one of them by 1 must
  // bring a refusal.
  TFoundingStanding s;
  // At 75 seconds a unit this is 1,800,000 seconds, or 500 hours.
  s.OnlineUnits = 24000;
  s.Fame = 3000;
  s.JianghuExp = 3000;
  s.CombatExp = 8'000'000;
  s.InnerForce = s.Dodge = s.Parry = 80;
  s.SelfMadeArts = 1;
  s.Money = 5'000'000;
  s.Apprentices = 10;
  s.Support = 150;
  return s;
}

TEST(SectFounding, EachThresholdPassesAtItsLeastValueAndFailsOneBelow) {
  // An empty string means that nothing stands against the founding.
  EXPECT_EQ(FoundingRefusal(Founder()), "");
  // Each entry spoils a single condition and names the notice that has to follow. FoundedBefore
  // and SectId are the two that fail by being set instead of being too low.
  const std::vector<std::pair<std::function<void(TFoundingStanding&)>, std::string>> below = {
      {[](TFoundingStanding& s) { s.FoundedBefore = true; }, "你已经开创过门派了喔"},
      {[](TFoundingStanding& s) { s.OnlineUnits = 23999; }, "你在线时间还不够喔！"},
      {[](TFoundingStanding& s) { s.SectId = 3; }, "你已经有门派或师承了！"},
      {[](TFoundingStanding& s) { s.Fame = 2999; }, "名声不足"},
      {[](TFoundingStanding& s) { s.JianghuExp = 2999; }, "江湖历练不足"},
      {[](TFoundingStanding& s) { s.CombatExp = 7'999'999; }, "实战经验不足"},
      {[](TFoundingStanding& s) { s.InnerForce = 79; }, "基本内功等级不足"},
      {[](TFoundingStanding& s) { s.Dodge = 79; }, "闪躲踪跃等级不足"},
      {[](TFoundingStanding& s) { s.Parry = 79; }, "拆招卸力等级不足"},
      {[](TFoundingStanding& s) { s.SelfMadeArts = 0; }, "创立门派至少需自创一套武功"},
      {[](TFoundingStanding& s) { s.Money = 4'999'999; }, "门派设立金需500万"},
      {[](TFoundingStanding& s) { s.Apprentices = 9; }, "徒弟人数不足"},
      {[](TFoundingStanding& s) { s.Support = 149; }, "徒弟支持度不足"},
  };
  for (const auto& [lower, notice] : below) {
    // A fresh founder for each entry, so no earlier change can cause the refusal.
    TFoundingStanding s = Founder();
    lower(s);
    EXPECT_EQ(FoundingRefusal(s), notice);
  }
  // The first unmet condition speaks, not a later one.
  TFoundingStanding both = Founder();
  both.Fame = 0;
  both.Support = 0;
  EXPECT_EQ(FoundingRefusal(both), "名声不足");
  // A count whose seconds pass 32 bits is still a long time on line.
  TFoundingStanding huge = Founder();
  // 60,000,000 * 75 is 4,500,000,000 seconds, above the 4,294,967,295 that 32 bits can hold.
  huge.OnlineUnits = 60'000'000;
  EXPECT_EQ(FoundingRefusal(huge), "");
}

TEST_F(SectMenu, AFounderWaitsSixtySecondsWithoutButtonsThenTheWaitEnds) {
  // A founder may not belong to a sect, and SetUp leaves that to the test.
  Role.SetSectId(0);
  // Reaches the check through the fixture's answer to the question for the time on line.
  OnlineTime = 24000;
  Role.FFame = Role.FJianghuExp = 3000;
  Role.FCombatExp = 8'000'000;
  // The three skills that the founding check wants at level 80 or more.
  for (size_t skill : {5u, 12u, 13u}) Role.FBasicSkills[skill].Level = 80;
  // An art with this number has to count as self-made, or the founding would be refused for want
  // of one.
  Role.FArts[0].ArtNo = 10001;
  Role.FMoney = 5'000'000;
  for (int i = 0; i < 10; ++i) Role.FApprentices[static_cast<size_t>(i)].Id = 9000 + i;
  // This byte carries the apprentices' support, and 150 is the least that passes.
  Role.FSectByte = 150;
  Choose(101);
  EXPECT_TRUE(Log.FMessages.empty());
  EXPECT_EQ(SentHex(), std::vector<std::string>{"A1 1F"});
  EXPECT_EQ(SessionSlot(&TSectsState::wb_MyFactionForm), nullptr);
  // The box is still read after the wait is over, so ending the wait may only hide it.
  TOzm_OKCancelForm& box = *wb_OzmOKCancelForm;
  ASSERT_TRUE(box.Visible);
  EXPECT_FALSE(TextsOf("系统已经通知你的徒弟群们，请耐心等候它们的同意权").empty());
  // With both buttons gone, the founder can neither confirm nor cancel the wait.
  EXPECT_FALSE(box.OKButton->Visible);
  EXPECT_FALSE(box.CancelButton->Visible);
  EXPECT_EQ(box.ShowCountdown, 1);
  // After 59 seconds nothing may have gone out yet. The three seconds that follow carry the count
  // past 60 with some room, so the test does not hang on the exact tick.
  for (int s = 0; s < 59; ++s) Advance(1000);
  EXPECT_TRUE(SentHex().empty());
  for (int s = 0; s < 3; ++s) Advance(1000);
  // Exactly one request: the seconds after the end must not send another.
  EXPECT_EQ(SentHex(), std::vector<std::string>{"A1 21"});
  EXPECT_FALSE(box.Visible);
}

// ---- The merge check ----

std::string StatusBlock(uint16_t members, uint16_t votes, uint16_t state) {
  // Filled with zeros, so the fields that are not set read as 0 or as empty names.
  std::string b(TSectStatusBlock::kSize, '\0');
  // Writes 16 bits low byte first. The members stand at 65, the agreeing votes at 96 and the state
  // of the merge at 100.
  const auto put16 = [&](size_t at, uint16_t v) {
    b[at] = static_cast<char>(v & 0xFF);
    b[at + 1] = static_cast<char>(v >> 8);
  };
  put16(65, members);
  put16(96, votes);
  put16(100, state);
  return b;
}

TEST_F(SectMenu, TheMergeEntryWaitsForTheStatusBlockAndReadsItsShares) {
  // For a plain member the merge entry is refused with a notice, and no block would be asked for.
  MakeMaster();
  Choose(113);
  EXPECT_EQ(SentHex(), std::vector<std::string>{"A1 09"});
  // Unlike other commands that send, this one keeps the menu open, because the reply belongs to
  // it.
  ASSERT_NE(SessionSlot(&TSectsState::wb_MyFactionForm), nullptr);
  TSectsState& windows = *SectsState();
  ASSERT_TRUE(windows.MainWaitsForMergeData());
  // Any state other than 0 counts as under way, so 2 does as well as 1. The votes and members are
  // passed on as they came, also with no members at all or with no merge running.
  for (const auto& [members, votes, state] : std::vector<std::tuple<uint16_t, uint16_t, uint16_t>>{
           {10, 5, 1}, {9, 4, 2}, {0, 0, 1}, {10, 10, 0}}) {
    const TSectMergeState merge = windows.TakeMergeData(StatusBlock(members, votes, state));
    EXPECT_EQ(merge.UnderWay, state != 0);
    EXPECT_EQ(merge.AgreeingVotes, votes);
    EXPECT_EQ(merge.Members, members);
  }
  // The menu keeps the whole block and not only the three values read from it.
  EXPECT_EQ(SessionSlot(&TSectsState::wb_MyFactionForm)->FStatusCopy.size(), TSectStatusBlock::kSize);
  windows.CloseMain();
  EXPECT_EQ(SessionSlot(&TSectsState::wb_MyFactionForm), nullptr);
  // The waiting ends with the window, so a late block finds nobody waiting for it.
  EXPECT_FALSE(windows.MainWaitsForMergeData());
}

TEST(SectStatusBlock, NamesStayInsideTheirFields) {
  // Filled with letters, so a name read past its field would show up as extra x characters.
  std::string b(TSectStatusBlock::kSize, 'x');
  // As a signed char 200 is negative, so the reader has to take the length as unsigned before it
  // limits it.
  b[4] = static_cast<char>(200);   // master: at most 16
  b[21] = static_cast<char>(200);  // founder: at most 18
  b[40] = static_cast<char>(3);
  const TSectStatusBlock s = ReadSectStatusBlock(b);
  EXPECT_EQ(s.MasterName, std::string(16, 'x'));
  EXPECT_EQ(s.FounderName, std::string(18, 'x'));
  // The length byte at 40 says 3, so the name ends there although letters follow.
  EXPECT_EQ(s.SectName, "xxx");
  // A block of only 103 bytes is still read without a fault, and its member count is 0.
  EXPECT_EQ(ReadSectStatusBlock(std::string(103, '\0')).Members, 0);
}

}  // namespace
