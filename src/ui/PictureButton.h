#pragma once
// The set-up every feature window repeats for its picture buttons, in one place.
#include <cstdint>

#include "ui/Button.h"
#include "ui/Notify.h"

// A shown picture button on Parent at (X, Y), W by H; a press runs Act (none: the
// press does nothing).
Twb_Button* AddPictureButton(Twb_GrBasic* Parent, int32_t Picture, int32_t X, int32_t Y, int32_t W, int32_t H,
                             TNotify Act);
