#pragma once
// The wish lanterns' garden on the local server: a spot of the village leads in and
// one of the garden back; entering lights the lanterns with two wishes (or the riddle
// lanterns once asked for), a wish asked for (9E 3F) opens the editor for its lantern
// and the text written (9E 3E) hangs on it.
#include <string>

#include "devserver/DevFeature.h"

class TDevLanterns final : public TDevFeature {
 public:
  using TDevFeature::TDevFeature;
  void SendWishLanterns(int map);
  bool OnLanternWalkEnd(int x, int y);
  void OnMakeWish(const std::string& m);
  void OnWishText(const std::string& m);
};
