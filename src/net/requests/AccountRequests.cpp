// Login-stage, account and session requests.
#include <cmath>

#include "engine/util/GameNotice.h"
#include "engine/util/TextUtils.h"
#include "net/Commute.h"
#include "net/NetCommon.h"
#include "net/NetConstants.h"
#include "net/requests/AccountRequests.h"
#include "net/requests/MsgSender.h"
#include "net/requests/RequestBytes.h"
#include "platform/SysUtils.h"

using namespace wb_req;

namespace {

// The whole part of the running value, reduced to a byte by the session check's
// modulus (a non-negative remainder; a value that is no number gives 0).
uint8_t SessionByte(double running) {
  // fmod of an infinity gives NaN, and turning NaN into a uint8_t is undefined, so both are caught
  // before the arithmetic.
  if (!std::isfinite(running)) return 0;
  // The fraction is cut off first, and fmod keeps the sign of its dividend: -3.7 becomes -3, which
  // the next step lifts to the modulus less 3.
  double r = std::fmod(std::trunc(running), static_cast<double>(wb_net::kSessionCheckModulus));
  if (r < 0) r += wb_net::kSessionCheckModulus;
  return static_cast<uint8_t>(r);
}

}  // namespace

void SendLogin(Twb_MsgSender& s, const std::string& account, const std::string& password,
               const std::string& launchAccount) {
  // The launcher's prefix is applied to the account as typed; spaces and capitals go only
  // afterwards, when the finished name is written.
  const std::string name = NormalizeAccountName(account, launchAccount);
  TNetCommon_Write& w = wb_NetWrite;
  // The writer is shared, so whatever an earlier user left in it must go before the code byte is
  // written.
  w.Clear();
  w.WriteCode(0x01);
  w.WriteByte(0x00);
  w.WriteString(StripSpacesLower(name));
  w.WriteString(StripSpacesLower(password));
  w.WriteString(StripSpacesLower(wb_FileVersion.Text));
  // The bytes are copied out before the writer is cleared, so the message queued below no longer
  // depends on the shared buffer.
  const std::string message = w.GetData();
  w.Clear();
  s.Queue(message);
}

void SendSessionCheck(Twb_MsgSender& s, uint32_t roleId) {
  // The running value is read at the moment the request is built, so the byte reflects the
  // sender's state at this call and not at an earlier one.
  s.Queue(Code(0x18) + U32(201) + U8(SessionByte(s.Keys().RunningValue())) + U32(5) + U32(roleId));
}

// The name has no length in front of it and runs to the end of the message, so no field can follow
// it. SendCreateRole shares this layout.
void SendEnterWorld(Twb_MsgSender& s, int slot, const std::string& name) { s.Queue(Code(0x19) + U8(slot) + name); }

void SendCreateRole(Twb_MsgSender& s, int slot, const std::string& name) { s.Queue(Code(0x20) + U8(slot) + name); }

void SendModeSwitch(Twb_MsgSender& s, int mode) { s.Queue(Code(0x76) + U8(mode)); }

void SendReferrer(Twb_MsgSender& s, int64_t id, int64_t value) {
  // C++ leaves the order of the operands of + open; the local makes sure the id is converted
  // before the value.
  const std::string idBytes = U32(id);
  // The value travels raised by 5: 10 is sent as 15.
  s.Queue(Code(0x79) + idBytes + U32(value + 5));
}

void SendSecondPassword(Twb_MsgSender& s, const std::string& password, const std::string& code) {
  // Both texts are normalised, so "Ab 1" and "ab1" give the same bytes.
  s.Queue(Code(0x58) + S16(StripSpacesLower(password)) + S16(StripSpacesLower(code)));
}

void SendSetPassword(Twb_MsgSender& s, const std::string& current, const std::string& fresh,
                     const std::string& fourth) {
  s.Queue(Code(0x14) + S16(StripSpacesLower(current)) + S16(StripSpacesLower(fresh)) + S16(StripSpacesLower(fourth)));
}

void SendDeleteRole(Twb_MsgSender& s, const std::string& password, const std::string& code) {
  // Unlike SendSecondPassword, this keeps spaces and capitals as given. Only the password carries
  // a length; the code is simply the rest of the message.
  s.Queue(Code(0x33) + Code(0x01) + S8(password) + code);
}

void SendBetraySect(Twb_MsgSender& s, const std::string& password, const std::string& code) {
  // Both texts are checked before the serial is taken: a refused request uses none.
  const std::string texts = S8(password) + S8(code);
  // The serial stands before the texts in the message although it is taken after they are built.
  s.Queue(Code(0x67) + U32(s.NextSerial()) + texts);
}

void SendDeleteSkill(Twb_MsgSender& s, const std::string& password, const std::string& code, const std::string& name,
                                    int skill) {
  // The name closes the message without a length, so an empty one would leave no trace there;
  // nothing is sent instead.
  if (name.empty()) return;
  s.Queue(Code(0x6A) + U8(skill) + S8(password) + S8(code) + name);
}

void SendLeaveGame(Twb_MsgSender& s) { s.Queue(Code(0x05)); }

void SendPeerAddress(Twb_MsgSender& s) {
  // Without a connection object the address is empty and the request still goes out, as the bytes
  // 02 FF alone.
  const std::string address = wb_Commute ? wb_Commute->GetRemoteAddress() : std::string();
  s.Queue(Code(0x02) + Code(0xFF) + address);
}

void SendPendingRequest(Twb_MsgSender& s, int64_t id) { s.Queue(Code(0x1A) + U32(id)); }

void SendNickname(Twb_MsgSender& s, const std::string& text) { s.Queue(Code(0x13) + text); }

void SendIdList(Twb_MsgSender& s, std::span<const int64_t> ids) {
  // The count is a single byte, so callers must keep the list to 255 ids. An empty list still
  // sends the code and a zero count.
  std::string m = Code(0x6D) + U8(static_cast<int64_t>(ids.size()));
  for (int64_t id : ids) m += U32(id);
  s.Queue(m);
}

void SendCommandW(Twb_MsgSender& s) { s.Queue(Code(0x77)); }

// Card top-ups go through the service requests; this one sends nothing.
void SendCardRecharge(Twb_MsgSender&, const std::string&, const std::string&, int) {}

void SendRealNameRegistration(Twb_MsgSender& s, const std::string& name, const std::string& idNumber) {
  // The second byte 01 tells this message from SendLogin, which writes 00 after the same code 01.
  s.Queue(Code(0x01) + U8(0x01) + S16(StripSpacesLower(name)) + S16(StripSpacesLower(idNumber)));
}

std::string RemainingPointsLine(uint32_t points) {
  return "系统讯息: 剩下点数:" + std::to_string(points) + "    可玩期限：永久免费";
}

// The line is only added to the local chat log; the sender is not used and nothing is queued.
void ShowRemainingPoints(Twb_MsgSender&, uint32_t points) { AddNoticeChatLine(RemainingPointsLine(points), 12, true, -1); }

void SendTimedEffectEnd(Twb_MsgSender&) {}
