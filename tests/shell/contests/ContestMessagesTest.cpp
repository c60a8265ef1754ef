// The contest message's first family (169/1-13) on the game stage: the dispatch by
// sub-code, the notices, the sign-up box, the query and history windows' answers and
// requests, and the prize ranking form's filling, swap and submission.
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "support/OwnSender.h"
#include "support/PaintSpy.h"
#include "shell/CutPayloads.h"
#include "shell/WorldStageFixture.h"
#include "engine/util/NotBuilt.h"
#include "features/contests/ContestQueryState.h"
#include "features/contests/FactionRaceForm.h"
#include "features/contests/JoinRaceForm.h"
#include "features/contests/NpcRaceForm.h"
#include "features/contests/PrizeForm.h"
#include "features/contests/WugonRaceForm.h"
#include "hud/NoteForm.h"
#include "ui/FixedLabel.h"
#include "ui/MenuHandler.h"
#include "world/session/GameSession.h"
#include "features/contests/ContestsState.h"

namespace {

using worldstage::U16;

// Packs a payload byte by byte. Each int is narrowed to a char, so values belong in 0 to 255, and
// zero bytes survive because nothing is read as a C string.
std::string B(std::initializer_list<int> bytes) {
  std::string s;
  for (int b : bytes) s.push_back(static_cast<char>(b));
  return s;
}
// A text field with a one-byte length in front: Named("Yan") gives 03 'Y' 'a' 'n'. The length is a
// single byte, so a name has to stay under 256 bytes.
std::string Named(const std::string& Name) { return B({static_cast<int>(Name.size())}) + Name; }
// Copies the raw eight bytes of the double, in the host's own order, as the answers' time fields
// carry them. The tests pass 46000.5 for a real time and 0 or -1 to end a schedule.
std::string Time(double Days) {
  std::string s(8, '\0');
  std::memcpy(s.data(), &Days, 8);
  return s;
}

struct ContestMessages : WorldStage {
  bool ownSender = false;
  void SetUp() override {
    WorldStage::SetUp();
    // The request builder comes with the login stage, which is skipped here.
    ownSender = wb_MsgSender == nullptr;
    // ownSender records that the sender was made here, so that TearDown frees it and leaves a
    // sender made elsewhere alone.
    if (ownSender) MakeLiveSender();
  }
  void TearDown() override {
    // The stage goes down first and the sender is freed after it, so code that runs in the base
    // teardown does not meet a freed sender.
    WorldStage::TearDown();
    if (ownSender) FreeLiveSender();
  }
  // With no note form, or with no notices yet, this gives an empty string, so a comparison with an
  // expected notice fails normally instead of dereferencing null.
  std::string LastNotice() const {
    return wb_NoteForm && !wb_NoteForm->FMessages.empty() ? wb_NoteForm->FMessages.back().Text : std::string();
  }
  size_t NoticeCount() const { return wb_NoteForm ? wb_NoteForm->FMessages.size() : 0; }
  template <class T>
  T& Open(T* TContestsState::*Slot) {
    // The pointer to member names the slot, and the window's type follows from it. SessionSlot
    // with the same pointer just reads the slot, which stays null until something opens the
    // window.
    return wb_GameSession->Open(Slot);
  }
};

TEST_F(ContestMessages, EverySubCodeOfTheFamilyHasItsCaseAndTheCaselessOnesDoNothing) {
  std::vector<std::string> waiting;
  // The sink writes into the local vector by reference, so the saved sink has to be put back
  // before the test ends. The checks in between are EXPECTs, which do not leave the test early.
  const TNotBuiltSink saved = SetNotBuiltSink([&](const std::string& what) { waiting.push_back(what); });
  for (int sub : {0, 11, 61, 69, 74, 96, 139, 160, 199, 216, 255}) {
    SCOPED_TRACE(sub);
    // Counted anew for each sub-code, so an unexpected notice is reported under the sub-code that
    // caused it.
    const size_t notices = NoticeCount();
    Handle(169, B({sub}));
    EXPECT_TRUE(waiting.empty());
    EXPECT_EQ(NoticeCount(), notices);
  }
  // Every sub-code with a case reaches it: none waits as not built (an empty payload
  // only ends the message).
  for (int sub = 3; sub <= 215; ++sub) Handle(169, B({sub}));
  EXPECT_EQ(waiting, std::vector<std::string>{});
  SetNotBuiltSink(saved);
}

TEST_F(ContestMessages, ResultsAndRefusalsAreNoticed) {
  struct TCase {
    std::string Payload;
    const char* Notice;
  };
  // The first byte of a payload is the sub-code. In 6 the two words are the editions held and the
  // edition asked for: 0 held means no contest, while 5 held and 6 asked means that edition has
  // not taken place. Sub-code 9 puts the school, here 12, in front of the same pair.
  const TCase cases[] = {
      {B({3, 9, 2}), "报名成功"},  // only the second byte counts
      {B({3, 2, 0}), "您的实战不满足要求, 报名失败"},
      {B({3, 0, 4}), "已经报名过"},
      {B({4, 0, 2}), "取消报名成功"},
      {B({4, 0, 3}), "你未参加比赛"},
      {B({5, 1, 0}), "目前未办比赛或报名结束"},
      {B({6}) + U16(0) + U16(0), "目前未办比赛或报名结束"},
      {B({6}) + U16(5) + U16(6), "欲查询届数尚未举办"},
      {B({7, 1, 9}), "选择奖品之时限已过"},
      {B({7, 1, 10}), "你不是前三名"},
      {B({8}) + U16(12) + B({0}), "未有比赛或查无此人"},
      {B({9}) + U16(12) + U16(2) + U16(3), "欲查询届数尚未举办"},
      {B({12, 6}), "小队名字已有人使用"},
      {B({13, 4}), "人数不对"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Notice);
    Handle(169, c.Payload);
    EXPECT_EQ(LastNotice(), c.Notice);
  }
  // Results without a text change nothing.
  const size_t notices = NoticeCount();
  // The count is compared and not the last text, because the newest notice from the table above is
  // still there and would hide the difference.
  for (const std::string& p : {B({3, 0, 5}), B({4, 0, 0}), B({12, 0}), B({13, 7})}) Handle(169, p);
  EXPECT_EQ(NoticeCount(), notices);
}

TEST_F(ContestMessages, EverySubCodeCutShortIsRefusedWithALogLineOrTakenWhole) {
  // The role's sect, the sect window and the school word in the sub-code 8 payloads are all 12.
  // Another school's answer would leave the window untouched, and its fields would not be
  // exercised.
  wb_Role1->SetSectId(12);
  // Group 1 matches the second byte of the sub-code 5 payloads below. Those answers do not open
  // the window themselves, so it has to exist before they arrive.
  Open(&TContestsState::wb_WugonRaceForm).OpenForGroup(1);
  Open(&TContestsState::wb_FactionRaceForm).OpenForSect(12);
  const std::vector<std::string> whole = {
      B({1}) + "ACCOUNT123" + "PASSWORD12",
      B({3, 0, 2}),
      B({4, 0, 2}),
      B({5, 1, 1}) + Named("Yan") + Time(46000.5) + Time(0),
      B({5, 1, 2}) + Named("Mu") + Time(46000.5) + "Yan",
      B({5, 1, 3}) + Named("A") + Named("B"),
      B({5, 1, 4}) + Named("Mu") + B({3, 1, 2, 0}),
      B({6}) + U16(3) + U16(2) + Named("A") + Named("B"),
      B({7, 2, 0}) + U16(12170) + U16(11173),
      B({8}) + U16(12) + B({1}) + Named("Yan") + Time(46000.5),
      B({8}) + U16(12) + B({3}) + Named("Mu") + B({3, 1, 2, 0}),
      B({9}) + U16(23) + U16(3) + U16(1) + Named("A"),
      B({10}),
      B({12, 2}),
      B({13, 2}),
  };
  // The helper is given the complete payloads and a way to deliver one. Its result must be above
  // zero, so a run in which it counted nothing does not pass.
  EXPECT_GT(ExpectCutsRefusedOrWhole(169, whole, [&](const std::string& Payload) { Handle(169, Payload); }), 0);
  // The windows the family fills stay open.
  EXPECT_TRUE(SessionSlot(&TContestsState::wb_WugonRaceForm)->Visible);
  EXPECT_TRUE(SessionSlot(&TContestsState::wb_FactionRaceForm)->Visible);
}

TEST_F(ContestMessages, TheSignUpBoxShowsBothTextsAsTheyCameAndASecondReplacesThem) {
  // Both fields are ten bytes wide and keep their trailing spaces. The account takes the ten bytes
  // after the sub-code and the password starts right behind it, so the padding is part of the
  // layout.
  Handle(169, B({1}) + "acct 01   " + "pw 1      ");
  ASSERT_NE(SessionSlot(&TContestsState::wb_JoinRaceForm), nullptr);
  Twb_JoinRaceForm* box = SessionSlot(&TContestsState::wb_JoinRaceForm);
  EXPECT_EQ(box->FAccount->Caption, "acct 01   ");
  EXPECT_EQ(box->FPassword->Caption, "pw 1      ");
  EXPECT_EQ(wb_MenuHandler->ModalOwner, box);
  // The account is again padded to ten bytes, but just two bytes follow for the password. The last
  // field takes what is there, and the same box is filled again instead of a second one being
  // opened.
  Handle(169, B({1}) + "second    " + "pw");
  EXPECT_EQ(SessionSlot(&TContestsState::wb_JoinRaceForm), box);
  EXPECT_EQ(box->FAccount->Caption, "second    ");
  EXPECT_EQ(box->FPassword->Caption, "pw");
  // OK hides the box and gives up the modal ownership. The box is still read after the click, so
  // the click itself must not destroy it.
  box->OKClick();
  EXPECT_FALSE(box->Visible);
  EXPECT_EQ(wb_MenuHandler->ModalOwner, nullptr);
}

TEST_F(ContestMessages, MartialAnswersFillTheQueryWindowOnlyWhileItExists) {
  // Without a window the answer is dropped and does not open one, unlike sub-codes 1, 6, 7 and 9,
  // whose answers bring up their own windows.
  Handle(169, B({5, 1, 1}) + Named("Yan"));
  EXPECT_EQ(SessionSlot(&TContestsState::wb_WugonRaceForm), nullptr);
  Twb_WugonRaceForm& w = Open(&TContestsState::wb_WugonRaceForm);
  w.OpenForGroup(2);
  Handle(169, B({5, 2, 1}) + Named("Yan"));
  EXPECT_EQ(w.FLines, (std::vector<std::string>{"个人预定赛程", "对手 Yan"}));
  // Seven lines: the title, the opponent, a heading and a time for each of the two real times, and
  // the closing line for the zero time, so 2 + 2 * 2 + 1. A zero ends the schedule.
  Handle(169, B({5, 2, 1}) + Named("Yan") + Time(46000.5) + Time(46001.5) + Time(0));
  ASSERT_EQ(w.FLines.size(), 7u);
  EXPECT_EQ(w.FLines[2], "预计比赛时间");
  EXPECT_EQ(w.FLines[4], "预计比赛时间");
  EXPECT_EQ(w.FLines[6], "已无赛程");
  // The bytes are wins and losses in pairs. 3 and 1 make the preliminary, while the lone 2 is no
  // complete pair, so the final gets neither heading nor score. The next payload adds the missing
  // 0 and the final appears.
  Handle(169, B({5, 2, 4}) + Named("Mu") + B({3, 1, 2}));
  EXPECT_EQ(w.FLines, (std::vector<std::string>{"比赛成绩", "选手 Mu", "初赛", "  3 胜 1 负"}));
  Handle(169, B({5, 2, 4}) + Named("Mu") + B({3, 1, 2, 0}));
  EXPECT_EQ(w.FLines, (std::vector<std::string>{"比赛成绩", "选手 Mu", "初赛", "  3 胜 1 负", "决赛", "  2 胜 0 负"}));
  Handle(169, B({5, 2, 3}) + Named("A") + B({9}) + "BC");  // a name cut short takes what is there
  EXPECT_EQ(w.FLines, (std::vector<std::string>{"前八强名单", "  A", "  BC"}));
  // A cut answer keeps the lines made before the missing byte.
  Handle(169, B({5, 2, 4}) + Named("Mu") + B({3}));
  EXPECT_EQ(w.FLines, (std::vector<std::string>{"比赛成绩", "选手 Mu", "初赛"}));
}

// A cut answer is read by the handler's own reader: its one log line names the code, the
// sub-code and the offset in the message where the reading stopped.
TEST_F(ContestMessages, ACutQueryAnswerLogsTheSubCodeAndTheOffsetItStoppedAt) {
  Open(&TContestsState::wb_WugonRaceForm).OpenForGroup(2);
  Open(&TContestsState::wb_NpcRaceForm);
  struct TCase {
    std::string Payload;
    const char* Line;
  };
  // Offsets count from the sub-code as 0. In the first row three leading bytes and the four of the
  // name put the time at 7, where three bytes cannot fill eight. In the second the name ends at 6,
  // the wins take offset 6 and the losses are missing at 7.
  const TCase cases[] = {
      {B({5, 2, 1}) + Named("Yan") + "abc", "server message 169, sub-code 5: field \"a time\" at offset 7"},
      {B({5, 2, 4}) + Named("Mu") + B({3}), "server message 169, sub-code 5: field \"the preliminary losses\" at offset 7"},
      {B({17}) + Named("Tm") + B({3}), "server message 169, sub-code 17: field \"the preliminary losses\" at offset 5"},
      {B({14}) + Named("Tm") + "12345", "server message 169, sub-code 14: field \"a time\" at offset 4"},
  };
  TErrorLogCapture logs;
  for (const TCase& c : cases) {
    // The capture runs across all rows, so the lines are counted as a difference. Exactly one more
    // line shows that the cut is reported once and not again by a caller.
    const int before = ErrorLogLines();
    Handle(169, c.Payload);
    EXPECT_EQ(ErrorLogLines() - before, 1) << c.Line;
    EXPECT_NE(LastErrorLogLine().find(c.Line), std::string::npos) << LastErrorLogLine();
  }
}

TEST_F(ContestMessages, HistoryEditionsAndTheSectHallOfFameLimit) {
  // Editions held come first, then the edition shown. The answer opens the history window by
  // itself, and with no names after the numbers just the two heading lines are made.
  Handle(169, B({6}) + U16(5) + U16(5));
  ASSERT_NE(SessionSlot(&TContestsState::wb_WugonHistoryForm), nullptr);
  EXPECT_EQ(SessionSlot(&TContestsState::wb_WugonHistoryForm)->FLines, (std::vector<std::string>{"比赛已举办 5 届", " 第 5 届 比赛成绩"}));
  Handle(169, B({6}) + U16(5) + U16(2) + Named("A") + Named("B"));
  EXPECT_EQ(SessionSlot(&TContestsState::wb_WugonHistoryForm)->FLines,
            (std::vector<std::string>{"比赛已举办 5 届", " 第 2 届 比赛成绩", "   1 A", "   2 B"}));
  std::string ten;
  // Ten one-letter names, A to J, which is more than either school below shows.
  for (char c = 'A'; c < 'A' + 10; ++c) ten += Named(std::string(1, c));
  Handle(169, B({9}) + U16(23) + U16(4) + U16(1) + ten);
  ASSERT_NE(SessionSlot(&TContestsState::wb_FactionHistoryForm), nullptr);
  // School 23 shows seven of the ten names under its two heading lines. School 11, sent the same
  // names further down, shows one, so the limit depends on the school.
  EXPECT_EQ(SessionSlot(&TContestsState::wb_FactionHistoryForm)->FLines.size(), 2u + 7u);
  EXPECT_EQ(SessionSlot(&TContestsState::wb_FactionHistoryForm)->FSchool, 23);
  Handle(169, B({9}) + U16(11) + U16(4) + U16(1) + ten);
  EXPECT_EQ(SessionSlot(&TContestsState::wb_FactionHistoryForm)->FLines.size(), 2u + 1u);
}

TEST_F(ContestMessages, SectAnswersReachOnlyTheWindowOfTheirSchoolAndSumWithoutWrapping) {
  Twb_FactionRaceForm& w = Open(&TContestsState::wb_FactionRaceForm);
  w.OpenForSect(12);
  // School 15 does not match the window opened for 12, so the lines stay empty.
  Handle(169, B({8}) + U16(15) + B({3}) + Named("Mu") + B({3, 1}));
  EXPECT_TRUE(w.FLines.empty());
  // Unlike the martial window, which lists the rounds apart, this one adds them up: 3 + 2 wins and
  // 1 + 0 losses.
  Handle(169, B({8}) + U16(12) + B({3}) + Named("Mu") + B({3, 1, 2, 0}));
  EXPECT_EQ(w.FLines, (std::vector<std::string>{"比赛成绩", "选手 Mu", "  5 胜 1 负"}));
  Handle(169, B({8}) + U16(12) + B({3}) + Named("Mu") + B({3, 1}));
  EXPECT_EQ(w.FLines.back(), "  3 胜 1 负");
  // 200 + 100 must read 300. The sum therefore needs more than a byte, and the bytes must be taken
  // as unsigned, since 200 held in a signed char would be negative.
  Handle(169, B({8}) + U16(12) + B({3}) + Named("Mu") + B({200, 1, 100, 2}));
  EXPECT_EQ(w.FLines.back(), "  300 胜 3 负");
  Handle(169, B({8}) + U16(12) + B({1}) + Named("Yan") + Time(-1));
  EXPECT_EQ(w.FLines, (std::vector<std::string>{"个人预定赛程", "对手 Yan", "比赛正在进行或已无赛程"}));
}

TEST_F(ContestMessages, ThePrizeFormIsFilledByKindAndNineChoicesAreAFault) {
  // The second byte picks the kind of prize set. The third is a status: 0 opens the form, where 9
  // and 10 gave refusals in the notice table. With no values behind it, the ranks take the kind's
  // defaults.
  Handle(169, B({7, 2, 0}));
  ASSERT_NE(SessionSlot(&TContestsState::wb_PrizeForm), nullptr);
  Twb_PrizeForm& f = *SessionSlot(&TContestsState::wb_PrizeForm);
  EXPECT_EQ(wb_MenuHandler->Focus, &f);
  EXPECT_EQ((std::vector<uint32_t>{f.FRanks[0]->FItem, f.FRanks[1]->FItem, f.FRanks[2]->FItem}),
            (std::vector<uint32_t>{12170, 11173, 12172}));
  const uint32_t top[] = {14090, 15114, 12174, 11175, 12176, 27172}, second[] = {18111, 13100, 11195, 11196, 18134, 18135};
  // PoolSlot takes the column first and the row second. Twelve prizes fill the first two rows of
  // six, which leaves the third row free.
  for (int c = 0; c < 6; ++c) {
    EXPECT_EQ(f.PoolSlot(c, 0)->FItem, top[c]);
    EXPECT_EQ(f.PoolSlot(c, 1)->FItem, second[c]);
    EXPECT_EQ(f.PoolSlot(c, 2)->FItem, 0u);
  }
  // Sent values replace the default ranks. The repeated 11025 counts once and 11111 gets no slot,
  // so 12020 moves up to second rank and the third stays empty.
  Handle(169, B({7, 1, 0}) + U16(11025) + U16(11025) + U16(11111) + U16(12020));
  EXPECT_EQ((std::vector<uint32_t>{f.FRanks[0]->FItem, f.FRanks[1]->FItem, f.FRanks[2]->FItem}),
            (std::vector<uint32_t>{11025, 12020, 0}));
  std::vector<uint32_t> pool;
  // Rows are the outer loop, so slot (c, r) lands at 6 * r + c in the list and the five empty
  // slots come last.
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 6; ++c) pool.push_back(f.PoolSlot(c, r)->FItem);
  EXPECT_EQ(pool, (std::vector<uint32_t>{12021, 14013, 15016, 12044, 11024, 12023, 27003, 18031, 13061, 11197, 11198,
                                         18136, 18137, 0, 0, 0, 0, 0}));
  // Nine values: the form was emptied, the ninth is the fault and nothing is shown.
  std::string nine;
  for (int i = 0; i < 9; ++i) nine += U16(12170);
  Handle(169, B({7, 2, 0}) + nine);
  EXPECT_EQ(f.FRanks[0]->FItem, 0u);
  EXPECT_EQ(f.PoolSlot(0, 0)->FItem, 0u);
}

TEST_F(ContestMessages, ADraggedRankEmptiesItAndOkIsRefusedUntilItIsFilledAgain) {
  Handle(169, B({7, 2, 0}));
  Twb_PrizeForm& f = *SessionSlot(&TContestsState::wb_PrizeForm);
  // Sent hands over the waiting requests and empties the queue. Calling it here drops what came
  // before, so the later comparisons see just what SubmitRanks sends.
  Sent();
  // Pool slot (0, 2) is empty with the defaults, so swapping moves 11173 out of the second rank
  // and leaves nothing in its place.
  Twb_PrizeForm::SwapSlots(f.FRanks[1], f.PoolSlot(0, 2));
  EXPECT_EQ(f.FRanks[1]->FItem, 0u);
  EXPECT_EQ(f.FRanks[1]->Empty, 1);
  EXPECT_EQ(f.PoolSlot(0, 2)->FItem, 11173u);
  f.SubmitRanks();
  EXPECT_EQ(LastNotice(), "请设定前三顺位奖品");
  EXPECT_TRUE(Sent().empty());
  // Pool slot (1, 0) holds 15114, which becomes the second rank. The request then carries the
  // three ranks in order as 16-bit words.
  Twb_PrizeForm::SwapSlots(f.PoolSlot(1, 0), f.FRanks[1]);
  f.SubmitRanks();
  EXPECT_EQ(Sent(), std::vector<std::string>{B({0x9B, 6}) + U16(12170) + U16(15114) + U16(12172)});
}

TEST_F(ContestMessages, TheQueryWindowsSendTheirRequestBytes) {
  Twb_WugonRaceForm& w = Open(&TContestsState::wb_WugonRaceForm);
  w.OpenForGroup(3);
  Sent();
  w.RequestOwnSchedule();
  w.RequestPlayerResults("Mu");
  // Request byte, sub-code 3, group 3, then what is asked for: 1 is the own schedule and 4 a
  // player's results. The name goes last and without a length.
  EXPECT_EQ(Sent(), (std::vector<std::string>{B({0x9B, 3, 3, 1}), B({0x9B, 3, 3, 4}) + "Mu"}));
  Twb_WugonHistoryForm& h = Open(&TContestsState::wb_WugonHistoryForm);
  h.RequestEdition(5);
  SetContestHeroBoardGroup(2);
  h.RequestEdition(5);
  // The edition is a 16-bit word, low byte first. Once a hero board group is set, its number
  // follows as one more byte; before that the request ends with the edition.
  EXPECT_EQ(Sent(), (std::vector<std::string>{B({0x9B, 4, 5, 0}), B({0x9B, 4, 5, 0, 2})}));
  wb_Role1->SetSectId(12);
  Twb_FactionRaceForm& s = Open(&TContestsState::wb_FactionRaceForm);
  s.OpenForSect(12);
  s.RequestOwnSchedule();
  EXPECT_EQ(Sent(), std::vector<std::string>{B({0x9B, 7, 0x0C, 0, 1})});
  // The role is still in sect 12, so its own schedule in sect 15 is refused on the client with a
  // notice and no request goes out.
  s.OpenForSect(15);
  s.RequestOwnSchedule();
  EXPECT_EQ(LastNotice(), "门派不符合");
  EXPECT_TRUE(Sent().empty());
  SendSectHallOfFame(30, 2);
  EXPECT_EQ(Sent(), std::vector<std::string>{B({0x9B, 8, 0x1E, 0, 2, 0})});
}

TEST_F(ContestMessages, EachResultLinePushesTheNextDownByItsStartedRowsOf26Bytes) {
  // A row holds 26 bytes and is 18 high, and a started row counts in full: 26 bytes need one row,
  // 30 need two and so 36.
  EXPECT_EQ(TContestQueryForm::LineAdvance(0), 0);
  EXPECT_EQ(TContestQueryForm::LineAdvance(1), 18);
  EXPECT_EQ(TContestQueryForm::LineAdvance(26), 18);
  EXPECT_EQ(TContestQueryForm::LineAdvance(30), 36);
  Twb_WugonRaceForm& w = Open(&TContestsState::wb_WugonRaceForm);
  w.FLines = {std::string(30, 'a'), std::string(26, 'b'), "c"};
  TTextPaintSpy spy;
  // The spy is a local that the paint hook points to, so the hook is cleared right after the one
  // Paint.
  SetWidgetPaint(&spy);
  w.Paint();
  SetWidgetPaint(nullptr);
  std::vector<int> ys;
  // The window paints other texts too, so just the three lines are picked out, with Y taken
  // relative to the window's top. The first line's 30 bytes push the second from 170 to 206, and
  // its 26 bytes push the third to 224.
  for (const auto& t : spy.Texts)
    if (t.Text == w.FLines[0] || t.Text == w.FLines[1] || t.Text == "c") ys.push_back(t.Y - w.Top);
  EXPECT_EQ(ys, (std::vector<int>{170, 206, 224}));
}

}  // namespace
