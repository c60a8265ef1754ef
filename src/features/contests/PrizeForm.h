#pragma once
// The prize ranking form: the winner of a contest orders the prizes of the first three
// ranks by dragging them between a pool of one prize kind and three rank slots, and OK
// sends the three item numbers. With it the two item slots that show an item's
// description once the mouse rests on them: the draggable prize slot and the display
// slot of other windows.
#include <array>
#include <cstdint>
#include <vector>

#include "ui/Form.h"
#include "ui/RestingImage.h"

class TObject;

// Prize slot: holds an item number (0 nothing); not drawn while it is dragged.
class Twb_PrizeImage : public Twb_RestingImage {
 public:
  using Twb_RestingImage::Twb_RestingImage;

  uint32_t FItem = 0;

  // Holds the item (0 empties it).
  void SetItem(uint32_t Item);
  void Paint() override;
  // A double click on a prize slot picks nothing: the slot is moved by dragging only.
  void DblClick() override {}
  void MouseDown(TShiftState shift, int x, int y) override;

 protected:
  void PaintItem();
};

// Display slot: drawn while dragged as well.
class Twb_OrderImage : public Twb_PrizeImage {
 public:
  using Twb_PrizeImage::Twb_PrizeImage;
  void Paint() override;
};

// The three prize kinds (1..3), 30 item numbers each; the form shows the first 15.
extern const std::array<std::array<uint16_t, 30>, 3> ContestPrizeItems;

class Twb_PrizeForm : public Twb_Form {
 public:
  static constexpr int32_t kPoolColumns = 6, kPoolRows = 3, kRanks = 3, kShownEntries = 15;

  Twb_PrizeForm();

  // Pool slot 3 c + r sits at column c, row r.
  std::array<Twb_PrizeImage*, kPoolColumns * kPoolRows> FPool{};
  std::array<Twb_PrizeImage*, kRanks> FRanks{};

  Twb_PrizeImage* PoolSlot(int32_t Column, int32_t Row) const { return FPool[static_cast<size_t>(3 * Column + Row)]; }
  // Every slot empty.
  void ClearSlots();
  // Fills the rank slots with the chosen items of kind 1..3 found among its entries
  // (each entry once, at most three), then the pool row by row with the entries left;
  // none chosen puts the first three entries on the ranks. Another kind leaves all
  // slots empty.
  void ShowPrizes(const std::vector<uint16_t>& Chosen, int32_t Kind);
  // OK: refused with a notice while a rank is empty; else the three ranks go out and
  // the form hides.
  void SubmitRanks();
  // The end of a drag from Source over Target: two item slots exchange what they hold.
  static void SwapSlots(Twb_Image* Source, TObject* Target);

  void Paint() override;
};

