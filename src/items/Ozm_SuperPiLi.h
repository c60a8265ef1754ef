#pragma once
// The storage pouch: item 58276 keeps up to 100 items on the server. Its choice list
// asks to store or take out; the server answers with the pouch's contents and this
// window opens in the chosen mode. Store: bag items dragged onto the right grid are
// picked to be stored, within the room left. Take out: a right click on an item of
// the pouch (left grid) picks it, within the load and the bag's room. Confirm sends
// one request listing the picks. Modal, one at a time.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/Form.h"

class Twb_Button;
class Twb_CloseButton;
class TOzm_Grid;

class TOzm_SuperPiLi : public Twb_Form {
 public:
  static constexpr uint8_t kStore = 1, kTake = 2;
  static constexpr int32_t kCapacity = 100;
  static constexpr int32_t kHeldLimit = 300;
  static constexpr uint16_t kPouchItem = 58276;

  TOzm_SuperPiLi();
  // Storing or taking (kStore, kTake): the grids' cells and what they take. Once, before
  // Fill.
  void SetMode(uint8_t Mode);

  // The pouch's entries (5 bytes each); a trailing partial entry is logged and left
  // out. Then the window becomes the focused modal one.
  void Fill(const std::string& Payload);
  // May the item be picked for storing; a refusal shows its notice.
  bool StoreAccept(uint16_t Item);
  // The activation check refuses an activated item.
  bool StoreDropTest(uint16_t Item, uint16_t Value, uint8_t Tag);
  void StoreUnpick(uint16_t Item, uint16_t Value, uint8_t Tag, uint16_t Slot);
  bool TakeAccept(uint16_t Item);
  void TakePick(uint16_t Item, uint16_t Value, uint8_t Tag, uint16_t Slot);
  void TakeUnpick(uint16_t Item, uint16_t Value, uint8_t Tag, uint16_t Slot);
  void ReturnAll();
  void Confirm();
  void Close();

  // Items in the right grid; their total weight.
  int32_t Picked() const;
  int32_t PickedWeight() const;
  int32_t LeftCount() const;
  // Not storable: kinds 4, 8 and 12 and the pouch carrier, save the three exceptions.
  static bool Storable(uint16_t Item);

  void Paint() override;

  uint8_t FMode = kStore;
  Twb_CloseButton* FCloseButton = nullptr;
  Twb_Button* FConfirmButton = nullptr;
  Twb_Button* FReturnButton = nullptr;
  TOzm_Grid* FLeft = nullptr;
  TOzm_Grid* FRight = nullptr;
  Twb_Button* FSortButton = nullptr;
  std::vector<std::string> FStored;
  int32_t FSpace = 0;
  int32_t FPickedWeight = 0;
  bool FClosed = false;
};

// The choice list's pick: 1 store, otherwise take out; asks the server for the list.
void AskPouchContents(int32_t Row);
// The server's list (184/177): opens the window in the chosen mode after the checks.
void OpenPouchWindow(const std::string& Payload);
// The server's results: 178 stored, 179 taken out, 180 the holds-items flag.
void PouchStored(const std::string& Payload);
void PouchTakenOut(const std::string& Payload);
void PouchHoldsItems(const std::string& Payload);
