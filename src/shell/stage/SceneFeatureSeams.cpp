// What the world and the scene ask of the control panel and of the feature families
// above them: the panel's highlight key, contest flags and map name, and the land
// plots and houses that live with the world.
#include <memory>

#include "features/gm/GMForm.h"
#include "features/houses/Wix_homeHandle.h"
#include "features/martial/DrillWugon.h"
#include "features/martial/MartialLink.h"
#include "hud/ControlForm.h"
#include "scene/SceneFeatureLink.h"
#include "shell/MainForm.h"
#include "shell/stage/StageContext.h"
#include "shell/stage/GameSeams.h"
#include "world/PanelLink.h"

namespace {

// The land plots and houses, lent to wb_HomeHandle for as long as the world holds them.
class THomeHandlePart final : public TWorldPart {
 public:
  THomeHandlePart() { wb_HomeHandle = &FHandle; }
  ~THomeHandlePart() override {
    if (wb_HomeHandle == &FHandle) wb_HomeHandle = nullptr;
  }

 private:
  Twix_homeHandle FHandle;
};

}  // namespace

void InstallPanelLink() {
  SetPanelLink({
      [](int32_t npc, int32_t x, uint8_t mark, int32_t y) {
        if (wb_ControlForm) wb_ControlForm->AttackCampNpc(npc, x, mark, y);
      },
      [](int32_t group) {
        if (wb_ControlForm) wb_ControlForm->ShuffleNpcPositions(group);
      },
      [] { return wb_ControlForm && wb_ControlForm->InArenaEventMap(); }});
}

// The learning and practice windows' answers from the login and the stage: server
// kind 1 is the restricted one; the online-hours switch stays off; the online time is
// counted in 5,000 ms units.
void InstallMartialLink() {
  SetMartialLink({[] { return Form1 && Form1->FServerKindFlags[0]; }, [] { return false; },
                  [] {
                    const TStageContext* stage = StageContext();
                    return stage ? static_cast<int32_t>(uint64_t{stage->FOnlineUnits} * 5 / 3600) : 0;
                  },
                  [](int32_t art, int32_t kind) {
                    if (TStageContext* stage = StageContext()) stage->SendPractice(art, kind);
                  }});
}

void InstallSceneFeatureLink() {
  InstallMartialLink();
  SetSceneFeatureLink({[]() -> std::unique_ptr<TWorldPart> { return std::make_unique<THomeHandlePart>(); }});
  // The game master's attribute command starts the main form's monitor.
  SetGMShellLink({[] {
    if (Form1) Form1->FGMRepeat = true;
  }});
}
