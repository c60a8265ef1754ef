#pragma once
// The pet trade window: the owner gives the pet that is out to the buyer for money and
// items. The server runs the trade (183/27-31) and the window mirrors it: the pet's
// values, the money and the buyer's items. Only the buyer changes the offer (money by
// a number prompt, items through the item picker, a right click on an offered item
// takes it back); confirming locks the own offer at once. Items the buyer offers leave
// the buyer's bag when the server echoes them and come back when taken back or when
// the trade is cancelled. The pet's figure walks in place over its values, three
// pages of them turned by the buttons or the page thumb. One instance, made by the
// game session on the first trade and freed at leave; modal while open.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "features/pets/PetItemImage.h"
#include "features/pets/PetFigureForm.h"

class Twb_Button;
class Twb_FixedLabel;
class Twb_ScrollButton;

struct TPetTradeItem {
  uint16_t Item = 0;
  uint16_t Value = 0;
  uint8_t Tag = 0;
  bool operator==(const TPetTradeItem&) const = default;
};

// The pet on offer, as the trade shows it.
struct TPetTradeOffer {
  uint16_t Species = 0;
  uint8_t Tameness = 0;
  int32_t Growth = 0;
  uint8_t Satiety = 0, Fatigue = 0, Learning = 0, Strength = 0, Stamina = 0, Speed = 0, Mood = 0;
  uint8_t Sick = 0, GrowthPoints = 0;
};

class Tcs_PetTradeForm : public TPetFigureForm, public IPetSlotOwner {
 public:
  // Entries each list holds; further ones are dropped.
  static constexpr size_t kMaxItems = 350;
  static constexpr int32_t kVisibleRows = 6;
  Tcs_PetTradeForm();
  ~Tcs_PetTradeForm() override;
  // The window of the game session (made by the pets module and put on the window
  // stack when absent); std::logic_error outside the world.
  static Tcs_PetTradeForm& Ensure();

  // Side 1: the own character offers the pet; side 2: the own character buys. Resets
  // the trade, sets the trading flag, allows offer changes and shows the window modal.
  void OpenSide(uint8_t Side);
  // Puts the pet that is out into the trade (a request to the server); nothing when
  // no pet is out.
  void OfferOwnPet();
  void SetPetOffer(const TPetTradeOffer& Offer, const std::string& OwnerName, const std::string& OtherName);
  // An entry the server echoed into the trade or out of it: a pet kind goes to the pet
  // list, anything else to the item list; the buyer's bag gives the item up or takes
  // it back.
  void AddEntry(const TPetTradeItem& E);
  void RemoveEntry(const TPetTradeItem& E);
  void SetMoney(uint32_t Money);
  // The trade went through: the owner takes the money and the items, the buyer pays
  // and takes the pet. The trading flag stays set for the pet's change of owner.
  void CompleteTrade();
  // The trade is dropped: the buyer's offered items return to the bag, the trading
  // flag is cleared.
  void CancelTrade();
  void CloseWindow();
  // The close button asks the server to cancel; the window stays until it answers.
  void CloseClicked();

  // ---- The buttons ----
  void ConfirmClick();
  void SecondClick();
  void MoneyClick();
  void ItemsClick();
  void RowsUp();
  void RowsDown();
  void PageBack();
  void PageForward();
  // The thumbs dragged: the page and the top row follow their places.
  void PageThumbMoved();
  void RowThumbMoved();
  // The buyer's right click on offer place Index asks to take that item back.
  bool TakeBackEntry(int32_t Index);
  // The bag entry of the item carrying the picker's mark goes back to the normal state.
  static void ClearOfferMark(const TPetTradeItem& E);

  // The money label and the thumbs follow the trade's values.
  void Refresh();
  int32_t ItemCount() const;
  void Paint() override;

  TPetSlotView SlotView(uint8_t Kind) const override;
  TPetSlotEntry SlotEntry(const TPetSlotRef& Ref) const override;
  bool SlotOfferable(int32_t, int32_t) const override { return false; }
  void SlotSelected(uint8_t, int32_t) override {}
  bool SlotRightClicked(uint8_t Kind, int32_t Index) override;

  uint8_t FSide = 0;
  uint8_t FTrading = 0;
  uint8_t FOfferAllowed = 1;
  TPetTradeOffer FOffer;
  uint8_t FEmotion = 0;
  std::string FOwnerName, FOtherName;
  // Free places hold item 0; taking an entry out leaves its place free.
  std::vector<TPetTradeItem> FItems, FPets;
  uint32_t FMoney = 0;
  uint8_t FPartnerConfirmed = 0;
  uint8_t FPage = 1;
  int32_t FTopRow = 0, FTotalRows = 5;
  std::array<Tcs_PetItemImage*, 12> FSlots{};
  Twb_Button *FConfirm = nullptr, *FSecond = nullptr, *FMoneyButton = nullptr, *FItemsButton = nullptr;
  Twb_Button *FUp = nullptr, *FDown = nullptr, *FBack = nullptr, *FForward = nullptr, *FCloseButton = nullptr;
  Twb_ScrollButton *FPageThumb = nullptr, *FRowThumb = nullptr;
  Twb_FixedLabel* FMoneyLabel = nullptr;

 private:
  // The thumbs where the page and the top row put them.
  void PlaceThumbs();
  void ResetTrade();
  // Every entry of the buyer's item list back into the bag; the list empties.
  void ReturnBuyerItems();
};

// Whether the pet trade window exists and a trade runs in it; TakeTradeEnd also ends
// that trade (the pet changed hands or the exchange failed).
bool PetTradeRunning();
bool TakePetTradeEnd();
