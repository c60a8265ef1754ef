#pragma once
// Organisation (92, 'O'), headquarters (93), typed (94) and self-created sect (A1)
// requests.
#include <cstdint>
#include <string>

class Twb_MsgSender;
// The live request builder: from the entry into the login stage to the exit from the
// game stage; null outside.
extern Twb_MsgSender* wb_MsgSender;

// ---- Organisation 'O' (4F) and the self-created sect (A1) ----
// Rows of the family's table (its source file): code bytes, then the fields.
void SendOrgDissolve(Twb_MsgSender& s, const std::string& data);  // 4F 02, data
void SendOrgAction(Twb_MsgSender& s);  // 4F 07
void SendFactionMsg(Twb_MsgSender& s, int sub, const std::string& data);  // A1 and the sub-code (sent for 1..40), data

// Organisation 92: kind 1 (b) and kind 2 (b, the amount as eight raw bytes).
void SendOrgRequest(Twb_MsgSender& s, int kind, int b, int64_t amount);
// Headquarters 93: every kind sends at least the code; kind 3 carries the serial
// and a check byte, kinds 11 and 12 the building view's rest-choice flag (set: 00,
// clear: 01); the other kinds leave RestChoice alone.
void SendHQRequest(Twb_MsgSender& s, int kind, int value, const std::string& data, bool restChoice);
// Typed requests 94: the kind picks the layout; kinds 0 and 24 on send nothing.
void SendTypedRequest(Twb_MsgSender& s, int kind, int64_t a, int value, const std::string& data);
// Organisation merge 4F: kinds 4, 5 and 6.
void SendOrgMerge(Twb_MsgSender& s, int kind, const std::string& data, int64_t id);

// ---- The headquarters workshop, its holy beast and the ancient weapons ----
// The leader asks for the beast's upgrade: 9B 1F 03.
void SendBeastUpgrade(Twb_MsgSender& s);
// The beast's data and the feeding amount per unit asked for: 9B 21.
void SendBeastQuery(Twb_MsgSender& s);
// The leader's feeding amount per unit: 9B 20, the amount u32.
void SendBeastFeedUnit(Twb_MsgSender& s, uint32_t amount);
// Items fed to the beast: 9B 22, item u16, amount u16.
void SendBeastFeed(Twb_MsgSender& s, uint16_t item, uint16_t amount);
// One of the equipment pieces the workshop upgrades with an attribute stone, each as
// item u16, value u16 and its tag byte.
struct TUpgradePiece {
  uint16_t Item = 0;
  uint16_t Value = 0;
  uint8_t Tag = 0;
};
// The attribute upgrade: 96 C8, the necklace, then the stone.
void SendAttributeUpgrade(Twb_MsgSender& s, const TUpgradePiece& necklace, const TUpgradePiece& stone);
// An ancient weapon's attribute raised with a crystal: 31 72, the weapon's value u16,
// the crystal's item u16.
void SendAncientWeaponUpgrade(Twb_MsgSender& s, uint16_t weaponValue, uint16_t crystal);
// The smith's counters for the weapon in hand: 31, the counter's code (39 and 3A the
// attribute weapon's upgrades, 75 the ancient weapon's), the weapon's value u16.
void SendWeaponCounter(Twb_MsgSender& s, uint8_t code, uint16_t weaponValue);

// The champion-king contest: founding, joining and leaving a team (31 66, 67, 68), and
// withdrawing a prize (31 6A 01, item, quantity). Passwords go as their bytes,
// without a length byte.
void SendKingFoundTeam(Twb_MsgSender& s, const std::string& password);
void SendKingJoinTeam(Twb_MsgSender& s, uint8_t team, const std::string& password);
void SendKingLeaveTeam(Twb_MsgSender& s, uint8_t team);
void SendKingWithdraw(Twb_MsgSender& s, uint16_t item, uint16_t quantity);

// A story prologue of the headquarters dialogue let go unread: 9B 1C 02 and the code
// of its challenge.
void SendPrologueLetGo(Twb_MsgSender& s, uint8_t code);
