#pragma once
// The parts workshop of the construction screen: the captain picks the next part to
// be made for the ship under construction (13 a page) and who makes it, himself
// (his materials and skills are checked first) or a player near the dock whom he
// pays a wage. Either way one ship request goes out (9C 02: maker id, ship index,
// part code, wage) and the workshop closes. It has no background of its own: the
// construction screen draws it, and the chosen part's picture, while Making is set.
//
// Modal while open; one at a time in wb_DoShipItem.
#include <cstdint>
#include <string>
#include <vector>

#include "features/ships/ShipTables.h"
#include "ui/Form.h"

class Twb_Button;
class Twb_CloseButton;

class TOzm_DoShipItem : public Twb_Form {
 public:
  static constexpr int32_t kPageRows = 13;

  TOzm_DoShipItem();
  ~TOzm_DoShipItem() override;

  // The parts that can be made: neither code 0 nor 66, with a durability, in table
  // order. Hides the warehouse's chat line and two paging buttons meanwhile; then the
  // focus and the modal state.
  void Open(const TShipItemTable& Parts);
  void Close();
  bool HasMaterials() const;
  bool HasSkills() const;
  void OnMakeClick();
  void OnHireClick();
  void PageUp();
  void PageDown();
  void OnWorkerName(bool Ok, const std::string& Name);
  void OnWorkerWage(bool Ok, int32_t Wage);

  void Paint() override;
  void Draw(Twb_MenuHandler& Handler) override;
  void MouseDown(TShiftState Shift, int X, int Y) override;

  // The listed part at a screen point on the shown page; -1 for none.
  int32_t PartAt(int32_t X, int32_t Y) const;
  const TShipItem* Selected() const;

  Twb_Button* FMakeButton = nullptr;
  Twb_Button* FHireButton = nullptr;
  Twb_Button* FPrevButton = nullptr;
  Twb_Button* FNextButton = nullptr;
  Twb_CloseButton* FCloseButton = nullptr;
  int32_t FFirstShown = 0;
  int32_t FSelected = -1;
  std::string FWorkerName;
  int32_t FLastIndex = -1;
  std::vector<TShipItem> FParts;

 private:
  void SendMake(int32_t MakerId, int32_t Wage);
  void ShowWarehouseControls(bool Shown);
};

// The construction's empty builder slot was clicked: the workshop opens on the
// construction's part table (unless one is open).
void OpenShipWorkshop();
