#include "hud/DlgButton.h"

#include "hud/ControlForm.h"

Twb_DlgButton::Twb_DlgButton(Twb_GrBasic* parent, bool tableList, bool gameMaster) : Twb_Button(parent), FTableList(tableList) {
  const int count = tableList ? Twb_ControlForm::kTableChannels
                              : (gameMaster ? Twb_ControlForm::kNormalChannels : Twb_ControlForm::kNormalChannels - 1);
  for (int i = 0; i < count; ++i) FNames.emplace_back(Twb_ControlForm::ChannelName(tableList, i));
  Picture = -1;
  Visible = true;
  Enabled = true;
  SetIndex(0);
}

void Twb_DlgButton::SetIndex(int32_t index) {
  FIndex = index;
  SetCaption(index >= 0 && static_cast<size_t>(index) < FNames.size() ? FNames[static_cast<size_t>(index)]
                                                                       : std::string());
}

void Twb_DlgButton::MouseDown(TShiftState, int, int) {
  // Past the last name back to the first; the table server has three channels to
  // step through.
  const int32_t last = FTableList ? 2 : static_cast<int32_t>(FNames.size()) - 1;
  const int32_t next = FIndex + 1 > last ? 0 : FIndex + 1;
  SetIndex(next);
  if (OnStep) OnStep(next);
}
