// Parties, partners, the organisation (gang) and a few personal requests. None
// carries a serial or a check byte; a dialog that asked for a name has turned it into
// an id before it calls.
#include "engine/util/WireBytes.h"
#include "net/requests/MsgSender.h"
#include "net/requests/RequestBytes.h"

// These builders keep no state and test no argument: each call queues one message of code bytes,
// fixed-width fields and, where there is one, a text. The text carries no length and stands last,
// so it runs to the end of the message.
void Twb_MsgSender::SendCreateParty(const std::string& name) { Queue(Code(0x26) + name); }
void Twb_MsgSender::SendPartyQuit() { Queue(Code(0x27)); }
void Twb_MsgSender::SendLeaveParty() { Queue(Code(0x29)); }
void Twb_MsgSender::SendPartyInvite(int kind, int64_t id) { Queue(Code(0x2D) + U8(kind) + U32(id)); }
void Twb_MsgSender::SendPartyMember(int64_t id) { Queue(Code(0x2C) + U32(id)); }
void Twb_MsgSender::SendTargetRequest(int64_t id) { Queue(Code(0x28) + U32(id)); }
void Twb_MsgSender::SendSkillTarget(int64_t id) { Queue(Code(0x68) + U32(id)); }
// The answer comes before the id, in the place where the mailbox requests under the same 31 have
// their sub-code.
void Twb_MsgSender::SendConfirmTarget(int answer, int64_t id) { Queue(Code(0x31) + U8(answer) + U32(id)); }
void Twb_MsgSender::SendPartnerRequest(int kind, int64_t id) { Queue(Code(0x90) + U8(kind) + U32(id)); }
// Extends the SendPartnerRequest layout by one byte: the answer follows the id, the reverse of
// SendConfirmTarget.
void Twb_MsgSender::SendPartnerAnswer(int kind, int64_t id, int answer) {
  Queue(Code(0x90) + U8(kind) + U32(id) + U8(answer));
}
// The shortest of the three 90 forms. The kind is all that follows the code, so the kind passed
// must be one that needs no id.
void Twb_MsgSender::SendPartnerCommand(int kind) { Queue(Code(0x90) + U8(kind)); }
void Twb_MsgSender::SendLookAt(int64_t id) { Queue(Code(0x66) + U32(id)); }

void Twb_MsgSender::SendOrgNominate(int64_t id) { Queue(Code(0x44) + U32(id)); }
void Twb_MsgSender::SendOrgCreate(const std::string& name) { Queue(Code(0x45) + name); }
void Twb_MsgSender::SendOrgAbdicate(int64_t id) { Queue(Code(0x47) + U32(id)); }
void Twb_MsgSender::SendOrgRecruit(int64_t id) { Queue(Code(0x4E) + U32(id)); }
// The id goes ahead of the name because the name has no length of its own; a field placed after it
// could not be told from the text.
void Twb_MsgSender::SendExpelMember(int64_t id, const std::string& name) { Queue(Code(0x50) + U32(id) + name); }
void Twb_MsgSender::SendOrgPanelRequest(int kind) { Queue(Code(0x51) + U8(kind)); }
void Twb_MsgSender::SendOrgDepose(int kind) { Queue(Code(0x52) + U8(kind)); }
void Twb_MsgSender::SendOrgRank(int64_t id, int rank, const std::string& text) {
  Queue(Code(0x48) + U32(id) + U8(rank) + text);
}
void Twb_MsgSender::SendOrgRankText(int64_t id, const std::string& text) { Queue(Code(0x4D) + U32(id) + text); }
// Answer first, then id, as in SendConfirmTarget; swapping them would still build a message of the
// same length.
void Twb_MsgSender::SendOrgJoinAnswer(int answer, int64_t id) { Queue(Code(0x4F) + U8(answer) + U32(id)); }
void Twb_MsgSender::SendOrgRules(const std::string& text) { Queue(Code(0x46) + text); }
void Twb_MsgSender::SendOrgMailAll() { Queue(Code(0x54)); }
void Twb_MsgSender::SendOrgDiplomacy(int kind, const std::string& name) { Queue(Code(0x88) + U8(kind) + name); }
void Twb_MsgSender::SendOrgDiplomacyAnswer(int kind, int answer, const std::string& text) {
  Queue(Code(0x89) + U8(kind) + U8(answer) + text);
}
void Twb_MsgSender::SendOrgRefresh() { Queue(Code(0x8C)); }
// The organisation manager's values are not range-checked: the low 32 bits go.
void Twb_MsgSender::SendOrgValue1(int kind, int64_t value) {
  // IntToBytes is used in place of U32 because the cast keeps any value: -1 goes as FFFFFFFF, and
  // 2^32 + 5 goes as 5.
  Queue(Code(0x49) + U8(kind) + IntToBytes(static_cast<uint32_t>(value)));
}
// Queues the same bytes as SendOrgValue1, code 49 included, so the kind alone tells the values
// apart.
void Twb_MsgSender::SendOrgValue2(int kind, int64_t value) { SendOrgValue1(kind, value); }

void Twb_MsgSender::SendRelicPermission(int64_t id) { Queue(Code(0x25) + U32(id)); }
void Twb_MsgSender::SendMentorVote(int64_t id) { Queue(Code(0x75) + U32(id)); }
