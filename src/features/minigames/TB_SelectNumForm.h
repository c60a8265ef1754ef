#pragma once
// The number lottery's purchase window: five pick kinds as buttons at the top, each a
// mode with its rows of number cells (filled from the number pop-up), the list of the
// picks of the entered pack, the two totals and the compose, stop, clear and buy
// buttons. Packs of up to about a thousand picks are listed within the click; larger
// ones are enumerated by the composer thread and listed frame by frame. The sale's
// state (issue, closed flag, groups held) is the server's, kept in the stay's Lotteries().
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "features/minigames/NumberLottery.h"
#include "ui/Form.h"
#include "ui/kits/TB_ListBox.h"

class TB_ComboBox;
class TB_Image;
class TB_Label;
class Twb_Button;
class Twb_Label;
struct TNumberPurchase;

// The pick list keeps six bytes a pick and makes the text only of the rows shown: a
// full linked pack has 13,983,816 rows.
class TNumberPickList : public TB_ListBox {
 public:
  explicit TNumberPickList(Twb_GrBasic* parent) : TB_ListBox(parent) { SelectionMode = 1; }
  std::vector<number_lottery::TPick> Picks;
  // The rows the player marked (several at once; the marks do nothing else). Grown
  // only as far as a mark reaches, so a listed pack costs no mark bytes.
  std::vector<bool> Marks;
  void AddPick(const number_lottery::TPick& Pick);
  void ClearPicks();
  void ReservePicks(uint64_t Count);
  bool Marked(int64_t Index) const;

 protected:
  bool RowAt(int64_t index, TB_ListItem& item) const override;
  void SelectRow(int64_t index) override;
};

class TB_SelectNumPop : public Twb_Form {
 public:
  TB_SelectNumPop();
  // Made once a stay, on the window stack, hidden; null outside the world.
  static TB_SelectNumPop* EnsureOpen();
  std::array<TB_Image*, 50> FCells{};
  Twb_Button* FCloseButton = nullptr;
  void Show();
  void Hide();
  // Cells 0..48 give the numbers 1 to 49, cell 49 empties the cell being edited.
  void NumberClick(int32_t Id);
  void Paint() override;
};

class TB_SelectNumForm : public Twb_Form {
 public:
  enum : uint8_t { kOwnPick = 0, kComputerPick = 1, kLinkedPack = 2, kSmartPack = 3, kGroupPack = 4 };
  // Packs listed within the click: linked and group below this, smart up to it.
  static constexpr uint64_t kListedAtOnce = 1000;
  static bool ListedAtOnce(uint8_t Mode, uint64_t Count);
  // Picks a frame takes from the composer: the rest wait for the next frames.
  static constexpr size_t kFramePicks = 65536;

  TB_SelectNumForm();
  ~TB_SelectNumForm() override;

  // The window of the stay, made hidden on first use; null outside the world.
  static TB_SelectNumForm* EnsureOpen();
  // The scene's number-lottery counter: the window opens and holds the effect.
  static void OpenFromEffect();

  uint8_t FMode = kOwnPick;
  number_lottery::TNumbers FFirstNumbers, FSecondNumbers;
  int32_t FEditCell = -1;
  std::unique_ptr<TB_AddComposeNums> FComposer;
  // The composer's end was shown on the buttons.
  bool FComposerDone = false;
  // The effect that opened the window waits at the head of the scene's queue.
  bool FHoldsEffect = false;

  std::array<TB_Image*, 5> FKindButtons{};
  std::array<TB_Image*, 49> FFirstRow{}, FSecondRow{};
  std::array<TB_Image*, 5> FPreferredRow{};
  TB_Label* FSelectAll = nullptr;
  Twb_Label *FGroupsValue = nullptr, *FMoneyValue = nullptr;
  Twb_Label *FPreferredLabel = nullptr, *FExcludedLabel = nullptr, *FGroup1Label = nullptr,
            *FGroup2Label = nullptr, *FGroup1CountLabel = nullptr;
  TB_ComboBox* FGroup1Count = nullptr;
  TNumberPickList* FList = nullptr;
  Twb_Button *FComposeButton = nullptr, *FStopButton = nullptr, *FClearButton = nullptr, *FBuyButton = nullptr;
  Twb_Button* FCloseButton = nullptr;

  void Open();
  void Hide();
  void CloseClick();
  void SetMode(uint8_t Mode);
  void KindClick(uint8_t Mode);
  void ComputerPickClick();
  void OnComputerPickCount(bool Ok, int32_t Count);
  void ClearClick();
  void SelectAllClick();
  void NumberCellClick(int32_t Id);
  void SetCellNumber(int32_t Cell, uint8_t Number);

  void ComposeClick();
  void StopClick();
  void BuildLinkedPack(number_lottery::TNumbers Numbers);
  void BuildSmartPack(number_lottery::TNumbers Preferred, const number_lottery::TNumbers& Excluded);
  void BuildGroupPack(const number_lottery::TNumbers& Group1, uint8_t K, const number_lottery::TNumbers& Group2);
  void AddPick(const number_lottery::TPick& Pick);
  void StopComposer();
  // The frame's share of the composer's picks into the list.
  void TakeComposedPicks();

  void BuyClick();
  bool SalesClosed() const;

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;

 private:
  struct TPack {
    uint8_t Kind = 0, K = 0;
    number_lottery::TNumbers First, Second;
    uint64_t Count = 0;
  };
  // The checks compose and buy share; false (with its notice) when refused.
  bool EnteredPack(TPack& Pack);
  void StartComposer(const TPack& Pack);
  void SetTotals(uint64_t Rows);
  void ShowCell(TB_Image* Cell, uint8_t Number);
  struct TEditRow {
    number_lottery::TNumbers* List;
    TB_Image** Cells;
    size_t Max;
  };
  TEditRow RowOf(int32_t Cell, size_t& Index);
  bool SetInRow(const TEditRow& Row, size_t Index, uint8_t Number);
  void RemoveFromRow(const TEditRow& Row, size_t Index);
  void PlaceSecondRow();
};

// A picture button of the lottery windows, 86 x 30: Key with an "s" while the
// simplified-character display is on.
Twb_Button* LotteryButton(Twb_GrBasic* Parent, const char* Key, int32_t X, int32_t Y);
