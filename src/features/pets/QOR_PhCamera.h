#pragma once
// The writer of a screenshot's side file: beside the picture it records who was on
// the screen (the time, the server, the own map and place, and every character and NPC
// around the own figure, or every battle unit). The screenshot key makes one when none
// exists and has it write the file of the picture just taken; the layout is
// PsfLayout.h's.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Clock.h"

class QOR_PhCamera {
 public:
  // Room a side file has for figures: slots 5 to 255.
  static constexpr int32_t kCapacity = 255;
  // Figures gathered around the own one on a map, characters first.
  static constexpr int32_t kMapFigureLimit = 250;
  // The units at most scanned in a battle.
  static constexpr int32_t kBattleScan = 500;

  struct TFigure {
    int32_t Id = 0;
    int32_t X = 0, Y = 0;  // screen place: map point minus the view origin
    std::string Name;      // its first 24 bytes
  };

  // Writes PictureFile's side file (".psf" for ".bmp"). Mode 1 for a picture of the
  // map, 2 for one of a battle; Time is when it was taken. A scene that records no
  // figures in that mode gets an empty file. False when the file cannot be created or
  // written (logged): the caller then keeps no picture either.
  bool WriteSideFile(const std::string& PictureFile, int Mode, TDateTime Time);
  // The characters and then the NPCs within the screen around the own figure, at most
  // kMapFigureLimit and never more than Capacity.
  int32_t CollectFigures(std::vector<TFigure>& Entries, int32_t Capacity) const;

  // The server's clock as its last time notice told it; the stage fills it in.
  std::string FServerTimeText;
};
