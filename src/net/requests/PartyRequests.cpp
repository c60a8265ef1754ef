// Parties, partners, the organisation (gang) and a few personal requests. None
// carries a serial or a check byte; a dialog that asked for a name has turned it into
// an id before it calls.
#include "engine/util/WireBytes.h"
#include "net/requests/MsgSender.h"
#include "net/requests/PartyRequests.h"
#include "net/requests/RequestBytes.h"

using namespace wb_req;

// The name follows the code byte raw, with no length in front, so it can only be the last field:
// "AB" goes out as 26 41 42. An empty name leaves the code byte alone.
void SendCreateParty(Twb_MsgSender& s, const std::string& name) { s.Queue(Code(0x26) + name); }
void SendPartyQuit(Twb_MsgSender& s) { s.Queue(Code(0x27)); }
void SendLeaveParty(Twb_MsgSender& s) { s.Queue(Code(0x29)); }
// Fields are encoded while the argument for Queue is built, so a kind outside 0..255 or an id
// outside 32 bits raises and queues nothing. Kind 1 with id 258 gives 2D 01 02 01 00 00.
void SendPartyInvite(Twb_MsgSender& s, int kind, int64_t id) { s.Queue(Code(0x2D) + U8(kind) + U32(id)); }
void SendPartyMember(Twb_MsgSender& s, int64_t id) { s.Queue(Code(0x2C) + U32(id)); }
void SendTargetRequest(Twb_MsgSender& s, int64_t id) { s.Queue(Code(0x28) + U32(id)); }
void SendSkillTarget(Twb_MsgSender& s, int64_t id) { s.Queue(Code(0x68) + U32(id)); }
// The answer byte comes before the id here, while SendPartnerAnswer puts it last.
void SendConfirmTarget(Twb_MsgSender& s, int answer, int64_t id) { s.Queue(Code(0x31) + U8(answer) + U32(id)); }
// Code 0x90 has three lengths: two bytes from SendPartnerCommand, six here, seven from
// SendPartnerAnswer. The kind is the second byte in each.
void SendPartnerRequest(Twb_MsgSender& s, int kind, int64_t id) { s.Queue(Code(0x90) + U8(kind) + U32(id)); }
void SendPartnerAnswer(Twb_MsgSender& s, int kind, int64_t id, int answer) {
  // The first six bytes match SendPartnerRequest for the same kind and id; the answer is the one
  // byte added.
  s.Queue(Code(0x90) + U8(kind) + U32(id) + U8(answer));
}
void SendPartnerCommand(Twb_MsgSender& s, int kind) { s.Queue(Code(0x90) + U8(kind)); }
void SendLookAt(Twb_MsgSender& s, int64_t id) { s.Queue(Code(0x66) + U32(id)); }

void SendOrgNominate(Twb_MsgSender& s, int64_t id) { s.Queue(Code(0x44) + U32(id)); }
void SendOrgCreate(Twb_MsgSender& s, const std::string& name) { s.Queue(Code(0x45) + name); }
void SendOrgAbdicate(Twb_MsgSender& s, int64_t id) { s.Queue(Code(0x47) + U32(id)); }
void SendOrgRecruit(Twb_MsgSender& s, int64_t id) { s.Queue(Code(0x4E) + U32(id)); }
// The fixed-width id has to stay ahead of the name, since no length marks where the name ends.
void SendExpelMember(Twb_MsgSender& s, int64_t id, const std::string& name) { s.Queue(Code(0x50) + U32(id) + name); }
void SendOrgPanelRequest(Twb_MsgSender& s, int kind) { s.Queue(Code(0x51) + U8(kind)); }
void SendOrgDepose(Twb_MsgSender& s, int kind) { s.Queue(Code(0x52) + U8(kind)); }
void SendOrgRank(Twb_MsgSender& s, int64_t id, int rank, const std::string& text) {
  // Five bytes of id and rank precede the text, which runs to the end of the message. A rank
  // outside 0..255 raises.
  s.Queue(Code(0x48) + U32(id) + U8(rank) + text);
}
void SendOrgRankText(Twb_MsgSender& s, int64_t id, const std::string& text) { s.Queue(Code(0x4D) + U32(id) + text); }
void SendOrgJoinAnswer(Twb_MsgSender& s, int answer, int64_t id) { s.Queue(Code(0x4F) + U8(answer) + U32(id)); }
void SendOrgRules(Twb_MsgSender& s, const std::string& text) { s.Queue(Code(0x46) + text); }
void SendOrgMailAll(Twb_MsgSender& s) { s.Queue(Code(0x54)); }
void SendOrgDiplomacy(Twb_MsgSender& s, int kind, const std::string& name) { s.Queue(Code(0x88) + U8(kind) + name); }
void SendOrgDiplomacyAnswer(Twb_MsgSender& s, int kind, int answer, const std::string& text) {
  s.Queue(Code(0x89) + U8(kind) + U8(answer) + text);
}
void SendOrgRefresh(Twb_MsgSender& s) { s.Queue(Code(0x8C)); }
// The organisation manager's values are not range-checked: the low 32 bits go.
void SendOrgValue1(Twb_MsgSender& s, int kind, int64_t value) {
  // The cast replaces U32, which would raise on a negative: -1 goes as FF FF FF FF, and 4294967301
  // (2^32 + 5) goes as 5. The kind is still checked by U8.
  s.Queue(Code(0x49) + U8(kind) + IntToBytes(static_cast<uint32_t>(value)));
}
// Sends the same 0x49 message as SendOrgValue1, so only the kind tells two values apart on the
// wire.
void SendOrgValue2(Twb_MsgSender& s, int kind, int64_t value) { SendOrgValue1(s, kind, value); }

void SendRelicPermission(Twb_MsgSender& s, int64_t id) { s.Queue(Code(0x25) + U32(id)); }
void SendMentorVote(Twb_MsgSender& s, int64_t id) { s.Queue(Code(0x75) + U32(id)); }
