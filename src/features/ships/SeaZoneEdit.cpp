/*
 * Keeps the defence layout twice, as a list of elements and as a grid of taken 16-pixel cells, and
 * changes both together when the player places or removes something. LoadLayout fills them from
 * packed records; a map click then goes through TryPlaceAt, CanPlaceAt and PlaceCurrent in add
 * mode, or to RemoveHovered in remove mode. CanPlaceAt leaves behind the position and rectangle
 * that PlaceCurrent uses, and DrawOverlay sets the hovered index that a removing click needs. The
 * stock counts live in the TSea_Build form, and SaveLayout sends a changed list with the stock
 * block behind it.
 */
#include "features/ships/SeaZoneEdit.h"

#include <algorithm>

#include "engine/pictures/ScreenPics.h"
#include "features/ships/SeaZoneGates.h"
#include "features/ships/Sea_Build.h"
#include "hud/NoteForm.h"
#include "net/requests/SeaRequests.h"
#include "net/requests/ServiceRequests.h"
#include "platform/Random.h"
#include "scene/Fep_Draw.h"
#include "ui/MessageForm.h"
#include "world/MainRole.h"
#include "world/MapView.h"
#include "world/SceneState.h"
#include "world/WalkGrounds.h"
#include "world/session/SessionContext.h"
#include "features/ships/ShipsState.h"
#include "world/session/SessionSlots.h"
#include "scene/SceneStayState.h"

namespace {

constexpr size_t kRecordBytes = 9;
constexpr uint8_t kGateKind = 6;
constexpr int32_t kCell = 16;

// Cells set in a footprint: rows From..To, columns Left..Right (inclusive).
struct TBand {
  int8_t RowFrom, RowTo, Left, Right;
};
struct TFootprintShape {
  int32_t Rows, Columns;
  std::vector<TBand> Bands;
};

// Several bands may share a row, which is how a gap is described: row 11 of the gate takes columns
// 0 to 18 and 33 to 35. Damaged pictures share the shape of the intact one. The shapes are static,
// so the returned reference stays valid.
const TFootprintShape& ShapeOf(uint16_t Sprite) {
  static const TFootprintShape kNone{0, 0, {}};
  static const TFootprintShape kBuoy{6, 3, {{0, 1, 0, 2}}};
  static const TFootprintShape kMine{3, 3, {{0, 2, 0, 2}}};
  static const TFootprintShape kBlockhouse{
      18, 18, {{7, 9, 2, 15}, {10, 12, 1, 16}, {13, 13, 1, 15}, {14, 14, 4, 15}, {15, 15, 4, 14}, {16, 16, 5, 12},
               {17, 17, 11, 12}}};
  static const TFootprintShape kBattery{15, 9, {{10, 10, 1, 7}, {11, 13, 0, 8}, {14, 14, 1, 7}}};
  static const TFootprintShape kGate{
      33, 36, {{2, 2, 16, 17},   {3, 3, 14, 17},   {4, 4, 13, 17},   {5, 5, 4, 6},     {5, 5, 11, 17},
               {6, 6, 3, 17},    {7, 7, 2, 17},    {8, 10, 0, 17},   {11, 11, 0, 18},  {11, 11, 33, 35},
               {12, 12, 0, 20},  {12, 12, 32, 35}, {13, 13, 0, 22},  {13, 13, 30, 35}, {14, 14, 0, 23},
               {14, 14, 28, 35}, {15, 15, 2, 25},  {15, 15, 27, 35}, {16, 16, 3, 35},  {17, 17, 5, 35},
               {18, 18, 7, 35},  {19, 19, 11, 35}, {20, 20, 12, 35}, {21, 21, 14, 35}, {22, 22, 16, 35},
               {23, 23, 18, 35}, {24, 24, 19, 35}, {25, 25, 21, 35}, {26, 26, 23, 35}, {27, 28, 25, 35},
               {29, 29, 26, 35}, {30, 30, 28, 35}, {31, 31, 30, 35}, {32, 32, 31, 35}}};
  if (Sprite == 41192) return kBuoy;
  if (Sprite == 41193 || Sprite == 41194) return kMine;
  if (Sprite >= 41195 && Sprite <= 41199) return kGate;
  if (Sprite == 41200) return kBattery;
  if (Sprite >= 41201 && Sprite <= 41203) return kBlockhouse;
  return kNone;
}

// The click may not fall on these: the harbour's two safe spots (and the gates' water).
constexpr TRect kSafeSpots[2] = {{6200, 4400, 6400, 4600}, {7300, 4400, 7400, 4500}};

// With no ground loaded this passes while IsLand fails, so only the kinds that stand on water can
// then be placed.
bool IsOpenWater(int32_t Cx, int32_t Cy, int32_t Px, int32_t Py) {
  const TTileGround* ground = wb_TileGround;
  return !ground || (!ground->IsSea(Px, Py) && ground->IsBlocked(Cx, Cy));
}

bool IsLand(int32_t Cx, int32_t Cy) {
  const TTileGround* ground = wb_TileGround;
  return ground && !ground->IsBlocked(Cx, Cy);
}

void Refuse(const char* Text) { note_form::Notice(Text, 0); }

// The caller must make sure that At + N stays inside S. The cast to uint8_t comes first because a
// signed char above 0x7F would spread ones over the higher bytes. The bytes 34 12 give 0x1234.
uint32_t Le(std::string_view S, size_t At, size_t N) {
  uint32_t v = 0;
  for (size_t i = 0; i < N; ++i) v |= static_cast<uint32_t>(static_cast<uint8_t>(S[At + i])) << (8 * i);
  return v;
}

void PutLe(std::string& Out, uint32_t V, size_t N) {
  for (size_t i = 0; i < N; ++i) Out.push_back(static_cast<char>((V >> (8 * i)) & 0xFF));
}

// Sorts by bottom edge, then by right edge, so that what stands lower on the map is drawn later
// and covers what is behind it.
bool KeyBefore(const TRect& A, const TRect& B) {
  return A.Bottom < B.Bottom || (A.Bottom == B.Bottom && A.Right < B.Right);
}

void DrawSprite(int32_t X, int32_t Y, uint16_t Sprite, int Style) {
  if (Sprite == 0 || !wb_MainRole || !wb_ScreenPic) return;
  wb_MainRole->DrawNpcSprite(X, Y, nullptr, Sprite, 1, 1, 0, *wb_ScreenPic, Style, 0, 1, 0, 0, 0);
}

}  // namespace

TKRS_SeaZoneEdit::TKRS_SeaZoneEdit() : FGrid(static_cast<size_t>(kGridColumns) * kGridRows, 0) {
  // The editor stands in two session slots, and the destructor has to withdraw it from both, or a
  // slot would keep a pointer to a dead object.
  SessionSlotRef(&TShipsState::wb_SeaZoneEdit) = this;
  SessionSlotRef(&TSceneStayState::wb_SceneSeaBaseEditor) = this;
}

TKRS_SeaZoneEdit::~TKRS_SeaZoneEdit() {
  ForgetSessionSlot(&TShipsState::wb_SeaZoneEdit, this);
  ForgetSessionSlot(&TSceneStayState::wb_SceneSeaBaseEditor, this);
}

// ---- Kind tables ----

uint16_t TKRS_SeaZoneEdit::PictureOfKind(uint8_t Kind) {
  static constexpr uint16_t kPictures[7] = {0, 41192, 41193, 41194, 41201, 41200, 41195};
  return Kind <= 6 ? kPictures[Kind] : 0;
}

uint8_t TKRS_SeaZoneEdit::CodeOfKind(uint8_t Kind) {
  // KindOfCode maps the codes of kinds 2 to 6 back, so the two must be changed together.
  static constexpr uint8_t kCodes[7] = {0, 0, 50, 60, 30, 40, 20};
  return Kind <= 6 ? kCodes[Kind] : 0;
}

int32_t TKRS_SeaZoneEdit::FullValueOfKind(uint8_t Kind) {
  static constexpr int32_t kFull[7] = {0, 100, 100, 100, 5000, 2000, 10000};
  return Kind <= 6 ? kFull[Kind] : 0;
}

uint8_t TKRS_SeaZoneEdit::KindOfCode(uint8_t Code) {
  switch (Code) {
    case 20: return 6;
    case 30: return 4;
    case 40: return 5;
    case 50: return 2;
    case 60: return 3;
    default: return 0;
  }
}

uint16_t TKRS_SeaZoneEdit::PictureOfCode(int32_t Durability, uint8_t Code) {
  switch (Code) {
    // The steps lie at a half and a tenth of the full value, 10000 for a gate and 5000 for a
    // blockhouse: a gate at 3000 shows 41197, a blockhouse at 500 shows 41203.
    case 20: return Durability > 5000 ? 41195 : Durability <= 1000 ? 41199 : 41197;
    case 30: return Durability > 2500 ? 41201 : Durability <= 500 ? 41203 : 41202;
    case 40: return 41200;
    case 50: return 41193;
    case 60: return 41194;
    default: return 0;
  }
}

int32_t TKRS_SeaZoneEdit::StockSlotOfKind(uint8_t Kind) {
  // The stock has its own order: kinds 4, 5 and 6 take slots 0 to 2, kinds 2 and 3 take slots 3
  // and 4.
  static constexpr int8_t kSlots[7] = {-1, -1, 3, 4, 0, 1, 2};
  return Kind <= 6 ? kSlots[Kind] : -1;
}

TKRS_SBMatrixDef TKRS_SeaZoneEdit::BuildFootprint(uint16_t Sprite) {
  // A picture without a shape gives a matrix of no rows, so the loops of the callers simply do
  // nothing for it.
  const TFootprintShape& shape = ShapeOf(Sprite);
  TKRS_SBMatrixDef m(static_cast<size_t>(shape.Rows), std::vector<uint8_t>(static_cast<size_t>(shape.Columns), 0));
  for (const TBand& b : shape.Bands)
    for (int32_t r = b.RowFrom; r <= b.RowTo; ++r)
      for (int32_t c = b.Left; c <= b.Right; ++c) m[static_cast<size_t>(r)][static_cast<size_t>(c)] = 1;
  return m;
}

TRect TKRS_SeaZoneEdit::RectOfKind(int32_t X, int32_t Y, uint8_t Kind) {
  // Snapping makes every edge a multiple of 16, and each rectangle measures exactly its
  // footprint's columns and rows times 16; a changed size must be changed in both. The gate point
  // (4816, 5966) snaps to (4816, 5952), so its rectangle ends at right 5104 and bottom 6160, the
  // values FindGate looks for.
  const int32_t x = X / kCell * kCell, y = Y / kCell * kCell;
  switch (Kind) {
    case 1: return {x - 16, y - 80, x + 32, y + 16};
    case 2: return {x - 16, y - 32, x + 32, y + 16};
    case 3: return {x - 16, y - 16, x + 32, y + 32};
    case 4: return {x - 144, y - 192, x + 144, y + 96};
    case 5: return {x - 64, y - 208, x + 80, y + 32};
    case 6: return {x - 288, y - 320, x + 288, y + 208};
    default: return {};
  }
}

// ---- The list ----

void TKRS_SeaZoneEdit::LoadLayout(std::string_view List) {
  if (List.size() < 2) return;
  const uint32_t count = Le(List, 0, 2);
  for (uint32_t i = 0; i < count && !IsFull(); ++i) {
    const size_t at = 2 + i * kRecordBytes;
    // The count alone does not decide: with a count of 3 in 20 bytes, the records at 2 and 11 are
    // read and the third, which would end at 29, stops the loop.
    if (at + kRecordBytes > List.size()) break;
    TKRS_SZ_Element e;
    e.Code = static_cast<uint8_t>(List[at]);
    e.X = static_cast<uint16_t>(Le(List, at + 1, 2));
    e.Y = static_cast<uint16_t>(Le(List, at + 3, 2));
    e.Durability = static_cast<int32_t>(Le(List, at + 5, 4));
    // An unknown code gives kind 0, which has no picture and an empty rectangle and takes no
    // cells.
    e.Kind = KindOfCode(e.Code);
    e.Sprite = PictureOfCode(e.Durability, e.Code);
    e.Rect = RectOfKind(e.X, e.Y, e.Kind);
    // The cells taken are those of the whole picture, whatever its damage.
    if (e.Kind != 0) MarkFootprint(BuildFootprint(PictureOfCode(10000, e.Code)), e.Rect, true);
    // The order of the received list is kept; only InsertSorted looks for a sorted place.
    FElements.push_back(e);
  }
}

void TKRS_SeaZoneEdit::TryPlaceAt(int32_t MouseX, int32_t MouseY) {
  // The tests run from the table limit over the safe areas to the footprint, and the first failure
  // ends the click. The safe areas are tested with the clicked point alone, not with the whole
  // rectangle.
  if (IsFull()) return Refuse("防守设施已达上限");
  const TPoint p = ScreenToMap(MouseX, MouseY);
  bool safe = p.X < 400 || p.X > 11280 || p.Y < 200 || p.Y > 7200;
  for (const TRect& r : kSafeSpots) safe = safe || r.Contains(p.X, p.Y);
  for (const auto& water : sea_gates::kGateWater) safe = safe || sea_gates::PolygonHolds(water, p.X, p.Y);
  if (safe) return Refuse("安全区域无法布置");
  if (CanPlaceAt(MouseX, MouseY)) return PlaceCurrent();
  FHeld = 0;
  ShowRefusal();
}

bool TKRS_SeaZoneEdit::CanPlaceAt(int32_t MouseX, int32_t MouseY) {
  const TKRS_SBMatrixDef footprint = BuildFootprint(PictureOfKind(FChosenKind));
  // Position and rectangle are written even when the answer is no. Kind 2 at map point (1000,
  // 1000) snaps to (992, 992), gets the rectangle 976, 960 to 1024, 1008 and so tests cells 61 to
  // 63 across and 60 to 62 down.
  FPlacingAt = ScreenToMap(MouseX, MouseY);
  FPlacingRect = RectOfKind(FPlacingAt.X, FPlacingAt.Y, FChosenKind);
  const int32_t baseX = FPlacingRect.Left / kCell, baseY = FPlacingRect.Top / kCell;
  // The kinds listed here need water under each taken cell; the others need land. The first cell
  // that fails sets the reason.
  const bool onWater = FChosenKind == 1 || FChosenKind == 2 || FChosenKind == 3 || FChosenKind == kGateKind;
  for (size_t i = 0; i < footprint.size(); ++i)
    for (size_t j = 0; j < footprint[i].size(); ++j) {
      if (!footprint[i][j]) continue;
      const int32_t cx = baseX + static_cast<int32_t>(j), cy = baseY + static_cast<int32_t>(i);
      if (onWater && !IsOpenWater(cx, cy, FPlacingRect.Left + kCell * static_cast<int32_t>(j),
                                  FPlacingRect.Top + kCell * static_cast<int32_t>(i))) {
        FReason = 2;
        return false;
      }
      if (!onWater && !IsLand(cx, cy)) {
        FReason = 3;
        return false;
      }
      if (!IsCellFree(cx, cy)) {
        // Reasons 4 and 5 are two wordings for the same refusal, picked by chance.
        FReason = Random(2) == 0 ? 4 : 5;
        return false;
      }
    }
  return true;
}

bool TKRS_SeaZoneEdit::IsCellFree(int32_t Cx, int32_t Cy) const {
  // Cells off the grid hold nothing.
  if (Cx < 0 || Cy < 0 || Cx >= kGridColumns || Cy >= kGridRows) return true;
  // The grid is stored column after column: cell (2, 3) is entry 2 * 594 + 3 = 1191. MarkFootprint
  // has to use the same formula.
  return FGrid[static_cast<size_t>(Cx) * kGridRows + static_cast<size_t>(Cy)] == 0;
}

void TKRS_SeaZoneEdit::MarkFootprint(const TKRS_SBMatrixDef& Footprint, const TRect& Rect, bool Set) {
  const int32_t baseX = Rect.Left / kCell, baseY = Rect.Top / kCell;
  for (size_t i = 0; i < Footprint.size(); ++i)
    for (size_t j = 0; j < Footprint[i].size(); ++j) {
      const int32_t cx = baseX + static_cast<int32_t>(j), cy = baseY + static_cast<int32_t>(i);
      // Cells off the grid are skipped here because IsCellFree counts them as free, so an element
      // may reach over the edge.
      if (!Footprint[i][j] || cx < 0 || cy < 0 || cx >= kGridColumns || cy >= kGridRows) continue;
      // A cell is a flag, not a count. Clearing an element's cells is right only while no two
      // elements share one, which CanPlaceAt ensures for clicks.
      FGrid[static_cast<size_t>(cx) * kGridRows + static_cast<size_t>(cy)] = Set ? 1 : 0;
    }
}

void TKRS_SeaZoneEdit::PlaceCurrent() {
  // The next three calls read the chosen kind, the position or the rectangle, so these may be
  // reset only afterwards.
  InsertSorted();
  MarkFootprint(BuildFootprint(PictureOfKind(FChosenKind)), FPlacingRect, true);
  TakeFromStock(FChosenKind);
  FChosenKind = 0;
  FPlacing = 0;
  FChanged = 1;
  if (TSea_Build* form = SessionSlot(&TShipsState::wb_SeaBuild)) form->SetVisible(true);
  FPlacingRect = {};
  FPlacingAt = {};
}

void TKRS_SeaZoneEdit::InsertSorted() {
  TKRS_SZ_Element e;
  e.Kind = FChosenKind;
  e.Code = CodeOfKind(FChosenKind);
  e.X = static_cast<uint16_t>(FPlacingAt.X);
  e.Y = static_cast<uint16_t>(FPlacingAt.Y);
  e.Durability = FullValueOfKind(FChosenKind);
  e.Sprite = PictureOfKind(FChosenKind);
  e.Rect = FPlacingRect;
  // Finds the first element that does not sort before the new one; with equal edges the new
  // element goes in front of the old one.
  const auto at = std::find_if(FElements.begin(), FElements.end(),
                               [&](const TKRS_SZ_Element& o) { return !KeyBefore(o.Rect, e.Rect); });
  FElements.insert(at, e);
}

void TKRS_SeaZoneEdit::RemoveHovered() {
  if (FHovered < 0 || FHovered >= static_cast<int32_t>(FElements.size())) return;
  const TKRS_SZ_Element e = FElements[static_cast<size_t>(FHovered)];
  // A held value of 1 protects gates from being removed. RemoveForRepair sets it to 0 for a moment
  // to get past this test.
  if (e.Kind == kGateKind && FHeld == 1) {
    if (wb_MessageForm) wb_MessageForm->ShowMessage("水闸门仅能新增与修复");
    return;
  }
  // Only an undamaged element goes back to the stock: a gate at 9999 of 10000 is removed without
  // return.
  if (IsFullValue(e.Kind, e.Durability)) ReturnToStock(e.Kind);
  MarkFootprint(BuildFootprint(PictureOfKind(e.Kind)), e.Rect, false);
  DeleteAt(FHovered);
  FChanged = 1;
}

void TKRS_SeaZoneEdit::DeleteAt(int32_t Index) { FElements.erase(FElements.begin() + Index); }

void TKRS_SeaZoneEdit::OnGateConfirm(bool Ok) {
  if (Ok) {
    const int32_t a = FindGate(0), b = FindGate(1);
    const auto gate = [this](int32_t I) -> const TKRS_SZ_Element& { return FElements[static_cast<size_t>(I)]; };
    // This case comes before the limit test because a rebuilt gate takes the place it has just
    // freed.
    if (a >= 0 && b >= 0) {
      if (gate(b).Durability != FullValueOfKind(kGateKind)) {
        // One answer repairs one gate, gate 1 before gate 0. The damaged gate is not returned to
        // the stock and PlaceCurrent takes a new one, so a repair costs one gate. The index is no
        // longer valid after the removal.
        RemoveForRepair(b);
        PlaceGateAt(kGates[1]);
      } else if (gate(a).Durability != FullValueOfKind(kGateKind)) {
        RemoveForRepair(a);
        PlaceGateAt(kGates[0]);
      } else {
        note_form::Notice("不需新增或修复水闸门", 0);
      }
    } else if (IsFull()) {
      // A new gate needs a free place in the table.
      Refuse("防守设施已达上限");
    } else if (a >= 0 || b >= 0) {
      // The X of the gate that exists tells which one is missing: at 5344 it is gate 0, so gate 1
      // is placed.
      PlaceGateAt(gate(a >= 0 ? a : b).X == kGates[0].X ? kGates[1] : kGates[0]);
    } else {
      PlaceGateAt(kGates[1]);
    }
  }
  // The placing state ends and the form comes back whatever the answer was.
  FPlacing = 0;
  FMode = 0;
  FChosenKind = 0;
  if (TSea_Build* form = SessionSlot(&TShipsState::wb_SeaBuild)) {
    form->FSelection = -1;
    form->SetVisible(true);
  }
}

void TKRS_SeaZoneEdit::PlaceGateAt(TPoint At) {
  FChosenKind = kGateKind;
  // The fixed places skip CanPlaceAt, so neither ground nor taken cells are tested; this sets the
  // three fields that PlaceCurrent expects.
  FPlacingRect = RectOfKind(At.X, At.Y, kGateKind);
  FPlacingAt = At;
  PlaceCurrent();
}

void TKRS_SeaZoneEdit::RemoveForRepair(int32_t Index) {
  // RemoveHovered works on the hovered index, so the index is lent to it here. The held value is
  // put back afterwards.
  const uint8_t held = FHeld;
  FHeld = 0;
  FHovered = Index;
  RemoveHovered();
  FHovered = -1;
  FHeld = held;
}

int32_t TKRS_SeaZoneEdit::FindGate(int32_t Which) const {
  // The server's list need not be in drawing order, so every element is looked at.
  if (Which < 0 || Which > 1) return -1;
  for (size_t i = 0; i < FElements.size(); ++i)
    if (FElements[i].Rect.Bottom == kGateBottoms[Which] && FElements[i].Rect.Right == kGateRights[Which])
      return static_cast<int32_t>(i);
  return -1;
}

std::string TKRS_SeaZoneEdit::LayoutBytes() const {
  std::string out;
  // The count fits its two bytes because the list stops at kLimit. The layout must match what
  // LoadLayout reads: two elements make 2 + 2 * 9 = 20 bytes.
  PutLe(out, static_cast<uint32_t>(FElements.size()), 2);
  for (const TKRS_SZ_Element& e : FElements) {
    PutLe(out, e.Code, 1);
    PutLe(out, e.X, 2);
    PutLe(out, e.Y, 2);
    PutLe(out, static_cast<uint32_t>(e.Durability), 4);
  }
  return out;
}

void TKRS_SeaZoneEdit::SaveLayout(const std::string& StockBlock) {
  Twb_MsgSender* const rq = GameContext().Requests();
  if (!rq) return;
  if (FChanged == 0) return SendSeaBaseMsg(*rq, 3, std::string());
  // The stock block follows the last record without a separator; the leading count tells where it
  // begins.
  SendSeaBaseMsg(*rq, 1, LayoutBytes() + StockBlock);
}

void TKRS_SeaZoneEdit::ShowRefusal() {
  static constexpr const char* kTexts[6] = {"未开放", "防守设施已达上限", "该设施只能建设于海洋", "该设施只能建设于陆地",
                                            "这个地方太小了", "别逆天! 尺寸不合啦!"};
  // A reason past the table falls back to the first text. It is cleared after showing so that it
  // does not carry over to the next refusal.
  Refuse(kTexts[FReason <= 5 ? FReason : 0]);
  FReason = 0;
}

void TKRS_SeaZoneEdit::Close() {
  TSceneState* scene = wb_SceneState;
  if (scene) scene->FSceneKind = FSavedSceneKind;
  // The headquarters map was loaded over the player's own tile map: it comes back.
  if (FSavedMap != 0 && wb_Draw) wb_Draw->LoadMap(std::to_string(FSavedMap));
  // Cleared so that a second call does not load the map again.
  FSavedMap = 0;
  FElements.clear();
}

// ---- Input and drawing ----

void TKRS_SeaZoneEdit::MapClick(int32_t MouseX, int32_t MouseY) {
  if (FMode == 0 && FChosenKind != 0 && FPlacing == 1) TryPlaceAt(MouseX, MouseY);
  else if (FMode == 1) RemoveHovered();
}

void TKRS_SeaZoneEdit::SetMousePos(int32_t X, int32_t Y) {
  FMouseX = std::max(X, 0);
  FMouseY = std::max(Y, 0);
}

void TKRS_SeaZoneEdit::ScrollRight() {
  // From 11950 the step would reach 12046, so the view stops at 12016.
  if (TMapView* v = wb_MapView) v->FViewX = v->FViewX + 96 > 12015 ? 12016 : v->FViewX + 96;
}
void TKRS_SeaZoneEdit::ScrollLeft() {
  if (TMapView* v = wb_MapView) v->FViewX = std::max(v->FViewX - 96, 0);
}
void TKRS_SeaZoneEdit::ScrollDown() {
  if (TMapView* v = wb_MapView) v->FViewY = v->FViewY + 32 > 8990 ? 8991 : v->FViewY + 32;
}
void TKRS_SeaZoneEdit::ScrollUp() {
  if (TMapView* v = wb_MapView) v->FViewY = std::max(v->FViewY - 32, 0);
}

void TKRS_SeaZoneEdit::DrawElements(int32_t ViewX, int32_t ViewY) {
  // The list order is the drawing order, which is why new elements are inserted by their edges.
  for (const TKRS_SZ_Element& e : FElements) DrawSprite(e.X - ViewX, e.Y - ViewY, e.Sprite, 0);
}

void TKRS_SeaZoneEdit::DrawOverlay(int32_t ViewX, int32_t ViewY) {
  // Gates get no preview since they go to fixed places and not to the mouse.
  if (FMode == 0 && FPlacing == 1 && FChosenKind != 0 && FChosenKind != kGateKind) {
    const int32_t x = ViewX + FMouseX, y = ViewY + FMouseY;
    if (x < 400 || x > 12416 || y < 200 || y > 9191) return;
    // The preview tells by its style whether the click would be taken.
    const uint8_t reason = FReason;
    const int style = CanPlaceAt(FMouseX, FMouseY) ? 10 : 1;
    // CanPlaceAt writes a reason whenever the spot does not fit, and a mere preview must not
    // change the one kept for the player's click.
    FReason = reason;
    DrawSprite(FMouseX, FMouseY, PictureOfKind(FChosenKind), style);
    return;
  }
  if (FMode != 1) return;
  FHovered = -1;
  // Runs backwards because later elements are drawn on top: where two overlap, the one in front is
  // picked. The index is found anew on each draw, so it follows the mouse and the scrolled view.
  for (int32_t i = static_cast<int32_t>(FElements.size()) - 1; i >= 0; --i) {
    const TKRS_SZ_Element& e = FElements[static_cast<size_t>(i)];
    if (!e.Rect.Contains(ViewX + FMouseX, ViewY + FMouseY)) continue;
    FHovered = i;
    DrawSprite(e.X - ViewX, e.Y - ViewY, e.Sprite, 1);
    return;
  }
}

bool TKRS_SeaZoneEdit::CloseForBattle() { return CloseSeaBaseEditorForBattle(); }

// ---- Helpers ----

void TKRS_SeaZoneEdit::TakeFromStock(uint8_t Kind) {
  const int32_t slot = StockSlotOfKind(Kind);
  // Without the form, or for a kind without a slot, nothing is counted.
  if (TSea_Build* form = SessionSlot(&TShipsState::wb_SeaBuild); form && slot >= 0) --form->FStock[static_cast<size_t>(slot)];
}

void TKRS_SeaZoneEdit::ReturnToStock(uint8_t Kind) {
  const int32_t slot = StockSlotOfKind(Kind);
  if (TSea_Build* form = SessionSlot(&TShipsState::wb_SeaBuild); form && slot >= 0) ++form->FStock[static_cast<size_t>(slot)];
}

TPoint TKRS_SeaZoneEdit::ScreenToMap(int32_t MouseX, int32_t MouseY) const {
  const TMapView* v = wb_MapView;
  return {MouseX + (v ? v->FViewX : 0), MouseY + (v ? v->FViewY : 0)};
}
