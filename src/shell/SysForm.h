#pragma once
// The system menu of the game stage: ten picture buttons (online time, password,
// news, music, chat channels, sound, clearing and switching the on-screen chat,
// special options, leaving the game) and a close button. Each button hides the menu
// before its action runs. Created, put on the window stack and freed by the stage
// controller; the system button at the foot of the right-hand column shows it.
#include <array>
#include <cstdint>
#include <string>

#include "ui/Form.h"

class Twb_CloseButton;
class Twb_DoCloseButton;

class Twb_SysForm : public Twb_Form {
 public:
  Twb_SysForm();

  std::array<Twb_DoCloseButton*, 10> FButtons{};
  Twb_CloseButton* FCloseButton = nullptr;

  void Paint() override;

  void ShowOnlineTime();
  void ShowNewInfo();
  void ClearScreenChat();
  void ToggleScreenChat();
  void ToggleMusic();
  void ToggleSound();
  void OpenChangePassword();
  void OpenSpecial();
  void OpenChannels();
  void AskLeave();
  // Ends a pending battle command after every action.
  void CloseMenuAction();

  // "累计上线时间：" + hours + "小时" + minutes + "分" of a count of 75-second units.
  static std::string OnlineTimeText(uint32_t units);
  // The prison map, where the password cannot be changed.
  static constexpr uint16_t kPrisonMap = 1802;
};

// The live window, or null.
