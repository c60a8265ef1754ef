/*
 * Forwards each draw to the shared screen picture, testing the globals it needs on every call, so
 * callers need no test of their own and get no sign of a draw left out.
 */
#include "ui/kits/ScreenPicDraw.h"

#include "engine/pictures/CachePicDB.h"
#include "engine/pictures/ScreenPics.h"
#include "text/Chinese.h"

void ScreenDrawRect(const Twb_MemSur& Pic, int X, int Y, const TRect& Src) {
  // A memory picture that has no pixels is skipped too.
  if (wb_ScreenPic && Pic.Pixels) wb_ScreenPic->DrawRect(X, Y, Pic, Src, 1);
}

void ScreenDrawPicture(int PicNo, int X, int Y) {
  if (wb_ScreenPic && wb_CachePicDB) wb_CachePicDB->DrawToPlainPic(PicNo, *wb_ScreenPic, X, Y, true);
}

void ScreenDrawPictureRect(int PicNo, int X, int Y, const TRect& Src) {
  if (wb_ScreenPic && wb_CachePicDB) wb_CachePicDB->DrawToPlainPicRect(PicNo, *wb_ScreenPic, X, Y, Src, true);
}

void ScreenDrawText(int X, int Y, std::string_view Text, int LineHeight, int Width, uint16_t BackColor,
                    uint16_t FontColor, uint8_t Style) {
  if (wb_ScreenPic && wb_Chinese)
    wb_Chinese->DrawTextToPic(X, Y, 1, *wb_ScreenPic, Text, LineHeight, Width, BackColor, FontColor, Style);
}
