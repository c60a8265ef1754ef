#pragma once
// The connection's receive buffer and the queue of received payloads in one: the
// bytes of a read are appended once, unscrambled where they lie when their block is
// complete, and every frame cut from them is queued as a view of its payload in
// place. Nothing is copied per payload and nothing allocated once the buffer has
// grown to a frame's worth of traffic.
//
// The buffer, front to back: bytes of payloads handed out (and dead headers),
// unscrambled bytes not yet cut into frames, a gap left where block headers were
// taken out from between the pieces of a frame, and the raw bytes not yet cut into
// blocks. Only the receiver (the connection) moves the boundaries.
//
// A payload is handed out as a view. It stays valid until the queue is next added
// to or cleared, or the payload is popped; whoever keeps one longer takes a string
// of it (the view converts to one).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TPayloadView : public std::string_view {
 public:
  TPayloadView() = default;
  TPayloadView(std::string_view bytes) : std::string_view(bytes) {}  // NOLINT: a view is a view
  operator std::string() const { return std::string(data(), size()); }  // NOLINT: a copy where one is kept
};

// The codes of received messages, oldest first: a queue that keeps its room.
class TCodeQueue {
 public:
  bool empty() const { return FHead == FCodes.size(); }
  size_t size() const { return FCodes.size() - FHead; }
  uint8_t front() const { return FCodes[FHead]; }
  uint8_t operator[](size_t i) const { return FCodes[FHead + i]; }
  void push_back(uint8_t code) {
    if (FHead != 0 && FHead * 2 >= FCodes.size()) {
      FCodes.erase(FCodes.begin(), FCodes.begin() + static_cast<std::ptrdiff_t>(FHead));
      FHead = 0;
    }
    FCodes.push_back(code);
  }
  void pop_front() {
    if (++FHead == FCodes.size()) clear();
  }
  void clear() {
    FCodes.clear();
    FHead = 0;
  }

 private:
  std::vector<uint8_t> FCodes;
  size_t FHead = 0;
};

class TPayloadQueue {
 public:
  bool empty() const { return FHead == FSpans.size(); }
  size_t size() const { return FSpans.size() - FHead; }
  TPayloadView front() const { return At(FHead); }
  TPayloadView back() const { return At(FSpans.size() - 1); }
  TPayloadView operator[](size_t i) const { return At(FHead + i); }

  // A payload of the caller's (tests, replays): copied in behind the queued ones.
  void push_back(std::string_view payload) {
    FBytes.insert(FCutAt, payload);
    FSpans.push_back(TSpan{FCutAt, payload.size()});
    FCutAt += payload.size();
    FFrameEnd += payload.size();
    FRawAt += payload.size();
  }
  void emplace_back(std::string_view payload) { push_back(payload); }
  void pop_front() {
    if (++FHead == FSpans.size()) clear();
  }
  // Keeps the room for the next frame's messages, and what is not cut yet.
  void clear() {
    FSpans.clear();
    FHead = 0;
    DropDeadBytes();
  }

 private:
  friend class Twb_Commute;

  struct TSpan {
    size_t At;
    size_t Size;
  };
  TPayloadView At(size_t i) const { return std::string_view(FBytes.data() + FSpans[i].At, FSpans[i].Size); }

  // ---- The receiver's side ----
  void AppendRaw(std::string_view bytes) {
    DropDeadBytes();
    FBytes.append(bytes);
  }
  // Queues bytes of the buffer, at or behind the cut place, as a payload.
  void QueueInPlace(const char* payload, size_t size) {
    FSpans.push_back(TSpan{static_cast<size_t>(payload - FBytes.data()), size});
  }
  // Bytes held between the cut place and the end of the unscrambled bytes.
  size_t Held() const { return FFrameEnd - FCutAt; }
  size_t Raw() const { return FBytes.size() - FRawAt; }
  // Gives up what is held: it is junk.
  void DropHeld() { FCutAt = FFrameEnd; }
  // Gives up what is held and the raw bytes; the queued payloads stay.
  void DropUncut() {
    FBytes.resize(FCutAt);
    FFrameEnd = FRawAt = FCutAt;
  }
  // Bytes before the first one still wanted are given up: all of them when nothing
  // is, else (moving what is wanted to the front) once they outweigh the rest, so
  // that every byte is moved about once at most.
  void DropDeadBytes() {
    const size_t live = empty() ? FCutAt : FSpans[FHead].At;
    if (live == 0) return;
    const size_t rest = FBytes.size() - live;
    if (rest == 0) {
      FBytes.clear();
    } else {
      if (live < kMinDrop || live < rest) return;
      FBytes.erase(0, live);
    }
    FSpans.erase(FSpans.begin(), FSpans.begin() + static_cast<std::ptrdiff_t>(FHead));
    FHead = 0;
    for (TSpan& s : FSpans) s.At -= live;
    FCutAt -= live;
    FFrameEnd -= live;
    FRawAt -= live;
  }
  static constexpr size_t kMinDrop = 16384;

  std::string FBytes;
  std::vector<TSpan> FSpans;
  size_t FHead = 0;
  size_t FCutAt = 0;     // the next frame starts here
  size_t FFrameEnd = 0;  // end of the unscrambled bytes
  size_t FRawAt = 0;     // the next block's length starts here
};
