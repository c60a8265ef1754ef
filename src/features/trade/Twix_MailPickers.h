#pragma once
// The two small modal pickers of the compose window: the friend list, whose clicked
// names go onto (or come off) the player's letter's recipient line, and the list of
// saved mails, whose clicked title puts that mail's text into the text area of the
// compose window that opened it.
#include <cstdint>
#include <string>
#include <vector>

#include "features/trade/MailRules.h"
#include "ui/Form.h"

class Twb_Button;
class Twb_ScrollButton;
class TFep_EditMailForm;

class Twix_FriListForm : public Twb_Form {
 public:
  Twix_FriListForm();

  static constexpr int32_t kPageRows = 12, kThumbTop = 78, kThumbBottom = 300;

  int32_t FTrack = -1;
  Twb_Button* FRowUp = nullptr;
  Twb_Button* FRowDown = nullptr;
  int32_t FRowCount = 0;
  int32_t FLastRow = -1;
  int32_t FVisibleRows = 0;
  int32_t FOffset = 0;
  Twb_ScrollButton* FThumb = nullptr;
  Twb_Button* FCloseButton = nullptr;
  std::vector<std::string> FNames;

  // The friend list's names, none picked; the window modal with the focus.
  void FillList();
  void CloseClick();
  void ScrollUpClick();
  void ScrollDownClick();
  void ThumbMoved();
  void UpdateThumb();
  // The screen rectangle of visible row I.
  TRect RowRect(int32_t I) const;

  void Paint() override;
  void Draw(Twb_MenuHandler& Handler) override;
  void MouseDown(TShiftState Shift, int X, int Y) override;
};

class Twix_MailListForm : public Twb_Form {
 public:
  Twix_MailListForm();

  static constexpr int32_t kShownRows = 11;

  int32_t FTrack = -1;
  Twb_Button* FRowUp = nullptr;
  Twb_Button* FRowDown = nullptr;
  Twb_ScrollButton* FThumb = nullptr;
  Twb_Button* FCloseButton = nullptr;
  mail::TMailKind FKind = mail::TMailKind::Player;
  int32_t FLastRow = -1;

  // Bound to the compose window of that kind; modal with the focus.
  void Open(mail::TMailKind Kind);
  void CloseClick();
  // The compose window the list belongs to, when it is still open.
  TFep_EditMailForm* Bound() const;
  // The screen rectangle of saved mail I.
  TRect RowRect(int32_t I) const;

  void Paint() override;
  void Draw(Twb_MenuHandler& Handler) override;
  void MouseDown(TShiftState Shift, int X, int Y) override;
};

// The friend picker for the player's letter, and the saved-mail list of a compose
// window.
void OpenFriendPicker();
void OpenSavedMailPicker(TFep_EditMailForm& Form);
