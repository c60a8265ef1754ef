#pragma once
// What the champion-king contest's two windows share: the framed scrolling list with
// its close button, one-row buttons and the thumb placed on their column, and the
// close that takes the window off the stack once (freed after the click that closed
// it).
#include <cstdint>

#include "ui/ScrollForm.h"

class TQV_KingWindow : public TOzm_ScrollForm {
 protected:
  struct TLayout {
    const char* Background;
    int32_t Left, Top, Width, Height;
    int32_t CloseX, UpX, DownY, ThumbX, ThumbBottom;
  };
  static constexpr int32_t kThumbTop = 42;
  explicit TQV_KingWindow(const TLayout& Layout, int32_t ShownRows);
  // False when it was closed before.
  bool CloseOnce();

 private:
  bool FClosed = false;
};
