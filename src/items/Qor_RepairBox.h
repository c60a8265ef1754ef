#pragma once
// The repair box: the player picks, from the equipment in the bag that the box can
// mend, up to as many pieces as the box has uses left and sends one repair request
// for them; the server mends them and uses the box. Ten pieces to a page. Modal, one
// at a time, opened by the box items from the bag.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/Form.h"

class Twb_Button;
class Twb_CloseButton;

class Tqor_RepairBox : public Twb_Form {
 public:
  static constexpr int32_t kRows = 10;

  struct TEntry {
    uint16_t Item = 0;  // 0 no entry
    uint16_t Value = 0;
    uint8_t Tag = 0;
    std::string Name;
    std::string Rate;
    uint8_t Selected = 0;
    // The repair rate in percent (tag x 100 / stack size; 0 for a stack size of 0).
    int32_t Percent = 0;
    // The item record's stack size, for the condition word.
    uint8_t Full = 0;
  };

  Tqor_RepairBox();

  // The repair kind of a box item; 0 for any other item.
  static int32_t KindOf(uint16_t BoxItem);
  // The condition word and its colour of a piece with tag C of a stack size N.
  static std::pair<std::string, uint16_t> ConditionWord(uint8_t C, uint8_t N);

  // Stores the box and its uses and keeps the box the focused modal window.
  void ShowBox(uint16_t ItemNo, uint8_t UsesLeft);
  // The candidates from bag sections 1 (kind K) and 2 (kind K + 1), then page 1.
  void FillList();
  void FillPage();
  void PageUp();
  void PageDown();
  // The repair request of the selected pieces, then closes; nothing while none is.
  void SendRepair();
  void CloseBox();
  // The row 1..10 under the screen point; 0 when none.
  int32_t RowAt(int32_t X, int32_t Y) const;
  void ClickRow(int32_t Row);

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int x, int y) override;

  Twb_Button* FPageUpButton = nullptr;
  Twb_Button* FPageDownButton = nullptr;
  Twb_Button* FOKButton = nullptr;
  Twb_CloseButton* FCloseButton = nullptr;
  uint16_t FBoxItemNo = 0;
  uint8_t FUsesLeft = 0;
  int32_t FRepairKind = 0;
  std::array<TEntry, kRows + 1> FPageRows{};  // 1..10
  std::vector<TEntry> FEntries;               // entry 0 is blank
  int32_t FEntryCount = 0;
  int32_t FSelectedCount = 0;
  int32_t FPage = 1;
  int32_t FPageCount = 1;
  bool FClosed = false;
};

// The greeting-card reader: one of six New Year greetings on a card, kept while the
// card stays open; any click on the card closes it.
class TQor_ReadBeatifyCard : public Twb_Form {
 public:
  static constexpr int32_t kGreetings = 6, kLines = 7;
  static const std::array<std::array<const char*, kLines>, kGreetings> kGreetingLines;

  TQor_ReadBeatifyCard();

  void ShowCard();
  void Close();

  void Paint() override;
  void MouseDown(TShiftState shift, int x, int y) override;

  uint8_t FVariant = 1;  // 1..6
  bool FClosed = false;
};

// The greeting card used from the bag or the item bar: the reader made, put on the
// window stack and shown; false (nothing done) while one is open already.
bool OpenGreetingCardReader();
