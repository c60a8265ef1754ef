/*
 * Centres the name on the man by taking half its measured width from his view position, and draws
 * nothing while wb_Chinese does not exist.
 */
#include "scene/HoverLabel.h"

#include <string>

#include "text/Chinese.h"
#include "world/Man.h"

void DrawHoverLabel(const Twb_Man& Man, TDirectDrawSurface& Surface, int32_t ViewX, int32_t ViewY) {
  const std::string name = Man.GetShownName();
  if (name.empty() || !wb_Chinese) return;
  const int width = Twb_Chinese::TextWidth(name, 0);
  const int x = Man.GetX() - ViewX - width / 2;
  const int y = Man.GetY() - ViewY - kHoverLabelRise;
  wb_Chinese->DrawText(x, y, 1, Surface, name, 16, width + 2, 0, 0xFFFF, 0);
}
