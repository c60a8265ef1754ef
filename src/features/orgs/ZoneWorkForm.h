#pragma once
// The headquarters layout editor's window (at (660, 70) while scene kind 7 runs): the
// building catalogue of the map with the organisation's stock, its page buttons, and
// the tools: confirm, undo, remove, pick up, the walk-mask overlay and cancel. On the
// eight named grounds 9606..9613 undo and pick up give way to saving and loading a
// layout scheme (features/orgs/ZoneSchemes.h), chosen in the shared choice dialog.
//
// The catalogues, the stock and the editing itself belong to the headquarters view
// (scene/Fep_KDraw.h); the window shows them and passes its buttons on.
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "features/orgs/FeatureListBoxes.h"
#include "features/orgs/ZoneSchemes.h"
#include "ui/Form.h"

class Twb_Button;
class Twb_CloseButton;

class TFep_ZoneWorkForm : public Twb_Form, public IWorkListOwner {
 public:
  static constexpr int32_t kRowsPerPage = 10;
  static constexpr size_t kNameWidth = 12;
  // 11 values for catalogue A, 42 for B, 9 for C.
  static constexpr size_t kPreview = 62;

  TFep_ZoneWorkForm();
  ~TFep_ZoneWorkForm() override;

  // Whether the map offers schemes in place of undo and pick up.
  static bool SchemeMap(int32_t Map) { return Map >= 9606 && Map <= 9613; }
  // The name of a named ground by its row of the scheme file (0..7).
  static const char* GroundName(int32_t Row);

  void SetStock(int32_t Code, int32_t Stock);
  void FillCatalogueList();
  void FillStockPreview();
  void PageUp();
  void PageDown();
  // The page buttons go on the named grounds.
  void HidePageButtons();

  // Confirm: the layout is sent. Cancel (the close button): 93 07, the slot shown again.
  void Close();
  void Cancel();
  void Remove();
  void PickUp();
  void Undo();
  void ToggleOverlay();

  // ---- Schemes ----
  void OpenSchemes(bool Save);
  void OnSchemeSelected(int32_t Scheme);
  void OnSchemeClosed(uint8_t Ok, int32_t Scheme);
  void ApplyScheme();
  // The stock as it would be after loading the scheme over the editing table.
  void BuildStockPreview(int32_t Row, int32_t Scheme);
  // A stored name as the window shows it: the default is the client's own text, the
  // names it saved are converted back in the simplified display mode.
  static std::string ShownName(const std::string& Stored);
  static std::string StoredName(const std::string& Typed);

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;

  int32_t ListPage() const override { return FPage; }
  uint8_t FollowState() const override;
  void SetFollowState(uint8_t) override;
  void SelectWorkPlace(int16_t Index) override;

  TFep_ListBox5* FList = nullptr;
  Twb_Button* FPageUp = nullptr;
  Twb_Button* FPageDown = nullptr;
  // Confirm, undo or save, remove, pick up or load, overlay.
  std::array<Twb_Button*, 5> FTools{};
  Twb_CloseButton* FClose = nullptr;
  int32_t FPage = 0;
  int32_t FScheme = -1;
  std::array<int16_t, kPreview> FPreview{};
  TZoneSchemes FSchemes;

 private:
  void End();
};

// ---- The editor flow (the headquarters messages' answers) ----

// 180/5/1: the window opens (or stays), the stock records (code, stock) are applied,
// the editing table is copied from the slot, scene kind 7.
void OpenZoneEditor(const std::vector<std::pair<uint8_t, uint16_t>>& Stock);
// 180/5/2: another member is at it; scene kind 6.
void ZoneEditorBusy(const std::string& PlayerName);
// 180/6: the server's verdict on the layout sent; a refusal asks again.
void ZoneEditorResult(bool Success);
