#pragma once
// What the three skill games (waterfall fishing, falling fruit, bee catching) share:
// their pictures loaded from the data archives, their drawing into the screen
// picture, their large texts and the millisecond clock they step on.
//
// A picture whose entry is missing or does not decode keeps no pixels and is never
// drawn: the load writes one error-log line, and every draw below skips a picture
// without pixels (and does nothing while the screen picture does not exist).
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Types.h"

class Twb_MemSur;
class Twb_Mem8bit;
class Twb_MrgFile;
class Twb_PlainPic;

namespace skillgame {

// The multimedia millisecond clock the games measure their steps on: the program's
// monotonic clock (the manual one in tests), wrapping at 32 bits.
uint32_t NowMs();

// The 8-bit entry Name of Archive, keyed on black (key colour 0, key flags 1).
bool LoadSprite(Twb_MrgFile& Archive, const std::string& Name, Twb_Mem8bit& Pic);
// The same for an entry the archive may lack (games whose variants share archives):
// a missing one leaves the picture empty without a log line.
void LoadSpriteIfPresent(Twb_MrgFile& Archive, const std::string& Name, Twb_Mem8bit& Pic);
// The JPEG entry Name of the archive file Archive decoded into a Width x Height
// RGB565 picture; an entry smaller than that counts as missing.
bool LoadJpeg(const std::string& Archive, const std::string& Name, int Width, int Height, Twb_PlainPic& Pic);

// Part Src of Pic at (X, Y) in the screen picture, keyed on the picture's own key
// colour when Keyed.
void DrawPart(const Twb_MemSur& Pic, int X, int Y, const TRect& Src, bool Keyed);
void DrawWhole(const Twb_MemSur& Pic, int X, int Y, bool Keyed);
// Part Src of Pic, keyed, through the brightness draw (Level in 64ths).
void DrawPartBright(const Twb_MemSur& Pic, int X, int Y, const TRect& Src, int Level);
// Text in the 24-pixel glyphs, wide style, on a transparent back.
void DrawLargeText(int X, int Y, std::string_view Text, int LineHeight, int Width, uint16_t Colour);
// Text in the 16-pixel glyphs, one line 640 pixels wide at most, on a transparent back.
void DrawText(int X, int Y, std::string_view Text, uint16_t Colour);

}  // namespace skillgame
