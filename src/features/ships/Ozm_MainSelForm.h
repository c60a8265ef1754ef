#pragma once
// The shipyard menu: the first window at a shipyard or a harbour, in three modes.
// Mode 1, the shipyard: a new ship, rebuilding, repairing. Mode 2, the harbour: taking
// a ship out, buying, selling, supplies and (type 5) consigning; the short harbour menu
// (type 4) offers supplies and repair. Mode 3, the ship market: the ships players put
// up for sale (186/104, rows added by 105 and removed by 106), from which one is bought
// and named. Most entries send one ship request and close the menu; the server's list
// of ships opens the pick list next.
//
// Modal while open; one at a time in wb_MainSelForm.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ui/Form.h"

class Twb_CloseButton;
class TOzm_ScrollBar;

class TOzm_MainSelForm : public Twb_Form {
 public:
  // One ship offered in the market, its fields kept together so that adding and
  // removing rows never puts one ship's price beside another's name.
  struct TShipRow {
    uint8_t Id = 0;
    uint8_t Class = 0;
    int32_t Price = 0;
    std::string Name;  // as received (its length is the wire's)
    std::string Text;  // the row as drawn
  };
  static constexpr int32_t kMarketRows = 16;
  static constexpr int32_t kMarketRowPitch = 21;
  static constexpr uint32_t kBuyMoney = 200'000;
  static constexpr uint8_t kBuyFishing = 5;

  TOzm_MainSelForm();
  ~TOzm_MainSelForm() override;

  // The layout of the mode, the entry set of the type, no row selected.
  void Setup(uint8_t Mode, uint8_t Type);

  // Modes 1 and 2: the entries of the type; mode 3: the ship records of the payload
  // (a malformed record ends the reading; the rows before it stay). Then the menu takes
  // the focus and the modal state.
  void FillMenu(std::string_view Payload);
  void AddShipRow(std::string_view Payload);
  void RemoveShipRow(std::string_view Payload);
  // The name of a ship part the market's table knows; empty otherwise.
  std::string GetPartName(uint8_t Part) const;
  // The selected market row still offers the ship the player clicked.
  bool StillOffersBoughtShip() const;
  void OnNewShipName(bool Ok, const std::string& Text);
  void OnBoughtShipName(bool Ok, const std::string& Text);
  // Closing sends the market's farewell; Dismiss closes without a request.
  void Close();
  void Dismiss();

  void Paint() override;
  void Draw(Twb_MenuHandler& Handler) override;
  void MouseDown(TShiftState Shift, int X, int Y) override;

  // The entry or market row at a screen point; -1 for none. Selecting takes the
  // narrower click band of the market.
  int32_t RowAt(int32_t X, int32_t Y, bool Selecting) const;
  static std::string MarketRowText(const std::string& Name, uint8_t Class, int32_t Price);

  uint8_t FMode = 0, FType = 0, FRowPitch = 0, FFirstRowOffset = 0;
  uint16_t FNormalColour = 0;
  Twb_CloseButton* FCloseButton = nullptr;
  TOzm_ScrollBar* FScrollBar = nullptr;
  std::vector<std::string> FEntries;  // modes 1 and 2
  std::vector<TShipRow> FRows;        // mode 3
  bool FPartsLoaded = false;
  int32_t FSelected = -1;
  uint8_t FBoughtId = 0;
  std::string FBoughtName;

 private:
  void RunEntry(int32_t Entry);
  void OnMarketRow(int32_t Row);
  bool ReadShipRow(TShipRow& Row, std::string_view& Payload) const;
  void CountChanged();
  int32_t FirstShownRow() const;
  void TakeModal();
};

// An event effect: 63 the shipyard, 64 the harbour (type 5 on map 66), 69 the short
// harbour menu; nothing while a menu is open.
void OpenShipyardMenu(uint8_t Mode, uint8_t Type);
// 186/104: the ship market.
void OpenShipMarket(std::string_view Payload);
