#pragma once
// The ship under construction, as this client sees it: up to four builders working on
// parts, the 42 cells of the ship into which finished parts go, and a warehouse of
// twelve pages of finished parts waiting to be installed. The server owns the real
// state; this object mirrors what it reports (the ships' message 186, sub-codes 1 to
// 13 and 40), checks the captain's drag-and-drop moves before a request goes out, and
// draws the construction screen (scene kind 5). Its text, highlights and buttons are
// the warehouse window's (Ozm_BuildStock.h).
//
// One object at a time lives in the ships' state (BuildShip()); sub-codes 1 and 2
// make it, 12 and 13 free it. Arrays are indexed from 1 as the wire numbers them.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Types.h"

class TPayloadReader;
class TSessionContext;
class TShipItemTable;
class Twb_Mem8bit;
class Twb_MrgFile;

// One part: a builder slot's, a cell's or a warehouse slot's.
struct TOzm_BuildPart {
  uint16_t Code = 0;  // 0 empty; its family is Code / 10
  // The part table's kind; a cell's: the kind it accepts; a builder slot's: 1 to 4.
  int32_t Kind = 0;
  std::string Name;
  std::string PictureKey;  // "B" + the code in three digits
  uint8_t Durability = 0;
  int32_t Present = 0;
  uint8_t Enabled = 0;  // a cell: the ship class has it; a slot: it is filled
  std::string BuilderName;
};

class TOzm_BuildShip {
 public:
  static constexpr int kBuilders = 4, kCells = 42, kPages = 12, kSlots = 50, kColumns = 7;
  static constexpr int kStoreLimit = 50;
  static constexpr int kCabin = 13, kCabinCode = 99;
  static constexpr int kFiveRowFirst = 13, kFiveRowLast = 23, kFourRowFirst = 28, kFourRowLast = 39;
  // Drag states: 1 to 7 a warehouse column, 100 + position a cell's part.
  static constexpr int32_t kCellDrag = 100;
  static constexpr int32_t kStepMs = 10'000, kFrameMs = 60;

  // Reads the part lookups from Parts (the shared table by default).
  explicit TOzm_BuildShip(const TShipItemTable* Parts = nullptr);
  ~TOzm_BuildShip();
  TOzm_BuildShip(const TOzm_BuildShip&) = delete;
  TOzm_BuildShip& operator=(const TOzm_BuildShip&) = delete;

  // ---- Life ----
  // Opens "pic\OzmBoat.mrg" and its screen pictures, then empties builders, cells and
  // warehouse and restarts the builders' animation.
  void LoadPictures();
  void ClearAll();

  // ---- Part table ----
  const TShipItemTable& Parts() const { return *FParts; }
  int32_t PartIndex(uint16_t Code) const;  // the last record of the code, -1 none
  std::string PartName(uint16_t Code) const;
  int32_t PartKind(uint16_t Code) const;
  // Code, kind, name, picture key, present and enabled from the code.
  TOzm_BuildPart MakePart(uint16_t Code, uint8_t Durability) const;

  // ---- Cells ----
  // Enables the cells of ShipClass and gives every cell the kind it accepts.
  void ApplyShipLayout();
  // The cell list of the stage entry: triples (cell, code, durability) to the end; a
  // cell outside 1..42 or a cut triple throws (the dispatcher's guard) and keeps what
  // was set before it. The cabin always holds code 99.
  void SetCells(TPayloadReader& r);
  void InstallPart(int32_t Cell, uint16_t Code, uint8_t Durability);
  void ClearCell(int32_t Cell);
  void HoldPart(int32_t Cell);
  // The cell a screen position shows (1 to 21), 0 for none.
  int32_t CellAtPosition(int32_t Position) const;

  // ---- Warehouse ----
  // Pairs (code, durability) to the end, sorted as text ("code#durability", so "100#2"
  // before "20#5") and dealt into pages by family. A 13th page or a 51st slot throws.
  void SetWarehouse(TPayloadReader& r);
  int32_t FirstFreeSlot(int32_t Page) const;  // -1 when full
  // Page and slot of the first stored part of that code and durability; false none.
  bool FindStoredPart(uint16_t Code, uint8_t Durability, int32_t& Page, int32_t& Slot) const;
  void RemoveStoredPart(int32_t Page, int32_t Slot);
  void StoreFinishedPart(int32_t Builder, uint8_t Durability);
  void StoreHeldPart();
  void DiscardPart(uint16_t Code, uint8_t Durability, int32_t Cell);
  int32_t StoredCount() const;
  bool CountHasRoom() const { return StoredCount() < kStoreLimit; }
  // The part a column shows (page FirstPage + column - 1 at its shown slot); null
  // when it shows none.
  const TOzm_BuildPart* ColumnPart(int32_t Column) const;
  int32_t ColumnPage(int32_t Column) const { return FFirstPage + Column - 1; }

  // ---- Builders ----
  // Sub-codes 5 and 7: the slot takes the player's part.
  void FillBuilder(int32_t Slot, int32_t PlayerId, uint16_t Code);
  void ClearBuilder(int32_t Slot);

  // ---- The screen (Ozm_BuildShipScreen.cpp) ----
  void Paint();
  void Tick(uint32_t Now);
  void MouseDown(int32_t X, int32_t Y);
  void PickPart(int32_t X, int32_t Y);
  void MouseUp(int32_t X, int32_t Y);
  // The 1-based index of the first rectangle of the list holding the point; -1 none.
  enum class TRectList { Builders, Columns, Positions };
  int32_t HitTest(TRectList List, int32_t X, int32_t Y) const;
  static TRect PositionRect(int32_t Position);
  static TRect ColumnRect(int32_t Column);
  static TRect BuilderRect(int32_t Slot);
  static bool OnDiscardSpot(int32_t X, int32_t Y) { return X >= 716 && X <= 748 && Y >= 540 && Y <= 584; }
  // The parts workshop's preview: archive entry "m" + the code in three digits.
  void ShowMakePreview(uint16_t Code);

  // ---- The conversation (Ozm_BuildShipMessages.cpp) ----
  bool IsCaptain(int32_t OwnId) const { return OwnId != 0 && OwnId == FCaptainId; }
  // 9C 06 after the kind check; false (and "装错位置") for a cell of another kind.
  bool RequestInstall(int32_t Page, int32_t Cell);
  void OpenWorkshop();
  void OnHireAnswer(bool Ok, uint16_t Code);
  bool CanBuildPart(uint16_t Code) const;
  void PayShipCost(int32_t ShipClass);
  void ConsumeMaterials(uint16_t Code);
  static void TakeFromBag(int32_t Count, uint16_t Item);
  // Scene kind 5, the warehouse window in place of the control panel.
  void EnterStage();

  // ---- Model ----
  std::array<TOzm_BuildPart, kBuilders + 1> FBuilders{};
  std::array<TOzm_BuildPart, kCells + 1> FCells{};
  std::array<std::array<TOzm_BuildPart, kSlots + 1>, kPages + 1> FWarehouse{};
  std::array<uint8_t, kPages + 1> FShownSlot{};
  uint8_t FFiveRowStart = kFiveRowFirst, FFourRowStart = kFourRowFirst;
  uint8_t FFirstPage = 1;
  uint8_t FShipIndex = 0, FOfferEcho = 0;
  int32_t FCaptainId = -1;
  std::string FShipName;
  uint8_t FShipClass = 0;
  bool FMaking = false;
  bool FPicturesLoaded = false;
  std::string FPreviewKey;
  int32_t FDragState = 0;
  struct TBuilderAnimation {
    uint32_t StepTime = 0;
    uint8_t Stage = 0;
    uint8_t Frame = 0;
    uint32_t FrameTime = 0;
    std::string StripKey;  // the builder strip last asked for
  };
  std::array<TBuilderAnimation, kBuilders + 1> FAnimation{};
  TOzm_BuildPart FHeldPart;
  bool FHolding = false;
  uint8_t FSelectedColumn = 0;
  uint8_t FCaptainBuilderSlot = 0;
  bool FHasRoom = true;
  // The warehouse window's position number, kept here so that the model's moves set
  // it whether or not the window is there.
  uint8_t FPositionNumber = 1;

 private:
  // Makes page P visible after a part was stored at slot S.
  void ShowStoredPage(int32_t Page, int32_t Slot);
  void AfterRowInstall(int32_t Cell);
  bool LoadPicture(std::unique_ptr<Twb_Mem8bit>& Pic, const std::string& Key);
  void DrawPartFrame(const Twb_Mem8bit* Pic, int32_t X, int32_t Y, int Frame, bool Whole) const;

  const TShipItemTable* FParts;
  std::unique_ptr<Twb_MrgFile> FArchive;
  struct TScreenPictures;
  std::unique_ptr<TScreenPictures> FPics;
};

// The construction of the current session; null when there is none (or outside the
// world).
TOzm_BuildShip* BuildShip();
// Makes it when there is none (sub-codes 1 and 2, the shipyard's order and rebuild);
// null outside the world.
TOzm_BuildShip* EnsureBuildShip();
// Frees it (sub-codes 12 and 13).
void ReleaseBuildShip();

// The shipyard's answer 186/1 with result 1: the order was taken.
void OnShipOrderAccepted(TSessionContext& S);
// Leaves the stage: the warehouse window closes, scene kind 1, the control panel
// shows again; with Release the construction is freed too.
void LeaveBuildStage(bool Release);

// The name of a player the directory knows; empty for one it does not.
std::string BuildShipPlayerName(int32_t Id);
