#pragma once
// The pet trade window: one player offers the pet that is out, both sides may add
// items and the buyer adds money; the server drives the trade. One instance, made by
// the game session on the first trade and freed at leave.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "features/pets/PetLinesForm.h"

struct TPetTradeItem {
  uint16_t Item = 0;
  uint16_t Value = 0;
  uint8_t Tag = 0;
};

// The pet on offer, as the trade shows it.
struct TPetTradeOffer {
  uint16_t Species = 0;
  uint8_t Tameness = 0;
  int32_t Growth = 0;
  uint8_t Satiety = 0, Fatigue = 0, Learning = 0, Strength = 0, Stamina = 0, Speed = 0, Mood = 0;
  uint8_t Sick = 0, GrowthPoints = 0;
};

class Tcs_PetTradeForm : public Tcs_PetLinesForm {
 public:
  // Items each side may put in; further ones are dropped.
  static constexpr size_t kMaxItems = 350;
  Tcs_PetTradeForm();
  ~Tcs_PetTradeForm() override;
  // The window of the game session (made by the pets module and put on the window
  // stack when absent); std::logic_error outside the world.
  static Tcs_PetTradeForm& Ensure();

  // Side 1: the own character offers the pet; side 2: the other party. Resets the
  // trade, sets the trading flag and shows the window modal.
  void OpenSide(uint8_t Side);
  // Puts the pet that is out into the trade (a request to the server); nothing when
  // no pet is out.
  void OfferOwnPet();
  void SetPetOffer(const TPetTradeOffer& Offer, const std::string& OwnerName, const std::string& OtherName);
  void AddOwnItem(const TPetTradeItem& E);
  void AddOtherItem(const TPetTradeItem& E);
  void SetMoney(uint32_t Money);
  // The own side takes what it receives: the money on side 1, the other side's items
  // into the bag. The trade is over.
  void CompleteTrade();
  // The trade is dropped: nothing changes hands, the trading flag is cleared.
  void CancelTrade();
  void CloseWindow();
  // The close button asks the server to cancel; the window stays until it answers.
  void CloseClicked() override;
  void Refresh();

  uint8_t FSide = 0;
  uint8_t FTrading = 0;
  TPetTradeOffer FOffer;
  uint8_t FEmotion = 0;
  std::string FOwnerName, FOtherName;
  std::vector<TPetTradeItem> FOwnItems, FOtherItems;
  uint32_t FMoney = 0;
  uint8_t FPartnerConfirmed = 0;

 private:
  void ResetTrade();
};

// The live window, or null.
inline Tcs_PetTradeForm* wb_PetTradeForm = nullptr;

// Whether the pet trade window exists and a trade runs in it; TakeTradeEnd also ends
// that trade (the pet changed hands or the exchange failed).
bool PetTradeRunning();
bool TakePetTradeEnd();
