#pragma once
// The compose window of a letter: a recipient line, a title line and a text area, with
// buttons to send, to close, to pick recipients from the friend list and to take up a
// mail sent earlier. One class serves the four kinds of letter (a player's, to the
// whole organisation, to the whole sect, a confession), each kind under its own
// global so that windows of different kinds can be open together.
#include <cstdint>
#include <string>
#include <vector>

#include "features/trade/MailRules.h"
#include "ui/Form.h"

class Twb_Button;
class Twb_ScrollButton;
class TFep_Editor;
class TFep_Memo;

class TFep_EditMailForm : public Twb_Form {
 public:
  explicit TFep_EditMailForm(mail::TMailKind Kind);

  static constexpr int32_t kThumbTop = 111, kThumbBottom = 233;

  mail::TMailKind FKind;
  TFep_Editor* FRecipient = nullptr;
  TFep_Editor* FTitle = nullptr;
  Twb_Button* FSendButton = nullptr;
  Twb_Button* FCloseButton = nullptr;
  TFep_Memo* FMemo = nullptr;
  Twb_ScrollButton* FThumb = nullptr;
  Twb_Button* FLineUp = nullptr;
  Twb_Button* FLineDown = nullptr;
  Twb_Button* FFriendButton = nullptr;
  Twb_Button* FSavedButton = nullptr;
  bool FSavedListShown = false;
  bool FRecipientsFromList = false;
  int32_t FDecoration = -1;
  std::vector<std::string> FSavedTitles, FSavedBodies;

  // Shows the window with the focus on the given line.
  void ShowWith(Twb_GrBasic* Focus);
  // The openers' lines; Fixed keeps the recipient line from being typed in. The
  // friend-list and saved-mail buttons work again.
  void SetLines(const std::string& Recipient, const std::string& Title, bool Fixed);

  void SendClick();
  void CloseClick();
  void FriendListClick();
  void SavedMailClick();
  void ScrollUpClick();
  void ScrollDownClick();
  void ThumbMoved();
  void UpdateThumb();
  void FirstLineChanged() override { UpdateThumb(); }

  void Paint() override;

 private:
  // The request of this kind (nothing when the confession's conditions fail).
  void SendByKind(const std::string& Title, const std::string& Text);
};

