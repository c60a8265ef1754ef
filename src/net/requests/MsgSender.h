#pragma once
// The request builder: one method per request the client sends. Each builds the
// whole message (code first, then the fields, little-endian), takes the serial and
// a check byte where the request carries them, and queues it on the connection;
// the send pump frames and writes it later. No method waits for an answer.
//
// Lives from the entry into the login stage to the exit from the game stage.
//
// Check bytes: a request computes a selector E from its own fields; the accessor
// number is (E mod M) + 1, with M the key schedule's accessor modulus. Accessors 1
// to 12 give their check byte; any other number gives 0. While M is 0 (before the
// first seed) a request that needs a check byte sends nothing.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "net/requests/ChatItemLinks.h"
#include "net/requests/RequestLayouts.h"

// Where the check bytes come from: by default the client's session key schedule
// with the own role's birth record; tests put a fake state in its place.
class ICheckKeys {
 public:
  virtual ~ICheckKeys() = default;
  virtual int Modulus() const = 0;            // M; 0 before the first seed
  virtual uint8_t CheckByte(int k) const = 0;  // accessor k (1..12)
  // The running value the session check reduces: the first double accumulator.
  virtual double RunningValue() const = 0;
};

// The own figure as the requests carry it: its place on the map (map pixels), the
// map and the own character's id.
struct TNetOwnFigure {
  int32_t X = 0;
  int32_t Y = 0;
  int32_t MapNo = 0;
  int32_t Id = 0;
};

// The race course state of the own role: the route (1..4), the next checkpoint
// (1..75) and whether the finish still counts.
struct TNetRace {
  uint8_t Route = 0;
  uint8_t Checkpoint = 0;
  uint8_t FinishOpen = 0;
};

// The values one game-master command carried: id and kind always, the others when
// the command carries them. The caller hands them to the window stack, which keeps
// the last command.
struct TNetGMCommand {
  uint32_t Target = 0;
  uint8_t Kind = 0;
  std::optional<uint32_t> Value;
  std::optional<uint8_t> Kind2;
  std::optional<std::string> Text;
};

// One member record of the group requests: u32 id and two u16 values.
struct TGroupMember {
  uint32_t Id = 0;
  int32_t A = 0;
  int32_t B = 0;
};

class Twb_MsgSender {
 public:
  Twb_MsgSender();
  Twb_MsgSender(const Twb_MsgSender&) = delete;
  Twb_MsgSender& operator=(const Twb_MsgSender&) = delete;

  // ---- Core ----
  int32_t GetSerial() const { return FSerial; }
  void SetSerial(int32_t value) { FSerial = value; }
  // Steps the serial by a random 1..5 (always 1 on the second socket) and returns it.
  int32_t NextSerial();
  void SetServerValue(int32_t value) { FServerValue = value; }
  static std::string WordToBytes(uint16_t value);
  static std::string IntToBytes(uint32_t value);
  static bool PointInRect(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t x, int32_t y) {
    return left <= x && x <= right && top <= y && y <= bottom;
  }
  void ResetWalkTarget() {
    FLastWalkX = -1;
    FLastWalkY = -1;
  }
  // The account prefix the launcher gave completes or replaces the account typed.
  void SendLogin(const std::string& account, const std::string& password, const std::string& launchAccount);

  // ---- Login stage, account and session (texts are GBK bytes) ----
  // RoleId: the role a server transfer keeps (the main form's transfer target).
  void SendSessionCheck(uint32_t roleId);
  void SendEnterWorld(int slot, const std::string& name);
  void SendCreateRole(int slot, const std::string& name);
  void SendModeSwitch(int mode);
  void SendReferrer(int64_t id, int64_t value);
  void SendSecondPassword(const std::string& password, const std::string& code);
  void SendSetPassword(const std::string& current, const std::string& fresh, const std::string& fourth);
  void SendDeleteRole(const std::string& password, const std::string& code);
  void SendBetraySect(const std::string& password, const std::string& code);
  void SendDeleteSkill(const std::string& password, const std::string& code, const std::string& name, int skill);
  void SendLeaveGame();
  void SendPeerAddress();
  void SendPendingRequest(int64_t id);
  void SendNickname(const std::string& text);
  void SendIdList(std::span<const int64_t> ids);
  void SendCommandW();
  void SendCardRecharge(const std::string& card, const std::string& password, int kind);
  // Points: those left on the account (0 without a role).
  void ShowRemainingPoints(int32_t points);
  void SendTimedEffectEnd();

  // ---- Movement and scenes (map pixels) ----
  // True when the walk was queued: it supersedes the stage controller's walk report
  // still waiting for its 600 ms, which the caller then drops.
  bool SendWalk(int32_t x, int32_t y, int dir);
  void SendGroupWalk(int32_t x, int32_t y, int dir, std::span<const TGroupMember> members);
  // Own: the own figure (the caller sends no report without one). On the race map
  // the race positions go instead; Race is the own role's race state (null without a
  // role), advanced here when a checkpoint or the finish is reached: the caller writes
  // it back.
  void SendWalkReport(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY, const TNetOwnFigure& own,
                      TNetRace* race);
  void SendChangeScene(int map, int32_t x, int32_t y, int dir);
  void SendRechangeScene(int map, int32_t x, int32_t y, int dir);
  void SendSceneEvent(int kind);
  void SendActionAck();
  void SendScenePing1();
  void SendScenePing2();
  void SendGroupPlace(std::span<const TGroupMember> members);
  void SendGroupAction(int value, int kind, std::span<const TGroupMember> members);
  void SendGroupAction2(int value, int kind, std::span<const TGroupMember> members);

  // ---- Sub-coded request families ----
  // Organisation, headquarters and sect; house, land, porter and the other
  // services; pets and mercenaries; game hall and table games; carts, teachers,
  // strong box and teleport; stalls and work; ships, sea bases, extra services and
  // children; horses, point mall and lotteries; home box, house layout, activities,
  // weddings and player targets. The regular requests are the rows of
  // RequestLayouts.h; these are the ones with rules of their own.
  WB_SUBCODED_FAMILY_REQUESTS(WB_REQUEST_DECLARE)
  WB_SUBCODED_FAMILY_GENERICS(WB_SUBCODED_DECLARE)
  // Organisation 92: kind 1 (b) and kind 2 (b, the amount as eight raw bytes).
  void SendOrgRequest(int kind, int b, int64_t amount);
  // Headquarters 93: every kind sends at least the code; kind 3 carries the serial
  // and a check byte, kinds 11 and 12 the building view's rest-choice flag (set: 00,
  // clear: 01); the other kinds leave RestChoice alone.
  void SendHQRequest(int kind, int value, const std::string& data, bool restChoice);
  // Typed requests 94: the kind picks the layout; kinds 0 and 24 on send nothing.
  void SendTypedRequest(int kind, int64_t a, int value, const std::string& data);
  // Organisation merge 4F: kinds 4, 5 and 6.
  void SendOrgMerge(int kind, const std::string& data, int64_t id);
  // 9E 26, then the notice that the porter is gone.
  void SendCancelPorter();
  // 9E 2B with kind 1 or 2.
  void SendAuthoriseMsg(int kind, const std::string& data);
  // Headquarters war entry: 'F' only outside war time (the command panel's war flag;
  // else a notice), 'G' always.
  void SendHQWarRequest(int ch, const std::string& data, bool warTime);
  // 97 04 02 (kind 0) or 97 06 (kind 1); v is checked only where it is sent.
  void SendPetListAction(int kind, int64_t v, const std::string& data, int b);
  void SendPetStore(int kind, int b);
  // Kinds 28 (put on the pet) and 29 (take from it) carry an item list, which the
  // caller keeps with the stage controller for the answer; kinds 31 and 32 move money.
  void SendPetBankMsg(int kind, const std::string& data, int64_t amount);
  void SendPetLifeSkillMsg(int kind, int64_t id, const std::string& data);
  void SendCompanionAction(int ch, const std::string& data, int b, int c);
  // Game hall 98: a fixed set of sub-codes is refused; 04 to 06 carry no data.
  void SendGameHallMsg(int sub, const std::string& data);
  // The receiver's name padded with spaces to 8 bytes; a longer name sends nothing.
  void SendSkyLantern(int64_t id, int64_t item, const std::string& name);
  void SendMahjongMsg(int ch, int value, const std::string& data);
  // The catch-man score, masked with the own role's combat experience (attribute 43,
  // read signed) and id; the caller sends none without a role.
  void SendCatchManScore(int score, int32_t combatExp, uint32_t roleId);
  // 99 12 with the serial and a check byte; only while the learning window exists.
  void SendLearnWugon(int64_t teacher, int art, int mode, bool learningWindowOpen);
  // Remembered places and teleports. Place: the role's pending teleport place (0
  // none); ItemTag: the tag of the item last used, which 30 carries. True when 33 sent
  // the pending place: it is used up, and the caller clears it.
  bool SendTeleportMsg(int ch, int value, uint8_t place, uint8_t itemTag);
  // A0 with the work kind (4 for 0), the serial, the fields and a check byte.
  void SendWorkRequest(int p1, int p2, int s1, int s2, int s3, int s4, int kind);
  // A0 1C, no fields: plain practice of the advanced skills starts.
  void SendSkillCode1C();
  // Ship 9C: sub-codes 1 to 70. True when queued: the event effect that led to the
  // request is done with, and the caller takes it off the scene's effect queue.
  bool SendSeaBoatMsg(int sub, const std::string& data);
  void SendBallCardAnswer(int kind, int64_t id);
  void SendHouseLayoutMode(int kind);
  // 9D sub, b, a, c, e: the third argument goes last on the wire.
  void SendHomeBoxItem(int sub, int b, int e, int a, int c);
  // 80 a, b, c, id: the first argument goes last on the wire.
  void SendFlowers(int64_t id, int a, int b, int c);
  // ==== Service, chat, item, NPC, bank, party, fight, martial-art, game-master,
  // ==== game, trade, guarded and further requests (ids and amounts are u32 fields)

  // ---- Point cards and the C1 services ----
  // Card number and password of 10 to 20 characters, else nothing is sent.
  void SendPointCardRecharge(const std::string& card, const std::string& password, int kind);
  void SendTopUpCardRecharge(const std::string& card, const std::string& password, int kind);
  void SendRechargeRefresh();
  void SendDailyLoginClaim();
  // Kind 3 carries a serial and check byte, other kinds zeros.
  void SendAssistantCraft(int kind, int item);
  // Target 0 sends nothing.
  void SendDuelChallenge(int64_t target);
  void SendDuelAnswer(int64_t target, int answer);

  // ---- Chat (Links: the item links of the control panel's chat editor, in front of the text) ----
  void SendChat(int channel, const std::string& text, const TChatItemLinks& links);
  void SendWhisper(int64_t id, const std::string& text, const TChatItemLinks& links);
  void SendGroupChat(const std::string& text, const TChatItemLinks& links);
  void SendChannelSwitches(const std::string& text);
  void SendSpecialSwitches(const std::string& text);
  // To the ids given (the first 255 of them); nothing without one.
  void SendFriendsChat(std::span<const uint32_t> ids, const std::string& text, const TChatItemLinks& links);
  void SendServiceChat(const std::string& data);

  // ---- Items, equipment and target actions ----
  void SendUseItem(int item, int word, int b, int n, int64_t target);
  void SendDropItem(int item, int word, int b, int32_t x, int32_t y);
  void SendItemText(const std::string& text);
  void SendPickUpItem(int32_t x, int32_t y, int tag, int item, int value);
  void SendTargetAction(int64_t target, int action, std::span<const int64_t> ids);
  void SendEquipItem(int slot, int item, int word, int b);
  void SendUnequipSlot(int slot);
  void SendCompose(int item, int a, int b, int c);
  // The caller has the role take the tool item into the hand again first.
  void SendItemCommand(int item, int word, int b);
  void SendSpecialItemUse(int item, int word, int b);

  // ---- NPC dialogue, shops and the sales service ----
  void SendNpcTalkOption1(int v);
  void SendNpcTalkOption2(int v);
  void SendNpcTalkClose(int v);
  void SendNpcTalkCode(int a, int b);
  void SendSalesClose();
  void SendOpenShop(int shop);
  void SendShopAck();
  void SendSalesOpen();
  void SendSalesPrice(int slot, int64_t amount);
  void SendSalesPut(int slot, int a, int b, int c, int d, int64_t e);

  // ---- Bank, escort, post office, mail and store ----
  // Refused with a notice while the own role's money is locked (MoneyLock 1).
  void SendOpenBank(uint8_t moneyLock);
  void SendBankMoney(int kind, int64_t amount);
  void SendBankMoneyTo(int kind, int64_t amount, const std::string& text);
  void SendBankItem(int kind, int item, int word, int b, int n);
  void SendBankQuery(int a, int b, int c);
  void SendEscortCommand(int kind);
  void SendEscortTake(int a, int b, int c);
  void SendEscortReceive();
  void SendEscortItems(const std::string& text, int a, int b, int c, int d);
  void SendEscortText(const std::string& text);
  void SendJobTake(int kind, int64_t id);
  void SendPostWork(int a, int b, int c);
  void SendMail(const std::string& a, const std::string& b);
  void SendMailText(const std::string& text);
  void SendReadMail(std::span<const uint8_t> indexes);
  void SendMailDelete(std::span<const uint8_t> bytes);
  void SendStoreText2(const std::string& text);
  void SendStoreText10(const std::string& text);
  void SendBirdCall();

  // ---- Party, partner, organisation and personal ----
  void SendCreateParty(const std::string& name);
  void SendPartyQuit();
  void SendLeaveParty();
  void SendPartyInvite(int kind, int64_t id);
  void SendPartyMember(int64_t id);
  void SendTargetRequest(int64_t id);
  void SendSkillTarget(int64_t id);
  void SendConfirmTarget(int answer, int64_t id);
  void SendPartnerRequest(int kind, int64_t id);
  void SendPartnerAnswer(int kind, int64_t id, int answer);
  void SendPartnerCommand(int kind);
  void SendLookAt(int64_t id);
  void SendOrgNominate(int64_t id);
  void SendOrgCreate(const std::string& name);
  void SendOrgAbdicate(int64_t id);
  void SendOrgRecruit(int64_t id);
  void SendExpelMember(int64_t id, const std::string& name);
  void SendOrgPanelRequest(int kind);
  void SendOrgDepose(int kind);
  void SendOrgRank(int64_t id, int rank, const std::string& text);
  void SendOrgRankText(int64_t id, const std::string& text);
  void SendOrgJoinAnswer(int answer, int64_t id);
  void SendOrgRules(const std::string& text);
  void SendOrgMailAll();
  void SendOrgDiplomacy(int kind, const std::string& name);
  void SendOrgDiplomacyAnswer(int kind, int answer, const std::string& text);
  void SendOrgRefresh();
  // The value goes as its low 32 bits, a negative one in two's complement.
  void SendOrgValue1(int kind, int64_t value);
  void SendOrgValue2(int kind, int64_t value);
  void SendRelicPermission(int64_t id);
  void SendMentorVote(int64_t id);

  // ---- Fights, battle pass-through and role information ----
  // Own ids 71..400 may only start set-up 6 (OwnId: the own figure's id, 0 without
  // one). The target goes as 0 when w1 is not 0; the check byte uses it all the same.
  void SendAttack(int32_t ownId, int64_t target, int s1, int s2, int s3, int s4, int s5, int s6, int64_t amount1,
                  int64_t amount2, int w1, int w2);
  void SendBattleCommand(int code, const std::string& body);
  // Kinds 0..3; the others send nothing (the battle scene waits on kinds 0..10 and
  // clears the wait itself).
  void SendRoleInfoQuery(int kind, int64_t value);

  // ---- Martial arts, inner force, practice and rebirth ----
  void SendWugonMsg(int sub, const std::string& data);
  // Slot: as the item rules place the art (firearm arts by their class).
  void SendSelectWugon(int slot, int skill);
  void SendUseForce(int kind, int64_t target);
  void SendInnerForceRatio(int ratio);
  // Only while the master-study window exists.
  void SendStudyWugon(int a, int b, int c, bool learningWindowOpen);
  // The garden practice window's values: in quit-after-practice mode (1) the practice
  // end, leaving the game and the disconnection instead (the caller marks the game as
  // ending first: the disconnection is reported at once); else the practice with the
  // window's word. True when the practice itself was queued.
  bool SendDrillWugon(int art, int count, uint8_t quitAfterPractice, uint16_t word);
  // Values: the rebirth window's seven attribute values, each sent as its low byte.
  void SendTransmigration(int choice, std::span<const int32_t, 7> values);

  // ---- Game master, server list and prison log ----
  // Every 's' request returns the values it carried, for the window stack to keep.
  // The plain command: 's', u32 id, the kind, then the game-master window's text.
  TNetGMCommand SendGMCommand(int64_t id, int kind, const std::string& windowText);
  TNetGMCommand SendGMText(int64_t id, int kind, const std::string& text);
  TNetGMCommand SendGMItemCommand(int64_t id, int kind, int value);
  TNetGMCommand SendGMValue(int64_t id, int kind, int value, int extra);
  // Game masters with an id of the prison list (OwnId: the own figure's) also log
  // the imprisonment.
  TNetGMCommand SendGMPrison(int64_t id, int kind, int days, int32_t ownId);
  // The window stack's headquarters scene (9601..9613, else 9602) and seconds (0 or
  // less: 300). The caller notes with the scene controller that it was sent.
  void SendGMHeadquarters(int32_t sceneNo, int32_t seconds);
  void LoadServerList();

  // ---- Dice, lottery, work zones, mini-games, bounties, rankings and event codes ----
  void SendDiceCommand(int kind);
  void SendDiceText(const std::string& text);
  void SendMultiDiceBet(int kind, int64_t amount);
  void SendMultiDiceCommand(int kind);
  void SendLotteryPick(int a, int b, int c);
  void SendWorkAction(int kind, int a, int b, int32_t x, int32_t y, int c);
  void SendWorkQuery(int kind, int value);
  void SendWorkResult(int a, int b, int32_t x, int32_t y, int c);
  // The farm plots' requests go out as the work-zone query (plot, seed) and the
  // work-zone result (plot, action 1 tending or 2 harvest, value, tool, tag).
  void SendSowRequest(int plot, uint16_t seed) { SendWorkQuery(plot, seed); }
  void SendFarmRequest(int plot, int action, uint8_t tag, uint16_t value, uint16_t tool) {
    SendWorkResult(plot, action, value, tool, tag);
  }
  // Nothing while a battle exists or the scene is a battle (InBattle: either).
  void SendSmallGameResult(int kind, int value, bool inBattle);
  void SendBounty(const std::string& name, int64_t amount);
  void SendBountyList();
  void SendRankingQuery(int kind);
  void SendRankingOpen();
  void SendEventCode3B();
  void SendEventCode85();

  // ---- Player-to-player trade ----
  // Refused for own ids 71..350 and 361..400 (OwnId: the own figure's, 0 without one).
  void SendTradeRequest(int64_t id, int32_t ownId);
  void SendTradeStep(int kind);
  void SendTradeItem(int kind, int item, int word, int b, int n);
  void SendTradeMoney(int64_t amount);

  // ---- Guarded requests: event reports, 'W' requests, fireworks, face change ----
  // MapNo: the own figure's map (the caller sends no report without a figure).
  // False when the report is dropped (more than 255 conditions, a sum out of range, no
  // check keys).
  bool SendEventSum(int v, std::span<const int> list1, std::span<const int> list2, int32_t n, int32_t mapNo);
  void SendEventCheck(int a, int b, int32_t mapNo);
  void SendSerialRequest3();
  void SendSerialRequest4();
  void SendSerialRequest5();
  void SendSerialRequest6();
  // Count must not exceed the ids given.
  void SendAreaEffect(int sub, int64_t x, int64_t y, int rnd, int effect, int item, int v, int b, int count,
                      std::span<const int64_t> ids, const std::string& data);
  void SendFaceChange(int a, int b, int kind);
  // 70, kind, u32 serial; kind 2 sends nothing.
  void SendStateSync(int kind);

  // ---- Race, data files, world map, control codes, hunters, mailbox, raw ----
  void SendRaceMsg(int sub, const std::string& data);
  void SendDataFileSums(int kind, const std::string& data);
  void SendMapOpened();
  void SendControlCode(int b);
  void SendControlData(const std::string& data);
  // The first count values; a count above the values given sends nothing.
  void SendWordList82(int count, std::span<const int> values);
  void SendWordList83(int count, std::span<const int> values);
  void SendMailCodeC703(const std::string& data);
  // The whole message as the caller built it; an empty one sends nothing.
  void SendRawMsg(const std::string& data);
  // Gives back the points of resistance 1..5 (the character sheet's page 4).
  void SendGiveBackResistance(int index);
  void SendMailboxCode(int b);
  void SendMailboxQuery(int b);

  // The lines of the server list and their number (LoadServerList).
  std::vector<std::string> FServerLines;

  // ---- Seams ----
  // The key state of the check bytes (not owned; null: the client's own).
  void SetCheckKeys(const ICheckKeys* keys) { FKeys = keys; }
  // The serial's step (default: a random 1..5 from the program's generator).
  void SetSerialStep(std::function<int()> step) { FSerialStep = std::move(step); }

  // ---- Fields ----
  int32_t FLastWalkX = 0;
  int32_t FLastWalkY = 0;
  int32_t FReportX = 0;
  int32_t FReportY = 0;
  int32_t FSerial = 0;
  int32_t FServerValue = 0;
  uint32_t FSceneStamp = 0;
  int32_t FReportCount = 0;

  // ---- Field encoders: a value outside the field raises std::out_of_range ----
  static std::string U8(int64_t value);
  static std::string U16(int64_t value);
  static std::string U32(int64_t value);
  static std::string S8(std::string_view text);
  static std::string S16(std::string_view text);

  // The check byte of selector e: signed (remainder with the sign of e) or unsigned
  // division; nothing while M is 0.
  std::optional<uint8_t> CheckSigned(int64_t e) const;
  std::optional<uint8_t> CheckUnsigned(uint32_t e) const;
  bool CanCheck() const;
  // M itself (the number of check functions in use); 0 before the first seed.
  int CheckModulus() const;

 private:
  const ICheckKeys& Keys() const;
  uint8_t ByAccessor(int64_t accessor) const;
  // Hands a finished message to the connection.
  static void Queue(const std::string& message);
  void SendGroupActionMsg(int value, int kind, std::span<const TGroupMember> members);
  static std::string MemberRecords(std::span<const TGroupMember> members);

  // ---- Helpers of the request families above ----
  // The serial and check byte of a guarded request: the serial is taken, then the
  // check byte of Selector(serial) by the signed rule. Before the first seed nothing
  // (and no serial is taken).
  struct TGuard {
    int32_t Serial = 0;
    uint8_t Check = 0;
  };
  std::optional<TGuard> Guard(const std::function<int64_t(int32_t)>& selector);
  void SendLinkedChat(const std::string& head, const std::string& text, const TChatItemLinks& links);
  // 's', u32 id, the kind byte, then Tail; returns Carried with id and kind filled in.
  TNetGMCommand SendGM(int64_t id, int kind, TNetGMCommand carried, const std::string& tail);
  void WritePrisonLog(int64_t id, int days);
  static bool LogsImprisonments(int32_t ownId);
  void SendSerialRequest(int sub);
  // Code, u16 a, u16 b, u8 c, serial, check(a + serial): the escort and post-office jobs.
  void SendJobEntry(int code, int a, int b, int c);
  void SendWordList(int code, int count, std::span<const int> values);
  void SendEventReport(int code, const std::string& body);

  const ICheckKeys* FKeys = nullptr;
  std::function<int()> FSerialStep;
};

extern Twb_MsgSender* wb_MsgSender;

// A raw request through the sender; nothing outside a session.
inline void SendRaw(const std::string& Data) {
  if (wb_MsgSender) wb_MsgSender->SendRawMsg(Data);
}
// The number of lines LoadServerList read.
extern int32_t wb_ServerLineCount;
