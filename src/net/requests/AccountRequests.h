#pragma once
// Login-stage, account and session requests (texts are GBK bytes).
#include <cstdint>
#include <span>
#include <string>

class Twb_MsgSender;
// The live request builder: from the entry into the login stage to the exit from the
// game stage; null outside.
extern Twb_MsgSender* wb_MsgSender;

// The account prefix the launcher gave completes or replaces the account typed.
void SendLogin(Twb_MsgSender& s, const std::string& account, const std::string& password,
               const std::string& launchAccount);
// RoleId: the role a server transfer keeps (the main form's transfer target).
void SendSessionCheck(Twb_MsgSender& s, uint32_t roleId);
void SendEnterWorld(Twb_MsgSender& s, int slot, const std::string& name);
void SendCreateRole(Twb_MsgSender& s, int slot, const std::string& name);
void SendModeSwitch(Twb_MsgSender& s, int mode);
void SendReferrer(Twb_MsgSender& s, int64_t id, int64_t value);
void SendSecondPassword(Twb_MsgSender& s, const std::string& password, const std::string& code);
void SendSetPassword(Twb_MsgSender& s, const std::string& current, const std::string& fresh, const std::string& fourth);
void SendDeleteRole(Twb_MsgSender& s, const std::string& password, const std::string& code);
void SendBetraySect(Twb_MsgSender& s, const std::string& password, const std::string& code);
void SendDeleteSkill(Twb_MsgSender& s, const std::string& password, const std::string& code, const std::string& name,
                     int skill);
void SendLeaveGame(Twb_MsgSender& s);
void SendPeerAddress(Twb_MsgSender& s);
void SendPendingRequest(Twb_MsgSender& s, int64_t id);
void SendNickname(Twb_MsgSender& s, const std::string& text);
void SendIdList(Twb_MsgSender& s, std::span<const int64_t> ids);
void SendCommandW(Twb_MsgSender& s);
// The stored-value card of the expired account's top-up: deliberately sends nothing
// (no server takes it), so every step that would reach it ends in the client.
void SendCardRecharge(Twb_MsgSender& s, const std::string& card, const std::string& password, int kind);
// The real-name registration at the login: 01 01, the name and the ID number (both
// without spaces, letters in lower case).
void SendRealNameRegistration(Twb_MsgSender& s, const std::string& name, const std::string& idNumber);
// Points: those left on the account (0 without a role).
// The system line of the game points left, and the line put into the chat log.
std::string RemainingPointsLine(uint32_t points);
void ShowRemainingPoints(Twb_MsgSender& s, uint32_t points);
void SendTimedEffectEnd(Twb_MsgSender& s);
