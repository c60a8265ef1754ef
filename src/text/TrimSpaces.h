#pragma once
// Blank trimming for what the player types: the text without its leading and trailing
// bytes up to 0x20 and the font's full-width spaces (glyph 13094, bytes A1 40). The
// text is read as characters from its start, so the trail byte of a double-byte
// character never counts as the first byte of a full-width space.
#include <string>

std::string TrimSpaces(const std::string& Text);
