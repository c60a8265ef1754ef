/*
 * Builds the control panel with its pictures, switches, chat line and channel buttons, and
 * rearranges it when the player folds a bar or cycles the second log. A press on a switch changes
 * a stored flag or step first and then places the widgets from the new value. StoreLayout saves
 * that state as four bytes, and RestoreLayout brings it back through the same toggles, so a
 * restored panel goes through the same placing code as a clicked one. The second log, the column
 * of system buttons and the war HUD are separate objects reached through globals, which are tested
 * for null before use.
 */
#include "hud/ControlForm.h"

#include <algorithm>

#include "engine/util/FrameClock.h"
#include "engine/util/NotBuilt.h"
#include "battle/Qor_Warkind_19_Form.h"
#include "hud/BirdButton.h"
#include "hud/DlgButton.h"
#include "hud/NoteForm2.h"
#include "hud/SysButton.h"
#include "platform/SysUtils.h"
#include "world/SceneState.h"
#include "ui/Button.h"
#include "ui/Editor.h"
#include "ui/MenuHandler.h"
#include "ui/WidgetPaint.h"
#include "world/WorldState.h"

namespace {

// A picture button of the panel at an offset from the panel's origin.
Twb_Button* AddButton(Twb_ControlForm* panel, int32_t dx, int32_t dy, int32_t w, int32_t h, const char* key) {
  // The panel is handed over as the button's parent. Offsets may be negative: a dy of -166 puts
  // the button above the panel's upper edge, at 434 while the panel's top is 600.
  auto* b = new Twb_Button(panel);
  b->SetBounds(dx, dy, w, h);
  SetButtonPicture(*b, key);
  b->Visible = true;
  b->Enabled = true;
  return b;
}

}  // namespace

Twb_ControlForm::Twb_ControlForm() {
  SetBounds(0, 600, 800, 170);
  SetBorderWidth(0);
  IWidgetPaint& p = WidgetPaint();
  // The key yu003 is used twice, as the panel's own picture and as the third side picture.
  FPicForm = p.PictureNo("yu003");
  Picture = FPicForm;
  FPicBar = p.PictureNo("yu009");
  FPicCap = p.PictureNo("yu010");
  FPicFrame = p.PictureNo("yu022");
  FPicCell = p.PictureNo("yu023");
  FPicClock = p.PictureNo("yu008");
  FPicSide[0] = p.PictureNo("yu001");
  FPicSide[1] = p.PictureNo("yu002");
  FPicSide[2] = p.PictureNo("yu003");
  // Position is the gauge number, and both tables must keep the same order. The keys are not
  // ascending: gauge 0 takes yu016 and yu020, gauge 2 takes yu014 and yu018.
  static const char* const kLong[kGaugeCount] = {"yu016", "yu017", "yu014", "yu015"};
  static const char* const kShort[kGaugeCount] = {"yu020", "yu021", "yu018", "yu019"};
  for (int g = 0; g < kGaugeCount; ++g) {
    FPicLong[static_cast<size_t>(g)] = p.PictureNo(kLong[g]);
    FPicShort[static_cast<size_t>(g)] = p.PictureNo(kShort[g]);
  }
  // The format pads to three digits, so the first key is yu041. The extra pictures start at yu048,
  // which leaves seven keys before the two runs would overlap.
  for (size_t i = 0; i < FPicStatus.size(); ++i) FPicStatus[i] = p.PictureNo(Format("yu%.3d", 41 + static_cast<int>(i)));
  for (size_t i = 0; i < FPicExtra.size(); ++i) FPicExtra[i] = p.PictureNo(Format("yu%.3d", 48 + static_cast<int>(i)));

  // Built where ToggleUpperBar puts it for FCollapsed 0; the coordinates occur in both places and
  // have to be changed together.
  FCollapseSwitch = AddButton(this, 20, -166, 19, 19, "yu011");
  FCollapseSwitch->OnPress = [this](TShiftState, int) { ToggleUpperBar(); };
  FItemBarSwitch = AddButton(this, 344, -139, 21, 31, "yu004");
  FItemBarSwitch->OnPress = [this](TShiftState, int) { ToggleItemBar(); };
  // This switch and the next start where CycleSecondLog puts them when the second log's top is 108
  // pixels above the panel's: -108 - 57 is -165, and -108 - 52 is -160.
  FLogSwitch = AddButton(this, 761, -165, 19, 19, "yu007");
  FLogSwitch->OnPress = [this](TShiftState, int) { CycleSecondLog(); };
  FBirdModeSwitch = AddButton(this, 743, -160, 18, 19, "yu006");
  FBirdModeSwitch->OnPress = [this](TShiftState, int) { CycleBirdMode(); };

  FChatEditor = new Twb_Editor(this);
  FChatEditor->SetBounds(259, -20, 277, 20);
  FChatEditor->SetMaxLength(84);
  FChatEditor->Visible = true;
  FChatEditor->Enabled = true;
  FChatEditor->OnEnter = [this](uint16_t&, TShiftState) { SendChatLine(); };
  FChatEditor->OnUp = [this](uint16_t&, TShiftState) { HistoryBack(); };
  FChatEditor->OnDown = [this](uint16_t&, TShiftState) { HistoryForward(); };

  FChannelListButton = AddButton(this, 164, -20, 18, 18, "yu026");
  FChannelListButton->OnPress = [this](TShiftState, int) { OpenChannelPop(); };
  FChannelButton = new Twb_DlgButton(this, TableListInForce() || Twb_DlgButton::GuestMode(), SessionValue(&TWorldState::wb_GMFlag) != 0);
  FChannelButton->SetBounds(182, -20, 76, 20);
  // The channel is stored before the focus moves, so that the chosen value holds whichever chat
  // line receives the keys.
  FChannelButton->OnStep = [this](int32_t index) {
    FChannel = index;
    // The war HUD's own chat line takes the keys while it stands in for the panel.
    if (wb_Warkind19Form && !Visible)
      wb_Warkind19Form->SetChannel(index);
    else if (FChatEditor && wb_MenuHandler)
      wb_MenuHandler->SetFocus(FChatEditor);
  };
  FBird = new Twb_BirdButton(this);
  CreateShortcutRows();

  FLastChatTime = wb_NowTime;
}

// ---- Switches ----

int32_t Twb_ControlForm::SecondLogTop() const { return wb_NoteForm2 ? wb_NoteForm2->Top : 0; }

// Flips between 0 and 1 and moves only the switch, by 108 pixels.
void Twb_ControlForm::ToggleUpperBar() {
  FCollapsed = FCollapsed ? 0 : 1;
  if (FCollapseSwitch) FCollapseSwitch->SetBounds(20, FCollapsed ? -58 : -166, 19, 19);
}

void Twb_ControlForm::ToggleItemBar() {
  FItemBarHidden = FItemBarHidden ? 0 : 1;
  ApplyItemBarLayout();
}

// Works from FItemBarHidden alone and does not change it, so calling it again gives the same
// result. Page buttons and shortcut widgets are shown or hidden together, and empty places in
// either list are skipped.
void Twb_ControlForm::ApplyItemBarLayout() {
  const bool shown = FItemBarHidden == 0;
  if (FItemBarSwitch) FItemBarSwitch->SetBounds(344, shown ? -139 : -53, 21, 31);
  for (Twb_Button* b : FPageButtons)
    if (b) b->SetVisible(shown);
  for (Twb_GrBasic* w : FShortcutWidgets)
    if (w) w->SetVisible(shown);
}

// Cycles 0, 1, 2 and back to 0. The log is visible only in step 0; steps 1 and 2 both hide it, so
// after hiding it takes two more presses to bring it back.
void Twb_ControlForm::CycleSecondLog() {
  const uint8_t old = FLogStep;
  FLogStep = old >= 2 ? 0 : static_cast<uint8_t>(old + 1);
  // Decided from the old step, because FLogStep has already been moved on by this point.
  const bool show = old == 2;
  // Shown, the two switches sit 57 and 52 pixels above the second log.
  const int32_t base = show ? SecondLogTop() - Top : 0;
  // With the log hidden the base is 0, and both switches come down to just above the panel.
  if (FLogSwitch) FLogSwitch->SetBounds(761, base - 57, 19, 19);
  if (FBirdModeSwitch) FBirdModeSwitch->SetBounds(743, base - 52, 18, 19);
  if (Twb_NoteForm2* log = wb_NoteForm2) {
    // Hidden, it lets go of the focus and the hover it held.
    if (wb_MenuHandler) wb_MenuHandler->ShowForm(log, show);
    log->SetVisible(show);
  }
}

void Twb_ControlForm::CycleBirdMode() {
  if (FBird) FBird->CycleMode();
}

// Takes the four bytes in the order StoreLayout writes them. For the first three, any value other
// than 0 counts as 1.
void Twb_ControlForm::RestoreLayout(const std::array<uint8_t, 4>& layout) {
  // Each switch is set to the opposite of what was stored and then toggled, so that
  // the toggle places what belongs to it.
  FCollapsed = layout[0] != 0 ? 0 : 1;
  FItemBarHidden = layout[1] != 0 ? 0 : 1;
  // Sets the step that comes before the wanted one. A stored 0 becomes 2 and the cycle shows the
  // log at 0; a stored 1 or 2 becomes 0 and ends at 1, hidden in both cases. A higher value leaves
  // the step alone, and it simply advances by one.
  if (layout[3] == 0)
    FLogStep = 2;
  else if (layout[3] <= 2)
    FLogStep = 0;
  // The toggles have to run after the flags are preset; run earlier, they would flip the old
  // state, and the widgets would no longer agree with the flags.
  ToggleUpperBar();
  ToggleItemBar();
  CycleSecondLog();
  // The column from the first button's goal: each button set to the opposite, then
  // toggled, so that all six slide to the stored place.
  for (Twb_SysButton* b : wb_SysButtons)
    if (b) {
      b->FCollapsed = layout[2] != 0 ? 0 : 1;
      b->ToggleSlide();
    }
}

void Twb_ControlForm::StoreLayout(std::array<uint8_t, 4>& layout) const {
  layout[0] = FCollapsed;
  layout[1] = FItemBarHidden;
  // One button speaks for the whole column, since RestoreLayout gives them all the same state. If
  // there is no first button, the caller's value in this place is kept.
  if (const Twb_SysButton* first = wb_SysButtons[0]) layout[2] = first->FCollapsed;
  layout[3] = FLogStep;
}
