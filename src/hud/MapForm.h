#pragma once
// The world map: a full-screen mosaic of map sheets with the place labels, the player's
// own position, the positions the server lists when the map opens, and for a minute
// the player a pet tracked down. Four arrow buttons scroll over a fixed grid of pages;
// while none has been pressed since the map was shown, the page follows the player's
// map. Ctrl+M opens it and any key or a click on the map closes it (the input rules).
#include <array>
#include <cstdint>

#include "hud/MapFormRules.h"
#include "ui/Form.h"

class Twb_Button;

// What the map reads of the game each frame, gathered in one place so that the rules
// stay testable: the scene kind, the own map and position (the ridden vehicle's
// position while riding), and the pet tracking result.
struct TWorldMapInputs {
  uint8_t SceneKind = 0;
  uint16_t OwnMap = 0;
  int32_t OwnX = 0, OwnY = 0;
  uint16_t TrackMap = 0;
  int32_t TrackX = 0, TrackY = 0;
  uint32_t TrackTime = 0;
};

class TFep_MapForm : public Twb_Form {
 public:
  TFep_MapForm();

  static constexpr int32_t kMaxMarks = 10;
  // A tracking result is shown for this long.
  static constexpr uint32_t kTrackMs = 60'000;

  struct TMark {
    uint16_t Map = 0, X = 0, Y = 0;
  };

  void Draw(Twb_MenuHandler& handler) override;

  void ScrollLeftClick();
  void ScrollRightClick();
  void ScrollUpClick();
  void ScrollDownClick();
  void ChoosePage(const TWorldMapInputs& In);

  // The server's answer to the map's request: six-byte records {map, x, y}, at most
  // ten kept.
  void SetMarks(const uint8_t* Data, size_t Length);

  int32_t FOwnMarkPic = -1;
  int32_t FListMarkPic = -1;
  int32_t FTargetPic = -1;
  int32_t FPageCol = 0;
  int32_t FPageRow = 0;
  int32_t FPageWidth = 400;
  int32_t FPageHeight = 300;
  uint8_t FPageCols = 4;
  uint8_t FPageRows = 2;
  bool FScrolled = false;
  uint8_t FBlink = 0;
  std::array<TMark, kMaxMarks> FMarks{};
  uint8_t FMarkCount = 0;
  uint8_t FOpenState = 0;
  Twb_Button* FBtnLeft = nullptr;
  Twb_Button* FBtnRight = nullptr;
  Twb_Button* FBtnUp = nullptr;
  Twb_Button* FBtnDown = nullptr;

 private:
  void CheckLocalMap(const TWorldMapInputs& In);
  void DrawSheets();
  void DrawLabels(int32_t XOffset, int32_t YOffset);
  void DrawMarkers(const TWorldMapInputs& In, worldmap::TPoint2 Offset);
  void DrawListedMarks(worldmap::TPoint2 Offset);
  void DrawTrackedTarget(const TWorldMapInputs& In, worldmap::TPoint2 Offset);
  int32_t FCityIconPic = -1;
};


// Where the map reads the game: the running game's objects, or a test's own values.
class IWorldMapSource {
 public:
  virtual ~IWorldMapSource() = default;
  virtual TWorldMapInputs Read() const = 0;
  // The tracking result's minute is over.
  virtual void EndTracking() = 0;
};
// The installed source, or the one that reads the running game.
IWorldMapSource& WorldMapSource();
// Installs a source (null returns to the game's); the caller keeps it alive.
void SetWorldMapSource(IWorldMapSource* Source);
