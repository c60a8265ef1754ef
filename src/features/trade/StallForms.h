#pragma once
// The stall windows. The personal stall (item 58257) and the portable stall (item
// 37148) share one design: a stocking window (bag view and stall list, four actions),
// the price list with its unit-price input, the hawking lines and the buy window of
// another's stall; each exists as a TB_ class (personal) and a TK_ twin (portable),
// the twin differing in its request sub-codes and in the points StallRules names.
// The portable stocking window also opens the stall money withdrawal.
#include <array>
#include <cstdint>
#include <string>

#include "ui/Form.h"
#include "world/Role.h"

class TB_ListBox;
class TOzm_Grid;
class Twb_Button;
class Twb_CloseButton;
class Twb_Editor;

// The stocking window.
class TB_StallInOutItemForm : public Twb_Form {
 public:
  explicit TB_StallInOutItemForm(bool Portable = false);
  ~TB_StallInOutItemForm() override;

  const bool FPortable;
  std::string FPriceLabel, FPriceText;
  std::array<StallEntry, Twb_Role::kStallSlots> FEntries{};
  int32_t FRows = 0;
  TOzm_Grid* FGrid = nullptr;
  TB_ListBox* FList = nullptr;
  Twb_CloseButton* FCloseButton = nullptr;
  // The count prompt's goods and limit.
  uint16_t FAskItem = 0, FAskValue = 0, FAskMax = 0;
  uint8_t FAskTag = 0;
  int32_t FHovered = -1;

  // The window of the variant, made when absent, then Open.
  static void OpenStall(bool Portable);
  // A change of the stall store (TStallStoreChanged) shown in the stocking windows.
  static void ShowStoreChange(const StallEntry& E, bool GiveBack, bool Added);
  void Open();
  void Close();
  void Refresh();
  void UpdateRow(const StallEntry& E, bool GiveBack);
  int32_t IndexOf(uint16_t Item, uint16_t Value) const;
  uint16_t CountOf(uint16_t Item, uint16_t Value) const;
  void ApplyPendingPrice(uint16_t Item, uint16_t Value);
  void HoverRow(int32_t Row);
  void PutOne(uint16_t Item, uint16_t Value, uint8_t Tag, int32_t Cell);
  void AskPutCount(uint16_t Item, uint16_t Value, uint8_t Tag);
  void PutCountEntered(bool Ok, int32_t Count);
  void TakeOne(int32_t Row);
  void AskTakeCount(int32_t Row);
  void TakeCountEntered(bool Ok, int32_t Count);
  void DoAction(int32_t Action);
  // The label under the screen point, -1 when none (only the labels shown count).
  int32_t ActionAt(int32_t X, int32_t Y) const;
  // The own figure's stall stands (or, for the portable stall, the portable flag).
  bool SetUp() const;

  void Paint() override;
  void Draw(Twb_MenuHandler& Handler) override;
  void MouseDown(TShiftState Shift, int X, int Y) override;

 private:
  // Put and take-back: the portable stall's quiet refusal and term; "" to go on.
  bool StockingRefused();
  bool TermOver() const;
};

class TK_StallInOutItemForm : public TB_StallInOutItemForm {
 public:
  TK_StallInOutItemForm() : TB_StallInOutItemForm(true) {}
};

// The price list: a left click asks a unit price, a right click cancels selling.
class TB_SetItemPriceForm : public Twb_Form {
 public:
  explicit TB_SetItemPriceForm(bool Portable = false);
  ~TB_SetItemPriceForm() override;

  const bool FPortable;
  std::array<StallEntry, Twb_Role::kStallSlots> FEntries{};
  int32_t FRows = 0;
  TB_ListBox* FList = nullptr;
  Twb_CloseButton* FCloseButton = nullptr;
  int32_t FHovered = -1;
  std::string FPriceLabel, FPriceText;

  static void OpenFor(bool Portable);
  void Open();
  void Close();
  void Refresh();
  int32_t IndexOf(uint16_t Item, uint16_t Value) const;
  void RowClick(int32_t Row);
  void RowRightClick(int32_t Row);
  void HoverRow(int32_t Row);
  void CancelConfirmed(bool Ok, int32_t Row);
  void PriceEntered(int32_t Row, uint16_t PriceItem, uint32_t Money, uint16_t Count);
  void ApplyPendingPrice(uint16_t Item, uint16_t Value);

  void Paint() override;
};

class TK_SetItemPriceForm : public TB_SetItemPriceForm {
 public:
  TK_SetItemPriceForm() : TB_SetItemPriceForm(true) {}
};

// The unit-price input: the price item's name and count, and money.
class TB_InputPriceForm : public Twb_Form {
 public:
  explicit TB_InputPriceForm(bool Portable = false);
  ~TB_InputPriceForm() override;

  const bool FPortable;
  std::string FTitle = "《请输入单价》";
  Twb_Editor *FName = nullptr, *FCount = nullptr, *FMoney = nullptr;
  Twb_Button *FOk = nullptr, *FCancel = nullptr;
  int32_t FRow = -1;

  void Open(int32_t Row, const std::string& Title, const std::string& PriceItemName, uint16_t PriceCount,
            uint32_t Money);
  void OKClick();
  void Close();
  void Paint() override;
};

class TK_InputPriceForm : public TB_InputPriceForm {
 public:
  TK_InputPriceForm() : TB_InputPriceForm(true) {}
};

// The five hawking lines.
class TB_SetHawkString : public Twb_Form {
 public:
  explicit TB_SetHawkString(bool Portable = false);
  ~TB_SetHawkString() override;

  const bool FPortable;
  std::array<Twb_Editor*, Twb_Role::kStallTalkLines> FLines{};
  Twb_Button *FOk = nullptr, *FCancel = nullptr;

  static void OpenFor(bool Portable);
  void Open();
  void LoadLines();
  void OKClick();
  void Close();
  void Paint() override;
};

class TK_SetHawkString : public TB_SetHawkString {
 public:
  TK_SetHawkString() : TB_SetHawkString(true) {}
};

// The buy window of another's stall goods.
class TB_StallTradeForm : public Twb_Form {
 public:
  explicit TB_StallTradeForm(bool Portable = false);
  ~TB_StallTradeForm() override;

  const bool FPortable;
  std::string FRemaining, FPriceText, FPrompt;
  Twb_Editor* FCount = nullptr;
  StallEntry FEntry{};
  Twb_Button *FBuy = nullptr, *FCancel = nullptr;
  int64_t FMaximum = 0;
  // The goods' description pop-up is shown for the mouse over the item picture.
  bool FHover = false;

  // The server's answer about stall goods: the variant's window shows the entry.
  static void ShowFor(bool Portable, const StallEntry& E);
  void Show(const StallEntry& E);
  static int64_t MaxBuyable(const StallEntry& E);
  void BuyClick();
  void Close();
  void Paint() override;
};

class TK_StallTradeForm : public TB_StallTradeForm {
 public:
  TK_StallTradeForm() : TB_StallTradeForm(true) {}
};

// The portable stall's money withdrawal.
class Tqor_InputEditForm_Money : public Twb_Form {
 public:
  Tqor_InputEditForm_Money();
  ~Tqor_InputEditForm_Money() override;

  Twb_Button *FOk = nullptr, *FCancel = nullptr;
  Twb_Editor* FAmount = nullptr;

  void Show();
  void OKClick();
  void Close();
  void Paint() override;
  void Draw(Twb_MenuHandler& Handler) override;
};

// The open stocking window of the variant, or null.
TB_StallInOutItemForm* StallStockWindow(bool Portable);

// What the message handlers and the map change ask of the stall windows.
// A price result succeeded: the variant's stocking and price windows show it.
void StallPriceApplied(bool Portable, uint16_t Item, uint16_t Value);
// The windows of the variant close (the personal ones when the character moves away).
void CloseStallWindows(bool Portable);
// The portable stall's stall money and term as the server last reported them.
int64_t PortableStallMoney();
int64_t PortableStallTerm();
