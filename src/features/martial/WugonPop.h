#pragma once
// The pop-up list of the self-made art windows: the rows of the creation window
// (owner kind 1, four rows at a time, with the level of each listed art) or the
// sound list of the light-effect panel (owner kind 2, seven rows). A click on a row
// hands its index (the scroll offset plus the visible row) to the owner.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/PopForm.h"

class TOzm_WugonPop : public TOzm_PopForm {
 public:
  explicit TOzm_WugonPop(uint8_t OwnerKind);

  uint8_t FOwnerKind = 1;
  std::vector<std::string> FRows;
  // Owner kind 1: the level of each row's art, drawn after its text while not empty.
  std::vector<uint16_t> FLevels;
  std::function<void(int32_t Row)> OnRow;
  int32_t FTrackPicture = -1;

  // Rows from the owner: the texts, back to the first row.
  void SetRows(std::vector<std::string> Rows);
  void CreateScroller() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int x, int y) override;
  // The visible row whose hit area (x 5..132, 16 high from 22 + 20 k) holds the
  // screen point; -1 none.
  int32_t RowAt(int x, int y) const;
};
