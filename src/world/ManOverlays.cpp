// The small effects a character's drawing and update steps run: frame counters of
// glowing equipment and animated outfits, the seven overlay animations, the three-stage
// burst and the slogan bubble over a stall keeper. They only count and draw.
#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "engine/MrgFile.h"
#include "engine/pictures/CachePicDB.h"
#include "engine/pictures/Mem8bit.h"
#include "engine/pictures/PlainPic.h"
#include "engine/pictures/ScreenPics.h"
#include "engine/util/BackBuffer.h"
#include "engine/util/FrameClock.h"
#include "text/Chinese.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Player.h"
#include "world/SceneState.h"

namespace {

// Runs a character's small effects as counters driven by wb_NowTime. AdvanceFigureAnimations steps
// the glow and outfit counters and then the overlays, which DrawOverlays only reads; DrawBurst and
// DrawStallSign advance their own state while drawing. Overlay and digit pictures are loaded on
// first use and shared through wb_ManManager, while burst pictures belong to the character and are
// released when the burst ends. The item lists decide which equipment glows and which is
// restricted on certain maps.
constexpr uint16_t kGlowList1[] = {12020, 11025, 12021, 14013, 15016, 12044, 11024, 12023,
                                   27003, 18031, 13061, 11197, 11198, 18136, 18137};
constexpr uint16_t kGlowList2[] = {12170, 11173, 12172, 14090, 15114, 12174, 11175, 12176,
                                   27172, 18111, 13100, 11195, 11196, 18134, 18135};
constexpr uint16_t kGlowList3[] = {12169, 11172, 12171, 14089, 15113, 12173, 11174, 12175, 27171, 18110,
                                   13099, 11193, 11194, 18132, 18133, 14830, 15830, 12844, 18836, 12845,
                                   12846, 11835, 27845, 13830, 11836, 11837, 11838, 18837, 18838, 12847};

// Ranges (a single item as first = last) that may not be worn on the restricted maps
// besides the glowing equipment.
constexpr std::pair<uint16_t, uint16_t> kRestricted[] = {
    {11023, 11023}, {11068, 11077}, {11111, 11120}, {12057, 12066}, {12102, 12111}, {13017, 13017},
    {13024, 13033}, {13049, 13058}, {14019, 14028}, {14040, 14049}, {15020, 15029}, {15053, 15062},
    {18013, 18022}, {18038, 18047}, {20028, 20029}, {20044, 20045}, {20048, 20048}, {20827, 20827},
    {22028, 22029}, {22051, 22052}, {22056, 22056}, {23020, 23020}, {23033, 23033}, {24027, 24028},
    {25026, 25027}, {25041, 25042}, {25046, 25046}, {26033, 26034}, {26059, 26060}, {26827, 26827},
    {27078, 27079}, {27113, 27114}, {27124, 27125},
};

// Takes the list by reference to an array, so its length comes from the type and lists of
// different length need no count. Item 0 never matches.
template <size_t N>
bool Listed(const uint16_t (&List)[N], uint16_t Item) {
  return Item != 0 && std::find(List, List + N, Item) != List + N;
}

constexpr uint32_t kFigureStepMs = 80;
// One wrap length for each outfit counter. All seven counters step together, whichever animated
// outfit is worn.
constexpr uint16_t kOutfitWraps[7] = {15, 17, 18, 14, 28, 17, 16};

// The seven overlay animations: frames, orientation (1 side by side), size, duration.
struct TOverlayShape {
  uint8_t Frames;
  uint8_t SideBySide;
  int32_t Width, Height, FrameMs;
};
// Slot n uses row n - 1. The first six strips run sideways, so the first is 24 * 320 = 7680 pixels
// wide; the seventh stacks 13 frames of 150 x 150.
constexpr TOverlayShape kOverlayShapes[7] = {
    {24, 1, 320, 320, 100}, {8, 1, 320, 320, 100}, {8, 1, 320, 320, 100}, {8, 1, 320, 320, 100},
    {8, 1, 320, 320, 100},  {8, 1, 320, 320, 100}, {13, 2, 150, 150, 100},
};

void Additive(const Twb_Mem8bit* Pic, int32_t X, int32_t Y, const TRect& Src) {
  if (Pic && Pic->Pixels && wb_ScreenPic) wb_ScreenPic->DrawRectAdditive(X, Y, *Pic, Src, 1);
}

}  // namespace

// The caller owns the picture. A missing key and a failed load both give null, so callers have to
// test the result.
std::unique_ptr<Twb_Mem8bit> LoadEffectEntry(Twb_MrgFile& Archive, const std::string& Key) {
  const int entry = Archive.IndexOf(Key);
  if (entry < 0) return nullptr;
  auto pic = std::make_unique<Twb_Mem8bit>();
  if (!pic->LoadFromMrg(Archive, entry)) return nullptr;
  pic->SetKeyFlags(1);
  pic->SetKeyColor(0);
  return pic;
}

bool IsGlowingItem(uint16_t Item) {
  return Listed(kGlowList1, Item) || Listed(kGlowList2, Item) || Listed(kGlowList3, Item);
}

bool IsSceneRestrictedEquipment(uint16_t Item) {
  if (IsGlowingItem(Item)) return true;
  // Both ends of a range count: 11077 is restricted by {11068, 11077}, 11078 is not.
  for (const auto& [first, last] : kRestricted)
    if (Item >= first && Item <= last) return true;
  return false;
}

bool Twb_Man::WearsGlowingItem() const {
  return IsGlowingItem(FLook1.Item) || IsGlowingItem(FLook2.Item) || IsGlowingItem(FLook3.Item);
}

bool Twb_Man::HasAnimatedOutfit() const { return FPlayer && FPlayer->FOutfit >= 4 && FPlayer->FOutfit <= 10; }

void Twb_Man::AdvanceFigureAnimations() {
  if (WearsGlowingItem() && wb_NowTime - FGlowTime > kFigureStepMs) {
    // One step for each call at most, however much time has passed. The two counters wrap apart,
    // at 11 and 29.
    if (++FGlowFrames[0] >= 11) FGlowFrames[0] = 0;
    if (++FGlowFrames[1] >= 29) FGlowFrames[1] = 0;
    FGlowTime = wb_NowTime;
  }
  if (HasAnimatedOutfit() && wb_NowTime - FOutfitTime > kFigureStepMs) {
    for (size_t i = 0; i < FOutfitFrames.size(); ++i)
      if (++FOutfitFrames[i] >= kOutfitWraps[i]) FOutfitFrames[i] = 0;
    FOutfitTime = wb_NowTime;
  }
  // Runs whatever the equipment or outfit, since overlays depend only on their own slots.
  AdvanceOverlays();
}

void Twb_ManManager::LoadOverlayPictures() {
  // Width is tested as well because a missing first picture leaves Frames at 0 but sets Width to
  // -1. With Frames alone the archive would be opened again on every call.
  if (FOverlayDefs[0].Frames != 0 || FOverlayDefs[0].Width != 0) return;  // looked for once
  Twb_MrgFile file("pic\\TolFlash01.mrg");
  for (size_t i = 0; i < FOverlayDefs.size(); ++i) {
    TOverlayDef& d = FOverlayDefs[i];
    d.Picture = LoadEffectEntry(file, "Flash0" + std::to_string(i + 1));
    const TOverlayShape& s = kOverlayShapes[i];
    // A missing picture keeps an empty definition: its slot counts nothing.
    d.Width = d.Picture ? s.Width : -1;
    // Frames stays 0 here, which makes AdvanceOverlays pass over the slot; DrawOverlays passes
    // over it because of the null picture.
    if (!d.Picture) continue;
    d.Frames = s.Frames;
    d.SideBySide = s.SideBySide;
    d.Height = s.Height;
    d.FrameMs = s.FrameMs;
  }
}

const Twb_Mem8bit* Twb_ManManager::DigitStrip(int32_t Colour) {
  // Colours count from 1: colour 3 is entry 2 of the array, loaded under the key 612.
  if (Colour < 1 || Colour > kDigitStrips) return nullptr;
  if (!FDigitStripsTried) {
    // Set before loading, so keys found in neither archive are not looked for again; their colours
    // keep giving null.
    FDigitStripsTried = true;
    Twb_MrgFile first("pic\\FlashPic01.mrg");
    std::unique_ptr<Twb_MrgFile> second;  // opened only when the first lacks a key
    for (size_t i = 0; i < FDigitStrips.size(); ++i) {
      const std::string key = std::to_string(610 + i);
      FDigitStrips[i] = LoadEffectEntry(first, key);
      if (FDigitStrips[i]) continue;
      if (!second) second = std::make_unique<Twb_MrgFile>("pic\\FlashPic02.mrg");
      FDigitStrips[i] = LoadEffectEntry(*second, key);
    }
  }
  const Twb_Mem8bit* strip = FDigitStrips[static_cast<size_t>(Colour - 1)].get();
  return strip && strip->Pixels ? strip : nullptr;
}

void Twb_Man::AdvanceOverlays() {
  if (!wb_ManManager) return;
  bool any = false;
  // Looks for an active slot first, so the overlay archive is not opened for characters without
  // overlays.
  for (const TOverlaySlot& s : FOverlaySlots) any = any || s.Active;
  if (!any) return;
  wb_ManManager->LoadOverlayPictures();
  for (size_t i = 0; i < FOverlaySlots.size(); ++i) {
    TOverlaySlot& s = FOverlaySlots[i];
    const Twb_ManManager::TOverlayDef& d = wb_ManManager->FOverlayDefs[i];
    if (!s.Active || d.Frames == 0) continue;
    // A slot waits until more than FrameMs has passed; a negative FrameMs would step it on every
    // call.
    if (d.FrameMs >= 0 && wb_NowTime - s.Time <= static_cast<uint32_t>(d.FrameMs)) continue;
    s.Time = wb_NowTime;
    if (++s.Frame >= d.Frames) {
      // Frame goes back to 0 in both cases: a repeating overlay starts over, and one played once
      // is switched off with its first frame ready.
      s.Frame = 0;
      if (s.PlayOnce) s.Active = 0;
    }
  }
}

// Gives slot numbers from 1, in drawing order. With slots 1 and 7 active the result is 1, 7; with
// 1, 3 and 7 active the walk ends at 3 and the result is 1.
std::vector<int> Twb_Man::OverlaySlotsToDraw() const {
  std::vector<int> slots;
  for (size_t i = 0; i < FOverlaySlots.size(); ++i) {
    if (!FOverlaySlots[i].Active) continue;
    // Slot 1 hides slots 2-6: the walk stops at the first of them.
    if (FOverlaySlots[0].Active && i >= 1 && i <= 5) break;
    slots.push_back(static_cast<int>(i) + 1);
  }
  return slots;
}

void Twb_Man::DrawOverlays(int32_t ViewX, int32_t ViewY) {
  if (!wb_ManManager) return;
  const uint8_t scene = CurrentSceneKind();
  for (const int slot : OverlaySlotsToDraw()) {
    const size_t i = static_cast<size_t>(slot - 1);
    wb_ManManager->LoadOverlayPictures();
    const Twb_ManManager::TOverlayDef& d = wb_ManManager->FOverlayDefs[i];
    if (!d.Picture) continue;
    const int32_t w = d.Width, h = d.Height, f = FOverlaySlots[i].Frame;
    // Frame 3 of a sideways strip 320 wide covers columns 960 to 1279; a stacked strip moves down
    // by its height instead.
    const TRect src = d.SideBySide == 1 ? TRect{w * f, 0, w * (f + 1), h} : TRect{0, h * f, w, h * (f + 1)};
    // In scene 2 ViewX and ViewY are the point to draw at, not the view origin, so the character's
    // map position is left out.
    const int32_t x = scene == 2 ? ViewX - w / 2 : FX - ViewX - w / 2;
    int32_t y = scene == 2 ? ViewY - h / 2 - 54 : FY - ViewY - h / 2 - 54;
    if (slot >= 2 && slot <= 6) y -= 18;
    if (scene == 0) y += 13;
    Additive(d.Picture.get(), x, y, src);
  }
}

// Loads the three stages and resets counters and time, but does not set FBurst.Active, without
// which DrawBurst does nothing. The inner block closes the first archive before the second is
// opened.
void Twb_Man::LoadBurstPictures() {
  {
    Twb_MrgFile file("pic\\KongFu3.mrg");
    FBurst.Pictures[0] = LoadEffectEntry(file, "217");
    FBurst.Pictures[1] = LoadEffectEntry(file, "218");
  }
  Twb_MrgFile file("pic\\KongFu.mrg");
  FBurst.Pictures[2] = LoadEffectEntry(file, "117");
  FBurst.Counters = {};
  FBurst.Time = wb_NowTime;
}

void Twb_Man::DrawBurst(int32_t ViewX, int32_t ViewY) {
  TBurst& b = FBurst;
  if (!b.Active) return;
  auto& c = b.Counters;
  if (wb_NowTime - b.Time > 200) {
    b.Time = wb_NowTime;
    // The counters form a chain with one step every 200 ms or more. The second starts on step 5
    // and reaches 22 on step 26, where the third starts; the third reaches 25 on step 50, which
    // ends the burst. The first picture shows up to step 28, the second from 5 to 25, the third
    // from 26 to 49.
    ++c[0];
    if (c[0] >= 5) ++c[1];
    if (c[1] >= 22) ++c[2];
  }
  const int32_t x = FX - ViewX, y = FY - ViewY;
  if (c[0] < 29) Additive(b.Pictures[0].get(), x - 100, y - 150, TRect{0, 200 * c[0], 200, 200 * (c[0] + 1)});
  if (c[1] >= 1 && c[1] <= 21) Additive(b.Pictures[1].get(), x - 100, y - 150, TRect{0, 200 * c[1], 200, 200 * (c[1] + 1)});
  if (c[2] >= 1 && c[2] <= 24) Additive(b.Pictures[2].get(), x - 125, y - 150, TRect{0, 240 * c[2], 240, 240 * (c[2] + 1)});
  if (c[2] >= 25) {
    b.Active = 0;
    c = {};
    // With the pictures released, another burst needs LoadBurstPictures again before it can show
    // anything.
    for (auto& p : b.Pictures) p.reset();
  }
}

// ---- The stall sign ----

int32_t Twb_Man::NextSignLine(const std::array<std::string, 5>& Lines, int32_t Line) {
  // With every line empty a skip over empty lines would never end: no line is shown.
  const bool any = std::any_of(Lines.begin(), Lines.end(), [](const std::string& l) { return !l.empty(); });
  if (!any) return -1;
  int32_t next = Line + 1 > 4 || Line < 0 ? 0 : Line + 1;
  while (Lines[static_cast<size_t>(next)].empty()) next = next + 1 > 4 ? 0 : next + 1;
  return next;
}

void Twb_Man::SetStallSign(const std::vector<std::string>& Lines) {
  TStallSign& s = FStallSign;
  // The sign has five lines of at most 20 bytes: missing ones become empty and further ones are
  // ignored.
  for (size_t i = 0; i < s.Lines.size(); ++i) s.Lines[i] = i < Lines.size() ? Lines[i].substr(0, 20) : std::string();
  s.Open = 1;
  s.Shown = 1;
  // The place is fixed when the sign is set; DrawStallSign uses it and not the character's later
  // position.
  s.X = FX;
  s.Y = FY;
  s.Line = s.Lines[0].empty() ? NextSignLine(s.Lines, 0) : 0;
  s.LineTime = wb_NowTime;
}

// Puts the bubble right of the keeper in the left part of the screen and left of it from 400 on,
// each with its own picture. Dx 300 gives bubble 315 and text 337; Dx 500 gives 365 and 375.
Twb_Man::TSignPlace Twb_Man::SignPlace(int32_t Dx) {
  if (Dx < 400) return {"vendor04", Dx + 15, Dx + 37};
  return {"vendor03", Dx - 135, Dx - 125};
}

void Twb_Man::DrawStallSign(int32_t ViewX, int32_t ViewY) {
  TStallSign& s = FStallSign;
  if (!s.Open || !s.Shown) return;
  // A sign without any line shows no empty bubble either.
  if (std::all_of(s.Lines.begin(), s.Lines.end(), [](const std::string& l) { return l.empty(); })) return;
  const int32_t dx = s.X - ViewX, dy = s.Y - ViewY;
  // A sign this far outside the view returns before the line change below, so its text stands
  // still meanwhile.
  if (dx < -200 || dx > 1000 || dy < -120 || dy > 720) return;
  const TSignPlace place = SignPlace(dx);
  const uint8_t scene = CurrentSceneKind();
  const int32_t bubbleY = scene == 0 ? dy - 140 : scene == 1 ? dy - 155 : dy;
  // The sign goes straight to the back buffer, not into wb_ScreenPic like the other effects here.
  TDirectDrawSurface* back = GameBackBuffer();
  if (back && wb_CachePicDB) {
    const int pic = wb_CachePicDB->GetPictureNo(place.Bubble);
    if (pic >= 0) wb_CachePicDB->DrawPicture(pic, *back, place.BubbleX, bubbleY, true);
  }
  if (wb_NowTime - s.LineTime > 3000) {
    s.LineTime = wb_NowTime;
    s.Line = NextSignLine(s.Lines, s.Line);
  }
  if (s.Line < 0 || s.Line > 4 || !back || !wb_Chinese) return;
  wb_Chinese->DrawText(place.TextX, bubbleY + 15, 1, *back, s.Lines[static_cast<size_t>(s.Line)], 15, 100, 0,
                       PlateNameColour(), 0);
}
