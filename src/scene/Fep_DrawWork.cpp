// The tile map's work places: how trees, ore, fishing spots and farm plots look by
// what the work zones say of them, and which work place lies under the mouse while
// the player or the own child chooses where to work.
#include "engine/pictures/Mem8bit.h"
#include "scene/Fep_Draw.h"
#include "scene/MapCtrl.h"
#include "scene/SceneCtrl.h"
#include "ui/Cursor.h"
#include "ui/MenuHandler.h"
#include "world/Fep_Work.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Ozm_ChildManager.h"

namespace {

int32_t OwnMapNo() {
  const Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
  return own ? own->GetMapNo() : (wb_SceneCtrl ? wb_SceneCtrl->FMapNo : 0);
}

}  // namespace

int32_t TFep_Draw::CropPicture(uint32_t Item) {
  const auto in = [Item](uint32_t a, uint32_t b) { return Item >= a && Item <= b; };
  if (in(16121, 16125) || Item == 44201 || Item == 44231 || in(59601, 59630) || in(59634, 59663) ||
      in(59667, 59696))
    return 9;
  switch (Item) {
    case 44202: return 8;
    case 44203: return 6;
    case 44204: return 11;
    case 44205: return 7;
    case 44211: return 10;
    case 44229: return 18;
    default: break;
  }
  if (in(44218, 44221)) return static_cast<int32_t>(Item - 44206);
  if (in(44222, 44228)) return static_cast<int32_t>(Item - 44210);
  if (in(55001, 55003)) return static_cast<int32_t>(Item - 54985);
  if (in(55028, 55048)) return static_cast<int32_t>(Item - 55009);
  return 0;
}

void TFep_Draw::SetHoverWorkKind() {
  const int32_t c = FHoverCom;
  if (c == 3544) FHoverWorkKind = 4;
  else if (c >= 3545 && c <= 3549) FHoverWorkKind = 1;
  else if (c >= 3555 && c <= 3557) FHoverWorkKind = 3;
  else if (c >= 3558 && c <= 3571) FHoverWorkKind = 2;
  else FHoverWorkKind = -1;
}

void TFep_Com::DrawWorkState(TFep_Draw& Map, int32_t X, int32_t Y) {
  Twb_PlainPic* target = Map.Target();
  const int32_t map = OwnMapNo();
  if (map / 100 == 95) {
    // On the farm maps every work component is a plot, numbered by its place in the
    // ground list.
    const TFep_Work::TPlot* plot = wb_Work ? wb_Work->Plot(Map.FCurrentEntry) : nullptr;
    if (!plot || plot->Stage == 0 || plot->Stage > 17) return;
    if (target) {
      target->Draw(X, Y, Map.FFarmPics[plot->Stage], 1);
      const int32_t h = TFep_Draw::CropPicture(plot->Crop);
      const Twb_Mem8bit& crop = h <= 11 ? Map.FFarmPics[static_cast<size_t>(h)] : Map.FCropPics[static_cast<size_t>(h - 12)];
      target->Draw(X + 24, Y, crop, 1);
    }
    DrawnByWork = 1;
    return;
  }
  const bool world = wb_SceneCtrl && wb_SceneCtrl->FSceneKind == 0;
  const int32_t mapX = X + (wb_MapCtrl ? wb_MapCtrl->FViewX : 0);
  const int32_t mapY = Y + (wb_MapCtrl ? wb_MapCtrl->FViewY : 0);
  // The zone of the kind under the component, 0 or less for none.
  const auto zone = [&](int32_t Kind) { return wb_Work ? wb_Work->FindWorkZoneAt(mapX, mapY, Kind) : -1; };
  if (Number >= 3545 && Number <= 3549) {
    if (world) {
      const int32_t z = zone(1);
      if (z > 0 && wb_Work->ZoneAvailable(1, z)) return;
    }
    // The felled tree stands where the trunk was.
    if (target) target->Draw(X + 48, Y + 144, Map.FFarmPics[Number <= 3547 ? 12 : 13], 1);
    DrawnByWork = 1;
  } else if (Number >= 3555 && Number <= 3557) {
    if (!world) return;
    const int32_t z = zone(3);
    if (z <= 0 || wb_Work->ZoneAvailable(3, z)) return;
    if (target) target->Draw(X, Y + 24, Map.FFarmPics[0], 1);
    DrawnByWork = 1;
  } else if (Number >= 3558 && Number <= 3571) {
    if (!world || map == 9804) return;
    const int32_t z = zone(2);
    // An emptied fishing spot is not drawn at all.
    if (z > 0 && !wb_Work->ZoneAvailable(2, z)) DrawnByWork = 1;
  }
}

bool TFep_Com::HoverTest(TFep_Draw& Map, int32_t X, int32_t Y, const Twb_Mem8bit* Picture) {
  const int32_t px = (wb_MenuHandler ? wb_MenuHandler->MouseX : -1) - X;
  const int32_t py = (wb_MenuHandler ? wb_MenuHandler->MouseY : -1) - Y;
  const bool inside = px >= 0 && py >= 0 && px < Width && py < Height;
  const bool cached = Picture && Picture->Width > 0 && Picture->Height > 0;
  const bool opaque = inside && cached && !Picture->IsTransparentAt(Source.Left + px, Source.Top + py, 0);
  const auto take = [&] {
    Map.FHoverCom = Number;
    Map.SetHoverWorkKind();
  };
  if (Map.FWorkMode) {
    // The first work place hit in a frame holds for the frame.
    if (Map.FHoverWorkKind != -1 || !cached) return false;
    if (opaque) {
      take();
      return true;
    }
  }
  if (Map.FChildWorkMode && Map.FChildWorkKind == -1 && inside) {
    if (!cached) return false;
    if (opaque) {
      take();
      if (wb_Cursor) wb_Cursor->SetKind(67);
      Map.FChildTargetChosen = true;
      Map.FChildWorkKind = SessionSlot(&TWorldState::wb_ChildManager) ? SessionSlot(&TWorldState::wb_ChildManager)->FWorkSkill : -1;
      return true;
    }
    if (wb_Cursor) wb_Cursor->SetKind(64);
  }
  Map.FHoverWorkKind = -1;
  Map.FChildWorkKind = -1;
  return false;
}
