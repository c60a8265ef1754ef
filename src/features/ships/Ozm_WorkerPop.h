#pragma once
// The crew pop-up of the ship control window: resting the mouse on a post icon shows
// who holds the masts (kind 1), the gun decks (2), the repair rooms (3) and the
// stand-by places (4), or the captain, the ship's name, the sea zone, the position
// and the game time (5). A click on a crew member or on another player's captain
// makes him the talk target of the window's chat line.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Types.h"
#include "ui/PopForm.h"

class TOzm_CtrlBoat;

class TOzm_WorkerPop : public Twb_PopForm {
 public:
  static constexpr int32_t kLeft = 181, kTop = 340, kWidth = 435, kHeight = 130;

  TOzm_WorkerPop();
  ~TOzm_WorkerPop() override;

  // One line: where it is drawn (relative to the pop-up), its text, the rectangle a
  // click and the hover take (empty for a line nobody is behind) and the crew id a
  // click makes the talk target. Masts also name their sail frame.
  struct TLine {
    int32_t X = 0, Y = 0;
    std::string Text;
    TRect Hit{};
    int32_t Id = 0;
    bool Mast = false;
    uint8_t SailFrame = 0;
  };
  // The lines of the current kind out of the window's post tables, the ship manager
  // and the scene's clock.
  std::vector<TLine> Lines(const TOzm_CtrlBoat& Ctrl) const;

  // "11月  2日 子时 0刻": the month and day counted from 0, the double hour 0 to 11.
  static std::string GameTimeText(int32_t Month, int32_t Day, int32_t Hour, int32_t Quarter);
  // The cell of the sail strip of sail frame 1 to 16 (empty for 0 and above 16):
  // frames 1 to 8 in the first row of 22 x 23 cells, 9 to 16 in the second.
  static TRect SailCell(uint8_t Frame);

  void Paint() override;
  void Draw(Twb_MenuHandler& Handler) override;
  void MouseDown(TShiftState Shift, int X, int Y) override;

  // 1 to 5, set by the window's post icons; 7 the compact ship menu's sea-zone name,
  // FTitle, alone.
  uint8_t FKind = 1;
  std::string FTitle;

 private:
  int32_t FBackground = -1, FPostFrame = -1, FSails = -1;
};

