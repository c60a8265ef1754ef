#pragma once
// The client's one connection to the game server.
//
// Receive side: the server's byte stream is cut into blocks ([u16 length][bytes]),
// each block is unscrambled on arrival and appended to the frame buffer, and every
// complete frame in it (short 8E 63, long FB 93) is queued as a (code, payload)
// pair for the stage controller. A connection starts in handshake mode, where the
// first frame may be a handshake long frame whose code is drawn from a selector.
// A seed frame (code 153, payload 04 + 4 seed bytes) re-keys the session at once,
// before the next frame is cut.
//
// The bytes are received into one buffer, the payload queue's (net/CommuteQueue.h):
// blocks are unscrambled and frames cut where they lie, and the queue hands out
// views of the payloads. Errors found while cutting ("message receive
// error !", "网路资料接收错误！！", a short seed) do not stop the event: every complete
// block is still handled, and the first error is raised at the end, for the
// application's guard to log.
//
// Send side: requests are only queued by SendMsg (messages whose first byte is 2, 3
// or 4 on the priority queue). Once per frame tick the stage controller runs
// PumpSendQueue, which frames, scrambles and writes them under a throttle measured
// on the frame clock, and FlushSendBuffer, which retries what the socket did not
// take. No throttle applies in battle or aboard a ship.
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "net/CommuteQueue.h"
#include "platform/Socket.h"

class Twb_Commute {
 public:
  using TSocketHandler = std::function<void(TClientSocket&)>;
  using TErrorHandler = std::function<void(TClientSocket&, TErrorEvent, int&)>;

  Twb_Commute();
  ~Twb_Commute();
  Twb_Commute(const Twb_Commute&) = delete;
  Twb_Commute& operator=(const Twb_Commute&) = delete;

  // The two server flags. The guest-server flag is set when the main timer carries
  // out a move to another server and by the activity message that turns the
  // connection to the cross-server battle server (50/66); the cross-server mode flag
  // by the contest message 169/195. Both only ever go on: a new connection object
  // starts with them clear. Guest-server mode is the first set and the second clear;
  // many item uses, commands and the chat channels follow them. Nothing in the wire
  // work reads them.
  uint8_t FGuestServer = 0;
  uint8_t FCrossServerMode = 0;

  // Connects the socket in use to the server; the outcome arrives as an event.
  void Connect(const std::string& address, int port);
  // Replace the handlers of the socket in use at the time of the call.
  void SetConnectHandler(TSocketHandler handler);
  void SetDisconnectHandler(TSocketHandler handler);
  void SetErrorHandler(TErrorHandler handler);

  // The read handler of both sockets.
  void SocketRead(TClientSocket& socket);
  // Everything a read delivered, as bytes (SocketRead's work).
  void ReceiveBytes(std::string_view bytes);

  // The block transform, in place.
  static void UnscrambleBlock(char* bytes, size_t count);
  static void UnscrambleBlock(std::string& bytes) { UnscrambleBlock(bytes.data(), bytes.size()); }
  // The transform goes 64 bytes a step with AVX-512, 32 with AVX2, 16 with SSE2, else
  // 8; this keeps it to at most Bytes a step (the tests check each width the processor
  // has) and returns the width in use before.
  static int SetUnscrambleSteps(int Bytes);
  static void ScrambleBytes(char* bytes, size_t count);
  static void ScrambleBytes(std::string& bytes) { ScrambleBytes(bytes.data(), bytes.size()); }
  // A handshake long frame with its two selector bytes replaced by the code byte
  // they stand for (one byte shorter). Shorter frames come back unchanged.
  static std::string DecodeHandshakeCode(const std::string& frame);

  // Re-keys the session from a 4-byte seed (std::out_of_range when shorter).
  void ApplySeed(std::string_view seed);

  // Sends the pending output, then closes the socket in use (when connected).
  void Disconnect();
  // Sends the pending output while the socket in use is connected; a send error
  // drops it.
  void DrainOutput();
  // The peer's dotted address while connected, else empty.
  std::string GetRemoteAddress() const;
  // Before the second connection: a fresh stream starts in handshake mode. The
  // receive queue and the send queues stay.
  void ResetForReconnect();

  TClientSocket& SocketInUse() { return FUseSecondSocket ? *FSecondSocket : *FFirstSocket; }
  // The socket of the login and the game on the first server.
  TClientSocket& FirstSocket() { return *FFirstSocket; }
  const TClientSocket& FirstSocket() const { return *FFirstSocket; }
  const TClientSocket& SocketInUse() const { return FUseSecondSocket ? *FSecondSocket : *FFirstSocket; }

  // Connection state, as the shell and the handlers see it.
  bool FUseSecondSocket = false;
  bool FConnected = false;
  bool FTransferPending = false;
  bool FSecondServerReady = false;
  bool FHandshakePending = true;
  // Set by the contest message while a contest restricts the player (the message log
  // then ignores double and right clicks).
  uint8_t FRestricted = 0;

  // Received messages, oldest first; the two lists always have the same length.
  TCodeQueue FRecvCodes;
  TPayloadQueue FRecvPayloads;

  // ---- Send side ----
  // Queues a message (never empty: std::out_of_range) and returns its length. A
  // message too long to frame is refused with an error-log line and 0.
  int SendMsg(const std::string& message);
  // Once per tick: one priority message, then the normal queue within the throttle.
  void PumpSendQueue();
  // Once per tick after the pump: retries the pending output.
  void FlushSendBuffer();
  // Frames every queued message (priority first) into the pending output at once,
  // throttle or not: what a deliberate disconnection queued just before it goes out
  // with it.
  void FlushQueues();
  // First-byte substitution and frame header, in place (the concatenating form of
  // the pump's own framing). A frame above 65,535 bytes raises std::out_of_range.
  static void FrameMessage(std::string& message);
  // The block transform and the u16 block length in front, in place.
  static void ScrambleBlock(std::string& frame);
  // A[row][col] for form 1 (short), B[row][col] for form 2 (long), else "".
  static std::string GetFramePrefix(int form);
  // The throttle cost of a message by its own first bytes.
  int CostOf(const std::string& message) const;
  // True in battle or while the own figure stands on a ship.
  static bool Unthrottled();

  // Queued messages and the framed bytes the socket has not taken yet.
  std::deque<std::string> FNormalQueue;
  std::deque<std::string> FPriorityQueue;
  std::string FPendingOutput;
  // Throttle level (ms units) and the frame-clock time of the last throttled send;
  // never reset, they carry over across connections.
  uint32_t FThrottleLevel = 0;
  uint32_t FThrottleStamp = 0;
  int FCostNormal = 180;
  int FCostHigh = 60;

  // Set by a server message for an activity; blocks a few items of the short-cut bar.
  uint8_t FActivityFlag2 = 0;

  // Test seam: when set, takes the place of the socket's send (returns the count
  // taken, or -1 when nothing can go now).
  std::function<int(const std::string&)> FSendOverride;

  // Unconsumed input, for tests and diagnostics.
  size_t RawInputSize() const { return FRecvPayloads.Raw(); }
  size_t FrameBufferSize() const { return FRecvPayloads.Held(); }

 private:
  void InstallDefaultHandlers(TClientSocket& socket);
  // Unscrambles the complete block at the raw place where it lies and cuts what it
  // completes. Where the read in hand ends the block, `last` is that last piece, not
  // yet appended: it goes from the read into place.
  void HandleBlock(size_t size, std::string_view last);
  void HandleHandshakeBlock();
  // Cuts every complete frame from the front of the bytes into the queue and
  // returns how many bytes it took: all of them when it gave up what it holds.
  size_t CutFrames(const char* bytes, size_t size);
  // The same on the frame buffer.
  void CutHeldFrames();
  void Queue(uint8_t code, std::string_view payload);
  void Fail(std::exception_ptr error);
  // Frames and scrambles one message straight onto the end of FPendingOutput.
  void AppendBlock(const std::string& message);
  // One send attempt on the socket in use (only while connected): -1 when nothing
  // went, else what went has left FPendingOutput.
  int TrySend();
  int SendPending();

  std::unique_ptr<TClientSocket> FFirstSocket;
  std::unique_ptr<TClientSocket> FSecondSocket;

  // The first error of the event in progress.
  std::exception_ptr FError;
};

// The connection object; created and freed by the stage controller.
extern Twb_Commute* wb_Commute;

// A message as it is through the connection; nothing outside a session.
inline void CommuteSend(const std::string& Message) {
  if (wb_Commute) wb_Commute->SendMsg(Message);
}
