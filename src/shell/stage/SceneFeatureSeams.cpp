// What the scene asks of the feature families above it: the land plots and houses
// that live with the world; and the game master's monitor of the main form.
#include <memory>

#include "features/gm/GMForm.h"
#include "features/houses/Wix_homeHandle.h"
#include "scene/SceneFeatureLink.h"
#include "shell/MainForm.h"
#include "shell/stage/GameSeams.h"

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

void InstallSceneFeatureLink() {
  SetSceneFeatureLink({[]() -> std::unique_ptr<TWorldPart> { return std::make_unique<THomeHandlePart>(); }});
  // The game master's attribute command starts the main form's monitor.
  SetGMShellLink({[] {
    if (Form1) Form1->FGMRepeat = true;
  }});
}
