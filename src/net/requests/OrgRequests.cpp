// Organisation (92, 'O'), headquarters (93), typed (94) and self-created sect (A1)
// requests.
#include <array>
#include <initializer_list>

#include "net/requests/MsgSender.h"
#include "net/requests/OrgRequests.h"
#include "net/requests/RequestBytes.h"
#include "net/requests/RequestLayouts.h"

using namespace wb_req;

#define WB_ORG_REQUESTS(X)             \
  X(SendOrgDissolve, Data, 0x4F, 0x02) \
  X(SendOrgAction, None, 0x4F, 0x07)
#define WB_ORG_SUBCODED(X) X(SendFactionMsg, SubData, 0xA1, 1, 40)

WB_ORG_REQUESTS(WB_REQUEST_DEFINE)
WB_ORG_SUBCODED(WB_SUBCODED_DEFINE)
WB_ORG_REQUESTS(WB_REQUEST_CHECK)
WB_ORG_SUBCODED(WB_SUBCODED_CHECK)

namespace {

// What follows 93 and the kind byte of a headquarters request.
enum class THQLayout : uint8_t {
  Bare,       // the code alone, not even the kind
  Kind,       // nothing more
  Data,       // data
  Value,      // u16 value
  ValueData,  // u16 value, data
  Checked,    // u16 value, u32 serial, check byte
  Flag,       // the rest-choice flag byte, data
};

// By kind 0..15; every kind above 15 is Bare.
constexpr std::array<THQLayout, 16> kHQLayouts = {
    THQLayout::Bare,  THQLayout::Kind,      THQLayout::Data,  THQLayout::Checked,    // 0-3
    THQLayout::Value, THQLayout::ValueData, THQLayout::Value, THQLayout::Kind,       // 4-7
    THQLayout::ValueData, THQLayout::Data,  THQLayout::Data,  THQLayout::Flag,       // 8-11
    THQLayout::Flag,  THQLayout::Data,      THQLayout::Data,  THQLayout::Data,       // 12-15
};

// What follows 94 and the kind byte of a typed request.
enum class TTypedLayout : uint8_t {
  Refused,    // nothing is sent
  None,       // nothing more
  A,          // u32 a
  AValue,     // u32 a, u8 value
  Value,      // u8 value
  Data,       // data
  ValueData,  // u8 value, data
};

// By kind 0..23; every kind from 24 on is Refused.
constexpr std::array<TTypedLayout, 24> kTypedLayouts = [] {
  std::array<TTypedLayout, 24> t{};
  t.fill(TTypedLayout::None);
  t[0] = TTypedLayout::Refused;
  for (int k : {1, 3, 12, 23}) t[k] = TTypedLayout::A;
  t[2] = TTypedLayout::AValue;
  for (int k : {10, 15}) t[k] = TTypedLayout::Value;
  for (int k : {14, 17, 18}) t[k] = TTypedLayout::Data;
  t[16] = TTypedLayout::ValueData;
  return t;
}();

}  // namespace

void SendOrgRequest(Twb_MsgSender& s, int kind, int b, int64_t amount) {
  if (kind == 1) {
    s.Queue(Code(0x92, 0x01) + U8(b));
  } else if (kind == 2) {
    std::string m = Code(0x92, 0x02) + U8(b);
    const auto raw = static_cast<uint64_t>(amount);  // two's complement, low byte first
    for (int i = 0; i < 8; ++i) m.push_back(static_cast<char>(raw >> (8 * i)));
    s.Queue(m);
  }
}

void SendHQRequest(Twb_MsgSender& s, int kind, int value, const std::string& data, bool restChoice) {
  const THQLayout layout = kind >= 0 && kind < static_cast<int>(kHQLayouts.size()) ? kHQLayouts[kind] : THQLayout::Bare;
  std::string m = Code(0x93);
  if (layout != THQLayout::Bare) m += U8(kind);
  switch (layout) {
    case THQLayout::Bare:
    case THQLayout::Kind:
      break;
    case THQLayout::Data:
      m += data;
      break;
    case THQLayout::Value:
      m += U16(value);
      break;
    case THQLayout::ValueData:
      m += U16(value) + data;
      break;
    case THQLayout::Checked: {
      m += U16(value);
      if (!s.CanCheck()) return;
      const int32_t serial = s.NextSerial();
      // value x 11 + serial is never negative and stays below 2^32.
      const auto check = s.CheckUnsigned(static_cast<uint32_t>(static_cast<int64_t>(value) * 11 + serial));
      m += U32(serial) + U8(*check);
      break;
    }
    case THQLayout::Flag:
      m += U8(restChoice ? 0x00 : 0x01) + data;
      break;
  }
  s.Queue(m);
}

void SendTypedRequest(Twb_MsgSender& s, int kind, int64_t a, int value, const std::string& data) {
  const TTypedLayout layout =
      kind >= 0 && kind < static_cast<int>(kTypedLayouts.size()) ? kTypedLayouts[kind] : TTypedLayout::Refused;
  if (layout == TTypedLayout::Refused) return;
  std::string m = Code(0x94) + U8(kind);
  switch (layout) {
    case TTypedLayout::Refused:
    case TTypedLayout::None:
      break;
    case TTypedLayout::A:
      m += U32(a);
      break;
    case TTypedLayout::AValue:
      m += U32(a) + U8(value);
      break;
    case TTypedLayout::Value:
      m += U8(value);
      break;
    case TTypedLayout::Data:
      m += data;
      break;
    case TTypedLayout::ValueData:
      m += U8(value) + data;
      break;
  }
  s.Queue(m);
}

void SendOrgMerge(Twb_MsgSender& s, int kind, const std::string& data, int64_t id) {
  switch (kind) {
    case 4:
      s.Queue(Code(0x4F, 0x04) + data);
      break;
    case 5:
      s.Queue(Code(0x4F, 0x05) + U32(id) + data);
      break;
    case 6:
      s.Queue(Code(0x4F, 0x06) + U32(id));
      break;
    default:
      break;
  }
}

// ---- The headquarters workshop, its holy beast and the ancient weapons ----

void SendBeastUpgrade(Twb_MsgSender& s) { s.Queue(Code(0x9B, 0x1F, 0x03)); }

void SendBeastQuery(Twb_MsgSender& s) { s.Queue(Code(0x9B, 0x21)); }

void SendBeastFeedUnit(Twb_MsgSender& s, uint32_t amount) { s.Queue(Code(0x9B, 0x20) + U32(amount)); }

void SendBeastFeed(Twb_MsgSender& s, uint16_t item, uint16_t amount) {
  s.Queue(Code(0x9B, 0x22) + U16(item) + U16(amount));
}

void SendAttributeUpgrade(Twb_MsgSender& s, const TUpgradePiece& necklace, const TUpgradePiece& stone) {
  std::string m = Code(0x96, 0xC8);
  for (const TUpgradePiece& p : {necklace, stone}) m += U16(p.Item) + U16(p.Value) + U8(p.Tag);
  s.Queue(m);
}

void SendAncientWeaponUpgrade(Twb_MsgSender& s, uint16_t weaponValue, uint16_t crystal) {
  s.Queue(Code(0x31, 0x72) + U16(weaponValue) + U16(crystal));
}

void SendWeaponCounter(Twb_MsgSender& s, uint8_t code, uint16_t weaponValue) {
  s.Queue(Code(0x31, code) + U16(weaponValue));
}

namespace {
// The champion-king contest's sub-codes of 31.
constexpr int kKingRequest = 0x31;
constexpr int kFound = 0x66, kJoin = 0x67, kLeave = 0x68, kWithdraw = 0x6A;
}  // namespace

void SendKingFoundTeam(Twb_MsgSender& s, const std::string& password) {
  s.Queue(Code(kKingRequest) + U8(kFound) + password);
}

void SendKingJoinTeam(Twb_MsgSender& s, uint8_t team, const std::string& password) {
  s.Queue(Code(kKingRequest) + U8(kJoin) + U8(team) + password);
}

void SendKingLeaveTeam(Twb_MsgSender& s, uint8_t team) { s.Queue(Code(kKingRequest) + U8(kLeave) + U8(team)); }

void SendKingWithdraw(Twb_MsgSender& s, uint16_t item, uint16_t quantity) {
  s.Queue(Code(kKingRequest) + U8(kWithdraw) + U8(1) + U16(item) + U16(quantity));
}

void SendPrologueLetGo(Twb_MsgSender& s, uint8_t code) { s.Queue(Code(0x9B, 0x1C, 0x02) + U8(code)); }
