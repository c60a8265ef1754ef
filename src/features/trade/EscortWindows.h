#pragma once
// The escort agency's and the post office's windows: the consignment window over the
// bag (four tabs of 5 x 4 slots), the receive window and the two job windows, with
// the list box the receive window and the escort job list share and the post office's
// simpler one.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "features/trade/EscortRules.h"
#include "ui/Form.h"
#include "ui/ItemCell.h"
#include "ui/MenuHandler.h"

class Twb_Button;
class Twb_CloseButton;
class Twb_TabButton;
class TOzm_ScrollBar;
class TSC_BodyGaurdItemForm;

// A bag slot of the consignment window: shows the entry when it is usable; a left
// click takes one entry, a right click asks how many.
class TSC_BodyGaurdItemImage : public Twb_ItemCell {
 public:
  TSC_BodyGaurdItemImage(TSC_BodyGaurdItemForm* Owner, int32_t Column, int32_t Row);
  void Paint() override;
  void MouseDown(TShiftState Shift, int X, int Y) override;
  void MouseUp(TShiftState, int, int) override {}
  void RightMouseDown(TShiftState Shift, int X, int Y) override;

  int32_t FColumn, FRow;

 private:
  void Clicked(uint8_t ClickMode);
  TSC_BodyGaurdItemForm* FOwner;
};

class TSC_BodyGaurdItemForm : public Twb_Form {
 public:
  static constexpr int kBagColumns = 5, kBagRows = 4;

  TSC_BodyGaurdItemForm();
  ~TSC_BodyGaurdItemForm() override;

  // The bag entry of a slot of the selected tab; -1 past the bag.
  int32_t BagIndexOf(const TSC_BodyGaurdItemImage& Slot) const;
  void SlotClicked(TSC_BodyGaurdItemImage& Slot);
  void SelectTab(int Tab);
  void UpdateScrollRange();
  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;

  int FTab = 1;
  std::array<int32_t, 5> FTabRow{}, FTabMax{};
  std::array<TSC_BodyGaurdItemImage*, kBagColumns * kBagRows> FSlots{};
  std::array<Twb_TabButton*, 4> FTabs{};
  TOzm_ScrollBar* FScroll = nullptr;
  Twb_CloseButton* FCloseButton = nullptr;
};

// Fourteen rows at a time on a dark green box; rows are marked by the selection
// rules of the receive list, and a press hands the anchor to the owner.
class TSC_BodyGaurdListBox : public Twb_GrBasic {
 public:
  static constexpr int32_t kShownRows = 14;
  explicit TSC_BodyGaurdListBox(Twb_GrBasic* Parent);

  void AddItem(const std::string& Text);
  void Clear();
  void Paint() override {}
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState Shift, int X, int Y) override;
  void RightMouseDown(TShiftState Shift, int X, int Y) override;
  // The absolute row whose text lies under the point; -1 none.
  int32_t RowAt(int X, int Y) const;
  int32_t RowCount() const { return static_cast<int32_t>(FRows.size()); }

  std::vector<std::string> FRows;
  escort_rules::TEscortSelection FSelection;
  std::function<void(int32_t Anchor)> OnSelect;
  int32_t FFirstRow = 0;
  int32_t FCharWidth = 8, FLineHeight = 15;
  int32_t FLastHovered = -1;
  bool FInfoShown = false;
  // The post office's box: no footer, no hint and no item description.
  bool FPlain = false;
};

// The post office's rows: a press marks the row (the others stay) and takes its job.
class TSC_PostOfficeListBox : public TSC_BodyGaurdListBox {
 public:
  explicit TSC_PostOfficeListBox(Twb_GrBasic* Parent) : TSC_BodyGaurdListBox(Parent) { FPlain = true; }
  void MouseDown(TShiftState Shift, int X, int Y) override;
};

class TSC_BodyGaurdReciveObjForm : public Twb_Form {
 public:
  TSC_BodyGaurdReciveObjForm();
  ~TSC_BodyGaurdReciveObjForm() override;
  void PageUp();
  void PageDown();
  void ReceiveSelected();
  void Paint() override;
  void RightMouseDown(TShiftState, int, int) override {}

  Twb_Button* FPageUp = nullptr;
  Twb_Button* FPageDown = nullptr;
  Twb_CloseButton* FCloseButton = nullptr;
  Twb_Button* FReceive = nullptr;
  bool FHint = false;
  TSC_BodyGaurdListBox* FList = nullptr;
};

class TSC_BodyGaurdListCanSendForm : public Twb_Form {
 public:
  TSC_BodyGaurdListCanSendForm();
  ~TSC_BodyGaurdListCanSendForm() override;
  void JobChosen(int32_t Row);
  void Paint() override;

  Twb_CloseButton* FCloseButton = nullptr;
  TSC_BodyGaurdListBox* FList = nullptr;
};

class TSC_PostOfficeWorkForm : public Twb_Form {
 public:
  TSC_PostOfficeWorkForm();
  ~TSC_PostOfficeWorkForm() override;
  void JobChosen(int32_t Row);
  void CloseClick();
  void Paint() override;

  Twb_CloseButton* FCloseButton = nullptr;
  TSC_PostOfficeListBox* FList = nullptr;
};

// Shows the window on the stack (modal when asked).
void ShowEscortWindow(Twb_Form& Form, bool Modal);
// Takes the window off the stack and frees it by the stack's queue; its global is
// emptied at once.
template <class T>
void CloseEscortWindow(T*& Global) {
  if (T* form = std::exchange(Global, nullptr)) DismissForm(form);
}
