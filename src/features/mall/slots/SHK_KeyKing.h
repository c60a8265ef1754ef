#pragma once
// The box ranking: up to 20 players in the server's order with the boxes each opened,
// 14 rows at a time, and the own count. Not modal; it closes only by its button.
#include <array>
#include <cstdint>

#include "features/mall/slots/BoxRules.h"
#include "ui/Form.h"

class Twb_Button;
class Twb_CloseButton;
class Twb_ScrollButton;

class TSHK_KeyKing : public Twb_Form {
 public:
  TSHK_KeyKing();
  ~TSHK_KeyKing() override;

  // 20 entries, the visible rows, the focus.
  void ShowRanking(const std::array<boxes::TRankRow, boxes::kRankRows>& Rows);
  void Close();
  void ScrollBy(int Rows);
  // The thumb dragged: the top row it stands for (while more rows than fit).
  void ThumbMoved();

  int FEntries = 0, FTopIndex = 0, FVisibleRows = boxes::kRankVisibleRows;
  uint16_t FOwnCount = 0;
  std::array<boxes::TRankRow, boxes::kRankRows> FRows{};
  // The thumb on its track from 42 to 345.
  Twb_ScrollButton* FThumb = nullptr;

  void Paint() override;
  void Draw(Twb_MenuHandler& Handler) override;

 private:
  int FSide = -1;
  Twb_CloseButton* FCloseButton = nullptr;
  Twb_Button* FUpButton = nullptr;
  Twb_Button* FDownButton = nullptr;
};

