#pragma once
// What the child's three windows (its page window, command menu and visit window)
// share: the close button, showing a window focused and modal, and closing it.
#include <functional>

class Twb_CloseButton;
class Twb_GrBasic;

// The 16 x 16 close button at (X, Y) of the window, pressing it runs OnClose.
Twb_CloseButton* AddChildCloseButton(Twb_GrBasic& Window, int X, int Y, std::function<void()> OnClose);
// Shown, focused and modal.
void ShowChildWindow(Twb_GrBasic& Window);
// Hidden, out of the modal state and freed with the window stack's next queues (at
// once without a window stack): the caller does not touch it afterwards.
void CloseChildWindow(Twb_GrBasic& Window);
