#pragma once
// One picture element of an element scene: an 8-bit picture (decoded to RGB565) at a
// scene pixel position, still, animated by frames stacked in the picture, drawn with a
// band of it, tinted or added. The scene handle makes 800 of them once (four layers of
// 200) and refills their fields and pictures whenever it loads a scene.
//
// Pictures are found by key in the scene picture archives, newest first
// ("pic\Scene12.mrg" down to "pic\Scene2.mrg"), then in "pic\ScenePic.mrg".
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/pictures/Mem8bit.h"
#include "scene/SCTime.h"

class Twb_MrgFile;
class Twb_PlainPic;

class TElmHandle {
 public:
  // Mask 1 x 1, not placed, a new timer and an empty picture; all else 0.
  TElmHandle();
  TElmHandle(const TElmHandle&) = delete;
  TElmHandle& operator=(const TElmHandle&) = delete;

  // Loads the picture named Key into FPicture from the first archive that holds it;
  // FKey is not changed. A key no archive holds leaves the picture as it was. A
  // picture that does not decode fails this element only: a log line, and the
  // picture stays as it was. True when a picture was decoded.
  bool LoadPicture(const std::string& Key);
  // Frees the picture and gives the element a new empty one.
  void ResetPicture();
  // Shows From's picture too: a scene load decodes each key once for all the
  // elements that show it. A later load or reset of either gives it a picture of its
  // own again; the two never change each other's.
  void SharePicture(const TElmHandle& From) { FPicture = From.FPicture; }
  // Draws the element with its top-left corner at (X, Y) of Target: animated frames,
  // a band chosen by PartMode with the tint or copy of BlendMode, or the whole
  // picture. MapNo is the own character's map (the land-plot maps shift a few known
  // pictures by their key).
  void Draw(Twb_PlainPic& Target, int32_t X, int32_t Y, uint8_t PartMode, uint8_t BlendMode, uint16_t MapNo);

  // The colour a blend mode 1..9 adds to every drawn pixel; 0 for the other modes.
  static uint16_t TintOf(uint8_t BlendMode);

  std::unique_ptr<TSCTime> FTimer;
  uint8_t FPlaced = 0;  // 1 once filled from a scene record
  int32_t FFrame = 0;   // current animation frame; a load keeps it, a draw wraps it
  std::shared_ptr<Twb_Mem8bit> FPicture;  // never null; possibly shown by other elements too
  uint16_t FInterval = 0;  // ms between frames
  std::string FKey;        // the picture's entry name, at most 50 bytes
  uint16_t FFrameWidth = 0;
  uint16_t FFrameHeight = 0;  // frames are stacked downwards
  uint16_t FPartHeight = 0;   // height of one band of the part modes
  uint8_t FState = 0;         // 0 after a load, 1 shown on request, 5 hidden
  uint16_t FX = 0;            // scene pixels of the top-left corner
  uint16_t FY = 0;
  uint16_t FExtra = 0;  // kept from the record, not interpreted
  int16_t FRow = 0;     // depth row: the element sorts at FRow x 20 + 20
  uint8_t FAnimMode = 0;  // 0 still, 1 animated copy, 2 animated additive; others draw nothing
  uint8_t FFrameCount = 0;
  uint8_t FMaskCols = 1;
  uint8_t FMaskRows = 1;
};

// The scene picture archives: index n holds "pic\Scene<n>.mrg" (n = 2..12) while the
// scene handle that opened them lives; null otherwise, and indexes 0 and 1 always.
inline std::array<Twb_MrgFile*, 13> wb_SceneArchives{};
// "pic\ScenePic.mrg", open from the program's start to its end (null outside).
inline Twb_MrgFile* wb_ScenePicArchive = nullptr;

// The unit's set-up and finalisation: opens "pic\ScenePic.mrg" under the data folder
// and frees it again.
void OpenScenePicArchive();
void CloseScenePicArchive();
