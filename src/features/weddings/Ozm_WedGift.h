#pragma once
// The wedding gift window: the bag in four tabs as a grid of icons and three gift
// slots for the guests' lottery. An offered item is dragged from its cell: released
// over a slot it goes there, released elsewhere into the first empty slot (so a plain
// click fills the first empty slot); a release on a filled slot gives it back; OK sends the gifts (mode 1, the
// first setting after a booking) or their change (mode 2, opened with the gifts
// chosen before). The entries are a copy of the bag taken at opening.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "features/weddings/WeddingRules.h"
#include "ui/Form.h"
#include "ui/ItemHoverTimer.h"

class Twb_Button;
class Twb_ScrollBar;

struct TWedGiftEntry {
  uint16_t Item = 0;
  uint16_t Value = 0;
  uint8_t Tag = 0;
  uint8_t BagState = 0;
  // 1 offered, 2 in a gift slot, 3 not offered (the bag entry is in use); 0 an added
  // place not used.
  uint8_t ViewState = 0;
};

struct TWedGiftSlot {
  uint16_t Item = 0;
  uint16_t Value = 0;
  uint8_t Tag = 0;
  uint8_t Tab = 0;
};

class TOzm_WedGift : public Twb_Form {
 public:
  static constexpr int kTabs = 4, kColumns = 5, kRows = 4;
  TOzm_WedGift();
  ~TOzm_WedGift() override;

  void Open(uint8_t Mode, const std::string& Payload);
  // Moves an entry of a tab (1..4) into a gift slot (0..2) under the gift rules.
  void PlaceGift(int Slot, int Tab, size_t Entry);
  // Gives a filled slot's item back to its tab.
  void TakeBack(int Slot);
  void SelectTab(int Tab);
  void OkClick();
  void CancelClick();
  void Close();

  // An entry shows in the grid and may be picked.
  bool Offered(int Tab, size_t Entry) const;
  // The entry index of a grid cell of the current tab; -1 past the tab's entries.
  int64_t EntryOfCell(int Column, int Row) const;
  bool AllSlotsEmpty() const;
  std::array<TWeddingGiftWire, 3> SlotGifts() const;

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int x, int y) override;
  void MouseUp(TShiftState shift, int x, int y) override;

  uint8_t FMode = 1;
  int FTab = 1;
  std::array<std::vector<TWedGiftEntry>, kTabs> FEntries{};
  std::array<int32_t, kTabs> FScrollRow{};
  std::array<int32_t, kTabs> FLastRow{};
  std::array<TWeddingGiftWire, 3> FGiftsBefore{};
  std::array<TWedGiftSlot, 3> FSlots{};
  Twb_Button* FOkButton = nullptr;
  Twb_Button* FCancelButton = nullptr;
  // Its position is the current tab's first grid row.
  Twb_ScrollBar* FScrollBar = nullptr;
  // The entry of the current tab whose icon the mouse carries, -1 none; the slot
  // (0..2) under the release, 255 none.
  int64_t FDragEntry = -1;
  uint8_t FDropSlot = 255;
  // The filled cell (0..19) or slot (20..22) the mouse rests on, -1 none, and the wait
  // of its description.
  int FHoverPlace = -1;
  TItemHoverTimer FHoverTimer;
  static constexpr uint32_t kDescriptionDelay = 400;

 private:
  void AskNoGifts();
  void Regain();
  // The filled cell or slot under the point, its item and its corner; -1 for none.
  int FilledPlaceAt(int32_t X, int32_t Y, TWedGiftSlot& Item, TPoint& Corner) const;
  void FollowHover(int32_t X, int32_t Y);
  // The gift slot (0..2) under the point, -1 for none.
  int SlotAt(int32_t X, int32_t Y) const;
  // The scroll bar follows the current tab's rows.
  void SetScrollRange();
};

