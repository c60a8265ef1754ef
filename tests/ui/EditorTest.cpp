#include <gtest/gtest.h>

#include <string>

#include "UiDriver.h"
#include "engine/tables/ItemTable.h"
#include "support/GbkText.h"
#include "ui/Editor.h"
#include "ui/EditorItemLink.h"
#include "ui/PasswdEditor.h"

namespace {

constexpr int kEditorCaret = 40;

// "中", "国": two GBK characters.

// A link token: 0x00, item number, value word, tag byte.
std::string Token(uint16_t item, uint16_t value = 0x0201, uint8_t tag = 7) {
  return std::string{'\0', static_cast<char>(item & 0xFF), static_cast<char>(item >> 8),
                     static_cast<char>(value & 0xFF), static_cast<char>(value >> 8), static_cast<char>(tag)};
}

// Items of the links: 1234 "宝剑刀" shows as 10 bytes, "【宝剑刀】".
class EditorTest : public TUiDriverTest {
 protected:
  void SetUp() override {
    TUiDriverTest::SetUp();
    PutItem(5, 1234, "宝剑刀");
    PutItem(6, 77, "甲");
    Paint.Numbers["crt003"] = kEditorCaret;
    Win = Window(100, 100, 300, 100);
    // 200 wide: (200 - 4 - 2) / 8 = 24 columns, text from x 14 of the window.
    Ed = NewEditor<Twb_Editor>();
  }
  void TearDown() override {
    ItemIndexMap[1234] = ItemIndexMap[77] = 0;
    ItemTable[5] = ItemTable[6] = ItemRecord{};
    TUiDriverTest::TearDown();
  }
  static void PutItem(int index, uint16_t number, const std::string& name) {
    ItemTable[index] = ItemRecord{};
    ItemTable[index].Number = number;
    SetShortStr(ItemTable[index].Name, name);
    ItemIndexMap[number] = static_cast<uint16_t>(index);
  }
  template <class T>
  T* NewEditor() {
    auto* e = new T(Win);
    e->SetBounds(10, 10, 200, 20);
    Win->SetVisible(true);
    H->SetFocus(e);
    return e;
  }
  // Through the window stack, as the main form hands them on.
  void Type(const std::string& bytes) {
    for (char c : bytes) H->KeyPress(c);
  }
  void Key(uint16_t vk, TShiftState shift = 0) { H->KeyDown(vk, shift); }
  // The texts the last frame drew at the editor's text line.
  std::vector<TRecordingPaint::TText> DrawnLine() {
    Paint.Clear();
    Frame();
    std::vector<TRecordingPaint::TText> line;
    for (const auto& t : Paint.Texts)
      if (t.Y == 100 + 12) line.push_back(t);
    return line;
  }

  Twb_Form* Win = nullptr;
  Twb_Editor* Ed = nullptr;
};

TEST_F(EditorTest, LayoutOfALeftAlignedEditor) {
  EXPECT_EQ(Ed->VisibleColumns, 24);
  EXPECT_EQ(Ed->TextStartX, 14);
  EXPECT_EQ(Ed->CaretY, 12);
  Ed->Caption = "名:";
  Ed->UpdateLayout();
  // The prompt takes its bytes' columns in front of the text.
  EXPECT_EQ(Ed->VisibleColumns, (200 - 3 * 8 - 6) / 8);
  EXPECT_EQ(Ed->TextStartX, 10 + 24 + 4);
}

TEST_F(EditorTest, TheLimitCountsBytesAndStillTakesAWholeDoubleByteCharacter) {
  Ed->SetMaxLength(4);
  Type("ab");
  Type(kZhong.substr(0, 1));
  // The first byte of a character waits for the second.
  EXPECT_EQ(Ed->Text, "ab");
  EXPECT_EQ(Ed->LeadPending, 1);
  Type(kZhong.substr(1));
  EXPECT_EQ(Ed->Text, "ab" + kZhong);
  EXPECT_EQ(Ed->Caret, 4);
  Type("c");
  Type(kGuo);
  EXPECT_EQ(Ed->Text, "ab" + kZhong);
  EXPECT_EQ(Ed->LeadPending, 0);
  // A negative limit leaves the one in force.
  Ed->SetMaxLength(-1);
  Type("c");
  EXPECT_EQ(Ed->Text, "ab" + kZhong);
  Ed->SetMaxLength(0);
  Type("c");
  EXPECT_EQ(Ed->Text, "ab" + kZhong + "c");
  // Backspace takes a whole character.
  Key(VK_BACK);
  Key(VK_BACK);
  EXPECT_EQ(Ed->Text, "ab");
  EXPECT_EQ(Ed->Caret, 2);
}

TEST_F(EditorTest, StepsNeverSplitADoubleByteCharacter) {
  Ed->SetText("a" + kZhong + "b");
  EXPECT_EQ(Ed->Caret, 4);
  Key(VK_LEFT);
  Key(VK_LEFT);
  EXPECT_EQ(Ed->Caret, 1);
  Key(VK_DELETE);
  EXPECT_EQ(Ed->Text, "ab");
  Key(VK_HOME);
  Key(VK_RIGHT);
  EXPECT_EQ(Ed->Caret, 1);
}

TEST_F(EditorTest, DigitsOnlyWithinTheRange) {
  Ed->SetNumeric(1);
  Ed->NumMax = 99;
  Type("1x2");
  EXPECT_EQ(Ed->Text, "12");
  Type("3");
  EXPECT_EQ(Ed->Text, "99");
  EXPECT_EQ(Ed->Caret, 2);
  // A double-byte character is no digit: neither of its bytes is taken.
  Type(kZhong);
  EXPECT_EQ(Ed->Text, "99");
  Ed->SetText("");
  Ed->NumMin = 5;
  Type("1");
  EXPECT_EQ(Ed->Text, "5");
  // A run of digits far past any 32-bit number is still above the bound.
  Ed->NumMin = 0;
  Ed->SetText("9999999999999999999999");
  Type("9");
  EXPECT_EQ(Ed->Text, "99");
}

TEST_F(EditorTest, EscEmptiesInsertTogglesOverwriteAndNoInputWhileNotEditable) {
  Type("abc");
  Key(VK_HOME);
  Key(VK_INSERT);
  Type("x");
  EXPECT_EQ(Ed->Text, "xbc");
  EXPECT_EQ(Ed->Caret, 1);
  // Overwriting a double-byte character with one byte.
  Ed->SetText(kZhong + "z");
  Key(VK_HOME);
  Type("y");
  EXPECT_EQ(Ed->Text, "yz");
  // The window stack keeps Esc for its hotkey in every stage; the editor's own Esc
  // is reached by handing it the key.
  uint16_t esc = VK_ESCAPE;
  Ed->KeyDown(esc, 0);
  EXPECT_EQ(Ed->Text, "");
  EXPECT_EQ(Ed->Caret, 0);
  EXPECT_EQ(Ed->CaretColumn, 0);
  Ed->Editable = 0;
  Type("q");
  Key(VK_BACK);
  EXPECT_EQ(Ed->Text, "");
}

TEST_F(EditorTest, ALinkShowsAsTheItemsNameAndMovesAsOneUnit) {
  Ed->SetText("ab" + Token(1234) + "c");
  EXPECT_EQ(Ed->DisplayText, "ab【宝剑刀】c");
  EXPECT_EQ(Ed->LinkCount, 1);
  EXPECT_EQ(Ed->HasLinks, 1);
  EXPECT_EQ(Ed->Links[0].Position, 2);
  EXPECT_EQ(Ed->DisplayLength, 13);
  EXPECT_EQ(Ed->RawLength, 9);
  EXPECT_EQ(Ed->Caret, 13);
  EXPECT_EQ(Ed->RawCaret, 9);
  Key(VK_LEFT);
  // Left from just after the 10-byte display: 10 back, the raw caret 6.
  Key(VK_LEFT);
  EXPECT_EQ(Ed->Caret, 2);
  EXPECT_EQ(Ed->RawCaret, 2);
  EXPECT_EQ(Ed->CaretOnLink, 1);
  Key(VK_RIGHT);
  EXPECT_EQ(Ed->Caret, 12);
  EXPECT_EQ(Ed->RawCaret, 8);
  // Typing behind the link goes into the raw text behind the token.
  Type("z");
  EXPECT_EQ(Ed->Text, "ab" + Token(1234) + "zc");
  Key(VK_LEFT);
  Key(VK_BACK);
  EXPECT_EQ(Ed->Text, "abzc");
  EXPECT_EQ(Ed->LinkCount, 0);
  EXPECT_EQ(Ed->Caret, 2);
  // Delete on a link takes its 6 raw bytes.
  Ed->SetText(Token(1234) + "c");
  Key(VK_HOME);
  Key(VK_DELETE);
  EXPECT_EQ(Ed->Text, "c");
}

TEST_F(EditorTest, LinksAreDrawnAgainInYellowWithinTheWindow) {
  Ed->SetText("ab" + Token(1234));
  const auto line = DrawnLine();
  ASSERT_EQ(line.size(), 2u);
  EXPECT_EQ(line[0].Text, "ab【宝剑刀】");
  EXPECT_EQ(line[0].X, 100 + 14);
  EXPECT_EQ(line[0].Color, 0xFFFF);
  EXPECT_EQ(line[1].Text, "【宝剑刀】");
  EXPECT_EQ(line[1].X, 100 + 14 + 2 * 8);
  EXPECT_EQ(line[1].Color, 0xFFE0);
}

// Only whole tokens convert; a marker in the last five bytes stays as it is and is
// never read past. An unknown item ends the conversion, and so does a sixth link.
TEST_F(EditorTest, BuildDisplayConvertsWholeTokensOfKnownItemsOnly) {
  struct TCase {
    std::string Text;
    std::string Display;
    int Links;
  };
  const std::string five = Token(77) + Token(77) + Token(77) + Token(77) + Token(77);
  const TCase cases[] = {
      {"a" + Token(77), "a【甲】", 1},
      {"a" + Token(77).substr(0, 5), "a" + Token(77).substr(0, 5), 0},
      {std::string("x\0", 2), std::string("x\0", 2), 0},
      {Token(999) + Token(77), Token(999) + Token(77), 0},
      {Token(77) + Token(999) + Token(77), "【甲】" + Token(999) + Token(77), 1},
      {five + Token(1234), "【甲】【甲】【甲】【甲】【甲】" + Token(1234), 5},
  };
  for (const TCase& c : cases) {
    Ed->SetText(c.Text);
    EXPECT_EQ(Ed->DisplayText, c.Display);
    EXPECT_EQ(Ed->LinkCount, c.Links);
    EXPECT_EQ(Ed->LinksAllowed, c.Links < 5 ? 1 : 0);
    EXPECT_EQ(Ed->Caret, Ed->DisplayLength);
    EXPECT_EQ(Ed->RawCaret, Ed->RawLength);
  }
}

TEST_F(EditorTest, ALinkTokenCountsSixRawBytesAgainstTheLimit) {
  Ed->SetMaxLength(20);
  Ed->SetText("aaaaaaaaaaaaaa");  // 14
  Key(VK_HOME);
  InsertEditorItemLink(*Ed, Token(1234));
  EXPECT_EQ(Ed->RawLength, 20);
  EXPECT_EQ(Ed->LinkCount, 1);
  // The caret stands behind the new link, and Backspace takes all of it.
  EXPECT_EQ(Ed->Caret, 10);
  EXPECT_EQ(Ed->RawCaret, 6);
  Key(VK_BACK);
  EXPECT_EQ(Ed->Text, "aaaaaaaaaaaaaa");

  Ed->SetText("a" + kZhong + "aaaaaaaaaaaa");  // 15
  Key(VK_HOME);
  InsertEditorItemLink(*Ed, Token(1234));
  EXPECT_EQ(Ed->RawLength, 15);
  EXPECT_EQ(Ed->LinkCount, 0);
  // Refused, the caret still steps right.
  EXPECT_EQ(Ed->Caret, 1);
  InsertEditorItemLink(*Ed, Token(1234));
  EXPECT_EQ(Ed->Caret, 3);

  // Without the limit a token always goes in; at the end the caret stays at the end.
  Ed->SetMaxLength(0);
  Key(VK_END);
  InsertEditorItemLink(*Ed, Token(1234));
  EXPECT_EQ(Ed->RawLength, 21);
  EXPECT_EQ(Ed->Caret, Ed->DisplayLength);
}

TEST_F(EditorTest, FiveLinksAtMostAndTheirBlock) {
  EXPECT_EQ(PackEditorItemLinks(*Ed), std::string(1, '\0'));
  InsertEditorItemLink(*Ed, Token(1234, 0x0506, 9));
  Type("x");
  InsertEditorItemLink(*Ed, Token(77, 0x0A0B, 3));
  EXPECT_EQ(PackEditorItemLinks(*Ed), std::string("\x02\xD2\x04\x06\x05\x09\x4D\x00\x0B\x0A\x03", 11));
  for (int i = 0; i < 3; ++i) InsertEditorItemLink(*Ed, Token(77));
  EXPECT_EQ(Ed->LinkCount, 5);
  EXPECT_EQ(Ed->LinksAllowed, 0);
  EXPECT_EQ(PackEditorItemLinks(*Ed).size(), 26u);
  // A sixth stays out of the text rather than showing as raw bytes.
  const std::string before = Ed->Text;
  InsertEditorItemLink(*Ed, Token(77));
  EXPECT_EQ(Ed->Text, before);
  // A broken token never goes in.
  Key(VK_BACK);
  InsertEditorItemLink(*Ed, "\x01\x02\x03\x04\x05\x06");
  InsertEditorItemLink(*Ed, std::string("\0\x4D", 2));
  EXPECT_EQ(Ed->LinkCount, 4);
  EXPECT_EQ(Ed->LinksAllowed, 1);
}

TEST_F(EditorTest, TypingPastTheRightEdgeScrollsFourColumnsBack) {
  Type(std::string(24, 'a'));
  EXPECT_EQ(Ed->CaretColumn, 24);
  Type("b");
  EXPECT_EQ(Ed->CaretColumn, 20);
  auto line = DrawnLine();
  ASSERT_EQ(line.size(), 1u);
  EXPECT_EQ(line[0].Text, std::string(19, 'a') + "b");
  EXPECT_EQ(line[0].X, 100 + 14);
  Key(VK_HOME);
  EXPECT_EQ(Ed->CaretColumn, 0);
  line = DrawnLine();
  ASSERT_EQ(line.size(), 1u);
  EXPECT_EQ(line[0].Text, std::string(24, 'a'));
  // Left past the left edge puts the caret four columns in.
  Key(VK_END);
  EXPECT_EQ(Ed->CaretColumn, 24);
  for (int i = 0; i < 24; ++i) Key(VK_LEFT);
  EXPECT_EQ(Ed->CaretColumn, 0);
  Key(VK_LEFT);
  EXPECT_EQ(Ed->Caret, 0);
  EXPECT_EQ(Ed->CaretColumn, 0);
}

TEST_F(EditorTest, TheWindowNeverStartsOrEndsInsideACharacter) {
  std::string text;
  for (int i = 0; i < 21; ++i) text += kZhong;
  Ed->SetText(text + "a");  // 43 bytes: the last 24 would start on a second byte
  EXPECT_EQ(Ed->CaretColumn, 23);
  auto line = DrawnLine();
  ASSERT_EQ(line.size(), 1u);
  EXPECT_EQ(line[0].Text, text.substr(20) + "a");
  Key(VK_HOME);
  line = DrawnLine();
  ASSERT_EQ(line.size(), 1u);
  EXPECT_EQ(line[0].Text, text.substr(0, 24));
  // Back over the left edge: four columns in, or three to keep a character whole.
  Ed->SetText(std::string(40, 'a'));
  for (int i = 0; i < 25; ++i) Key(VK_LEFT);
  EXPECT_EQ(Ed->Caret, 15);
  EXPECT_EQ(Ed->CaretColumn, 4);
  // 20 characters, "a", 2 characters, 24 x "b": at the end the window starts at the
  // first "b"; stepping back over the b's and one character leaves "中a中" before the
  // caret, whose first byte four columns back is a second half.
  Ed->SetText(text.substr(2) + "a" + kZhong + kZhong + std::string(24, 'b'));
  for (int i = 0; i < 25; ++i) Key(VK_LEFT);
  EXPECT_EQ(Ed->Caret, 43);
  EXPECT_EQ(Ed->CaretColumn, 3);
}

TEST_F(EditorTest, ARightAlignedTextEndsAtTheRightEdge) {
  Ed->SetAlignment(2);
  Ed->UpdateLayout();
  EXPECT_EQ(Ed->TextStartX, 10 + 200 - 2 - 2);
  Type("12");
  EXPECT_EQ(Ed->CaretColumn, 24);
  auto line = DrawnLine();
  ASSERT_EQ(line.size(), 1u);
  EXPECT_EQ(line[0].X, 100 + 206 - 2 * 8);
  Key(VK_HOME);
  EXPECT_EQ(Ed->CaretColumn, 22);
  Key(VK_RIGHT);
  EXPECT_EQ(Ed->CaretColumn, 23);
}

TEST_F(EditorTest, TheCaretBlinksEvery250MsWhileFocused) {
  auto carets = [&] {
    int n = 0;
    for (const auto& p : Paint.Pictures) n += p.PicNo == kEditorCaret;
    return n;
  };
  Paint.Clear();
  Frame();
  EXPECT_EQ(carets(), 1);
  Paint.Clear();
  Advance(240);
  EXPECT_EQ(carets(), 1);
  Paint.Clear();
  Advance(20);
  EXPECT_EQ(carets(), 0);
  Paint.Clear();
  Advance(260);
  ASSERT_EQ(carets(), 1);
  EXPECT_EQ(Paint.Pictures.back().X, 100 + 14);
  EXPECT_EQ(Paint.Pictures.back().Src, (TRect{0, 0, 1, 15}));
  H->SetFocus(nullptr);
  Paint.Clear();
  Advance(260);
  EXPECT_EQ(carets(), 0);
}

TEST_F(EditorTest, ThePasswordEditorShowsAStarPerByteAndBlinksEverySixFrames) {
  auto* pw = NewEditor<Twb_PasswdEditor>();
  pw->Caption = "unused";
  Type("ab" + kZhong);
  EXPECT_EQ(pw->Text, "ab" + kZhong);
  EXPECT_EQ(Ed->Text, "");
  std::vector<int> phases;
  std::string stars;
  for (int i = 0; i < 12; ++i) {
    Paint.Clear();
    Frame();
    phases.push_back(pw->CaretPhase);
    for (const auto& t : Paint.Texts)
      if (t.Text.find('*') != std::string::npos) stars = t.Text;
  }
  EXPECT_EQ(stars, "****");
  EXPECT_EQ(phases, (std::vector<int>{0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 0}));
  for (const auto& t : Paint.Texts) EXPECT_NE(t.Text, "unused");
}

TEST_F(EditorTest, TheStackHandsKeysToTheFocusedEditorOnly) {
  uint16_t entered = 0;
  Ed->OnEnter = [&](uint16_t& key, TShiftState) { entered = key; };
  Key(VK_RETURN);
  EXPECT_EQ(entered, VK_RETURN);
  // A press on the editor focuses it; the window behind takes no keys.
  H->SetFocus(Win);
  Type("a");
  EXPECT_EQ(Ed->Text, "");
  Press(150, 115);
  Release(150, 115);
  EXPECT_EQ(H->Focus, Ed);
  Type("a");
  Key(VK_HOME);
  Type("b");
  EXPECT_EQ(Ed->Text, "ba");
  // While a dialog is modal, only its own editor hears the keys.
  auto* dialog = Window(400, 300, 100, 50);
  H->SetModal(1, dialog);
  Key(VK_END);
  EXPECT_EQ(Ed->Caret, 1);
  H->SetModal(0, dialog);
  Key(VK_END);
  EXPECT_EQ(Ed->Caret, 2);
}

}  // namespace
