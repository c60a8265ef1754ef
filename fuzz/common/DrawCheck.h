#pragma once
// A picture drawn onto a small target by every draw of the family, the plain and keyed
// copies checked pixel by pixel against a nested loop; the others only have to stay
// inside both pictures (the sanitizers watch).
#include <algorithm>
#include <cstdint>
#include <vector>

#include "common/FuzzTarget.h"
#include "engine/pictures/PlainPic.h"
#include "platform/Types.h"

namespace fuzz {

inline void DrawEveryWay(TInput& in, const Twb_MemSur& src) {
  Twb_PlainPic target;
  const int tw = in.Between(1, 48), th = in.Between(1, 40);
  FUZZ_CHECK(target.SetSize(tw, th));
  for (int step = 0; step < 6 && !in.Empty(); ++step) {
    for (int y = 0; y < th; ++y)
      for (int x = 0; x < tw; ++x) target.At(x, y) = static_cast<uint16_t>(0x5A5A + x + 64 * y);
    std::vector<uint16_t> before(static_cast<size_t>(tw) * th);
    for (int y = 0; y < th; ++y)
      for (int x = 0; x < tw; ++x) before[static_cast<size_t>(y) * tw + x] = target.At(x, y);
    const int X = in.Between(-60, 60), Y = in.Between(-60, 60);
    const uint8_t kind = in.Byte() % 8;
    const bool useRect = in.Bool();
    const TRect rect{in.Between(-8, 70), in.Between(-8, 70), in.Between(-8, 90), in.Between(-8, 90)};
    const int level = in.Between(-10, 300);
    const uint16_t colour = in.U16();
    switch (kind) {
      case 0:
      case 1: {
        const uint8_t flags = kind == 0 ? 0 : 0xFF;
        if (useRect) target.DrawRect(X, Y, src, rect, flags);
        else target.Draw(X, Y, src, flags);
        // The nested loop: every source pixel of the (clipped) rectangle that lands
        // inside the target, except the key colour of a keyed draw.
        const bool keyed = (flags & src.KeyFlags) != 0;
        std::vector<uint16_t> expect = before;
        const int l = useRect ? rect.Left : 0, t = useRect ? rect.Top : 0;
        const int r = useRect ? rect.Right : src.Width, b = useRect ? rect.Bottom : src.Height;
        // Only source pixels that exist (a picture of no columns may count two billion
        // rows).
        if (src.Pixels != nullptr && src.Width > 0)
          for (int sy = std::max(t, 0); sy < std::min(b, src.Height); ++sy)
            for (int sx = std::max(l, 0); sx < std::min(r, src.Width); ++sx) {
              const int64_t dx = int64_t{X} + sx - l, dy = int64_t{Y} + sy - t;
              if (dx < 0 || dy < 0 || dx >= tw || dy >= th) continue;
              const uint16_t p = src.At(sx, sy);
              if (keyed && p == src.KeyColor) continue;
              expect[static_cast<size_t>(dy) * tw + static_cast<size_t>(dx)] = p;
            }
        for (int y = 0; y < th; ++y)
          for (int x = 0; x < tw; ++x)
            FUZZ_CHECK_MSG(target.At(x, y) == expect[static_cast<size_t>(y) * tw + x],
                           "pixel " + std::to_string(x) + "," + std::to_string(y));
        break;
      }
      case 2: useRect ? target.DrawRectTinted(X, Y, src, rect, colour) : target.DrawTinted(X, Y, src, colour); break;
      case 3: useRect ? target.DrawRectAdditive(X, Y, src, rect, 1) : target.DrawAdditive(X, Y, src, 0); break;
      case 4: useRect ? target.DrawRectAlpha(X, Y, src, level, rect, 1) : target.DrawAlpha(X, Y, src, level, 0); break;
      case 5: useRect ? target.DrawRectBright(X, Y, src, level, rect, 1) : target.DrawBright(X, Y, src, level, 0); break;
      case 6: target.DrawDither(X, Y, src); break;
      default: target.DrawDitherTinted(X, Y, src, colour); break;
    }
  }
}

}  // namespace fuzz
