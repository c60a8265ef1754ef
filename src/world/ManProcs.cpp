#include "world/ManProcs.h"

#include <algorithm>
#include <cmath>

#include "engine/tables/ItemTable.h"
#include "engine/util/GameNotice.h"
#include "world/SeaProjection.h"
#include "world/SceneState.h"
#include "world/WalkGrounds.h"

namespace {

// Double-byte codes (lead << 8 | trail) that names may not show as they stand. The
// first 56 are hidden at the ends of a shown name; the last four only filtered.
constexpr std::array<uint16_t, 60> kForbiddenNameCodes = {
    0xA0FF, 0xA140, 0xA144, 0xA14E, 0xA14F, 0xA152, 0xA1A3, 0xA1AB, 0xA1C6, 0xA1C8, 0xA1C9, 0xA1DF,
    0xA207, 0xA209, 0xA20A, 0xA220, 0xA258, 0xA3BB, 0xA3BC, 0xA3DE, 0xA3F8, 0xC6BF, 0xC6D9, 0xC73E,
    0xC73F, 0xC761, 0xC77B, 0xC803, 0xC81D, 0xF9FF, 0xFA40, 0xFA44, 0xFA4E, 0xFA4F, 0xFA52, 0xFAA3,
    0xFAAB, 0xFAC6, 0xFAC8, 0xFAC9, 0xFADF, 0xFB07, 0xFB09, 0xFB0A, 0xFB20, 0xFB58, 0xFCBB, 0xFCBC,
    0xFCDE, 0xFCF8, 0xFD1F, 0xFD39, 0xFFC4, 0xFFF9, 0xFFFA, 0xFFFF, 0xC858, 0xFD74, 0xFCAB, 0xFC61};
constexpr size_t kHiddenNameCodes = 56;

bool InCodes(uint8_t a, uint8_t b, size_t count) {
  const uint16_t code = static_cast<uint16_t>(a << 8 | b);
  const auto end = kForbiddenNameCodes.begin() + static_cast<std::ptrdiff_t>(count);
  return std::find(kForbiddenNameCodes.begin(), end, code) != end;
}

constexpr char kSymbols[] = "!#$%&()\\+<=>?/[]{}";

// The ring point each direction tries first, then the others. Every row tries all
// eight points once; direction 7 follows the pattern of the other rows.
constexpr std::array<std::array<uint8_t, 8>, 8> kFreeSpotOrder = {{
    {3, 5, 2, 6, 1, 7, 4, 0},
    {5, 4, 6, 3, 7, 2, 0, 1},
    {6, 5, 7, 4, 0, 3, 1, 2},
    {7, 6, 0, 5, 1, 4, 2, 3},
    {7, 1, 6, 2, 5, 3, 0, 4},
    {1, 0, 2, 7, 3, 6, 4, 5},
    {2, 1, 3, 0, 4, 7, 5, 6},
    {3, 2, 4, 1, 5, 0, 6, 7},
}};

// A figure may stand on the map point (X, Y) of the current scene.
bool SpotIsFree(uint8_t sceneKind, int32_t x, int32_t y) {
  switch (sceneKind) {
    case 0: {
      if (!wb_TileGround) return false;
      const int32_t cx = x / 16, cy = y / 16;
      if (cx < 1 || cx > 12'800 || cy < 1 || cy > 9'600) return false;
      return !wb_TileGround->IsBlocked(cx, cy);
    }
    case 1:
      return wb_ElementGround && !wb_ElementGround->IsBlocked(y / 20, x / 20);
    default:
      // Headquarters and houses test the way from the player's own child to the
      // point; with no child on the map there is nothing to walk from. Other scenes
      // have no place to put a follower.
      return false;
  }
}

int Sign(double v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

}  // namespace

uint8_t PetMoodOf(uint8_t Mood) {
  if (Mood < 25) return 3;
  if (Mood < 50) return 4;
  if (Mood <= 75) return 0;
  if (Mood <= 100) return 2;
  return 0;
}

bool IsForbiddenNameCode(int Kind, uint8_t A, uint8_t B) {
  if (Kind == 1) return A == 0x00 || A == 0x20;
  if (Kind == 2) return InCodes(A, B, kForbiddenNameCodes.size());
  return false;
}

bool IsHiddenNameCode(uint8_t A, uint8_t B) { return InCodes(A, B, kHiddenNameCodes); }

std::array<char, 2> MapDoubleBytePair(uint8_t Lead, uint8_t Trail) {
  char first;
  if (Lead < 160)
    first = '$';
  else if (Lead <= 165)
    first = kSymbols[0];
  else
    first = kSymbols[std::min((Lead - 161) / 5, 17)];
  const char second = kSymbols[Trail <= 15 ? 0 : (Trail - 1) / 15];
  return {first, second};
}

TRingPoints RingPointsAround(int32_t X, int32_t Y, int32_t C) {
  const TPoint3 g = UnprojectPoint(TPoint3{static_cast<float>(X), static_cast<float>(Y), 0});
  const int32_t gx = static_cast<int32_t>(std::trunc(g.X));
  const int32_t gy = static_cast<int32_t>(std::trunc(g.Y));
  const int32_t r = static_cast<int32_t>(std::lround(C / std::sqrt(2.0)));
  const std::array<int32_t, 8> dx = {0, -r, -C, -r, 0, r, C, r};
  const std::array<int32_t, 8> dy = {-C, -r, 0, r, C, r, 0, -r};
  TRingPoints out;
  for (size_t i = 0; i < 8; ++i) {
    const TPoint3 m = ProjectPoint(TPoint3{static_cast<float>(gx + dx[i]), static_cast<float>(gy + dy[i]), 0});
    out.X[i] = static_cast<int32_t>(std::trunc(m.X));
    out.Y[i] = static_cast<int32_t>(std::trunc(m.Y));
  }
  return out;
}

bool FindFreeSpotNear(int32_t X, int32_t Y, int32_t D, int32_t R, int32_t& OutX, int32_t& OutY) {
  if (R < 0 || R > 7 || !wb_SceneState) return false;
  const TRingPoints ring = RingPointsAround(X, Y, D);
  for (uint8_t i : kFreeSpotOrder[static_cast<size_t>(R)]) {
    if (!SpotIsFree(wb_SceneState->FSceneKind, ring.X[i], ring.Y[i])) continue;
    OutX = ring.X[i];
    OutY = ring.Y[i];
    return true;
  }
  return false;
}

int32_t DirectionSector(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2) {
  constexpr double k = 0.41421;
  const double dx = static_cast<double>(X1) - X2;
  const double dy = static_cast<double>(Y2) - Y1;
  const int a = Sign(k * dx - dy), b = Sign(dx - k * dy), c = Sign(dx + k * dy), d = Sign(k * dx + dy);
  // Each rule that holds overrides the ones before it.
  int32_t s = 0;
  if (c >= 0 && b < 0) s = 0;
  if (d >= 0 && c < 0) s = 1;
  if (a <= 0 && d < 0) s = 2;
  if (b <= 0 && a > 0) s = 3;
  if (c <= 0 && b > 0) s = 4;
  if (d <= 0 && c > 0) s = 5;
  if (a >= 0 && d > 0) s = 6;
  if (b >= 0 && a < 0) s = 7;
  return s;
}

int32_t DirectionToward(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2) {
  return (DirectionSector(X1, Y1, X2, Y2) + 4) % 8;
}

int32_t MapGroupOfCurrentMap() {
  if (!wb_SceneState) return -1;
  const int32_t m = wb_SceneState->FMapNo;
  const int32_t hundreds = m / 100;
  if (hundreds == 13 || hundreds == 28 || hundreds == 33 || hundreds == 81 || hundreds == 107) return hundreds;
  if (m % 1000 == 0) return m / 1000;
  if (m == 9852) return 98;
  if (m == 9804) return 7;
  return -1;
}

std::string ExpandItemLinks(std::string_view Text, bool Check) {
  std::string text(Text);
  size_t from = 0;
  for (;;) {
    const size_t at = text.find('\0', from);
    if (at == std::string::npos || text.size() - at - 1 < 5) return text;
    const auto byteAt = [&](size_t i) { return static_cast<uint8_t>(text[at + i]); };
    const auto item = static_cast<uint16_t>(byteAt(1) | byteAt(2) << 8);
    const auto value = static_cast<uint16_t>(byteAt(3) | byteAt(4) << 8);
    std::string name;
    if (!Check || NoticeLogHasItemLink(item, value, byteAt(5)))
      name = "【" + GetItemRecord(item).NameText() + "】";
    text.replace(at, 6, name);
    // The search goes on after the name: a name is never taken for a link.
    from = at + name.size();
  }
}
