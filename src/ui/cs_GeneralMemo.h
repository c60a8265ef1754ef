#pragma once
// The memo of the sky-lantern windows: the wrapping multi-line editor, loading a text
// by its CRs. Tcs_AirLightMemo is the same widget under the lantern windows' name.
#include <string>

#include "ui/WrapMemo.h"

class Tcs_GeneralMemo : public Twb_WrapMemo {
 public:
  using Twb_WrapMemo::Twb_WrapMemo;

  // A line per CR, the CR its terminator; a line that would be longer than the line
  // width is cut at the width (on a character boundary) and ended by a CR of its own,
  // its rest starting the next line. What follows the last CR is the last line as it
  // is, its own last byte its terminator: callers end such a text with a spare byte.
  void SetText(const std::string& text) override;
  void CaretToLineEnd() { CaretColumn = CurrentLength; }
};

class Tcs_AirLightMemo : public Tcs_GeneralMemo {
 public:
  using Tcs_GeneralMemo::Tcs_GeneralMemo;
};
