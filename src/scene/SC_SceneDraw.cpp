// Drawing the element scene: the ground pass, one sortable element at its place in the
// map view's draw list, and the overlay layers.
#include "engine/pictures/PlainPic.h"
#include "platform/SysUtils.h"
#include "scene/SC_SceneHandle.h"

namespace {

// The contest track maps, where track pieces show by the contest's progress.
bool IsTrackMap(uint16_t Map) { return (Map >= 17152 && Map <= 17158) || (Map >= 17176 && Map <= 17315); }

bool ValidIndex(int32_t Index) { return Index >= 0 && Index < TSC_SceneHandle::kLayerSize; }

}  // namespace

void TSC_SceneHandle::DrawLayer(Twb_PlainPic& To, int32_t Layer, int32_t ViewX, int32_t ViewY) {
  const uint16_t map = OwnMapNo();
  for (int32_t i = 0; i < LayerCount(Layer); ++i) {
    TElmHandle& e = Element(Layer, i);
    e.Draw(To, e.FX - ViewX, e.FY - ViewY, FPartMode, FBlendMode, map);
  }
}

void TSC_SceneHandle::GatherVisibleElements(int32_t ViewX, int32_t ViewY, int32_t& Count, TPTarray& List) {
  Count = 0;
  if (FLoaded == 1) {
    if (Twb_PlainPic* to = Target()) {
      FGround->Draw(*to, ViewX, ViewY);
      FPartMode = 0;
      FBlendMode = 0;
      DrawLayer(*to, 2, ViewX, ViewY);
    }
  }
  if (FShowElements == 0) return;
  if (List.size() < static_cast<size_t>(kLayerSize)) List.resize(kLayerSize);
  for (int32_t i = 0; i < LayerCount(3); ++i) {
    const TElmHandle& e = Element(3, i);
    if (e.FX >= ViewX - 1000 && e.FY >= ViewY - 1000 && e.FX <= ViewX + 810 && e.FY <= ViewY + 610)
      List[static_cast<size_t>(Count++)] = TPTEntry{i, e.FRow * 20 + 20};
  }
}

void TSC_SceneHandle::DrawSceneElement(int32_t ViewX, int32_t ViewY, int32_t Index, uint8_t PartMode,
                                       uint8_t BlendMode) {
  FPartMode = PartMode;
  FBlendMode = BlendMode;
  if (!ValidIndex(Index)) return;
  TElmHandle& e = Element(3, Index);
  const uint16_t map = OwnMapNo();
  if (IsTrackMap(map)) {
    // A key that is no number is no track piece: it is drawn in its place.
    int32_t key = 0;
    if (TryStrToInt(e.FKey, key) && !PlaceTrackPiece(Index, key)) return;
  }
  if (Twb_PlainPic* to = Target()) e.Draw(*to, e.FX - ViewX, e.FY - ViewY, FPartMode, FBlendMode, map);
}

void TSC_SceneHandle::DrawOverlayLayers(int32_t ViewX, int32_t ViewY) {
  Twb_PlainPic* to = Target();
  if (!to) return;
  if (FShowElements == 1) DrawLayer(*to, 4, ViewX, ViewY);
  DrawLayer(*to, 5, ViewX, ViewY);
}

bool TSC_SceneHandle::GetElementInfo(int32_t ViewX, int32_t ViewY, int32_t Index, int32_t& DX, int32_t& DY,
                                     std::string& Key, int32_t& Count) const {
  if (!ValidIndex(Index)) return false;
  const TElmHandle& e = Element(3, Index);
  DX = e.FX - ViewX;
  DY = e.FY - ViewY;
  Key = e.FKey.empty() ? "0" : e.FKey;
  Count = LayerCount(3);
  return true;
}
