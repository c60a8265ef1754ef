// Drawing the placed objects: the body in the draw list's order and, after every
// body, the overlay (the wish tree's lights, the castles' floating value and
// fireworks, the stalls' labels and advertisements), and the name of the one under
// the mouse. A picture the archive lacks draws nothing.
#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/pictures/CachePicDB.h"
#include "engine/pictures/LightMasks.h"
#include "engine/pictures/Mem8bit.h"
#include "engine/pictures/PlainPic.h"
#include "engine/pictures/ScreenPics.h"
#include "world/PanelLink.h"
#include "world/SceneState.h"
#include "text/Chinese.h"
#include "ui/Cursor.h"
#include "ui/MenuHandler.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/RoleSettings.h"
#include "world/Zaumem8bit.h"
#include "world/Ozm_ItemNpcManager.h"

namespace {

constexpr int32_t kBlendBottomRows = 490;

// Null when there is no session manager, or when Picture() finds no entry or an empty one, so the
// helpers below test the result before drawing.
Twb_Mem8bit* Pic(const std::string& Name) { return SessionSlot(&TWorldState::wb_ItemNpcManager) ? SessionSlot(&TWorldState::wb_ItemNpcManager)->Picture(Name) : nullptr; }

// Resource areas claim the mouse where their pictures are opaque.
void DrawPicked(TObject* Owner, const std::string& Name, int32_t X, int32_t Y, const TRect* R) {
  // A null R draws the whole picture; otherwise only that part of it. Owner goes along with the
  // mouse position so that the draw can report which object lies under the pointer.
  Twb_Mem8bit* p = Pic(Name);
  if (!p || !wb_ScreenPic) return;
  if (R)
    wb_ScreenPic->DrawRectPick(Owner, wb_PickX, wb_PickY, X, Y, *p, *R, 1);
  else
    wb_ScreenPic->DrawPick(Owner, wb_PickX, wb_PickY, X, Y, *p, 1);
}

void DrawWhole(const std::string& Name, int32_t X, int32_t Y) {
  if (Twb_Mem8bit* p = Pic(Name); p && wb_ScreenPic) wb_ScreenPic->Draw(X, Y, *p, 1);
}

// Added onto the screen, saturating, only above the control panel (rows 0 to 489).
void BlendFrame(const std::string& Name, int32_t X, int32_t Y, const TRect& R) {
  Twb_Mem8bit* p = Pic(Name);
  if (!p || !wb_ScreenPic) return;
  TRect src = R;
  // A frame 100 rows high at Y 450 would end at 550, so the source is cut to its first 40 rows. At
  // Y 500 the max() gives 0 rows and the test below skips the draw.
  if (Y + (src.Bottom - src.Top) > kBlendBottomRows) src.Bottom = src.Top + std::max(0, kBlendBottomRows - Y);
  if (src.Bottom > src.Top) wb_ScreenPic->DrawRectAdditive(X, Y, *p, src, 0);
}

void DrawInterfacePicture(const char* Key, int32_t X, int32_t Y) {
  if (!wb_CachePicDB || !wb_ScreenPic) return;
  const int no = wb_CachePicDB->GetPictureNo(Key);
  if (no >= 0) wb_CachePicDB->DrawToPlainPic(no, *wb_ScreenPic, X, Y, true);
}

// The wish tree's lights after the star, at their places on the tree.
constexpr int16_t kTreeLights[39][2] = {
    {89, 1},    {99, 38},   {81, 44},   {116, 62},  {106, 72},  {93, 84},   {76, 89},   {60, 99},
    {131, 88},  {116, 103}, {104, 115}, {88, 123},  {66, 130},  {48, 135},  {35, 143},  {147, 133},
    {129, 143}, {114, 159}, {89, 171},  {66, 177},  {41, 181},  {17, 183},  {165, 164}, {142, 180},
    {122, 195}, {92, 208},  {63, 217},  {38, 223},  {11, 230},  {179, 210}, {158, 224}, {135, 235},
    {99, 250},  {73, 258},  {42, 261},  {14, 265},  {193, 247}, {173, 264}, {141, 274}};

const char* const kFires[] = {"bfire", "mfire", "sfire"};
// Indexed by FVariant - 1. SetCampfireFood() stores 255 for no food, which falls outside 1 to 5
// and so never reaches this table.
const char* const kFood[] = {"gempty", "gother", "gfish", "gchick", "gpig"};
const char* const kTimberPics[] = {"rTree1", "rTree2", "yTree1", "yTree2", "bTree1", "bTree2"};
const char* const kOrePics[] = {"sun", "moon", "star"};
const char* const kCropPics[] = {"rSeed", "ySeed", "bSeed"};
const char* const kFishPics[] = {"yfish", "rfish", "bfish"};

char Digit(int32_t N) { return static_cast<char>('0' + N); }

}  // namespace

// The picture changes with each animation frame: frame 4 gives 4 % 3 = 1, "rfish". The remainder
// keeps any frame number inside the table.
const char* FishPictureOfFrame(uint16_t Frame) { return kFishPics[Frame % 3]; }

bool GlowPeriod(uint8_t Period) { return Period <= 2 || Period == 10 || Period == 11; }

// Each light pixel keeps the brighter of plane and mask instead of their sum, so overlapping glows
// do not add up and the order in which they are drawn does not matter.
void MaxIntoPlane(Twb_MemSur& Plane, const Twb_MemSur& Mask, int32_t CentreX, int32_t CentreY) {
  if (!Plane.Pixels || !Mask.Pixels) return;
  const int32_t left = CentreX - Mask.Width / 2, top = CentreY - Mask.Height / 2;
  // The loops start past the part of the mask that hangs over the top or left edge. A mask 40 wide
  // centred at 10 has left = -10, so x starts at 10 and writes plane column 0 first.
  for (int32_t y = std::max(0, -top); y < Mask.Height && top + y < Plane.Height; ++y)
    for (int32_t x = std::max(0, -left); x < Mask.Width && left + x < Plane.Width; ++x) {
      uint16_t& p = Plane.At(left + x, top + y);
      p = std::max(p, Mask.At(x, y));
    }
}

void TOzm_ItemNpc::DrawGlow(uint8_t Size, int32_t X, int32_t Y) const {
  const TSceneState* scene = wb_SceneState;
  // The size indexes wb_LightMasks directly, so values outside 1 to 4 have to stop here.
  if (Size < 1 || Size > 4 || !scene || !wb_LightPic) return;
  const Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
  // No glow is added unless the player's own figure is on the map the scene shows.
  if (!own || own->GetMapNo() != scene->FMapNo) return;
  // The two masks of a size flicker with the animation frame.
  if (const Twb_PlainPic* mask = wb_LightMasks[Size][FFrame & 1]) {
    MaxIntoPlane(*wb_LightPic, *mask, X, Y);
    // Right and bottom are built as left plus width and top plus height, which keeps odd sizes
    // whole: a mask 5 wide at X reports X - 2 to X + 3. The area is passed on unclipped, unlike
    // the pixels above.
    LightPicAreaChanged(X - mask->Width / 2, Y - mask->Height / 2, X - mask->Width / 2 + mask->Width,
                        Y - mask->Height / 2 + mask->Height);
  }
}

// FLeft and FTop are map positions; subtracting the view's corner gives screen positions, and
// every offset below is relative to those.
void TOzm_ItemNpc::Draw(int32_t ViewX, int32_t ViewY) {
  const int32_t sx = FLeft - ViewX, sy = FTop - ViewY;
  switch (FKind) {
    case kCampfire:
      if (FValue <= 2) {
        DrawPicked(this, kFires[FValue], sx, FValue == 0 ? sy : sy + 48, &FFrameRect);
        // For a campfire FStage holds the size of the glow, set by PlaceByKind() and
        // SetCampfireSize().
        if (wb_SceneState && GlowPeriod(wb_SceneState->FHour)) DrawGlow(FStage, sx + 45, sy + 60);
      }
      if (FVariant >= 1 && FVariant <= 5) DrawPicked(this, kFood[FVariant - 1], sx - 20, sy - 30, &FSecondRect);
      return;
    case kWishTree:
      DrawPicked(this, "XMasTree", sx, sy, nullptr);
      // For the tree FShownNumber is the sum of variant and value made in PlaceByKind(). From 300
      // on, both this glow and the lights in DrawOverlay() stay off.
      if (FShownNumber < 300) DrawGlow(3, sx + 105, sy + 310);
      DrawPicked(this, "snowpm5", sx - 80, sy + 210, nullptr);
      DrawPicked(this, "snowpm4", sx + 160, sy + 210, nullptr);
      return;
    case kSandCastle: {
      if (FVariant < 1 || FVariant > 3 || FStage < 1) return;
      // Stages 1 and 2 share the first picture and later stages lag by one: look 2 at stage 4
      // gives picture 3, "ksand23". The loaded pictures end at 5, which is stage 6.
      const int32_t picture = FStage <= 2 ? 1 : FStage - 1;
      std::string name = "ksand";
      name += Digit(FVariant);
      name += Digit(picture);
      DrawPicked(this, name, sx, sy, nullptr);
      return;
    }
    case kResourceArea: {
      // The row holds the offsets of the second and third place from the first. PlaceByKind()
      // reads the same table for the blocked cells of ore and crops, so a change here moves
      // pictures and cells together.
      const auto& d = kSpotOffsets[FSpotRow % 6];
      const int32_t xs[3] = {sx, sx + d[0], sx + d[2]}, ys[3] = {sy, sy + d[1], sy + d[3]};
      if (FValue == kTimber) {
        if (FVariant >= 1 && FVariant <= 6) DrawPicked(this, kTimberPics[FVariant - 1], sx, sy, nullptr);
      } else if (FValue == kFish) {
        // Frames are stacked downwards in strips of 48 by 96, so frame 2 covers rows 192 to 287.
        // The colour comes from the frame too, not from FVariant.
        const TRect r{0, FFrame * 96, 48, FFrame * 96 + 96};
        for (int32_t i = 0; i < 3; ++i) DrawPicked(this, FishPictureOfFrame(FFrame), xs[i], ys[i], &r);
      } else if (FValue == kOre) {
        const TRect r{0, FFrame * 48, 96, FFrame * 48 + 48};
        if (FVariant >= 1 && FVariant <= 3)
          for (int32_t i = 0; i < 3; ++i) DrawPicked(this, kOrePics[FVariant - 1], xs[i], ys[i], &r);
      } else if (FVariant >= 1 && FVariant <= 3) {
        for (int32_t i = 0; i < 3; ++i) DrawPicked(this, kCropPics[FVariant - 1], xs[i], ys[i], nullptr);
      }
      return;
    }
    case kStall: {
      // Kinds 11 to 20 show their goods picture as the body; like kind 0 they lay no
      // goods and have no banner place.
      char name[16];
      // Stalls go through DrawWhole(), which passes no owner, so their pictures do not claim the
      // mouse here as the other kinds do. The banner comes second and lies over the stall.
      if (FVariant >= 1 && FVariant <= 10) {
        std::snprintf(name, sizeof name, "Vendor%.2d", FVariant);
        DrawWhole(name, sx, sy);
        DrawWhole("Vendor22", FBannerX - ViewX, FBannerY - ViewY);
      } else if (FVariant >= 11 && FVariant <= 20) {
        std::snprintf(name, sizeof name, "goods%.2d", FVariant);
        DrawWhole(name, sx, sy);
      } else if (FVariant == 21) {
        DrawWhole("Vendor22", sx, sy);
      }
      return;
    }
    default: return;
  }
}

void TOzm_ItemNpc::DrawOverlay(int32_t ViewX, int32_t ViewY) {
  // Without the text drawer the whole overlay is left out, the tree's lights and the fireworks
  // included.
  if (!wb_Chinese || !wb_ScreenPic) return;
  const int32_t sx = FLeft - ViewX, sy = FTop - ViewY;
  if (FKind == kWishTree && FShownNumber < 300) {
    // The star twinkles with the tree's frame; the lit lights glow where they hang.
    if (FFrame != 0) {
      if (Twb_Mem8bit* star = Pic("TL01")) BlendFrame("TL01", sx + 89, sy + 1, TRect{0, 0, star->Width, star->Height});
    }
    for (int32_t n = 2; n <= 39; ++n) {
      // LightLit() only tests membership, so a light listed twice is drawn once, and listed
      // numbers outside 2 to 39 are never asked for.
      if (!SessionSlot(&TWorldState::wb_ItemNpcManager) || !SessionSlot(&TWorldState::wb_ItemNpcManager)->LightLit(n)) continue;
      char name[16];  // "TL" and two digits, sized for any int
      std::snprintf(name, sizeof name, "TL%.2d", n);
      // Light numbers start at 1 and the table at 0, its first entry being the star: light 2 hangs
      // at {99, 38}.
      DrawWhole(name, sx + kTreeLights[n - 1][0], sy + kTreeLights[n - 1][1]);
    }
    return;
  }
  if (FKind == kSandCastle) {
    if (FShownNumber != 0) {
      // The change floats up over the castle.
      const TCastleValueText t = CastleValueText(FShownNumber);
      // UpdateValue() sets FRise back to 0, so each new change starts at 70 rows below the
      // castle's top edge and moves up as FRise grows.
      const int32_t y = sy + 70 - FRise;
      if (t.Large)
        wb_Chinese->DrawLargeTextToPic(sx + 57, y, 1, *wb_ScreenPic, t.Text, 20, 200, 0, t.Colour, 0);
      else
        wb_Chinese->DrawTextToPic(sx + 57, y, 1, *wb_ScreenPic, t.Text, 20, 200, 0, t.Colour, 0);
    }
    if (FFinished)
      for (const char* firework : {"012", "014", "374"}) BlendFrame(firework, sx + 80, sy + 40, FFrameRect);
    return;
  }
  if (FKind == kStall && (RoleOption(kOptionShowNames) != 0 || PanelHighlight()))
    wb_Chinese->DrawTextToPic(sx + 110, sy - 70, 1, *wb_ScreenPic, FOwnerName + " 的摊位", 15, 200, 0, 0xFFE0, 0);
  // Positions well off the screen are skipped; the slack lets a bubble show while its stall is
  // partly outside.
  if (FKind == kStall && FLineCount > 0 && sx >= -200 && sx <= 1000 && sy >= -120 && sy <= 720) {
    const std::string& line = FAdLines[FCurrentLine % kAdLines];
    const uint8_t kind = wb_SceneState ? wb_SceneState->FSceneKind : 0;
    const int32_t y = kind == 0 ? sy - 140 : kind == 1 ? sy - 155 : sy;
    // The bubble opens toward the middle of the screen.
    const bool left = sx > 399;
    DrawInterfacePicture(left ? "vendor03" : "vendor04", left ? sx - 10 : sx + 140, y);
    wb_Chinese->DrawTextToPic(left ? sx : sx + 162, y + 15, 1, *wb_ScreenPic, line, 25, 100, 0, FLineColour, 0);
  }
}

void TOzm_ItemNpc::DrawHoverText(int32_t ViewX, int32_t ViewY) {
  const int32_t sx = FLeft - ViewX, sy = FTop - ViewY;
  // Over a campfire the food pointer shows that the food would land on it.
  if (FKind == kCampfire && wb_Cursor && wb_Cursor->Kind == 51) wb_Cursor->SetKind(52);
  if (!wb_Chinese || !wb_ScreenPic) return;
  const auto text = [&](int32_t X, int32_t Y, const std::string& Text, uint16_t Colour) {
    wb_Chinese->DrawTextToPic(X, Y, 1, *wb_ScreenPic, Text, 20, 200, 0, Colour, 0);
  };
  switch (FKind) {
    case kCampfire: text(sx + 25, sy + 90, "营火堆", 0xFFE0); return;
    case kWishTree: text(sx + 70, sy + 330, "圣诞许愿树", 0xFFE0); return;
    case kSandCastle:
      text(sx + 24, sy + 85, FName, 0xF81F);
      text(sx + 24, sy + 105, "完成度:" + std::to_string(FValue) + "%", 0xFFE0);
      return;
    case kResourceArea: text(sx + 25, sy + 32, FName, 0xFFE0); return;
    default: return;
  }
}
