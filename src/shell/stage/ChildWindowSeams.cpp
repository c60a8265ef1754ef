// What the child windows read and change above the world: the stage controller's name
// rules, the per-character settings and the command panel; and the openers the world
// still reaches its features' windows by.
#include <utility>

#include "features/boards/Qor_FaceOffForm.h"
#include "features/children/ChildWindowLink.h"
#include "hud/CommandForm.h"
#include "shell/login/GameSet.h"
#include "shell/stage/GameSeams.h"
#include "shell/stage/StageContext.h"

void InstallChildWindowSeams() {
  TChildWindowLink link;
  link.ValidName = [](const std::string& name) { return StageContext() ? StageContext()->IsValidName(name) : false; };
  link.Unstorable = [](uint16_t item) { return wb_GameSet && wb_GameSet->IsUnstorableItem(0, item); };
  link.KeepFlags = [](bool second) -> uint8_t* {
    if (!wb_GameSet) return nullptr;
    return second ? wb_GameSet->FKeepFlagsB.data() : wb_GameSet->FKeepFlagsA.data();
  };
  link.RebuildDiscardList = [] {
    if (wb_GameSet) wb_GameSet->BuildDiscardList();
  };
  link.RememberItemTag = [](uint8_t tag) {
    if (wb_CommandForm) wb_CommandForm->FUseItemTag = tag;
  };
  link.RememberNanny = [](int32_t id) {
    if (wb_CommandForm) wb_CommandForm->FNannyId = id;
  };
  link.OpenAppearanceChooser = [](uint8_t face, uint8_t figure) { OpenChildFaceOffForm(face, figure); };
  SetChildWindowLink(std::move(link));
}
