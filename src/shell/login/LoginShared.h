#pragma once
// What the login stage's windows share: their picture pairs, their editors and the
// blank test of typed secrets and names.
#include <cstdint>
#include <string_view>

class Twb_Editor;

// The picture number of the first key on a simplified-Chinese client, of the second
// otherwise.
int32_t PairedPictureNo(const char* simplifiedKey, const char* otherKey);

// An editor of these windows: the "crt007" caret, the given font size and byte limit,
// yellow text on black; laid out again for the font.
void SetUpLoginEditor(Twb_Editor& editor, uint8_t fontSize, int32_t maxLength);

// False for an empty text and for one with a byte below 0x21 outside a double-byte
// character (a lead byte of 0x80 or more takes the byte after it along).
bool HasNoBlanks(std::string_view text);
