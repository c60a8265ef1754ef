// The cross-server battle windows in a game session of their own: the records read
// whole, the lobby's rows, refusals, scrolling and naming; the camp window's clicks for
// the creator and a member, its start checks, mode and details; the ranking's modes and
// its lookup by server; and a fight over the cross-server connection closing them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Folders.h"
#include "engine/util/GameNotice.h"
#include "features/contests/CrossBattle.h"
#include "features/contests/Qor_WCGForm.h"
#include "hud/CommandFixture.h"
#include "support/TempFolder.h"
#include "ui/Editor.h"
#include "ui/OKCancelForm.h"
#include "ui/ScrollButton.h"
#include "ui/TextInputForm.h"
#include "world/Editions.h"
#include "world/Player.h"
#include "world/ServerTag.h"
#include "world/session/Dispatch.h"
#include "world/session/GameModule.h"
#include "world/session/GameSession.h"
#include "features/contests/ContestsState.h"

// Builds cross-server battle and ranking records byte by byte, feeds them to the readers and
// windows, and checks what is shown and sent. The record readers are tested alone first. The
// CrossBattle fixture then supplies a session, players and a notice list; CrossCamp adds a seated
// battle and CrossRanking a folder for the server list. Battles live in the shared state behind
// CrossBattleState, and the windows take their rows and slots from it, so a test changes a record
// and then refreshes or clicks. Clicks send requests but leave the records as they were, which is
// why tests edit records by hand to reach the next state.
void RegisterContestWindows(TGameModule& m);

namespace {

// Low byte first: 0x01020304 becomes 04 03 02 01.
std::string U32(uint32_t v) {
  return {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8 & 0xFF), static_cast<char>(v >> 16 & 0xFF),
          static_cast<char>(v >> 24 & 0xFF)};
}

// A text field: the length byte, the text, zero bytes to the field's size.
std::string Field(const std::string& Text, size_t Size, int Length = -1) {
  // A Length of 0 or more replaces the true length, which lets a test write a length byte that
  // does not fit its text. Size includes that byte, so a field of 16 holds 15 bytes of text.
  std::string f(1, static_cast<char>(Length < 0 ? static_cast<int>(Text.size()) : Length));
  f += Text;
  f.resize(Size, '\0');
  return f;
}

// The members stand in the order in which BattleBytes writes them, and the tables below fill them
// by position.
struct TSeat {
  uint32_t Id;
  uint8_t Camp, Confirmed, Closed;
};

// The head takes 41 bytes: a zero, the mode, 4 for the id, 16 and 17 for the two texts, the count
// and the limit. Sixteen seats of 7 bytes follow, 153 in all.
std::string BattleBytes(uint8_t Mode, uint32_t Id, const std::string& Creator, const std::string& Game, uint8_t Count,
                        uint8_t Limit, const std::vector<TSeat>& Seats = {}) {
  std::string b = std::string(1, '\0') + static_cast<char>(Mode) + U32(Id) + Field(Creator, 16) + Field(Game, 17);
  b += static_cast<char>(Count);
  b += static_cast<char>(Limit);
  for (size_t s = 0; s < 16; ++s) {
    // Seats not given are written as zeros, so the record has its full size however short the list
    // is.
    const TSeat seat = s < Seats.size() ? Seats[s] : TSeat{0, 0, 0, 0};
    b += U32(seat.Id) + static_cast<char>(seat.Camp) + static_cast<char>(seat.Confirmed) + static_cast<char>(seat.Closed);
  }
  return b;
}

std::string RankBytes(uint32_t Used, const std::string& Server, uint32_t Rank, const std::string& Name, uint32_t Wins,
                      uint32_t Losses) {
  std::string b = U32(Used) + std::string(2, '\0') + Field(Server, 16) + U32(Rank) + Field(Name, 17) + U32(Wins) +
                  U32(Losses);
  // The fields above fill 51 bytes; zeros bring the record to its full 59.
  b.resize(59, '\0');
  return b;
}

TEST(CrossBattleRecords, AreReadWholeWithTheirTextsHeldToTheirFields) {
  const std::string bytes = BattleBytes(12, 0x01020304, "Li(TD1)", "duel", 3, 16, {{5000, 1, 1, 0}, {0, 0, 0, 1}});
  ASSERT_EQ(bytes.size(), TCrossBattleRecord::kBytes);
  TCrossBattleRecord r;
  ASSERT_TRUE(ReadCrossBattleRecord(bytes, r));
  EXPECT_EQ(r.Mode, 12);
  EXPECT_EQ(r.Id, 0x01020304u);
  EXPECT_EQ(r.Creator, "Li(TD1)");
  EXPECT_EQ(r.GameName, "duel");
  EXPECT_EQ(r.Count, 3);
  EXPECT_EQ(r.Limit, 16);
  EXPECT_EQ(r.Slot(1)->Id, 5000u);
  EXPECT_EQ(r.Slot(1)->Camp, 1);
  EXPECT_EQ(r.Slot(1)->Confirmed, 1);
  EXPECT_EQ(r.Slot(2)->Closed, 1);
  // Slots are counted from 1 to 16, so both 0 and 17 give null.
  EXPECT_EQ(r.Slot(0), nullptr);
  EXPECT_EQ(r.Slot(17), nullptr);
  // A record one byte short is refused and leaves the old one.
  EXPECT_FALSE(ReadCrossBattleRecord(bytes.substr(0, 152), r));
  EXPECT_EQ(r.Id, 0x01020304u);
  // A length byte past its field takes the field's bytes only.
  std::string wide = bytes;
  // The creator's field starts at offset 6, after the leading zero, the mode and the four id
  // bytes.
  wide.replace(6, 16, Field(std::string(15, 'n'), 16, 200));
  ASSERT_TRUE(ReadCrossBattleRecord(wide, r));
  EXPECT_EQ(r.Creator, std::string(15, 'n'));

  TCrossRankRecord k;
  ASSERT_TRUE(ReadCrossRankRecord(RankBytes(1, "TD1ab", 7, "Wu", 9, 4), k));
  EXPECT_EQ(k.Server, "TD1ab");
  EXPECT_EQ(k.Rank, 7u);
  EXPECT_EQ(k.Name, "Wu");
  EXPECT_EQ(k.Wins, 9u);
  EXPECT_EQ(k.Losses, 4u);
  // 58 bytes are one short of a whole ranking record.
  EXPECT_FALSE(ReadCrossRankRecord(std::string(58, '\1'), k));
  // A count beyond the bytes or the limit takes only the whole records that fit.
  const std::string three = RankBytes(1, "a", 1, "x", 0, 0) + RankBytes(1, "b", 2, "y", 0, 0) + "tail";
  // The second argument is the count claimed, the third the limit. Two whole records and four
  // spare bytes give 2 for a claim of 9, and a limit of 1 cuts that to 1.
  EXPECT_EQ(ReadCrossRankRecords(three, 9, 1000).size(), 2u);
  EXPECT_EQ(ReadCrossRankRecords(three, 9, 1).size(), 1u);
  EXPECT_EQ(CreatorServer("Li(TD1)"), "Li");
  // Without a parenthesis in the name, the first nine characters are taken.
  EXPECT_EQ(CreatorServer("ABCDEFGHIJKL"), "ABCDEFGHI");
}

// The player himself, a second character whom tests put on the map, and a guest who has a seat but
// is never on the map.
constexpr int32_t kMe = 5000, kMate = 5001, kGuest = 5002;

struct CrossBattle : TCommandTest {
  TDispatch Handlers;
  TGameModule Modules{Handlers};
  std::unique_ptr<TGameSession> Session;
  // Owns the players that Own and the map's characters point to. Each is held by its own
  // unique_ptr, so those pointers stay good when the vector grows.
  std::vector<std::unique_ptr<Twb_Player>> Players;
  std::vector<std::string> Notices;
  TNoticeSink SavedNotices;
  TEditions SavedEditions;

  void SetUp() override {
    TCommandTest::SetUp();
    // The region flags as the main form sets them at start-up: tags cut to 5 bytes.
    SavedEditions = std::exchange(Editions(), TEditions{true, true, false, false});
    SavedNotices = SetNoticeSink({[this](const std::string& t, int) { Notices.push_back(t); }, nullptr});
    RegisterCrossBattles(Modules);
    // The camp, lobby and ranking windows are the session's.
    RegisterContestWindows(Modules);
    Session = std::make_unique<TGameSession>(Modules);
    wb_GameSession = Session.get();
    Own->FPlayer = Player(kMe, "Me");
    Own->FServerTag = "TD1abcdef";
  }
  void TearDown() override {
    // Deletes whichever windows a test left open; deleting a null pointer does nothing. The slots
    // are read through the session, so this has to come before the session is reset.
    for (auto* w : {static_cast<Twb_GrBasic*>(SessionSlot(&TContestsState::wb_WCGForm)), static_cast<Twb_GrBasic*>(SessionSlot(&TContestsState::wb_WCGSelParty)),
                    static_cast<Twb_GrBasic*>(SessionSlot(&TContestsState::wb_WCGHistoryForm))})
      delete w;
    H->ProcessQueues();
    Own->FPlayer = nullptr;
    wb_GameSession = nullptr;
    Session.reset();
    SetNoticeSink(SavedNotices);
    Editions() = SavedEditions;
    TCommandTest::TearDown();
  }
  Twb_Player* Player(int32_t id, const std::string& name) {
    Players.push_back(std::make_unique<Twb_Player>(id));
    Players.back()->SetName(name);
    return Players.back().get();
  }
  // A character on the map with its cross-server numbers.
  Twb_Man* OnMap(int32_t id, const std::string& name, int32_t wins = 0, int32_t losses = 0, int32_t rank = 0) {
    // AddMan gives an index, which is then looked up to get the character itself.
    Twb_Man* m = Mans.GetByIndex(Mans.AddMan(id));
    m->FPlayer = Player(id, name);
    m->FServerTag = "ZZ9xyz";
    m->FCrossWins = wins, m->FCrossLosses = losses, m->FCrossRank = rank;
    return m;
  }
  TCrossBattleState& State() { return *CrossBattleState(); }
  // The record is read straight into its numbered place. A failed ASSERT here ends this helper but
  // not the test that called it.
  void SetBattle(int32_t no, const std::string& bytes) { ASSERT_TRUE(ReadCrossBattleRecord(bytes, *State().Battle(no))); }
  TQor_WCGForm& Lobby() {
    // The window is made on the first call and reopened on later ones. Tests set their battles
    // before calling, so the rows are there at once.
    if (!SessionSlot(&TContestsState::wb_WCGForm)) {
      SessionState<TContestsState>()->wb_WCGForm = new TQor_WCGForm();
      H->AddForm(SessionSlot(&TContestsState::wb_WCGForm));
    }
    SessionSlot(&TContestsState::wb_WCGForm)->Open();
    return *SessionSlot(&TContestsState::wb_WCGForm);
  }
  std::vector<std::string> Sent() { return Requests.Sent(); }
  std::string Notice() const { return Notices.empty() ? std::string() : Notices.back(); }
};

TEST_F(CrossBattle, AnEmptyLobbyAsksForANewGameAndJoinsNothing) {
  TQor_WCGForm& lobby = Lobby();
  Paint.Clear();
  lobby.Paint();
  bool asks = false, heads = false;
  for (const auto& t : Paint.Texts) {
    asks = asks || t.Text == "请创立新游戏...";
    heads = heads || t.Text == "伺服器";
  }
  EXPECT_TRUE(asks);
  EXPECT_FALSE(heads);
  // With no battles at all, Join asks for a new game rather than for a choice from the list.
  lobby.Join();
  EXPECT_EQ(Notice(), "请创立新游戏...");
  EXPECT_TRUE(Sent().empty());
}

TEST_F(CrossBattle, TheLobbyListsEachOpenBattleAndRefusesWhatCannotBeJoined) {
  OnMap(kMate, "Mate");
  // Battle 3 is exactly full and its creator is on the map; battle 7 is one over its limit and
  // creator 777 is not on the map. The rows follow the battle numbers.
  SetBattle(3, BattleBytes(0, kMate, "Li(TD1)", "g1", 16, 16));
  SetBattle(7, BattleBytes(1, 777, "ABCDEFGHIJKL", "g2", 17, 16));
  TQor_WCGForm& lobby = Lobby();
  ASSERT_EQ(lobby.FRows.size(), 2u);
  // A creator on the map shows his own name; every server is cut from the record's.
  EXPECT_EQ(lobby.FRows[0].Player, "Mate");
  EXPECT_EQ(lobby.FRows[0].Server, "Li");
  EXPECT_EQ(lobby.FRows[1].Player, "ABCDEFGHIJKL");
  EXPECT_EQ(lobby.FRows[1].Server, "ABCDEFGHI");

  lobby.Join();
  EXPECT_EQ(Notice(), "请选择欲加入的战役");
  // Row 2 is above its limit: refused; a click beside every row clears the selection.
  lobby.MouseDown(0, lobby.Left + 100, lobby.Top + 80 + 21 + 5);
  EXPECT_EQ(lobby.FSelected, 1);
  lobby.Join();
  EXPECT_EQ(Notice(), "此战役上限人数已满");
  lobby.MouseDown(0, lobby.Left + 100, lobby.Top + 300);
  EXPECT_EQ(lobby.FSelected, -1);
  // 16 of 16 may still be asked for.
  lobby.MouseDown(0, lobby.Left + 100, lobby.Top + 85);
  lobby.Join();
  // The request carries the creator's id, not the battle's number, and the selection is dropped
  // once it is sent.
  EXPECT_EQ(Sent(), (std::vector<std::string>{"\x31\x21" + U32(kMate)}));
  EXPECT_EQ(lobby.FSelected, -1);
}

TEST_F(CrossBattle, TheLobbyScrollsWithinItsRowsAndStaysInsideThemWhenTheyShrink) {
  for (int32_t n = 1; n <= 20; ++n) SetBattle(n, BattleBytes(0, 100 + n, "S(x)", "g", 1, 16));
  TQor_WCGForm& lobby = Lobby();
  EXPECT_EQ(lobby.FShown, 14);
  EXPECT_EQ(lobby.FThumb->Top, TQor_WCGForm::kThumbTop);
  // Twenty rows with 14 in view allow a top row of at most 6, so the last four of these ten steps
  // change nothing.
  for (int i = 0; i < 10; ++i) lobby.ScrollDown();
  EXPECT_EQ(lobby.FTop, 6);
  EXPECT_EQ(lobby.FThumb->Top, TQor_WCGForm::kThumbBottom);
  lobby.ScrollUp();
  EXPECT_EQ(lobby.FTop, 5);
  // The thumb's place is rounded down: 303 * 5 / 6 is 252, which puts it at 294.
  EXPECT_EQ(lobby.FThumb->Top, 42 + 303 * 5 / 6);
  // Dragging the thumb: (rows - 14) x (thumb - 42) div 303.
  lobby.FThumb->SetPos(42 + 151);
  lobby.ThumbMoved();
  EXPECT_EQ(lobby.FTop, 2);
  lobby.FThumb->SetPos(42 + 152);
  lobby.ThumbMoved();
  EXPECT_EQ(lobby.FTop, 3);

  // Five battles end: the list keeps a full page at its end; then it fits whole.
  lobby.FTop = 6;
  lobby.FSelected = 18;
  for (int32_t n = 16; n <= 20; ++n) *State().Battle(n) = {};
  lobby.Refresh();
  EXPECT_EQ(lobby.FTop, 1);
  EXPECT_EQ(lobby.FShown, 14);
  EXPECT_EQ(lobby.FSelected, -1);
  for (int32_t n = 4; n <= 15; ++n) *State().Battle(n) = {};
  lobby.Refresh();
  EXPECT_EQ(lobby.FTop, 0);
  EXPECT_EQ(lobby.FShown, 3);
  EXPECT_EQ(lobby.FThumb->Top, TQor_WCGForm::kThumbTop);
  lobby.ScrollDown();
  EXPECT_EQ(lobby.FTop, 0);
  Paint.Clear();
  lobby.Draw(*H);
  int rows = 0;
  // Each row paints one "/" of its own, so counting them counts the rows drawn.
  for (const auto& t : Paint.Texts) rows += t.Text == "/";
  EXPECT_EQ(rows, 3);
}

TEST_F(CrossBattle, ANewGameIsNamedConfirmedAndSentUnlessItsNameIsTooLong) {
  TQor_WCGForm& lobby = Lobby();
  struct TCase {
    std::string Typed;
    bool Asks;
  };
  // A game name has 16 bytes in the record, and 17 letters are one too many. That name and the
  // empty one bring the lobby back; a good name keeps it hidden while the confirmation is open.
  for (const TCase& c : {TCase{std::string(17, 'a'), false}, TCase{"", false}, TCase{"对战一场", true}}) {
    lobby.AskName();
    ASSERT_EQ(H->ModalOwner, wb_TextInputForm) << c.Typed;
    EXPECT_EQ(wb_TextInputForm->Prompt, "请输入游戏名称");
    wb_TextInputForm->Editor->SetText(c.Typed);
    wb_TextInputForm->OK();
    // The next window, confirmation or lobby, is in place once the queues have run, so the checks
    // come after this.
    H->ProcessQueues();
    EXPECT_EQ(lobby.Visible, !c.Asks) << c.Typed;
    EXPECT_EQ(H->ModalOwner == wb_OKCancelForm, c.Asks) << c.Typed;
  }
  EXPECT_EQ(wb_OKCancelForm->Prompt, "确定将游戏名称设定为: 「对战一场」？");
  // Entering a name sends nothing by itself; the request goes out when the confirmation is
  // accepted.
  EXPECT_TRUE(Sent().empty());
  wb_OKCancelForm->OK();
  H->ProcessQueues();
  EXPECT_TRUE(lobby.Visible);
  EXPECT_EQ(Sent(), (std::vector<std::string>{"\x31\x27对战一场"}));
  // Cancelled, nothing goes and the lobby comes back.
  lobby.NameEntered(true, "abc");
  wb_OKCancelForm->Cancel();
  H->ProcessQueues();
  EXPECT_TRUE(lobby.Visible);
  EXPECT_TRUE(Sent().empty());
}

// Battle 9: the creator in slot 1 (camp 1), a member in slot 3 (camp 2, confirmed),
// slot 4 empty, slot 5 closed, a guest in slot 9 (camp 1, not on the map).
struct CrossCamp : CrossBattle {
  void Seat(uint32_t creator, uint8_t mode = 0) {
    // The character must be on the map before LoadMembers, which takes the members' names from
    // there; a guest who is missing keeps an empty name.
    OnMap(kMate, "Mate", 12, 3, 7);
    // Whoever is the creator gets slot 1, and the other of the two goes to slot 3. Seat(kMe) thus
    // tests the creator's view and Seat(kMate) a member's.
    SetBattle(9, BattleBytes(mode, creator, "TD1(x)", "g", 3, 16,
                             {{creator, 1, 0, 0}, {0, 0, 0, 0}, {creator == kMe ? uint32_t{kMate} : uint32_t{kMe}, 2, 1, 0}, {0, 0, 0, 0},
                              {0, 0, 0, 1}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {kGuest, 1, 0, 0}}));
    Own->FCrossBattleNo = 9;
    TQor_WCGSelParty& w = CampWindow();
    w.Attach();
    w.LoadMembers();
  }
  // Call Seat first, as it is what opens the window.
  TQor_WCGSelParty& W() { return *SessionSlot(&TContestsState::wb_WCGSelParty); }
  // The screen point of slot S's camp marker or confirm box.
  TPoint Marker(int32_t s) const {
    // Slots run down two columns of eight: slot 3 is row 2 of the left column, 145 pixels down,
    // and slot 9 is row 0 of the right one.
    const int32_t r = (s - 1) % 8;
    return {SessionSlot(&TContestsState::wb_WCGSelParty)->Left + (s > 8 ? 455 : 218), SessionSlot(&TContestsState::wb_WCGSelParty)->Top + 65 + 40 * r};
  }
  TPoint Box(int32_t s) const {
    const int32_t r = (s - 1) % 8;
    return {SessionSlot(&TContestsState::wb_WCGSelParty)->Left + (s > 8 ? 270 : 33), SessionSlot(&TContestsState::wb_WCGSelParty)->Top + 62 + 40 * r};
  }
  std::vector<std::string> ClickAt(TPoint p) {
    // Returns the requests made since the last reading, so each click is judged by itself.
    W().MouseDown(0, p.X, p.Y);
    return Sent();
  }
};

TEST_F(CrossCamp, TheCreatorSwitchesHisCampShutsAndOpensSlotsAndRemovesMembers) {
  Seat(kMe);
  ASSERT_EQ(W().FCreator, 1);
  EXPECT_EQ(W().FStartButton->Width, 95);
  EXPECT_EQ(W().FStartButton->Left, 240);
  EXPECT_EQ(W().FCloseButton->Left, 365);
  EXPECT_EQ(W().FSlots[2].Name, "Mate");
  EXPECT_EQ(W().FSlots[8].Name, "") << "a guest not on the map keeps an empty entry";
  struct TCase {
    TPoint At;
    std::string Sends;
  };
  // The creator's own marker asks for the other camp. Another member's marker removes him, by id
  // and slot. An empty slot is shut with 02 and a closed one opened with 01. Another member's
  // confirm box does nothing, and the last point turns mode 0 into 10.
  const TCase cases[] = {
      {Marker(1), std::string("\x31\x23\x02\x01", 4)},
      {Marker(3), "\x31\x25" + U32(kMate) + "\x03"},
      {Marker(4), std::string("\x31\x24\x02\x04", 4)},
      {Marker(5), std::string("\x31\x24\x01\x05", 4)},
      {Marker(9), "\x31\x25" + U32(kGuest) + "\x09"},
      {Box(1), std::string("\x31\x2C\x01", 3)},
      {Box(3), ""},
      {{W().Left + 150, W().Top + 415}, std::string("\x31\x26\x0A", 3)},
  };
  for (const TCase& c : cases) {
    const std::vector<std::string> sent = ClickAt(c.At);
    EXPECT_EQ(sent, c.Sends.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.Sends})
        << c.At.X - W().Left << "," << c.At.Y - W().Top;
  }
  // Changed by hand, as the server's answer would do. The same box now asks to take the
  // confirmation back (2D instead of 2C), and the marker asks for camp 1 again.
  State().Battle(9)->Slot(1)->Confirmed = 1;
  State().Battle(9)->Slot(1)->Camp = 2;
  EXPECT_EQ(ClickAt(Box(1)), (std::vector<std::string>{std::string("\x31\x2D\x01", 3)}));
  EXPECT_EQ(ClickAt(Marker(1)), (std::vector<std::string>{std::string("\x31\x23\x01\x01", 4)}));
  W().Leave();
  // A creator leaves with 28 and no slot; a member, in the next test, leaves with 22 and his slot
  // number.
  EXPECT_EQ(Sent(), (std::vector<std::string>{std::string("\x31\x28", 2)}));
}

TEST_F(CrossCamp, AMemberTouchesOnlyHisOwnSlotAndLeavesFromIt) {
  Seat(kMate);
  ASSERT_EQ(W().FCreator, 0);
  EXPECT_EQ(W().FStartButton->Width, 0) << "no start button to press";
  EXPECT_EQ(W().FCloseButton->Left, 310);
  for (const TPoint p : {Marker(1), Marker(4), Marker(5), Box(1), Box(9)}) EXPECT_TRUE(ClickAt(p).empty());
  // The player sits in slot 3 in camp 2 and is already confirmed, so his marker asks for camp 1
  // and his box takes the confirmation back.
  EXPECT_EQ(ClickAt(Marker(3)), (std::vector<std::string>{std::string("\x31\x23\x01\x03", 4)}));
  EXPECT_EQ(ClickAt(Box(3)), (std::vector<std::string>{std::string("\x31\x2D\x03", 3)}));
  W().NextMapSize();
  W().Start();
  EXPECT_TRUE(Sent().empty());
  W().Leave();
  EXPECT_EQ(Sent(), (std::vector<std::string>{std::string("\x31\x22\x03", 3)}));
}

TEST_F(CrossCamp, TheStartWantsBothCampsAndEveryoneConfirmed) {
  Seat(kMe);
  TCrossBattleRecord& r = *State().Battle(9);
  struct TCase {
    uint8_t MyCamp, MateCamp, GuestCamp, MyConfirm, GuestConfirm;
    const char* Notice;
  };
  // Everyone has confirmed in the first two cases, so the empty camp alone stops the start. The
  // third fills both camps but leaves the guest unconfirmed. The member in slot 3 stays confirmed
  // throughout.
  const TCase cases[] = {
      {1, 1, 1, 1, 1, "《阵营二》尚未有玩家加入.."},
      {2, 2, 2, 1, 1, "《阵营一》尚未有玩家加入.."},
      {1, 2, 1, 1, 0, "尚有人未确认,无法开启战役"},
      {1, 2, 1, 1, 1, nullptr},
  };
  for (const TCase& c : cases) {
    r.Slot(1)->Camp = c.MyCamp, r.Slot(3)->Camp = c.MateCamp, r.Slot(9)->Camp = c.GuestCamp;
    r.Slot(1)->Confirmed = c.MyConfirm, r.Slot(9)->Confirmed = c.GuestConfirm;
    Notices.clear();
    W().Start();
    if (c.Notice) {
      EXPECT_EQ(Notice(), c.Notice);
      EXPECT_TRUE(Sent().empty());
    } else {
      EXPECT_EQ(Sent(), (std::vector<std::string>{std::string("\x31\x29", 2)}));
    }
  }
}

TEST_F(CrossCamp, TheModeShowsItsMapAndStateAndTheMapButtonKeepsTheExemption) {
  Seat(kMe, 12);
  Paint.Clear();
  W().Paint();
  bool small = false, exempt = false;
  for (const auto& t : Paint.Texts) {
    small = small || t.Text == "地图:小";
    exempt = exempt || t.Text == "『状态免除』";
  }
  EXPECT_TRUE(small);
  EXPECT_TRUE(exempt);
  // The last digit of the mode is the map size, which goes 0, 1, 2 and back to 0; the tens digit
  // is the exemption. So 12 goes to 10 and not to 0, and 2 goes to 0.
  for (const auto& [mode, next] : {std::pair{12, 10}, {10, 11}, {11, 12}, {0, 1}, {2, 0}}) {
    W().FMode = static_cast<uint8_t>(mode);
    W().NextMapSize();
    EXPECT_EQ(Sent(), (std::vector<std::string>{std::string("\x31\x26", 2) + static_cast<char>(next)})) << mode;
  }
  // The exemption button changes the tens digit and keeps the map size: 12 becomes 2.
  W().FMode = 12;
  EXPECT_EQ(ClickAt({W().Left + 150, W().Top + 415}), (std::vector<std::string>{std::string("\x31\x26\x02", 3)}));
}

TEST_F(CrossCamp, ANamedSlotShowsItsDetailsUnderTheMouseAndTheOwnSlotNoMark) {
  Seat(kMe);
  W().FSlots[0].Tag = CutServerTag(Own->FServerTag);
  EXPECT_EQ(W().FSlots[2].Tag, "ZZ9xy");
  // HoverText takes the slot number counted from 1, while FSlots is indexed from 0, so FSlots[2]
  // and HoverText(3) are the same member.
  EXPECT_EQ(W().HoverText(3), "『ZZ9xy  胜：12 败：3 名次：7』");
  const int hoverMark = 77;
  Paint.Numbers["wcsel_b"] = hoverMark;
  const auto drawnAt = [&](int32_t x, int32_t y) {
    H->MouseX = x, H->MouseY = y;
    Paint.Clear();
    W().Draw(*H);
    bool mark = false, details = false;
    for (const auto& p : Paint.Pictures) mark = mark || p.PicNo == hoverMark;
    // The exemption label also starts with 『, so the line is recognised by its 胜： as well.
    for (const auto& t : Paint.Texts) details = details || (t.Text.rfind("『", 0) == 0 && t.Text.find("胜：") != std::string::npos);
    return std::pair{mark, details};
  };
  EXPECT_EQ(drawnAt(W().Left + 100, W().Top + 55 + 80 + 10), (std::pair{true, true}));   // slot 3
  EXPECT_EQ(drawnAt(W().Left + 100, W().Top + 55 + 10), (std::pair{false, true}));       // own slot 1
  EXPECT_EQ(drawnAt(W().Left + 100, W().Top + 55 + 120 + 10), (std::pair{false, false}));  // empty slot 4
}

TEST_F(CrossCamp, AFightOverTheCrossServerConnectionClosesTheCampAndTheLobby) {
  Seat(kMe);
  Lobby();
  CloseCrossBattleWindowsForFight();
  EXPECT_NE(SessionSlot(&TContestsState::wb_WCGSelParty), nullptr) << "over the usual connection both stay";
  // This flag is what makes the second call close the windows; it is put back at the end.
  Requests.Commute.FUseSecondSocket = true;
  CloseCrossBattleWindowsForFight();
  EXPECT_EQ(SessionSlot(&TContestsState::wb_WCGSelParty), nullptr);
  EXPECT_EQ(SessionSlot(&TContestsState::wb_WCGForm), nullptr);
  H->ProcessQueues();
  Requests.Commute.FUseSecondSocket = false;
}

struct CrossRanking : CrossBattle {
  TTempFolder Folder;
  std::string OldFolder;
  void SetUp() override {
    CrossBattle::SetUp();
    OldFolder = wb_ProgramFolder;
    // server.ini is looked for under this folder, so each test sees the list it wrote itself, or
    // none.
    wb_ProgramFolder = Folder.Client();
  }
  void TearDown() override {
    wb_ProgramFolder = OldFolder;
    CrossBattle::TearDown();
  }
  void Ranks(int32_t n) {
    std::vector<TCrossRankRecord> rows;
    // Even rows belong to TD1ab and odd ones to TD2xyz. Row k is named Pk and has rank k, so a
    // result can be checked by its index.
    for (int32_t k = 0; k < n; ++k) {
      TCrossRankRecord r;
      ReadCrossRankRecord(RankBytes(1, k % 2 ? "TD2xyz" : "TD1ab", static_cast<uint32_t>(k), "P" + std::to_string(k),
                                    static_cast<uint32_t>(100 + k), 3),
                          r);
      rows.push_back(r);
    }
    State().SetRanks(rows);
  }
};

TEST_F(CrossRanking, AHundredAndFiftyRowsShowTheNumberedBoardAndTwoHundredTheLookup) {
  Ranks(150);
  TQor_WCGHistoryForm& w = RankingWindow();
  w.Fill(0, 100);
  EXPECT_EQ(w.FMode, 0);
  ASSERT_EQ(w.FRows.size(), 100u);
  // The board numbers its rows by position: the first record carries rank 0 but shows 1. The limit
  // of 100 drops the last fifty records.
  EXPECT_EQ(w.FRows[0].Rank, 1);
  EXPECT_EQ(w.FRows[99].Rank, 100);
  EXPECT_EQ(w.FRows[1].Text, "TD2xy  P1");
  EXPECT_EQ(w.FShown, 14);
  EXPECT_EQ(w.FEditor->Width, 0) << "the board hides the lookup";

  // The text before the star is the server, cut to five characters, so TD2xyzw becomes TD2xy. The
  // line without a star still takes an entry, an empty one.
  Folder.Put("server.ini", "TD1ab*10.0.0.1\r\nTD2xyzw*10.0.0.2*x\r\nnostar\r\n");
  Ranks(200);
  w.Fill(1, 1000);
  EXPECT_EQ(w.FMode, 1);
  EXPECT_EQ(w.FRows.size(), 200u);
  EXPECT_EQ(w.FServers, (std::vector<std::string>{"TD1ab", "TD2xy", ""}));
  EXPECT_EQ(w.FShown, 3);
  EXPECT_EQ(w.FEditor->Width, 150);
  EXPECT_EQ(w.FDownButton->Top, 230);
}

TEST_F(CrossRanking, ALookupWantsAServerAndANameAndMatchesBothExactly) {
  Folder.Put("server.ini", "TD1ab*1\r\nTD2xy*2\r\n");
  Ranks(200);
  State().Ranks[4].Rank = 0;  // P4 of TD1ab has no rank
  TQor_WCGHistoryForm& w = RankingWindow();
  w.Fill(1, 1000);
  // Server row r (0-based) is chosen by a click on it.
  const auto choose = [&](int32_t r) { w.MouseDown(0, w.Left + 250, w.Top + 85 + 21 * r); };
  struct TCase {
    int32_t Server;  // -1: none chosen
    std::string Name;
    int32_t Result;
    const char* Notice;
  };
  // The result is the record's index, -1 when nothing matches and -2 while no lookup has been
  // made. P2 is found under the first server and not under the second; a small letter or a leading
  // space is enough to miss. P3's server TD2xyz matches TD2xy once cut.
  const TCase cases[] = {
      {-1, "P2", -2, "请选择伺服器"}, {0, "", -2, "请输入正确名称"}, {0, "P2", 2, nullptr},
      {1, "P2", -1, nullptr},        {0, "p2", -1, nullptr},         {0, " P2", -1, nullptr},
      {1, "P3", 3, nullptr},         {0, "P4", 4, nullptr},
  };
  for (const TCase& c : cases) {
    Notices.clear();
    w.FSelected = -1;
    if (c.Server >= 0) choose(c.Server);
    w.FEditor->SetText(c.Name);
    w.Lookup();
    EXPECT_EQ(w.FResult, c.Result) << c.Name;
    if (c.Notice) {
      EXPECT_EQ(Notice(), c.Notice);
    }
    // A lookup that ran clears both the choice and the name, whether or not it found anything.
    if (c.Result != -2) {
      EXPECT_EQ(w.FSelected, -1);
      EXPECT_TRUE(w.FEditor->Text.empty());
    }
  }
  // P4's result says it has no place; a second lookup without choosing again is refused.
  Paint.Clear();
  w.Paint();
  bool unranked = false;
  for (const auto& t : Paint.Texts) unranked = unranked || t.Text == "并未排上名次";
  EXPECT_TRUE(unranked);
  w.FEditor->SetText("P2");
  w.Lookup();
  EXPECT_EQ(Notice(), "请选择伺服器");
}

TEST_F(CrossRanking, AMissingServerListLeavesNothingToChoose) {
  Ranks(200);
  TQor_WCGHistoryForm& w = RankingWindow();
  w.Fill(1, 1000);
  EXPECT_TRUE(w.FServers.empty());
  // The click lands where the first server would be, but with an empty list it selects nothing.
  w.MouseDown(0, w.Left + 250, w.Top + 85);
  w.FEditor->SetText("P2");
  w.Lookup();
  EXPECT_EQ(Notice(), "请选择伺服器");
}

TEST_F(CrossRanking, APageOfRecordsShowsTheirOwnRanksAndTheBoardDoesNotScrollWhenItFits) {
  Ranks(10);
  TQor_WCGHistoryForm& w = RankingWindow();
  w.Fill(0, 100);
  // Ten rows fit in the 14 in view, so there is nowhere to scroll.
  w.ScrollDown();
  EXPECT_EQ(w.FTop, 0);
  EXPECT_EQ(w.FThumb->Top, TQor_WCGHistoryForm::kThumbTop);
  std::vector<TCrossRankRecord> page(2);
  ReadCrossRankRecord(RankBytes(1, "AB", 42, "Q", 5, 6), page[0]);
  ReadCrossRankRecord(RankBytes(1, "CD", 0, "R", 1, 2), page[1]);
  // Rows from a message keep the rank in their record, so the first shows 42 and not its position,
  // 1.
  w.FillFromMessage(page);
  EXPECT_EQ(w.FMode, 2);
  ASSERT_EQ(w.FRows.size(), 2u);
  EXPECT_EQ(w.FRows[0].Rank, 42);
  EXPECT_EQ(w.FRows[0].Text, "AB  Q");
  Paint.Clear();
  w.Paint();
  bool personal = false;
  for (const auto& t : Paint.Texts) personal = personal || t.Text == "【个人战绩】";
  EXPECT_TRUE(personal);
}

}  // namespace
