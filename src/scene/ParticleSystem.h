#pragma once
// The particle fireworks over the map. Each rocket waits for its launch time, rises,
// explodes into a flash that throws out a ring of 50 sparks every 200 ms for four
// seconds, and every spark flies outwards, falls and burns out. Particles live in a
// small three-dimensional space (x and y on the ground, z upwards negative) that a
// fixed tilted projection maps onto the map: screen y = 0.5 y + 0.866 z.
//
// Times are in units of 10 ms (wb_NowTime / 10). Positions are computed from the
// start values and the elapsed time, never integrated step by step; the records are
// kept in one singly linked list over a pool, so thousands are added and removed per
// frame without moving the others or touching the allocator once warm.
#include <array>
#include <cstdint>
#include <deque>

class TDirectDrawSurface;

class TParticleSystem {
 public:
  static constexpr int32_t kMaxCount = 5000;
  static constexpr int32_t kRingSparks = 50;

  struct TVec {
    float X = 0, Y = 0, Z = 0;
  };
  // One rocket (states 7 waiting, 5 rising), flash (6) or spark (1..4, the speed
  // class of its rocket).
  struct TParticle {
    uint16_t Colour = 0;  // sparks: 1..5
    uint16_t Param = 0;   // rockets and flashes: colour 1..5; sparks: sheet row 0..12
    uint16_t State = 0;
    uint16_t Speed = 0;  // rockets: speed class 1..4
    TVec Pos, Origin, Velocity;
    float Time0 = 0;
    float Life = 0;    // sparks: age in 100 ms; flashes: time of the explosion
    float Height = 0;  // rockets: explosion height
    TParticle* Next = nullptr;
  };

  TParticleSystem();
  ~TParticleSystem();
  TParticleSystem(const TParticleSystem&) = delete;
  TParticleSystem& operator=(const TParticleSystem&) = delete;

  // wb_NowTime in units of 10 ms.
  static float GetTime();
  static TVec ProjectToScreen(const TVec& P);
  static TVec ScreenToGround(float X, float Y);

  void Clear();
  // A rocket of colour 1..5 and speed class 1..4 launched at LaunchTime; nothing at
  // the particle cap.
  void AddRocket(uint16_t Colour, uint16_t Speed, const TVec& Origin, float LaunchTime, float Height);
  // Count rockets over an area around the map point (X, Y), one launched every
  // 2,000 ms: area 0 is 400 x 150 ground units, area 1 is 800 x 400 (any other
  // index counts as 0).
  void Burst(int32_t X, int32_t Y, int32_t AreaIndex, int32_t Count);
  // Once a frame, at the start of the scene tick.
  void Update();
  // Sparks and flashes at the view origin onto Target (the game's back buffer when
  // none is given), then the text fireworks.
  void Draw(int32_t ViewX, int32_t ViewY, TDirectDrawSurface* Target = nullptr);
  // One frame of every text firework; the show goes inactive once all are gone.
  void DrawCharFires();

  float FGroundZ = -100;
  int32_t FCount = 0;
  int32_t FMaxCount = kMaxCount;
  TParticle* FFirst = nullptr;
  TParticle* FLast = nullptr;
  std::array<std::array<float, 2>, 360> FCosSin{};
  std::array<int, 5> FSparkPics{-1, -1, -1, -1, -1};
  std::array<int, 5> FFlashPics{-1, -1, -1, -1, -1};

 private:
  TParticle* NewParticle();
  void FreeParticle(TParticle* P);
  // Inserts a ring of sparks of the flash's rocket after Flash (the first one even
  // at the cap); the last one added.
  TParticle* AddRing(TParticle* Flash, float Now);
  void UpdateList();
  void DrawList(int32_t ViewX, int32_t ViewY, TDirectDrawSurface& Target);
  // The picture numbers, looked up again when the picture cache was made anew.
  void LookUpPictures();

  std::deque<TParticle> FPool;  // never moves its records
  TParticle* FFree = nullptr;
  const void* FPicturesOf = nullptr;
};

// Present while the scene controller exists.
inline TParticleSystem* wb_ParticleSystem = nullptr;
