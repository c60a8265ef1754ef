#pragma once
// Furnishing a house and using its furniture: the furnishing window (the tool window
// of the house view's editor: the kinds of furniture with their stock, the page and
// tool buttons), the house store window (the furniture the house has in store), and
// what the house messages and the clicks on pieces of furniture start.
//
// The layouts and their rules belong to the house view (scene/QOR_KBuildingNPC.h);
// the windows only show them and pass the buttons on.
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "features/orgs/FeatureListBoxes.h"
#include "scene/QOR_KBuildingNPC.h"
#include "ui/Form.h"

class Twb_Button;
class Twb_CloseButton;

// The furnishing window: at (660, 70) while the editor runs.
class TQOR_HomeWorkForm : public Twb_Form, public IWorkListOwner {
 public:
  static constexpr int32_t kRowsPerPage = 10;
  static constexpr size_t kNameWidth = 12;

  TQOR_HomeWorkForm();
  ~TQOR_HomeWorkForm() override;

  // One row per kind with its stock, on a house map only.
  void RefreshList();
  void PageUp();
  void PageDown();
  // The finish button asks first; OK finishes.
  void AskFinish();
  // Sends the layout and ends the window.
  void Finish();
  // The close button: furnishing cancelled.
  void Cancel();

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;

  // The kind list as its owner sees it: the selected row puts its kind in hand while
  // the tool places or deletes.
  int32_t ListPage() const override { return FPage; }
  uint8_t FollowState() const override;
  void SetFollowState(uint8_t) override {}
  void SelectWorkPlace(int16_t Index) override;

  TQOR_ListBox5* FList = nullptr;
  // Finish, undo, delete, move, walk-mask overlay.
  std::array<Twb_Button*, 5> FTools{};
  Twb_Button* FPageUp = nullptr;
  Twb_Button* FPageDown = nullptr;
  Twb_CloseButton* FClose = nullptr;
  int32_t FPage = 0;

 private:
  void End();
};

// The house store window: at (67, 68) from the store message until it is closed.
class TQOR_HomeStoreForm : public Twb_Form, public IListPageOwner {
 public:
  static constexpr size_t kEntries = 77;
  struct TEntry {
    uint32_t Kind = 0;  // the kind's base model, 0 a free entry
    int32_t Amount = 0;
    int32_t Used = 0;   // nothing sets it: the remaining amount is the whole amount
  };

  TQOR_HomeStoreForm();

  // Into the first free entry; false (nothing kept) when all 77 are taken.
  bool AddEntry(uint32_t Kind, int32_t Amount);
  static std::string KindName(uint32_t Kind);
  void RefreshList();
  void ScrollUp();
  void ScrollDown();
  void Close();

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  int32_t ListPage() const override { return FScroll; }

  std::array<TEntry, kEntries> FEntries{};
  int32_t FScroll = 0;
  TQOR_ListBox6* FList = nullptr;
  Twb_Button* FUp = nullptr;
  Twb_Button* FDown = nullptr;
  Twb_CloseButton* FClose = nullptr;
};

// ---- The furnishing flow (the house messages' answers) ----

// The house window's furniture item: asks the server to furnish.
void RequestFurnish(int32_t Index);
// 187/1: furnishing starts (the window opens), somebody is at it, or the player may
// not furnish.
void FurnishStart(const std::vector<std::pair<uint8_t, uint16_t>>& Stock,
                  const std::vector<TQOR_KBuildingNPC::THeldPiece>& Held);
void FurnishBusy(const std::string& PlayerName);
void FurnishRefused();
// 187/2.
void FurnishResult(bool Success);
// 187/3: the pieces of the house on show, with the objects of the house kind Kind.
void ShowHousePieces(int32_t Map, int32_t Kind, const std::vector<TQOR_KBuildingNPC::TSpot>& Pieces);
// 187/4: the store window opens with the entries (kind base, amount), or only
// refreshes when it is open.
void OpenHomeStore(const std::vector<std::pair<uint8_t, uint16_t>>& Entries);

// ---- Using the furniture ----

// Whether the player holds the house on show: its tenant, or its owner while it has
// none.
bool IsHouseHolder();
void UseFurniture(TQOR_NPCModule& Module);
void OpenOptions(TQOR_NPCModule& Module);
// The holder's bed question, and the rest and game-table fee questions of the server.
void OnRestConfirmed(bool Ok);
void OnRestFeeConfirmed(bool Ok);
void OnGameFeeConfirmed(bool Ok);
