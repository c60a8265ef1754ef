#pragma once
// The eight light masks: small RGB565 pictures of light that the scene objects centre
// on characters, relics, placed objects and lanterns and draw into the light picture
// with the max blit. Four kinds (1..4) of two variants (0, 1) each, loaded at start-up
// and kept to the end.
#include "engine/pictures/PlainPic.h"

// wb_LightMasks[Kind][Variant], Kind 1..4; [0] is unused and null. Null before
// LoadLightMasks and after FreeLightMasks.
extern Twb_PlainPic* wb_LightMasks[5][2];

// Reads entries 0..7 of "pic\mask.mrg" (kind 1 variant 0, kind 1 variant 1, kind 2
// variant 0, ...). A missing or damaged entry leaves its mask without pixels (logged),
// which draws nothing.
void LoadLightMasks();
void FreeLightMasks();
