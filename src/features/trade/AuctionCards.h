#pragma once
// The stored-value card market: the server's list of card offers (169/105), bought,
// withdrawn or added to through the sell dialog. Both windows belong to the game
// session; the server opens the market and sends it anew after every change.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "features/trade/AuctionRules.h"
#include "ui/Form.h"

class Twb_Button;
class Twb_CloseButton;
class Twb_Editor;
class Twb_ScrollButton;
class TPayloadReader;

class Tqor_MonthCard_info_type : public Twb_Form {
 public:
  static constexpr int32_t kRows = 14;
  Tqor_MonthCard_info_type();
  ~Tqor_MonthCard_info_type() override;

  // Message 169/105: the window (made when absent) shows the payload's offers.
  static void ShowOffers(TPayloadReader& r);

  void ClearOffers();
  void UpdateRows();
  void SellClick();
  void WithdrawClick();
  void BuyClick();
  void PointMallClick();
  void Close();
  void ScrollUp();
  void ScrollDown();
  void PlaceThumb();
  void ThumbMoved();

  void Paint() override;
  void MouseDown(TShiftState shift, int x, int y) override;

  std::vector<auction::TCardOffer> FOffers;
  int32_t FRowCount = 0, FSelected = -1, FVisibleRows = 0, FFirst = 0, FThumbStep = 222;
  Twb_CloseButton* FCloseButton = nullptr;
  Twb_Button *FUp = nullptr, *FDown = nullptr;
  Twb_ScrollButton* FThumb = nullptr;
};

class Tqor_InputPriceForm : public Twb_Form {
 public:
  Tqor_InputPriceForm();
  ~Tqor_InputPriceForm() override;

  // Focuses editor 0..4 (number, password, item name, item count, money) and makes
  // the dialog modal; any other value only makes it modal.
  void FocusField(int32_t Field);
  // The OK button: the checks in order, then the offer.
  void Submit();
  void Close();
  // The game master's button: the last offer once more.
  void Resend();
  auction::TCardForm Fields() const;

  void Paint() override;

  Twb_Button *FOk = nullptr, *FCancel = nullptr, *FResend = nullptr;
  std::string FLastOffer;
  std::array<Twb_Editor*, 5> FEditors{};
};

