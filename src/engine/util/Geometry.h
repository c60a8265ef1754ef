#pragma once
// Small geometry helpers shared by the walkers, the bag window and the windows that
// classify a direction.
#include <cstdint>

#include "platform/Types.h"

// The point N steps along the segment (X1, Y1)-(X2, Y2), stepping (StepX, StepY)
// along its major axis (|StepX| < |StepY| steps along y, else along x) and placing
// the other coordinate on the segment (product first, division truncating). A
// segment without extent along the stepping axis keeps the other coordinate.
TPoint LinePointAtStep(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, int32_t StepX, int32_t StepY, int32_t N);

// Column and row of the 1-based slot Index in a grid Width columns wide: X =
// (Index - 1) mod Width, Y = (Index - 1) div Width. (0, 0) for a Width or Index
// below 1.
TPoint IndexToCell(int32_t Width, int32_t Index);

// Direction from From to To on the screen (y grows downwards): 0 equal points,
// 1 right and up, 2 right and down, 3 left and down, 4 left and up; the first test
// that holds wins, borders included.
int QuadrantOf(TPoint From, TPoint To);
