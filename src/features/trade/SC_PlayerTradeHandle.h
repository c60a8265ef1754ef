#pragma once
// A secure trade between the player and one other: what each side put on the table
// (twelve places a side), the money, training points and entertainment coins each
// offers, and the confirmations. One controller while a trade runs, made by the
// server's start message and freed when the trade ends. The server decides
// everything: an item leaves the bag when the server echoes the offer, and money
// leaves the purse when the server acknowledges the amount; a cancelled trade gives
// back exactly what was taken.
#include <array>
#include <cstdint>
#include <string>

class Twb_Role;

struct TTradePlace {
  uint16_t Item = 0;  // 0 empty
  uint16_t Value = 0;
  uint8_t Tag = 0;
  uint8_t State = 0;
  // The echo found the item in the bag and took it out; only such an item goes back.
  bool FromBag = false;
};

class TSC_PlayerTradeHandle {
 public:
  static constexpr int32_t kPlaces = 12;
  static constexpr int32_t kConfirmTag = 929;  // the final question's tag

  // The display names of the two traders (ids 351-360 are game masters, shown as "GM"
  // and the id); the partner is the asker unless the asker is the player.
  void SetPartners(int32_t Asker, int32_t Asked);
  // The first free own place takes the echoed item, which leaves the bag.
  bool AddOwnOffer(Twb_Role& Role, uint16_t Item, uint16_t Value, uint8_t Tag);
  // The first own place holding the item is emptied; what the offer took comes back.
  bool RemoveOwnOffer(Twb_Role& Role, uint16_t Item, uint16_t Value, uint8_t Tag);
  bool AddPartnerOffer(uint16_t Item, uint16_t Value, uint8_t Tag);
  bool RemovePartnerOffer(uint16_t Item, uint16_t Value, uint8_t Tag);
  // Every own offer goes back into the bag (as far as it was taken from it).
  void ReturnOwnOffers(Twb_Role& Role);
  // The server acknowledged Amount as the own money on the table: the purse moves by
  // the change; false (nothing moves) when the purse cannot pay it.
  bool AcknowledgeOwnMoney(Twb_Role& Role, uint32_t Amount);
  // The partner's money and items come to the player.
  void ApplyTradeResult(Twb_Role& Role);
  // The shared question "你确认要完成此交易吗？" with the tag kConfirmTag.
  void AskFinalConfirm();

  static std::string TraderName(int32_t Id);
  static bool IsGameMaster(int32_t Id) { return Id >= 351 && Id <= 360; }

  int32_t FAsker = 0, FAsked = 0;
  std::string FOwnName, FPartnerName;
  std::array<TTradePlace, kPlaces> FOwn{}, FPartner{};
  int32_t FOwnCount = 0, FPartnerCount = 0;
  uint32_t FOwnMoney = 0;              // the amount last asked of the server
  uint32_t FOwnMoneyAcknowledged = 0;  // what the server took from the purse
  uint32_t FPartnerMoney = 0;
  uint16_t FOwnPoints = 0, FPartnerPoints = 0;
  uint32_t FOwnCoins = 0, FPartnerCoins = 0;
  bool FPartnerConfirmed = false;
  std::string FStatus;
};

// Begins a new trade: any trade under way is closed first (its offers given back);
// the window opens. Null outside the world.
TSC_PlayerTradeHandle* StartPlayerTradeHandle();
// The trade ends without exchange: the acknowledged money back into the purse, the
// own offers back into the bag, the window closed, the controller freed.
void ClosePlayerTrade();
// The controller goes without giving anything back (the world is left).
void FreePlayerTradeHandle();
// The trade was carried out: the partner's goods come in, the window closes.
void CompletePlayerTrade();
// The answer to the final question: yes sends the final yes; no the final no and
// ends the trade here. Nothing with no trade under way (the question outlived it).
void AnswerFinalConfirm(bool Yes);
// The trade messages are taken: the switch is on and no window that keeps the player
// busy is open.
bool SecureTradeMessagesAccepted();
// Training points (188/93) and entertainment coins (172/51) someone put on the table.
void SetTradePoints(int32_t Id, uint16_t Points);
void SetTradeCoins(int32_t Id, uint32_t Coins);
