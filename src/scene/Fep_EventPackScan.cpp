// What the map objects do on the map: which of them lie under a point, whether a
// hunter may close in, and the values the event tables give the trigger (a teleport's
// target, an effect's check value).
#include <algorithm>
#include <cstdlib>

#include "scene/Fep_EventPack.h"
#include "scene/SceneCtrl.h"
#include "scene/SceneLinks.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Role.h"
#include "world/SceneState.h"
#include "world/WalkGrounds.h"

namespace {

constexpr int32_t kTileCell = 48, kElementCell = 20;

// The own character is hidden while it wears a summoning ring in equipment slot 8 or
// its figure is concealed: encounter areas, NPCs and hunters then pass it by.
bool OwnHidden() {
  if (wb_Role1) {
    const uint16_t ring = wb_Role1->FEquip[7].Item;
    if (ring == 23045 || ring == 23046) return true;
  }
  const Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
  return own && own->FHideFigure != 0;
}

// Entry i counted from 0: Odd adds the odd entries and takes the even ones away, the
// reverse alternation the other way round.
int64_t Alternating(const std::vector<int32_t>& List, bool OddAdds) {
  int64_t sum = 0;
  for (size_t i = 0; i < List.size(); ++i) sum += ((i % 2 == 1) == OddAdds) ? List[i] : -int64_t{List[i]};
  return sum;
}

}  // namespace

bool TFep_EventPack::ContainsPoint(int32_t Slot, int32_t X, int32_t Y) const {
  const TFep_Object* o = FObjArray.Used(Slot);
  if (!o) return false;
  const int32_t cell = FElementScene ? kElementCell : kTileCell;
  if (!o->Contains(X, Y, cell, o->Type != TFep_Object::kEventArea && OwnHidden())) return false;
  const int32_t map = CurrentMapNo();
  if (o->Type != TFep_Object::kEventArea || !FElementScene || (map / 1000 != 21 && map / 1000 != 22)) return true;
  // A village's or town's door may lead into a house: the house controller learns
  // the target, and a house map is entered only when it is an active plot's own.
  const int32_t target = o->Events.empty() ? 0 : GetTeleportTarget(o->Events.front());
  return scene_links::PlotDoorUsable(target);
}

int32_t TFep_EventPack::ScanAreas(int32_t OwnX, int32_t OwnY, int32_t PointX, int32_t PointY,
                                  std::vector<int32_t>& Slots) const {
  bool scan = false;
  if (!FElementScene) {
    const Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
    const bool aboard = own && own->FOnShip != 0;
    if (CurrentMapNo() / 100 == 98 && aboard && wb_TileGround && !wb_TileGround->IsSea(PointX, PointY))
      scan = true;
    else
      scan = wb_TileGround && !wb_TileGround->IsBlocked(PointX / 16, PointY / 16);
  } else {
    scan = wb_ElementGround && !wb_ElementGround->IsBlocked(PointY / kElementCell, PointX / kElementCell);
  }
  int32_t result = -1;
  for (int32_t slot = 0; slot < kObjectSlots; ++slot) {
    const TFep_Object* o = FObjArray.Used(slot);
    if (!o) continue;
    if (scan && result != 1 && o->Type == TFep_Object::kEventArea && ContainsPoint(slot, PointX, PointY)) {
      result = 1;
      // A door of a village or town tells the plot controller where it leads.
      const int32_t map = CurrentMapNo();
      if (FElementScene && (map / 1000 == 21 || map / 1000 == 22) && !o->Events.empty())
        scene_links::PlotDoorHovered(GetTeleportTarget(o->Events.front()));
    }
    if (ContainsPoint(slot, OwnX, OwnY)) Slots.push_back(slot);
  }
  return result;
}

void TFep_EventPack::NoteObjectsUnder(const std::vector<int32_t>& Slots) {
  std::erase_if(FSpentObjects, [&](int32_t s) { return std::find(Slots.begin(), Slots.end(), s) == Slots.end(); });
}

bool TFep_EventPack::TriggerObjectsUnder(const std::vector<int32_t>& Slots) {
  for (int32_t slot : Slots) {
    if (std::find(FSpentObjects.begin(), FSpentObjects.end(), slot) != FSpentObjects.end()) continue;
    if (!Happen(nullptr, slot)) continue;
    const TFep_Object* o = FObjArray.Used(slot);
    if (o && o->Type != TFep_Object::kEncounterArea) FSpentObjects.push_back(slot);
    return true;
  }
  return false;
}

bool TFep_EventPack::HunterMayApproach(int32_t Slot) const {
  if (Slot < 0 || Slot >= kObjectSlots) return false;
  const uint32_t own = wb_Role1 ? wb_Role1->FId : 0;
  if (own >= 90 && own <= 400) return false;
  if (OwnHidden()) return false;
  const TFep_Object& o = FObjArray.Slot(Slot);
  for (const TFep_Requirement& q : {o.RequirementA, o.RequirementB})
    if (q.Code != 0 && !(wb_Role1 && wb_Role1->CompareAttribute(q.Code, q.Comparison, q.Value))) return false;
  return true;
}

int32_t TFep_EventPack::GetTeleportTarget(int32_t EventId) const {
  if (EventId < 0 || static_cast<size_t>(EventId) >= FEvents.size()) return 0;
  const TFep_Event& ev = FEvents[static_cast<size_t>(EventId)];
  const TFep_Effect* e = ev.Effects.empty() ? nullptr : Effect(ev.Effects.front());
  return e && e->FKind == 3 ? e->FMap : 0;
}

int32_t TFep_EventPack::EffectCheckValue(int32_t EffectId) const {
  const TFep_Effect* e = Effect(EffectId);
  return e ? EffectCheckValue(*e) : 0;
}

int32_t TFep_EventPack::EffectCheckValue(const TFep_Effect& e) {
  // V2 is the effect's P1, V1 its P2 (see the reader).
  const int64_t v1 = e.FP2, v2 = e.FP1;
  switch (e.FKind) {
    case 1: return Wrap32(Alternating(e.FLines, true));
    case 2: return Wrap32(int64_t{e.FWar.Win} - e.FWar.Map - e.FWar.Lose);
    case 3: return Wrap32(int64_t{e.FX} - e.FMap - e.FY + e.FDir);
    case 9: {
      int64_t sum = 0;
      for (const TFep_Effect::TReply& r : e.FReplies) sum += int64_t{r.Event} - r.Text;
      return Wrap32(sum);
    }
    case 10:
    case 14:
    case 18:
    case 19:
    case 20:
    case 23: return Wrap32(-v2);
    case 11:
    case 36: return Wrap32(-v1);
    case 15: return -5;
    case 16: return Wrap32(Alternating(e.FEvents, false));
    case 17: return -10;
    case 25:
    case 26: return Wrap32(int64_t{e.FWar.Win} - v2 - e.FWar.Lose);
    case 27:
    case 30:
    case 34: return Wrap32(v1 - v2);
    case 28: {
      int64_t sum = 0;
      for (const TFep_Effect::TChoice& c : e.FChoiceList) sum += int64_t{c.Text} - c.Key;
      return Wrap32(sum);
    }
    case 29:
    case 31:
    case 35: return Wrap32(v2 - v1);
    case 32: return Wrap32(v2 + Alternating(e.FEvents, false));
    default: return 0;
  }
}
