// The fixed-box multi-line editor, driven through the window stack.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiDriver.h"
#include "support/GbkText.h"
#include "ui/Ozm_Memo.h"

namespace {

// Any number would do: the test painter hands it out for the caret's picture name, so a drawn
// caret can be told from other pictures.
constexpr int kOzmMemoCaret = 42;

using TLines = std::vector<std::string>;

class OzmMemoTest : public TUiDriverTest {
 protected:
  void SetUp() override {
    TUiDriverTest::SetUp();
    // Set before the memo is created, since CreationAndBounds expects CaretPicture to hold this
    // number without drawing a frame.
    Paint.Numbers["crt002"] = kOzmMemoCaret;
    Win = Window(100, 100, 400, 200);
    Memo = new TOzm_Memo(Win);
    // 30 bytes wide, five rows of 17 pixels.
    Memo->SetBounds(10, 10, 30 * 8, 5 * 17);
    Memo->OnEnter = [this](uint16_t&, TShiftState) { ++Enters; };
    Win->SetVisible(true);
    H->SetFocus(Memo);
  }
  // Sends one byte per KeyPress, so a two-byte character such as kZhong arrives as two calls and
  // the memo has to put the halves together.
  void Type(const std::string& bytes) {
    for (char c : bytes) H->KeyPress(c);
  }
  void Key(uint16_t vk, int times = 1) {
    for (int i = 0; i < times; ++i) {
      // A fresh copy for each press, so a handler that changes the key it is given cannot affect
      // the next round.
      uint16_t k = vk;
      H->KeyDown(k, 0);
    }
  }
  // Lines as an owner loads them, the caret at the end of line Caret.
  void Load(const TLines& lines, int caret) {
    Memo->Lines = lines;
    Memo->CaretLine = caret;
    Memo->SetLineText(lines[static_cast<size_t>(caret)]);
  }

  Twb_Form* Win = nullptr;
  TOzm_Memo* Memo = nullptr;
  int Enters = 0;
};

TEST_F(OzmMemoTest, CreationAndBounds) {
  EXPECT_EQ(Memo->Lines, TLines{""});
  // 240 pixels at 8 per byte give 30 bytes a line, and 85 pixels at 17 per row give five rows,
  // numbered 0 to 4.
  EXPECT_EQ(Memo->WrapWidth, 30);
  EXPECT_EQ(Memo->MaxLineLength, 30);
  EXPECT_EQ(Memo->LastRow, 4);
  EXPECT_EQ(Memo->LimitOn, 1);
  EXPECT_EQ(Memo->CaretPicture, kOzmMemoCaret);
  // A caption only moves the text to the right.
  Memo->Caption = "ab";
  Memo->UpdateLayout();
  // The memo's left of 10, two caption bytes at 8 pixels each, and a gap of 4.
  EXPECT_EQ(Memo->TextLeft, 10 + 16 + 4);
  EXPECT_EQ(Memo->TextTop, 12);
  EXPECT_EQ(Memo->TextX, 12);
  Memo->SetFontSize(1);
  EXPECT_EQ(Memo->CharWidth, 10);
  EXPECT_EQ(Memo->RowHeight, 19);
}

TEST_F(OzmMemoTest, The29thCharacterOnLine0BreaksTheLineWithOneEnterEvent) {
  Type(std::string(28, 'a'));
  EXPECT_EQ(Enters, 0);
  Type("b");
  EXPECT_EQ(Enters, 1);
  EXPECT_EQ(Memo->Lines, (TLines{std::string(28, 'a') + "b", ""}));
  EXPECT_EQ(Memo->CaretLine, 1);
  EXPECT_EQ(Memo->CaretPos, 0);
  EXPECT_EQ(Memo->CurrentLine, "");
}

TEST_F(OzmMemoTest, TypingStopsAt28BytesOnTheRowBeforeTheLast) {
  Load({"a", "b", "c", ""}, 3);
  // Row 3 is the one before LastRow (4), where typing no longer breaks the line: 28 of the 30
  // bytes are kept, the last two are refused and no Enter event fires.
  Type(std::string(30, 'x'));
  EXPECT_EQ(Memo->Lines[3], std::string(28, 'x'));
  EXPECT_EQ(Enters, 0);
  // Enter there only fires its event.
  Key(VK_HOME);
  Key(VK_RETURN);
  EXPECT_EQ(Enters, 1);
  EXPECT_EQ(Memo->Lines.size(), 4u);
  EXPECT_EQ(Memo->CaretLine, 3);
}

TEST_F(OzmMemoTest, EnterSplitsAtTheCaretOrOpensALineBelow) {
  Type("abcd");
  // Two steps left from column 4 put the caret at 2, so Enter cuts "abcd" into "ab" and "cd".
  Key(VK_LEFT, 2);
  Key(VK_RETURN);
  EXPECT_EQ(Memo->Lines, (TLines{"ab", "cd"}));
  EXPECT_EQ(Memo->CaretLine, 1);
  EXPECT_EQ(Memo->CaretPos, 0);
  // At the start of a line the line keeps its text and the caret goes below it.
  Key(VK_RETURN);
  EXPECT_EQ(Memo->Lines, (TLines{"ab", "cd", ""}));
  EXPECT_EQ(Memo->CaretLine, 2);
  EXPECT_EQ(Enters, 2);
}

TEST_F(OzmMemoTest, BackspaceAtTheStartJoinsOnlyAShortLineAbove) {
  struct TCase {
    TLines Lines;
    TLines After;
    int CaretLine, CaretPos;
  } cases[] = {
      {{std::string(30, 'p'), "abc"}, {std::string(30, 'p'), "abc"}, 1, 0},
      {{"0123456789", "abc", "z"}, {"0123456789abc", "z"}, 0, 10},
      // Joined past the wrap width: cut again, nothing lost.
      {{std::string(20, 'p'), std::string(15, 'q')},
       {std::string(20, 'p') + std::string(9, 'q'), std::string(6, 'q')},
       0,
       20},
  };
  for (const TCase& c : cases) {
    Load(c.Lines, 1);
    Key(VK_HOME);
    Key(VK_BACK);
    EXPECT_EQ(Memo->Lines, c.After);
    EXPECT_EQ(Memo->CaretLine, c.CaretLine);
    EXPECT_EQ(Memo->CaretPos, c.CaretPos);
  }
  // An empty line goes; the only line stays, empty.
  Load({"abc", ""}, 1);
  Key(VK_BACK);
  EXPECT_EQ(Memo->Lines, TLines{"abc"});
  EXPECT_EQ(Memo->CaretPos, 3);
  Load({""}, 0);
  Key(VK_BACK);
  EXPECT_EQ(Memo->Lines, TLines{""});
  EXPECT_EQ(Memo->CaretLine, 0);
  EXPECT_EQ(Memo->CaretPos, 0);
}

TEST_F(OzmMemoTest, CaretMovesStayOnTheLinesAndOnCharacterBoundaries) {
  Load({std::string(12, 'x'), std::string(25, 'y')}, 1);
  // Five steps back from column 25 give 20. The line above has 12 bytes, so Up lands at its end
  // instead of past it.
  Key(VK_LEFT, 5);
  Key(VK_UP);
  EXPECT_EQ(Memo->CaretPos, 12);
  EXPECT_EQ(Memo->CurrentLine, std::string(12, 'x'));
  Load({"a" + kZhong + kZhong, std::string(4, 'y')}, 1);
  Key(VK_LEFT, 2);
  Key(VK_UP);  // column 2 is inside the first character
  EXPECT_EQ(Memo->CaretPos, 1);
  // One step covers both bytes of the character, from 1 to 3.
  Key(VK_RIGHT);
  EXPECT_EQ(Memo->CaretPos, 3);
  Key(VK_DOWN);
  Key(VK_DOWN);  // not past the last line
  EXPECT_EQ(Memo->CaretLine, 1);
  // An owner's caret line past the lines is brought back.
  Memo->CaretLine = 9;
  Key(VK_UP);
  EXPECT_EQ(Memo->CaretLine, 0);
}

TEST_F(OzmMemoTest, DeleteTakesACharacterOrAnEmptyLineButNeverJoins) {
  Load({"ab", "cd"}, 0);
  Key(VK_HOME);
  Key(VK_DELETE);
  EXPECT_EQ(Memo->Lines, (TLines{"b", "cd"}));
  Key(VK_END);
  // At the end of "b" there is no character to take, and the line below is not pulled up.
  Key(VK_DELETE);
  EXPECT_EQ(Memo->Lines, (TLines{"b", "cd"}));
  Load({"ab", "cd", ""}, 2);
  // The empty line itself goes, and the caret moves to the end of the line above.
  Key(VK_DELETE);
  EXPECT_EQ(Memo->Lines, (TLines{"ab", "cd"}));
  EXPECT_EQ(Memo->CaretLine, 1);
  EXPECT_EQ(Memo->CaretPos, 2);
}

TEST_F(OzmMemoTest, ALimitOfMinus5KeepsTheSwitchAndRefusesEverything) {
  // A negative limit leaves the switch on, so no byte fits; 0 is the value that turns the limit
  // off.
  Memo->SetMaxLength(-5);
  EXPECT_EQ(Memo->MaxLineLength, -5);
  EXPECT_EQ(Memo->LimitOn, 1);
  Type("a" + kZhong);
  EXPECT_EQ(Memo->Lines, TLines{""});
  Memo->SetMaxLength(0);
  EXPECT_EQ(Memo->LimitOn, 0);
  Type("a");
  EXPECT_EQ(Memo->Lines, TLines{"a"});
  Memo->SetMaxLength(2);
  // One byte is there and the character needs two; 3 is over the limit of 2, so it is refused
  // whole and no half of it is stored.
  Type(kZhong);
  EXPECT_EQ(Memo->Lines, TLines{"a"});
}

TEST_F(OzmMemoTest, ALineGrownPastTheWrapWidthReCutsTheWholeText) {
  // The caret line ends up past the re-cut lines: it is brought back to the last one.
  Memo->SetMaxLength(0);
  Load({"a", "b", std::string(30, 'c')}, 2);
  Key(VK_HOME);
  Type("d");
  EXPECT_EQ(Memo->Lines, (TLines{"abd" + std::string(26, 'c'), std::string(4, 'c')}));
  EXPECT_EQ(Memo->CaretLine, 1);
  EXPECT_EQ(Memo->CurrentLine, std::string(4, 'c'));
  EXPECT_EQ(Memo->CaretPos, 1);
}

TEST_F(OzmMemoTest, ReflowCutsPiecesOf29Or30BytesAndLosesNothing) {
  const std::string a28(28, 'a');
  struct TCase {
    TLines Lines;
    // -1 re-cuts the whole text as one; another value joins that line with the next and leaves
    // later lines, such as "z", alone. With no line to join, as for index 0 or 5 on the single
    // "q", nothing changes.
    int Index;
    TLines After;
  } cases[] = {
      {{std::string(30, 'x')}, -1, {std::string(30, 'x')}},
      {{std::string(31, 'x')}, -1, {std::string(29, 'x'), "xx"}},
      {{a28 + kZhong + "b"}, -1, {a28 + kZhong, "b"}},
      {{"", ""}, -1, {""}},
      // A long line joined with the next: every piece keeps a line of its own.
      {{std::string(70, 'x'), "y", "z"}, 0, {std::string(29, 'x'), std::string(29, 'x'), std::string(12, 'x') + "y", "z"}},
      {{std::string(29, 'x'), "y"}, 0, {std::string(29, 'x') + "y"}},
      {{std::string(29, 'x'), "yy   "}, 0, {std::string(29, 'x'), "yy   "}},
      {{std::string(29, 'x'), "      "}, 0, {std::string(29, 'x')}},
      {{"  ", " "}, 0, {"   "}},
      {{"q"}, 0, {"q"}},
      {{"q"}, 5, {"q"}},
  };
  // Text of up to 30 bytes stays whole and longer text is cut at 29, so 31 gives 29 + 2. The cut
  // moves to 30 where 29 would split a character, as after 28 a's and kZhong. A remainder of
  // blanks past a full line gets no line of its own, but blanks that fit are kept.
  for (const TCase& c : cases) {
    Memo->Lines = c.Lines;
    Memo->Reflow(c.Index);
    EXPECT_EQ(Memo->Lines, c.After) << c.Lines[0].size() << " " << c.Index;
  }
}

TEST_F(OzmMemoTest, PaintDrawsTheRowsThatFitAndAFocusedCaretThreeFramesOfSix) {
  Load({"r0", "r1", "r2", "r3", "r4", "r5"}, 1);
  Paint.Clear();
  Frame();
  std::vector<std::pair<int, std::string>> rows;
  for (const auto& t : Paint.Texts) rows.emplace_back(t.Y, t.Text);
  // The first row is at 100 for the window, 10 for the memo and 2 inside it, and the rest follow
  // 17 apart. The sixth line has no row left and is not drawn.
  EXPECT_EQ(rows, (std::vector<std::pair<int, std::string>>{
                      {112, "r0"}, {129, "r1"}, {146, "r2"}, {163, "r3"}, {180, "r4"}}));
  std::vector<bool> shown;
  for (int i = 0; i < 12; ++i) {
    Paint.Clear();
    Frame();
    // The caret belongs after the two bytes of "r1", 16 pixels in, on the second row at 129.
    bool caret = false;
    for (const auto& p : Paint.Pictures)
      caret = caret || (p.PicNo == kOzmMemoCaret && p.X == 100 + 14 + 16 && p.Y == 129 && p.Src.Bottom == 15);
    shown.push_back(caret);
  }
  int on = 0;
  for (size_t i = 0; i < shown.size(); ++i) {
    on += shown[i] ? 1 : 0;
    // The phase turns every three frames.
    if (i >= 3) {
      EXPECT_NE(shown[i], shown[i - 3]) << i;
    }
  }
  // Twelve frames are two full blink periods, so six show the caret whatever phase the blinking
  // started in.
  EXPECT_EQ(on, 6);
  H->SetFocus(nullptr);
  // Six frames make a full period, so an unseen caret cannot be put down to its dark phase.
  for (int i = 0; i < 6; ++i) {
    Paint.Clear();
    Frame();
    EXPECT_TRUE(Paint.Pictures.empty());
  }
}

TEST_F(OzmMemoTest, ReadOnlyBlocksTypingOnlyAndDigitsOnlyTakesDigits) {
  Memo->ReadOnly = 1;
  Type("a");
  EXPECT_EQ(Memo->Lines, TLines{""});
  Load({"ab"}, 0);
  // Backspace still edits a read-only memo; what ReadOnly stops is typed text.
  Key(VK_BACK);
  EXPECT_EQ(Memo->Lines, TLines{"a"});
  Memo->ReadOnly = 0;
  Memo->Numeric = 1;
  Type("x1" + kZhong + "2");
  EXPECT_EQ(Memo->Lines, TLines{"a12"});
}

TEST_F(OzmMemoTest, OverwriteReplacesTheCharacterAtTheCaret) {
  Load({kZhong + "bc"}, 0);
  Key(VK_HOME);
  Key(VK_INSERT);
  // Overwriting goes by character, not byte: x takes the place of two bytes, then kZhong takes the
  // place of the single b, which leaves the caret at 3.
  Type("x");
  Type(kZhong);
  EXPECT_EQ(Memo->Lines, TLines{"x" + kZhong + "c"});
  EXPECT_EQ(Memo->CaretPos, 3);
  // Over a single byte with the limit reached, a wider character does not fit.
  Memo->SetMaxLength(4);
  // Putting two bytes over the single c would make 5 against a limit of 4, while the d below swaps
  // one byte for one and fits.
  Type(kZhong);
  EXPECT_EQ(Memo->Lines, TLines{"x" + kZhong + "c"});
  Type("d");
  EXPECT_EQ(Memo->Lines, TLines{"x" + kZhong + "d"});
}

}  // namespace
