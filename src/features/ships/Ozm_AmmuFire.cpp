#include "features/ships/Ozm_AmmuFire.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "engine/MrgFile.h"
#include "engine/pictures/Mem8bit.h"
#include "engine/pictures/RowBlit.h"
#include "engine/pictures/ScreenPics.h"
#include "engine/util/BackBuffer.h"
#include "engine/util/FrameClock.h"
#include "world/ManManager.h"
#include "features/ships/Ozm_BoatManager.h"
#include "features/ships/ShipEffects.h"
#include "platform/Random.h"
#include "platform/Surface.h"

namespace ammu_fire {

struct TFireKind {
  const char* Entry;  // null: no picture
  uint8_t Archive;    // 0 the ship manager's first archive, 1 its second, 2 "pic\ItemNpc1.mrg", 3 "pic\KongFu9.mrg"
  uint16_t Width, Height;
  uint8_t LastFrame;
};

constexpr TFireKind kFireKinds[22] = {
    {nullptr, 0, 0, 0, 0},        {"Ammu01", 0, 70, 50, 8},     {"Ammu02", 0, 230, 210, 14},
    {"Ammu03", 0, 250, 210, 17},  {"BigW", 0, 78, 105, 5},      {"MinW", 0, 58, 85, 5},
    {"SmlW", 0, 23, 48, 5},       {"mwood", 1, 248, 247, 5},    {"bwood", 1, 320, 320, 7},
    {"bfire3", 1, 120, 180, 10},  {"bfire5", 1, 110, 110, 10},  {"sdrop", 2, 100, 100, 6},
    {"sdman", 2, 60, 60, 3},      {"year9203", 2, 80, 80, 14},  {"torpedo1", 0, 48, 48, 9},
    {"torpedo2", 0, 96, 96, 9},   {"torpedo3", 0, 144, 144, 9}, {nullptr, 0, 0, 0, 0},
    {nullptr, 0, 0, 0, 0},        {nullptr, 0, 0, 0, 0},        {nullptr, 0, 0, 0, 0},
    {"950", 3, 100, 100, 5},
};

// The screen part the map is drawn on, above the control panel.
constexpr int32_t kScreenRight = 800;
constexpr int32_t kScreenBottom = 490;

bool LoadStrip(uint8_t Type, Twb_Mem8bit& Picture) {
  const TFireKind& k = kFireKinds[Type];
  // Ship fires read from the ship manager's open archives; the others open theirs for
  // the moment of loading (as do ship fires made while there is no manager).
  Twb_MrgFile* kept = nullptr;
  if (Type <= 10 && wb_BoatManager) kept = wb_BoatManager->ShipArchive(k.Archive);
  std::unique_ptr<Twb_MrgFile> opened;
  if (!kept) {
    static constexpr const char* kFiles[4] = {"pic\\OzmShip.mrg", "pic\\OzmShip01.mrg", "pic\\ItemNpc1.mrg",
                                              "pic\\KongFu9.mrg"};
    opened = std::make_unique<Twb_MrgFile>(kFiles[k.Archive]);
    kept = opened.get();
  }
  const int entry = kept->IndexOf(k.Entry);
  return entry >= 0 && Picture.LoadFromMrg(*kept, entry);
}

// The strips decoded for the animations alive, by type.
std::array<std::weak_ptr<const Twb_Mem8bit>, std::size(kFireKinds)>& SharedStrips() {
  static std::array<std::weak_ptr<const Twb_Mem8bit>, std::size(kFireKinds)> strips;
  return strips;
}

}  // namespace ammu_fire

using namespace ammu_fire;

TOzm_AmmuFire::TOzm_AmmuFire() = default;
TOzm_AmmuFire::~TOzm_AmmuFire() = default;

void TOzm_AmmuFire::Create(uint8_t Type) {
  FType = Type;
  FFrame = 0;
  FFinished = 0;
  FFrameTime = wb_NowTime;
  if (Type >= std::size(kFireKinds) || !kFireKinds[Type].Entry) return;
  const TFireKind& k = kFireKinds[Type];
  FFrameWidth = k.Width;
  FFrameHeight = k.Height;
  FLastFrame = k.LastFrame;
  // A strip still held by a live animation of the type is taken as it is; once the
  // last one is freed the next is read again (from the archives then in use).
  std::weak_ptr<const Twb_Mem8bit>& shared = SharedStrips()[Type];
  if ((FPicture = shared.lock())) return;
  auto pic = std::make_shared<Twb_Mem8bit>();
  if (!LoadStrip(Type, *pic)) return;
  pic->SetKeyFlags(1);
  pic->SetKeyColor(0);
  FPicture = pic;
  shared = FPicture;
}

void TOzm_AmmuFire::Update() {
  if (FFinished) return;
  if (FType >= 1 && FType <= 10) ShipFireUpdate();
  else PlainUpdate();
}

void TOzm_AmmuFire::ShipFireUpdate() {
  if (wb_NowTime - FFrameTime > 100) {
    if (++FFrame > FLastFrame) {
      FFinished = 1;
      if ((FType == 7 || FType == 8) && wb_BoatManager) {
        // The burning wreckage breaks up into eight small bursts around it.
        TShipEffects& effects = wb_BoatManager->Effects();
        for (int round = 0; round < 2; ++round) {
          const int32_t r1 = Random(100), q1 = Random(100);
          effects.CreateFire(0, 6, FX - r1 + 60, FY - q1 + 100, 0);
          const int32_t r2 = Random(100), q2 = Random(100);
          effects.CreateFire(0, 6, FX + r2 + 200, FY + q2 + 240, 0);
          const int32_t r3 = Random(100), q3 = Random(100);
          effects.CreateFire(0, 6, FX + r3 + 200, FY - q3 + 100, 0);
          const int32_t r4 = Random(100), q4 = Random(100);
          effects.CreateFire(0, 6, FX - r4 + 60, FY + q4 + 240, 0);
        }
        effects.RecountFires();
      }
    }
    FFrameTime = wb_NowTime;
  }
  if (FFollowIndex == -1) return;
  const TOzm_BoatManager* boats = wb_BoatManager;
  if (!boats) return;
  if (FFollowsNpcShip) {
    // A sunk and removed NPC ship leaves its burst where it last was.
    if (const TOzm_NpcBoat* n = boats->GetNpcBoat(FFollowIndex)) {
      FX = n->FX - FOffsetX;
      FY = n->FY - FOffsetY;
    }
  } else if (const TOzm_Boat* b = boats->GetBoat(FFollowIndex)) {
    FX = b->FX - FOffsetX;
    FY = b->FY - FOffsetY;
  }
}

void TOzm_AmmuFire::PlainUpdate() {
  if (wb_NowTime - FFrameTime <= 60) return;
  if (++FFrame > FLastFrame) {
    FFrame = 0;
    FFinished = 1;
    // The projectile manager frees the finished burst; the character it hit plays the
    // firecracker's or the strike's effect in the variant the impact chose.
    if (Twb_ManManager* mans = wb_ManManager; mans && FFollowIndex != -1) {
      if (FType == 13) mans->StartYearMark(FFollowIndex);
      else if (FType == 21) mans->StartSkillMark(FFollowIndex);
    }
  }
  FFrameTime = wb_NowTime;
}

void TOzm_AmmuFire::DrawOnMap(int32_t ViewX, int32_t ViewY) {
  Update();
  Twb_PlainPic* map = wb_ScreenPic;
  if (FFinished || !FPicture || !map) return;
  const TRect frame{0, FFrame * FFrameHeight, FFrameWidth, (FFrame + 1) * FFrameHeight};
  map->DrawRectAdditive(FX - ViewX, FY - ViewY, *FPicture, frame, 1);
}

void TOzm_AmmuFire::DrawOnScreen(int32_t ViewX, int32_t ViewY) {
  Update();
  TDirectDrawSurface* back = GameBackBuffer();
  if (FFinished || !FPicture || !FPicture->Pixels || !back) return;
  const int32_t left = FX - ViewX, top = FY - ViewY;
  const int32_t frameTop = FFrame * FFrameHeight;
  // The visible part of the frame, in the strip's coordinates.
  const int32_t right = std::min<int32_t>({kScreenRight, back->Width(), left + FFrameWidth, left + FPicture->Width});
  const int32_t bottom = std::min<int32_t>({kScreenBottom, back->Height(), top + FFrameHeight});
  const int32_t l = std::max(0, left), t = std::max(0, top);
  if (l >= right || t >= bottom || frameTop + (bottom - top) > FPicture->Height) return;
  const TRect src{l - left, frameTop + (t - top), right - left, frameTop + (bottom - top)};
  TLockedRect locked = back->Lock();
  if (!locked.Bits) return;
  MmxBlitAdditive(FPicture->Pixels, locked.Bits, src, l, t, FPicture->KeyColor, FPicture->Pitch, locked.Pitch);
  back->Unlock();
}
