#pragma once
// The battle-zone shop of the war of battle kind 19: the goods of a table chosen by the
// map (and the shop position's kind) and the six slots of the player's match bar. A
// click on a good buys it into the bar for match money, a click on a bar slot sells it
// back; the server carries out both. The war-field handler opens it at a shop
// position, the scene's event effect at the first match map's counter.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/Form.h"
#include "ui/Image.h"

class Twb_Button;
class TQor_DotaStore;

// One record of a goods table: 96 bytes, of which the client reads the item number
// (0: an empty record), the tag byte given to the cell and the price in match money.
struct TZoneGood {
  uint16_t Item = 0;
  uint8_t Tag = 0;
  int32_t Price = 0;
};
// The match maps the battle-zone shop serves.
constexpr int32_t kZoneShopFirstMap = 17011, kZoneShopLastMap = 17090;
constexpr size_t kZoneGoodRecord = 96;
constexpr int kZoneGoodRecords = 500;
constexpr size_t kZoneGoodsMax = 255;

// The records of a table's bytes, whole records only (a short file keeps the records
// it holds), at most 500.
std::vector<TZoneGood> ParseZoneGoodsTable(const std::string& Bytes);
// The non-empty records in record order, at most 255.
std::vector<TZoneGood> ZoneShopGoods(const std::vector<TZoneGood>& Table);
// The table file (client style, under the program folder) of a map and a shop kind.
std::string ZoneShopTableFile(uint16_t MapNo, uint8_t Kind);
// Reads a table file; a missing file gives no records.
std::vector<TZoneGood> LoadZoneGoodsTable(const std::string& FileName);

class TQor_DotaCell : public Twb_Image {
 public:
  TQor_DotaCell(TQor_DotaStore* Store, bool Bar, int32_t Index, int32_t X, int32_t Y);
  void Paint() override;
  void MouseDown(TShiftState shift, int x, int y) override;
  void MouseUp(TShiftState, int, int) override {}
  TQor_DotaStore* FStore;
  bool FBar;
  int32_t FIndex;
};

class TQor_DotaStore : public Twb_Form {
 public:
  TQor_DotaStore();
  ~TQor_DotaStore() override;

  // Makes the window of the game session when there is none (reading its table), on
  // the window stack, focused and modal; std::logic_error outside the world.
  static void OpenShop(uint8_t Kind);

  // Reads the table of the own map and the kind and fills both grids.
  void Build(uint8_t Kind);
  void ShowBuyTab();
  void ShowSellTab();
  // A goods cell's and a bar cell's click.
  void BuyItem(uint16_t Item);
  void SellItem(uint16_t Item, uint8_t Tag);
  // Ends the window; off the first match maps it hands control back to a battle
  // under way and clears the HUD's shop state.
  void Close();
  void GoodsRowUp();
  void GoodsRowDown();

  void Paint() override;

  struct TBarCell {
    uint16_t Item = 0;
    uint8_t Tag = 0;
  };
  uint8_t FTab = 0;  // 0 buy, 1 sell
  uint8_t FKind = 0;
  std::string FTableFile;
  std::vector<TZoneGood> FTable;
  std::vector<TZoneGood> FGoods;
  std::array<TBarCell, 6> FBar{};
  int32_t FFirstRow = 0;
  Twb_Button *FCloseButton = nullptr, *FBuyTab = nullptr, *FSellTab = nullptr;
  Twb_Button *FUp = nullptr, *FDown = nullptr;
  int32_t FSecondPicture = -1;
};

