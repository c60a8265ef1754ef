/*
 * Loads pictures out of the data archives and draws them, and text, into the shared screen
 * picture. The loaders and the draws are tied together by one rule: a JPEG that fails to load ends
 * up without pixels, and CanDraw turns away a picture without pixels or size. A game can thus
 * ignore a load's result and draw regardless. The text draws make a similar check on the font
 * object and the screen.
 */
#include "features/minigames/SkillGameKit.h"

#include <span>

#include "engine/Jpeg.h"
#include "engine/MrgFile.h"
#include "engine/pictures/Mem8bit.h"
#include "engine/pictures/PlainPic.h"
#include "engine/pictures/ScreenPics.h"
#include "engine/util/FileLog.h"
#include "platform/Clock.h"
#include "text/Chinese.h"

namespace skillgame {

// The cast wraps the clock, so take times as unsigned differences: from 0xFFFFFFF0 to 0x10 is
// still 32 ms.
uint32_t NowMs() { return static_cast<uint32_t>(Clock().MonotonicMs()); }

bool LoadSprite(Twb_MrgFile& Archive, const std::string& Name, Twb_Mem8bit& Pic) {
  const int entry = Archive.IndexOf(Name);
  // IndexOf gives a negative number for a missing name, and the test order keeps that from
  // reaching LoadFromMrg.
  if (entry < 0 || !Pic.LoadFromMrg(Archive, entry)) {
    WriteErrorLog("skill game: picture " + Name + " of " + Archive.FileName() + " is missing or damaged");
    return false;
  }
  Pic.SetKeyColor(0);
  Pic.SetKeyFlags(1);
  return true;
}

void LoadSpriteIfPresent(Twb_MrgFile& Archive, const std::string& Name, Twb_Mem8bit& Pic) {
  // Only absence is quiet: an entry that exists but does not load is still logged by LoadSprite.
  if (Archive.IndexOf(Name) >= 0) LoadSprite(Archive, Name, Pic);
}

bool LoadJpeg(const std::string& Archive, const std::string& Name, int Width, int Height, Twb_PlainPic& Pic) {
  Twb_MrgFile archive(Archive);
  const int entry = archive.IndexOf(Name);
  bool decoded = false;
  if (entry >= 0 && Pic.SetSize(Width, Height)) {
    TIJL_JpgToBmp jpeg;
    // The span is built after SetSize, because it needs the pixels of the new size: Width times
    // Height of them, with rows Width pixels apart.
    const std::span<uint16_t> pixels(Pic.Pixels, static_cast<size_t>(Width) * Height);
    decoded = jpeg.Open(entry, archive) && jpeg.DecodeToRGB565(TRect{0, 0, Width, Height}, pixels, Width);
  }
  if (!decoded) {
    // Undecoded pixels are never shown: the picture gives them up and draws nothing.
    Pic.SetSize(0, 0);
    WriteErrorLog("skill game: picture " + Name + " of " + Archive + " is missing or does not decode");
  }
  return decoded;
}

namespace {
// The screen picture is tested at every draw, as it may not exist yet or may have no pixels.
bool CanDraw(const Twb_MemSur& Pic) {
  return wb_ScreenPic && wb_ScreenPic->Pixels && Pic.Pixels && Pic.Width > 0 && Pic.Height > 0;
}
}  // namespace

void DrawPart(const Twb_MemSur& Pic, int X, int Y, const TRect& Src, bool Keyed) {
  if (CanDraw(Pic)) wb_ScreenPic->DrawRect(X, Y, Pic, Src, Keyed ? 1 : 0);
}

void DrawWhole(const Twb_MemSur& Pic, int X, int Y, bool Keyed) {
  if (CanDraw(Pic)) wb_ScreenPic->Draw(X, Y, Pic, Keyed ? 1 : 0);
}

void DrawPartBright(const Twb_MemSur& Pic, int X, int Y, const TRect& Src, int Level) {
  if (CanDraw(Pic)) wb_ScreenPic->DrawRectBright(X, Y, Pic, Level, Src, 1);
}

void DrawLargeText(int X, int Y, std::string_view Text, int LineHeight, int Width, uint16_t Colour) {
  if (wb_Chinese && wb_ScreenPic && wb_ScreenPic->Pixels)
    wb_Chinese->DrawLargeTextToPic(X, Y, 1, *wb_ScreenPic, Text, LineHeight, Width, 0, Colour, 1);
}

void DrawText(int X, int Y, std::string_view Text, uint16_t Colour) {
  if (wb_Chinese && wb_ScreenPic && wb_ScreenPic->Pixels)
    wb_Chinese->DrawTextToPic(X, Y, 1, *wb_ScreenPic, Text, 16, 640, 0, Colour, 0);
}

}  // namespace skillgame
