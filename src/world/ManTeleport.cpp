// The teleport effect every client plays on a character that uses one of the four
// teleport arts, and the request of the own character to be moved at its end.
#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "engine/Folders.h"
#include "engine/MrgFile.h"
#include "engine/pictures/Mem8bit.h"
#include "engine/pictures/PlainPic.h"
#include "engine/pictures/ScreenPics.h"
#include "engine/sound/SoundForm.h"
#include "engine/util/FrameClock.h"
#include "net/requests/MsgSender.h"
#include "platform/Files.h"
#include "text/Chinese.h"
#include "ui/Cursor.h"
#include "ui/MenuHandler.h"
#include "ui/MessageForm.h"
#include "world/FightState.h"
#include "world/MainRole.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/OwnRequests.h"
#include "world/Role.h"

namespace {

// One row per teleport kind, indexed by the kind byte. Frames of the closing picture are squares
// of side Size stacked top to bottom, so frame f starts at row f * Size. FigureFrames is smaller
// than Frames in each row, which makes the figure vanish while the closing picture still plays.
struct TTeleportKind {
  const char* Label;
  int LabelWidth;
  int LabelDX;  // left of the figure's x
  const char* Archive;
  const char* Entry;
  int Frames;
  int Size;
  const char* Sound;
  int FigureFrames;  // the figure shows while the closing frame is below this
};

constexpr TTeleportKind kTeleportKinds[4] = {
    {"九门诀", 50, 20, "pic\\KongFu4.mrg", "242", 16, 180, "391308b", 9},
    {"乾坤诀", 50, 20, "pic\\KongFu.mrg", "002", 12, 150, "391801a", 8},
    {"挪动时空仪", 100, 35, "pic\\KongFu4.mrg", "242", 16, 180, "391308b", 9},
    {"凌波微步", 80, 20, "pic\\KongFu.mrg", "002", 12, 150, "391801a", 8},
};

constexpr uint32_t kGroundFrameMs = 65;
constexpr int kGroundFrames = 15;
// Elapsed milliseconds since the start, both ends included. The closing picture starts only after
// kRiseEnd.
constexpr uint32_t kRiseStart = 1001, kRiseEnd = 2000;
// The sine runs on the whole elapsed time, not on the time since kRiseStart, so the figure jumps
// to about 50 pixels at 1001 ms and reaches about 87 at 2000 ms, never the full 100.
constexpr double kRiseHeight = 100, kRisePeriod = 3000;
constexpr uint32_t kClosingFrameMs = 100;
// Counted from the start of the effect, not from the sending of the request.
constexpr uint32_t kSentReset = 10000;
// A squared distance, about 894 map units. An offset of (800, 400) gives exactly 800000 and is
// already out of range.
constexpr int64_t kSoundRange = 800000;
constexpr uint16_t kTeleportLabelColour = 0xFFE0;

// Null for a kind of 4 or above; callers then skip the closing picture, the figure and its label.
const TTeleportKind* KindOf(uint8_t Kind) { return Kind < 4 ? &kTeleportKinds[Kind] : nullptr; }

// Without an own character nothing is heard. The own character is at distance 0 from itself and so
// hears its own effect.
bool InSoundRange(const Twb_Man& Man) {
  const Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
  if (!own) return false;
  const int64_t dx = Man.GetX() - own->GetX(), dy = Man.GetY() - own->GetY();
  return dx * dx + dy * dy < kSoundRange;
}

void ReleaseInput() {
  if (wb_MenuHandler) wb_MenuHandler->SetModal(0, nullptr);
}

// A missing archive shows its box. The effect then stops at once: left running it
// would keep the figure lifted and the own character waiting for a move it never asks.
bool ArchivePresent(const char* Name, const char* Box) {
  if (FileExists(wb_DataFolder + Name)) return true;
  if (wb_MessageForm) wb_MessageForm->ShowMessage(Box);
  return false;
}

}  // namespace

// Starts the effect, or with On 0 ends it and puts the action back to 0; Kind is ignored then. The
// lift is kept in LiftedY, so FY stays the ground position throughout.
void Twb_Man::StartTeleportEffect(uint8_t On, uint8_t Kind) {
  TTeleportEffect& t = FTeleport;
  t.Active = On;
  t.SoundPlayed = 0;
  const bool own = IsOwnMan(this);
  if (On == 0) {
    if (own) ReleaseInput();
    FAction = 0;
    return;
  }
  t.Kind = Kind;
  t.LiftedY = FY;
  // Cleared at each start so that this run may send its one request.
  if (own && wb_Role1) wb_Role1->FTeleportSent = 0;
  t.Ground.reset();
  t.Closing.reset();
  t.StartTime = wb_NowTime;
  t.BaseY = FY;
  t.GroundFrame = 0;
  t.ClosingFrame = 0;
  // Active is already set here, so the nested call with 0 is what clears it again and gives the
  // own player's input back.
  if (!ArchivePresent("pic\\KongFu3.mrg", "No Kongfu3.mrg")) return StartTeleportEffect(0, Kind);
  {
    Twb_MrgFile ground("pic\\KongFu3.mrg");
    t.Ground = LoadEffectEntry(ground, "179");
  }
  if (const TTeleportKind* k = KindOf(Kind)) {
    if (!ArchivePresent(k->Archive, "No Kongfu4.mrg")) return StartTeleportEffect(0, Kind);
    Twb_MrgFile closing(k->Archive);
    t.Closing = LoadEffectEntry(closing, k->Entry);
  }
  // Set only once the pictures are loaded: DrawTeleport draws nothing unless the action is 5.
  FAction = 5;
  t.Elapsed = 0;
  if (InSoundRange(*this)) PlaySoundEffect("120402b", false);
}

// Derives each stage from the elapsed time, so skipped frames do not slow the effect down. The own
// character's request goes out when the closing picture ends.
void Twb_Man::UpdateTeleportEffect() {
  TTeleportEffect& t = FTeleport;
  if (!t.Active || wb_NowTime < t.StartTime) return;
  const bool own = IsOwnMan(this);
  // A fight ends the effect before any further stage, so a request not yet sent is dropped.
  if (wb_FightState) {
    t.Active = 0;
    if (own) ReleaseInput();
    FAction = 0;
    return;
  }
  t.Elapsed = wb_NowTime - t.StartTime;
  // After the first 15 frames only frames 3 to 14 repeat: at 1300 ms the count is 20, which
  // becomes 8. Counts above 255 show frame 0.
  t.GroundFrame = t.Elapsed / kGroundFrameMs > 255 ? 0 : static_cast<int32_t>(t.Elapsed / kGroundFrameMs);
  while (t.GroundFrame >= kGroundFrames) t.GroundFrame -= 12;
  if (t.Elapsed >= kRiseStart && t.Elapsed <= kRiseEnd) {
    const double lift = std::sin(t.Elapsed / kRisePeriod * std::numbers::pi / 2) * kRiseHeight;
    t.LiftedY = t.BaseY - static_cast<int32_t>(std::lround(lift));
    return;
  }
  const TTeleportKind* k = KindOf(t.Kind);
  if (t.Elapsed > kRiseEnd && t.Closing && k) {
    if (!t.SoundPlayed) {
      t.SoundPlayed = 1;
      if (InSoundRange(*this)) PlaySoundEffect(k->Sound, false);
    }
    // With 16 frames the closing ends at 3600 ms, and with FigureFrames 9 the figure is gone from
    // 2900 ms.
    const uint32_t f = (t.Elapsed - kRiseEnd) / kClosingFrameMs;
    t.ClosingFrame = f > 255 ? 0 : static_cast<int32_t>(f);
    if (t.ClosingFrame >= k->Frames) {
      if (own && wb_Role1 && !wb_Role1->FTeleportSent) {
        if (wb_MsgSender) {
          // Only kinds 0 and 2 carry a destination chosen beforehand; the other kinds send 0.
          if (t.Kind == 0 || t.Kind == 2) SendOwnTeleport(30, wb_Role1->FTeleportDestination);
          else SendOwnTeleport(33, 0);
        }
        wb_Role1->FTeleportSent = 1;
        if (wb_Cursor && wb_Cursor->ShortcutSlot < 8) wb_Role1->ClearShortcutItem(wb_Cursor->ShortcutSlot);
      }
      // Dropping the picture keeps this block from running again. ClosingFrame stays at or past
      // the last frame, so the figure remains hidden until the effect is ended.
      t.Closing.reset();
    }
  }
  // Only the own character, and only after its request was marked as sent, comes back to the
  // ground and regains input here.
  if (own && wb_Role1 && wb_Role1->FTeleportSent && t.Elapsed >= kSentReset) {
    wb_Role1->FTeleportSent = 0;
    t.Active = 0;
    ReleaseInput();
    FAction = 0;
    SetY(t.BaseY);
    // The point moved back: the leg is measured from here from now on.
    RebaseWalkTiming();
  }
}

namespace {

// Chooses the sprite routine only; ground and closing pictures are drawn at the same size in both
// cases.
enum class TTeleportSize { Full, Reduced };

// Paints back to front: ground ring, figure with label, closing picture. The ring stays at BaseY
// while the other two follow LiftedY.
void DrawTeleport(Twb_Man& Man, int32_t ViewX, int32_t ViewY, int Figure, int Action, const uint16_t Looks[3],
                  int Aura, TTeleportSize Size) {
  const Twb_Man::TTeleportEffect& t = Man.FTeleport;
  if (Man.FAction != 5 || !wb_ScreenPic) return;
  const int32_t x = Man.GetX() - ViewX;
  if (t.Ground && t.Ground->Pixels) {
    const int32_t f = t.GroundFrame;
    wb_ScreenPic->DrawRectAdditive(x - 75, t.BaseY - ViewY - 75, *t.Ground, TRect{0, f * 150, 150, (f + 1) * 150}, 1);
  }
  const TTeleportKind* k = KindOf(t.Kind);
  const int32_t y = t.LiftedY - ViewY;
  if (k && t.ClosingFrame < k->FigureFrames && wb_MainRole) {
    const bool reduced = Size == TTeleportSize::Reduced;
    // A transform code replaces the caller's figure. From 10000 up it is drawn as an NPC sprite,
    // which takes no Looks.
    const int code = Man.FTransformCode != 0 ? Man.FTransformCode : Figure;
    if (Man.FTransformCode != 0 && code >= 10000) {
      if (reduced)
        wb_MainRole->DrawNpcSpriteReduced(x, y, &Man, static_cast<uint32_t>(code), Action, Man.FDir, Man.FFrame,
                                          *wb_ScreenPic, Aura, 0, 1, 1, 0, 0);
      else
        wb_MainRole->DrawNpcSprite(x, y, &Man, static_cast<uint32_t>(code), Action, Man.FDir, Man.FFrame, *wb_ScreenPic,
                                   Aura, 0, 1, 1, 0, 0);
    } else if (reduced) {
      wb_MainRole->DrawRoleReduced(x, y, &Man, code, Action, Man.FDir, Man.FFrame, Looks, *wb_ScreenPic, Aura, false, 1,
                                   true, 0, 0);
    } else {
      wb_MainRole->DrawRole(x, y, &Man, code, Action, Man.FDir, Man.FFrame, Looks, *wb_ScreenPic, Aura, false, 1, true,
                            0, 0);
    }
    if (wb_Chinese)
      wb_Chinese->DrawTextToPic(x - k->LabelDX, y - 50, 1, *wb_ScreenPic, k->Label, 16, k->LabelWidth, 0, kTeleportLabelColour, 0);
  }
  if (k && t.Elapsed > kRiseEnd && t.ClosingFrame < k->Frames && t.Closing && t.Closing->Pixels) {
    const int32_t s = k->Size, f = t.ClosingFrame;
    // Centred on x, with its lower edge 20 pixels below the lifted point: a size of 180 spans y -
    // 160 to y + 20.
    wb_ScreenPic->DrawRectAdditive(x - s / 2, y - s + 20, *t.Closing, TRect{0, f * s, s, (f + 1) * s}, 1);
  }
}

}  // namespace

void Twb_Man::DrawTeleportEffect(int32_t ViewX, int32_t ViewY, int Figure, int Action, const uint16_t Looks[3],
                                 int Aura) {
  DrawTeleport(*this, ViewX, ViewY, Figure, Action, Looks, Aura, TTeleportSize::Full);
}

void Twb_Man::DrawTeleportEffectReduced(int32_t ViewX, int32_t ViewY, int Figure, int Action,
                                        const uint16_t Looks[3], int Aura) {
  DrawTeleport(*this, ViewX, ViewY, Figure, Action, Looks, Aura, TTeleportSize::Reduced);
}

// Characters without a running effect are left alone, since stopping would also reset their
// current action to 0.
void Twb_ManManager::StopTeleportEffects() {
  for (int32_t i = 0; i < FCount; ++i)
    if (Twb_Man* man = GetByIndex(i); man && man->FTeleport.Active) man->StartTeleportEffect(0, 0);
}
