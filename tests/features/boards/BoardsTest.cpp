// The top-ten boards: the chooser's lists and the code each entry asks for, the
// board's titles by kind, the reading of the board message (57), and the module's
// windows in a session of their own, driven by the server's 57 and the player's
// clicks.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "features/boards/BoardRules.h"
#include "features/boards/Ozm_Boards.h"
#include "hud/CommandFixture.h"
#include "support/LeBytes.h"
#include "ui/FixedLabel.h"
#include "world/session/Dispatch.h"
#include "world/session/GameModule.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "features/boards/BoardsState.h"

void RegisterBoards(TGameModule& m);

namespace {

using boards::BoardTitle;
using boards::ChooserEntries;
using boards::ReadBoardMessage;

std::string U64(uint64_t v) { return U32(static_cast<uint32_t>(v)) + U32(static_cast<uint32_t>(v >> 32)); }
std::string Place(const std::string& name, uint64_t value) {
  return U8(static_cast<uint8_t>(name.size())) + name + U64(value);
}

// Every entry of the three families: its name where the list names it, and its code.
TEST(BoardRules, EveryChooserEntryAsksForItsRanking) {
  struct TCase {
    int Type;
    std::vector<int> Codes;
    std::vector<std::pair<size_t, std::string>> Names;
  };
  const TCase cases[] = {
      {1, {2, 3, 4, 5, 6, 7, 8, 10, 40, 41}, {{0, "十大恶人"}, {7, "十大历练"}, {8, "十大金头脑"}, {9, "十大名官"}}},
      {2, {12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22}, {{0, "十大伐木"}, {10, "十大厨师"}}},
      {3,
       {23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39},
       {{0, "古墓派"}, {15, "逍遥派"}, {16, "无 门 派"}}},
  };
  size_t all = 0;
  for (const TCase& c : cases) {
    const std::vector<boards::TChooserEntry> list = ChooserEntries(c.Type);
    ASSERT_EQ(list.size(), c.Codes.size()) << "type " << c.Type;
    for (size_t k = 0; k < list.size(); ++k) EXPECT_EQ(list[k].Code, c.Codes[k]) << "type " << c.Type << " entry " << k;
    for (const auto& [k, name] : c.Names) EXPECT_EQ(list[k].Name, name) << "type " << c.Type << " entry " << k;
    all += list.size();
  }
  EXPECT_EQ(all, 38u);
  EXPECT_TRUE(ChooserEntries(0).empty());
  EXPECT_TRUE(ChooserEntries(4).empty());
}

TEST(BoardRules, TitlesByKindAndTheKindsThatAreNoBoard) {
  const std::pair<int, const char*> cases[] = {
      {1, "十大恶人"},   {8, "十大历练"},     {20, "十大厨师"},   {21, "古墓派"}, {36, "逍遥派"},
      {37, "无 门 派"},  {38, nullptr},       {39, "十大金头脑"}, {40, "十大名官"}, {0, nullptr},
      {41, nullptr},     {255, nullptr},
  };
  for (const auto& [kind, title] : cases) {
    const std::optional<std::string> got = BoardTitle(static_cast<uint8_t>(kind));
    if (!title)
      EXPECT_FALSE(got.has_value()) << "kind " << kind;
    else
      EXPECT_EQ(got.value_or("(none)"), title) << "kind " << kind;
  }
}

TEST(BoardRules, TheBoardMessageKeepsWhatIsThereAndLeavesTheRestEmpty) {
  // Three places: the other seven empty with value 0.
  std::optional<boards::TBoardMessage> m =
      ReadBoardMessage(U8(8) + Place("甲", 5) + Place("乙乙", 0) + Place("丙", 0x0102030405060708));
  ASSERT_TRUE(m.has_value());
  EXPECT_EQ(m->Kind, 8);
  EXPECT_EQ(m->Places[0].Name, "甲");
  EXPECT_EQ(m->Places[0].Value, 5);
  EXPECT_EQ(m->Places[1].Name, "乙乙");
  EXPECT_EQ(m->Places[2].Value, 0x0102030405060708);
  for (size_t i = 3; i < 10; ++i) EXPECT_TRUE(m->Places[i].Name.empty() && m->Places[i].Value == 0) << i;

  // A value cut short: the bytes there are its low bytes, the rest 0.
  m = ReadBoardMessage(U8(1) + U8(2) + "ab" + "\x01\x02\x03");
  ASSERT_TRUE(m.has_value());
  EXPECT_EQ(m->Places[0].Value, 0x030201);
  // A name claiming more than remains takes what remains.
  m = ReadBoardMessage(U8(1) + U8(20) + "abc");
  ASSERT_TRUE(m.has_value());
  EXPECT_EQ(m->Places[0].Name, "abc");
  EXPECT_EQ(m->Places[0].Value, 0);
  EXPECT_FALSE(ReadBoardMessage("").has_value());
}

struct BoardWindows : TCommandTest {
  TDispatch Handlers;
  TGameModule Modules{Handlers};
  TSessionContext Context;
  std::unique_ptr<TGameSession> Session;

  void SetUp() override {
    TCommandTest::SetUp();
    for (const char* key : {"add010", "ten001", "cls002"}) Paint.Numbers[key] = 400 + static_cast<int>(Paint.Numbers.size());
    RegisterBoards(Modules);
    Session = std::make_unique<TGameSession>(Modules);
    wb_GameSession = Session.get();
    Requests.Sent();
  }
  void TearDown() override {
    wb_GameSession = nullptr;
    Session.reset();
    TCommandTest::TearDown();
  }
  void Send57(const std::string& payload) { Handlers.Dispatch(Context, 57, payload); }
};

// The chooser's entry at column c, row r is clicked on its own text: the 17th sect entry
// sits in column 1, row 7; the ninth (column 0, row 8) answers only over its text.
TEST_F(BoardWindows, AClickOnAnEntrysTextSendsItsCodeAndClosesTheChooser) {
  struct TCase {
    int Type;
    int32_t Entry;
    std::string Sent;
  };
  const TCase cases[] = {{1, 7, "56 0A"}, {1, 8, "56 28"}, {1, 9, "56 29"}, {1, 0, "56 02"}, {2, 10, "56 16"}, {3, 16, "56 27"}};
  for (const TCase& c : cases) {
    OpenBoardChooser(c.Type);
    TOzm_billboard* w = SessionSlot(&TBoardsState::wb_billboard);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(H->ModalOwner, w);
    const TRect a = w->EntryRect(c.Entry);
    if (c.Entry == 16) {
      EXPECT_EQ(a.Top, w->Top + 55 + 22 * 7);
      EXPECT_GT(a.Left, w->Left + 130) << "column 1";
    }
    Click(a.Left + 1, a.Top + 8);
    EXPECT_EQ(SessionSlot(&TBoardsState::wb_billboard), nullptr) << "type " << c.Type << " entry " << c.Entry;
    EXPECT_EQ(SentHex(), std::vector<std::string>{c.Sent}) << "type " << c.Type << " entry " << c.Entry;
    Frame();
  }

  // The ninth entry of the sects: a click beside its text does nothing.
  OpenBoardChooser(3);
  TOzm_billboard* w = SessionSlot(&TBoardsState::wb_billboard);
  ASSERT_NE(w, nullptr);
  const TRect ninth = w->EntryRect(8);
  EXPECT_EQ(ninth.Top, w->Top + 55 + 22 * 8);
  Click(ninth.Right + 2, ninth.Top + 8);
  EXPECT_EQ(SessionSlot(&TBoardsState::wb_billboard), w);
  EXPECT_TRUE(Requests.Sent().empty());
  Click(ninth.Right - 2, ninth.Top + 8);
  EXPECT_EQ(SentHex(), std::vector<std::string>{"56 1F"});
  Frame();
}

TEST_F(BoardWindows, ThreePlacesShowTheirNamesAndOnlyNonZeroValuesAsHints) {
  Send57(U8(40) + Place("甲", 12345) + Place("乙", 0) + Place("丙", 7));
  TOzm_TenBoard* b = SessionSlot(&TBoardsState::wb_TenBoard);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->FTitle, "十大名官");
  EXPECT_EQ(H->ModalOwner, b);
  Frame();
  const char* names[] = {"甲", "乙", "丙"};
  for (size_t i = 0; i < 10; ++i) {
    EXPECT_EQ(b->FLabels[i]->Caption, i < 3 ? names[i] : "") << i;
    EXPECT_EQ(b->FLabels[i]->Hint, i == 0 ? "12345" : i == 2 ? "7" : "") << i;
  }
  // Places 6 to 10 in the second column, the same rows.
  EXPECT_EQ(b->FLabels[5]->Left, 297);
  EXPECT_EQ(b->FLabels[5]->Top, b->FLabels[0]->Top);

  // While a board is open another answer is dropped, and no chooser opens.
  Send57(U8(1) + Place("丁", 1));
  EXPECT_EQ(SessionSlot(&TBoardsState::wb_TenBoard), b);
  EXPECT_EQ(b->FTitle, "十大名官");
  OpenBoardChooser(1);
  EXPECT_EQ(SessionSlot(&TBoardsState::wb_billboard), nullptr);
  b->Close();
  EXPECT_EQ(SessionSlot(&TBoardsState::wb_TenBoard), nullptr);
  Frame();
}

TEST_F(BoardWindows, AKindWithoutATitleOpensNoBoard) {
  Send57(U8(38) + Place("甲", 1));
  EXPECT_EQ(SessionSlot(&TBoardsState::wb_TenBoard), nullptr);
  Send57(U8(21) + Place("甲", 1));
  ASSERT_NE(SessionSlot(&TBoardsState::wb_TenBoard), nullptr);
  EXPECT_EQ(SessionSlot(&TBoardsState::wb_TenBoard)->FTitle, "古墓派");
}

}  // namespace
