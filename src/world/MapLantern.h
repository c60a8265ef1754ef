#pragma once
// A lantern hung in the lantern garden (map 2808): a strip of five 95 x 204 frames that
// steps every 250 ms, a glow blended into the scene while it is lit, and a hit test on
// the opaque pixels of its top frame. The wish lanterns and the riddle lanterns are
// both; the map view draws them with the map's objects and hands them its clicks and
// the hover's texts.
#include <cstdint>

#include "world/MapObject.h"

class Twb_MemSur;
class Twb_PlainPic;

// The glow of a lit lantern: Mask's top-left goes to (CentreX - w / 2, CentreY - h / 2)
// and the part inside both Target and the 800 x 600 screen becomes, word by word, the
// signed maximum of twice the mask and the target.
void BlendGlow(Twb_PlainPic& Target, const Twb_MemSur& Mask, int32_t CentreX, int32_t CentreY);

class TMapLantern : public TMapObject {
 public:
  static constexpr int32_t kWidth = 95, kHeight = 204, kFrames = 5;
  static constexpr uint32_t kStepMs = 250;
  static constexpr uint16_t kMap = 2808;

  // Whether the scene shows the lantern garden.
  static bool OnLanternMap();

  // Steps the frames, draws the current one, the glow when Glow (only to a character
  // standing on the scene's map), and takes the hover when the mouse lies over an
  // opaque pixel of the strip's top frame. Nothing off map 2808.
  void DrawLantern(int32_t ViewX, int32_t ViewY, bool Glow);
  // Whether the lantern's point lies where the view shows any of it: (ViewX - 95,
  // ViewY - 204) .. (ViewX + 895, ViewY + 744).
  bool NearView(int32_t ViewX, int32_t ViewY) const;

  virtual void Draw(int32_t ViewX, int32_t ViewY) = 0;
  virtual void Click() = 0;
  // The texts of a lantern under the mouse; none by default.
  virtual void DrawHoverInfo(int32_t, int32_t) const {}

  int32_t FBlink = 0;  // which of the two glow pictures
  int32_t FFrame = 0;
  int32_t FX = 0, FY = 0;
  int32_t FNumber = 0;
  int32_t FPicture = -1;  // the strip, looked up at the first draw when unknown
  uint32_t FStepTime = 0;
  const char* FPictureKey = "glt002";
};

