#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Folders.h"
#include "engine/pictures/PlainPic.h"
#include "platform/Paths.h"
#include "support/TempFolder.h"
#include "ui/DialogForm.h"
#include "ui/FixedLabel.h"
#include "ui/Label.h"
#include "UiDriver.h"

namespace {
// A widget with a hint, under a label that shows it.
class TWindowStackTest : public TUiDriverTest {
 protected:
  TOzm_Label* HintLabel(Twb_Form* w) {
    auto* l = new TOzm_Label(w);
    l->SetBounds(10, 10, 50, 20);
    l->ShowHint = true;
    l->Hint = "tip";
    w->SetVisible(true);
    return l;
  }
};

TEST_F(TWindowStackTest, SetFocusShowsChildrenHiddenOneByOne) {
  Twb_Form* w = Window(0, 0, 200, 200);
  auto* a = new Twb_Label(w);
  auto* b = new Twb_Label(w);
  H->ShowForm(w, false);
  a->SetVisible(false);
  H->SetFocus(b);
  EXPECT_TRUE(w->Visible);
  EXPECT_TRUE(a->Visible);
  EXPECT_TRUE(b->Focused);
}

TEST_F(TWindowStackTest, AWindowIsOnTheStackOnce) {
  Twb_Form* w = Window(0, 0, 10, 10);
  const int count = H->FormCount;
  H->AddForm(w);
  EXPECT_EQ(H->FormCount, count);
  H->RemoveForm(w);
  EXPECT_FALSE(H->OnStack(w));
}

TEST_F(TWindowStackTest, AFreedWidgetLeavesNoReferenceBehind) {
  Twb_Form* w = Window(0, 0, 100, 100);
  auto* child = new Twb_Label(w);
  H->Popup = w;
  H->PopList = child;
  H->DragSource = child;
  H->Focus = child;
  H->Hover = child;
  H->SetModal(1, w);
  H->ShowLater(w);
  H->FreeLater(child);
  std::erase(Owned, w);
  delete w;  // freed directly, not through the queue
  EXPECT_EQ(H->Popup, nullptr);
  EXPECT_EQ(H->PopList, nullptr);
  EXPECT_EQ(H->DragSource, nullptr);
  EXPECT_EQ(H->Focus, nullptr);
  EXPECT_EQ(H->Hover, nullptr);
  EXPECT_EQ(H->ModalOwner, nullptr);
  EXPECT_EQ(H->ModalFlags, 0);
  EXPECT_TRUE(H->ShowQueue.empty());
  EXPECT_TRUE(H->FreeQueue.empty());
  EXPECT_FALSE(H->OnStack(w));
  Frame();
}

TEST_F(TWindowStackTest, AWindowAndItsChildQueuedForFreeingAreFreedOnce) {
  Twb_Form* w = Window(0, 0, 100, 100);
  auto* child = new Twb_Label(w);
  std::erase(Owned, w);
  H->FreeLater(w);
  H->FreeLater(child);
  H->FreeLater(w);
  Frame();
  EXPECT_FALSE(H->OnStack(w));
  EXPECT_TRUE(H->FreeQueue.empty());
}

// An answer box (a message, a question, a prompt) as the window stack tells it apart.
class TAnswerBox : public Twb_DialogForm {
 public:
  TAnswerBox() : Twb_DialogForm(0, 0, 10, 10, "", false) { FAnswerBox = true; }
};

// A box over a modal window covers it without closing it: the window stays shown and
// takes input again, raised, with its own focus, once the box is done; a box over a
// box the same. A window over a window takes the lock for good (the furnace under the
// list it opened): once the newer is done nothing is modal. A covered window hidden
// meanwhile waits for nothing.
TEST_F(TWindowStackTest, AWindowFreedLaterStaysShownUntilTheQueueFreesIt) {
  struct TGone : Twb_Form {
    explicit TGone(bool& Freed) : Freed(Freed) {}
    ~TGone() override { Freed = true; }
    bool& Freed;
  };
  bool freed = false;
  auto* w = new TGone(freed);
  w->SetBounds(10, 10, 100, 100);
  H->AddForm(w);
  H->ShowForm(w, true);
  H->SetModal(1, w);

  FreeFormLater(w);
  EXPECT_FALSE(H->OnStack(w));
  EXPECT_NE(H->ModalOwner, w);
  EXPECT_TRUE(w->Visible) << "unlike a dismissed window, it is not hidden";
  EXPECT_FALSE(freed) << "its own handler may still be running";
  Frame();
  EXPECT_TRUE(freed);
}

TEST_F(TWindowStackTest, ABoxCoversTheWindowItOverlapsUntilItIsDoneAWindowTakesTheLock) {
  Twb_Form* first = Window(0, 0, 100, 100);
  auto* firstField = new Twb_Label(first);
  auto* box = Window<TAnswerBox>(200, 0, 100, 100);
  auto* second = Window<TAnswerBox>(400, 0, 100, 100);
  H->SetFocus(firstField);
  H->SetModal(1, first);
  H->SetModal(1, box);
  H->SetFocus(box);
  H->SetModal(1, second);
  EXPECT_EQ(H->ModalOwner, second);
  EXPECT_TRUE(H->IsCoveredModal(first));
  EXPECT_TRUE(H->IsCoveredModal(box));
  Frame();
  EXPECT_TRUE(first->Visible);
  EXPECT_TRUE(box->Visible);

  // Closed by its own hide: the box below takes over.
  H->HideLater(second);
  Frame();
  EXPECT_EQ(H->ModalOwner, box);
  EXPECT_EQ(H->ModalFlags, 1);
  // Ended by its owner while still shown: the window takes input again, raised, with
  // the field it had.
  H->SetModal(0, box);
  EXPECT_EQ(H->ModalOwner, first);
  EXPECT_EQ(H->Focus, firstField);
  EXPECT_EQ(H->FormList.Get(H->FormList.Count() - 1), first);
  EXPECT_FALSE(H->IsCoveredModal(first));

  // A window over the window: the lock is the newer one's for good.
  Twb_Form* list = Window(600, 0, 100, 100);
  H->SetModal(1, list);
  EXPECT_EQ(H->ModalOwner, list);
  EXPECT_FALSE(H->IsCoveredModal(first));
  H->SetModal(0, list);
  EXPECT_EQ(H->ModalOwner, nullptr);
  EXPECT_TRUE(first->Visible);

  // An end asked by a window that only waits leaves the modal one as it is.
  H->SetModal(1, first);
  H->SetModal(1, box);
  H->SetModal(0, first);
  EXPECT_EQ(H->ModalOwner, box);
  EXPECT_FALSE(H->IsCoveredModal(first));
  H->SetModal(0, box);
  EXPECT_EQ(H->ModalOwner, nullptr);

  // A covered window hidden meanwhile waits for nothing.
  H->SetModal(1, first);
  H->SetModal(1, box);
  first->SetVisible(false);
  H->SetModal(0, box);
  EXPECT_EQ(H->ModalOwner, nullptr);
  EXPECT_EQ(H->ModalFlags, 0);
}

TEST_F(TWindowStackTest, AFreedCoveredModalIsForgotten) {
  Twb_Form* first = Window(0, 0, 100, 100);
  auto* box = Window<TAnswerBox>(200, 0, 100, 100);
  H->SetModal(1, first);
  H->SetModal(1, box);
  ASSERT_TRUE(H->IsCoveredModal(first));
  std::erase(Owned, first);
  delete first;
  EXPECT_FALSE(H->IsCoveredModal(first));
  H->SetModal(0, box);
  EXPECT_EQ(H->ModalOwner, nullptr);
}

TEST_F(TWindowStackTest, HintAppearsOnlyAfterTheMouseRestedMoreThan400Ms) {
  Twb_Form* w = Window(100, 100, 200, 200);
  TOzm_Label* l = HintLabel(w);
  MoveTo(115, 115);
  ASSERT_EQ(H->Hover, l);
  Advance(400);
  EXPECT_TRUE(Paint.Fills.empty());
  Advance(1);
  ASSERT_EQ(Paint.Fills.size(), 1u);
  EXPECT_EQ(Paint.Fills[0].Left, 110);
  EXPECT_EQ(Paint.Fills[0].Top, 130);
  EXPECT_EQ(Paint.Fills[0].Right, 110 + 8 * 3 + 4);
  EXPECT_EQ(Paint.Texts.back().Text, "tip");

  // Not while a pop-up is open, nor while the cursor holds something.
  Paint.Clear();
  Twb_Form* pop = Window(500, 500, 10, 10);
  H->Popup = pop;
  Advance(20);
  EXPECT_TRUE(Paint.Fills.empty());
  H->Popup = nullptr;
  wb_Cursor->SetHolding(1);
  Advance(20);
  EXPECT_TRUE(Paint.Fills.empty());
  wb_Cursor->SetHolding(0);
  Advance(20);
  EXPECT_EQ(Paint.Fills.size(), 1u);
}

TEST_F(TWindowStackTest, TheTopmostWindowTakesTheMouseAndADraggedSlotDrawsItsItem) {
  Twb_Form* lower = Window(0, 0, 300, 300);
  Twb_Form* upper = Window(100, 100, 300, 300);
  MoveTo(150, 150);
  EXPECT_EQ(H->Hover, upper);
  H->SetFocus(lower);  // raised
  Frame();
  EXPECT_EQ(H->Hover, lower);

  H->DragSource = lower;
  H->DraggedItem = 501;
  Paint.Clear();
  Frame();
  ASSERT_EQ(Paint.Icons.size(), 1u);
  EXPECT_EQ(Paint.Icons[0].X, 132);
  EXPECT_EQ(Paint.Icons[0].Y, 132);
  EXPECT_EQ(H->DraggedItem, 0u);
  Frame();
  EXPECT_EQ(Paint.Icons.size(), 1u);  // the slot sets it again each frame
  H->DragSource = nullptr;
}

TEST(ServerName, FirstMatchingLineOfTheServerListNamesTheAddress) {
  TTempFolder folder;
  const std::string saved = wb_ProgramFolder;
  wb_ProgramFolder = folder.Client();
  Twb_MenuHandler h;
  EXPECT_EQ(h.LookUpServerName("10.0.0.1"), "");  // no server list
  folder.Put("SERVER.INI", "东区*10.0.0.1*x\r\n西区*10.0.0.2\r\n重复*10.0.0.2\r\n10.0.0.3\r\n");
  ClearPathCache();  // written behind the resolver's back
  EXPECT_EQ(h.LookUpServerName("10.0.0.1"), "东区");
  EXPECT_EQ(h.LookUpServerName("10.0.0.2"), "西区");
  EXPECT_EQ(h.LookUpServerName("10.0.0.9"), "");
  EXPECT_EQ(h.LookUpServerName("10.0.0.3"), "");  // a line without '*' has no name
  wb_ProgramFolder = saved;
}

TEST_F(TWindowStackTest, AMapObjectDrawnUnderTheMouseBecomesTheHoverUnlessAWindowCoversIt) {
  // A map object claims the mouse through its pick draw in the stage drawing, before
  // the windows are drawn over it.
  struct TMapObject : TObject {} object;
  Twb_PlainPic screen, sprite;
  ASSERT_TRUE(screen.SetSize(800, 600));
  ASSERT_TRUE(sprite.SetSize(4, 4));
  std::fill(sprite.Pixels, sprite.Pixels + 16, uint16_t{0x1234});
  Twb_Form* w = Window(0, 0, 100, 100);
  const auto frame = [&](int x, int y) {
    MoveTo(x, y);
    H->Hover = nullptr;
    screen.DrawPick(static_cast<TObject*>(&object), H->MouseX, H->MouseY, 200, 200, sprite, 0);
    H->DrawAll();
  };
  frame(201, 201);
  EXPECT_EQ(H->Hover, &object);
  frame(210, 210);
  EXPECT_EQ(H->Hover, nullptr);
  frame(201, 201);
  H->LastHover = H->Hover;
  H->ForgetObject(&object);  // the object is freed: nothing may point at it
  EXPECT_EQ(H->Hover, nullptr);
  EXPECT_EQ(H->LastHover, nullptr);
  w->SetBounds(150, 150, 100, 100);
  frame(201, 201);
  EXPECT_EQ(H->Hover, w);
}

TEST_F(TWindowStackTest, TheCursorTakesTheKindOfTheWidgetUnderTheMouse) {
  Twb_Form* w = Window(100, 100, 100, 100);
  w->SetCursor(7);
  MoveTo(150, 150);
  wb_Cursor->Update();
  EXPECT_EQ(wb_Cursor->Kind, 7);
  EXPECT_EQ(Host.CursorSlot(), 7);
  // Holding something, it keeps its kind.
  wb_Cursor->SetHolding(1);
  MoveTo(500, 500);
  wb_Cursor->Update();
  EXPECT_EQ(wb_Cursor->Kind, 7);
  wb_Cursor->SetHolding(0);
  wb_Cursor->Update();
  EXPECT_EQ(wb_Cursor->Kind, 0);
  EXPECT_EQ(Host.CursorSlot(), 0);
}

}  // namespace
