#pragma once
// The collection bag's window: the held entries as rows like the bank's stored list,
// the refresh button with the minute's countdown, paging and two close buttons.
#include "features/trade/BankForms.h"

class TSC_ListBoxBack : public TBankRowList {
 public:
  using TBankRowList::TBankRowList;
  bool LineItem(int32_t Line, uint16_t& Item, uint16_t& Value, uint8_t& Tag) const override;
  void MouseDown(TShiftState Shift, int x, int y) override;
};

class TSC_BackFormReciveObj : public Twb_Form {
 public:
  TSC_BackFormReciveObj();
  ~TSC_BackFormReciveObj() override;
  void Paint() override;
  void Draw(Twb_MenuHandler& Handler) override;

  TSC_ListBoxBack* FList = nullptr;
  Twb_Button* FUp = nullptr;
  Twb_Button* FDown = nullptr;
  Twb_Button* FRefresh = nullptr;
  Twb_Button* FLeave = nullptr;
  Twb_CloseButton* FClose = nullptr;
};

