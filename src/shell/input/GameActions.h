#pragma once
// The game's steps that the input rules take directly: the hotkeys' game-master and
// HUD switches, the cursor actions' gifts, placements and advanced work, and the
// feature windows the presses test for. Like the game's input side
// (shell/stage/GameInputSeams.h) these are no seam: the rules and the game are one
// library and no test of the rules puts a fake in their place.
// What the game does not hold yet names itself in the register of what is not built.
#include <cstdint>
#include <string>

#include "platform/Types.h"

class TObject;
class Twb_GrBasic;

namespace GameActions {

// ---- Keys ----
// Alt+Space: the message log's next display mode.
void CycleScreenMessageMode();
// Ctrl held shows the gauges' numbers.
void SetCtrlHeld(bool held);
bool AssistantTakesKey(uint16_t key, TShiftState shift);
void ToggleAssistant();
void ReloadTuningSettings();
// The map view's scroll direction: 0 none, 1 down, 2 right, 3 up, 4 left.
void SetMapScroll(int direction);
// The game master's switches and the answers of the texts it asks for.
void OpenGMWindow();
void ToggleGMMonitor();
void GotoMapPoint(bool ok, const std::string& text);
void RunEventByNumber(bool ok, const std::string& text);
void SetGMHeadquarters(bool ok, const std::string& text);
// The scene controller notes that the game master's headquarters request was sent.
void NoteGMHeadquartersSent();

// ---- Presses ----
// The pop-up is the ranking pop-up that any press hides.
bool IsRankingPopup(const Twb_GrBasic* popup);
// The mouse rests on a button: the famous-fight window sets its mode buttons' cursors.
void HoverButton(const Twb_GrBasic* button);
// The recipe chooser's flag and the choice dialog's pending item are cleared.
void ClearRecipeChoice();
// The contest NPCs' windows. Open: the lobby, the camp selection or the ranking window
// exists. The lobby is made and put on the stack when missing, refreshed and shown;
// the martial-arts conference window is made when missing and opened at a page.
bool ContestWindowsOpen();
void OpenContestLobby();
void OpenContestPage(int32_t page, int32_t sub);

// ---- The cursor's actions ----
// Gives the item to another figure (not the own one) with the give code and the
// item's stack size, clears the item-bar slot and takes the item out of the bag;
// false when the object is no other figure.
bool GiveItemTo(TObject* o, int code, uint16_t itemNo, uint8_t shortcutSlot);
// The own figure has a placed object of that resource kind (4 snowman, 6 sand castle).
bool OwnsResource(int kind);
void BuildSandCastle();
// The advanced skills' automatic work: the next step with the tool in hand, and the
// click's armed work action.
void SendWorkRequest();
void SetSkillActionKind(int kind);
void HideBagWindow();
void ClearChildActions();
bool ShortcutHoldsItem(uint8_t slot);
// When the slot's item is the item bar's current selection, the slot is emptied.
void ReleaseShortcutSelection(uint8_t slot);
void ShowBoardingInvitation();
// The garden-practice window (open and not done) got a press at its stored point.
bool PressGardenPractice();
// The recipe chooser is open: its pending choice item is used and it finishes.
bool FinishComposeChoice();
// The shared choice dialog holds a pending item.
bool ChoiceHasPendingItem();

}  // namespace GameActions
