#pragma once
// One opened mail: its sender, title and text, with a reply button. Answering a
// confession letter writes a confession answer to its author.
#include <cstdint>

#include "ui/Form.h"

class Twb_Button;
class Twb_Label;
class Twb_ScrollButton;
class TFep_Image;
class TFep_Memo;

class TFep_ReadMailForm : public Twb_Form {
 public:
  TFep_ReadMailForm();
  ~TFep_ReadMailForm() override;

  static constexpr int32_t kThumbTop = 111, kThumbBottom = 233;

  Twb_Label* FSenderLine = nullptr;
  Twb_Label* FTitleLine = nullptr;
  Twb_Button* FReplyButton = nullptr;
  Twb_Button* FCloseButton = nullptr;
  TFep_Memo* FMemo = nullptr;
  Twb_ScrollButton* FThumb = nullptr;
  TFep_Image* FPicture = nullptr;
  Twb_Button* FLineUp = nullptr;
  Twb_Button* FLineDown = nullptr;

  // Entry 0 of the opened-mail container on the lines; its body filtered in place.
  void ShowEntry();
  void ReplyClick();
  void CloseClick();
  void ScrollUpClick();
  void ScrollDownClick();
  void ThumbMoved();
  void UpdateThumb();
  void FirstLineChanged() override { UpdateThumb(); }

  void Paint() override;
};

