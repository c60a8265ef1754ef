// The wrapping memo of the mail windows, the general memo of the sky-lantern windows
// and the mail editor, driven through the window stack as the main form hands keys on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiDriver.h"
#include "support/GbkText.h"
#include "ui/Fep_Editor.h"
#include "ui/Fep_Memo.h"
#include "ui/cs_GeneralMemo.h"

namespace {

constexpr int kMemoCaret = 41;
// "中", "国": two GBK characters.

// A window that counts the memo's notices.
struct TCountingForm : Twb_Form {
  int Moves = 0;
  void FirstLineChanged() override { ++Moves; }
};

std::vector<std::string> Shown(const Twb_WrapMemo& m) {
  std::vector<std::string> out;
  for (const std::string& l : m.Lines) out.emplace_back(Twb_WrapMemo::Shown(l));
  return out;
}

class MemoTest : public TUiDriverTest {
 protected:
  void SetUp() override {
    TUiDriverTest::SetUp();
    Paint.Numbers["crt002"] = kMemoCaret;
    Paint.Numbers["crt001"] = kMemoCaret + 1;
    Win = Window<TCountingForm>(100, 100, 300, 200);
    Memo = Put<TFep_Memo>();
  }
  // 10 bytes a line, 3 rows: the text starts at (114, 118) on the screen, rows 20 apart.
  template <class T>
  T* Put() {
    auto* m = new T(Win);
    m->SetBounds(10, 10, 8 + 10 * 8, 8 + 3 * 20);
    Win->SetVisible(true);
    H->SetFocus(m);
    return m;
  }
  void Type(const std::string& bytes) {
    for (char c : bytes) H->KeyPress(c);
  }
  void Key(uint16_t vk, int times = 1) {
    for (int i = 0; i < times; ++i) {
      uint16_t k = vk;
      H->KeyDown(k, 0);
    }
  }
  // Frames drawn with the caret picture, over Count frames Step ms apart.
  std::vector<bool> CaretFrames(int count, uint32_t step) {
    std::vector<bool> shown;
    for (int i = 0; i < count; ++i) {
      Paint.Clear();
      Advance(step);
      bool caret = false;
      for (const auto& p : Paint.Pictures) caret = caret || p.PicNo == kMemoCaret;
      shown.push_back(caret);
    }
    return shown;
  }

  TCountingForm* Win = nullptr;
  TFep_Memo* Memo = nullptr;
};

TEST_F(MemoTest, CreationAndBounds) {
  auto* m = new TFep_Memo(nullptr);
  EXPECT_EQ(m->Lines, std::vector<std::string>{"\r"});
  EXPECT_EQ(m->TotalLength, 1);
  EXPECT_EQ(m->MaxLength, 225);
  EXPECT_EQ(m->Wrap, 0);
  EXPECT_EQ(m->CaretPicture, kMemoCaret);
  EXPECT_EQ(m->FontColor, 0xFFFF);
  delete m;
  EXPECT_EQ(Memo->LineWidth, 10);
  EXPECT_EQ(Memo->PageRows, 3);
  EXPECT_EQ(Memo->Wrap, 1);
  EXPECT_EQ(Memo->TextLeft, 14);
  EXPECT_EQ(Memo->TextTop, 18);
  Memo->SetFontSize(2);
  Memo->SetBounds(0, 0, 8 + 12 * 5, 8 + 29 * 2);
  EXPECT_EQ(Memo->LineWidth, 5);
  EXPECT_EQ(Memo->PageRows, 2);
  Memo->SetFontSize(7);  // no such size: the cells stay
  EXPECT_EQ(Memo->CharWidth, 12);
  EXPECT_EQ(Memo->RowHeight, 27);
}

TEST_F(MemoTest, SetTextCutsPiecesOf24BytesEndedByASpace) {
  const std::string a23(23, 'a');
  struct TCase {
    std::string Text;
    std::vector<std::string> Lines;
  } cases[] = {
      {"", {"\r"}},
      {std::string(24, 'a'), {std::string(24, 'a') + " "}},
      {std::string(25, 'a'), {std::string(24, 'a') + " ", "a "}},
      // A double-byte character that starts at the 24th byte stays whole.
      {a23 + kZhong, {a23 + kZhong + " "}},
      {a23 + kZhong + "b", {a23 + kZhong + " ", "b "}},
      // The pieces do not depend on the line width (10 here).
      {std::string(50, 'c'), {std::string(24, 'c') + " ", std::string(24, 'c') + " ", "cc "}},
  };
  for (const TCase& c : cases) {
    Memo->SetText(c.Text);
    EXPECT_EQ(Memo->Lines, c.Lines) << c.Text.size();
    int total = 0;
    for (const std::string& l : c.Lines) total += static_cast<int>(l.size());
    EXPECT_EQ(Memo->TotalLength, total);
    EXPECT_EQ(Memo->LineCount, static_cast<int>(c.Lines.size()));
    EXPECT_EQ(Memo->CurrentLine, Twb_WrapMemo::Shown(c.Lines[0]));
    EXPECT_EQ(Memo->CaretColumn, 0);
    EXPECT_EQ(Memo->CaretRow, 0);
  }
}

TEST_F(MemoTest, TypingPastTheLineWidthWrapsWithoutSplittingACharacter) {
  Type("0123456789k");
  EXPECT_EQ(Memo->Lines, (std::vector<std::string>{"0123456789\r", "k\r"}));
  EXPECT_EQ(Memo->CaretRow, 1);
  EXPECT_EQ(Memo->CaretColumn, 1);
  EXPECT_EQ(Memo->CurrentLine, "k");
  EXPECT_EQ(Memo->TotalLength, 13);
  Memo->Clear();
  // The tenth byte would be the first half of the character: the line keeps nine.
  Type("012345678" + kZhong);
  EXPECT_EQ(Memo->Lines, (std::vector<std::string>{"012345678\r", kZhong + "\r"}));
  EXPECT_EQ(Memo->CaretColumn, 2);
  // Typing inside a full line pushes its end onto a new line; the caret stays.
  Memo->Clear();
  Type("0123456789");
  Key(VK_HOME);
  Type("x");
  EXPECT_EQ(Memo->Lines, (std::vector<std::string>{"x012345678\r", "9\r"}));
  EXPECT_EQ(Memo->CaretRow, 0);
  EXPECT_EQ(Memo->CaretColumn, 1);
  EXPECT_EQ(Memo->CurrentLine, "x012345678");
}

TEST_F(MemoTest, AWrapCostsOneMoreByteOfTheCap) {
  struct TCase {
    std::string Before;  // typed first, then the cap is set
    int MaxLength;
    bool Accepted;
  } cases[] = {
      {"012345678", 11, true},    // fits the line: total 10 + 1
      {"0123456789", 12, false},  // needs a wrap: total 11 + 1 + 1
      {"0123456789", 13, true},
  };
  for (const TCase& c : cases) {
    Memo->Clear();
    Memo->MaxLength = 225;
    Type(c.Before);
    Memo->MaxLength = c.MaxLength;
    const int total = Memo->TotalLength;
    Type("z");
    EXPECT_EQ(Memo->TotalLength != total, c.Accepted) << c.Before << " " << c.MaxLength;
    EXPECT_LE(Memo->TotalLength, Memo->MaxLength);
  }
  // Enter at the cap is refused too.
  Memo->Clear();
  Memo->MaxLength = 3;
  Type("ab");
  Key(VK_RETURN);
  EXPECT_EQ(Memo->LineCount, 1);
}

TEST_F(MemoTest, EnterSplitsAndBackspaceAtTheStartTakesFromTheLineAbove) {
  Type("ab");
  Key(VK_HOME);
  Key(VK_RETURN);
  // Enter at column 0 leaves an empty line above.
  EXPECT_EQ(Memo->Lines, (std::vector<std::string>{"\r", "ab\r"}));
  EXPECT_EQ(Memo->CaretRow, 1);
  EXPECT_EQ(Memo->TotalLength, 4);
  // Backspace at the start after an empty line removes that line.
  Key(VK_BACK);
  EXPECT_EQ(Memo->Lines, (std::vector<std::string>{"ab\r"}));
  EXPECT_EQ(Memo->CaretRow, 0);
  EXPECT_EQ(Memo->CaretColumn, 0);
  Key(VK_BACK);  // the very start: nothing
  EXPECT_EQ(Memo->Lines, (std::vector<std::string>{"ab\r"}));
  Key(VK_END);
  Type(kZhong);
  Key(VK_LEFT);
  Key(VK_RETURN);
  EXPECT_EQ(Memo->Lines, (std::vector<std::string>{"ab\r", kZhong + "\r"}));
  // After a line of characters, the last of them goes and the caret takes its place.
  Key(VK_BACK);
  EXPECT_EQ(Memo->Lines, (std::vector<std::string>{"a\r", kZhong + "\r"}));
  EXPECT_EQ(Memo->CaretRow, 0);
  EXPECT_EQ(Memo->CaretColumn, 1);
  EXPECT_EQ(Memo->CurrentLine, "a");
  EXPECT_EQ(Memo->TotalLength, 5);
  // Delete never joins lines; inside a line it takes a whole character.
  Key(VK_DELETE);
  EXPECT_EQ(Memo->LineCount, 2);
  Key(VK_DOWN);
  Key(VK_HOME);
  Key(VK_DELETE);
  EXPECT_EQ(Memo->Lines, (std::vector<std::string>{"a\r", "\r"}));
  EXPECT_EQ(Memo->TotalLength, 3);
}

TEST_F(MemoTest, UpAndDownKeepTheColumnOnACharacterBoundary) {
  Type(kZhong + kGuo + kZhong + kGuo);
  Key(VK_RETURN);
  Type("abcdefg");
  Key(VK_HOME);
  Key(VK_RIGHT, 5);
  Key(VK_UP);
  EXPECT_EQ(Memo->CaretColumn, 4);
  EXPECT_EQ(Memo->CurrentLine, kZhong + kGuo + kZhong + kGuo);
  Key(VK_RIGHT);
  EXPECT_EQ(Memo->CaretColumn, 6);
  Key(VK_LEFT);
  EXPECT_EQ(Memo->CaretColumn, 4);
  Key(VK_UP);  // line 0 of the text: nothing
  EXPECT_EQ(Memo->CaretRow, 0);
  Key(VK_END);
  Key(VK_DOWN);
  EXPECT_EQ(Memo->CaretColumn, 7);
  Key(VK_DOWN);  // the last line: nothing
  EXPECT_EQ(Memo->CaretRow, 1);
}

TEST_F(MemoTest, TheWindowIsToldWhenTheFirstShownLineMoves) {
  Key(VK_RETURN, 3);
  EXPECT_EQ(Memo->LineCount, 4);
  EXPECT_EQ(Memo->FirstLine, 1);
  EXPECT_EQ(Memo->CaretRow, 2);
  EXPECT_EQ(Win->Moves, 1);
  Key(VK_UP, 2);
  EXPECT_EQ(Win->Moves, 1);
  Key(VK_UP);
  EXPECT_EQ(Memo->FirstLine, 0);
  EXPECT_EQ(Win->Moves, 2);
  Key(VK_DOWN, 3);
  EXPECT_EQ(Memo->FirstLine, 1);
  EXPECT_EQ(Win->Moves, 3);
  // A wrap onto a new row past the last one scrolls as well.
  Type("0123456789x");
  EXPECT_EQ(Memo->FirstLine, 2);
  EXPECT_EQ(Memo->CaretRow, 2);
  EXPECT_EQ(Win->Moves, 4);
  // Backspace from the first shown row scrolls back.
  Key(VK_UP, 2);
  Key(VK_HOME);
  Key(VK_BACK);
  EXPECT_EQ(Memo->FirstLine, 1);
  EXPECT_EQ(Win->Moves, 5);
  // Clearing goes back to the first line.
  Memo->Clear();
  EXPECT_EQ(Win->Moves, 6);
}

TEST_F(MemoTest, PaintShowsTheRowsFromTheFirstShownLine) {
  Key(VK_RETURN, 3);
  Type("cd");
  Paint.Clear();
  Frame();
  std::vector<std::pair<int, std::string>> rows;
  for (const auto& t : Paint.Texts) rows.emplace_back(t.Y, t.Text);
  EXPECT_EQ(rows, (std::vector<std::pair<int, std::string>>{{118, ""}, {138, ""}, {158, "cd"}}));
  ASSERT_FALSE(Paint.Texts.empty());
  EXPECT_EQ(Paint.Texts[0].X, 114);
}

TEST_F(MemoTest, AFocusedEditableMemoBlinksEvery250MsOthersShowASteadyCaret) {
  Type("ab");
  Paint.Clear();
  Frame();
  bool atCaret = false;
  for (const auto& p : Paint.Pictures)
    atCaret = atCaret || (p.PicNo == kMemoCaret && p.X == 114 + 16 && p.Y == 117 && p.Src.Bottom == 18);
  EXPECT_TRUE(atCaret);
  // The phase turns when more than 250 ms have passed: every third frame of 100 ms.
  EXPECT_EQ(CaretFrames(9, 100), (std::vector<bool>{true, true, false, false, false, true, true, true, false}));
  Memo->ReadOnly = 1;
  EXPECT_EQ(CaretFrames(4, 100), std::vector<bool>(4, true));
  Memo->ReadOnly = 0;
  H->SetFocus(nullptr);
  EXPECT_EQ(CaretFrames(4, 100), std::vector<bool>(4, true));
}

TEST_F(MemoTest, ReadOnlyAndDigitsOnly) {
  Type("ab");
  Memo->ReadOnly = 1;
  Type("c");
  Key(VK_BACK);
  Key(VK_RETURN);
  Key(VK_HOME);
  Key(VK_DELETE);
  EXPECT_EQ(Memo->Lines, std::vector<std::string>{"ab\r"});
  EXPECT_EQ(Memo->CaretColumn, 0);  // moving stays possible
  Memo->ReadOnly = 0;
  Memo->Numeric = 1;
  Key(VK_END);
  Type("1x" + kZhong + "2");
  EXPECT_EQ(Memo->Lines, std::vector<std::string>{"ab12\r"});
  EXPECT_EQ(Memo->LeadPending, 0);
}

TEST_F(MemoTest, OverwriteReplacesTheCharacterAtTheCaret) {
  Type(kZhong + "b");
  Key(VK_HOME);
  Key(VK_INSERT);
  Type("x");
  EXPECT_EQ(Memo->Lines, std::vector<std::string>{"xb\r"});
  EXPECT_EQ(Memo->TotalLength, 3);
  Type("y" + kGuo);  // at the end it inserts
  EXPECT_EQ(Memo->Lines, std::vector<std::string>{"xy" + kGuo + "\r"});
}

TEST_F(MemoTest, TheGeneralMemoCutsItsLinesAtCRsAndKeepsEveryCharacter) {
  auto* g = Put<Tcs_GeneralMemo>();
  const std::string s30 = "abcdefghijklmnopqrstuvwxyz0123";
  struct TCase {
    std::string Text;
    std::vector<std::string> Lines;
  } cases[] = {
      {"ab\rcd ", {"ab\r", "cd "}},
      // Past the line width (10) before its CR: cut at the width, ended by a CR of its
      // own, nothing lost.
      {s30 + "\r", {s30.substr(0, 10) + "\r", s30.substr(10, 10) + "\r", s30.substr(20) + "\r"}},
      // Without a CR a text is one line, however long.
      {s30, {s30}},
      {"0123456789\r", {"0123456789\r"}},
      // A character across the width goes whole onto the next line.
      {"012345678" + kZhong + "a\r", {"012345678\r", kZhong + "a\r"}},
      {"", {"\r"}},
  };
  for (const TCase& c : cases) {
    g->SetText(c.Text);
    EXPECT_EQ(g->Lines, c.Lines) << c.Text;
    EXPECT_EQ(g->LineCount, static_cast<int>(c.Lines.size()));
  }
  g->SetBounds(10, 10, 8 + 20 * 8, 68);
  g->SetText(s30 + "\r");
  EXPECT_EQ(Shown(*g), (std::vector<std::string>{s30.substr(0, 20), s30.substr(20)}));
  EXPECT_EQ(g->TotalLength, 32);
  g->CaretToLineEnd();
  EXPECT_EQ(g->CaretColumn, 20);
  // Before its first bounds a memo has no width: the lines end at their CRs.
  auto* loose = new Tcs_GeneralMemo(nullptr);
  loose->SetText(s30 + "\r" + kZhong + "\r");
  EXPECT_EQ(loose->Lines, (std::vector<std::string>{s30 + "\r", kZhong + "\r"}));
  delete loose;
}

TEST_F(MemoTest, TheStackHandsKeysAndTypingToEveryMemo) {
  auto* general = Put<Tcs_GeneralMemo>();
  auto* lantern = Put<Tcs_AirLightMemo>();
  for (Twb_WrapMemo* m : {static_cast<Twb_WrapMemo*>(Memo), static_cast<Twb_WrapMemo*>(general),
                          static_cast<Twb_WrapMemo*>(lantern)}) {
    H->SetFocus(m);
    Type("a" + kZhong);
    Key(VK_LEFT);
    Type("b");
    Key(VK_RETURN);
    EXPECT_EQ(m->Lines, (std::vector<std::string>{"ab\r", kZhong + "\r"}));
  }
  // Keys go to the focus only.
  H->SetFocus(Win);
  Type("z");
  EXPECT_EQ(Memo->Lines, (std::vector<std::string>{"ab\r", kZhong + "\r"}));
}

TEST_F(MemoTest, TheMailEditorEditsItsTextAsStoredWithItsOwnCaret) {
  auto* e = new TFep_Editor(Win);
  e->SetBounds(10, 100, 200, 20);
  H->SetFocus(e);
  EXPECT_EQ(e->CaretPicture, kMemoCaret + 1);
  int events = 0;
  const auto count = [&](uint16_t&, TShiftState) { ++events; };
  e->OnTab = e->OnPageUp = e->OnPageDown = e->OnEnter = count;
  Key(VK_TAB);
  Key(VK_PRIOR);
  Key(VK_NEXT);
  EXPECT_EQ(events, 0);
  Key(VK_RETURN);
  EXPECT_EQ(events, 1);
  // A 0 byte starts no link: the text is shown and edited byte by byte.
  const std::string stored = std::string("a\0\x01\x02\x03\x04\x05" "b", 8);
  e->SetText(stored);
  EXPECT_EQ(e->DisplayText, stored);
  EXPECT_EQ(e->LinkCount, 0);
  Key(VK_LEFT, 2);
  Key(VK_BACK);
  EXPECT_EQ(e->Text, std::string("a\0\x01\x02\x03\x05" "b", 7));
  Type("c");
  // The window stack keeps Esc for its hotkey: the editor gets it handed.
  uint16_t esc = VK_ESCAPE;
  e->KeyDown(esc, 0);
  EXPECT_EQ(e->Text, "");
}

}  // namespace
