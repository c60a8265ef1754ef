#include "scene/Fep_Draw.h"

namespace {

size_t MaskByte(int32_t cx, int32_t cy) {
  return static_cast<size_t>(cx / 8) * TFep_Draw::kMaskRows + static_cast<size_t>(cy);
}

uint8_t MaskBit(int32_t cx) { return static_cast<uint8_t>(0x80 >> (cx % 8)); }

}  // namespace

bool TFep_Draw::IsBlocked(int32_t Cx, int32_t Cy) const {
  if (Cx < 0 || Cy < 0 || Cx >= FWidth * 3 || Cy >= FHeight * 3) return true;
  // A map file can announce more tiles than the mask covers.
  if (Cx / 8 >= kMaskColumns || Cy >= kMaskRows) return true;
  return (FWalkMask[MaskByte(Cx, Cy)] & MaskBit(Cx)) != 0;
}

void TFep_Draw::SetBlocked(int32_t X, int32_t Y, bool Blocked) {
  if (X < -15 || Y < -15) return;
  const int32_t cx = X / 16;
  const int32_t cy = Y / 16;
  if (cx >= FWidth * 3 || cy >= FHeight * 3 || cx / 8 >= kMaskColumns || cy >= kMaskRows) return;
  uint8_t& b = FWalkMask[MaskByte(cx, cy)];
  if (Blocked)
    b = static_cast<uint8_t>(b | MaskBit(cx));
  else
    b = static_cast<uint8_t>(b & ~MaskBit(cx));
}
