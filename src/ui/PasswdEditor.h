#pragma once
// The password input: an editor that shows one "*" per byte of its text, without
// caption or links; its caret blinks every 6 painted frames.
#include "ui/Editor.h"

class Twb_PasswdEditor : public Twb_Editor {
 public:
  using Twb_Editor::Twb_Editor;

  static constexpr uint32_t kCaretBlinkFrames = 6;

  // One "*" per byte of Text.
  std::string StarText;

  void Paint() override;
};
