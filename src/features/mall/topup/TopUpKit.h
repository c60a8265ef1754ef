#pragma once
// What the login's registration and top-up windows share: their editors and their
// three lines of prompt over the background.
#include <cstdint>
#include <string_view>

class Twb_DialogForm;
class Twb_Editor;

// A 32-pixel-high editor at (x, y) from the client origin on the picture: the "crt007"
// caret, the small font, yellow text on black.
void SetUpTopUpEditor(Twb_Editor& e, int32_t x, int32_t y, int32_t width, const char* picture, int32_t maxLength);

// The background, the title at (34, 20) and the two field prompts at (34, 70) and
// (34, 124), all in the prompt colour.
void PaintTopUpForm(Twb_DialogForm& form, std::string_view title, std::string_view first, std::string_view second);
