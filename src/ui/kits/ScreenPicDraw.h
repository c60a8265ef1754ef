#pragma once
// Drawing into the shared screen picture, into which the board and card games, their
// frame animations and the flying reward items compose themselves. Each draw does
// nothing while the screen picture, the picture cache or the font renderer it needs
// does not exist (before the first surface initialisation, and in tests).
#include <cstdint>
#include <string_view>

#include "platform/Types.h"

class Twb_MemSur;

// Part Src of a memory picture, keyed by the picture's own key colour.
void ScreenDrawRect(const Twb_MemSur& Pic, int X, int Y, const TRect& Src);
// An interface picture, whole or part Src, keyed on colour 0.
void ScreenDrawPicture(int PicNo, int X, int Y);
void ScreenDrawPictureRect(int PicNo, int X, int Y, const TRect& Src);
// Text in the 16-pixel glyphs; a back colour 0 leaves the cells transparent.
void ScreenDrawText(int X, int Y, std::string_view Text, int LineHeight, int Width, uint16_t BackColor,
                    uint16_t FontColor, uint8_t Style);
