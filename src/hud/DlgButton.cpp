/*
 * A button that shows the name of a chat channel and moves to the next one at each press,
 * reporting the new index through OnStep. The names are collected once at construction, while the
 * wrapping is decided anew at each press. A panel's own copy takes its names and starting channel
 * from the control form.
 */
#include "hud/DlgButton.h"

#include "items/ChatAsks.h"
#include "hud/ControlForm.h"
#include "hud/PanelStandIn.h"
#include "net/Commute.h"
#include "ui/MenuHandler.h"
#include "world/SceneState.h"
#include "world/WorldState.h"

Twb_DlgButton::Twb_DlgButton(Twb_GrBasic* parent, bool tableList, bool gameMaster) : Twb_Button(parent), FTableList(tableList) {
  const int count = tableList ? Twb_ControlForm::kTableChannels
                              : (gameMaster ? Twb_ControlForm::kNormalChannels : Twb_ControlForm::kNormalChannels - 1);
  // The table list ignores the game master flag; in the normal list a game master gets one name
  // more.
  for (int i = 0; i < count; ++i) FNames.emplace_back(Twb_ControlForm::ChannelName(tableList, i));
  Picture = -1;
  // The channel's name in yellow.
  FontColor = 0xFFE0;
  Visible = true;
  Enabled = true;
  // Comes after the names are filled, since the caption is taken from them.
  SetIndex(0);
}

void Twb_DlgButton::SetIndex(int32_t index) {
  // An index without a name is still stored; the caption is then empty.
  FIndex = index;
  SetCaption(index >= 0 && static_cast<size_t>(index) < FNames.size() ? FNames[static_cast<size_t>(index)]
                                                                       : std::string());
}

void Twb_DlgButton::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  TPoint at;
  if (MouseInside(handler, at)) handler.Hover = this;
}

bool Twb_DlgButton::GuestMode() { return wb_Commute && wb_Commute->FGuestServer && !wb_Commute->FCrossServerMode; }

int32_t Twb_DlgButton::NextIndex(int32_t index, bool gameMaster, bool threeEntries, bool editionLimit) {
  int32_t next = index + 1;
  // From 7 a game master goes on to 8 and then to 0, others go straight to 0. Three entries wrap
  // after 2, and the edition limit wraps after 6.
  if (next >= (gameMaster ? 9 : 8)) next = 0;
  if (threeEntries && next >= 3) next = 0;
  // Customer service and the broadcast are never reached under the edition flags.
  if (editionLimit && next >= 7) next = 0;
  return next;
}

void Twb_DlgButton::MouseDown(TShiftState, int, int) {
  // The wrapping follows the modes as they are now; the names stay those of the list
  // made with the button.
  const int32_t next =
      NextIndex(FIndex, SessionValue(&TWorldState::wb_GMFlag) != 0, FTableList || GuestMode(), chat_asks::Settings("edition flags of the channel button").EditionLimits);
  SetIndex(next);
  if (OnStep) OnStep(next);
}

Twb_DlgButton* NewPanelChannelButton(Twb_GrBasic* Parent, bool GameMaster) {
  const Twb_ControlForm* panel = wb_ControlForm;
  const Twb_DlgButton* own = panel ? panel->FChannelButton : nullptr;
  auto* b = new Twb_DlgButton(Parent, own && own->FTableList, GameMaster);
  b->Visible = true;
  b->Enabled = true;
  // Replaces the names the constructor made, so both buttons show the same list; it has to precede
  // SetIndex, which picks the caption from it.
  if (own) b->FNames = own->FNames;
  b->SetIndex(panel ? panel->FChannel : 0);
  return b;
}
