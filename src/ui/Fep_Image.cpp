/*
 * Paints the slot's picture at its screen origin, testing only nothing else.
 */
#include "ui/Fep_Image.h"

#include "ui/WidgetPaint.h"

void TFep_Image::Paint() {
  const TPoint o = ScreenOrigin();
  WidgetPaint().DrawPicture(Picture, o.X, o.Y, false);
}
