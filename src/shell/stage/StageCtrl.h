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

class Twb_Commute;
class TPayloadReader;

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

  // The input routes, in the order double click, key down, key up, mouse down,
  // mouse up, mouse move, key press.
  std::function<void()> FRouteDblClick;
  std::function<void(uint16_t&, TShiftState)> FRouteKeyDown;
  std::function<void(uint16_t&, TShiftState)> FRouteKeyUp;
  std::function<void(TMouseButton, TShiftState, int, int)> FRouteMouseDown;
  std::function<void(TMouseButton, TShiftState, int, int)> FRouteMouseUp;
  std::function<void(TShiftState, int, int)> FRouteMouseMove;
  std::function<void(char&)> FRouteKeyPress;


  // ---- Stage machine ----
  void EnterStage();
  void ChangeStage() override;
  void Tick();
  // The frame's background on the main form's back buffer; DrawStageOn on any
  // 800 x 600 surface.
  void DrawStage();
  void DrawStageOn(TDirectDrawSurface& Back);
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
  // The login window's quit, and the connect timeout of the login stage.
  void QuitGame() override;
  void GiveUpConnect();
  // Overwrites the typed secrets (FSecondPassword stays).
  void ClearCredentials();
  // Records the activity in progress (kind byte and data) in FResume; true when there
  // is one to take up again after an automatic exit. The activities that can be
  // resumed hand in their recorder through FResumeRecorder; without one there is none.
  bool RecordActivityForRestore();
  std::function<bool(Twb_StageCtrl&)> FResumeRecorder;


  // ---- Server messages ----
  // Calls the handler of the code; codes without a handler are ignored, and so is
  // code 151 without the sub-code byte it is split on.
  void DispatchServerMessage(uint8_t code, const std::string& payload);
  // The name of the handler that DispatchServerMessage calls for the message, or
  // null when none.
  static const char* ServerHandlerName(uint8_t code, const std::string& payload);


  // The handlers, by code.
  void OnDuelMessage(const std::string& payload);  // 50
  void OnGmPlayerInfo(const std::string& payload);  // 172
  void OnWeddingMessage(const std::string& payload);  // 174
  void DispatchPetMessage(const std::string& payload);  // 183
  void DispatchGameMessage(const std::string& payload);  // 184
  // 184's waist-pouch list and confirmations (17, 18, 19) and medicine-chest changes
  // (151 to 154); the reader stands after the sub-code.
  void OnPouchAndChest(uint8_t sub, TPayloadReader& r);
  // 184/1: a sky lantern rises; 184/26-28: the barbecue window's grill list, an item
  // put on the grill, one taken off. The reader stands after the sub-code.
  void OnSkyLantern(TPayloadReader& r);
  void OnBarbecueMessage(uint8_t sub, TPayloadReader& r);
  // 50/130: the light overlays a character gains, loses or wears.
  void OnLightEffectMessage(const std::string& payload);
  void DispatchTrainingMessage(const std::string& payload);  // 185
  void DispatchEstateMessage(const std::string& payload);  // 188
  void DispatchServiceMessage(const std::string& payload);  // 189
  void OnSectMessage(const std::string& payload);  // 191
  // 191's sect sub-codes (up to 51), the sub-code already read.
  void OnOwnSectMessage(uint8_t Sub, TPayloadReader& r);
  // 191, the children's sub-codes (IsChildSubCode), ahead of the sect handler.
  void OnChildMessage(const std::string& payload);
  static bool IsChildSubCode(uint8_t SubCode);
  // 191/69..75: the own child's bag and equipment.
  void OnChildBagMessage(uint8_t SubCode, TPayloadReader& r);
  // 184/181: the state marks of characters' children (the whole payload).
  void OnChildInfo(const std::string& payload);

  // Code 50's sub-codes 3 to 11: the sect-skill notes of a battle.
  void OnSectSkillNotice(const std::string& payload);
  // The followers' sub-messages (FollowerMessages.cpp): mercenaries shown following
  // (183/9), a character's pet (183/23), the own pet's errand start (183/33), pets
  // going out and coming back (183/40, 183/41, 183/42) and hired masters (188/62).
  void OnMercenaryInfo(TPayloadReader& r);
  void OnPetRecord(TPayloadReader& r);
  // Which of the own pets is out (183/14) and its values (183/24); the own figure
  // shows it.
  void OnPetStats(TPayloadReader& r);
  void OnPetRecords(TPayloadReader& r);
  void ShowOwnPet();
  void OnPetErrandStart(TPayloadReader& r);
  void OnPetOuting(TPayloadReader& r, uint8_t Sub);
  void OnPetOutingResult(TPayloadReader& r);
  void OnMasterLeft(TPayloadReader& r);
  // The porter's delivery (188/45) and the service it uses: up to Count free bag
  // entries of the item onto the item bar, the page on show kept.
  void OnPorterDelivery(TPayloadReader& r);
  void PutItemsOnShortcutBar(uint16_t Item, int32_t Count);

 private:
  // A member handler's place that waits for its feature (until the handler moves to
  // its family file).
  void NotBuilt(const char* handler);
  void LeaveStep();
  void EnterStep();
  void FreeStageObjects();
  // The automatic-reconnect option (option 80 of the settings): the resume record
  // holds a saved password.
  bool AutoReconnectOn() const;
  // The silent exit of a client that will take its activity up again: at most once,
  // with the settings object and the option on and an activity recorded. True when
  // it ran.
  bool TryAutoExit() override;
  // The box whose OK ends the game.
  void ShowEndBox(const std::string& text) override;
  // Closes the connection for good, without a word.
  void DropConnection() override;

  // Set while the game ends by our own hand: the disconnection that follows is no
  // news and shows no box.
  bool FEnding = false;

  std::unique_ptr<Twb_Commute> FCommute;
};

// The one stage controller, created by the main form's first surface initialisation.
extern Twb_StageCtrl* wb_StageCtrl;

// The interface picture numbers of the stall signs' speech bubbles ("vendor03" for a
// stall on the right half of the screen, "vendor04" on the left), looked up when the
// game stage starts; -1 before.
extern int32_t wb_Vendor03Pic;
extern int32_t wb_Vendor04Pic;

// Saved passwords in the resume record are scrambled with one XOR per byte.
std::string DescrambleSavedPassword(const std::string& text);
