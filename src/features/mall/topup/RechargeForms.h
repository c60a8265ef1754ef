#pragma once
// The top-up outside band 4: the method choice (a prepaid card, Alipay, WeChat), the
// prepaid card's window and the mobile-payment window with the payment QR picture.
#include <cstdint>
#include <string>

#include "ui/DialogForm.h"

class Twb_Editor;
class Twb_PasswdEditor;

// The choice and the card window are 318 wide, so that their buttons lie inside them.
constexpr int32_t kRechargeLeft = 242, kRechargeTop = 188, kRechargeWidth = 318, kRechargeHeight = 240;

class Twb_SelectRechargeForm : public Twb_DialogForm {
 public:
  Twb_SelectRechargeForm();

  Twb_Button* CardButton = nullptr;
  Twb_Button* AlipayButton = nullptr;
  Twb_Button* WeChatButton = nullptr;
  Twb_Button* CloseBox = nullptr;

  // Shown, the Alipay button focused, modal.
  void Open();
  void ChooseCard();
  void ChooseAlipay();
  void ChooseWeChat();
  // The close box: the modal hold goes, the window hides.
  void Close();

  void Paint() override;
};

class Twb_UsePointCardForm : public Twb_DialogForm {
 public:
  Twb_UsePointCardForm();

  Twb_Editor* CardEditor = nullptr;
  Twb_PasswdEditor* PasswordEditor = nullptr;
  Twb_Button* OKButton = nullptr;
  Twb_Button* CancelButton = nullptr;

  // Empty editors, the card editor focused, modal.
  void Open();
  // Refused while the batch window is shown or waits; a card of 10 to 20 bytes each
  // goes out and the window is freed; otherwise the box and the texts stay.
  void Confirm();
  void Close();

  void Paint() override;
};

class Twb_PhoneRechargeForm : public Twb_DialogForm {
 public:
  static constexpr int32_t kWidth = 300;
  static constexpr int32_t kPictureX = 79, kPictureY = 48;

  Twb_PhoneRechargeForm();

  Twb_Button* CloseBox = nullptr;
  Twb_Button* RefreshButton = nullptr;
  uint8_t FMode = 2;  // 2 Alipay, 4 WeChat
  bool FFirstRefresh = true;

  void Open();
  void Refresh();
  // Off the window stack at once and freed.
  void Close();
  // The picture of the mode; 0 while it is not loaded.
  int32_t PictureNo() const;
  // A missing picture is built again, at most once in five seconds.
  void RetryPicture();

  void Paint() override;
};
