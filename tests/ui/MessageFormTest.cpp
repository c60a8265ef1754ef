// The shared message box: shown at the next frame, modal while it shows, hidden by OK,
// after which the action it was given runs, once.
#include <gtest/gtest.h>

#include "ui/MessageForm.h"
#include "UiDriver.h"

namespace {

// A window that counts the presses it gets.
class TPressed : public Twb_Form {
 public:
  void MouseDown(TShiftState, int, int) override { ++FPresses; }
  int FPresses = 0;
};

using MessageFormTest = TUiDriverTest;

TEST_F(MessageFormTest, ShowsModallyAndRunsItsActionOnceAfterOK) {
  auto* other = Window<TPressed>(0, 0, 100, 100);

  int closed = 0;
  wb_MessageForm->ShowMessageThen("text", [&] {
    EXPECT_FALSE(wb_MessageForm->Visible);  // hidden before the action runs
    ++closed;
  });
  EXPECT_FALSE(wb_MessageForm->Visible);  // shown by the next frame
  Frame();
  EXPECT_TRUE(wb_MessageForm->Visible);
  EXPECT_TRUE(H->OnStack(wb_MessageForm));

  // Modal: a press on the other window goes nowhere.
  Press(20, 15);
  Release(20, 15);
  EXPECT_EQ(other->FPresses, 0);

  wb_MessageForm->OK();
  Frame();
  EXPECT_FALSE(wb_MessageForm->Visible);
  EXPECT_EQ(closed, 1);
  wb_MessageForm->OK();
  EXPECT_EQ(closed, 1);

  Press(20, 15);
  Release(20, 15);
  EXPECT_EQ(other->FPresses, 1);
}

TEST_F(MessageFormTest, EnterClosesABoxWithoutAction) {
  wb_MessageForm->ShowMessage("plain");
  Frame();
  ASSERT_TRUE(wb_MessageForm->Visible);
  uint16_t key = 13;
  H->KeyDown(key, 0);
  Frame();
  EXPECT_FALSE(wb_MessageForm->Visible);
}

}  // namespace
