// The send side of the connection: queues, throttle, framing and the writes.
#include <cstring>
#include <stdexcept>

#include "net/Commute.h"
#include "net/KeySchedule.h"
#include "net/NetGame.h"
#include "net/NetConstants.h"
#include "platform/SysUtils.h"
#include "engine/util/FileLog.h"
#include "engine/util/FrameClock.h"

using namespace wb_net;

namespace {

// Both tables are read at the same row and column, so the short and the long prefix of a session
// come from the same cell.
const TFramePrefix& PrefixOf(const TPrefixTable& table) {
  // The schedule keeps row and column in range; a stray value must not read outside
  // the table all the same.
  const int row = wb_KeySchedule.PrefixRow();
  const int col = wb_KeySchedule.PrefixColumn();
  const bool inRange = row >= 0 && row < kPrefixRows && col >= 0 && col < kPrefixColumns;
  return table[inRange ? row : 0][inRange ? col : 0];
}

// Short form when the message is short enough and the one-byte total can hold the
// whole frame (a 5- or 6-byte prefix with a 249- or 250-byte message cannot).
bool UsesShortForm(size_t length, size_t prefix) {
  return length <= static_cast<size_t>(kShortFormMaxMessage) && length + prefix + 1 <= 0xFF;
}

bool IsPriority(uint8_t first) { return first == 2 || first == 3 || first == 4; }

}  // namespace

// Only queues: the returned length says nothing about delivery, which starts with PumpSendQueue or
// FlushQueues. The queue is chosen by the first byte as the caller wrote it, before AppendBlock
// substitutes it.
int Twb_Commute::SendMsg(const std::string& message) {
  if (message.empty()) throw std::out_of_range("SendMsg: empty message");
  if (message.size() > static_cast<size_t>(kMaxMessage)) {
    WriteErrorLog(Format("SendMsg: message code %d of %zu bytes is too long to frame; not sent",
                         static_cast<uint8_t>(message[0]), message.size()));
    return 0;
  }
  if (IsPriority(static_cast<uint8_t>(message[0])))
    FPriorityQueue.push_back(message);
  else
    FNormalQueue.push_back(message);
  return static_cast<int>(message.size());
}

// Works on the unsubstituted message, so it must be asked before framing. With the default costs a
// first byte of 201 or more costs 60, the listed codes nothing, and the rest 180.
int Twb_Commute::CostOf(const std::string& m) const {
  const uint8_t first = m.empty() ? 0 : static_cast<uint8_t>(m[0]);
  if (first >= 201) return FCostHigh;
  switch (first) {
    case 7: case 26: case 36: case 46: case 47: case 114:
      return 0;
    default:
      break;
  }
  // The pair 21/55 is free too; the size test comes first because a one-byte message has no second
  // byte to read.
  if (m.size() >= 2 && first == 21 && static_cast<uint8_t>(m[1]) == 55) return 0;
  return FCostNormal;
}

bool Twb_Commute::Unthrottled() {
  return NetGame().SendUnthrottled();
}

// A priority message leaves the throttle level and stamp untouched, so it neither waits for the
// normal queue nor slows it.
void Twb_Commute::PumpSendQueue() {
  if (!FPriorityQueue.empty()) {
    // Off the queue first: a framing error loses this message, not the queue.
    const std::string m = std::move(FPriorityQueue.front());
    FPriorityQueue.pop_front();
    AppendBlock(m);
    // On -1 the framed bytes stay in FPendingOutput and the normal queue waits for a later tick. A
    // missing connection gives 0 instead, which does not stop here.
    if (TrySend() == -1) return;
  }
  if (FNormalQueue.empty()) return;

  if (Unthrottled()) {
    while (!FNormalQueue.empty()) {
      const std::string m = std::move(FNormalQueue.front());
      FNormalQueue.pop_front();
      AppendBlock(m);
    }
    TrySend();
    return;
  }

  const int cost = CostOf(FNormalQueue.front());
  // Unsigned subtraction stays right when the clock wraps: stamp 4294967290 and now 10 give 16.
  const uint32_t elapsed = wb_NowTime - FThrottleStamp;
  // The level drains by one per millisecond and may reach 1000. At cost 180 with no time passing,
  // five messages go (level 900); the sixth would make 1080 and waits until 80 ms have passed. The
  // sum is taken in 64 bits so that it cannot wrap.
  if (static_cast<uint64_t>(FThrottleLevel) + static_cast<uint64_t>(cost) > static_cast<uint64_t>(elapsed) + 1000)
    return;
  // Level 900 after 300 ms becomes 600 + 180 = 780. The drain stops at zero, so a long idle time
  // earns no extra credit and the unsigned level cannot wrap.
  FThrottleLevel = (FThrottleLevel > elapsed ? FThrottleLevel - elapsed : 0) + static_cast<uint32_t>(cost);
  FThrottleStamp = wb_NowTime;
  const std::string m = std::move(FNormalQueue.front());
  FNormalQueue.pop_front();
  AppendBlock(m);
  TrySend();
}

void Twb_Commute::FlushQueues() {
  // Pointers, because a list of the deques themselves would hold copies and leave the real queues
  // full.
  for (auto* queue : {&FPriorityQueue, &FNormalQueue}) {
    while (!queue->empty()) {
      const std::string m = std::move(queue->front());
      queue->pop_front();
      AppendBlock(m);
    }
  }
}

void Twb_Commute::FlushSendBuffer() {
  if (FPendingOutput.empty()) return;
  const int n = SendPending();
  // Zero or -1 leaves the buffer as it is. After a partial write just the sent front is removed;
  // the rest is already scrambled and goes on from that byte.
  if (n <= 0) return;
  if (static_cast<size_t>(n) >= FPendingOutput.size())
    FPendingOutput.clear();
  else
    FPendingOutput.erase(0, static_cast<size_t>(n));
}

int Twb_Commute::SendPending() {
  if (FSendOverride) return FSendOverride(FPendingOutput);
  return SocketInUse().SendText(FPendingOutput);
}

int Twb_Commute::TrySend() {
  if (FPendingOutput.empty() || !FConnected) return 0;
  const int n = SendPending();
  if (n < 0) return -1;
  if (static_cast<size_t>(n) >= FPendingOutput.size())
    FPendingOutput.clear();
  else
    FPendingOutput.erase(0, static_cast<size_t>(n));
  return n;
}

// The prefix is looked up here and not in SendMsg, so a message gets the one in force when it is
// framed.
void Twb_Commute::AppendBlock(const std::string& m) {
  const TFramePrefix& a = PrefixOf(kPrefixA);
  const bool shortForm = UsesShortForm(m.size(), a.Length);
  const TFramePrefix& prefix = shortForm ? a : PrefixOf(kPrefixB);
  // The total counts the prefix, itself and the message: a 2-byte prefix and a 10-byte message
  // give header 3 and frame 13, and 15 bytes are appended with the block length.
  const size_t header = prefix.Length + (shortForm ? 1u : 2u);
  const size_t frame = header + m.size();
  // Checked before the resize, so a throw leaves the pending output unchanged.
  if (frame > static_cast<size_t>(kMaxFrame)) throw std::out_of_range("FrameMessage: frame longer than 65,535 bytes");

  // [u16 block length][prefix][total][message], scrambled in place behind the length.
  const size_t at = FPendingOutput.size();
  FPendingOutput.resize(at + 2 + frame);
  // Taken after the resize, which may move the buffer.
  auto* d = reinterpret_cast<uint8_t*>(FPendingOutput.data() + at);
  d[0] = static_cast<uint8_t>(frame & 0xFF);
  d[1] = static_cast<uint8_t>(frame >> 8);
  std::memcpy(d + 2, prefix.Bytes, prefix.Length);
  uint8_t* p = d + 2 + prefix.Length;
  *p++ = static_cast<uint8_t>(frame & 0xFF);
  if (!shortForm) *p++ = static_cast<uint8_t>(frame >> 8);
  if (!m.empty()) {
    std::memcpy(p, m.data(), m.size());
    *p = kFirstByteMap[*p];
  }
  // The two length bytes in front stay unscrambled, so the block can be cut from the stream before
  // it is unscrambled.
  ScrambleBytes(FPendingOutput.data() + at + 2, frame);
}

void Twb_Commute::FrameMessage(std::string& m) {
  if (!m.empty()) m[0] = static_cast<char>(kFirstByteMap[static_cast<uint8_t>(m[0])]);
  const TFramePrefix& a = PrefixOf(kPrefixA);
  const size_t length = m.size();
  if (UsesShortForm(length, a.Length)) {
    std::string head(reinterpret_cast<const char*>(a.Bytes), a.Length);
    // One byte holds this total because UsesShortForm has limited it to 255.
    head.push_back(static_cast<char>(length + a.Length + 1));
    m = head + m;
    return;
  }
  const TFramePrefix& b = PrefixOf(kPrefixB);
  const size_t total = length + b.Length + 2;
  if (total > static_cast<size_t>(kMaxFrame)) throw std::out_of_range("FrameMessage: frame longer than 65,535 bytes");
  std::string head(reinterpret_cast<const char*>(b.Bytes), b.Length);
  head.push_back(static_cast<char>(total & 0xFF));
  head.push_back(static_cast<char>(total >> 8));
  m = head + m;
}

void Twb_Commute::ScrambleBlock(std::string& f) {
  if (f.size() > static_cast<size_t>(kMaxFrame)) throw std::out_of_range("ScrambleBlock: block longer than 65,535 bytes");
  // Scrambling has to come before the length is inserted, or the length would be scrambled with
  // the block.
  ScrambleBytes(f);
  const size_t n = f.size();
  f.insert(0, std::string{static_cast<char>(n & 0xFF), static_cast<char>(n >> 8)});
}

std::string Twb_Commute::GetFramePrefix(int form) {
  if (form != 1 && form != 2) return {};
  const TFramePrefix& p = PrefixOf(form == 1 ? kPrefixA : kPrefixB);
  return std::string(reinterpret_cast<const char*>(p.Bytes), p.Length);
}
