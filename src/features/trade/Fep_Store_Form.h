#pragma once
// The NPC shop window: the bag section the shop buys from and the shop's stock, five
// cells a row and four rows on show, the buy and sell baskets beside them, the two
// tabs, confirm, clear and close. While it is open the player is busy: a party
// invitation fails. The shop's prices open it through the game session; closing it
// ends the shop visit and hands it to the window stack to free.
#include <array>
#include <cstdint>

#include "ui/Form.h"
#include "ui/Image.h"

class Twb_Button;
class Twb_ScrollButton;
class TFep_Store_Form;

// One 36 x 36 cell of the shop window.
class TFep_ItemImage : public Twb_Image {
 public:
  enum TGrid : uint8_t { kBag = 0, kStock = 1, kBuyBasket = 2, kSellBasket = 3 };
  TFep_ItemImage(TFep_Store_Form* Form, TGrid Grid, int32_t Column, int32_t Row);

  // The stock place, bag place (0-based, with the first row on show) or basket
  // position the cell stands for.
  int32_t Index() const;
  // The item the cell shows, 0 for a blank cell.
  uint16_t ShownItem() const;

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseEnter(int32_t a, int32_t b) override;
  void MouseLeave(int32_t a, int32_t b) override;
  void MouseDown(TShiftState shift, int x, int y) override;
  void MouseUp(TShiftState, int, int) override {}
  void RightMouseDown(TShiftState shift, int x, int y) override;

  TFep_Store_Form* FForm;
  TGrid FGrid;
  int32_t FColumn, FRow;
  bool FHovering = false;
  uint32_t FHoverStart = 0;
};

class TFep_Store_Form : public Twb_Form {
 public:
  static constexpr int32_t kVisibleRows = 4;
  TFep_Store_Form();
  ~TFep_Store_Form() override;

  // Rows of a grid of n items: ceil(n / 5) + 3.
  static int32_t RowsFor(int32_t Items);
  // The bag rows from the section on show (after a purchase brought goods).
  void RefreshBagRows();
  void ShowBuyTab();
  void ShowSellTab();
  void Confirm();
  void ClearBasket();
  // The close button: only while no request is outstanding; ends the shop visit and
  // the scene's shop effect.
  void Close();
  // Ends the shop visit and the window whatever is outstanding (a battle begins).
  void Shut();
  void BagRowUp();
  void BagRowDown();
  void StockRowUp();
  void StockRowDown();
  // A dragged thumb sets the first row of its grid.
  void BagThumbMoved();
  void StockThumbMoved();
  // The first row a thumb at this top stands for in a grid of Rows rows: -1 above
  // the track (ignored), never past the last first row.
  static int32_t RowOfThumb(int32_t ThumbTop, int32_t Rows);

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;

  int32_t FBagRows = 0, FStockRows = 0;
  int32_t FBagFirst = 0, FStockFirst = 0;
  std::array<TFep_ItemImage*, 20> FBagCells{}, FStockCells{};
  std::array<TFep_ItemImage*, 12> FBuyCells{}, FSellCells{};
  Twb_Button *FBuyTab = nullptr, *FSellTab = nullptr;
  Twb_Button *FConfirmButton = nullptr, *FClearButton = nullptr, *FCloseButton = nullptr;
  Twb_Button *FBagUp = nullptr, *FBagDown = nullptr, *FStockUp = nullptr, *FStockDown = nullptr;
  int32_t FThumbPicture = -1;
  Twb_ScrollButton *FBagThumb = nullptr, *FStockThumb = nullptr;

 private:
  void CellClicked(TFep_ItemImage& Cell);
  void CellRightClicked(TFep_ItemImage& Cell);
  friend class TFep_ItemImage;
};

// Has the game session make the window when it is not open (on the window stack),
// shows it, focuses it and makes it modal; std::logic_error outside the world.
void OpenStoreForm();

// A shop visit begins: the shop data starts afresh and the server is asked for shop
// Shop's goods. The NPC talk marker says which talk the close answers.
void OpenNpcShop(int32_t Shop);
// The headquarters' merchant called from the NPC talk: the server is told the NPC
// (A3 0F 01 and its byte), then shop 36 opens and the talk marker becomes the
// merchant's, which the shop's close answers.
void OpenMerchantShop(uint8_t NpcByte);

// The martial-art study, NPC shop or crafting choice window is open: the player is
// busy and takes no trade.
bool BusyWindowOpen();
