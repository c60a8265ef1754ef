#pragma once
// The address and subject fields of the mail edit window: a single-line editor with
// its own caret picture that edits its text as stored, without item links. Tab, Page
// Up and Page Down, which the base editor hands to its events, do nothing here.
#include <string>

#include "ui/Editor.h"

class TFep_Editor : public Twb_Editor {
 public:
  explicit TFep_Editor(Twb_GrBasic* parent);

  void KeyDown(uint16_t& key, TShiftState shift) override;
  // The text as it is: no byte starts a link.
  std::string BuildDisplay() override;
};
