#pragma once
// The secure trade's window: the own bag by section (four tabs of 5 x 4 slots with a
// scroll bar), the own and the partner's table (two columns of six each), the money,
// training points and entertainment coins each side offers, and the confirm, take
// back and close buttons. Dragging a bag item out offers it, dragging an own table
// item out takes it back; the server's echo moves it. One instance while a trade is
// open; the trade controller opens and closes it.
#include <array>
#include <cstdint>
#include <string>

#include "ui/Button.h"
#include "ui/Form.h"
#include "ui/Image.h"
#include "ui/ItemCell.h"

class Twb_CloseButton;
class Twb_Role;
class TOzm_ScrollBar;

// One slot: a bag slot (kind 0), an own table place (1) or a partner's one (2).
class TSC_PlayerTradeItemImage : public Twb_ItemCell {
 public:
  TSC_PlayerTradeItemImage(Twb_GrBasic* Parent, uint8_t Kind, int32_t Column, int32_t Row);
  void Paint() override;

  uint8_t FKind;
  int32_t FColumn, FRow;
};

// The money, points and coins buttons: their hint stands in a yellow box over the button.
class TSC_TradeMoneyButton : public Twb_Button {
 public:
  explicit TSC_TradeMoneyButton(Twb_GrBasic* Parent) : Twb_Button(Parent) { ShowHint = true; }
  void DrawHint() override;
};

class TSC_PlayerTradeItemForm : public Twb_Form {
 public:
  static constexpr int kBagColumns = 5, kBagRows = 4;

  TSC_PlayerTradeItemForm();
  ~TSC_PlayerTradeItemForm() override;

  // Made (or found), shown and made modal for a new trade; closed when it ends.
  static void OpenForTrade();
  static void CloseForTrade();

  // What a bag entry may not be offered for: the refusal's notice, or empty when it
  // may. Section 1..4 of the bag.
  static std::string OfferRefusal(const Twb_Role& Role, int Section, uint16_t Item);
  // The bag entry of a bag slot: the selected tab's section, the slot's row below the
  // tab's first shown row; -1 past the bag.
  int32_t BagIndexOf(const TSC_PlayerTradeItemImage& Slot) const;
  // The end of a slot's drag, wherever it was let go.
  void ItemDropped(TSC_PlayerTradeItemImage& Slot);
  // Offers the bag entry (section 1..4, index) when every check passes.
  void OfferBagEntry(int Section, int32_t Index);
  void OfferItem(uint16_t Item, uint16_t Value, uint8_t Tag);
  void WithdrawItem(uint16_t Item, uint16_t Value, uint8_t Tag);

  void CloseClick();
  void ConfirmClick();
  void UnconfirmClick();
  void MoneyClick();
  void MoneyEntered(bool Ok, int32_t Amount);
  void PointsClick();
  void PointsEntered(bool Ok, int32_t Amount);
  void CoinsClick();
  void CoinsEntered(bool Ok, int32_t Amount);
  void SelectTab(int Tab);
  void UpdateScrollRange();

  // "请输入金额" and the like, then the range text centred in twenty columns.
  static std::string AmountPrompt(const std::string& Head, uint64_t Max, const std::string& Unit);
  // A1 40 shows as A1 B7; a name ending in a lone A1 shows empty.
  static std::string FilterName(const std::string& Name);

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;

  int FTab = 1;  // the selected bag section 1..4
  std::array<int32_t, 5> FTabRow{}, FTabMax{};
  std::array<TSC_PlayerTradeItemImage*, kBagColumns * kBagRows> FBagSlots{};
  std::array<TSC_PlayerTradeItemImage*, 12> FOwnSlots{}, FPartnerSlots{};
  std::array<Twb_Button*, 4> FTabs{};
  TOzm_ScrollBar* FScroll = nullptr;
  Twb_CloseButton* FCloseButton = nullptr;
  Twb_Button* FConfirm = nullptr;
  Twb_Button* FUnconfirm = nullptr;
  TSC_TradeMoneyButton* FMoney = nullptr;
  TSC_TradeMoneyButton* FPoints = nullptr;
  TSC_TradeMoneyButton* FCoins = nullptr;
  int32_t FNumberBox = -1;
};

