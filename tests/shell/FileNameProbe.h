#pragma once
// Whether the presented frame shows a picture's file name written on its stand-in: the
// ways a demo writer writes a name on a face (the built-in 8 x 8 letters centred as
// large as they fit, or small in a window's lower left corner after its word; the
// label painter's glyphs small at the top left, or over the whole face, a strip's
// frames each with its number after the name) are drawn once more into a mask over the picture's place, and the
// frame shows the name when nearly all of the mask's ink pixels inside the picture hold
// one colour that the pixels between them do not.
#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "fixtures/DemoLabels.h"
#include "platform/Font8x8.h"

struct TPlacedPicture {
  const char* Key;
  int X, Y, Width, Height;
};

namespace file_name_probe {

using TMask = std::vector<uint8_t>;

// The built-in face's letters of Text at (X0, Y0) of a W x H mask, Scale pixels each.
inline void Letters(TMask& m, int W, int H, int X0, int Y0, const std::string& Text, int Scale) {
  for (size_t i = 0; i < Text.size(); ++i) {
    const uint8_t* rows = Font8x8Glyph(static_cast<uint8_t>(Text[i]));
    if (!rows) continue;
    for (int r = 0; r < 8 * Scale; ++r)
      for (int c = 0; c < 8 * Scale; ++c) {
        const int x = X0 + static_cast<int>(i) * 8 * Scale + c, y = Y0 + r;
        if (x >= 0 && y >= 0 && x < W && y < H && (rows[r / Scale] & (0x80 >> (c / Scale))))
          m[static_cast<size_t>(y) * W + x] = 1;
      }
  }
}

// Whether the frame shows the ink of Mask at the picture's place (its border left out).
inline bool MaskShown(const std::vector<uint16_t>& Frame, const TPlacedPicture& P, const TMask& Mask) {
  std::map<uint16_t, int> colours;
  int ink = 0, left = P.Width, top = P.Height, right = -1, bottom = -1;
  for (int y = 1; y < P.Height - 1; ++y)
    for (int x = 1; x < P.Width - 1; ++x) {
      const int fx = P.X + x, fy = P.Y + y;
      if (!Mask[static_cast<size_t>(y) * P.Width + x] || fx < 0 || fy < 0 || fx >= 800 || fy >= 600) continue;
      ++ink;
      ++colours[Frame[static_cast<size_t>(fy) * 800 + fx]];
      left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
    }
  if (ink < 8) return false;
  const auto most = std::max_element(colours.begin(), colours.end(),
                                     [](const auto& a, const auto& b) { return a.second < b.second; });
  if (most->second * 10 < ink * 9) return false;
  int between = 0, same = 0;
  for (int y = top; y <= bottom; ++y)
    for (int x = left; x <= right; ++x) {
      if (Mask[static_cast<size_t>(y) * P.Width + x]) continue;
      ++between;
      same += Frame[static_cast<size_t>(P.Y + y) * 800 + P.X + x] == most->first ? 1 : 0;
    }
  return between > 0 && same * 2 < between;
}

}  // namespace file_name_probe

inline bool FileNameShown(const std::vector<uint16_t>& Frame, const TPlacedPicture& P) {
  using namespace file_name_probe;
  const std::string key = P.Key;
  const int W = P.Width, H = P.Height, length = static_cast<int>(key.size());
  std::vector<TMask> masks;
  // Centred, as large as it fits; cut from the left where it does not.
  int scale = 3;
  while (scale > 1 && (length * 8 * scale > W - 4 || 8 * scale > H - 4)) --scale;
  masks.emplace_back(static_cast<size_t>(W) * H, 0);
  Letters(masks.back(), W, H, length * 8 * scale <= W - 2 ? (W - length * 8 * scale) / 2 : 1,
          std::max(0, (H - 8 * scale) / 2), key, scale);
  // In a window's lower left corner, after its word.
  const std::string word = fixtures::PictureLabel(key);
  masks.emplace_back(static_cast<size_t>(W) * H, 0);
  Letters(masks.back(), W, H, word.empty() ? 4 : 4 + static_cast<int>(word.size()) * 6 + 6, H - 12, key, 1);
  // The label painter's small at the face's top left (the table games' portraits).
  {
    std::vector<uint16_t> painted(static_cast<size_t>(W) * H, 0);
    fixtures::PaintLabelAt(painted, W, H, 4, 2, key, 1, 8);
    masks.emplace_back(painted.begin(), painted.end());
  }
  // The label painter's over the whole face, the name alone or with a frame's number.
  for (int n = -1; n < 40; ++n) {
    std::vector<uint16_t> painted(static_cast<size_t>(W) * H, 0);
    fixtures::PaintLabel(painted, W, 2, 2, W - 4, H - 4, n < 0 ? key : key + std::to_string(n), 1, 16);
    masks.emplace_back(painted.begin(), painted.end());
  }
  return std::any_of(masks.begin(), masks.end(), [&](const TMask& m) { return MaskShown(Frame, P, m); });
}
