#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <type_traits>

#include "ui/AddButton.h"
#include "ui/Button.h"
#include "ui/CartButton.h"
#include "ui/CloseButton.h"
#include "ui/DragButton.h"
#include "ui/TabButton.h"
#include "ui/Image.h"
#include "UiDriver.h"

namespace {
// A 60 x 20 button strip (two frames) whose right half of each frame is transparent.
constexpr int kStrip = 5;

class ButtonTest : public TUiDriverTest {
 protected:
  void SetUp() override {
    TUiDriverTest::SetUp();
    Paint.Numbers["btn"] = kStrip;
    Paint.Opaque[kStrip] = {TRect{0, 0, 30, 20}, TRect{60, 0, 90, 20}};
    Back = Window(0, 0, 400, 300);
    Dialog = Window(100, 100, 200, 100);
  }
  template <class T>
  T* NewButton(Twb_Form* parent, int left, int top) {
    auto* b = new T(parent);
    b->SetBounds(left, top, 60, 20);
    b->Picture = Paint.PictureNo("btn");
    b->Tag = 9;
    parent->SetVisible(true);  // children made after the window was shown
    return b;
  }
  Twb_Form* Back = nullptr;
  Twb_Form* Dialog = nullptr;
};

TEST_F(ButtonTest, CaptionIsCentredAgainstTheParentsOrigin) {
  auto* b = NewButton<Twb_Button>(Dialog, 10, 5);
  b->SetCaption("ok");
  EXPECT_EQ(b->TextX, 32);
  EXPECT_EQ(b->TextY, 7);
  Frame();
  ASSERT_FALSE(Paint.Texts.empty());
  EXPECT_EQ(Paint.Texts.back().X, 132);
  EXPECT_EQ(Paint.Texts.back().Y, 107);
}

TEST_F(ButtonTest, PressShowsThePressedFrameAndIgnoresPressesWithinIt) {
  auto* b = NewButton<Twb_Button>(Dialog, 10, 10);
  int clicks = 0, tag = 0;
  b->OnPress = [&](TShiftState, int) { ++clicks; };
  b->OnClickTag = [&](int32_t t) { tag = t; };
  Press(115, 115);
  Release(115, 115);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(tag, 9);
  Advance(100);
  Press(115, 115);
  EXPECT_EQ(clicks, 1);
  // The pressed frame (frame 1) was drawn from x 60 of the strip.
  Paint.Clear();
  Frame();
  ASSERT_FALSE(Paint.Pictures.empty());
  EXPECT_EQ(Paint.Pictures.back().Src.Left, 60);
  Release(115, 115);
  Advance(151);  // more than 250 ms after the first press
  Press(115, 115);
  EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonTest, OnlyOpaquePixelsOfTheFrameShownCatchTheMouse) {
  auto* b = NewButton<Twb_Button>(Dialog, 10, 10);
  int clicks = 0;
  b->OnPress = [&](TShiftState, int) { ++clicks; };
  MoveTo(150, 115);  // right half of the button: transparent
  EXPECT_EQ(H->Hover, Dialog);
  MoveTo(115, 115);
  EXPECT_EQ(H->Hover, b);
  // A button without a picture never takes the mouse.
  b->Picture = -1;
  MoveTo(116, 115);
  EXPECT_EQ(H->Hover, Dialog);
  EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, ModalButtonAnswersAtOnceAndClosesItsDialogAfterThePressedFrame) {
  auto* ok = NewButton<Twb_ModalButton>(Dialog, 10, 10);
  bool answered = false;
  ok->OnPress = [&](TShiftState, int) { answered = true; };
  H->SetModal(1, Dialog);
  Press(115, 115);
  EXPECT_TRUE(answered);
  Release(115, 115);
  Advance(250);
  EXPECT_TRUE(Dialog->Visible);
  Advance(1);  // the paint that ends the frame queues the hide...
  Frame();     // ...which the next queue run carries out
  EXPECT_FALSE(Dialog->Visible);
  EXPECT_EQ(H->ModalFlags, 0);
}

TEST_F(ButtonTest, CloseButtonHidesItsWindowBeforeItsHandlerRuns) {
  auto* close = NewButton<Twb_DoCloseButton>(Dialog, 10, 10);
  bool queuedFirst = false;
  int calls = 0;
  close->OnPress = [&](TShiftState, int) {
    ++calls;
    queuedFirst = !H->HideQueue.empty() && H->HideQueue.back() == Dialog;
  };
  Press(115, 115);
  Release(115, 115);
  EXPECT_EQ(calls, 0);
  Advance(300);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(queuedFirst);
}

// A button of each kind whose picture key names nothing (a damaged or missing
// interface archive): its rectangle framed, with the word its picture would show, and
// the mouse taken anywhere inside it, where a strip takes only its opaque pixels. The
// same kind whose Picture is -1 by its own making draws and takes nothing.
class ButtonStandInTest : public ButtonTest {
 protected:
  bool Filled(const TRect& r) const {
    return std::any_of(Paint.Fills.begin(), Paint.Fills.end(), [&](const TRect& f) {
      return f.Left == r.Left && f.Top == r.Top && f.Right == r.Right && f.Bottom == r.Bottom;
    });
  }
  bool Wrote(const std::string& Word) const {
    return std::any_of(Paint.Texts.begin(), Paint.Texts.end(), [&](const auto& t) { return t.Text == Word; });
  }
  template <class T>
  void Check(const char* Kind) {
    SCOPED_TRACE(Kind);
    auto* lost = new T(Dialog);
    lost->SetBounds(10, 10, 60, 20);
    if constexpr (std::is_base_of_v<Twb_Button, T>)
      SetButtonPicture(*lost, "lost", "字样");
    else
      SetButtonPicture(*lost, "lost");
    lost->SetVisible(true);
    auto* none = new T(Dialog);
    none->SetBounds(10, 40, 60, 20);
    none->Picture = -1;
    none->SetVisible(true);
    Paint.Clear();
    MoveTo(165, 125);  // where a strip's transparent right half would be
    EXPECT_EQ(H->Hover, lost);
    EXPECT_TRUE(Filled(TRect{110, 110, 170, 130})) << "the frame";
    EXPECT_TRUE(Filled(TRect{111, 111, 169, 129})) << "the face";
    if constexpr (std::is_base_of_v<Twb_Button, T>) {
      EXPECT_TRUE(Wrote("字样"));
    }
    MoveTo(165, 155);
    EXPECT_EQ(H->Hover, Dialog) << "no picture by its own making";
    EXPECT_FALSE(Filled(TRect{110, 140, 170, 160}));
    delete lost;
    delete none;
  }
};

TEST_F(ButtonStandInTest, EveryKindStandsInForAMissingPictureAndTakesTheMouse) {
  Check<Twb_Button>("button");
  Check<Twb_ModalButton>("modal button");
  Check<Twb_DoCloseButton>("closing button");
  Check<Twb_CloseButton>("close box");
  Check<Twb_AddButton>("add button");
  Check<Twb_TabButton>("tab");
  Check<TOzm_CartButton>("cart button");
  Check<Twb_DragButton>("drag button");
}

TEST_F(ButtonStandInTest, AStandInTakesThePressAsItsPictureWould) {
  auto* b = new Twb_Button(Dialog);
  b->SetBounds(10, 10, 60, 20);
  SetButtonPicture(*b, "lost");
  b->SetVisible(true);
  int clicks = 0;
  b->OnPress = [&](TShiftState, int) { ++clicks; };
  Press(165, 125);
  Release(165, 125);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, DragButtonClicksInPlaceAndDropsWhenMoved) {
  auto* b = NewButton<Twb_DragButton>(Dialog, 10, 10);
  int clickedTag = -1, drops = 0;
  TObject* target = nullptr;
  b->OnClick = [&](int32_t t) { clickedTag = t; };
  b->OnDrop = [&](Twb_DragButton* source, TObject* over) {
    EXPECT_EQ(source, b);
    target = over;
    ++drops;
  };
  Press(115, 115);
  Release(115, 115);
  EXPECT_EQ(clickedTag, 9);
  EXPECT_EQ(drops, 0);

  Advance(300);
  clickedTag = -1;
  Press(115, 115);
  MoveTo(250, 150);  // the button follows the mouse, centred on it
  EXPECT_EQ(b->Left, 250 - 100 - 30);
  EXPECT_EQ(b->Top, 150 - 100 - 10);
  Release(250, 150);
  EXPECT_EQ(clickedTag, -1);
  EXPECT_EQ(drops, 1);
  // Centred on the mouse, the button shows a transparent pixel there: the window
  // beneath is what it was dropped on.
  EXPECT_EQ(target, Dialog);
  EXPECT_EQ(b->Dragged, 0);
}

TEST_F(ButtonTest, ImageDragsItsItemToTheWidgetUnderTheMouseOrToNone) {
  auto* source = new Twb_Image(Dialog);
  source->SetBounds(0, 0, 36, 36);
  source->Picture = 1234;
  auto* slot = new Twb_Image(Dialog);
  slot->SetBounds(50, 0, 36, 36);
  Dialog->SetVisible(true);
  TObject* target = source;
  int drops = 0;
  source->OnDrop = [&](Twb_Image*, TObject* over) {
    target = over;
    ++drops;
  };

  Press(110, 110);
  EXPECT_EQ(H->DragSource, source);
  EXPECT_TRUE(wb_Cursor->Holding);
  MoveTo(160, 110);
  Release(160, 110);
  EXPECT_EQ(drops, 1);
  EXPECT_EQ(target, slot);
  EXPECT_EQ(H->DragSource, nullptr);
  EXPECT_FALSE(wb_Cursor->Holding);

  // Over the bare map nothing claims the mouse: the drop has no target.
  Press(110, 110);
  MoveTo(600, 500);
  Release(600, 500);
  EXPECT_EQ(drops, 2);
  EXPECT_EQ(target, nullptr);

  // An empty image neither draws nor starts a drag.
  source->SetEmpty(1);
  Paint.Clear();
  Press(110, 110);
  EXPECT_EQ(H->DragSource, nullptr);
  ASSERT_EQ(Paint.Icons.size(), 1u);  // the other slot's icon only
  EXPECT_EQ(Paint.Icons[0].X, 150);
}

}  // namespace
