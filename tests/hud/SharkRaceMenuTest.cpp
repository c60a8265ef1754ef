// The shark race lobby and the race table in a game session of their own: the
// open-table dialogue (player limit, currency, stake against the purse), joining and
// the tables that cannot be chosen, the list's and a single update's cells, the
// table's flags (owner, all ready, not ready), its requests, the kick, and leaving by
// the player or by the server.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/util/GameNotice.h"
#include "hud/CommandFixture.h"
#include "hud/Tol_SharkRaceMenu.h"
#include "engine/util/WireBytes.h"
#include "scene/SceneCtrl.h"
#include "ui/Button.h"
#include "ui/ConfirmForm.h"
#include "ui/OKCancelForm.h"
#include "ui/Editor.h"
#include "ui/TextInputForm.h"
#include "ui/kits/Tol_SelectForm.h"
#include "world/Player.h"
#include "world/PlayerManager.h"
#include "world/session/Dispatch.h"
#include "world/session/GameModule.h"
#include "world/session/GameSession.h"
#include "hud/HudState.h"

namespace shark_race_test {

// Plays both the server and the player against the shark race windows. Table and TableRecord build
// the bytes of server messages, OnServerMessage feeds them to the lobby, and clicks, typed answers
// or direct calls act as the player. Results are read from window fields, captured notices and the
// recorded requests. The lobby receives the table messages too, and opens or hides the table
// window in the second session slot. Reading the requests empties the record, so a check sees what
// was sent since the last read.
constexpr int32_t kOwnId = 5000, kPedlar = 6001, kSmith = 6002;

// One table takes 14 bytes: number 2, racing 1, owner 4, players 1, limit 1, currency kind 1,
// stake 4. The list, the single update and the head of a table record share this layout, so a
// change here reaches messages 23, 25 and 29.
std::string Table(uint16_t number, uint8_t racing, int32_t owner, uint8_t players, uint8_t limit, uint8_t kind,
                  int32_t stake) {
  return WordToBytes(number) + std::string(1, static_cast<char>(racing)) + IntToBytes(static_cast<uint32_t>(owner)) +
         std::string{static_cast<char>(players), static_cast<char>(limit), static_cast<char>(kind)} +
         IntToBytes(static_cast<uint32_t>(stake));
}

struct TSeatSpec {
  int32_t Id = 0;
  uint8_t Ready = 0;
  std::string Text = "hi";
};

// The 14 table bytes are followed by five seats of 26 bytes, 144 in all. Seats beyond the given
// ones stay zero, and the player count is taken from the seats passed in.
std::string TableRecord(uint16_t number, int32_t owner, uint8_t limit, const std::vector<TSeatSpec>& seats,
                        uint8_t kind = 1, int32_t stake = 500) {
  std::string r = Table(number, 0, owner, static_cast<uint8_t>(seats.size()), limit, kind, stake);
  for (size_t i = 0; i < 5; ++i) {
    std::string seat(26, '\0');
    if (i < seats.size()) {
      const TSeatSpec& s = seats[i];
      seat.replace(0, 4, IntToBytes(static_cast<uint32_t>(s.Id)));
      // Seat layout: id at 0, text length at 4, text at 5 to 20, wins at 21, losses at 23, ready
      // flag at 25. The length byte keeps the full size even when the text is cut to 16.
      seat[4] = static_cast<char>(s.Text.size());
      // Both counts are cut to 16 alike, so the replacement never changes the seat's 26 bytes.
      seat.replace(5, std::min<size_t>(s.Text.size(), 16), s.Text.substr(0, 16));
      seat.replace(21, 2, WordToBytes(4));
      seat.replace(23, 2, WordToBytes(2));
      seat[25] = static_cast<char>(s.Ready);
    }
    r += seat;
  }
  return r;
}

struct SharkRace : TCommandTest {
  TDispatch Handlers;
  // Built from Handlers, which therefore has to be declared before it.
  TGameModule Modules{Handlers};
  std::unique_ptr<TGameSession> Session;
  Twb_PlayerManager Players;
  Twb_SceneCtrl Scene2;
  Twb_SceneCtrl* SavedScene = nullptr;
  std::vector<std::string> Notices;
  TNoticeSink SavedNotices;

  // The shared question answered with its button; the box goes 250 ms later.
  void AnswerBox(bool yes) {
    const Twb_GrBasic* b = yes ? static_cast<Twb_GrBasic*>(wb_OKCancelForm->OKButton) : wb_OKCancelForm->CancelButton;
    const TPoint o = b->ScreenOrigin();
    Click(o.X + b->Width / 2, o.Y + b->Height / 2);
    Advance(300);
  }
  std::string Notice() const { return Notices.empty() ? std::string() : Notices.back(); }
  void SetUp() override {
    TCommandTest::SetUp();
    // Both windows are registered before the session is built from Modules further down.
    Modules.Window(&THudState::wb_SharkRaceMenu);
    Modules.Window(&THudState::wb_SmallMenu);
    wb_PlayerManager = &Players;
    Own->FPlayer = Players.GetByIndex(Players.AddPlayer(kOwnId));
    Own->FPlayer->SetName("我");
    Players.GetByIndex(Players.AddPlayer(kPedlar))->SetName("货郎");
    Players.GetByIndex(Players.AddPlayer(kSmith))->SetName("铁匠");
    Role.FId = kOwnId;
    // The two purses behind the stake checks: 5000 for currency kind 1 and 300 play coins for kind
    // 2.
    Role.FMoney = 5000;
    Role.FPlayCoins = 300;
    SavedScene = std::exchange(wb_SceneCtrl, &Scene2);
    SavedNotices = SetNoticeSink({[this](const std::string& Text, int) { Notices.push_back(Text); }, nullptr});
    Session = std::make_unique<TGameSession>(Modules);
    wb_GameSession = Session.get();
  }
  void TearDown() override {
    // Runs one more frame while the session and the globals still stand; only then is the session
    // pointer cleared and the session destroyed.
    Frame();
    wb_GameSession = nullptr;
    Session.reset();
    wb_SceneCtrl = SavedScene;
    SetNoticeSink(SavedNotices);
    wb_PlayerManager = nullptr;
    TCommandTest::TearDown();
  }
  TTol_SharkRaceMenu& Lobby(const std::string& list) {
    TTol_SharkRaceMenu& lobby = wb_GameSession->Open(&THudState::wb_SharkRaceMenu);
    lobby.OnServerMessage(23, list);
    Frame();
    // Drops whatever opening the lobby sent, so the test sees its own requests only.
    Requests.Sent();
    return lobby;
  }
  // A click on a lobby row (1..5).
  void ClickRow(TTol_SharkRaceMenu& lobby, int32_t row) {
    // Rows are 20 pixels apart, so row 1 is hit at Top + 125 and row 4 at Top + 185.
    MoveTo(lobby.Left + 100, lobby.Top + 105 + 20 * row);
    Click(lobby.Left + 100, lobby.Top + 105 + 20 * row);
    Frame();
  }
  void Answer(const std::string& text) {
    // A failed ASSERT leaves this helper only; the calling test runs on.
    ASSERT_TRUE(wb_TextInputForm->Visible);
    wb_TextInputForm->Editor->Text = text;
    wb_TextInputForm->OK();
    Frame();
  }
  // A hidden form gives an empty text, so one comparison checks both that the form is up and what
  // it asks.
  std::string Prompt() const { return wb_TextInputForm->Visible ? wb_TextInputForm->Prompt : std::string(); }
};

// Each currency is tried one above the purse and then with exactly the purse, so a stake equal to
// the purse must pass.
TEST_F(SharkRace, AFreeRowAsksLimitThenCurrencyThenAStakeThePurseHolds) {
  struct TCase {
    uint8_t Kind;
    std::string TooMuch, Enough;
    const char* StakePrompt;
    const char* Refusal;
  } cases[] = {
      {1, "5001", "5000", "  请输入此局筹码      0~6000000两", "金钱不足！"},
      {2, "301", "300", "  请输入此局筹码       0~6000两", "你没这么多娱乐币喔!"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Kind);
    // The list starts with a count word. Its one table has number 2, which leaves row 4 free.
    TTol_SharkRaceMenu& lobby = Lobby(WordToBytes(1) + Table(2, 0, kPedlar, 1, 3, 1, 100));
    ClickRow(lobby, 4);
    EXPECT_TRUE(lobby.FArmed) << "a free row arms the opening of a table";
    lobby.Join();
    Frame();
    EXPECT_EQ(Prompt(), "请输入人数上限(2~5人)");
    // These are the nearest values outside 2 to 5, and each must bring the same question back.
    for (const char* wrong : {"1", "6"}) {
      Answer(wrong);
      EXPECT_EQ(Prompt(), "请输入人数上限(2~5人)") << wrong;
    }
    Answer("3");
    ASSERT_TRUE(wb_SelectForm->Shown);
    // Row 0 is the caption, so the currency kind serves directly as the row index, 1 or 2.
    ASSERT_EQ(wb_SelectForm->Rows.size(), 3u);
    EXPECT_EQ(wb_SelectForm->Rows[0].Text, "选择筹码类型");
    EXPECT_EQ(wb_SelectForm->Rows[c.Kind].Text, c.Kind == 1 ? "岚霄币" : "娱乐币");
    wb_SelectForm->HoverRow = c.Kind;
    wb_SelectForm->Choose();
    Frame();
    EXPECT_EQ(Prompt(), c.StakePrompt);
    Answer(c.TooMuch);
    EXPECT_EQ(Notice(), c.Refusal);
    EXPECT_EQ(Prompt(), c.StakePrompt) << "asked again";
    EXPECT_TRUE(Requests.Sent().empty());
    Answer(c.Enough);
    // The request carries the table number, low byte first, then the limit, the currency kind and
    // the four stake bytes. Clicking row 4 gives table number 4.
    EXPECT_EQ(SentHex(), std::vector<std::string>{"9F 15 04 00 03 " + sender_test::ToHex(std::string(1, static_cast<char>(c.Kind))) +
                                                  " " + sender_test::ToHex(IntToBytes(static_cast<uint32_t>(std::stoi(c.Enough))))});
    // The selection is cleared once the request is out, so the second currency starts afresh.
    EXPECT_EQ(lobby.FSelectedRow, 0);
  }
}

TEST_F(SharkRace, RacingAndFullTablesCannotBeChosenAndAJoinNeedsTheStake) {
  // Table 1 is racing, table 2 is full at 3 of 3, table 3 asks 6000 of a purse of 5000, and table
  // 4 asks 200 of 300 play coins.
  TTol_SharkRaceMenu& lobby = Lobby(WordToBytes(4) + Table(1, 1, kPedlar, 2, 3, 1, 100) +
                                    Table(2, 0, kPedlar, 3, 3, 1, 100) + Table(3, 0, kSmith, 1, 3, 1, 6000) +
                                    Table(4, 0, kSmith, 1, 2, 2, 200));
  ClickRow(lobby, 1);
  EXPECT_EQ(Notice(), "比赛尚在进行中，无法加入...");
  EXPECT_FALSE(lobby.FArmed);
  // Cleared because Notice() gives the latest text, and the racing refusal would hide the silence
  // expected next.
  Notices.clear();
  ClickRow(lobby, 2);
  EXPECT_FALSE(lobby.FArmed);
  EXPECT_EQ(Notice(), "") << "a full table says nothing";
  ClickRow(lobby, 3);
  ASSERT_TRUE(lobby.FArmed);
  lobby.Join();
  EXPECT_EQ(Notice(), "岚霄币筹码不足，无法加入游戏");
  EXPECT_FALSE(lobby.FArmed) << "the join disarms first";
  ClickRow(lobby, 4);
  lobby.Join();
  EXPECT_EQ(SentHex(), std::vector<std::string>{"9F 19 04 00"});
  // A second join without a new click must send nothing, so a repeated press gives one request.
  lobby.Join();
  EXPECT_TRUE(Requests.Sent().empty()) << "not armed";
}

TEST_F(SharkRace, ListedAndUpdatedRowsNameWhatTheyHold) {
  // The count says seven, six tables follow and five are read. The all-zero second record uses up
  // one of the five, which is why table 1 at the end is left out and row 1 keeps its default.
  TTol_SharkRaceMenu& lobby = Lobby(WordToBytes(7) + Table(2, 0, kPedlar, 1, 3, 1, 100) + Table(0, 0, 0, 0, 0, 0, 0) +
                                    Table(3, 0, 99, 2, 4, 0, 0) + Table(5, 0, kSmith, 1, 2, 2, 70) +
                                    Table(6, 0, kSmith, 1, 2, 2, 70) + Table(1, 0, kSmith, 1, 2, 2, 70));
  EXPECT_EQ(lobby.FCount, 5) << "cut to five";
  EXPECT_EQ(lobby.FGrid[1][1].Text, "无") << "the sixth table is not read";
  EXPECT_EQ(lobby.FGrid[2][1].Text, "货郎");
  // The name is 4 bytes in GBK, so the offset is (16 - 32) / 2 = -8.
  EXPECT_EQ(lobby.FGrid[2][1].Offset, (16 - 8 * 4) / 2);
  EXPECT_EQ(lobby.FGrid[2][2].Text, "岚霄币100");
  // Three characters and three digits make 9 bytes, at 4 pixels each to the left: -36.
  EXPECT_EQ(lobby.FGrid[2][2].Offset, -4 * 9);
  EXPECT_EQ(lobby.FGrid[2][3].Text, "1/3");
  // An unknown owner and no stake keep the defaults.
  EXPECT_EQ(lobby.FGrid[3][1].Text, "无");
  EXPECT_EQ(lobby.FGrid[3][2].Text, "无");
  EXPECT_EQ(lobby.FGrid[3][3].Text, "2/4");
  EXPECT_EQ(lobby.FGrid[5][2].Text, "娱乐币70");
  // A single update centres the stake: eight pixels right of the list's place.
  lobby.OnServerMessage(25, Table(2, 0, kPedlar, 2, 3, 1, 100));
  // The same text now sits at -36 + 8 = -28.
  EXPECT_EQ(lobby.FGrid[2][2].Offset, -4 * 9 + 8);
  EXPECT_EQ(lobby.FGrid[2][3].Text, "2/3");
  // The owner gone: the slot is emptied and the row names nothing.
  lobby.OnServerMessage(25, Table(2, 0, 0, 0, 0, 0, 0));
  // The emptied slot leaves the count, so 5 drops to 4, and the new table below brings it back to
  // 5.
  EXPECT_EQ(lobby.FCount, 4);
  EXPECT_EQ(lobby.FindRoom(2), -1);
  EXPECT_EQ(lobby.FGrid[2][1].Text, "无");
  EXPECT_EQ(lobby.FGrid[2][2].Text, "无");
  EXPECT_EQ(lobby.FGrid[2][3].Text, "/");
  // A new table takes a free slot.
  lobby.OnServerMessage(25, Table(4, 0, kPedlar, 1, 5, 1, 9));
  EXPECT_GE(lobby.FindRoom(4), 0);
  EXPECT_EQ(lobby.FCount, 5);
  lobby.OnServerMessage(25, Table(0, 0, kPedlar, 1, 5, 1, 9));  // no number: ignored
  EXPECT_EQ(lobby.FCount, 5);
}

TEST_F(SharkRace, TheOpeningNoticeNamesTablesOneToTen) {
  TTol_SharkRaceMenu& lobby = Lobby(std::string());
  // 0 and 11 lie just outside the ten named tables and must stay silent.
  for (auto [n, notice] : std::vector<std::pair<uint16_t, std::string>>{
           {3, "你成功开启第三桌"}, {10, "你成功开启第十桌"}, {0, ""}, {11, ""}}) {
    Notices.clear();
    lobby.OnServerMessage(34, WordToBytes(n));
    EXPECT_EQ(Notice(), notice) << n;
  }
}

// One lobby and one table window go through the four cases in turn, so each record must fully
// replace the flags of the one before.
TEST_F(SharkRace, TheTableKnowsItsOwnerAndWhoIsReady) {
  struct TCase {
    const char* Name;
    int32_t Owner;
    uint8_t Limit;
    std::vector<TSeatSpec> Seats;
    bool IsOwner, AllReady, NotReady;
    std::string Action;  // what the action button sends
  } cases[] = {
      // Limit 3, two ready and the third seat empty: the owner cannot start.
      {"owner, third seat empty", kOwnId, 3, {{kOwnId, 1}, {kSmith, 1}}, true, false, false, ""},
      {"owner, all ready", kOwnId, 2, {{kOwnId, 1}, {kSmith, 1}}, true, true, false, "9F 18 02 00"},
      {"guest, not ready", kPedlar, 3, {{kPedlar, 1}, {kOwnId, 0}}, false, false, true, "9F 17 02 00 01"},
      {"guest, ready", kPedlar, 3, {{kPedlar, 1}, {kOwnId, 1}}, false, false, false, "9F 17 02 00 02"},
  };
  TTol_SharkRaceMenu& lobby = Lobby(std::string());
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    lobby.OnServerMessage(29, TableRecord(2, c.Owner, c.Limit, c.Seats, 2, 700));
    ASSERT_NE(SessionSlot(&THudState::wb_SmallMenu), nullptr);
    TTol_SmallMenu& table = *SessionSlot(&THudState::wb_SmallMenu);
    EXPECT_TRUE(table.Visible);
    EXPECT_FALSE(lobby.Visible) << "the table shows instead of the lobby";
    EXPECT_EQ(table.FOwner, c.IsOwner);
    EXPECT_EQ(table.FAllReady, c.AllReady);
    EXPECT_EQ(table.FNotReady, c.NotReady);
    // The rows follow the seats taken, not the limit: two rows even at a limit of 3.
    EXPECT_EQ(table.FRowsShown, static_cast<int32_t>(c.Seats.size()));
    // The currency and the stake of the record are also handed to the scene.
    EXPECT_EQ(Scene2.FRaceStakeKind, 2);
    EXPECT_EQ(Scene2.FRaceStake, 700);
    table.Action();
    const std::vector<std::string> sent = SentHex();
    EXPECT_EQ(sent, c.Action.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.Action});
  }
  // These checks read the last case, where the pedlar owns the table and sits first.
  EXPECT_EQ(SessionSlot(&THudState::wb_SmallMenu)->FRows[0][0].Text, "货郎(桌长)");
  EXPECT_EQ(SessionSlot(&THudState::wb_SmallMenu)->FRows[0][2].Text, "4胜2负");
  EXPECT_EQ(SessionSlot(&THudState::wb_SmallMenu)->EntrantName(kOwnId), "我");
  // The smith is known to the player manager but has no seat in the last record, so the name comes
  // from the seats.
  EXPECT_EQ(SessionSlot(&THudState::wb_SmallMenu)->EntrantName(kSmith), "");
}

TEST_F(SharkRace, ASeatTextLongerThanItsFieldIsCut) {
  std::string record = TableRecord(1, kOwnId, 2, {{kOwnId, 1, "ABCDEFGHIJKLMNOP"}});
  // The length byte of the first seat now claims 200 bytes for a field of 16.
  record[TSharkTable::kSize + 4] = static_cast<char>(200);
  TSharkTableRecord r;
  ASSERT_TRUE(TSharkTableRecord::Read(record, r));
  EXPECT_EQ(r.Seats[0].Text, "ABCDEFGHIJKLMNOP");
  // The wins are still read from their fixed place, whatever the length byte says.
  EXPECT_EQ(r.Seats[0].Wins, 4);
  // A whole record is 14 + 5 * 26 = 144 bytes; one byte less is refused.
  EXPECT_FALSE(TSharkTableRecord::Read(record.substr(0, 143), r));
}

TEST_F(SharkRace, TheOwnerKicksAHoveredGuestAfterAsking) {
  TTol_SharkRaceMenu& lobby = Lobby(std::string());
  lobby.OnServerMessage(29, TableRecord(3, kOwnId, 3, {{kOwnId, 1}, {kSmith, 0}, {kPedlar, 1}}));
  TTol_SmallMenu& table = *SessionSlot(&THudState::wb_SmallMenu);
  // The owner's own row is never hovered.
  MoveTo(table.Left + 60, table.Top + 85);
  EXPECT_EQ(table.FHoverRow, -1);
  // Rows are 40 pixels high, so 80 further down is row 2, the pedlar's seat.
  MoveTo(table.Left + 60, table.Top + 85 + 80);
  ASSERT_EQ(table.FHoverRow, 2);
  table.RightMouseDown({}, table.Left + 60, table.Top + 165);
  Frame();
  ASSERT_TRUE(wb_OKCancelForm->Visible);
  AnswerBox(true);
  Frame();
  // The kick names the table and then the id from the hovered seat, not the row.
  EXPECT_EQ(SentHex(), std::vector<std::string>{"9F 1B 03 00 " + sender_test::ToHex(IntToBytes(kPedlar))});
  ASSERT_FALSE(wb_OKCancelForm->Visible);
  // A guest's right click does nothing.
  lobby.OnServerMessage(29, TableRecord(3, kPedlar, 3, {{kPedlar, 1}, {kOwnId, 0}, {kSmith, 1}}));
  MoveTo(table.Left + 60, table.Top + 165);
  table.RightMouseDown({}, table.Left + 60, table.Top + 165);
  Frame();
  EXPECT_FALSE(wb_OKCancelForm->Visible);
}

// Leaving by the player sends a request that depends on the role: an owner's names the table, a
// guest's does not. When the server or the race start ends the table, nothing may go back.
TEST_F(SharkRace, LeavingTellsTheServerUnlessTheServerClosedTheTable) {
  struct TCase {
    const char* Name;
    int32_t Owner;
    int Close;  // 0 the leave button, 1 the lobby's close, 26/30/35 the server, 28 the race
    std::vector<std::string> Sent;
  } cases[] = {
      {"owner leaves", kOwnId, 0, {"9F 16 02 00"}},
      {"guest leaves", kPedlar, 0, {"9F 1A"}},
      {"lobby closed at the table", kOwnId, 1, {"9F 16 02 00", "9F 14"}},
      {"server 26", kPedlar, 26, {}},
      {"server 30", kPedlar, 30, {}},
      {"server 35", kOwnId, 35, {}},
      {"race start", kOwnId, 28, {}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TTol_SharkRaceMenu& lobby = Lobby(std::string());
    // The own player always has a seat: first as owner with the smith beside, or second at the
    // pedlar's table.
    lobby.OnServerMessage(29, TableRecord(2, c.Owner, 3, {{c.Owner, 1}, {c.Owner == kOwnId ? kSmith : kOwnId, 0}}));
    TTol_SmallMenu& table = *SessionSlot(&THudState::wb_SmallMenu);
    // Drops anything sent while the table opened, so the list compared below holds the leaving
    // alone.
    Requests.Sent();
    switch (c.Close) {
      case 0: table.Leave(); break;
      case 1: lobby.Close(); break;
      case 28: lobby.CloseForRace(); break;
      case 35:
        lobby.OnServerMessage(35, WordToBytes(1));  // another table: nothing
        EXPECT_TRUE(table.Visible);
        // Message 35 acts only when its number matches the open table, here 2.
        lobby.OnServerMessage(35, WordToBytes(2));
        break;
      default: lobby.OnServerMessage(static_cast<uint8_t>(c.Close), std::string()); break;
    }
    Frame();
    EXPECT_FALSE(table.Visible);
    EXPECT_EQ(lobby.Visible, c.Close != 1 && c.Close != 28) << "the lobby comes back when the table is left";
    EXPECT_EQ(SentHex(), c.Sent);
  }
}

// The closing prompt must not be taken for a wrong answer, which would bring the question up
// again.
TEST_F(SharkRace, ClosingTheLobbyEndsItsDialogueWithoutAskingAgain) {
  TTol_SharkRaceMenu& lobby = Lobby(std::string());
  ClickRow(lobby, 1);
  lobby.Join();
  Frame();
  ASSERT_EQ(Prompt(), "请输入人数上限(2~5人)");
  lobby.Close();
  Frame();
  EXPECT_FALSE(wb_TextInputForm->Visible);
  EXPECT_FALSE(lobby.Visible);
  // No table was opened yet, so closing sends the lobby's own request and nothing else.
  EXPECT_EQ(SentHex(), std::vector<std::string>{"9F 14"});
  // The server's close sends nothing and the flag holds until the next list.
  lobby.OnServerMessage(23, std::string());
  lobby.OnServerMessage(24, std::string());
  EXPECT_FALSE(lobby.Visible);
  EXPECT_TRUE(Requests.Sent().empty());
}

}  // namespace shark_race_test
