#pragma once
// The two screen-sized pictures the whole client shares: the screen picture into
// which the scene is composed each frame, and the light picture (one multiplier in
// 64ths per screen pixel) through which the scene is presented. They live from the
// unit set-up to the unit finalisation.
#include "engine/pictures/PlainPic.h"

constexpr int kScreenPicWidth = 800;
constexpr int kScreenPicHeight = 600;

extern Twb_PlainPic* wb_ScreenPic;
extern Twb_PlainPic* wb_LightPic;

// Unit set-up: makes both 800 x 600 pictures (pixels undefined until the first frame
// fills them). Unit finalisation: frees them and sets both pointers to null.
void CreateScreenPictures();
void FreeScreenPictures();
