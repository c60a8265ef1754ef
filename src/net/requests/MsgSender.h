#pragma once
// The request builder's core: the serial, the check bytes and the queue onto the
// connection. The requests themselves are free functions by family
// (net/requests/<Family>Requests.h) taking the sender first; each builds the whole
// message (code first, then the fields, little-endian), takes the serial and a check
// byte where the request carries them, and queues it here; the send pump frames and
// writes it later. No request waits for an answer.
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
#include <string>
#include <vector>

#include "net/CheckKeys.h"

class Twb_MsgSender;
// The live request builder: from the entry into the login stage to the exit from the
// game stage; null outside.
extern Twb_MsgSender* wb_MsgSender;

class Twb_MsgSender {
 public:
  Twb_MsgSender();
  Twb_MsgSender(const Twb_MsgSender&) = delete;
  Twb_MsgSender& operator=(const Twb_MsgSender&) = delete;

  int32_t GetSerial() const { return FSerial; }
  void SetSerial(int32_t value) { FSerial = value; }
  // Steps the serial by a random 1..5 (always 1 on the second socket) and returns it.
  int32_t NextSerial();
  void SetServerValue(int32_t value) { FServerValue = value; }
  void ResetWalkTarget() {
    FLastWalkX = -1;
    FLastWalkY = -1;
  }

  // Hands a finished message to the connection.
  static void Queue(const std::string& message);

  // The check byte of selector e: signed (remainder with the sign of e) or unsigned
  // division; nothing while M is 0.
  std::optional<uint8_t> CheckSigned(int64_t e) const;
  std::optional<uint8_t> CheckUnsigned(uint32_t e) const;
  bool CanCheck() const;
  // M itself (the number of check functions in use); 0 before the first seed.
  int CheckModulus() const;
  const ICheckKeys& Keys() const;

  // The serial and check byte of a guarded request: the serial is taken, then the
  // check byte of Selector(serial) by the signed rule. Before the first seed nothing
  // (and no serial is taken).
  struct TGuard {
    int32_t Serial = 0;
    uint8_t Check = 0;
  };
  std::optional<TGuard> Guard(const std::function<int64_t(int32_t)>& selector);

  // ---- Seams ----
  // The key state of the check bytes (not owned; null: the client's own).
  void SetCheckKeys(const ICheckKeys* keys) { FKeys = keys; }
  // A fixed step of the serial (0, the default: a random 1..5 from the program's
  // generator).
  void SetSerialStep(int step) { FSerialStep = step; }

  // ---- Fields ----
  // The lines of the server list and their number (LoadServerList).
  std::vector<std::string> FServerLines;
  // The walk requests' last target and report position, and the report count.
  int32_t FLastWalkX = 0;
  int32_t FLastWalkY = 0;
  int32_t FReportX = 0;
  int32_t FReportY = 0;
  int32_t FSerial = 0;
  int32_t FServerValue = 0;
  uint32_t FSceneStamp = 0;
  int32_t FReportCount = 0;

 private:
  uint8_t ByAccessor(int64_t accessor) const;

  const ICheckKeys* FKeys = nullptr;
  int FSerialStep = 0;
};
