// What a character shows over its head besides the figure: the speech line with its
// name, the emote face, the face picture, the activity marker, the timed year and
// skill marks, the aura mark and the hearts of the embrace. All of it is drawn into
// the screen picture at the view origin (ViewX, ViewY).
#include <algorithm>

#include "engine/pictures/CachePicDB.h"
#include "engine/pictures/Mem8bit.h"
#include "engine/pictures/Rgb565.h"
#include "engine/pictures/ScreenPics.h"
#include "engine/util/FrameClock.h"
#include "text/Chinese.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Role.h"
#include "world/SceneState.h"

namespace {

// Draws the marks around a character and advances their animation in the same calls, so a mark
// that is not drawn does not move on either. Most methods compare wb_NowTime with a stored time,
// choose a frame, cut its rectangle out of a strip and clear the mark's flag when its time is
// over. DrawOverheadEffects picks the year mark, embrace name and skill mark by the bits of
// FMarks. The year, skill and aura marks share FMarkTime, FMarkFrame and FMarkInterval. Pictures
// come from wb_CachePicDB or from strips held by wb_ManManager.
constexpr uint32_t kEmoteMs = 4000, kEmoteFrameMs = 120;
constexpr uint32_t kFaceMs = 15000, kFaceFrameMs = 200;
constexpr uint32_t kYearMarkMs = 15000, kSkillMarkMs = 10000;
constexpr uint32_t kMarkerFrameMs = 240;
// The effect marks stay above the control panel: the map area is 490 rows high.
constexpr int32_t kMapAreaHeight = 490;

// A frame of an effect picture blended additively into the screen, clipped to the
// rows above Bottom.
void BlendEffect(const Twb_Mem8bit* Pic, int32_t X, int32_t Y, TRect Src, int32_t Bottom = kScreenPicHeight) {
  if (!Pic || !Pic->Pixels || !wb_ScreenPic) return;
  // Cuts the lower part of the frame instead of moving it. With Y 460, a height of 110 and Bottom
  // 490, 30 rows are left; with Y 500 the height becomes 0 and the next line returns.
  if (Y + (Src.Bottom - Src.Top) > Bottom) Src.Bottom = Src.Top + std::max(0, Bottom - Y);
  if (Src.Bottom <= Src.Top) return;
  wb_ScreenPic->DrawRectAdditive(X, Y, *Pic, Src, 1);
}

// A frame of an interface picture stretched into the box Dest of the screen, colour 0
// left out (nearest pixel).
void StretchInterfaceFrame(int32_t PicNo, const TRect& Src, const TRect& Dest) {
  if (!wb_CachePicDB || !wb_ScreenPic || PicNo < 0) return;
  const int32_t sw = Src.Right - Src.Left, sh = Src.Bottom - Src.Top;
  const int32_t dw = Dest.Right - Dest.Left, dh = Dest.Bottom - Dest.Top;
  if (sw <= 0 || sh <= 0 || dw <= 0 || dh <= 0) return;
  Twb_PlainPic frame;
  if (!frame.SetSize(sw, sh)) return;
  // The loop below skips colour 0, so every pixel the picture leaves untouched must start as 0 to
  // stay out of the screen.
  for (int32_t y = 0; y < sh; ++y) std::fill_n(frame.Row(y), sw, uint16_t{0});
  wb_CachePicDB->DrawToPlainPicRect(PicNo, frame, 0, 0, Src, true);
  // DrawToPlainPicRect puts the rectangle's top-left at (0, 0) of the frame.
  Twb_PlainPic& screen = *wb_ScreenPic;
  for (int32_t y = 0; y < dh; ++y) {
    const int32_t ty = Dest.Top + y;
    if (ty < 0 || ty >= screen.Height) continue;
    // Scales by integer division: 60 source rows shown in 30 take row 58 for y = 29. As y stays
    // below dh, the result stays below sh.
    const uint16_t* row = frame.Row(y * sh / dh);
    for (int32_t x = 0; x < dw; ++x) {
      const int32_t tx = Dest.Left + x;
      if (tx < 0 || tx >= screen.Width) continue;
      const uint16_t p = row[x * sw / dw];
      if (p != 0) screen.At(tx, ty) = p;
    }
  }
}

void DrawLine(int32_t X, int32_t Y, const std::string& Text, int LineStep, int Width, uint16_t Colour,
              uint8_t Style = 0) {
  if (!wb_Chinese || !wb_ScreenPic || Text.empty()) return;
  wb_Chinese->DrawTextToPic(X, Y, 1, *wb_ScreenPic, Text, LineStep, Width, 0, Colour, Style);
}

// One kind of character and its marker strip: Frames pictures of W by H pixels, side by side. Kind
// is also the index into FHeadMarkerPics, so a new row needs a kind that fits that array.
struct THeadMarker {
  uint8_t Kind;
  const char* Key;
  int32_t Frames, W, H;
};
constexpr THeadMarker kHeadMarkers[] = {
    {2, "fgt001", 6, 80, 60},  {3, "anm001", 3, 64, 64},  {4, "anm014", 3, 64, 64},  {5, "anm008", 3, 64, 64},
    {6, "anm012", 3, 64, 64},  {11, "anm021", 3, 64, 64}, {13, "seaf68", 2, 64, 64}, {15, "anm022", 3, 64, 64},
};

// Null means the kind has no marker, which DrawHeadMarker takes as nothing to draw.
const THeadMarker* HeadMarkerOf(uint8_t Kind) {
  for (const THeadMarker& m : kHeadMarkers)
    if (m.Kind == Kind) return &m;
  return nullptr;
}

}  // namespace

void Twb_ManManager::TakeHeadMarkerPictures() {
  // The flag is set only once wb_CachePicDB exists, so a call that comes too early is repeated
  // later.
  if (FHeadMarkerPicsTaken || !wb_CachePicDB) return;
  FHeadMarkerPicsTaken = true;
  // Kinds without a table row keep -1, a number StretchInterfaceFrame refuses.
  FHeadMarkerPics.fill(-1);
  for (const THeadMarker& m : kHeadMarkers) FHeadMarkerPics[m.Kind] = wb_CachePicDB->GetPictureNo(m.Key);
  // Not a head marker: the name plate reads this number and writes a text line instead when it is
  // below 0.
  FTopOrgPic = wb_CachePicDB->GetPictureNo("org1st");
}

// Any morality above or below 0 already changes the colour here, while PlateNameColour keeps
// yellow from -350 to 350. A character with morality 200 and no crime marks speaks under a white
// name but has a yellow plate.
uint16_t Twb_Man::SpeechNameColour() const {
  if (FCrimeMarks > 0) return rgb565::kRed;
  if (FMorality > 0) return rgb565::kWhite;
  return FMorality == 0 ? rgb565::kYellow : rgb565::kCyan;
}

void Twb_Man::DrawSpeech(int32_t ViewX, int32_t ViewY) {
  if (Kind() == 10) return;
  // The speech of the street is not heard from inside a carriage.
  if (wb_Role1 && wb_Role1->FRidingCart != 0) return;
  const int32_t x = FX - ViewX, y = FY - ViewY;
  if (!FSpeechText.empty()) {
    const int32_t ax = x + FSpeechDX, ay = y + FSpeechDY;
    DrawLine(ax + 10, ay + 8, GetName(), 18, 128, SpeechNameColour());
    DrawLine(ax + 6, ay + 26, FSpeechText, 18, 168, rgb565::kWhite);
  }
  // The 15 seconds start when the request is first met here, not when it was made. The returns
  // above leave a request waiting, for instance while the own role rides a carriage.
  if (FFaceRequest) {
    FFaceRequest = 0;
    FFaceShown = 1;
    FFaceTime = wb_NowTime;
  }
  if (!FFaceShown) return;
  const uint32_t elapsed = wb_NowTime - FFaceTime;
  if (elapsed >= kFaceMs) {
    FFaceShown = 0;
    return;
  }
  if (!wb_CachePicDB || !wb_ScreenPic) return;
  // Four frames of 88 pixels repeat: after 1000 ms, 1000 / 200 % 4 gives frame 1, columns 88 to
  // 175.
  const int32_t f = static_cast<int32_t>(elapsed / kFaceFrameMs % 4);
  wb_CachePicDB->DrawToPlainPicRect(wb_CachePicDB->GetPictureNo("ptface1"), *wb_ScreenPic, x - 50, y - 200,
                                    TRect{88 * f, 0, 88 * f + 88, 88}, true);
}

void Twb_Man::DrawOverheadEffects(int32_t ViewX, int32_t ViewY) {
  if (FMarks & 1) DrawYearMark(ViewX, ViewY);
  if (FMarks & 2) DrawEmbraceName(ViewX, ViewY);
  if (FMarks & 16) DrawSkillMark(ViewX, ViewY);
  if (!FEmoteShown) return;
  // A character inside a carriage shows no face.
  if (FOnCartId != 0) {
    // Clearing the flag ends the emote for good; it does not resume when the character leaves the
    // carriage.
    FEmoteShown = 0;
    return;
  }
  const uint32_t elapsed = wb_NowTime - FEmoteTime;
  if (elapsed > kEmoteMs) {
    FEmoteShown = 0;
    return;
  }
  // The test for FEmoteFrames above 0 also keeps the remainder below from dividing by zero.
  if (Kind() == 10 || FEmoteFrames <= 0 || !wb_CachePicDB || !wb_ScreenPic) return;
  const int32_t f = static_cast<int32_t>(elapsed / kEmoteFrameMs % static_cast<uint32_t>(FEmoteFrames));
  wb_CachePicDB->DrawToPlainPicRect(FEmotePic, *wb_ScreenPic, FX - ViewX - 50, FY - ViewY - 200,
                                    TRect{88 * f, 0, 88 * f + 88, 88}, true);
}

void Twb_Man::DrawHeadMarker(int32_t ViewX, int32_t ViewY) {
  const uint8_t kind = Kind();
  if (kind == 12) {
    // Kind 12 has no marker; it only keeps its frame going while it rides no cart.
    if (FOnCartId == 0 && wb_NowTime - FMarkerTime > kMarkerFrameMs) FMarkerTime = wb_NowTime;
    return;
  }
  const THeadMarker* m = HeadMarkerOf(kind);
  if (!m) return;
  // On a ship only kind 4 keeps its marker, and kind 2 where the ship's id is the character's own.
  if (FOnShipId != 0 && !(kind == 4 || (kind == 2 && FOnShipId == FId))) return;
  if (wb_NowTime - FMarkerTime > kMarkerFrameMs) {
    FMarkerTime = wb_NowTime;
    ++FMarkerFrame;
  }
  // FMarkerFrame outlives a change of kind. Frame 5 of kind 2, which has 6 frames, would lie
  // outside the 3 frames of kind 3, so it restarts at 0.
  if (FMarkerFrame < 0 || FMarkerFrame >= m->Frames) FMarkerFrame = 0;
  if (!wb_ManManager) return;
  wb_ManManager->TakeHeadMarkerPictures();
  const int32_t pic = wb_ManManager->FHeadMarkerPics[kind];
  const TRect src{m->W * FMarkerFrame, 0, m->W * FMarkerFrame + m->W, m->H};
  const uint8_t scene = CurrentSceneKind();
  const int32_t x = FX - ViewX, y = FY - ViewY;
  TRect box;
  if (scene == 0) {
    // Scene 0 shows markers at half size, 80 x 60 as 40 x 30 and 64 x 64 as 32 x 32. The other
    // maps use three quarters, except for kind 11, which stays at 32 x 32.
    const int32_t w = kind == 2 ? 40 : 32, h = kind == 2 ? 30 : 32;
    if (FOnShipId != 0)
      box = TRect{FSeaX - ViewX - 16, FSeaY - ViewY - 140, FSeaX - ViewX - 16 + w, FSeaY - ViewY - 140 + h};
    else
      box = TRect{x - 16, y - 120, x - 16 + w, y - 120 + h};
  } else if (scene == 1 || scene == 6 || scene == 8) {
    if (kind == 11) {
      box = TRect{x - 16, y - 150, x + 16, y - 118};
    } else {
      const int32_t w = kind == 2 ? 60 : 48, h = kind == 2 ? 45 : 48;
      box = TRect{x - 24, y - 150, x - 24 + w, y - 150 + h};
    }
  } else {
    return;  // the marker has a place only on maps
  }
  StretchInterfaceFrame(pic, src, box);
}

void Twb_Man::DrawYearMark(int32_t ViewX, int32_t ViewY) {
  const uint32_t elapsed = wb_NowTime - FMarkTime;
  // FMarkSteps counts steps since FMarkTime, so the pace follows the start and not the last draw.
  // With interval 100 and 3 steps done, the next is due after 300 ms. A late call makes one step
  // only, and later calls catch up.
  if (static_cast<uint32_t>(FMarkInterval) * static_cast<uint32_t>(FMarkSteps) < elapsed) {
    FMarkFrame = static_cast<uint8_t>((FMarkFrame + 1) % 15);
    ++FMarkSteps;
  }
  if (elapsed >= kYearMarkMs) {
    // Only bit 1 goes; the other marks in FMarks stay.
    FMarks = static_cast<uint8_t>(FMarks & ~1u);
    return;
  }
  if (FMarkKind < 1 || FMarkKind > 2 || !wb_ManManager) return;
  const int32_t f = FMarkFrame;
  BlendEffect(wb_ManManager->FYearPics[FMarkKind - 1u].get(), FX - ViewX - 50, FY - ViewY - 100,
              TRect{0, 110 * f, 100, 110 * f + 110}, kMapAreaHeight);
}

void Twb_Man::DrawSkillMark(int32_t ViewX, int32_t ViewY) {
  // The four tables are indexed by the mark kind, 1 to 4; entry 0 only fills the place. Kind 3 has
  // 16 frames of 230 x 230, drawn from 130 left of and 140 above the character.
  static constexpr int32_t kFrames[5] = {0, 10, 10, 16, 14};
  static constexpr int32_t kSize[5] = {0, 150, 150, 230, 200};
  static constexpr int32_t kDX[5] = {0, -75, -75, -130, -100};
  static constexpr int32_t kDY[5] = {0, -110, -110, -140, -120};
  const uint32_t elapsed = wb_NowTime - FMarkTime;
  const int kind = FMarkKind;
  const bool known = kind >= 1 && kind <= 4;
  // Testing known first matters: an unknown kind would read outside kFrames, or divide by its zero
  // entry. Such a kind still runs out after its 10 seconds below.
  if (known && static_cast<uint32_t>(FMarkInterval) * static_cast<uint32_t>(FMarkSteps) < elapsed) {
    FMarkFrame = static_cast<uint8_t>((FMarkFrame + 1) % kFrames[kind]);
    ++FMarkSteps;
  }
  if (elapsed >= kSkillMarkMs) {
    FMarks = static_cast<uint8_t>(FMarks & ~16u);
    return;
  }
  if (!known || !wb_ManManager) return;
  const int32_t s = kSize[kind], f = FMarkFrame;
  BlendEffect(wb_ManManager->FSkillPics[static_cast<size_t>(kind - 1)].get(), FX - ViewX + kDX[kind],
              FY - ViewY + kDY[kind], TRect{0, s * f, s, s * f + s}, kMapAreaHeight);
}

void Twb_Man::DrawAuraMark(int32_t ViewX, int32_t ViewY) {
  // Here FMarkTime is the time of the last step, not the start of the mark, so the aura has no end
  // of its own in this method.
  if (wb_NowTime - FMarkTime >= FMarkInterval) {
    FMarkFrame = static_cast<uint8_t>((FMarkFrame + 1) % 14);
    FMarkTime = wb_NowTime;
  }
  const uint8_t scene = CurrentSceneKind();
  int32_t dy;
  if (scene == 0 || scene == 8)
    dy = -105;
  else if (scene == 1 || scene == 6)
    dy = -120;
  else
    return;
  if (!wb_ManManager) return;
  const int32_t f = FMarkFrame;
  BlendEffect(wb_ManManager->FAuraPic.get(), FX - ViewX - 75, FY - ViewY + dy, TRect{0, 150 * f, 150, 150 * f + 150});
}

void Twb_Man::DrawHeartRing(int32_t ViewX, int32_t ViewY) {
  if (wb_NowTime - FRingFrameTime > FRingFrameMs) {
    FRingFrame = static_cast<uint8_t>((FRingFrame + 1) % 15);
    FRingFrameTime = wb_NowTime;
  }
  const bool onShip = FOnShipId != 0;
  const int32_t px = onShip ? FSeaX : FX, py = onShip ? FSeaY : FY;
  // The float is timed even when the ring is not drawn, as the test of FRingDrawn comes later.
  // With FFloatSeconds 10, FRingSpeed becomes 255 once more than 6500 ms have passed, and the
  // landing starts after 10000 ms. FLanding then keeps this block from setting the start point
  // again.
  if (FFloating && !FLanding) {
    const int64_t floatMs = static_cast<int64_t>(FFloatSeconds) * 1000;
    const int64_t since = static_cast<int64_t>(wb_NowTime - FFloatStart);
    if (floatMs < since + 3500) FRingSpeed = 255;
    if (floatMs < since) {
      // The float is over: the character comes down to where it floats above.
      FLegStartX = px;
      FLegStartY = py;
      FGoalX = px;
      FGoalY = py + FFloatHeight;
      FLegStartTime = wb_NowTime;
      FRingSpeed = 100;
      FLanding = 1;
    }
  }
  // While coming down, the height is what is left to the goal, limited to 255 because the field is
  // a byte.
  if (FLanding && py < FGoalY) FFloatHeight = static_cast<uint8_t>(std::clamp(FGoalY - py, 0, 255));
  if (FRingDrawn != 1 || !wb_ManManager) return;
  const int32_t f = FRingFrame;
  const TRect src{0, 180 * f, 180, 180 * f + 180};
  // The first strip follows the current height py, while the second stays at the saved point.
  if (FFloating) BlendEffect(wb_ManManager->FHeartPics[0].get(), FSavedX - ViewX - 120, py - ViewY - 145, src);
  BlendEffect(wb_ManManager->FHeartPics[1].get(), FSavedX - ViewX - 120, FSavedY - ViewY - 100, src);
}

void Twb_Man::DrawEmbraceName(int32_t ViewX, int32_t ViewY) {
  if (!FFloating) return;
  const bool onShip = FOnShipId != 0;
  const int32_t px = onShip ? FSeaX : FX, py = onShip ? FSeaY : FY;
  DrawLine(px - ViewX - 50, py - ViewY, GetShownName(), 15, 200, PlateNameColour());
}

// Gives other files access to StretchInterfaceFrame, which the unnamed namespace keeps local to
// this one.
void DrawInterfaceFrameStretched(int32_t PicNo, const TRect& Src, const TRect& Dest) {
  StretchInterfaceFrame(PicNo, Src, Dest);
}
