#pragma once
// The client's top-level controller. It owns the game connection, walks the client
// through its five stages (0 intro picture, 1 login, 2 character creation, 3 game,
// 4 exit), runs the per-frame stage logic, hands every received server message to
// its handler and keeps the seven input routes through which the main form's input
// reaches the window stack.
//
// Stage steps:   0 EnterIntro / LeaveIntro      1 EnterLogin / LeaveLogin
//                2 EnterNewRole / LeaveNewRole  3 CreateGameHud ... / LeaveGame ...
//                4 nothing / closes the main form
// A fault in an enter or leave step is contained and the change goes on; a fault
// while handling one server message loses that message only.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Socket.h"
#include "platform/Surface.h"
#include "platform/Types.h"
#include "shell/stage/StageContext.h"
#include "world/session/GameSession.h"

class Twb_Commute;
class Twb_DarkCodeForm;
class Twb_NewRoleForm;
class TPayloadReader;
class TSC_BackHandle;
struct TTradeObjects;
class Twb_DXSurItemDB;
class Twb_MenuHandler;
class Twb_MsgSender;
class Twb_SceneCtrl;

class Twb_StageCtrl : public TStageContext {
 public:
  // Points the input routes at the window stack, creates the connection and enters
  // the intro stage.
  Twb_StageCtrl();
  // Frees the connection, the stage picture and whatever the stages left alive.
  ~Twb_StageCtrl();
  Twb_StageCtrl(const Twb_StageCtrl&) = delete;
  Twb_StageCtrl& operator=(const Twb_StageCtrl&) = delete;

  std::unique_ptr<TDirectDrawSurface> FStagePicture;

  // The input routes: the main form's pointer and key events go to the window stack
  // that was there when the controller was made (none without one).
  void RouteDblClick();
  void RouteKeyDown(uint16_t& Key, TShiftState Shift);
  void RouteKeyUp(uint16_t& Key, TShiftState Shift);
  void RouteMouseDown(TMouseButton Button, TShiftState Shift, int X, int Y);
  void RouteMouseUp(TMouseButton Button, TShiftState Shift, int X, int Y);
  void RouteMouseMove(TShiftState Shift, int X, int Y);
  void RouteKeyPress(char& Key);


  // ---- Stage machine ----
  void EnterStage();
  void ChangeStage() override;
  void Tick() override;
  // The frame's background on the main form's back buffer, which starts black; DrawStageOn
  // on any 800 x 600 surface (Clear: black first, as the main form's).
  void DrawStage();
  void DrawStageOn(TDirectDrawSurface& Back, bool Clear = false);
  void ReloadStagePicture();
  // The login picture of the program folder into FStagePicture; throws when it cannot
  // be read or decoded (FStagePicture is then empty).
  void LoadLoginBackground();
  void CountOnlineTime();
  void RemindRest();
  void CreateItemPictureCache();
  void FreeItemPictureCache();
  void CreateGameHud();
  void LeaveGame();
  // Frees the game session with the windows and states of the feature modules.
  void FreeGameSession();
  void EnterIntro();
  void LeaveIntro();
  void EnterLogin();
  void LeaveLogin();
  void EnterNewRole();
  void LeaveNewRole();

  // ---- Connection and the end of the game ----
  // The first login attempt: connects to FServerAddress:FServerPort, remembers the
  // credentials and installs the connection's three callbacks below.
  void ConnectAndLogin(const std::string& account, const std::string& password) override;
  // A later attempt on the open connection: the login goes out at once.
  void ResendLogin(const std::string& account, const std::string& password) override;
  // The socket's connected, disconnected and error events.
  void OnConnected();
  void OnDisconnected();
  // Clears the error code, so that the socket reports nothing itself. The 51st send
  // or receive error, and any error after it, ends the game; so does a broken
  // connection (kind 4).
  void OnSocketError(TClientSocket& socket, TErrorEvent kind, int& errorCode);
  // The common end of the game (also the OK of every box that ends it): disconnects
  // and closes the main form; the resume record and the credentials are kept only
  // for an automatic exit that can be resumed, otherwise wiped.
  void ExitGame() override;
  // The login window's quit.
  void QuitGame() override;
  // The connect timeout of the login stage: wipes the credentials, closes the
  // connection and ends the game through the box of a broken connection.
  void GiveUpConnect();
  // A server that took the connection but has not answered the login: the login window
  // says so, the connection is dropped, and the next OK connects anew.
  void NoLoginAnswer();
  // How long the login stage waits for the connection and the login's answer.
  static constexpr uint32_t kConnectGiveUpMs = 50'000;
  // Whether a character sees internal numbers: only with the game-master flag, and only
  // for the four ids the settings name (Id 0 stands for the own character).
  static bool IsIdViewer(uint32_t Id);
  // How long a login on a standing connection waits for the server's first word. A
  // live server answers within a second; a player should not look at a silent window
  // for longer than this.
  static constexpr uint32_t kLoginAnswerWaitMs = 15'000;
  // Overwrites the typed secrets (FSecondPassword stays).
  void ClearCredentials();
  // Records the activity in progress (kind byte and data) in FResume; true when there
  // is one to take up again after an automatic exit (ActivitySnapshot.cpp). A recorder
  // handed in through FResumeRecorder answers in its place.
  bool RecordActivityForRestore();
  std::function<bool(Twb_StageCtrl&)> FResumeRecorder;
  // The login's pass-code window, on the stack while the login stage shows it, and the
  // character creation window while the creation stage shows it.
  Twb_DarkCodeForm* wb_DarkCodeForm = nullptr;
  Twb_NewRoleForm* wb_NewRoleForm = nullptr;

 private:
  Twb_MenuHandler* FInputRoute = nullptr;
  void LeaveStep();
  void EnterStep();
  void FreeStageObjects();
  // Frees the scene controller with the world it holds.
  void FreeScene();
  // Frees the request builder.
  void FreeMessageBuilder();
  // The automatic-reconnect option (option 80 of the settings): the resume record
  // holds a saved password.
  bool AutoReconnectOn() const;
  // The silent exit of a client that will take its activity up again: at most once,
  // with the settings object and the option on and an activity recorded. True when
  // it ran.
  bool TryAutoExit() override;
  // The box whose OK ends the game.
  void ShowEndBox(const std::string& text) override;
  void ShowEndBoxThen(const std::string& text, std::function<void()> onOk) override;
  // Closes the connection for good, without a word.
  void DropConnection() override;

  // Set while the game ends by our own hand: the disconnection that follows is no
  // news and shows no box.
  bool FEnding = false;

  std::unique_ptr<Twb_Commute> FCommute;
  // Owned here and lent to wb_MsgSender, wb_SceneCtrl, wb_ItemPicDB, wb_BackHandle,
  // wb_GameSession and the trade objects' globals while they live (StageSteps.cpp
  // makes and frees each).
  std::unique_ptr<Twb_MsgSender> FMsgSender;
  std::unique_ptr<Twb_SceneCtrl> FSceneCtrl;
  std::unique_ptr<Twb_DXSurItemDB> FItemPicDB;
  std::unique_ptr<TSC_BackHandle> FBackHandle;
  std::unique_ptr<TTradeObjects> FTradeObjects;
  // From world entry to leave: the feature modules' states and windows.
  std::unique_ptr<TGameSession> FGameSession;
};

// The one stage controller, created by the main form's first surface initialisation.
extern Twb_StageCtrl* wb_StageCtrl;

// The creation stage's window of the stage controller; null without either.
inline Twb_NewRoleForm* StageNewRoleForm() { return wb_StageCtrl ? wb_StageCtrl->wb_NewRoleForm : nullptr; }

// Saved passwords in the resume record are scrambled with one XOR per byte.
std::string DescrambleSavedPassword(const std::string& text);
