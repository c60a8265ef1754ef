#pragma once
// The money house's two windows: the stored-items list (a left click takes one unit,
// a right click asks how many) and the store-items window (the bag by section in a
// 5 x 4 grid: a left click stores one unit, a right click asks how many). Both stay
// with the game session and start afresh for each visit; each frame they check that
// a bank opened through the pouch still has its pouch.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/Form.h"
#include "ui/RestingImage.h"

class Twb_Button;
class Twb_CloseButton;
class TOzm_ScrollBar;

// "%-15s X count": an item's name padded to fifteen bytes, then its count.
std::string BankRowText(uint16_t Item, uint32_t Count);

// A list of text rows, 18 to a page, in the 8 x 15 font from 20 pixels right of and 10
// below the box's corner; the row under the mouse is highlighted, and after 400 ms on
// one row its item's description opens once, 440 right of and 170 below the window's
// client origin. The bank's stored list and the collection bag share it.
class TBankRowList : public Twb_GrBasic {
 public:
  static constexpr int32_t kPageRows = 18, kCellHeight = 15, kTextX = 20, kTextY = 10;
  static constexpr uint16_t kBackColour = 12768, kTextColour = 0xFFFF, kHighlightColour = 0xFFE0;

  explicit TBankRowList(Twb_GrBasic* Parent);
  virtual void Clear();
  void AddLine(const std::string& Line) { FLines.push_back(Line); }
  int32_t LineCount() const { return static_cast<int32_t>(FLines.size()); }
  // The line under the screen point (x, y), counted from the first line; -1 for none.
  int32_t RowAt(int x, int y) const;
  // Paging: up by a page while the top stays at 0 or above; down while a full page
  // of lines lies from the top on.
  void PageUp();
  void PageDown();

  // The item a line stands for (value and tag as its description shows them); false
  // for none.
  virtual bool LineItem(int32_t Line, uint16_t& Item, uint16_t& Value, uint8_t& Tag) const = 0;

  void Paint() override {}
  void Draw(Twb_MenuHandler& Handler) override;
  void MouseLeave(int32_t a, int32_t b) override;

  static constexpr uint32_t kInfoDelayMs = 400;
  std::vector<std::string> FLines;
  int32_t FTop = 0;
  int32_t FSelected = -1;
  // Descriptions are off while a count is asked for a line.
  bool FDescriptions = true;
  int32_t FHoverLine = -1;
  uint32_t FHoverStart = 0;
  bool FInfoShown = false;
};

class TSC_BankListBox : public TBankRowList {
 public:
  using TBankRowList::TBankRowList;
  bool LineItem(int32_t Line, uint16_t& Item, uint16_t& Value, uint8_t& Tag) const override;
  void MouseDown(TShiftState Shift, int x, int y) override;
  void RightMouseDown(TShiftState Shift, int x, int y) override;
};

class TSC_BankReciveObjForm : public Twb_Form {
 public:
  TSC_BankReciveObjForm();
  ~TSC_BankReciveObjForm() override;
  // Shown, focused and modal.
  void Open();
  // Hidden and out of the modal state, its list emptied.
  void Shut();
  void ModalAgain();
  // The picture under the list; the counts over it.
  void Paint() override;
  void Draw(Twb_MenuHandler& Handler) override;

  TSC_BankListBox* FList = nullptr;
  Twb_Button* FUp = nullptr;
  Twb_Button* FDown = nullptr;
  Twb_Button* FOk = nullptr;
  Twb_CloseButton* FClose = nullptr;
};

class TSC_BankItemForm;

// A bag slot of the store window at Column 0..4, Row 0..3.
class TSC_BankItemImage : public Twb_RestingImage {
 public:
  TSC_BankItemImage(TSC_BankItemForm* Form, int32_t Column, int32_t Row);
  void Paint() override;
  void MouseDown(TShiftState Shift, int x, int y) override;
  void RightMouseDown(TShiftState Shift, int x, int y) override;

  TSC_BankItemForm* FForm;
  int32_t FColumn, FRow;
};

class TSC_BankItemForm : public Twb_Form {
 public:
  static constexpr int32_t kColumns = 5, kRows = 4;

  TSC_BankItemForm();
  ~TSC_BankItemForm() override;
  // A new visit: tab 1, every tab at its first row.
  void Restart();
  void Open();
  void Shut();
  void ModalAgain();
  // The close button: the pouch mark goes and the visit ends.
  void Close();
  void SelectTab(int32_t Tab);
  // The bag index a slot shows in the current tab; -1 past the section.
  int32_t EntryIndexOf(const TSC_BankItemImage& Slot) const;
  // A left (Single) or right click on a slot that shows an entry.
  void SlotClicked(const TSC_BankItemImage& Slot, bool Single);
  void OnSlotClick(int32_t Index);
  void UpdateScrollRange();

  void Paint() override;
  void Draw(Twb_MenuHandler& Handler) override;
  void MouseDown(TShiftState, int, int) override {}
  void RightMouseDown(TShiftState, int, int) override {}

  int32_t FTab = 1;
  std::array<int32_t, 5> FTabRow{};  // by section 1..4
  std::array<int32_t, 5> FTabMax{};
  std::array<Twb_Button*, 4> FTabs{};
  std::array<TSC_BankItemImage*, kColumns * kRows> FSlots{};
  TOzm_ScrollBar* FScroll = nullptr;
  Twb_CloseButton* FClose = nullptr;
};

