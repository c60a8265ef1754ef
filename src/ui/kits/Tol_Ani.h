#pragma once
// A grid of equal frames from one picture played at a position, with four ways of
// ending: looping, one row, a play time, or sliding left to a limit. Frames of an
// archive picture go into the shared screen picture; frames of an interface picture
// onto the back buffer.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/Types.h"
#include "ui/Notify.h"

class Twb_Mem8bit;
class Twb_MrgFile;

class TTol_Ani {
 public:
  // Entry Name of the open archive, cut into Columns x Rows frames; loops.
  TTol_Ani(Twb_MrgFile& Archive, const std::string& Name, int32_t Columns, int32_t Rows);
  // An interface picture of Columns x Rows frames of FrameWidth x FrameHeight.
  static std::unique_ptr<TTol_Ani> CreateFromPicture(int Picture, int32_t FrameWidth, int32_t FrameHeight,
                                                     int32_t Columns, int32_t Rows);
  virtual ~TTol_Ani();
  TTol_Ani(const TTol_Ani&) = delete;
  TTol_Ani& operator=(const TTol_Ani&) = delete;

  uint8_t Source = 1;  // 1 archive picture, 2 interface picture
  std::unique_ptr<Twb_Mem8bit> Pic;
  int PicNo = -1;
  int32_t Columns = 1, Rows = 1;
  int32_t FrameWidth = 0, FrameHeight = 0;
  TRect SrcRect{};
  int32_t X = 0, Y = 0;
  uint32_t FrameDelay = 0;
  uint32_t Duration = 0;  // end mode 3; 0 endless
  uint32_t StartTime = 0, FrameTime = 0;
  int32_t FrameCounter = 0;
  bool Playing = false;
  uint8_t EndMode = 1;  // 0, 1 loop; 2 one row; 3 timed; 4 slide left
  int32_t SlideLimit = 0;
  TNotify OnFinished;

  void Play(int32_t x, int32_t y, uint32_t frameDelay, uint32_t duration);
  void Update();
  virtual void Draw();

 private:
  TTol_Ani() = default;
  // One update without the end notification; true when it ends (or slides) now.
  bool Step();
  void Finished();
};
