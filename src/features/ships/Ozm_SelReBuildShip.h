#pragma once
// The ship pick list: the player's ships the server sends for one action (186/14
// rebuild, 15 set sail, 44 supply, 47 sell or consign, 49 repair, 83 load thunderbolt
// bombs); a click on a ship carries the action out. Most actions are one ship
// request; selling asks for confirmation and consigning for a price.
//
// Modal from its fill until it closes; a dialog it opens takes the modal state and
// its answer hands it back. One at a time in wb_SelReBuildShip.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ui/Form.h"

class Twb_CloseButton;

class TOzm_SelReBuildShip : public Twb_Form {
 public:
  enum : uint8_t { kRebuild = 1, kSetSail, kSupply, kSell, kRepair, kLoadBombs, kConsign };
  struct TRow {
    uint8_t Class = 0;
    std::string Name;
    uint8_t Id = 0;
    int32_t Value = 0;       // the ship's value (sell, consign) or the repair cost
    uint8_t AwaitsRepair = 0;  // rebuild and bombs: 1 must be repaired first
    std::string ValueText;   // sell and consign: "价值:" value " 两"
  };
  static constexpr int32_t kRebuildMoney = 10'000;
  static constexpr int32_t kHighestConsignPrice = 12'000'000;
  static constexpr uint8_t kHighestConsignClass = 3;

  TOzm_SelReBuildShip();
  ~TOzm_SelReBuildShip() override;

  // The mode, the rows of the payload (a malformed record ends the reading; the rows
  // before it stay), the title; then the focus and the modal state. Consigning clears
  // the choice dialog's mark that chose it.
  void Fill(uint8_t Mode, std::string_view Payload);
  void OnSellConfirm(bool Ok);
  void OnConsignPrice(bool Ok, int32_t Price);
  void Close();

  void Paint() override;
  void Draw(Twb_MenuHandler& Handler) override;
  void MouseDown(TShiftState Shift, int X, int Y) override;

  // The 0-based row at a screen point; -1 for none.
  int32_t RowAt(int32_t X, int32_t Y) const;
  static const char* Verb(uint8_t Mode);

  uint8_t FMode = 0;
  int32_t FSelected = -1;  // 1-based, -1 none
  std::vector<TRow> FRows;
  std::string FTitle;
  Twb_CloseButton* FCloseButton = nullptr;

 private:
  bool ReadRow(TRow& Row, std::string_view& Payload) const;
  void RunRow(const TRow& Row);
  void TakeModal();
};

// A list of the mode is opened on the payload (an open one closes first).
void OpenShipPickList(uint8_t Mode, std::string_view Payload);
