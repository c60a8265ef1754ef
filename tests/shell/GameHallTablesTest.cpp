// The game hall and its pop-up in the game stage: the settings chains as one table of
// clicks and entries against the requests they send, the entries each mode refuses,
// the page records of the hall's message, the flags the server's answers move, the
// buttons, and the password cut on a character boundary.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "WorldStageFixture.h"
#include "features/minigames/CasinoRules.h"
#include "features/minigames/Ozm_Casino.h"
#include "features/minigames/Ozm_CasinoMenu.h"
#include "features/minigames/B_GoGame.h"
#include "hud/NoteForm.h"
#include "scene/SceneCtrl.h"
#include "support/ByteString.h"
#include "support/OwnSender.h"
#include "ui/Cursor.h"
#include "ui/Editor.h"
#include "ui/OKCancelForm.h"
#include "ui/Ozm_Memo.h"
#include "ui/TextInputForm.h"
#include "world/Player.h"
#include "world/PlayerManager.h"
#include "features/minigames/MinigamesState.h"

namespace {

using worldstage::U32;

std::string B(std::initializer_list<int> bytes) {
  std::string out;
  for (int b : bytes) out += static_cast<char>(b);
  return out;
}
std::string Hex(const std::vector<std::string>& all) {
  static const char* const kDigits = "0123456789ABCDEF";
  std::string out;
  for (const std::string& m : all) {
    if (!out.empty()) out += " | ";
    for (size_t i = 0; i < m.size(); ++i) {
      const auto c = static_cast<uint8_t>(m[i]);
      out += (i ? " " : "") + std::string{kDigits[c >> 4], kDigits[c & 15]};
    }
  }
  return out;
}

constexpr int32_t kOwn = 10001, kAming = 20002, kXiaohong = 20003, kThird = 20004;
const char kDoubleByte[] = "\xB0\xA1";  // one GBK character

struct GameHallTables : WorldStage {
  void SetUp() override {
    WorldStage::SetUp();
    wb_MsgSender = FSender.get();
    AddPlayer(kAming, "阿明", 12);
    AddPlayer(kXiaohong, "小红", 5);
    AddPlayer(kThird, "老三", 130);
    if (wb_NoteForm) wb_NoteForm->FMessages.clear();
  }
  void TearDown() override {
    WorldStage::TearDown();
    wb_MsgSender = nullptr;
  }
  TOwnSender FSender;
  static void AddPlayer(int32_t id, const std::string& name, uint8_t figure) {
    Twb_Player* p = wb_PlayerManager->GetByIndex(wb_PlayerManager->AddPlayer(id));
    ASSERT_NE(p, nullptr);
    p->FName = name;
    p->FFigure = figure;
  }
  // A server message handled at once: what it sends stays queued for Taken().
  void Answer(uint8_t code, const std::string& payload) { Ctrl().DispatchServerMessage(code, payload); }
  // A frame; what was queued before it is kept for Taken().
  void Frame() {
    const std::vector<std::string> queued = Sent();
    FTaken.insert(FTaken.end(), queued.begin(), queued.end());
    TickAt(wb_NowTime + 20);
  }
  // The requests sent since the last call.
  std::vector<std::string> Taken() {
    std::vector<std::string> out = std::move(FTaken);
    FTaken.clear();
    const std::vector<std::string> queued = Sent();
    out.insert(out.end(), queued.begin(), queued.end());
    return out;
  }
  std::vector<std::string> FTaken;
  std::string Notices() const {
    std::string all;
    for (const auto& m : wb_NoteForm->FMessages) all += (all.empty() ? "" : "|") + m.Text;
    return all;
  }
  // The hall of Type with the page the server sends first.
  TOzm_Casino& OpenHall(uint8_t type, const std::string& page = std::string()) {
    CasinoChosenType() = type;
    Answer(184, B({32}) + page);
    EXPECT_NE(SessionSlot(&TMinigamesState::wb_Casino), nullptr);
    EXPECT_EQ(CasinoChosenType(), 0);
    Taken();
    return *SessionSlot(&TMinigamesState::wb_Casino);
  }
  // Clicks table T of page 1 in the hall.
  void ClickTable(int t) {
    const int c = (t - 1) % 4;
    const int y = t <= 4 ? 60 : 196;
    SessionSlot(&TMinigamesState::wb_Casino)->MouseDown(TShiftState{}, TOzm_Casino::kLeft + 50 + 117 * c, TOzm_Casino::kTop + y);
  }
  // The player's own table T opened by the server (type, state public, value 10).
  void OwnTableOpened(uint8_t type, uint8_t t) {
    std::string extra;
    if (type == 1 || type == 2 || type == 4) extra = B({1}) + U32(500);
    if (type == 5 || type == 6) extra = B({1, 2});
    Answer(184, B({35, 1, type, t, 2, 10}) + extra + B({0}) + U32(kOwn));
  }
};

// ---- The settings chains ----

// One step of a chain: a click on a row of a list mode, or an entry (with OK).
struct TStep {
  int Row;  // 0: an entry
  std::string Entry;
};

TEST_F(GameHallTables, TheSettingsChainsSendTheirRequests) {
  struct Case {
    const char* Name;
    uint8_t Type;
    int Table;
    std::vector<TStep> Steps;
    std::vector<int> Modes;  // the mode open before each step
    std::vector<std::string> Sent;
  } const kCases[] = {
      {"Go, private ab, 6,000,000, 10 minutes", 1, 3,
       {{2, ""}, {0, "ab"}, {0, ""}, {1, ""}, {0, "6000000"}, {0, "10"}},
       {2, 3, 4, 9, 13, 5},
       {B({0x98, 0xC1, 1, 3, 1, 0x80, 0x8D, 0x5B, 0}),
        B({0x98, 0x19, 1, 3, 'a', 'b', ' ', ' ', ' ', ' ', 10}) + "桌长无讯息留言"}},
      {"chess, public, 2 minutes", 2, 1,
       {{1, ""}, {0, "  hi  "}, {1, ""}, {0, "0"}, {0, "2"}},
       {2, 4, 9, 13, 6},
       {B({0x98, 0xC1, 2, 1, 1, 0, 0, 0, 0}), B({0x98, 0x19, 2, 1, ' ', ' ', ' ', ' ', ' ', ' ', 2}) + "hi"}},
      {"five-in-a-row, public, 30 seconds", 4, 8,
       {{1, ""}, {0, "x"}, {1, ""}, {0, "6000"}, {0, "30"}},
       {2, 4, 9, 13, 8},
       {B({0x98, 0xC1, 4, 8, 1, 0x70, 0x17, 0, 0}), B({0x98, 0x19, 4, 8, ' ', ' ', ' ', ' ', ' ', ' ', 30}) + "x"}},
      {"chips mahjong, table 7, level 2", 5, 7,
       {{1, ""}, {0, "go"}, {1, ""}, {2, ""}, {0, "8"}},
       {2, 4, 9, 11, 10},
       {B({0x98, 0xB6, 7, 2, 1}), B({0x98, 0xC1, 5, 7, 1, 2, 0, 0, 0}),
        B({0x98, 0x19, 5, 7, ' ', ' ', ' ', ' ', ' ', ' ', 8}) + "go"}},
      {"card game, table 7, level 4: never 193", 6, 7,
       {{1, ""}, {0, "go"}, {1, ""}, {4, ""}, {0, "20"}},
       {2, 4, 9, 11, 12},
       {B({0x98, 0xBC, 7, 4, 1}), B({0x98, 0x19, 6, 7, ' ', ' ', ' ', ' ', ' ', ' ', 20}) + "go"}},
      {"mahjong, private: the coin and stake the hall holds", 3, 5,
       {{2, ""}, {0, "pw"}, {0, "mj"}, {0, "45"}},
       {2, 3, 4, 7},
       {B({0x98, 0xC1, 3, 5, 0, 0, 0, 0, 0}), B({0x98, 0x19, 3, 5, 'p', 'w', ' ', ' ', ' ', ' ', 45}) + "mj"}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.Name);
    TOzm_Casino& hall = OpenHall(c.Type);
    ClickTable(c.Table);
    ASSERT_EQ(hall.FSelected, c.Table);
    for (size_t i = 0; i < c.Steps.size(); ++i) {
      ASSERT_NE(SessionSlot(&TMinigamesState::wb_CasinoMenu), nullptr) << i;
      TOzm_CasinoMenu& menu = *SessionSlot(&TMinigamesState::wb_CasinoMenu);
      EXPECT_EQ(menu.FMode, c.Modes[i]) << i;
      EXPECT_TRUE(FTaken.empty()) << i;
      if (c.Steps[i].Row) {
        menu.ClickRow(c.Steps[i].Row);
      } else if (menu.FMemo) {
        menu.FMemo->CurrentLine = c.Steps[i].Entry;
        menu.EnterPressed();
      } else {
        ASSERT_NE(menu.FEditor, nullptr);
        menu.FEditor->SetText(c.Steps[i].Entry);
        menu.EnterPressed();
      }
      Frame();
    }
    EXPECT_EQ(SessionSlot(&TMinigamesState::wb_CasinoMenu), nullptr);
    EXPECT_EQ(Hex(Taken()), Hex(c.Sent));
    EXPECT_TRUE(hall.FSettingsKept);
    EXPECT_FALSE(hall.FFree);
    hall.Dismiss();
    Frame();
  }
}

TEST_F(GameHallTables, TheGameTypeListChoosesTypesOneTwoFourFiveSix) {
  const std::pair<int, uint8_t> kRows[] = {{1, 1}, {2, 2}, {3, 4}, {4, 5}, {5, 6}};
  for (const auto& [row, type] : kRows) {
    TOzm_CasinoMenu::OpenMode(1);
    ASSERT_NE(SessionSlot(&TMinigamesState::wb_CasinoMenu), nullptr);
    // The rows stand 25 pixels apart from 90 below the top.
    SessionSlot(&TMinigamesState::wb_CasinoMenu)->MouseDown(TShiftState{}, 300 + 150, 110 + 90 + 25 * (row - 1) + 5);
    Frame();
    EXPECT_EQ(SessionSlot(&TMinigamesState::wb_CasinoMenu), nullptr);
    EXPECT_EQ(Hex(Taken()), Hex({B({0x98, 0x16, type, 1})})) << row;
    EXPECT_EQ(CasinoChosenType(), type);
  }
  // Closing without a choice hands the cursor back.
  wb_Cursor->CursorMode = 2;
  TOzm_CasinoMenu::OpenMode(1);
  SessionSlot(&TMinigamesState::wb_CasinoMenu)->MouseDown(TShiftState{}, 300 + 255, 110 + 18);
  Frame();
  EXPECT_EQ(SessionSlot(&TMinigamesState::wb_CasinoMenu), nullptr);
  EXPECT_EQ(wb_Cursor->CursorMode, 0);
  EXPECT_TRUE(Taken().empty());
}

// Entries the modes refuse clear the editor (or do nothing when empty) and the pop-up
// stays; the entertainment coin is not open.
TEST_F(GameHallTables, RefusedEntriesKeepThePopUp) {
  struct Case {
    uint8_t Mode;
    uint8_t Coin;
    std::string Entry;
    bool Accepted;
    bool Cleared;
  } const kCases[] = {
      {13, 1, "6000000", true, false}, {13, 1, "6000001", false, true}, {13, 2, "6000", true, false},
      {13, 2, "6001", false, true},    {13, 1, "", false, false},       {5, 1, "0", false, true},
      {5, 1, "16", false, true},       {5, 1, "1", true, false},        {5, 1, "15", true, false},
      {3, 1, "   ", false, false},     {10, 1, "11", false, true},      {12, 1, "9", false, true},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::to_string(c.Mode) + " " + c.Entry);
    TOzm_Casino& hall = OpenHall(1);
    hall.FSelected = 2;
    hall.FCoin = c.Coin;
    TOzm_CasinoMenu::OpenMode(c.Mode);
    TOzm_CasinoMenu* menu = SessionSlot(&TMinigamesState::wb_CasinoMenu);
    ASSERT_NE(menu, nullptr);
    menu->FEditor->SetText(c.Entry);
    menu->EnterPressed();
    Frame();
    EXPECT_EQ(SessionSlot(&TMinigamesState::wb_CasinoMenu) != menu, c.Accepted);
    if (!c.Accepted) {
      EXPECT_EQ(menu->FEditor->Text, c.Cleared ? "" : c.Entry);
    }
    Taken();
    if (SessionSlot(&TMinigamesState::wb_CasinoMenu)) SessionSlot(&TMinigamesState::wb_CasinoMenu)->Close();
    hall.Dismiss();
    Frame();
  }
  TOzm_Casino& hall = OpenHall(1);
  hall.FSelected = 2;
  TOzm_CasinoMenu::OpenMode(9);
  SessionSlot(&TMinigamesState::wb_CasinoMenu)->ClickRow(2);
  EXPECT_EQ(Notices(), "此功能尚未开放");
  ASSERT_NE(SessionSlot(&TMinigamesState::wb_CasinoMenu), nullptr);
  EXPECT_EQ(SessionSlot(&TMinigamesState::wb_CasinoMenu)->FMode, 9);
  // No drops the selected table.
  TOzm_CasinoMenu::OpenMode(5);
  SessionSlot(&TMinigamesState::wb_CasinoMenu)->MouseDown(TShiftState{}, 400 + 160, 160 + 130);
  EXPECT_EQ(hall.FSelected, 0);
  Frame();
  EXPECT_EQ(SessionSlot(&TMinigamesState::wb_CasinoMenu), nullptr);
  EXPECT_TRUE(Taken().empty());
}

// ---- The page records ----

TEST_F(GameHallTables, LoadPageReadsEachTypesRecords) {
  // Go: [table][state][value][coin][u32 stake][n][message][2 ids].
  {
    TOzm_Casino& hall = OpenHall(1, B({3, 2, 10, 1}) + U32(6000) + B({2, 'h', 'i'}) + U32(kAming) + U32(kXiaohong));
    const TOzm_Casino::TTable& t = hall.Table(3);
    EXPECT_EQ(t.State, 2);
    EXPECT_EQ(t.Seats, 2);
    EXPECT_EQ(t.MoveTime, 10);
    EXPECT_EQ(t.Coin, 1);
    EXPECT_EQ(hall.FCoin, 1);
    EXPECT_EQ(t.Owner, "阿明");
    EXPECT_EQ(t.Description, "6000" + std::string(18, ' ') + "hi");
    EXPECT_EQ(t.Ids[1], kXiaohong);
    const TOzm_Casino::TRow& row = hall.RowOf(3);
    EXPECT_EQ(row.Names[0], "阿明");
    EXPECT_EQ(row.Names[1], "小红");
    EXPECT_EQ(row.Figures[0], 12);
    EXPECT_GE(row.Blinks[0].Delay, 3000);
    EXPECT_LT(row.Blinks[0].Delay, 6000);
    hall.Dismiss();
    Frame();
  }
  // Mahjong: no stake part, four ids; an unknown owner keeps the seat taken, no name.
  {
    TOzm_Casino& hall = OpenHall(3, B({9, 3, 20, 1, 'm'}) + U32(55555) + U32(kAming) + U32(0) + U32(0));
    EXPECT_EQ(hall.FTableCount, 40);
    EXPECT_EQ(hall.Table(9).Description, "m");
    EXPECT_EQ(hall.Table(9).Owner, "");
    EXPECT_EQ(hall.Table(9).Ids[0], 55555);
    EXPECT_EQ(hall.Table(9).Seats, 4);
    hall.Dismiss();
    Frame();
  }
  // Chips mahjong: coin and level give the stake text; a record past the payload ends
  // the page, and a table outside 1..96 is read whole and dropped.
  {
    const std::string first = B({2, 2, 8, 1, 3, 0}) + U32(kAming) + U32(0) + U32(0) + U32(0);
    const std::string dropped = B({97, 2, 8, 2, 1, 1, 'z'}) + U32(kAming) + U32(0) + U32(0) + U32(0);
    const std::string after = B({4, 3, 9, 2, 4, 0}) + U32(kXiaohong) + U32(0) + U32(0) + U32(0);
    const std::string cut = B({5, 2, 9, 1, 1, 50, 'a'}) + U32(kAming);
    TOzm_Casino& hall = OpenHall(5, first + dropped + after + cut);
    EXPECT_EQ(hall.Table(2).Description, std::string("底  50000 - 台 10000") + "  ");
    EXPECT_EQ(hall.Table(4).Description, std::string("底 100 - 台 20") + std::string(8, ' '));
    EXPECT_EQ(hall.Table(4).State, 3);
    EXPECT_EQ(hall.FCoin, 2);
    EXPECT_EQ(hall.Table(5).State, 0);
    EXPECT_EQ(hall.Table(5).Ids[0], 0);
    for (int t = 1; t <= casino::kTables; ++t) {
      if (t != 2 && t != 4) {
        EXPECT_EQ(hall.Table(t).State, 0) << t;
      }
    }
  }
}

// ---- The server's answers ----

TEST_F(GameHallTables, TheAnswersMoveTheHallsFlags) {
  TOzm_Casino& hall = OpenHall(1, B({2, 2, 10, 1}) + U32(0) + B({0}) + U32(kAming) + U32(0));
  // 33: refused, or the own table may be set up.
  hall.FFree = false;
  Answer(184, B({33, 0, 0}) + U32(kOwn) + B({0}));
  EXPECT_EQ(Notices(), "此桌已经有人开局");
  EXPECT_TRUE(hall.FFree);
  Answer(184, B({33, 0, 0}) + U32(kOwn) + B({1}));
  ASSERT_NE(SessionSlot(&TMinigamesState::wb_CasinoMenu), nullptr);
  EXPECT_EQ(SessionSlot(&TMinigamesState::wb_CasinoMenu)->FMode, 2);
  SessionSlot(&TMinigamesState::wb_CasinoMenu)->Close();
  // 35: refused; then the own table 3 opened.
  hall.FFree = false;
  Answer(184, B({35, 0}));
  EXPECT_TRUE(hall.FFree);
  hall.FFree = false;
  OwnTableOpened(1, 3);
  EXPECT_EQ(hall.FSelected, 3);
  EXPECT_EQ(hall.FGameTable, 3);
  EXPECT_EQ(hall.Table(3).Ids[0], kOwn);
  EXPECT_EQ(hall.RowOf(3).Ids[0], kOwn);
  // 37: a player sits down at the own table; it is full, so Start blinks.
  EXPECT_FALSE(hall.FStartReady);
  Answer(184, B({37, 1, 3}) + U32(kAming));
  EXPECT_EQ(hall.FSeatNames[0], "阿明");
  EXPECT_TRUE(hall.FStartReady);
  // Another game type changes nothing.
  Answer(184, B({38, 2, 3}) + U32(kAming));
  EXPECT_TRUE(hall.FStartReady);
  // 38: he leaves again.
  Answer(184, B({38, 1, 3}) + U32(kAming));
  EXPECT_FALSE(hall.FStartReady);
  EXPECT_EQ(hall.Table(3).Ids[1], 0);
  EXPECT_EQ(hall.FSeatNames[0], "");
  // 39 for another table is ignored; 40 closes the own table.
  Answer(184, B({39, 1, 2}));
  EXPECT_NE(SessionSlot(&TMinigamesState::wb_Casino), nullptr);
  hall.FSettingsKept = true;
  Answer(184, B({40, 1, 3}));
  EXPECT_FALSE(hall.FSettingsKept);
  EXPECT_EQ(hall.FSelected, 0);
  EXPECT_TRUE(hall.FFree);
  EXPECT_EQ(hall.Table(3).State, 0);
  EXPECT_TRUE(Taken().empty());
  // 36: joined or refused.
  hall.FJoinPossible = true;
  Answer(184, B({36, 1}));
  EXPECT_FALSE(hall.FJoinPossible);
  hall.FGameTable = 2;
  hall.FFree = false;
  Answer(184, B({36, 0}));
  EXPECT_TRUE(hall.FFree);
  EXPECT_EQ(hall.FGameTable, 0);
  EXPECT_EQ(Notices(), "此桌已经有人开局|开桌失败|加入成功|加入失败");
  // 37 with the own id at table 2: the player is seated; then the table closes under
  // him and the page is asked for again.
  ClickTable(2);
  EXPECT_TRUE(hall.FJoinPossible);
  Answer(184, B({37, 1, 2}) + U32(kOwn));
  EXPECT_FALSE(hall.FJoinPossible);
  EXPECT_EQ(hall.FSelected, 2);
  Answer(184, B({40, 1, 2}));
  EXPECT_EQ(Hex(Taken()), Hex({B({0x98, 0x16, 1, 1})}));
  EXPECT_EQ(hall.FSelected, 0);
  // A table outside 1..96 is dropped.
  Answer(184, B({37, 1, 0}) + U32(kAming));
  Answer(184, B({37, 1, 200}) + U32(kAming));
  // 41 and 42: the people in the hall, never the own character, each name once.
  Answer(184, B({41, 1}) + U32(kAming) + U32(kOwn) + U32(kAming) + U32(kXiaohong) + U32(77777));
  ASSERT_EQ(hall.FPeople.size(), 2u);
  EXPECT_EQ(hall.FPeople[1].Name, "小红");
  Answer(184, B({42, 1}) + U32(kThird) + B({1}));
  Answer(184, B({42, 1}) + U32(kAming) + B({0}));
  ASSERT_EQ(hall.FPeople.size(), 2u);
  EXPECT_EQ(hall.FPeople[0].Name, "小红");
  EXPECT_EQ(hall.FPeopleShown, 2);
}

TEST_F(GameHallTables, TheStartOfTheAwaitedTableHandsItsDataToTheSceneAndTheHallGoes) {
  TOzm_Casino& hall = OpenHall(4);
  OwnTableOpened(4, 6);
  Answer(184, B({37, 4, 6}) + U32(kXiaohong));
  Answer(184, B({39, 4, 6}));
  EXPECT_EQ(SessionSlot(&TMinigamesState::wb_Casino), nullptr);
  (void)hall;
  EXPECT_EQ(wb_SceneCtrl->FSceneKind, 3);
  EXPECT_EQ(wb_SceneCtrl->FSmallGame, 39u);
  EXPECT_EQ(wb_SceneCtrl->FTableNo, 6);
  EXPECT_EQ(wb_SceneCtrl->FTableValues, (std::vector<int32_t>{kOwn, kXiaohong}));
  EXPECT_EQ(wb_SceneCtrl->FTableMoveMinutes, 10);
  EXPECT_EQ(wb_SceneCtrl->FTableValue3, 1);
  EXPECT_NE(GoBangGame(), nullptr);
  EXPECT_TRUE(Taken().empty());
  // Another player of the running game leaves: the game ends.
  Answer(184, B({38, 4, 6}) + U32(kXiaohong));
  EXPECT_NE(wb_SceneCtrl->FSceneKind, 3);
  EXPECT_NE(Notices().find("对方已离开此局"), std::string::npos);
}

// ---- The buttons ----

TEST_F(GameHallTables, JoinLeaveStartCloseAndThePages) {
  const std::string page = B({1, 1, 0, 1}) + U32(0) + B({0}) + U32(kAming) + U32(0) +  // being set up
                           B({2, 2, 10, 1}) + U32(0) + B({0}) + U32(kAming) + U32(0) +  // public
                           B({3, 3, 10, 1}) + U32(0) + B({0}) + U32(kXiaohong) + U32(0);  // private
  TOzm_Casino& hall = OpenHall(1, page);
  ClickTable(1);
  EXPECT_TRUE(hall.FJoinPossible);
  hall.JoinClick();
  EXPECT_EQ(Notices(), "开桌设定中...");
  EXPECT_TRUE(Taken().empty());
  ClickTable(2);
  hall.JoinClick();
  EXPECT_EQ(Hex(Taken()), Hex({B({0x98, 0x1A, 1, 2})}));
  EXPECT_FALSE(hall.FFree);
  EXPECT_EQ(hall.FGameTable, 2);
  // Seated at table 2 (seat 2): Leave sends 24 and frees the seat here.
  Answer(184, B({36, 1}));
  Answer(184, B({37, 1, 2}) + U32(kOwn));
  hall.LeaveClick();
  EXPECT_EQ(Hex(Taken()), Hex({B({0x98, 0x18, 1, 2})}));
  EXPECT_EQ(hall.Table(2).Ids[1], 0);
  EXPECT_TRUE(hall.FFree);
  EXPECT_EQ(hall.FSelected, 0);
  // The private table asks for the password; six bytes on a character boundary.
  ClickTable(3);
  hall.JoinClick();
  ASSERT_NE(wb_TextInputForm, nullptr);
  EXPECT_EQ(wb_TextInputForm->Prompt, "请输入该桌通行密码");
  wb_TextInputForm->Editor->SetText(std::string("abcde") + kDoubleByte);
  wb_TextInputForm->OK();
  EXPECT_EQ(Hex(Taken()), Hex({B({0x98, 0x1A, 1, 3, 'a', 'b', 'c', 'd', 'e', ' '})}));
  EXPECT_EQ(hall.FGameTable, 3);
  Answer(184, B({36, 1}));
  // The own table: Start once full, Leave as owner closes it.
  OwnTableOpened(1, 5);
  hall.StartClick();
  EXPECT_TRUE(Taken().empty());
  Answer(184, B({37, 1, 5}) + U32(kThird));
  hall.StartClick();
  EXPECT_EQ(Hex(Taken()), Hex({B({0x98, 0x1B, 1, 5})}));
  EXPECT_FALSE(hall.FStartReady);
  hall.LeaveClick();
  EXPECT_EQ(Hex(Taken()), Hex({B({0x98, 0x1C, 1, 5})}));
  EXPECT_EQ(hall.FGameTable, 0);
  // Pages: nothing before page 1 or past the last (16 tables: 2 pages).
  hall.PrevPage();
  EXPECT_TRUE(Taken().empty());
  hall.NextPage();
  EXPECT_EQ(Hex(Taken()), Hex({B({0x98, 0x16, 1, 2})}));
  EXPECT_EQ(hall.FPage, 2);
  hall.NextPage();
  EXPECT_TRUE(Taken().empty());
  hall.PrevPage();
  EXPECT_EQ(Hex(Taken()), Hex({B({0x98, 0x16, 1, 1})}));
  EXPECT_EQ(hall.Table(2).State, 0);  // the new page's tables were cleared
  // Closing as the owner of the selected table closes it, and the cursor comes back.
  OwnTableOpened(1, 5);
  wb_Cursor->CursorMode = 3;
  hall.Close();
  EXPECT_EQ(Hex(Taken()), Hex({B({0x98, 0x1C, 1, 5})}));
  EXPECT_EQ(SessionSlot(&TMinigamesState::wb_Casino), nullptr);
  EXPECT_EQ(wb_Cursor->CursorMode, 0);
  Frame();
  TOzm_Casino& other = OpenHall(2);
  other.Close();
  EXPECT_EQ(Hex(Taken()), Hex({B({0x98, 0x16, 2, 0})}));
}

TEST_F(GameHallTables, KeptSettingsAskBeforeOpeningAnotherTable) {
  TOzm_Casino& hall = OpenHall(1);
  hall.FSettingsKept = true;
  hall.FPrivacy = 1;
  hall.FPassword = "secret";
  hall.FMoveTime = 7;
  hall.FNote = "n";
  ClickTable(4);
  EXPECT_EQ(SessionSlot(&TMinigamesState::wb_CasinoMenu), nullptr);
  ASSERT_NE(wb_OKCancelForm, nullptr);
  EXPECT_NE(wb_OKCancelForm->Prompt.find("确定要开第4桌？"), std::string::npos) << wb_OKCancelForm->Prompt;
}

// ---- Rules ----

TEST(CasinoRules, PasswordsAndTextsAreCutOnACharacterBoundary) {
  const std::string db = kDoubleByte;
  const std::pair<std::string, std::string> kPasswords[] = {
      {"ab", "ab    "},         {"abcde" + db, "abcde "},  {"abcdefgh", "abcdef"},
      {"", "      "},           {db + db + db, db + db + db}, {"a" + db + db + db, "a" + db + db + " "},
  };
  for (const auto& [typed, sent] : kPasswords) EXPECT_EQ(casino::PasswordField(typed), sent) << typed;
  EXPECT_EQ(casino::CutText(std::string(99, 'x') + db, 100), std::string(99, 'x'));
  EXPECT_EQ(casino::CutText("ab\xB0", 3), "ab");
}

TEST(CasinoRules, FiguresTimesAndStartPictures) {
  const std::pair<uint8_t, const char*> kFigures[] = {{1, "amuse17"}, {4, "amuse20"}, {12, "amuse18"}, {5, ""},
                                                      {128, "amuse12"}, {132, "amuse16"}, {140, "amuse14"}, {0, ""}};
  for (const auto& [kind, key] : kFigures) EXPECT_EQ(casino::FigurePicture(kind), key) << int(kind);
  EXPECT_EQ(casino::MoveTimeText(1, 10), "出手时间：25手,10分");
  EXPECT_EQ(casino::MoveTimeText(2, 3), "出手时间：10手,3分");
  EXPECT_EQ(casino::MoveTimeText(5, 9), "出手时间：9秒");
  EXPECT_EQ(casino::MoveTimeText(1, 0), "出手时间：");
  EXPECT_EQ(casino::StartPicture(true, false), "amuse09");
  EXPECT_EQ(casino::StartPicture(true, true), "amuse10");
  EXPECT_EQ(casino::StartPicture(false, true), "amuse08");
  EXPECT_EQ(casino::StakeText(6, 2, 3), "一张牌 6");
  EXPECT_EQ(casino::StakeText(5, 1, 5), "");
}

TEST(CasinoRules, TheButtonsBlinkEvery250Milliseconds) {
  TOzm_Casino hall;
  hall.FStartReady = true;
  hall.FBlinkTime = 1000;
  hall.Animate(1250);
  EXPECT_FALSE(hall.FBlinkOn);
  hall.Animate(1251);
  EXPECT_TRUE(hall.FBlinkOn);
  hall.Animate(1400);
  EXPECT_TRUE(hall.FBlinkOn);
  hall.Animate(1502);
  EXPECT_FALSE(hall.FBlinkOn);
  // A seat figure turns to its second frame once its delay has passed, and back after 81 ms.
  hall.FRows[0].Blinks[0] = {0, 2000, 3000};
  hall.Animate(5001);
  EXPECT_EQ(hall.FRows[0].Blinks[0].Frame, 1);
  hall.Animate(5081);
  EXPECT_EQ(hall.FRows[0].Blinks[0].Frame, 1);
  hall.Animate(5082);
  EXPECT_EQ(hall.FRows[0].Blinks[0].Frame, 0);
}

}  // namespace
