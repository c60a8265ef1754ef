#pragma once
// The shared choice-list dialog, one instance made by the shared interface. A list
// builder resets it with SetBounds, sets its picture, titles, colours and handlers,
// appends the rows and shows it modally; a pick on a row closes it (while
// FCloseOnChoose is on) and then runs the pick handler with the 1-based row, so a
// handler may open the next list in it.
//
// Two layouts: mode 1 spreads the rows over one panel, mode 2 is a scrolling list of
// 20-pixel lines. Mode 2 with FTabKind 2 adds four tabs that filter an item list.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/Form.h"

class Twb_Button;
class Twb_CloseButton;
class Twb_ScrollBar;

class TOzm_Form : public Twb_Form {
 public:
  using TRowHandler = std::function<void(int32_t)>;

  TOzm_Form();

  // ---- What the builders set (SetBounds resets it) ----
  std::string FPicKey;
  std::string FTitle;
  uint16_t FTitleColor = kBlue;
  int32_t FTitleTop = 30;
  bool FBigTitle = false;
  std::string FSubTitle;
  uint16_t FSubTitleColor = 0;  // kept by SetBounds
  int32_t FSubTitleLeft = 0;    // kept by SetBounds
  int32_t FSubTitleTop = 65;
  std::string FFootTitle;
  uint16_t FFootColor = 0;  // kept by SetBounds
  int32_t FFootLeft = 0;    // kept by SetBounds
  int32_t FFootTop = 65;
  int32_t FRowLeft = 0;  // 0 centres each row
  uint16_t FRowColor = kBlue;
  bool FHoverHighlight = true;
  bool FCloseOnChoose = true;
  bool FCloseOnRightChoose = true;
  TRowHandler FOnChoose;
  TRowHandler FOnRightChoose;
  TRowHandler FOnHover;
  int32_t FContext = 0;
  int32_t FContext2 = 0;  // kept by SetBounds
  std::vector<int32_t> FRowValues, FRowValues2, FRowValues3;
  std::vector<std::string> FRowTexts;
  std::array<bool, 10> FRowDisabled{};  // rows 1 .. 10 at 0 .. 9
  bool FUseRowDisabled = false;
  // 0 plain; 1 two colour zones with a footnote; 2 four tabs over an item list.
  uint8_t FTabKind = 0;
  int32_t FTabIndex = 0;
  std::string FSource;

  // The row text kept for the password confirmation's kind 8, which sends it and
  // clears it.
  std::string FPendingText;

  // ---- The rows and their layout ----
  struct TRow {
    std::string Text;
    int32_t Length = 0;  // bytes, for centring
  };
  std::vector<TRow> FRows;
  bool FShown = false;
  uint8_t FMode = 0;
  int32_t FLineHeight = 20;
  int32_t FTextTop = 0;
  int32_t FHoverRow = 0;  // 1-based, 0 none
  // The server list of the migration list: display name and server name.
  struct TServerEntry {
    std::string DisplayName;
    std::string ServerName;
  };
  static constexpr size_t kServerLimit = 100;
  std::vector<TServerEntry> FServers;

  Twb_Button* OKButton = nullptr;
  Twb_Button* CancelButton = nullptr;
  Twb_CloseButton* CloseButton = nullptr;
  Twb_ScrollBar* ScrollBar = nullptr;
  // Where the scroll bar's arrows and thumb sit against the bar (the builders move
  // them for the storehouse lists).
  TPoint FScrollUpAt{4, 4}, FScrollDownAt{4, 0}, FScrollThumbAt{0, 28};

  // Ignored while shown: sets the bounds, places the close button and the scroll
  // bar and resets the builders' settings and the rows.
  void SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) override;
  void AddOption(const std::string& text);
  // Ignored while shown: shows the list in mode 1 or 2, modal and on top.
  void ShowList(uint8_t mode);
  void SetLineHeight(int32_t height);
  void SetTextTop(int32_t top);
  void OffsetScrollBar(int32_t dx, int32_t dy);
  // Zero or empty arguments keep a value.
  void SetScrollUpButton(int32_t x, int32_t y, const std::string& key, int32_t width, int32_t height);
  void SetScrollDownButton(int32_t x, int32_t y, const std::string& key, int32_t width, int32_t height);
  void SetScrollThumb(int32_t x, int32_t y, const std::string& key, int32_t width, int32_t height);
  // Clears the disabled rows and the shown state, releases the modal lock and hides.
  void CloseList();
  // Rebuilds the rows of the item tabs from FSource for tab 1 .. 4.
  void FillExchangeTab(int32_t tab);
  // Up to kServerLimit entries of the server list; false when there is none.
  bool LoadServerList();
  // The row (1-based) at a screen point, 0 when none.
  int32_t RowAt(int32_t x, int32_t y) const;
  // The screen rectangle of tab i (1 .. 4).
  static TRect TabRect(int32_t i);

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int x, int y) override;
  void RightMouseDown(TShiftState shift, int x, int y) override;

  // ---- Pick, hover and button handlers (the item handlers fill them in) ----
  void PickTreasure(int32_t row);
  void PickTreasureUse(int32_t row);
  void PickPracticeDummy(int32_t row);
  void PickPrizeOfTen(int32_t row);
  void PickPrizeOfTwo(int32_t row);
  void PickPrizeOfTwoB(int32_t row);
  void PickWeaponClass(int32_t row);
  void PickWeaponAttribute(int32_t row);
  void PickBurstArt(int32_t row);
  void PickBurstArtB(int32_t row);
  void PickLightStep(int32_t row);
  void PickMemorySlot(int32_t row);
  void PickMemoryGoal(int32_t row);
  void PickWeaponToCrystallise(int32_t row);
  void PickPetMerchantService(int32_t row);
  void PickRenameKind(int32_t row);
  void PickVirtualItem(int32_t row);
  void PickMemberToExpel(int32_t row);
  void PickPokeGrandPrize(int32_t row);
  void PickIsland(int32_t row);
  void PickMigrationServer(int32_t row);
  void PickItemToStore(int32_t row);
  void PickMaterialBoxAction(int32_t row);
  void PickAttributeToForget(int32_t row);
  void PickStorageBoxAction(int32_t row);
  void PickCrystalToStrike(int32_t row);
  void PickCrystalToStrikeB(int32_t row);
  void PickCrystalToStrikeC(int32_t row);
  void PickOffering(int32_t row);
  void ConfirmFlowerOffering(int32_t row);
  void PickGuardianToEnshrine(int32_t row);
  void PickGuardianToRecall(int32_t row);
  void PickGuardianToDismiss(int32_t row);
  void PickLifeSkill(int32_t row);
  void PickTalkTarget(int32_t row);
  void PickTalkTargetTrimmed(int32_t row);
  void PickApprenticeToExpel(int32_t row);
  void TakeSectItem(int32_t row);
  void AskSectItemCount(int32_t row);
  void PickPardon(int32_t row);
  void PickExpelVote(int32_t row);
  void ConfirmPunishList();
  void PickChildGuardian(int32_t row);
  void PickDeathNotice(int32_t row);
  void PickMedicineBoxAction(int32_t row);
  void TakeMedicine(int32_t row);
  void AskMedicineCount(int32_t row);
  void PickShipyardAction(int32_t row);
  void PickSectStoreAction(int32_t row);
  void PickMidwifeService(int32_t row);
  void AskChildBuyCount(int32_t row);
  void SendChildPurchase();
  void ResetChildPurchase();
  void PickChildWork(int32_t row);
  void PickChildBattleAid(int32_t row);
  void PickMonthsToConvert(int32_t row);
  void PickNurseryAction(int32_t row);
  void PickChildToFetch(int32_t row);
  void PickResourceDestination(int32_t row);
  void PickBagAction(int32_t row);
  void PickTopUpGift(int32_t row);
  void PickPlayTimeQuery(int32_t row);
  void AskShipName();
  void CancelModal() override;
  void CloseModal();
  void ShowRowItemInfo(int32_t row);
  void ShowRowItemInfoAt(int32_t row);
  void ShowRowItemInfoB(int32_t row);
  void DrawOnlineMark(int32_t row);
  void DrawTrueMartialHover(int32_t row);

  static constexpr uint16_t kBlue = 0x001F;
  static constexpr uint16_t kHighlight = 0xF800;
  // The first row sits below the title and the column heads.
  static constexpr int32_t kListTop = 88;
  static constexpr int32_t kScrollLine = 20;

 private:
  void Choose(int32_t row, bool right);
  // The rows a mode-2 list shows at once.
  int32_t VisibleRows() const;
  int32_t FirstRow() const;
  TPoint RowPoint(int32_t row) const;  // 1-based, against the dialog's corner
};

// Made by the shared interface through the game's window makers.
inline TOzm_Form* wb_OzmForm = nullptr;
