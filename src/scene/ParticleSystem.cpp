/*
 * Runs each firework through one linked list, which UpdateList advances and DrawList reads. Burst
 * schedules rockets with AddRocket, which appends at the tail; a rocket that passes its height
 * turns into a flash in place, and AddRing links sparks directly behind it. Records come from a
 * free list over a deque, so pointers to them hold until Clear empties the pool. UpdateList
 * corrects FLast only at its end, so nothing may append while it runs. An exception in either pass
 * is logged and drops all particles.
 */
#include "scene/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <numbers>

#include "engine/pictures/CachePicDB.h"
#include "engine/util/BackBuffer.h"
#include "engine/util/EngineLog.h"
#include "engine/util/FrameClock.h"
#include "platform/Random.h"
#include "scene/Ozm_LetCharFire.h"
#include "scene/SceneStayState.h"

namespace {

constexpr float kProjectZ = 0.866f;
constexpr float kGravity = 0.008f;
// Indexed by speed class 1 to 4; AddRing clamps the class, so entry 0 is not read. The factor is
// distance per 10 ms: class 2 carries a spark 60 ground units outwards in a second.
constexpr float kSpeedFactor[5] = {0, 0.5f, 0.6f, 0.7f, 0.8f};

struct TEmitArea {
  float W, D;
};
constexpr TEmitArea kAreas[2] = {{400, 150}, {800, 400}};

int32_t Nint(float v) { return static_cast<int32_t>(std::nearbyint(v)); }

}  // namespace

TParticleSystem::TParticleSystem() {
  for (int i = 0; i < 360; ++i) {
    const double a = i * std::numbers::pi / 180;
    FCosSin[static_cast<size_t>(i)] = {static_cast<float>(std::cos(a)), static_cast<float>(std::sin(a))};
  }
  LookUpPictures();
}

TParticleSystem::~TParticleSystem() = default;

void TParticleSystem::LookUpPictures() {
  FPicturesOf = wb_CachePicDB;
  if (!wb_CachePicDB) return;
  static constexpr const char* sparks[5] = {"cfb001", "cfb003", "cfb004", "cfb005", "cfb006"};
  for (size_t i = 0; i < 5; ++i) {
    FSparkPics[i] = wb_CachePicDB->GetPictureNo(sparks[i]);
    FFlashPics[i] = wb_CachePicDB->GetPictureNo("cfb002");
  }
}

float TParticleSystem::GetTime() { return static_cast<float>(wb_NowTime) / 10; }

TParticleSystem::TVec TParticleSystem::ProjectToScreen(const TVec& P) {
  return {P.X, 0.5f * P.Y + kProjectZ * P.Z, 0};
}

// Undoes ProjectToScreen for height zero: ground (100, 80, 0) projects to (100, 40), and (100, 40)
// comes back as (100, 80, 0).
TParticleSystem::TVec TParticleSystem::ScreenToGround(float X, float Y) { return {X, 2 * Y, 0}; }

// Reuses the most recently freed record first. The reset also clears its Next, which until then
// chained it to the free list.
TParticleSystem::TParticle* TParticleSystem::NewParticle() {
  TParticle* p = FFree;
  if (p) {
    FFree = p->Next;
    *p = TParticle{};
  } else {
    p = &FPool.emplace_back();
  }
  return p;
}

void TParticleSystem::FreeParticle(TParticle* P) {
  P->Next = FFree;
  FFree = P;
}

void TParticleSystem::Clear() {
  FPool.clear();
  FFree = nullptr;
  FFirst = FLast = nullptr;
  FCount = 0;
}

// The rise is fixed at -10 per time unit, so a rocket from Z 0 with Height -250 passes that height
// just after 25 units, a quarter of a second.
void TParticleSystem::AddRocket(uint16_t Colour, uint16_t Speed, const TVec& Origin, float LaunchTime, float Height) {
  if (FCount >= FMaxCount) return;
  TParticle* p = NewParticle();
  p->Param = Colour;
  p->State = 7;
  p->Speed = Speed;
  p->Origin = Origin;
  p->Pos = Origin;
  p->Velocity = {0, 0, -10};
  p->Time0 = LaunchTime;
  p->Height = Height;
  if (FLast)
    FLast->Next = p;
  else
    FFirst = p;
  FLast = p;
  ++FCount;
}

void TParticleSystem::Burst(int32_t X, int32_t Y, int32_t AreaIndex, int32_t Count) {
  const TVec g = ScreenToGround(static_cast<float>(X), static_cast<float>(Y));
  const TEmitArea& area = kAreas[AreaIndex == 1 ? 1 : 0];
  const float left = g.X - area.W / 2, top = g.Y - area.D / 2;
  const float t = GetTime();
  for (int32_t k = 1; k <= Count; ++k) {
    const uint16_t colour = static_cast<uint16_t>(k % 5 + 1), speed = static_cast<uint16_t>(k % 4 + 1);
    // The area is split into 6 columns by 3 rows, so cell 13 is column 1, row 2. Colour and speed
    // cycle with k: k = 4 gives colour 5 and class 1.
    const int cell = Random(18);
    TVec origin;
    origin.X = left + static_cast<float>(cell % 6) * area.W / 6 + 10 * static_cast<float>(RandomFloat());
    origin.Y = top + static_cast<float>(cell / 6) * area.D / 3 + 10 * static_cast<float>(RandomFloat());
    AddRocket(colour, speed, origin, t + static_cast<float>(k - 1) * 200, -250);
  }
}

// Returns the last spark so that the caller can step over the ring. The cap is tested after each
// insertion, so one spark is made even at the cap and FCount can end above it.
TParticleSystem::TParticle* TParticleSystem::AddRing(TParticle* Flash, float Now) {
  const float f = kSpeedFactor[std::clamp<uint16_t>(Flash->Speed, 1, 4)];
  TParticle* last = Flash;
  for (int i = 1; i <= kRingSparks; ++i) {
    TParticle* s = NewParticle();
    // The speed class doubles as the state, which is how later passes recognise a spark. Param,
    // the sheet row, runs from 0 at i = 1 to 12 at i = 50.
    s->State = Flash->Speed;
    s->Time0 = Now;
    s->Origin = {Flash->Origin.X, Flash->Origin.Y, Flash->Height};
    s->Pos = s->Origin;
    s->Param = static_cast<uint16_t>(i / 4);
    s->Colour = Flash->Param;
    const auto& cs = FCosSin[static_cast<size_t>(Random(360))];
    s->Velocity = {cs[0] * f, cs[1] * f, -f};
    s->Next = last->Next;
    last->Next = s;
    last = s;
    ++FCount;
    if (FCount >= FMaxCount) break;
  }
  return last;
}

void TParticleSystem::UpdateList() {
  const float now = GetTime();
  TParticle* prev = nullptr;
  TParticle* p = FFirst;
  // Unlinks p (prev before it) and moves on to the record after it.
  const auto remove = [&] {
    // Next must be read before FreeParticle overwrites it with the free-list link.
    TParticle* next = p->Next;
    if (prev)
      prev->Next = next;
    else
      FFirst = next;
    FreeParticle(p);
    --FCount;
    p = next;
  };
  while (p) {
    if (p->State == 7 && p->Time0 < now) {
      p->State = 5;
      // The clock restarts at the real start of the rise, so a late frame does not make the rocket
      // jump.
      p->Time0 = now;
    }
    const float dt = now - p->Time0;
    if (p->State == 5) {
      const float z = p->Origin.Z + p->Velocity.Z * dt;
      p->Pos.Z = z;
      if (z < p->Height) {
        p->State = 6;
        p->Time0 = now;
        p->Life = now;
        p->Pos = {p->Origin.X, p->Origin.Y, p->Height};
        TParticle* ring = AddRing(p, now);
        prev = ring;
        p = ring->Next;
        continue;
      }
    } else if (p->State == 6) {
      // For a flash, Time0 is the time of its last ring and Life that of the explosion; the 20 and
      // 400 units are 200 ms and four seconds.
      if (dt > 20) {
        p->Time0 = now;
        // A ring always holds at least its first spark.
        TParticle* ring = AddRing(p, now);
        TParticle* after = ring->Next;
        // After the last ring the flash goes; its ring takes its place in the list.
        if (now - p->Life > 400) remove();
        prev = ring;
        p = after;
        continue;
      }
    } else if (p->State >= 1 && p->State <= 4) {
      p->Life = 0.1f * dt;
      p->Pos.X = p->Origin.X + p->Velocity.X * dt;
      p->Pos.Y = p->Origin.Y + p->Velocity.Y * dt;
      p->Pos.Z = p->Origin.Z + p->Velocity.Z * dt + 0.5f * kGravity * dt * dt;
      // From height -250 a class 1 spark is at -250 - 100 + 160 = -190 after 200 units, still
      // above FGroundZ, so there its age of 20 ends it.
      if (p->Pos.Z > FGroundZ || p->Life > 20) {
        remove();
        continue;
      }
    }
    prev = p;
    p = p->Next;
  }
  // The tail may have been removed or gained a ring, so it is taken from the last record kept.
  FLast = prev;
}

void TParticleSystem::Update() {
  try {
    UpdateList();
  } catch (const std::exception& e) {
    EngineLogError(std::string("particle fireworks: ") + e.what());
    Clear();
  }
}

void TParticleSystem::DrawList(int32_t ViewX, int32_t ViewY, TDirectDrawSurface& Target) {
  Twb_CachePicDB* cache = wb_CachePicDB;
  if (!cache) return;
  if (FPicturesOf != cache) LookUpPictures();
  const float now = GetTime();
  for (const TParticle* p = FFirst; p; p = p->Next) {
    if (p->State >= 1 && p->State <= 4) {
      // One sheet column per 100 ms of age. A spark may still be drawn at an age of exactly 20,
      // hence the limit of 19. Rockets in states 7 and 5 are not drawn at all.
      const int column = std::min(static_cast<int>(p->Life), 19);
      const TVec s = ProjectToScreen(p->Pos);
      const int colour = std::clamp<int>(p->Colour, 1, 5);
      const int h = colour == 3 || colour == 5 ? 14 : 12;
      const TRect src{column * 12, p->Param * h, column * 12 + 12, p->Param * h + h};
      cache->DrawPictureRect(FSparkPics[static_cast<size_t>(colour - 1)], Target, Nint(s.X) - ViewX - 6,
                             Nint(s.Y) - ViewY - 6, src, true);
    } else if (p->State == 6) {
      // Each frame lasts 150 ms, so the eight frames repeat every 1.2 seconds.
      const int frame = Nint((now - p->Life) / 15) % 8;
      const TVec s = ProjectToScreen(p->Pos);
      const int colour = std::clamp<int>(p->Param, 1, 5);
      cache->DrawPictureRect(FFlashPics[static_cast<size_t>(colour - 1)], Target, Nint(s.X) - ViewX - 18,
                             Nint(s.Y) - ViewY - 18, TRect{frame * 36, 0, frame * 36 + 36, 36}, true);
    }
  }
}

void TParticleSystem::Draw(int32_t ViewX, int32_t ViewY, TDirectDrawSurface* Target) {
  TDirectDrawSurface* target = Target ? Target : GameBackBuffer();
  if (target) {
    try {
      DrawList(ViewX, ViewY, *target);
    } catch (const std::exception& e) {
      EngineLogError(std::string("particle fireworks: ") + e.what());
      Clear();
    }
  }
  if (SessionValue(&TSceneStayState::wb_TextFireShow).Active) DrawCharFires();
}

void TParticleSystem::DrawCharFires() {
  bool any = false;
  TTextFireShow& show = SessionValue(&TSceneStayState::wb_TextFireShow);
  for (size_t i = 0; i < show.Fires.size(); ++i) {
    auto& fire = show.Fires[i];
    if (!fire) continue;
    if (!fire->Run()) {
      fire.reset();
      show.TextLength[i] = 0;
      continue;
    }
    any = true;
  }
  if (!any) show.Active = 0;
}
