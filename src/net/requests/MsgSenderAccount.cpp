// Login-stage, account and session requests.
#include <cmath>

#include "engine/util/GameNotice.h"
#include "net/Commute.h"
#include "net/NetConstants.h"
#include "engine/util/TextUtils.h"
#include "net/requests/MsgSender.h"
#include "net/requests/RequestBytes.h"
#include "platform/SysUtils.h"

namespace {

// The whole part of the running value, reduced to a byte by the session check's
// modulus (a non-negative remainder; a value that is no number gives 0).
uint8_t SessionByte(double running) {
  // fmod of an infinity is no number, and converting that to an integer is undefined, so such
  // values leave here.
  if (!std::isfinite(running)) return 0;
  double r = std::fmod(std::trunc(running), static_cast<double>(wb_net::kSessionCheckModulus));
  // fmod keeps the sign of its first argument: -3.7 truncates to -3 and, for a modulus above 3,
  // ends as the modulus minus 3.
  if (r < 0) r += wb_net::kSessionCheckModulus;
  return static_cast<uint8_t>(r);
}

}  // namespace

// Reads the running value at the moment of the call and uses neither Guard nor a serial, so it is
// queued even while the modulus is 0.
void Twb_MsgSender::SendSessionCheck(uint32_t roleId) {
  Queue(Code(0x18) + U32(201) + U8(SessionByte(Keys().RunningValue())) + U32(5) + U32(roleId));
}

// The name closes the message with no length field, so nothing may be appended after it.
void Twb_MsgSender::SendEnterWorld(int slot, const std::string& name) { Queue(Code(0x19) + U8(slot) + name); }

void Twb_MsgSender::SendCreateRole(int slot, const std::string& name) { Queue(Code(0x20) + U8(slot) + name); }

void Twb_MsgSender::SendModeSwitch(int mode) { Queue(Code(0x76) + U8(mode)); }

void Twb_MsgSender::SendReferrer(int64_t id, int64_t value) {
  // Encoded in its own statement so that the id comes before the value; inside one chain of + the
  // order of evaluation is not fixed.
  const std::string idBytes = U32(id);
  // The value travels raised by 5: 10 is sent as 15.
  Queue(Code(0x79) + idBytes + U32(value + 5));
}

void Twb_MsgSender::SendSecondPassword(const std::string& password, const std::string& code) {
  // StripSpacesLower runs before S16, so S16 encodes the altered text and not what was passed in.
  Queue(Code(0x58) + S16(StripSpacesLower(password)) + S16(StripSpacesLower(code)));
}

void Twb_MsgSender::SendSetPassword(const std::string& current, const std::string& fresh, const std::string& fourth) {
  Queue(Code(0x14) + S16(StripSpacesLower(current)) + S16(StripSpacesLower(fresh)) + S16(StripSpacesLower(fourth)));
}

void Twb_MsgSender::SendDeleteRole(const std::string& password, const std::string& code) {
  // Unlike in SendSecondPassword, both texts go out exactly as passed; the code is last and
  // carries no S8 encoding.
  Queue(Code(0x33) + Code(0x01) + S8(password) + code);
}

void Twb_MsgSender::SendBetraySect(const std::string& password, const std::string& code) {
  // Both texts are checked before the serial is taken: a refused request uses none.
  const std::string texts = S8(password) + S8(code);
  // Takes a serial without a check byte, so it calls NextSerial directly and is not held back
  // while the modulus is 0.
  Queue(Code(0x67) + U32(NextSerial()) + texts);
}

void Twb_MsgSender::SendDeleteSkill(const std::string& password, const std::string& code, const std::string& name,
                                    int skill) {
  // An empty name cancels the request before anything is built or queued.
  if (name.empty()) return;
  Queue(Code(0x6A) + U8(skill) + S8(password) + S8(code) + name);
}

void Twb_MsgSender::SendLeaveGame() { Queue(Code(0x05)); }

void Twb_MsgSender::SendPeerAddress() {
  // The null test only keeps the call valid: without a connection Queue drops the message anyway.
  const std::string address = wb_Commute ? wb_Commute->GetRemoteAddress() : std::string();
  Queue(Code(0x02) + Code(0xFF) + address);
}

void Twb_MsgSender::SendPendingRequest(int64_t id) { Queue(Code(0x1A) + U32(id)); }

void Twb_MsgSender::SendNickname(const std::string& text) { Queue(Code(0x13) + text); }

void Twb_MsgSender::SendIdList(std::span<const int64_t> ids) {
  // The count goes ahead of the ids; an empty list still sends the code and a count of 0.
  std::string m = Code(0x6D) + U8(static_cast<int64_t>(ids.size()));
  for (int64_t id : ids) m += U32(id);
  Queue(m);
}

void Twb_MsgSender::SendCommandW() { Queue(Code(0x77)); }

// Card top-ups go through the service requests; this one sends nothing.
void Twb_MsgSender::SendCardRecharge(const std::string&, const std::string&, int) {}

// Purely local: it adds a chat line and queues nothing.
void Twb_MsgSender::ShowRemainingPoints(int32_t points) {
  AddNoticeChatLine("系统讯息: 剩下点数:" + IntToStr(points) + "    可玩期限：永久免费", 12, true, -1);
}

void Twb_MsgSender::SendTimedEffectEnd() {}
