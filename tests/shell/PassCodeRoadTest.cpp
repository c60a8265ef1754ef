// The pass-code challenge the "stores" account meets after the world: the code drawn
// as four cells of the large font, typed back by the player against the local server.
#include <gtest/gtest.h>

#include <string>

#include "DemoServerClient.h"
#include "features/mall/Tol_PassForm.h"
#include "hud/NoteForm.h"
#include "text/Fonts.h"
#include "shell/handlers/ServiceState.h"
#include "ui/Button.h"
#include "world/ManManager.h"
#include "features/mall/MallState.h"
#include "shell/ShellState.h"

namespace {

struct PassCodeRoad : TDemoServerClient {
  void EnterAsStores() {
    ToLoginWindow();
    Login("stores", "stores1");
    ASSERT_TRUE(Until([&] { return Ctrl().FStage == 3 && wb_ManManager && wb_ManManager->FOwnMan; }));
    ASSERT_TRUE(Until([&] { return SessionSlot(&TMallState::wb_TolPassForm) && SessionSlot(&TMallState::wb_TolPassForm)->Visible; }));
  }
  void Answer(const std::string& text) {
    ClickOn(SessionSlot(&TMallState::wb_TolPassForm)->Editor);
    ClearField();
    Type(text);
    Key(VK_RETURN);
    Frames(3);
  }
};

TEST_F(PassCodeRoad, TwoWrongTriesThenTheRightCodePasses) {
  EnterAsStores();
  TTol_PassForm& form = *SessionSlot(&TMallState::wb_TolPassForm);
  EXPECT_EQ(form.FPrompt, "请输入通关密码");
  EXPECT_EQ(form.FTries, 3);
  const std::string code = form.FChallenge;
  ASSERT_EQ(code.size(), 4u);
  // Every cell holds its character, each row shifted 1 to 5 pixels to the right.
  for (const TTol_PassForm::TCell& c : form.FCells) EXPECT_NE(c.Mark, 0);
  for (const int32_t o : form.FRowOffsets) {
    EXPECT_GE(o, 1);
    EXPECT_LE(o, 5);
  }

  std::string wrong = code;
  wrong[0] = wrong[0] == 'a' ? 'b' : 'a';
  Answer(wrong);
  Answer(wrong);
  EXPECT_EQ(SessionSlot(&TMallState::wb_TolPassForm), &form);
  EXPECT_EQ(form.FTriesUsed, 2);
  Answer(code);
  EXPECT_EQ(SessionSlot(&TMallState::wb_TolPassForm), nullptr);
  ASSERT_TRUE(Until([&] { return Logged("pass code passed"); }));
}

TEST_F(PassCodeRoad, ThreeWrongTriesCloseIt) {
  EnterAsStores();
  for (int i = 0; i < 3; ++i) Answer("????");
  EXPECT_EQ(SessionSlot(&TMallState::wb_TolPassForm), nullptr);
  EXPECT_FALSE(SessionValue(&TShellState::wb_ServiceState).PassCodeOpen);
  Frames(5);
  EXPECT_FALSE(Logged("pass code passed"));
}

TEST_F(PassCodeRoad, CancelTellsTheOwnerNothingWasTyped) {
  EnterAsStores();
  TTol_PassForm& form = *SessionSlot(&TMallState::wb_TolPassForm);
  ClickOn(form.CancelButton);
  Frames(20);
  // The window is kept for the next challenge, no longer modal.
  EXPECT_EQ(SessionSlot(&TMallState::wb_TolPassForm), &form);
  EXPECT_NE(wb_MenuHandler->ModalOwner, &form);
  EXPECT_FALSE(SessionValue(&TShellState::wb_ServiceState).PassCodeOpen);
}

// The cells as bits: each row of the large font's glyph six columns in and shifted by
// its row's offset; the digit zero also gets its slash in rows 8 to 15, the letter O
// none. Nothing lands outside the cell.
TEST_F(PassCodeRoad, TheZeroIsSlashedAndTheLetterOIsNot) {
  EnterAsStores();
  TTol_PassForm& form = *SessionSlot(&TMallState::wb_TolPassForm);
  for (const char ch : {'0', 'O'}) {
    SCOPED_TRACE(ch);
    form.Open("请输入通关密码", std::string(1, ch), 3, 1, nullptr);
    const TTol_PassForm::TCell& c = form.FCells[0];
    EXPECT_EQ(c.Mark, 1);
    EXPECT_EQ(form.FCells[1].Mark, 0);
    const uint8_t* bits = HalfGlyphBits(true, static_cast<uint8_t>(ch));
    ASSERT_NE(bits, nullptr);
    constexpr int kSlash[8] = {14, 13, 13, 12, 12, 11, 10, 10};
    uint16_t color = 0;
    for (int r = 0; r < 24; ++r) {
      const int offset = form.FRowOffsets[static_cast<size_t>(r)];
      for (int col = 0; col < 24; ++col) {
        const int from = col - offset;
        bool lit = false;
        if (from >= 6 && from < 22) lit = bits[r * 2 + (from - 6) / 8] & (0x80 >> ((from - 6) % 8));
        if (ch == '0' && r >= 8 && r <= 15) lit = lit || from == kSlash[r - 8] || from == kSlash[r - 8] - 1;
        const uint16_t px = c.Pixels[static_cast<size_t>(r * 24 + col)];
        EXPECT_EQ(px != 0, lit) << "row " << r << " column " << col;
        if (px) {
          if (!color) color = px;
          EXPECT_EQ(px, color) << "one colour a glyph";
        }
      }
    }
  }
}

}  // namespace
