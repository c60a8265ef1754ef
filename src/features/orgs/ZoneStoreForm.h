#pragma once
// The rest of the headquarters' buildings: the window that lists the organisation's
// stock of building objects (180/7), the menu of a storage cabinet (180/9), and what a
// click on a building that acts like a character does (beds, cabinets, the altars of
// the holy beasts).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "features/orgs/FeatureListBoxes.h"
#include "ui/Form.h"

class Twb_Button;
class Twb_CloseButton;
class TFep_NPCModule;

// The store window: at (67, 68) from the first store message until it is closed.
class TFep_ZoneStoreForm : public Twb_Form, public IListPageOwner {
 public:
  static constexpr size_t kRows = 71;
  struct TRow {
    int32_t Code = 0;  // 0 = a free row
    int32_t Total = 0;
    int32_t Used = 0;
  };

  TFep_ZoneStoreForm();

  // Into the first free row; nothing when all 71 are used.
  void AddItem(int32_t Code, int32_t Total, int32_t Used);
  // Codes 75 and 77 count for 76 and 78; searched in catalogue C, then A, then B.
  static std::string ItemName(int32_t Code);
  // Whether a code is listed on a map: the named grounds leave out what they cannot
  // build.
  static bool Listed(int32_t Code, int32_t Map);
  void Refill();
  void PageUp();
  void PageDown();
  void Close();

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  int32_t ListPage() const override { return FPage; }

  std::array<TRow, kRows> FRows{};
  int32_t FPage = 0;
  TFep_ListBox6* FList = nullptr;
  Twb_Button* FPageUp = nullptr;
  Twb_Button* FPageDown = nullptr;
  Twb_CloseButton* FClose = nullptr;
};

// The cabinet's menu: store items, take items, cancel; any click ends it.
class TFep_BoxSelectMenu : public Twb_Form {
 public:
  // At the mouse position the headquarters view holds.
  TFep_BoxSelectMenu();
  ~TFep_BoxSelectMenu() override;

  // The bank's item window, through the bank's service 2.
  void OpenBankItemWindow();
  // The headquarters view's box-kind flag.
  uint8_t BoxKindFlag() const;
  // Queues the menu for freeing and clears its slot.
  void CloseMenu();

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;

  TFep_ListBox7* FList = nullptr;
};

// 180/7: the store of the character's map; records {code, total, used} fill a new
// window, an open one only refreshes.
struct TZoneStoreRecord {
  uint8_t Code = 0;
  uint16_t Total = 0;
  uint16_t Used = 0;
};
void ShowZoneStore(int32_t Map, const std::vector<TZoneStoreRecord>& Records);
// 180/9: a refusal, or the cabinet's menu (one at most).
void OpenCabinetMenu(bool Refused);
// A left press on a building of the headquarters.
void ClickZoneBuilding(const TFep_NPCModule& Building);
// The answer to the bed's question.
void ConfirmRest(bool Ok);
