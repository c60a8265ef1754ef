// The guarded requests that belong to no larger family: the two scripted-event
// reports (with a byte sum over their body), the short 'W' requests, the area
// firework and the appearance change; and the state sync.
#include <array>
#include <cstdlib>
#include <limits>

#include "engine/util/WireBytes.h"
#include "net/requests/GuardedRequests.h"
#include "net/requests/MsgSender.h"
#include "net/requests/RequestBytes.h"

using namespace wb_req;

namespace {

constexpr int64_t kMaxSigned = std::numeric_limits<int32_t>::max();

// The 'W' requests with a serial and a check byte: sub-code and the offset of its
// selector.
struct TSerialRequest {
  int Sub;
  int Offset;
};
constexpr std::array<TSerialRequest, 4> kSerialRequests = {{{3, 47}, {4, 45}, {5, 43}, {6, 41}}};

std::string Words(std::span<const int> values) {
  std::string s;
  for (int v : values) s += U16(v);
  return s;
}


void SendEventReport(Twb_MsgSender& s, int code, const std::string& body) {
  uint32_t sum = 0;
  for (unsigned char c : body) sum += c;
  s.Queue(Code(code) + U32(sum) + body);
}

}  // namespace

bool SendEventSum(Twb_MsgSender& s, int v, std::span<const int> list1, std::span<const int> list2, int32_t n,
                                 int32_t mapNo) {
  if (list1.size() > 255 || n == std::numeric_limits<int32_t>::min()) return false;
  const std::string map = U16(mapNo);
  const std::string event = U16(v);
  const std::string lists = U8(static_cast<int64_t>(list1.size())) + Words(list1) + Words(list2);
  if (!s.CanCheck()) return false;
  const int32_t serial = s.NextSerial();
  const int64_t selector = int64_t{serial} + std::llabs(n) + 1234;
  if (selector > kMaxSigned) return false;
  // n: a sign byte, then the value itself in two's complement.
  SendEventReport(s, 0x6B, map + U32(serial) + event + U8(*s.CheckSigned(selector)) + Int64ToWire5(n) + lists);
  return true;
}

void SendEventCheck(Twb_MsgSender& s, int a, int b, int32_t mapNo) {
  const std::string map = U16(mapNo);
  const std::string event = U16(a);
  const std::string effect = U16(b);
  const auto g = s.Guard([](int32_t serial) { return int64_t{serial} + 107; });
  if (!g) return;
  SendEventReport(s, 0x6F, map + U32(g->Serial) + event + U8(g->Check) + effect);
}

namespace {

void SendSerialRequest(Twb_MsgSender& s, int sub) {
  for (const TSerialRequest& r : kSerialRequests) {
    if (r.Sub != sub) continue;
    const auto g = s.Guard([&](int32_t serial) { return int64_t{serial} + r.Offset; });
    if (g) s.Queue(Code(0x57, sub) + U32(g->Serial) + U8(g->Check));
    return;
  }
}

}  // namespace

void SendSerialRequest3(Twb_MsgSender& s) { SendSerialRequest(s, 3); }
void SendSerialRequest4(Twb_MsgSender& s) { SendSerialRequest(s, 4); }
void SendSerialRequest5(Twb_MsgSender& s) { SendSerialRequest(s, 5); }
void SendSerialRequest6(Twb_MsgSender& s) { SendSerialRequest(s, 6); }

void SendAreaEffect(Twb_MsgSender& s, int sub, int64_t x, int64_t y, int rnd, int effect, int item, int v, int b,
                                   int count, std::span<const int64_t> ids, const std::string& data) {
  if (count < 0 || static_cast<size_t>(count) > ids.size()) return;
  std::string m = Code(0x8E) + U8(sub) + U16(item) + U16(v) + U8(b) + U32(x) + U32(y) + U8(rnd) + U8(effect);
  std::string tail = U8(count);
  for (int64_t id : ids.first(static_cast<size_t>(count))) tail += U32(id);
  const auto check = s.CheckSigned(x + 1979 + y - effect + rnd);
  if (!check) return;
  s.Queue(m + U8(*check) + tail + data);
}

void SendFaceChange(Twb_MsgSender& s, int a, int b, int kind) {
  const std::string head = Code(0x91) + U8(a) + U8(b);
  const auto g = s.Guard([&](int32_t serial) { return int64_t{a} + b + serial + 78965; });
  if (!g) return;
  const std::string mark = kind >= 1 && kind <= 3 ? U8(kind) : std::string();
  s.Queue(head + U32(g->Serial) + U8(g->Check) + mark);
}

void SendStateSync(Twb_MsgSender& s, int kind) {
  // Kind 2 (the study window left behind) puts nothing on the wire.
  if (kind == 2) return;
  const std::string head = Code(0x70) + U8(kind);
  s.Queue(head + U32(s.NextSerial()));
}
