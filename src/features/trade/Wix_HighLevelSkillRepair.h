#pragma once
// The repair of an advanced item between its owner and a repairer (or one character
// repairing his own): the item goes into the repair cell, crystals into their grid,
// the owner may add items and money; every change goes to the server at once, which
// mirrors it into the other side's window.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/tables/Fep_ComPos.h"
#include "ui/Form.h"

class Twb_Button;
class Twb_CloseButton;
class Twb_Editor;
class TOzm_Grid;

class Twix_HighLevelSkillRepair : public Twb_Form {
 public:
  static constexpr uint8_t kGridMode = 2;

  Twix_HighLevelSkillRepair();
  ~Twix_HighLevelSkillRepair() override;

  // The focus on the window (repairer) or the money field (owner); modal.
  void Open();
  // The cell: who may drop, and what the dropped unit asks of the server.
  bool AcceptRepairItem() const;
  bool OnRepairItemDropped(uint16_t Item, uint16_t Value, uint8_t Tag);
  bool OnCrystalDropped(uint16_t Item, uint16_t Value, uint8_t Tag);
  bool AcceptGivenItem() const;
  // Items dropped back into the bag strip, by the caption of the grid they left.
  void OnItemTakenBack(uint16_t Item, uint16_t Value, uint8_t Tag, const std::string& From);
  void Confirm();
  void OfferMoney();
  void Close();
  // The craft level that a repair of one's own item by a tool asks for.
  bool HasCraftLevel() const;
  std::string CrystalHint() const;
  bool RepairerSide() const;

  // What the server mirrors from the other side.
  void MirrorRepairItem(uint16_t Item, uint16_t Value, uint8_t Tag);
  void MirrorCrystal(uint16_t Item, uint16_t Value, uint8_t Tag, bool Add);
  void MirrorGivenItem(uint16_t Item, uint16_t Value, uint8_t Tag, bool Add);
  void MirrorMoney(uint32_t Amount);
  // The deal ended: the window goes without an answer.
  void Dismiss();

  void Paint() override;

  CraftRecipe FRecipe{};
  uint16_t FPlacedItem = 0;
  // The crystal grid's entries: an emptied one stays, as the grid keeps it.
  struct TCrystalEntry {
    uint16_t Item = 0, Value = 0;
    uint8_t Tag = 0;
  };
  std::vector<TCrystalEntry> FCrystals;
  TOzm_Grid* FCell = nullptr;
  TOzm_Grid* FCrystalGrid = nullptr;
  TOzm_Grid* FGivenGrid = nullptr;
  TOzm_Grid* FBackGrid = nullptr;
  Twb_Editor* FMoney = nullptr;
  Twb_Button* FMoneyButton = nullptr;
  Twb_Button* FConfirm = nullptr;
  Twb_Button* FCancel = nullptr;
  Twb_CloseButton* FClose = nullptr;

 private:
  void SetRecipe(uint16_t Item);
  void AddCrystalEntry(uint16_t Item, uint16_t Value, uint8_t Tag);
  void EmptyCrystalEntry(uint16_t Item, uint16_t Value, uint8_t Tag);
  // A unit replaced by a drop onto a filled cell, answered once the drop is taken.
  struct TReplaced {
    bool Set = false;
    uint16_t Item = 0, Value = 0;
    uint8_t Tag = 0;
  };
  TReplaced FCrystalReplaced, FGivenReplaced;
  int32_t FPictureScroll = -1, FPictureSkill = -1;
  bool FClosed = false;
};

// Message 189/11: the window (made when absent) opens.
void OpenAdvancedRepair();
