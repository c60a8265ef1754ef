#pragma once
// The region map: a full-screen picture of the region the player is in, scrolled to
// him, with his marker, the world map's listed positions that lie in the same region
// and a tracked person. The world map hands over to it in the element scenes whose
// maps have a place on one of the four region pictures; it hides with the world map.
// Its markers blink: each frame draws them or not by a generator of its own.
#include <array>
#include <cstdint>

#include "platform/Random.h"
#include "ui/Form.h"

class TTol_AddButton;
class TGameModule;

class TTol_MapForm : public Twb_Form {
 public:
  TTol_MapForm();
  ~TTol_MapForm() override;

  static constexpr int32_t kMarks = 10;

  struct TPoint2 {
    int32_t X = 0, Y = 0;
    bool Shown() const { return X != 0 || Y != 0; }
  };

  // Focused and shown: the region and view of the own map, the tracked person (when
  // his map lies in the same region) and the listed positions.
  void Open();
  // The world map's listed positions again (the server's list came).
  void RefreshMarks();
  // 0 none, 1 left 80, 2 right 80, 3 up 60, 4 down 60; the view stays on the picture.
  void Scroll(int32_t Direction);
  // The own character's place; with Open set the region's picture is taken and the
  // view centred on him. It becomes the current region.
  TPoint2 PlaceOwn(bool Open, uint16_t Map, int32_t X, int32_t Y);

  void Draw(Twb_MenuHandler& handler) override;

  int32_t FRegionPic = -1;
  int32_t FPicWidth = 0, FPicHeight = 0;
  int32_t FViewX = 0, FViewY = 0;
  uint8_t FRegion = 0;
  TPoint2 FOwnPoint, FTrackPoint;
  std::array<TPoint2, kMarks> FMarks{};
  std::array<TTol_AddButton*, 4> FArrows{};
  int32_t FOwnPic = -1, FMarkPic = -1, FTrackPic = -1;
  // Whether the last frame drew the markers.
  bool FMarkersDrawn = false;
  TRandom FBlink;
};


// The window's factory, for the game session.
void RegisterRegionMap(TGameModule& m);
