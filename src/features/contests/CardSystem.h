#pragma once
// The card-set collection window: the sets of the data files with their progress, a
// set's cards and reward, the card items carried (a double click puts one into the
// selected set), the reward claim, a search by card name and the bonuses of completed
// sets. It keeps no copy of the collection: every frame reads the bit sets and the bag.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "features/contests/CardCollection.h"
#include "ui/Form.h"
#include "ui/RestingImage.h"

class TScrollListBox;
class Twb_Editor;
class TOzm_ScrollBar;
class TCard_System;

// A card slot: a bag slot (its double click puts the card in) or a set or reward slot.
class TCard_ItemImage : public Twb_RestingImage {
 public:
  TCard_ItemImage(TCard_System* Owner, bool BagSlot);
  bool FBagSlot = false;
  int32_t FEntry = -1;
  uint16_t FItem = 0, FValue = 0;
  uint8_t FTag = 0;

  void Paint() override;
  void MouseDown(TShiftState, int, int) override {}
  void DblClick() override;

 private:
  TCard_System* FOwner;
};

class TCard_System : public Twb_Form {
 public:
  static constexpr int32_t kBagSlots = 300;

  TCard_System();
  ~TCard_System() override;

  void Open();
  void Close();
  void ShowSetPage();
  void ShowEffectsPage();
  void ClaimReward();
  void Search(const std::string& Text);
  void SortBagCards();
  // The put-in of a bag slot's card into the selected set (after its confirmation).
  void PutIn(const TCard_ItemImage& Slot);
  void SelectRow(int32_t Row);

  const std::vector<TCardSetInfo>& Sets() const { return FSets; }
  const std::vector<TCardEffectInfo>& Effects() const { return FEffects; }
  // The set of the selected row, null without sets.
  const TCardSetInfo* SelectedSet() const;
  int32_t SelectedPosition() const;
  const std::vector<size_t>& RowMap() const { return FRowMap; }
  int32_t Page() const { return FPage; }
  // The bag cards in display order (the grid's slots), after a refresh from the bag.
  void RefreshBagCards();
  const std::vector<TCard_ItemImage*>& BagOrder() const { return FBagOrder; }
  int32_t BagRowCount() const { return FBagRows; }
  TScrollListBox* SetList() const { return FSetList; }
  TScrollListBox* EffectList() const { return FEffectList; }

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;

 private:
  void FillSetList();
  void PaintSetPage();
  void PaintEffectsPage();
  std::vector<TCardSetInfo> FSets;
  std::vector<TCardEffectInfo> FEffects;
  std::vector<size_t> FRowMap;
  std::vector<TCard_ItemImage*> FBagOrder;    // display order
  std::vector<TCard_ItemImage*> FBagCreated;  // creation order
  std::array<TCard_ItemImage*, TCardSetInfo::kCards> FSetSlots{};
  std::array<TCard_ItemImage*, 2> FRewardSlots{};
  TScrollListBox* FSetList = nullptr;
  TScrollListBox* FEffectList = nullptr;
  TOzm_ScrollBar* FBagBar = nullptr;
  Twb_Editor* FSearch = nullptr;
  Twb_GrBasic* FClaimButton = nullptr;
  Twb_GrBasic* FSortButton = nullptr;
  int32_t FPage = 2;
  int32_t FBagRows = 0;
  std::array<int32_t, 12> FPictures{};
};

