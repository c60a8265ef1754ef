#pragma once
// The furniture layouts of the houses, owned by the house view (TQOR_KDraw::Layouts).
//
// Every house floor the client has seen keeps its stored layout, the one the server
// last sent: 120 piece entries per slot, the slot of a map being 2 x (map mod 100),
// plus 1 on the 24 series. The house view shows the stored layout of the floor the
// player stands on; each standing piece has a module object the mouse pick reports,
// so that a click can use the piece.
//
// The holder of a house rearranges it in the furnishing editor (scene kind 9): a
// working layout with an undo copy, the stock of the 22 furniture kinds, the two
// stall counters and the list of pieces that still hold items. The rules of where a
// piece may stand are here too, so that they work without the editor's window; the
// window (features/houses) reaches them through this object and learns of stock
// changes through the session's THouseStockChanged.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Object.h"

class TQOR_KDraw;

// The object a standing piece of the house on show reports to the mouse pick.
class TQOR_NPCModule : public TObject {
 public:
  uint16_t FPieceIndex = 0;
  bool FClickable = false;
};

class TQOR_KBuildingNPC {
 public:
  static constexpr int32_t kPieces = 120;
  static constexpr int32_t kSlots = 120;
  static constexpr int32_t kKinds = 22;
  static constexpr int32_t kGrid = 300;

  // One entry of a layout; model 0 is an empty entry.
  struct TPiece {
    uint16_t Model = 0;
    uint16_t Column = 0;
    uint16_t Row = 0;
    uint8_t Standing = 0;  // 1 standing piece, 0 floor covering
    uint8_t State = 0;
    int32_t Width = 0;
    int32_t Depth = 0;
  };
  struct TLayout {
    std::array<TPiece, kPieces> Entries{};
    int32_t Count = 0;
    // The non-empty entries.
    int32_t Pieces() const;
  };
  struct TKind {
    const char* Name;
    uint16_t Base;
    uint8_t Variants;
    uint16_t Stock;
  };
  // A piece by model and anchor cell (the re-placing list, the held-items list).
  struct TSpot {
    uint16_t Model = 0;
    uint8_t Column = 0;
    uint8_t Row = 0;
  };

  // Sets the kinds up and fills the view's placement, kind and pick seams.
  explicit TQOR_KBuildingNPC(TQOR_KDraw& View);
  TQOR_KBuildingNPC(const TQOR_KBuildingNPC&) = delete;
  TQOR_KBuildingNPC& operator=(const TQOR_KBuildingNPC&) = delete;

  // ---- Maps and slots ----
  // The slot of a house map; -1 for a house number of 60 or more, which has none.
  // Maps of neither series use slot 0.
  static int32_t SlotOfMap(int32_t Map);
  static bool IsHouseMap(int32_t Map) { return Map >= 23000 && Map <= 24999; }
  static bool IsFloorCovering(uint16_t Model) { return Model >= 69 && Model <= 74; }
  // The map the own figure stands on (the scene's map without one).
  static int32_t OwnMap();
  // The current slot: that of the house map entered last or whose pieces came last;
  // null for a house without a slot.
  TLayout* CurrentSlot();
  const TLayout* Slot(int32_t Index) const;
  int32_t FSlot = 0;  // -1 none

  // ---- The kinds and their stock ----
  // The kind index (0..21) whose models include Model; -1 for none.
  int32_t KindOf(uint16_t Model) const;
  uint16_t KindBaseOf(uint16_t Model) const;
  const TKind& Kind(int32_t Index) const { return FKinds[static_cast<size_t>(Index)]; }
  // The name of the kind whose base model is Base; empty for none.
  static const char* NameOfBase(uint32_t Base);
  void AddStock(int32_t Kind, int32_t Amount);  // Kind 1..22
  bool TakeFromStock(uint16_t Model);
  void ReturnToStock(uint16_t Base);
  void RecountStock();

  // ---- The stored layouts ----
  // Entering a house map: the slot's pieces placed again from their models, the
  // modules' flags.
  void EnterHouse(int32_t Map);
  // The pieces of a house (model, column, row) as the server sent them.
  void ReceivePieces(int32_t Map, const std::vector<TSpot>& Pieces);
  void ClearLayout();
  void PlaceModel(uint16_t Model, uint8_t Column, uint8_t Row);
  void PlaceStoredAtCell(int32_t Column, int32_t Row);
  void RefreshModuleFlags();
  void StoreModuleCount();
  void SnapshotLayout();
  void ShowStoredLayout();
  void ShowWorkingLayout();
  int32_t AddStoredPiece(uint16_t Model, int32_t Column, int32_t Row, int32_t Width, int32_t Depth, bool Standing);
  // The model of piece Index (0..119) of the current slot; 0 for none.
  uint16_t StoredModel(int32_t Index) const;
  TQOR_NPCModule& Module(int32_t Index) { return FModules[static_cast<size_t>(Index)]; }
  // The object a piece's pictures report to the mouse pick: null for a piece that is
  // not clickable.
  TObject* PieceObject(int32_t Piece);
  const std::vector<TSpot>& Replacing() const { return FReplacing; }

  // ---- The working layout of the editor ----
  int32_t AddWorkingPiece(uint16_t Model, int32_t Column, int32_t Row, int32_t Width, int32_t Depth, bool Standing);
  void RemoveWorkingPiece(int32_t Index);
  void LoadWorkingLayout();
  void DuplicateLayout();
  void StoreWorkingLayout();
  const TLayout& Working() const { return FWorking; }
  const TLayout& Undo() const { return FUndo; }

  // ---- Placement rules and the tools ----
  bool CanPlaceAt(int32_t Column, int32_t Row);
  void PlaceAtCell(int32_t Column, int32_t Row);
  void PickPiecesAt(int32_t Column, int32_t Row);
  void RemoveAt(int32_t Column, int32_t Row);
  void PickUpAt(int32_t Column, int32_t Row);
  void UndoLastStep();
  void RotateModel();
  // Puts kind Index (0..21) in hand, first variant; see the editor's kind list.
  void SelectKind(int32_t Index);
  const std::vector<int32_t>& Picked() const { return FPicked; }
  int32_t FBuyStalls = 0;
  int32_t FSellStalls = 0;

  // ---- Pieces that still hold items ----
  void ClearHeldItems() { FHeld.clear(); }
  // False (nothing kept) once the list holds 120 pieces.
  bool AddHeldItemsPiece(uint16_t Model, uint8_t Column, uint8_t Row);
  bool CanRemove(uint16_t Model, int32_t Column, int32_t Row) const;
  const std::vector<TSpot>& HeldItems() const { return FHeld; }

  // ---- The furnishing flow ----
  // Asks the server to furnish (9D 01); outside a house a notice. Index is the house
  // window's item, below 23 for the furniture items.
  void RequestFurnish(int32_t Index);
  // A piece that still holds items as the server names it: its number (1..120) in
  // the current slot and its cell.
  struct THeldPiece {
    uint8_t Number = 0;
    uint8_t Column = 0;
    uint8_t Row = 0;
  };
  // The start answer: stock recounted and topped up by Stock (kind 1..22, amount),
  // the held-items list from Held, the working layout loaded, the editor shown.
  void StartFurnishing(const std::vector<std::pair<uint8_t, uint16_t>>& Stock, const std::vector<THeldPiece>& Held);
  // The editor's tool, the view's mode and flag together.
  void SetTool(uint8_t Mode);
  void ToggleOverlay();
  // The editor ends: finishing sends the working layout, cancelling sends 9D 03 and
  // shows the stored layout again; both go back to the house view.
  void Finish();
  void Cancel();
  // The server's verdict on the layout sent.
  void FinishResult(bool Success);
  void SendLayout();

  // ---- The editor's mouse ----
  void EditorPress(bool Right);
  void EditorRelease();
  // The frame's pending click at the cell under the mouse.
  void EditorTick();

 private:
  void AddModelPictures(int32_t Column, int32_t Row, int16_t Index);
  void ShowLayout(TLayout& Layout, bool Working);
  bool OverlapsPiece(int32_t Left, int32_t Top, int32_t Right, int32_t Bottom, bool Covering) const;
  void RebuildWorkingMaskIfShown();
  // The first piece picked at the cell that holds no items; each one that does is
  // refused with the notice. -1 for none.
  int32_t FirstRemovableAt(int32_t Column, int32_t Row, const char* Refusal);
  void SetSceneKind(uint8_t Kind);

  TQOR_KDraw& FView;
  std::array<TKind, kKinds> FKinds;
  std::array<TQOR_NPCModule, kPieces> FModules;
  std::vector<TLayout> FSlots = std::vector<TLayout>(kSlots);
  TLayout FWorking;
  TLayout FUndo;
  // What the undo brings back with the layout: the stock and the stall counters.
  std::array<uint16_t, kKinds> FUndoStock{};
  int32_t FUndoBuyStalls = 0;
  int32_t FUndoSellStalls = 0;
  TLayout FNoSlot;  // what a house without a slot shows: nothing
  std::vector<TSpot> FReplacing;
  std::vector<int32_t> FPicked;
  std::vector<TSpot> FHeld;
};
