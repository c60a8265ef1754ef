/*
 * Steps through the frames of a picture grid by the shared clock and draws the current one. Play
 * sets position, timing and counters; after that Draw advances and paints, while Update only
 * advances. Both run Step, so calling both in one pass moves a sliding animation twice. OnFinished
 * is called after the painting.
 */
#include "ui/kits/Tol_Ani.h"

#include "engine/MrgFile.h"
#include "engine/pictures/Mem8bit.h"
#include "engine/util/FrameClock.h"
#include "ui/WidgetPaint.h"
#include "ui/kits/ScreenPicDraw.h"
#include "ui/kits/Tol_Helpers.h"

TTol_Ani::TTol_Ani(Twb_MrgFile& Archive, const std::string& Name, int32_t columns, int32_t rows)
    : Pic(LoadArchivePicture(Archive, Name)) {
  // A grid of no frames would divide by zero below.
  Columns = columns < 1 ? 1 : columns;
  Rows = rows < 1 ? 1 : rows;
  if (Pic) {
    FrameWidth = Pic->Width / Columns;
    FrameHeight = Pic->Height / Rows;
  }
  SrcRect = TRect{0, 0, FrameWidth, FrameHeight};
}

std::unique_ptr<TTol_Ani> TTol_Ani::CreateFromPicture(int Picture, int32_t frameWidth, int32_t frameHeight,
                                                     int32_t columns, int32_t rows) {
  std::unique_ptr<TTol_Ani> a(new TTol_Ani());
  a->Source = 2;
  a->EndMode = 0;
  a->PicNo = Picture;
  a->FrameWidth = frameWidth;
  a->FrameHeight = frameHeight;
  a->Columns = columns < 1 ? 1 : columns;
  a->Rows = rows < 1 ? 1 : rows;
  a->SrcRect = TRect{0, 0, frameWidth, frameHeight};
  return a;
}

// Defined here, where Twb_Mem8bit is a complete type, because the unique_ptr must be able to
// delete it.
TTol_Ani::~TTol_Ani() = default;

void TTol_Ani::Play(int32_t x, int32_t y, uint32_t frameDelay, uint32_t duration) {
  Playing = true;
  X = x;
  Y = y;
  FrameDelay = frameDelay;
  Duration = duration;
  StartTime = wb_NowTime;
  FrameTime = 0;
  FrameCounter = 0;
}

bool TTol_Ani::Step() {
  const uint32_t now = wb_NowTime;
  // The unsigned difference stays right when the clock wraps. Play's FrameTime of 0 makes the
  // first frame due at once if the clock is already past FrameDelay.
  if (now - FrameTime > FrameDelay) {
    FrameTime = now;
    const int32_t frames = Columns * Rows;
    if (FrameCounter >= frames) FrameCounter %= frames;
    // In a grid of 4 columns and 2 rows of 32 x 32 frames, counter 5 gives row 1, column 1 and the
    // source (32, 32, 64, 64).
    const int32_t row = FrameCounter / Columns, column = FrameCounter % Columns;
    SrcRect = TRect{column * FrameWidth, row * FrameHeight, (column + 1) * FrameWidth, (row + 1) * FrameHeight};
    ++FrameCounter;
  }
  bool finished = false;
  switch (EndMode) {
    case 2:
      // The last frame of the row is never shown.
      if (FrameCounter == Columns - 1) {
        Playing = false;
        finished = true;
      }
      break;
    case 3:
      if (Duration != 0 && now - StartTime > Duration) {
        Playing = false;
        finished = true;
      }
      break;
    case 4:
      X -= 3;
      if (X < SlideLimit) Playing = false;
      finished = true;
      break;
    default: break;
  }
  return finished;
}

void TTol_Ani::Finished() {
  // A copy is called, so the handler may replace OnFinished or free this object while it runs.
  if (const TNotify f = OnFinished) f();
}

void TTol_Ani::Update() {
  if (Step()) Finished();
}

void TTol_Ani::Draw() {
  if (!Playing) return;
  const bool finished = Step();
  if (Source == 1 && Pic) ScreenDrawRect(*Pic, X, Y, SrcRect);
  if (Source == 2) WidgetPaint().DrawPictureRect(PicNo, X, Y, SrcRect, true);
  // Last: the owner may free the animation when it hears of its end.
  if (finished) Finished();
}
