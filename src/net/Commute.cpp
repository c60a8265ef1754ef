#include "net/Commute.h"

#include <bit>
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define WB_UNSCRAMBLE_AVX2 1
#endif
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <stdexcept>

#include "platform/SimdLevel.h"
#include "net/BlockTransform.h"
#include "net/KeySchedule.h"
#include "net/NetConstants.h"

using namespace wb_net;

Twb_Commute* wb_Commute = nullptr;

namespace {

const char kHandshakeError[] = "message receive error !";
const char kStreamError[] = "网路资料接收错误！！";

inline uint8_t At(const char* p, size_t i) { return static_cast<uint8_t>(p[i]); }
inline uint16_t U16At(const char* p, size_t i) { return static_cast<uint16_t>(At(p, i) | (At(p, i + 1) << 8)); }

bool IsShortFrame(const char* p) { return At(p, 0) == kShortFrameMark0 && At(p, 1) == kShortFrameMark1; }
// Whether the rest bytes at p (at least one) may be the start of a frame header.
bool CouldStartShort(const char* p, size_t rest) {
  return At(p, 0) == kShortFrameMark0 && (rest < 2 || At(p, 1) == kShortFrameMark1);
}
bool CouldStartLong(const char* p, size_t rest) {
  return At(p, 0) == kLongFrameMark0 && (rest < 2 || At(p, 1) == kLongFrameMark1);
}
bool CouldStartFrame(const char* p, size_t rest) { return CouldStartShort(p, rest) || CouldStartLong(p, rest); }

#if defined(WB_UNSCRAMBLE_AVX2)
// One 32-byte step of the block transform with the 256-bit integer instructions:
// each 16-bit lane becomes the XOR of itself and the lanes after it in the step, and
// `total` the XOR of all of them in every lane. Within each 8-byte word by two word
// shifts (no byte shuffles), the second word's sum into the first word's lanes by one
// byte shuffle, then the high half's sum into the low half, whose first lane so holds
// the step's sum.
__attribute__((target("avx2"))) inline __m256i Suffix32(__m256i w, __m256i& total) {
  const __m256i secondWord = _mm256_setr_epi8(8, 9, 8, 9, 8, 9, 8, 9, -1, -1, -1, -1, -1, -1, -1, -1,  //
                                              8, 9, 8, 9, 8, 9, 8, 9, -1, -1, -1, -1, -1, -1, -1, -1);
  const __m256i firstLane = _mm256_set1_epi16(0x0100);
  w = _mm256_xor_si256(w, _mm256_srli_epi64(w, 16));
  w = _mm256_xor_si256(w, _mm256_srli_epi64(w, 32));
  w = _mm256_xor_si256(w, _mm256_shuffle_epi8(w, secondWord));
  const __m256i halves = _mm256_shuffle_epi8(w, firstLane);
  w = _mm256_xor_si256(w, _mm256_permute2x128_si256(halves, halves, 0x81));
  total = _mm256_broadcastw_epi16(_mm256_castsi256_si128(w));
  return w;
}

// Bytes 0 .. i-1 (i at least 32) still to restore from `from` into `s` (the same place
// or another), pair the two restored bytes after them. The pair passes from step to
// step as the XOR of the step's total with the pair before, so the loop waits on one
// XOR a step. The bytes in front of the last whole step (fewer than 32) go as one
// more step over bytes 0 .. 31, those from i on masked to zero in the load. Each
// step's store waits for the next step: the front step's store then goes before that
// of the last whole step, which puts its own bytes over the front step's wrong ones,
// and no load waits on a store that overlaps it in part. Every byte is restored.
__attribute__((target("avx2"))) void UnscrambleBy32(const char* from, char* s, size_t i, uint16_t pair) {
  __m256i after = _mm256_set1_epi16(static_cast<short>(pair));
  __m256i total;
  i -= 32;
  __m256i held = _mm256_xor_si256(Suffix32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + i)), total), after);
  after = _mm256_xor_si256(after, total);
  while (i >= 32) {
    i -= 32;
    const __m256i w = Suffix32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + i)), total);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(s + i + 32), held);
    held = _mm256_xor_si256(w, after);
    after = _mm256_xor_si256(after, total);
  }
  if (i > 0) {
    alignas(64) static const int8_t kFront[64] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
                                                  -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    const __m256i mine = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(kFront + 32 - i));
    // The pair's bytes by the parity of the bytes before them.
    if (i & 1) after = _mm256_or_si256(_mm256_slli_epi16(after, 8), _mm256_srli_epi16(after, 8));
    const __m256i w = _mm256_and_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(from)), mine);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(s), _mm256_xor_si256(Suffix32(w, total), after));
  }
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(s + i), held);
  _mm256_zeroupper();
}

// The same 64 bytes at a time with AVX-512: each 8-byte word is restored on its own
// with shifts (as the 8-byte loop below does); its lane 0 then holds the XOR of the
// word. Four word shifts sum those of the words after each word, one byte shuffle
// spreads the sum over the word's lanes. The pair still waits on one XOR a step.
// The bytes in front of the last whole step (fewer than 64) go as one more step,
// loaded and stored under a mask: the bytes before them are neither read nor
// written, and the zeros the masked load gives there change nothing behind them.
// Returns 0: every byte is restored.
#define WB_UNSCRAMBLE_AVX512 __attribute__((target("avx512f,avx512bw")))
#if defined(__GNUC__) && !defined(__clang__)
// GCC 12's AVX-512 headers fill the unused operand of some intrinsics with a value
// they call undefined, and warn of it once the masked step is inlined.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
// One step: the restored bytes; `after` becomes the pair for the step before.
WB_UNSCRAMBLE_AVX512 inline __m512i Unscramble64(__m512i w, __m512i& after) {
  const __m512i zero = _mm512_setzero_si512();
  // Bytes 0, 1 of each word, four times over (the byte shuffle indexes within 16 bytes).
  constexpr long long kEven = 0x0100010001000100, kOdd = 0x0908090809080908;
  const __m512i lane0 = _mm512_set_epi64(kOdd, kEven, kOdd, kEven, kOdd, kEven, kOdd, kEven);
  w = _mm512_xor_si512(w, _mm512_srli_epi64(w, 16));
  w = _mm512_xor_si512(w, _mm512_srli_epi64(w, 32));
  // Lane 0 of word k: the XOR of words k+1 .. 7 (the other lanes are not used).
  __m512i later = _mm512_alignr_epi64(zero, w, 1);
  later = _mm512_xor_si512(later, _mm512_alignr_epi64(zero, later, 1));
  later = _mm512_xor_si512(later, _mm512_alignr_epi64(zero, later, 2));
  later = _mm512_xor_si512(later, _mm512_alignr_epi64(zero, later, 4));
  const __m512i restored = _mm512_ternarylogic_epi64(w, _mm512_shuffle_epi8(later, lane0), after, 0x96);
  // Lane 0 of word 0 and its sum: the XOR of the whole step.
  after = _mm512_xor_si512(after, _mm512_broadcastw_epi16(_mm512_castsi512_si128(_mm512_xor_si512(w, later))));
  return restored;
}

WB_UNSCRAMBLE_AVX512 size_t UnscrambleBy64(const char* from, char* s, size_t i, uint16_t& pair) {
  __m512i after = _mm512_set1_epi16(static_cast<short>(pair));
  while (i >= 64) {
    i -= 64;
    _mm512_storeu_si512(s + i, Unscramble64(_mm512_loadu_si512(from + i), after));
  }
  if (i > 0) {
    // The step ends at byte i; its first 64 - i bytes lie before the block.
    const auto before = [i](const char* p) { return reinterpret_cast<std::uintptr_t>(p) - (64 - i); };
    const __mmask64 mine = ~0ull << (64 - i);
    const __m512i w = _mm512_maskz_loadu_epi8(mine, reinterpret_cast<const char*>(before(from)));
    _mm512_mask_storeu_epi8(reinterpret_cast<char*>(before(s)), mine, Unscramble64(w, after));
  }
  pair = static_cast<uint16_t>(_mm512_cvtsi512_si32(after));
  return 0;
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
#undef WB_UNSCRAMBLE_AVX512

int WidestUnscramble() {
  if (__builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw")) return 64;
  return __builtin_cpu_supports("avx2") ? 32 : 16;
}
#else
int WidestUnscramble() { return 16; }
#endif
int gUnscrambleStep = WidestUnscramble();

// The widest step the level in use allows: 8 is the plain word loop.
int StepOfLevel(TSimdLevel level) {
  switch (level) {
    case TSimdLevel::Avx512: return 64;
    case TSimdLevel::Avx2: return 32;
    case TSimdLevel::Sse2: return 16;
    case TSimdLevel::Plain: break;
  }
  return 8;
}

}  // namespace

Twb_Commute::Twb_Commute()
    : FFirstSocket(std::make_unique<TClientSocket>()), FSecondSocket(std::make_unique<TClientSocket>()) {
  InstallDefaultHandlers(*FFirstSocket);
  InstallDefaultHandlers(*FSecondSocket);
}

Twb_Commute::~Twb_Commute() {
  for (TClientSocket* s : {FFirstSocket.get(), FSecondSocket.get()}) {
    // Closing fires the disconnect event at once; the owners of the installed
    // handlers may already be gone, so nobody is told any more.
    s->OnConnect = nullptr;
    s->OnDisconnect = nullptr;
    s->OnRead = nullptr;
    s->OnError = nullptr;
    if (s->Active()) s->Close();
  }
}

void Twb_Commute::InstallDefaultHandlers(TClientSocket& socket) {
  socket.OnConnect = [this](TClientSocket&) { FConnected = true; };
  socket.OnDisconnect = [this](TClientSocket&) { FConnected = false; };
  socket.OnRead = [this](TClientSocket& s) { SocketRead(s); };
  socket.OnError = [](TClientSocket&, TErrorEvent, int& code) { code = 0; };
}

void Twb_Commute::Connect(const std::string& address, int port) {
  TClientSocket& s = SocketInUse();
  s.Address = address;
  s.Port = port;
  s.Open();
}

void Twb_Commute::SetConnectHandler(TSocketHandler handler) { SocketInUse().OnConnect = std::move(handler); }
void Twb_Commute::SetDisconnectHandler(TSocketHandler handler) { SocketInUse().OnDisconnect = std::move(handler); }
void Twb_Commute::SetErrorHandler(TErrorHandler handler) { SocketInUse().OnError = std::move(handler); }

void Twb_Commute::SocketRead(TClientSocket& socket) { ReceiveBytes(socket.ReceiveText()); }

// ---- The block transform ----

int Twb_Commute::SetUnscrambleSteps(int Bytes) {
  const int before = gUnscrambleStep;
  gUnscrambleStep = std::min(Bytes >= 64 ? 64 : Bytes >= 32 ? 32 : Bytes >= 16 ? 16 : 8, WidestUnscramble());
  return before;
}

void Twb_Commute::UnscrambleBlock(char* s, size_t m) { wb_net::UnscrambleInto(s, s, m); }

void wb_net::UnscrambleInto(const char* from, char* s, size_t m) {
  if (m == 0) return;
  s[m - 1] = static_cast<char>(from[m - 1] ^ static_cast<char>(m == 1 ? kTransformKey1 : kTransformKey2));
  if (m < 2) return;
  s[m - 2] = static_cast<char>(from[m - 2] ^ static_cast<char>(kTransformKey1));
  UnscrambleFront(from, s, m - 2);
}

void wb_net::UnscrambleFront(const char* from, char* s, size_t i) {
  // Backwards: s[i] = from[i] ^ s[i+2] with s[i+2] already restored, i.e. every byte
  // becomes the XOR of itself and all later bytes of the same parity. A word at a
  // time: the XOR within the word (as 16-bit lanes, each the XOR of itself and the
  // lanes after it), then the two restored bytes behind it, repeated in every lane.
  // Only those two bytes pass from word to word, and the next word's pair is this
  // one's pair XOR this word's own lane 0, so the loop waits on one XOR a word.
  // Bytes 0 .. i-1 are still to restore.
  [[maybe_unused]] const int step = std::min(gUnscrambleStep, StepOfLevel(SimdLevel()));
  if constexpr (std::endian::native == std::endian::little) {
    uint64_t carry = U16At(s, i);
#if defined(WB_UNSCRAMBLE_AVX2)
    if (i >= 16 && step >= 64) {
      uint16_t pair = static_cast<uint16_t>(carry);
      i = UnscrambleBy64(from, s, i, pair);
      carry = pair;
    } else if (i >= 32 && step >= 32) {
      UnscrambleBy32(from, s, i, static_cast<uint16_t>(carry));
      return;
    }
#endif
#if defined(__SSE2__)
    if (i >= 16 && step >= 16) {
      __m128i pair = _mm_set1_epi16(static_cast<short>(carry));
      while (i >= 16) {
        i -= 16;
        __m128i w = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i));
        w = _mm_xor_si128(w, _mm_srli_si128(w, 2));
        w = _mm_xor_si128(w, _mm_srli_si128(w, 4));
        w = _mm_xor_si128(w, _mm_srli_si128(w, 8));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(s + i), _mm_xor_si128(w, pair));
        pair = _mm_xor_si128(pair, _mm_shuffle_epi32(_mm_shufflelo_epi16(w, 0), 0));
      }
      carry = static_cast<uint16_t>(_mm_cvtsi128_si32(pair));
    }
#endif
    while (i >= 8) {
      i -= 8;
      uint64_t w;
      std::memcpy(&w, from + i, 8);
      w ^= w >> 16;
      w ^= w >> 32;
      const uint64_t restored = w ^ (carry * 0x0001000100010001ull);
      carry = (w ^ carry) & 0xFFFF;
      std::memcpy(s + i, &restored, 8);
    }
  }
  while (i > 0) {
    --i;
    s[i] = static_cast<char>(from[i] ^ s[i + 2]);
  }
}

void Twb_Commute::ScrambleBytes(char* s, size_t m) {
  if (m == 0) return;
  if (m >= 3) {
    // Forwards, each step with the still unchanged byte two places on.
    for (size_t i = 0; i + 2 < m; ++i) s[i] ^= s[i + 2];
  }
  if (m == 1) {
    s[0] ^= static_cast<char>(kTransformKey1);
    return;
  }
  s[m - 2] ^= static_cast<char>(kTransformKey1);
  s[m - 1] ^= static_cast<char>(kTransformKey2);
}

std::string Twb_Commute::DecodeHandshakeCode(const std::string& frame) {
  if (frame.size() < 6) return frame;
  std::string out = frame.substr(0, 4);
  out.push_back(static_cast<char>(DrawHandshakeCode(U16At(frame.data(), 4))));
  out.append(frame, 6);
  return out;
}

// ---- Receiving ----

void Twb_Commute::ReceiveBytes(std::string_view bytes) {
  FError = nullptr;
  TPayloadQueue& q = FRecvPayloads;
  q.DropDeadBytes();
  while (!bytes.empty()) {
    if (q.Raw() == 0) {
      // A block that is whole in this read goes from the read into place behind the
      // held bytes, unscrambled on the way (the gap of taken-out headers is given
      // back); the start of one that is not waits raw.
      const size_t n = bytes.size() >= 2 ? U16At(bytes.data(), 0) : bytes.size();
      if (bytes.size() < n + 2) {
        q.AppendRaw(bytes);
        break;
      }
      const bool plainCut = !FHandshakePending || (n == 6 && FrameBufferSize() == 0);
      q.FBytes.resize(q.FFrameEnd + n);
      q.FRawAt = q.FBytes.size();
      wb_net::UnscrambleInto(bytes.data() + 2, q.FBytes.data() + q.FFrameEnd, n);
      q.FFrameEnd += n;
      bytes.remove_prefix(n + 2);
      if (plainCut)
        CutHeldFrames();
      else
        HandleHandshakeBlock();
      continue;
    }
    // The rest of a block begun in an earlier read (its length first), joined to it.
    const size_t rest = q.Raw();
    const size_t want = rest < 2 ? 2 - rest : U16At(q.FBytes.data(), q.FRawAt) + 2 - rest;
    const size_t take = std::min(want, bytes.size());
    if (rest >= 2 && take == want && take >= 2) {
      // The read ends the block: its last piece goes from the read into place,
      // unscrambled on the way, and the piece that waited is restored behind it.
      HandleBlock(U16At(q.FBytes.data(), q.FRawAt), bytes.substr(0, take));
      bytes.remove_prefix(take);
      continue;
    }
    q.AppendRaw(bytes.substr(0, take));
    bytes.remove_prefix(take);
    if (take == want && q.Raw() >= 2) {
      const size_t n = U16At(q.FBytes.data(), q.FRawAt);
      if (q.Raw() == n + 2) HandleBlock(n, {});
    }
  }
  if (FError) {
    std::exception_ptr e = FError;
    FError = nullptr;
    std::rethrow_exception(e);
  }
}

void Twb_Commute::HandleBlock(size_t size, std::string_view last) {
  // A fresh 6-byte block in handshake mode is a frame of its own (the refusal of a
  // login); it is cut as usual and the mode stays.
  const bool plainCut = !FHandshakePending || (size == 6 && FrameBufferSize() == 0);
  TPayloadQueue& q = FRecvPayloads;
  const size_t block = q.FRawAt + 2;
  const size_t waited = size - last.size();
  // The buffer as though the last piece had been appended (its new bytes are written
  // below, wherever the block comes to lie).
  if (!last.empty()) q.FBytes.resize(block + size);
  char* const bytes = q.FBytes.data();
  q.FRawAt = block + size;
  if (q.Held() == 0) {
    // Nothing held: the frames are cut where the block lies.
    q.FCutAt = q.FFrameEnd = block;
  } else if (q.FFrameEnd != block) {
    // A frame goes on from the block before: the bytes join up with it.
    std::memmove(bytes + q.FFrameEnd, bytes + block, waited);
  }
  if (last.empty()) {
    UnscrambleBlock(bytes + q.FFrameEnd, size);
  } else {
    wb_net::UnscrambleInto(last.data(), bytes + q.FFrameEnd + waited, last.size());
    wb_net::UnscrambleFront(bytes + q.FFrameEnd, bytes + q.FFrameEnd, waited);
  }
  q.FFrameEnd += size;
  if (plainCut)
    CutHeldFrames();
  else
    HandleHandshakeBlock();
}

void Twb_Commute::HandleHandshakeBlock() {
  while (FHandshakePending) {
    const size_t rest = FrameBufferSize();
    if (rest == 0) return;
    const char* p = FRecvPayloads.FBytes.data() + FRecvPayloads.FCutAt;
    if (!CouldStartFrame(p, rest)) {
      // Nothing to resynchronise on before the handshake: give up what is held.
      Fail(std::make_exception_ptr(std::runtime_error(kHandshakeError)));
      FRecvPayloads.DropHeld();
      return;
    }
    if (rest < 7) return;
    if (IsShortFrame(p)) {
      const size_t total = At(p, 2);
      if (total < static_cast<size_t>(kShortHeader)) {
        Fail(std::make_exception_ptr(std::runtime_error(kHandshakeError)));
        FRecvPayloads.DropHeld();
        return;
      }
      if (rest < total) return;
      const uint8_t code = At(p, 3);
      const std::string_view payload(p + kShortHeader, total - kShortHeader);
      Queue(code, payload);
      FRecvPayloads.FCutAt += total;
      const bool keep = (code == kCodeLoginResult && !payload.empty() && payload[0] == 0) ||
                        code == kCodeKeepHandshake5 || code == kCodeKeepHandshake146;
      if (keep) continue;
    } else {
      const size_t total = U16At(p, 2);
      if (total < static_cast<size_t>(kHandshakeLongHeader)) {
        Fail(std::make_exception_ptr(std::runtime_error(kHandshakeError)));
        FRecvPayloads.DropHeld();
        return;
      }
      if (rest < total) return;
      const uint8_t code = DrawHandshakeCode(U16At(p, 4));
      Queue(code, std::string_view(p + kHandshakeLongHeader, total - kHandshakeLongHeader));
      FRecvPayloads.FCutAt += total;
    }
    // The handshake frame has been taken; what follows it is an ordinary stream.
    // (The handshake frame itself is never taken for a seed frame.)
    FHandshakePending = false;
    CutHeldFrames();
    return;
  }
}

void Twb_Commute::CutHeldFrames() {
  TPayloadQueue& q = FRecvPayloads;
  q.FCutAt += CutFrames(q.FBytes.data() + q.FCutAt, q.Held());
}

size_t Twb_Commute::CutFrames(const char* bytes, size_t size) {
  size_t at = 0;
  for (;;) {
    const size_t rest = size - at;
    if (rest == 0) break;
    const char* p = bytes + at;
    size_t total = 0;
    size_t header = 0;
    // The usual case, a whole header of either kind, is read without a branch on the
    // kind: the kinds come in no order a predictor could learn.
    const uint16_t marks = rest >= 2 ? U16At(p, 0) : 0;
    const bool isShort = marks == (kShortFrameMark0 | kShortFrameMark1 << 8);
    const bool isLong = marks == (kLongFrameMark0 | kLongFrameMark1 << 8);
    if (rest >= static_cast<size_t>(kLongHeader) && (isShort || isLong)) {
      header = static_cast<size_t>(kLongHeader - isShort);
      total = U16At(p, 2) & (0xFFFFu >> (8 * isShort));
    } else {
      // Judged on the bytes there are: a stray byte or two is junk at once instead
      // of taking the next block down with it.
      const bool shortFrame = CouldStartShort(p, rest);
      const bool longFrame = CouldStartLong(p, rest);
      if (!shortFrame && !longFrame) {
        // Junk at the front. A byte 44 or B3 in it means the stream has gone astray:
        // everything held is given up. Otherwise it may wait, but never beyond the
        // limit.
        const char* end = bytes + size;
        const char* mark = p;
        while (mark != end && At(mark, 0) != 0x44 && At(mark, 0) != 0xB3) ++mark;
        if (mark != end) {
          if (end - mark > kJunkLimit - 1) Fail(std::make_exception_ptr(std::runtime_error(kStreamError)));
          return size;
        }
        if (rest > static_cast<size_t>(kJunkLimit)) {
          Fail(std::make_exception_ptr(std::runtime_error(kStreamError)));
          return size;
        }
        break;
      }
      if (rest < static_cast<size_t>(kShortHeader)) break;  // waits for the length
      total = shortFrame ? At(p, 2) : U16At(p, 2);
      header = shortFrame ? kShortHeader : kLongHeader;
    }
    if (total < header) {
      // A total shorter than its own header cannot be cut; start again with the
      // next block.
      Fail(std::make_exception_ptr(std::runtime_error(kStreamError)));
      return size;
    }
    if (total > rest) break;  // waits for the rest of the frame
    const uint8_t code = At(p, header - 1);
    const std::string_view payload(p + header, total - header);
    Queue(code, payload);
    at += total;
    if (code == kCodeSeed && !payload.empty() && static_cast<uint8_t>(payload[0]) == kSeedMarker) {
      // Re-key now: the next frame may already be framed with the new key.
      try {
        ApplySeed(payload.substr(1));
      } catch (...) {
        Fail(std::current_exception());
      }
    }
  }
  return at;
}

void Twb_Commute::Queue(uint8_t code, std::string_view payload) {
  FRecvCodes.push_back(code);
  FRecvPayloads.QueueInPlace(payload.data(), payload.size());
}

void Twb_Commute::Fail(std::exception_ptr error) {
  if (!FError) FError = std::move(error);
}

void Twb_Commute::ApplySeed(std::string_view seed) { BuildSessionKeySchedule(seed); }

// ---- Closing ----

void Twb_Commute::Disconnect() {
  if (!FConnected) return;
  DrainOutput();
  SocketInUse().Close();
}

void Twb_Commute::DrainOutput() {
  TClientSocket& s = SocketInUse();
  while (!FPendingOutput.empty() && s.Connected()) {
    const int n = s.SendText(FPendingOutput);
    if (n <= 0 || static_cast<size_t>(n) >= FPendingOutput.size()) {
      // Everything went, or nothing can go: either way it is finished with.
      FPendingOutput.clear();
    } else {
      FPendingOutput.erase(0, static_cast<size_t>(n));
    }
  }
}

std::string Twb_Commute::GetRemoteAddress() const {
  return FConnected ? SocketInUse().RemoteAddress() : std::string();
}

void Twb_Commute::ResetForReconnect() {
  FConnected = false;
  FPendingOutput.clear();
  FHandshakePending = true;
  FSecondServerReady = false;
  // Bytes left over from the first server's stream would shift every block length
  // of the second one.
  FRecvPayloads.DropUncut();
}
