/*
 * Draws for the widgets by passing calls on to the picture cache, the font renderer, the item
 * pictures or the back buffer. A call whose object is missing draws nothing or gives a neutral
 * result. WidgetPaint picks the installed painter or the built-in one each time it is called, so a
 * reference kept by a widget would not follow a later SetWidgetPaint.
 */
#include "ui/WidgetPaint.h"

#include "engine/pictures/CachePicDB.h"
#include "engine/pictures/DXSurItemDB.h"
#include "engine/util/BackBuffer.h"
#include "text/Chinese.h"

namespace {

// At 16777216 pixels no label reaches this width, yet it is far enough below the int limit to
// leave room for adding an X offset.
constexpr int kUnwrapped = 1 << 24;

class TRealWidgetPaint final : public IWidgetPaint {
 public:
  // The -1 for a missing cache is a number the drawing methods skip, so a widget can pass the
  // result on unchecked.
  int PictureNo(const std::string& Key) override { return wb_CachePicDB ? wb_CachePicDB->GetPictureNo(Key) : -1; }
  void DrawPictureRect(int PicNo, int X, int Y, const TRect& Src, bool Transparent) override {
    TDirectDrawSurface* back = BackBuffer();
    if (PicNo < 0 || !wb_CachePicDB || !back) return;
    wb_CachePicDB->DrawPictureRect(PicNo, *back, X, Y, Src, Transparent);
  }
  void DrawPicture(int PicNo, int X, int Y, bool Transparent) override {
    TDirectDrawSurface* back = BackBuffer();
    if (PicNo < 0 || !wb_CachePicDB || !back) return;
    wb_CachePicDB->DrawPicture(PicNo, *back, X, Y, Transparent);
  }
  bool IsOpaqueAt(int PicNo, int X, int Y) override {
    return PicNo >= 0 && wb_CachePicDB && wb_CachePicDB->IsOpaqueAt(PicNo, X, Y);
  }
  int DrawText(int FontSize, int X, int Y, uint8_t Transparent, std::string_view Text, int LineHeight,
               int WrapWidth, uint16_t BackColor, uint16_t FontColor, uint8_t Wide) override {
    TDirectDrawSurface* back = BackBuffer();
    // Nothing is drawn in this case, so Y comes back unchanged and text placed below starts at the
    // same height.
    if (!wb_Chinese || !back) return Y;
    // The renderer breaks before every character that passes the width, so a width of
    // 0 would stack a label one character a line; one line is wider than any screen.
    if (WrapWidth <= kOneLine) WrapWidth = kUnwrapped;
    switch (FontSize) {
      case 1:
        return wb_Chinese->DrawMiddleText(X, Y, Transparent, *back, Text, LineHeight, WrapWidth, BackColor,
                                          FontColor, Wide);
      case 2:
        return wb_Chinese->DrawLargeText(X, Y, Transparent, *back, Text, LineHeight, WrapWidth, BackColor,
                                         FontColor, Wide);
      default:
        return wb_Chinese->DrawText(X, Y, Transparent, *back, Text, LineHeight, WrapWidth, BackColor, FontColor,
                                    Wide);
    }
  }
  int TextWidth(int FontSize, std::string_view Text, uint8_t Wide) override {
    // Measuring needs no glyphs, so it works between two surface set-ups too.
    switch (FontSize) {
      case 1:
        return Twb_Chinese::MiddleTextWidth(Text, Wide);
      case 2:
        return Twb_Chinese::LargeTextWidth(Text, Wide);
      default:
        return Twb_Chinese::TextWidth(Text, Wide);
    }
  }
  uint16_t PixelAt(int PicNo, int X, int Y) override {
    return PicNo >= 0 && wb_CachePicDB ? wb_CachePicDB->GetPixel(PicNo, X, Y) : 0;
  }
  void DrawItemIcon(int X, int Y, uint16_t ItemNo) override {
    if (wb_ItemPicDB) wb_ItemPicDB->DrawItemIcon(X, Y, ItemNo, true);
  }
  void DrawItemPicture(int X, int Y, uint16_t ItemNo) override {
    if (wb_ItemPicDB) wb_ItemPicDB->DrawItemPicture(X, Y, ItemNo);
  }
  // Needs no back buffer, unlike the drawing methods, because the icon goes to the shared surface.
  void CopyItemIconToShared(uint16_t ItemNo) override {
    if (wb_ItemPicDB) wb_ItemPicDB->CopyItemIconToShared(ItemNo);
  }
  void CopyPictureIconToShared(int PicNo) override {
    if (PicNo >= 0 && wb_CachePicDB) wb_CachePicDB->DrawIcon36(PicNo);
  }
  void FillRect(const TRect& Rect, uint16_t Color) override {
    if (TDirectDrawSurface* back = BackBuffer()) back->FillRect(Rect, Color);
  }

 private:
  // Asked anew for each drawing, so a replaced back buffer is picked up without telling the
  // painter.
  static TDirectDrawSurface* BackBuffer() { return GameBackBuffer(); }
};

TRealWidgetPaint gReal;
IWidgetPaint* gInstalled = nullptr;
}  // namespace

IWidgetPaint& WidgetPaint() { return gInstalled ? *gInstalled : gReal; }

// Only the pointer is stored, so an installed painter has to be taken out with null before it is
// destroyed.
void SetWidgetPaint(IWidgetPaint* Paint) { gInstalled = Paint; }
