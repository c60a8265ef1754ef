#pragma once
// The menus of the two carried service items: the portable logistics service (goods
// left for other players and who may collect them) and the portable escort agency
// (goods consigned for escort, goods consigned to the player). A click on a line
// carries out its action and closes the menu; a click beside the lines does nothing.
// The escort lines wait while the player sends requests too fast, and the menu then
// stays.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/Form.h"

class TPortableServiceMenu : public Twb_Form {
 public:
  static constexpr int32_t kLineX = 80, kLineY = 100, kLinePitch = 28, kLineBottom = 13;

  TPortableServiceMenu(const char* Title, std::vector<const char*> Lines);
  ~TPortableServiceMenu() override;

  // To the front and modal.
  void Open();
  void Close();
  // The line (from 0) whose rectangle holds the point relative to the window; -1 none.
  int32_t LineAt(int32_t X, int32_t Y) const;

  void Paint() override;
  void Draw(Twb_MenuHandler& Handler) override;
  void MouseDown(TShiftState Shift, int X, int Y) override;

 protected:
  // Runs line Line's action; false keeps the menu open.
  virtual bool RunLine(int32_t Line) = 0;
  // Its global lets go of the menu as it closes.
  virtual void ForgetGlobal() = 0;

 private:
  const char* FTitle;
  std::vector<const char*> FLines;
  int32_t FHovered = -1;
};

class Twix_VIExpress : public TPortableServiceMenu {
 public:
  Twix_VIExpress();
  ~Twix_VIExpress() override;

 protected:
  bool RunLine(int32_t Line) override;
  void ForgetGlobal() override;
};

class Twix_VIBodyGuard : public TPortableServiceMenu {
 public:
  Twix_VIBodyGuard();
  ~Twix_VIBodyGuard() override;

 protected:
  bool RunLine(int32_t Line) override;
  void ForgetGlobal() override;
};

// The carried item (58518 the escort agency, 58519 the logistics service) was used.
void OpenPortableServiceMenu(uint16_t Item);
