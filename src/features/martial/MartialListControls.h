#pragma once
// The controls the practice and allotment windows share on their list: the close
// button at (CloseX, 5), the up and down arrows at ArrowX (y 60 and height - 32) and
// the thumb beside them, which runs from y 78 to height - 50. The window's members and
// operations of those names take them.
#include <cstdint>

#include "ui/Button.h"
#include "ui/CloseButton.h"
#include "ui/ScrollButton.h"
#include "ui/WidgetPaint.h"

namespace martial_draw {

template <class TWindow>
void MakeListControls(TWindow& w, int32_t CloseX, int32_t ArrowX) {
  constexpr int32_t kThumbTop = 78;
  IWidgetPaint& p = WidgetPaint();
  w.FCloseButton = AddCloseButton(&w, CloseX, 5);
  w.FCloseButton->OnPress = [&w](TShiftState, int) { w.Close(); };
  w.FUpButton = new Twb_Button(&w);
  SetButtonPicture(*w.FUpButton, "scr007");
  w.FUpButton->SetBounds(ArrowX, 60, 12, 12);
  w.FUpButton->OnPress = [&w](TShiftState, int) { w.ScrollUp(); };
  w.FDownButton = new Twb_Button(&w);
  SetButtonPicture(*w.FDownButton, "scr008");
  w.FDownButton->SetBounds(ArrowX, w.Height - 32, 12, 12);
  w.FDownButton->OnPress = [&w](TShiftState, int) { w.ScrollDown(); };
  w.FThumb = new Twb_ScrollButton(&w);
  w.FThumb->Picture = p.PictureNo("scr005");
  w.FThumb->Orientation = 1;
  w.FThumb->SetBounds(ArrowX + 1, kThumbTop, 10, 10);
  w.FThumb->MinPos = kThumbTop;
  w.FThumb->MaxPos = w.Height - 50;
  w.FThumb->OnMove = [&w] { w.ThumbMoved(); };
  w.FThumb->OnRelease = [&w](TShiftState, int) { w.PlaceThumb(); };
}

}  // namespace martial_draw
