// The window stack's helpers for the TB kit's selection pop-up and the contest NPCs.
#include "net/Commute.h"
#include "ui/Button.h"
#include "ui/MenuHandler.h"
#include "ui/UiGame.h"
#include "ui/kits/TB_ComboBox.h"
#include "ui/kits/TB_Image.h"

namespace {
constexpr int32_t kLobbyNpc = 41246;
constexpr int32_t kConferenceNpc = 41247;
constexpr int32_t kContestMap = 15049;
}  // namespace

bool Twb_MenuHandler::ClickSelectPopup(TMouseButton button, TShiftState shift, int x, int y) {
  const bool left = button == TMouseButton::mbLeft;
  bool taken = true;
  if (auto* list = dynamic_cast<TB_SelectForm*>(Hover)) {
    // The pick may free the pop-up (its owner answered): Popup is read again below.
    if (left) list->MouseDown(shift, x, y);
  } else if (auto* b = dynamic_cast<Twb_Button*>(Hover)) {
    if (left) b->MouseDown(shift, x, y);
    return true;
  } else if (auto* image = dynamic_cast<TB_Image*>(Hover)) {
    if (left) {
      // The thumb's drag ends at the release, which goes to the focus.
      SetFocus(image);
      MouseFlags |= 3;
      image->MouseDown(shift, x, y);
    }
    return true;
  } else {
    taken = false;
  }
  if (Twb_GrBasic* popup = Popup) {
    popup->SetVisible(false);
    CancelShow(popup);
    Popup = nullptr;
  }
  return taken;
}

void Twb_MenuHandler::ClickContestNpc(int32_t npcNumber) {
  IUiGame& game = UiGame();
  if (wb_Commute && wb_Commute->FUseSecondSocket && game.OwnMapNo() == kContestMap) {
    wb_Commute->SendMsg("1a");
    return;
  }
  if (game.ContestWindowsOpen()) return;
  if (npcNumber == kLobbyNpc)
    game.OpenContestLobby();
  else if (npcNumber == kConferenceNpc)
    game.OpenContestPage(5, 255);
}
