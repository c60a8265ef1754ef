#pragma once
// The jewel box: up to 30 kinds of jewels, at most 5 of each. The server opens it
// with the box's content; the jewels the character carries stand in a grid, the stored
// ones in a list of six rows. A right click on a carried jewel asks how many to put in,
// a click on a stored row how many to take out; each answer is one request.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ui/Form.h"

class Twb_Button;
class Twb_CloseButton;
class TOzm_Grid;

struct TJewelRow {
  uint16_t Item = 0;  // 0: a free row
  uint8_t Count = 0;
  std::string Name;
  uint32_t Weight = 0;
};

namespace jewel_box {
constexpr size_t kRows = 30;
constexpr uint8_t kMostOfOne = 5;
// The box's content: records {u16 item, u8 count} to the end of Data. Past the
// thirtieth the records are dropped (logged); a short tail is left.
std::vector<TJewelRow> ParseStoredList(std::string_view Data);
// The items the box takes.
bool IsJewel(uint16_t Item);
}  // namespace jewel_box

class Twix_JewelBox : public Twb_Form {
 public:
  static constexpr int32_t kShown = 6;

  Twix_JewelBox();
  ~Twix_JewelBox() override;

  // Fills the table from the payload, brings the box up, modal.
  void Open(std::string_view Data);
  void Close();
  // A carried jewel right-clicked: its row (a free one claimed) and the amount prompt.
  void OnGridRightClick(uint16_t Item);
  void OnPutAmount(bool Ok, int32_t Amount);
  // A stored row (0..5 of those shown) clicked: the amount prompt.
  void TakeRow(int32_t ShownRow);
  void OnTakeAmount(bool Ok, int32_t Amount);
  void ScrollUp();
  void ScrollDown();
  // The shown row under a window point; -1 none.
  int32_t ShownRowAt(int32_t X, int32_t Y) const;

  void Paint() override;
  void Draw(Twb_MenuHandler& Handler) override;
  void MouseDown(TShiftState Shift, int X, int Y) override;

  std::vector<TJewelRow> FTable = std::vector<TJewelRow>(jewel_box::kRows);
  int32_t FStoredRows = 0;
  int32_t FFirstShown = 0;
  int32_t FShownRows = 0;
  int32_t FSelected = 0;
  uint8_t FSelectedCount = 0;
  // A row claimed for a put-in that the server has not taken yet; -1 none.
  int32_t FClaimed = -1;
  int32_t FThumbTop = 280;
  int32_t FHoverRow = -1;
  TOzm_Grid* FGrid = nullptr;
  Twb_Button* FUpButton = nullptr;
  Twb_Button* FDownButton = nullptr;
  Twb_CloseButton* FCloseButton = nullptr;

 private:
  void PlaceThumb();
  // A claimed row the put-in did not use becomes free again.
  void FreeClaim();
};

// Server message 188/79: a box made and opened unless one is up already.
void OpenJewelBox(std::string_view Data);
// The put-in or take-out answered: the box goes.
void FreeJewelBox();
