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

#include "world/MapLantern.h"
#include "world/session/GameModule.h"


class Twix_WishLight final : public TMapLantern {
 public:
  Twix_WishLight(int32_t Number, int32_t X, int32_t Y);
  TMapObjectKind MapKind() const override { return TMapObjectKind::WishLight; }

  // The lantern, glowing while it carries a wish.
  void Draw(int32_t ViewX, int32_t ViewY) override;
  // "许愿者：" + the wisher's name under a lantern with a wish.
  void DrawName(int32_t ViewX, int32_t ViewY) const;
  // A wish opens the reading window; a free lantern takes the own wish (9E 3F n)
  // unless the own character wished today ("你今天许过愿了").
  void Click() override;
  // The picture key of the lantern's number.
  static const char* PictureKey(int32_t Number);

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

// The lantern set belongs to the stay: the houses' module registers this state, and
// leaving the world frees the set with it.
struct TWishLanternsState : TFeatureState {
  std::unique_ptr<Twix_WhishLightHandler> wb_WhishLightHandler;
};

// The stay's set; null without one and outside the world.
Twix_WhishLightHandler* WishLanterns();
// A set of unlit lanterns when there is none; null outside the world.
Twix_WhishLightHandler* MakeWishLanterns();
void FreeWishLanterns();

