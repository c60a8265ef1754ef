#pragma once
// The workshop of an organisation headquarters: a click on a workshop building (the
// holy beasts' altars, models 93..97 and 160..162) opens its menu of five services,
// crafting, the equipment attribute upgrade, the holy beast's upgrade, the holy-beast
// window and the ancient weapons' attribute window. The attribute upgrade window takes
// the ground's necklace and attribute stone and sends both to the server.
#include <array>
#include <cstddef>
#include <cstdint>

#include "features/orgs/WorkshopRules.h"
#include "net/requests/OrgRequests.h"
#include "ui/Form.h"

class Twb_Button;
class Twb_CloseButton;
class TOzm_Grid;

// The menu: modal, re-asserting its focus every frame, until a service is chosen or
// its close button is pressed.
class Tqor_ZoneCompound_Pop : public Twb_Form {
 public:
  Tqor_ZoneCompound_Pop();
  ~Tqor_ZoneCompound_Pop() override;

  void Close();

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int x, int y) override;

  // The building's module kind, which the crafting chooser takes.
  int32_t ModuleKind = 0;
  Twb_CloseButton* FCloseButton = nullptr;

 private:
  bool FClosed = false;
};

// The equipment attribute upgrade: the ground's necklaces and stones on a strip, one
// of each dropped on its slot, confirm sends both.
class Tqor_ZoneCompound : public Twb_Form {
 public:
  Tqor_ZoneCompound();
  ~Tqor_ZoneCompound() override;

  // Fills the strip from the bag, focused and modal.
  void Open();
  void FillItemList();
  // The slots' and the strip's drops; false refuses the drop.
  bool AcceptNecklace(uint16_t Item, uint16_t Value, uint8_t Tag);
  bool AcceptStone(uint16_t Item, uint16_t Value, uint8_t Tag);
  bool OnListDrop(uint16_t Item);
  void Confirm();
  void Close();

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;

  TUpgradePiece FNecklace;
  TUpgradePiece FStone;
  Twb_Button* FConfirmButton = nullptr;
  Twb_Button* FCancelButton = nullptr;
  TOzm_Grid* FItemList = nullptr;
  TOzm_Grid* FNecklaceSlot = nullptr;
  TOzm_Grid* FStoneSlot = nullptr;

 private:
  bool FClosed = false;
};

// The headquarters view's click on a workshop building of the module kind: the menu,
// unless a menu or the beast's feeding window is already open.
void OpenWorkshopMenu(int32_t ModuleKind);
// Carries out the menu entry 0..4; any other entry only closes the menu.
void RunWorkshopEntry(Tqor_ZoneCompound_Pop& Menu, int32_t Entry);

// The strip and the slots of the item windows of the workshop: a strip of one row at
// (64, 131), 272 x 50, on four tabs that show the bag's tab pictures (the bag sections
// the items come from), and a one-cell slot at (X, Y), 38 x 38. The inlay window
// places them elsewhere in its stone mode.
TOzm_Grid* WorkshopStrip(Twb_Form& Window, int32_t X = 64, int32_t Y = 131);
// The strip's tabs emptied to the given numbers of empty cells.
void ResetWorkshopStrip(TOzm_Grid& Strip, const std::array<size_t, 4>& Cells);
// The strip shows its first tab that holds an item (the first tab when none does).
void ShowFirstFilledTab(TOzm_Grid& Strip);
TOzm_Grid* WorkshopSlot(Twb_Form& Window, int32_t X, int32_t Y = 322);
// The strip with its tabs (the current one over the others), or a slot.
void DrawWorkshopGrid(TOzm_Grid& Grid, Twb_MenuHandler& Handler);
// The window's title and its two slot labels, as both item windows draw them.
void DrawWorkshopTexts(const Twb_Form& Window, const char* Title, const char* Left, const char* Right);
