// The hints of the guided battles: the talk table of the battle map, shown one entry
// after another. While hints show, the control panel is hidden and the view centres
// on the unit each hint speaks about; a hint stays the longer the longer its text.
#include <string>

#include "battle/DZ.h"
#include "battle/DZ_Fight.h"
#include "battle/FightRules.h"
#include "engine/util/FileLog.h"
#include "platform/SysUtils.h"
#include "ui/MenuHandler.h"
#include "world/ControlState.h"
#include "world/MapEvents.h"

namespace {

using fight_rules::OneOf;

constexpr int32_t kFirstWaitMs = 2000;
constexpr int32_t kMsPerByte = 38, kBaseMs = 800;
// Entries 0..62 can be shown; the index must stay within the table of 65.
constexpr int32_t kShownHints = 63;
constexpr int32_t kHintTable = 65;
constexpr int32_t kAnyUnit = 65535;

// A speaker read as a signed word (-1) names any present unit.
bool IsAnyUnit(int32_t Speaker) { return Speaker == -1 || Speaker == kAnyUnit; }

// The battle scene's talk window shows the hint on screen while the panel is away.
void SetTalkShown(bool Shown) {
  if (TDZ* scene = wb_DZ) scene->FTalkShown = Shown ? 1 : 0;
}

void SetPanelShown(bool Shown) {
  Twb_MenuHandler* menus = wb_MenuHandler;
  TControlState* panel = wb_ControlState;
  if (!menus || !panel) return;
  if (Shown)
    menus->ShowLater(panel);
  else
    menus->HideLater(panel);
}

}  // namespace

void TDZ_Fight::StepHints() {
  if (!OneOf(FBattleKind, {3, 6, 9, 18, 32})) return;
  if (FStage == 6) {
    if (FPanelHidden != 0) SetTalkShown(false);
    FPanelHidden = 0;
    return;
  }
  TGTime* timer = FTimers[1].get();
  if (!timer) return;
  const int32_t index = timer->Counter + FHintBase;
  if (index < 0 || index >= kHintTable) {
    WriteErrorLog(Format("battle hint %d is past the hint table", index));
    return;
  }
  FHintIndex = static_cast<uint8_t>(index);
  if (FHintTime == 0) FHintTime = kFirstWaitMs;
  if (timer->ElapsedMs() <= static_cast<uint32_t>(FHintTime) && index != 0) return;
  // The talk table holds 64 entries; the 65th reads as the end of the sequence.
  const TTalkLine entry = index < static_cast<int32_t>(FTalkTable.size()) ? FTalkTable[static_cast<size_t>(index)]
                                                                          : TTalkLine{};
  if (index < kShownHints && entry.Speaker != 0) {
    if (FPanelHidden == 0) {
      SetPanelShown(false);
      FPanelHidden = 1;
    }
    FHintShown = FTalkIndex = static_cast<uint8_t>(index);
    SetTalkShown(true);
    const std::string text = wb_MapEvents ? wb_MapEvents->GetText(entry.Text) : std::string();
    FHintTime = kMsPerByte * static_cast<int32_t>(text.size()) + kBaseMs;
    const int32_t n = UnitScanCount();
    for (int32_t i = 0; i < n; ++i) {
      const Human& u = FUnits[i];
      if (u.Used == 0 || (!IsAnyUnit(entry.Speaker) && u.CharId != entry.Speaker)) continue;
      ScrollViewTo(u.PixelX, u.PixelY);
      break;
    }
    timer->Tick();
    return;
  }
  if (entry.Speaker == 0 && FPanelHidden != 0) {
    ScrollViewTo(FPlayers[0].PixelX, FPlayers[0].PixelY);
    SetPanelShown(true);
    SetTalkShown(false);
    FPanelHidden = 0;
  }
}
