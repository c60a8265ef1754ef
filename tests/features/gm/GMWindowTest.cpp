// The game master's command window in a game session of its own: which rows a game
// master may run by his id and address, the prompts each row asks and the bytes it
// sends, the remembered name, the item request's steps, the answers that fill the lock
// list and the attribute view, and the chooser's player.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/EventAnswer.h"
#include "support/LeBytes.h"
#include "features/gm/GMForm.h"
#include "features/gm/GMResultForms.h"
#include "features/gm/GMState.h"
#include "engine/util/GameNotice.h"
#include "hud/CommandFixture.h"
#include "net/PayloadReader.h"
#include "ui/Editor.h"
#include "ui/TextInputForm.h"
#include "world/NPCManager.h"
#include "world/session/Dispatch.h"
#include "world/session/GameEvents.h"
#include "world/session/GameModule.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "world/WorldState.h"

void RegisterGM(TGameModule& m);

namespace {

constexpr const char* kOutside = "10.0.0.5";

struct GMWindow : TCommandTest {
  TDispatch Handlers;
  TGameModule Modules{Handlers};
  TSessionContext Context;
  std::unique_ptr<TGameSession> Session;
  std::string Address = kOutside;
  int MonitorOns = 0;
  // The main form's monitor switch, which the shell answers in the game.
  TEventAnswer<TGMMonitorStarted> Monitor{Modules, [this](TGMMonitorStarted&) { ++MonitorOns; }};
  std::vector<std::string> Notices;
  TNoticeSink SavedNotices;

  void SetUp() override {
    TCommandTest::SetUp();
    RegisterGM(Modules);
    SavedNotices = SetNoticeSink({[this](const std::string& t, int) { Notices.push_back(t); }, nullptr});
    SetGMAddressProbe([this] { return Address; });
    Session = std::make_unique<TGameSession>(Modules);
    wb_GameSession = Session.get();
  }
  void TearDown() override {
    wb_GameSession = nullptr;
    Session.reset();
    SetGMAddressProbe({});
    SetNoticeSink(SavedNotices);
    SessionValue(&TWorldState::wb_LabelsAtFeet) = 0;
    SessionValue(&TWorldState::wb_HideNpc41) = 0;
    TCommandTest::TearDown();
  }
  std::string Notice() const { return Notices.empty() ? std::string() : Notices.back(); }
  // F9 for a game master of this id at this address.
  TSC_GMForm& Open(int32_t id, const std::string& address = kOutside) {
    Role.FId = id;
    Address = address;
    TSC_GMForm::OpenFromKey();
    EXPECT_NE(SessionSlot(&TGMState::wb_GMForm), nullptr);
    return *SessionSlot(&TGMState::wb_GMForm);
  }
  // The dialog that asks now: the modal one among the shared and the game master's.
  Twb_TextInputForm* Asking() const {
    for (Twb_TextInputForm* d : {wb_TextInputForm, wb_GMTextInputForm1, wb_GMTextInputForm2, wb_GMTextInputForm3})
      if (d && H->ModalOwner == d) return d;
    return nullptr;
  }
  std::string Prompt() const { return Asking() ? Asking()->Prompt : std::string(); }
  void Answer(const std::string& typed) {
    Twb_TextInputForm* d = Asking();
    ASSERT_NE(d, nullptr);
    d->Editor->SetText(typed);
    d->OK();
  }
  void Cancel() {
    Twb_TextInputForm* d = Asking();
    ASSERT_NE(d, nullptr);
    d->Cancel();
  }
  // Clicks list row Row (1-based) as the pointer does.
  void ClickRow(int32_t row) {
    TSC_GMForm* w = SessionSlot(&TGMState::wb_GMForm);
    ASSERT_NE(w, nullptr);
    // Twelve rows show: the arrows bring the row into view first.
    while (row - 1 - w->FFirstRow >= TSC_GMListForm::kShownRows) w->ScrollDown();
    while (row - 1 < w->FFirstRow) w->ScrollUp();
    w->MouseDown(0, w->Left + 20, w->Top + 80 + 21 * (row - 1 - w->FFirstRow) + 5);
  }
};

TEST_F(GMWindow, TheIdAndTheAddressDecideWhatARowDoes) {
  struct Case {
    int32_t Id;
    const char* Address;
    int32_t Row;
    const char* Notice;  // "无此权限" for a refused row
    const char* Prompt;  // the first question, empty for none
    const char* Typed;   // the answer to it
    std::vector<std::string> Sent;
  };
  const std::string inHouse = kGMInHouseAddress;
  const Case cases[] = {
      // List C outside: a marked row is refused; jumping asks for the id and sends it.
      {120, kOutside, 1, "无此权限", "", "", {}},
      {120, kOutside, 3, "", "请输入玩家ID", "777", {"73 09 03 00 00 03"}},
      {120, kOutside, 9, "无此权限", "", "", {}},
      {120, kOutside, 19, "无此权限", "", "", {}},
      {120, kOutside, 22, "", "请输入玩家ID", "777", {"73 09 03 00 00 14"}},
      // Rows 13 and 14 run under the label "无".
      {120, kOutside, 13, "", "请输入ID", "", {}},
      {120, kOutside, 14, "", "请输入组织名称", "", {}},
      // 351..360 run rows 3, 6, 7 and 16 only; the others do nothing at all.
      {355, kOutside, 4, "", "", "", {}},
      {355, kOutside, 7, "", "请输入玩家ID", "12", {"73 0C 00 00 00 06"}},
      // Group X renames, but may not mute though its label has no mark.
      {81, kOutside, 9, "", "请输入玩家ID", "", {}},
      {81, kOutside, 1, "无此权限", "", "", {}},
      {81, kOutside, 19, "无此权限", "", "", {}},
      // In house nothing is refused.
      {75, inHouse.c_str(), 1, "", "请输入玩家ID", "5", {"73 05 00 00 00 01"}},
      {355, inHouse.c_str(), 4, "", "请输入玩家ID", "5", {"73 05 00 00 00 04"}},
      {120, inHouse.c_str(), 19, "", "请输入玩家ID", "5", {"73 05 00 00 00 11"}},
      // The players on the map are for 300..400; the battle slot for 90..400.
      {200, kOutside, 6, "", "", "", {}},
      {85, kOutside, 21, "", "", "", {}},
      {120, kOutside, 21, "", "请输入场次号码", "33", {"73 21 00 00 00 14", "96 03 21 00"}},
      // The status queries go at once and free the window.
      {120, kOutside, 17, "", "", "", {"73 10 00 00 00 10"}},
      {75, kOutside, 8, "", "请输入玩家ID", "-", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.Id) + " " + c.Address + " row " + std::to_string(c.Row));
    Notices.clear();
    Requests.Sent();
    Open(c.Id, c.Address);
    ClickRow(c.Row);
    EXPECT_EQ(Notice(), c.Notice);
    EXPECT_EQ(Prompt(), c.Prompt);
    if (*c.Typed) Answer(c.Typed);
    else if (Asking()) Cancel();
    EXPECT_EQ(SentHex(), c.Sent);
    // The next case's window reads its id and address anew.
    if (SessionSlot(&TGMState::wb_GMForm)) SessionSlot(&TGMState::wb_GMForm)->Dismiss();
    Frame();
  }
}

TEST_F(GMWindow, TheListFollowsTheIdAndTheInHouseListIsAppended) {
  EXPECT_EQ(GMCommandList(120, false).front(), "禁言(无此权限)");
  EXPECT_EQ(GMCommandList(81, false)[8], "帮玩家改名字");
  EXPECT_EQ(GMCommandList(75, false)[12], "要物品");
  EXPECT_EQ(GMCommandList(75, false)[8], "帮玩家改名字(无此权限)");
  EXPECT_TRUE(GMCommandList(401, false).empty());
  const std::vector<std::string> inHouse = GMCommandList(75, true);
  ASSERT_EQ(inHouse.size(), 44u);
  EXPECT_EQ(std::vector<std::string>(inHouse.begin(), inHouse.begin() + 22), GMCommandList(75, false));
  EXPECT_EQ(inHouse[22 + 8], "帮玩家改名字");
  // Twenty-two rows are reachable whatever the list holds.
  TSC_GMForm& w = Open(75, kGMInHouseAddress);
  EXPECT_EQ(w.FRowCount, 22);
  EXPECT_EQ(w.FVisibleRows, 12);
  for (int i = 0; i < 10; ++i) w.ScrollDown();
  EXPECT_EQ(w.FFirstRow, 10);
  EXPECT_EQ(w.FVisibleRows, 12);
}

TEST_F(GMWindow, CommandNumbersFollowTheRows) {
  const uint8_t expected[22] = {1, 2, 3, 4, 5, 22, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21};
  for (int32_t row = 1; row <= 22; ++row) EXPECT_EQ(GMCommandOfRow(row), expected[row - 1]) << row;
  // The repeat key replays by the command number: row 19 (unlock) keeps 18, which the
  // replay sends as 17; row 22 keeps 21.
  Open(120, kGMInHouseAddress);
  ClickRow(19);
  Answer("5");
  EXPECT_EQ(H->GMKind, 18);
  EXPECT_EQ(H->GMTarget, 5u);
}

TEST_F(GMWindow, TheNewNameFollowsTheRenameOnlyAndAFreshWindowForgetsIt) {
  Open(81, kGMInHouseAddress);
  ClickRow(9);
  Answer("500");
  EXPECT_EQ(Prompt(), "请输入新名字");
  EXPECT_EQ(Asking(), wb_GMTextInputForm1);
  Answer("abc");
  EXPECT_EQ(SentHex(), std::vector<std::string>{"73 F4 01 00 00 08 61 62 63"});
  EXPECT_EQ(GMState()->FStoredTarget, 500);
  // A later disconnect of another player carries no stale name.
  ClickRow(4);
  Answer("600");
  EXPECT_EQ(SentHex(), std::vector<std::string>{"73 58 02 00 00 04"});
  // The id by name sends the stored target and the typed name.
  ClickRow(15);
  EXPECT_EQ(Prompt(), "请输入玩家姓名");
  Answer("xy");
  EXPECT_EQ(SentHex(), std::vector<std::string>{"73 F4 01 00 00 0E 78 79"});
  EXPECT_EQ(SessionSlot(&TGMState::wb_GMForm)->FGMText, "xy");
  // Row 10 (group X may not ask it outside: the in-house window here) sends 9 twice
  // and frees the window; the next F9 builds a new one.
  ClickRow(10);
  EXPECT_EQ(SentHex(), std::vector<std::string>{"73 09 00 00 00 09"});
  EXPECT_EQ(SessionSlot(&TGMState::wb_GMForm), nullptr);
  Frame();
  EXPECT_EQ(Open(81).FGMText, "");
  EXPECT_EQ(GMState()->FStoredTarget, 500) << "the stored target outlives the window";
}

TEST_F(GMWindow, TheItemRequestAsksThreeTimesAndSendsTwice) {
  GMState()->FStoredTarget = 42;
  Open(75);
  ClickRow(13);
  EXPECT_EQ(Prompt(), "请输入ID");
  Answer("300");
  // The player id goes at once in its 16-bit copy, after the stored target.
  EXPECT_EQ(SentHex(), std::vector<std::string>{"73 2A 00 00 00 0C 2C 01 01"});
  EXPECT_EQ(Prompt(), "请输入物品名称");
  EXPECT_EQ(Asking(), wb_GMTextInputForm3);
  Answer("1234");
  EXPECT_EQ(GMState()->FItemNumber, 1234);
  EXPECT_EQ(Prompt(), "请选择数量");
  EXPECT_EQ(Asking(), wb_GMTextInputForm2);
  Answer("5");
  EXPECT_EQ(SentHex(), std::vector<std::string>{"73 2C 01 00 00 0C D2 04 05"});
  // A count past a byte is not sent.
  ClickRow(13);
  Answer("300");
  Requests.Sent();
  Answer("1234");
  Answer("256");
  EXPECT_TRUE(SentHex().empty());
  // A player id past 16 bits asks on but sends nothing for its copy.
  ClickRow(13);
  Answer("70000");
  EXPECT_TRUE(SentHex().empty());
  EXPECT_EQ(Prompt(), "请输入物品名称");
  Cancel();
}

TEST_F(GMWindow, MonitorModeAsksMinutesThenThePlayerAndStartsTheMonitor) {
  Open(305);
  ClickRow(16);
  EXPECT_EQ(Prompt(), "请输入监控时间(分钟)");
  Answer("5");
  EXPECT_EQ(Prompt(), "    请输入玩家ID        （Monitor）");
  EXPECT_EQ(Asking(), wb_GMTextInputForm2);
  Answer("777");
  EXPECT_EQ(SentHex(), std::vector<std::string>{"73 09 03 00 00 0F"});
  EXPECT_EQ(SessionSlot(&TGMState::wb_GMForm)->FRepeatMinutes, 5);
  EXPECT_EQ(SessionSlot(&TGMState::wb_GMForm)->FRepeatValue, 777u);
  EXPECT_EQ(MonitorOns, 1);
  // Below 300 the id alone is asked.
  Open(120);
  SessionSlot(&TGMState::wb_GMForm)->FMonitorFlag = 0;
  ClickRow(16);
  EXPECT_EQ(Prompt(), "请输入玩家ID");
  Cancel();
  EXPECT_EQ(MonitorOns, 1) << "cancelled, nothing starts";
}

TEST_F(GMWindow, TheBattleSlotQueryGoesEvenWhenCancelled) {
  Open(120);
  ClickRow(21);
  Cancel();
  EXPECT_EQ(SentHex(), std::vector<std::string>{"96 03 FF FF"});
}

TEST_F(GMWindow, TheDisplaySwitchesByRank) {
  const struct {
    int32_t Id;
    uint8_t Labels, Npc41;
  } cases[] = {{85, 0, 0}, {120, 1, 0}, {305, 1, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Id);
    SessionValue(&TWorldState::wb_LabelsAtFeet) = SessionValue(&TWorldState::wb_HideNpc41) = 0;
    Open(c.Id);
    ClickRow(20);
    EXPECT_EQ(SessionValue(&TWorldState::wb_LabelsAtFeet), c.Labels);
    EXPECT_EQ(SessionValue(&TWorldState::wb_HideNpc41), c.Npc41);
    EXPECT_EQ(H->GMKind, 19);
    ClickRow(20);
    EXPECT_EQ(SessionValue(&TWorldState::wb_LabelsAtFeet), 0);
  }
}

TEST_F(GMWindow, TheAnswersFillTheLockListAndTheAttributeView) {
  Handlers.Dispatch(Context, 156, U32(1001) + U8(6) + U16(30) + U32(1002) + U8(8) + U16(5));
  ASSERT_NE(SessionSlot(&TGMState::wb_LockForm), nullptr);
  EXPECT_EQ(SessionSlot(&TGMState::wb_LockForm)->FRows, (std::vector<std::string>{"1001    加速器   30", "1002    check_byte   5"}));
  EXPECT_EQ(H->ModalOwner, SessionSlot(&TGMState::wb_LockForm));
  EXPECT_EQ(LockedPlayerLine(7, 10, 1), "7    Local 锁   1");
  // The server's own reasons: an index outside them shows its number; the time's low 16 bits.
  const std::string reasons = U8(2) + U8(1) + "a" + U8(2) + "bc";
  const std::string jailBytes = reasons + U32(2001) + U8(2) + U32(0x10007) + U32(2002) + U8(9) + U32(3);
  TPayloadReader jail(jailBytes, 154);
  EXPECT_EQ(ReadLockReasonList(jail), (std::vector<std::string>{"2001 bc 7", "2002 9 3"}));
  // Past 41 texts the rest are read over and dropped.
  std::string many = U8(43);
  for (int i = 0; i < 43; ++i) many += U8(1) + std::string(1, static_cast<char>('A' + i % 26));
  many += U32(5) + U8(42) + U32(1);
  TPayloadReader over(many, 154);
  EXPECT_EQ(ReadLockReasonList(over), std::vector<std::string>{"5 42 1"});
  // A cut entry drops the message.
  const std::string cutBytes = U8(0) + U32(5) + U8(1);
  TPayloadReader cut(cutBytes, 154);
  EXPECT_THROW(ReadLockReasonList(cut), TPayloadError);
  // The combat experience: six rows (missing records 0), an empty one and the sum.
  const std::string expBytes = U16(10) + U8(1) + U16(20) + U8(2);
  TPayloadReader exp(expBytes, 140);
  const std::vector<std::string> rows = ReadCombatExperience(exp);
  ASSERT_EQ(rows.size(), 8u);
  EXPECT_EQ(rows[0], "获得实战:10 场次1");
  EXPECT_EQ(rows[2], "获得实战:0 场次0");
  EXPECT_EQ(rows[6], "");
  EXPECT_EQ(rows[7], "获得总实战:30");
  std::string seven;
  for (int i = 0; i < 7; ++i) seven += U16(1) + U8(1);
  TPayloadReader tooMany(seven, 140);
  EXPECT_THROW(ReadCombatExperience(tooMany), TPayloadError);
}

TEST_F(GMWindow, ACloseButtonHidesItsWindowOnlyOnceItsPressedFrameHasShown) {
  // The command window, the lock list and the attribute view share the close button's
  // 250 ms: pressed, the window still shows and holds the mouse; then it hides, lets go
  // and stays made for the next answer or F9.
  const struct {
    const char* Name;
    int32_t CloseX;
    TSC_GMListForm* (*Show)(GMWindow&);
  } windows[] = {
      {"command window", 223, [](GMWindow& t) -> TSC_GMListForm* { return &t.Open(120); }},
      {"lock list", 253,
       [](GMWindow&) -> TSC_GMListForm* {
         ShowLockList({"1001    加速器   30"});
         return SessionSlot(&TGMState::wb_LockForm);
       }},
      {"attribute view", 253,
       [](GMWindow&) -> TSC_GMListForm* {
         ShowAttributeRows({"a"});
         return SessionSlot(&TGMState::wb_ShowAtrForm);
       }},
  };
  for (const auto& w : windows) {
    SCOPED_TRACE(w.Name);
    TSC_GMListForm* form = w.Show(*this);
    ASSERT_NE(form, nullptr);
    Frame();
    ASSERT_TRUE(form->Visible);
    Click(form->Left + w.CloseX + 8, form->Top + 5 + 8);
    Advance(240);
    EXPECT_TRUE(form->Visible);
    EXPECT_EQ(H->ModalOwner, form);
    Advance(20);
    Frame();
    EXPECT_FALSE(form->Visible);
    EXPECT_NE(H->ModalOwner, form);
  }
  // Hidden, not freed: the next F9 shows the same window again.
  TSC_GMForm* hidden = SessionSlot(&TGMState::wb_GMForm);
  EXPECT_EQ(&Open(120), hidden);
  EXPECT_TRUE(hidden->Visible);
}

TEST_F(GMWindow, TheChooserActsOnTheFigureAtTheClickedPlace) {
  // The own figure (5000), then 6001 on the own map, 6002 elsewhere, 6003 on the map.
  for (int32_t id : {6001, 6002, 6003}) {
    Twb_Man* m = Mans.GetByIndex(Mans.AddMan(id));
    m->SetMapNo(id == 6002 ? 2000 : 1000);
  }
  const struct {
    int32_t Row;   // 0-based row of the attribute view
    int32_t OptionY;  // the click in the chooser, from its top
    std::vector<std::string> Sent;
  } cases[] = {
      {2, 45 + 5, {"73 73 17 00 00 03"}},   // the third figure of the map: 6003; jump to him
      {1, 45 + 5, {"73 71 17 00 00 03"}},   // 6001
      {0, 130, {}},                          // outside both options: nothing sent
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Row);
    Open(305);
    ClickRow(6);
    ASSERT_NE(SessionSlot(&TGMState::wb_ShowAtrForm), nullptr);
    ASSERT_EQ(SessionSlot(&TGMState::wb_ShowAtrForm)->FRows.size(), 3u);
    EXPECT_EQ(SessionSlot(&TGMState::wb_ShowAtrForm)->FRows[1], "玩家ID:6001  昵称:" + Mans.GetByIndex(Mans.IndexOfId(6001))->GetName());
    TSC_ShowAtrForm* view = SessionSlot(&TGMState::wb_ShowAtrForm);
    view->MouseDown(0, view->Left + 20, view->Top + 80 + 21 * c.Row + 5);
    ASSERT_NE(SessionSlot(&TGMState::wb_SelForm), nullptr);
    TQOR_SelForm* chooser = SessionSlot(&TGMState::wb_SelForm);
    chooser->MouseDown(0, chooser->Left + 40, chooser->Top + c.OptionY);
    EXPECT_EQ(SentHex(), c.Sent);
    // Any click closes the chooser, the view and the command window.
    EXPECT_EQ(SessionSlot(&TGMState::wb_SelForm), nullptr);
    EXPECT_EQ(SessionSlot(&TGMState::wb_ShowAtrForm), nullptr);
    EXPECT_EQ(SessionSlot(&TGMState::wb_GMForm), nullptr);
    Frame();
  }
  // The second option watches: the last command becomes 17 with the player.
  Open(305);
  ClickRow(6);
  SessionSlot(&TGMState::wb_ShowAtrForm)->OpenChooser(2);
  SessionSlot(&TGMState::wb_SelForm)->MouseDown(0, SessionSlot(&TGMState::wb_SelForm)->Left + 40, SessionSlot(&TGMState::wb_SelForm)->Top + 45 + 23 + 5);
  EXPECT_EQ(H->GMKind, 17);
  EXPECT_EQ(H->GMTarget, 6003u);
  // Without the command window a row of the view does nothing.
  Frame();
  ShowAttributeRows({"a"});
  SessionSlot(&TGMState::wb_ShowAtrForm)->OpenChooser(0);
  EXPECT_EQ(SessionSlot(&TGMState::wb_SelForm), nullptr);
}

}  // namespace
