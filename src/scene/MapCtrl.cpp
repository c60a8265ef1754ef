#include "scene/MapCtrl.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

#include "engine/util/EngineLog.h"
#include "ui/MenuHandler.h"
#include "world/ManManager.h"
#include "world/RoleSettings.h"

namespace {

// a comes before b: smaller foot line, or the same line and smaller x.
bool Before(const Twb_MapCtrl::TDrawEntry& a, const Twb_MapCtrl::TDrawEntry& b) {
  return a.SortY < b.SortY || (a.SortY == b.SortY && a.SortX < b.SortX);
}

// The limits and origin of one axis for a map of Size pixels on a screen of Screen
// pixels, with Centre in the middle where the map allows.
void CentreAxis(int32_t Centre, int32_t Size, int32_t Screen, int32_t& Min, int32_t& Max, int32_t& Origin) {
  if (Size < Screen) {
    // Shown whole with a border on both sides.
    Min = Max = Origin = -((Screen - Size) / 2);
    return;
  }
  Min = 0;
  Max = Size - Screen;
  const int32_t candidate = Centre - Screen / 2;
  if (candidate < 0)
    Origin = 0;
  else if (Size < Centre + Screen / 2)
    Origin = Size - Screen;
  else
    Origin = candidate;
}

// The follow rule of one axis: the margins by which the character is held off the
// screen's edges (further while it walks toward that edge, for room ahead), and the
// edge push of the mouse or an arrow key, which stops once the character is far
// enough from the edge the view moves toward.
struct TFollowAxis {
  int32_t Screen;
  int32_t Near, NearAhead, Far, FarAhead;
  int32_t BackWhileBelow, ForwardWhileAbove;
  int32_t BackRequest, ForwardRequest;
};
constexpr TFollowAxis kAcross{Twb_MapCtrl::kScreenWidth, 40, 100, 760, 700, 720, 80, 4, 2};
constexpr TFollowAxis kDown{Twb_MapCtrl::kScreenHeight, 100, 160, 440, 380, 400, 140, 3, 1};

// The new origin of one axis for the followed position, the character walking toward
// the near or the far edge.
int32_t FollowAxis(const TFollowAxis& A, int32_t Pos, int32_t Origin, bool TowardNear, bool TowardFar,
                   bool Scrolling, int32_t Mouse, int32_t Request) {
  int32_t d = Pos - Origin;
  if (d < A.Near)
    d = TowardNear ? A.NearAhead : A.Near;
  else if (d > A.Far)
    d = TowardFar ? A.FarAhead : A.Far;
  if (!Scrolling) return Pos - A.Screen / 2;
  int32_t origin = Pos - d;
  if ((Mouse <= 5 || Request == A.BackRequest) && d < A.BackWhileBelow)
    origin -= Twb_MapCtrl::kEdgeStep;
  else if ((Mouse >= A.Screen - 5 || Request == A.ForwardRequest) && d > A.ForwardWhileAbove)
    origin += Twb_MapCtrl::kEdgeStep;
  return origin;
}

bool In(int32_t Dir, std::initializer_list<int32_t> Set) { return std::find(Set.begin(), Set.end(), Dir) != Set.end(); }

int32_t Clamp(int32_t Origin, int32_t Min, int32_t Max) {
  if (Origin < Min) return Min;
  if (Origin > Max) return Max;
  return Origin;
}

}  // namespace

void Twb_MapCtrl::SetMapSize(int32_t Width, int32_t Height) {
  FMapWidth = Width;
  FMapHeight = Height;
}

void Twb_MapCtrl::CentreView(int32_t X, int32_t Y) {
  CentreAxis(X, FMapWidth, kScreenWidth, FViewMinX, FViewMaxX, FViewX);
  CentreAxis(Y, FMapHeight, kScreenHeight, FViewMinY, FViewMaxY, FViewY);
}

void Twb_MapCtrl::FollowPoint(int32_t X, int32_t Y) {
  const int32_t dir = wb_ManManager ? wb_ManManager->GetOwnWalkDirection() : -1;
  const bool scrolling = RoleOption(kOptionViewScroll) != 0;
  // Without a window stack the mouse is nowhere near an edge.
  const int32_t mouseX = wb_MenuHandler ? wb_MenuHandler->MouseX : kScreenWidth / 2;
  const int32_t mouseY = wb_MenuHandler ? wb_MenuHandler->MouseY : kScreenHeight / 2;

  if (FMapWidth > kScreenWidth)
    FViewX = Clamp(FollowAxis(kAcross, X, FViewX, dir >= 0 && dir <= 4, In(dir, {0, 4, 5, 6, 7}), scrolling, mouseX,
                              FScrollRequest),
                   FViewMinX, FViewMaxX);
  if (FMapHeight > kScreenHeight)
    FViewY = Clamp(FollowAxis(kDown, Y, FViewY, In(dir, {0, 1, 2, 6, 7}), dir >= 2 && dir <= 6, scrolling, mouseY,
                              FScrollRequest),
                   FViewMinY, FViewMaxY);
  StepFireworks();
}

void Twb_MapCtrl::AddDrawOrder(TMapObject* Object, int32_t Value, int32_t SortX, int32_t SortY) {
  const int32_t n = FDrawCount;
  if (n >= kDrawLimit) {
    // More objects near the view than the list holds: the surplus is not drawn this
    // frame. Said once, as it would repeat every frame.
    if (!FOverflowLogged) {
      FOverflowLogged = true;
      EngineLogError("Twb_MapCtrl.AddDrawOrder: more than 2000 entries in one frame, the rest dropped");
    }
    return;
  }
  const TDrawEntry e{SortX, SortY, Object, Value, Object ? Object->MapKind() : TMapObjectKind::Component};
  auto* entries = FDrawEntries.data();
  int32_t at;
  if (n == 0) {
    at = 0;
  } else if (Before(e, entries[0])) {
    at = 0;
  } else if (Before(entries[n - 1], e)) {
    at = n;
  } else {
    // Equal keys land before the equal entries the bisection meets, but never
    // before entry 0 or after the last entry.
    int32_t lo = 0, hi = n - 1;
    while (lo < hi - 1) {
      const int32_t mid = (lo + hi) / 2;
      if (Before(entries[mid], e))
        lo = mid;
      else
        hi = mid;
    }
    at = lo + 1;
  }
  static_assert(std::is_trivially_copyable_v<TDrawEntry>);
  std::memmove(entries + at + 1, entries + at, sizeof(TDrawEntry) * static_cast<size_t>(n - at));
  entries[at] = e;
  FDrawCount = n + 1;
}

void Twb_MapCtrl::ForgetObject(const TObject* Object) {
  if (!Object) return;
  if (FTopGroundItem == Object) FTopGroundItem = nullptr;
  const int32_t n = std::clamp(FDrawCount, 0, kDrawLimit);
  auto* entries = FDrawEntries.data();
  const auto end = std::remove_if(entries, entries + n, [Object](const TDrawEntry& e) { return e.Object == Object; });
  FDrawCount = static_cast<int32_t>(end - entries);
}
