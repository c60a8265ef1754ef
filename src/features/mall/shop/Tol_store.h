#pragma once
// The point mall: a full-screen window where the player buys items for game points.
// Page 0 lists the bulletins of the mall's text file; the four tabs after it show the
// first four categories of the server's catalogue, each in series of goods (four
// series buttons a row, ten goods a page). Goods go into a basket of at most 50 units
// within the player's game points and load; the basket is bought with one request,
// after the question whether to use the 20%-off coupon when the player carries one.
// Made once and only hidden when closed.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/tables/Role_SyncInfo.h"
#include "features/mall/shop/TolBasket.h"
#include "ui/Form.h"

class Twb_Button;
class TTol_AddButton;
class TTol_TabButton;
class TTol_StrBtn;
class TTol_ShowBar;
class TTol_ItemImage;
class TTol_Scroll;

class TTol_store : public Twb_Form {
 public:
  static constexpr int32_t kTabs = 5, kSeriesButtons = 4, kGoodsSlots = 10, kBulletinBars = 7;
  static constexpr int32_t kBasketSlots = 20, kBasketColumns = 5;
  static constexpr uint16_t kCouponItem = 63068;

  // One page of the index: page 0 the bulletins, page k category k. Series are
  // numbered from 1 (element 0 unused). Counts are ints: nothing wraps past 255.
  struct TPageSeries {
    int32_t LastPage = 0;  // (goods - 1) div 10
    int32_t Count = 0;
  };
  struct TPage {
    int32_t LastSeriesRow = 0;  // (series - 1) div 4
    int32_t SeriesCount = 0;
    std::vector<TPageSeries> Series;
  };

  TTol_store();
  ~TTol_store() override;

  Twb_Button* CloseButton = nullptr;
  TTol_AddButton* BuyButton = nullptr;
  TTol_AddButton* ClearButton = nullptr;
  std::array<TTol_AddButton*, 2> GoodsPageButtons{};
  std::array<TTol_AddButton*, 2> SeriesRowButtons{};
  std::array<TTol_TabButton*, kTabs> Tabs{};
  std::array<TTol_StrBtn*, kSeriesButtons> SeriesButtons{};
  std::array<TTol_ItemImage*, kGoodsSlots> GoodsImages{};
  std::array<TTol_AddButton*, kGoodsSlots> BuyButtons{};
  std::array<std::string, kGoodsSlots> PriceTexts;
  std::array<TTol_ShowBar*, kBulletinBars> BulletinBars{};
  std::array<TTol_ItemImage*, kBasketSlots> BasketImages{};
  std::array<TTol_ItemImage*, 3> RecommendedImages{};
  std::unique_ptr<TTol_Scroll> BasketScroll;

  std::vector<TPage> FPages;
  bool FPagesBuilt = false;
  int32_t FTabGroup = 0;
  int32_t FPage = -1;  // none selected before the first opening
  int32_t FSeries = 1, FSeriesRow = 0, FGoodsPage = 0;
  int32_t FPendingGoods = -1;  // the goods index the quantity prompt is for
  std::string FPendingOrder;
  std::array<std::string, 11> FHeader;
  TTolBasket FBasket;

  // The page index from the catalogue, and the bulletins from their file; a
  // catalogue without categories gives one empty category and one empty bulletin.
  void LoadCatalogue();
  // Without the catalogue: asks for it (C1 06 02) and nothing else; the window opens
  // when it arrives. With it: tells the server (31 77), shows the window modal and
  // focused, and refreshes it with the three recommended items.
  void Open(const std::array<uint16_t, 3>& Recommended);
  void Close();
  void Refresh(const std::array<uint16_t, 3>& Recommended);

  void SelectPage(int32_t Tab);
  void ShowSeriesButtons();
  void ScrollSeriesRow(int32_t Direction);  // 1 back, 2 forward
  void SelectSeries(int32_t Button);        // 1..4
  void TurnGoodsPage(int32_t Direction);    // 1 back, 2 forward
  void ShowGoods();
  void ShowBulletin(int32_t Bar);

  void AskQuantity(int32_t Slot);
  // Q units of the remembered goods (-1: the prompt was cancelled).
  void AddToBasket(int32_t Q);
  void ShowBasket();
  void RemoveFromBasket(int32_t SlotTag);  // 1..20
  void ClearBasket();
  void Checkout();
  void OnCouponAnswer(bool Yes, const std::string& Order);

  // The goods entries of the current series; null on the bulletin page or past the
  // series count.
  const std::vector<MallEntry>* CurrentGoods() const;
  int32_t LastGoodsPage() const;

  void Paint() override;

 private:
  void SendOrder(const std::string& Order);
};

