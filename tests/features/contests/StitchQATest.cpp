// The quiz window as the player meets it: kind 1's ten questions and the bytes of
// every ending, the countdown, the answers of the other kinds, a quiz without a
// question, and the riddle lanterns that open kind 2.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Folders.h"
#include "features/contests/GuessLight.h"
#include "features/contests/StitchQA.h"
#include "fixtures/QuizBankWriter.h"
#include "hud/CommandFixture.h"
#include "net/QuizCodes.h"
#include "scene/SceneCtrl.h"
#include "support/TempFolder.h"
#include "ui/CloseButton.h"
#include "ui/PictureStrip.h"
#include "world/session/Dispatch.h"
#include "world/session/GameModule.h"
#include "world/session/GameSession.h"
#include "features/contests/ContestsState.h"

// Opens quizzes from payload bytes, answers them by clicks on the painted rows and compares the
// request each ending sends. The fixture writes a demo bank for every kind into a temporary data
// folder before any window opens, then sets up a session that holds the open form. Kind 2 runs
// through the lantern handler, which supplies the question and is told when the form closes. The
// challenge window at the end is a separate one that gets its question texts from the caller
// instead of a bank.
void RegisterContestWindows(TGameModule& m);

namespace {

// With the role's values and money at 0 the codes 1..10 give these slots.
constexpr uint8_t kSlots[10] = {3, 4, 3, 2, 4, 4, 2, 3, 2, 3};
// One code per question, in the order asked. Code 1 with a character number of 0 gives (0 + 7) mod
// 5 + 1 = 3, the first entry of kSlots.
const std::string kTenCodes = std::string("\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0A", 10);

// SavedData takes the old data folder while the fixture is being constructed, before SetUp points
// wb_DataFolder elsewhere; TearDown puts it back for later tests.
struct StitchQA : TCommandTest {
  TTempFolder Folder;
  std::string SavedData = wb_DataFolder;
  TDispatch Handlers;
  TGameModule Modules{Handlers};
  std::unique_ptr<TGameSession> Session;

  void SetUp() override {
    TCommandTest::SetUp();
    int no = 300;
    // Numbers run on from 300 in list order, so Buy002 is 300 and Buy003 is 301.
    for (const char* key : {"Buy002", "Buy003", "ash006", "ash009", "ash010"}) Paint.Numbers[key] = no++;
    // Only the two button pictures need an opaque area; PressButton clicks 10 pixels in from the
    // corner, inside 56 by 30.
    for (const char* key : {"Buy002", "Buy003"}) Paint.Opaque[Paint.Numbers[key]] = {TRect{0, 0, 56, 30}};
    wb_DataFolder = Folder.Client();
    // Each bank is scrambled with its own kind's key, since another key would read as other text.
    for (uint8_t kind = 1; kind <= 7; ++kind)
      Folder.Put(fixtures::DemoQuizBankPath(kind),
                 fixtures::BuildQuizBank(fixtures::DemoQuizRecords(kind), quiz::BankKey(kind)));
    RegisterContestWindows(Modules);
    Session = std::make_unique<TGameSession>(Modules);
    wb_GameSession = Session.get();
    // Anything sent during set-up is dropped here, as the tests compare whole lists of requests.
    Requests.Sent();
  }
  void TearDown() override {
    // The lanterns are freed while the session is still in place, and only then does the session
    // go.
    FreeGuessLights();
    wb_GameSession = nullptr;
    Session.reset();
    wb_DataFolder = SavedData;
    TCommandTest::TearDown();
  }
  void Open(uint8_t Kind, const std::string& Data) {
    OpenStitchQA(Kind, Data);
    Frame();
  }
  // Row counts from 0 at the top, 35 pixels apart: row 2 is clicked at 60 + 150 + 70 + 5 = 285
  // down.
  void ChooseRow(int Row) { Click(180 + 40, 60 + 150 + 35 * Row + 5); }
  void PressButton(Twb_GrBasic* B) {
    const TPoint o = B->ScreenOrigin();
    Click(o.X + 10, o.Y + 10);
    Advance(kPressedFrameMs + 1);  // the button comes up again
  }
  void Ok() { PressButton(SessionSlot(&TContestsState::wb_StitchQA)->FOkButton); }
  void GiveUpButton() { PressButton(SessionSlot(&TContestsState::wb_StitchQA)->FGiveUpButton); }
  void AnswerRight() {
    // FAnswers holds slots from 1 to 4 while ChooseRow counts from 0, hence the minus 1: slot 3 is
    // clicked as row 2.
    ChooseRow(SessionSlot(&TContestsState::wb_StitchQA)->FAnswers[SessionSlot(&TContestsState::wb_StitchQA)->FIndex] - 1);
    Ok();
  }
  static std::string Hex(std::initializer_list<uint8_t> Bytes) {
    return sender_test::ToHex(std::string(Bytes.begin(), Bytes.end()));
  }
  // Expected kind 1 message: 94 0E, then ten bytes, one per question, with the slot where it was
  // answered right and 0 elsewhere. For three rights that is 03 04 03 and seven zeros.
  static std::string KindOneResult(size_t Rights) {
    std::string bytes = "\x94\x0E";
    for (size_t i = 0; i < 10; ++i) bytes.push_back(static_cast<char>(i < Rights ? kSlots[i] : 0));
    return sender_test::ToHex(bytes);
  }
};

// Time-out and giving up report ten zeros even after right answers, while a wrong answer keeps the
// slots won before it. That is why those two cases expect KindOneResult(0) with Rights at 2 and 5.
TEST_F(StitchQA, KindOneSendsTheSlotsAnsweredRightInEveryEnding) {
  enum class TEnd { Wrong, NoRow, TimeOut, GiveUp, AllRight };
  struct TCase {
    const char* Name;
    size_t Rights;
    TEnd End;
    std::string Sent;
    bool TimeNotice;
  };
  const std::vector<TCase> cases = {
      {"three right, a wrong fourth", 3, TEnd::Wrong, KindOneResult(3), false},
      {"OK without a row is wrong", 0, TEnd::NoRow, KindOneResult(0), false},
      {"ten right", 10, TEnd::AllRight, KindOneResult(10), false},
      {"time-out after two", 2, TEnd::TimeOut, KindOneResult(0), true},
      {"given up after five", 5, TEnd::GiveUp, KindOneResult(0), false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // Old notices must go, or LastNotice would return one from an earlier case where none is
    // expected.
    Log.FMessages.clear();
    Open(1, kTenCodes);
    ASSERT_NE(SessionSlot(&TContestsState::wb_StitchQA), nullptr);
    ASSERT_EQ(SessionSlot(&TContestsState::wb_StitchQA)->FQuestions.size(), 10u);
    // The open form owns the input.
    EXPECT_EQ(H->ModalOwner, SessionSlot(&TContestsState::wb_StitchQA));
    for (size_t i = 0; i < c.Rights; ++i) AnswerRight();
    if (c.End == TEnd::Wrong) {
      // A slot counted from 1, used as a row counted from 0, is the row below the right one; mod 4
      // turns slot 4 into row 0. The fourth question has slot 2, so row 2, the third one, is
      // clicked and is wrong.
      ChooseRow(SessionSlot(&TContestsState::wb_StitchQA)->FAnswers[SessionSlot(&TContestsState::wb_StitchQA)->FIndex] % 4);
      Ok();
    } else if (c.End == TEnd::NoRow) {
      Ok();
    } else if (c.End == TEnd::TimeOut) {
      // Each step is just over a second, so it takes one off the 15; sixteen steps are enough, and
      // the loop stops as soon as the form is gone.
      for (int s = 0; s < 16 && SessionSlot(&TContestsState::wb_StitchQA); ++s) Advance(1001);
    } else if (c.End == TEnd::GiveUp) {
      GiveUpButton();
    }
    EXPECT_EQ(SessionSlot(&TContestsState::wb_StitchQA), nullptr);
    EXPECT_EQ(SentHex(), std::vector<std::string>{c.Sent});
    EXPECT_EQ(LastNotice(), c.TimeNotice ? "时间到！请多加练习..." : "");
    Frame();
  }
}

TEST_F(StitchQA, EachRightAnswerSetsTheSecondsBackTo15) {
  Open(1, kTenCodes);
  ASSERT_NE(SessionSlot(&TContestsState::wb_StitchQA), nullptr);
  EXPECT_EQ(SessionSlot(&TContestsState::wb_StitchQA)->FSecondsLeft, 15);
  EXPECT_FALSE(TextsOf("15").empty());
  Advance(1000);  // a step comes only after more than a second
  EXPECT_EQ(SessionSlot(&TContestsState::wb_StitchQA)->FSecondsLeft, 15);
  // This millisecond makes 1001 in all and takes the first second off; the next step takes
  // another, which leaves 13.
  Advance(1);
  Advance(1001);
  EXPECT_EQ(SessionSlot(&TContestsState::wb_StitchQA)->FSecondsLeft, 13);
  // The text is noted before the answer; the window puts the question's place in the quiz, not its
  // record number, in front.
  const std::string second = "2." + SessionSlot(&TContestsState::wb_StitchQA)->FQuestions[1].Question;
  AnswerRight();
  EXPECT_EQ(SessionSlot(&TContestsState::wb_StitchQA)->FIndex, 1);
  EXPECT_EQ(SessionSlot(&TContestsState::wb_StitchQA)->FSecondsLeft, 15);
  // The row chosen for the first question must not count as an answer to the second.
  EXPECT_EQ(SessionSlot(&TContestsState::wb_StitchQA)->FChosenRow, TOzm_StitchQA::kNoRow);
  EXPECT_FALSE(TextsOf(second).empty());
  // Kind 1 reports once, at its end, so a right answer in between sends nothing.
  EXPECT_TRUE(SentHex().empty());
}

// A chosen row is sent counted from 1, no row as 11 (0x0B) and giving up as 5; only the leading
// bytes differ from kind to kind.
TEST_F(StitchQA, TheOtherKindsSendTheRowOrTheirGiveUp) {
  struct TCase {
    uint8_t Kind;
    std::string Data;
    int Row;  // -1: none; -2: give up
    std::string Sent;
  };
  // The question number, 16 bits with the low byte first. The length must be given, because a
  // plain literal would end at its zero byte.
  const std::string q2 = std::string("\x02\x00", 2);
  const std::vector<TCase> cases = {
      {3, q2 + "\x01", -1, Hex({0x98, 0x5D, 0x0B})},
      {3, q2 + "\x01", -2, Hex({0x98, 0x5D, 0x05})},
      {4, q2 + "\x01", 1, Hex({0x98, 171, 2})},
      {5, q2 + "\x03", 2, Hex({0x98, 172, 3})},
      {6, q2 + "\x01", -1, Hex({0x98, 178, 11})},
      {7, q2 + "\x01", -2, Hex({0x98, 180, 5})},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(int(c.Kind));
    Open(c.Kind, c.Data);
    ASSERT_NE(SessionSlot(&TContestsState::wb_StitchQA), nullptr);
    ASSERT_EQ(SessionSlot(&TContestsState::wb_StitchQA)->FQuestions.size(), 1u);
    // Question numbers count from 1, so number 2 is the record at index 1; it is shown as "1."
    // because it is the only one in this quiz.
    EXPECT_FALSE(TextsOf("1." + fixtures::DemoQuizRecords(c.Kind)[1].Question).empty());
    if (c.Row == -2) {
      GiveUpButton();
    } else {
      if (c.Row >= 0) ChooseRow(c.Row);
      Ok();
    }
    EXPECT_EQ(SessionSlot(&TContestsState::wb_StitchQA), nullptr);
    EXPECT_EQ(SentHex(), std::vector<std::string>{c.Sent});
    Frame();
  }
  // Kind 5 carries the slot itself: with slot 2 the correct answer is in row 2.
  Open(5, q2 + "\x02");
  ASSERT_NE(SessionSlot(&TContestsState::wb_StitchQA), nullptr);
  // FQuestions holds the options already in display order. Slot 2 of kind 5 gives D, A, B, C, so
  // the stored first option, the correct one, is at index 1 and the stored fourth at index 0.
  EXPECT_EQ(SessionSlot(&TContestsState::wb_StitchQA)->FQuestions[0].Options[1], fixtures::DemoQuizRecords(5)[1].Options[0]);
  EXPECT_EQ(SessionSlot(&TContestsState::wb_StitchQA)->FQuestions[0].Options[0], fixtures::DemoQuizRecords(5)[1].Options[3]);
}

// The request is the same as for the give-up button, so the quiz is closed by an answer even
// though no form appears.
TEST_F(StitchQA, AQuizWithoutAQuestionEndsAtOnceAsGivenUp) {
  struct TCase {
    const char* Name;
    uint8_t Kind;
    std::string Data;
    std::string Sent;
  };
  const std::vector<TCase> cases = {
      {"nine codes", 1, kTenCodes.substr(0, 9), KindOneResult(0)},
      {"eleven codes", 1, kTenCodes + "\x01", KindOneResult(0)},
      {"question 0", 3, std::string("\x00\x00\x01", 3), Hex({0x98, 0x5D, 0x05})},
      {"question past the bank", 6, std::string("\x06\x00\x01", 3), Hex({0x98, 178, 0x05})},
      {"short payload", 7, std::string("\x01\x00", 2), Hex({0x98, 180, 0x05})},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Open(c.Kind, c.Data);
    EXPECT_EQ(SessionSlot(&TContestsState::wb_StitchQA), nullptr);
    EXPECT_EQ(SentHex(), std::vector<std::string>{c.Sent});
    // No form may be left holding the input.
    EXPECT_EQ(H->ModalOwner, nullptr);
  }
  // A missing bank, and a kind-1 bank under 60 records.
  Folder.Put(fixtures::DemoQuizBankPath(3), "");
  std::vector<fixtures::TQuizRecordSpec> short1 = fixtures::DemoQuizRecords(1);
  // One record fewer leaves 59, under the 60 that the kind 1 draw needs, although the ten codes
  // are in order.
  short1.pop_back();
  Folder.Put(fixtures::DemoQuizBankPath(1), fixtures::BuildQuizBank(short1, quiz::BankKey(1)));
  Open(3, std::string("\x01\x00\x01", 3));
  Open(1, kTenCodes);
  EXPECT_EQ(SessionSlot(&TContestsState::wb_StitchQA), nullptr);
  // Both openings are read together here, so the list also checks that each sent one request, in
  // order.
  EXPECT_EQ(SentHex(), (std::vector<std::string>{Hex({0x98, 0x5D, 0x05}), KindOneResult(0)}));
}

// A second opening is ignored altogether: the first form keeps its kind, and no give-up is sent
// for the quiz that was refused.
TEST_F(StitchQA, OneQuizAtATime) {
  Open(3, std::string("\x01\x00\x01", 3));
  TOzm_StitchQA* first = SessionSlot(&TContestsState::wb_StitchQA);
  ASSERT_NE(first, nullptr);
  Open(1, kTenCodes);
  EXPECT_EQ(SessionSlot(&TContestsState::wb_StitchQA), first);
  EXPECT_EQ(first->FKind, 3);
  EXPECT_TRUE(SentHex().empty());
}

// Small game 17 is played in the question form: the game's end takes the form away
// without an answer, and the scene's end of the game is what asks for that.
TEST_F(StitchQA, TheEndOfSmallGameSeventeenClosesTheQuestionForm) {
  Open(3, std::string("\x01\x00\x01", 3));
  ASSERT_NE(SessionSlot(&TContestsState::wb_StitchQA), nullptr);
  Twb_SceneCtrl scene;
  scene.FSceneKind = 0;
  scene.StartSmallGame(17);
  // Empties the requests of the game's start, so the loop below looks only at those of its end.
  SentHex();
  scene.EndSmallGame();
  Frame();
  EXPECT_EQ(SessionSlot(&TContestsState::wb_StitchQA), nullptr);
  // Quiz answers begin with 94 or 98 in the kinds tested here, so neither may open a message.
  for (const std::string& m : SentHex())  // the game's own end goes out, no answer
    EXPECT_TRUE(m.rfind("94 ", 0) != 0 && m.rfind("98 ", 0) != 0) << m;
  scene.EndSmallGame();  // no form: nothing more
  EXPECT_EQ(SessionSlot(&TContestsState::wb_StitchQA), nullptr);
}

// The lantern clicked is remembered: the kind 2 payload names no question, and both the form's
// text and the lantern number in the answer come from that click.
TEST_F(StitchQA, TheLanternsRiddleOpensKindTwoAndBlocksFurtherClicks) {
  TOzm_GuessLightHandler& lights = *MakeGuessLights();
  ASSERT_EQ(lights.FBank.size(), fixtures::DemoQuizRecords(2).size());
  // Two bytes per lantern, low byte first: 2, 0 and 5 for the first three. A 0 marks a riddle
  // already answered, which darkens its lantern.
  lights.SetQuestions(std::string("\x02\x00\x00\x00\x05\x00", 6));
  EXPECT_EQ(lights.FLights[0].FQuestion, fixtures::DemoQuizRecords(2)[1].Question);
  EXPECT_EQ(lights.FLights[1].FQuestion, "已被答过！");
  EXPECT_EQ(lights.FLights[1].FActive, 0);
  EXPECT_EQ(lights.FLights[2].FQuestionNo, 5);
  EXPECT_EQ(lights.FLights[3].FQuestionNo, 0);  // past the payload: untouched
  lights.FLights[1].Click();                    // dark: nothing
  EXPECT_TRUE(SentHex().empty());
  lights.FLights[0].Click();
  // The lantern's number goes out counted from 1, so FLights[0] sends 01.
  EXPECT_EQ(SentHex(), std::vector<std::string>{Hex({0x94, 0x0F, 0x01})});
  Open(2, "\x04");
  ASSERT_NE(SessionSlot(&TContestsState::wb_StitchQA), nullptr);
  EXPECT_EQ(lights.FQuizOpen, 1);
  EXPECT_EQ(SessionSlot(&TContestsState::wb_StitchQA)->FSecondsLeft, 10);
  EXPECT_FALSE(TextsOf("1." + fixtures::DemoQuizRecords(2)[1].Question).empty());
  lights.FLights[2].Click();  // a riddle is open: nothing
  EXPECT_TRUE(SentHex().empty());
  Ok();
  // Lantern 1, then 0B for OK without a row, as in the other kinds. Closing the form also clears
  // FQuizOpen, which lets the next lantern be clicked.
  EXPECT_EQ(SentHex(), std::vector<std::string>{Hex({0x94, 0x10, 0x01, 0x0B})});
  EXPECT_EQ(lights.FQuizOpen, 0);
  lights.FLights[2].Click();
  Open(2, "\x04");
  GiveUpButton();
  // Giving up a riddle sends 00 as its last byte, where kinds 3 to 7 send 05.
  EXPECT_EQ(SentHex(), (std::vector<std::string>{Hex({0x94, 0x0F, 0x03}), Hex({0x94, 0x10, 0x03, 0x00})}));
}

TEST_F(StitchQA, AWonLanternShowsItsAnswerWinnerAndPrize) {
  TOzm_GuessLightHandler& lights = *MakeGuessLights();
  // Lantern numbers and question numbers both count from 1: lantern 4 is FLights[3], and question
  // 3 is the record at index 2.
  lights.SetQuestion(4, 3);
  lights.SetQuestion(21, 3);  // outside 1..20: nothing
  // The winner is the player's own role, so the prize is announced in a notice too.
  lights.ShowWinner(4, static_cast<int32_t>(Role.FId), 0);
  const TOzm_GuessLight& l = lights.FLights[3];
  EXPECT_EQ(l.FActive, 0);
  EXPECT_EQ(l.FAnswer, fixtures::DemoQuizRecords(2)[2].Options[0]);
  // A search from position 0 that must hit at 0 is a test of the beginning only, as the rest of
  // the notice names the prize.
  EXPECT_EQ(LastNotice().rfind("获得奖品：", 0), 0u);
  EXPECT_LE(LastNotice().size(), 74u);
  // Under the lantern: a 20-byte question takes two lines, so the answer stands 40
  // pixels below the question's top; winner and prize follow as the answer is known.
  TOzm_GuessLight probe;
  probe.FQuestion = std::string(20, 'x');
  std::vector<TOzm_GuessLight::TInfoLine> info = probe.InfoLines();
  // Without an answer only two lines are listed; setting it makes four.
  ASSERT_EQ(info.size(), 2u);
  EXPECT_EQ(info[1].Top - info[0].Top, 40);
  probe.FAnswer = "a";
  info = probe.InfoLines();
  ASSERT_EQ(info.size(), 4u);
  EXPECT_EQ(info[2].Top, 100);
  EXPECT_EQ(info[3].Top, 120);
}

// FQuizFlag starts at 1 to tell the two endings apart: OK on the summary leaves it, the close box
// clears it.
TEST_F(StitchQA, TheChallengeWindowSendsTheRowHidesAndEndsOnlyByItsCloseBox) {
  Paint.Numbers["cls002"] = 320;
  // The box is 16 by 16, so PressButton's point 10 pixels in still hits it.
  Paint.Opaque[320] = {TRect{0, 0, 16, 16}};
  Role.FQuizFlag = 1;
  Tqor_StitchQA& w = ChallengeWindow();
  // Both texts are longer than their fields; the question is cut to 100 bytes and an option to 30.
  w.ShowQuestion(std::string(120, 'q'), {std::string(40, 'a'), "b", "c", "d"});
  Frame();
  EXPECT_EQ(w.FQuestion.Question.size(), 100u);
  EXPECT_EQ(w.FQuestion.Options[0].size(), 30u);
  PressButton(w.FOkButton);
  EXPECT_EQ(SentHex(), std::vector<std::string>{Hex({0x31, 0x09, 0x0B})});
  // The window is only hidden after an answer, not destroyed, so w stays valid and ShowQuestion
  // brings it back.
  EXPECT_FALSE(w.Visible);
  w.ShowQuestion("next", {"a", "b", "c", "d"});
  Frame();
  ChooseRow(2);
  PressButton(w.FOkButton);
  w.ShowQuestion("third", {"a", "b", "c", "d"});
  Frame();
  EXPECT_EQ(w.FChosenRow, 2) << "the row stays chosen for the next question";
  PressButton(w.FSecondButton);
  EXPECT_EQ(LastNotice(), "「智力大挑战活动尚未结束」");
  EXPECT_EQ(SessionSlot(&TContestsState::wb_QorStitchQA), &w);
  // The summary with nothing answered: a rate of 0; its OK closes the window.
  w.ShowSummary(0, 0, 7);
  Frame();
  EXPECT_FALSE(TextsOf("本次活动答对率0_").empty());
  EXPECT_FALSE(TextsOf("累计答对7题").empty());
  // This is the answer to "next": row 2 counted from 0 goes out as 3. The list holds nothing else,
  // so the second button and the summary sent no request.
  EXPECT_EQ(SentHex(), std::vector<std::string>{Hex({0x31, 0x09, 0x03})});
  // The window is gone after this press, and w with it; the next part asks for a new one.
  PressButton(w.FOkButton);
  EXPECT_EQ(SessionSlot(&TContestsState::wb_QorStitchQA), nullptr);
  EXPECT_TRUE(SentHex().empty());
  EXPECT_EQ(Role.FQuizFlag, 1);
  // The close box gives the challenge up.
  Tqor_StitchQA& again = ChallengeWindow();
  again.ShowQuestion("q", {"a", "b", "c", "d"});
  Frame();
  PressButton(again.FCloseButton);
  EXPECT_EQ(SessionSlot(&TContestsState::wb_QorStitchQA), nullptr);
  EXPECT_EQ(SentHex(), std::vector<std::string>{Hex({0x31, 0x20})});
  EXPECT_EQ(LastNotice(), "结束「智力大挑战活动」");
  EXPECT_EQ(Role.FQuizFlag, 0);
}

}  // namespace
