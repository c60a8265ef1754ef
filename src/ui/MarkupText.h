#pragma once
// The small text services of the toolkit: the character cells of the three font
// sizes, the label shade colour, and texts with inline colour markup.
//
// Markup: a block "[[[" entries "]]]" sets colours for the text after it. Entries are
// separated by blanks, each name=value; "FontColor" sets the text colour, "BackColor"
// the second colour, other names are skipped; the value is one of the renderer's
// colour names (text/TextColors.h).
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Types.h"

// Half-width cell of font size 0 (8 x 15), 1 (10 x 19) or 2 (12 x 24) into Cell
// (X width, Y height); other sizes leave Cell as it was.
void GetFontCellSize(int Size, TPoint& Cell);

// The colour a blinking label shows in its second phase: the channels rotated (red
// from green, green from blue, blue from red); colours the rotation keeps take
// doubled red and green instead.
uint16_t LabelShadeColor(uint16_t Color);
// The colour a label paints with this frame: a blinking label changes phase once more
// than 250 ms passed since BlinkTime, and shows Shade in its second phase.
uint16_t LabelPaintColor(uint8_t Blink, uint8_t& BlinkPhase, uint32_t& BlinkTime, uint16_t Color, uint16_t Shade);

// Draws Text at (X, Y) on the back buffer in lines of Width pixels, starting with the
// colours ColorA (text) and ColorB (second); the markup blocks change them on the
// way. A known name with a value that is no colour name ends the drawing there.
void DrawMarkupText(int X, int Y, int Width, uint16_t ColorA, uint16_t ColorB, int FontSize, std::string_view Text);

// Text without its markup blocks.
std::string StripMarkup(std::string Text);
