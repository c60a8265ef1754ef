// The display counters of the battle units: the short-lived things the battle scene
// draws above a unit (floating labels that hop and settle, the speech text, the trail
// of life changes, the effect pictures). A message starts a display by setting its
// counter; here each counter runs once per unit update and the display ends when it
// reaches its length. The scene only reads them.
#include <algorithm>

#include "battle/DZ_Fight.h"

namespace {

constexpr uint8_t kPlainLength = 30;
constexpr uint8_t kLabelLength = 36;
constexpr uint8_t kArtLength = 55;

// Runs F over the used units of a list.
template <class Fn>
void EachUsed(Human* List, int32_t Count, Fn&& F) {
  const int32_t n = std::clamp<int32_t>(Count, 0, TDZ_Fight::kUnits);
  for (int32_t i = 0; i < n; ++i)
    if (List[i].Used != 0) F(List[i]);
}

// A counter that runs while not 0: one more, and back to 0 once it has reached
// Length. True when it ended on this update.
bool Count(uint8_t& Counter, uint8_t Length) {
  if (Counter == 0) return false;
  ++Counter;
  if (Counter < Length) return false;
  Counter = 0;
  return true;
}

// The hop of a floating label: from counter 1 it rises 22 pixels, falls 21, rises 9
// and falls 5, settling 5 pixels above where it started; from 36 on it stays.
int32_t Hop(uint8_t C) {
  if (C < 13) return -((13 - C) / 3);
  if (C <= 22) return C / 7;
  if (C <= 30) return -((31 - C) / 3);
  if (C <= 35) return 1;
  return 0;
}

template <size_t N>
void RunLabel(uint8_t& Counter, int32_t& Y, TShortText<N>& Text, uint8_t Length) {
  if (Counter == 0) return;
  Y += Hop(Counter);
  if (Count(Counter, Length)) Text.Clear();
}

}  // namespace

void TDZ_Fight::RunNumberTrails() {
  const auto run = [](Human& U) {
    if (U.DeltaTicks == 0) return;
    std::copy_backward(U.Trail, U.Trail + 30, U.Trail + 31);
    // A unit that went down keeps its trail running, but pushes no more numbers.
    U.Trail[0] = U.Down != 0 ? 0 : U.LifeDelta;
    U.LifeDelta = 0;
    if (Count(U.DeltaTicks, kPlainLength)) U.EffectD = 0;
  };
  EachUsed(FPlayers, FPlayerCount, run);
  EachUsed(FNpcs, FNpcCount, run);
}

void TDZ_Fight::RunEffectFrameB() {
  EachUsed(FPlayers, FPlayerCount, [](Human& U) { Count(U.EffectB, kPlainLength); });
}

void TDZ_Fight::RunEffectFrameF() {
  EachUsed(FPlayers, FPlayerCount, [](Human& U) { Count(U.EffectF, kPlainLength); });
}

void TDZ_Fight::RunEffectFrameG() {
  EachUsed(FPlayers, FPlayerCount, [](Human& U) { Count(U.EffectG, kPlainLength); });
}

void TDZ_Fight::RunTickerFrames() {
  EachUsed(FPlayers, FPlayerCount, [](Human& U) {
    // The repeat ticker cycles from 0 while its number is shown, not only once started.
    if (U.RepeatKind != 0 && U.RepeatValue > 0) {
      ++U.RepeatFrame;
      if (U.RepeatFrame >= kPlainLength) {
        U.RepeatFrame = 0;
        U.RepeatNumber = 0;
      }
    }
    if (Count(U.ExtraFrame, kPlainLength)) U.ExtraNumber = 0;
  });
}

void TDZ_Fight::RunEffectFrameH() {
  EachUsed(FPlayers, FPlayerCount, [](Human& U) {
    Count(U.EffectH, kPlainLength);
    if (U.LoopFrame == 0) return;
    // Mode 6 holds the count, but a count at its end still resets.
    if (U.LoopMode != 6) ++U.LoopFrame;
    if (U.LoopFrame >= kPlainLength) U.LoopFrame = 0;
  });
}

void TDZ_Fight::RunTalkFrames() {
  const auto run = [](Human& U) {
    if (Count(U.TalkFrame, kPlainLength)) U.TalkText.Clear();
  };
  EachUsed(FPlayers, FPlayerCount, run);
  EachUsed(FNpcs, FNpcCount, run);
}

void TDZ_Fight::RunLabelBounce() {
  const auto run = [](Human& U) { RunLabel(U.MissOn, U.MissY, U.MissText, kLabelLength); };
  EachUsed(FPlayers, FPlayerCount, run);
  EachUsed(FNpcs, FNpcCount, run);
}

void TDZ_Fight::RunPlayerLabels() {
  EachUsed(FPlayers, FPlayerCount, [](Human& U) {
    RunLabel(U.ArtOn, U.ArtY, U.ArtText, kArtLength);
    RunLabel(U.TwinOn, U.TwinY, U.TwinText, kLabelLength);
    if (Count(U.StrikeOn, kLabelLength)) U.StrikeText.Clear();
    RunLabel(U.BoostOn, U.BoostY, U.BoostText, kLabelLength);
  });
}
