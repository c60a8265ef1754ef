#pragma once
// The set-up every list window repeats for its thumb, in one place.
#include <cstdint>

#include "ui/ScrollButton.h"

// A shown thumb on Parent: its picture, its place and size against the parent, its
// axis (1 vertical, 0 horizontal) and the limits of its coordinate along that axis.
Twb_ScrollButton* AddScrollThumb(Twb_GrBasic* Parent, int32_t Picture, int32_t X, int32_t Y, int32_t W, int32_t H,
                                 uint8_t Orientation, int32_t MinPos, int32_t MaxPos);
