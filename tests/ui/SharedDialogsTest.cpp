// The shared prompt and confirmation boxes: placement of the prompt, the answers their
// callers get, a request that reaches a box while one waits (it takes its turn), a box
// asked again from its own callback, the small-game refusal and the countdown.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "DialogDriver.h"
#include "FakeUiGame.h"
#include "ui/Button.h"
#include "ui/Editor.h"
#include "ui/Label.h"
#include "ui/MessageForm.h"
#include "ui/OKCancelForm.h"
#include "ui/OKCancelForm_Big.h"
#include "ui/Ozm_OKCancelForm.h"
#include "ui/PasswdEditor.h"
#include "ui/TextInputForm.h"
#include "ui/kits/Tol_SelectForm.h"

namespace {

// Screen points on the buttons: the confirmation box's client origin is (308, 208),
// the text prompt's the same, the countdown box (no frame) has it at (300, 200).
constexpr TPoint kConfirmOk{350, 305}, kConfirmCancel{430, 305};
constexpr TPoint kPromptOk{350, 365}, kPromptCancel{430, 365};
constexpr TPoint kCountdownCancel{415, 290};

struct TAnswer {
  bool Confirmed;
  int32_t Tag;
  bool operator==(const TAnswer&) const = default;
};

class SharedDialogsTest : public TDialogDriverTest {
 protected:
  void Click(TPoint p) { TDialogDriverTest::Click(p.X, p.Y); }
  // Lets the pressed button's 250 ms pass and the queued hide run.
  void Settle() {
    Advance(260);
    Advance(20);
  }
  void Type(const std::string& text) {
    for (char c : text) H->KeyPress(c);
  }
  void Key(uint16_t key) { H->KeyDown(key, 0); }
  Twb_OKCancelForm& Box() { return *wb_OKCancelForm; }
  Twb_TextInputForm& Prompt() { return *wb_TextInputForm; }
  TFakeUiGame Game;
};

TEST_F(SharedDialogsTest, TheStackHoldsTheSharedWindowsInTheirOrder) {
  // Without the game's makers the choice dialog and the name prompt are not there.
  const std::vector<Twb_GrBasic*> expected = {
      wb_MessageForm,      wb_TextInputForm, wb_GMTextInputForm1, wb_GMTextInputForm2, wb_GMTextInputForm3,
      wb_OKCancelForm,     wb_OzmOKCancelForm, wb_SelectForm};
  ASSERT_EQ(H->FormList.Count(), static_cast<int>(expected.size()));
  for (int i = 0; i < H->FormList.Count(); ++i) {
    EXPECT_EQ(H->FormList.Get(i), expected[i]) << i;
    EXPECT_FALSE(expected[i]->Visible) << i;
  }
}

TEST_F(SharedDialogsTest, APromptIsCentredWhenShorterThanTheColumnAndWrapsAt160) {
  struct TCase {
    std::string Prompt;
    int X;
  };
  const std::vector<TCase> cases = {
      {"abcdef", 74},                     // (20 - 6) x 4 + 18
      {std::string(19, 'a'), 22},         // one byte short of the column
      {std::string(20, 'a'), 18},         // a full column and longer start at the margin
      {std::string(45, 'a'), 18},
  };
  for (const TCase& c : cases) {
    Box().Confirm(1, c.Prompt, nullptr);
    Paint.Clear();
    Frame();
    const auto texts = TextsOf(c.Prompt);
    ASSERT_EQ(texts.size(), 1u) << c.Prompt;
    EXPECT_EQ(texts[0].X - Box().Left, c.X) << c.Prompt;
    EXPECT_EQ(texts[0].Y - Box().Top, 24);
    EXPECT_EQ(texts[0].Wrap, 160);
    EXPECT_EQ(texts[0].LineHeight, 18);
    EXPECT_EQ(texts[0].Color, 2113);
    Click(kConfirmCancel);
    Settle();
  }
}

TEST_F(SharedDialogsTest, TheLargeBoxSetsItsPromptInFromFifty) {
  MakeOKCancelFormBig();
  std::vector<TAnswer> answers;
  wb_OKCancelFormBig->Confirm(8, "abcdef", [&](bool ok, int32_t tag) { answers.push_back({ok, tag}); });
  Paint.Clear();
  Frame();
  const auto texts = TextsOf("abcdef");
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].X, 242 + 106);
  EXPECT_EQ(texts[0].Y, 188 + 50);
  // OK at (40, 175) of the client area that starts at (250, 196).
  Click(TPoint{300, 380});
  EXPECT_EQ(answers, (std::vector<TAnswer>{{true, 8}}));
}

TEST_F(SharedDialogsTest, ConfirmAnswersOkAndCancelWithTheTagAndClosesAfterThePressedLook) {
  std::vector<TAnswer> answers;
  Box().Confirm(5, "sure?", [&](bool ok, int32_t tag) { answers.push_back({ok, tag}); });
  Frame();
  EXPECT_TRUE(Box().Visible);
  EXPECT_EQ(H->ModalOwner, &Box());
  Click(kConfirmOk);
  EXPECT_EQ(answers, (std::vector<TAnswer>{{true, 5}}));
  // Answered while still shown, no longer modal; gone once the 250 ms have passed.
  EXPECT_TRUE(Box().Visible);
  EXPECT_EQ(H->ModalOwner, nullptr);
  Settle();
  EXPECT_FALSE(Box().Visible);

  Box().Confirm(6, "again?", [&](bool ok, int32_t tag) { answers.push_back({ok, tag}); });
  Frame();
  Click(kConfirmCancel);
  Settle();
  EXPECT_EQ(answers, (std::vector<TAnswer>{{true, 5}, {false, 6}}));
  EXPECT_FALSE(Box().Visible);
}

TEST_F(SharedDialogsTest, AConfirmationAskedAgainFromItsOwnCallbackStaysOpen) {
  // From OK and from Cancel alike: the opening takes back the hide the press queued.
  for (TPoint press : {kConfirmOk, kConfirmCancel}) {
    std::vector<TAnswer> again;
    Box().Confirm(1, "one", [&](bool, int32_t) {
      Box().Confirm(2, "two", [&](bool ok, int32_t tag) { again.push_back({ok, tag}); });
    });
    Frame();
    Click(press);
    Settle();
    Advance(300);
    EXPECT_TRUE(Box().Visible);
    EXPECT_EQ(H->ModalOwner, &Box());
    EXPECT_EQ(Box().Prompt, "two");
    Click(kConfirmOk);
    Settle();
    EXPECT_EQ(again, (std::vector<TAnswer>{{true, 2}}));
    EXPECT_FALSE(Box().Visible);
  }
}

TEST_F(SharedDialogsTest, OkWhileASmallGameRunsIsRefusedWithANotice) {
  Game.Scene = 3;
  std::vector<TAnswer> answers;
  Box().Confirm(7, "go?", [&](bool ok, int32_t tag) { answers.push_back({ok, tag}); });
  Frame();
  // A small game takes the presses itself and hands the interface those it does not
  // use.
  const auto click = [&](TPoint p) {
    MoveTo(p.X, p.Y);
    H->LeftClick(TMouseButton::mbLeft, 0, p.X, p.Y);
    H->MouseUp(TMouseButton::mbLeft, 0, p.X, p.Y);
  };
  click(kConfirmOk);
  EXPECT_EQ(answers, (std::vector<TAnswer>{{false, 7}}));
  EXPECT_EQ(Game.Notices, (std::vector<std::string>{"请先离开小游戏"}));
  // Cancel says nothing.
  Settle();
  Box().Confirm(8, "go?", [&](bool ok, int32_t tag) { answers.push_back({ok, tag}); });
  Frame();
  click(kConfirmCancel);
  EXPECT_EQ(Game.Notices.size(), 1u);
}

TEST_F(SharedDialogsTest, ConfirmTextAnswersTheTagOnOkAndAnEmptyTextOnCancel) {
  std::vector<std::pair<bool, std::string>> answers;
  const auto record = [&](bool ok, const std::string& tag) { answers.emplace_back(ok, tag); };
  Box().ConfirmText("row 3", "pick?", record);
  Frame();
  Click(kConfirmOk);
  Settle();
  Box().ConfirmText("row 4", "pick?", record);
  Frame();
  Click(kConfirmCancel);
  EXPECT_EQ(answers, (std::vector<std::pair<bool, std::string>>{{true, "row 3"}, {false, ""}}));
}

// Every pair of the shared boxes, the same box twice included: the second, asked while
// the first waits for the player, answers nobody and shows nothing until the player has
// answered the first by its button; then it shows, modal, and its own button answers
// its own caller. Each caller is answered once, by the player.
TEST_F(SharedDialogsTest, ABoxAskedWhileAnotherWaitsOpensInItsTurn) {
  MakeOKCancelFormBig();
  struct TBox {
    const char* Name;
    std::function<void(std::vector<std::string>&, const std::string&)> Ask;
    std::function<Twb_GrBasic*()> Window;
    TPoint Ok;  // the button that answers
  };
  const auto answer = [](std::vector<std::string>& log, const std::string& who) {
    return [&log, who](bool ok, auto) { log.push_back(who + (ok ? " yes" : " no")); };
  };
  // The large box's OK at (40, 175) of its client area at (250, 196); the countdown
  // box has no frame.
  const std::vector<TBox> boxes = {
      {"message", [](auto& log, const std::string& who) { wb_MessageForm->ShowMessageThen("m", [&log, who] { log.push_back(who + " closed"); }); },
       [] { return wb_MessageForm; }, TPoint{380, 315}},
      {"confirm", [&](auto& log, const std::string& who) { Box().Confirm(1, "c", answer(log, who)); },
       [&] { return &Box(); }, kConfirmOk},
      {"large", [&](auto& log, const std::string& who) { wb_OKCancelFormBig->Confirm(2, "l", answer(log, who)); },
       [] { return wb_OKCancelFormBig; }, TPoint{300, 380}},
      {"countdown", [&](auto& log, const std::string& who) { wb_OzmOKCancelForm->ConfirmWithCountdown(3, "d", 60, answer(log, who)); },
       [] { return wb_OzmOKCancelForm; }, TPoint{335, 295}},
      {"prompt", [&](auto& log, const std::string& who) {
         Prompt().AskText("p", [&log, who](bool ok, const std::string&) { log.push_back(who + (ok ? " yes" : " no")); });
       }, [&] { return &Prompt(); }, kPromptOk},
  };
  for (const TBox& a : boxes)
    for (const TBox& b : boxes) {
      SCOPED_TRACE(std::string(a.Name) + " then " + b.Name);
      std::vector<std::string> log;
      a.Ask(log, "first");
      Frame();
      Frame();
      b.Ask(log, "second");
      Advance(300);
      EXPECT_TRUE(log.empty());
      EXPECT_EQ(H->ModalOwner, a.Window());
      ASSERT_TRUE(a.Window()->Visible);
      if (a.Window() != b.Window()) {
        EXPECT_FALSE(b.Window()->Visible);
      }
      Click(a.Ok);
      Settle();
      const std::string firstAnswer = std::string("first ") + (a.Window() == wb_MessageForm ? "closed" : "yes");
      EXPECT_EQ(log, std::vector<std::string>{firstAnswer});
      Advance(20);
      EXPECT_EQ(H->ModalOwner, b.Window());
      EXPECT_TRUE(b.Window()->Visible);
      Click(b.Ok);
      Settle();
      const std::string secondAnswer = std::string("second ") + (b.Window() == wb_MessageForm ? "closed" : "yes");
      EXPECT_EQ(log, (std::vector<std::string>{firstAnswer, secondAnswer}));
      EXPECT_EQ(H->ModalOwner, nullptr);
      Advance(300);
      EXPECT_EQ(log.size(), 2u);
      EXPECT_EQ(H->OpeningsWaiting(), 0u);
    }
}

// A box over a window that is modal on its own (a feature window) opens at once over
// it; the window takes input again once the box is answered.
TEST_F(SharedDialogsTest, ABoxOverAModalWindowOpensAtOnceAndHandsTheWindowBack) {
  Twb_Form* window = Window(0, 0, 200, 200);
  H->SetFocus(window);
  H->SetModal(1, window);
  std::vector<TAnswer> answers;
  Box().Confirm(4, "q", [&](bool ok, int32_t tag) { answers.push_back({ok, tag}); });
  Frame();
  EXPECT_EQ(H->ModalOwner, &Box());
  EXPECT_TRUE(window->Visible);
  Click(kConfirmCancel);
  EXPECT_EQ(answers, (std::vector<TAnswer>{{false, 4}}));
  EXPECT_EQ(H->ModalOwner, window);
}

// A window that asks for the input while a box waits for the player (a list the server
// sends again, a page that shows itself once more) comes after the box: the box stays
// on top with its focus and answers by its own button, and then the window takes the
// input. Put over the box, the window would hide it from the player.
TEST_F(SharedDialogsTest, AWindowMadeModalWhileABoxWaitsTakesTheInputAfterTheBox) {
  std::vector<TAnswer> answers;
  Box().Confirm(4, "q", [&](bool ok, int32_t tag) { answers.push_back({ok, tag}); });
  Frame();
  Twb_Form* window = Window(250, 150, 300, 300);  // over the whole box
  auto* field = new Twb_Label(window);
  H->SetFocus(field);
  H->SetModal(1, window);
  EXPECT_EQ(H->ModalOwner, &Box());
  EXPECT_EQ(H->Focus, Box().OKButton);
  EXPECT_EQ(H->FormList.Get(H->FormList.Count() - 1), &Box());
  EXPECT_TRUE(window->Visible);
  EXPECT_TRUE(H->IsCoveredModal(window));
  Frame();
  Click(kConfirmOk);
  EXPECT_EQ(answers, (std::vector<TAnswer>{{true, 4}}));
  EXPECT_EQ(H->ModalOwner, window);
  EXPECT_EQ(H->Focus, field);
  Settle();
  EXPECT_FALSE(Box().Visible);
  EXPECT_EQ(H->ModalOwner, window);
}

TEST_F(SharedDialogsTest, NumberAndTextAnswers) {
  struct TCase {
    const char* Name;
    bool Number;
    std::string Typed;
    TPoint Press;
    bool Confirmed;
    int32_t Value;
    std::string Text;
  };
  const std::vector<TCase> cases = {
      {"empty number", true, "", kPromptOk, true, -1, ""},
      {"number", true, "1234", kPromptOk, true, 1234, ""},
      {"number past 32 bits", true, "12345678901", kPromptOk, true, -1, ""},
      {"number cancelled", true, "55", kPromptCancel, false, -1, ""},
      {"text", false, "name", kPromptOk, true, 0, "name"},
      {"text cancelled", false, "name", kPromptCancel, false, 0, ""},
  };
  for (const TCase& c : cases) {
    int calls = 0;
    bool confirmed = false;
    int32_t value = 0;
    std::string text;
    if (c.Number)
      Prompt().AskNumber("how many", 0, [&](bool ok, int32_t n) {
        ++calls;
        confirmed = ok;
        value = n;
      });
    else
      Prompt().AskText("who", [&](bool ok, const std::string& t) {
        ++calls;
        confirmed = ok;
        text = t;
      });
    Frame();
    // The editor holds at most 16 bytes; a long number is set as a paste would.
    Prompt().Editor->SetText(c.Typed);
    Click(c.Press);
    Settle();
    EXPECT_EQ(calls, 1) << c.Name;
    EXPECT_EQ(confirmed, c.Confirmed) << c.Name;
    EXPECT_EQ(value, c.Value) << c.Name;
    EXPECT_EQ(text, c.Text) << c.Name;
    EXPECT_FALSE(Prompt().Visible) << c.Name;
  }
}

TEST_F(SharedDialogsTest, EnterInTheEditorPressesOkWithItsPressedLookAndHiding) {
  std::string answer;
  Prompt().AskText("who", [&](bool, const std::string& t) { answer = t; });
  Frame();
  EXPECT_EQ(H->Focus, Prompt().Editor);
  Type("abc");
  Key(VK_RETURN);
  EXPECT_EQ(answer, "abc");
  EXPECT_EQ(Prompt().OKButton->State, 1);
  Frame();
  EXPECT_TRUE(Prompt().Visible);
  Settle();
  EXPECT_FALSE(Prompt().Visible);
}

TEST_F(SharedDialogsTest, AHiddenEntryAnswersFromThePasswordEditor) {
  std::string answer;
  Prompt().AskText("secret", [&](bool, const std::string& t) { answer = t; });
  // Focusing shows the whole window: the editor is hidden after.
  H->SetFocus(Prompt().PasswordEditor);
  Prompt().Editor->SetVisible(false);
  Prompt().PasswordEditor->SetVisible(true);
  Frame();
  Type("pw");
  Key(VK_RETURN);
  EXPECT_EQ(answer, "pw");
}

TEST_F(SharedDialogsTest, TaggedAsksAnswerWithTheirTagAndRange) {
  int32_t number = 0, tag = 0;
  Prompt().AskNumberInRange("count", 42, 2, 9, [&](bool, int32_t n, int32_t t) {
    number = n;
    tag = t;
  });
  Frame();
  Type("50");
  Click(kPromptOk);
  EXPECT_EQ(number, 9);
  EXPECT_EQ(tag, 42);
}

TEST_F(SharedDialogsTest, TheCountdownShowsTheSecondsLeftAndCancelsAtZero) {
  TOzm_OKCancelForm& box = *wb_OzmOKCancelForm;
  std::vector<TAnswer> answers;
  box.ConfirmWithCountdown(3, "wait", 10, [&](bool ok, int32_t tag) { answers.push_back({ok, tag}); });
  box.ShowCountdown = 1;
  std::vector<std::string> shown;
  for (int ms = 0; ms <= 10'100 && answers.empty(); ms += 20) {
    Paint.Clear();
    Advance(20);
    for (const auto& t : Paint.Texts)
      if (t.Color == 0xF800 && t.X == box.Left + 166 && t.Y == box.Top + 10 &&
          (shown.empty() || shown.back() != t.Text))
        shown.push_back(t.Text);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"10", "9", "8", "7", "6", "5", "4", "3", "2", "1"}));
  EXPECT_EQ(answers, (std::vector<TAnswer>{{false, 3}}));
  EXPECT_EQ(box.ShowCountdown, 0);
  Settle();
  EXPECT_FALSE(box.Visible);
}

TEST_F(SharedDialogsTest, TheCountdownBoxCancelsItselfEvenWithoutShowingTheCountdown) {
  TOzm_OKCancelForm& box = *wb_OzmOKCancelForm;
  std::vector<TAnswer> answers;
  box.ConfirmWithCountdown(9, "wait", 2, [&](bool ok, int32_t tag) { answers.push_back({ok, tag}); });
  Frame();
  Advance(1980);
  EXPECT_TRUE(answers.empty());
  Advance(40);
  EXPECT_EQ(answers, (std::vector<TAnswer>{{false, 9}}));
  // Answered once only, and the box goes.
  Settle();
  Advance(3000);
  EXPECT_EQ(answers.size(), 1u);
  EXPECT_FALSE(box.Visible);
}

TEST_F(SharedDialogsTest, ACountdownOfZeroSecondsWaitsForThePlayer) {
  TOzm_OKCancelForm& box = *wb_OzmOKCancelForm;
  std::vector<TAnswer> answers;
  box.ConfirmWithCountdown(1, "wait", 0, [&](bool ok, int32_t tag) { answers.push_back({ok, tag}); });
  Frame();
  Advance(60'000);
  EXPECT_TRUE(answers.empty());
  EXPECT_TRUE(box.Visible);
  Click(kCountdownCancel);
  EXPECT_EQ(answers, (std::vector<TAnswer>{{false, 1}}));
}

}  // namespace
