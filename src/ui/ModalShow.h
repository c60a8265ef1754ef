#pragma once
// Showing a window as the modal focus: put on the window stack when it is not there,
// any queued hide of it cancelled, shown, focused and made modal.
class Twb_GrBasic;

void ShowAsModalFocus(Twb_GrBasic& Window);
