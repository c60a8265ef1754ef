// The combo light and the effect show (see CooperateLight.h). Both run on the frame
// clock, so that a test can step them.
#include "battle/CooperateLight.h"

#include "battle/DZ_Fight.h"
#include "engine/MrgFile.h"
#include "engine/pictures/ScreenPics.h"
#include "engine/util/FrameClock.h"
#include "battle/KFManager.h"
#include "text/Chinese.h"
#include "battle/BattleState.h"

namespace {

constexpr uint32_t kLightFrameMs = 50;
constexpr uint32_t kShowFrameMs = 20;
constexpr int32_t kShowFrames = 17;
constexpr int32_t kHalo = 150;

struct TLightKind {
  const char* Archive;
  const char* Key;
  int32_t Size;
  uint8_t Frames;  // the frame at which a pass ends (kind 2 starts again)
};
// Indexed by kind. Kinds 0 and 2 share one picture; they differ only at the end of a pass, in
// Draw.
constexpr TLightKind kLights[3] = {
    {"pic\\KongFu6.mrg", "383", 180, 17}, {"pic\\KongFu7.mrg", "399", 80, 8}, {"pic\\KongFu6.mrg", "383", 180, 17}};

bool InRange(uint8_t V, uint8_t Low, uint8_t High) { return V >= Low && V <= High; }

bool ShowsSpecialArt(uint8_t A) { return InRange(A, 17, 19) || InRange(A, 21, 42) || InRange(A, 59, 62); }
bool ShowsInnerState(uint8_t Inner) { return InRange(Inner, 34, 43) || Inner == 73; }

// The text colour of a show frame: mode 2 and mode 3 differ in the last two rows.
int32_t ShowColour(uint8_t Mode, int32_t Frame) {
  // The colours repeat every four frames: frame 6 leaves 2 and is 0xFFFF in both modes, frame 7
  // leaves 3 and depends on the mode.
  switch (Frame % 4) {
    case 1: return 0x0000;
    case 2: return 0xFFFF;
    case 3: return Mode == 2 ? 0xFFE0 : 0xAD60;
    default: return Mode == 2 ? 0xF800 : 0xA800;
  }
}

}  // namespace

void StartCooperateLight(uint8_t Kind) {
  TBattleState* battle = SessionState<TBattleState>();
  if (!battle) return;
  std::unique_ptr<TQOR_CooperateLight>& wb_CooperateLight = battle->wb_CooperateLight;
  // An existing light is reused, so starting again swaps its picture and rewinds it but keeps its
  // target.
  if (!wb_CooperateLight) wb_CooperateLight = std::make_unique<TQOR_CooperateLight>();
  wb_CooperateLight->Start(Kind);
}

void TQOR_CooperateLight::Start(uint8_t LightKind) {
  // A kind without a picture is ignored.
  if (LightKind > 2) return;
  const TLightKind& k = kLights[LightKind];
  Twb_MrgFile archive(k.Archive);
  const int entry = archive.IndexOf(k.Key);
  auto picture = std::make_unique<Twb_Mem8bit>();
  // A missing entry does not stop the start: the light still becomes active and runs its frames,
  // and Draw tests the pixels before painting.
  if (entry >= 0) {
    archive.Seek(entry, 0);
    picture->LoadFromMrg(archive, entry);
  }
  picture->SetKeyFlags(1);
  picture->SetKeyColor(0);
  Picture = std::move(picture);
  Kind = LightKind;
  Frame = 0;
  Active = true;
  Clock = wb_NowTime;
}

void TQOR_CooperateLight::Draw() {
  if (!Active || Kind > 2) return;
  const TLightKind& k = kLights[Kind];
  // Cut before the frame steps, so this call paints the frame it began with. For kind 1, frame 2
  // covers rows 160 to 240.
  const TRect src{0, Frame * k.Size, k.Size, Frame * k.Size + k.Size};
  if (wb_NowTime - Clock >= kLightFrameMs) {
    ++Frame;
    Clock = wb_NowTime;
  }
  if (wb_ScreenPic && Picture && Picture->Pixels) wb_ScreenPic->DrawRectAdditive(TargetX, TargetY, *Picture, src, 1);
  // Frame counts past the last picture: for kind 1 the call that raises it to 8 still paints frame
  // 7, then ends the pass.
  if (Frame < k.Frames) return;
  Frame = 0;
  if (Kind == 2) return;
  Active = false;
  // The reset destroys this object, so no member may be used after it. The comparison leaves the
  // state's light alone when it is a different one.
  if (TBattleState* battle = SessionState<TBattleState>(); battle && battle->wb_CooperateLight.get() == this)
    battle->wb_CooperateLight.reset();
}

TQOR_PureShow::TQOR_PureShow() : Clock(wb_NowTime), Halo("048") {}

std::string TQOR_PureShow::GetStateText(uint8_t Code) const {
  int entry = -1;
  // Codes 17 to 31 map to entries 0 to 14 in order, but 59 and 60 are crossed (18 and 17). Codes
  // 34 to 42 have no name here, though Draw accepts them, and it then tries EffectB.
  if (InRange(Code, 17, 31)) entry = Code - 17;
  else if (Code == 32) entry = 15;
  else if (Code == 33) entry = 16;
  else if (Code == 59) entry = 18;
  else if (Code == 60) entry = 17;
  else if (Code == 61) entry = 19;
  else if (Code == 62) entry = 20;
  return entry < 0 ? std::string() : SpecialArtNames[static_cast<size_t>(entry)];
}

bool TQOR_PureShow::IsShowing(int32_t FighterId) const {
  const TSC_KFManager* kf = wb_KFManager;
  if (!kf) return false;
  // Each entry holds a fighter id and its frame counter; id 0 marks a free entry.
  for (const auto& s : kf->Shows)
    if (s[0] == FighterId) return true;
  return false;
}

void TQOR_PureShow::AddShow(int32_t FighterId) {
  TSC_KFManager* kf = wb_KFManager;
  if (!kf) return;
  // Does not look for an existing entry, so callers check IsShowing first to avoid a duplicate.
  for (auto& s : kf->Shows)
    if (s[0] == 0) {
      s = {FighterId, 0};
      return;
    }
}

void TQOR_PureShow::StepFrame(uint8_t Mode, size_t Entry) {
  TSC_KFManager* kf = wb_KFManager;
  if (Mode != 2 || !kf || Entry >= kf->Shows.size()) return;
  int32_t& frame = kf->Shows[Entry][1];
  // Set before the counter moves: frame 2 selects rows 300 to 449 of the stacked halo.
  HaloRect = TRect{0, kHalo * frame, kHalo, kHalo * frame + kHalo - 1};
  // All entries share this clock, so a step for one fighter delays the next step of any other by
  // 20 ms.
  if (wb_NowTime - Clock >= kShowFrameMs) {
    ++frame;
    Clock = wb_NowTime;
  }
}

void TQOR_PureShow::Draw(uint8_t Mode, int32_t X, int32_t Y, int32_t Unit) {
  TDZ_Fight* fight = wb_DZ_Fight;
  TSC_KFManager* kf = wb_KFManager;
  if (!fight || !kf || Unit < 0 || Unit >= TDZ_Fight::kUnits) return;
  Human& u = fight->FPlayers[Unit];
  if (!ShowsSpecialArt(u.EffectA) && !ShowsInnerState(u.EffectE)) return;
  if (!IsShowing(u.Id)) AddShow(u.Id);
  size_t entry = 0;
  while (entry < kf->Shows.size() && kf->Shows[entry][0] != u.Id) ++entry;
  // Reached when the table was full and AddShow found no free entry; the codes stay, so a later
  // call tries again.
  if (entry == kf->Shows.size()) return;
  // A reference into the table, so the text colour below already sees a counter that StepFrame has
  // just raised.
  auto& show = kf->Shows[entry];
  const auto end = [&show] { show = {0, 0}; };
  Twb_PlainPic* screen = wb_ScreenPic;
  const auto halo = [&] {
    if (screen && Halo.Picture && Halo.Picture->Pixels)
      screen->DrawRectAdditive(X - 75, Y - 120, *Halo.Picture, HaloRect, 1);
  };
  const auto text = [&](const std::string& Text, int32_t TextY) {
    if (screen && wb_Chinese && !Text.empty())
      wb_Chinese->DrawTextToPic(X - 35, TextY, 1, *screen, Text, 12, 100, 0, ShowColour(Mode, show[1]), 0);
  };
  if (Mode == 2) {
    // Frames 0 to 16 are shown. At 17 the entry is freed and EffectA cleared; with the code left
    // in place, the next call would enter the fighter again and restart the show.
    if (show[1] == kShowFrames) {
      end();
      u.EffectA = u.EffectB = 0;
      return;
    }
    StepFrame(Mode, entry);
    halo();
    std::string name = GetStateText(u.EffectA);
    if (name.empty()) name = GetStateText(u.EffectB);
    text(name, Y - 60);
  } else if (Mode == 3 && ShowsInnerState(u.EffectE)) {
    if (show[1] == kShowFrames) {
      end();
      u.EffectE = u.EffectB = 0;
      return;
    }
    // Mode 3 leaves the halo's frame to mode 2: it steps nothing itself.
    StepFrame(Mode, entry);
    // Uses the rectangle left by the latest mode 2 step, as StepFrame returns early in mode 3.
    if (u.EffectE == 43) halo();
    // States 34 to 43 map to names 0 to 9, and 73 to name 11.
    text(InnerStateNames[u.EffectE == 73 ? 11 : static_cast<size_t>(u.EffectE - 34)], Y - 109);
  }
}
