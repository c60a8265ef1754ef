// Timed status effects: the training aura a character glows with while it trains,
// and the own role's pill timers with their notices and the automatic use of the
// training pills inside the training caves.
#include <algorithm>

#include "engine/pictures/ScreenPics.h"
#include "engine/util/FrameClock.h"
#include "engine/util/GameNotice.h"
#include "net/Commute.h"
#include "net/requests/GuardedRequests.h"
#include "platform/Clock.h"
#include "world/KTime.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Role.h"
#include "world/WorldState.h"

namespace {

constexpr uint32_t kKindAuraMs = 1'000'000;
constexpr uint16_t kAuraKeepItem = 40333;
constexpr int kStateSyncTrainingEnded = 1;

struct TTrainItem {
  uint16_t Item;
  int32_t Level;
  uint32_t Ms;
};
constexpr TTrainItem kTrainItems[] = {
    {37001, 1, 600'000}, {37002, 1, 900'000}, {37003, 4, 900'000},
    {37004, 3, 900'000}, {37005, 2, 900'000}, {37006, 1, 300'000},
};

bool InTrainingCave(uint16_t Map) { return Map >= 13000 && Map <= 13185; }

void Notice(const char* Text) { AddNotice(Text, 0); }

// Expired when its length is less than the seconds since its start.
bool Expired(const KTime& t) { return t.RunOut(); }

KTime* Timer(size_t Which) {
  if (!wb_Role1 || Which >= wb_Role1->FEffectTimers.size()) return nullptr;
  return wb_Role1->FEffectTimers[Which].get();
}

// The role holds an item 40333 that is not locked (lock state 0 or above 15).
bool HoldsAuraKeepItem() {
  if (!wb_Role1) return false;
  for (int section = 1; section <= 5; ++section) {
    const TRoleBagSection& s = wb_Role1->Bag(section);
    const int32_t used = std::clamp(s.Used, 0, TRoleBagSection::kEntries);
    for (int32_t i = 0; i < used; ++i) {
      const TRoleBagEntry& e = s.Entries[static_cast<size_t>(i)];
      const uint8_t lock = e.State & 0x7F;
      if (e.Item == kAuraKeepItem && (lock == 0 || lock > 15)) return true;
    }
  }
  return false;
}

// Steps 3 to 5 of the pill check for one training pill.
void CheckTrainingPill(uint8_t& Auto, KTime* T, bool InCave, void (Twb_Role::*UsePill)(), const char* Stop,
                       const char* Left, const char* Over) {
  if (Auto && !InCave) {
    Auto = 0;
    Notice(Stop);
  }
  if (Auto && (!T || !T->FRunning) && InCave) (wb_Role1->*UsePill)();
  if (!T || !T->FRunning) return;
  if (!Expired(*T)) {
    if (InCave) return;
    Notice(Left);
  } else {
    Notice(Over);
  }
  T->FRunning = 0;
}

}  // namespace

void Twb_Man::SetTrainingAura(uint8_t Kind) {
  FTrainStart = wb_NowTime;
  static constexpr int32_t kLevels[6] = {0, 1, 1, 4, 3, 2};
  if (Kind < 1 || Kind > 5) return;
  FTrainLevel = kLevels[Kind];
  FTrainDuration = kKindAuraMs;
}

void Twb_Man::StartTrainingAuraByItem(uint16_t Item) {
  FTrainStart = wb_NowTime;
  for (const TTrainItem& t : kTrainItems) {
    if (t.Item != Item) continue;
    FTrainLevel = t.Level;
    FTrainDuration = t.Ms;
  }
}

void Twb_Man::CheckTrainingExpiry() {
  if (FTrainLevel == 0 || wb_NowTime - FTrainStart <= FTrainDuration) return;
  if (HoldsAuraKeepItem()) {
    FTrainStart = wb_NowTime;
    return;
  }
  FTrainLevel = 0;
  if (wb_MsgSender) SendStateSync(*wb_MsgSender, kStateSyncTrainingEnded);
}

void Twb_Man::CheckPillTimers() {
  if (KTime* t = Timer(0); t && t->FRunning && Expired(*t)) {
    if (wb_Commute) wb_Commute->SendMsg(std::string("\x31\x07", 2));
    t->FRunning = 0;
  }
  if (KTime* t = Timer(1); t && t->FRunning && Expired(*t)) {
    Notice("「煞气不减丹」药效已过");
    t->FRunning = 0;
  }
  if (!wb_Role1) return;
  const bool inCave = InTrainingCave(FMapNo);
  CheckTrainingPill(wb_Role1->FAutoTrainPill, Timer(2), inCave, &Twb_Role::AutoUseTrainingPill, "停止,自动使用「练功丹」",
                    "离开练功山洞，「练功丹」药效结束", "「练功丹」药效已过");
  CheckTrainingPill(wb_Role1->FAutoInnerPill, Timer(3), inCave, &Twb_Role::AutoUseInnerForcePill,
                    "停止,自动使用「内力练功丹」",
                    "离开练功山洞，「内力练功丹」药效结束", "「内力练功丹」药效已过");
}

// The glow pictures of the four levels, two each, which the glow alternates with the
// animation frame. The world objects load them; without them nothing is drawn.

void Twb_Man::DrawTrainingAura(int32_t ViewX, int32_t ViewY) {
  if (FTrainLevel < 1 || FTrainLevel > 4 || !wb_ScreenPic || !wb_ScreenPic->Pixels) return;
  const Twb_PlainPic* pic = SessionValue(&TWorldState::wb_TrainingAuraPics)[static_cast<size_t>(FTrainLevel - 1)][FFrame % 2];
  if (!pic || !pic->Pixels) return;
  Twb_PlainPic& screen = *wb_ScreenPic;
  const int32_t left = FX - ViewX - pic->Width / 2, top = FY - ViewY - pic->Height / 2;
  // Each pixel becomes the larger of the glow and the scene, as signed words.
  for (int32_t y = std::max(0, -top); y < pic->Height && top + y < screen.Height; ++y) {
    const uint16_t* src = pic->Row(y);
    uint16_t* dst = screen.Row(top + y);
    for (int32_t x = std::max(0, -left); x < pic->Width && left + x < screen.Width; ++x) {
      uint16_t& d = dst[left + x];
      if (static_cast<int16_t>(src[x]) > static_cast<int16_t>(d)) d = src[x];
    }
  }
}
