#pragma once
// The layout of the sea headquarters' defences (map 9857) as its leader edits it:
// the placed elements in drawing order, the 16-pixel occupancy grid, the kinds with
// their pictures, footprints and durabilities, the placing and removing rules with
// their refusals, the sluice-gate question and the save request.
//
// Kinds: the editor kind (1 to 6) is the editor's own; the code (0, 50, 60, 30, 40,
// 20) is the kind on the wire and on the map. Records of other codes (the mark, 10)
// stay in the list untouched and go back with it.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Types.h"
#include "scene/SceneSeaBaseEditor.h"

struct TKRS_SZ_Element {
  uint8_t Code = 0;
  uint16_t X = 0, Y = 0;
  int32_t Durability = 0;
  uint16_t Sprite = 0;
  uint8_t Kind = 0;
  TRect Rect{};
};

// Rows of cells; 1 = the cell is taken.
using TKRS_SBMatrixDef = std::vector<std::vector<uint8_t>>;

class TKRS_SeaZoneEdit final : public ISceneSeaBaseEditor {
 public:
  static constexpr int32_t kLimit = 1000;
  static constexpr int32_t kGridColumns = 801, kGridRows = 594;
  // The two gates' fixed places and the (bottom, right) their rectangles end at.
  static constexpr TPoint kGates[2] = {{5344, 5584}, {4816, 5966}};
  static constexpr int32_t kGateBottoms[2] = {5792, 6160}, kGateRights[2] = {5632, 5104};

  TKRS_SeaZoneEdit();
  ~TKRS_SeaZoneEdit() override;
  TKRS_SeaZoneEdit(const TKRS_SeaZoneEdit&) = delete;
  TKRS_SeaZoneEdit& operator=(const TKRS_SeaZoneEdit&) = delete;

  // ---- Kind tables ----
  static uint16_t PictureOfKind(uint8_t Kind);
  static uint8_t CodeOfKind(uint8_t Kind);
  static int32_t FullValueOfKind(uint8_t Kind);
  static bool IsFullValue(uint8_t Kind, int32_t Durability) { return Durability == FullValueOfKind(Kind); }
  static uint8_t KindOfCode(uint8_t Code);
  // A loaded element's picture by its durability.
  static uint16_t PictureOfCode(int32_t Durability, uint8_t Code);
  // The stock line of a kind (0 to 4); -1 for a kind without one.
  static int32_t StockSlotOfKind(uint8_t Kind);
  // The footprint of a picture; empty for a picture without one.
  static TKRS_SBMatrixDef BuildFootprint(uint16_t Sprite);
  // The rectangle of a kind placed at (X, Y), on the cells of the snapped point; empty
  // for a kind without one.
  static TRect RectOfKind(int32_t X, int32_t Y, uint8_t Kind);

  // ---- The list ----
  // Appends the records of a layout list: u16 count, then 9-byte records {code u8,
  // x u16, y u16, durability i32}. Records past the table's 1000 and a record cut
  // short are not taken.
  void LoadLayout(std::string_view List);
  // The click of add mode (mouse position over the map view).
  void TryPlaceAt(int32_t MouseX, int32_t MouseY);
  // Whether the chosen kind fits at the mouse position; keeps the placing position and
  // rectangle, and the refusal reason when it does not.
  bool CanPlaceAt(int32_t MouseX, int32_t MouseY);
  void PlaceCurrent();
  // The click of remove mode.
  void RemoveHovered();
  // The answer to the gate question: a missing gate is added, else a damaged one rebuilt.
  void OnGateConfirm(bool Ok);
  // The index of gate 0 or 1, -1 when it is not in the list.
  int32_t FindGate(int32_t Which) const;
  // The 9-byte records of the list as the save request sends them.
  std::string LayoutBytes() const;
  // The save request with the stock block: 3 when nothing changed, else 1 with the list.
  void SaveLayout(const std::string& StockBlock);
  void ShowRefusal();
  bool IsFull() const { return static_cast<int32_t>(FElements.size()) >= kLimit; }
  bool IsCellFree(int32_t Cx, int32_t Cy) const;
  // Leaves the editor's scene: the view goes back to the scene it was opened from.
  void Close();

  // ---- The scene's input and drawing ----
  void MapClick(int32_t MouseX, int32_t MouseY);
  void SetMousePos(int32_t X, int32_t Y);
  void ScrollRight();
  void ScrollLeft();
  void ScrollDown();
  void ScrollUp();
  void DrawElements(int32_t ViewX, int32_t ViewY) override;
  void DrawOverlay(int32_t ViewX, int32_t ViewY) override;
  bool CloseForBattle() override;

  uint8_t FChanged = 0;
  uint8_t FReason = 0;
  uint8_t FPlacing = 0;
  uint8_t FChosenKind = 0;
  std::vector<TKRS_SZ_Element> FElements;
  // [x cell][y cell]
  std::vector<uint8_t> FGrid;
  uint8_t FHeld = 0;
  int32_t FMouseX = 0, FMouseY = 0;
  TPoint FPlacingAt{};
  TRect FPlacingRect{};
  uint8_t FMode = 0;  // 0 add, 1 remove
  int32_t FHovered = -1;
  // What the view showed before the editor: put back by Close.
  uint8_t FSavedSceneKind = 1;
  int32_t FSavedMap = 0;

 private:
  void MarkFootprint(const TKRS_SBMatrixDef& Footprint, const TRect& Rect, bool Set);
  void InsertSorted();
  void DeleteAt(int32_t Index);
  void PlaceGateAt(TPoint At);
  void RemoveForRepair(int32_t Index);
  void TakeFromStock(uint8_t Kind);
  void ReturnToStock(uint8_t Kind);
  TPoint ScreenToMap(int32_t MouseX, int32_t MouseY) const;
};

