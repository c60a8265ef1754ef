#pragma once
// The pet shop: the fourteen pet kinds the keeper sells, at the item table's price of
// each, in a 5 by 4 grid of small pictures; picking one shows its figure and price,
// Buy asks the server for it (97 07 01 and the kind's number; the answer is 183/10).
// One window, made on the first visit and kept; modal while open.
#include <array>
#include <cstdint>
#include <vector>

#include "features/pets/PetItemImage.h"
#include "ui/Form.h"

class Twb_Button;
class Twb_CloseButton;
class Twb_FixedLabel;
class Twb_ScrollButton;

// The shop's goods: item number (a pet kind), value 0, the kind's stack byte as the
// tag and its price; at most 100 entries.
class Tcs_PetStore {
 public:
  static constexpr size_t kMaxGoods = 100;
  void AddGoods(uint16_t Item, uint16_t Value, int32_t Price, uint8_t Tag);
  void Clear() { FGoods.clear(); }
  std::vector<TPetSlotEntry> FGoods;
};

class Tcs_PetStoreForm : public Twb_Form, public IPetSlotOwner {
 public:
  static constexpr int32_t kVisibleRows = 4, kThumbTop = 155, kThumbTravel = 100;
  Tcs_PetStoreForm();
  ~Tcs_PetStoreForm() override;
  // The session's window, made when absent; std::logic_error outside the world.
  static Tcs_PetStoreForm& Ensure();

  void Open();
  void Close();
  void ResetState();
  void LoadGoods();
  // Goods entry Index (0..99) becomes the selection; a place past the goods selects
  // nothing, so Buy cannot name a pet the shop does not sell.
  void SelectGoods(int32_t Index);
  void BuyClick();
  void ClearClick();
  void RowsUp();
  void RowsDown();

  TPetSlotView SlotView(uint8_t Kind) const override;
  TPetSlotEntry SlotEntry(const TPetSlotRef& Ref) const override;
  bool SlotOfferable(int32_t, int32_t) const override { return false; }
  void SlotSelected(uint8_t Kind, int32_t Index) override;
  bool SlotRightClicked(uint8_t, int32_t) override { return false; }

  void Paint() override;

  Tcs_PetStore FStore;
  int32_t FTopRow = 0, FTotalRows = 0;
  uint8_t FSelection = 0;  // goods index + 1, 0 none
  int32_t FPrice = 0;
  int32_t FFigure = 0;
  uint16_t FInterval = 150;
  uint32_t FLastFrame = 0;
  uint8_t FFrame = 0, FFacing = 5;
  Twb_FixedLabel* FMoneyLabel = nullptr;
  Twb_FixedLabel* FPriceLabel = nullptr;
  Twb_ScrollButton* FThumb = nullptr;
  Twb_Button *FUp = nullptr, *FDown = nullptr, *FBuy = nullptr, *FClear = nullptr;
  Twb_CloseButton* FCloseButton = nullptr;
  std::array<Tcs_PetItemImage*, 20> FSlots{};

 private:
  void PlaceThumb();
};

