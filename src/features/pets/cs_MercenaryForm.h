#pragma once
// The mercenary window, one for the game stage, made on first need and kept: page 0
// the mercenary that follows (dismiss it, change its action mode), page 1 the hire
// catalogue, page 2 the mercenaries the merchant keeps for collecting, page 6 the
// house styles a chosen land plot can carry. Its small action-mode list is a window
// of its own that lives as long as it.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Types.h"
#include "ui/Form.h"

class Twb_Button;
class Twb_CloseButton;
class Tcs_ListForm;

struct Tcs_Mercenary {
  int32_t Kind = 0;
  std::string Name;  // at most 10 bytes
  uint16_t Level = 0;
  int32_t Exp = 0, Qi = 0, MaxQi = 0;
  uint8_t Attribute = 0;  // the action mode
  int32_t Price = 0;
};

class Tcs_MercenaryForm : public Twb_Form {
 public:
  static constexpr uint8_t kOwn = 0, kHire = 1, kCollect = 2, kDismiss = 3;
  // The house purchase page.
  static constexpr uint8_t kHouseType = 6;
  Tcs_MercenaryForm();
  ~Tcs_MercenaryForm() override;
  // Creates the window (and its action-mode list) when absent and puts both on the
  // window stack.
  static Tcs_MercenaryForm& Ensure();

  // Sets the page and its range, the buttons' states, and shows the window modal.
  void OpenMode(uint8_t Mode);
  // Page 1 with the ten catalogue offers as its records.
  void OpenHire();
  // Page 6 for the plot with table index TableIndex (1..384) and number PlotNo. The
  // plot's group gives the first style; a table index in no group takes the group of
  // FallbackStyle (the plot controller's first style), and with neither the shown
  // style stays (1 when outside 1..20).
  void OpenHousePurchase(int32_t TableIndex, int32_t PlotNo, int FallbackStyle);
  // Hides the window and ends its modal state.
  void CloseWindow();
  // The shown values follow the records (and the following mercenary on page 0).
  void Refresh();

  void PreviousClick();
  void NextClick();
  void ConfirmClick();
  void Paint() override;
  void MouseDown(TShiftState Shift, int X, int Y) override;
  void MouseMove(TShiftState Shift, int X, int Y) override;

  std::vector<Tcs_Mercenary> FRecords;
  uint8_t FMode = 0;  // the page; the list message opens with it
  uint8_t FFirst = 0, FLast = 0;
  int32_t FIndex = 0;
  // Page 6: the shown style, its picture's corner in the sheet of house pictures,
  // the chosen plot (table index, number) and its group (0 none).
  uint8_t FStyleKind = 0;
  TPoint FHouseCell;
  int32_t FPlotIndex = 0, FPlotNo = 0;
  int FPlotGroup = 0;
  // The values shown: the following mercenary on page 0, record FIndex on 1 and 2.
  Tcs_Mercenary FShown;
  uint32_t FFrameNo = 0, FFrameTime = 0;
  TPoint FPointer;
  Tcs_ListForm* FModeList = nullptr;
  Twb_CloseButton* FCloseButton = nullptr;
  Twb_Button *FConfirm = nullptr, *FCancel = nullptr, *FPrevious = nullptr, *FNext = nullptr;

 private:
  void SetButtons();
  void ShowStyle();
  void ConfirmHire();
  void ConfirmCollect();
  void ConfirmHouse();
};

// The action-mode list of the mercenary that follows: a click on one of the eight
// modes asks for it, the current one too.
class Tcs_ListForm : public Twb_Form {
 public:
  Tcs_ListForm();
  void OpenMode(uint8_t Kind);
  void CloseList();
  // The mode under window point (X, Y) relative to the list; -1 for none.
  static int ModeAt(int X, int Y);
  void Paint() override;
  void MouseDown(TShiftState Shift, int X, int Y) override;
  void MouseMove(TShiftState Shift, int X, int Y) override;

  uint8_t FCurrentMode = 0, FListKind = 0;
  std::string FTitle = "请点选佣兵行动模式";
  std::vector<std::string> FTexts;
  int FHover = -1;
  Twb_CloseButton* FCloseButton = nullptr;
};

// The window with the one mercenary that follows, from the own role: the window out of
// battle, only its action-mode list in battle (the command panel's mercenary command
// and a double click on the follower).
void ShowOwnMercenary();

// The own page, waiting for the server's list.
void OpenMercenaryList();
// The mercenary merchant's pages: 1 the hire catalogue; 2 the collect page, which the
// list message (asked for beside it) opens, so the window waits hidden until then.
void OpenMercenaryMerchantPage(uint8_t Page);
