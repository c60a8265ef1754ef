#pragma once
// What the server-message handlers, the login windows and the game's seams see of
// the stage controller: the session's state (account, character, online time, walk
// reports, login answers, resume record), the requests the stage sends for them and
// the name rules and word filter its server decides. What a feature keeps or answers
// is its own state's (src/features/<family>/<Family>State.h), not the stage's. The stage machine itself, the
// connection and the dispatch are the controller's own (StageCtrl.h); the few steps
// of theirs that a handler takes (ending the game, changing the stage) are virtual
// here. What every handler needs, whichever folder it lives in, is the session
// context it derives from (world/session/SessionContext.h).
#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "world/session/SessionContext.h"

class TStageContext : public TSessionContext {
 public:
  TStageContext() = default;
  virtual ~TStageContext() = default;
  TStageContext(const TStageContext&) = delete;
  TStageContext& operator=(const TStageContext&) = delete;

  // ---- Steps of the stage machine and the connection that handlers take ----
  // The first login attempt and a later one on the open connection.
  virtual void ConnectAndLogin(const std::string& account, const std::string& password) = 0;
  virtual void ResendLogin(const std::string& account, const std::string& password) = 0;
  // The common end of the game, and the login window's quit.
  void ExitGame() override = 0;
  virtual void QuitGame() = 0;
  // Leaves the current stage for FNextStage.
  virtual void ChangeStage() = 0;
  // The silent exit of a client that will take its activity up again; true when it ran.
  virtual bool TryAutoExit() = 0;
  // The box whose OK ends the game.
  virtual void ShowEndBox(const std::string& text) = 0;
  // What that box says when the connection broke without the server's word.
  static constexpr const char* kConnectionLostText = "网路传输中断，游戏即将结束";
  // The same box with another answer to its OK that ends the game.
  virtual void ShowEndBoxThen(const std::string& text, std::function<void()> /*onOk*/) { ShowEndBox(text); }
  // Closes the connection for good, without a word.
  virtual void DropConnection() = 0;
  // The frame's step of the stage: the messages that arrived, the send pump, the
  // stage's timers.
  virtual void Tick() = 0;

  // ---- Server messages ----
  // Calls the handler of the code (world/session/Dispatch.h); codes without a handler
  // are ignored, and so is a code that branches on its first payload byte without it.
  void DispatchServerMessage(uint8_t code, const std::string& payload);
  // The name of the handler that DispatchServerMessage calls for the message, or
  // null when none.
  static const char* ServerHandlerName(uint8_t code, const std::string& payload);

  // ---- Fields (times are frame-clock values) ----
  std::string FAccount;
  uint32_t FLastWalkReport = 0;
  uint32_t FProbeDue = 0;
  uint32_t FGameEnterTime = 0;
  uint32_t FOnlineStamp = 0;
  uint32_t FOnlineUnits = 0;  // whole 5,000 ms units
  uint32_t FServerPlayTime = 0;
  // A clock a server message sets (a day count with the time of day as its fraction;
  // 0: not running) and the frame time of its last advance.
  double wb_ServerClock = 0;
  uint32_t wb_ServerClockMark = 0;
  uint32_t FConnectStart = 0;
  int32_t FPlayStart = 0;
  int32_t FWalkMarkX = -1, FWalkMarkY = 0;
  int32_t FWalkTargetX = 0, FWalkTargetY = 0;
  uint32_t FReferrerValue = 0;  // the server's number with its referrer question
  int32_t FRoleSlot = 0;
  int32_t FRoleSlotIndex = 0;
  int32_t FRestReminders = 0;
  int32_t FIdCount = 0;
  std::array<uint32_t, 200> FIds{};
  bool FWalkPending = false;
  bool FProbeSent = false;
  bool FOnlineCounting = false;
  bool FKickedByServer = false;
  bool FConnecting = false;
  void WaitForLogin(bool On) override {
    FConnecting = On;
    if (On) FConnectStart = Now();
  }
  // The login went out on a standing connection and no message of the server has come
  // since (FConnectStart stamps when it went).
  bool FAwaitingLogin = false;
  bool FReferrerSkipped = false;  // the referrer was asked for without a prompt
  bool FFrameReady = false;
  bool FAutoExitStarted = false;
  std::string FRoleName1, FRoleName2;
  std::string FSecondPassword, FPassword, FNewPassword;
  // The password setup window leaves its new password and second password here for
  // the password-set request that the server's password result may ask for.
  void SetNewPassword(const std::string& text) { FNewPassword = text; }
  void SetSecondPassword(const std::string& text) { FSecondPassword = text; }
  uint8_t FStage = 0;
  uint8_t FNextStage = 0;
  bool FSkipNewRole = false;
  uint32_t FRoleId = 0;
  std::string FServerAddress;
  uint32_t FServerPort = 0;
  int32_t FSocketErrors = 0;

  // ---- What the login answer leaves ----
  // A login answer accepted the account.
  bool FLoggedIn = false;
  // The account sets its passwords first, then creates a character or enters the
  // world (the password result leads on).
  bool FSetPasswordThenCreate = false;
  bool FSetPasswordThenWorld = false;
  // Characters of the account as the login answer told them.
  int32_t FRoleCount = 0;
  // The login answer's second text and seven bytes, kept for the account's character.
  std::string FRoleText;
  std::array<uint8_t, 7> FRoleBytes{};
  // The seven base attributes of a new character: from the login answer of an account
  // without one, then from every re-roll; the creation window starts from them.
  std::array<uint8_t, 7> FRolledAttributes{};
  // The game server played on; servers come in groups of one hundred.
  int32_t FServerNo = 0;
  // The server's clock as its time notice last told it ("2008/01/01 ..."), and
  // whether the server is saving its records (the own figure does not walk on then).
  std::string FServerTimeText;
  bool FServerSaving = false;

  // Resume data after an automatic exit: three short strings (account up to 16
  // characters, scrambled password up to 16, server address up to 15), then the
  // automatic-reconnect switch, the activity kind and the activity data.
  static constexpr size_t kResumeSize = 4138;
  static constexpr size_t kResumeAccount = 0, kResumePassword = 17, kResumeAddress = 34;
  static constexpr size_t kResumeSwitch = 50, kResumeKind = 51;
  std::array<uint8_t, kResumeSize> FResume{};
  // The short string at offset in FResume (its length byte capped at the record's end).
  std::string ResumeText(size_t offset, size_t maxLength) const;
  // Writes one: the text cut to maxLength characters (and to the record).
  void SetResumeText(size_t offset, size_t maxLength, const std::string& text);

  // The player chose to leave (the system menu, the end of a quit-after-practice
  // session): the coming disconnection ends the game.
  bool FLeaving = false;
  bool FAltF4 = false;
  // A server transfer is under way (set by its message, cleared when the new server's
  // world has loaded): key-down and mouse-down input is ignored. It outlives the game
  // stage the transfer leaves and enters again.
  bool FInputBlocked = false;

  // ---- Forwarders (each queues its request for the next send pump) ----
  // The chat channels of the control panel: 1 <全>, 2 <仙>, 4 <门>, 5 <组>, 6 <队>,
  // 11 <情>, 13 <愿>.
  void SendPublicChat(const std::string& text);
  void SendBroadcastChat(const std::string& text);
  void SendSectChat(const std::string& text);
  void SendTeamChat(const std::string& text);
  void SendPartyChat(const std::string& text);
  void SendGreetingChat(const std::string& text);
  void SendWishChat(const std::string& text);
  void SendWhisper(int64_t playerId, const std::string& text);
  // To the marked friends of the friend list that are known players; nothing without one.
  void SendFriendsChat(const std::string& text);
  void SendServiceChat(const std::string& text);
  // To the characters around: 04, the count (at most 255 ids go), the ids, the chat
  // editor's item links, the text.
  void SendNearbyChat(const std::vector<uint32_t>& ids, const std::string& text);
  // The cart's passenger list (count byte and ids) goes after the item links.
  void SendPassengerChat(const std::string& passengers, const std::string& text);
  void SendIdList(std::span<const int64_t> ids);
  void SendLogout();
  void SendNickname(const std::string& text);
  // Map pixels; the direction goes as its low byte, the map as its low 16 bits. A
  // coordinate that does not fit its 16-bit field drops the request with a log line.
  void SendWalk(int32_t x, int32_t y, int32_t direction);
  void SendChangeScene(int32_t x, int32_t y, int32_t direction, int32_t map);
  // The own walk's target, at most one report per 600 ms: a report within 600 ms of
  // the last one is held back and sent by FlushWalkReport (each frame of the game
  // stage) once the 600 ms are over.
  void ReportWalk(int32_t x, int32_t y);
  void FlushWalkReport();
  // A walk request supersedes the walk report still waiting for its 600 ms.
  void CancelWalkReport();
  // Character creation: the name check for the slot FRoleSlotIndex picks, and the
  // creation (or entry) of the character in a slot.
  void RequestRoleName(const std::string& name);
  void SelectRole(uint8_t slot, const std::string& data);
  // The answer of the referrer box. Cancelled: the account itself is the referrer.
  // Otherwise the id typed, with the product code "QV" in front or without; false
  // when it is no positive number, and the box asks again.
  bool AnswerReferrer(bool ok, const std::string& text);
  // "点数确定要转成月费吗？" answered: yes turns the points into a month fee.
  void OnMonthFeeAnswer(bool yes);

  // ---- The name rules and the word filter, which handlers and windows ask ----
  // The name no player may take.
  static constexpr const char* kSystemName = "系统";
  // A name the player typed may be used: no blanks, not "系统", only allowed
  // characters and no filtered word. In Big5 mode the name is compared and filtered
  // as GB text.
  bool IsValidName(const std::string& name) const;
  // The text holds a filtered word; never on the servers 201-400.
  bool HasDirtyWord(const std::string& text) const;
  // The id is among the listed ids (FIds, at most 200); the sect tables ask it.
  bool IsListedId(int32_t id) const;

  // ---- Text helpers ----
  // A name as the plates show it: forbidden and unshowable double-byte characters
  // and blanks become symbols; empty for a text that ends inside a character.
  static std::string ConvertDoubleByteText(std::string_view text);
  // A name without blanks, symbols, unshowable or forbidden characters.
  static bool IsPlainText(std::string_view text);

  // ---- Chat and the other characters ----
  // The own character's id: the login's, or the role's before one.
  int32_t OwnId() const override;
  // The chat line of code 4 for a speaker already named, by channel; empty when the
  // line is dropped.
  std::string BuildChatLine(uint8_t channel, int32_t target, const std::string& name, const std::string& text) const;
  // On the war maps, the line of a speaker of the war's sides ("<日月神教> name: text"
  // and the like), into Line; false when the speaker gets no side tag.
  bool WarSideLine(int32_t speaker, const std::string& text, std::string& Line) const;
  // The records of codes 2 (the map set first, the ride map's figure) and 48 (the map
  // set after the record).
  void LoadManStates(const std::string& payload, bool mapFirst);
  // The particles that burst with a text firework over the own figure, by the text's
  // length: 8 below 32 bytes, 16 below 64, 24 below 96, else 32.
  static int FireworkBurstCount(size_t textBytes);

  // ---- The money buttons of the game stage ----
  // "prlfile\MoneyBtn<id>.prl" in the client's base folder: the two buttons' places,
  // 8 bytes each (i32 left, i32 top).
  std::string MoneyButtonFileName() const;
  // Puts the buttons where the file says (a place off the screen is moved onto its
  // edge); writes the file when there is none.
  void LoadMoneyButtons();
  // Raises EStreamError when the file cannot be written.
  void SaveMoneyButtons();

  uint8_t FMapEntered = 0;  // set by the first map change
  // The account pays by the month (the server's fee flag).
  uint8_t FMonthFee = 0;
  // A server text shown as a system notice of a kind (1 the daily bulletin, 2 the
  // second log and the kill notes, 3 the system line and the server's clock and saving,
  // 5..12 the second log's lines, 13 the plain chat line); the server's notices of
  // code 20 and the numbered system notices share it.
  void ShowSystemNotice(uint8_t kind, const std::string& text);
  // The box that tells the player that the game allows free PK; the daily login of
  // each entry asks for it, and it is shown once per run (FPkAgreementShown).
  void ShowPkAgreement();
  bool FPkAgreementShown = false;
  // Looks for "server.ini" in the program folder on entering the game stage; a
  // missing or unreadable file is logged.
  void CheckServerIni();

 protected:
  // The own figure's place (map pixels); false without one.
  static bool OwnPlace(int32_t& x, int32_t& y);
  void SendWalkReportFrom(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY);
};

// The stage controller as the handlers and windows see it; null before the main
// form's first surface initialisation creates it and after it is freed.
TStageContext* StageContext();
