#pragma once
// The memo of the mail windows (and of the flower and mail-list windows): a wrapping
// multi-line editor whose loaded texts are cut into lines of 24 bytes, whatever its
// line width.
#include <string>

#include "ui/WrapMemo.h"

class TFep_Memo : public Twb_WrapMemo {
 public:
  using Twb_WrapMemo::Twb_WrapMemo;

  static constexpr int32_t kPieceBytes = 24;
  static constexpr char kLoadedEnd = ' ';

  // Pieces of 24 bytes (25 when a double-byte character starts at the 24th), each
  // ended by a space; the caret at the start.
  void SetText(const std::string& text) override;
};
