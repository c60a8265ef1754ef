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
  void SendLogin(const std::string& account, const std::string& password);

  // ---- Login stage, account and session (texts are GBK bytes) ----
  void SendSessionCheck();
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
  // Game-master command: 's', u32 value, the command byte.
  void SendGMCommand(int64_t value, int command);
  void SendPeerAddress();
  void SendPendingRequest(int64_t id);
  void SendNickname(const std::string& text);
  void SendIdList(std::span<const int64_t> ids);
  void SendCommandW();
  void SendCardRecharge(const std::string& card, const std::string& password, int kind);
  void ShowRemainingPoints();
  void SendTimedEffectEnd();

  // ---- Movement and scenes (map pixels) ----
  void SendWalk(int32_t x, int32_t y, int dir);
  void SendGroupWalk(int32_t x, int32_t y, int dir, std::span<const TGroupMember> members);
  void SendWalkReport(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY);
  void SendChangeScene(int map, int32_t x, int32_t y, int dir);
  void SendRechangeScene(int map, int32_t x, int32_t y, int dir);
  void SendSceneEvent(int kind);
  void SendActionAck();
  void SendScenePing1();
  void SendScenePing2();
  void SendGroupPlace(std::span<const TGroupMember> members);
  void SendGroupAction(int value, int kind, std::span<const TGroupMember> members);
  void SendGroupAction2(int value, int kind, std::span<const TGroupMember> members);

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

 private:
  const ICheckKeys& Keys() const;
  uint8_t ByAccessor(int64_t accessor) const;
  // Hands a finished message to the connection.
  static void Queue(const std::string& message);
  void SendGroupActionMsg(int value, int kind, std::span<const TGroupMember> members);
  static std::string MemberRecords(std::span<const TGroupMember> members);

  const ICheckKeys* FKeys = nullptr;
  std::function<int()> FSerialStep;
};

extern Twb_MsgSender* wb_MsgSender;
