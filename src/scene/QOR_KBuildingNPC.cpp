// The furniture layouts of the houses: the stored slots, the working layout of the
// furnishing editor, the placement rules, the stock of the furniture kinds and the
// editor's tools.
#include "scene/QOR_KBuildingNPC.h"

#include <algorithm>
#include <utility>

#include "engine/util/EngineLog.h"
#include "engine/util/GameNotice.h"
#include "net/requests/HomeRequests.h"
#include "scene/QOR_KDraw.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/SceneState.h"
#include "world/session/GameEvents.h"

namespace {

using TKind = TQOR_KBuildingNPC::TKind;

// Each row holds the name, first model number, number of variants and stock. A kind's variants are
// consecutive models, so 25 to 28 are one kind in four variants. The row order matters: AddStock
// numbers the rows from 1, SelectKind from 0.
constexpr std::array<TKind, TQOR_KBuildingNPC::kKinds> kKindTable{{
    {"大型置物柜", 1, 4, 0}, {"小型木柜", 5, 4, 0},   {"大型书柜", 9, 4, 0},   {"书架", 13, 4, 0},
    {"收购摊", 17, 4, 0},     {"贩卖摊", 21, 4, 0},     {"雕花木纹床", 25, 4, 0}, {"木板床", 29, 4, 0},
    {"桧木装饰柜", 33, 4, 0}, {"武器装饰柜", 37, 4, 0}, {"锦缎屏风", 41, 4, 0},   {"木制屏风", 45, 4, 0},
    {"红桧木桌", 49, 4, 0},   {"杉松木桌", 53, 4, 0},   {"红桧木椅", 57, 4, 0},   {"杉松木椅", 61, 4, 0},
    {"镜子", 65, 4, 0},       {"熊皮地毯", 69, 4, 0},   {"格纹地毯", 73, 2, 0},   {"翠绿瓷器", 75, 1, 0},
    {"柳树春秋", 76, 1, 0},   {"围棋盘", 77, 1, 0},
}};

// The limits repeat the model range of the matching row in kKindTable and must change with it.
bool IsBuyStall(uint16_t Model) { return Model >= 17 && Model <= 20; }
bool IsSellStall(uint16_t Model) { return Model >= 21 && Model <= 24; }
bool OnGrid(int32_t Column, int32_t Row) {
  return Column >= 0 && Column < TQOR_KBuildingNPC::kGrid && Row >= 0 && Row < TQOR_KBuildingNPC::kGrid;
}

// The cells a piece covers: from its anchor back by its footprint.
struct TCellArea {
  // All four bounds are inclusive, so columns 2 to 3 and 4 to 5 touch without meeting.
  int32_t Left, Top, Right, Bottom;
  bool Meets(const TCellArea& o) const { return Left <= o.Right && o.Left <= Right && Top <= o.Bottom && o.Top <= Bottom; }
  bool Holds(int32_t C, int32_t R) const { return C >= Left && C <= Right && R >= Top && R <= Bottom; }
};
// The anchor is the cell with the highest column and row. A piece 2 wide and 3 deep at (10, 10)
// covers columns 9 to 10 and rows 8 to 10.
TCellArea AreaOf(int32_t Column, int32_t Row, int32_t Width, int32_t Depth) {
  return {Column - Width + 1, Row - Depth + 1, Column, Row};
}
TCellArea AreaOf(const TQOR_KBuildingNPC::TPiece& p) { return AreaOf(p.Column, p.Row, p.Width, p.Depth); }

// The first floor's cells a house kind keeps free of furniture (its stairs).
bool BarredArea(uint8_t HouseKind, TCellArea& Out) {
  // Out is left untouched when the house kind has no barred cells, so it may be read only after a
  // true result.
  if (HouseKind == 1 || HouseKind == 2) Out = {17, 24, 18, 25};
  else if (HouseKind == 7 || HouseKind == 8) Out = {22, 18, 23, 19};
  else if (HouseKind == 12 || HouseKind == 13) Out = {18, 26, 20, 29};
  else if (HouseKind == 17 || HouseKind == 18) Out = {24, 19, 27, 21};
  else return false;
  return true;
}

std::vector<TQOR_KDraw::TFootprint> FootprintsOf(const TQOR_KBuildingNPC::TLayout& Layout) {
  std::vector<TQOR_KDraw::TFootprint> out;
  for (const TQOR_KBuildingNPC::TPiece& p : Layout.Entries)
    if (p.Model) out.push_back({p.Column, p.Row, p.Width, p.Depth, p.Standing == 1});
  return out;
}

// Model 0 marks an empty entry. Removal leaves holes, and the next piece fills the lowest one, so
// entry order is not placement order.
TQOR_KBuildingNPC::TPiece* FirstEmpty(TQOR_KBuildingNPC::TLayout& Layout) {
  for (TQOR_KBuildingNPC::TPiece& p : Layout.Entries)
    if (p.Model == 0) return &p;
  return nullptr;
}

// Returns the entry index, which stays the piece's identity in the draw lists and FModules, or -1
// when the layout is full. It checks neither overlap nor stock; those belong to PlaceAtCell.
int32_t AddPiece(TQOR_KBuildingNPC::TLayout& Layout, uint16_t Model, int32_t Column, int32_t Row, int32_t Width,
                 int32_t Depth, bool Standing) {
  TQOR_KBuildingNPC::TPiece* p = Layout.Count >= TQOR_KBuildingNPC::kPieces ? nullptr : FirstEmpty(Layout);
  if (!p) return -1;
  *p = {Model, static_cast<uint16_t>(Column), static_cast<uint16_t>(Row), static_cast<uint8_t>(Standing ? 1 : 0), 0,
        Width, Depth};
  ++Layout.Count;
  return static_cast<int32_t>(p - Layout.Entries.data());
}

}  // namespace

int32_t TQOR_KBuildingNPC::TLayout::Pieces() const {
  return static_cast<int32_t>(std::count_if(Entries.begin(), Entries.end(), [](const TPiece& p) { return p.Model; }));
}

// The kinds are copied from the constant table because their Stock changes while furnishing.
// Module i stands for entry i of the stored layout.
TQOR_KBuildingNPC::TQOR_KBuildingNPC(TQOR_KDraw& View) : FView(View), FKinds(kKindTable) {
  for (int32_t i = 0; i < kPieces; ++i) FModules[static_cast<size_t>(i)].FPieceIndex = static_cast<uint16_t>(i);
}

TObject* TQOR_KBuildingNPC::PieceObject(int32_t Piece) {
  if (Piece < 0 || Piece >= kPieces) return nullptr;
  TQOR_NPCModule& m = FModules[static_cast<size_t>(Piece)];
  return m.FClickable ? &m : nullptr;
}

// ---- Maps and slots ----

int32_t TQOR_KBuildingNPC::SlotOfMap(int32_t Map) {
  // The two map series interleave: 23005 computes slot 10 and 24005 slot 11. Other series give 0,
  // and a result of kSlots or more becomes -1, for which CurrentSlot returns null.
  const int32_t series = Map / 1000;
  if (series != 23 && series != 24) return 0;
  const int32_t slot = 2 * (Map % 100) + (series == 24 ? 1 : 0);
  return slot < kSlots ? slot : -1;
}

// The own figure's map takes precedence over the scene state's; without either the result is 0.
int32_t TQOR_KBuildingNPC::OwnMap() {
  const Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
  return own ? own->GetMapNo() : (wb_SceneState ? wb_SceneState->FMapNo : 0);
}

TQOR_KBuildingNPC::TLayout* TQOR_KBuildingNPC::CurrentSlot() {
  return FSlot >= 0 && FSlot < kSlots ? &FSlots[static_cast<size_t>(FSlot)] : nullptr;
}

const TQOR_KBuildingNPC::TLayout* TQOR_KBuildingNPC::Slot(int32_t Index) const {
  return Index >= 0 && Index < kSlots ? &FSlots[static_cast<size_t>(Index)] : nullptr;
}

// Gives 0, the mark of an empty entry, for an index out of range or when no slot is current.
uint16_t TQOR_KBuildingNPC::StoredModel(int32_t Index) const {
  const TLayout* slot = Slot(FSlot);
  return slot && Index >= 0 && Index < kPieces ? slot->Entries[static_cast<size_t>(Index)].Model : 0;
}

// ---- Kinds and stock ----

int32_t TQOR_KBuildingNPC::KindOf(uint16_t Model) const {
  for (int32_t k = 0; k < kKinds; ++k) {
    const TKind& kind = FKinds[static_cast<size_t>(k)];
    if (Model >= kind.Base && Model < kind.Base + kind.Variants) return k;
  }
  return -1;
}

// Matches the first model of a kind only: 57 has a name here, while its variant 58 gives an empty
// string.
const char* TQOR_KBuildingNPC::NameOfBase(uint32_t Base) {
  for (const TKind& kind : kKindTable)
    if (kind.Base == Base) return kind.Name;
  return "";
}

uint16_t TQOR_KBuildingNPC::KindBaseOf(uint16_t Model) const {
  const int32_t k = KindOf(Model);
  return k < 0 ? 0 : FKinds[static_cast<size_t>(k)].Base;
}

void TQOR_KBuildingNPC::AddStock(int32_t Kind, int32_t Amount) {
  if (Kind < 1 || Kind > kKinds) return;
  uint16_t& stock = FKinds[static_cast<size_t>(Kind - 1)].Stock;
  // The sum is formed as a signed 32-bit value and clamped before narrowing, so a negative amount
  // stops at 0 instead of wrapping round.
  stock = static_cast<uint16_t>(std::clamp<int32_t>(stock + Amount, 0, 0xFFFF));
  RaiseGameEvent(THouseStockChanged{});
}

// True means that one piece has been taken, so a caller that then gives up has to return it. An
// empty stock changes nothing and raises no event.
bool TQOR_KBuildingNPC::TakeFromStock(uint16_t Model) {
  const int32_t k = KindOf(Model);
  if (k < 0) {
    RaiseGameEvent(THouseStockChanged{});
    return false;
  }
  uint16_t& stock = FKinds[static_cast<size_t>(k)].Stock;
  if (stock == 0) return false;
  --stock;
  RaiseGameEvent(THouseStockChanged{});
  return true;
}

// Takes the kind's base, not the model placed, since all variants share one stock. Base 0 returns
// nothing but still raises the event.
void TQOR_KBuildingNPC::ReturnToStock(uint16_t Base) {
  if (IsHouseMap(OwnMap()))
    for (TKind& kind : FKinds)
      if (Base != 0 && kind.Base == Base && kind.Stock < 0xFFFF) ++kind.Stock;
  RaiseGameEvent(THouseStockChanged{});
}

// Sets each stock to the number of such pieces in the stored layout. StartFurnishing relies on
// this, because loading the working layout takes those pieces out again one by one.
void TQOR_KBuildingNPC::RecountStock() {
  for (TKind& kind : FKinds) kind.Stock = 0;
  if (const TLayout* slot = CurrentSlot())
    for (const TPiece& p : slot->Entries)
      if (const int32_t k = KindOf(p.Model); k >= 0) ++FKinds[static_cast<size_t>(k)].Stock;
}

// ---- Stored layouts ----

void TQOR_KBuildingNPC::EnterHouse(int32_t Map) {
  FSlot = SlotOfMap(Map);
  // The snapshot must come before ClearLayout, which wipes the slot it reads. The pieces are then
  // placed again from FReplacing, which rebuilds their draw items.
  SnapshotLayout();
  ClearLayout();
  for (const TSpot& s : FReplacing) PlaceModel(s.Model, s.Column, s.Row);
  RefreshModuleFlags();
}

// Replaces the slot's content completely; an empty list leaves the house unfurnished. The flags
// are refreshed last because they are read from the finished entries.
void TQOR_KBuildingNPC::ReceivePieces(int32_t Map, const std::vector<TSpot>& Pieces) {
  FSlot = SlotOfMap(Map);
  ClearLayout();
  for (const TSpot& s : Pieces) PlaceModel(s.Model, s.Column, s.Row);
  RefreshModuleFlags();
}

// The view is emptied even when no slot is current.
void TQOR_KBuildingNPC::ClearLayout() {
  FView.ClearDrawLists();
  FView.FWalkMask.fill(0);
  if (TLayout* slot = CurrentSlot()) *slot = TLayout{};
}

void TQOR_KBuildingNPC::PlaceModel(uint16_t Model, uint8_t Column, uint8_t Row) {
  // The placing code takes size and parts from FView.FModel, so the model has to be selected
  // first. A run of equal models selects it once.
  if (FView.FModel.Id != Model) FView.SelectModel(Model);
  PlaceStoredAtCell(Column, Row);
}

// Places without the checks of PlaceAtCell: overlap, stock and stall limits are not consulted.
// Without a slot, off the grid or in a full layout, nothing is added.
void TQOR_KBuildingNPC::PlaceStoredAtCell(int32_t Column, int32_t Row) {
  if (!OnGrid(Column, Row)) return;
  const TQOR_KDraw::TModel& m = FView.FModel;
  TLayout* slot = CurrentSlot();
  if (!slot) return;
  const int32_t index = AddPiece(*slot, m.Id, Column, Row, m.Width, m.Depth, !IsFloorCovering(m.Id));
  if (index >= 0) AddModelPictures(Column, Row, static_cast<int16_t>(index));
}

void TQOR_KBuildingNPC::AddModelPictures(int32_t Column, int32_t Row, int16_t Index) {
  const TQOR_KDraw::TModel& m = FView.FModel;
  // Floor coverings go on layer 0 and everything else on layer 1. Parts that fall off the grid are
  // skipped one by one, so the rest of the piece still shows.
  const int32_t layer = IsFloorCovering(m.Id) ? 0 : 1;
  for (int32_t i = 0; i < m.PartCount; ++i) {
    const TQOR_KDraw::TModelPart& p = m.Parts[static_cast<size_t>(i)];
    const int32_t c = Column + p.Column, r = Row + p.Row;
    if (OnGrid(c, r)) FView.AddDrawItem(p.Picture, c, r, layer, Index);
  }
}

// Has to run after each change of the stored entries or of the slot, since PieceObject trusts
// these flags. Floor coverings and empty entries are not clickable.
void TQOR_KBuildingNPC::RefreshModuleFlags() {
  const TLayout* slot = CurrentSlot();
  for (int32_t i = 0; i < kPieces; ++i) {
    const uint16_t model = slot ? slot->Entries[static_cast<size_t>(i)].Model : 0;
    FModules[static_cast<size_t>(i)].FClickable = model != 0 && !IsFloorCovering(model);
  }
}

void TQOR_KBuildingNPC::StoreModuleCount() {
  if (TLayout* slot = CurrentSlot()) slot->Count = slot->Pieces();
}

void TQOR_KBuildingNPC::SnapshotLayout() {
  FReplacing.clear();
  if (const TLayout* slot = CurrentSlot())
    for (const TPiece& p : slot->Entries)
      if (p.Model)
        FReplacing.push_back({p.Model, static_cast<uint8_t>(p.Column), static_cast<uint8_t>(p.Row)});
}

// Redraws from the entries and recounts them on the way. It selects each model in turn, so
// afterwards FView.FModel is the last piece's model; a caller that needs a selection must make it
// after this call.
void TQOR_KBuildingNPC::ShowLayout(TLayout& Layout, bool Working) {
  FView.ClearDrawLists();
  Layout.Count = 0;
  for (size_t i = 0; i < Layout.Entries.size(); ++i) {
    const TPiece& p = Layout.Entries[i];
    if (!p.Model) continue;
    FView.SelectModel(p.Model);
    AddModelPictures(p.Column, p.Row, static_cast<int16_t>(i));
    ++Layout.Count;
  }
  Working ? FView.RebuildWalkMaskWorking(FootprintsOf(Layout)) : FView.RebuildWalkMask(FootprintsOf(Layout));
}

void TQOR_KBuildingNPC::ShowStoredLayout() {
  // Without a slot an empty layout is shown, which clears whatever was drawn before.
  if (TLayout* slot = CurrentSlot()) return ShowLayout(*slot, false);
  FNoSlot = TLayout{};
  ShowLayout(FNoSlot, false);
}

void TQOR_KBuildingNPC::ShowWorkingLayout() { ShowLayout(FWorking, true); }

int32_t TQOR_KBuildingNPC::AddStoredPiece(uint16_t Model, int32_t Column, int32_t Row, int32_t Width, int32_t Depth,
                                          bool Standing) {
  TLayout* slot = CurrentSlot();
  return slot ? AddPiece(*slot, Model, Column, Row, Width, Depth, Standing) : -1;
}

// ---- The working layout ----

int32_t TQOR_KBuildingNPC::AddWorkingPiece(uint16_t Model, int32_t Column, int32_t Row, int32_t Width, int32_t Depth,
                                           bool Standing) {
  return AddPiece(FWorking, Model, Column, Row, Width, Depth, Standing);
}

// Undoes what PlaceAtCell booked: the stall count and the stock. The stock is returned before the
// entry is cleared, because the model number is needed for it.
void TQOR_KBuildingNPC::RemoveWorkingPiece(int32_t Index) {
  if (Index < 0 || Index >= kPieces) return;
  TPiece& p = FWorking.Entries[static_cast<size_t>(Index)];
  if (!p.Model) return;
  if (IsBuyStall(p.Model)) --FBuyStalls;
  if (IsSellStall(p.Model)) --FSellStalls;
  ReturnToStock(IsHouseMap(OwnMap()) ? KindBaseOf(p.Model) : 0);
  p = TPiece{};
  --FWorking.Count;
}

// Rebuilds the working layout through PlaceAtCell, so each piece passes the rules, takes one from
// stock and counts as a stall where it is one. Stock and stall counters must therefore be prepared
// first. A refused piece is left out, and later ones move up an entry.
void TQOR_KBuildingNPC::LoadWorkingLayout() {
  FWorking = TLayout{};
  if (const TLayout* slot = CurrentSlot()) {
    const TLayout stored = *slot;  // placing may not reach back into the slot
    for (const TPiece& p : stored.Entries) {
      if (!p.Model) continue;
      // A refusal for lack of stock deselects the model, so the comparison is made afresh for each
      // piece.
      if (FView.FModel.Id != p.Model) FView.SelectModel(p.Model);
      PlaceAtCell(p.Column, p.Row);
    }
  }
  ShowWorkingLayout();
}

// Layout, stocks and stall counters are saved together; restoring one without the others would
// make the stock disagree with the pieces placed.
void TQOR_KBuildingNPC::DuplicateLayout() {
  FUndo = FWorking;
  for (size_t k = 0; k < FKinds.size(); ++k) FUndoStock[k] = FKinds[k].Stock;
  FUndoBuyStalls = FBuyStalls;
  FUndoSellStalls = FSellStalls;
}

void TQOR_KBuildingNPC::StoreWorkingLayout() {
  TLayout* slot = CurrentSlot();
  if (!slot) return;
  *slot = TLayout{};
  // The whole entries are kept, so that the stored layout's walk mask and clickable
  // pieces are right before the house is entered again.
  for (size_t i = 0; i < FWorking.Entries.size(); ++i) {
    // Pieces keep their entry index, so the index in the draw items from the working layout also
    // fits the stored one.
    if (!FWorking.Entries[i].Model) continue;
    slot->Entries[i] = FWorking.Entries[i];
    ++slot->Count;
  }
  RefreshModuleFlags();
}

// ---- Placement ----

bool TQOR_KBuildingNPC::OverlapsPiece(int32_t Left, int32_t Top, int32_t Right, int32_t Bottom, bool Covering) const {
  const TCellArea f{Left, Top, Right, Bottom};
  for (const TPiece& p : FWorking.Entries)
    if (p.Model && (p.Standing == 0) == Covering && AreaOf(p).Meets(f)) return true;
  return false;
}

bool TQOR_KBuildingNPC::CanPlaceAt(int32_t Column, int32_t Row) {
  if (FView.FModel.Id == 0) return false;
  const TCellArea f = AreaOf(Column, Row, FView.FModel.Width, FView.FModel.Depth);
  auto unplaceable = [this] { return FView.FModel.Placement == 2 || FView.FModel.Placement == 3; };
  // This test can change the selection: a model with Placement 2 or 3 is turned once, and the
  // turned model stays selected whatever the result.
  if (unplaceable()) {
    RotateModel();
    if (unplaceable()) return false;
  }
  const TQOR_KDraw::TCellRect& floor = FView.FPlaceRect;
  if (f.Left < floor.Left || f.Right > floor.Right || f.Top < floor.Top || f.Bottom > floor.Bottom) return false;
  if (OverlapsPiece(f.Left, f.Top, f.Right, f.Bottom, FView.FModel.Placement == 7)) return false;
  // The barred cells belong to the first floor, which has an odd map number; on an even one the
  // check ends here.
  if (FView.FMapNo % 2 == 0) return true;
  TCellArea barred{};
  return !(BarredArea(FView.FHouseKind, barred) && barred.Meets(f));
}

void TQOR_KBuildingNPC::PlaceAtCell(int32_t Column, int32_t Row) {
  if (!OnGrid(Column, Row) || !CanPlaceAt(Column, Row)) return;
  // Read only after CanPlaceAt, which may have turned the model. Being a reference, it follows any
  // later selection.
  const TQOR_KDraw::TModel& m = FView.FModel;
  const bool firstFloor = FView.FMapNo % 2 == 1;
  // A stall counts before it is checked; a refused one takes its count back.
  int32_t* stalls = IsBuyStall(m.Id) ? &FBuyStalls : IsSellStall(m.Id) ? &FSellStalls : nullptr;
  if (stalls) {
    // With one buying stall placed, a second raises the count to 2, is refused and brings it back
    // to 1. The later exits take the count back as well.
    ++*stalls;
    const bool buying = stalls == &FBuyStalls;
    const char* refusal = !firstFloor      ? (buying ? "二楼不能布置收购摊" : "二楼不能布置贩卖摊")
                          : *stalls > 1 ? (buying ? "一楼收购摊只能布置一个" : "一楼贩卖摊只能布置一个")
                                           : nullptr;
    if (refusal) {
      AddNotice(refusal);
      --*stalls;
      return;
    }
  }
  if (FWorking.Pieces() >= kPieces) {
    AddNotice("布置物不能超过120件物品");
    if (stalls) --*stalls;
    return;
  }
  // Stock is taken after the other checks, so a piece refused by them costs nothing. When the kind
  // has run out, the model is deselected, which also stops further attempts while the button is
  // held.
  if (!TakeFromStock(m.Id)) {
    if (stalls) --*stalls;
    FView.SelectModel(0);
    return;
  }
  const int32_t index = AddWorkingPiece(m.Id, Column, Row, m.Width, m.Depth, !IsFloorCovering(m.Id));
  if (index >= 0) AddModelPictures(Column, Row, static_cast<int16_t>(index));
  RebuildWorkingMaskIfShown();
}

void TQOR_KBuildingNPC::RebuildWorkingMaskIfShown() {
  if (FView.FShowOverlay) FView.RebuildWalkMaskWorking(FootprintsOf(FWorking));
}

// Collects in entry order, not from top to bottom. A cell can yield several pieces, such as a
// carpet and the chair on it.
void TQOR_KBuildingNPC::PickPiecesAt(int32_t Column, int32_t Row) {
  FPicked.clear();
  for (size_t i = 0; i < FWorking.Entries.size(); ++i) {
    const TPiece& p = FWorking.Entries[i];
    if (p.Model && AreaOf(p).Holds(Column, Row)) FPicked.push_back(static_cast<int32_t>(i));
  }
}

// A piece with held items raises the notice and the search goes on to the next one in the cell.
// The result is -1 when none is left.
int32_t TQOR_KBuildingNPC::FirstRemovableAt(int32_t Column, int32_t Row, const char* Refusal) {
  PickPiecesAt(Column, Row);
  for (const int32_t i : FPicked) {
    const TPiece& p = FWorking.Entries[static_cast<size_t>(i)];
    if (CanRemove(p.Model, p.Column, p.Row)) return i;
    AddNotice(Refusal);
  }
  return -1;
}

void TQOR_KBuildingNPC::RemoveAt(int32_t Column, int32_t Row) {
  const int32_t i = FirstRemovableAt(Column, Row, "此家俱内尚有物品,不能删除");
  if (i < 0) return;
  RemoveWorkingPiece(i);
  ShowWorkingLayout();
  RebuildWorkingMaskIfShown();
}

void TQOR_KBuildingNPC::PickUpAt(int32_t Column, int32_t Row) {
  const int32_t i = FirstRemovableAt(Column, Row, "此家俱内尚有物品,不能编辑");
  if (i < 0) return;
  // The model is read before removal clears the entry, and selected again only after
  // ShowWorkingLayout, which changes the selection. While carried, the piece counts as stock, so
  // dropping it takes it from there again.
  const uint16_t model = FWorking.Entries[static_cast<size_t>(i)].Model;
  FView.FToolMode = 3;
  RemoveWorkingPiece(i);
  ShowWorkingLayout();
  FView.SelectModel(model);
  RebuildWorkingMaskIfShown();
}

// Swapping rather than copying keeps the undone state in the undo buffer, so a second call brings
// it back.
void TQOR_KBuildingNPC::UndoLastStep() {
  std::swap(FWorking, FUndo);
  for (size_t k = 0; k < FKinds.size(); ++k) std::swap(FKinds[k].Stock, FUndoStock[k]);
  std::swap(FBuyStalls, FUndoBuyStalls);
  std::swap(FSellStalls, FUndoSellStalls);
  ShowWorkingLayout();
  RebuildWorkingMaskIfShown();
  RaiseGameEvent(THouseStockChanged{});
}

void TQOR_KBuildingNPC::RotateModel() {
  TQOR_KDraw::TModel& m = FView.FModel;
  const int32_t k = KindOf(m.KindBase);
  if (m.KindBase == 0 || k < 0) return;
  const TKind& kind = FKinds[static_cast<size_t>(k)];
  // The last variant wraps to the first: for base 25, variant 3 leads back to model 25. A kind
  // with a single variant turns into itself.
  const auto variant = static_cast<uint8_t>((m.Variant + 1) % kind.Variants);
  FView.SelectModel(static_cast<uint16_t>(kind.Base + variant));
  // m refers to the view's own model, which SelectModel has just changed, so the variant is
  // written after that call.
  m.Variant = variant;
}

void TQOR_KBuildingNPC::SelectKind(int32_t Index) {
  if (Index < 0 || Index >= kKinds || !IsHouseMap(OwnMap())) return;
  const TKind& kind = FKinds[static_cast<size_t>(Index)];
  // Choosing the kind already selected does nothing and so keeps its rotation. A kind without
  // stock deselects instead.
  if (kind.Base == FView.FModel.KindBase) return;
  if (kind.Stock == 0) {
    FView.SelectModel(0);
    return;
  }
  FView.FToolActive = true;
  FView.SelectModel(kind.Base);
  FView.FModel.Variant = 0;
}

// ---- Held items ----

bool TQOR_KBuildingNPC::AddHeldItemsPiece(uint16_t Model, uint8_t Column, uint8_t Row) {
  if (static_cast<int32_t>(FHeld.size()) >= kPieces) return false;
  FHeld.push_back({Model, Column, Row});
  return true;
}

// Compares model and anchor rather than entry index, because a piece can have a different index in
// the working layout than in the stored one.
bool TQOR_KBuildingNPC::CanRemove(uint16_t Model, int32_t Column, int32_t Row) const {
  return std::none_of(FHeld.begin(), FHeld.end(),
                      [&](const TSpot& s) { return s.Model == Model && s.Column == Column && s.Row == Row; });
}

// ---- The furnishing flow ----

void TQOR_KBuildingNPC::SetSceneKind(uint8_t Kind) {
  if (wb_SceneState) wb_SceneState->FSceneKind = Kind;
}

// Only sends the request; the working layout and the scene kind are untouched until
// StartFurnishing runs.
void TQOR_KBuildingNPC::RequestFurnish(int32_t Index) {
  if (!IsHouseMap(OwnMap())) return AddNotice("需在家中才能布置");
  if (Index < 23 && wb_MsgSender) SendHouseCode(*wb_MsgSender, 1);
}

void TQOR_KBuildingNPC::StartFurnishing(const std::vector<std::pair<uint8_t, uint16_t>>& Stock,
                                        const std::vector<THeldPiece>& Held) {
  // The order matters: with 2 chairs stored and an amount of 3, the recount gives 2, AddStock
  // makes it 5, and LoadWorkingLayout places the 2 and leaves 3.
  RecountStock();
  for (const auto& [kind, amount] : Stock) AddStock(kind, amount);
  ClearHeldItems();
  // Number counts from 1 and refers to the stored entries, so the right slot must be current.
  for (const THeldPiece& h : Held) AddHeldItemsPiece(StoredModel(h.Number - 1), h.Column, h.Row);
  FView.FToolMode = 0;
  FView.FToolActive = false;
  // LoadWorkingLayout counts the stalls again from zero; a leftover count would make it refuse the
  // house's own stall.
  FBuyStalls = FSellStalls = 0;
  LoadWorkingLayout();
  SetSceneKind(9);
  FView.SelectModel(0);
  // Gives undo a valid state before the first press; otherwise it would bring back the layout of
  // an earlier session.
  DuplicateLayout();
  RaiseGameEvent(THouseStockChanged{});
  AddNotice("警告!重新布置或搬移,家俱授权使用名单需重新设定");
}

void TQOR_KBuildingNPC::SetTool(uint8_t Mode) {
  FView.FToolMode = Mode;
  FView.FToolActive = true;
}

void TQOR_KBuildingNPC::ToggleOverlay() {
  // The mask is rebuilt before the overlay appears, because edits made while it is hidden skip
  // RebuildWorkingMaskIfShown's rebuild.
  FView.RebuildWalkMaskWorking(FootprintsOf(FWorking));
  FView.FShowOverlay = !FView.FShowOverlay;
}

void TQOR_KBuildingNPC::SendLayout() {
  FView.RebuildWalkMaskWorking(FootprintsOf(FWorking));
  // Three bytes for each piece: model 57 at column 12, row 9 becomes 57, 12, 9. Column or row 0
  // puts a zero byte inside the string, so its length has to be used, not a terminator.
  std::string triples;
  for (const TPiece& p : FWorking.Entries)
    if (p.Model)
      triples += {static_cast<char>(p.Model & 0xFF), static_cast<char>(p.Column & 0xFF), static_cast<char>(p.Row & 0xFF)};
  if (wb_MsgSender) SendHouseLayout(*wb_MsgSender, 2, triples);
  if (FBuyStalls >= 1) --FBuyStalls;
  if (FSellStalls >= 1) --FSellStalls;
}

// Leaves the editor and sends the layout, but does not store it; that waits for FinishResult.
void TQOR_KBuildingNPC::Finish() {
  FView.FToolActive = false;
  SetSceneKind(8);
  SendLayout();
  // Back in the house the figure walks by the house's mask: the editor's keeps the
  // doors shut.
  FView.RebuildWalkMask(FootprintsOf(FWorking));
}

// The stored layout was not touched during editing, so showing it again is enough to drop the
// changes on screen.
void TQOR_KBuildingNPC::Cancel() {
  FBuyStalls = FSellStalls = 0;
  FView.FToolActive = false;
  SetSceneKind(8);
  if (wb_MsgSender) SendHouseCode(*wb_MsgSender, 3);
  ShowStoredLayout();
}

void TQOR_KBuildingNPC::FinishResult(bool Success) {
  if (!Success) return AddNotice("布置玩家的家失败");
  AddNotice("布置玩家的家成功");
  // Writes into the slot current at this moment, from the working layout left by the editor, so
  // neither may change between Finish and the result.
  StoreWorkingLayout();
}

// ---- The editor's mouse ----

void TQOR_KBuildingNPC::EditorPress(bool Right) {
  if (!FView.FToolActive) return;
  if (Right) return RotateModel();
  // Saved once per press, so everything placed or removed while the button stays down is undone in
  // one step. A right click only turns the model and saves nothing.
  DuplicateLayout();
  FView.FClickPending = true;
}

void TQOR_KBuildingNPC::EditorRelease() {
  FView.FClickPending = false;
  FView.FClickedOnce = true;
}

// Acts on each tick while the button is down, so modes 0 and 1 work along a drag. In mode 0 the
// overlap rule stops a second piece of the same sort in the same cells.
void TQOR_KBuildingNPC::EditorTick() {
  if (!FView.FClickPending) return;
  int32_t c = 0, r = 0;
  FView.ScreenToCell(FView.FMouseX, FView.FMouseY, c, r);
  switch (FView.FToolMode) {
    case 0: PlaceAtCell(c, r); break;
    case 1: RemoveAt(c, r); break;
    case 2: PickUpAt(c, r); break;
    case 3:
      // FClickedOnce is set by a release and cleared after each handled tick. The press that
      // picked a piece up therefore cannot drop it again while held; only the first tick of the
      // next press does. The model is then deselected even if the place was refused, and the piece
      // stays in stock.
      if (FView.FClickedOnce) {
        PlaceAtCell(c, r);
        FView.SelectModel(0);
      }
      break;
    default: break;
  }
  FView.FClickedOnce = false;
}
