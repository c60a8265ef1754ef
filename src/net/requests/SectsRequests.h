#pragma once
// The sect windows' requests (0xA1 and a sub-code), each taking what it sends.
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class Twb_MsgSender;

// Sub-code 2: the changed rules, each its number, length and text.
void SendSectRuleChanges(Twb_MsgSender& s, const std::vector<std::pair<uint8_t, std::string>>& Rules);
// Sub-code 4: punishment row Row (1..5) no longer punished.
void SendSectPunishmentCleared(Twb_MsgSender& s, uint8_t Row);
// Sub-code 3: the punished rows, each its number and its 11-byte row.
void SendSectPunishments(Twb_MsgSender& s, const std::string& Rows);
// Sub-code 7: the eight duty holders' ids.
void SendSectDuties(Twb_MsgSender& s, const std::array<int32_t, 8>& Ids);
// Sub-code 20: the remaining points and the ten feature values (21 bytes).
void SendSectFeatures(Twb_MsgSender& s, const std::string& Body);
// Sub-code 25: the changed notes.
void SendSectNotes(Twb_MsgSender& s, const std::string& Notes);
