#pragma once
// The film window: a small modal window that plays one of two short films frame by
// frame from "pic\smlanti.mrg" (240 x 180 JPEG frames on a framed background), each
// frame for its own time, then runs the end callback its opener set and closes.
// At most one exists (wb_JPGAnim); frames advance only while it is painted.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Jpeg.h"
#include "engine/pictures/Mem8bit.h"
#include "engine/pictures/PlainPic.h"
#include "ui/Form.h"

class Twb_MrgFile;

class TB_JPGAnim : public Twb_Form {
 public:
  static constexpr int kFrameWidth = 240, kFrameHeight = 180;

  TB_JPGAnim();
  ~TB_JPGAnim() override;
  // Loads the background and the first frame of the film (0 or 1).
  void Start(uint8_t Film);

  // Makes the window when none exists (the film of a window already open goes on),
  // then gives it the focus and makes it modal. The opener sets FOnEnd afterwards.
  static void Open(uint8_t Film);
  // Leaves the modal state and queues the window for freeing.
  static void Close();

  // The film's frame entry names, in order, for the display mode.
  static std::vector<std::string> FrameNames(uint8_t Film, bool Simplified);
  // The delay that starts at Position (0 for the film's first frame), or -1 when the
  // frame keeps the one before.
  static int32_t DelayChangeAt(uint8_t Film, int Position);
  // Decodes the open JPEG into the frame picture (240 x 180 RGB565).
  static bool DecodeFrame(TIJL_JpgToBmp& Decoder, Twb_PlainPic& Frame);

  void Tick();
  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;

  std::function<void()> FOnEnd;
  uint8_t FFilm = 0;
  int FPosition = 0;
  uint32_t FFrameTime = 0, FFrameDelay = 0;
  // The archive entry shown last (-1 before any), for the tests.
  int FShownEntry = -1;
  std::vector<int> FFrames;  // archive entry of each position, -1 when missing

 private:
  void PrepareFilm();
  void ShowFrame();

  std::unique_ptr<Twb_MrgFile> FArchive;
  TIJL_JpgToBmp FDecoder;
  Twb_PlainPic FFramePic;
  Twb_Mem8bit FBackground;
  bool FClosing = false;
};

