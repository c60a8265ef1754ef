// The game's keyboard rules: the fixed hotkeys (HUD bars, short-cut bars,
// battle skills, world map, screenshot, leap, game-master tools), then the modal
// owner, the scene modes and the focused editor or memo. A key nobody takes while the
// control panel is up moves the focus to the chat line, so typing anywhere on the map
// writes there (the character itself arrives through KeyPress).
#include <algorithm>
#include <iterator>

#include "engine/Folders.h"
#include "engine/pictures/Bitmap24.h"
#include "engine/util/BackBuffer.h"
#include "engine/util/GameNotice.h"
#include "engine/util/Ranges.h"
#include "engine/util/WireBytes.h"
#include "net/Commute.h"
#include "net/requests/GMRequests.h"
#include "net/requests/OtherRequests.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/SysUtils.h"
#include "text/LocaleText.h"
#include "shell/input/GameActions.h"
#include "shell/stage/GameInputSeams.h"
#include "shell/input/InputRules.h"
#include "ui/Cursor.h"
#include "ui/GrBasic.h"
#include "ui/MenuHandler.h"
#include "ui/MessageForm.h"
#include "ui/Screenshot.h"
#include "ui/StageRoutes.h"
#include "ui/TextEntry.h"
#include "ui/TextInputForm.h"
#include "hud/DZ_Menu.h"

namespace {
// The game master's commands by kind, for the notice of the replay.
constexpr const char* kGMCommandNames[] = {
    "",           "禁言",         "解言",     "跳到玩家身边",     "断线",       "锁帐号",     "查玩家IP",
    "抓某人到身边", "帮玩家改名字", "查询玩家被锁状况", "关人",   "放人",       "要物品",     "删组织",
    "查玩家ID",   "查玩家属性",   "查玩家被关状况",   "观战",   "解锁",       "地表透明",   "战斗插槽",
    "查询实战经验",
};

// Relies on the key codes of left, up, right and down being consecutive; the scroll table in
// GeneralKey is indexed in the same order.
bool IsArrow(uint16_t key) { return key >= VK_LEFT && key <= VK_DOWN; }

// Game masters with the character numbers the tools are meant for.
bool IsGMCharacter(const TUiInputState& s) {
  // The flag alone is not enough: number 1100 passes, 1101 does not, and beyond that only the
  // small block at 2750001 counts.
  return s.GMFlag && (s.CharacterNo < 1101 || Within(static_cast<int32_t>(s.CharacterNo), 2750001, 2750005));
}

bool IsHeadquartersKeyMap(int32_t map) { return Within(map, 4, 6) || map == 1018 || map == 1020; }

// Without the input form nothing is asked and the answer is never called.
void AskGMText(const std::string& prompt, std::function<void(bool, const std::string&)> answer) {
  if (wb_TextInputForm) wb_TextInputForm->AskText(prompt, std::move(answer));
}
}  // namespace

std::string TInputRules::ScreenshotFolderPart(std::string name) {
  // The server's name becomes part of a folder name: it may not lead out of the
  // program folder nor into a folder below the day's one.
  std::erase_if(name, [](char c) { return c == '/' || c == '\\'; });
  // Runs after the slashes are gone because removing one can bring two dots together: "./." turns
  // into ".." and then into nothing. Before that step the pair would slip through. "a...b" ends as
  // "a.b", and the result may be empty.
  for (size_t at = name.find(".."); at != std::string::npos; at = name.find(".."))
    name.erase(at, 2);
  return name;
}

// Offers the key in a fixed order: an open map window, the assistant, the hotkeys, then the
// general rules. The first taker ends it.
void TInputRules::KeyDown(Twb_MenuHandler& h, uint16_t& key, TShiftState shift) {
  // Keys keep their order behind a press that waits for the next draw.
  TClientUiInput& game = ClientUiInput();
  // Any key closes the open map and is used up by that. The flag is cleared even if the window
  // does not exist, or every later key would be swallowed here.
  if (h.MapOpen) {
    h.MapOpen = 0;
    if (Twb_GrBasic* map = game.GamePart(TUiPart::WorldMap)) h.HideLater(map);
    return;
  }
  if (h.ShowMapOpen) {
    h.ShowMapOpen = 0;
    if (Twb_GrBasic* map = game.GamePart(TUiPart::ShowMap)) h.HideLater(map);
    return;
  }
  if (GameActions::AssistantTakesKey(key, shift)) return;
  // One snapshot serves both steps, so GeneralKey does not see in it what a hotkey has just
  // changed.
  const TUiInputState state = game.InputState();
  if (Hotkey(h, key, shift, state)) return;
  GeneralKey(h, key, shift, state);
}

// The tests run from top to bottom and the first match decides. True ends the key; false hands it
// to GeneralKey, which also happens after some hotkeys have acted, such as Alt+Z, the F9 monitor
// or F11 in battle.
bool TInputRules::Hotkey(Twb_MenuHandler& h, uint16_t& key, TShiftState shift, const TUiInputState& state) {
  TClientUiInput& game = ClientUiInput();
  IStageRoutes* stage = PresentStageRoutes();
  const bool alt = shift & ssAlt, ctrl = shift & ssCtrl;
  const bool gameStage = stage && stage->InGameStage();
  const int scene = game.SceneKind();
  const bool hasScene = scene >= 0;
  const bool battle = InBattle(state);
  const bool modal = h.ModalFlags != 0;
  Twb_Cursor* cursor = wb_Cursor;
  Twb_GrBasic* panel = game.GamePart(TUiPart::ControlPanel);
  const bool panelShown = panel && panel->Visible;

  // Esc is used up on every stage, though only the game stage acts on it.
  if (key == VK_ESCAPE) {
    if (gameStage) game.EscapeKey();
    return true;
  }
  // Alt+F4 allows the close and goes on to the general part (not to F4's short-cut).
  if (alt && key == VK_F4) {
    if (stage) stage->NoteAltF4();
    return false;
  }
  if (alt && key == VK_SPACE) {
    GameActions::CycleScreenMessageMode();
    return true;
  }
  if (ctrl && key == 'M' && !battle) {
    // The integer division picks out maps 9500 to 9599.
    if (game.MapNo() / 100 == 95) {
      AddNotice("农场内无法使用地图");
    } else {
      // KeyDown tests this flag first, so the next key pressed closes the map again.
      h.MapOpen = 1;
      h.SetFocus(game.GamePart(TUiPart::WorldMap));
      game.ResetWorldMapPage();
      if (wb_MsgSender) SendMapOpened(*wb_MsgSender);
    }
    return true;
  }
  if (alt && key == 'P' && hasScene) {
    Screenshot(h, state);
    return true;
  }
  if (alt && key == 'J' && hasScene) {
    const bool armed = cursor && cursor->OneShot;
    // When one of these conditions fails the key is used up silently; only missing leap gear gives
    // a notice.
    if (scene == kSceneTileMap && !battle && !state.HasMount && !state.OnShip && state.CartNo == 0 && !modal &&
        !armed) {
      if (state.LeapGear) {
        game.ArmLeap();
        h.SetFocus(panel);
      } else {
        AddNotice("内力不足");
      }
    }
    return true;
  }
  if (alt && key == 'T' && state.GMFlag && hasScene) {
    if (state.GMWindowTarget != 0 && wb_MsgSender)
      h.KeepGMCommand(SendGMCommand(*wb_MsgSender, state.GMWindowTarget, 3, state.GMWindowText));
    return true;
  }
  if (alt && key == 'Z' && state.GMFlag && Within(state.OwnMapNo, 90, 400)) {
    ReplayGMCommand(h, state);
    return false;
  }
  // Holding Ctrl swaps cursor kind 10 for 2, and KeyUp swaps it back on release.
  if (key == VK_CONTROL && cursor && cursor->Kind == 10) {
    cursor->SetKind(2);
    return true;
  }
  const bool functionKey = key >= VK_F1 && key <= VK_F12;
  // The battle tests for Alt and Ctrl have to stand before the upper bar's, or Alt+F1 in battle
  // would press short-cut button 1.
  if (alt && functionKey && battle) {
    game.BattleSkillHotkey(key, true);
    return true;
  }
  if (ctrl && functionKey && battle) {
    game.BattleSkillHotkey(key, false);
    return true;
  }
  // While the ship's strip stands in for the panel, F1 to F6 are its commands: they go
  // on to it instead of the hidden panel's upper bar.
  if (key >= VK_F1 && key <= VK_F6 && game.SceneKind() >= 0) {
    if (const Twb_GrBasic* ship = game.GamePart(TUiPart::ShipControl); ship && ship->Visible) return false;
  }
  if (key >= VK_F1 && key <= VK_F8) {
    // Parts count from 1: F1 is button 1, F8 is button 8.
    const int index = key - VK_F1 + 1;
    const int32_t function = game.UpperBarFunction(index);
    // The cursor is free when it has no armed one-shot action, no running action and is not the
    // work cursor 22; having no cursor counts as free.
    const bool free = cursor ? !cursor->OneShot && !cursor->ActionMode && cursor->Kind != 22 : true;
    // Functions 1010 and 2024 work even with a busy cursor, a modal window or a hidden panel. A
    // button that may not be pressed still uses up the key.
    if (function == 1010 || function == 2024 || (free && !modal && panelShown))
      if (Twb_GrBasic* button = game.GamePart(TUiPart::UpperBarButton, index)) button->MouseDown(0, 0, 0);
    return true;
  }
  // The game master's id (70..400) opens the command window.
  if (key == VK_F9 && state.GMFlag && Within64(state.CharacterNo, 70, 400)) {
    GameActions::OpenGMWindow();
    return true;
  }
  // Reached only by game masters whose number the test above did not take.
  if (key == VK_F9 && state.GMFlag && (state.OwnMapNo == 1069 || state.OwnMapNo == 2170896)) {
    GameActions::ToggleGMMonitor();
    return false;
  }
  if (key == VK_F10) {
    // F10 is used up for everybody, while F11 below is taken only from game-master characters.
    if (IsGMCharacter(state) && hasScene)
      AskGMText("场景号码-X-Y", [](bool ok, const std::string& text) { GameActions::GotoMapPoint(ok, text); });
    return true;
  }
  if (key == VK_F11 && IsGMCharacter(state) && hasScene) {
    AskGMText("EvtNO:", [](bool ok, const std::string& text) { GameActions::RunEventByNumber(ok, text); });
    // In battle the key also goes on to the battlefield through GeneralKey.
    return !battle;
  }
  if (key == VK_F12 && gameStage) {
    if (state.GMFlag) GameActions::ReloadTuningSettings();
    GameActions::ToggleAssistant();
    return true;
  }
  if (alt && key >= '1' && key <= '8' && gameStage && panelShown) {
    // The digit is the part's index: Alt+3 right-presses slot 3, while 7 and 8 reach the panel's
    // two extra slots.
    if (Twb_GrBasic* slot = game.GamePart(TUiPart::ItemBarSlot, key - '0')) slot->RightMouseDown(shift, h.MouseX, h.MouseY);
    return true;
  }
  // While the garden-practice window exists, a modal window is up or a battle runs, the digits are
  // left to the general rules.
  if (ctrl && key >= '1' && key <= '5' && !battle && !game.GamePart(TUiPart::GardenPractice) && !modal) {
    if (Twb_GrBasic* button = game.GamePart(TUiPart::SystemButton, key - '0')) button->MouseDown(shift, h.MouseX, h.MouseY);
    return true;
  }
  return false;
}

// Each step that returns ends the key. The headquarters keys, the battlefield and an unfocused
// ship strip do not return, so a key they received can still scroll, page or move the focus to the
// chat line.
void TInputRules::GeneralKey(Twb_MenuHandler& h, uint16_t& key, TShiftState shift, const TUiInputState& state) {
  TClientUiInput& game = ClientUiInput();
  const int scene = game.SceneKind();
  const bool battle = InBattle(state);
  const bool ctrl = shift & ssCtrl;
  if ((key == VK_END || key == VK_HOME) && state.GMFlag && IsHeadquartersKeyMap(state.OwnMapNo) &&
      !state.BattleRunning) {
    // End asks for the scene and seconds first; Home sends the values kept in the menu handler at
    // once.
    if (key == VK_END)
      AskGMText("总坛场景-秒数", [](bool ok, const std::string& text) { GameActions::SetGMHeadquarters(ok, text); });
    else if (wb_MsgSender) {
      SendGMHeadquarters(*wb_MsgSender, h.GMSceneNo, h.GMSeconds);
      GameActions::NoteGMHeadquartersSent();
    }
  }
  if (wb_DZ_Handle) wb_DZ_Handle->KeyDown(key);
  const TUiInputEvent press{TUiInputKind::KeyDown, TMouseButton::mbLeft, shift, h.MouseX, h.MouseY, key};
  // Stands before the modal test, so the demonstration object gets its keys even while a modal
  // window is open.
  if (scene == kSceneArtPreview) game.SceneModeInput(press);

  if (h.ModalFlags != 0) {
    Twb_Cursor* cursor = wb_Cursor;
    // During a cursor action other than mode 3 the modal owner does not get the keys; they go to
    // the chat line, so the player can type while the action runs.
    if (cursor && cursor->ActionMode && cursor->CursorMode != 3) {
      if (Twb_GrBasic* chat = game.GamePart(TUiPart::ChatEditor)) {
        if (h.Focus != chat) h.SetFocus(chat);
        chat->KeyDown(key, shift);
      }
      return;
    }
    h.KeyToModalOwner(key, shift, true);
    return;
  }
  // The small game takes every key that gets this far; chat focus, paging and scrolling below are
  // never reached from it.
  if (scene == kSceneSmallGame) {
    game.SceneModeInput(press);
    if (key == VK_DELETE && game.GamePart(TUiPart::NoteForm)) {
      game.ClearChat();
      AddNotice("荧幕对话清除");
    }
    return;
  }
  if (battle) {
    // A copy, because the gathering flag is meant for the battlefield alone and the plain event is
    // still used further down.
    TUiInputEvent battleKey = press;
    battleKey.AutoGather = key == 'A' && (shift & ssShift);
    game.BattleInput(battleKey);
  }
  if (scene >= 0 && key == VK_CONTROL) GameActions::SetCtrlHeld(true);
  if (Twb_GrBasic* ship = game.GamePart(TUiPart::ShipControl); scene >= 0 && ship && ship->Visible) {
    ship->KeyDown(key, shift);
    // The strip sees the key in any case but ends it only when it has the focus; otherwise the
    // chat line can still get it.
    if (h.Focus == ship) return;
  }
  // On the construction screen the arrows scroll the warehouse, also while its chat
  // line has the keys.
  if (scene == kSceneShipBuilding && IsArrow(key)) {
    game.SceneModeInput(press);
    return;
  }
  // A focused editor or memo takes the key before any paging.
  if (h.Focus && dynamic_cast<ITextEntry*>(h.Focus)) {
    h.Focus->KeyDown(key, shift);
    return;
  }
  Twb_GrBasic* panel = game.GamePart(TUiPart::ControlPanel);
  const bool panelShown = panel && panel->Visible;
  if (ctrl && panelShown &&
      (key == VK_PRIOR || key == VK_NEXT || IsArrow(key))) {
    game.PageBars(key);
    return;
  }
  if (IsArrow(key)) {
    // Riding a cart numbered 1 to 499 blocks scrolling; with 0 or from 500 on it works. The arrow
    // is used up either way.
    if (state.CartNo == 0 || state.CartNo > 499) {
      static constexpr int kScroll[] = {4, 3, 2, 1};  // left, up, right, down
      // The distance from the left-arrow code is the index: right is 2 further and finds direction
      // 2. With keyboard scrolling off, direction 0 is set instead.
      GameActions::SetMapScroll(state.KeyboardScroll ? kScroll[key - VK_LEFT] : 0);
      if (scene == kSceneHeadquartersEditor || scene == kSceneHouseEditor || scene == kSceneSeaBaseEditor)
        game.SceneModeInput(press);
    }
    return;
  }
  if (key == VK_DELETE) {
    game.ClearChat();
    AddNotice("荧幕对话清除");
    return;
  }
  // Keys with Ctrl are left out so that an unused combination does not pull the focus to the chat
  // line.
  if (panelShown && !ctrl && scene != kSceneShipBuilding)
    if (Twb_GrBasic* chat = game.GamePart(TUiPart::ChatEditor)) h.SetFocus(chat);
}

// The first switch builds the message body or gives up, the notice follows, and the second switch
// handles the kinds that have their own way out. Kinds 10, 17 and 19 leave the body empty because
// they never reach the final send.
void TInputRules::ReplayGMCommand(Twb_MenuHandler& h, const TUiInputState& state) {
  TClientUiInput& game = ClientUiInput();
  // Alt+Z works on a wider range of maps than this; outside it, kinds 12 and 13 return before the
  // notice.
  const bool buildMaps = Within(state.OwnMapNo, 90, 100);
  // Most bodies start with this number, followed by the command byte and its arguments. Kinds 9,
  // 14 and 16 put the fixed numbers 8, 0 and 15 in its place.
  const std::string target = IntToBytes(h.GMTarget);
  std::string body;
  switch (h.GMKind) {
    case 5: body = target + '\x05' + WordToBytes(static_cast<uint16_t>(h.GMValue)) + '\x01'; break;
    case 8: body = target + '\x08' + h.GMText; break;
    case 9: body = IntToBytes(8) + '\x09'; break;
    case 12:
      if (!buildMaps) return;
      body = target + '\x0C' + WordToBytes(static_cast<uint16_t>(h.GMValue)) + static_cast<char>(h.GMKind2);
      break;
    case 13:
      if (!buildMaps) return;
      body = target + '\x0D' + h.GMText;
      break;
    case 14: body = IntToBytes(0) + '\x0E' + h.GMText; break;
    case 16: body = IntToBytes(15) + '\x10'; break;
    case 18:
    // These two go out one lower than stored, 18 as 17 and 21 as 20, while the notice still names
    // the stored kind.
    case 21: body = target + static_cast<char>(h.GMKind - 1); break;
    case 1: case 2: case 3: case 4: case 6: case 7: case 11: case 15: case 20:
      body = target + static_cast<char>(h.GMKind);
      break;
    case 10:
    case 17:
    case 19: break;
    default: return;
  }
  // The first switch lets only kinds 1 to 21 through, which keeps the index inside the name table.
  // A new kind needs a name there as well.
  AddNotice(std::string("使用了GM 特异功能 ") + kGMCommandNames[h.GMKind], 2);
  switch (h.GMKind) {
    case 10:
      if (wb_MsgSender) h.KeepGMCommand(SendGMItemCommand(*wb_MsgSender, h.GMTarget, 10, static_cast<int>(h.GMValue)));
      return;
    case 17: game.GMWatchFight(h.GMTarget); return;
    case 19: game.GMToggleGroundTransparency(); return;
    default: break;
  }
  if (wb_Commute) wb_Commute->SendMsg('\x73' + body);
}

void TInputRules::Screenshot(Twb_MenuHandler& h, const TUiInputState& state) {
  TDirectDrawSurface* back = GameBackBuffer();
  if (!back) return;
  // The side file's writer looks at the program folder: while a contest picture is
  // taken it is the contest's folder, and it is given back whatever happens.
  struct TFolderRestore {
    // Copied before the folder can change, and put back by the destructor on every way out,
    // including the return for an empty file name.
    std::string Saved = wb_ProgramFolder;
    ~TFolderRestore() { wb_ProgramFolder = Saved; }
  } restore;
  const bool secondSocket = wb_Commute && wb_Commute->FUseSecondSocket;
  const std::string address = wb_Commute ? wb_Commute->GetRemoteAddress() : std::string();
  static constexpr int32_t kContestMaps[] = {341, 342, 345, 347, 1069, 1020};
  // All conditions must hold together; on another map or in another battle mode a game master's
  // picture is an ordinary one.
  const bool contest = state.GMFlag && state.BattleRunning && state.BattleMode == 6 &&
                       std::find(std::begin(kContestMaps), std::end(kContestMaps), state.OwnMapNo) != std::end(kContestMaps);
  std::string prefix = restore.Saved + "bmp";
  if (contest) {
    const TDateTimeParts today = DecodeDateTime(Now());
    const std::string server = secondSocket ? "WCG_PKServer" : ScreenshotFolderPart(h.LookUpServerName(address));
    // Month and day are not padded: battle 12 on 5 March on server "A" gives "3-5-A-12". The
    // picture's name inside the folder repeats it and adds an underscore.
    const std::string folder = IntToStr(today.Month) + "-" + IntToStr(today.Day) + "-" + server + "-" +
                               IntToStr(state.BattleNumber);
    if (!DirectoryExists(restore.Saved + folder)) CreateDir(restore.Saved + folder);
    wb_ProgramFolder = restore.Saved + folder + "\\";
    prefix = wb_ProgramFolder + folder + "_";
  }
  const std::string file = FreeScreenshotName(prefix);
  // Without a free name the screenshot is dropped with no notice.
  if (file.empty()) return;
  // Read once, so the time drawn into the picture and the one in the side file agree.
  const TDateTime taken = Now();
  // The picture is captured before either file is written. The side file is written first, and if
  // that fails the bitmap is not saved at all.
  const TBitmap24 bitmap =
      CaptureScreenshot(*back, LocalDateTimeToStr(taken), secondSocket ? std::string("WCG_PKServer") : address);
  // The picture goes only with its side file; either one failing is the player's to know.
  if (!ClientUiInput().WriteScreenshotSideFile(file, state.BattleRunning ? 2 : 1, taken) || !SaveBmp24(file, bitmap))
    ShowSaveFailed("抓图");
}

// Ctrl and the arrows are handled before the modal owner can take the release; otherwise a window
// opened while a key was held would leave the gauges' numbers or the scrolling on.
void TInputRules::KeyUp(Twb_MenuHandler& h, uint16_t& key, TShiftState shift) {
  TClientUiInput& game = ClientUiInput();
  const int scene = game.SceneKind();
  if (scene >= 0 && key == VK_CONTROL) {
    GameActions::SetCtrlHeld(false);
    if (wb_Cursor && wb_Cursor->Kind == 2) wb_Cursor->SetKind(10);
  }
  // Releasing any arrow stops the scrolling, even if another one is still held.
  if (IsArrow(key)) GameActions::SetMapScroll(0);
  if (h.KeyToModalOwner(key, shift, false)) return;
  if (h.Focus) h.Focus->KeyUp(key, shift);
  const TUiInputEvent release{TUiInputKind::KeyUp, TMouseButton::mbLeft, shift, h.MouseX, h.MouseY, key};
  // The state is read only here, after the focused control has had the key, so a change that
  // control made is taken into account.
  if (InBattle(game.InputState())) {
    game.BattleInput(release);
    return;
  }
  if (scene == kSceneSmallGame) game.SceneModeInput(release);
}

