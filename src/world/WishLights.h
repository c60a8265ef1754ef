#pragma once
// The wish lanterns of map 2808: thirty-six lanterns at fixed points, each of which
// may carry one player's wish. A lantern with a wish glows, shows the wisher's name
// and opens the wish when clicked; a free one takes the own wish, once a day. One set
// (wb_WhishLightHandler) while the server keeps the lanterns lit; the map view enters
// the lanterns near the view into its draw list and draws them with the map objects.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "world/MapObject.h"

class Twb_MemSur;
class Twb_PlainPic;

class Twix_WishLight final : public TMapObject {
 public:
  static constexpr int32_t kWidth = 95, kHeight = 204, kFrames = 5;
  static constexpr uint32_t kStepMs = 250;
  static constexpr uint16_t kMap = 2808;

  Twix_WishLight(int32_t Number, int32_t X, int32_t Y);
  TMapObjectKind MapKind() const override { return TMapObjectKind::WishLight; }

  // The frame and the blink step every 250 ms; the body, the glow of a wish and the
  // hit test on its opaque pixels. Nothing off map 2808.
  void Draw(int32_t ViewX, int32_t ViewY);
  // "许愿者：" + the wisher's name under a lantern with a wish.
  void DrawName(int32_t ViewX, int32_t ViewY) const;
  // A wish opens the reading window; a free lantern takes the own wish (9E 3F n)
  // unless the own character wished today ("你今天许过愿了").
  void Click();
  // The picture key of the lantern's number.
  static const char* PictureKey(int32_t Number);

  int32_t FBlink = 0;
  int32_t FFrame = 0;
  int32_t FX = 0, FY = 0;
  int32_t FNumber = 0;
  int32_t FPicture = -1;  // looked up at the first draw
  uint32_t FStepTime = 0;
  // The wisher's name, the wish and whether the lantern carries one.
  std::string Name;
  std::string Text;
  bool Shown = false;
};

class Twix_WhishLightHandler {
 public:
  static constexpr int kLanterns = 36;

  Twix_WhishLightHandler();

  // Lantern 1..36 takes the wish and shows it; false (nothing changed) outside.
  bool SetWish(int Lantern, const std::string& Name, const std::string& Text);
  const Twix_WishLight& Lantern(int N) const { return *FLanterns[static_cast<size_t>(N - 1)]; }
  Twix_WishLight& Lantern(int N) { return *FLanterns[static_cast<size_t>(N - 1)]; }

  // Enters the lanterns whose point lies in (ViewX - 95, ViewY - 204) ..
  // (ViewX + 895, ViewY + 744) into the map view's draw list; none off map 2808.
  void CollectVisible(int32_t ViewX, int32_t ViewY);
  void DrawNames(int32_t ViewX, int32_t ViewY) const;

  std::array<std::unique_ptr<Twix_WishLight>, kLanterns> FLanterns;
  bool FOwnWished = false;
  uint8_t FChosen = 0;  // the lantern of the wish being written
};

inline Twix_WhishLightHandler* wb_WhishLightHandler = nullptr;

// A set of unlit lanterns when there is none.
Twix_WhishLightHandler& MakeWishLanterns();
void FreeWishLanterns();

// The glow of a lit lantern: Mask's top-left goes to (CentreX - w / 2, CentreY - h / 2)
// and the part inside both Target and the 800 x 600 screen becomes, word by word, the
// signed maximum of twice the mask and the target.
void BlendGlow(Twb_PlainPic& Target, const Twb_MemSur& Mask, int32_t CentreX, int32_t CentreY);

// The wish reading window above the world shows lantern N's wish. The shell installs
// it; without one the click is reported as not built.
void SetWishReader(std::function<void(int32_t Lantern)> Reader);
