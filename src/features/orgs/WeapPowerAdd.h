#pragma once
// The ancient weapons' attribute upgrade of the headquarters workshop: the weapons this
// ground upgrades and the attribute crystals of the bag on a strip; one weapon the
// server registered and one crystal dropped on their slots, confirm sends both.
#include <cstdint>

#include "net/requests/OrgRequests.h"
#include "ui/Form.h"

class Twb_Button;
class TOzm_Grid;

class Tqor_WeapPowerAdd : public Twb_Form {
 public:
  Tqor_WeapPowerAdd();
  ~Tqor_WeapPowerAdd() override;

  void Open();
  void FillItemStrip();
  // The slots' and the strip's drops; false refuses the drop.
  bool AcceptWeapon(uint16_t Item, uint16_t Value, uint8_t Tag);
  bool AcceptCrystal(uint16_t Item, uint16_t Value, uint8_t Tag);
  bool OnStripDrop(uint16_t Item);
  void Confirm();
  void Close();

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;

  TUpgradePiece FWeapon;
  TUpgradePiece FCrystal;
  Twb_Button* FConfirmButton = nullptr;
  Twb_Button* FCloseButton = nullptr;
  TOzm_Grid* FStrip = nullptr;
  TOzm_Grid* FWeaponSlot = nullptr;
  TOzm_Grid* FCrystalSlot = nullptr;

 private:
  bool FClosed = false;
};

// The workshop menu's weapon entry: the window when none is open.
void OpenWeaponPowerWindow();
// The server registered the weapon: one of its forty ancient-weapon records holds the
// weapon's value and item number.
bool AncientWeaponRegistered(uint16_t Item, uint16_t Value);
