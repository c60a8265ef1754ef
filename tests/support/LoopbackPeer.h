#pragma once
// A game server for tests: a real TCP listener on 127.0.0.1 with an ephemeral port,
// single-threaded, stepped by the test between client frames. It frames, scrambles
// and decodes through the server side of the wire that the local game server uses too
// (tools/wire), can cut its output into any number of writes and send junk, and
// records every block the client writes: unscrambled, and decoded back into the
// request the client built, with the frame-clock time at which it was collected.
//
// Nothing here sleeps: waiting is a poll() for the event the test expects, with a
// time limit after which the call reports failure.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "net/KeySchedule.h"
#include "wire/LoopbackListener.h"
#include "wire/ServerWire.h"

class TLoopbackPeer {
 public:
  TLoopbackPeer();
  ~TLoopbackPeer();
  TLoopbackPeer(const TLoopbackPeer&) = delete;
  TLoopbackPeer& operator=(const TLoopbackPeer&) = delete;

  static constexpr const char* kAddress = "127.0.0.1";
  int Port() const { return FListener.Port(); }

  // Accepts the client's connection once it has arrived (at most timeoutMs).
  bool Accept(int timeoutMs = 2000);
  bool HasClient() const { return FClient && FClient->IsOpen(); }

  // A byte string written as numbers: Bytes({0x07, 0x01, 100, 0}).
  static std::string Bytes(std::initializer_list<int> bytes);

  // ---- Frames and blocks as the server writes them ----
  static std::string ShortFrame(uint8_t code, std::string_view payload) { return wire::ShortFrame(code, payload); }
  static std::string LongFrame(uint8_t code, std::string_view payload) { return wire::LongFrame(code, payload); }
  // The first frame of a connection in its long form: the code travels as a
  // selector that the client's draw turns back into it.
  static std::string HandshakeLongFrame(uint8_t code, std::string_view payload) {
    return wire::HandshakeLongFrame(code, payload);
  }
  static uint16_t SelectorFor(uint8_t code) { return wire::SelectorFor(code); }
  // Code 153, marker 4, then the 4 seed bytes.
  static std::string SeedFrame(std::string_view seed) { return wire::SeedFrame(seed); }
  // [u16 length][scrambled bytes] around one or more frames.
  static std::string Block(std::string_view frames) { return wire::Block(frames); }

  // ---- Writing to the client ----
  // Everything in one write.
  void SendBytes(std::string_view bytes);
  // The bytes in several writes, cut at the given offsets (ascending).
  void SendSplit(std::string_view bytes, const std::vector<size_t>& cuts);
  void SendBlock(std::string_view frames) { SendBytes(Block(frames)); }
  // Sends a seed frame and re-keys the peer's own schedule with it.
  void SendSeed(std::string_view seed);

  // The server's copy of the session key state.
  Twb_KeySchedule& Keys() { return FKeys; }

  // ---- Reading the client's requests ----
  // Tick is wb_NowTime when the peer collected the request.
  using TRequest = wire::TRequest;
  // Reads what the client has written, waiting at most timeoutMs for the first
  // bytes; cuts it into blocks, unscrambles and decodes them. Returns the number of
  // new requests.
  size_t Collect(int timeoutMs = 0);
  // Collects until the count of requests reaches n, waiting at most timeoutMs for
  // each read; true when it did.
  bool CollectUntil(size_t n, int timeoutMs = 2000);
  // Every block as unscrambled (prefix, total and substituted message).
  const std::vector<std::string>& Blocks() const { return FBlocks; }
  // Every block decoded, in arrival order.
  const std::vector<TRequest>& Requests() const { return FRequests; }
  // Just the messages, in arrival order.
  std::vector<std::string> Messages() const;
  void ClearRequests() {
    FBlocks.clear();
    FRequests.clear();
  }
  // Decodes one unscrambled block with the given key state.
  static TRequest Decode(std::string_view block, const Twb_KeySchedule& keys) { return wire::Decode(block, keys); }
  // Cuts the client's wire bytes into blocks, unscrambles and decodes each one
  // (appending the unscrambled blocks to `blocks` when given); returns how many
  // bytes of whole blocks were used, so a block cut short can wait for the rest.
  static size_t DecodeStream(std::string_view bytes, const Twb_KeySchedule& keys, std::vector<TRequest>& requests,
                             std::vector<std::string>* blocks = nullptr) {
    return wire::DecodeStream(bytes, keys, requests, blocks);
  }
  bool ClientClosed() const { return FClientClosed; }

  // Ends the connection in order (the client sees a disconnect) or with a reset
  // (the client sees error 4).
  void CloseClient();
  void ResetClient();

 private:
  TLoopbackListener FListener;
  std::unique_ptr<TLoopbackConnection> FClient;
  bool FClientClosed = false;
  std::string FInput;
  std::vector<std::string> FBlocks;
  std::vector<TRequest> FRequests;
  Twb_KeySchedule FKeys;
};
