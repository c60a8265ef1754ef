#pragma once
// A secure trade between the player and one other: what each side put on the table
// (twelve places a side) and the money each offers. One controller while a trade
// runs. Items the player offers leave the bag at once and money offered leaves the
// money carried; both come back when the trade is cancelled.
#include <array>
#include <cstdint>
#include <string>

class Twb_Role;

struct TTradePlace {
  uint16_t Item = 0;  // 0 empty
  uint16_t Value = 0;
  uint8_t Tag = 0;
  uint8_t State = 0;
};

class TSC_PlayerTradeHandle {
 public:
  static constexpr int32_t kPlaces = 12;
  static constexpr int32_t kConfirmTag = 929;  // the completion question's tag

  // The two traders: the asking player and the asked one. The names come from the
  // Name function; ids 351-360 are the game masters, shown as "GM" and the id.
  void Start(int32_t Asker, int32_t Asked, const std::string& AskerName, const std::string& AskedName);
  // The first free own place takes the item, which leaves the bag.
  bool AddOwnItem(Twb_Role& Role, uint16_t Item, uint16_t Value, uint8_t Tag);
  // The own place holding the item is emptied and the item goes back into the bag.
  bool RemoveOwnItem(Twb_Role& Role, uint16_t Item, uint16_t Value, uint8_t Tag);
  bool AddPartnerItem(uint16_t Item, uint16_t Value, uint8_t Tag);
  bool RemovePartnerItem(uint16_t Item, uint16_t Value, uint8_t Tag);
  // Every own offered item goes back into the bag.
  void ReturnOwnItems(Twb_Role& Role);
  // The partner's money and items come to the player.
  void Complete(Twb_Role& Role);
  // The shared question "你确认要完成此交易吗？" with the tag kConfirmTag.
  void AskConfirm();

  static std::string TraderName(int32_t Id, const std::string& Known);

  int32_t FAsker = 0, FAsked = 0;
  std::string FAskerName, FAskedName;
  std::array<TTradePlace, kPlaces> FOwn{}, FPartner{};
  int32_t FOwnCount = 0, FPartnerCount = 0;
  uint32_t FOwnMoney = 0;
  uint32_t FPartnerMoney = 0;
  bool FPartnerConfirmed = false;
  std::string FStatus;
};

// The trade under way, or null; the trade state of the session owns it.
inline TSC_PlayerTradeHandle* wb_PlayerTradeHandle = nullptr;
// Begins a new trade in place of any under way (std::logic_error outside the world).
TSC_PlayerTradeHandle& StartPlayerTradeHandle();
void FreePlayerTradeHandle();
