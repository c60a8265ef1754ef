#pragma once
// What the wedding windows share: the session's opening and closing of a window, the
// player's own name, the game clock's period, notices and the picture keys with their
// simplified forms.
#include <cstdint>
#include <string>

class Twb_GrBasic;

namespace weddings {

// Shows the window, makes it the focus and, when Modal, the modal window.
void ShowWindow(Twb_GrBasic& Window, bool Modal);
std::string OwnName();
// The game clock's two-hour period, 0..11.
int GamePeriod();
void WeddingNotice(const std::string& Text);
// The picture key, with "s" appended while simplified characters are shown.
int PictureOf(const std::string& Key, bool HasSimplified);
bool Inside(int X, int Y, int32_t L, int32_t T, int32_t W, int32_t H);

}  // namespace weddings
