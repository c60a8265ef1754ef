#pragma once
// What both dice tables share: their pictures by the display's character set, their
// texts on the screen picture and the millisecond clock they step on.
#include <cstdint>
#include <string>
#include <string_view>

class Twb_Mem8bit;
class Twb_MrgFile;
class Twb_PlainPic;

namespace dicekit {

inline constexpr uint16_t kWhite = 0xFFFF, kYellow = 0xFFE0, kRed = 0xF800;

// The first key while the display shows simplified characters, the second under the
// traditional ones.
std::string ByCharset(const char* Simplified, const char* Traditional);
// The 8-bit entry of the archive, keyed on black; a missing one stays empty (and
// logged) and is never drawn.
void Load(Twb_MrgFile& Archive, const std::string& Key, Twb_Mem8bit& Pic);
// The table's 800 x 600 JPEG background.
void LoadBackground(const std::string& Archive, const std::string& Key, Twb_PlainPic& Pic);
void Draw(const Twb_Mem8bit& Pic, int X, int Y);
void DrawBackground(const Twb_PlainPic& Pic);
// Texts in the 16-pixel and the 24-pixel glyphs, on a transparent back.
void SmallText(int X, int Y, std::string_view Text, int Width, uint16_t Colour);
void LargeText(int X, int Y, std::string_view Text, int Width, uint16_t Colour);
// A die's face, or nothing for a value no face shows.
bool FaceShown(uint8_t Value);
uint32_t NowMs();

}  // namespace dicekit
