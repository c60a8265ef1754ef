#pragma once
// What the widgets draw with: the interface picture cache (pictures by number, strips
// drawn one frame at a time, opaque-pixel hit tests), the font renderer in its three
// sizes, the item icons and plain fills, all on the main form's back buffer.
//
// Widgets never reach those objects themselves: they go through the painter installed
// here, so that the toolkit can be driven headless with a painter that records what
// was drawn. Without an installed painter the real one is used; it draws nothing
// while its objects (picture cache, renderer, back buffer) do not exist.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Types.h"

// The wrap width of a text that never wraps.
inline constexpr int kOneLine = 0;

class IWidgetPaint {
 public:
  virtual ~IWidgetPaint() = default;

  // The picture number of an interface picture key; -1 when there is none.
  virtual int PictureNo(const std::string& Key) = 0;
  // The part Src (left, top, right, bottom) of a picture with its top-left at (X, Y);
  // a negative number draws nothing.
  virtual void DrawPictureRect(int PicNo, int X, int Y, const TRect& Src, bool Transparent) = 0;
  // The whole picture with its top-left at (X, Y); a negative number draws nothing.
  virtual void DrawPicture(int PicNo, int X, int Y, bool Transparent) = 0;
  // The picture's pixel at (X, Y) relative to its top-left corner is not 0.
  virtual bool IsOpaqueAt(int PicNo, int X, int Y) = 0;
  // Text in font size 0, 1 or 2 (other sizes draw as 0); the y below the last line.
  // WrapWidth is the width at which the text breaks into lines; kOneLine (0 or less)
  // keeps it on one line, as a label, caption or number is drawn.
  virtual int DrawText(int FontSize, int X, int Y, uint8_t Transparent, std::string_view Text, int LineHeight,
                       int WrapWidth, uint16_t BackColor, uint16_t FontColor, uint8_t Wide) = 0;
  // Width in pixels of the text on one line in that font size.
  virtual int TextWidth(int FontSize, std::string_view Text, uint8_t Wide) = 0;
  // The 36 x 36 icon of an item with its top-left at (X, Y).
  virtual void DrawItemIcon(int X, int Y, uint16_t ItemNo) = 0;
  // Puts an item's icon into the shared surface that follows the mouse during a drag.
  virtual void CopyItemIconToShared(uint16_t ItemNo) = 0;
  // The same with the top-left 36 x 36 of an interface picture (a dragged command).
  virtual void CopyPictureIconToShared(int PicNo) = 0;
  virtual void FillRect(const TRect& Rect, uint16_t Color) = 0;
  // The large (120 x 120) picture of an item with its top-left at (X, Y).
  virtual void DrawItemPicture(int X, int Y, uint16_t ItemNo) = 0;
  // The picture's 5-6-5 pixel at (X, Y) relative to its top-left corner (0 outside).
  virtual uint16_t PixelAt(int PicNo, int X, int Y) = 0;
};

// The installed painter, or the real one.
IWidgetPaint& WidgetPaint();
// Installs a painter (null returns to the real one); the caller keeps it alive.
void SetWidgetPaint(IWidgetPaint* Paint);
