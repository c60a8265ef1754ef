#pragma once
// The inlay and strengthening window: a piece of equipment and a material item go into
// two cells, and OK asks the server to inlay or strengthen. One window serves four
// modes fixed at its opening: 1 attribute inlay, 2 the heaven-forged weapons, 3 the
// weapon and armour inlay, 4 the stone strengthening. Modes 1 to 3 send and close;
// mode 4 stays and shows the server's answer (the level reached) with its level pips
// and the effect of the current and the next level.
#include <cstdint>
#include <string>

#include "ui/Form.h"

class Twb_Button;
class TOzm_Grid;
struct TOzm_GridItem;

class TTol_Inlay : public Twb_Form {
 public:
  TTol_Inlay();
  ~TTol_Inlay() override;

  // Lays the window out for the mode (1..4), lists the fitting bag items and makes it
  // the focus and modal.
  void Open(uint8_t Mode);
  // Releases the modal hold and hands the window back (the Cancel button).
  void Close();
  // The OK button.
  void Confirm();
  // The server's answer in mode 4: result 0 failed, 1 succeeded; the level the
  // equipment has now (0: it broke). Other modes ignore it.
  void ShowResult(uint8_t Result, uint8_t Level);
  // The accept tests of the cells and of the list; false refuses the drop.
  bool AcceptEquipment(uint16_t Item, uint16_t Value, uint8_t Tag);
  bool AcceptMaterial(uint16_t Item, uint16_t Value, uint8_t Tag);
  bool AcceptIntoList(uint16_t Slot);
  // The texts of the current and the next level, for level N of the equipment.
  void ShowLevelInfo(int32_t N);

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;

  // What a cell holds (its item 0 when it is empty).
  const TOzm_GridItem& EquipmentCell() const;
  const TOzm_GridItem& MaterialCell() const;
  // The highest level of a suit stone: the record's own, at most 15 (a record holds
  // the values of levels 1 to 15 only).
  static int32_t SuitStoneMaxLevel(int32_t Index);

  uint8_t FMode = 1;
  Twb_Button* FOkButton = nullptr;
  Twb_Button* FCancelButton = nullptr;
  TOzm_Grid* FList = nullptr;
  TOzm_Grid* FEquipment = nullptr;
  TOzm_Grid* FMaterial = nullptr;
  int32_t FPipPicture = -1;
  // Mode 4: the equipment's place in the suit-stone table (-1 none), its highest
  // level, the pip row's offset, and the two level texts with their places.
  int32_t FSuitIndex = -1;
  int32_t FMaxLevel = 0;
  int32_t FPipOffset = 0;
  std::string FCurrentText, FNextText;
  int32_t FCurrentX = 0, FNextX = 0, FTextY = 0;

 private:
  bool FClosed = false;
  TOzm_GridItem* CellOf(TOzm_Grid* Grid) const;
  void FillList();
  void Send(const std::string& Request);
};

// Closes an open inlay window and opens a new one in the mode.
void OpenInlayWindow(uint8_t Mode);
// The server's mode-4 answer; nothing while no window is open.
void InlayResult(uint8_t Result, uint8_t Level);
