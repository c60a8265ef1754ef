// The own character's marker on the race course's next checkpoint, and the line-up
// of seven sprites at the start.
#include <memory>
#include <string>

#include "engine/MrgFile.h"
#include "engine/pictures/Mem8bit.h"
#include "engine/pictures/PlainPic.h"
#include "engine/pictures/ScreenPics.h"
#include "engine/util/FrameClock.h"
#include "net/requests/RaceRoutes.h"
#include "world/MainRole.h"
#include "world/Man.h"
#include "world/Role.h"

namespace {

constexpr int32_t kLineupX = 7104;
constexpr int32_t kLineupY[7] = {2208, 2256, 2304, 2352, 2400, 2448, 2496};
constexpr int32_t kSpriteBase = 100000000;

}  // namespace

// Filled slots keep their pictures, and the archive is opened only when a slot is empty. The
// marker state is reset on every call, loaded or not, so calling this also puts the role back to
// checkpoint 1.
void Twb_Role::LoadAspectPictures() {
  bool missing = false;
  for (const auto& p : FAspectPics) missing = missing || !p;
  if (missing) {
    Twb_MrgFile file("pic\\Aspect.mrg");
    for (size_t i = 0; i < FAspectPics.size(); ++i) {
      if (FAspectPics[i]) continue;
      // A missing one stays an empty picture, so that it is not looked for again.
      FAspectPics[i] = LoadEffectEntry(file, "Aspect_" + std::to_string(i));
      if (!FAspectPics[i]) FAspectPics[i] = std::make_unique<Twb_Mem8bit>();
    }
  }
  FMarkerFrames = {};
  FRaceCheckpoint = 1;
  FMarkerTime = wb_NowTime;
}

void Twb_Role::DrawAspectMarker(int32_t ViewX, int32_t ViewY) {
  // Both counters step together, at most once per call however long the gap was: the first runs 0
  // to 3, the second 0 to 1.
  if (wb_NowTime - FMarkerTime > 100) {
    if (++FMarkerFrames[0] > 3) FMarkerFrames[0] = 0;
    if (++FMarkerFrames[1] > 1) FMarkerFrames[1] = 0;
    FMarkerTime = wb_NowTime;
  }
  // A route or checkpoint outside the table, or a checkpoint without picture, shows
  // nothing.
  const TRaceCheckpoint* spot = RaceCheckpointAt(FRaceRoute, FRaceCheckpoint);
  if (!spot || spot->Kind > 12 || !wb_ScreenPic) return;
  // Only the spot's own point is tested, so the picture vanishes as soon as that point leaves the
  // 800 by 540 view.
  if (spot->X < ViewX || spot->X > ViewX + 800 || spot->Y < ViewY || spot->Y > ViewY + 540) return;
  const Twb_Mem8bit* pic = FAspectPics[spot->Kind].get();
  if (!pic || !pic->Pixels) return;
  const int32_t x = spot->X - ViewX, y = spot->Y - ViewY;
  if (spot->Kind == 0) {
    const int32_t f = FMarkerFrames[1];
    wb_ScreenPic->DrawRect(x, y, *pic, TRect{162 * f, 0, 162 * (f + 1), 95}, 1);
  } else {
    // The frames lie side by side in one picture: frame 3 takes the columns from 306 to 408.
    const int32_t f = FMarkerFrames[0];
    wb_ScreenPic->DrawRect(x, y, *pic, TRect{102 * f, 0, 102 * (f + 1), 68}, 1);
  }
}

void Twb_Role::DrawLineup(int32_t ViewX, int32_t ViewY) {
  if (FRaceCheckpoint > 1 || !wb_MainRole || !wb_ScreenPic) return;
  const auto sprite = [&](size_t i, int32_t x, int Direction, int Action) {
    const int32_t v = FLineup[i];
    // Values up to the base draw nothing, which also keeps the difference positive for the
    // unsigned cast: 100000123 gives sprite 123.
    if (v <= kSpriteBase) return;
    wb_MainRole->DrawNpcSpriteReduced(x - ViewX, kLineupY[i] - ViewY, nullptr, static_cast<uint32_t>(v - kSpriteBase),
                                      Action, Direction, 2, *wb_ScreenPic, 0, 0, 1, 1, 0, 0);
  };
  if (FMarkerFlag && !FLineupFlag) {
    for (size_t i = 0; i < FLineup.size(); ++i) sprite(i, kLineupX, 5, 2);
  } else if (FLineupFlag && FLineupOffset <= 230) {
    // Entries 1, 3, 5, 7 walk right, 2, 4, 6 left.
    for (size_t i = 0; i < FLineup.size(); ++i)
      sprite(i, i % 2 == 0 ? kLineupX + FLineupOffset : kLineupX - FLineupOffset, i % 2 == 0 ? 6 : 2, 1);
    // The offset grows per drawn call, not by time. Counted from 0, the last one drawn is 220; 240
    // then fails the limit of 230. Another step would wrap the byte from 240 to 4 and bring the
    // sprites back.
    FLineupOffset = static_cast<uint8_t>(FLineupOffset + 20);
  }
}
