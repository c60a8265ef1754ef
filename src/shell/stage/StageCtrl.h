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

class Twb_Commute;
class TPayloadReader;

class Twb_StageCtrl {
 public:
  // Points the input routes at the window stack, creates the connection and enters
  // the intro stage.
  Twb_StageCtrl();
  // Frees the connection, the stage picture and whatever the stages left alive.
  ~Twb_StageCtrl();
  Twb_StageCtrl(const Twb_StageCtrl&) = delete;
  Twb_StageCtrl& operator=(const Twb_StageCtrl&) = delete;

  // ---- Fields (times are frame-clock values) ----
  std::string FAccount;
  uint32_t FLastWalkReport = 0;
  uint32_t FProbeDue = 0;
  uint32_t FGameEnterTime = 0;
  uint32_t FOnlineStamp = 0;
  uint32_t FOnlineUnits = 0;  // whole 5,000 ms units
  uint32_t FServerPlayTime = 0;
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
  std::unique_ptr<TDirectDrawSurface> FStagePicture;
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
  // The child the sect message asks the player to name.
  uint16_t FPendingChildNo = 0;
  // The server's clock as its time notice last told it ("2008/01/01 ..."), and
  // whether the server is saving its records (the own figure does not walk on then).
  std::string FServerTimeText;
  bool FServerSaving = false;

  // The input routes, in the order double click, key down, key up, mouse down,
  // mouse up, mouse move, key press.
  std::function<void()> FRouteDblClick;
  std::function<void(uint16_t&, TShiftState)> FRouteKeyDown;
  std::function<void(uint16_t&, TShiftState)> FRouteKeyUp;
  std::function<void(TMouseButton, TShiftState, int, int)> FRouteMouseDown;
  std::function<void(TMouseButton, TShiftState, int, int)> FRouteMouseUp;
  std::function<void(TShiftState, int, int)> FRouteMouseMove;
  std::function<void(char&)> FRouteKeyPress;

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

  // The item lists (5-byte item references) of the last put-on-pet and
  // take-from-pet requests, kept until the server's answer settles them.
  std::string FPetPutItems;
  std::string FPetTakeItems;

  // The player chose to leave (the system menu, the end of a quit-after-practice
  // session): the coming disconnection ends the game.
  bool FLeaving = false;
  bool FAltF4 = false;
  bool FInputBlocked = false;

  // ---- Stage machine ----
  void EnterStage();
  void ChangeStage();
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
  void ConnectAndLogin(const std::string& account, const std::string& password);
  // A later attempt on the open connection: the login goes out at once.
  void ResendLogin(const std::string& account, const std::string& password);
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
  void ExitGame();
  // The login window's quit, and the connect timeout of the login stage.
  void QuitGame();
  void GiveUpConnect();
  // Overwrites the typed secrets (FSecondPassword stays).
  void ClearCredentials();
  // Records the activity in progress (kind byte and data) in FResume; true when there
  // is one to take up again after an automatic exit. The activities that can be
  // resumed hand in their recorder through FResumeRecorder; without one there is none.
  bool RecordActivityForRestore();
  std::function<bool(Twb_StageCtrl&)> FResumeRecorder;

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
  void SendServiceChat(const std::string& text);
  // To the characters around: 04, the count (at most 255 ids go), the ids, the chat
  // editor's item links, the text.
  void SendNearbyChat(const std::vector<uint32_t>& ids, const std::string& text);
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

  // ---- Checks and answers that many handlers share ----
  // A name the player typed may be used: no blanks, not "系统", only allowed
  // characters and no filtered word. In Big5 mode the name is compared and filtered
  // as GB text.
  bool IsValidName(const std::string& name) const;
  // The text holds a filtered word; never on the servers 201-400.
  bool HasDirtyWord(const std::string& text) const;
  // The id is among the listed ids (FIds, at most 200).
  bool IsListedId(int32_t id) const;
  // The sect and organisation tables of a new world ask the stage for listed ids and
  // filtered words, and open the rank editor through it.
  void ConnectSectAndOrgHooks() const;
  // The martial-art study, NPC shop or crafting choice window is open.
  static bool IsBusyWindowOpen();
  // The answers of the questions and prompts that handlers put to the player.
  void OnSectMailConfirmed(bool accepted);
  void OnCoupleRequestAnswer(bool accepted);
  void OnChildWishAnswer(bool accepted);
  void OnStrongBoxRentAnswer(bool accepted, int64_t rent);
  void OnBoatInviteAnswer(bool accepted, int64_t inviter);
  void OnCombinedSkillInviteAnswer(bool accepted, int64_t inviter);
  void OnSectFoundingSupportAnswer(bool accepted, int64_t founder);
  void OnRenameAnswer(bool accepted, const std::string& text);
  void OnChildNameAnswer(bool accepted, const std::string& text);

  // ---- Text helpers ----
  // A name as the plates show it: forbidden and unshowable double-byte characters
  // and blanks become symbols; empty for a text that ends inside a character.
  static std::string ConvertDoubleByteText(std::string_view text);
  // A name without blanks, symbols, unshowable or forbidden characters.
  static bool IsPlainText(std::string_view text);

  // ---- Chat and the other characters ----
  // The own character's id: the login's, or the role's before one.
  int32_t OwnId() const;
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

  // ---- Server messages ----
  // Calls the handler of the code; codes without a handler are ignored, and so is
  // code 151 without the sub-code byte it is split on.
  void DispatchServerMessage(uint8_t code, const std::string& payload);
  // The name of the handler that DispatchServerMessage calls for the message, or
  // null when none.
  static const char* ServerHandlerName(uint8_t code, const std::string& payload);
  // The code of the message being dispatched (for the handlers' log lines).
  uint8_t FDispatchCode = 0;

  // One entry of the dispatch table.
  struct TServerHandler;

  // The handlers, by code.
  void OnLoginResult(const std::string& payload);  // 1
  void OnManStatusList(const std::string& payload);  // 2
  void OnEmptyMessage(const std::string& payload);  // 3
  void OnChatMessage(const std::string& payload);  // 4
  void OnLoginRefused(const std::string& payload);  // 5
  void OnManWalkList(const std::string& payload);  // 6
  void OnManPlace(const std::string& payload);  // 7
  void OnMapEnter(const std::string& payload);  // 8
  void OnShopTradeRefused(const std::string& payload);  // 9
  void OnShopBuyResult(const std::string& payload);  // 10
  void OnItemBagChange(const std::string& payload);  // 11
  void OnGroundItemsPlaced(const std::string& payload);  // 13
  void OnDropRefused(const std::string& payload);  // 16
  void OnGroundItemRemoved(const std::string& payload);  // 17
  void OnManEmote(const std::string& payload);  // 19
  void OnSystemNotice(const std::string& payload);  // 20
  void OnNicknameChanged(const std::string& payload);  // 21
  void OnPasswordResult(const std::string& payload);  // 22
  void OnEquipmentPutOn(const std::string& payload);  // 23
  void OnEquipmentTakenOff(const std::string& payload);  // 24
  void OnRequestResult(const std::string& payload);  // 26
  void OnStorePrice(const std::string& payload);  // 27
  void OnPositionFix(const std::string& payload);  // 28
  void OnManDeath(const std::string& payload);  // 29
  void OnEnterWorld(const std::string& payload);  // 30
  void OnSecureTradeRequest(const std::string& payload);  // 31
  void OnSecureTradeItems(const std::string& payload);  // 32
  void OnSecureTradeMoney(const std::string& payload);  // 33
  void OnSecureTradeDone(const std::string& payload);  // 34
  void OnSecureTradeState(const std::string& payload);  // 35
  void OnBagItemsAdded(const std::string& payload);  // 36
  void OnRoleNameTaken(const std::string& payload);  // 37
  void OnMoneyHouseResult(const std::string& payload);  // 38
  void OnMoneyHouseItemStored(const std::string& payload);  // 39
  void OnMoneyHouseList(const std::string& payload);  // 40
  void OnRelicPickupGrant(const std::string& payload);  // 41
  void OnPartyAdded(const std::string& payload);  // 42
  void OnPartyDissolved(const std::string& payload);  // 43
  void OnPartyKicked(const std::string& payload);  // 44
  void OnPartyLeft(const std::string& payload);  // 45
  void OnPartyInvite(const std::string& payload);  // 46
  void OnPartyJoinReply(const std::string& payload);  // 47
  void OnManStatusValue(const std::string& payload);  // 48
  void OnWorldLoaded(const std::string& payload);  // 49
  void OnDuelMessage(const std::string& payload);  // 50
  void OnHunterMove(const std::string& payload);  // 51
  void OnShopSellResult(const std::string& payload);  // 52
  void OnGroundItemsTaken(const std::string& payload);  // 53
  void OnRoleDeleteResult(const std::string& payload);  // 54
  void OnAuctionList(const std::string& payload);  // 55
  void OnAuctionResult(const std::string& payload);  // 56
  void OnTopTenBoard(const std::string& payload);  // 57
  void OnAuctionSeller(const std::string& payload);  // 58
  void OnAuctionChannelState(const std::string& payload);  // 60
  void OnGroundItemList(const std::string& payload);  // 61
  void OnMailList(const std::string& payload);  // 62
  void OnMailArrived(const std::string& payload);  // 63
  void OnPlayerRecords(const std::string& payload);  // 64
  void OnRelicAppear(const std::string& payload);  // 66
  void OnFactionInfo(const std::string& payload);  // 67
  void OnOrgInfo(const std::string& payload);  // 68
  void OnPartyInfo(const std::string& payload);  // 69
  void OnMailRead(const std::string& payload);  // 70
  void OnWorkItemGained(const std::string& payload);  // 71
  void OnRewardGained(const std::string& payload);  // 72
  void OnBodyguardList(const std::string& payload);  // 73
  void OnEscortEntrusted(const std::string& payload);  // 74
  void OnItemCollected(const std::string& payload);  // 75
  void OnJobItemGained(const std::string& payload);  // 76
  void OnEscortPostState(const std::string& payload);  // 77
  void OnOrgRecommend(const std::string& payload);  // 78
  void OnOrgCreated(const std::string& payload);  // 79
  void OnOrgAbdicate(const std::string& payload);  // 80
  void OnOrgRankChanged(const std::string& payload);  // 81
  void OnOrgFunds(const std::string& payload);  // 82
  void OnOrgTitleGranted(const std::string& payload);  // 83
  void OnOrgJoinRequest(const std::string& payload);  // 84
  void OnOrgJoinReply(const std::string& payload);  // 85
  void OnOrgExpelled(const std::string& payload);  // 86
  void OnOrgLeft(const std::string& payload);  // 87
  void OnOrgRankList(const std::string& payload);  // 88
  void OnOrgRules(const std::string& payload);  // 89
  void OnOrgRecallVote(const std::string& payload);  // 90
  void OnOrgLeaderRecalled(const std::string& payload);  // 91
  void OnOrgOnlineList(const std::string& payload);  // 92
  void OnTalkText(const std::string& payload);  // 94
  void OnRestResult(const std::string& payload);  // 95
  void OnPlayerValue(const std::string& payload);  // 96
  void OnManShortStates(const std::string& payload);  // 97
  void OnManLeftMap(const std::string& payload);  // 98
  void OnRoleValues99(const std::string& payload);  // 99
  void OnWorkResult(const std::string& payload);  // 100
  void OnWorkSpotAmounts(const std::string& payload);  // 101
  void OnSowResult(const std::string& payload);  // 102
  void OnFarmPlotStates(const std::string& payload);  // 103
  void OnStudyWugon(const std::string& payload);  // 104
  void OnToolBroken(const std::string& payload);  // 105
  void OnToolUseFailed(const std::string& payload);  // 106
  void OnJobFailed(const std::string& payload);  // 107
  void OnFarmPlotGrowth(const std::string& payload);  // 108
  void OnWorkSpotAvailability(const std::string& payload);  // 109
  void OnWugonSwitchResult(const std::string& payload);  // 110
  void OnInnerPower(const std::string& payload);  // 111
  void OnDrillProgress(const std::string& payload);  // 112
  void OnManJump(const std::string& payload);  // 113
  void OnRoleSlots53(const std::string& payload);  // 114
  void OnList115(const std::string& payload);  // 115
  void OnBountyLicence(const std::string& payload);  // 116
  void OnTauntText(const std::string& payload);  // 117
  void OnRoleSlots54(const std::string& payload);  // 118
  void OnMasterWarning(const std::string& payload);  // 119
  void OnSellChannelChat(const std::string& payload);  // 120
  void OnList121(const std::string& payload);  // 121
  void OnSkillDeleted(const std::string& payload);  // 122
  void OnRoleSlots52(const std::string& payload);  // 123
  void OnSectLeft(const std::string& payload);  // 124
  void OnSceneRequest(const std::string& payload);  // 125
  void OnFightMark(const std::string& payload);  // 126
  void OnIntimidateResult(const std::string& payload);  // 127
  void OnLearnedSkillRecord(const std::string& payload);  // 128
  void OnSceneToggle(const std::string& payload);  // 129
  void OnManWorkState(const std::string& payload);  // 130
  void OnRelicItems(const std::string& payload);  // 131
  void OnRelicPickRefused(const std::string& payload);  // 132
  void OnOrgDissolved(const std::string& payload);  // 133
  void OnCartAttach(const std::string& payload);  // 134
  void OnManStateClear(const std::string& payload);  // 135
  void OnBankStoreFee(const std::string& payload);  // 136
  void OnPendingRequest(const std::string& payload);  // 137
  void OnPlayerRoleLink(const std::string& payload);  // 138
  void OnRestFeeAsk(const std::string& payload);  // 139
  void OnMuteAndFights(const std::string& payload);  // 140
  void OnPlayerIp(const std::string& payload);  // 141
  void OnDataFileChecksumRequest(const std::string& payload);  // 142
  void OnSkillCastResult(const std::string& payload);  // 143
  void OnList144(const std::string& payload);  // 144
  void OnGoodMentor(const std::string& payload);  // 145
  void OnCardRechargeResult(const std::string& payload);  // 146
  void OnRoleValue147(const std::string& payload);  // 147
  void OnAskReferrer(const std::string& payload);  // 148
  void OnMapFormData(const std::string& payload);  // 149
  void OnPlayerValue150(const std::string& payload);  // 150
  void OnOrgMailResult(const std::string& payload);  // 152
  void OnTimedItemEffect(const std::string& payload);  // 153
  void OnDiceGame(const std::string& payload);  // 154
  void OnDiceResult(const std::string& payload);  // 155
  void OnLockedPlayerList(const std::string& payload);  // 156
  void OnPointsToMonthFee(const std::string& payload);  // 157
  void OnManState158(const std::string& payload);  // 158
  void OnRoleData(const std::string& payload);  // 159
  void OnHunterInfo(const std::string& payload);  // 161
  void OnHunterChase(const std::string& payload);  // 162
  void OnWordLotteryBought(const std::string& payload);  // 164
  void OnWordLotteryDraw(const std::string& payload);  // 165
  void OnWordLotteryChat(const std::string& payload);  // 166
  void OnManValue167(const std::string& payload);  // 167
  void OnDropConfirmed(const std::string& payload);  // 168
  void OnRaceMessage(const std::string& payload);  // 169
  void OnRoleValue170(const std::string& payload);  // 170
  void OnGambleTable(const std::string& payload);  // 171
  void OnGmPlayerInfo(const std::string& payload);  // 172
  void OnOrgWarRequest(const std::string& payload);  // 173
  void OnWeddingMessage(const std::string& payload);  // 174
  void DispatchPrisonMessage(const std::string& payload);  // 175
  void OnAttributePillResult(const std::string& payload);  // 176
  void OnCharFireworks(const std::string& payload);  // 177
  void OnBegResult(const std::string& payload);  // 178
  void OnCombinePartner(const std::string& payload);  // 179
  void OnOrgBidding(const std::string& payload);  // 180
  void OnFeatureMessage181(const std::string& payload);  // 181
  void OnWugonCreation(const std::string& payload);  // 182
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
  void OnBoatMessage(const std::string& payload);  // 186
  void DispatchHouseMessage(const std::string& payload);  // 187
  void DispatchEstateMessage(const std::string& payload);  // 188
  void DispatchServiceMessage(const std::string& payload);  // 189
  void OnFeatureMessage190(const std::string& payload);  // 190
  void OnSectMessage(const std::string& payload);  // 191
  // 191's sect sub-codes (up to 51), the sub-code already read.
  void OnOwnSectMessage(uint8_t Sub, TPayloadReader& r);
  // 191's child sub-codes (61 on), the whole payload, sub-code included.
  void OnChildSectMessage(const std::string& payload);
  // 191, the children's sub-codes (IsChildSubCode), ahead of the sect handler.
  void OnChildMessage(const std::string& payload);
  static bool IsChildSubCode(uint8_t SubCode);
  // 191/69..75: the own child's bag and equipment.
  void OnChildBagMessage(uint8_t SubCode, TPayloadReader& r);
  // 184/181: the state marks of characters' children (the whole payload).
  void OnChildInfo(const std::string& payload);
  void OnSeaHeadquarters(const std::string& payload);  // 194
  void OnGuestChat(const std::string& payload);  // 199
  void OnBattleEnter(const std::string& payload);  // 209
  void OnServerMessageBox(const std::string& payload);  // 255
  void OnShortMessageResult(const std::string& payload);  // 151, first byte 1-10
  void OnColourBallMessage(const std::string& payload);  // 151, first byte 11-30
  void OnNumberLotteryMessage(const std::string& payload);  // 151, first byte 31-50
  void OnBattleMessage(uint8_t code, const std::string& payload);  // 198, 210-251, 253

  // An effect of the own record put on (Ended false) or taken off (Ended true): 27173
  // halves the own move in battle while it lasts; some effects rebuild the battle
  // commands when they start.
  void OnRoleEffectChange(int32_t Effect, bool Ended);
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
  uint8_t FMoveHalved = 0;
  uint8_t FMapEntered = 0;  // set by the first map change
  uint8_t FSavedMove = 0;
  // What the bag's drop consults: the no-drop state, and the contest flag (set by the
  // timed-effect message while a contest runs).
  uint8_t FNoDrop = 0;
  uint8_t FContestFlag = 0;
  // Looks for "server.ini" in the program folder on entering the game stage; a
  // missing or unreadable file is logged.
  void CheckServerIni();

 private:
  static const TServerHandler* ResolveServerHandler(uint8_t code, const std::string& payload);
  // A handler whose subsystem is not built yet: one log line per code and run.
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
  bool TryAutoExit();
  // The box whose OK ends the game.
  void ShowEndBox(const std::string& text);
  // A refusal of the login: its box's OK gives the login window back to the player.
  static void ShowRetryBox(const std::string& text);
  // The login answer that accepted the account, read whole.
  struct TLoginAnswer;
  void AcceptLogin(const TLoginAnswer& answer);
  void RefuseLogin(uint8_t reason);
  // The data-file sums of kinds 2 and 1 for the server after a login; when the files
  // cannot be read, one error line and neither is sent.
  void ReportDataFileSums();
  // Closes the connection for good, without a word.
  void DropConnection();
  // The own figure's place (map pixels); false without one.
  static bool OwnPlace(int32_t& x, int32_t& y);
  void SendWalkReportFrom(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY);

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
