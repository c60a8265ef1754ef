/*
 * Drives a window stack directly: each test puts counting windows on h, asks for a change and then
 * calls ProcessQueues or DrawAll itself where the change needs it. Requests made with the Later
 * calls wait for ProcessQueues, while SetFocus and RemoveForm are checked right after the call.
 * The modal mouse test also sets up the shared interface and stage routes before it sends input,
 * and takes them down at its end.
 */
#include <gtest/gtest.h>

#include <memory>

#include "FakeStage.h"
#include "ui/Form.h"
#include "ui/MenuHandler.h"
#include "ui/SharedInterface.h"

namespace {
// A window that counts the presses it gets and reports when it is freed.
class TProbeForm : public Twb_Form {
 public:
  explicit TProbeForm(bool* freed = nullptr) : FFreed(freed) {}
  ~TProbeForm() override {
    if (FFreed) *FFreed = true;
  }
  void MouseDown(TShiftState, int, int) override { ++FPresses; }
  int FPresses = 0;
  bool* FFreed;
};

class MenuHandlerTest : public ::testing::Test {
 protected:
  TProbeForm* NewWindow(int left, int top, bool* freed = nullptr) {
    auto* w = new TProbeForm(freed);
    w->SetBounds(left, top, 100, 100);
    h.AddForm(w);
    FOwned.push_back(w);
    return w;
  }
  void TearDown() override {
    // FOwned keeps its pointers even after a test has freed the window, so the stack, not this
    // list, decides what is left to delete.
    for (auto* w : FOwned)
      if (h.OnStack(w)) {
        h.RemoveForm(w);
        delete w;
      }
  }
  Twb_MenuHandler h;
  std::vector<TProbeForm*> FOwned;
};

TEST_F(MenuHandlerTest, HideAndShowInOneFrameEndsShownWithTheFocus) {
  TProbeForm* w = NewWindow(0, 0);
  h.ShowLater(w);
  // The hide is asked for last and the window still ends shown, so the result does not follow the
  // order of the calls.
  h.HideLater(w);
  h.ProcessQueues();
  EXPECT_TRUE(w->Visible);
  EXPECT_EQ(h.Focus, w);
  EXPECT_TRUE(w->Focused);
}

TEST_F(MenuHandlerTest, FreeingAModalDialogEndsTheModalStateAndFreesItOnce) {
  bool freed = false;
  TProbeForm* dialog = NewWindow(0, 0, &freed);
  h.ShowForm(dialog, true);
  h.SetModal(1, dialog);
  h.HideLater(dialog);
  h.FreeLater(dialog);
  // The second request names the same window; one queue pass must delete it once, and the extra
  // ProcessQueues at the end would trip over an entry left behind.
  h.FreeLater(dialog);
  h.ProcessQueues();
  EXPECT_TRUE(freed);
  EXPECT_EQ(h.ModalFlags, 0);
  EXPECT_EQ(h.ModalOwner, nullptr);
  EXPECT_FALSE(h.OnStack(dialog));
  EXPECT_EQ(h.FormCount, 0);
  h.ProcessQueues();
}

TEST_F(MenuHandlerTest, FocusShowsTheWholeWindowAndRaisesIt) {
  TProbeForm* lower = NewWindow(0, 0);
  TProbeForm* upper = NewWindow(0, 0);
  auto* child = new TProbeForm();
  lower->AddChild(child);
  lower->SetVisible(false);
  EXPECT_EQ(h.SetFocus(child), nullptr);
  EXPECT_TRUE(lower->Visible);
  EXPECT_TRUE(child->Visible);
  EXPECT_TRUE(child->Focused);
  EXPECT_EQ(h.FormList.Get(h.FormList.Count() - 1), lower);
  (void)upper;

  // A widget no window holds still becomes the focus.
  TProbeForm loose;
  EXPECT_EQ(h.SetFocus(&loose), child);
  EXPECT_EQ(h.Focus, &loose);
  EXPECT_FALSE(child->Focused);
  // loose is a local, so the focus is dropped before it goes out of scope.
  h.SetFocus(nullptr);
}

TEST_F(MenuHandlerTest, RemovedWindowLeavesNoHoverBehind) {
  TProbeForm* w = NewWindow(0, 0);
  auto* child = new TProbeForm();
  w->AddChild(child);
  h.Hover = child;
  h.LastHover = child;
  h.Focus = child;
  h.RemoveForm(w);
  EXPECT_EQ(h.Hover, nullptr);
  EXPECT_EQ(h.LastHover, nullptr);
  EXPECT_EQ(h.Focus, nullptr);
  delete w;
}

TEST_F(MenuHandlerTest, ModalDialogSwallowsPressesOnOtherWindows) {
  CreateSharedInterface();
  TFakeStage stage;
  SetStageRoutes(&stage);

  TProbeForm* other = NewWindow(0, 0);
  TProbeForm* dialog = NewWindow(200, 200);
  h.ShowForm(other, true);
  h.ShowForm(dialog, true);
  h.SetModal(1, dialog);

  // (50, 50) lies inside other (0 to 99) and outside dialog (200 to 299). The hover check shows
  // that the press was aimed at other and was held back by the modal state, not by a miss.
  h.MouseMove(0, 50, 50);
  h.DrawAll();
  ASSERT_EQ(h.Hover, other);
  h.MouseDown(TMouseButton::mbLeft, 0, 50, 50);
  h.MouseUp(TMouseButton::mbLeft, 0, 50, 50);
  EXPECT_EQ(other->FPresses, 0);

  h.MouseMove(0, 250, 250);
  h.DrawAll();
  h.MouseDown(TMouseButton::mbLeft, 0, 250, 250);
  EXPECT_EQ(dialog->FPresses, 1);
  EXPECT_EQ(h.Focus, dialog);

  SetStageRoutes(nullptr);
  FreeSharedInterface();
}

}  // namespace
