#pragma once
// The own child's window: one class for nine pages, the kind chosen at creation.
//   1 status, 2 skills and settings (three sub-pages), 3 equipment;
//   4 selling trip, 5 giving items to the child, 6 taking items back;
//   7 resources kept while working, 8 items picked up in battle, 9 the play
//   assistant's resource filter.
// Only one exists at a time (wb_ChildMenu). It reads the child table and the item
// table; nothing changes on the server until a page sends its one request, and the
// server's answers move the items. A window whose child leaves the table closes.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "hud/RandomPath.h"
#include "ui/Form.h"

class Twb_Button;
class Twb_CloseButton;
class Twb_ScrollBar;
class TOzm_Grid;

// The two carrier items a child rides in, and the tag of a carrier it owns.
constexpr uint16_t kBigCarrier = 58413, kSmallCarrier = 58415;
constexpr uint8_t kCarrierTag = 200;

class TOzm_ChildMenu : public Twb_Form {
 public:
  // Within this long of the last equipment request further clicks are ignored.
  static constexpr uint32_t kEquipGuardMs = 500;
  static constexpr int kMarkLimit = 10;
  // A list page shows this many 20-pixel lines.
  static constexpr int kListLines = 12;

  // Made empty by the game session; Build lays out the page of its kind.
  TOzm_ChildMenu() = default;
  ~TOzm_ChildMenu() override;

  // ---- The frame ----
  // Creates the window of a kind, stacks it and fills its page; nothing when a child
  // window is open already. The window, or null.
  static TOzm_ChildMenu* Open(int Kind);
  void RefreshPage();
  void Close();
  // The portrait key and sex text of a face code (128 and above a girl).
  static std::string PortraitKey(uint8_t Face);
  static std::string SexText(uint8_t Face);
  // The child's load limit and item limit by its carrying items; the giving page's
  // load limit.
  // The child carries the item with the carrier tag 200.
  static bool CarriesItem(uint16_t Item);
  static int32_t LoadLimit();
  static int32_t ItemLimit() { return LoadLimit() + 8; }
  static int32_t GivingLoadLimit();
  static int32_t ItemWeight(uint16_t Item);
  static std::string ItemName(uint16_t Item);

  // ---- Equipment (kind 3) ----
  // The slot grid (1 .. 9, no grid for 5) takes the dropped item.
  bool SlotAccepts(int Slot, uint16_t Item) const;
  void OnBagItemUsed(uint16_t Item, uint16_t Value, uint8_t Tag, int32_t Cell);
  void OnSlotDrop(int Slot, uint16_t Item, uint16_t Value, uint8_t Tag);
  void OnSlotTaken(int Slot, uint16_t Item, uint16_t Value, uint8_t Tag);
  void ApplyEquip(uint16_t Item, uint16_t Value, int Slot, uint8_t Tag);
  void ApplyUnequip(int Slot);

  // ---- Item pages (kinds 4 to 6) ----
  struct TEntry {
    uint16_t Item = 0, Value = 0;
    uint8_t Tag = 0;
  };
  void OnSellPick(uint16_t Item, uint16_t Value, uint8_t Tag);
  void OnSellUnpick(uint16_t Item, uint16_t Value, uint8_t Tag);
  void OnSellConfirm();
  void OnTransferPick(uint16_t Item, uint16_t Value, uint8_t Tag);
  void OnTransferUnpick(uint16_t Item, uint16_t Value, uint8_t Tag);
  void OnPickAmount(bool Ok, int32_t Amount);
  void OnUnpickAmount(bool Ok, int32_t Amount);
  void OnTransferConfirm();
  // Cancel of kinds 4 to 6: everything listed goes back.
  void CancelTransfer();
  const std::vector<TEntry>& Listed() const { return FListed; }

  // ---- List pages (kinds 7 to 9) ----
  void FillResourceLists();
  void FillPickupList();
  void SelectTab(int Tab);
  // Toggles the mark of a line of the list shown (0-based).
  void ToggleLine(int Line);
  void OnKeepConfirm();
  void OnPickupConfirm();
  void OnAssistConfirm();
  void CancelList();
  // Inserts an item at the top of the pick-up list, unmarked (the name prompt).
  void AddPickupByName(const std::string& Name);
  int MarkCount() const { return FMarkCount; }
  const std::vector<std::string>& Lines() const { return FLines; }
  bool LineMarked(int Line) const;

  void Paint() override;
  void Draw(Twb_MenuHandler& Handler) override;
  void MouseDown(TShiftState Shift, int X, int Y) override;

  int Kind = 1;
  int Tab = 1;
  uint32_t EquipTime = 0;
  bool EquipSent = false;
  int ReturnPage = 0, ReturnCell = 0;
  std::string Portrait, Sex, Birthday, Guardian, ItemCountText, LoadText;
  std::vector<std::string> KeepNames, PickNames;
  // The load and item count the giving and taking checks start from.
  int32_t StartLoad = 0, StartCount = 0;

  Twb_CloseButton* CloseButton = nullptr;
  Twb_Button* OKButton = nullptr;
  Twb_Button* CancelButton = nullptr;
  Twb_Button* PrevButton = nullptr;
  Twb_Button* NextButton = nullptr;
  TOzm_Grid* LeftGrid = nullptr;
  TOzm_Grid* RightGrid = nullptr;
  std::array<TOzm_Grid*, 9> SlotGrids{};
  Twb_ScrollBar* ListBar = nullptr;

 private:
  // Lays out the page of a kind (once, on the fresh window Open got of the session).
  void Build(int Kind);
  void BuildFrame();
  void BuildEquipmentPage();
  void BuildItemPage();
  void BuildListPage();
  bool Guarded() const;
  void PaintStatus(int X, int Y);
  void PaintSkills(int X, int Y);
  void PaintItemPage(int X, int Y);
  void PaintListPage(int X, int Y);
  void PaintMarker(int X, int Y);
  // The grids after a change of the list.
  void ShowListed();
  int32_t ListedCount(uint16_t Item, uint8_t Tag) const;
  int32_t ListedWeight() const;
  // How many of the item the page's source holds beyond what is listed.
  int32_t SourceCount(uint16_t Item, uint8_t Tag) const;
  int32_t GridWeight() const;
  void List(uint16_t Item, uint16_t Value, uint8_t Tag, int32_t Amount);
  void Unlist(uint16_t Item, uint8_t Tag, int32_t Amount);
  bool GivingChecks(uint16_t Item, int32_t Amount);
  bool TakingChecks(uint16_t Item, int32_t Amount);
  void AskAmount(const std::string& Prompt, int32_t Max, bool Unpick);
  int LineAt(int X, int Y) const;
  std::vector<uint16_t>& TabItems();
  std::vector<uint8_t>& TabMarks();
  void ShowLines();
  // The first ten marked items of the first Tabs tabs, sent after the switch value 2;
  // the ten values (zero-filled) back.
  std::array<uint16_t, 10> SendMarked(size_t Tabs, uint8_t SwitchSubCode, uint8_t ListSubCode) const;

  std::vector<TEntry> FListed;
  TEntry FPending;
  int32_t FPendingMax = 0;
  // Kinds 7 and 9: per tab the items (shown ones first), their marks and how many
  // are shown; kind 8 uses the first.
  std::array<std::vector<uint16_t>, 4> FTabItems;
  std::array<std::vector<uint8_t>, 4> FTabMarks;
  std::array<size_t, 4> FTabShown{};
  bool FTabsFilled = false;
  int FMarkCount = 0;
  std::vector<std::string> FLines;
  // The status page's marker wandering over its little map.
  Twb_RandomPath FMarkerPath;
};

