// The construction screen (scene kind 5): its pictures, its geometry, the builders'
// animation and the captain's drag and drop between warehouse, cells and the discard
// spot. A drop becomes a request; the model changes when the server answers.
#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "engine/MrgFile.h"
#include "engine/pictures/Mem8bit.h"
#include "engine/pictures/PlainPic.h"
#include "engine/pictures/ScreenPics.h"
#include "features/ships/Ozm_BuildShip.h"
#include "features/ships/Ozm_BuildStock.h"
#include "features/ships/ShipTables.h"
#include "hud/NoteForm.h"
#include "net/requests/ShipBuildRequests.h"
#include "net/requests/ShipsRequests.h"
#include "ui/kits/Tol_Helpers.h"
#include "world/Role.h"
#include "world/session/SessionContext.h"

namespace ship_build_screen {

constexpr TPoint kShipBuilderCorners[4] = {{730, 77}, {730, 181}, {730, 286}, {730, 386}};
constexpr TPoint kShipFixedCellCorners[12] = {{143, 96}, {330, 84},  {487, 150}, {108, 202}, {328, 190}, {523, 226},
                                              {22, 110}, {610, 110}, {81, 296},  {563, 296}, {36, 422},  {609, 422}};
constexpr int32_t kShipRectSize = 60, kShipPartSize = 52, kShipStripSize = 50;

TRect ShipRectAt(int32_t X, int32_t Y) { return TRect{X, Y, X + kShipRectSize, Y + kShipRectSize}; }

bool ShipRectHolds(const TRect& R, int32_t X, int32_t Y) { return X >= R.Left && X < R.Right && Y >= R.Top && Y < R.Bottom; }

int32_t ShipBuildOwnId() { return GameContext().Role() ? static_cast<int32_t>(GameContext().Role()->FId) : 0; }

void ShipBuildScreenNotice(const std::string& Text) { note_form::Notice(Text, 0); }

}  // namespace ship_build_screen

using namespace ship_build_screen;

// The pictures of the screen, by archive entry; an entry that cannot be read stays
// missing (null) and is not asked for again.
struct TOzm_BuildShip::TScreenPictures {
  std::map<std::string, std::unique_ptr<Twb_Mem8bit>> ByKey;
};

TOzm_BuildShip::TOzm_BuildShip(const TShipItemTable* Parts)
    : FParts(Parts ? Parts : &ShipItemTable()), FPics(std::make_unique<TScreenPictures>()) {}

TOzm_BuildShip::~TOzm_BuildShip() = default;

bool TOzm_BuildShip::LoadPicture(std::unique_ptr<Twb_Mem8bit>& Pic, const std::string& Key) {
  if (!FArchive) return false;
  std::unique_ptr<Twb_Mem8bit> loaded = LoadArchivePicture(*FArchive, Key);
  if (!loaded) return false;
  loaded->SetKeyFlags(1);
  loaded->SetKeyColor(0);
  Pic = std::move(loaded);
  return true;
}

void TOzm_BuildShip::LoadPictures() {
  FPicturesLoaded = true;
  if (!FArchive) FArchive = std::make_unique<Twb_MrgFile>("pic\\OzmBoat.mrg");
  for (const char* key : {"bsea001", "Empty", "bname", "bcomp1"}) LoadPicture(FPics->ByKey[key], key);
  for (TOzm_BuildPart& b : FBuilders) b = {};
  for (TOzm_BuildPart& c : FCells) c = {};
  for (auto& page : FWarehouse)
    for (TOzm_BuildPart& s : page) s = {};
  FShownSlot.fill(1);
  for (TBuilderAnimation& a : FAnimation) {
    a.Stage = 0;
    a.Frame = 0;
    a.StepTime = 0;
  }
}

void TOzm_BuildShip::ShowMakePreview(uint16_t Code) {
  char key[8];
  std::snprintf(key, sizeof key, "m%.3u", static_cast<unsigned>(Code % 1000));
  FPreviewKey = key;
}

// ---- Geometry ----

TRect TOzm_BuildShip::BuilderRect(int32_t Slot) {
  const TPoint& c = kShipBuilderCorners[Slot - 1];
  return ShipRectAt(c.X, c.Y);
}

TRect TOzm_BuildShip::ColumnRect(int32_t Column) { return ShipRectAt(77 + 83 * (Column - 1), 529); }

TRect TOzm_BuildShip::PositionRect(int32_t Position) {
  if (Position <= 12) {
    const TPoint& c = kShipFixedCellCorners[Position - 1];
    return ShipRectAt(c.X, c.Y);
  }
  if (Position <= 17) return ShipRectAt(79 * Position - 865, 367);
  return ShipRectAt(83 * Position - 1301, 433);
}

int32_t TOzm_BuildShip::HitTest(TRectList List, int32_t X, int32_t Y) const {
  const int32_t count = List == TRectList::Builders ? kBuilders : List == TRectList::Columns ? kColumns : 21;
  for (int32_t i = 1; i <= count; ++i) {
    const TRect r = List == TRectList::Builders ? BuilderRect(i) : List == TRectList::Columns ? ColumnRect(i) : PositionRect(i);
    if (ShipRectHolds(r, X, Y)) return i;
  }
  return -1;
}

// ---- Drawing ----

void TOzm_BuildShip::DrawPartFrame(const Twb_Mem8bit* Pic, int32_t X, int32_t Y, int Frame, bool Whole) const {
  if (!Pic || !wb_ScreenPic || !Pic->Pixels) return;
  const TRect src = Whole ? TRect{0, 0, Pic->Width, Pic->Height}
                          : TRect{kShipPartSize * (Frame - 1), 0, kShipPartSize * Frame, kShipPartSize};
  wb_ScreenPic->DrawRect(X, Y, *Pic, src, 0);
}

void TOzm_BuildShip::Paint() {
  if (!FPicturesLoaded || !wb_ScreenPic) return;
  const auto pic = [this](const std::string& Key) -> const Twb_Mem8bit* {
    if (Key.empty()) return nullptr;
    auto it = FPics->ByKey.find(Key);
    if (it == FPics->ByKey.end()) {
      std::unique_ptr<Twb_Mem8bit>& slot = FPics->ByKey[Key];
      LoadPicture(slot, Key);
      return slot.get();
    }
    return it->second.get();
  };
  const auto draw = [](const Twb_Mem8bit* Pic, int32_t X, int32_t Y, bool Keyed) {
    if (Pic && Pic->Pixels) wb_ScreenPic->DrawRect(X, Y, *Pic, TRect{0, 0, Pic->Width, Pic->Height}, Keyed ? 1 : 0);
  };
  draw(pic("bsea001"), 0, 0, false);
  draw(pic("bname"), 32, 12, true);
  for (int32_t s = 1; s <= kBuilders; ++s) {
    const TOzm_BuildPart& b = FBuilders[s];
    const TBuilderAnimation& a = FAnimation[s];
    if (b.Code == 0 || a.Stage == 0) continue;
    const TRect r = BuilderRect(s);
    DrawPartFrame(pic(b.PictureKey), r.Left + 5, r.Top + 5, a.Stage, false);
    if (const Twb_Mem8bit* strip = pic(a.StripKey); strip && strip->Pixels)
      wb_ScreenPic->DrawRect(r.Left + 13, r.Top + 17, *strip,
                             TRect{0, kShipStripSize * a.Frame, kShipStripSize, kShipStripSize * (a.Frame + 1)}, 1);
  }
  for (int32_t p = 1; p <= 21; ++p) {
    const int32_t cell = CellAtPosition(p);
    if (cell < 1 || cell > kCells) continue;
    const TOzm_BuildPart& c = FCells[cell];
    const TRect r = PositionRect(p);
    if (c.Enabled) draw(pic("Empty"), r.Left, r.Top, false);
    if (c.Code != 0) DrawPartFrame(pic(c.PictureKey), r.Left + 5, r.Top + 5, 3, p <= 12 && c.Code >= 100);
  }
  for (int32_t col = 1; col <= kColumns; ++col)
    if (const TOzm_BuildPart* part = ColumnPart(col)) {
      const TRect r = ColumnRect(col);
      DrawPartFrame(pic(part->PictureKey), r.Left + 5, r.Top + 5, 3, part->Code >= 100);
    }
  if (FMaking) {
    draw(pic("bcomp1"), 200, 25, true);
    draw(pic(FPreviewKey), 385, 90, false);
  }
}

void TOzm_BuildShip::Tick(uint32_t Now) {
  if (!FPicturesLoaded) return;
  for (int32_t s = 1; s <= kBuilders; ++s) {
    if (FBuilders[s].Code == 0) continue;
    TBuilderAnimation& a = FAnimation[s];
    if (Now - a.StepTime > static_cast<uint32_t>(kStepMs)) {
      ++a.Stage;
      const int32_t family = FBuilders[s].Code / 10;
      if (family != 1 && family != 6) {
        if (a.Stage == 2) a.StripKey = "P001";
        if (a.Stage == 3) a.StripKey = "P002";
      }
      if (a.Stage > 3) a.Stage = 3;
      a.StepTime = Now;
    }
    if (Now - a.FrameTime > static_cast<uint32_t>(kFrameMs)) {
      a.Frame = static_cast<uint8_t>((a.Frame + 1) % 8);
      a.FrameTime = Now;
    }
  }
}

// ---- Mouse ----

void TOzm_BuildShip::MouseDown(int32_t X, int32_t Y) {
  if (FMaking) return;
  if (const int32_t slot = HitTest(TRectList::Builders, X, Y); slot > 0 && FBuilders[slot].Code == 0) {
    if (!IsCaptain(ShipBuildOwnId())) return ShipBuildScreenNotice("你不是船长，无法使用");
    return OpenWorkshop();
  }
  PickPart(X, Y);
}

void TOzm_BuildShip::PickPart(int32_t X, int32_t Y) {
  if (FMaking) return;
  const bool captain = IsCaptain(ShipBuildOwnId());
  if (const int32_t column = HitTest(TRectList::Columns, X, Y); column > 0) {
    if (!ColumnPart(column)) return;
    if (!captain) return ShipBuildScreenNotice("你不是船长，无法使用");
    FDragState = column;
    if (column != FSelectedColumn) {
      BuildStockShowStackButtons();
      FPositionNumber = FShownSlot[ColumnPage(column)];
    }
    FSelectedColumn = static_cast<uint8_t>(column);
    return;
  }
  const int32_t position = HitTest(TRectList::Positions, X, Y);
  if (position < 1 || position == 7 || position == 8 || position == 13) return;
  if (!captain) return ShipBuildScreenNotice("你不是船长，无法使用");
  const int32_t cell = CellAtPosition(position);
  if (cell >= 1 && cell <= kCells && FCells[cell].Code != 0) FDragState = kCellDrag + position;
}

void TOzm_BuildShip::MouseUp(int32_t X, int32_t Y) {
  if (FMaking || FDragState == 0 || !IsCaptain(ShipBuildOwnId())) return;
  const bool fromCell = FDragState > kCellDrag;
  const int32_t column = HitTest(TRectList::Columns, X, Y);
  const int32_t position = HitTest(TRectList::Positions, X, Y);
  if (column > 0 && fromCell) {
    const int32_t cell = CellAtPosition(FDragState - kCellDrag);
    HoldPart(cell);
    GameContext().Send(SendShipBuildTakeOut, FShipIndex, static_cast<uint8_t>(cell));
    FDragState = 0;
    return;
  }
  if (position > 0 && position != 7 && position != 8 && !fromCell) {
    // The cabin takes nothing; the scrolled row's first place takes the cell it shows.
    if (position == 13 && FFiveRowStart == kFiveRowFirst) {
      FDragState = 0;
      return;
    }
    const int32_t cell = CellAtPosition(position);
    if (cell >= 1 && cell <= kCells && FCells[cell].Enabled)
      RequestInstall(ColumnPage(FDragState), cell);
    else
      FDragState = 0;
    return;
  }
  if (OnDiscardSpot(X, Y)) {
    if (fromCell) {
      const int32_t cell = CellAtPosition(FDragState - kCellDrag);
      const TOzm_BuildPart& c = FCells[cell];
      GameContext().Send(SendShipBuildDiscard, FShipIndex, static_cast<uint8_t>(cell), static_cast<uint8_t>(c.Code), c.Durability);
    } else if (const TOzm_BuildPart* part = ColumnPart(FDragState)) {
      if (Twb_MsgSender* rq = GameContext().Requests())
        SendShipBuildDiscard(*rq, FShipIndex, 0, static_cast<uint8_t>(part->Code), part->Durability);
    }
  }
  FDragState = 0;
}
