#pragma once
// Texts of the organisation windows in a colour pair: Back 0 leaves the picture
// visible under them.
#include <cstdint>
#include <string>

#include "ui/WidgetPaint.h"

inline void DrawOrgText(int32_t X, int32_t Y, const std::string& Text, int32_t Width, uint16_t Back, uint16_t Fore,
                        int32_t LineHeight = 15) {
  WidgetPaint().DrawText(0, X, Y, Back == 0 ? 1 : 0, Text, LineHeight, Width, Back, Fore, 0);
}
