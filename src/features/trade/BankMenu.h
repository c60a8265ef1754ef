#pragma once
// The bank pouch's menu: the bank's five services and a way out, away from the bank's
// counter. Each line starts its service and closes the menu; storing and taking items
// wait while the player sends requests too fast, and the menu then stays.
#include <array>
#include <cstdint>

#include "ui/Form.h"

class Twix_VIBank : public Twb_Form {
 public:
  static constexpr int32_t kLines = 6, kLineX = 80, kLineY = 100, kLinePitch = 28, kLineHeight = 13;
  static const std::array<const char*, kLines> kLineTexts;

  Twix_VIBank();
  ~Twix_VIBank() override;
  void Show();
  void Close();
  // The line whose rectangle holds the point relative to the window; -1 for none.
  static int32_t LineAt(int32_t x, int32_t y);

  void Paint() override;
  void Draw(Twb_MenuHandler& Handler) override;
  void MouseDown(TShiftState Shift, int x, int y) override;
};

// The pouch at section-3 place Place was used: the bank's services are open through
// it (each request costs it a use) and the menu shows.
void OpenPortableBank(int32_t Place);
