// Layer-3 elements the server and the contests change: the buildings of the village
// scenes and the pieces of the contest tracks.
#include <array>

#include "platform/SysUtils.h"
#include "scene/SC_SceneHandle.h"
#include "world/PanelLink.h"

namespace {

// A picture value of a state list is the key of the picture to show.
bool IsPictureValue(int32_t V) { return V >= 21002 && V <= 2200806; }

// Slots of the village scenes that a picture of the list moves: when list entry
// Entry holds Value, element Entry moves to (X, Y).
struct TFixedSlot {
  int32_t Entry;
  int32_t Value;
  uint16_t X, Y;
};
constexpr std::array<TFixedSlot, 9> kFixedSlots = {{
    {55, 2100608, 250, 1192},
    {45, 2100008, 320, 880},
    {48, 2100608, 683, 1072},
    {17, 2200606, 126, 461},
    {17, 2200607, 108, 460},
    {17, 2200608, 118, 462},
    {17, 2200609, 108, 460},
    {52, 2200008, 1260, 990},
    {54, 2200608, 1638, 1328},
}};

// One family of track pieces: the maps that show it, its keys, where the lane digit
// (the key's last) puts a piece, and the depth row of the stages that have one.
struct TTrackFamily {
  int32_t Map;        // the family's own map; its aliases follow
  int32_t AliasFirst;
  int32_t AliasLast;
  int32_t KeyFirst;
  int32_t KeyLast;
  int32_t Base;     // key = base + stage x Divisor + lane
  int32_t Divisor;  // 10 for 8-digit keys, 100 for 9-digit keys
  std::array<std::array<uint16_t, 2>, 5> Lanes;  // lanes 1..5; (0, 0) moves nothing
  int32_t RowFirst;  // stages RowFirst..RowLast get row stage + RowOffset
  int32_t RowLast;
  int32_t RowOffset;
};
constexpr std::array<TTrackFamily, 8> kTrackFamilies = {{
    {17152, 17176, 17195, 17152011, 17152204, 17152000, 10,
     {{{516, 1059}, {766, 1059}, {1016, 1059}, {1266, 1059}, {0, 0}}}, 5, 20, 75},
    {17153, 17196, 17215, 171530101, 171532004, 171530000, 100,
     {{{586, 901}, {836, 901}, {1083, 900}, {1333, 900}, {0, 0}}}, 5, 20, 74},
    {17154, 17216, 17235, 171540101, 171541203, 171540000, 100,
     {{{1170, 708}, {1420, 708}, {1670, 708}, {0, 0}, {0, 0}}}, 4, 12, 58},
    {17155, 17236, 17255, 171550101, 171552004, 171550000, 100,
     {{{787, 686}, {1037, 686}, {1287, 684}, {1520, 684}, {0, 0}}}, 5, 20, 67},
    {17156, 17256, 17275, 171560101, 171562004, 171560000, 100,
     {{{678, 738}, {928, 738}, {1178, 738}, {1428, 738}, {0, 0}}}, 1, 20, 67},
    {17157, 17276, 17295, 17157011, 17157204, 17157000, 10,
     {{{659, 698}, {909, 698}, {1159, 698}, {1409, 698}, {0, 0}}}, 5, 20, 66},
    {17158, 17296, 17315, 17158031, 17158103, 17158000, 10,
     {{{155, 1155}, {405, 1155}, {655, 1155}, {0, 0}, {0, 0}}}, 3, 10, 67},
    {17158, 17296, 17315, 17158111, 17158225, 17158000, 10,
     {{{483, 826}, {733, 826}, {983, 826}, {1233, 826}, {1483, 826}}}, 5, 20, 67},
}};

}  // namespace

void TSC_SceneHandle::SetElementStates(const std::vector<int32_t>& Values, int32_t Last) {
  const int32_t size = static_cast<int32_t>(Values.size());
  const auto entry = [&](int32_t i) { return i < size ? Values[static_cast<size_t>(i)] : 0; };
  for (int32_t i = 0; i <= Last && i < size && i < kLayerSize; ++i) {
    const int32_t v = Values[static_cast<size_t>(i)];
    TElmHandle& e = Element(3, i);
    if (IsPictureValue(v)) {
      for (const TFixedSlot& slot : kFixedSlots)
        if (entry(slot.Entry) == slot.Value) {
          TElmHandle& moved = Element(3, slot.Entry);
          moved.FX = slot.X;
          moved.FY = slot.Y;
        }
      e.FKey = IntToStr(v);
      e.FState = 1;
      e.LoadPicture(e.FKey);
    } else if (v == 2) {
      e.FState = 1;
      e.LoadPicture(e.FKey);
    } else {
      e.FState = 5;
      e.ResetPicture();
    }
  }
}

bool TSC_SceneHandle::PlaceTrackPiece(int32_t Index, int32_t Key) {
  if (Index < 0 || Index >= kLayerSize) return true;
  const int32_t map = OwnMapNo();
  for (const TTrackFamily& f : kTrackFamilies) {
    if (map != f.Map && (map < f.AliasFirst || map > f.AliasLast)) continue;
    if (Key < f.KeyFirst || Key > f.KeyLast) continue;
    TElmHandle& e = Element(3, Index);
    // The key of a piece has 8 or 9 digits; its last is the lane.
    const int32_t lane = Key % 10;
    if (lane >= 1 && lane <= 5) {
      const auto& at = f.Lanes[static_cast<size_t>(lane - 1)];
      if (at[0] != 0 || at[1] != 0) {
        e.FX = at[0];
        e.FY = at[1];
      }
    }
    const int32_t stage = (Key - f.Base) / f.Divisor;
    if (stage >= f.RowFirst && stage <= f.RowLast) e.FRow = static_cast<int16_t>(stage + f.RowOffset);
    return PanelContestFlag(stage);
  }
  return true;
}
