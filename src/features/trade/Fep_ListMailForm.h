#pragma once
// The mailbox list as the server reports it: each mail's read state, title and
// sender, with mark boxes to delete mails, a click on a row to open it, and buttons
// to answer the selected mail or start a new one.
#include <cstdint>

#include "ui/Form.h"

class Twb_Button;
class Twb_Label;
class Twb_ScrollButton;
class TFep_ListBox;

class TFep_ListMailForm : public Twb_Form {
 public:
  TFep_ListMailForm();
  ~TFep_ListMailForm() override;

  static constexpr int32_t kPageRows = 8, kThumbTop = 126, kThumbBottom = 280;
  // The read and delete requests carry a row in one byte.
  static constexpr int32_t kLastAddressableRow = 255;

  Twb_Label* FTotalLabel = nullptr;
  Twb_Label* FUnreadLabel = nullptr;
  Twb_Button* FDeleteButton = nullptr;
  Twb_Button* FReplyButton = nullptr;
  Twb_Button* FCloseButton = nullptr;
  Twb_Button* FNewMailButton = nullptr;
  TFep_ListBox* FList = nullptr;
  Twb_ScrollButton* FThumb = nullptr;
  Twb_Button* FRowUp = nullptr;
  Twb_Button* FRowDown = nullptr;

  // The rows again from the mailbox list container.
  void FillList();
  void DeleteClick();
  void ReplyClick();
  void NewMailClick();
  void CloseClick();
  void ScrollUpClick();
  void ScrollDownClick();
  void ThumbMoved();
  void UpdateThumb();

  void Paint() override;
};

