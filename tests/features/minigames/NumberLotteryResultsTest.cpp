// The number lottery's results in a game session of their own: the issues the results
// window lists and asks for, its query and claim, the listing lines of every pick kind
// with the winnings they add up, the prize summary's money, and the draw show on the
// manual clock (seven balls, the lines 3000 ms after the last, a battle or a click
// ending it early).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/util/GameNotice.h"
#include "features/minigames/Lotteries.h"
#include "features/minigames/LotteryListing.h"
#include "features/minigames/TB_LotteryAnim.h"
#include "features/minigames/Qor_Lotto2.h"
#include "features/minigames/TB_Num_Gift_Form.h"
#include "hud/CommandFixture.h"
#include "ui/kits/TB_ChooseForm.h"
#include "ui/kits/TB_ComboBox.h"
#include "ui/kits/TB_ListBox.h"
#include "world/FightState.h"
#include "world/session/Dispatch.h"
#include "world/session/GameModule.h"
#include "world/session/GameSession.h"
#include "features/minigames/MinigamesState.h"

// Replays server replies and player clicks against real windows and compares what comes out:
// request bytes, notices, list rows and chat lines. The byte builders at the top assemble
// little-endian replies, and the fixture gives each test its own session and a notice sink that
// collects into Said. A test sets the sale first, because the results window takes its issue list
// from it on opening; replies and clicks follow. Notices, ChatLines and SentHex hand over what has
// gathered and empty it, so a check sees what came since the last one. The draw fixture adds a
// started show with a known result.
void RegisterGameHall(TGameModule& m);
void RegisterSlotMachines(TGameModule& m);

namespace {

using namespace number_lottery;

// Low byte first, so U16(11) gives 0B 00. The braces build a string of two characters; parentheses
// would mean a count and a fill character.
std::string U16(uint16_t v) { return std::string{static_cast<char>(v), static_cast<char>(v >> 8)}; }
// The low half goes first: 1000001 is 0x000F4241 and becomes 41 42 0F 00.
std::string U32(uint32_t v) { return U16(static_cast<uint16_t>(v)) + U16(static_cast<uint16_t>(v >> 16)); }
std::string U64(uint64_t v) { return U32(static_cast<uint32_t>(v)) + U32(static_cast<uint32_t>(v >> 32)); }
// Takes ints so that computed values such as 1 + i fit the list without a narrowing error.
std::string Bytes(std::initializer_list<int> v) {
  std::string s;
  for (int b : v) s += static_cast<char>(b);
  return s;
}
// A zero-filled field of Width holding Numbers.
std::string Field(const std::vector<int>& Numbers, size_t Width) {
  std::string s;
  for (int n : Numbers) s += static_cast<char>(n);
  // Pads with zero bytes, and would also cut a longer list down to Width: Field({4}, 5) is 04 00
  // 00 00 00.
  s.resize(Width, '\0');
  return s;
}
// Both ends are included: Span(1, 16) holds sixteen numbers, and From above To gives an empty
// list.
std::vector<int> Span(int From, int To) {
  std::vector<int> v;
  for (int n = From; n <= To; ++n) v.push_back(n);
  return v;
}
// A winning-count record: 普奖, 四奖, 三奖, 头奖, 二奖 after three unshown counts.
std::string WinCounts(uint32_t Lowest, uint32_t Fourth, uint32_t Third, uint32_t First, uint32_t Second) {
  // Eight 32-bit counts, 32 bytes. The first prize is the fourth argument, after the third prize,
  // so WinCounts(1, 2, 3, 4, 5) means 4 first prizes and 5 second ones.
  return U32(7) + U32(7) + U32(7) + U32(Lowest) + U32(Fourth) + U32(Third) + U32(First) + U32(Second);
}

// An empty battle: the test needs no more than a non-null wb_FightState.
struct TStubBattle final : TFightState {
  void RebuildCommandList() override {}
  bool SetCell(int32_t, int32_t, int32_t) override { return false; }
};

struct NumberLotteryResults : TCommandTest {
  TDispatch Handlers;
  // Built with a reference to Handlers, which therefore has to be declared first.
  TGameModule Modules{Handlers};
  // Owns the session; wb_GameSession points to the same object and has to be cleared before this
  // is reset.
  std::unique_ptr<TGameSession> Session;
  std::vector<std::string> Said;
  // The sink in place before the test, put back in TearDown, since the test's own sink captures
  // this and must not outlive the fixture.
  TNoticeSink SavedNotices;

  void SetUp() override {
    TCommandTest::SetUp();
    int no = 300;
    // Gives each picture key its own number, 300 for lote04 up to 305 for lote_k1, so a painted
    // picture can be recognised by its number.
    for (const char* key : {"lote04", "lote07", "lote08", "lote09", "lote10", "lote_k1"}) Paint.Numbers[key] = no++;
    SavedNotices = SetNoticeSink({[this](const std::string& t, int) { Said.push_back(t); }, nullptr});
    RegisterGameHall(Modules);
    RegisterSlotMachines(Modules);
    Session = std::make_unique<TGameSession>(Modules);
    wb_GameSession = Session.get();
    ResetLotteries();
  }
  // An open choice form is closed while the session still lives, and the global pointer is cleared
  // before the session it points to is destroyed.
  void TearDown() override {
    if (wb_ChooseForm) wb_ChooseForm->Close();
    wb_GameSession = nullptr;
    Session.reset();
    ResetLotteries();
    SetNoticeSink(SavedNotices);
    TCommandTest::TearDown();
  }
  std::vector<std::string> Notices() {
    std::vector<std::string> out;
    out.swap(Said);
    return out;
  }
  // The sale the server announced: the issue on sale and whether it is closed.
  void Sale(uint16_t Issue, bool Closed) {
    TNumberPurchase& p = Lotteries().EnsurePurchase();
    p.Issue = Issue;
    // Drawn decides how far the results reach: with issue 10 closed the window asks for draws up
    // to 10, otherwise up to 9.
    p.Drawn = Closed;
  }
  // Reads until the first empty text, which is taken as the end of the list; an empty entry would
  // hide those after it.
  static std::vector<std::string> Entries(const TB_Num_Gift_Form& w) {
    std::vector<std::string> out;
    for (int32_t i = 0; w.FIssues->GetItem(i) != ""; ++i) out.push_back(w.FIssues->GetItem(i));
    return out;
  }
  // Goes by Count and not by empty text, because the result lists contain blank rows as
  // separators.
  static std::vector<std::string> Rows(const TB_ListBox& List) {
    std::vector<std::string> out;
    for (int64_t i = 0; i < List.Count; ++i) out.push_back(List.GetItem(i).Text);
    return out;
  }
  std::vector<std::string> ChatLines() {
    std::vector<std::string> out;
    for (const auto& l : Log.FChatLines) out.push_back(l.Text);
    Log.FChatLines.clear();
    return out;
  }
  // Frames of 20 ms for Ms milliseconds of the manual clock.
  void Play(uint32_t Ms) {
    // Runs whole frames, so a length that is not a multiple of 20 is rounded up; Play(2980) is 149
    // frames.
    for (uint32_t t = 0; t < Ms; t += 20) Advance(20);
  }
};

TEST_F(NumberLotteryResults, TheIssuesListedAndAskedForFollowTheSale) {
  struct TCase {
    uint16_t Current;
    bool Closed;
    std::vector<std::string> Issues;
    std::vector<std::string> Sent;
    uint16_t Draws;
  };
  // At most four issues are listed, ending at the current one and starting no lower than 1. The
  // request carries the first listed issue and the last drawn one, 16 bits each: for issue 10
  // still on sale that is 7 to 9, three draws. Issue 2 on sale leaves one draw to ask for; issue 0
  // leaves none, and nothing is sent.
  const TCase cases[] = {
      {0, false, {"1"}, {}, 0},
      {2, false, {"1", "2"}, {"A2 1A 01 00 01 00"}, 1},
      {10, true, {"7", "8", "9", "10"}, {"A2 1A 07 00 0A 00"}, 4},
      {10, false, {"7", "8", "9", "10"}, {"A2 1A 07 00 09 00"}, 3},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Current);
    Sale(c.Current, c.Closed);
    TB_Num_Gift_Form* w = TB_Num_Gift_Form::EnsureOpen();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->Visible);
    EXPECT_EQ(Entries(*w), c.Issues);
    EXPECT_EQ(SentHex(), c.Sent);
    EXPECT_EQ(w->FExpectedDraws, c.Draws);
    // A second opening asks nothing again.
    EXPECT_EQ(TB_Num_Gift_Form::EnsureOpen(), w);
    EXPECT_TRUE(SentHex().empty());
    // The draws are taken only from a whole reply of the count asked for.
    const uint16_t n = c.Draws;
    std::string data;
    // The number rows come first, seven bytes per draw, then the count records of 32 bytes: four
    // draws make 28 + 128 = 156 bytes. The first number, 1 + i, marks the draw's place.
    for (uint16_t i = 0; i < n; ++i) data += Bytes({1 + i, 2, 3, 4, 5, 6, 7});
    for (uint16_t i = 0; i < n; ++i) data += WinCounts(1, 2, 3, 4, 5);
    // The length fits n + 1 draws of 39 bytes each, so it is the count, not the length, that has
    // to be refused.
    w->SetDrawResults(static_cast<uint16_t>(n + 1), data + Bytes({1, 2, 3, 4, 5, 6, 7}) + WinCounts(0, 0, 0, 0, 0));
    EXPECT_TRUE(w->FDraws.empty());
    if (n > 0) {
      // One byte missing from the last record is enough to refuse the whole reply.
      w->SetDrawResults(n, data.substr(0, data.size() - 1));
      EXPECT_TRUE(w->FDraws.empty());
      w->SetDrawResults(n, data);
      ASSERT_EQ(w->FDraws.size(), n);
      EXPECT_EQ(w->FDraws[n - 1u][0], n);
      EXPECT_EQ(w->FWinCounts[0][kFirstTier], 4u);
    }
    w->Close();
    Frame();
    // The slot has to be empty here, or the next case's EnsureOpen would return this window with
    // the old sale's issues.
    EXPECT_EQ(SessionSlot(&TMinigamesState::wb_Num_Gift_Form), nullptr);
  }
}

TEST_F(NumberLotteryResults, QueryAndClaimCheckTheIssueFirst) {
  Sale(12, false);
  TB_Num_Gift_Form& w = *TB_Num_Gift_Form::EnsureOpen();
  // Drops the request sent on opening, so that the cases see the buttons' requests alone.
  SentHex();
  struct TCase {
    std::string Text;
    std::vector<std::string> Query;  // requests of the query button
    std::vector<std::string> Claim;  // notices of the claim button ("" the choice opens)
  };
  const TCase cases[] = {
      {"13", {}, {"请选择期数"}},
      {"", {}, {"请选择期数"}},
      {"11", {"A2 1B 0B 00", "A2 1D 0B 00"}, {""}},
      // The issue on sale: both queries, but nothing to claim before its draw.
      {"12", {"A2 1B 0C 00", "A2 1D 0C 00"}, {"本期尚未开奖"}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Text);
    w.FIssues->SetText(c.Text);
    w.QueryClick();
    EXPECT_EQ(SentHex(), c.Query);
    EXPECT_EQ(Notices(), c.Query.empty() ? std::vector<std::string>{"请选择期数"} : std::vector<std::string>{});
    w.ClaimClick();
    const std::vector<std::string> said = Notices();
    // An empty string stands for the choice form having opened without a notice; the form is
    // closed again before the next case.
    if (c.Claim == std::vector<std::string>{""}) {
      EXPECT_TRUE(said.empty());
      ASSERT_NE(wb_ChooseForm, nullptr);
      wb_ChooseForm->Close();
    } else {
      EXPECT_EQ(said, c.Claim);
    }
  }
  // The list holds 9 to 12, so the last text entered, 12, is at index 3.
  EXPECT_EQ(w.FSelectedIssue, 3);
  // The claim choice: six options; none chosen is refused, a choice is kept for the
  // exchange menu.
  Sale(12, true);
  // The text is still 12; closing the sale is what lets the claim through this time.
  w.ClaimClick();
  ASSERT_NE(wb_ChooseForm, nullptr);
  EXPECT_EQ(wb_ChooseForm->Combo->GetItem(5), "全部兑换");
  EXPECT_EQ(wb_ChooseForm->Combo->GetItem(2), "仅兑换连碰包牌");
  // Nothing is picked in the combo, so OK gives a notice and leaves FClaimKind at 0.
  wb_ChooseForm->OK();
  EXPECT_EQ(Notices(), std::vector<std::string>{"請選擇選項"});
  EXPECT_EQ(w.FClaimKind, 0);
  w.ClaimClick();
  wb_ChooseForm->Combo->SetText("仅兑换聪明包牌");
  wb_ChooseForm->OK();
  // 4 is also the kind under which ListPicks lists smart packs.
  EXPECT_EQ(w.FClaimKind, 4);
  EXPECT_TRUE(SessionSlot(&TMinigamesState::wb_QorLotto2) && SessionSlot(&TMinigamesState::wb_QorLotto2)->Visible) << "the lotto exchange menu takes the claim";
}

TEST_F(NumberLotteryResults, EveryKindIsListedLineByLine) {
  struct TCase {
    const char* Name;
    uint8_t Kind;
    std::string Data;
    uint16_t Count;
    std::vector<std::string> Lines;
  };
  // 98 bytes: two leading bytes, then two 48-byte number fields. The leading 2 is printed as how
  // many numbers of the first group are used.
  const std::string group = Bytes({2, 0}) + Field({12, 3, 40}, 48) + Field({}, 48);
  // A linked pack breaks after eight numbers, a smart pack's other numbers after nine, and a full
  // row keeps its trailing comma. The break is made even when no number follows, so 16 linked
  // numbers leave an empty third row before the blank separator, while 10 end with the row 19,20.
  // The cut reply holds 8 of its 12 bytes: the heading still says 2, the whole first pick is
  // listed, and no separator follows.
  const TCase cases[] = {
      {"own picks", 1, Bytes({1, 8, 15, 23, 30, 49, 3, 15, 22, 31, 40, 45}), 2,
       {"您所购买的玩家选号共有2组：", "01,08,15,23,30,49", "03,15,22,31,40,45", ""}},
      {"linked pack of 16", 3, Field(Span(1, 16), 49), 1,
       {"您所购买的连碰包牌共有1组：", "第1组有16个数字：", "01,02,03,04,05,06,07,08,", "09,10,11,12,13,14,15,16,", "",
        ""}},
      {"linked pack of 10", 3, Field(Span(11, 20), 49), 1,
       {"您所购买的连碰包牌共有1组：", "第1组有10个数字：", "11,12,13,14,15,16,17,18,", "19,20", ""}},
      {"smart pack", 4, Field({4, 9, 30, 31, 44}, 5) + Field(Span(1, 3), 48), 1,
       {"您所购买的聪明包牌共有1组：", "第1组号码：", "优先使用的号码数：5", "04,09,30,31,44", "其他可使用的号码数：3",
        "01,02,03", "", ""}},
      {"smart pack of nine others", 4, Field({4}, 5) + Field(Span(10, 18), 48), 1,
       {"您所购买的聪明包牌共有1组：", "第1组号码：", "优先使用的号码数：1", "04", "其他可使用的号码数：9",
        "10,11,12,13,14,15,16,17,18,", "", "", ""}},
      {"group pack with an empty second group", 5, group, 1,
       {"您所购买的组合包牌共有1组：", "第1组号码：", "第一组数字数:3个:", "第一组数字使用数:2", "12,03,40",
        "第二组数字数:0个:", "", ""}},
      {"a reply cut inside its second pick", 2, Bytes({1, 2, 3, 4, 5, 6, 7, 8}), 2,
       {"您所购买的电脑选号共有2组：", "01,02,03,04,05,06"}},
      {"kind 6 lists nothing", 6, std::string(190, 'a'), 1, {}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TLines lines;
    ListPicks(c.Kind, c.Data, c.Count, nullptr, lines);
    EXPECT_EQ(lines, c.Lines);
  }
  // The results window adds each kind's winnings, listed after its picks, to the totals.
  TWinCounts totals{};
  TLines lines;
  ListPicks(1, Bytes({1, 8, 15, 23, 30, 49}) + WinCounts(5, 4, 3, 2, 1), 1, &totals, lines);
  // Keeps 30 of the record's 32 bytes, which cuts into the second prize, the last field. The
  // totals become 2 + 1 = 3 first prizes, 1 + 0 = 1 second and 5 + 1 = 6 of the lowest.
  ListPicks(3, Field(Span(1, 7), 49) + WinCounts(1, 1, 1, 1, 1).substr(0, 30), 1, &totals, lines);
  const TLines first(lines.begin(), lines.begin() + 9);
  EXPECT_EQ(first, (TLines{"您所购买的玩家选号共有1组：", "01,08,15,23,30,49", "您所购买的玩家选号中奖情形：", "头奖 x2",
                           "二奖 x1", "三奖 x3", "四奖 x4", "普奖 x5", ""}));
  // A short winning-count record counts the fields it lacks as 0.
  EXPECT_EQ(totals[kFirstTier], 3u);
  EXPECT_EQ(totals[kSecondTier], 1u);
  EXPECT_EQ(totals[kLowestTier], 6u);
  // A reply cut inside its records adds nothing.
  lines.clear();
  ListPicks(2, Bytes({1, 2, 3, 4, 5, 6, 7, 8}), 2, &totals, lines);
  EXPECT_EQ(totals[kLowestTier], 6u);
  EXPECT_EQ(lines, (TLines{"您所购买的电脑选号共有2组：", "01,02,03,04,05,06"}));
}

TEST_F(NumberLotteryResults, TheSummarySharesEachPoolAmongItsGroups) {
  // The pool is divided by its winning groups before it is multiplied by the own ones: 1000001 / 3
  // = 333333, times 2 = 666666. Multiplying first would give 666667. No winning groups means 0
  // instead of a division by zero.
  EXPECT_EQ(TierMoney(1'000'001, 3, 2), 666'666);
  EXPECT_EQ(TierMoney(1'000'001, 0, 2), 0);
  EXPECT_EQ(TierMoney(5'000'000'000'000, 2, 3), 7'500'000'000'000);
  // The total, then pool and group count for prizes one to four: 8 + 4 x 12 = 56 bytes, so the 55
  // bytes tried first are one short.
  const std::string pools = U64(0) + U64(1'000'001) + U32(3) + U64(900) + U32(0) + U64(600) + U32(2) + U64(50) + U32(5);
  TPrizePools p;
  ASSERT_FALSE(ReadPrizePools(pools.substr(0, 55), p));
  ASSERT_TRUE(ReadPrizePools(pools, p));
  TWinCounts own{};
  // No fourth prize is set, so neither summary has a section for it. The third pays 600 / 2 = 300,
  // the lowest 3 x 2000 = 6000, and the second 0, as its pool has no winning groups.
  own[kFirstTier] = 2, own[kSecondTier] = 1, own[kThirdTier] = 1, own[kLowestTier] = 3;
  const TLines head = {"本期乐透总彩金分布:", "头奖:1000001元", "二奖:900元", "三奖:600元", "四奖:50元", "", "您各奖所中的数量："};
  TLines b;
  // The flag changes the goods, not the money: one third prize brings 3 dolls here and 6 with
  // true, and 300 in both.
  PrizeSummaryLines(p, own, false, b);
  TLines expectB = head;
  for (const char* l : {"头奖：", "晶化钻X2 个666666元", "", "二奖：", "神威钻X2 个0元", "", "三奖：", "替身娃娃X3 个300元", "",
                        "普獎：", "6000元", ""})
    expectB.push_back(l);
  EXPECT_EQ(b, expectB);
  TLines a;
  PrizeSummaryLines(p, own, true, a);
  TLines expectA = head;
  for (const char* l : {"头奖：", "易经洗髓丹,脱胎换骨丹X2 个", "666666元", "", "二奖：", "乾坤丹X4或小孩书包", "+乾坤丹X2 个0元", "",
                        "三奖：", "替身娃娃X6 个", "300元", "", "普獎：", "6000元", ""})
    expectA.push_back(l);
  EXPECT_EQ(a, expectA);
  // A total prize sum lists the pools and nothing else.
  p.Total = 12;
  TLines pooled;
  PrizeSummaryLines(p, own, false, pooled);
  EXPECT_EQ(pooled, (TLines{"总奖金：12", "上期累积奖金如下：", "头奖：共：1000001", "二奖：共：900", "三奖：共：600", "四奖：共：50"}));
}

TEST_F(NumberLotteryResults, AQueriedIssueListsResultsPicksAndSummary) {
  Sale(12, false);
  MinigamesState()->wb_LotteryPeriod = 11;
  TB_Num_Gift_Form& w = *TB_Num_Gift_Form::EnsureOpen();
  std::string draws;
  // With 12 on sale the listed issues are 9 to 12, and draws are expected for 9, 10 and 11.
  for (int i = 0; i < 3; ++i) draws += Bytes({3, 15, 22, 31, 40, 45, 7});
  for (int i = 0; i < 3; ++i) draws += WinCounts(40, 30, 20, 2, 10);
  w.SetDrawResults(3, draws);
  w.FIssues->SetText("11");
  w.QueryClick();
  // The one first prize in this record counts in the summary, where 2000 shared by 2 groups gives
  // the 1000 expected at the end.
  w.ShowMyPicks(1, Bytes({3, 15, 22, 31, 40, 45}) + WinCounts(0, 0, 0, 1, 0), 1);
  // A winner takes 19 bytes: the name's length, a 16-byte name field and a 16-bit number of
  // groups.
  std::string winners = std::string(1, 4) + Field({'L', 'i', 'n', 'g'}, 16) + U16(1);
  winners += std::string(1, 0) + std::string(16, 'x') + U16(9);  // no name: no winner
  winners += std::string(1, 3) + Field({'Y', 'u', 'e'}, 16) + U16(1);
  // The count passed is 0 and yet both named winners are expected, so the records have to be found
  // from the data.
  w.ShowMyPicks(6, winners, 0);
  w.ShowPrizeSummary(11, U64(0) + U64(2000) + U32(2) + U64(0) + U32(0) + U64(0) + U32(0) + U64(0) + U32(0));
  const std::vector<std::string> expected = {
      "您所购买的玩家选号共有1组：", "03,15,22,31,40,45", "您所购买的玩家选号中奖情形：", "头奖 x1", "二奖 x0", "三奖 x0",
      "四奖 x0", "普奖 x0", "", "第11期的开奖号码：", "03,15,22,31,40,45,特别号:07", "", "第11期所有玩家中奖总组数：",
      "头奖：共2组。", "由Ling获得1组。", "由Yue获得1组。", "二奖：共10组。", "三奖：共20组。", "四奖：共30组。", "普奖：共40组。", "",
      "本期乐透总彩金分布:", "头奖:2000元", "二奖:0元", "三奖:0元", "四奖:0元", "", "您各奖所中的数量：", "头奖：",
      // Scheme A: the rows keep 30 bytes.
      TB_ListBox::CutText("易经洗髓丹,脱胎换骨丹X1 个", 30), "1000元", ""};
  EXPECT_EQ(Rows(*w.FList), expected);
  // The issue on sale has no draw yet: its results show nothing.
  w.FIssues->SetText("12");
  w.QueryClick();
  w.ShowMyPicks(6, winners, 0);
  EXPECT_EQ(w.FList->Count, 0);
}

TEST_F(NumberLotteryResults, TheCounterShowsTheWindowModalAndItsCloseFreesIt) {
  Sale(12, false);
  // Made by a reply: hidden, holding nothing.
  TB_Num_Gift_Form* made = TB_Num_Gift_Form::EnsureOpen();
  EXPECT_FALSE(made->FHoldsEffect);
  EXPECT_EQ(H->ModalOwner, nullptr);
  // Must take over the window made by the reply instead of building a second one.
  TB_Num_Gift_Form::OpenFromEffect();
  ASSERT_EQ(SessionSlot(&TMinigamesState::wb_Num_Gift_Form), made);
  EXPECT_TRUE(made->Visible);
  EXPECT_TRUE(made->FHoldsEffect);
  EXPECT_EQ(H->ModalOwner, made);
  Click(made->Left + 300, made->Top + 17);
  // The click has freed the window, so made dangles from here on and the slot is asked instead.
  EXPECT_EQ(SessionSlot(&TMinigamesState::wb_Num_Gift_Form), nullptr);
  EXPECT_EQ(H->ModalOwner, nullptr);
}

struct NumberLotteryDraw : NumberLotteryResults {
  const TDraw Numbers{3, 15, 22, 31, 40, 45, 7};
  // Not owned; once a click has freed the show, this pointer must not be used.
  TB_LotteryAnim* Show = nullptr;
  void SetUp() override {
    NumberLotteryResults::SetUp();
    Show = TB_LotteryAnim::Recreate();
    ASSERT_NE(Show, nullptr);
    Show->Start();
    Show->SetResult(12, Numbers);
  }
  // The drawn numbers shown so far, in order.
  int Revealed() const {
    // A 0 marks a ball still to come, which is unambiguous because lottery numbers start at 1.
    int n = 0;
    while (n < 7 && Show->FRevealed[static_cast<size_t>(n)] != 0) ++n;
    return n;
  }
};

TEST_F(NumberLotteryDraw, SevenBallsThenTheLinesThreeSecondsAfterTheLast) {
  ASSERT_TRUE(Show->Visible);
  ASSERT_NE(SessionSlot(&TMinigamesState::wb_DataForm), nullptr);
  EXPECT_TRUE(SessionSlot(&TMinigamesState::wb_DataForm)->Visible);
  // One ball after another: shaken out, down the chute, a second in the tray.
  int shown = 0;
  // lastReveal starts at 0, so the first ball too has to take at least 5000 ms.
  uint32_t elapsed = 0, lastReveal = 0;
  // The limit of 60000 ms turns a show that does not finish into a failed assertion instead of an
  // endless loop.
  while (!Show->FFinished && elapsed < 60000) {
    Advance(20);
    elapsed += 20;
    if (Revealed() != shown) {
      EXPECT_EQ(Revealed(), shown + 1);
      // The ball that just arrived rests before the next is shaken out.
      EXPECT_GE(elapsed - lastReveal, 5000u);
      shown = Revealed();
      lastReveal = elapsed;
    }
  }
  ASSERT_TRUE(Show->FFinished);
  EXPECT_EQ(Show->FRevealed, Numbers);
  EXPECT_GE(elapsed - lastReveal, TB_LotteryAnim::kRestMs);
  EXPECT_TRUE(ChatLines().empty());
  // The special number sits at the end of the row.
  Paint.Clear();
  Frame();
  const int cell = Paint.Numbers["lote_k1"];
  // The number is told by the source column: number 7 lies 25 x 7 = 175 pixels into a strip of
  // 25-pixel cells.
  bool special = false;
  for (const auto& p : Paint.Pictures)
    special |= p.PicNo == cell && p.X == Show->Left + 165 && p.Y == Show->Top + 135 && p.Src.Left == 25 * 7;
  EXPECT_TRUE(special);
  // Stops 20 ms short of the 3000 ms pause; the next two frames pass it.
  Play(2980);
  EXPECT_TRUE(ChatLines().empty());
  Play(40);
  EXPECT_EQ(ChatLines(), (std::vector<std::string>{"乐透讯息:第12期乐透彩开奖结果", "3,15,22,31,40,45,特别号:7"}));
  Frame();
  EXPECT_FALSE(Show->Visible);
  EXPECT_FALSE(SessionSlot(&TMinigamesState::wb_DataForm)->Visible);
  // More frames after the end must not write the lines a second time.
  Play(200);
  EXPECT_TRUE(ChatLines().empty());
}

TEST_F(NumberLotteryDraw, ABattleEndsTheShowWithTheFullLines) {
  // At 5000 ms or more for each ball, 9000 ms show the first and not yet the second.
  Play(9000);
  ASSERT_GT(Revealed(), 0);
  ASSERT_LT(Revealed(), 7);
  {
    // The inner scope keeps the stub alive for this frame, and the pointer is cleared before the
    // stub goes.
    TStubBattle battle;
    wb_FightState = &battle;
    Frame();
    wb_FightState = nullptr;
  }
  EXPECT_EQ(ChatLines(), (std::vector<std::string>{"乐透讯息:第12期乐透彩开奖结果", "3,15,22,31,40,45,特别号:7"}));
  Frame();
  EXPECT_FALSE(Show->Visible);
}

TEST_F(NumberLotteryDraw, AClickWritesTheLinesAndFreesBothWindows) {
  // Too early for the first ball, which takes at least 5000 ms; the click must still give the full
  // result.
  Play(3000);
  // Never modal: the show takes no hold of the screen and lets none go.
  EXPECT_EQ(H->ModalOwner, nullptr);
  Click(Show->Left + 100, Show->Top + 160);
  EXPECT_EQ(ChatLines(), (std::vector<std::string>{"乐透讯息:第12期乐透彩开奖结果", "3,15,22,31,40,45,特别号:7"}));
  EXPECT_EQ(SessionSlot(&TMinigamesState::wb_LotteryAnim), nullptr);
  EXPECT_EQ(SessionSlot(&TMinigamesState::wb_DataForm), nullptr);
  Frame();
  EXPECT_EQ(Session->WindowCount(), 0u);
}

}  // namespace
