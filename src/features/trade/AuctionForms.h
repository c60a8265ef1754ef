#pragma once
// The auction house's windows: the main window with its four channels, the batch
// selection window over the bag, the item slots of both and the pop-up list of the
// player's own batches in the channels' queues. The windows belong to the game
// session; the controller (wb_SellsHandle) lives from the command panel's auction to
// the main window's close.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "features/trade/AuctionRules.h"
#include "ui/Form.h"
#include "ui/PopForm.h"
#include "ui/RestingImage.h"

class Twb_Button;
class Twb_CloseButton;
class Twb_ScrollBar;
class Twb_TabButton;

// An item slot: kind 0 a bag slot of the selection window, 1 a selection place, 2 a
// channel's batch on the main window. It reads its entry every frame from the
// controller and the own bag.
class TSC_SellsItemImage : public Twb_RestingImage {
 public:
  TSC_SellsItemImage(Twb_GrBasic* Parent, uint8_t Kind, int32_t Column, int32_t Row);

  struct TEntry {
    uint16_t Item = 0, Value = 0;
    uint8_t Tag = 0;
  };
  TEntry CurrentEntry() const;

  void Paint() override;
  void MouseDown(TShiftState shift, int x, int y) override;
  void RightMouseDown(TShiftState shift, int x, int y) override;

  uint8_t FKind = 0;
  int32_t FColumn = 0, FRow = 0;
};

// The pop-up of the own batches' ranks.
class TOzm_MySellPop : public TOzm_PopForm {
 public:
  TOzm_MySellPop();
  std::vector<std::string> FRows;
  int32_t FTrackPicture = -1;

  void CreateScroller() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int x, int y) override;
  // The visible row at the screen point; -1 none.
  int32_t RowAt(int x, int y) const;
};

class TSC_SellsMainForm : public Twb_Form {
 public:
  TSC_SellsMainForm();
  ~TSC_SellsMainForm() override;

  // Shown modal and focused, its rank lists and pop-up empty.
  void Show();
  // Ends the auction: the leave request, the selection window and the pop-up put
  // away, the controller freed (its set-aside entries given back).
  void Close();
  // The rank query, at most once in 3,000 ms.
  void QueryRanks();
  // The lists of message 181/32 are in FRankLines: the pop-up shows them.
  void ShowRanks();
  void BuildRankList();
  // A batch of the player's (Name) or the current batch (Name empty) changed in
  // Channel 1..4: the channel's rank lines follow.
  void UpdateRanks(int Channel, const std::string& Name);
  // A channel's batch button: the selection window over the bag.
  void OpenSelection(int ChannelNo);

  void Paint() override;
  void MouseDown(TShiftState shift, int x, int y) override;

  Twb_CloseButton* FCloseButton = nullptr;
  std::array<Twb_Button*, 4> FBidButtons{}, FBatchButtons{};
  std::array<TSC_SellsItemImage*, 4> FChannelPictures{};
  TOzm_MySellPop* FPop = nullptr;
  std::array<std::vector<std::string>, auction::kChannels> FRankLines;
  std::vector<std::string> FRankList;
  std::array<int16_t, auction::kChannels> FHeaders{-1, -1, -1, -1};
  uint32_t FLastRankQuery = 0;
  bool FRankQueried = false;
};

class TSC_SellsSelectObjForm : public Twb_Form {
 public:
  TSC_SellsSelectObjForm();
  ~TSC_SellsSelectObjForm() override;

  // Focused and modal over the bag of the current tab.
  void Open();
  void TabClick(int32_t Tab);
  void CountRows();
  // The bag entry's checks in the section's order; on passing it joins the selection
  // and is set aside. False when refused.
  bool AddBagEntry(int32_t Section, int32_t Index);
  // The right click's question: how many of the identical free entries.
  void AskQuantity(int32_t Section, int32_t Index);
  // The free entries equal to the one at Index, from index 0, at most 24.
  std::vector<int32_t> ListIdenticalEntries(int32_t Section, int32_t Index) const;
  void OnQuantity(bool Ok, int64_t Count);
  void OkClick();
  void CancelClick();
  void CloseClick();
  // A slot pressed and released (anywhere).
  void SlotDropped(TSC_SellsItemImage* Slot);
  int32_t BagIndexOf(const TSC_SellsItemImage& Slot) const;

  void Paint() override;

  int32_t FTab = 1;
  std::array<int32_t, 4> FTopRows{}, FMaxTopRows{};
  std::array<Twb_TabButton*, 4> FTabs{};
  std::array<TSC_SellsItemImage*, 20> FBagSlots{};
  std::array<TSC_SellsItemImage*, 24> FPlaceSlots{};
  Twb_ScrollBar* FScrollBar = nullptr;
  Twb_Button *FOk = nullptr, *FCancel = nullptr;
  Twb_CloseButton* FCloseButton = nullptr;
  // The quantity question's entries, section and limit.
  std::vector<int32_t> FQuantityEntries;
  int32_t FQuantitySection = 0, FQuantityLimit = 0;
};

