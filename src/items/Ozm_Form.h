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
  ~TOzm_Form() override;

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
  // Called every frame while the mouse rests on a line, with its list index from 0;
  // FHoverIndex still holds the index reported before, so a handler can tell a new
  // hover from a repeated one.
  TRowHandler FOnHover;
  int32_t FHoverIndex = -1;
  // The last clicked line, from 1 over the whole list; -1 none.
  int32_t FPicked = -1;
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
  // The name of the second-hand ship the details list offers (its kind is FContext).
  std::string FOfferedShip;

  // ---- The rows and their layout ----
  struct TRow {
    std::string Text;
    int32_t Length = 0;  // bytes, for centring
    int32_t X = 0;       // the centring x inside the dialog, set at show
  };
  std::vector<TRow> FRows;
  bool FShown = false;
  uint8_t FMode = 0;
  int32_t FLineHeight = 20;
  int32_t FTextTop = 0;
  int32_t FHoverRow = 0;  // 1-based, 0 none
  int32_t FTitleX = 0;    // the title's x inside the dialog, set at show
  // Mode 2: rows per page (from the scroll arrows and the line height) and the rows
  // shown, fixed at show.
  int32_t FPageRows = 0;
  int32_t FShownRows = 0;
  // The tops of the scroll arrows inside the dialog; the page lies between them.
  int32_t FUpTop = 70;
  int32_t FDownTop = 0;

  // ---- Item tips: the hover handler notes the hovered index (NoteTip); after
  // kTipDelay ms on the same line the item description opens for its record. ----
  struct TTipItem {
    int16_t ItemNo = 0;
    uint16_t Value = 0;
    uint8_t Tag = 0;
  };
  static constexpr int32_t kTipItems = 300;
  static constexpr uint32_t kTipDelay = 400;
  std::array<TTipItem, kTipItems> FTipItems{};
  bool FItemTips = false;
  bool FTipPending = false;
  uint32_t FTipTime = 0;
  int32_t FTipIndex = -1;
  // Notes a hovered index for a tip at Now when it differs from the pending one;
  // indices past the tip records are never noted.
  void NoteTip(int32_t index, uint32_t now);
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
  // The note pop-up of the confession ranking, made with the dialog.
  class TValentNotePop* FNotePop = nullptr;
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
  // A list that stays open after a decision loses the decided line (1-based): its row,
  // value and text; the scroll bar's top row moves up one when it can and the bar
  // takes the new line count.
  void RemoveRow(int32_t row);
  // A question over a list that stays open: the list lets go of the modal lock first
  // (a modal box over a modal list would cancel the list), and takes it back after
  // either answer while it still shows.
  void LendModal();
  void TakeModalBack();
  // Rebuilds the rows of the item tabs from FSource for tab 1 .. 4.
  void FillExchangeTab(int32_t tab);
  // Up to kServerLimit entries of the server list; false when there is none.
  bool LoadServerList();
  // The row (1-based) whose text covers a screen point, 0 when none.
  int32_t RowAt(int32_t x, int32_t y) const;
  // The screen rectangle of a line's text (1-based row); empty when it is not shown.
  TRect RowRect(int32_t row) const;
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
  // The number prompt's answer for shop line Row.
  void SetChildShopCount(bool ok, int32_t count, int32_t row);
  void SendChildPurchase();
  void ResetChildPurchase();
  void PickChildWork(int32_t row);
  void PickChildBattleAid(int32_t row);
  void PickMonthsToConvert(int32_t row);
  void PickNurseryAction(int32_t row);
  void PickChildToFetch(int32_t row);
  void PickResourceDestination(int32_t row);
  // ---- Tool sets, the sect merge pick and the sea headquarters (SparToolSetPicks.h) ----
  void DrawToolSetItems(int32_t index);
  void PickToolSet(int32_t row);
  // The sects offered for a merge: FRowValues the sect ids.
  void PickMergeSect(int32_t row);
  void PickSeaBaseAction(int32_t choice);
  // 1 attack, 2 defend (the war request 9E 47 with 2 or 1), 3 neither.
  void PickWarSide(int32_t choice);
  // The item-deletion list: FRowTexts names, FRowValues counts, FRowValues2 item numbers.
  void PickDeleteItem(int32_t row);
  void PickBagAction(int32_t row);
  void PickTopUpGift(int32_t row);
  void PickPlayTimeQuery(int32_t row);
  void AskShipName();
  // ---- Stored-value cards, shipyard, event lists, prompts and the points exchange ----
  // The card top-up request; a test may watch it.
  static std::function<void(const std::string&, const std::string&, int)> FSendCardRecharge;
  // One of the card bonus lists by its kind; false for a kind without one.
  bool BuildCardBonusList(int32_t kind, const std::string& data);
  void PickCardBonus(int32_t row);
  void ConfirmCardBonus(int32_t kind, bool ok, int32_t tag);
  void CancelShip();
  void PickPill(int32_t element);
  void PickPillToSwap(int32_t choice);
  void PickTokenQuery(int32_t choice);
  void PickDeletionNotice(int32_t line);
  static void NewNameEntered(bool ok, const std::string& text, int32_t tag);
  static void AskNewName(uint16_t item);
  void PickExchangeItem(int32_t index);
  static void ExchangeCountEntered(bool ok, int32_t count, int32_t index);
  // The list a map service opens: the confession menu, the pills, the pill swap and
  // the token query.
  void OpenServiceChoice(int32_t service);
  // ---- The confession board ----
  void OpenConfessionMenu();
  void PickValentineAction(int32_t choice);
  void PickConfessionToCheer(int32_t index);
  void ShowConfessionNote(int32_t index);
  static void CheerConfirmed(bool ok, int32_t id);
  static void DeleteConfessionConfirmed(bool ok);
  void CloseModal();
  void ShowRowItemInfo(int32_t row);
  void ShowRowItemInfoAt(int32_t row);
  void ShowRowItemInfoB(int32_t row);
  void DrawOnlineMark(int32_t row);
  void DrawTrueMartialHover(int32_t row);
  // ---- The strong box and the storage box (StorageLists.h) ----
  void PickStrongBoxItem(int32_t row);
  void AskStrongBoxCount(int32_t row);
  void HoverStoreItem(int32_t index);
  void PickStorageOne(int32_t row);
  void PickStorageCount(int32_t row);
  void ShowStorageItem(int32_t index);
  // ---- The equipment picker (FContext: its mode, or the enchanting item) ----
  static constexpr size_t kPickerEntries = 500;
  // The item a crafting recipe consumes and the recipe (mode 2).
  uint16_t FPickerItem = 0;
  int32_t FPickerRecipe = 0;
  // The hole panel's picture, looked up once.
  int32_t FHoverPicture = 0;
  // Lists the bag's pieces that the mode takes: 1 repair, 2 a crafting recipe's piece,
  // the hole punches, stone removers, the repair item and the upgrade items by their
  // item numbers. Any other mode shows nothing.
  void ShowEquipmentPicker(int32_t mode, uint16_t recipeItem = 0, int32_t recipe = 0);
  bool EquipmentFits(uint16_t item, uint16_t value, uint8_t tag) const;
  void PickRepairTarget(int32_t row);
  void PickCraftEquipment(int32_t row);
  void PickHolePunchTarget(int32_t row);
  void PickGemRemovalTarget(int32_t row);
  void PickUpgradeTarget(int32_t row);
  void PickSwapEquipment(int32_t row);
  void PickHoleClassEquipment(int32_t row);
  void PickHoleEquipment(int32_t row);
  void PickEnchantTarget(int32_t row);
  void ConfirmEnchantTarget(bool ok, int32_t tag);
  void ShowHoveredItem(int32_t index);
  void DrawHolePunchInfo(int32_t index);
  void DrawHoleInfo(int32_t index);
  // ---- Books, prospecting, the tool kit, the owl, components, storage and inlay ----
  void PickBookKind(int32_t kind);
  void PickBindBook(int32_t row);
  void PickManualToBind(int32_t row);
  void PickBookToRestore(int32_t row);
  void PickProspectResource(int32_t row);
  void PickRestoreItem(int32_t row);
  void PickProfession(int32_t profession);
  void PickTool(int32_t choice);
  void PickOwlOrder(int32_t option);
  // The component lines of an item's record (at most 15, up to the first empty one),
  // shown in the mode given; a pick sends the item and the line.
  void ListComponents(uint8_t mode, uint16_t item);
  void PickComponent(int32_t row);
  uint16_t FComponentItem = 0;
  void PickStorage(int32_t choice);
  void PickInlay(int32_t choice);

  static constexpr uint16_t kBlue = 0x001F;
  static constexpr uint16_t kHighlight = 0xF800;
  // The first row sits below the title and the column heads.
  static constexpr int32_t kScrollLine = 20;
  static constexpr int32_t kMode1TextTop = 80;
  static constexpr int32_t kMode2TextStep = 90;

  // An item to be used before each step of an auto-craft (0 none); every single craft
  // and every press that stops the crafting cursor clears it. Not reset by SetBounds.
  uint16_t FPendingItem = 0;

 private:
  void Choose(int32_t row, bool right);
  // Centring offsets, the title's x, the text top and the line height of a mode.
  void LayoutOptions();
  // The rows on screen: all of them in mode 1, a page from the scroll position in 2.
  int32_t FirstRow() const;
  int32_t LastRow() const;
  TPoint RowPoint(int32_t row) const;  // 1-based, against the dialog's corner
  void DrawTabs();
  void DrawTip(int32_t hovered);
};

// The upgrade kind 1 .. 4 of the four upgradable pieces; 0 for every other item.
uint8_t GetUpgradeKind(uint16_t item);

// Made by the shared interface through the game's window makers.
inline TOzm_Form* wb_OzmForm = nullptr;
