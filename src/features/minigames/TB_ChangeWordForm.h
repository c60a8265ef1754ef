#pragma once
// The lottery-word trade with another player: the left half is the own offer (balls
// per word and money, each change sent at once), the right half the partner's as the
// server relays it. Each side confirms (the own offer is then locked) and then
// trades; the server carries the trade out and ends it.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "features/minigames/LotteryWords.h"
#include "ui/Form.h"

class TB_Image;
class TB_Label;
class TB_ListBox;
class Twb_Button;
class Twb_Label;

class TB_ChangeWordForm : public Twb_Form {
 public:
  TB_ChangeWordForm();
  ~TB_ChangeWordForm() override;

  // The window of the stay, made hidden when absent; null outside the world.
  static TB_ChangeWordForm* EnsureCreated();

  struct TSide {
    TB_ListBox* List = nullptr;
    Twb_Label *Name = nullptr, *Money = nullptr;
    TB_Label* MoneyCaption = nullptr;
    TB_Image *ConfirmButton = nullptr, *TradeButton = nullptr;
  };
  std::array<TSide, 2> FSides{};
  Twb_Button* FCloseButton = nullptr;
  // The own balls per word (from the server) and the own offer.
  lottery_words::TCounts FOwned{}, FOffer{};
  // The row the number prompt asks for; -1 when none.
  int32_t FAskedRow = -1;

  void Show();
  // Off the stack and freed; the global is cleared.
  void Close();
  void SetMyCounts(std::string_view Data);
  // Every row of the side shows its word with "x 0".
  void ClearOffer(int32_t Side);
  void SetPartnerOffer(int32_t Index, uint16_t Count);
  void SetMoney(int32_t Side, uint32_t Amount);
  void SetPartnerName(int32_t Id);
  void ShowConfirmed(int32_t Side);
  void ShowTradeConfirmed(int32_t Side);

  void WordRowClick(int32_t Row);
  void OnWordAmount(bool Ok, int32_t Amount);
  void MoneyClick();
  void OnMoneyAmount(bool Ok, int32_t Amount);
  void ConfirmClick(int32_t Side);
  void TradeClick(int32_t Side);
  void CancelClick();

  void Paint() override;

 private:
  void SetRow(int32_t Side, int32_t Index, int32_t Count);
};

