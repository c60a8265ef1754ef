/*
 * Checks the life of the shared message box, wb_MessageForm, from request to callback. A request
 * makes the box modal at once but shows it at the next frame; a click on OK starts a delay, after
 * which the box hides and its callback runs. The tests walk that path with Frame, Click and
 * Advance, so the order of those calls is what is tested. A message asked for while another is
 * open, or from a callback, must wait its turn without losing the modal state.
 */
#include "ui/MessageForm.h"

#include <gtest/gtest.h>

#include "DialogDriver.h"

namespace {
// The OK button of the box at (300, 200): client origin (308, 208) plus (64, 98).
constexpr int kOkX = 380, kOkY = 310;

class MessageFormTest : public TDialogDriverTest {};

TEST_F(MessageFormTest, ShowsAtTheNextFrameModalWithItsTextCentred) {
  wb_MessageForm->ShowMessage("abc");
  // Still hidden, yet already the modal owner: input is claimed before the first frame draws the
  // box.
  EXPECT_FALSE(wb_MessageForm->Visible);
  EXPECT_EQ(H->ModalOwner, wb_MessageForm);
  Paint.Clear();
  Frame();
  EXPECT_TRUE(wb_MessageForm->Visible);
  const auto texts = TextsOf("abc");
  ASSERT_EQ(texts.size(), 1u);
  // (20 - 3) x 4 + 18 right of the window's edge, 24 below it, in the prompt colour.
  EXPECT_EQ(texts[0].X, 300 + 86);
  EXPECT_EQ(texts[0].Y, 224);
  EXPECT_EQ(texts[0].Color, 2113);
}

TEST_F(MessageFormTest, OnCloseRunsAfterTheBoxIsHiddenAbout250MsAfterOk) {
  int closes = 0;
  bool visibleAtClose = true;
  wb_MessageForm->ShowMessageThen("bye", [&] {
    ++closes;
    visibleAtClose = wb_MessageForm->Visible;
  });
  Frame();
  Click(kOkX, kOkY);
  // 200 ms is short of the delay and 200 + 60 = 260 ms is past it, which brackets the 250 without
  // tying the test to an exact tick.
  Advance(200);
  EXPECT_EQ(closes, 0);
  EXPECT_TRUE(wb_MessageForm->Visible);
  Advance(60);
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(visibleAtClose);
  EXPECT_EQ(H->ModalOwner, nullptr);
  // Another half second shows that the close does not repeat.
  Advance(500);
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(wb_MessageForm->Visible);
}

TEST_F(MessageFormTest, AMessageShownFromOnCloseStaysShownAndModal) {
  int second = 0;
  wb_MessageForm->ShowMessageThen("one", [&] { wb_MessageForm->ShowMessageThen("two", [&] { ++second; }); });
  Frame();
  Click(kOkX, kOkY);
  Advance(300);
  // The long step closes "one" and runs its callback, which asks for "two"; this short step gives
  // that request time to show.
  Advance(20);
  EXPECT_TRUE(wb_MessageForm->Visible);
  EXPECT_EQ(H->ModalOwner, wb_MessageForm);
  EXPECT_EQ(wb_MessageForm->Caption, "two");
  Click(kOkX, kOkY);
  Advance(300);
  EXPECT_EQ(second, 1);
  EXPECT_FALSE(wb_MessageForm->Visible);
}

// A second message does not take the first one's place: the first stays until the
// player closes it (its OnClose runs), then the second shows.
TEST_F(MessageFormTest, ASecondMessageWaitsUntilTheFirstIsClosed) {
  int first = 0, second = 0;
  wb_MessageForm->ShowMessageThen("one", [&] { ++first; });
  Frame();
  wb_MessageForm->ShowMessageThen("two", [&] { ++second; });
  Frame();
  Advance(20);
  EXPECT_TRUE(wb_MessageForm->Visible);
  EXPECT_EQ(wb_MessageForm->Caption, "one");
  EXPECT_EQ(H->ModalOwner, wb_MessageForm);
  Click(kOkX, kOkY);
  Advance(300);
  EXPECT_EQ(first, 1);
  // Closing "one" must run its own callback and leave the callback of "two" unused.
  EXPECT_EQ(second, 0);
  Advance(20);
  EXPECT_TRUE(wb_MessageForm->Visible);
  EXPECT_EQ(wb_MessageForm->Caption, "two");
  EXPECT_EQ(H->ModalOwner, wb_MessageForm);
  Click(kOkX, kOkY);
  Advance(300);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
  EXPECT_FALSE(wb_MessageForm->Visible);
}

TEST_F(MessageFormTest, ADoubleClickOnOkClosesOnce) {
  int closes = 0;
  wb_MessageForm->ShowMessageThen("x", [&] { ++closes; });
  Frame();
  Click(kOkX, kOkY);
  // No Advance comes between the clicks, so this one arrives while the first close is still
  // pending and must not start a second.
  Click(kOkX, kOkY);
  Advance(300);
  Advance(300);
  EXPECT_EQ(closes, 1);
}

}  // namespace
