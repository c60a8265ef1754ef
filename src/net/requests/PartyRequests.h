#pragma once
// Parties, partners, the organisation (gang) and a few personal requests. None
// carries a serial or a check byte; a dialog that asked for a name has turned it into
// an id before it calls.
#include <cstdint>
#include <string>

class Twb_MsgSender;
// The live request builder: from the entry into the login stage to the exit from the
// game stage; null outside.
extern Twb_MsgSender* wb_MsgSender;

void SendCreateParty(Twb_MsgSender& s, const std::string& name);
void SendPartyQuit(Twb_MsgSender& s);
void SendLeaveParty(Twb_MsgSender& s);
void SendPartyInvite(Twb_MsgSender& s, int kind, int64_t id);
void SendPartyMember(Twb_MsgSender& s, int64_t id);
void SendTargetRequest(Twb_MsgSender& s, int64_t id);
void SendSkillTarget(Twb_MsgSender& s, int64_t id);
void SendConfirmTarget(Twb_MsgSender& s, int answer, int64_t id);
void SendPartnerRequest(Twb_MsgSender& s, int kind, int64_t id);
void SendPartnerAnswer(Twb_MsgSender& s, int kind, int64_t id, int answer);
void SendPartnerCommand(Twb_MsgSender& s, int kind);
void SendLookAt(Twb_MsgSender& s, int64_t id);
void SendOrgNominate(Twb_MsgSender& s, int64_t id);
void SendOrgCreate(Twb_MsgSender& s, const std::string& name);
void SendOrgAbdicate(Twb_MsgSender& s, int64_t id);
void SendOrgRecruit(Twb_MsgSender& s, int64_t id);
void SendExpelMember(Twb_MsgSender& s, int64_t id, const std::string& name);
void SendOrgPanelRequest(Twb_MsgSender& s, int kind);
void SendOrgDepose(Twb_MsgSender& s, int kind);
void SendOrgRank(Twb_MsgSender& s, int64_t id, int rank, const std::string& text);
void SendOrgRankText(Twb_MsgSender& s, int64_t id, const std::string& text);
void SendOrgJoinAnswer(Twb_MsgSender& s, int answer, int64_t id);
void SendOrgRules(Twb_MsgSender& s, const std::string& text);
void SendOrgMailAll(Twb_MsgSender& s);
void SendOrgDiplomacy(Twb_MsgSender& s, int kind, const std::string& name);
void SendOrgDiplomacyAnswer(Twb_MsgSender& s, int kind, int answer, const std::string& text);
void SendOrgRefresh(Twb_MsgSender& s);
// The value goes as its low 32 bits, a negative one in two's complement.
void SendOrgValue1(Twb_MsgSender& s, int kind, int64_t value);
void SendOrgValue2(Twb_MsgSender& s, int kind, int64_t value);
void SendRelicPermission(Twb_MsgSender& s, int64_t id);
void SendMentorVote(Twb_MsgSender& s, int64_t id);
