#pragma once
// The champion-king contest's prize box "请选择欲提领物品": the prizes the player may
// withdraw, ten rows at a time; a click on a row asks how many of it to take and
// sends the withdrawal. The contest message opens it with the prize list and closes
// it; so do its close button and a change of map.
#include <cstdint>

#include "features/contests/KingWindow.h"

class TQV_KingBox : public TQV_KingWindow {
 public:
  TQV_KingBox();
  ~TQV_KingBox() override;

  static constexpr int32_t kShownRows = 10;

  // Rows: the prize records received; never more than the table holds.
  void Open(int32_t Rows);
  void Close() override;
  // The number prompt's answer for the remembered item.
  void QuantityEntered(bool Ok, int32_t Number);

  // The record (0-based) whose row holds the screen point; -1 for none.
  int32_t RowAt(int32_t X, int32_t Y) const;

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int x, int y) override;

  // The item whose quantity is being asked.
  uint16_t FItem = 0;

 private:
  int32_t RowsDrawn() const;
};

// A change of map closes the box.
void CloseKingBoxForMapChange();
