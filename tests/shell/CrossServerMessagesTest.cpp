// The activity messages (50) of the cross-server battles in the game stage: the battle
// table and the lobby and camp windows it drives, the ranking, the chat lines of every
// server, the cross-server mode and the move to another game server.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OthersFixture.h"
#include "features/contests/CrossBattle.h"
#include "features/contests/Qor_WCGForm.h"
#include "hud/TalkerPop.h"
#include "net/Commute.h"
#include "shell/MainForm.h"
#include "support/HostileBytes.h"
#include "ui/MenuHandler.h"
#include "world/Editions.h"
#include "world/Role.h"
#include "world/SceneState.h"
#include "features/contests/ContestsState.h"

namespace {

// Builds the bodies of message 50 byte by byte, a sub-code first and its fields after, sends them
// through Dispatch and reads the results back from the battle table, the contest windows, the
// notices and the chat. The table numbers battles and seats from 1, while the camp window's FSlots
// count from 0, so seat 3 is FSlots[2]. Seat messages name no battle: they act on the one the own
// character has entered, so a test lists a battle with sub-code 57 and enters it with 47 before it
// sends them. Windows and connection flags are session state, which TearDown closes or resets
// before the base fixture goes.
struct CrossServer : OthersFixture {
  static constexpr int32_t kCreator = 20002, kGuest = 30003;
  void TearDown() override {
    if (SessionSlot(&TContestsState::wb_WCGSelParty)) SessionSlot(&TContestsState::wb_WCGSelParty)->Close();
    if (SessionSlot(&TContestsState::wb_WCGForm)) SessionSlot(&TContestsState::wb_WCGForm)->Close();
    if (SessionSlot(&TContestsState::wb_WCGHistoryForm)) SessionSlot(&TContestsState::wb_WCGHistoryForm)->Close();
    // Sub-code 66 sets both of these, and the move test begins by requiring FGuestServer to be 0.
    if (wb_Commute) {
      wb_Commute->FUseSecondSocket = false;
      wb_Commute->FGuestServer = 0;
    }
    OthersFixture::TearDown();
  }
  // A length byte, the text, then zeros up to size, which counts the length byte too: Field("TD2",
  // 16) is 03, three letters and 12 zeros. A text longer than size - 1 would be cut while its
  // length byte still gave the full length.
  static std::string Field(const std::string& text, size_t size) {
    std::string f = U8(static_cast<uint8_t>(text.size())) + text;
    f.resize(size, '\0');
    return f;
  }
  // A 153-byte battle record: the creator in seat 1 (camp byte 1), the others given.
  static std::string Record(uint32_t id, const std::string& server, const std::string& name,
                            std::vector<uint32_t> seats = {}) {
    // The head takes 1 + 1 + 4 + 16 + 17 + 1 + 1 = 41 bytes and the 16 seats 7 each, 41 + 112 =
    // 153. The given ids fill seats 2, 3 and on, all in camp 1; resize leaves the other seats with
    // id 0 and would drop a seventeenth. The head count stays 1 however many seats are given.
    std::string r = U8(0) + U8(0) + U32(id) + Field(server, 16) + Field(name, 17) + U8(1) + U8(16);
    r += U32(id) + U8(1) + U8(0) + U8(0);
    for (uint32_t s : seats) r += U32(s) + U8(1) + U8(0) + U8(0);
    r.resize(153, '\0');
    return r;
  }
  // One 39-byte entry of the list in sub-code 57, whose body gives the number of entries as a U16
  // first. The last two bytes are the head count and the limit, here 16.
  static std::string Listed(uint32_t id, const std::string& server, const std::string& name, uint8_t count) {
    return U32(id) + Field(server, 16) + Field(name, 17) + U8(count) + U8(16);
  }
  // The fields come to 51 bytes, and zeros fill the row up to 59, so that several rows can follow
  // one another in a body.
  static std::string Row(uint32_t rank, const std::string& name) {
    std::string r = U32(1) + U16(0) + Field("TD1", 16) + U32(rank) + Field(name, 17) + U32(3) + U32(1);
    r.resize(59, '\0');
    return r;
  }
  TCrossBattleState& Battles() { return *CrossBattleState(); }
  // The lobby open with the battle of kCreator listed as number 1.
  void LobbyWithBattle() {
    // The battle is listed before the window is made, so the table already holds it when the lobby
    // opens.
    Dispatch(50, U8(57) + U16(1) + Listed(kCreator, "TD2", "game", 1));
    SessionState<TContestsState>()->wb_WCGForm = new TQor_WCGForm();
    wb_MenuHandler->AddForm(SessionSlot(&TContestsState::wb_WCGForm));
    SessionSlot(&TContestsState::wb_WCGForm)->Open();
  }
};

TEST_F(CrossServer, AListedBattleIsUpdatedNotListedTwice) {
  Dispatch(50, U8(57) + U16(2) + Listed(kCreator, "TD2", "one", 1) + Listed(kGuest, "TD3", "two", 2));
  // The same id comes again with a count of 5: record 1 takes the new count, and the free record 3
  // shows that nothing was appended.
  Dispatch(50, U8(57) + U16(1) + Listed(kCreator, "TD2", "one", 5));
  EXPECT_EQ(Battles().Battle(1)->Count, 5);
  EXPECT_EQ(Battles().Battle(2)->GameName, "two");
  EXPECT_EQ(Battles().Battle(3)->Id, 0u);
  // Head counts; a closed battle's record is freed.
  Dispatch(50, U8(65) + U32(kGuest) + U8(4) + U8(8));
  EXPECT_EQ(Battles().Battle(2)->Limit, 8);
  Dispatch(50, U8(55) + U32(kGuest));
  EXPECT_EQ(Battles().Battle(2)->Id, 0u);
  EXPECT_TRUE(Notices().empty());
}

TEST_F(CrossServer, EnteringABattleOpensTheCampAndSeatsComeAndGo) {
  OthersFixture::OnMap(kCreator, "Boss");
  OthersFixture::OnMap(kGuest, "Guest");
  LobbyWithBattle();
  // A battle in no record: nothing, not even the windows.
  Dispatch(50, U8(47) + Record(777, "TD9", "x", {static_cast<uint32_t>(kOwn)}));
  EXPECT_EQ(SessionSlot(&TContestsState::wb_WCGSelParty), nullptr);
  // The own character sits in seat 2 behind kCreator, so FCreator is 0; the next test, where kOwn
  // made the battle, expects 1.
  Dispatch(50, U8(47) + Record(kCreator, "TD2", "game", {static_cast<uint32_t>(kOwn)}));
  ASSERT_NE(SessionSlot(&TContestsState::wb_WCGSelParty), nullptr);
  EXPECT_EQ(Own().FCrossBattleNo, 1);
  EXPECT_EQ(SessionSlot(&TContestsState::wb_WCGSelParty)->FSlots[0].Name, "Boss");
  EXPECT_EQ(SessionSlot(&TContestsState::wb_WCGSelParty)->FCreator, 0);

  // The message carries only an id and a seat; the name "Guest" comes from the character put on
  // the map above.
  Dispatch(50, U8(48) + U32(kGuest) + U8(3));
  EXPECT_EQ(Battles().Battle(1)->Slot(3)->Id, static_cast<uint32_t>(kGuest));
  EXPECT_EQ(SessionSlot(&TContestsState::wb_WCGSelParty)->FSlots[2].Name, "Guest");
  // The id sent is 0 although kGuest holds seat 3, and the seat is confirmed all the same: the
  // seat byte decides. The camp change of sub-code 50 below works the same way.
  Dispatch(50, U8(60) + U32(0) + U8(3));
  EXPECT_EQ(Battles().Battle(1)->Slot(3)->Confirmed, 1);
  Dispatch(50, U8(51) + U8(4) + U8(2));
  EXPECT_EQ(SessionSlot(&TContestsState::wb_WCGSelParty)->FSlots[3].Closed, 1);
  Dispatch(50, U8(51) + U8(4) + U8(3));
  EXPECT_EQ(Battles().Battle(1)->Slot(4)->Closed, 1);
  Dispatch(50, U8(50) + U32(0) + U8(3) + U8(2));
  EXPECT_EQ(Battles().Battle(1)->Slot(3)->Camp, 2);
  Dispatch(50, U8(53) + U8(12));
  EXPECT_EQ(SessionSlot(&TContestsState::wb_WCGSelParty)->FMode, 12);
  Dispatch(50, U8(49) + U32(kGuest) + U8(3));
  EXPECT_EQ(Battles().Battle(1)->Slot(3)->Id, 0u);
  EXPECT_EQ(SessionSlot(&TContestsState::wb_WCGSelParty)->FSlots[2].Name, "");
  // Seat 17 ends the message.
  Dispatch(50, U8(48) + U32(kGuest) + U8(17));
  // One joining and one leaving line: the join for seat 17, past the 16 seats, added none, nor did
  // the confirming, closing, camp and mode messages.
  EXPECT_EQ(Notices(), (std::vector<std::string>{"Guest加入了此桌", "Guest已离开此桌"}));

  // The own battle closes: back to the lobby.
  wb_NoteForm->FMessages.clear();
  // The closing notice puts the record's Creator before the character's name, "TD2-Boss", so the
  // tag is set here.
  Battles().Battle(1)->Creator = "TD2";
  Dispatch(50, U8(55) + U32(kCreator));
  EXPECT_EQ(Notices(), std::vector<std::string>{"TD2-Boss关闭了此桌或战役已开始"});
  EXPECT_EQ(Own().FCrossBattleNo, 0);
  EXPECT_EQ(Battles().Battle(1)->Id, 0u);
  ASSERT_NE(SessionSlot(&TContestsState::wb_WCGForm), nullptr);
}

TEST_F(CrossServer, TheCreatorKeepsAKickedSeatOpenAndAKickedOwnCharacterLeaves) {
  OthersFixture::OnMap(kGuest, "Guest");
  Dispatch(50, U8(57) + U16(1) + Listed(kOwn, "TD1", "mine", 1));
  Dispatch(50, U8(47) + Record(kOwn, "TD1", "mine", {static_cast<uint32_t>(kGuest)}));
  ASSERT_NE(SessionSlot(&TContestsState::wb_WCGSelParty), nullptr);
  EXPECT_EQ(SessionSlot(&TContestsState::wb_WCGSelParty)->FCreator, 1);
  // Sent also empties what it returns, so this call drops the earlier output and the next one
  // holds only the answer to the kick.
  Sent();
  Dispatch(50, U8(52) + U32(kGuest) + U8(2));
  EXPECT_EQ(Sent(), std::vector<std::string>{std::string("\x31\x24\x02", 3)});
  EXPECT_EQ(Notices(), std::vector<std::string>{"Guest已被逐出此桌"});
  // A closed seat asks nothing.
  Dispatch(50, U8(51) + U8(3) + U8(2));
  Dispatch(50, U8(52) + U32(kGuest) + U8(3));
  EXPECT_TRUE(Sent().empty());
  Dispatch(50, U8(52) + U32(kOwn) + U8(1));
  EXPECT_EQ(SessionSlot(&TContestsState::wb_WCGSelParty), nullptr);
  EXPECT_EQ(Own().FCrossBattleNo, 0);
  // Without an own battle the seat messages end.
  Dispatch(50, U8(48) + U32(kGuest) + U8(2));
  // The kick above had already emptied seat 2, so an id of 0 shows that the join wrote nothing
  // once FCrossBattleNo was 0.
  EXPECT_EQ(Battles().Battle(1)->Slot(2)->Id, 0u);
}

TEST_F(CrossServer, CreatedBattlesAndIdentities) {
  OthersFixture::OnMap(kCreator, "Boss");
  Dispatch(50, U8(56) + U16(1) + U32(kCreator) + U32(4) + U32(2) + U32(9) + U16(0) + Field("TD2(x)", 16));
  Twb_Man& boss = *Man(kCreator);
  EXPECT_EQ(boss.FCrossWins, 4);
  EXPECT_EQ(boss.FServerTag, "TD2(x)");
  const uint16_t server = boss.FServerIndex;
  Dispatch(50, U8(56) + U16(1) + U32(kCreator) + U32(4) + U32(2) + U32(9) + U16(12) + Field("TD2", 16));
  EXPECT_EQ(boss.FServerIndex, 12);
  // Guards the check before it: the index was not 12 already, so it was the second message that
  // set it.
  EXPECT_NE(server, 12);
  Dispatch(50, U8(58) + U32(kCreator) + U32(7) + U32(8) + U16(3));
  EXPECT_EQ(boss.FCrossRank, 3);

  Dispatch(50, U8(54) + U32(kCreator) + U8(1) + "a name of twenty bytes");
  // The 22 characters sent are cut to 16, the most a 17-byte name field holds after its length
  // byte.
  EXPECT_EQ(Battles().Battle(1)->GameName, "a name of twenty");
  EXPECT_EQ(Battles().Battle(1)->Creator, "TD2");
  EXPECT_EQ(Battles().Battle(1)->Slot(1)->Id, static_cast<uint32_t>(kCreator));
  // kGuest is not put on the map in this test, so the message makes no second record.
  Dispatch(50, U8(54) + U32(kGuest) + U8(1) + "off the map");
  EXPECT_EQ(Battles().Battle(2)->Id, 0u);
  Dispatch(50, U8(54) + U32(kGuest) + U8(2));
  Dispatch(50, U8(46) + U8(1));
  EXPECT_EQ(Notices(), (std::vector<std::string>{"创立游戏失败...", "此战役上限人数已满"}));
}

TEST_F(CrossServer, TheRankingOpensAsABoardBelow200RowsAndAsTheLookupFrom200) {
  struct TCase {
    uint16_t rows;
    int32_t mode;
    size_t shown;
  } cases[] = {{199, 0, 100}, {200, 1, 200}, {3, 0, 3}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.rows);
    std::string body = U8(59) + U16(c.rows);
    for (uint16_t k = 1; k <= c.rows; ++k) body += Row(k, "p" + std::to_string(k));
    Dispatch(50, body);
    ASSERT_NE(SessionSlot(&TContestsState::wb_WCGHistoryForm), nullptr);
    EXPECT_EQ(SessionSlot(&TContestsState::wb_WCGHistoryForm)->FMode, c.mode);
    EXPECT_EQ(SessionSlot(&TContestsState::wb_WCGHistoryForm)->FRows.size(), c.shown);
    EXPECT_EQ(Battles().Rank(c.rows + 1)->Used, 0u) << "the rows after are cleared";
  }
  // A page of rows sent on their own.
  Dispatch(50, U8(68) + U16(2) + Row(4, "a") + Row(9, "b"));
  EXPECT_EQ(SessionSlot(&TContestsState::wb_WCGHistoryForm)->FMode, 2);
  EXPECT_EQ(SessionSlot(&TContestsState::wb_WCGHistoryForm)->FRows.size(), 2u);
}

TEST_F(CrossServer, ChatLinesShowGameMastersAndPlayersOnTheMapButNotTheIgnored) {
  const TEditions savedEditions = Editions();
  Editions() = {true, true, false, false};  // as the main form starts: tags cut to 5
  Twb_Man& guest = OthersFixture::OnMap(kGuest, "Guest");
  guest.FServerTag = "TD3long";
  OthersFixture::OnMap(kCreator, "Boss");
  settings.FIgnoreIds = {std::to_string(kCreator)};
  Known(40004, "Away");
  // Id 250 needs no character on the map: the line names it GM250.
  Dispatch(50, U8(62) + U32(250) + U8(1) + "hello");
  Dispatch(50, U8(62) + U32(kGuest) + U8(2) + "table");
  Dispatch(50, U8(62) + U32(kCreator) + U8(1) + "ignored");
  Dispatch(50, U8(62) + U32(kOwn) + U8(1) + "own");
  Dispatch(50, U8(62) + U32(40004) + U8(1) + "not on the map");
  Dispatch(50, U8(62) + U32(kGuest) + U8(9) + "no channel");
  // Two of the six messages show. The ignored id, the own line, the character off the map and
  // channel byte 9 add nothing, and "TD3long" is cut to "TD3lo".
  EXPECT_EQ(Chat(), (std::vector<std::string>{"<全>GM:GM250: hello", "<桌>TD3lo Guest: table"}));
  // Put back before the ASSERT below, which returns from the test when it fails and would leave
  // the changed editions to later tests, as TearDown does not restore them.
  Editions() = savedEditions;
  ASSERT_EQ(wb_NoteForm->FChatLines.size(), 2u);
  EXPECT_EQ(wb_NoteForm->FChatLines[1].Channel, 7);
}

TEST_F(CrossServer, TheMoveTakesOnlyADottedAddressAndBlocksInputUntilItIsDone) {
  ASSERT_EQ(wb_Commute->FGuestServer, 0);
  Dispatch(50, U8(66));
  EXPECT_TRUE(wb_Commute->FUseSecondSocket);
  EXPECT_EQ(wb_Commute->FGuestServer, 1) << "the battle server's guest";
  EXPECT_EQ(wb_Commute->FCrossServerMode, 0);
  // Form1 is null while the moves run. Only EXPECT checks stand between here and its return at the
  // end, so a failed check cannot leave it null.
  TForm1* savedForm = std::exchange(Form1, nullptr);
  const std::string address = Ctrl().FServerAddress;
  // In turn: letters, three parts, a part above 255, five parts and no text. Each must leave both
  // the input and the old address as they were.
  for (const char* none : {"game.example", "127.0.0", "127.0.0.256", "1.2.3.4.5", ""}) {
    Dispatch(50, U8(67) + U32(5) + none);
    EXPECT_FALSE(Ctrl().FInputBlocked) << none;
    EXPECT_EQ(Ctrl().FServerAddress, address) << none;
  }
  // An address of 20 bytes: its first 15.
  Dispatch(50, U8(67) + U32(5) + "127.000.000.001extra");
  EXPECT_TRUE(Ctrl().FInputBlocked);
  EXPECT_EQ(Ctrl().FServerAddress, "127.000.000.001");
  Dispatch(50, U8(69));
  EXPECT_FALSE(Ctrl().FInputBlocked);
  Form1 = savedForm;
}

TEST_F(CrossServer, HostileBodiesEndOnlyTheirMessage) {
  OthersFixture::OnMap(kCreator, "Boss");
  Dispatch(50, U8(57) + U16(1) + Listed(kCreator, "TD2", "game", 1));
  // One well-formed body for each of eleven sub-codes, so that a changed copy still gets some way
  // into its handler. The 30 bytes of 02 are exactly what an entry of sub-code 56 holds after its
  // id: 4 + 4 + 4 + 2 + 16.
  const std::vector<std::string> samples = {
      U8(47) + Record(kCreator, "TD2", "game", {static_cast<uint32_t>(kOwn)}), U8(48) + U32(kCreator) + U8(2),
      U8(49) + U32(kCreator) + U8(2), U8(51) + U8(2) + U8(2), U8(54) + U32(kCreator) + U8(1) + "nm",
      U8(56) + U16(1) + U32(kCreator) + std::string(30, '\x02'), U8(57) + U16(1) + Listed(1, "a", "b", 1),
      U8(59) + U16(1) + Row(1, "x"), U8(62) + U32(250) + U8(4) + "hi", U8(65) + U32(kCreator) + U8(1) + U8(2),
      U8(68) + U16(1) + Row(1, "y")};
  THostileBytes rng(2620);
  for (int i = 0; i < 1000; ++i) {
    const std::string& payload = samples[rng.Below(samples.size())];
    // Some bodies keep only the sub-code and go on with random bytes, which may run past the 154
    // bytes of a whole sub-code 47 body; the others are damaged copies of a sample.
    const std::string bytes = rng.OneIn(3) ? payload.substr(0, 1) + rng.Bytes(rng.Below(160)) : rng.Mutate(payload);
    EXPECT_NO_THROW(Dispatch(50, bytes));
    // Stops at the first body that moves the client off stage 3, since the rest would no longer
    // reach the game stage's handlers.
    ASSERT_EQ(Ctrl().FStage, 3);
  }
}

}  // namespace
